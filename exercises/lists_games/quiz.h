#pragma once
// The quiz (window qcm): a series of 5 to 50 questions read from a ".qcm"
// file, asked in random order among those not yet answered right, each
// with its four answers in a random order; the mark, the fold into slot 12
// and the printed worksheet.
#include "exercises/cadre/cadre.h"

#include <QString>
#include <QStringList>
#include <QVector>
#include <array>

namespace plateforme {
class Imprimante;
}

namespace jeux {

// One question of a series: the question, the right answer, three wrong ones.
using QuestionQcm = std::array<QString, 5>;

constexpr int QUESTIONS_MIN = 5;
constexpr int QUESTIONS_MAX = 50;

// Reads a series: whole lines (Windows-1252; CR LF, CR or LF end a line),
// five a question, at most 50 questions; a last question cut short by the
// end of the file is dropped. A file that cannot be read gives none.
QVector<QuestionQcm> lire_serie_qcm(const QString &chemin);
QVector<QuestionQcm> decouper_serie_qcm(const QByteArray &octets);

// The folder whose series the list shows: the group's folder (program
// folder + group base) when it holds a ".qcm" file, else the program folder.
QString dossier_series_qcm();
// The ".qcm" files of a folder, in name order.
QStringList series_du_dossier(const QString &dossier);
// The series named after the current text in the group's folder, "" when
// the group has no folder of its own or the file cannot be read. nom_serie
// receives group base + "\" + text base + ".qcm".
QString serie_du_texte(QString *nom_serie = nullptr);

// "Le fichier <nom> n'est pas conforme!"
QString message_serie_non_conforme(const QString &nom_serie);

// The column order of the four answers: "2345" dealt at random, one draw
// per box (seeds the generator from the clock first).
std::array<int, 4> tirer_colonnes_reponses();

class Quiz
{
public:
    Quiz();

    // A series read: true when it holds 5 questions or more; then the run
    // starts (first question drawn). Refused: nothing changes.
    bool charger(const QVector<QuestionQcm> &questions, const QString &nom_serie);
    bool serie_chargee() const { return m_nombre_questions > 0; }
    const QString &nom_serie() const { return m_nom_serie; }

    // The question being asked and its four answers in box order.
    int question_courante() const { return m_question_courante; }
    QString texte_question() const;
    QString reponse(int boite) const { return m_reponses[boite]; }
    // Font size of an answer box: 22 x factor under 25 characters, else 14.
    static double taille_reponse(const QString &texte, double facteur);

    enum class Resultat { ignore, faux, juste };
    Resultat repondre(int boite);
    // After a wrong answer: the boxes that show the right answer.
    bool montre_bonne_reponse(int boite) const;
    bool reponse_donnee() const { return m_reponse_donnee; }
    bool termine() const { return m_nombre_questions > 0 && m_reserve.isEmpty(); }

    // Suivante (and ">"): the next question; essais + 1.
    void suivante();

    int nombre_questions() const { return m_nombre_questions; }
    int questions_restantes() const { return int(m_reserve.size()); }
    int questions_lues() const { return int(m_table.size()); }
    int essais() const { return m_essais; }
    int bonnes_reponses() const { return m_bonnes; }

    // Recorded only when a question beyond the first was presented.
    bool enregistrable() const { return m_essais > 1; }
    // floor(right answers / questions presented x 10).
    int note() const;

    // The worksheet: every question in file order, each with its answers in
    // an order drawn afresh. False when nothing was printed (no series, or
    // the printer failed: a message has then been shown).
    bool imprimer(plateforme::Imprimante &imp) const;

private:
    void afficher_question();

    QVector<QuestionQcm> m_table;
    QString m_nom_serie;
    QString m_reserve;
    int m_nombre_questions = 0;
    int m_position_tiree = 0;
    int m_question_courante = 0;
    int m_essais = 1;
    int m_bonnes = 0;
    bool m_reponse_donnee = false;
    std::array<QString, 4> m_reponses;
};

// The end of a quiz run: recorded when a question beyond the first was
// presented; the mark into reponses_justes and slot 12, and the tutor timer
// switched on whether the tutor is ticked or not.
cadre::RegleFin regle_fin_quiz(const Quiz &quiz);

} // namespace jeux
