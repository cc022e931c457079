#pragma once
// File failures as French messages with an error number and its cause.
#include <QString>

namespace core {

// The number a file message gives a system error (errno): 53 file not found,
// 76 path not found, 70 permission denied or file in use, 61 disk full,
// 75 path/file access error, 58 file already exists, 57 device error otherwise.
int numero_erreur_fichier(int erreur_systeme);

// Shows "<quoi> : <nom> (erreur=<n> : <cause>)." in a plain message box, the
// number and the cause those of the system error.
void signaler_echec_fichier(const QString &quoi, const QString &nom, int erreur_systeme);

} // namespace core
