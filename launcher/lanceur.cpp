#include "lanceur.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>

namespace lanceur {

QString chemin_programme_principal(const QString &dossier_lanceur)
{
    // Never a search of PATH or of the current folder: only the file beside us.
    return QDir(dossier_lanceur).absoluteFilePath(QStringLiteral("Pyx32fr"));
}

bool demarrer(const QString &chemin_programme)
{
    const QFileInfo info(chemin_programme);
    if (!info.isAbsolute() || !info.isFile() || !info.isExecutable())
        return false;
    // The child keeps the launcher's current folder, as a shortcut's working folder expects.
    return QProcess::startDetached(info.absoluteFilePath(), QStringList());
}

} // namespace lanceur
