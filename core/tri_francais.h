#pragma once
// Sorting as a French reader expects: case does not matter, accented letters
// stand beside their base letter (e, é, è, ê, f), œ as "oe". Used by every
// list that keeps itself sorted. Equal words in this sense are ordered by
// code point, so a sort is always the same.
#include <QString>
#include <QStringList>

namespace core {

// < 0, 0 or > 0. Uses the system collation for French when it behaves,
// otherwise comparer_francais_simple.
int comparer_francais(const QString &a, const QString &b);

// The comparison without the system collation: letters with accents removed
// and case folded first, then accents (unaccented first), then code point.
int comparer_francais_simple(const QString &a, const QString &b);

void trier_francais(QStringList &liste);

// Adds an entry at its sorted place, as a sorted list box does, after the
// entries equal to it; returns its index.
int inserer_trie(QStringList &liste, const QString &entree);

} // namespace core
