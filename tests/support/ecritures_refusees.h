#pragma once
// Writes that the system refuses, as a school machine refuses them: a folder
// protected against writing, a disk that fills up (a small disk mounted for
// the test, a file size limit, or the write seam), a file locked by another
// machine, a file the system keeps in use. The test process may run as the super-user, whom folder
// permissions do not bind: while a DroitsOrdinaires lives, the calling thread
// has given up the capabilities that override them, so a protected folder
// refuses its writes as it does to a teacher's account.
#include "platform/enregistrements.h"

#include <QDirIterator>
#include <QFile>
#include <QList>
#include <QPair>
#include <QString>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <optional>
#include <csignal>
#include <fcntl.h>
#include <linux/capability.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

namespace essai {

class DroitsOrdinaires
{
public:
    DroitsOrdinaires()
    {
        m_entete.version = _LINUX_CAPABILITY_VERSION_3;
        m_entete.pid = 0;
        if (::syscall(SYS_capget, &m_entete, m_avant) != 0)
            return;
        __user_cap_data_struct sans[2] = {m_avant[0], m_avant[1]};
        for (int cap : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER})
            sans[cap / 32].effective &= ~(1u << (cap % 32));
        m_pris = ::syscall(SYS_capset, &m_entete, sans) == 0;
    }
    ~DroitsOrdinaires()
    {
        if (m_pris)
            ::syscall(SYS_capset, &m_entete, m_avant);
    }
    DroitsOrdinaires(const DroitsOrdinaires &) = delete;
    DroitsOrdinaires &operator=(const DroitsOrdinaires &) = delete;

private:
    __user_cap_header_struct m_entete{};
    __user_cap_data_struct m_avant[2]{};
    bool m_pris = false;
};

// A folder the program may read but not write into, nor write what it
// holds: the folder and everything in it lose their write permission, and
// the calling thread its rights to override them. actif() is false where
// writes cannot be refused. Put back when this goes.
class DossierProtege
{
public:
    explicit DossierProtege(const QString &dossier)
    {
        QStringList chemins{dossier};
        QDirIterator it(dossier, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
        while (it.hasNext())
            chemins << it.next();
        for (const QString &c : chemins) {
            m_avant << qMakePair(c, QFile::permissions(c));
            QFile::Permissions p = QFile::ReadOwner | QFile::ReadGroup;
            if (QFileInfo(c).isDir())
                p |= QFile::ExeOwner | QFile::ExeGroup;
            QFile::setPermissions(c, p);
        }
        m_droits_ordinaires.emplace();
        // Checked with the rights now in force.
        const QByteArray d = QFile::encodeName(dossier);
        m_actif = ::faccessat(AT_FDCWD, d.constData(), W_OK, AT_EACCESS) != 0
                  && ::faccessat(AT_FDCWD, d.constData(), R_OK | X_OK, AT_EACCESS) == 0;
    }
    ~DossierProtege()
    {
        m_droits_ordinaires.reset();
        for (auto it = m_avant.crbegin(); it != m_avant.crend(); ++it)
            QFile::setPermissions(it->first, it->second);
    }
    DossierProtege(const DossierProtege &) = delete;
    DossierProtege &operator=(const DossierProtege &) = delete;

    bool actif() const { return m_actif; }

private:
    QList<QPair<QString, QFile::Permissions>> m_avant;
    std::optional<DroitsOrdinaires> m_droits_ordinaires;
    bool m_actif = false;
};

// The disk is full for this process once a file reaches `octets`: a write
// beyond it fails (EFBIG) instead of ending the process. Put back when this
// goes.
class DisquePlein
{
public:
    explicit DisquePlein(rlim_t octets)
    {
        ::getrlimit(RLIMIT_FSIZE, &m_avant);
        m_signal = ::signal(SIGXFSZ, SIG_IGN);
        rlimit r = m_avant;
        r.rlim_cur = octets;
        ::setrlimit(RLIMIT_FSIZE, &r);
    }
    ~DisquePlein()
    {
        ::setrlimit(RLIMIT_FSIZE, &m_avant);
        ::signal(SIGXFSZ, m_signal);
    }
    DisquePlein(const DisquePlein &) = delete;
    DisquePlein &operator=(const DisquePlein &) = delete;

private:
    rlimit m_avant{};
    sighandler_t m_signal = SIG_DFL;
};

// Puts this test process, once, in a mount namespace of its own, so that
// what it mounts shows nowhere else. Only the super-user may: false
// elsewhere.
inline bool espace_de_montage_propre()
{
    if (::geteuid() != 0)
        return false;
    static const bool espace_propre =
        ::unshare(CLONE_NEWNS) == 0 && ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
    return espace_propre;
}

// A small disk (tmpfs) on a folder of its own, mounted in the test's own
// mount namespace. Only the super-user may mount one: elsewhere monte() is
// false.
class PetitDisque
{
public:
    explicit PetitDisque(int kio = 64)
    {
        if (!m_dossier.isValid() || !espace_de_montage_propre())
            return;
        const QByteArray options = "size=" + QByteArray::number(kio) + "k,mode=0777";
        m_monte = ::mount("tmpfs", QFile::encodeName(m_dossier.path()).constData(), "tmpfs", 0,
                          options.constData())
                  == 0;
    }
    ~PetitDisque()
    {
        if (m_monte)
            ::umount2(QFile::encodeName(m_dossier.path()).constData(), MNT_DETACH);
    }
    PetitDisque(const PetitDisque &) = delete;
    PetitDisque &operator=(const PetitDisque &) = delete;

