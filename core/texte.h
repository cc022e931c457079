#pragma once
// The text model's first steps and its character rules: the word characters,
// case changes one character at a time, the spacing tidy-up of a reading text
// and its sentence count (the gate of every exercise menu).
//
// Texts are taken as the file has them (CR LF line ends); a bare LF works too.
#include <QChar>
#include <QString>
#include <array>
#include <cstdint>

namespace core {

// The 124 word characters: digits, A-Z, a-z, the Latin-1 letters but
// × Ø Þ å ÷ ø, the ligatures Œ and œ, the apostrophe and the hyphen-minus.
// Everything else (the typographic apostrophe, guillemets, blanks...)
// separates words.
bool est_caractere_mot(QChar c);
// The same test as a table of the first 256 characters, for the loops over
// every character of a text: c is a word character when c < 256 and
// mots_latin1()[c] is true, or when c is Œ or œ
// (plateforme::est_ligature_oe).
const std::array<bool, 256> &mots_latin1();

// Case changes of one character at a time: a character never becomes two
// (ß stays ß, where QString::toUpper would give "SS").
QChar minuscule(QChar c);
QChar majuscule(QChar c);
QString en_minuscules(const QString &texte);
QString en_majuscules(const QString &texte);
// The same changes for the first 256 characters, made once, for the loops
// that change the case of every word of a text (every word character lies
// below 256).
const std::array<char16_t, 256> &minuscules_latin1();
const std::array<char16_t, 256> &majuscules_latin1();

// A lower-case initial: Windows-1252 code 97 to 122 or 224 to 254.
bool est_initiale_minuscule(QChar c);

// Tidies the spacing: runs of blanks shrink to one blank, and a blank is put
// after , ; . ! : ? unless another of them or a blank follows (nothing after
// a final mark). Only the blank (code 32) counts: tabs and line breaks stay.
// Returns the new content of the text view; switches the wait cursor on and
// leaves it on (the caller puts it back).
QString normaliser_espaces(const QString &texte);

// Counts the sentences, sets nombre_phrases and returns it. Shows, with the
// warning picture, "La ponctuation de ce texte est absente !" when the text
// holds none of ? . ! ; (count 0), or "Ce texte n'est pas correct. Il faut
// des majuscules en début de phrase. etc..." when no sentence was found.
int16_t compter_phrases(const QString &texte);

} // namespace core
