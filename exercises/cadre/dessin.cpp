/*
 * Builds what the exercise windows draw with: palette colours, painted and bold strip controls, a
 * printer picture drawn at any size, and text drawn as placed pieces. SurfaceTexte::ecrire turns a
 * piece of text that may span lines into Morceau entries in pixels, which paintEvent later draws
 * and bas_du_texte measures. All three use the surface's police, so the font must be set before
 * ecrire is called. ZoneTexte wraps a surface in a scroll area: disposer tries sizes until the
 * text fits, and hauteur_texte gives the surface a minimum height only when it must scroll, which
 * defile and montrer then read.
 */
#include "dessin.h"
#include "platform/bouton_plat.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>

namespace cadre {

QColor couleur_palette(int n)
{
    static const QColor palette[16] = {
        QColor(0, 0, 0),       QColor(0, 0, 128),     QColor(0, 128, 0),     QColor(0, 128, 128),
        QColor(128, 0, 0),     QColor(128, 0, 128),   QColor(128, 128, 0),   QColor(192, 192, 192),
        QColor(128, 128, 128), QColor(0, 0, 255),     QColor(0, 255, 0),     QColor(0, 255, 255),
        QColor(255, 0, 0),     QColor(255, 0, 255),   QColor(255, 255, 0),   QColor(255, 255, 255),
    };
    // An index outside 0..15, such as -1 or 16, falls back to entry 0 instead of reading past the
    // array.
    return n >= 0 && n < 16 ? palette[n] : palette[0];
}

void peindre(QWidget *w, const QColor &fond, const QColor &texte)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Window, fond);
    p.setColor(QPalette::Button, fond);
    p.setColor(QPalette::Active, QPalette::WindowText, texte);
    p.setColor(QPalette::Inactive, QPalette::WindowText, texte);
    // Disabled text always takes entry 8, the mid grey (128, 128, 128), whatever text colour was
    // asked for.
    p.setColor(QPalette::Disabled, QPalette::WindowText, couleur_palette(8));
    w->setPalette(p);
    // Without the fill, the Window colour set above would not be painted behind the control.
    w->setAutoFillBackground(true);
}

QLabel *legende_bande(QWidget *parent, const QString &texte, Qt::Alignment alignement)
{
    auto *l = new QLabel(texte, parent);
    l->setAlignment(alignement | Qt::AlignVCenter);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, QColor(192, 64, 0));
    l->setPalette(p);
    return l;
}

QLabel *compteur_bande(QWidget *parent, const QColor &texte, Qt::Alignment alignement)
{
    auto *l = new QLabel(parent);
    l->setFrameShape(QFrame::Box);
    l->setAlignment(alignement | Qt::AlignVCenter);
    l->setTextFormat(Qt::PlainText);
    peindre(l, Qt::white, texte);
    return l;
}

QPushButton *bouton_bande(QWidget *parent, const QString &texte, const QColor &fond)
{
    auto *b = new QPushButton(texte, parent);
    plateforme::colorer_bouton(b, fond);
    return b;
}

void mettre_en_gras(std::initializer_list<QLabel *> etiquettes)
{
    for (QLabel *l : etiquettes) {
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
    }
}

QPixmap dessin_imprimante(int largeur, int hauteur)
{
    // qMax keeps the pixmap at least 1 by 1, so a zero or negative size still gives a pixmap that
    // can be painted on.
    QPixmap pm(qMax(1, largeur), qMax(1, hauteur));
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // Shapes are given on a 34 by 31 grid scaled to the pixmap; at 68 by 62 pixels each unit is 2
    // pixels, and an unequal aspect stretches the printer.
    p.scale(pm.width() / 34.0, pm.height() / 31.0);
    p.setPen(QPen(QColor(40, 40, 40), 1.2));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(9, 2, 16, 11));   // paper in
    p.setBrush(QColor(120, 130, 150));
    // The body is drawn after the incoming sheet, so it covers that sheet's lower part (the sheet
    // runs to y 13, the body starts at 11).
    p.drawRoundedRect(QRectF(2, 11, 30, 12), 2, 2);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(8, 19, 18, 10));  // paper out
    p.setPen(QPen(QColor(90, 90, 90), 1));
    p.drawLine(QPointF(11, 23), QPointF(23, 23));
    p.drawLine(QPointF(11, 26), QPointF(20, 26));
    return pm;
}

