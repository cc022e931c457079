// The quiz series editor: its commands, its file, and what a save that did
// not complete leaves.
#include "authoring/feuille1.h"
#include "authoring/serie_qcm.h"
#include "authoring/utilitaire.h"
#include "exercises/lists_games/quiz.h"
#include "dialogue_imprime.h"
#include "fichiers_essai.h"
#include "interactions_factices.h"
#include "pdf_lu.h"

#include "platform/cp1252.h"
#include "platform/fichiers_texte.h"
#include "platform/imprimante.h"

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cmath>

using auteur::Question;
using auteur::SerieQcm;

namespace {
Question q(const QString &base)
{
    return {base, base + QStringLiteral("-r"), base + QStringLiteral("-f1"), base + QStringLiteral("-f2"),
            base + QStringLiteral("-f3")};
}

// Types one question into the fields and validates it as a new one.
void ajouter(SerieQcm &s, const QString &base)
{
    s.cmd_nouvelle();
    const Question x = q(base);
    for (int i = 0; i < 5; ++i)
        s.saisir(i, x[i]);
    s.cmd_valider();
}

// A series of n questions "1" .. "n" made through the commands.
void remplir(SerieQcm &s, int n)
{
    s.charger();
    for (int i = 1; i <= n; ++i)
        ajouter(s, QString::number(i));
}

// About `longueur` characters of words (at most 10 more), elided and
// joined words and quoted ones among them; each `graine` gives other words.
QString phrase(int graine, int longueur)
{
    static const QStringList mots{
        QStringLiteral("le"),        QStringLiteral("renard"),   QStringLiteral("l'ours"),  QStringLiteral("dit-il"),
        QStringLiteral("mange"),     QStringLiteral("toujours"), QStringLiteral("dans"),    QStringLiteral("la"),
        QStringLiteral("forêt"),     QStringLiteral("profonde"), QStringLiteral("quand"),   QStringLiteral("neige"),
        QStringLiteral("tombe,"),    QStringLiteral("sur"),      QStringLiteral("montagnes"), QStringLiteral("enfants"),
        QStringLiteral("écoutent"),  QStringLiteral("l'histoire"), QStringLiteral("grand-mère"), QStringLiteral("soir"),
        QStringLiteral("« oui »")};
    QString t;
    for (int k = graine; t.size() < longueur; k = (k * 7 + 3) % 1009)
        t += (t.isEmpty() ? QString() : QStringLiteral(" ")) + mots[k % mots.size()];
    return t;
}

// Types a question into the fields and validates it as a new one.
void ajouter(SerieQcm &s, const Question &x)
{
    s.cmd_nouvelle();
    for (int i = 0; i < 5; ++i)
        s.saisir(i, x[i]);
    s.cmd_valider();
}

QString sans_blancs(QString t)
{
    t.remove(QRegularExpression(QStringLiteral("\\s")));
    return t;
}

// A word of a field as it prints: a field pasted from a document may hold
// line or paragraph separators or carriage returns without their line feed,
// each of which ends its line, so that the
// word after it starts the next (at the line's margin, the « of a reply
// there too, the reply's word two columns further).
struct MotAttendu {
    QString texte;
    bool a_la_ligne = false; // it comes after a separator
};
QList<MotAttendu> mots_attendus(const QStringList &mots)
{
    static const QRegularExpression separateur(QStringLiteral("[\\x{2028}\\x{2029}\\r]"));
    QList<MotAttendu> attendus;
    bool a_la_ligne = false;
    for (const QString &m : mots) {
        const QStringList morceaux = m.split(separateur);
        for (qsizetype k = 0; k < morceaux.size(); ++k) {
            a_la_ligne = a_la_ligne || k > 0;
            if (morceaux[k].isEmpty())
                continue;
            attendus.append({morceaux[k], a_la_ligne});
            a_la_ligne = false;
        }
    }
    return attendus;
}

// The words a reader sees on a printed line: a piece set further on than
// where the one before it ends stands apart from it.
QStringList mots_vus(const essai::LigneImprimee &l)
{
    QString t;
    for (qsizetype k = 0; k < l.pieces.size(); ++k) {
        const plateforme::PieceImprimee &p = l.pieces[k];
        if (k > 0 && p.colonne > l.pieces[k - 1].colonne + l.pieces[k - 1].largeur + 1e-6)
            t += u' ';
        t += p.texte;
    }
    t.remove(u'\r');
    t.remove(u'\n');
    return t.split(u' ', Qt::SkipEmptyParts);
}

// A line of a printed series' body, and the paragraph its first word
// belongs to: 5 (n - 1) for question n, the four next ones for its answers.
struct LigneLue {
    essai::LigneImprimee ligne;
    int paragraphe = -1;
    bool debut = false; // that word opens the paragraph
};
struct FeuilleLue {
    QList<essai::LigneImprimee> entete; // the lines above the rule
    QList<LigneLue> corps;
};

// What is wrong with the series the printer printed last, one entry a
// fault: `entete` is the heading as it must read, `paragraphes` the words of
// each question (its number first) and of each of its four answers, in
// order. The heading from column 1 of row 1, its next lines from where the
// file starts, the file whole (its blanks aside, where a line may end); the
// rule right under it; the first question on page 1, right under the rule
// after an empty line. No line below the page, nothing past the printable
// width but the rule; every word once, in order. A question's next lines
// from where its text starts, after its number. An answer from the page's
// left edge, its next lines further in, so that four answers read as four.
// A « that opens a next line hangs a column before it. A word after a
// separator in its field (see mots_attendus) starts a line.
QStringList fautes_feuille(plateforme::Imprimante &imp, const QString &entete, const QList<QStringList> &paragraphes,
                           FeuilleLue &feuille)
{
    QStringList fautes;
    const QList<essai::LigneImprimee> lignes = essai::lignes_du_corps(imp.journal(), 0);
    const double W = imp.largeur_imprimable();
    const double bas = imp.hauteur_imprimable();
    qsizetype r = 0;
    while (r < lignes.size() && !lignes[r].texte().startsWith(QStringLiteral("____")))
        ++r;
    if (r == 0 || r == lignes.size())
        return {QStringLiteral("ni en-tête ni trait")};
    feuille.entete = lignes.mid(0, r);
    QStringList attendus;
    QVector<int> paragraphe_du_mot;
    QVector<bool> premier_mot, a_la_ligne;
    for (int p = 0; p < paragraphes.size(); ++p) {
        const QList<MotAttendu> mots = mots_attendus(paragraphes[p]);
        for (qsizetype i = 0; i < mots.size(); ++i) {
            attendus << mots[i].texte;
            paragraphe_du_mot << p;
            premier_mot << (i == 0);
            a_la_ligne << mots[i].a_la_ligne;
        }
    }
    QString lu_entete;
    double colonne_fichier = 0; // where the file starts in the heading
    double colonne_texte = 0;   // where the question being read starts its text
    QStringList vus;
    for (qsizetype k = 0; k < lignes.size(); ++k) {
        const essai::LigneImprimee &l = lignes[k];
        const QString ici = QStringLiteral("page %1 rang %2 « %3 »").arg(l.page).arg(l.ligne).arg(l.texte());
        const plateforme::PieceImprimee &premiere = l.pieces.first();
        imp.definir_police(premiere.police);
        imp.definir_taille(premiere.taille);
        imp.definir_gras(premiere.gras);
        const double h = imp.hauteur_ligne();
        if (l.ligne + h > bas + 1e-9)
            fautes << ici + QStringLiteral(" : sous le bas de la page");
        // A « that opens a line after a separator stands at the margin.
        auto colonne = [&](double attendue, bool pend = true) {
            if (pend && premiere.texte.startsWith(QChar(0x00AB)))
                attendue = qMax(0.0, attendue - 1);
            if (std::abs(premiere.colonne - attendue) > 1e-6)
                fautes << ici + QStringLiteral(" : en colonne %1, attendue en colonne %2")
                                    .arg(premiere.colonne)
                                    .arg(attendue);
        };
        if (k == r) {
            // The rule: as many underscores as the page has columns.
            if (l.page != 1 || std::abs(l.ligne - (lignes[r - 1].ligne + h)) > 1e-6)
                fautes << ici + QStringLiteral(" : le trait n'est pas sous l'en-tête");
            continue;
        }
        for (const plateforme::PieceImprimee &p : l.pieces) {
            imp.definir_gras(p.gras);
            const double fin = p.colonne + imp.largeur_texte(p.texte.trimmed());
            if (p.colonne < 0 || fin > W + 1e-6)
                fautes << ici + QStringLiteral(" : « %1 » finit en colonne %2 sur %3").arg(p.texte).arg(fin).arg(W);
        }
        if (k < r) {
            lu_entete += l.texte();
            if (k == 0) {
                if (l.page != 1 || l.ligne != 1 || premiere.colonne != 1)
                    fautes << ici + QStringLiteral(" : l'en-tête ne part pas du rang 1, colonne 1");
                colonne_fichier = l.pieces.value(1, premiere).colonne;
            } else {
                colonne(colonne_fichier);
            }
            continue;
        }
        if (k == r + 1 && (l.page != 1 || std::abs(l.ligne - (lignes[r].ligne + 2 * h)) > 1e-6))
            fautes << ici + QStringLiteral(" : la première question n'est pas sous l'en-tête, page 1 rang %1")
                                .arg(lignes[r].ligne + 2 * h);
        // A joined word may break after its hyphen ("dit-" "il."): one
        // word still.
        QStringList mots = mots_vus(l);
        LigneLue lue{l};
        bool apres_separateur = false; // its first word comes after a separator
        if (!vus.isEmpty() && !mots.isEmpty() && vus.last().size() > 1 && vus.last().endsWith(u'-')
            && vus.last()[vus.last().size() - 2].isLetter()) {
            vus.last() += mots.takeFirst();
            lue.paragraphe = paragraphe_du_mot.value(vus.size() - 1, -1);
        } else {
            lue.paragraphe = paragraphe_du_mot.value(vus.size(), -1);
            lue.debut = premier_mot.value(vus.size(), false);
            apres_separateur = a_la_ligne.value(vus.size(), false);
        }
        for (qsizetype m = 1; m < mots.size(); ++m)
            if (a_la_ligne.value(vus.size() + m, false) && attendus.value(vus.size() + m) == mots[m])
                fautes << ici + QStringLiteral(" : « %1 » suit une fin de ligne de son champ sans commencer la ligne")
                                    .arg(mots[m]);
        vus << mots;
        feuille.corps << lue;
        if (lue.paragraphe < 0)
            continue; // more words than written: told below
        if (lue.paragraphe % 5 == 0) {
            if (!premiere.gras)
                fautes << ici + QStringLiteral(" : la question n'est pas en gras");
            if (lue.debut) {
                colonne_texte = l.pieces.value(1).colonne;
                if (premiere.colonne != 0 || l.pieces.size() < 2 || colonne_texte <= premiere.colonne)
                    fautes << ici + QStringLiteral(" : la question ne suit pas son numéro");
            } else {
                colonne(colonne_texte, !apres_separateur);
            }
        } else {
            if (premiere.gras)
                fautes << ici + QStringLiteral(" : la réponse est en gras");
            colonne(lue.debut ? 0 : SerieQcm::retrait_suite_reponse, !apres_separateur);
        }
    }
    if (sans_blancs(lu_entete) != sans_blancs(entete))
        fautes << QStringLiteral("en-tête :\n%1\nattendu :\n%2").arg(lu_entete, entete);
    if (vus != attendus)
        fautes << QStringLiteral("imprimé :\n%1\nattendu :\n%2").arg(vus.join(u' '), attendus.join(u' '));
    return fautes;
}

// The next print goes to `pdf`, `largeur` columns wide (0: the page's own
// width); the printer measures its page again.
void imprimer_vers(const QString &pdf, double largeur)
{
    plateforme::remplacer_cible_impression(pdf);
    plateforme::remplacer_largeur_imprimable(largeur);
    plateforme::imprimante().fin_document();
}

// The same series read back from the PDF: the words in order, the heading's
// among them, each within the printable area (the margins are a quarter of
// an inch, a column 6 points, a row 12), the rule aside; as many pages as
// printed; the words on either side of a separator in a field (see
// mots_attendus) read apart, on two lines or with a blank between them.
// `pages`, when given, receives the pages each paragraph is read on.
QStringList fautes_pdf(const QString &pdf, plateforme::Imprimante &imp, const QString &entete,
                       const QList<QStringList> &paragraphes, QList<QSet<int>> *pages = nullptr)
{
    QStringList fautes;
    if (!pdf_lu::outil_disponible())
        return fautes;
    QString attendu = sans_blancs(entete);
    QVector<int> paragraphe(attendu.size(), -1); // of each character
    QList<qsizetype> coupures; // where a word comes after a separator
    for (int p = 0; p < paragraphes.size(); ++p)
        for (const MotAttendu &m : mots_attendus(paragraphes[p])) {
            if (m.a_la_ligne)
                coupures << attendu.size();
            attendu += m.texte;
            paragraphe.insert(paragraphe.size(), m.texte.size(), p);
        }
    if (pages)
        *pages = QList<QSet<int>>(paragraphes.size());
    const double droite = 18 + 6 * imp.largeur_imprimable();
    const double pied = 18 + 12 * imp.hauteur_imprimable();
    const QList<pdf_lu::Mot> mots = pdf_lu::mots(pdf);
    QString lu;
    QSet<qsizetype> debuts; // where each word read starts
    for (int page = 1; page <= pdf_lu::pages(pdf); ++page)
        for (const pdf_lu::Ligne &l : pdf_lu::lignes(mots, page))
            for (const pdf_lu::Mot &m : l.mots) {
                if (m.texte.startsWith(QStringLiteral("____")))
                    continue;
                debuts << lu.size();
                for (qsizetype c = lu.size(); pages && c < qMin(lu.size() + m.texte.size(), attendu.size()); ++c)
                    if (paragraphe[c] >= 0)
                        (*pages)[paragraphe[c]] << page;
                lu += m.texte;
                if (m.droite > droite + 0.5 || m.bas > pied + 0.5)
                    fautes << QStringLiteral("PDF page %1 : « %2 » de %3 à %4 points, la page %5 sur %6")
                                  .arg(page).arg(m.texte).arg(m.droite).arg(m.bas).arg(droite).arg(pied);
            }
    if (lu != attendu)
        fautes << QStringLiteral("PDF :\n%1\nattendu :\n%2").arg(lu, attendu);
    else
        for (qsizetype c : coupures)
            if (!debuts.contains(c))
                fautes << QStringLiteral("PDF : « %1 » collé à « %2 »").arg(attendu.mid(c - 8, 8), attendu.mid(c, 8));
    if (pdf_lu::pages(pdf) != imp.pages())
        fautes << QStringLiteral("PDF : %1 pages, %2 imprimées").arg(pdf_lu::pages(pdf)).arg(imp.pages());
    return fautes;
}

// Page numbers in order, "1 2".
QString numeros(const QSet<int> &pages)
{
    QList<int> l = pages.values();
    std::sort(l.begin(), l.end());
    QStringList t;
    for (int p : l)
        t << QString::number(p);
    return t.join(u' ');
}

// A class's reading text read on and on, cut at the first blank from
// `longueur` characters: a longer one only adds words at its end. As one
// field holds it, its paragraphs follow one another on one line.
QString texte_lu(int longueur)
{
    const QString dialogue = essai::dialogue_pluie().replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    QString t = dialogue;
    while (t.size() <= longueur + 80)
        t += u' ' + dialogue;
    return t.left(t.indexOf(u' ', longueur));
}

QByteArray lignes(int n)
{
    QByteArray b;
    for (int i = 1; i <= n; ++i)
        b += "l" + QByteArray::number(i) + "\r\n";
    return b;
}
} // namespace

