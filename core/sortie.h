#pragma once
// The one orderly way out of the main program, and the efficiency figure of
// the run just finished.
#include <cstdint>
#include <functional>

namespace core {

// Closes every help window, stops the tutor timer and offers a pending
// result for saving, releases the pupil's flag file, then shows the farewell
// window, whose button ends the program. The program ends afterwards in any
// case. A second call while the first one runs (the main window closing
// under the farewell window) does nothing.
void quitter_programme();

// The efficiency figure Int(comprehension / 100 x vitesse / 186), in doubles
// from left to right (70 and 5580 give 20, not 21), kept in the 32-bit range.
int32_t efficacite(int32_t comprehension, int32_t vitesse);

// Caps vitesse_tuteur at 30000 and sets efficacite_tuteur to
// Int(comprehension_tuteur / 100 x vitesse_tuteur / 186), in doubles from
// left to right.
void calculer_efficacite();

// Ends the program at once (the farewell window's button): every event loop
// is left and the program returns from its main loop.
void terminer_programme();
// Tests watch the end of the program instead (empty: the real end).
void remplacer_fin_programme(std::function<void()> fin);
// Tests run the exit road more than once.
void reinitialiser_sortie();

} // namespace core
