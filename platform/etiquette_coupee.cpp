#include "etiquette_coupee.h"
#include "taille_qui_tient.h"
#include "typographie.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QStyle>
#include <QTextDocument>
#include <QHash>
#include <QTextBoundaryFinder>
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

// A width that no line of a label reaches.
constexpr double sans_limite = 1e7;

// A mark of a row written to fill in or to shout (". . .", "……", "! ! !",
// "«««", "____", "----"): what is neither a letter, a digit, a blank nor a
// word joiner.
bool marque_de_rangee(QChar c)
{
    return !c.isSpace() && !c.isLetterOrNumber() && c != liant && !c.isSurrogate() && !c.isMark();
}

// Where a wrapped label breaks the lines of its laid-out text `t` (the text
// as shown, with its no-break spaces and word joiners) to fit a width:
// where a line may end by the rules of the language and of French marks,
// the last such place that the line holds. A row of marks that no line
// holds by itself ("Nom : " and dots to write on) fills the line and goes
// on on the next one, at least three of its marks on each side of the cut,
// as the texts laid out word by word cut such a row; a row of spaced marks
// ("! ! !") breaks at one of its blanks. A word is cut only when no line
// holds it by itself, where the line ends. No line is wider than the width
// unless its first character alone is; none starts with a blank.
class Coupeur
{
public:
    Coupeur(const QString &texte, const QString &montre, const QFont &police, QPaintDevice *appareil, double largeur)
        : m_texte(texte), m_t(montre), m_police(police), m_appareil(appareil), m_largeur(largeur)
    {
        QTextBoundaryFinder lignes(QTextBoundaryFinder::Line, m_t);
        m_naturelle.fill(false, m_t.size() + 1);
        for (qsizetype b = lignes.toNextBoundary(); b > 0; b = lignes.toNextBoundary())
            m_naturelle[b] = fin_de_ligne_permise(m_t, b);
        QTextBoundaryFinder lettres(QTextBoundaryFinder::Grapheme, m_t);
        m_lettre.fill(false, m_t.size() + 1);
        for (qsizetype b = lettres.toNextBoundary(); b > 0; b = lettres.toNextBoundary())
            m_lettre[b] = true;
    }

    // Where each line starts; a line feed starts a line after it.
    QVector<qsizetype> debuts()
    {
        QVector<qsizetype> d;
        for (qsizetype a = 0;;) {
            qsizetype z = m_t.indexOf(QChar::LineSeparator, a);
            if (z < 0)
                z = m_t.size();
            for (qsizetype s = a;;) {
                d << s;
                if (largeur(s, z) <= m_largeur)
                    break;
                s = fin_de_ligne(s, z);
                if (s >= z)
                    break;
            }
            if (z >= m_t.size())
                return d;
            a = z + 1;
        }
    }

