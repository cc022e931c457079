// The base of the small windows: no close box (Escape and the window
// manager's close do nothing, the window's own button closes it), and the
// window in the middle of the one that opens it at every showing unless its
// load placed it. A window with a caption draws its own caption bar, above
// its controls, and is moved by dragging it.
#include "platform/petit_dialogue.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

// A window with a caption, built as one or given its caption at run time.
std::unique_ptr<plateforme::PetitDialogue> fenetre_titree(bool a_l_execution)
{
    using Cadre = plateforme::PetitDialogue::Cadre;
    auto d = std::make_unique<plateforme::PetitDialogue>(a_l_execution ? Cadre::sans_bord : Cadre::titre);
    if (a_l_execution)
        d->montrer_titre();
    return d;
}

// A press, a move with the button held and a release on a widget, from
// `depart` by `deplacement`.
void glisser(QWidget *w, QPoint depart, QPoint deplacement)
{
    const QPointF global = w->mapToGlobal(depart);
    QMouseEvent appui(QEvent::MouseButtonPress, depart, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &appui);
    QMouseEvent mouvement(QEvent::MouseMove, depart + deplacement, global + deplacement, Qt::NoButton,
                          Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &mouvement);
    QMouseEvent relache(QEvent::MouseButtonRelease, depart + deplacement, global + deplacement, Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &relache);
}

// How many nearly white pixels an area of an image holds.
int pixels_blancs(const QImage &image, const QRect &zone)
{
    int n = 0;
    for (int y = zone.top(); y <= zone.bottom(); ++y)
        for (int x = zone.left(); x <= zone.right(); ++x)
            if (qGray(image.pixel(x, y)) > 230)
                ++n;
    return n;
}

} // namespace

