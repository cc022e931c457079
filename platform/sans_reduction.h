#pragma once
// Windows without a control box cannot be minimised. A window manager may
// offer it all the same (a key, a task bar, a menu of its own): a modal
// window minimised that way would leave the program waiting for an answer
// nobody can see to give. Such a window comes straight back.
class QWidget;

namespace plateforme {

void interdire_reduction(QWidget *fenetre);

} // namespace plateforme
