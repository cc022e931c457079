// The blocking pause: the window is painted before the wait, and nothing
// that waits in the event queue runs before the pause is over.
#include "exercises/cadre/pause.h"

#include <QElapsedTimer>
#include <QTest>
#include <QTimer>
#include <QWidget>

class Peinte : public QWidget
{
public:
    int peintures = 0;

protected:
    void paintEvent(QPaintEvent *) override { ++peintures; }
};

class TestPause : public QObject
{
    Q_OBJECT

private slots:
    void bloque_les_evenements()
    {
        Peinte w;
        w.resize(50, 50);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        const int avant = w.peintures;
        bool tic = false;
        QTimer::singleShot(0, [&] { tic = true; });
        QElapsedTimer h;
        h.start();
        cadre::pause_bloquante(&w, 0.05);
        QVERIFY(h.elapsed() >= 50);
        QVERIFY(w.peintures > avant);
        QVERIFY(!tic);
        QTRY_VERIFY(tic);
    }
};

QTEST_MAIN(TestPause)
#include "tst_pause.moc"
