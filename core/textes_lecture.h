#pragma once
// Reading-text files: plain Windows-1252 text, CR LF line ends, read whole.
// A file is accepted up to 1700 bytes, not counting a final CR LF (so that a
// saved text of 1699 characters opens again); under 100 bytes a warning.
#include <QString>

namespace core {

constexpr int TAILLE_MAXI_TEXTE = 1700;
constexpr int TAILLE_MINI_TEXTE = 100;

// Reads the file into texte_courant (empty when refused or unreadable, after
// the message; no message for the bare start text "intro.txt"). A bare file
// name is taken in the program folder. True when a text was read.
bool charger_texte(const QString &chemin);

// Writes texte followed by CR LF, asking "Ecraser le fichier existant ?"
// before replacing a file. The file is locked whole while a temporary copy
// is renamed over it. True only when the file was written.
// The ending of a file name that belongs to the program's own data files
// (".qtx", ".pro", ".dat"...), whatever its case; empty for any other name.
// A reading text is never saved under such a name: it would replace a group,
// the settings or a word list.
QString extension_reservee(const QString &chemin);

bool ecrire_texte(const QString &chemin, const QString &texte);

} // namespace core
