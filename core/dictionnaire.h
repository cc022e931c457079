#pragma once
// The word list of the current text, with each word's frequency and length,
// as the word-list window shows it in three orders.
#include <QList>
#include <QString>
#include <QStringList>

namespace core {

// The lists of the word-list window: three hidden lists, index for index, and
// the shown list, kept sorted (French order). The window owns one of these and
// mirrors liste3; the frequencies live on between calls.
struct ListesDictionnaire {
    QStringList liste1;  // the distinct words
    QList<int> liste2;   // their frequency
    QList<int> liste4;   // their length
    QStringList liste3;  // the shown entries, sorted
};

// Mode "ini" rebuilds liste1, liste2 and liste4 from etat().listemot (words in
// capitals when dictionnaire_majuscules is 1, the word "T" skipped) and fills
// liste3 in alphabetical form; "alpha" refills liste3 in alphabetical form
// (word padded to 25 characters, then " n"); "frequence" as "03 word"; any
// other mode (the window passes "long") by length, "04 word".
void construire_dictionnaire(const QString &mode, ListesDictionnaire &listes);

} // namespace core
