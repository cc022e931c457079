/*
 * Answers whether a window other than `principale` is open: any modal widget counts at once,
 * otherwise a visible top-level window, dialog or sheet that is neither a menu nor listed by
 * fenetres_aide().
 */
#include "fenetres_programme.h"

#include "platform/aide.h"

#include <QApplication>
#include <QMenu>
#include <QWidget>

namespace plateforme {

bool autre_fenetre_ouverte(const QWidget *principale)
{
    if (QApplication::activeModalWidget())
        return true;
    const QList<QWidget *> aides = fenetres_aide();
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w == principale || !w->isVisible() || qobject_cast<QMenu *>(w) || aides.contains(w))
            continue;
        const Qt::WindowType t = w->windowType();
        // Other window types, such as tool windows or popups, never count.
        if (t == Qt::Window || t == Qt::Dialog || t == Qt::Sheet)
            return true;
    }
    return false;
}

} // namespace plateforme
