// Kestrane, the authoring utility: the frame with its start form.
#include "mdiform1.h"

#include "platform/processus.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

int main(int argc, char **argv)
{
    // The lists go into the shared program folder: the other accounts of
    // the school read and replace them.
    plateforme::preparer_processus();
    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("Kestrane"));
    // The file dialogs in French when the machine has Qt's translations.
    QTranslator traduction_qt;
    if (traduction_qt.load(QStringLiteral("qtbase_fr"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        app.installTranslator(&traduction_qt);
    auteur::MDIForm1 cadre;
    cadre.show();
    return app.exec();
}
