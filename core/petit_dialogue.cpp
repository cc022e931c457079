#include "petit_dialogue.h"

#include "core/echelle.h"
#include "platform/sans_reduction.h"

#include <QApplication>
#include <QPainter>
#include <QScreen>
#include <QShowEvent>

namespace core {

namespace {
Qt::WindowFlags drapeaux(PetitDialogue::Cadre cadre)
{
    switch (cadre) {
    case PetitDialogue::Cadre::sans_bord:
        return Qt::Dialog | Qt::FramelessWindowHint;
    case PetitDialogue::Cadre::bord_sans_titre:
        // The border is the window's own (see Bordure): a window manager
        // draws none without a title bar, and a session without one none at all.
        return Qt::Dialog | Qt::FramelessWindowHint;
    case PetitDialogue::Cadre::titre:
        break;
    }
    return Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
}

// The fixed single border of a window without title bar: a line round the
// window, drawn over its controls by a child that lets the mouse through,
// whatever the window paints itself.
class Bordure : public QWidget
{
public:
    explicit Bordure(QWidget *fenetre) : QWidget(fenetre)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        setFocusPolicy(Qt::NoFocus);
        fenetre->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (o == parent() && (e->type() == QEvent::Resize || e->type() == QEvent::Show
                              || e->type() == QEvent::ChildAdded)) {
            setGeometry(parentWidget()->rect());
            raise();
        }
        return false;
    }
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setPen(QColor(64, 64, 64));
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
};

} // namespace

PetitDialogue::PetitDialogue(Cadre cadre, QWidget *parent)
    : QDialog(parent, drapeaux(cadre)), m_sans_fermeture(new SansFermeture(this))
{
    installEventFilter(m_sans_fermeture);
    if (cadre == Cadre::bord_sans_titre)
        new Bordure(this);
    plateforme::interdire_reduction(this);
}

PetitDialogue::~PetitDialogue() = default;

void PetitDialogue::fermer(int code)
{
    m_sans_fermeture->autoriser();
    done(code);
}

void PetitDialogue::autoriser_fermeture() { m_sans_fermeture->autoriser(); }

void PetitDialogue::montrer_titre() { setWindowFlags(drapeaux(Cadre::titre)); }

void PetitDialogue::showEvent(QShowEvent *e)
{
    const bool place = testAttribute(Qt::WA_Moved);
    QDialog::showEvent(e);
    if (place || e->spontaneous())
        return;
    // Qt's own placement allows for a title bar and a border that it guesses
    // from other windows, which leaves a window without them off centre: the
    // window is centred here on the one that opens it (the parent, else the
    // active window), or on the screen when there is none.
    QWidget *ouvrant = parentWidget() ? parentWidget()->window() : QApplication::activeWindow();
    if (ouvrant == this || (ouvrant && !ouvrant->isVisible()))
        ouvrant = nullptr;
    QScreen *ecran = ouvrant ? ouvrant->screen() : screen();
    const QRect zone = ouvrant ? ouvrant->frameGeometry() : (ecran ? ecran->availableGeometry() : QRect());
    if (zone.isEmpty())
        return;
    QRect cadre(QPoint(0, 0), frameGeometry().size());
    cadre.moveCenter(zone.center());
    if (ecran) {
        // Kept on the screen, as the run-time keeps it.
        const QRect dispo = ecran->availableGeometry();
        cadre.moveLeft(qMax(dispo.left(), qMin(cadre.left(), dispo.right() + 1 - cadre.width())));
        cadre.moveTop(qMax(dispo.top(), qMin(cadre.top(), dispo.bottom() + 1 - cadre.height())));
    }
    move(cadre.topLeft());
    setAttribute(Qt::WA_Moved, false); // not a position of the window's own
}

} // namespace core