double SurfaceTexte::ecrire(const QString &texte, double x, double &y, double colonne, double hauteur, double pt)
{
    const QFontMetricsF fm(police, this);
    // "a\nb" gives two lines; "a\n" gives "a" and an empty line, which moves y down and x back to
    // colonne but stores no piece.
    const QStringList lignes = texte.split(u'\n');
    for (int j = 0; j < lignes.size(); ++j) {
        if (j > 0) {
            y += hauteur;
            x = colonne;
        }
        if (!lignes[j].isEmpty())
            morceaux.append({lignes[j], QPointF(x * pt, y * pt)});
        x += fm.horizontalAdvance(lignes[j]) / pt;
    }
    return x;
}

double SurfaceTexte::bas_du_texte() const
{
    const double haut = QFontMetricsF(police, this).height();
    double bas = 0;
    for (const Morceau &m : morceaux)
        bas = qMax(bas, m.position.y() + haut);
    return bas;
}

void SurfaceTexte::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setFont(police);
    const QFontMetricsF fm(police, this);
    for (const Morceau &m : morceaux) {
        p.setPen(m.couleur);
        // Positions are top-left corners while drawText takes a baseline, hence the ascent added.
        p.drawText(m.position + QPointF(0, fm.ascent()), m.texte);
    }
}

ZoneTexte::ZoneTexte(QWidget *parent, SurfaceTexte *surface) : QScrollArea(parent), m_surface(surface)
{
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::NoFocus);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    verticalScrollBar()->setFocusPolicy(Qt::NoFocus);
    // Under the surface, where it does not reach, the area is as white as the
    // surface.
    viewport()->setAutoFillBackground(true);
    QPalette p = viewport()->palette();
    p.setColor(QPalette::Window, Qt::white);
    viewport()->setPalette(p);
    setWidgetResizable(true);
    setWidget(surface);
}

void ZoneTexte::disposer(const QList<double> &tailles, int largeur, int hauteur,
                         const std::function<int(double, int)> &mettre_en_lignes)
{
    // Each size is tried at the full width; the first whose height fits leaves the text laid out
    // at that size and turns scrolling off.
    for (double taille : tailles)
        if (mettre_en_lignes(taille, largeur) <= hauteur) {
            hauteur_texte(0);
            m_surface->update();
            return;
        }
    // No size fits: the text is laid out again at the last size, for the width left beside the
    // scroll bar, and that height becomes the surface's minimum. tailles must hold at least one
    // size, as last() is read.
    hauteur_texte(mettre_en_lignes(tailles.last(), largeur - largeur_barre()));
    m_surface->update();
}

void ZoneTexte::hauteur_texte(int pixels)
{
    m_surface->setMinimumHeight(qMax(0, pixels));
    // The area takes the surface's new height at once, so that a box can be
    // brought into view right after the layout.
    QCoreApplication::sendPostedEvents(viewport(), QEvent::LayoutRequest);
    // Back to no scrolling, the bar returns to the top so an old offset cannot hide the text's
    // start.
    if (pixels <= 0)
        verticalScrollBar()->setValue(0);
}

int ZoneTexte::largeur_barre() const
{
    return style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, verticalScrollBar());
}

void ZoneTexte::montrer(QWidget *w, int marge)
{
    if (!defile() || !w)
        return;
    // w's top in surface coordinates, which is its offset within the scrolled content.
    const int haut = w->mapTo(m_surface, QPoint(0, 0)).y();
    const int vue = viewport()->height();
    QScrollBar *b = verticalScrollBar();
    // The margin is cut to half the room the view leaves around w, never below 0: view 400, w 100,
    // marge 200 gives 150.
    const int m = qMax(0, qMin(marge, (vue - w->height()) / 2));
    // w above the view scrolls up to its top less the margin; w below scrolls down until its
    // bottom plus the margin meets the view's bottom; otherwise nothing moves.
    if (haut - m < b->value())
        b->setValue(haut - m);
    else if (haut + w->height() + m > b->value() + vue)
        b->setValue(haut + w->height() + m - vue);
}

void ImageCliquable::mouseReleaseEvent(QMouseEvent *e)
{
    QLabel::mouseReleaseEvent(e);
    // Only a release inside the picture counts, so a press dragged off and released outside emits
    // nothing.
    if (rect().contains(e->position().toPoint()))
        emit clic();
}

} // namespace cadre
