#pragma once
// Installation settings: the code of the initial teacher password and the
// installation value added to pupil codes. Nothing of them is built into the
// program: the setup step writes them once into "installation.dat" in the
// program folder, Windows-1252 text with CR LF lines:
//   code_professeur_initial=<whole number>
//   valeur_installation=<whole number>
// Blank lines and lines beginning with "#" are comments.
#include <QByteArray>
#include <QString>
#include <cstdint>

namespace core {

struct ReglagesInstallation {
    int32_t code_professeur_initial = 0;
    int32_t valeur_installation = 0;
};

// Path of the file in the program folder (found whatever its case).
QString chemin_installation();

// Reads the file's bytes; false when a key is missing or repeated, a value is
// not a whole 32-bit number, the code is not above 0, or an unknown key
// stands in it.
bool analyser_installation(const QByteArray &octets, ReglagesInstallation &r);

// Reads the file into code_professeur_defaut and valeur_installation. On
// failure the state is left alone and message holds a French explanation to
// show before the program ends.
bool lire_installation(QString *message = nullptr);

// The setup step: writes "installation.dat" into a program folder once, with
// the code of the initial password (computed as the program computes a
// typed password) and a random installation value from 1000 to 9999. An
// existing file is kept as it is, so that pupils' codes and the password
// stay what they were. The password must be plain printable ASCII and give
// a code above 0. The file appears whole or not at all, readable by every
// account. False with a French message when it cannot be written.
bool ecrire_installation(const QString &dossier, const QString &mot_de_passe, QString *message = nullptr);

} // namespace core
