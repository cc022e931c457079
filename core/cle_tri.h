#pragma once
// The sort key of the French order (tri_francais.h) for texts of common
// characters, and the start and head of it that long lists are sorted on.
//
// A text's key is a row of 16-bit values, compared as a text is, value by
// value, so that one comparison of two keys orders two texts:
//   1. the primary rank of each of its characters, in the text's order:
//      case folded and accent removed (œ, æ and ß give two, "oe", "ae",
//      "ss"), the place the system's French collation gives the character
//      among the blank, the apostrophe, the hyphen, the ten digits and the
//      26 small letters, from 1 (39 at most);
//   2. a 0, below every rank: a text that begins another sorts before it;
//   3. the rank of each of these characters' accent, in the same order: 0
//      none, 1 acute, 2 grave, 3 circumflex, 4 ring, 5 diaeresis, 6 tilde,
//      7 cedilla (0 for the second character of a pair).
// Letters thus decide before accents, as in a French dictionary (e, é, è,
// ê, f). A text with any other character has no key: the system collation
// compares it.
//
// The key start (DebutCle) holds the first values of part 1 and their
// accents, at most largeur (10) of each, those primaries packed as in the
// head below (tete), and how many values part 1 holds (longueur). A list
// whose entries are made of known pieces (a word, blanks, a number) puts an
// entry's start together from its pieces' (prolonger), without the entry
// being written.
//
// The head (tete_cle) is the first 10 values of the key in one 64-bit
// number, 6 bits each (every value is below 64; 10 is as many as 64 bits
// hold), the first value in the highest bits and the 4 top bits 0: two
// heads compare as the first 10 values of the two keys. A key whose part 1
// holds 10 values or more has its first 10 primary ranks as its head; a
// shorter one goes on with its 0 and its accents, then 0s. A sort compares
// the heads, made once per entry, and whole keys only where two entries
// have the same head (a word in capitals and in small letters, two long
// words alike in their first 10 letters): a word list or thirty thousand
// pupils' names sort at once.
#include <QString>
#include <QStringView>

#include <cstdint>
#include <vector>

class QCollator;

namespace core {

class ListeTextes;

struct DebutCle {
    static constexpr int largeur = 10;
    // (one more place than kept: a last character may give two values)
    uint8_t primaires[largeur + 1]; // the first values of the key's part 1
    uint8_t accents[largeur + 1];   // the accent value that goes with each
    uint8_t n = 0;              // values kept, at most largeur
    int32_t longueur = 0;       // values of the whole part 1
    bool rapide = true;         // false: no key, compared by the system collation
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

// The head of a key from its start (which has a key: rapide).
inline uint64_t tete_cle(const DebutCle &debut)
{
    constexpr int largeur = DebutCle::largeur;
    // A long key's head is its first primaries, packed as they were added.
    if (debut.longueur >= largeur)
        return debut.tete;
    // A short key: its primaries, the 0, then its accents.
    const int primaires = debut.longueur;
    uint64_t tete = debut.tete << 6;
    for (int place = primaires + 1; place < largeur; ++place) {
        const int accent = place - primaires - 1;
        tete = (tete << 6) | (accent < primaires ? debut.accents[accent] : 0);
    }
    return tete;
}

// The head of a text's key; false when the text has none.
bool tete_cle(QStringView texte, uint64_t &tete);

// A text's whole key, added at the end of a buffer shared by the keys of a
// list; false (the buffer as it was) when the text has none.
bool cle_rapide(QStringView texte, std::vector<char16_t> &tampon);

// The system's French collation (case ignored, signs compared), checked at
// first use; nullptr when the system lacks its collation data and would
// order by code point ("é" after "z", "E" apart from "e"). With none, texts
// have no key.
const QCollator *collation_francaise();

// One character as base letters (case folded, accent removed, ligatures
// spread out) added to `base`, and the rank of its accent (part 3 above, 8
// for any other mark) added to `accents` for each.
void decomposer(QChar caractere, QString &base, QString &accents);

} // namespace core
