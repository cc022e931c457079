#pragma once
// The rules of the text reconstruction, without its window: the reading
// time, the hiding of the longer words, the words typed back, the word
// help, the joker, the two-player turns, the mark and the end.
#include "exercises/cadre/cadre.h"
#include "exercises/cadre/horloge_exercice.h"

#include <QString>
#include <QStringList>
#include <cstdint>

namespace saisie {

class Reconstitution
{
public:
    // The load: counters reset, theme words listed, tutor check mark set
    // (cleared for two pupils), players named when two play.
    void charger();

    // The text worked on: the main window's text as shown, taken at load.
    const QString &texte() const { return m_texte; }

    // ---- reading ----
    // Reading time in seconds: n / 2 + (n / 2) / sentences, n the token count.
    double temps_lecture() const;
    // One tick of the countdown: false when the reading time is over.
    // restant: what the countdown label shows.
    bool tic_lecture(int64_t &restant);
    // While a dialog of the exercise is open the countdown does nothing.
    void dialogue(bool ouvert) { m_dialogue = ouvert; }
    bool dialogue_ouvert() const { return m_dialogue; }

    // ---- reconstruction ----
    void masquer(); // the start
    bool demarre() const { return m_demarre; }
    const QString &texte_masque() const { return m_masque; }
    const QString &mots_caches() const { return m_caches; }
    int nombre_caches() const { return m_nombre_caches; }
    int nombre_essais() const { return m_essais; }
    int nombre_trouves() const { return m_trouves; }
    bool tout_trouve() const { return m_demarre && m_caches == QLatin1String(" "); }

    enum class Verdict { aide, faux, juste, joker };
    Verdict verifier_mot(const QString &mot);
    // The word help after Verdict::aide; then the pupil's answer box takes
    // the chosen word (nothing is submitted).
    cadre::OffreMots offre_aide();
    int etape_aide() const { return m_etape; }
    // The joker: the first word still hidden, or "" when none.
    QString joker();
    bool joker_utilise() const { return m_joker; }

    // Right (just) or wrong (faux) sign of the last word.
    bool just = false;
    bool faux = false;

    // ---- two pupils ----
    bool deux_joueurs() const { return m_deux; }
    QString joueur1, joueur2;
    int points_joueur1 = 0, points_joueur2 = 0;
    // The player whose turn it is (the second plays first).
    const QString &joueur_courant() const { return m_tour2 ? joueur2 : joueur1; }

    // ---- end ----
    int note() const;
    cadre::RegleFin regle_fin();

    // Theme words offered by the help (the hidden list "listemot").
    QStringList listemot;

private:
    void reveler(const QString &mot);
    void changer_joueur();
    QString theme_au_hasard() const;

    QString m_texte, m_masque, m_caches;
    int m_nombre_caches = 0, m_essais = 0, m_trouves = 0, m_etape = 0;
    bool m_joker = false, m_demarre = false, m_deux = false, m_tour2 = true, m_dialogue = false;
    cadre::HorlogeExercice m_lecture; // the reading countdown
};

} // namespace saisie
