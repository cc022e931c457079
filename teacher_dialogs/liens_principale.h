#pragma once
// What the teacher's windows change on the main window, which lives in a
// library above this one: the main window fills these when it is built and
// empties them when it goes; an empty entry does nothing.
#include <functional>

namespace dialogues_prof {

struct LiensPrincipale {
    std::function<void()> arreter_timer1;          // the instruction timer off
    std::function<void(bool)> activer_modifier;    // Enabled of the menu "modifier"
    std::function<void(bool)> activer_consignes;   // Enabled of the menu "menu_consigne"
};

LiensPrincipale &liens_principale();

// The same, each doing nothing when empty.
void arreter_timer1();
void activer_modifier(bool actif);
void activer_consignes(bool actif);
// The main window's menus mirror the model again (tutor check mark...).
void actualiser_menus();

} // namespace dialogues_prof
