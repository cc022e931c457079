// Kestrane, the authoring utility: the frame with its start form.
#include "mdiform1.h"

#include "platform/processus.h"
#include "platform/traductions.h"

#include <QApplication>

int main(int argc, char **argv)
{
    // The lists go into the shared program folder: the other accounts of
    // the school read and replace them.
    plateforme::preparer_processus();
    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("Kestrane"));
    // The file dialogs in French.
    plateforme::traduire_qt(app);
    auteur::MDIForm1 cadre;
    cadre.show();
    return app.exec();
}
