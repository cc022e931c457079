#pragma once
// The folds of a measured run (speed reading, text with errors...): its mark
// into its slot, its speed and comprehension into the running means, one
// more measure, and the readability of the text worked on.
#include <cstdint>

namespace cadre {

// cumuler_moyenne of the slot, cumuler_moyenne_mesuree with the weight
// before this run, nombre_mesures + 1, then slot 15 (first case: a mean of 0).
void replier_run_mesure(int rubrique, int note, int64_t vitesse);

} // namespace cadre
