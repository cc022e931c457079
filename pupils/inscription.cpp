#include "core/fenetres.h"
#include "core/inscriptions.h"

#include "changer_classe.h"
#include "changer_eleve.h"
#include "classes.h"
#include "conseil.h"
#include "eleves.h"
#include "resultats.h"

namespace inscriptions {

// Registers this library's windows in the core's table of windows.
void eleves()
{
    core::Fenetres &f = core::fenetres();
    f.conseil = eleves_groupes::afficher_conseil;
    f.resultats = eleves_groupes::afficher_resultats;
    f.changer_eleve = eleves_groupes::afficher_changer_eleve;
    f.eleves = eleves_groupes::afficher_eleves;
    f.changer_classe = eleves_groupes::afficher_changer_classe;
    f.classes = eleves_groupes::afficher_classes;
}

} // namespace inscriptions
