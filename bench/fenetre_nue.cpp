// The floor of the start-up figures: a Qt program that shows one plain
// window with one line of text (every window of the programs shows some, so
// the font machinery belongs to the floor) and waits, nothing else.
#include <QApplication>
#include <QLabel>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QLabel fenetre(QStringLiteral("Pyx32 lecture"));
    fenetre.resize(640, 480);
    fenetre.show();
    return app.exec();
}
