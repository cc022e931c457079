#pragma once
#include <QString>

namespace lanceur {

// Absolute path of the main program beside the launcher's own executable.
QString chemin_programme_principal(const QString &dossier_lanceur);

// Starts the main program without arguments and without waiting for it.
// Returns whether it started; the launcher ignores the answer.
bool demarrer(const QString &chemin_programme);

} // namespace lanceur
