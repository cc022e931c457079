#pragma once
// One copy of the main program per user: a lock file in the runtime folder.
#include <QString>
#include <memory>

class QLockFile;

namespace plateforme {

class InstanceUnique
{
public:
    // dossier empty: the user's runtime folder.
    explicit InstanceUnique(const QString &nom, const QString &dossier = QString());
    ~InstanceUnique();
    // True when no other running copy holds the lock; this copy then holds it
    // (or, when the lock file cannot be written at all, runs without it).
    bool prendre();

private:
    std::unique_ptr<QLockFile> m_verrou;
};

} // namespace plateforme
