#pragma once
// Whether a window of the program other than the main one is open: a modal
// window, or any visible top-level window but a menu and the help viewer,
// which stays open beside the program as long as the reader likes.
class QWidget;

namespace plateforme {

bool autre_fenetre_ouverte(const QWidget *principale);

} // namespace plateforme