    bool monte() const { return m_monte; }
    QString dossier() const { return m_dossier.path(); }

    // Fills the room left with a file of its own, so that the next write
    // that needs room fails with ENOSPC.
    void remplir()
    {
        const int fd = ::open(QFile::encodeName(chemin_bourre()).constData(), O_WRONLY | O_CREAT | O_APPEND, 0644);
        QVERIFY(fd >= 0);
        const QByteArray page(4096, 'b');
        while (::write(fd, page.constData(), page.size()) > 0) {
        }
        ::close(fd);
    }
    // Gives the room back.
    void vider() { QFile::remove(chemin_bourre()); }

private:
    QString chemin_bourre() const { return m_dossier.path() + QStringLiteral("/.bourre"); }
    QTemporaryDir m_dossier;
    bool m_monte = false;
};

// A file that the system keeps in use: mounted over itself in the test's
// own mount namespace, its content unchanged, so that a rename over it is
// refused (EBUSY) as for a file mounted there or, on a network share, held
// open by another program. Only the super-user may: elsewhere monte() is
// false.
class FichierOccupe
{
public:
    explicit FichierOccupe(const QString &chemin) : m_chemin(QFile::encodeName(chemin))
    {
        m_monte = espace_de_montage_propre()
                  && ::mount(m_chemin.constData(), m_chemin.constData(), nullptr, MS_BIND, nullptr) == 0;
    }
    ~FichierOccupe()
    {
        if (m_monte)
            ::umount2(m_chemin.constData(), MNT_DETACH);
    }
    FichierOccupe(const FichierOccupe &) = delete;
    FichierOccupe &operator=(const FichierOccupe &) = delete;

    bool monte() const { return m_monte; }

private:
    QByteArray m_chemin;
    bool m_monte = false;
};

// A disk that fills up, through the write seam for the time of a scope, where
// no small disk can be mounted: once `octets` more bytes have been added to
// files, a write that makes a file grow fails with ENOSPC, cut where the room
// ends as a full disk cuts it; bytes written over what a file already holds
// still go through.
class PlaceLimitee
{
public:
    explicit PlaceLimitee(int64_t octets) : m_reste(octets)
    {
        plateforme::remplacer_ecriture([this](int fd, const char *octets, size_t taille, off_t position) {
            struct stat st;
            const int64_t deja_la =
                ::fstat(fd, &st) == 0 ? qBound<int64_t>(0, st.st_size - position, int64_t(taille)) : 0;
            const int64_t permis = qMin<int64_t>(int64_t(taille), deja_la + m_reste);
            if (permis <= 0) {
                errno = ENOSPC;
                return ssize_t(-1);
            }
            const ssize_t ecrit = ::pwrite(fd, octets, size_t(permis), position);
            if (ecrit > 0)
                m_reste -= qMax<int64_t>(0, ecrit - deja_la);
            return ecrit;
        });
    }
    ~PlaceLimitee() { plateforme::remplacer_ecriture(nullptr); }
    PlaceLimitee(const PlaceLimitee &) = delete;
    PlaceLimitee &operator=(const PlaceLimitee &) = delete;

private:
    int64_t m_reste;
};

// Another machine holding a lock: a second process that opens the file,
// locks the byte range (length 0: to the end) and keeps it until the end of
// the scope.
class VerrouAilleurs
{
public:
    explicit VerrouAilleurs(const QString &chemin, int64_t debut = 0, int64_t longueur = 0)
    {
        int pret[2], fin[2];
        if (::pipe(pret) != 0 || ::pipe(fin) != 0)
            return;
        m_processus = ::fork();
        if (m_processus == 0) {
            ::close(pret[0]);
            ::close(fin[1]);
            const int fd = ::open(QFile::encodeName(chemin).constData(), O_RDWR);
            const char tenu = fd >= 0 && plateforme::verrouiller_plage(fd, debut, longueur) ? 1 : 0;
            (void)!::write(pret[1], &tenu, 1);
            char c;
            // Until the test closes its end of the pipe.
            while (::read(fin[0], &c, 1) > 0) {
            }
            ::_exit(0);
        }
        ::close(pret[1]);
        ::close(fin[0]);
        m_fin = fin[1];
        char tenu = 0;
        m_tenu = m_processus > 0 && ::read(pret[0], &tenu, 1) == 1 && tenu == 1;
        ::close(pret[0]);
    }
    ~VerrouAilleurs() { lacher(); }
    VerrouAilleurs(const VerrouAilleurs &) = delete;
    VerrouAilleurs &operator=(const VerrouAilleurs &) = delete;

    bool tenu() const { return m_tenu; }
    // The other machine lets go (its process ends).
    void lacher()
    {
        if (m_fin >= 0)
            ::close(m_fin);
        m_fin = -1;
        if (m_processus > 0)
            ::waitpid(m_processus, nullptr, 0);
        m_processus = -1;
        m_tenu = false;
    }

private:
    pid_t m_processus = -1;
    int m_fin = -1;
    bool m_tenu = false;
};

} // namespace essai
