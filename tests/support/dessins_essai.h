#pragma once
// Where a window's pieces are drawn, as a user sees them: the pixels a
// widget paints, and where a label writes its text whether or not its own
// edges cut it.
#include "platform/etiquette_coupee.h"

#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QRect>
#include <QScrollBar>
#include <QString>
#include <QStringList>
#include <QStyle>
#include <QTextBlock>
#include <QWidget>

namespace essai {

inline QString decrire(const QRect &r)
{
    return QStringLiteral("(%1, %2) - (%3, %4)").arg(r.left()).arg(r.top()).arg(r.right()).arg(r.bottom());
}

// Where a widget stands in a window that holds it.
inline QRect place_dans(const QWidget *w, const QWidget *fenetre)
{
    return QRect(w->mapTo(fenetre, QPoint(0, 0)), w->size());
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

// Where the label would write its text at `points`, its font left as it was.
inline QRect texte_libelle_a(QLabel *l, double points)
{
    const QFont avant = l->font();
    QFont police = avant;
    police.setPointSizeF(points);
    l->setFont(police);
    const QRect r = texte_libelle(l);
    l->setFont(avant);
    return r;
}

// What of a text box, whose text is longer than it, a strip or a bar of its
// window hides, the strip starting at row `bande` of `fenetre`: "" when
// nothing. The box, border included, lies within the window and ends above
// the strip; its scroll bar shows, whole above the strip; the last line it
// shows, at the bottom of its view, starts inside the view and what the
// view shows of it stands above the strip; and the text goes on below it.
inline QStringList cache_sous_la_bande(const QPlainTextEdit *texte, const QWidget *fenetre, int bande)
{
    auto place = [fenetre](const QWidget *w) { return QRect(w->mapTo(fenetre, QPoint(0, 0)), w->size()); };
    const QString sous = QStringLiteral(", la bande commence à %1").arg(bande);
    QStringList d;
    const QRect zone = place(texte);
    if (!fenetre->rect().contains(zone))
        d << QStringLiteral("boîte ") + decrire(zone) + QStringLiteral(" hors de la fenêtre");
    if (zone.bottom() >= bande)
        d << QStringLiteral("boîte ") + decrire(zone) + sous;
    const QScrollBar *barre = texte->verticalScrollBar();
    if (barre->maximum() <= 0 || !barre->isVisible())
        d << QStringLiteral("le texte tient dans sa boîte : pas de barre de défilement");
    else if (place(barre).bottom() >= bande)
        d << QStringLiteral("barre de défilement ") + decrire(place(barre)) + sous;
    const QRect vue = place(texte->viewport());
    const QTextCursor bas = texte->cursorForPosition(QPoint(1, texte->viewport()->height() - 1));
    const QRect curseur = texte->cursorRect(bas);
    const QRect ligne(vue.left(), vue.top() + curseur.top(), vue.width(), curseur.height());
    if (ligne.height() <= 0 || !vue.contains(QPoint(vue.left(), ligne.top())))
        d << QStringLiteral("ligne ") + decrire(ligne) + QStringLiteral(" hors de la vue ") + decrire(vue);
    else if ((ligne & vue).bottom() >= bande)
        d << QStringLiteral("dernière ligne montrée ") + decrire(ligne & vue) + sous;
    if (!bas.block().next().isValid())
        d << QStringLiteral("la dernière ligne montrée est la dernière du texte");
    return d;
}

} // namespace essai
