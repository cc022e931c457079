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

#include "platform/fichiers_texte.h"
#include "platform/imprimante.h"

#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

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
        QVERIFY2(j.contains(QStringLiteral("|Questions de la série ") + QStringLiteral(PYX_TEST_DATA "/serie5.qcm|")),
                 qPrintable(j));
        // A question is laid out word by word: its line, whole, bold, Arial 12.
        const QList<essai::LigneImprimee> lignes = essai::lignes_du_corps(plateforme::imprimante().journal(), 0);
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

    // A series of twenty long questions and answers prints whole, over more
    // than one page, on the page and on a narrow one: every word of the
    // heading, of every question and of every answer once and in order, on
    // the record and in the PDF; nothing past the printable width (the
    // heading aside: one line as the file's path makes it) or below the page;
    // a question on the page of its answers; the next lines of a question
    // start where its text starts, after its number, those of an answer at
    // the left edge, where its text starts.
    void impression_longue_data()
    {
        QTest::addColumn<double>("largeur"); // printable width in columns, 0 for the page's own
        QTest::newRow("page") << 0.0;
        QTest::newRow("40 colonnes") << 40.0;
    }
    void impression_longue()
    {
        QFETCH(double, largeur);
        InteractionsFactices f;
        const QString pdf = chemin(QStringLiteral("longue.pdf"));
        plateforme::remplacer_cible_impression(pdf);
        plateforme::remplacer_largeur_imprimable(largeur);
        plateforme::imprimante().fin_document(); // the next document measures its page again
        QStringList fichier, attendus;
        const QString nom = chemin(QStringLiteral("longue.qcm"));
        attendus << QStringLiteral("Questions de la série %1").arg(nom).split(u' ');
        for (int n = 1; n <= 20; ++n) {
            // Questions of 70 to 150 characters, answers of 30 to 160.
            const QString question = phrase(n, 70 + (n * 37) % 70) + QStringLiteral(" ?");
            QVERIFY(question.size() >= 70 && question.size() <= 150);
            fichier << question;
            attendus << QString::number(n) << question.split(u' ');
            for (int r = 1; r <= 4; ++r) {
                const QString reponse = phrase(n * 5 + r, 30 + (n * 53 + r * 29) % 120) + u'.';
                QVERIFY(reponse.size() >= 30 && reponse.size() <= 160);
                fichier << reponse;
                attendus << reponse.split(u' ');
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
        const QVector<plateforme::PieceImprimee> j = imp.journal();
        const double W = imp.largeur_imprimable();
        const double bas = imp.hauteur_imprimable();
        if (largeur > 0)
            QVERIFY(std::abs(W - largeur) < 0.13);
        const QList<essai::LigneImprimee> lignes = essai::lignes_du_corps(j, 0);
        QVERIFY(lignes.size() > 2);
        QVERIFY(lignes[1].texte().startsWith(QStringLiteral("____")));
        QStringList fautes, vus;
        int n = 0;             // the question being read
        int page_question = 0; // its page
        double colonne_texte = 0; // where its lines start
        for (int k = 0; k < lignes.size(); ++k) {
            const essai::LigneImprimee &l = lignes[k];
            const QString ici = QStringLiteral("page %1 rang %2 « %3 »").arg(l.page).arg(l.ligne).arg(l.texte());
            if (k == 1)
                continue; // the rule, as many underscores as the page has columns
            // A joined word may break after its hyphen ("dit-" "il."): one
            // word still.
            QStringList mots = l.texte().split(u' ', Qt::SkipEmptyParts);
            if (!vus.isEmpty() && !mots.isEmpty() && vus.last().size() > 1 && vus.last().endsWith(u'-')
                && vus.last()[vus.last().size() - 2].isLetter())
                vus.last() += mots.takeFirst();
            vus << mots;
            const plateforme::PieceImprimee &premiere = l.pieces.first();
            imp.definir_police(premiere.police);
            imp.definir_taille(premiere.taille);
            imp.definir_gras(premiere.gras);
            if (l.ligne + imp.hauteur_ligne() > bas + 1e-9)
                fautes << ici + QStringLiteral(" : sous le bas de la page");
            for (const plateforme::PieceImprimee &p : l.pieces) {
                imp.definir_gras(p.gras);
                const double fin = p.colonne + imp.largeur_texte(p.texte.trimmed());
                if (k > 0 && (p.colonne < 0 || fin > W + 1e-6))
                    fautes << ici + QStringLiteral(" : « %1 » finit en colonne %2 sur %3").arg(p.texte).arg(fin).arg(W);
            }
            if (k == 0)
                continue;
            const bool debut_question = premiere.gras && premiere.texte == QString::number(n + 1) + u' '
                                        && (k < 3 || !lignes[k - 1].pieces.first().gras);
            if (debut_question) {
                ++n;
                page_question = l.page;
                colonne_texte = l.pieces.value(1).colonne;
                if (l.pieces.size() < 2 || colonne_texte <= premiere.colonne)
                    fautes << ici + QStringLiteral(" : la question ne suit pas son numéro");
            } else {
                // A « that opens a line hangs a column before the text, not
                // past the page's left edge.
                const double texte = premiere.gras ? colonne_texte : 0;
                const double attendue = premiere.texte.startsWith(QChar(0x00AB)) ? qMax(0.0, texte - 1) : texte;
                if (std::abs(premiere.colonne - attendue) > 1e-6)
                    fautes << ici + QStringLiteral(" : %1 reprend en colonne %2, attendue en colonne %3")
                                        .arg(premiere.gras ? QStringLiteral("la question") : QStringLiteral("la réponse"))
                                        .arg(premiere.colonne).arg(attendue);
            }
            if (l.page != page_question)
                fautes << ici + QStringLiteral(" : page %1, sa question %2 page %3").arg(l.page).arg(n).arg(page_question);
        }
        if (n != 20)
            fautes << QStringLiteral("%1 questions imprimées sur 20").arg(n);
        if (vus != attendus)
            fautes << QStringLiteral("imprimé :\n%1\nattendu :\n%2").arg(vus.join(u' '), attendus.join(u' '));
        // On paper: the words in order, within the printable area (the
        // margins are a quarter of an inch, a column 6 points, a row 12).
        if (pdf_lu::outil_disponible()) {
            const double droite = 18 + 6 * W;
            const double pied = 18 + 12 * bas;
            const QList<pdf_lu::Mot> mots = pdf_lu::mots(pdf);
            QString lu;
            for (int page = 1; page <= pdf_lu::pages(pdf); ++page)
                for (const pdf_lu::Ligne &l : pdf_lu::lignes(mots, page))
                    for (const pdf_lu::Mot &m : l.mots) {
                        if (m.texte.startsWith(QStringLiteral("____")))
                            continue;
                        lu += m.texte;
                        const bool entete = page == 1 && l.haut < 18 + 12 * 2;
                        if ((m.droite > droite + 0.5 && !entete) || m.bas > pied + 0.5)
                            fautes << QStringLiteral("PDF page %1 : « %2 » de %3 à %4 points, la page %5 sur %6")
                                          .arg(page).arg(m.texte).arg(m.droite).arg(m.bas).arg(droite).arg(pied);
                    }
            if (lu != attendus.join(QString()))
                fautes << QStringLiteral("PDF :\n%1\nattendu :\n%2").arg(lu, attendus.join(QString()));
            QCOMPARE(pdf_lu::pages(pdf), imp.pages());
        }
        QVERIFY(essai::sans_fautes(fautes));
    }
};

QTEST_MAIN(TestSerieQcm)
#include "tst_serie_qcm.moc"
