#pragma once
// Group means for the pupil results window, and the export "<base>.xls"
// (tab-separated, Windows-1252, each line ends with TAB CR LF).
#include <QByteArray>
#include <QString>
#include <array>
#include <cstdint>

namespace core {


struct MoyennesGroupe {
    int32_t comprehension = 0;
    int32_t vitesse = 0;
    int32_t efficacite = 0;
    std::array<int32_t, 16> notes{};     // 1..14 used
    std::array<int32_t, 16> effectifs{}; // 1..14 used
};

// Filled by calculer_moyennes_groupe; read by the results window.
MoyennesGroupe &moyennes_groupe();

// The three group labels of the results window "resultats" (eff_gr,
// vitesse_gr, compreh_gr), kept in the model; the window shows them.
struct EtiquettesGroupe {
    QString eff_gr;
    QString vitesse_gr;
    QString compreh_gr;
};
EtiquettesGroupe &etiquettes_groupe();

// Reads every record of the group file `groupe` (a file name in the program
// folder) into its own buffer (fiche_eleve is not touched), fills
// moyennes_groupe, nombre_eleves and, when the file has records, the labels.
// False after a file failure (message shown; means and labels unchanged). A
// group file that is gone counts as an empty group, after the user was told
// once (signaler_groupe_disparu); false too. The file is never created.
bool calculer_moyennes_groupe(const QString &groupe);

// Header line of the export.
QByteArray entete_export();
// Path of the export of groupe_courant.
QString chemin_export();

// Writes the export of the group file `groupe`, named after groupe_courant,
// and sets nombre_eleves. False after a failure (message shown); a group file
// that is gone writes nothing (the user told once).
bool exporter_resultats_groupe(const QString &groupe);

} // namespace core
