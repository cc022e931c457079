// The accent keys: the characters and places of each layout in each
// window, and the click that hands a key's character on; the œ key where
// each typing window shows it.
#include "dialogues_factices.h"
#include "outils_test.h"

#include "core/demarrage.h"
#include "core/echelle.h"
#include "core/etat.h"
#include "core/fenetres.h"
#include "core/horloge.h"
#include "core/textes_interface.h"
#include "exercises/typing/clavier_accents.h"
#include "exercises/typing/fenetre_trous.h"
#include "exercises/typing/wrecons.h"
#include "platform/ecran.h"

#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include <functional>
#include <memory>

using saisie::FenetreClavier;
using saisie::SSPanel1;

// Tests the accent-key panel SSPanel1 and the typing windows that hold it. One group checks, for
// each window kind and language, which key indices exist, the character each key shows and its
// place in design units. Another checks how many keys each language gets, and that only a left
// click emits `touche` with the key's index and character. The last places the œ key, index 8, in
// the three typing windows at three screen sizes and types it into the answer. `init` resets the
// state before each test, and FenetreClavier is registered as a metatype so it can be a QTest data
// column.
Q_DECLARE_METATYPE(FenetreClavier)

class TestClavierAccents : public QObject
{
    Q_OBJECT
private slots:
    void init() { core::reinitialiser_etat(); }
    void cleanup()
    {
        // Undo the manual clock and the screen size in twips that touche_oe_dans_les_fenetres
        // sets, so they do not carry into the next test.
        core::horloge_manuelle(false);
        plateforme::remplacer_taille_ecran_twips(QSize());
    }

