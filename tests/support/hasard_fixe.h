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
