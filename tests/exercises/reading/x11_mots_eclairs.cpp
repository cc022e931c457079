// The flashed words window on a real X display, with and without a window
// manager, opened as the program opens it (maximised over the screen): once
// the window stands where the server puts it, every picture it shows (the
// hand, the runner and the tortoise at the opening, the hand pointing up
// after a flash, the robot after an answer) is drawn whole on the screen,
// within the window and the part of it that holds the picture; and on a
// fable with " - " replies every proposal shows a word, played to the end.
#include "ecran_x11.h"
#include "outils_lecture.h"
#include "textes_a_la_ligne.h"

#include "core/demarrage.h"
#include "exercises/reading/wflash.h"

#include <QPointer>
#include <QScreen>
#include <QTest>
#include <QWindow>


class X11MotsEclairs : public QObject
{
    Q_OBJECT
    TemoinsExercice m_temoins;

private slots:
    void initTestCase() { QVERIFY2(!ecran_x11::cas().isEmpty(), "à lancer par sous_x11.sh"); }
    void init() { m_temoins.installer(); }
    void cleanup()
    {
        lecture::remplacer_attente_flash(nullptr);
        m_temoins.retirer();
    }

    void images_entieres_sur_l_ecran()
    {
        QScreen *s = QGuiApplication::primaryScreen();
        core::etat().facteur_echelle = core::calculer_facteur_echelle(s->size() * 15);
        poser_texte(texte_de_jetons(81));
        HasardFixe h({0.3, 0.0}); // proposal 0 flashed every time
        lecture::remplacer_attente_flash([](double) {});
        auto *w = new lecture::Wflash;
        QPointer<lecture::Wflash> garde(w);
        cadre::montrer_exercice(w);
        QVERIFY(QTest::qWaitForWindowExposed(w, ecran_x11::attente_ms));
        const QRect dispo = s->availableGeometry();
        QTRY_VERIFY_WITH_TIMEOUT(w->windowHandle()->isExposed() && w->size() == dispo.size(), ecran_x11::attente_ms);
        QRect place;
        QTRY_VERIFY_WITH_TIMEOUT((place = ecran_x11::place(w)).size() == w->size(), ecran_x11::attente_ms);

        QStringList fautes;
        auto regarder = [&](const QString &etape) { regarder_images_flash(fautes, etape, w, place.topLeft(), dispo); };
        regarder(QStringLiteral("à l'ouverture"));
        QTest::mouseClick(w->flash, Qt::LeftButton);
        QVERIFY(w->Image2->isVisible());
        regarder(QStringLiteral("après un éclair"));
        QTest::mouseClick(w->Etiquette1[0], Qt::LeftButton);
        QVERIFY(w->Image4->isVisible());
        regarder(QStringLiteral("après une bonne réponse"));
        QVERIFY2(fautes.isEmpty(),
                 qPrintable(QStringLiteral("fenêtre en (%1, %2) %3 x %4 sur l'écran (%5, %6) %7 x %8\n")
                                .arg(place.x()).arg(place.y()).arg(place.width()).arg(place.height())
                                .arg(dispo.x()).arg(dispo.y()).arg(dispo.width()).arg(dispo.height())
                            + fautes.join(u'\n')));
        w->fermer();
        QTRY_VERIFY_WITH_TIMEOUT(garde.isNull(), ecran_x11::attente_ms);
    }

    // A fable with " - " replies: on the screen, each of the ten proposals
    // holds a word. Played to its end through the X server: a click on the
    // stars flashes the first word not yet found, a click where its
    // proposal is drawn finds it.
    void propositions_ecrites_jusqu_a_la_fin()
    {
        QScreen *s = QGuiApplication::primaryScreen();
        core::Etat &e = core::etat();
        e.facteur_echelle = core::calculer_facteur_echelle(s->size() * 15);
        e.texte_courant = core::preparer_texte(a_la_ligne::fable_corbeau());
        HasardFixe h({0.0}); // from the first word; the first word left flashed every time
        lecture::remplacer_attente_flash([](double) {});
        auto *w = new lecture::Wflash;
        QPointer<lecture::Wflash> garde(w);
        cadre::montrer_exercice(w);
        QVERIFY(QTest::qWaitForWindowExposed(w, ecran_x11::attente_ms));
        QTRY_VERIFY_WITH_TIMEOUT(w->windowHandle()->isExposed() && w->size() == s->availableGeometry().size(),
                                 ecran_x11::attente_ms);
        auto sur_l_ecran = [](QWidget *x) { return QRect(x->mapToGlobal(QPoint(0, 0)), x->size()); };
        w->repaint();
        QCoreApplication::processEvents();
        for (int i = 0; i < 10; ++i)
            QVERIFY2(ecran_x11::encre(sur_l_ecran(w->Etiquette1[i])) > 0,
                     qPrintable(QStringLiteral("la proposition %1 est vide").arg(i)));
        lecture::MotsEclairs &r = w->regles();
        for (int i = 0; i < 10; ++i) {
            QVERIFY(ecran_x11::cliquer(sur_l_ecran(w->flash).center()));
            QTRY_VERIFY_WITH_TIMEOUT(r.attente_reponse(), ecran_x11::attente_ms);
            QCOMPARE(r.mot_flashe(), r.propositions().at(i));
            QVERIFY(ecran_x11::cliquer(sur_l_ecran(w->Etiquette1[i]).center()));
            QTRY_VERIFY_WITH_TIMEOUT(r.nombre_justes() == i + 1, ecran_x11::attente_ms);
        }
        QVERIFY(r.tout_trouve());
        QCOMPARE(r.nombre_essais(), 10);
        w->fermer();
        QTRY_VERIFY_WITH_TIMEOUT(garde.isNull(), ecran_x11::attente_ms);
    }
};

QTEST_MAIN(X11MotsEclairs)
#include "x11_mots_eclairs.moc"