    // Pixels the piece [s, e) of the text takes on a line, without the
    // blanks that end it, as it is drawn.
    double largeur(qsizetype s, qsizetype e)
    {
        while (e > s && blanc(m_t[e - 1]))
            --e;
        const quint64 cle = (quint64(s) << 32) | quint64(e);
        const auto vu = m_largeurs.constFind(cle);
        if (vu != m_largeurs.cend())
            return *vu;
        QTextLayout mise(m_t.mid(s, e - s), m_police, m_appareil);
        mise.setFormats(formats_des_liants(mise.text()));
        QTextOption o;
        o.setWrapMode(QTextOption::NoWrap);
        mise.setTextOption(o);
        mise.beginLayout();
        QTextLine ligne = mise.createLine();
        ligne.setLineWidth(sans_limite);
        const double l = ligne.naturalTextWidth();
        mise.endLayout();
        m_largeurs.insert(cle, l);
        return l;
    }

private:
    // A line from s may end before b within a row of marks: between two of
    // its marks, with `au_moins` of them on each side; at its end, before
    // the word glued after it; or after the blanks
    // between two marks of a spaced row ("! ! !", ": ....") that is not a
    // mark and its word (" !" after its word, a reply's dash and « Oui »).
    bool dans_une_rangee(qsizetype s, qsizetype z, qsizetype b, qsizetype au_moins) const
    {
        if (b <= s || b >= z)
            return false;
        if (m_t[b].isLetterOrNumber()) {
            // The end of a row, three marks at least, and the word glued
            // after it ("____" of a hidden word and the rest of that word).
            qsizetype g = b;
            while (g > s && marque_de_rangee(m_t[g - 1]))
                --g;
            return b - g >= 3;
        }
        if (!marque_de_rangee(m_t[b]))
            return false;
        if (marque_de_rangee(m_t[b - 1])) {
            if (au_moins <= 1)
                return m_t[b - 1] == m_t[b] || (!marque_fermante(m_t[b]) && !marque_ouvrante(m_t[b - 1]));
            qsizetype g = b, d = b;
            while (g > s && marque_de_rangee(m_t[g - 1]))
                --g;
            while (d < z && marque_de_rangee(m_t[d]))
                ++d;
            return b - g >= au_moins && d - b >= au_moins;
        }
        if (!blanc(m_t[b - 1]))
            return false;
        qsizetype k = b - 1;
        while (k > s && blanc(m_t[k - 1]))
            --k;
        if (k <= s)
            return false;
        const QChar avant = m_t[k - 1];
        if (au_moins <= 1 && avant.isLetterOrNumber())
            return !m_t.mid(k, b - k).contains(QChar(0x00A0)); // a word, and a row after it ("chat ....")
        if (!marque_de_rangee(avant) || ouvre_une_replique(m_texte, place_sans_liants(m_t, k - 1)))
            return false;
        return avant == m_t[b] || (!marque_fermante(m_t[b]) && !marque_ouvrante(avant));
    }

    // The last of [s + 1, e] where `permise` lets the line end, or -1.
    template<typename F> qsizetype derniere(qsizetype s, qsizetype e, F permise) const
    {
        for (qsizetype b = e; b > s; --b)
            if (permise(b))
                return b;
        return -1;
    }

    // Where the line from s ends, the paragraph ending at z, when the
    // line cannot hold the rest of it.
    qsizetype fin_de_ligne(qsizetype s, qsizetype z)
    {
        // The most the line holds, past the blanks that end it: at least
        // its first letter.
        QVector<qsizetype> fins;
        for (qsizetype b = s + 1; b <= z; ++b)
            if (m_lettre[b])
                fins << b;
        qsizetype e = fins.value(0, z);
        for (qsizetype bas = 0, haut = fins.size() - 1; bas <= haut;) {
            const qsizetype m = bas + (haut - bas) / 2;
            if (largeur(s, fins[m]) <= m_largeur) {
                e = qMax(e, fins[m]);
                bas = m + 1;
            } else {
                haut = m - 1;
            }
        }
        const qsizetype naturelle = derniere(s, e, [&](qsizetype b) { return b < z && m_naturelle[b]; });
        const qsizetype rangee = derniere(s, e, [&](qsizetype b) { return dans_une_rangee(s, z, b, 3); });
        if (naturelle > 0) {
            // What comes after the place the language gives is a row of
            // marks that no line holds: it fills this line.
            if (rangee > naturelle) {
                qsizetype u = naturelle + 1;
                while (u < z && !m_naturelle[u])
                    ++u;
                if (largeur(naturelle, u) > m_largeur)
                    return rangee;
            }
            return naturelle;
        }
        if (rangee > 0)
            return rangee;
        const qsizetype court = derniere(s, e, [&](qsizetype b) { return dans_une_rangee(s, z, b, 1); });
        if (court > 0)
            return court;
        // A word that no line holds: cut where the line ends, at the last
        // place a line may end, before its first letter that the line does
        // not hold, past the blanks that would start the next line.
        qsizetype b = derniere(s, e, [&](qsizetype k) { return m_lettre[k] && fin_de_ligne_permise(m_t, k); });
        if (b < 0)
            b = e;
        while (b < z && blanc(m_t[b]))
            ++b;
        return b;
    }

