#include "petit_dialogue.h"

#include "core/echelle.h"

#include <QApplication>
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
        return Qt::Dialog | Qt::CustomizeWindowHint;
    case PetitDialogue::Cadre::titre:
        break;
    }
    return Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
}
} // namespace

PetitDialogue::PetitDialogue(Cadre cadre, QWidget *parent)
    : QDialog(parent, drapeaux(cadre)), m_sans_fermeture(new SansFermeture(this))
{
    installEventFilter(m_sans_fermeture);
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
