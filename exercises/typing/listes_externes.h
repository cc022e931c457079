#pragma once
// The function-word lists a teacher prepares for one text with the
// authoring utility: "<text name less 4 characters>.da1" to ".da3", read
// from the program folder, or from the group's text folder when the
// library of the group is in use.
#include <QString>

namespace saisie {

// The text's base name (its file name less its last four characters);
// empty when the name is too short to have one.
QString base_nom_texte(const QString &nom_texte);

// File name of list n (1..3) of the current text, empty when the text name
// gives none.
QString nom_liste_externe(int n);
// Full path of that file (folder chosen by bibliotheque_groupe), empty when
// there is no file name.
QString chemin_liste_externe(int n);

// Reads a list file into the blank-framed form " word word ... word ":
// fields end at a comma or a line end, empty fields and lone blanks are
// skipped, words are lower-cased. False when the file cannot be read.
bool lire_liste_externe(const QString &chemin, QString &liste);

// The words of the list file, from its bytes.
QString liste_depuis_octets(const QByteArray &octets);

} // namespace saisie
