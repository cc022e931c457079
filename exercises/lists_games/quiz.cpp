/*
 * Reads quiz series and runs one quiz over them. A series file is split into questions of five
 * lines: the question, then four answers, of which line index 1 is the right one. Quiz::charger
 * keeps the undone questions in a reserve string, and afficher_question draws one of them and a
 * random order of its four answers. repondre judges a box against line index 1 and takes a
 * well-answered question out of the reserve; suivante draws again and counts a try, and note turns
 * right answers over tries into a mark. The free functions find a series' folder and file, and
 * imprimer prints the whole table as a worksheet.
 */
#include "quiz.h"

#include "core/police.h"
#include "core/dialogues.h"
#include "core/etat.h"
#include "core/fichier_groupe.h"
#include "core/hasard.h"
#include "exercises/cadre/cadre.h"
#include "exercises/cadre/impression.h"
#include "platform/arrondi.h"
#include "platform/caracteres_mot.h"
#include "platform/cp1252.h"
#include "platform/curseur.h"
#include "platform/dossiers.h"
#include "platform/feuille_questions.h"
#include "platform/fichiers_texte.h"
#include "platform/imprimante.h"

#include <QDir>
#include <QFileInfo>

namespace jeux {

namespace {

int tirer_un_a(int m)
{
    // floor(1 + Rnd x m): 1 to m.
    int j = int(plateforme::partie_entiere(1 + core::rnd() * m));
    // The clamp keeps the result within 1..m whatever rnd returns: with m 4 and rnd 0.6,
    // floor(3.4) gives 3.
    return j > m ? m : (j < 1 ? 1 : j);
}

QString base_texte()
{
    const QString &nom = core::etat().nom_texte_courant;
    // The current text's name without its last four characters: "conte.txt" gives "conte".
    return nom.size() > 4 ? nom.left(nom.size() - 4) : QString();
}

QString dossier_du_groupe()
{
    const core::Etat &e = core::etat();
    const QString base = core::base_groupe(e.groupe_courant);
    if (base.isEmpty())
        return QString();
    // The group's folder under the program folder, found without regard to case, with a trailing
    // slash so that series names can be appended.
    return plateforme::chemin_sans_casse(e.dossier_programme, base) + QStringLiteral("/");
}

} // namespace

QVector<QuestionQcm> decouper_serie_qcm(const QByteArray &octets)
{
    // The bytes are read as Windows-1252.
    const QString texte = plateforme::depuis_cp1252(octets);
    // Whole lines, as a line read gives them: a line ends at CR LF, CR or
    // LF; a line end at the very end of the file opens no further line.
    QStringList lignes;
    QString courante;
    for (int i = 0; i < texte.size(); ++i) {
        const QChar c = texte[i];
        if (c == u'\r' || c == u'\n') {
            lignes << courante;
            courante.clear();
            if (c == u'\r' && i + 1 < texte.size() && texte[i + 1] == u'\n')
                ++i;
            // Reading stops once QUESTIONS_MAX times five lines are held.
            if (lignes.size() >= QUESTIONS_MAX * 5)
                break;
        } else {
            courante += c;
        }
    }
    // A last line with no line end still counts.
    if (!courante.isEmpty() && lignes.size() < QUESTIONS_MAX * 5)
        lignes << courante;
    QVector<QuestionQcm> table;
    // Groups of five lines; an incomplete last group is dropped, so 17 lines give 3 questions and
    // leave 2 lines unused.
    for (int n = 0; n + 5 <= lignes.size() && table.size() < QUESTIONS_MAX; n += 5) {
        QuestionQcm q;
        for (int k = 0; k < 5; ++k)
            q[k] = lignes[n + k];
        table << q;
    }
    return table;
}

QVector<QuestionQcm> lire_serie_qcm(const QString &chemin)
{
    QByteArray octets;
    if (chemin.isEmpty() || !plateforme::lire_fichier(chemin, octets))
        return {};
    return decouper_serie_qcm(octets);
}

QStringList series_du_dossier(const QString &dossier)
{
    if (dossier.isEmpty())
        return {};
    QStringList noms;
    // Only readable files, in name order; the suffix is compared without case, so X.QCM is listed
    // too.
    const QFileInfoList l = QDir(dossier).entryInfoList(QDir::Files | QDir::Readable, QDir::Name);
    for (const QFileInfo &f : l)
        if (f.suffix().compare(QLatin1String("qcm"), Qt::CaseInsensitive) == 0)
            noms << f.fileName();
    return noms;
}

QString dossier_series_qcm()
{
    const QString groupe = dossier_du_groupe();
    // The group's folder is used only when it holds at least one series; otherwise the program
    // folder is.
    if (!groupe.isEmpty() && !series_du_dossier(groupe).isEmpty())
        return groupe;
    return core::etat().dossier_programme;
}

QString serie_du_texte(QString *nom_serie)
{
    const core::Etat &e = core::etat();
    const QString base = base_texte();
    const QString groupe = core::base_groupe(e.groupe_courant);
    // The name is set even when no path is returned.
    if (nom_serie)
        *nom_serie = groupe + QStringLiteral("\\") + base + QStringLiteral(".qcm");
    // A path is returned only in group library mode 1, with a text and a group, and only when the
    // file exists and can be read.
    if (e.bibliotheque_groupe != 1 || base.isEmpty() || groupe.isEmpty())
        return QString();
    const QString chemin = plateforme::chemin_sans_casse(dossier_du_groupe(), base + QStringLiteral(".qcm"));
    QByteArray octets;
    return QFileInfo(chemin).isFile() && plateforme::lire_fichier(chemin, octets) ? chemin : QString();
}

QString message_serie_non_conforme(const QString &nom_serie)
{
    return QStringLiteral("Le fichier ") + nom_serie + QStringLiteral(" n'est pas conforme!");
}

std::array<int, 4> tirer_colonnes_reponses()
{
    core::randomize();
    // Each column from 2 to 5 is drawn once: the drawn digit leaves the reserve, so j 3 from
    // "2345" gives 4 and leaves "235".
    QString reserve = QStringLiteral("2345");
    std::array<int, 4> colonnes{};
    for (int i = 0; i < 4; ++i) {
        const int j = tirer_un_a(int(reserve.size()));
        colonnes[i] = reserve[j - 1].digitValue();
        reserve.remove(j - 1, 1);
    }
    return colonnes;
}

Quiz::Quiz() = default;

bool Quiz::charger(const QVector<QuestionQcm> &questions, const QString &nom_serie)
{
    m_nom_serie = nom_serie;
    // The name is kept even when the series is refused.
    if (questions.size() < QUESTIONS_MIN)
        return false;
    m_table = questions.mid(0, QUESTIONS_MAX);
    m_nombre_questions = int(m_table.size());
    m_reserve.clear();
    // One character per question, with code 64+n for question n, so question 1 is 'A'.
    for (int n = 1; n <= m_nombre_questions; ++n)
        m_reserve += QChar(64 + n);
    m_reponse_donnee = false;
    // The first question is drawn at once.
    afficher_question();
    return true;
}

void Quiz::afficher_question()
{
    core::randomize();
    const int k = tirer_un_a(int(m_reserve.size()));
    // The position is kept so that repondre removes exactly this character.
    m_position_tiree = k;
    m_question_courante = m_reserve[k - 1].unicode() - 64;
    const std::array<int, 4> colonnes = tirer_colonnes_reponses();
    for (int i = 0; i < 4; ++i)
        m_reponses[i] = m_table[m_question_courante - 1][colonnes[i] - 1];
}

QString Quiz::texte_question() const
{
    if (m_question_courante < 1 || m_question_courante > m_table.size())
        return QString();
    return m_table[m_question_courante - 1][0];
}

double Quiz::taille_reponse(const QString &texte, double facteur)
{
    // With factor 1, a 24-character answer gets 22 points and a 25-character one gets 14.
    return (texte.size() < 25 ? 22.0 : 14.0) * facteur;
}

Quiz::Resultat Quiz::repondre(int boite)
{
    if (!serie_chargee() || m_reponse_donnee || boite < 0 || boite > 3 || termine())
        return Resultat::ignore;
    const QString &juste = m_table[m_question_courante - 1][1];
    Resultat r = Resultat::faux;
    // Judged by text, so any box holding the right answer's text counts.
    if (m_reponses[boite] == juste) {
        r = Resultat::juste;
        // Only a right answer leaves the reserve; a wrong one can be drawn again.
        m_reserve.remove(m_position_tiree - 1, 1);
        ++m_bonnes;
    }
    m_reponse_donnee = true;
    return r;
}

bool Quiz::montre_bonne_reponse(int boite) const
{
    return serie_chargee() && m_reponses[boite] == m_table[m_question_courante - 1][1];
}

void Quiz::suivante()
{
    if (!serie_chargee() || termine())
        return;
    m_reponse_donnee = false;
    afficher_question();
    ++m_essais;
}

int Quiz::note() const
{
    if (m_essais <= 0)
        return 0;
    // 6 right answers over 8 tries give floor(7.5), which is 7.
    return int(plateforme::partie_entiere(double(m_bonnes) / double(m_essais) * 10));
}

cadre::RegleFin regle_fin_quiz(const Quiz &quiz)
{
    // The rule holds references to quiz, so it must be used while quiz lives.
    return cadre::regle_fin_notee(
        core::R_MEMORY, [&quiz] { return quiz.enregistrable(); }, [&quiz] { return quiz.note(); }, false);
}

bool Quiz::imprimer(plateforme::Imprimante &imp) const
{
    if (m_nom_serie.isEmpty() || m_table.isEmpty())
        return false;
    const core::Etat &e = core::etat();
    plateforme::curseur_attente(true);
    imp.definir_taille(12);
    imp.definir_police(core::police_texte());
    imp.position(1, 1);
    imp.imprimer(e.txt_quiz + QStringLiteral(":  ") + m_nom_serie);
    cadre::imprimer_trait(imp);
    // Questions print in table order, and each one's answers are shuffled afresh, each after "  O
    // ".
    for (int n = 1; n <= m_table.size(); ++n) {
        const plateforme::Paragraphe question{plateforme::nombre_pour_gens(qint64(n)) + QStringLiteral(" "),
                                              m_table[n - 1][0]};
        QList<plateforme::Paragraphe> reponses;
        for (int c : tirer_colonnes_reponses())
            reponses.append({QStringLiteral("  O  "), m_table[n - 1][c - 1]});
        plateforme::imprimer_question(imp, question, reponses);
    }
    const bool envoye = imp.fin_document();
    plateforme::curseur_attente(false);
    // On failure the printer's own error message is shown.
    if (!envoye)
        core::afficher_message(imp.message_erreur(), core::ImageMessage::danger);
    return envoye;
}

} // namespace jeux
