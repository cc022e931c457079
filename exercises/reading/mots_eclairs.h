#pragma once
// The rules of the flashed words (Wflash): ten proposals from the text or
// from the text's ".fsh" list, a drawn word among those not yet found, the
// flash time that shortens after a right answer and grows after a wrong one,
// the mark and its fold into slot 4.
#include "exercises/cadre/cadre.h"

#include <QString>
#include <QStringList>

namespace lecture {

class MotsEclairs
{
public:
    static constexpr int nombre_propositions = 10;

    // The load: counters reset, flash time from the pupil's mean mark, the
    // ten words drawn from the text, replaced by the ".fsh" list when the
    // text has one of ten words or more.
    void charger();

    // The ten proposals (flashlist), in proposal order.
    const QStringList &propositions() const { return m_propositions; }

    // Draws the proposal to flash among those not yet found; -1 when every
    // word was found (nothing is flashed). Either way an answer is awaited.
    int tirer_mot();
    // The word flashed last (emptied after each judged click).
    const QString &mot_flashe() const { return m_mot_flashe; }
    bool attente_reponse() const { return m_attente; }

    // A click on proposal i.
    enum class Reponse { ignoree, juste, fausse };
    Reponse cliquer(int i);
    bool tout_trouve() const { return m_justes > 9; }

    // Timing options: Option1 (adaptive, 0.5 s and 0.15 s steps) and Option2
    // (one second, never changed).
    void option_rapide();
    void option_lente();

    double duree_flash() const { return m_duree; }
    double pas_duree() const { return m_pas; }
    int nombre_justes() const { return m_justes; }
    int nombre_essais() const { return m_essais; }
    int mots_restants() const { return int(m_lettres.size()); }

    // Words found less half the wrong tries (floor); may be negative.
    int note() const;

    // The steps of the end button: recorded after one judged click or more.
    cadre::RegleFin regle_fin();

private:
    void mots_du_texte();

    QStringList m_propositions;
    QString m_lettres;      // lettres_restantes: "A" + i for each proposal i not found
    int m_position_lettre = 0;
    QString m_mot_flashe;
    bool m_attente = false;
    int m_justes = 0;
    int m_essais = 0;
    double m_duree = 0.5;
    double m_pas = 0.15;
};

} // namespace lecture
