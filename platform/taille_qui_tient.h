#pragma once
// The size a text is written at to fit its place: its design size, or the
// largest of the quarter points below it at which it fits.
#include <functional>

class QLabel;

namespace plateforme {

struct TailleTrouvee {
    double points = 0; // the size found; the smallest tried when none fits
    bool tient = false; // the text fits at that size
};

// The largest of `depuis`, `depuis` - 0.25, `depuis` - 0.5 ... at which
// `tient` holds, the sizes going no lower than `plancher` (the last one
// tried is `plancher` itself when the quarter points pass over it; a
// `depuis` at or under `plancher` is the one size tried). It gives what
// writing a text a quarter point smaller at a time until it fits gives,
// with a few measures instead of one a step: the design size first (where
// most texts fit), then the steps left halved at each measure. `tient`
// must hold at every size below one where it holds.
TailleTrouvee plus_grande_taille(double depuis, double plancher, const std::function<bool(double)> &tient);

// The last of `depuis`, `depuis` - 0.25, `depuis` - 0.5 ... that a text
// written a quarter point smaller at a time reaches: the first at or under
// 4 points (`depuis` itself when it is at or under 4 points already).
double plancher_en_quarts(double depuis);

// A label that keeps its place and size: its text is written at `points`,
// or at the largest quarter point under it (4 points at the least) at which
// its one line fits within the label's width, as the label draws it: the
// blanks that end it (a pupil's name as the group file pads it) take room
// in a label that centres its text or ends it on the right, and none in one
// that starts it on the left.
void tenir_sur_une_ligne(QLabel *etiquette, double points);

} // namespace plateforme
