#include "images_lecture.h"

#include <QPainter>

namespace lecture {

namespace {
// A small robot head: smiling, or with a flat mouth.
QPixmap robot(int largeur, int hauteur, bool content)
{
    QPixmap pm(qMax(1, largeur), qMax(1, hauteur));
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(pm.width() / 35.0, pm.height() / 32.0);
    p.setPen(QPen(QColor(60, 60, 60), 1.2));
    p.drawLine(QPointF(17.5, 2), QPointF(17.5, 6));
    p.setBrush(content ? QColor(250, 220, 40) : QColor(230, 80, 60));
    p.drawEllipse(QPointF(17.5, 2.5), 2, 2);
    p.setBrush(QColor(170, 190, 210));
    p.drawRoundedRect(QRectF(4, 6, 27, 24), 5, 5);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(12, 15), 3.5, 3.5);
    p.drawEllipse(QPointF(23, 15), 3.5, 3.5);
    p.setBrush(QColor(40, 40, 40));
    p.drawEllipse(QPointF(12, content ? 15 : 16), 1.5, 1.5);
    p.drawEllipse(QPointF(23, content ? 15 : 16), 1.5, 1.5);
    p.setPen(QPen(QColor(40, 40, 40), 1.8, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    if (content)
        p.drawArc(QRectF(11, 18, 13, 8), 200 * 16, 140 * 16);
    else
        p.drawLine(QPointF(12, 24), QPointF(23, 24));
    return pm;
}
} // namespace

QPixmap image_juste(int largeur, int hauteur) { return robot(largeur, hauteur, true); }
QPixmap image_faux(int largeur, int hauteur) { return robot(largeur, hauteur, false); }

} // namespace lecture