    const QString m_texte;
    const QString m_t;
    const QFont m_police;
    QPaintDevice *m_appareil;
    const double m_largeur;
    QVector<bool> m_naturelle, m_lettre;
    QHash<quint64, double> m_largeurs;
};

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

const QVector<qsizetype> &EtiquetteCoupee::debuts_des_lignes(const QString &montre, int largeur) const
{
    // The lines are asked for again and again at one width (its height for
    // that width, its drawing, where its text stands): they are found once.
    if (m_coupe.montre != montre || m_coupe.police != font() || m_coupe.largeur != largeur) {
        m_coupe.debuts = Coupeur(text(), montre, font(), const_cast<EtiquetteCoupee *>(this), largeur).debuts();
        m_coupe.montre = montre;
        m_coupe.police = font();
        m_coupe.largeur = largeur;
    }
    return m_coupe.debuts;
}

double EtiquetteCoupee::disposer(Lignes &lignes, int largeur, Qt::Alignment alignement) const
{
    const QString montre = texte_mis_en_page();
    const QVector<qsizetype> &debuts = debuts_des_lignes(montre, largeur);
    double y = 0;
    for (qsizetype i = 0; i < debuts.size(); ++i) {
        const qsizetype s = debuts[i];
        const qsizetype fin = i + 1 < debuts.size() ? debuts[i + 1] : montre.size();
        qsizetype e = fin;
        while (e > s && (blanc(montre[e - 1]) || montre[e - 1] == QChar::LineSeparator))
            --e;
        auto mise = std::make_unique<QTextLayout>(montre.mid(s, e - s), font(), const_cast<EtiquetteCoupee *>(this));
        // The word joiners take no height: the lines that hold one are as
        // high as the others.
        mise->setFormats(formats_des_liants(mise->text()));
        QTextOption o;
        o.setWrapMode(QTextOption::NoWrap);
        mise->setTextOption(o);
        mise->beginLayout();
        QTextLine ligne = mise->createLine();
        ligne.setLineWidth(sans_limite);
        const double large = ligne.naturalTextWidth();
        double x = 0;
        if (alignement & Qt::AlignRight)
            x = largeur - large;
        else if (alignement & Qt::AlignHCenter)
            x = (largeur - large) / 2;
        ligne.setPosition(QPointF(x, y));
        y += ligne.height();
        mise->endLayout();
        lignes.push_back({place_sans_liants(montre, s), place_sans_liants(montre, fin), std::move(mise)});
    }
    return y;
}

bool EtiquetteCoupee::hasHeightForWidth() const { return dessin_ordinaire() ? QLabel::hasHeightForWidth() : true; }

int EtiquetteCoupee::heightForWidth(int largeur) const
{
    const QRect tout(0, 0, largeur, 1 << 20);
    const QRect zone = zone_texte(tout.marginsRemoved(contentsMargins()));
    if (!a_couper(zone.width()))
        return QLabel::heightForWidth(largeur);
    Lignes lignes;
    const double haut = disposer(lignes, zone.width(), alignment());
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
        Lignes lignes;
        const double haut = disposer(lignes, zone.width(), a);
        QRectF r;
        for (const Ligne &l : lignes)
            r |= l.mise->lineAt(0).naturalTextRect();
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
    Lignes lignes;
    disposer(lignes, zone.width(), alignment());
    QStringList l;
    for (const Ligne &ligne : lignes)
        l << text().mid(ligne.debut, ligne.fin - ligne.debut);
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
    Lignes lignes;
    const double haut = disposer(lignes, zone.width(), QStyle::visualAlignment(layoutDirection(), alignment()));
    QPainter p(this);
    drawFrame(&p);
    const QPalette::ColorGroup groupe = !isEnabled()        ? QPalette::Disabled
                                        : isActiveWindow() ? QPalette::Active
                                                           : QPalette::Inactive;
    p.setPen(palette().color(groupe, foregroundRole()));
    for (const Ligne &l : lignes)
        l.mise->draw(&p, QPointF(zone.left(), zone.top() + decalage(zone, haut)));
}

} // namespace plateforme
