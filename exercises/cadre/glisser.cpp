/*
 * Moves a control's picture with the mouse inside one window, without the system's drag loop.
 * commencer records the pressed control, filters its events and shows a floating picture centred
 * on the pointer. Each move re-centres the picture, and the release picks the first visible,
 * enabled registered target under the pointer and ends the drag through deposer. The source and
 * the targets are held through QPointer, so a control deleted meanwhile reads as null and is
 * skipped. deposer and annuler both remove the filter and hide the picture, but only deposer calls
 * sur_depot, and only with a source, a target and a callback.
 */
#include "glisser.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QWidget>

namespace cadre {

Glisser::Glisser(QWidget *fenetre) : QObject(fenetre), m_fenetre(fenetre)
{
    // The picture is a child of the window, so placer_icone works in the window's coordinates and
    // raise() in commencer puts it above its sibling controls.
    m_icone = new QLabel(fenetre);
    // The picture never hides the control under the mouse from the drop.
    m_icone->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_icone->hide();
    // A 32-pixel hand is set at once, so a drag shows a picture even if definir_icone is never
    // called.
    definir_icone(dessin_main(32));
}

void Glisser::definir_icone(const QPixmap &icone)
{
    m_icone->setPixmap(icone);
    // The label takes the pixmap's size, so the half width and half height used by placer_icone
    // centre the picture on the pointer.
    m_icone->resize(icone.size());
}

void Glisser::definir_cibles(const QList<QWidget *> &cibles)
{
    m_cibles.clear();
    for (QWidget *w : cibles)
        m_cibles << QPointer<QWidget>(w);
}

void Glisser::deposer_etiquettes(const QList<QLabel *> &cibles,
                                 std::function<void(QLabel *source, QLabel *cible)> depot)
{
    definir_cibles(QList<QWidget *>(cibles.cbegin(), cibles.cend()));
    sur_depot = [depot = std::move(depot)](QWidget *source, QWidget *cible) {
        // Both sides are cast back to labels; only labels are registered as targets here, so the
        // controls given to commencer must be labels too when this callback is used.
        depot(static_cast<QLabel *>(source), static_cast<QLabel *>(cible));
    };
}

void Glisser::commencer(QWidget *source, const QPoint &global)
{
    // A drag already running is ended without a drop first, so the filter is never left on an
    // older source.
    annuler();
    m_source = source;
    // The pressed control keeps the mouse until the release (Qt's implicit
    // grab), so its moves and its release tell where the picture goes.
    source->installEventFilter(this);
    placer_icone(global);
    m_icone->show();
    m_icone->raise();
}

void Glisser::placer_icone(const QPoint &global)
{
    const QPoint p = m_fenetre->mapFromGlobal(global);
    // Example: a 32 by 32 picture with the pointer at window point (100, 80) is moved to (84, 64),
    // its centre under the pointer.
    m_icone->move(p - QPoint(m_icone->width() / 2, m_icone->height() / 2));
}

QWidget *Glisser::cible_en(const QPoint &global) const
{
    // Targets are tried in registration order, so where two overlap, the one registered first
    // takes the drop.
    for (const QPointer<QWidget> &c : m_cibles) {
        if (c.isNull() || !c->isVisible() || !c->isEnabled())
            continue;
        if (c->rect().contains(c->mapFromGlobal(global)))
            return c;
    }
    return nullptr;
}

void Glisser::annuler()
{
    if (!m_source.isNull())
        m_source->removeEventFilter(this);
    m_source = nullptr;
    m_icone->hide();
}

void Glisser::deposer(QWidget *cible)
{
    // The source is kept before annuler clears it, and the callback runs once the drag state is
    // reset, so the callback may start a new drag.
    QWidget *source = m_source;
    annuler();
    if (source && cible && sur_depot)
        sur_depot(source, cible);
}

bool Glisser::eventFilter(QObject *o, QEvent *e)
{
    if (o != m_source.data())
        return QObject::eventFilter(o, e);
    switch (e->type()) {
    case QEvent::MouseMove:
        placer_icone(static_cast<QMouseEvent *>(e)->globalPosition().toPoint());
        return true;
    case QEvent::MouseButtonRelease:
        deposer(cible_en(static_cast<QMouseEvent *>(e)->globalPosition().toPoint()));
        return true;
    // Hiding the source ends the drag without a drop; the event still goes on to the control.
    case QEvent::Hide:
        annuler();
        break;
    default:
        break;
    }
    return QObject::eventFilter(o, e);
}

QPixmap dessin_main(int taille)
{
    QPixmap pm(taille, taille);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // Drawn on a 32-unit grid scaled to taille: with 64 the scale is 2 and the sheet spans 24 to
    // 56 across and 4 to 44 down.
    p.scale(taille / 32.0, taille / 32.0);
    // The sheet carried.
    p.setPen(QPen(QColor(60, 60, 60), 1));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(12, 2, 16, 20));
    p.setPen(QPen(QColor(150, 150, 150), 1));
    for (int y = 6; y <= 18; y += 4)
        p.drawLine(QPointF(15, y), QPointF(25, y));
    // The hand holding it from below.
    QPainterPath main;
    main.moveTo(4, 30);
    main.lineTo(4, 20);
    main.quadTo(4, 16, 8, 16);
    main.lineTo(22, 16);
    main.quadTo(25, 16, 25, 19);
    main.quadTo(25, 22, 22, 22);
    main.lineTo(16, 22);
    main.lineTo(16, 30);
    main.closeSubpath();
    p.setPen(QPen(QColor(120, 70, 30), 1.2));
    p.setBrush(QColor(246, 200, 150));
    p.drawPath(main);
    p.drawLine(QPointF(10, 22), QPointF(16, 22));
    p.drawLine(QPointF(10, 26), QPointF(16, 26));
    return pm;
}

} // namespace cadre
