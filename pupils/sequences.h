#pragma once
// What the main window's pupil and group commands do around their windows,
// from the menus and from the toolbar: the old pupil settled (flag released,
// pending result saved, in the order each command has), the pupil reset to
// "nouveau", the window shown, the group means computed again.
namespace eleves_groupes {

// The pupil becomes "nouveau" with an empty record: its numbers 0, no
// progress chart. nom_aussi: the record's name becomes "nouveau" too (a
// change of group keeps it). A run still pending is never left to be saved
// as zeros: a pupil not yet named keeps the whole record, run included, for
// the name given next; a named pupil's run goes with the numbers.
void eleve_devient_nouveau(bool nom_aussi = true);

// The main window's menus brought up to date with the current pupil and
// group (nothing without a main window).
void actualiser_menus();

// The pupil reset of the pupil and group commands: "nouveau" as above, the
// tutor switched on again when no instructions are shown, nothing pending,
// the menus refreshed.
void remettre_eleve_nouveau();

// Where a command comes from: the menu asks the teacher password where the
// toolbar does not, and the two settle the old pupil in their own order.
enum class Depuis { menu, barre };

// Each returns false when it did nothing (window not there, wrong password,
// export declined, a pending result that could not be saved: the pupil and
// the result then stay as they were).
bool choisir_eleve(Depuis depuis);      // the pupil list
bool choisir_groupe_liste(Depuis depuis); // the group list, then the group means
bool montrer_resultats();               // the pupil's results window
bool montrer_resultats_groupe();        // the group's results list
bool exporter_resultats();              // the group's results for a spreadsheet
bool gerer_groupes();                   // group management, after the password

// The group part of the main window's load: the default group made current
// with its text folder checked and the flags folder made, its record count,
// the pupil "nouveau" and the group means. A default group deleted on
// another machine is not made again: the user is told once that it is gone
// and where another default is chosen, and the program starts on its own
// group "inconnue.qtx", made empty when it is missing (silently when it is
// the default group itself).
void charger_groupe_depart();

// The tutor's advice between exercises, when a named pupil works with the
// tutor on and neither the instructions nor a cancelled advice hold it back:
// the advice window, then the exercise it chose. -1: no advice shown; 0: the
// pupil chose none; else the exercise to open (as lancer_exercice numbers).
int conseil_du_tuteur();

} // namespace eleves_groupes
