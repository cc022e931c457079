#pragma once
// The group results file "<group>.qtx": one 92-byte record per pupil, no
// header, found by name. The program keeps one record in memory, etat().fiche_eleve.
//
// Layout of a record (little-endian):
//   0  nom            20 bytes, Windows-1252, blank padded (first byte 0 = empty record)
//   20 vitesse        int32     24 comprehension int32     28 efficacite int32
//   32 notes(1..15)   15 x int16
//   62 freq(1..15)    15 x int16
//
// Every operation works on the file of etat().groupe_courant in the program
// folder; a missing group file is created empty when opened. Failures show a
// French message box and leave the state as it was.
#include "etat.h"

#include <QByteArray>
#include <QString>

namespace core {

constexpr int TAILLE_FICHE = 92;
constexpr int LARGEUR_NOM = 20;

// Record <-> bytes.
QByteArray fiche_vers_octets(const FicheEleve &f);
FicheEleve fiche_depuis_octets(const QByteArray &octets);
// A record whose first byte is 0 holds no pupil.
bool fiche_vide(const FicheEleve &f);

// A name as stored: cut or filled with blanks to 20 characters.
QString nom_stocke(const QString &nom);
// The group base: the group file name without its last four characters (".qtx").
QString base_groupe(const QString &groupe);
// Full path of a group file (the current group when empty).
QString chemin_groupe(const QString &groupe = QString());

// A name that becomes part of a file name (pupil flag files, group files):
// refused when it holds a path separator, "..", a control character or one
// of \ / : * ? " < > |. Empty message when the name is acceptable. The rule
// lives in the platform layer, which the authoring utility shares.
QString refus_nom_fichier(const QString &nom);

// fiche_eleve emptied for the unsaved pupil: "nouveau" padded to 20, every
// number 0; nombre_mesures back to 0 with it.
void vider_fiche_eleve();

// Loads the first record named exactly `nom` (20 characters) into fiche_eleve,
// caps vitesse at 30000 and sets nombre_mesures. No record: fiche_eleve empty
// (20 zero bytes, every number 0). Failure: the "eleve=...-fname=... ligne=..
// erreur=.." box; returns false.
bool chercher_eleve(const QString &nom);

// `nom` as typed: while it is blank, is used by a record of the group file
// or cannot be a file name, tells the pupil and asks for another name; a
// name cut to 20 characters is shown cut. The final name (20 characters)
// ends in `nom` and in fiche_eleve.nom; 20 blanks means the pupil gave up
// (typed nothing).
// False after a file failure (message shown).
bool verifier_nom_unique(QString &nom);

// Appends fiche_eleve after the last whole record. A blank name appends
// nothing (returns false without a message). False after a file failure.
// With nom_pris: nothing is appended when a record already bears the name
// (checked while the file is held), and *nom_pris tells so, without a message.
bool ajouter_eleve(bool *nom_pris = nullptr);

// Rewrites the group file without the records named `nom` and without empty
// records, through a temporary file renamed over it in one step.
bool supprimer_eleve(const QString &nom);

// Several machines write one group file: appends, in-place saves and
// rewrites each hold the whole file locked (open-file-description lock) for
// the time of their write, so that two appends never take the same record and
// a rewrite never drops a record written meanwhile. The lock is waited for a
// short while; a file replaced by a rewrite while waiting is opened again.
class VerrouGroupe
{
public:
    explicit VerrouGroupe(const QString &chemin);
    ~VerrouGroupe();
    VerrouGroupe(const VerrouGroupe &) = delete;
    VerrouGroupe &operator=(const VerrouGroupe &) = delete;
    bool tenu() const { return m_fd >= 0; }
    // Lets the file go early: no message box is shown while it is held, so
    // that a box left open never holds back the other machines.
    void liberer();
    // The file error number (numero_erreur_fichier) when the lock is not held.
    int numero_erreur() const { return m_numero; }
    // Tells the user why the group file could not be taken (busy elsewhere,
    // or the file error).
    void signaler() const;

private:
    int m_fd = -1;
    int m_numero = 0;
    bool m_occupe = false;
};

// All records of a group file (empty records included), for the pupil lists.
// False when the file cannot be read.
bool lire_fiches(const QString &groupe, QList<FicheEleve> &fiches);
// The same, telling the user when the file cannot be read (an empty list
// would look like a group without pupils).
bool lire_fiches_ou_signaler(const QString &groupe, QList<FicheEleve> &fiches);

} // namespace core
