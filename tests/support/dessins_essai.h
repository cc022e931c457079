#pragma once
// Where a window's pieces are drawn, as a user sees them: the pixels a
// widget paints, and where a label writes its text whether or not its own
// edges cut it.
#include "platform/etiquette_coupee.h"

#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QRect>
#include <QString>
#include <QStyle>
#include <QWidget>

namespace essai {

inline QString decrire(const QRect &r)
{
    return QStringLiteral("(%1, %2) - (%3, %4)").arg(r.left()).arg(r.top()).arg(r.right()).arg(r.bottom());
}

// The bounding box of the pixels painted into an image (not transparent).
inline QRect encre(const QImage &image)
{
    QRect r;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) > 0)
                r |= QRect(x, y, 1, 1);
    return r;
}

// What a widget paints itself, without its background or its children, on
// a transparent surface of its size: of a transparent label, its text as it
// shows; of a picture, the picture as it shows.
inline QImage dessin(QWidget *w)
{
    QImage image(w->size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    w->render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
    return image;
}

// The bounding box of what a widget paints itself, in its own coordinates.
inline QRect encre(QWidget *w) { return encre(dessin(w)); }

inline int drapeaux_texte(const QLabel *l)
{
    return int(QStyle::visualAlignment(l->layoutDirection(), l->alignment()))
           | (l->wordWrap() ? int(Qt::TextWordWrap) : 0);
}

// The letters of a label's text painted as the label paints them, on a
// surface with room on every side: every pixel of them, not cut by the
// label's edges, in the label's coordinates.
inline QRect lettres(const QLabel *l)
{
    const int marge = l->width() + l->height();
    QImage image(l->size() + QSize(2 * marge, 2 * marge), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter p(&image);
        p.setFont(l->font());
        p.setPen(Qt::black);
        p.drawText(l->contentsRect().translated(marge, marge), drapeaux_texte(l), l->text());
    }
    return encre(image).translated(-marge, -marge);
}

// Where a label writes its text, in its own coordinates: across, from where
// its lines start to the end of their advance (where a next word would
// start); down, the rows its letters cover.
inline QRect texte_libelle(const QLabel *l)
{
    // The label that wraps its text itself says where its lines are.
    if (auto *e = dynamic_cast<const plateforme::EtiquetteCoupee *>(l))
        return e->rectangle_texte().toAlignedRect();
    const QRect lignes = l->fontMetrics().boundingRect(l->contentsRect(), drapeaux_texte(l), l->text());
    const QRect lettres_ = lettres(l);
    return QRect(QPoint(qMin(lignes.left(), lettres_.left()), lettres_.top()),
                 QPoint(qMax(lignes.right(), lettres_.right()), lettres_.bottom()));
}

} // namespace essai
