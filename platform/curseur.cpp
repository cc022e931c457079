/*
 * Keeps the wait cursor as one flag over Qt's override-cursor stack. A call that repeats the
 * current state does nothing.
 */
#include "curseur.h"

#include <QApplication>

namespace plateforme {
namespace {
bool g_actif = false;
}

void curseur_attente(bool actif)
{
    if (actif == g_actif)
        return;
    g_actif = actif;
    // The flag changes even without a widget application, so curseur_attente_actif still reports
    // it.
    if (!qobject_cast<QApplication *>(QCoreApplication::instance()))
        return;
    // Switching off pops every override cursor, including ones pushed elsewhere.
    if (actif)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        while (QApplication::overrideCursor())
            QApplication::restoreOverrideCursor();
}

bool curseur_attente_actif() { return g_actif; }

} // namespace plateforme
