#include "retour_clavier.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>

namespace plateforme {

RetourClavier::RetourClavier(QObject *parent) : QObject(parent) { qApp->installEventFilter(this); }

bool RetourClavier::eventFilter(QObject *o, QEvent *e)
{
    if (e->type() != QEvent::WindowActivate && e->type() != QEvent::Hide)
        return false;
    if (!o->isWidgetType() || !static_cast<QWidget *>(o)->isWindow())
        return false;
    QWidget *w = static_cast<QWidget *>(o);
    if (e->type() == QEvent::WindowActivate) {
        m_ordre.removeAll(w);
        m_ordre.removeAll(nullptr);
        m_ordre.append(w);
    } else if (!m_ordre.isEmpty() && m_ordre.last() == w) {
        // The window that had the keyboard last goes (by the time its
        // hide event comes, the system may have taken the keyboard away).
        QTimer::singleShot(0, this, [this, cache = QPointer<QWidget>(w)] { rendre(cache); });
    }
    return false;
}

void RetourClavier::rendre(const QPointer<QWidget> &cache)
{
    QWidget *actif = QApplication::activeWindow();
    if (actif && actif != cache && actif->isVisible())
        return; // another window has taken it
    for (int i = m_ordre.size() - 1; i >= 0; --i) {
        QWidget *w = m_ordre.at(i);
        if (w && w != cache && w->isVisible()) {
            w->activateWindow();
            return;
        }
    }
}

} // namespace plateforme
