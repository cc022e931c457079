#pragma once
// Each window library registers its windows in the core's table of windows
// (core/fenetres.h). The program calls all of them once at start; tests call
// the ones they need.
namespace inscriptions {
void dialogues_professeur();   // teacher_dialogs
void eleves();                 // pupils
void exercices_saisie();       // exercises/typing
void exercices_lecture();      // exercises/reading
void exercices_listes();       // exercises/lists_games
void fenetre_principale();     // main_window
void toutes();
} // namespace inscriptions
