#pragma once
// The lists a teacher prepares for one text ("<text name less 4
// characters>" + extension) and the flashed-words list ".fsh" among them,
// read by the flashed words and the word memory game.
#include <QString>
#include <QStringList>

namespace cadre {

// Path of the current text's list file with that extension (".fsh",
// ".da1"...): in the group's text folder when bibliotheque_groupe is 1, else
// in the program folder, the names matched whatever their case. Empty when
// the text's name is too short to give one.
QString chemin_liste_du_texte(const QString &extension);

// The first ten fields of a flashed-words list, from its bytes; empty when
// it holds fewer than ten (then the list is not used).
QStringList mots_liste_flash(const QByteArray &octets);

// Reads the current text's ".fsh" list. With ten fields or more, gives its
// first ten and also puts them into entries 1 to 10 of series_identiques; a
// missing, unreadable or short file gives an empty list, silently.
QStringList lire_liste_flash();

} // namespace cadre
