#pragma once
// What the teacher's windows change on the main window, which lives in a
// library above this one: the main window fills these when it is built; an
// empty entry does nothing (tests fill the ones they watch).
#include <functional>

namespace dialogues_prof {

struct LiensPrincipale {
    std::function<void()> arreter_timer1;          // the instruction timer off
    std::function<void()> activer_menu_file;       // the file menu back on
    std::function<void(bool)> activer_modifier;    // Enabled of "modifier"
    std::function<void()> actualiser_menus;        // mirror the model (tutor check mark...)
};

LiensPrincipale &liens_principale();

// The same, each doing nothing when empty.
void arreter_timer1();
void activer_menu_file();
void activer_modifier(bool actif);
void actualiser_menus();

} // namespace dialogues_prof
