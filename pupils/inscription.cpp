/*
 * Fills the core's table of window slots with this library's display functions, so core code opens
 * these windows through the table.
 */
#include "core/fenetres.h"
#include "core/inscriptions.h"

#include "changer_classe.h"
#include "changer_eleve.h"
#include "classes.h"
#include "conseil.h"
#include "creer_groupe.h"
#include "eleves.h"
#include "resultats.h"
#include "resultats_groupe.h"
#include "w_progression.h"

namespace inscriptions {

// Registers this library's windows in the core's table of windows.
void eleves()
{
    core::Fenetres &f = core::fenetres();
    // Each slot is set by plain assignment, so this must run before the core calls any of them; a
    // slot left out keeps whatever the table held.
    f.conseil = eleves_groupes::afficher_conseil;
    f.resultats = eleves_groupes::afficher_resultats;
    f.changer_eleve = eleves_groupes::afficher_changer_eleve;
    f.eleves = eleves_groupes::afficher_eleves;
    f.changer_classe = eleves_groupes::afficher_changer_classe;
    f.classes = eleves_groupes::afficher_classes;
    f.creer_groupe = eleves_groupes::afficher_creer_groupe;
    f.resultats_groupe = eleves_groupes::afficher_resultats_groupe;
    f.w_progression = eleves_groupes::afficher_w_progression;
}

} // namespace inscriptions
