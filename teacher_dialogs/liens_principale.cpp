/*
 * Keeps one shared set of main-window hooks and calls each one only when it is set, so the
 * teacher's windows work whether or not the main window has filled them.
 */
#include "liens_principale.h"

#include "core/fenetres.h"

namespace dialogues_prof {

LiensPrincipale &liens_principale()
{
    static LiensPrincipale l;
    return l;
}

void arreter_timer1()
{
    if (liens_principale().arreter_timer1)
        liens_principale().arreter_timer1();
}

void activer_modifier(bool actif)
{
    if (liens_principale().activer_modifier)
        liens_principale().activer_modifier(actif);
}

void activer_consignes(bool actif)
{
    if (liens_principale().activer_consignes)
        liens_principale().activer_consignes(actif);
}

void actualiser_menus()
{
    if (core::fenetres().actualiser_menus_eleve)
        core::fenetres().actualiser_menus_eleve();
}

} // namespace dialogues_prof
