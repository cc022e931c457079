/*
 * A toolbar picture shown as a label whose contents stretch to its size, with a hand cursor. A
 * left press on an enabled button emits clique with its index, and entering or moving over it
 * emits survole. A one-pixel white border is painted over the picture while set_bordure has turned
 * it on.
 */
#include "bouton_barre.h"

#include <QMouseEvent>
#include <QPainter>

BoutonBarre::BoutonBarre(int index, QWidget *parent) : QLabel(parent), m_index(index)
{
    setScaledContents(true);
    setMouseTracking(true);
    setCursor(Qt::PointingHandCursor);
    setObjectName(QStringLiteral("VisualButtonEx1_%1").arg(index));
}

void BoutonBarre::set_bordure(bool b)
{
    // An unchanged border returns early, so repeated survole emissions during mouse moves cause no
    // repaint.
    if (b == m_bordure)
        return;
    m_bordure = b;
    update();
}

void BoutonBarre::mousePressEvent(QMouseEvent *e)
{
    e->accept();
    // A press on a disabled button is still accepted, so it does not pass to the parent, but it
    // emits nothing.
    if (e->button() == Qt::LeftButton && isEnabled())
        emit clique(m_index);
}

void BoutonBarre::mouseMoveEvent(QMouseEvent *e)
{
    // Kept here: the bar under the button clears every border on its own moves.
    e->accept();
    emit survole(m_index);
}

void BoutonBarre::enterEvent(QEnterEvent *e)
{
    emit survole(m_index);
    QLabel::enterEvent(e);
}

void BoutonBarre::paintEvent(QPaintEvent *e)
{
    QLabel::paintEvent(e);
    if (m_bordure) {
        QPainter p(this);
        p.setPen(QPen(Qt::white, 1));
        // Shrinking by one pixel keeps the right and bottom lines inside the widget: on a
        // 33-pixel-wide button the border covers columns 0 to 32.
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

