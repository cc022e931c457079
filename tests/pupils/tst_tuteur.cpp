// The tutor's comment after a run: the speed cap, the efficiency, the
// comment by comprehension and speed, the robot's mood and the greeting.
#include "core/demarrage.h"
#include "core/etat.h"
#include "core/textes_interface.h"
#include "platform/ecran.h"
#include "ponctuation_lignes.h"
#include "pupils/tuteur.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <memory>

class TestTuteur : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        core::reinitialiser_etat();
        core::textes_interface(core::etat());
    }
    void cleanup() { plateforme::remplacer_taille_ecran_twips(QSize()); }

    void chargement_data()
    {
        QTest::addColumn<int>("vitesse");
        QTest::addColumn<int>("comprehension");
        QTest::addColumn<int>("vitesse_apres");
        QTest::addColumn<int>("efficacite");
        QTest::addColumn<QString>("commentaire");
        QTest::newRow("plafond") << 45000 << 90 << 30000 << 145 << "Bravo! Ta lecture est performante! ";
        QTest::newRow("efficacite 50") << 9300 << 100 << 9300 << 50
                                       << "Bravo! Tu réponds bien; Essaie de lire un peu plus vite.";
        QTest::newRow("efficacite 49") << 9299 << 100 << 9299 << 49
                                       << "Bravo! Tu réponds bien; Essaie de lire un peu plus vite.";
        QTest::newRow("69 lent") << 19999 << 69 << 19999 << 74
                                 << "Fais régulièrement l'exercice des Mots éclairs, pour améliorer tes résultats.";
        QTest::newRow("69 rapide") << 20000 << 69 << 20000 << 74
                                   << "Tu t'es trompé(e) souvent, essaie de lire moins vite la prochaine fois.";
        QTest::newRow("rien compris") << 28000 << 0 << 28000 << 0
                                      << "Tu t'es trompé(e) souvent, essaie de lire moins vite la prochaine fois.";
    }
    void chargement()
    {
        QFETCH(int, vitesse);
        QFETCH(int, comprehension);
        QFETCH(int, vitesse_apres);
        QFETCH(int, efficacite);
        QFETCH(QString, commentaire);
        auto &e = core::etat();
        e.vitesse_tuteur = vitesse;
        e.comprehension_tuteur = comprehension;
        e.eleve_courant = QStringLiteral("Lucie").leftJustified(20);
        tuteur t;
        QCOMPARE(int(e.vitesse_tuteur), vitesse_apres);
        QCOMPARE(int(e.efficacite_tuteur), efficacite);
        QCOMPARE(t.Etiquette2->text(), commentaire);
        QCOMPARE(t.Etiquette1->text(), QStringLiteral("Lucie !"));
        // From the first tick on one picture of the robot's mood shows, and
        // the lamp changes at each tick.
        t.tic();
        QLabel *jaune = efficacite >= 50 ? t.Dessin3 : t.Dessin1;
        QLabel *blanc = efficacite >= 50 ? t.Dessin4 : t.Dessin2;
        const QList<QLabel *> tous = {t.Dessin1, t.Dessin2, t.Dessin3, t.Dessin4};
        int visibles = 0;
        for (QLabel *d : tous)
            visibles += d->isHidden() ? 0 : 1;
        QCOMPARE(visibles, 1);
        QVERIFY(!blanc->isHidden());
        t.tic();
        QVERIFY(!jaune->isHidden());
        QVERIFY(blanc->isHidden());
    }

    // A fixed single border without title bar; only "Ok" closes it.
    void cadre_et_fermeture()
    {
        tuteur t;
        const Qt::WindowFlags f = t.windowFlags();
        // No title bar from the window manager: the window draws its fixed
        // single border itself.
        QVERIFY(f.testFlag(Qt::FramelessWindowHint));
        QVERIFY(!f.testFlag(Qt::WindowTitleHint));
        QVERIFY(!f.testFlag(Qt::WindowSystemMenuHint));
        QVERIFY(!f.testFlag(Qt::WindowCloseButtonHint));
        QCOMPARE(t.minimumSize(), t.maximumSize());
        t.show();
        QVERIFY(QTest::qWaitForWindowExposed(&t));
        QCOMPARE(t.grab().toImage().pixelColor(0, 0), QColor(64, 64, 64));
        QTest::keyClick(&t, Qt::Key_Escape);
        QVERIFY(t.isVisible());
        t.close();
        QVERIFY(t.isVisible());
    }

    // The comment keeps its French punctuation with its word on every
    // screen: a comment whose blank before ? ! : ; » or after « comes to the
    // end of a line shows the mark with its word.
    void commentaire_ponctuation_data()
    {
        ponctuation::colonnes();
        ponctuation::ajouter_lignes();
    }
    void commentaire_ponctuation()
    {
        const auto [ecran, fin, marque] = ponctuation::ligne();
        auto &e = core::etat();
        const auto ouvrir = [&e] {
            e.vitesse_tuteur = 9300; // understood, read slowly
            e.comprehension_tuteur = 100;
            return std::make_unique<tuteur>();
        };
        const auto m = ouvrir();
        QLabel *modele = m->Etiquette2;
        const QString texte = ponctuation::texte_a_la_limite(
            QStringLiteral("Bravo"),
            QStringLiteral("tu as bien répondu à toutes les questions du texte alors essaie maintenant de lire un "
                           "peu plus vite la prochaine fois")
                .split(u' '),
            fin, marque, modele->font(), ponctuation::largeur_texte(modele), modele);
        QVERIFY(!texte.isEmpty());
        e.txt_bravo_tu_reponds_bien = texte;
        const auto t = ouvrir();
        const QString constat = ponctuation::constat(t->Etiquette2, texte, marque);
        QVERIFY2(constat.isEmpty(), qPrintable(constat));
    }

    void nouveau_et_ok()
    {
        auto &e = core::etat();
        e.eleve_courant = e.txt_nouveau;
        tuteur t;
        QCOMPARE(t.Etiquette1->text(), QStringLiteral("nouveau !"));
        QTimer::singleShot(0, [&] { QTest::mouseClick(t.Commande1, Qt::LeftButton); });
        QCOMPARE(t.exec(), int(QDialog::Accepted));
        QVERIFY(!t.Minuterie1->isActive());
    }
};

QTEST_MAIN(TestTuteur)
#include "tst_tuteur.moc"
