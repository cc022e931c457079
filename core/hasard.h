#pragma once
// One pseudo-random generator giving values in [0, 1); tests fix its draws.
#include <functional>

namespace core {

double rnd();
// Seeds the generator from the clock, mixed with its present state: two
// seedings in the same instant still give different sequences.
void randomize();
void randomize(unsigned graine);
// Tests: every draw comes from this function until it is reset with nullptr.
void remplacer_hasard(std::function<double()> source);

} // namespace core
