#pragma once
// The rules of the two exercises that draw the text with boxes over some
// tokens (cloze and function words): typing into the current box, judging
// it, the word help of the cloze, the clock, the mark and the end. The
// windows newclosure and newoutils draw and call these.
#include "exercises/cadre/cadre.h"
#include "exercises/cadre/horloge_exercice.h"

#include <QString>
#include <QStringList>
#include <QVector>
#include <cstdint>

namespace saisie {

class ExerciceTrous
{
public:
    virtual ~ExerciceTrous() = default;

    // The load: counters reset, keys swallowed until the start.
    virtual void charger();

    // Token indices of the boxes of the run, in increasing order.
    const QVector<int> &trous() const { return m_trous; }
    int nombre_trous() const { return m_trous.size(); }
    int trou_courant() const { return m_courant; }
    // A run is started while its clock counts: it is never stopped before
    // the next load.
    bool demarre() const { return m_horloge.demarre(); }
    bool saisie_bloquee() const { return m_bloquee; }
    bool tous_juges() const { return demarre() && !m_trous.isEmpty() && m_courant >= m_trous.size(); }
    bool trou_actif() const { return demarre() && m_courant < m_trous.size(); }
    // What box k shows (typed text, then the revealed token) and its grade
    // once judged (0 before).
    QString texte_trou(int k) const { return m_textes.value(k); }
    int resultat_trou(int k) const { return m_resultats.value(k); }
    int longueur_trou(int k) const;

    // The start: the boxes are chosen (the window then draws). False when
    // none could be placed.
    virtual bool demarrer() = 0;

    // A key typed by the pupil. True when the key asked for the box to be judged.
    enum class Touche { ignoree, modifiee, juger };
    Touche touche(QChar c);
    // A click on an accent key: appended, no length limit.
    bool touche_accent(const QString &caractere);

    // Judging the current box (Mot suivant, or Tab in the cloze).
    enum class Jugement { rien, aide, juge, fin_du_run };
    Jugement juger();
    // The help to show after Jugement::aide; the chosen word goes in the box.
    cadre::OffreMots offre_aide();
    void reponse_aide(const QString &mot);
    int nombre_aides() const { return m_aides; }

    // The clock: elapsed whole seconds since the start. True when the end
    // button is to run (past 1900 s, no dialog of the exercise open).
    bool tic();
    int64_t secondes_ecoulees() const { return m_horloge.secondes(); }
    // While a dialog of the exercise is open the clock does nothing.
    void dialogue(bool ouvert) { m_dialogue = ouvert; }
    bool dialogue_ouvert() const { return m_dialogue; }

    // The steps of the end button; the window adds covering and closing.
    cadre::RegleFin regle_fin();

protected:
    // Differences between the twins.
    virtual bool caractere_admis(QChar c) const = 0;
    virtual bool etoile_et_tab() const = 0;
    virtual bool aide_mots() const = 0;
    virtual int note_du_run(int justes) const = 0;
    virtual int rubrique() const = 0;
    virtual cadre::PremierCas premier_cas() const = 0;
    virtual bool tuteur_apres() const = 0;

    void debut_run(); // clock started, first box current

    QVector<int> m_trous;
    QStringList m_textes;
    QVector<int> m_resultats;
    int m_courant = 0;
    int m_aides = 0;
    bool m_bloquee = true;
    bool m_dialogue = false;
    cadre::HorlogeExercice m_horloge;
};

// The cloze: 5 or 10 words, the first among the first ten tokens.
class Closure : public ExerciceTrous
{
public:
    void charger() override;
    bool demarrer() override;
    int dernier_trou() const { return m_dernier; }

protected:
    bool caractere_admis(QChar c) const override;
    bool etoile_et_tab() const override { return true; }
    bool aide_mots() const override { return true; }
    int note_du_run(int justes) const override;
    int rubrique() const override { return core_rubrique; }
    cadre::PremierCas premier_cas() const override { return cadre::PremierCas::note_nulle; }
    bool tuteur_apres() const override;

private:
    static constexpr int core_rubrique = 1;
    int m_dernier = 4;
};

// The function words: every token of the chosen list, up to 40.
class MotsOutils : public ExerciceTrous
{
public:
    bool demarrer() override;
    static constexpr int capacite = 40;

protected:
    bool caractere_admis(QChar c) const override;
    bool etoile_et_tab() const override { return false; }
    bool aide_mots() const override { return false; }
    int note_du_run(int justes) const override;
    int rubrique() const override { return 3; }
    cadre::PremierCas premier_cas() const override { return cadre::PremierCas::frequence_nulle; }
    bool tuteur_apres() const override;
};

// Is token t blanked by the word list ("  word  word ... " blank-framed)?
bool dans_liste_mots_outils(const QString &liste, const QString &t);

} // namespace saisie
