#pragma once
// The rules of the speed reading (Wvitesse): ten words of the text asked one
// after the other, a press on the text judged by the 20 characters around it,
// the run's clock, the mark, the speed and the folds into fiche_eleve.
#include "exercises/cadre/cadre.h"
#include "exercises/cadre/horloge_exercice.h"

#include <QString>
#include <cstdint>

namespace lecture {

class LectureRapide
{
public:
    static constexpr int nombre_mots = 10;
    static constexpr int64_t limite_secondes = 600;

    // The load: counters reset. False when the text holds no word of three
    // characters or more that a draw could reach: nothing can be asked.
    bool charger();

    // The start press: the clock starts and the first word is drawn. False,
    // and nothing starts, when there is no word to ask.
    bool commencer();
    bool demarre() const { return m_demarre; }

    // The word to find as the label quest shows it (" word "), and the word.
    QString question() const { return QStringLiteral(" ") + m_mot + QStringLiteral(" "); }
    QString mot_demande() const { return m_mot; }

    // A left press at position p of the text (counted on the CR LF text):
    // judged on the 20 characters from p - 10 (from p when p is 10 or less).
    enum class Appui { ignore, juste, faux };
    Appui appuyer(const QString &texte, int position);
    bool complet() const { return m_clics >= nombre_mots; }

    // One tick of the clock. True when the run is dropped (past 600 s): the
    // window closes without recording. Nothing happens while a dialog of the
    // window is open or once the run is complete.
    bool tic();
    void dialogue(bool ouvert) { m_dialogue = ouvert; }
    bool dialogue_ouvert() const { return m_dialogue; }

    int nombre_clics() const { return m_clics; }
    int total_positions() const { return m_total; }
    int64_t secondes_ecoulees() const { return m_horloge.secondes(); }
    // Index of the asked word in the token list.
    int indice() const { return m_indice; }

    // The steps of the end button; the window adds covering and closing.
    cadre::RegleFin regle_fin();

    // Position in the CR LF text of position p of the same text shown with
    // single line feeds.
    static int position_modele(const QString &texte_crlf, int position_affichee);
    // The press window: the 20 characters from p - 10, or from p when p <= 10.
    static QString fenetre_appui(const QString &texte, int position);

private:
    // A word of three characters or more that a draw can reach.
    static bool mot_a_demander();
    void choisir_mot();
    bool enregistre() const;

    QString m_mot;
    int m_indice = 0;
    int m_clics = 0;
    int m_total = 0;
    cadre::HorlogeExercice m_horloge;
    bool m_demarre = false;
    bool m_dialogue = false;
};

} // namespace lecture
