#pragma once
// The draws of the memory and quiz tests: the values given in turn, then the
// last one for ever, with helpers that give the value of a wanted result.
#include "hasard_fixe.h"

struct Tirages : HasardFixe {
    // A draw floor(r x n) that gives k (0..n-1).
    void tirer(int k, int n) { valeurs.enqueue((k + 0.5) / n); }
    // A card of the memory table (0..19).
    void carte(int g) { tirer(g, 20); }
    // A draw floor(1 + r x m) that gives j (1..m).
    void un_a(int j, int m) { valeurs.enqueue((j - 0.5) / m); }
};
