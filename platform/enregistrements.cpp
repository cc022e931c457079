/*
 * Keeps fixed-size records in one file through a POSIX descriptor, at offsets (n - 1) x size,
 * using pread and pwrite so that no shared file position moves. Record writes pass through
 * ecrire_entier and then ecrire_plage, whose pwrite a test may replace. Locks are
 * open-file-description locks set without waiting. Free functions pack little-endian integers and
 * blank-filled Windows-1252 names into a record's bytes.
 */
#include "enregistrements.h"
#include "cp1252.h"

#include <QFile>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace plateforme {

// Reads a byte range whole, going on after interruptions; it stops at the end
// of the file or on an error, the rest of the buffer left as it was. False
// after an error (errno tells which), true at the end of the file.
static bool lire_plage(int fd, int64_t debut, char *octets, int64_t taille)
{
    int64_t lu = 0;
    while (lu < taille) {
        const ssize_t r = ::pread(fd, octets + lu, static_cast<size_t>(taille - lu), static_cast<off_t>(debut + lu));
        // An interrupted read is tried again on the same remaining range; a short read only moves
        // lu on.
        if (r < 0 && errno == EINTR)
            continue;
        if (r < 0)
            return false;
        // Zero bytes means the end of the file: the rest of the buffer keeps what the caller put
        // in it.
        if (r == 0)
            break;
        lu += r;
    }
    return true;
}

FichierEnregistrements::FichierEnregistrements(const QString &chemin, int taille)
    : m_chemin(chemin), m_taille(taille)
{
}

FichierEnregistrements::~FichierEnregistrements() { fermer(); }

bool FichierEnregistrements::ouvrir(bool creer)
{
    // Closing first keeps a second ouvrir from leaving the earlier descriptor open.
    fermer();
    const QByteArray nom = QFile::encodeName(m_chemin);
    int drapeaux = O_RDWR | O_CLOEXEC;
    if (creer)
        drapeaux |= O_CREAT;
    // O_CLOEXEC keeps the descriptor from programs started by this one; 0666 is reduced by the
    // process's umask.
    m_fd = ::open(nom.constData(), drapeaux, 0666);
    return m_fd >= 0;
}

void FichierEnregistrements::fermer()
{
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
}

int64_t FichierEnregistrements::nombre() const
{
    if (m_fd < 0)
        return 0;
    struct stat st;
    if (::fstat(m_fd, &st) != 0)
        return 0;
    // Integer division leaves a torn tail out: with 64-byte records, a 200-byte file holds 3.
    return st.st_size / m_taille;
}

QByteArray FichierEnregistrements::lire(int64_t n) const
{
    QByteArray b(m_taille, '\0');
    if (m_fd < 0 || n < 1)
        return b;
    // Record 3 of 64 bytes starts at byte 128; bytes past the end of the file stay zero.
    lire_plage(m_fd, (n - 1) * m_taille, b.data(), m_taille);
    return b;
}

QByteArray FichierEnregistrements::lire_tout() const
{
    // With no open file nombre gives 0, so the buffer is empty and nothing is read.
    const int64_t n = nombre();
    QByteArray b(n * m_taille, '\0');
    lire_plage(m_fd, 0, b.data(), b.size());
    // Read as zeros where the file shrank meanwhile, as lire does.
    return b;
}

bool FichierEnregistrements::lire_tout(QByteArray &octets) const
{
    octets.clear();
    if (m_fd < 0) {
        errno = EBADF;
        return false;
    }
    // The size asked here, not through nombre(): a failed look at the file
    // must not read as an empty one.
    struct stat st;
    if (::fstat(m_fd, &st) != 0)
        return false;
    QByteArray b(st.st_size / m_taille * m_taille, '\0');
    if (!lire_plage(m_fd, 0, b.data(), b.size()))
        return false;
    octets = std::move(b);
    return true;
}

bool FichierEnregistrements::ecrire_entier(int64_t debut, const QByteArray &octets)
{
    struct stat st;
    // The length before the write, to cut the file back to it on failure.
    if (::fstat(m_fd, &st) != 0)
        return false;
    if (ecrire_plage(m_fd, debut, octets.constData(), octets.size()))
        return true;
    // Put back to its length before: what the readers count as records stays
    // whole. Writes over existing bytes need no room and do not fail half-way.
    const int erreur = errno;
    struct stat apres;
    if (::fstat(m_fd, &apres) == 0 && apres.st_size > st.st_size) {
        int r;
        do {
            r = ::ftruncate(m_fd, st.st_size);
        } while (r < 0 && errno == EINTR);
    }
    // errno is put back to the write's error, which fstat or ftruncate may have changed.
    errno = erreur;
    return false;
}

bool FichierEnregistrements::ecrire(int64_t n, const QByteArray &donnees)
{
    if (m_fd < 0 || n < 1)
        return false;
    QByteArray b = donnees.left(m_taille);
    // With 64-byte records, 10 bytes of data get 54 zero bytes after them.
    if (b.size() < m_taille)
        b.append(QByteArray(m_taille - b.size(), '\0'));
    return ecrire_entier((n - 1) * m_taille, b);
}

bool FichierEnregistrements::ajouter(const QByteArray &enregistrements)
{
    if (m_fd < 0 || enregistrements.size() % m_taille != 0)
        return false;
    // After the last whole record: a 200-byte file of 64-byte records takes the new ones from byte
    // 192, over its torn tail.
    return ecrire_entier(nombre() * m_taille, enregistrements);
}

