#pragma once
// Saving a pending result (enregistrer_resultats), the pupil code and the
// progression file "<base>.pro".
//
// Progression record, 36 bytes, appended only, locked while written:
//   0 nom 20 bytes (as in the group file)  20 efficacite int32 (0..300)
//   24 nom_groupe 12 bytes (group file name, blank padded)
#include "etat.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <functional>

namespace core {

class VerrouGroupe;

constexpr int TAILLE_PROGRESSION = 36;

struct FicheProgression {
    QString nom;        // 20 characters
    int32_t efficacite = 0;
    QString nom_groupe; // 12 characters, blank padded
};

QByteArray progression_vers_octets(const FicheProgression &f);
FicheProgression progression_depuis_octets(const QByteArray &octets);

// The program-wide record filled before each append.
FicheProgression &fiche_progression();

// Path of the current group's progression file (dossier_programme + base + ".pro").
QString chemin_progression(const QString &groupe = QString());

// Appends one record for fiche_eleve in groupe_courant (efficiency limited to
// 0..300), the new record locked while written. The caller holds the group
// file (`groupe`, taken and still there): a deletion of the group, which
// removes the progression file while it holds the group, then comes wholly
// before or wholly after, and no progression file outlives its group. Locks
// are always taken in that order, the group's then the progression
// record's, so that two machines never wait for each other. False after a
// failure: the group file is let go, then the message is shown.
bool ajouter_progression(VerrouGroupe &groupe);

// Called by a save between its two writes, the pupil's record written in
// place and the progression record not yet appended, the group file held.
// Empty in the program; a test holds the save there to try a deletion of the
// group at that very point.
std::function<void()> &entre_les_deux_ecritures();

// The records of a group's progression file for one pupil (20-character
// name) of that group, in file order. False when the file cannot be read.
bool lire_progression(const QString &nom, const QString &groupe, QList<int32_t> &efficacites);

// Pupil code: sum of the Windows-1252 codes of nom (20 characters) followed
// by the group file name, less the first character, plus valeur_installation.
int32_t code_eleve(const QString &nom, const QString &groupe);

// The whole save dialogue (question, naming a new pupil, pupil code with
// three tries, write in place, progression record, confirmation). Runs
// whatever resultats_en_attente holds; callers test it first. Returns true
// when the record and its progression record were written; the confirmation
// is shown only then. After a file failure (one message naming its cause:
// full disk, protected folder, group file held elsewhere or gone), or when
// the question went without an answer (SANS_REPONSE), the result stays
// pending and *a_reprendre is true: the caller keeps the pupil and the
// result, for the pupil to try again or leave.
bool enregistrer_resultats(bool *a_reprendre = nullptr);

} // namespace core
