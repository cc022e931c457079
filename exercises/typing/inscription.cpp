#include "core/fenetres.h"
#include "core/inscriptions.h"

namespace inscriptions {

// Registers this library's windows in the core's table of windows.
void exercices_saisie()
{
}

} // namespace inscriptions
