// Morvane: starts the main program beside it and ends at once, with no window.
#include "lanceur.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv); // arguments are ignored
    // What Qt words itself in French, as in the two other programs.
    QTranslator traduction_qt;
    if (traduction_qt.load(QStringLiteral("qtbase_fr"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        app.installTranslator(&traduction_qt);
    lanceur::demarrer(lanceur::chemin_programme_principal(QCoreApplication::applicationDirPath()));
    return 0; // whatever happened, as a launcher without a console must
}
