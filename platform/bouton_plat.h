#pragma once
// A command button drawn flat in its own back colour, the way every window of
// the programs draws its buttons. A style sheet that names only a background
// leaves the drawing to the style, which lays its light gradient over the
// colour; with a border of its own the sheet draws the whole button, flat.
#include <QColor>

class QPushButton;

namespace plateforme {

enum class BordBouton {
    relief, // 2 pixels in a darker shade of the back colour, sunk while
            // pressed, black while the button has the focus
    trait,  // a plain line of one pixel
};

// The caption is black; a disabled button shows it in grey (128, 128, 128),
// still on its back colour. `trait` is the line's colour (BordBouton::trait).
void colorer_bouton(QPushButton *bouton, const QColor &fond, BordBouton bord = BordBouton::relief,
                    const QColor &trait = QColor(96, 96, 96));

} // namespace plateforme
