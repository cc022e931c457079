#pragma once
// Folders. There is no current folder and no drive: every path is built from
// the program folder or the data folder. Both can be replaced by tests.
#include <QString>

namespace plateforme {

// Folder of the running executable, without a trailing separator.
QString dossier_executable();
// The common data folder (the user's data folder here), ending with "/";
// empty when the system gives none.
QString dossier_donnees_commun();

// Tests point the program at folders of their own.
void remplacer_dossier_executable(const QString &dossier);
void remplacer_dossier_donnees(const QString &dossier);
void retablir_dossiers();

// Teachers copy files from Windows machines: a fixed file name is found in
// its folder whatever its case. Gives the existing path, or the folder joined
// with the name as given when no such file exists.
QString chemin_sans_casse(const QString &dossier, const QString &nom);

// A file the setup installs for every account (the help pages), given by its
// path under a data folder ("ostrade/Pyx32fr/aide_pyx32fr.html"): the
// account's own data folder first, then the machine's shared data folders,
// then the program folder's copy (its bare name there). Gives the path under
// the account's data folder when no copy exists anywhere.
QString chercher_fichier_installe(const QString &relatif);

} // namespace plateforme
