#pragma once
// Windows without a close box: Escape and the window manager's close do
// nothing. Install on the window:
// fenetre->installEventFilter(new SansFermeture(fenetre)).
#include <QObject>

namespace plateforme {

class SansFermeture : public QObject
{
public:
    explicit SansFermeture(QObject *parent) : QObject(parent) {}
    // The window's own buttons close it through this.
    void autoriser() { m_autorise = true; }

protected:
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    bool m_autorise = false;
};

} // namespace plateforme
