#pragma once
// A random source that plays a fixed sequence of draws.
#include "core/hasard.h"

#include <QList>
#include <QQueue>

// Draws from the list in turn, then the last value for ever.
struct HasardFixe {
    QQueue<double> valeurs;
    double dernier = 0;
    explicit HasardFixe(QList<double> v = {})
    {
        for (double x : v)
            valeurs.enqueue(x);
        core::remplacer_hasard([this] {
            if (!valeurs.isEmpty())
                dernier = valeurs.dequeue();
            return dernier;
        });
    }
    ~HasardFixe() { core::remplacer_hasard(nullptr); }
};

// A long reproducible sequence from a seed (a linear congruential
// generator), for tests that play many draws.
struct HasardGraine {
    uint32_t graine;
    explicit HasardGraine(uint32_t g) : graine(g)
    {
        core::remplacer_hasard([this] {
            graine = graine * 1664525u + 1013904223u;
            return double(graine >> 8) / double(1u << 24);
        });
    }
    ~HasardGraine() { core::remplacer_hasard(nullptr); }
    HasardGraine(const HasardGraine &) = delete;
    HasardGraine &operator=(const HasardGraine &) = delete;
};
