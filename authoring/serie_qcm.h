#pragma once
// The quiz series editor's model: a series of up to 50 questions, each with
// its right answer and three wrong ones, the five fields shown, the state
// of the buttons, and the commands of the window. The file (".qcm") is
// five lines a question, CR LF line ends, Windows-1252.
#include <QByteArray>
#include <QString>
#include <QVector>
#include <array>

namespace auteur {

using Question = std::array<QString, 5>;

// The bytes of a series: five lines a question, each ended by CR LF. A line
// end typed into a field would shift every later question, so it is written
// as a blank.
QByteArray octets_serie_qcm(const QVector<Question> &questions);

// Reads a series as the editor does: five lines a question, at most 50; the
// end of the file inside a question drops it when more than 2 were counted,
// else keeps it with its missing lines empty. False when the file cannot be
// read.
bool lire_serie_qcm(const QString &chemin, QVector<Question> &questions);
QVector<Question> serie_depuis_octets(const QByteArray &octets);

class SerieQcm
{
public:
    static constexpr int maximum = 50;
    static constexpr int minimum_sauve = 5;
    // The column, on the printed series, of an answer's next lines; the
    // answer itself starts at the page's left edge.
    static constexpr double retrait_suite_reponse = 3;

    enum Bouton {
        premier, precedent, suivant, dernier, valider, nouvelle, annuler, effacer,
        ouvrir, creer, sauver, imprimer, fin, nombre_boutons
    };
    struct EtatBouton {
        bool visible = true;
        bool actif = true;
    };

    SerieQcm();

    // The window's load: an empty series, every button shown, fields locked.
    void charger();

    // The fields as typed.
    QString champ(int i) const { return m_champs[i]; }
    void saisir(int i, const QString &texte);
    bool champs_actifs() const { return m_champs_actifs; }
    // A click or a key in a field: the editing state.
    void entrer_saisie();

    EtatBouton bouton(Bouton b) const { return m_boutons[b]; }

    int nombre_questions() const { return m_nombre; }
    int question_courante() const { return m_courante; }
    bool nouvelle_en_cours() const { return m_nouvelle; }
    const QString &nom_serie() const { return m_nom_serie; }
    void definir_nom_serie(const QString &nom) { m_nom_serie = nom; }
    // Window caption: "Quizz" until a file is opened.
    const QString &titre() const { return m_titre; }
    Question ligne(int r) const { return m_table.at(r); }

    enum class Mouvement { premier, precedent, suivant, dernier };
    void naviguer(Mouvement m);
    void cmd_valider();
    void cmd_annuler();
    void cmd_nouvelle();
    void cmd_effacer();
    void cmd_creer();
    void cmd_ouvrir();
    // True when the series was written.
    bool cmd_sauver();
    void cmd_imprimer();
    // True when the window may close.
    bool cmd_fin();
    void cmd_aide();
    // The offer to save: true when the command that made it may go on
    // (a No, or a save that completed).
    bool proposer_sauvegarde();

private:
    bool verifier_fiche();
    void ranger();
    void montrer_fiche();
    void vider_champs();
    void vider_table();
    void activer_edition();
    void mode_saisie();
    void mode_consultation();
    void regler(std::initializer_list<Bouton> bs, bool visible, bool actif);
    bool ecrire_serie();

    QVector<Question> m_table; // rows 0 to 51; 1 to 50 hold questions
    int m_nombre = 0;
    int m_courante = 0;
    bool m_nouvelle = false;
    QString m_nom_serie;
    QString m_titre = QStringLiteral("Quizz");
    std::array<QString, 5> m_champs;
    bool m_champs_actifs = false;
    std::array<EtatBouton, nombre_boutons> m_boutons;
};

} // namespace auteur
