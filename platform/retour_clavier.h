#pragma once
// Gives the keyboard back when the window that holds it closes: to the
// window under it that last had it (the main window, or an exercise window
// under its help or its question). A window manager does so on its own; a
// session without one (a classroom kiosk) would otherwise leave no window
// with the keyboard, and neither the keys nor the menus' shortcuts would
// reach the program until a click. One is made by the main window; it
// watches every window of the program.
#include <QList>
#include <QObject>
#include <QPointer>
#include <QWidget>

namespace plateforme {

class RetourClavier : public QObject
{
public:
    explicit RetourClavier(QObject *parent);

protected:
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    void rendre(const QPointer<QWidget> &cache);

    QList<QPointer<QWidget>> m_ordre; // windows in the order they had the keyboard, latest last
};

} // namespace plateforme
