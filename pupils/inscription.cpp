#include "core/fenetres.h"
#include "core/inscriptions.h"

#include "conseil.h"

namespace inscriptions {

// Registers this library's windows in the core's table of windows.
void eleves()
{
    core::Fenetres &f = core::fenetres();
    f.conseil = eleves_groupes::afficher_conseil;
}

} // namespace inscriptions
