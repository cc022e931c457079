// Pyx32fr: the reading-practice program.
#include "core/inscriptions.h"
#include "main_window/intro.h"
#include "platform/processus.h"
#include "platform/traductions.h"

#include <QApplication>
#include <QFont>

int main(int argc, char *argv[])
{
    plateforme::preparer_processus();
    QApplication app(argc, argv);
    // The system's own dialogs (font chooser, file dialogs) in French.
    plateforme::traduire_qt(app);
    // Fontconfig maps Arial and Courier New to their metric twins, but the
    // old "MS Sans Serif" of a few windows to whatever sans face comes
    // first; it takes the Arial twin as well.
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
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
