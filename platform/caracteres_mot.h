#pragma once
// The word characters shared by the main program and the authoring utility,
// so that what the utility writes splits into the words the program reads:
// digits, A-Z, a-z, the Latin-1 letters but × Ø Þ å ÷ ø, the apostrophe and
// the hyphen-minus. Everything else (œ, Œ, the typographic apostrophe,
// guillemets, blanks...) separates words.
#include <QChar>
#include <QString>

namespace plateforme {

bool est_caractere_mot(QChar c);
// The 122 characters, in the order of their table.
QString caracteres_mot();

} // namespace plateforme
