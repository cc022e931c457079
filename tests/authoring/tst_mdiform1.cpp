// The utility's frame: its own scale factor, its start form and menu, and
// the editors opened as child windows.
#include "authoring/feuille1.h"
#include "authoring/mdiform1.h"
#include "authoring/utilitaire.h"
#include "interactions_factices.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

class TestMdiForm1 : public QObject
{
    Q_OBJECT
private slots:
    void facteur_data()
    {
        QTest::addColumn<double>("largeur");
        QTest::addColumn<double>("hauteur");
        QTest::addColumn<double>("facteur");
        QTest::newRow("1024x768") << 15360.0 << 11520.0 << 1.1016;
        QTest::newRow("800x600") << 12000.0 << 9000.0 << 0.8607;
        QTest::newRow("1280x1024") << 19200.0 << 15360.0 << 1.3469;
        QTest::newRow("640x480") << 9600.0 << 7200.0 << 0.9836;
        QTest::newRow("1920x1080") << 28800.0 << 16200.0 << 1.5492;
        QTest::newRow("7320 de haut") << 9760.0 << 7320.0 << 1.0;
        QTest::newRow("7335 de haut") << 9780.0 << 7335.0 << 0.7014;
    }
    void facteur()
    {
        QFETCH(double, largeur);
        QFETCH(double, hauteur);
        QFETCH(double, facteur);
        QVERIFY2(qAbs(auteur::facteur_pour_ecran(largeur, hauteur) - facteur) < 0.0001,
                 qPrintable(QString::number(auteur::facteur_pour_ecran(largeur, hauteur), 'f', 6)));
    }

    void demarrage_et_editeurs()
    {
        InteractionsFactices f;
        auteur::remplacer_facteur_utilitaire(1.0);
        auteur::MDIForm1 cadre;
        QCOMPARE(cadre.windowTitle(), QStringLiteral("Kestrane"));
        QCOMPARE(cadre.width(), auteur::px(8985, 1));
        QCOMPARE(cadre.zone()->subWindowList().size(), 1);
        QCOMPARE(cadre.intro()->windowTitle(), QStringLiteral("Utilitaire"));
        // The start form's menu stands in the frame's menu bar.
        QCOMPARE(cadre.menuBar()->actions().size(), 1);
        QCOMPARE(cadre.menuBar()->actions().first()->text(), QStringLiteral("Fichier"));
        QVERIFY(auteur::Intro::aide_activee());

        auto *quiz = qobject_cast<auteur::Feuille1 *>(cadre.ouvrir_editeur(auteur::MDIForm1::quiz));
        QVERIFY(quiz);
        QCOMPARE(cadre.zone()->subWindowList().size(), 2);
        QCOMPARE(cadre.menuBar()->actions().first()->text(), QStringLiteral("aide"));
        // Opening it again brings the same window to the front.
        QCOMPARE(cadre.ouvrir_editeur(auteur::MDIForm1::quiz), quiz);
        QCOMPARE(cadre.zone()->subWindowList().size(), 2);

        // A window shortcut closes neither the start form nor an editor
        // that keeps its window.
        cadre.zone()->subWindowList().first()->close();
        QCOMPARE(cadre.zone()->subWindowList().size(), 2);

        // "Fin" closes the editor; the start form stays.
        quiz->bouton(auteur::SerieQcm::fin)->click();
        QTRY_COMPARE(cadre.zone()->subWindowList().size(), 1);
        QVERIFY(!cadre.editeur_ouvert(auteur::MDIForm1::quiz));
        auteur::remplacer_facteur_utilitaire(0);
    }

    void fermer_le_cadre_demande_d_abord()
    {
        InteractionsFactices f;
        auteur::remplacer_facteur_utilitaire(1.0);
        auteur::MDIForm1 cadre;
        cadre.show();
        auto *quiz = qobject_cast<auteur::Feuille1 *>(cadre.ouvrir_editeur(auteur::MDIForm1::quiz));
        auteur::SerieQcm &s = quiz->modele();
        for (int i = 0; i < 5; ++i) {
            s.cmd_nouvelle();
            for (int c = 0; c < 5; ++c)
                s.saisir(c, QStringLiteral("x"));
            s.cmd_valider();
        }
        // Yes, then the save dialog cancelled: the frame stays open.
        f.reponses << true;
        QVERIFY(!cadre.close());
        QCOMPARE(f.journal.first(), QStringLiteral("question:voulez-vous enregistrer la série actuelle?"));
        QVERIFY(cadre.isVisible());
        f.reponses << false;
        QVERIFY(cadre.close());
        auteur::remplacer_facteur_utilitaire(0);
    }
};

QTEST_MAIN(TestMdiForm1)
#include "tst_mdiform1.moc"