    // Places step by 300 design units along a row and 300 down to a second row. Reconstitution
    // shifts the row right by 130 and closure and reconstitution put it 15 lower. Gaps in the
    // indices are keys a language leaves empty: German goes from 1 to 4.
    void dispositions_data()
    {
        QTest::addColumn<FenetreClavier>("fenetre");
        QTest::addColumn<QString>("langue");
        QTest::addColumn<QString>("caracteres"); // by increasing key index
        // Each entry of indices, gauches and hauts belongs to the character at the same position
        // in caracteres.
        QTest::addColumn<QList<int>>("indices");
        QTest::addColumn<QList<double>>("gauches");
        QTest::addColumn<QList<double>>("hauts");
        QTest::newRow("fr reconstitution") << FenetreClavier::recons << "Français" << "âêëîïôöûœ"
                                           << QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8}
                                           << QList<double>{130, 430, 730, 1030, 1330, 1630, 1930, 2230, 2530}
                                           << QList<double>{15, 15, 15, 15, 15, 15, 15, 15, 15};
        QTest::newRow("fr closure") << FenetreClavier::closure << "Français" << "âêëîïôöûœ"
                                    << QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8}
                                    << QList<double>{0, 300, 600, 900, 1200, 1500, 1800, 2100, 2400}
                                    << QList<double>{15, 15, 15, 15, 15, 15, 15, 15, 15};
        QTest::newRow("fr outils") << FenetreClavier::outils << "Français" << "âêëîïôöûœ"
                                   << QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8}
                                   << QList<double>{0, 300, 600, 900, 1200, 1500, 1800, 2100, 2400}
                                   << QList<double>{0, 0, 0, 0, 0, 0, 0, 0, 0};
        QTest::newRow("allemand outils") << FenetreClavier::outils << "Deutsch" << "ßäüöæÄËÖÜ"
                                         << QList<int>{0, 1, 4, 5, 6, 7, 8, 9, 10}
                                         << QList<double>{0, 300, 1030, 1330, 1630, 1930, 2230, 2530, 2830}
                                         << QList<double>{0, 0, 0, 0, 0, 0, 0, 0, 0};
        QTest::newRow("occitan reconstitution") << FenetreClavier::recons << "Occitan" << "àáèíóòú"
                                                << QList<int>{0, 1, 4, 5, 6, 7, 8}
                                                << QList<double>{130, 430, 1030, 1330, 1630, 1930, 2230}
                                                << QList<double>{15, 15, 15, 15, 15, 15, 15};
        QTest::newRow("espagnol closure, deux rangs")
            << FenetreClavier::closure << "Española" << "áéíñÁ" << QList<int>{0, 1, 3, 12, 13}
            << QList<double>{0, 300, 600, 300, 600} << QList<double>{15, 15, 15, 315, 315};
        QTest::newRow("italien outils, deux rangs")
            << FenetreClavier::outils << "Italiano" << "àèéÉÌÙ" << QList<int>{0, 1, 3, 10, 11, 14}
            << QList<double>{0, 300, 600, 2700, 0, 900} << QList<double>{0, 0, 15, 15, 315, 315};
    }
    void dispositions()
    {
        QFETCH(FenetreClavier, fenetre);
        QFETCH(QString, langue);
        QFETCH(QString, caracteres);
        QFETCH(QList<int>, indices);
        QFETCH(QList<double>, gauches);
        QFETCH(QList<double>, hauts);
        SSPanel1 p(fenetre);
        p.disposer(langue);
        // j walks the data lists in step while i is the key's index in the clavier map. A missing
        // index fails with that index as the message, before operator[] is used on it.
        for (int j = 0; j < indices.size(); ++j) {
            const int i = indices[j];
            QVERIFY2(p.clavier.contains(i), qPrintable(QString::number(i)));
            QCOMPARE(p.clavier[i]->text(), caracteres.mid(j, 1));
            QCOMPARE(p.gauche_conception(i), gauches[j]);
            QCOMPARE(p.haut_conception(i), hauts[j]);
            QVERIFY(!p.clavier[i]->isHidden());
        }
        // Among these rows only French fills index 2, so every other layout must leave it out of
        // the map.
        if (langue != QStringLiteral("Français"))
            QVERIFY(!p.clavier.contains(2));
    }

    // Counts are the whole map's size, including keys dispositions does not list. German has ten
    // keys but nine are checked there, and Spanish has eighteen but five are checked.
    void nombre_de_touches_data()
    {
        QTest::addColumn<QString>("langue");
        QTest::addColumn<int>("touches");
        QTest::newRow("Français") << "Français" << 9;
        QTest::newRow("Deutsch") << "Deutsch" << 10;
        QTest::newRow("Española") << "Española" << 18;
        QTest::newRow("English: the two design keys only") << "English" << 2;
    }
    void nombre_de_touches()
    {
        QFETCH(QString, langue);
        QFETCH(int, touches);
        SSPanel1 p(FenetreClavier::closure);
        p.disposer(langue);
        QCOMPARE(p.clavier.size(), touches);
    }

    void clic()
    {
        core::etat().facteur_echelle = 1.5;
        SSPanel1 p(FenetreClavier::recons);
        p.disposer(QStringLiteral("Français"));
        p.resize(1000, 100);
        p.show();
        QVERIFY(QTest::qWaitForWindowExposed(&p));
        // Design units become pixels as value × factor / 15, rounded: key 1 at 430 with factor 1.5
        // gives 430 × 1.5 / 15 = 43.
        QCOMPARE(p.clavier[1]->x(), int(std::nearbyint(430 * 1.5 / 15)));
        QSignalSpy spy(&p, &SSPanel1::touche);
        QTest::mouseClick(p.clavier[1], Qt::LeftButton);
        QTest::mouseClick(p.clavier[1], Qt::RightButton);
        // The right click emits nothing, so the single emission comes from the left click.
        QCOMPARE(spy.count(), 1);
        // The signal's arguments are the key's index, then the character it shows.
        QCOMPARE(spy[0][0].toInt(), 1);
        QCOMPARE(spy[0][1].toString(), QStringLiteral("ê"));
    }

    // The œ key in the three typing windows at the school screen sizes, once
    // the exercise has started: shown at the end of the row, whole inside its
    // panel and the bottom strip, clear of the strip's other controls; a
    // click where it is drawn puts the ligature in the answer.
    void touche_oe_dans_les_fenetres_data()
    {
        QTest::addColumn<FenetreClavier>("fenetre");
        QTest::addColumn<QSize>("ecran");
        for (const QSize &ecran : {QSize(800, 600), QSize(1024, 768), QSize(1280, 1024)}) {
            const QString taille = QStringLiteral(" %1x%2").arg(ecran.width()).arg(ecran.height());
            QTest::newRow(qPrintable("reconstitution" + taille)) << FenetreClavier::recons << ecran;
            QTest::newRow(qPrintable("closure" + taille)) << FenetreClavier::closure << ecran;
            QTest::newRow(qPrintable("mots outils" + taille)) << FenetreClavier::outils << ecran;
        }
    }
    void touche_oe_dans_les_fenetres()
    {
        QFETCH(FenetreClavier, fenetre);
        QFETCH(QSize, ecran);
        core::Etat &e = core::etat();
        core::textes_interface(e);
        e.police_ecran = QStringLiteral("Arial");
        e.langue = QStringLiteral("Français");
        e.fiche_eleve.notes[1] = e.fiche_eleve.notes[2] = 9; // tutor off
        // The screen size is given in twips, fifteen per pixel, both for the platform and for the
        // scale factor.
        plateforme::remplacer_taille_ecran_twips(ecran * 15);
        e.facteur_echelle = core::calculer_facteur_echelle(ecran * 15);
        core::horloge_manuelle(true);
        core::fenetres().reafficher_fenetre_principale = nullptr;
        core::fenetres().activer_minuterie1 = nullptr;
        poser_texte(QStringLiteral("Ma petite sœur dort sur le grand lit de la chambre bleue avec son chat."));
        DialoguesFactices d;
        HasardFixe h({0.5});

        std::unique_ptr<cadre::FenetreExercice> w;
        SSPanel1 *panneau = nullptr;
        // Reads the answer where the window keeps it: Wrecons's reponse field, or the text of hole
        // 0 in a closure or function-words window.
        std::function<QString()> reponse;
        if (fenetre == FenetreClavier::recons) {
            auto *r = new saisie::Wrecons;
            w.reset(r);
            panneau = r->panneau;
            reponse = [r] { return r->reponse->text(); };
            r->show();
            // The exercise is started before anything is measured, because the œ key is checked as
            // it stands once the exercise runs.
            r->cliquer_commencer();
        } else {
            saisie::fenetre_trous *t = nullptr;
            if (fenetre == FenetreClavier::closure)
                t = new saisie::newclosure;
            else
                t = new saisie::newoutils; // the articles: "Ma", "le", "la", "son"
            w.reset(t);
            panneau = t->panneau;
            reponse = [t] { return t->regles().texte_trou(0); };
            t->show();
            t->cliquer_commencer();
            // A hole must be active for the clicked ligature to land in hole 0.
            QVERIFY(t->regles().trou_actif());
        }
        w->resize(ecran); // maximised over the screen
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        // Lets the resize reach the layout before any geometry is read.
        QCoreApplication::processEvents();
        QVERIFY(panneau->isVisible());

        // value() gives null for an index with no key, so a missing œ key fails the QVERIFY
        // instead of being dereferenced.
        QLabel *oe = panneau->clavier.value(8);
        QVERIFY(oe);
        QCOMPARE(oe->text(), QStringLiteral("œ"));
        QVERIFY(oe->isVisible());
        // Matches the dispositions rows: œ at 2530 in reconstitution and at 2400 in closure and
        // function words.
        const double base = fenetre == FenetreClavier::recons ? 130 : 0;
        QCOMPARE(panneau->gauche_conception(8), base + 2400);
        QCOMPARE(oe->x(), core::px(base + 2400, e.facteur_echelle));
        // Same row and same size as key 7, the û before it.
        QCOMPARE(oe->y(), panneau->clavier[7]->y());
        QCOMPARE(oe->size(), panneau->clavier[7]->size());
        // It starts where the key before it ends (each place is rounded on
        // its own: one pixel may stand between them).
        const QRect u = panneau->clavier[7]->geometry();
        // u.right() is key 7's last pixel, so œ must begin one or two pixels after it.
        QVERIFY2(oe->x() > u.right() && oe->x() <= u.right() + 2,
                 qPrintable(QString::number(oe->x() - u.right())));
        QVERIFY2(panneau->rect().contains(oe->geometry()), qPrintable(QStringLiteral("touche œ hors du panneau")));
        // The key's rectangle in the bottom strip's coordinates, so it can be checked against the
        // strip and its other children.
        const QRect dans_bande(oe->mapTo(w->Picture1, QPoint(0, 0)), oe->size());
        QVERIFY(w->Picture1->rect().contains(dans_bande));
        // The new key meets no control of the strip; the row of keys is
        // placed with its panel, so a control that the key before it meets
        // too (the row's own place) is not the new key's doing.
        const QRect u_dans_bande(panneau->clavier[7]->mapTo(w->Picture1, QPoint(0, 0)), u.size());
        // Only direct children of the strip are compared. The panel itself, hidden controls and
        // any control that already meets key 7 are skipped.
        for (QWidget *autre : w->Picture1->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            if (autre == panneau || !autre->isVisible() || autre->geometry().intersects(u_dans_bande))
                continue;
            QVERIFY2(!autre->geometry().intersects(dans_bande),
                     qPrintable(autre->metaObject()->className() + QStringLiteral(" ") + autre->objectName()
                                + QStringLiteral(" couvre la touche œ")));
        }

        // The click must hand the ligature to the answer that the window keeps.
        QTest::mouseClick(oe, Qt::LeftButton);
        QCOMPARE(reponse(), QStringLiteral("œ"));
    }
};

QTEST_MAIN(TestClavierAccents)
#include "tst_clavier_accents.moc"