class TestSerieQcm : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dossier;

    QString chemin(const QString &nom) const { return m_dossier.filePath(nom); }

private slots:
    void cleanup()
    {
        plateforme::remplacer_cible_impression(QString());
        plateforme::remplacer_largeur_imprimable(0);
    }

    void effacer_data()
    {
        QTest::addColumn<int>("nombre");
        QTest::addColumn<int>("courante");
        QTest::addColumn<int>("nombre_apres");
        QTest::addColumn<int>("courante_apres");
        QTest::addColumn<QStringList>("questions_apres");
        QTest::newRow("2 de 5") << 5 << 2 << 4 << 2 << QStringList{"1", "3", "4", "5"};
        QTest::newRow("dernière de 3") << 3 << 3 << 2 << 2 << QStringList{"1", "2"};
        QTest::newRow("seule") << 1 << 1 << 1 << 1 << QStringList{""};
    }
    void effacer()
    {
        QFETCH(int, nombre);
        QFETCH(int, courante);
        InteractionsFactices f;
        SerieQcm s;
        remplir(s, nombre);
        s.naviguer(SerieQcm::Mouvement::premier);
        while (s.question_courante() != courante)
            s.naviguer(SerieQcm::Mouvement::suivant);
        f.reponses << true;
        s.cmd_effacer();
        QCOMPARE(f.journal.last(), QStringLiteral("question:voulez-vous vraiment effacer cette question?"));
        QTEST(s.nombre_questions(), "nombre_apres");
        QTEST(s.question_courante(), "courante_apres");
        QFETCH(QStringList, questions_apres);
        for (int i = 0; i < questions_apres.size(); ++i)
            QCOMPARE(s.ligne(i + 1)[0], questions_apres.at(i));
        const int c = s.question_courante();
        QCOMPARE(s.champ(0), s.ligne(c)[0]);
    }

    void effacer_demande_confirmation()
    {
        InteractionsFactices f;
        SerieQcm s;
        remplir(s, 3);
        f.reponses << false;
        s.cmd_effacer();
        QCOMPARE(s.nombre_questions(), 3);
        // Nothing to delete in an empty series: no question either.
        s.charger();
        f.journal.clear();
        s.cmd_effacer();
        QVERIFY(f.journal.isEmpty());
    }

    void nouvelle_puis_annuler()
    {
        InteractionsFactices f;
        SerieQcm s;
        remplir(s, 3);
        s.cmd_nouvelle();
        QCOMPARE(s.nombre_questions(), 4);
        QVERIFY(!s.bouton(SerieQcm::nouvelle).visible);
        QVERIFY(!s.bouton(SerieQcm::fin).actif);
        s.cmd_annuler();
        QCOMPARE(s.nombre_questions(), 3);
        QCOMPARE(s.question_courante(), 3);
        QCOMPARE(s.champ(0), QStringLiteral("3"));
        QVERIFY(s.bouton(SerieQcm::fin).actif);
        QVERIFY(!s.bouton(SerieQcm::annuler).visible);
    }

    void validee_la_question_reste()
    {
        // Once validated, a new question belongs to the series: a later
        // click in a field and cancel keep it.
        InteractionsFactices f;
        SerieQcm s;
        remplir(s, 2);
        s.entrer_saisie();
        s.cmd_annuler();
        QCOMPARE(s.nombre_questions(), 2);
        // A refused 51st question leaves no mark either.
        remplir(s, 50);
        s.cmd_nouvelle();
        QCOMPARE(f.messages().last(), QStringLiteral("message:Maxi 50 questions!"));
        QCOMPARE(s.nombre_questions(), 50);
        QVERIFY(!s.nouvelle_en_cours());
        s.entrer_saisie();
        s.cmd_annuler();
        QCOMPARE(s.nombre_questions(), 50);
    }

    void fiche_incomplete_refusee()
    {
        InteractionsFactices f;
        SerieQcm s;
        remplir(s, 2);
        s.cmd_nouvelle();
        s.saisir(0, QStringLiteral("Q"));
        s.saisir(1, QStringLiteral(" "));
        s.saisir(2, QStringLiteral("a"));
        s.saisir(3, QStringLiteral("b"));
        s.cmd_valider();
        QCOMPARE(f.messages(), QStringList{"message:cette fiche n'est pas correcte!"});
        QVERIFY(s.bouton(SerieQcm::valider).visible);
        s.saisir(4, QStringLiteral("c"));
        s.cmd_valider(); // blanks count as content
        QCOMPARE(f.messages().size(), 1);
        QCOMPARE(s.ligne(3)[1], QStringLiteral(" "));
    }

    void navigation_boucle()
    {
        InteractionsFactices f;
        SerieQcm s;
        remplir(s, 5);
        QCOMPARE(s.question_courante(), 5);
        s.naviguer(SerieQcm::Mouvement::suivant);
        QCOMPARE(s.question_courante(), 1);
        s.naviguer(SerieQcm::Mouvement::precedent);
        QCOMPARE(s.question_courante(), 5);
        s.naviguer(SerieQcm::Mouvement::premier);
        QCOMPARE(s.champ(0), QStringLiteral("1"));
    }

    void lecture_data()
    {
        QTest::addColumn<QByteArray>("octets");
        QTest::addColumn<int>("nombre");
        QTest::addColumn<QString>("dernier_champ");
        QTest::newRow("12 lignes") << lignes(12) << 2 << "l10";
        QTest::newRow("7 lignes") << lignes(7) << 2 << "";
        QTest::newRow("255 lignes") << lignes(255) << 50 << "l250";
        QTest::newRow("vide") << QByteArray() << 0 << "";
        QTest::newRow("25 lignes et une vide") << lignes(25) + "\r\n" << 5 << "l25";
    }
    void lecture()
    {
        QFETCH(QByteArray, octets);
        const QVector<Question> lues = auteur::serie_depuis_octets(octets);
        QTEST(int(lues.size()), "nombre");
        if (!lues.isEmpty())
            QTEST(lues.last()[4], "dernier_champ");
    }

    void ecriture_octet_pour_octet()
    {
        // What the main program's quiz reads: five whole lines a question,
        // commas and quotes as typed, Windows-1252.
        InteractionsFactices f;
        SerieQcm s;
        const QByteArray attendu = essai::lire(QStringLiteral(PYX_TEST_DATA "/serie5.qcm"));
        QVERIFY(!attendu.isEmpty());
        const QVector<Question> lues = auteur::serie_depuis_octets(attendu);
        QCOMPARE(lues.size(), 5);
        QCOMPARE(lues.at(4)[0], QStringLiteral("Où est l’école ?"));
        QCOMPARE(auteur::octets_serie_qcm(lues), attendu);
        // The quiz reads the same five questions.
        const QVector<jeux::QuestionQcm> quiz = jeux::decouper_serie_qcm(attendu);
        QCOMPARE(quiz.size(), 5);
        for (int i = 0; i < 5; ++i)
            QCOMPARE(quiz.at(i), lues.at(i));
        // A line end pasted into a field would shift every later question.
        QVector<Question> une = {q(QStringLiteral("a\r\nb"))};
        QCOMPARE(auteur::octets_serie_qcm(une).count("\r\n"), 5);
    }

    // A line or paragraph separator pasted into a field (a text copied from
    // a word processor) is written as a blank, as a line end is: never as
    // "?", which the quiz would show. Nothing else of the file changes.
    void sauver_separateurs_data()
    {
        QTest::addColumn<QString>("champ"); // as pasted, \u2028 and \u2029 standing for the separators
        QTest::addColumn<QString>("ecrit");
        const QString ls(QChar::LineSeparator), ps(QChar::ParagraphSeparator);
        QTest::newRow("séparateur de ligne") << QStringLiteral("Le chien") + ls + QStringLiteral("aboie fort.")
                                             << QStringLiteral("Le chien aboie fort.");
        QTest::newRow("séparateur de paragraphe") << QStringLiteral("« Viens ! »") + ps + QStringLiteral("dit-il.")
                                                  << QStringLiteral("« Viens ! » dit-il.");
        QTest::newRow("les deux et un retour") << ls + QStringLiteral("Oui") + ps + ps + QStringLiteral("\r\nnon") + ls
                                               << QStringLiteral(" Oui    non ");
        QTest::newRow("rien qu'un séparateur") << ls << QStringLiteral(" ");
    }
    void sauver_separateurs()
    {
        QFETCH(QString, champ);
        QFETCH(QString, ecrit);
        InteractionsFactices f;
        auteur::remplacer_facteur_utilitaire(1.0);
        auteur::Feuille1 fenetre;
        fenetre.show();
        SerieQcm &s = fenetre.modele();
        remplir(s, 4);
        fenetre.bouton(SerieQcm::nouvelle)->click();
        // Pasted into each field of the fifth question, as a teacher does.
        for (int i = 0; i < 5; ++i) {
            QGuiApplication::clipboard()->setText(champ + QString::number(i));
            fenetre.texte(i)->setFocus();
            fenetre.texte(i)->paste();
            QCOMPARE(fenetre.texte(i)->text(), champ + QString::number(i));
        }
        fenetre.bouton(SerieQcm::valider)->click();
        QCOMPARE(s.nombre_questions(), 5);
        const QString nom = chemin(QStringLiteral("separateurs.qcm"));
        f.chemins << nom;
        QVERIFY(s.cmd_sauver());
        const QByteArray octets = essai::lire(nom);
        QVERIFY2(!octets.contains('?'), qPrintable(plateforme::depuis_cp1252(octets)));
        QByteArray attendu;
        for (int n = 1; n <= 4; ++n)
            for (const QString &l : q(QString::number(n)))
                attendu += l.toLatin1() + "\r\n";
        for (int i = 0; i < 5; ++i)
            attendu += plateforme::vers_cp1252(ecrit + QString::number(i)) + "\r\n";
        QCOMPARE(octets, attendu);
        // The quiz reads the blanks back.
        const QVector<jeux::QuestionQcm> relues = jeux::lire_serie_qcm(nom);
        QCOMPARE(relues.size(), 5);
        QCOMPARE(relues.at(4)[1], ecrit + u'1');
        QFile::remove(nom);
        auteur::remplacer_facteur_utilitaire(0);
    }

    void sauver_nom_data()
    {
        QTest::addColumn<QString>("tape");
        QTest::addColumn<QString>("ecrit");
        QTest::newRow("sans extension") << "serie" << "serie.qcm";
        QTest::newRow("majuscules") << "serie.QcM" << "serie.QcM";
        QTest::newRow("autre extension") << "serie.txt" << "serie.txt.qcm";
    }
    void sauver_nom()
    {
        QFETCH(QString, tape);
        QFETCH(QString, ecrit);
        InteractionsFactices f;
        SerieQcm s;
        remplir(s, 5);
        f.chemins << chemin(tape);
        QVERIFY(s.cmd_sauver());
        QVERIFY(QFile::exists(chemin(ecrit)));
        QCOMPARE(s.nom_serie(), chemin(ecrit));
        const QVector<jeux::QuestionQcm> relues = jeux::lire_serie_qcm(chemin(ecrit));
        QCOMPARE(relues.size(), 5);
        QCOMPARE(relues.at(4), q(QStringLiteral("5")));
        QFile::remove(chemin(ecrit));
    }

    void sauvegarde_refusee_ou_ratee_garde_tout()
    {
        InteractionsFactices f;
        SerieQcm s;
        remplir(s, 4);
        QVERIFY(!s.cmd_sauver());
        QCOMPARE(f.messages(), QStringList{"message:il faut au moins 5 questions!"});
        // "Fin" with 4 questions closes without a question.
        f.journal.clear();
        QVERIFY(s.cmd_fin());
        QVERIFY(f.journal.isEmpty());

        ajouter(s, QStringLiteral("5"));
        // Yes, then the dialog cancelled: the window and the series stay.
        f.reponses << true;
        QVERIFY(!s.cmd_fin());
        f.reponses << true;
        s.cmd_creer();
        QCOMPARE(s.nombre_questions(), 5);

        // A write that fails (a folder stands where the file would go, which
        // no rename can replace): the message, and the folder keeps its file.
        const QString existant = chemin(QStringLiteral("garde.qcm"));
        essai::ecrire(existant + QStringLiteral("/dedans.txt"), "ancien\r\n");
        f.reponses << true;
        f.chemins << existant;
        QVERIFY(!s.cmd_fin());
        QCOMPARE(f.messages().last(), QStringLiteral("message:erreur à l'enregistrement de « ") + existant
                                            + QStringLiteral(" » : un dossier porte ce nom."));
        QCOMPARE(essai::lire(existant + QStringLiteral("/dedans.txt")), QByteArray("ancien\r\n"));
        QCOMPARE(s.nombre_questions(), 5);

        // No: the command goes on.
        f.reponses << false;
        s.cmd_creer();
        QCOMPARE(s.nombre_questions(), 1);
    }

    void ouvrir_garde_la_serie_en_memoire()
    {
        InteractionsFactices f;
        SerieQcm s;
        remplir(s, 3);
        s.cmd_ouvrir(); // cancelled
        QCOMPARE(s.nombre_questions(), 3);
        QCOMPARE(s.ligne(2)[0], QStringLiteral("2"));
        f.chemins << chemin(QStringLiteral("absent.qcm"));
        s.cmd_ouvrir();
        QCOMPARE(f.messages().last(),
                 QStringLiteral("message:Le fichier ") + chemin(QStringLiteral("absent.qcm"))
                     + QStringLiteral(" n'existe pas!"));
        QCOMPARE(s.nombre_questions(), 3);
        QCOMPARE(s.ligne(2)[0], QStringLiteral("2"));
        QCOMPARE(s.titre(), QStringLiteral("Quizz"));

        f.chemins << QStringLiteral(PYX_TEST_DATA "/serie5.qcm");
        s.cmd_ouvrir();
        QCOMPARE(s.nombre_questions(), 5);
        QCOMPARE(s.question_courante(), 1);
        QCOMPARE(s.champ(0), QStringLiteral("Q1"));
        QCOMPARE(s.titre(), QStringLiteral(PYX_TEST_DATA "/serie5.qcm"));
        QVERIFY(s.champs_actifs());
        QVERIFY(s.bouton(SerieQcm::suivant).actif);
    }

    void saisie_au_clavier()
    {
        // Typing into a field enters the editing state as a click does.
        InteractionsFactices f;
        auteur::remplacer_facteur_utilitaire(1.0);
        auteur::Feuille1 fenetre;
        fenetre.show();
        QCOMPARE(fenetre.windowTitle(), QStringLiteral("Quizz"));
        QVERIFY(!fenetre.texte(0)->isEnabled());
        fenetre.bouton(SerieQcm::creer)->click();
        for (int i = 0; i < 5; ++i)
            QTest::keyClicks(fenetre.texte(i), QStringLiteral("x%1").arg(i));
        fenetre.bouton(SerieQcm::valider)->click();
        QCOMPARE(fenetre.modele().ligne(1)[4], QStringLiteral("x4"));
        QVERIFY(fenetre.bouton(SerieQcm::fin)->isEnabled());
        QVERIFY(!fenetre.bouton(SerieQcm::valider)->isVisible());
        QTest::keyClicks(fenetre.texte(2), QStringLiteral("y"));
        QVERIFY(fenetre.bouton(SerieQcm::valider)->isVisible());
        QVERIFY(!fenetre.bouton(SerieQcm::fin)->isEnabled());
        QVERIFY(!fenetre.bouton(SerieQcm::nouvelle)->isVisible());
        auteur::remplacer_facteur_utilitaire(0);
    }

    void impression()
    {
        InteractionsFactices f;
        const QString pdf = chemin(QStringLiteral("serie.pdf"));
        plateforme::remplacer_cible_impression(pdf);
        SerieQcm s;
        s.charger();
        f.chemins << QStringLiteral(PYX_TEST_DATA "/serie5.qcm");
        s.cmd_ouvrir();
        s.cmd_imprimer();
        QVERIFY(f.messages().isEmpty());
        QVERIFY(QFile::exists(pdf));
        const QString j = plateforme::imprimante().journal_texte();
        // The heading and a question are laid out word by word: each its
        // line, whole, the question bold, Arial 12.
        const QList<essai::LigneImprimee> lignes = essai::lignes_du_corps(plateforme::imprimante().journal(), 0);
        QCOMPARE(lignes.value(0).texte(), QStringLiteral("Questions de la série " PYX_TEST_DATA "/serie5.qcm"));
        QCOMPARE(lignes[0].pieces.first().colonne, 1.0);
        bool question = false, reponse = false;
        for (const essai::LigneImprimee &l : lignes) {
            bool gras = true, maigre = true;
            for (const plateforme::PieceImprimee &p : l.pieces) {
                QVERIFY2(p.police == QStringLiteral("Arial") && p.taille == 12, qPrintable(j));
                gras = gras && p.gras;
                maigre = maigre && !p.gras;
            }
            question = question || (gras && l.texte() == QStringLiteral("2 Quel est le pluriel de \"cheval\", dit-il ?"));
            reponse = reponse || (maigre && l.texte() == QStringLiteral("chevaux"));
        }
        QVERIFY2(question, qPrintable(j));
        QVERIFY2(reponse, qPrintable(j));
    }

    // A question and answers pasted from a document, their lines ended by
    // line separators (or their paragraphs by paragraph separators): each
    // separator ends its line on the sheet, as a line feed does, on the page
    // and on a narrow one, where the line would go on and where it would end
    // anyway. The words on either side of it are never drawn one against
    // the other ("souris.« Quoi"); every word prints once, in order; nothing
    // passes the page (see fautes_feuille, and the PDF read back).
    void impression_separateurs_data()
    {
        QTest::addColumn<double>("largeur"); // printable width in columns, 0 for the page's own
        QTest::addColumn<QString>("separateur");
        QTest::newRow("séparateur de ligne") << 0.0 << QString(QChar::LineSeparator);
        QTest::newRow("séparateur de ligne, 40 colonnes") << 40.0 << QString(QChar::LineSeparator);
        QTest::newRow("séparateur de paragraphe") << 0.0 << QString(QChar::ParagraphSeparator);
        QTest::newRow("retour chariot seul") << 0.0 << QStringLiteral("\r");
    }
    void impression_separateurs()
    {
        QFETCH(double, largeur);
        QFETCH(QString, separateur);
        InteractionsFactices f;
        const QString pdf = chemin(QStringLiteral("separateurs.pdf"));
        imprimer_vers(pdf, largeur);
        const QString nom = chemin(QStringLiteral("separateurs.qcm"));
        const QStringList dialogue = essai::dialogue_pluie().split(QStringLiteral("\r\n"));
        auto paragraphes_du_dialogue = [&](qsizetype premier, qsizetype n) {
            return dialogue.mid(premier, n).join(separateur);
        };
        const QList<Question> questions{
            {QStringLiteral("Le chat voit la souris.") + separateur + QStringLiteral("« Quoi ? » dit-il."),
             QStringLiteral("Le chien") + separateur + QStringLiteral("aboie."), QStringLiteral("Paul."),
             QStringLiteral("Anne."), QStringLiteral("La maîtresse.")},
            {paragraphes_du_dialogue(0, 12) + separateur + QStringLiteral("Qui parle ?"),
             paragraphes_du_dialogue(12, 3), paragraphes_du_dialogue(15, 3), paragraphes_du_dialogue(18, 3),
             paragraphes_du_dialogue(21, 3)}};
        SerieQcm s;
        s.charger();
        s.definir_nom_serie(nom);
        QList<QStringList> paragraphes;
        for (int n = 0; n < questions.size(); ++n) {
            ajouter(s, questions[n]);
            for (const QString &champ : questions[n])
                paragraphes << champ.split(u' ');
            paragraphes[n * 5].prepend(QString::number(n + 1));
        }
        QCOMPARE(s.nombre_questions(), int(questions.size()));
        s.cmd_imprimer();
        QVERIFY(f.messages().isEmpty());
        plateforme::Imprimante &imp = plateforme::imprimante();
        const QString entete = QStringLiteral("Questions de la série ") + nom;
        FeuilleLue feuille;
        QStringList fautes = fautes_feuille(imp, entete, paragraphes, feuille);
        fautes << fautes_pdf(pdf, imp, entete, paragraphes);
        QVERIFY(essai::sans_fautes(fautes));
    }

    // A series of twenty long questions and answers prints whole, over more
    // than one page, on the page and on a narrow one, from a folder of the
    // test's own and from one deep enough that the heading takes more than a
    // line: every word of the heading, of every question and of every
    // answer once and in order, on the record and in the PDF; nothing past
    // the printable width or below the page; a question on the page of its
    // answers; four answers that read as four (see fautes_feuille).
    void impression_longue_data()
    {
        QTest::addColumn<double>("largeur"); // printable width in columns, 0 for the page's own
        QTest::addColumn<QString>("dossier"); // the series' folder in the test's own
        const QString profond = QStringLiteral("Documents/Lecture CE1 - année 2024-2025/Séries de questions/"
                                               "Les animaux de la ferme et de la forêt");
        QTest::newRow("page") << 0.0 << QString();
        QTest::newRow("40 colonnes") << 40.0 << QString();
        QTest::newRow("page, dossier profond") << 0.0 << profond;
        QTest::newRow("40 colonnes, dossier profond") << 40.0 << profond;
    }
    void impression_longue()
    {
        QFETCH(double, largeur);
        QFETCH(QString, dossier);
        InteractionsFactices f;
        const QString pdf = chemin(QStringLiteral("longue.pdf"));
        imprimer_vers(pdf, largeur);
        QStringList fichier;
        QList<QStringList> paragraphes;
        const QString nom =
            chemin(dossier.isEmpty() ? QStringLiteral("longue.qcm") : dossier + QStringLiteral("/l'écureuil.qcm"));
        if (!dossier.isEmpty())
            QVERIFY(nom.size() > 100);
        for (int n = 1; n <= 20; ++n) {
            // Questions of 70 to 150 characters, answers of 30 to 160.
            const QString question = phrase(n, 70 + (n * 37) % 70) + QStringLiteral(" ?");
            QVERIFY(question.size() >= 70 && question.size() <= 150);
            fichier << question;
            paragraphes << (QStringList(QString::number(n)) << question.split(u' '));
            for (int r = 1; r <= 4; ++r) {
                const QString reponse = phrase(n * 5 + r, 30 + (n * 53 + r * 29) % 120) + u'.';
                QVERIFY(reponse.size() >= 30 && reponse.size() <= 160);
                fichier << reponse;
                paragraphes << reponse.split(u' ');
            }
        }
        essai::ecrire(nom, plateforme::lignes_crlf(fichier));
        SerieQcm s;
        s.charger();
        f.chemins << nom;
        s.cmd_ouvrir();
        QCOMPARE(s.nombre_questions(), 20);
        s.cmd_imprimer();
        QVERIFY(f.messages().isEmpty());
        plateforme::Imprimante &imp = plateforme::imprimante();
        QVERIFY(imp.pages() > 1);
        if (largeur > 0)
            QVERIFY(std::abs(imp.largeur_imprimable() - largeur) < 0.13);
        const QString entete = QStringLiteral("Questions de la série ") + nom;
        FeuilleLue feuille;
        QStringList fautes = fautes_feuille(imp, entete, paragraphes, feuille);
        // The deep folder's path does not hold on one line.
        if (!dossier.isEmpty() && feuille.entete.size() < 2)
            fautes << QStringLiteral("l'en-tête sur une ligne");
        // A question on the page of its answers: each fits on a page.
        int page_question = 0;
        for (const LigneLue &l : feuille.corps) {
            if (l.paragraphe % 5 == 0 && l.debut)
                page_question = l.ligne.page;
            if (l.ligne.page != page_question)
                fautes << QStringLiteral("page %1 rang %2 « %3 » : sa question page %4")
                              .arg(l.ligne.page).arg(l.ligne.ligne).arg(l.ligne.texte()).arg(page_question);
        }
        fautes << fautes_pdf(pdf, imp, entete, paragraphes);
        QVERIFY(essai::sans_fautes(fautes));
    }

    // A question or an answer taller than a page. The first question, with
    // its answers, starts on page 1 right under the heading, as no page can
    // hold it, and goes on over the next pages; and a question or an answer
    // that comes where the one before it filled its page to the last line
    // starts the next page, never below the page. Each row prints again and
    // again, one field a few words longer each time (never a line more at
    // once: the words are added at its end), so that the paragraph before
    // the one named ends on each of the page's last rows in turn, until the
    // named paragraph starts a page after a line at the foot of the last.
    // Each print is checked as fautes_feuille does, the last in the PDF too.
    // A question that a page holds with its answers, after one taller than
    // a page, is pushed down the page the same way: while what is left of
    // the page holds it, it stays there, and when it no longer does, it
    // starts the next page; the question and its answers always stand on
    // one page, on the record and in the PDF, read back at each print. Its
    // answers wrap over several lines, their next lines further in than
    // they start: measured from where they start, they would take fewer
    // lines than they print on.
    void impression_haute_data()
    {
        QTest::addColumn<double>("largeur");    // printable width in columns, 0 for the page's own
        QTest::addColumn<QList<int>>("longueurs"); // characters of each field, five a question; 0: a short one
        QTest::addColumn<int>("champ");         // the field that grows
        QTest::addColumn<int>("pas");           // by that many characters a print
        QTest::addColumn<QString>("au_pied");   // "question" or "réponse": what starts a page after the foot
        QTest::newRow("question plus haute qu'une page")
            << 0.0 << QList<int>{9200, 0, 0, 0, 0} << 0 << 60 << QStringLiteral("réponse");
        QTest::newRow("question plus haute qu'une page, 40 colonnes")
            << 40.0 << QList<int>{3300, 0, 0, 0, 0} << 0 << 15 << QStringLiteral("réponse");
        QTest::newRow("réponse plus haute qu'une page")
            << 0.0 << QList<int>{0, 9800, 0, 0, 0} << 1 << 60 << QStringLiteral("réponse");
        QTest::newRow("deux questions plus hautes qu'une page")
            << 0.0 << QList<int>{9040, 0, 0, 0, 0, 9000, 0, 0, 0, 0} << 0 << 60
            << QStringLiteral("question");
        QTest::newRow("réponses sur plusieurs lignes au pied de la page, 40 colonnes")
            << 40.0 << QList<int>{2300, 0, 0, 0, 0, 0, 150, 190, 220, 250} << 0 << 30
            << QStringLiteral("question");
    }
    void impression_haute()
    {
        QFETCH(double, largeur);
        QFETCH(QList<int>, longueurs);
        QFETCH(int, champ);
        QFETCH(int, pas);
        QFETCH(QString, au_pied);
        InteractionsFactices f;
        const QString pdf = chemin(QStringLiteral("haute.pdf"));
        imprimer_vers(pdf, largeur);
        plateforme::Imprimante &imp = plateforme::imprimante();
        const QString nom = chemin(QStringLiteral("haute.qcm"));
        const QString entete = QStringLiteral("Questions de la série ") + nom;
        bool vu_au_pied = false;
        // The first print ends the paragraph before some five lines short
        // of the foot, some thirty-five before a question that a page
        // holds; sixty prints, a line at most each, leave room to spare.
        for (int fois = 0; fois < 60 && !vu_au_pied; ++fois) {
            SerieQcm s;
            s.charger();
            s.definir_nom_serie(nom);
            QList<QStringList> paragraphes;
            for (int n = 0; n < longueurs.size() / 5; ++n) {
                Question x;
                const Question courte{QStringLiteral("Qui a laissé son parapluie sur la table de la cuisine ?"),
                                      QStringLiteral("Paul."), QStringLiteral("Anne."),
                                      QStringLiteral("La maîtresse."), QStringLiteral("Le vieux boulanger.")};
                for (int c = 0; c < 5; ++c) {
                    const int i = n * 5 + c;
                    x[c] = longueurs[i] ? texte_lu(longueurs[i] + (i == champ ? fois * pas : 0)) : courte[c];
                    paragraphes << x[c].split(u' ');
                }
                paragraphes[n * 5].prepend(QString::number(n + 1));
                ajouter(s, x);
            }
            s.cmd_imprimer();
            QVERIFY(f.messages().isEmpty());
            FeuilleLue feuille;
            QStringList fautes = fautes_feuille(imp, entete, paragraphes, feuille);
            QVERIFY(imp.pages() > 1);
            // Where the named paragraph would have stood on the page before
            // (a question after an empty line, which that page still held),
            // it would have passed the bottom.
            const double bas = imp.hauteur_imprimable();
            imp.definir_gras(false);
            const double h = imp.hauteur_ligne();
            for (qsizetype k = 1; k < feuille.corps.size(); ++k) {
                const LigneLue &avant = feuille.corps[k - 1];
                const LigneLue &l = feuille.corps[k];
                const bool question = l.paragraphe % 5 == 0;
                if (!l.debut || l.ligne.page != avant.ligne.page + 1
                    || question != (au_pied == QStringLiteral("question")))
                    continue;
                const double rang = avant.ligne.ligne + (question ? 2 : 1) * h;
                vu_au_pied = vu_au_pied || (rang + h > bas && (!question || rang <= bas));
            }
            // A question that a page holds with its answers stands on one
            // page with them, on the record and in the PDF: a sheet that has
            // one is read back at each print, the others at the last.
            QList<double> hauteurs;
            QList<QSet<int>> pages;
            for (int n = 0; n < longueurs.size() / 5; ++n) {
                imp.definir_gras(true);
                hauteurs << imp.hauteur_ligne(); // the empty line before it
                pages << QSet<int>();
                for (const LigneLue &l : feuille.corps)
                    if (l.paragraphe >= 0 && l.paragraphe / 5 == n) {
                        imp.definir_gras(l.ligne.pieces.first().gras);
                        hauteurs[n] += imp.hauteur_ligne();
                        pages[n] << l.ligne.page;
                    }
            }
            const bool tient = std::any_of(hauteurs.cbegin(), hauteurs.cend(), [bas](double t) { return t <= bas; });
            QList<QSet<int>> pages_lues;
            if (vu_au_pied || tient)
                fautes << fautes_pdf(pdf, imp, entete, paragraphes, &pages_lues);
            for (int n = 0; n < hauteurs.size(); ++n) {
                QSet<int> lues;
                for (int p = n * 5; p < n * 5 + 5; ++p)
                    lues += pages_lues.value(p);
                if (hauteurs[n] <= bas && (pages[n].size() != 1 || (!pages_lues.isEmpty() && lues.size() != 1)))
                    fautes << QStringLiteral("question %1 et ses réponses sur les pages %2, dans le PDF %3")
                                  .arg(n + 1).arg(numeros(pages[n]), numeros(lues));
            }
            for (QString &faute : fautes)
                faute.prepend(QStringLiteral("impression %1 : ").arg(fois + 1));
            QVERIFY(essai::sans_fautes(fautes));
        }
        QVERIFY(vu_au_pied);
    }
};

QTEST_MAIN(TestSerieQcm)
#include "tst_serie_qcm.moc"
