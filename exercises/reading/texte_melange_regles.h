#pragma once
// The rules of the mixed-up text (exercise 15): the text's sentences in
// series of at most five, shuffled into the places by the pick-and-remove
// draw, the moves through the one empty place, the correction, the next
// series, the clock, the tutor and the folds of the end; and the worksheet
// of the current series.
#include "exercises/cadre/cadre.h"
#include "exercises/cadre/horloge_exercice.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace plateforme {
class Imprimante;
}

namespace lecture {

class TexteMelange
{
public:
    static constexpr int places_serie = 5;
    static constexpr int place_verte = 5;    // the green place
    static constexpr int aucune_source = 99;
    static constexpr int limite_secondes = 600;

    // The load: the sentences of the text (Liste1), the first series
    // placed, the clock started.
    void charger(const QStringList &phrases);

    int nombre_phrases() const { return int(m_phrases.size()); }
    int premiere_phrase() const { return m_premiere; }
    int nombre_places() const { return m_nombre_places; }
    int phrases_restantes() const { return m_restantes; }
    // Text of place p (0..4, 5 the green place).
    QString texte(int p) const { return m_textes.value(p); }
    // A place of the series or the green place, shown.
    bool place_montree(int p) const { return p == place_verte || (p >= 0 && p < m_nombre_places); }
    // The green place takes nothing and starts nothing once the series is right.
    bool verte_active() const { return !m_serie_juste; }

    // A press on place p starts a drag from it.
    bool commencer(int p);
    int place_source() const { return m_source; }
    // A drop on place t: true when the sentence moved.
    bool deposer(int t);
    bool correction_visible() const { return m_correction_visible; }

    // The correction: per place, right or not (colours until the next
    // series); true when the whole series is right.
    bool corriger();
    bool juste(int p) const { return m_justes.value(p); }
    bool serie_juste() const { return m_serie_juste; }
    bool corrige() const { return m_corrige; }
    bool encore_visible() const { return m_serie_juste && m_restantes >= 2; }
    int nombre_echecs() const { return m_echecs; }
    int note() const { return m_note; } // reponses_justes

    // Suivantes: the next series.
    void suivantes();

    // The clock: true when the run ends without record (past 600 s).
    bool tic();
    cadre::HorlogeExercice &horloge() { return m_horloge; }

    // The end steps: always a record (slot 13, speed, comprehension,
    // readability); the tutor window and Minuterie1 when the tutor is on
    // and the mark is above 0.
    cadre::RegleFin regle_fin();

    // The worksheet of the current series, places in their current order,
    // on the given printer; the document is ended. False when the page could
    // not go to the printer.
    bool imprimer_feuille(plateforme::Imprimante &imp) const;

private:
    void placer_serie();

    QStringList m_phrases;
    QStringList m_textes;
    QList<bool> m_justes;
    int m_premiere = 0;
    int m_nombre_places = 0;
    int m_restantes = 0;
    int m_source = aucune_source;
    int m_echecs = 0;
    int m_note = 0;
    bool m_serie_juste = false;
    bool m_corrige = false;
    bool m_correction_visible = true;
    cadre::HorlogeExercice m_horloge;
};

} // namespace lecture
