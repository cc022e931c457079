#pragma once
// The interface font police_ecran, stored per machine in screen.dat of the
// edition folder (user's data folder + "ostrade/Pyx32fr/" for the French
// edition): one line, the font name followed by CR LF, Windows-1252.
#include <QString>
#include <QStringList>

namespace core {

// Edition folder name of a language ("Français" -> "Pyx32fr"); empty for a
// language without one.
QString nom_dossier_edition(const QString &langue);
// dossier_donnees + "ostrade/" + edition folder + "/"; empty when no data
// folder is known or the language has no edition folder.
QString dossier_edition();
// screen.dat in the edition folder (found whatever its case); empty as above.
QString chemin_police();

// Sets police_ecran from screen.dat, or "Arial" when the file is missing,
// empty, unreadable or names no installed font (exact name, case counts).
void lire_police();
// The font the texts are shown and printed in: police_ecran, or "Arial"
// before one is set.
QString police_texte();

// Writes police_ecran into screen.dat, creating the missing folders; a write
// that cannot be done leaves the file as it was. Reports nothing.
void enregistrer_police();

// The installed screen fonts; tests may give their own list (empty: the system's).
QStringList polices_installees();
void remplacer_polices_installees(const QStringList &polices);

} // namespace core
