#include "processus.h"

#include <QByteArray>
#include <QDir>
#include <QFile>

#include <cstdlib>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace plateforme {
namespace {

bool dossier_prive_utilisable(const QByteArray &chemin)
{
    struct stat s;
    if (::lstat(chemin.constData(), &s) != 0)
        return false;
    return S_ISDIR(s.st_mode) && s.st_uid == ::geteuid() && (s.st_mode & 0777) == 0700;
}

// A session without a login manager (a console, a remote shell, a virtual
// display) has no XDG_RUNTIME_DIR. Qt then warns on every start and picks a
// folder itself; the same private folder is made here, quietly.
void preparer_dossier_execution()
{
    const QByteArray actuel = qgetenv("XDG_RUNTIME_DIR");
    if (!actuel.isEmpty() && dossier_prive_utilisable(actuel))
        return;
    QByteArray nom;
    if (const passwd *p = ::getpwuid(::geteuid()))
        nom = p->pw_name;
    if (nom.isEmpty())
        nom = QByteArray::number(::geteuid());
    const QByteArray chemin = QFile::encodeName(QDir::tempPath()) + "/runtime-" + nom;
    ::mkdir(chemin.constData(), 0700);
    struct stat s;
    if (::lstat(chemin.constData(), &s) == 0 && S_ISDIR(s.st_mode) && s.st_uid == ::geteuid()) {
        ::chmod(chemin.constData(), 0700);
        qputenv("XDG_RUNTIME_DIR", chemin);
    }
}

} // namespace

void preparer_processus()
{
    // Group members may read and write what this program creates; what the
    // account's own mask refuses to others stays refused.
    const mode_t masque = ::umask(0);
    ::umask(masque & ~static_cast<mode_t>(S_IRGRP | S_IWGRP));
    preparer_dossier_execution();
}

} // namespace plateforme
