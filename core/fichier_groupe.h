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
// folder. A missing group file is never created here, neither by a read nor
// by an add or a save: the group was deleted elsewhere, and only the group
// window's "Créer" (and the prepared folder's default group) makes one.
// Failures show a French message box and leave the state as it was.
#include "etat.h"

#include "platform/enregistrements.h"

#include <QByteArray>
#include <QString>
#include <cerrno>

namespace core {

constexpr int TAILLE_FICHE = 92;
constexpr int LARGEUR_NOM = 20;
// Where each figure lies in a record, for the readers that take a few fields
// of every record without making each record whole.
constexpr int POS_VITESSE = 20;
constexpr int POS_COMPREHENSION = 24;
constexpr int POS_EFFICACITE = 28;
constexpr int pos_note(int k) { return 32 + 2 * (k - 1); } // k from 1 to 15
constexpr int pos_freq(int k) { return 62 + 2 * (k - 1); }

// Record <-> bytes.
QByteArray fiche_vers_octets(const FicheEleve &f);
FicheEleve fiche_depuis_octets(const QByteArray &octets);
// A record whose first byte is 0 holds no pupil.
bool fiche_vide(const FicheEleve &f);

// A name as stored: cut or filled with blanks to 20 characters.
QString nom_stocke(const QString &nom);
// The 20-character name of a record given as its bytes, written into
// NOM[0..19] (the lists write thirty thousand names into one buffer).
void nom_fiche(const char *enregistrement, char16_t *nom);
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
// erreur=.." box; returns false. A group file that is gone: false, and the
// user is told so once (signaler_groupe_disparu).
bool chercher_eleve(const QString &nom);

// `nom` as typed: while it is blank, is used by a record of the group file
// or cannot be a file name, tells the pupil and asks for another name; a
// name cut to 20 characters is shown cut. The final name (20 characters)
// ends in `nom` and in fiche_eleve.nom; 20 blanks means the pupil gave up
// (typed nothing).
// False after a file failure (message shown).
bool verifier_nom_unique(QString &nom);

// Pupil counts are 16-bit: a group file holds at most this many records.
constexpr int MAX_ELEVES_GROUPE = 32767;

// Appends fiche_eleve after the last whole record: the record whole or
// nothing. A blank name appends nothing (returns false without a message).
// The group must still be there under its name: a group file is never
// created here. False after a failure (message shown: the cause, or "ce
// groupe n'existe plus", or a group already holding MAX_ELEVES_GROUPE
// pupils). With nom_pris: nothing is appended when a record already bears
// the name (checked while the file is held), and *nom_pris tells so, without
// a message; it is false after any other outcome.
bool ajouter_eleve(bool *nom_pris = nullptr);

// Rewrites the group file without the records named `nom` and without empty
// records, through a temporary file renamed over it in one step.
bool supprimer_eleve(const QString &nom);

// The message for a group file that is no longer there: another machine
// deleted the group since it was chosen here.
QString message_groupe_disparu(const QString &groupe);
// The message of a start whose default group (named in defaut.dat) is no
// longer there: the program opens on its own group instead, and another
// default group can be chosen in the preferences.
QString message_groupe_defaut_disparu(const QString &groupe);
// Tells the user that the group (default: the current group) is gone, once
// for each command of the user: the reads that one command chains (the group
// list closing, the means, then the pupil list) say it once, not once each;
// the next command (a click on a name, a menu entry, a button) says it
// again. A later read that finds the group there again clears the note.
void signaler_groupe_disparu(const QString &groupe = QString());
// The message for names left out because the group is full (`refuses` of them).
QString message_groupe_complet(const QString &groupe, qint64 refuses);

// Several machines write one group file: appends, in-place saves, rewrites
// and deletions each hold the whole file locked (open-file-description lock)
// for the time of their write, so that two appends never take the same
// record, a rewrite never drops a record written meanwhile and a deletion
// never comes between a lock and its write. The lock is waited for a short
// while; a file replaced by a rewrite while waiting is opened again. The file
// is never created: a group deleted meanwhile stays deleted.
class VerrouGroupe
{
public:
    explicit VerrouGroupe(const QString &chemin);
    ~VerrouGroupe();
    VerrouGroupe(const VerrouGroupe &) = delete;
    VerrouGroupe &operator=(const VerrouGroupe &) = delete;
    bool tenu() const { return m_fichier.ouvert(); }
    // The held file, to read and write through the locked descriptor.
    plateforme::FichierEnregistrements &fichier() { return m_fichier; }
    // Lets the file go early: no message box is shown while it is held, so
    // that a box left open never holds back the other machines.
    void liberer();
    // Why the file is not held: the system error; ENOENT when the group is
    // gone, EAGAIN when another machine kept it all the while.
    int erreur() const { return m_erreur; }
    bool disparu() const { return m_erreur == ENOENT; }
    // Tells the user why the group file (default: the current group) could not
    // be taken: gone, busy elsewhere, or the file error with its cause. A
    // write stopped because the group is gone always says so: the user's
    // add or save did not happen.
    void signaler(const QString &groupe = QString()) const;

private:
    plateforme::FichierEnregistrements m_fichier;
    int m_erreur = 0;
};

// All records of a group file (empty records included), for the pupil lists.
// False when the file cannot be read (errno tells why; ENOENT when the group
// is gone). A missing file is never created: a read does not bring back a
// group deleted elsewhere.
bool lire_fiches(const QString &groupe, QList<FicheEleve> &fiches);
// The same for adding and saving, which read the names before they write,
// telling the user when the file cannot be read (an empty list would look
// like a group without pupils) or is gone: the write it stops is the user's,
// so a group that is gone is said every time.
bool lire_fiches_ou_signaler(const QString &groupe, QList<FicheEleve> &fiches);

// The same records as bytes, record k at (k - 1) x TAILLE_FICHE, for the
// readers that take a few fields of every record of a long group (the
// lists, the means, the export) without making each record whole.
bool lire_octets_groupe(const QString &groupe, QByteArray &octets);
// The same for the commands that only read a group, telling the user when
// the file cannot be read; a group that is gone is told once
// (signaler_groupe_disparu). False then, with no record and errno kept
// (ENOENT for a group that is gone).
bool lire_octets_groupe_ou_signaler(const QString &groupe, QByteArray &octets);

} // namespace core
