// The quiz series editor: its commands, its file, and what a save that did
// not complete leaves.
#include "authoring/feuille1.h"
#include "authoring/serie_qcm.h"
#include "authoring/utilitaire.h"
#include "exercises/lists_games/quiz.h"
#include "fichiers_essai.h"
#include "interactions_factices.h"

#include "platform/imprimante.h"

#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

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
    void cleanup() { plateforme::remplacer_cible_impression(QString()); }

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
        QVERIFY2(j.contains(QStringLiteral("Arial 12 gras |2 Quel est le pluriel de \"cheval\", dit-il ?|")),
                 qPrintable(j));
        QVERIFY(j.contains(QStringLiteral("Arial 12 |chevaux|")));
    }
};

QTEST_MAIN(TestSerieQcm)
#include "tst_serie_qcm.moc"