class TestPetitDialogue : public QObject
{
    Q_OBJECT
private slots:
    void sans_fermeture_data()
    {
        QTest::addColumn<int>("cadre");
        QTest::newRow("sans bord") << int(plateforme::PetitDialogue::Cadre::sans_bord);
        QTest::newRow("bord sans titre") << int(plateforme::PetitDialogue::Cadre::bord_sans_titre);
        QTest::newRow("titre") << int(plateforme::PetitDialogue::Cadre::titre);
    }
    void sans_fermeture()
    {
        QFETCH(int, cadre);
        plateforme::PetitDialogue d{static_cast<plateforme::PetitDialogue::Cadre>(cadre)};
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
        plateforme::PetitDialogue d(plateforme::PetitDialogue::Cadre::bord_sans_titre);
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

    // A window with a caption: no window manager's frame, its caption in
    // its own bar (redrawn when it changes), its controls under the bar at
    // their design places, as they were (hidden, focused), and a fixed size
    // grown by the bar's height.
    void barre_titre_data()
    {
        QTest::addColumn<bool>("a_l_execution");
        QTest::newRow("construite avec titre") << false;
        QTest::newRow("titre donne a l'execution") << true;
    }
    void barre_titre()
    {
        QFETCH(bool, a_l_execution);
        auto d = fenetre_titree(a_l_execution);
        QVERIFY(d->windowFlags().testFlag(Qt::FramelessWindowHint));
        QVERIFY(!d->windowFlags().testFlag(Qt::WindowCloseButtonHint));
        d->setFixedSize(200, 100);
        auto *bouton = new QPushButton(QStringLiteral("OK"), d.get());
        bouton->setGeometry(30, 40, 60, 20);
        auto *cache = new QLabel(QStringLiteral("cache"), d.get());
        cache->setGeometry(10, 10, 40, 20);
        cache->hide();
        auto *saisie = new QLineEdit(d.get());
        saisie->setGeometry(100, 10, 80, 20);
        saisie->setFocus();
        d->setWindowTitle(QString());
        d->show();
        QVERIFY(QTest::qWaitForWindowExposed(d.get()));

        QWidget *barre = d->barre_titre();
        QVERIFY(barre);
        const int h = barre->height();
        QVERIFY(h >= 18);
        QCOMPARE(barre->geometry(), QRect(0, 0, 200, h));
        QCOMPARE(d->haut_client(), h);
        QCOMPARE(d->size(), QSize(200, 100 + h));
        QCOMPARE(d->minimumSize(), d->maximumSize());
        QCOMPARE(bouton->mapTo(d.get(), QPoint(0, 0)), QPoint(30, 40 + h));
        QCOMPARE(bouton->geometry(), QRect(30, 40, 60, 20)); // design place, in the controls' area
        QCOMPARE(d->childAt(35, 45 + h), bouton);
        QVERIFY(bouton->isVisible());
        QVERIFY(!cache->isVisible());
        QVERIFY(saisie->isVisible());
        QCOMPARE(d->focusWidget(), saisie);

        // The bar: blue, the border round the window, the caption in white.
        const QRect texte(4, 2, 120, h - 4);
        QImage image = d->grab().toImage();
        QCOMPARE(image.pixelColor(0, 0), QColor(64, 64, 64));
        QCOMPARE(image.pixelColor(0, 50 + h), QColor(64, 64, 64));
        const QColor bleu = image.pixelColor(2, h / 2);
        QVERIFY(bleu.blue() > 100 && bleu.red() < 40 && bleu.green() < 60);
        QCOMPARE(pixels_blancs(image, texte), 0);
        d->setWindowTitle(QStringLiteral("Liste des élèves"));
        image = d->grab().toImage();
        QVERIFY(pixels_blancs(image, texte) > 20);

        // Its printed picture: the controls' area alone, the frame kept on screen.
        const QImage client = d->image_client();
        QCOMPARE(client.size(), QSize(200, 100));
        QCOMPARE(client.pixelColor(2, 2), image.pixelColor(2, h + 2));
        QVERIFY(barre->isVisible());
        d->fermer();
    }

    // Dragging the bar moves the window; a drag on the controls' area does not.
    void glisser_barre()
    {
        plateforme::PetitDialogue d(plateforme::PetitDialogue::Cadre::titre);
        d.setFixedSize(200, 100);
        auto *fond = new QLabel(&d);
        fond->setGeometry(0, 0, 200, 100);
        d.move(100, 120);
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        glisser(d.barre_titre(), QPoint(50, 5), QPoint(30, 20));
        QCOMPARE(d.pos(), QPoint(130, 140));
        glisser(fond, QPoint(50, 50), QPoint(30, 20));
        QCOMPARE(d.pos(), QPoint(130, 140));
        // Escape and the close request are still refused.
        QTest::keyClick(&d, Qt::Key_Escape);
        QVERIFY(!d.close());
        QVERIFY(d.isVisible());
        d.fermer();
    }

    // Centred on the window that opens it, again at the next showing after
    // that window moved (or after the user moved it by its caption bar); a
    // window that its load placed stays where it was put.
    void placement_data()
    {
        QTest::addColumn<int>("cadre");
        QTest::newRow("sans bord") << int(plateforme::PetitDialogue::Cadre::sans_bord);
        QTest::newRow("titre") << int(plateforme::PetitDialogue::Cadre::titre);
    }
    void placement()
    {
        QFETCH(int, cadre);
        const auto genre = static_cast<plateforme::PetitDialogue::Cadre>(cadre);
        QWidget ouvrant;
        ouvrant.setWindowFlags(Qt::FramelessWindowHint);
        ouvrant.setGeometry(100, 80, 600, 400);
        ouvrant.show();
        plateforme::PetitDialogue d(genre, &ouvrant);
        d.setFixedSize(200, 100);
        for (const QPoint coin : {QPoint(100, 80), QPoint(300, 200)}) {
            ouvrant.move(coin);
            d.show();
            QCOMPARE(d.frameGeometry().center(), ouvrant.frameGeometry().center());
            if (d.barre_titre())
                glisser(d.barre_titre(), QPoint(50, 5), QPoint(-40, 30));
            d.fermer();
        }
        plateforme::PetitDialogue place(genre, &ouvrant);
        place.setFixedSize(200, 100);
        place.move(10, 20);
        place.show();
        QCOMPARE(place.pos(), QPoint(10, 20));
        place.fermer();
    }
};

QTEST_MAIN(TestPetitDialogue)
#include "tst_petit_dialogue.moc"
