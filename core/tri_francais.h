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

// < 0, 0 or > 0. Uses the system collation for French when it behaves,
// otherwise comparer_francais_simple.
int comparer_francais(const QString &a, const QString &b);

// The comparison without the system collation: letters with accents removed
// and case folded first, then accents (unaccented first), then code point.
int comparer_francais_simple(const QString &a, const QString &b);

void trier_francais(QStringList &liste);
// The order in which a sorted list shows these entries: entry ordre[0] first.
std::vector<qsizetype> ordre_francais(const ListeTextes &entrees);

// The start of a text's sort key, for a list whose entries are made of known
// pieces (a word, blanks, a count): an entry's start is put together from
// its pieces' starts, without the entry being written or read.
struct DebutCle {
    static constexpr int largeur = 10;
    // (one more place than kept: a last character may give two values)
    uint8_t primaires[largeur + 1]; // the first values of the key's letters part
    uint8_t accents[largeur + 1];   // the accent value that goes with each
    uint8_t n = 0;              // values kept, at most largeur
    int32_t longueur = 0;       // letter values of the whole text
    bool rapide = true;         // false: compared by the system collation
    uint64_t tete = 0;          // the n primaries, 6 bits each, the first highest

    void ajouter(uint8_t primaire, uint8_t accent)
    {
        primaires[n] = primaire;
        accents[n++] = accent;
        tete = (tete << 6) | primaire;
    }
};
DebutCle debut_cle(QStringView texte);
// The starts of the keys of every text of a list.
void debuts_cles(const ListeTextes &textes, std::vector<DebutCle> &debuts);
// The start of the key of a text followed by `fois` times another.
inline void prolonger(DebutCle &debut, const DebutCle &suite, int fois = 1)
{
    debut.rapide = debut.rapide && suite.rapide;
    for (int f = 0; f < fois && debut.n < DebutCle::largeur; ++f)
        for (int k = 0; k < suite.n && debut.n < DebutCle::largeur; ++k)
            debut.ajouter(suite.primaires[k], suite.accents[k]);
    debut.longueur += fois * suite.longueur;
}
// The order of n entries from the starts of their keys; ecrire(i, l) adds
// entry i to the list l, asked only where two starts are alike or the
// system collation compares an entry.
std::vector<qsizetype> ordre_francais(qsizetype n, const std::vector<DebutCle> &debuts,
                                      const std::function<void(qsizetype, ListeTextes &)> &ecrire);

// Adds an entry at its sorted place, as a sorted list box does, after the
// entries equal to it; returns its index.
int inserer_trie(QStringList &liste, const QString &entree);

} // namespace core
