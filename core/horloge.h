#pragma once
// Exercise clocks count elapsed whole seconds on a monotonic clock, so that a
// run across midnight keeps its time. Tests move the clock by hand.
#include <cstdint>

namespace core {

// Whole seconds since an arbitrary fixed point.
int64_t secondes();
// Tests: a clock of their own (manual), moved with avancer_horloge.
void horloge_manuelle(bool active);
void avancer_horloge(int64_t secondes);

} // namespace core
