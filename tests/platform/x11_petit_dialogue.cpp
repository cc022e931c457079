// The small windows on a real X display, with and without a window manager:
// each showing lands in the middle of the window that opens it, the very
// first one of the process included, and the window stands over its opener
// for the window manager (transient), whatever the opener's place.
#include "ecran_x11.h"
#include "platform/petit_dialogue.h"

#include <QLabel>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <functional>

namespace {

// Runs `pendant` once the modal window is on the screen, during its exec().
void executer(plateforme::PetitDialogue &d, std::function<void()> pendant)
{
    QTimer t;
    t.setInterval(10);
    QObject::connect(&t, &QTimer::timeout, [&] {
        if (!d.isVisible() || !d.windowHandle() || !d.windowHandle()->isExposed())
            return;
        t.stop();
        pendant();
        d.fermer();
    });
    t.start();
    d.exec();
}

QString texte(const QRect &r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

} // namespace

class X11PetitDialogue : public QObject
{
    Q_OBJECT
private slots:
    void centre_sur_l_ouvrant_data()
    {
        QTest::addColumn<QRect>("place_ouvrant");
        QTest::addColumn<int>("cadre");
        // The first row opens the very first small window of the process.
        QTest::newRow("écran entier, sans bord") << QRect() << int(plateforme::PetitDialogue::Cadre::sans_bord);
        QTest::newRow("écran entier, titre") << QRect() << int(plateforme::PetitDialogue::Cadre::titre);
        QTest::newRow("fenêtre à gauche, bord") << QRect(40, 60, 520, 420)
                                               << int(plateforme::PetitDialogue::Cadre::bord_sans_titre);
        QTest::newRow("fenêtre en bas à droite, titre")
            << QRect(700, 500, 500, 400) << int(plateforme::PetitDialogue::Cadre::titre);
    }

    void centre_sur_l_ouvrant()
    {
        QFETCH(QRect, place_ouvrant);
        QFETCH(int, cadre);
        QVERIFY2(!ecran_x11::cas().isEmpty(), "à lancer par sous_x11.sh");
        QWidget ouvrant(nullptr, Qt::Window | Qt::FramelessWindowHint);
        ouvrant.setGeometry(place_ouvrant.isNull() ? QGuiApplication::primaryScreen()->availableGeometry()
                                                   : place_ouvrant);
        ouvrant.show();
        QVERIFY(QTest::qWaitForWindowExposed(&ouvrant, ecran_x11::attente_ms));
        const QRect ecran_ouvrant = ecran_x11::place(&ouvrant);
        QVERIFY(!ecran_ouvrant.isEmpty());

        for (int i = 0; i < 15; ++i) {
            plateforme::PetitDialogue d(static_cast<plateforme::PetitDialogue::Cadre>(cadre), &ouvrant);
            d.setFixedSize(300 + 2 * i, 150);
            new QLabel(QStringLiteral("Mot de passe ?"), &d);
            QRect vue;
            unsigned long transitoire = 0;
            executer(d, [&] {
                vue = ecran_x11::place(&d);
                transitoire = ecran_x11::transitoire_pour(&d);
            });
            const QString detail =
                QStringLiteral("ouverture %1 : %2 sur %3").arg(i + 1).arg(texte(vue), texte(ecran_ouvrant));
            QVERIFY2(!vue.isEmpty(), qPrintable(detail));
            QVERIFY2(qAbs(vue.center().x() - ecran_ouvrant.center().x()) <= 1, qPrintable(detail));
            QVERIFY2(qAbs(vue.center().y() - ecran_ouvrant.center().y()) <= 1, qPrintable(detail));
            QCOMPARE(transitoire, static_cast<unsigned long>(ouvrant.winId()));
        }
    }
};

QTEST_MAIN(X11PetitDialogue)
#include "x11_petit_dialogue.moc"
