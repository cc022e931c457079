/*
 * Lays out windows designed in twips on the real screen. Each window registers its controls and
 * lines with a MiseEnEchelle, which keeps their design rectangles and font sizes. appliquer then
 * recomputes every control's font and geometry from those stored design values and the factor.
 * Ligne is a widget sized to its segment's bounding box that draws the segment in its own
 * coordinates. Once a window has been scaled, centrer_fenetre moves it to the middle of the
 * screen.
 */
#include "echelle.h"
#include "etat.h"

#include "platform/arrondi.h"
#include "platform/ecran.h"
#include "platform/taille_qui_tient.h"

#include <QComboBox>
#include <QFontMetricsF>
#include <QLabel>
#include <QPainter>

namespace core {

int px(double twips, double facteur) { return plateforme::twips_en_pixels(twips, facteur); }

void tenir_dans(QLabel *etiquette, const QFont &police, int largeur_max)
{
    QFont f = police;
    const double depuis = police.pointSizeF();
    const double plancher = plateforme::plancher_en_quarts(depuis);
    // The probe applies each candidate size to the label and measures it with adjustSize, so
    // fitting is judged by the label's real width in that font.
    const plateforme::TailleTrouvee t = plateforme::plus_grande_taille(depuis, plancher, [&](double taille) {
        f.setPointSizeF(taille);
        etiquette->setFont(f);
        etiquette->adjustSize();
        return etiquette->width() <= largeur_max;
    });
    // The last size probed is not always the one chosen, so the chosen size is applied and
    // measured again.
    f.setPointSizeF(t.points);
    etiquette->setFont(f);
    etiquette->adjustSize();
}

Ligne::Ligne(QWidget *parent, double x1, double y1, double x2, double y2, const QColor &couleur, int epaisseur)
    : QWidget(parent), m_x1(x1), m_y1(y1), m_x2(x2), m_y2(y2), m_couleur(couleur), m_epaisseur(epaisseur)
{
    // The line's box can lie over other controls, so clicks pass through to them.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    placer(x1, y1, x2, y2);
}

void Ligne::placer(double x1, double y1, double x2, double y2)
{
    m_x1 = x1;
    m_y1 = y1;
    m_x2 = x2;
    m_y2 = y2;
    const int gauche = px(qMin(x1, x2)), haut = px(qMin(y1, y2));
    // The pen width is added to the box so a horizontal or vertical segment, whose box would
    // otherwise be zero pixels high or wide, is not clipped away.
    setGeometry(gauche, haut, px(qAbs(x2 - x1)) + m_epaisseur, px(qAbs(y2 - y1)) + m_epaisseur);
    update();
}

void Ligne::set_couleur(const QColor &c)
{
    m_couleur = c;
    update();
}

void Ligne::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setPen(QPen(m_couleur, m_epaisseur));
    // This is the same top-left corner placer gave the widget, so subtracting it turns container
    // coordinates into widget coordinates.
    const QPoint o(px(qMin(m_x1, m_x2)), px(qMin(m_y1, m_y2)));
    p.drawLine(QPoint(px(m_x1), px(m_y1)) - o, QPoint(px(m_x2), px(m_y2)) - o);
}

void MiseEnEchelle::ajouter(QWidget *controle, double left, double top, double width, double height, double points)
{
    m_controles.append({controle, QRectF(left, top, width, height), points, false});
    controle->setGeometry(px(left), px(top), px(width), px(height));
}

void MiseEnEchelle::ajouter_combo(QComboBox *combo, double left, double top, double width, double points)
{
    // A height of 0 is stored because a combo's height comes from its sizeHint, which follows its
    // font.
    m_controles.append({combo, QRectF(left, top, width, 0), points, true});
    combo->move(px(left), px(top));
    combo->resize(px(width), combo->sizeHint().height());
}

void MiseEnEchelle::ajouter_ligne(Ligne *ligne) { m_lignes.append(ligne); }

QRectF MiseEnEchelle::conception(const QWidget *controle) const
{
    // Linear search by pointer. A widget that was never registered gets an empty QRectF.
    for (const Controle &c : m_controles)
        if (c.widget == controle)
            return c.rect;
    return QRectF();
}

void MiseEnEchelle::appliquer(QWidget *fenetre, double base_largeur, double base_hauteur, double f,
                              TraitementPolice police, bool lignes)
{
    fenetre->resize(px(base_largeur, f), px(base_hauteur, f));
    const QString nom_police = etat().police_ecran;
    for (const Controle &c : m_controles) {
        if (c.points > 0) {
            QFont fonte = c.widget->font();
            // For example, 8.25 design points at a factor of 1.2 give 9.9 points. Controls
            // registered with 0 points keep their font.
            fonte.setPointSizeF(c.points * f);
            if ((police == TraitementPolice::police_interface || police == TraitementPolice::interface_non_gras)
                && !nom_police.isEmpty())
                fonte.setFamily(nom_police);
            if (police == TraitementPolice::conception_non_gras || police == TraitementPolice::interface_non_gras)
                fonte.setBold(false);
            c.widget->setFont(fonte);
        }
        // The font is set before the geometry so that the combo's sizeHint already reflects the
        // scaled font.
        if (c.combo) {
            c.widget->move(px(c.rect.left(), f), px(c.rect.top(), f));
            c.widget->resize(px(c.rect.width(), f), c.widget->sizeHint().height());
        } else {
            c.widget->setGeometry(px(c.rect.left(), f), px(c.rect.top(), f), px(c.rect.width(), f),
                                  px(c.rect.height(), f));
        }
    }
    // Lines are rescaled only when asked, from their current coordinates times the factor.
    if (lignes)
        for (Ligne *l : m_lignes)
            l->placer(l->x1() * f, l->y1() * f, l->x2() * f, l->y2() * f);
}

int bord_centre(double ecran_twips, double fenetre_twips)
{
    const int64_t difference = plateforme::arrondi_entier(ecran_twips - fenetre_twips);
    // For example, a screen of 19200 twips and a window of 9601 twips give a difference of 9599,
    // which becomes 4799. A difference of -15 gives -7.
    return static_cast<int>(difference / 2); // toward zero
}

void centrer_fenetre(QWidget *fenetre)
{
    const QSize ecran = plateforme::taille_ecran_twips();
    // The window's scaled pixel size is converted back to twips, so the centring is done in twips
    // before px converts the edges at factor 1.
    const double largeur = plateforme::pixels_en_twips(fenetre->width());
    const double hauteur = plateforme::pixels_en_twips(fenetre->height());
    fenetre->move(px(bord_centre(ecran.width(), largeur)), px(bord_centre(ecran.height(), hauteur)));
}

// For example, 1.5 gives 1.2. Factors of 1 or below are unchanged.
double facteur_options(double facteur_echelle) { return facteur_echelle > 1 ? facteur_echelle * 0.8 : facteur_echelle; }

} // namespace core
