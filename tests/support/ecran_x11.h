#pragma once
// For the tests that run on a real X display (x11_*.cpp, started by
// sous_x11.sh): which case runs, and what the X server itself says of a
// window (its place on the screen, the window it stands over, what the
// window manager lets the user do with it), not what Qt believes.
#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>

class QWidget;

namespace ecran_x11 {

// How long a test waits for the server's events to come back (a window
// shown, a click handled): no measure of time, on a machine as loaded as it
// may be, only a limit that keeps a lost event from hanging the run.
constexpr int attente_ms = 60000;

// "sans_wm" or "openbox" (empty outside sous_x11.sh).
QString cas();
bool sous_openbox();

// The window's place on the screen as the server has it: the top-left corner
// of its inner area in screen coordinates and its size. An empty rectangle
// when the server does not know the window.
QRect place(const QWidget *fenetre);

// A property of the window as the server has it (xprop's text after "="),
// empty when the window has none.
QString propriete(const QWidget *fenetre, const QString &nom);

// The window it is transient for (WM_TRANSIENT_FOR), 0 when none.
unsigned long transitoire_pour(const QWidget *fenetre);

// What the window manager lets the user do with the window
// (_NET_WM_ALLOWED_ACTIONS: "_NET_WM_ACTION_MINIMIZE", ...).
QStringList actions_permises(const QWidget *fenetre);

// A click of the X server's own mouse at a point of the screen, as the
// user clicks; false when xdotool could not make it.
bool cliquer(const QPoint &ecran);

// The dark pixels (ink) the X server shows within `ecran`, a rectangle of
// the screen, two pixels in from its edges (a box's border left out).
int encre(const QRect &ecran);

} // namespace ecran_x11
