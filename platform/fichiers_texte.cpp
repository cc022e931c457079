#include "fichiers_texte.h"
#include "cp1252.h"

#include "enregistrements.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <cmath>
#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace plateforme {

LecteurChamps::LecteurChamps(const QByteArray &octets) : m_texte(depuis_cp1252(octets)) {}

bool LecteurChamps::fin() const { return m_pos >= m_texte.size(); }

namespace {
bool blanc(QChar c) { return c == u' ' || c == u'\t'; }
bool fin_ligne(QChar c) { return c == u'\r' || c == u'\n'; }
} // namespace

QString LecteurChamps::champ()
{
    const int n = m_texte.size();
    while (m_pos < n && blanc(m_texte[m_pos]))
        ++m_pos;
    QString valeur;
    if (m_pos < n && m_texte[m_pos] == u'"') {
        ++m_pos;
        const int debut = m_pos;
        while (m_pos < n && m_texte[m_pos] != u'"' && !fin_ligne(m_texte[m_pos]))
            ++m_pos;
        valeur = m_texte.mid(debut, m_pos - debut);
        if (m_pos < n && m_texte[m_pos] == u'"')
            ++m_pos;
        // Whatever follows the closing quote up to the separator is dropped.
        while (m_pos < n && m_texte[m_pos] != u',' && !fin_ligne(m_texte[m_pos]))
            ++m_pos;
    } else {
        const int debut = m_pos;
        while (m_pos < n && m_texte[m_pos] != u',' && !fin_ligne(m_texte[m_pos]))
            ++m_pos;
        valeur = m_texte.mid(debut, m_pos - debut);
        while (!valeur.isEmpty() && blanc(valeur.back()))
            valeur.chop(1);
    }
    if (m_pos < n) {
        if (m_texte[m_pos] == u',') {
            ++m_pos;
        } else if (m_texte[m_pos] == u'\r') {
            ++m_pos;
            if (m_pos < n && m_texte[m_pos] == u'\n')
                ++m_pos;
        } else {
            ++m_pos;
        }
    }
    return valeur;
}

double LecteurChamps::nombre() { return valeur_numerique(champ()); }

double valeur_numerique(const QString &texte)
{
    int i = 0;
    const int n = texte.size();
    while (i < n && (texte[i] == u' ' || texte[i] == u'\t'))
        ++i;
    QString chiffres;
    if (i < n && (texte[i] == u'-' || texte[i] == u'+'))
        chiffres += texte[i++];
    bool point = false;
    bool un_chiffre = false;
    while (i < n) {
        const QChar c = texte[i];
        if (c.isDigit() && c.unicode() < 128) {
            chiffres += c;
            un_chiffre = true;
        } else if (c == u'.' && !point) {
            chiffres += c;
            point = true;
        } else if (c != u' ') {
            break;
        }
        ++i;
    }
    if (!un_chiffre)
        return 0.0;
    bool ok = false;
    const double v = chiffres.toDouble(&ok);
    return ok ? v : 0.0;
}

QString nombre_pour_gens(qint64 n)
{
    return n >= 0 ? QStringLiteral(" ") + QString::number(n) : QString::number(n);
}

QString nombre_pour_gens(double x)
{
    QString s = QString::number(x, 'g', 15);
    if (s.startsWith(QStringLiteral("0.")))
        s.remove(0, 1);
    else if (s.startsWith(QStringLiteral("-0.")))
        s.remove(1, 1);
    return x >= 0 ? QStringLiteral(" ") + s : s;
}

bool lire_fichier(const QString &chemin, QByteArray &octets)
{
    QFile f(chemin);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    octets = f.readAll();
    return f.error() == QFile::NoError;
}

bool lire_fichier(const QString &chemin, QByteArray &octets, qint64 taille_max)
{
    QFile f(chemin);
    if (!f.open(QIODevice::ReadOnly) || f.size() > taille_max)
        return false;
    // Read one byte past the limit: a file that grew since its size was
    // taken is refused as well.
    const QByteArray lu = f.read(taille_max + 1);
    if (f.error() != QFile::NoError || lu.size() > taille_max)
        return false;
    octets = lu;
    return true;
}

