/*
 * Puts the opening functions of the reading exercises into the core's table of windows, each under
 * its exercise number.
 */
#include "core/fenetres.h"
#include "core/inscriptions.h"
#include "exercises/reading/glouton.h"
#include "exercises/reading/texte_melange.h"
#include "exercises/reading/wespaces.h"
#include "exercises/reading/wflash.h"
#include "exercises/reading/wph_incompl.h"
#include "exercises/reading/wph_melangee.h"
#include "exercises/reading/wranger.h"
#include "exercises/reading/wvitesse.h"

namespace inscriptions {

// Registers this library's windows in the core's table of windows.
void exercices_lecture()
{
    // Numbers 9, 10 and 12 to 14 are not set here, and each assignment replaces whatever an
    // earlier registration put at the same number.
    core::Fenetres &f = core::fenetres();
    f.exercices[4] = lecture::ouvrir_wflash;
    f.exercices[5] = lecture::ouvrir_wph_melangee;
    f.exercices[6] = lecture::ouvrir_wph_incompl;
    f.exercices[7] = lecture::ouvrir_wespaces;
    f.exercices[8] = lecture::ouvrir_wvitesse;
    f.exercices[11] = lecture::ouvrir_wranger;
    f.exercices[15] = lecture::ouvrir_texte_melange;
    f.exercices[16] = lecture::ouvrir_glouton;
}

} // namespace inscriptions
