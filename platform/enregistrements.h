#pragma once
// Record files: fixed-size records numbered from 1, no header, little-endian
// integers. Several machines may open one file on a shared folder, so a file
// can lock one record or the whole file (open-file-description locks, which
// stay with this open file and do not drop when another descriptor closes).
#include <QByteArray>
#include <QString>
#include <cstdint>
#include <functional>
#include <sys/types.h>

namespace plateforme {

class FichierEnregistrements
{
public:
    FichierEnregistrements(const QString &chemin, int taille_enregistrement);
    ~FichierEnregistrements();
    FichierEnregistrements(const FichierEnregistrements &) = delete;
    FichierEnregistrements &operator=(const FichierEnregistrements &) = delete;

    // Opens for reading and writing; creates a missing file when asked to.
    bool ouvrir(bool creer = true);
    bool ouvert() const { return m_fd >= 0; }
    void fermer();

    // Whole records in the file.
    int64_t nombre() const;
    // Record n (from 1); past the end of the file it reads as zeros.
    QByteArray lire(int64_t n) const;
    // Every whole record, in one read of the file from its start: record k
    // is bytes (k - 1) x size to k x size of the result. A torn last record
    // is left out.
    QByteArray lire_tout() const;
    // The same for a caller that writes the records back into a new file:
    // false (errno set) when the system could not read them all, so that no
    // record left unread is written back as zeros.
    bool lire_tout(QByteArray &octets) const;
    // Writes record n whole (the data is cut or zero-filled to the record
    // size). All of it or nothing: a write that fails half-way (a full disk)
    // leaves the file cut back to its length before, never a torn record.
    // The caller holds the lock that keeps others from writing past it.
    bool ecrire(int64_t n, const QByteArray &donnees);
    // Appends whole records after the last whole one (a torn tail is written
    // over), all of them in one write or none, as ecrire does.
    bool ajouter(const QByteArray &enregistrements);
    // Cuts the file to the given number of records.
    bool tronquer(int64_t nombre_enregistrements);

    // Non-blocking locks; false when another holder has the range.
    bool verrouiller(int64_t n);
    bool deverrouiller(int64_t n);
    bool verrouiller_tout();
    bool deverrouiller_tout();

    const QString &chemin() const { return m_chemin; }
    int taille() const { return m_taille; }
    int descripteur() const { return m_fd; }

private:
    bool ecrire_entier(int64_t debut, const QByteArray &octets);
    bool verrou(int type, int64_t debut, int64_t longueur);
    QString m_chemin;
    int m_taille;
    int m_fd = -1;
};

// Writes a byte range on any open descriptor whole, going on after
// interruptions; false when a part could not be written (errno tells why).
// Every write of the programs into their files goes through here.
bool ecrire_plage(int fd, int64_t debut, const char *octets, int64_t taille);

// Tests: every write of ecrire_plage goes to this function, which answers as
// the system's pwrite does (bytes written, or -1 with errno set), until it is
// reset with nullptr.
using Ecriture = std::function<ssize_t(int fd, const char *octets, size_t taille, off_t position)>;
void remplacer_ecriture(Ecriture ecriture);

// True when the descriptor still names the file at this path: a lock taken on
// a file that was deleted (or replaced) between the open and the lock
// protects nothing.
bool meme_fichier(int fd, const QString &chemin);

// Non-blocking lock of a byte range on any open descriptor (length 0: to the end).
bool verrouiller_plage(int fd, int64_t debut, int64_t longueur, bool ecriture = true);
bool deverrouiller_plage(int fd, int64_t debut, int64_t longueur);

// Little-endian fields of a record.
int16_t lire_i16(const QByteArray &b, int position);
int32_t lire_i32(const QByteArray &b, int position);
void ecrire_i16(QByteArray &b, int position, int16_t v);
void ecrire_i32(QByteArray &b, int position, int32_t v);
// Fixed-width name: Windows-1252, cut or filled with blanks to the width.
QString lire_nom(const QByteArray &b, int position, int largeur);
void ecrire_nom(QByteArray &b, int position, int largeur, const QString &nom);

} // namespace plateforme
