#pragma once
// Splitting a string into words and drawing from a pool: the plain functions
// that the exercise windows share. They work on the model text (CR LF line
// ends), never on what a text widget returns.
#include <QList>
#include <QString>
#include <QStringList>

namespace cadre {

// Splits a string into its maximal runs of word characters, in text order.
// Apostrophes and hyphens belong to words: "l'école" and "peut-être" are one
// word each, and a dash between blanks is a word of one character.
QStringList lister_mots(const QString &texte);

// Position (from 0) of the pick-and-remove draw among m entries still
// counted: floor(r x (m - 1)), the product in single precision. While more
// than one entry is counted the last one is never taken; with one entry it
// is taken.
int position_tirage_avec_retrait(int m, double r);

// Takes an entry of the pool with one draw of the program's generator and
// removes it. The pool must not be empty.
template <class T>
T tirage_avec_retrait(QList<T> &pioche);
QChar tirage_avec_retrait(QString &pioche);

} // namespace cadre
