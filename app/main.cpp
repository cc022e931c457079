// Pyx32fr: the reading-practice program.
#include "core/inscriptions.h"
#include "main_window/intro.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // The system's own dialogs (font chooser, file dialogs) in French when
    // the machine has Qt's French translations.
    QTranslator traduction_qt;
    if (traduction_qt.load(QStringLiteral("qtbase_fr"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        app.installTranslator(&traduction_qt);
    // The program ends through its farewell window, never by a last window closing.
    app.setQuitOnLastWindowClosed(false);
    inscriptions::toutes();

    QStringList arguments = app.arguments();
    if (!arguments.isEmpty())
        arguments.removeFirst();
    INTRO intro(arguments);
    if (intro.charger() != INTRO::Issue::demarre)
        return 0;
    return app.exec();
}
