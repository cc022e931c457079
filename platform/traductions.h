#pragma once
// What Qt words itself (the file and font choosers, the menu of a text box)
// in French, as the rest of the programs.
class QCoreApplication;

namespace plateforme {

// Installs Qt's own French translations (qtbase_fr, from Qt's translations
// folder) with the few words that catalogue lacks, and takes French as the
// language in which Qt names kinds of files. Without the catalogue on the
// machine, most of Qt's words stay English.
void traduire_qt(QCoreApplication &application);

} // namespace plateforme
