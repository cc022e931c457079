// The word help window: what a click and OK leave in "transfert", the hover
// colours, and the caller's settings.
#include "core/demarrage.h"
#include "core/etat.h"
#include "core/textes_interface.h"
#include "exercises/cadre/cadre.h"
#include "platform/ecran.h"
#include "ponctuation_lignes.h"
#include "teacher_dialogs/aide_exo.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

class TestAideExo : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        core::reinitialiser_etat();
        core::textes_interface(core::etat());
    }
    void cleanup() { plateforme::remplacer_taille_ecran_twips(QSize()); }

    // The heading keeps its French punctuation with its word on every
    // screen: where the blank before ? ! : ; » or after « comes to the end
    // of a line, the mark shows with its word.
    void titre_ponctuation_data()
    {
        ponctuation::colonnes();
        ponctuation::ajouter_lignes();
    }
    void titre_ponctuation()
    {
        const auto [ecran, fin, marque] = ponctuation::ligne();
        aide_exo f;
        const QString texte = ponctuation::texte_a_la_limite(
            QStringLiteral("Non"),
            QStringLiteral("ce n'est pas la bonne réponse mais elle est dans cette liste et tu peux la cliquer")
                .split(u' '),
            fin, marque, f.Etiquette1->font(), ponctuation::largeur_texte(f.Etiquette1), f.Etiquette1);
        QVERIFY(!texte.isEmpty());
        f.definir_titre(texte);
        const QString constat = ponctuation::constat(f.Etiquette1, texte, marque);
        QVERIFY2(constat.isEmpty(), qPrintable(constat));
    }

    void chargement()
    {
        aide_exo f;
        QCOMPARE(f.windowTitle(), QStringLiteral("Aide"));
        QCOMPARE(f.Etiquette1->text(), core::etat().txt_non_ce_n_est_pas);
        QVERIFY(f.Etiquette1->text().startsWith(QStringLiteral("Non!  Ce n'est pas")));
        for (QLabel *l : f.Etiquette2)
            QVERIFY(l->isHidden());
        QVERIFY(f.Dessin1->isHidden());
        QVERIFY(!f.dessin2->isHidden());
        QVERIFY(!f.handbis->isHidden());
        QVERIFY(f.hand->isHidden());
        QCOMPARE(f.survole(), 0);
    }

    // The hands point where their names say: the blue cuff stands at the
    // opposite end from the finger.
    void sens_des_mains_data()
    {
        QTest::addColumn<bool>("vers_le_bas");
        QTest::newRow("main vers la gauche (handbis)") << false;
        QTest::newRow("main vers le bas (hand)") << true;
    }
    void sens_des_mains()
    {
        QFETCH(bool, vers_le_bas);
        const QImage im = dessin_main(vers_le_bas, 1.0).toImage();
        QVERIFY(vers_le_bas ? im.height() > im.width() : im.width() > im.height());
        // Cuff pixels (blue) in the first and in the last quarter along the
        // finger's direction.
        int debut = 0, fin = 0;
        const int longueur = vers_le_bas ? im.height() : im.width();
        for (int y = 0; y < im.height(); ++y)
            for (int x = 0; x < im.width(); ++x) {
                const QColor c = im.pixelColor(x, y);
                if (c.alpha() < 200 || c.blue() < 150 || c.red() > 100)
                    continue;
                const int pos = vers_le_bas ? y : x;
                debut += pos < longueur / 4;
                fin += pos >= longueur * 3 / 4;
            }
        // The finger points to the end without the cuff: left (x = 0) for
        // handbis, down (the last rows) for hand.
        QVERIFY(vers_le_bas ? debut > 0 && fin == 0 : fin > 0 && debut == 0);
    }

    void clic_data()
    {
        QTest::addColumn<QString>("legende");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("attendu");
        QTest::newRow("mot sans ses blancs") << " maison " << false << "maison";
        QTest::newRow("OK apres survol") << " maison " << true << "";
    }
    void clic()
    {
        QFETCH(QString, legende);
        QFETCH(bool, ok);
        QFETCH(QString, attendu);
        core::etat().transfert = QStringLiteral("avant");
        aide_exo f;
        f.definir_mot(3, legende);
        f.Etiquette2[3]->show();
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        QTest::mouseMove(f.Etiquette2[3]);
        if (ok)
            QTest::mouseClick(f.Command1, Qt::LeftButton);
        else
            QTest::mouseClick(f.Etiquette2[3], Qt::LeftButton);
        QCOMPARE(core::etat().transfert, attendu);
        QCOMPARE(f.result(), int(QDialog::Accepted));
    }

    void survol()
    {
        aide_exo f;
        f.survoler(2);
        f.survoler(5);
        QCOMPARE(f.Etiquette2[5]->palette().color(QPalette::Window), QColor(255, 255, 0));
        QCOMPARE(f.Etiquette2[2]->palette().color(QPalette::Window), QColor(Qt::white));
        QCOMPARE(f.Etiquette2[7]->palette().color(QPalette::Window), QColor(Qt::white));
        QCOMPARE(f.survole(), 5);
    }

    // proposer_mots fills the window as the caller asks and returns the word.
    void proposer_mots_remplit_la_fenetre()
    {
        cadre::OffreMots offre;
        offre.mots = {QStringLiteral("chat"), QStringLiteral("chien")};
        offre.titre = QStringLiteral("Voici 3 mots");
        offre.robot_sourire = true;
        offre.main_bas = true;
        QStringList vus;
        bool sourire = false, main_bas = false;
        QTimer::singleShot(0, [&] {
            auto *f = qobject_cast<aide_exo *>(QApplication::activeModalWidget());
            QVERIFY(f);
            for (QLabel *l : f->Etiquette2)
                if (!l->isHidden())
                    vus << l->text();
            sourire = !f->Dessin1->isHidden() && f->dessin2->isHidden();
            main_bas = !f->hand->isHidden() && f->handbis->isHidden();
            QCOMPARE(f->Etiquette1->text(), QStringLiteral("Voici 3 mots"));
            f->choisir(1);
        });
        QCOMPARE(cadre::proposer_mots(offre), QStringLiteral("chien"));
        QCOMPARE(vus, QStringList({" chat ", " chien "}));
        QVERIFY(sourire);
        QVERIFY(main_bas);
        QCOMPARE(core::etat().transfert, QStringLiteral("chien"));
    }

    // The four heads of the robot are there, all different, and fill the
    // 70 x 65 box of scale 1 without running past it.
    void quatre_tetes_du_robot()
    {
        QList<QImage> tetes;
        for (bool sourire : {true, false})
            for (bool jaune : {true, false}) {
                const QPixmap pm = dessin_robot(sourire, jaune, 1.0);
                QVERIFY(!pm.isNull());
                QVERIFY(pm.width() <= 70 && pm.height() <= 65);
                QVERIFY(pm.width() >= 69 || pm.height() >= 64);
                QVERIFY(!tetes.contains(pm.toImage()));
                tetes << pm.toImage();
            }
        QCOMPARE(dessin_robot(true, true, 2.0).height(), 130);
    }

    // The odd-word-out hint shows its one word on label 7, and a click on it
    // gives that word.
    void proposer_mots_sur_une_etiquette_choisie()
    {
        cadre::OffreMots offre;
        offre.mots = {QStringLiteral("fruits")};
        offre.premiere_etiquette = 7;
        QList<int> montrees;
        QTimer::singleShot(0, [&] {
            auto *f = qobject_cast<aide_exo *>(QApplication::activeModalWidget());
            QVERIFY(f);
            for (int i = 0; i < 10; ++i)
                if (!f->Etiquette2[i]->isHidden())
                    montrees << i;
            QCOMPARE(f->Etiquette2[7]->text(), QStringLiteral(" fruits "));
            f->choisir(7);
        });
        QCOMPARE(cadre::proposer_mots(offre), QStringLiteral("fruits"));
        QCOMPARE(montrees, QList<int>({7}));
    }
};

QTEST_MAIN(TestAideExo)
#include "tst_aide_exo.moc"
