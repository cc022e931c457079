// Morvane: starts the main program beside it and ends at once, with no window.
#include "lanceur.h"

#include <QCoreApplication>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv); // arguments are ignored
    lanceur::demarrer(lanceur::chemin_programme_principal(QCoreApplication::applicationDirPath()));
    return 0; // whatever happened, as a launcher without a console must
}