namespace {

const QByteArray MARQUE_TEMPORAIRE = ".pyxtmp.";

// How recent (in seconds, by the file's time of last write) a temporary file
// is left alone by the start-up cleanup even when its lock can be taken: see
// supprimer_temporaires_abandonnes.
constexpr time_t AGE_TEMPORAIRE_EN_COURS = 10 * 60;

std::function<void()> g_avant_verrou;
std::function<void(const QString &, int)> g_avant_nom;
std::function<void(const QString &, const QByteArray &)> g_avant_mise_en_place;
bool g_sans_fichier_anonyme = false;

// The group the file is given where the account may (-1: left as the system
// made it; a refusal leaves it in the account's own group and the save goes
// on), then its rights. False when the rights could not be set.
bool regler_groupe_et_droits(int fd, mode_t droits, gid_t groupe)
{
    if (groupe != gid_t(-1))
        (void)::fchown(fd, uid_t(-1), groupe);
    return ::fchmod(fd, droits) == 0;
}

// An open file without a name in the folder, or -1 where the file system
// makes none (network shares, some older file systems).
int ouvrir_sans_nom(const QByteArray &dossier)
{
    if (g_sans_fichier_anonyme)
        return -1;
    int fd;
    do {
        fd = ::open(dossier.constData(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

// Gives the nameless open file a free name made of the prefix and six
// characters, as mkostemp would have chosen; false when it could not.
bool nommer(int fd, const QByteArray &prefixe, QByteArray &nom)
{
    static const char lettres[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    const QByteArray source = "/proc/self/fd/" + QByteArray::number(fd);
    for (int essai = 0; essai < 100; ++essai) {
        nom = prefixe;
        for (int i = 0; i < 6; ++i)
            nom += lettres[QRandomGenerator::global()->bounded(int(sizeof lettres) - 1)];
        if (::linkat(AT_FDCWD, source.constData(), AT_FDCWD, nom.constData(), AT_SYMLINK_FOLLOW) == 0)
            return true;
        if (errno != EEXIST)
            return false;
    }
    return false;
}

// A locked temporary file beside the target, with all the bytes written and
// flushed to the disk; -1 (the file removed) when it could not be made.
// groupe: the group the file is given where the account may (-1: left as
// the system made it).
//
// The lock is what tells a start-up cleanup on another machine or account
// that the file belongs to a save still running, so the file is locked
// before it has its name: made without a name, locked, given its group and
// rights, then linked under its temporary name. A save stopped after that
// (the program killed) leaves a file that any account of the group can
// open, lock and so remove at its next start; named while still the
// writer's alone, it could be removed by the writer's account only. Where
// the file system makes no nameless file (a network share), the file is
// made under its name and locked a moment later; for that moment the
// cleanup's age rule keeps it.
int ecrire_temporaire(const QString &chemin, const QByteArray &octets, QByteArray &nom_temporaire, mode_t droits,
                      gid_t groupe)
{
    const QFileInfo info(chemin);
    const QByteArray dossier = QFile::encodeName(info.absolutePath());
    const QByteArray prefixe = dossier + "/." + QFile::encodeName(info.fileName()) + MARQUE_TEMPORAIRE;
    int fd = ouvrir_sans_nom(dossier);
    if (fd >= 0) {
        if (g_avant_verrou)
            g_avant_verrou();
        if (!verrouiller_plage(fd, 0, 0)) {
            ::close(fd);
            fd = -1;
        } else if (!regler_groupe_et_droits(fd, droits, groupe)) {
            const int e = errno;
            ::close(fd);
            errno = e;
            return -1;
        } else {
            if (g_avant_nom)
                g_avant_nom(chemin, fd);
            if (!nommer(fd, prefixe, nom_temporaire)) {
                ::close(fd);
                fd = -1;
            }
        }
    }
    if (fd < 0) {
        nom_temporaire = prefixe + "XXXXXX";
        fd = ::mkostemp(nom_temporaire.data(), O_CLOEXEC);
        if (fd < 0)
            return -1;
        if (g_avant_verrou)
            g_avant_verrou();
        if (!verrouiller_plage(fd, 0, 0) || !regler_groupe_et_droits(fd, droits, groupe)) {
            const int e = errno;
            ::unlink(nom_temporaire.constData());
            ::close(fd);
            errno = e;
            return -1;
        }
    }
    const bool ok = ecrire_plage(fd, 0, octets.constData(), octets.size());
    if (ok && ::fsync(fd) == 0)
        return fd;
    const int e = errno;
    ::unlink(nom_temporaire.constData());
    ::close(fd);
    errno = e;
    return -1;
}

mode_t droits_nouveau_fichier()
{
    const mode_t masque = ::umask(0);
    ::umask(masque);
    return 0666 & ~masque;
}

} // namespace

std::function<void()> &avant_verrou_temporaire() { return g_avant_verrou; }

std::function<void(const QString &, int)> &avant_nom_temporaire() { return g_avant_nom; }

std::function<void(const QString &, const QByteArray &)> &avant_mise_en_place() { return g_avant_mise_en_place; }

bool &sans_fichier_anonyme() { return g_sans_fichier_anonyme; }

bool remplacer_fichier(const QString &chemin, const QByteArray &octets, int *erreur)
{
    const QByteArray cible = QFile::encodeName(chemin);
    struct stat s;
    const bool existe = ::stat(cible.constData(), &s) == 0;
    // The new file keeps the rights and the group of the one it replaces: in
    // a folder without the set-group-ID bit it would otherwise go to the
    // group of the account that wrote it, and the other accounts of the
    // shared group would lose it.
    const mode_t droits = existe ? (s.st_mode & 07777) : droits_nouveau_fichier();
    QByteArray temporaire;
    const int fd = ecrire_temporaire(chemin, octets, temporaire, droits, existe ? s.st_gid : gid_t(-1));
    if (fd < 0) {
        if (erreur)
            *erreur = errno;
        return false;
    }
    if (g_avant_mise_en_place)
        g_avant_mise_en_place(chemin, temporaire);
    if (::rename(temporaire.constData(), cible.constData()) != 0) {
        const int e = errno;
        ::unlink(temporaire.constData());
        ::close(fd);
        errno = e;
        if (erreur)
            *erreur = e;
        return false;
    }
    ::close(fd);
    return true;
}

bool creer_fichier_entier(const QString &chemin, const QByteArray &octets, int *erreur, int droits)
{
    QByteArray temporaire;
    const int fd = ecrire_temporaire(chemin, octets, temporaire,
                                     droits < 0 ? droits_nouveau_fichier() : static_cast<mode_t>(droits), gid_t(-1));
    if (fd < 0) {
        if (erreur)
            *erreur = errno;
        return false;
    }
    if (g_avant_mise_en_place)
        g_avant_mise_en_place(chemin, temporaire);
    // A link fails when the name is taken, where a rename would replace it.
    const int r = ::link(temporaire.constData(), QFile::encodeName(chemin).constData());
    const int e = errno;
    ::unlink(temporaire.constData());
    ::close(fd);
    if (r != 0 && erreur)
        *erreur = e;
    return r == 0;
}

int supprimer_temporaires_abandonnes(const QString &dossier)
{
    // The names ".*.pyxtmp.*" (in any case) are picked out here rather than by
    // a name filter: this runs at every start, and a filter would build a
    // pattern matcher for it.
    const QStringList noms = QDir(dossier).entryList(QDir::Files | QDir::Hidden | QDir::System);
    // A file written in the last minutes may belong to a save that has not
    // locked it yet: one from a machine whose file system made it under its
    // name (a network share), seen here the moment before its lock. Nothing
    // in the file tells which way it was made, and one folder can be reached
    // both ways (the machine that shares it works on its own disk), so the
    // rule holds for every file. The time of last write is the one the
    // file's own disk gives; the machines sharing a folder keep their clocks
    // within a few minutes of each other, and a time ahead of this clock
    // counts as recent.
    const time_t recent = ::time(nullptr) - AGE_TEMPORAIRE_EN_COURS;
    int supprimes = 0;
    for (const QString &nom : noms) {
        if (!nom.startsWith(u'.') || nom.indexOf(QLatin1String(MARQUE_TEMPORAIRE), 1, Qt::CaseInsensitive) < 1)
            continue;
        const QByteArray chemin = QFile::encodeName(QDir(dossier).filePath(nom));
        const int fd = ::open(chemin.constData(), O_RDWR | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
        if (fd < 0)
            continue;
        struct stat ouvert, present;
        // Removed only while this process holds its lock, and only if the name
        // still leads to the file that was locked.
        if (::fstat(fd, &ouvert) == 0 && S_ISREG(ouvert.st_mode) && ouvert.st_mtime < recent
            && verrouiller_plage(fd, 0, 0) && ::lstat(chemin.constData(), &present) == 0
            && present.st_dev == ouvert.st_dev && present.st_ino == ouvert.st_ino && ::unlink(chemin.constData()) == 0)
            ++supprimes;
        ::close(fd);
    }
    return supprimes;
}

QByteArray lignes_crlf(const QStringList &lignes)
{
    QByteArray b;
    for (const QString &l : lignes) {
        b += vers_cp1252(l);
        b += "\r\n";
    }
    return b;
}

} // namespace plateforme
