#pragma once
// Pupil-working flags: "flags/<pupil><group base>.flg" in the program folder,
// 20-byte records, records 1 and 2 holding "drapeau fichier". The program
// holding a pupil keeps the file open with record 2 locked (open-file-
// description lock); another program's claim then fails with the busy
// message. A flag file is deleted only by its holder, or after taking its lock.
#include <QByteArray>
#include <QString>
#include <cstdint>

namespace core {

constexpr int TAILLE_DRAPEAU = 20;

// The flag file of a pupil (blanks around the name dropped) of a group file.
// A name that cannot be a file name (refus_nom_fichier) is refused with that message.
QString chemin_drapeau(const QString &eleve, const QString &groupe);
// One record as written: length 15 (0F 00), "drapeau fichier", 3 zero bytes.
QByteArray enregistrement_drapeau();

// Claims the pupil: 0 when this program now holds the flag (or the claim was
// skipped by sauter_drapeau = -1 with no flag file), -1 after the busy
// message. A flag this program still holds is released first;
// sauter_drapeau is back to 0 after every claim.
int16_t poser_drapeau(const QString &eleve, const QString &groupe);

// Releases the pupil's flag: the held flag is deleted and closed; a flag
// file nobody holds is deleted; one held by another program is left alone.
void effacer_drapeau(const QString &eleve, const QString &groupe);

// Deletes a flag file when no program holds it; true when it is gone.
// (Group management removes stale flags this way.) Only a regular file is
// deleted, and a link is never followed.
bool effacer_drapeau_libre(const QString &chemin);

// Whether another program holds the pupil's flag (the busy message is then
// shown). Claims nothing and leaves sauter_drapeau as it is: a missing flag
// file stays missing.
bool eleve_occupe(const QString &eleve, const QString &groupe);

// Releases whatever flag this program holds (deleted, then closed).
void liberer_drapeau_tenu();

// The flag this program holds (empty when none).
QString drapeau_tenu();

// Creates the folder "flags" in the program folder when missing.
bool creer_dossier_drapeaux();

} // namespace core
