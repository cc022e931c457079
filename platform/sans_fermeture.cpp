/*
 * Refuses every close until autoriser() is called and swallows every Escape press; any other event
 * reaches the window unchanged.
 */
#include "sans_fermeture.h"

#include <QKeyEvent>

namespace plateforme {

bool SansFermeture::eventFilter(QObject *o, QEvent *e)
{
    if (e->type() == QEvent::Close && !m_autorise) {
        e->ignore();
        return true;
    }
    if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(e)->key() == Qt::Key_Escape)
        return true;
    return QObject::eventFilter(o, e);
}

} // namespace plateforme
