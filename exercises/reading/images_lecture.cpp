#include "images_lecture.h"

#include "teacher_dialogs/robot.h"

namespace lecture {

namespace {
// Robby's head, the program's one robot, scaled into the picture box.
QPixmap robot(int largeur, int hauteur, bool sourire)
{
    return QPixmap(chemin_robot(sourire, false))
        .scaled(qMax(1, largeur), qMax(1, hauteur), Qt::KeepAspectRatio, Qt::SmoothTransformation);
}
} // namespace

QPixmap image_juste(int largeur, int hauteur) { return robot(largeur, hauteur, true); }
QPixmap image_faux(int largeur, int hauteur) { return robot(largeur, hauteur, false); }

} // namespace lecture
