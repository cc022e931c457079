#include "core/fenetres.h"
#include "core/inscriptions.h"
#include "exercises/typing/fenetre_trous.h"
#include "exercises/typing/wrecons.h"

namespace inscriptions {

// Registers this library's windows in the core's table of windows.
void exercices_saisie()
{
    core::Fenetres &f = core::fenetres();
    f.exercices[1] = saisie::ouvrir_newclosure;
    f.exercices[2] = saisie::ouvrir_wrecons;
    f.exercices[3] = saisie::ouvrir_newoutils;
}

} // namespace inscriptions
