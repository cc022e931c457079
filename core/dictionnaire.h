#pragma once
// The word list of the current text, with each word's frequency and length,
// as the word-list window shows it in three orders.
#include "cle_tri.h"
#include "liste_textes.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

namespace core {

// The lists of the word-list window: three hidden lists, index for index, and
// the shown list, kept sorted (French order). The window owns one of these and
// mirrors liste3; the frequencies live on between calls.
//
// The shown list is kept as the order of its entries and the form they are
// written in: its lines are written when a window shows them (liste3), not
// each time the list is built or sorted again.
struct ListesDictionnaire {
    ListeTextes liste1;  // the distinct words
    QList<int> liste2;   // their frequency
    QList<int> liste4;   // their length

    enum class Forme { alphabetique, frequence, longueur };
    Forme forme3 = Forme::alphabetique;
    std::vector<int32_t> ordre3; // the words of liste1 in the shown order
    // The start of each word's sort key, made with liste1.
    std::vector<DebutCle> cles1;

    // The shown list, line by line.
    QStringList liste3() const;
};

// Mode "ini" rebuilds liste1, liste2 and liste4 from etat().listemot (words in
// capitals when dictionnaire_majuscules is 1, the word "T" skipped) and orders
// liste3 in alphabetical form; "alpha" orders it again in alphabetical form
// (word padded to 25 characters, then " n"); "frequence" as "03 word"; any
// other mode (the window passes "long") by length, "04 word".
void construire_dictionnaire(const QString &mode, ListesDictionnaire &listes);

} // namespace core
