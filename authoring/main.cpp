// Kestrane, the authoring utility: the frame with its start form.
#include "mdiform1.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("Kestrane"));
    auteur::MDIForm1 cadre;
    cadre.show();
    return app.exec();
}
