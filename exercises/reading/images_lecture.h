#pragma once
// The right and wrong pictures of the reading exercises: Robby smiling or displeased.
#include <QPixmap>

namespace lecture {

QPixmap image_juste(int largeur, int hauteur);
QPixmap image_faux(int largeur, int hauteur);

} // namespace lecture
