#pragma once
// The blocking pause of a window: what is to be seen is painted first, then
// the program waits on the monotonic clock without handling any event, so
// that clicks and keys made meanwhile are handled once the pause is over.
class QWidget;

namespace cadre {

// Repaints the window now, then waits s seconds (also across midnight).
void pause_bloquante(QWidget *fenetre, double secondes);

} // namespace cadre
