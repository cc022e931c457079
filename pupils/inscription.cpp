#include "core/fenetres.h"
#include "core/inscriptions.h"

#include "conseil.h"
#include "resultats.h"

namespace inscriptions {

// Registers this library's windows in the core's table of windows.
void eleves()
{
    core::Fenetres &f = core::fenetres();
    f.conseil = eleves_groupes::afficher_conseil;
    f.resultats = eleves_groupes::afficher_resultats;
}

} // namespace inscriptions
