// Pyx32fr: the reading-practice program.
#include "core/inscriptions.h"
#include "main_window/intro.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    Q_INIT_RESOURCE(dialogues);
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
