// The floor of the start-up figures: a Qt program that shows one plain
// window with one line of text (every window of the programs shows some, so
// the font machinery belongs to the floor) and waits, nothing else. With
// --plein-ecran the window covers the screen, as the main window does.
#include <QApplication>
#include <QLabel>
#include <QScreen>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QLabel fenetre(QStringLiteral("Pyx32 lecture"));
    if (app.arguments().contains(QStringLiteral("--plein-ecran"))) {
        fenetre.setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
        fenetre.setGeometry(QGuiApplication::primaryScreen()->availableGeometry());
    } else {
        fenetre.resize(640, 480);
    }
    fenetre.show();
    return app.exec();
}