bool FichierEnregistrements::tronquer(int64_t nombre_enregistrements)
{
    return m_fd >= 0 && ::ftruncate(m_fd, static_cast<off_t>(nombre_enregistrements) * m_taille) == 0;
}

bool FichierEnregistrements::verrou(int type, int64_t debut, int64_t longueur)
{
    if (m_fd < 0)
        return false;
    if (type == F_UNLCK)
        return deverrouiller_plage(m_fd, debut, longueur);
    return verrouiller_plage(m_fd, debut, longueur);
}

bool FichierEnregistrements::verrouiller(int64_t n)
{
    return verrou(F_WRLCK, (n - 1) * m_taille, m_taille);
}
bool FichierEnregistrements::deverrouiller(int64_t n)
{
    return verrou(F_UNLCK, (n - 1) * m_taille, m_taille);
}
// Length 0 reaches to the end of the file, so records appended later are covered too.
bool FichierEnregistrements::verrouiller_tout() { return verrou(F_WRLCK, 0, 0); }
bool FichierEnregistrements::deverrouiller_tout() { return verrou(F_UNLCK, 0, 0); }

namespace {
Ecriture g_ecriture;
} // namespace

void remplacer_ecriture(Ecriture ecriture) { g_ecriture = std::move(ecriture); }

bool ecrire_plage(int fd, int64_t debut, const char *octets, int64_t taille)
{
    int64_t ecrit = 0;
    while (ecrit < taille) {
        const auto reste = static_cast<size_t>(taille - ecrit);
        const auto position = static_cast<off_t>(debut + ecrit);
        // An empty g_ecriture means no test replacement: the system's pwrite is used.
        const ssize_t r = g_ecriture ? g_ecriture(fd, octets + ecrit, reste, position)
                                     : ::pwrite(fd, octets + ecrit, reste, position);
        if (r < 0 && errno == EINTR)
            continue;
        if (r <= 0)
            return false;
        ecrit += r;
    }
    return true;
}

bool meme_fichier(int fd, const QString &chemin)
{
    struct stat a, b;
    // Same device and inode number means the same file, whatever path opened it.
    return ::fstat(fd, &a) == 0 && ::stat(QFile::encodeName(chemin).constData(), &b) == 0 && a.st_dev == b.st_dev
           && a.st_ino == b.st_ino;
}

static bool poser(int fd, short type, int64_t debut, int64_t longueur)
{
    struct flock fl = {};
    fl.l_type = type;
    fl.l_whence = SEEK_SET;
    fl.l_start = static_cast<off_t>(debut);
    fl.l_len = static_cast<off_t>(longueur);
    fl.l_pid = 0; // required for open-file-description locks
    int r;
    do {
        // F_OFD_SETLK does not wait: a range held by another open file makes fcntl fail at once.
        r = ::fcntl(fd, F_OFD_SETLK, &fl);
    } while (r < 0 && errno == EINTR);
    return r == 0;
}

bool verrouiller_plage(int fd, int64_t debut, int64_t longueur, bool ecriture)
{
    return poser(fd, ecriture ? F_WRLCK : F_RDLCK, debut, longueur);
}

bool deverrouiller_plage(int fd, int64_t debut, int64_t longueur)
{
    return poser(fd, F_UNLCK, debut, longueur);
}

int16_t lire_i16(const QByteArray &b, int p)
{
    // Bytes are read as unsigned so a byte of 0x80 or more adds no sign bits; bytes 0x34 0x12 give
    // 0x1234, and 0xFF 0xFF gives -1.
    const auto *u = reinterpret_cast<const unsigned char *>(b.constData());
    return static_cast<int16_t>(u[p] | (u[p + 1] << 8));
}

int32_t lire_i32(const QByteArray &b, int p)
{
    const auto *u = reinterpret_cast<const unsigned char *>(b.constData());
    return static_cast<int32_t>(static_cast<uint32_t>(u[p]) | (static_cast<uint32_t>(u[p + 1]) << 8)
                                | (static_cast<uint32_t>(u[p + 2]) << 16)
                                | (static_cast<uint32_t>(u[p + 3]) << 24));
}

void ecrire_i16(QByteArray &b, int p, int16_t v)
{
    const auto u = static_cast<uint16_t>(v);
    b[p] = static_cast<char>(u & 0xFF);
    b[p + 1] = static_cast<char>(u >> 8);
}

void ecrire_i32(QByteArray &b, int p, int32_t v)
{
    const auto u = static_cast<uint32_t>(v);
    for (int i = 0; i < 4; ++i)
        b[p + i] = static_cast<char>((u >> (8 * i)) & 0xFF);
}

QString lire_nom(const QByteArray &b, int p, int largeur)
{
    return depuis_cp1252(b.mid(p, largeur));
}

void ecrire_nom(QByteArray &b, int p, int largeur, const QString &nom)
{
    // With width 8, "Paul" becomes "Paul" and four blanks; a longer name is cut to 8 characters
    // before encoding.
    QByteArray o = vers_cp1252(nom.left(largeur));
    o.append(QByteArray(largeur - o.size(), ' '));
    for (int i = 0; i < largeur; ++i)
        b[p + i] = o[i];
}

} // namespace plateforme
