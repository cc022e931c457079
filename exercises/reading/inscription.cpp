#include "core/fenetres.h"
#include "core/inscriptions.h"
#include "exercises/reading/wespaces.h"
#include "exercises/reading/wph_incompl.h"
#include "exercises/reading/wph_melangee.h"

namespace inscriptions {

// Registers this library's windows in the core's table of windows.
void exercices_lecture()
{
    core::Fenetres &f = core::fenetres();
    f.exercices[5] = lecture::ouvrir_wph_melangee;
    f.exercices[6] = lecture::ouvrir_wph_incompl;
    f.exercices[7] = lecture::ouvrir_wespaces;
}

} // namespace inscriptions
