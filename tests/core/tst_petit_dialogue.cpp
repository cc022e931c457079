// The base of the small windows: no close box (Escape and the window
// manager's close do nothing, the window's own button closes it), and the
// window in the middle of the one that opens it at every showing unless its
// load placed it.
#include "core/petit_dialogue.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

class TestPetitDialogue : public QObject
{
    Q_OBJECT
private slots:
    void sans_fermeture_data()
    {
        QTest::addColumn<int>("cadre");
        QTest::newRow("sans bord") << int(core::PetitDialogue::Cadre::sans_bord);
        QTest::newRow("bord sans titre") << int(core::PetitDialogue::Cadre::bord_sans_titre);
        QTest::newRow("titre") << int(core::PetitDialogue::Cadre::titre);
    }
    void sans_fermeture()
    {
        QFETCH(int, cadre);
        core::PetitDialogue d{static_cast<core::PetitDialogue::Cadre>(cadre)};
        QVERIFY(!d.windowFlags().testFlag(Qt::WindowCloseButtonHint));
        d.show();
        QTest::keyClick(&d, Qt::Key_Escape);
        QVERIFY(d.isVisible());
        QVERIFY(!d.close());
        QVERIFY(d.isVisible());
        // Minimised by the window manager, it comes straight back.
        d.setWindowState(Qt::WindowMinimized);
        QTRY_VERIFY(!d.isMinimized());
        QVERIFY(d.isVisible());
        d.fermer(QDialog::Rejected);
        QVERIFY(!d.isVisible());
        QCOMPARE(d.result(), int(QDialog::Rejected));
    }

    // A window with a fixed border but no title bar draws its border itself,
    // over a control that fills it: with or without a window manager it
    // shows the same line.
    void bordure_sans_titre()
    {
        core::PetitDialogue d(core::PetitDialogue::Cadre::bord_sans_titre);
        QVERIFY(d.windowFlags().testFlag(Qt::FramelessWindowHint));
        d.setFixedSize(120, 80);
        auto *fond = new QLabel(&d);
        fond->setAutoFillBackground(true);
        QPalette p = fond->palette();
        p.setColor(QPalette::Window, Qt::yellow);
        fond->setPalette(p);
        fond->setGeometry(0, 0, 120, 80);
        d.show();
        const QImage image = d.grab().toImage();
        for (const QPoint bord : {QPoint(0, 0), QPoint(119, 40), QPoint(60, 79)})
            QCOMPARE(image.pixelColor(bord), QColor(64, 64, 64));
        QCOMPARE(image.pixelColor(60, 40), QColor(Qt::yellow));
        d.fermer();
    }

    // Centred on the window that opens it, again at the next showing after
    // that window moved; a window that its load placed stays where it was put.
    void placement()
    {
        QWidget ouvrant;
        ouvrant.setWindowFlags(Qt::FramelessWindowHint);
        ouvrant.setGeometry(100, 80, 600, 400);
        ouvrant.show();
        core::PetitDialogue d(core::PetitDialogue::Cadre::sans_bord, &ouvrant);
        d.setFixedSize(200, 100);
        for (const QPoint coin : {QPoint(100, 80), QPoint(300, 200)}) {
            ouvrant.move(coin);
            d.show();
            QCOMPARE(d.frameGeometry().center(), ouvrant.frameGeometry().center());
            d.fermer();
        }
        core::PetitDialogue place(core::PetitDialogue::Cadre::sans_bord, &ouvrant);
        place.setFixedSize(200, 100);
        place.move(10, 20);
        place.show();
        QCOMPARE(place.pos(), QPoint(10, 20));
        place.fermer();
    }
};

QTEST_MAIN(TestPetitDialogue)
#include "tst_petit_dialogue.moc"
