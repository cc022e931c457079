#include "core/fenetres.h"
#include "core/inscriptions.h"
#include "exercises/lists_games/qcm.h"
#include "exercises/lists_games/wdiscriminer.h"
#include "exercises/lists_games/wintrus.h"
#include "exercises/lists_games/wmemory.h"

namespace inscriptions {

// Registers this library's windows in the core's table of windows.
void exercices_listes()
{
    core::Fenetres &f = core::fenetres();
    f.exercices[9] = listes::ouvrir_wdiscriminer;
    f.exercices[10] = listes::ouvrir_wintrus;
    f.exercices[12] = jeux::ouvrir_wmemory;
    f.exercices[13] = jeux::ouvrir_mem_ico;
    f.exercices[14] = jeux::ouvrir_qcm;
}

} // namespace inscriptions
