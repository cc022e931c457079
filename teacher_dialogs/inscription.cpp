#include "dialogues_fenetres.h"
#include "maj.h"

#include "core/dialogues.h"
#include "core/fenetres.h"
#include "core/inscriptions.h"

namespace inscriptions {

// Registers this library's windows in the core's table of windows, and the
// real dialogs behind the dialog seam unless other dialogs stand there
// already (tests install scripted ones).
void dialogues_professeur()
{
    static dialogues_prof::DialoguesFenetres fenetres_dialogues;
    if (!core::dialogues())
        core::installer_dialogues(&fenetres_dialogues);
    core::Fenetres &f = core::fenetres();
    f.afficher_maj = [] { maj::afficher_modal(); };
    f.eclair_maj = [] { maj::eclair(); };
}

} // namespace inscriptions
