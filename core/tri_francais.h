#pragma once
// Sorting as a French reader expects: case does not matter, accented letters
// stand beside their base letter (e, é, è, ê, f), œ as "oe". Used by every
// list that keeps itself sorted. Equal words in this sense are ordered by
// code point, so a sort is always the same.
#include "liste_textes.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <vector>

namespace core {

struct DebutCle;

// < 0, 0 or > 0. Uses the system collation for French when it behaves,
// otherwise comparer_francais_simple.
int comparer_francais(const QString &a, const QString &b);

// The comparison without the system collation: letters with accents removed
// and case folded first, then accents (unaccented first), then code point.
int comparer_francais_simple(const QString &a, const QString &b);

void trier_francais(QStringList &liste);
// The order in which a sorted list shows these entries: entry ordre[0] first.
std::vector<qsizetype> ordre_francais(const ListeTextes &entrees);

// The order of `nombre` entries from the starts of their keys (cle_tri.h);
// ecrire(i, l) adds entry i to the list l, asked only where two starts are
// alike or the system collation compares an entry.
std::vector<qsizetype> ordre_francais(qsizetype nombre, const std::vector<DebutCle> &debuts,
                                      const std::function<void(qsizetype, ListeTextes &)> &ecrire);

// Adds an entry at its sorted place, as a sorted list box does, after the
// entries equal to it; returns its index.
int inserer_trie(QStringList &liste, const QString &entree);

} // namespace core
