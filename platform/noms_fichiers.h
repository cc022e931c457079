#pragma once
// Names that the programs turn into file names (pupils, groups, instruction
// files), and the cause of a refused file operation, in the words that both
// the main program and the authoring utility show.
#include <QString>

namespace plateforme {

// A name that becomes part of a file name in the program folder: refused
// when it holds a path separator, "..", a control character, one of
// \ / : * ? " < > | or a letter that Windows-1252 cannot hold. The message
// names the character at fault; empty when the name is acceptable.
QString refus_nom_fichier(const QString &nom);

// Why the system refused a file operation (errno), for people: "disque
// plein", "dossier protégé en écriture", "fichier verrouillé par un autre
// poste", "fichier introuvable"...
QString cause_erreur_fichier(int erreur_systeme);

} // namespace plateforme
