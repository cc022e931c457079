#include "core/fenetres.h"
#include "core/inscriptions.h"
#include "exercises/lists_games/wdiscriminer.h"

namespace inscriptions {

// Registers this library's windows in the core's table of windows.
void exercices_listes()
{
    core::Fenetres &f = core::fenetres();
    f.exercices[9] = listes::ouvrir_wdiscriminer;
}

} // namespace inscriptions
