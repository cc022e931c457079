#pragma once
// Settings files of the program folder and their readers, plus the group
// library check.
//   passe.dat     100-byte records 1..7, each: type tag int16 (2), value int16
//   pw.dat        " <code> " CR LF
//   consigne.dat, traduc.dat   " 0 " or " 1 " CR LF
//   defaut.dat    "<group>.qtx" CR LF
// Readers fall back to defaults and show nothing; they create a missing file
// empty, and never empty an existing one. Writers replace the whole file in
// one step (temporary file renamed over it).
#include <QByteArray>
#include <QString>
#include <array>
#include <cstdint>

namespace core {

constexpr int TAILLE_PREFERENCE = 100;

// The program's own group: the default group when defaut.dat names none,
// and the group a start falls back on when the default group is gone.
inline const QString GROUPE_INCONNU = QStringLiteral("inconnue.qtx");

// Path of a settings file in the program folder (found whatever its case).
QString chemin_reglage(const QString &nom);

void lire_option_consigne();   // consigne.dat -> afficher_consigne
void lire_mot_de_passe();      // pw.dat       -> code_professeur
void lire_preferences();       // passe.dat    -> the seven preference flags
void lire_option_liste();      // traduc.dat   -> option_liste_externe
void lire_groupe_defaut();     // defaut.dat   -> groupe_defaut

// Writers for the preferences and password windows. Values of passe.dat
// records 1..7 (index 0 unused). False when the file could not be written.
bool ecrire_preferences(const std::array<int16_t, 8> &valeurs);
bool ecrire_valeur_nombre(const QString &nom_fichier, int64_t valeur); // " n " CR LF
bool ecrire_valeur_texte(const QString &nom_fichier, const QString &texte); // text CR LF

// One passe.dat record: type tag 2, the value, zero padding to 100 bytes.
QByteArray enregistrement_preference(int16_t valeur);

// Sets bibliotheque_groupe and legende_bib() from the current group's text
// folder (program folder + group base).
void verifier_bibliotheque();
// True when that folder holds at least one file that is not hidden.
bool bibliotheque_non_vide();
// Caption of the main window's library menu "bib", kept in the model.
QString &legende_bib();

} // namespace core
