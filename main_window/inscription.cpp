#include "core/fenetres.h"
#include "core/inscriptions.h"

namespace inscriptions {

// Registers the main window's entries in the core's table of windows.
void fenetre_principale()
{
}

void toutes()
{
    dialogues_professeur();
    eleves();
    exercices_saisie();
    exercices_lecture();
    exercices_listes();
    fenetre_principale();
}

} // namespace inscriptions
