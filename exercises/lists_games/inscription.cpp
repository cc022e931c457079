#include "core/fenetres.h"
#include "core/inscriptions.h"
#include "exercises/lists_games/wdiscriminer.h"
#include "exercises/lists_games/wintrus.h"

namespace inscriptions {

// Registers this library's windows in the core's table of windows.
void exercices_listes()
{
    core::Fenetres &f = core::fenetres();
    f.exercices[9] = listes::ouvrir_wdiscriminer;
    f.exercices[10] = listes::ouvrir_wintrus;
}

} // namespace inscriptions
