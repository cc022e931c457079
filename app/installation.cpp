// installer_pyx32fr: the setup step's writer of "installation.dat".
// Usage: installer_pyx32fr <program folder>; the initial teacher password is
// "ecole", or the one given in the environment variable PYX_MOT_DE_PASSE.
#include "core/installation.h"

#include <QCoreApplication>
#include <QDir>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() != 2) {
        std::fputs("usage: installer_pyx32fr <dossier du programme>\n", stderr);
        return 2;
    }
    QString mot_de_passe = qEnvironmentVariable("PYX_MOT_DE_PASSE");
    if (qEnvironmentVariableIsEmpty("PYX_MOT_DE_PASSE"))
        mot_de_passe = QStringLiteral("ecole");
    const QString dossier = QDir(arguments.at(1)).absolutePath();
    QDir().mkpath(dossier);
    QString message;
    if (!core::ecrire_installation(dossier, mot_de_passe, &message)) {
        std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
        return 1;
    }
    return 0;
}
