/*
 * Restores a window on the event-loop turn after a state change leaves it minimised: it is shown,
 * raised and given the keyboard.
 */
#include "sans_reduction.h"

#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace plateforme {
namespace {

class SansReduction : public QObject
{
public:
    explicit SansReduction(QWidget *fenetre) : QObject(fenetre) {}

protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() != QEvent::WindowStateChange || !o->isWidgetType())
            return false;
        auto *w = static_cast<QWidget *>(o);
        if (!w->isMinimized())
            return false;
        // Put back once the window system has finished its own change.
        QTimer::singleShot(0, w, [f = QPointer<QWidget>(w)] {
            // By then the window may be deleted or restored already; only one that is still
            // minimised is put back.
            if (!f || !f->isMinimized())
                return;
            f->setWindowState(f->windowState() & ~Qt::WindowMinimized);
            f->show();
            f->raise();
            f->activateWindow();
        });
        return false;
    }
};

} // namespace

void interdire_reduction(QWidget *fenetre)
{
    // The filter is the window's child and goes with it.
    if (fenetre)
        fenetre->installEventFilter(new SansReduction(fenetre));
}

} // namespace plateforme
