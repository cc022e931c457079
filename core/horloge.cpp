/*
 * Gives whole seconds from a monotonic timer started on first use or, while the manual clock is
 * on, a count tests move.
 */
#include "horloge.h"

#include <QElapsedTimer>

namespace core {
namespace {
bool g_manuelle = false;
int64_t g_manuelle_secondes = 0;
QElapsedTimer &minuteur()
{
    static QElapsedTimer t;
    if (!t.isValid())
        t.start();
    return t;
}
} // namespace

int64_t secondes()
{
    if (g_manuelle)
        return g_manuelle_secondes;
    return minuteur().elapsed() / 1000;
}

void horloge_manuelle(bool active)
{
    g_manuelle = active;
    // Switching either way restarts the manual count at 0.
    g_manuelle_secondes = 0;
}

void avancer_horloge(int64_t s) { g_manuelle_secondes += s; }

} // namespace core
