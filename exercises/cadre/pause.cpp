/*
 * Repaints a visible window, sends the pending update requests, then sleeps in short steps until
 * the time has gone by on QElapsedTimer.
 */
#include "pause.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <QWidget>

namespace cadre {

void pause_bloquante(QWidget *fenetre, double secondes)
{
    if (fenetre && fenetre->isVisible()) {
        fenetre->repaint();
        // What was painted reaches the screen before the wait.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
    }
    QElapsedTimer horloge;
    horloge.start();
    const qint64 fin = qint64(secondes * 1000);
    while (horloge.elapsed() < fin)
        QThread::msleep(static_cast<unsigned long>(qMin<qint64>(10, fin - horloge.elapsed()) + 1));
}

} // namespace cadre
