#pragma once
// The values the start-up computes before any window shows.
#include <QSize>
#include <QString>

namespace core {

// Screen height / 7590 twips, times 0.917 when the single-precision ratio
// width / height is below 1.33.
double calculer_facteur_echelle(const QSize &ecran_twips);
// "4.06.0003" for 4, 6, 3.
QString texte_version(int majeure, int mineure, int revision);
// The program folder always ends with "/".
QString dossier_programme_depuis(const QString &chemin);

// Removes the temporary files that interrupted saves left in the program
// folder, its sub-folders (the groups' text folders) and the edition folder.
void supprimer_sauvegardes_interrompues();

} // namespace core
