/*
 * One static Etat, reset by assigning a default-constructed Etat.
 */
#include "etat.h"

namespace core {

namespace {
Etat g_etat;
}

Etat &etat() { return g_etat; }

void reinitialiser_etat() { g_etat = Etat(); }

} // namespace core
