#include "instance.h"

#include <QDir>
#include <QLockFile>
#include <QStandardPaths>

namespace plateforme {

InstanceUnique::InstanceUnique(const QString &nom, const QString &dossier)
{
    QString d = dossier;
    if (d.isEmpty())
        d = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (d.isEmpty())
        d = QDir::tempPath();
    QDir().mkpath(d);
    m_verrou = std::make_unique<QLockFile>(QDir(d).filePath(nom + QStringLiteral(".lock")));
    m_verrou->setStaleLockTime(0); // a lock left by a crashed copy is stale once its process is gone
}

InstanceUnique::~InstanceUnique() = default;

bool InstanceUnique::prendre()
{
    if (m_verrou->tryLock(0))
        return true;
    // Only a lock that another running copy holds keeps this one out. A lock
    // file that cannot be written at all (a missing or read-only folder)
    // must not end the program silently every time it starts.
    return m_verrou->error() != QLockFile::LockFailedError;
}

} // namespace plateforme
