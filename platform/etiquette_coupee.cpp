#include "etiquette_coupee.h"
#include "taille_qui_tient.h"
#include "typographie.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QStyle>
#include <QTextDocument>
#include <QTextLayout>
#include <cmath>

namespace plateforme {

namespace {

// A line of the laid-out text `t` may end before character b: what starts
// the next line is no blank, no word joiner, no half of a letter, no
// closing or punctuation mark and no hyphen of a joined word ("-tu"), and
// what ends this one is no no-break space or word joiner, which hold what
// stands on both their sides, and no opening mark. A line feed always ends
// its line.
bool fin_de_ligne_permise(const QString &t, qsizetype b)
{
    if (b <= 0 || b >= t.size() || t[b - 1] == QChar::LineSeparator)
        return true;
    const QChar c = t[b], avant = t[b - 1];
    if (c.isSpace() || c == liant || c.isLowSurrogate() || marque_fermante(c) || ponctuation.contains(c))
        return false;
    if (traits_d_union.contains(c) && avant.isLetter())
        return false;
    return avant != QChar(0x00A0) && avant != liant && !marque_ouvrante(avant);
}

// The lines of a text wrapped within a width: at blanks, and a run longer
// than the width where the width ends. Laid out from the top; the height
// they take is returned.
double disposer_lignes(QTextLayout &mise, double largeur, Qt::Alignment alignement)
{
    QTextOption o;
    o.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    o.setAlignment(alignement & Qt::AlignHorizontal_Mask);
    mise.setTextOption(o);
    const QString &t = mise.text();
    mise.beginLayout();
    double y = 0;
    for (QTextLine ligne = mise.createLine(); ligne.isValid(); ligne = mise.createLine()) {
        ligne.setLineWidth(largeur);
        double x = 0;
        // A run longer than the width is broken where the width ends, which
        // may part a mark or a reply's dash from its word by the blank
        // between them, or start a line with that blank: the line ends
        // rather at the last place before where it may, shortened to it.
        const qsizetype debut = ligne.textStart();
        const qsizetype fin = debut + ligne.textLength();
        if (!fin_de_ligne_permise(t, fin)) {
            qsizetype b = fin - 1;
            while (b > debut && !fin_de_ligne_permise(t, b))
                --b;
            double large = 0;
            if (b > debut) {
                large = ligne.cursorToX(int(b)) - ligne.cursorToX(int(debut));
            } else {
                // Not even the mark or the dash and the first letter of its
                // word fit the width: they stand together a little past it.
                b = fin + 1;
                while (b < t.size() && !fin_de_ligne_permise(t, b))
                    ++b;
                large = QFontMetricsF(mise.font()).horizontalAdvance(QString(t.mid(debut, b - debut)).remove(liant));
            }
            ligne.setLineWidth(large);
            // Placed as the alignment places a line of the full width.
            if (alignement & Qt::AlignRight)
                x = largeur - large;
            else if (alignement & Qt::AlignHCenter)
                x = (largeur - large) / 2;
        }
        ligne.setPosition(QPointF(x, y));
        y += ligne.height();
    }
    mise.endLayout();
    return y;
}

} // namespace

EtiquetteCoupee::EtiquetteCoupee(QWidget *parent, Qt::WindowFlags f) : QLabel(parent, f)
{
    // A label left to guess would take a text that holds a tag for rich
    // text (a group named "<b>cm2") and write it on one line past its edges.
    setTextFormat(Qt::PlainText);
}

EtiquetteCoupee::EtiquetteCoupee(const QString &texte, QWidget *parent, Qt::WindowFlags f)
    : EtiquetteCoupee(parent, f)
{
    setText(texte);
}

bool EtiquetteCoupee::dessin_ordinaire() const { return !pixmap().isNull() || text().isEmpty(); }

QRect EtiquetteCoupee::zone_texte(const QRect &contenu) const
{
    QRect zone = contenu.adjusted(margin(), margin(), -margin(), -margin());
    const Qt::Alignment a = QStyle::visualAlignment(layoutDirection(), alignment());
    int retrait = indent();
    if (retrait < 0 && frameWidth() > 0)
        retrait = fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2 - margin();
    if (retrait > 0) {
        if (a & Qt::AlignLeft)
            zone.setLeft(zone.left() + retrait);
        if (a & Qt::AlignRight)
            zone.setRight(zone.right() - retrait);
        if (a & Qt::AlignTop)
            zone.setTop(zone.top() + retrait);
        if (a & Qt::AlignBottom)
            zone.setBottom(zone.bottom() - retrait);
    }
    return zone;
}

double EtiquetteCoupee::largeur_lignes() const
{
    const QFontMetricsF fm(font(), this);
    double large = 0;
    for (const QString &ligne : text().split(u'\n'))
        large = qMax(large, fm.horizontalAdvance(ligne));
    return large;
}

bool EtiquetteCoupee::a_couper(int largeur) const { return !dessin_ordinaire() && largeur_lignes() > largeur; }

QString EtiquetteCoupee::texte_mis_en_page() const
{
    // A mark and the blank before it stay with their word, a reply's dash
    // with its words; the word joiners after such dashes are the only
    // characters added, so that a line's place in the layout, past them, is
    // its place in the label's text.
    QString t = plateforme::texte_lie(text());
    t.replace(u'\n', QChar::LineSeparator);
    return t;
}

void EtiquetteCoupee::preparer(QTextLayout &mise) const
{
    // The word joiners take no height: the lines that hold one are as high
    // as the others.
    mise.setFormats(formats_des_liants(mise.text()));
}

bool EtiquetteCoupee::hasHeightForWidth() const { return dessin_ordinaire() ? QLabel::hasHeightForWidth() : true; }

int EtiquetteCoupee::heightForWidth(int largeur) const
{
    const QRect tout(0, 0, largeur, 1 << 20);
    const QRect zone = zone_texte(tout.marginsRemoved(contentsMargins()));
    if (!a_couper(zone.width()))
        return QLabel::heightForWidth(largeur);
    QTextLayout mise(texte_mis_en_page(), font(), const_cast<EtiquetteCoupee *>(this));
    preparer(mise);
    const double haut = disposer_lignes(mise, zone.width(), alignment());
    return int(std::ceil(haut)) + tout.height() - zone.height();
}

void EtiquetteCoupee::ajuster(int largeur_max)
{
    adjustSize();
    if (width() > largeur_max && largeur_max > 0)
        resize(largeur_max, qMax(height(), heightForWidth(largeur_max)));
}

void EtiquetteCoupee::ajuster_hauteur(int hauteur, int hauteur_max)
{
    resize(width(), qBound(hauteur, heightForWidth(width()), qMax(hauteur, hauteur_max)));
}

void EtiquetteCoupee::tenir_en_hauteur(double points)
{
    QFont f = font();
    const TailleTrouvee t = plus_grande_taille(points, 4, [&](double taille) {
        f.setPointSizeF(taille);
        setFont(f);
        return heightForWidth(width()) <= height();
    });
    f.setPointSizeF(t.points);
    setFont(f);
}

QRectF EtiquetteCoupee::rectangle_texte() const
{
    const QRect zone = zone_texte(contentsRect());
    const Qt::Alignment a = QStyle::visualAlignment(layoutDirection(), alignment());
    if (a_couper(zone.width())) {
        QTextLayout mise(texte_mis_en_page(), font(), const_cast<EtiquetteCoupee *>(this));
        preparer(mise);
        const double haut = disposer_lignes(mise, zone.width(), a);
        QRectF r;
        for (int i = 0; i < mise.lineCount(); ++i)
            r |= mise.lineAt(i).naturalTextRect();
        return r.translated(zone.left(), zone.top() + decalage(zone, haut));
    }
    // On its lines, unwrapped, each line takes what its letters take.
    const double large = largeur_lignes();
    QRectF r = fontMetrics().boundingRect(zone, int(a), text());
    double gauche = zone.left();
    if (a & Qt::AlignRight)
        gauche = zone.left() + zone.width() - large;
    else if (a & Qt::AlignHCenter)
        gauche = zone.left() + (zone.width() - large) / 2;
    r.setLeft(gauche);
    r.setWidth(large);
    return r;
}

QStringList EtiquetteCoupee::lignes() const
{
    const QRect zone = zone_texte(contentsRect());
    if (!a_couper(zone.width()))
        return text().split(u'\n');
    QTextLayout mise(texte_mis_en_page(), font(), const_cast<EtiquetteCoupee *>(this));
    preparer(mise);
    disposer_lignes(mise, zone.width(), alignment());
    const QString montre = mise.text();
    QStringList l;
    for (int i = 0; i < mise.lineCount(); ++i) {
        const QTextLine ligne = mise.lineAt(i);
        const qsizetype debut = place_sans_liants(montre, ligne.textStart());
        const qsizetype fin = place_sans_liants(montre, ligne.textStart() + ligne.textLength());
        l << text().mid(debut, fin - debut);
    }
    return l;
}

double EtiquetteCoupee::decalage(const QRect &zone, double haut) const
{
    if (alignment() & Qt::AlignBottom)
        return zone.height() - haut;
    if (alignment() & Qt::AlignVCenter)
        return (zone.height() - haut) / 2;
    return 0;
}

void EtiquetteCoupee::paintEvent(QPaintEvent *e)
{
    const QRect zone = zone_texte(contentsRect());
    if (!a_couper(zone.width())) {
        QLabel::paintEvent(e);
        return;
    }
    QTextLayout mise(texte_mis_en_page(), font(), this);
    preparer(mise);
    const double haut = disposer_lignes(mise, zone.width(), QStyle::visualAlignment(layoutDirection(), alignment()));
    QPainter p(this);
    drawFrame(&p);
    const QPalette::ColorGroup groupe = !isEnabled()        ? QPalette::Disabled
                                        : isActiveWindow() ? QPalette::Active
                                                           : QPalette::Inactive;
    p.setPen(palette().color(groupe, foregroundRole()));
    mise.draw(&p, QPointF(zone.left(), zone.top() + decalage(zone, haut)));
}

} // namespace plateforme
