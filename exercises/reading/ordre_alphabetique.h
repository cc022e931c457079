#pragma once
// The rules of the alphabetical order (exercise 11): up to twelve words of
// the text drawn with their refusals, the expected order of the slots
// (French, case ignored), the drops of words on their ranks with the
// penalties or the tutor's highlighting, the clock, the mark and the end.
// The window Wranger lays these out and calls them.
#include "exercises/cadre/cadre.h"
#include "exercises/cadre/horloge_exercice.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace lecture {

class OrdreAlphabetique
{
public:
    static constexpr int places = 12;
    static constexpr int redessins_max = 300;
    static constexpr int limite_secondes = 600;

    // The load: the tutor's check mark (threshold 7), the clock from now,
    // the words of the text and the draw of the twelve places.
    void charger();

    const QStringList &mots_texte() const { return m_mots_texte; }  // wlistnontriee
    // The word of place k, empty for a place given up.
    QString mot(int k) const { return m_mots.value(k); }
    int indice_tire(int k) const { return m_indices.value(k, -1); }
    // Words shown, and as many slots: rank i expects attendus()[i].
    int nombre_montres() const { return int(m_attendus.size()); }
    const QStringList &attendus() const { return m_attendus; }  // Wlist
    // What slot i shows: its word once placed, else empty.
    QString rang(int i) const { return m_rangs.value(i); }
    bool place(int k) const { return m_places_faites.value(k); } // label k placed (hidden)

    enum class Depot { ignore, juste, surligne, penalite };
    Depot deposer(int etiquette, int rang);
    // Labels that sort before the word of the last wrong drop (tutor).
    bool surligne(int k) const { return m_surlignes.value(k); }
    QString mot_deplace() const { return m_mot_deplace; }

    int penalites() const { return m_penalites; }
    int mots_places() const { return m_mots_places; }
    bool complet() const { return m_mots_places >= nombre_montres(); }

    // The clock: true when the run ends without record (past 600 s).
    bool tic();
    cadre::HorlogeExercice &horloge() { return m_horloge; }

    // Mark: placed words over shown words, x 10 rounded, less the penalties.
    int note() const;

    // The end steps: nothing recorded without a placed word or a penalty;
    // otherwise slot 11 and Minuterie1 on.
    cadre::RegleFin regle_fin();

private:
    bool refuse(const QString &mot, const QString &choisis) const;

    QStringList m_mots_texte;
    QStringList m_mots;
    QList<int> m_indices;
    QStringList m_attendus;
    QStringList m_rangs;
    QList<bool> m_places_faites;
    QList<bool> m_surlignes;
    QString m_mot_deplace;
    int m_penalites = 0;
    int m_mots_places = 0;
    cadre::HorlogeExercice m_horloge;
};

// The tutor's comparison: by the characters' codes in the Windows code page
// (accented capitals after Z).
bool avant_par_codes(const QString &a, const QString &b);

} // namespace lecture
