#pragma once
// Writes that the system refuses, as a school machine refuses them: a folder
// protected against writing, and a disk that fills up. The test process may
// run as the super-user, whom folder permissions do not bind: while a
// DroitsOrdinaires lives, the calling thread has given up the capabilities
// that override them, so a protected folder refuses its writes as it does to
// a teacher's account.
#include <QFile>
#include <QString>

#include <csignal>
#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/syscall.h>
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

// A folder whose permissions refuse every write, put back when this goes.
class DossierProtege
{
public:
    explicit DossierProtege(const QString &dossier) : m_dossier(dossier), m_droits(QFile::permissions(dossier))
    {
        QFile::setPermissions(dossier, QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup
                                           | QFileDevice::ExeGroup);
    }
    ~DossierProtege() { QFile::setPermissions(m_dossier, m_droits); }
    DossierProtege(const DossierProtege &) = delete;
    DossierProtege &operator=(const DossierProtege &) = delete;

private:
    QString m_dossier;
    QFileDevice::Permissions m_droits;
    DroitsOrdinaires m_droits_ordinaires;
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

} // namespace essai
