#include "etiquette_coupee.h"
#include "taille_qui_tient.h"
#include "typographie.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QRawFont>
#include <QStyle>
#include <QTextBoundaryFinder>
#include <QTextLayout>
#include <QVector>
#include <algorithm>
#include <cmath>
#include <vector>

namespace plateforme {

namespace {

// A width that no line of a label reaches.
constexpr double sans_limite = 1e7;

// `t` on one line, as a label draws it; the word joiners take no height of
// the line, so that the lines that hold one are as high as the others.
std::unique_ptr<QTextLayout> sur_une_ligne(const QString &t, const QFont &police, QPaintDevice *appareil)
{
    auto mise = std::make_unique<QTextLayout>(t, police, appareil);
    mise->setFormats(formats_des_liants(t));
    QTextOption o;
    o.setWrapMode(QTextOption::NoWrap);
    mise->setTextOption(o);
    mise->beginLayout();
    mise->createLine().setLineWidth(sans_limite);
    mise->endLayout();
    return mise;
}

// A line of the laid-out text `t` may end before character b: what starts
// the next line is no blank, no word joiner, no half of a letter, no
// closing or punctuation mark and no hyphen of a joined word ("-tu"), and
// what ends this one is no no-break space or word joiner, which hold what
// stands on both their sides, and no opening mark.
bool fin_de_ligne_permise(const QString &t, qsizetype b)
{
    if (b <= 0 || b >= t.size())
        return true;
    const QChar c = t[b], avant = t[b - 1];
    if (c.isSpace() || c == liant || c.isLowSurrogate() || marque_fermante(c) || ponctuation.contains(c))
        return false;
    if (traits_d_union.contains(c) && avant.isLetter())
        return false;
    return avant != QChar(0x00A0) && avant != liant && !marque_ouvrante(avant);
}

// A blank that any line may end on: the blanks that keep a mark or a
// reply's dash with its word are no-break spaces in the laid-out text.
bool blanc_ordinaire(QChar c) { return c == u' ' || c == u'\t'; }

// Qt ends no line at the blanks of a run of numbers and of the marks
// written with them ("3 4 5", "10 000", "2, 3, 4", "34 = 46"): a run longer
// than a line would then be cut between two of its digits ("6" / "4"). A number
// after blanks starts a place where a line may end, as a word does, unless
// an opening mark stands before the blanks ("( 12 )") or a straight quote,
// which may open as well as close.
bool avant_un_nombre(const QString &t, qsizetype b)
{
    if (b <= 0 || b >= t.size() || !t[b].isDigit() || !blanc_ordinaire(t[b - 1]))
        return false;
    qsizetype k = b - 1;
    while (k > 0 && blanc_ordinaire(t[k - 1]))
        --k;
    if (k == 0)
        return false;
    const QChar avant = t[k - 1];
    return avant != QChar::LineSeparator && avant != u'"' && !marque_ouvrante(avant);
}

// A mark of a row written to fill in or to shout (". . .", "……", "! ! !",
// "«««", "____", "----"): what is neither a letter, a digit, a blank nor a
// word joiner.
bool marque_de_rangee(QChar c)
{
    return !c.isSpace() && !c.isLetterOrNumber() && c != liant && !c.isSurrogate() && !c.isMark();
}

// Where the lines of the laid-out text may end, whatever its font.
struct Coupures {
    QString texte;                 // the label's text
    QString montre;                // as laid out: its no-break spaces, word joiners, line separators
    QVector<qsizetype> avant_liants; // place k of the laid-out text is place k - avant_liants[k] of the label's
    QVector<bool> naturelle;       // by the rules of the language and of the French marks, or before a number
    QVector<bool> lettre;          // a letter starts there: a line may hold a whole one
    QVector<qsizetype> lettres;    // those places, in order
    bool tabulations = false;      // it holds a tab
    // Its paragraphs, each from its first character to the line separator
    // or the end that closes it.
    QVector<std::pair<qsizetype, qsizetype>> paragraphes;

    explicit Coupures(const QString &t) : texte(t), montre(texte_lie(t))
    {
        montre.replace(u'\n', QChar::LineSeparator);
        tabulations = montre.contains(u'\t');
        const qsizetype n = montre.size();
        for (qsizetype a = 0; a <= n;) {
            qsizetype z = montre.indexOf(QChar::LineSeparator, a);
            if (z < 0)
                z = n;
            paragraphes.push_back({a, z});
            a = z + 1;
        }
        avant_liants.resize(n + 1);
        avant_liants[0] = 0;
        for (qsizetype k = 0; k < n; ++k)
            avant_liants[k + 1] = avant_liants[k] + (montre[k] == liant);
        naturelle.fill(false, n + 1);
        QTextBoundaryFinder lignes(QTextBoundaryFinder::Line, montre);
        for (qsizetype b = lignes.toNextBoundary(); b > 0; b = lignes.toNextBoundary())
            naturelle[b] = fin_de_ligne_permise(montre, b);
        // A number after blanks: nothing there holds the line together.
        for (qsizetype b = 1; b < n; ++b)
            if (avant_un_nombre(montre, b))
                naturelle[b] = true;
        lettre.fill(false, n + 1);
        QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, montre);
        for (qsizetype b = graphemes.toNextBoundary(); b > 0; b = graphemes.toNextBoundary()) {
            lettre[b] = true;
            lettres << b;
        }
    }
    qsizetype dans_le_texte(qsizetype k) const { return k - avant_liants[k]; }
};

// The widths of the pieces of the laid-out text in one font. Each paragraph
// is laid out once, as a label lays it out, letter by letter on lines of
// their own: where each letter starts on the paragraph's line is read from
// the advances of the lines before it. A piece laid out alone takes what
// it takes there up to its last letter, and then what that letter takes
// alone: its advance, which the letter after it no longer moves (kerning),
// and the ink it has past it, which a line's width makes room for. A blank
// takes its own advance.
struct Mesures {
    QFont police;
    QVector<double> x;         // where character k starts, from the start of its paragraph
    // Letter k is drawn with the one before it as one sign (a ligature,
    // "fl" in some faces): where it starts is not known.
    QVector<bool> dans_un_signe;
    // Character k is drawn from another face, which the font lacks (an
    // emoji, a Chinese letter): a line that holds one takes the height Qt
    // gives it once laid out, the others that of the font.
    QVector<bool> autre_face;
    double haut_de_ligne = 0;
    QPaintDevice *appareil;
    std::unique_ptr<QFontMetricsF> fm;

    // A tab goes on to the next stop of its line, which only its line
    // tells: it is taken here as taking nothing, and a line that holds one is
    // laid out to know its width (Coupeur::fin).
    double avance_de_blanc(QChar c) const { return c == u'\t' ? 0 : fm->horizontalAdvance(c); }

    // What the letter [d, e) of `t` takes on a line alone, found once.
    double seule(const QString &t, qsizetype d, qsizetype e) const
    {
        double &l = m_seules[d];
        if (l < 0)
            l = e - d > 1 ? sur_une_ligne(t.mid(d, e - d), police, appareil)->lineAt(0).naturalTextWidth()
                          : fm->horizontalAdvance(t[d]) + qMax(0.0, -fm->rightBearing(t[d]));
        return l;
    }
    mutable QVector<double> m_seules;

    Mesures(const Coupures &c, const QFont &f, QPaintDevice *a) : police(f), appareil(a)
    {
        const QString &t = c.montre;
        const qsizetype n = t.size();
        fm = std::make_unique<QFontMetricsF>(f, appareil);
        x.fill(0, n + 1);
        dans_un_signe.fill(false, n + 1);
        m_seules.fill(-1, n + 1);
        haut_de_ligne = std::ceil(fm->ascent() + fm->descent());
        autre_face.fill(false, n + 1);
        const QRawFont face = QRawFont::fromFont(f);
        for (qsizetype k = 0; k < n; ++k) {
            char32_t u = t[k].unicode();
            if (t[k].isHighSurrogate() && k + 1 < n && t[k + 1].isLowSurrogate())
                u = QChar::surrogateToUcs4(t[k], t[k + 1]);
            autre_face[k] = !t[k].isLowSurrogate() && !blanc(t[k]) && t[k] != liant && !face.supportsCharacter(u);
        }
        QTextOption o;
        o.setWrapMode(QTextOption::WrapAnywhere);
        o.setFlags(QTextOption::IncludeTrailingSpaces);
        for (const auto &[a, z] : c.paragraphes) {
            if (z > a) {
                const QString paragraphe = t.mid(a, z - a);
                QTextLayout mise(paragraphe, f, appareil);
                mise.setFormats(formats_des_liants(paragraphe));
                mise.setTextOption(o);
                mise.beginLayout();
                x[a] = 0;
                for (QTextLine l = mise.createLine(); l.isValid(); l = mise.createLine()) {
                    l.setNumColumns(1);
                    const qsizetype debut = a + l.textStart(), fin = debut + l.textLength();
                    if (fin <= debut) {
                        // Nothing Qt would hold: what is left takes its advances.
                        for (qsizetype i = debut; i < z; ++i)
                            x[i + 1] = x[i] + avance_de_blanc(t[i]);
                        break;
                    }
                    const double depart = x[debut];
                    // Blanks before the letter (those that open the
                    // paragraph), the letter, and the blanks Qt hangs after
                    // it, which the line's width holds, moved by the letter
                    // after them.
                    qsizetype p = debut;
                    for (; p < fin && blanc(t[p]); ++p)
                        x[p + 1] = x[p] + avance_de_blanc(t[p]);
                    // Where the letter starts after them is read from the
                    // line, as its end is: a line that starts with that
                    // letter measures from there.
                    if (p > debut && p < fin && !QStringView(t).mid(debut, p - debut).contains(u'\t'))
                        x[p] = depart + l.cursorToX(int(p - a)) - l.cursorToX(int(debut - a));
                    qsizetype q = fin;
                    while (q > p && blanc(t[q - 1]))
                        --q;
                    if (q > p) {
                        for (qsizetype i = p + 1; i < q; ++i) {
                            x[i] = x[p];
                            dans_un_signe[i] = c.lettre[i];
                        }
                        x[q] = depart + l.horizontalAdvance();
                    }
                    for (qsizetype i = q; i < fin; ++i)
                        x[i + 1] = x[i] + avance_de_blanc(t[i]);
                    if (q < fin && !QStringView(t).mid(q, fin - q).contains(u'\t'))
                        x[fin] = depart + l.naturalTextWidth();
                }
                mise.endLayout();
            }
        }
    }
};

// Where a wrapped label breaks the lines of its laid-out text (the text
// as shown, with its no-break spaces and word joiners) to fit a width:
// where a line may end by the rules of the language and of French marks,
// or before a number, the last such place that the line holds. A row of
// marks that no line holds by itself ("Nom : " and dots to write on) fills
// the line and goes on on the next one, at least three of its marks on
// each side of the cut, as the texts laid out word by word cut such a row;
// a row of spaced marks ("! ! !") breaks at one of its blanks. A word is cut
// only when no line holds it by itself, where the line ends. No line is
// wider than the width unless its first letter alone is; none starts with a
// blank but the first of a paragraph, whose blanks stay with its first word
// unless they take a line of their own (blancs_seuls).
class Coupeur
{
public:
    Coupeur(const Coupures &c, const Mesures &m, double largeur)
        : m_texte(c.texte), m_t(c.montre), m_c(c), m_m(m), m_largeur(largeur)
    {
    }

    // Where each line of the paragraph [a, z) starts.
    void debuts(qsizetype a, qsizetype z, QVector<qsizetype> &d) const
    {
        for (qsizetype s = a;;) {
            d << s;
            s = fin(s, z);
            if (s >= z)
                return;
        }
    }

    // Pixels the piece [s, e) of the text takes on a line of its own,
    // without the blanks that end it, as it is drawn.
    double largeur(qsizetype s, qsizetype e) const
    {
        while (e > s && blanc(m_t[e - 1]))
            --e;
        if (e <= s)
            return 0;
        qsizetype d = e - 1;
        while (d > s && !m_c.lettre[d])
            --d;
        if (m_m.dans_un_signe[s] || m_m.dans_un_signe[d])
            return sur_une_ligne(m_t.mid(s, e - s), m_m.police, m_m.appareil)->lineAt(0).naturalTextWidth();
        return m_m.x[d] - m_m.x[s] + m_m.seule(m_t, d, e);
    }

    // The same piece laid out alone, as it is drawn on a line that starts
    // with it: a tab goes on to its stop.
    double largeur_sur_sa_ligne(qsizetype s, qsizetype e) const
    {
        while (e > s && blanc(m_t[e - 1]))
            --e;
        return sur_une_ligne(m_t.mid(s, e - s), m_m.police, m_m.appareil)->lineAt(0).naturalTextWidth();
    }

private:
    // Where the line from s ends, the paragraph ending at z: z when the line
    // holds the rest of it. A line that holds a tab is laid out to know its
    // width, and ends sooner when that passes the line's.
    qsizetype fin(qsizetype s, qsizetype z) const
    {
        qsizetype e = largeur(s, z) <= m_largeur ? z : fin_de_ligne(s, z, m_largeur);
        while (m_c.tabulations) {
            const qsizetype tab = m_t.indexOf(u'\t', s);
            if (tab < 0 || tab >= e)
                return e;
            if (largeur_sur_sa_ligne(s, e) <= m_largeur)
                return e;
            const qsizetype plus_court = fin_de_ligne(s, z, largeur(s, e) - 0.5);
            if (plus_court >= e)
                return e;
            e = plus_court;
        }
        return e;
    }

    // The two ways a row of marks may be cut: with three of its marks at
    // least on each side of the cut, as long as a line holds them; and
    // between any two of them, or between a word and the row after it, when
    // nothing else leaves the line within its width.
    enum class Rangee { trois_de_chaque_cote, entre_deux_marques };

    // A line from s may end before b within a row of marks: between two of
    // its marks; at its end, before the word glued after it; or after the
    // blanks between two marks of a spaced row ("! ! !", ": ....") that is
    // not a mark and its word (" !" after its word, a reply's dash and
    // « Oui »).
    bool dans_une_rangee(qsizetype s, qsizetype z, qsizetype b, Rangee regle) const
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
            if (regle == Rangee::entre_deux_marques)
                return m_t[b - 1] == m_t[b] || (!marque_fermante(m_t[b]) && !marque_ouvrante(m_t[b - 1]));
            qsizetype g = b, d = b;
            while (g > s && marque_de_rangee(m_t[g - 1]))
                --g;
            while (d < z && marque_de_rangee(m_t[d]))
                ++d;
            return b - g >= 3 && d - b >= 3;
        }
        if (!blanc(m_t[b - 1]))
            return false;
        qsizetype k = b - 1;
        while (k > s && blanc(m_t[k - 1]))
            --k;
        if (k <= s)
            return false;
        const QChar avant = m_t[k - 1];
        if (regle == Rangee::entre_deux_marques && avant.isLetterOrNumber())
            return !QStringView(m_t).mid(k, b - k).contains(QChar(0x00A0)); // a word, and a row after it ("chat ....")
        if (!marque_de_rangee(avant) || ouvre_une_replique(m_texte, m_c.dans_le_texte(k - 1)))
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

    // Pixels the piece [s, e) takes on a line of its own that starts with
    // it, its tabs gone on to their stops: laid out, where it holds a tab.
    double largeur_posee(qsizetype s, qsizetype e) const
    {
        while (e > s && blanc(m_t[e - 1]))
            --e;
        if (!m_c.tabulations || !QStringView(m_t).mid(s, e - s).contains(u'\t'))
            return largeur(s, e);
        return largeur_sur_sa_ligne(s, e);
    }

    // The blanks [s, premier) that open a paragraph take a line of their
    // own where its first word, which a line holds by itself, does not fit
    // after them, or where not even its first letter does (a title centred
    // with tabs in a narrow label): that word is then not cut, nor that
    // letter drawn past the edge. Elsewhere they stay with the first word,
    // which a line too short for it cuts after them.
    bool blancs_seuls(qsizetype s, qsizetype premier, qsizetype z) const
    {
        qsizetype mot = premier + 1;
        while (mot < z && !m_c.naturelle[mot])
            ++mot;
        if (largeur_posee(s, mot) <= m_largeur)
            return false;
        if (largeur(premier, mot) <= m_largeur)
            return true;
        const auto lettre = std::upper_bound(m_c.lettres.cbegin(), m_c.lettres.cend(), premier);
        return largeur_posee(s, lettre != m_c.lettres.cend() ? qMin(*lettre, z) : z) > m_largeur;
    }

    // Where the line from s ends, the paragraph ending at z, when the
    // line cannot hold the rest of it within `limite` pixels.
    qsizetype fin_de_ligne(qsizetype s, qsizetype z, double limite) const
    {
        // The blanks that open the paragraph stay with its first word but
        // where they take a line of their own: the line ends after a letter.
        qsizetype premier = s;
        while (premier < z && blanc(m_t[premier]))
            ++premier;
        if (premier > s && premier < z && blancs_seuls(s, premier, z))
            return premier;
        // The most the line holds, past the blanks that end it: at least
        // its first letter.
        const QVector<qsizetype> &l = m_c.lettres;
        auto bas = std::upper_bound(l.cbegin(), l.cend(), premier);
        auto haut = std::upper_bound(bas, l.cend(), z);
        qsizetype e = bas != haut ? *bas : z;
        while (bas < haut) {
            const auto m = bas + (haut - bas) / 2;
            if (largeur(s, *m) <= limite) {
                e = *m;
                bas = m + 1;
            } else {
                haut = m;
            }
        }
        const qsizetype naturelle = derniere(premier, e, [&](qsizetype b) { return b < z && m_c.naturelle[b]; });
        const qsizetype rangee =
            derniere(premier, e, [&](qsizetype b) { return dans_une_rangee(s, z, b, Rangee::trois_de_chaque_cote); });
        if (naturelle > 0) {
            // What comes after the place the language gives is a row of
            // marks that no line holds: it fills this line.
            if (rangee > naturelle) {
                qsizetype u = naturelle + 1;
                while (u < z && !m_c.naturelle[u])
                    ++u;
                if (largeur(naturelle, u) > m_largeur)
                    return rangee;
            }
            return naturelle;
        }
        if (rangee > 0)
            return rangee;
        const qsizetype court =
            derniere(premier, e, [&](qsizetype b) { return dans_une_rangee(s, z, b, Rangee::entre_deux_marques); });
        if (court > 0)
            return court;
        // A word that no line holds: cut where the line ends, at the last
        // place a line may end, before its first letter that the line does
        // not hold, past the blanks that would start the next line.
        qsizetype b = derniere(premier, e, [&](qsizetype k) { return m_c.lettre[k] && fin_de_ligne_permise(m_t, k); });
        if (b < 0)
            b = e;
        while (b < z && blanc(m_t[b]))
            ++b;
        return b;
    }

    const QString &m_texte;
    const QString &m_t;
    const Coupures &m_c;
    const Mesures &m_m;
    const double m_largeur;
};

} // namespace

struct EtiquetteCoupee::Ligne {
    qsizetype debut, fin;     // its place in the label's text, from its first character to the next line's
    qsizetype de, a;          // what it draws of the laid-out text
    double y, haut;           // from the top of the text, and its height
    std::unique_ptr<QTextLayout> mise; // laid out to be drawn, once it is
};

struct EtiquetteCoupee::Mise {
    Coupures coupures;
    std::unique_ptr<Mesures> mesures;
    double large_exact = -1;  // its widest line unwrapped, measured as a plain label measures it
    int largeur = -1;
    std::vector<Ligne> lignes;
    double hauteur = 0;
    bool dessinee = false;

    explicit Mise(const QString &texte) : coupures(texte) {}
};

EtiquetteCoupee::~EtiquetteCoupee() = default;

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

bool EtiquetteCoupee::a_couper(int largeur) const
{
    if (dessin_ordinaire())
        return false;
    mise_a(-1);
    Mise &m = *m_mise;
    // Its widest line as its pieces measure it, which may differ by a few
    // pixels from what a plain label measures its text at: only near the
    // width does that measure (the whole text laid out again) decide.
    const Coupures &c = m.coupures;
    const Mesures &mes = *m.mesures;
    double large = 0;
    for (const auto &[a, z] : c.paragraphes)
        large = qMax(large, mes.x[z] - mes.x[a]);
    if (std::abs(large - largeur) > 2 + large / 50 && !c.tabulations)
        return large > largeur;
    if (m.large_exact < 0) {
        const QFontMetricsF fm(font(), this);
        m.large_exact = 0;
        for (const QString &ligne : text().split(u'\n'))
            m.large_exact = qMax(m.large_exact, fm.horizontalAdvance(ligne));
    }
    return m.large_exact > largeur;
}

const EtiquetteCoupee::Mise &EtiquetteCoupee::mise_a(int largeur) const
{
    // Asked again and again (its height for a width, its drawing, where its
    // text stands), each part is found once: where its text may break, the
    // widths of its pieces in its font, and its lines at one width.
    if (!m_mise || m_mise->coupures.texte != text())
        m_mise = std::make_unique<Mise>(text());
    Mise &m = *m_mise;
    if (!m.mesures || m.mesures->police != font()) {
        m.mesures = std::make_unique<Mesures>(m.coupures, font(), const_cast<EtiquetteCoupee *>(this));
        m.large_exact = -1;
        m.largeur = -1;
    }
    if (largeur < 0 || m.largeur == largeur)
        return m;
    const Coupures &c = m.coupures;
    const Mesures &mes = *m.mesures;
    const Coupeur coupeur(c, mes, largeur);
    const QString &t = c.montre;
    QVector<qsizetype> debuts;
    for (const auto &[a, z] : c.paragraphes)
        coupeur.debuts(a, z, debuts);
    m.lignes.clear();
    m.lignes.reserve(debuts.size());
    double y = 0;
    for (qsizetype i = 0; i < debuts.size(); ++i) {
        const qsizetype s = debuts[i];
        const qsizetype fin = i + 1 < debuts.size() ? debuts[i + 1] : t.size();
        qsizetype e = fin;
        while (e > s && (blanc(t[e - 1]) || t[e - 1] == QChar::LineSeparator))
            --e;
        std::unique_ptr<QTextLayout> mise;
        double h = mes.haut_de_ligne;
        if (std::any_of(mes.autre_face.cbegin() + s, mes.autre_face.cbegin() + e, [](bool b) { return b; })) {
            mise = sur_une_ligne(t.mid(s, e - s), font(), const_cast<EtiquetteCoupee *>(this));
            h = mise->lineAt(0).height();
        }
        m.lignes.push_back({c.dans_le_texte(s), c.dans_le_texte(fin), s, e, y, h, std::move(mise)});
        y += h;
    }
    m.hauteur = y;
    m.largeur = largeur;
    m.dessinee = false;
    return m;
}

const EtiquetteCoupee::Mise &EtiquetteCoupee::dessin_a(int largeur) const
{
    mise_a(largeur);
    Mise &m = *m_mise;
    if (!m.dessinee) {
        for (Ligne &l : m.lignes) {
            if (!l.mise)
                l.mise = sur_une_ligne(m.coupures.montre.mid(l.de, l.a - l.de), font(), const_cast<EtiquetteCoupee *>(this));
            l.mise->lineAt(0).setPosition(QPointF(0, l.y));
        }
        m.dessinee = true;
    }
    return m;
}

double EtiquetteCoupee::retrait(double large, int largeur, Qt::Alignment alignement)
{
    if (alignement & Qt::AlignRight)
        return largeur - large;
    if (alignement & Qt::AlignHCenter)
        return (largeur - large) / 2;
    return 0;
}

bool EtiquetteCoupee::hasHeightForWidth() const { return dessin_ordinaire() ? QLabel::hasHeightForWidth() : true; }

int EtiquetteCoupee::heightForWidth(int largeur) const
{
    const QRect tout(0, 0, largeur, 1 << 20);
    const QRect zone = zone_texte(tout.marginsRemoved(contentsMargins()));
    if (!a_couper(zone.width()))
        return QLabel::heightForWidth(largeur);
    return int(std::ceil(mise_a(zone.width()).hauteur)) + tout.height() - zone.height();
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
        const Mise &m = dessin_a(zone.width());
        QRectF r;
        for (const Ligne &l : m.lignes) {
            const QTextLine ligne = l.mise->lineAt(0);
            r |= ligne.naturalTextRect().translated(retrait(ligne.naturalTextWidth(), zone.width(), a), 0);
        }
        return r.translated(zone.left(), zone.top() + decalage(zone, m.hauteur));
    }
    // On its lines, unwrapped, each line takes what its letters take.
    const QFontMetricsF fm(font(), this);
    double large = 0;
    for (const QString &ligne : text().split(u'\n'))
        large = qMax(large, fm.horizontalAdvance(ligne));
    QRectF r = fontMetrics().boundingRect(zone, int(a), text());
    r.setLeft(zone.left() + retrait(large, zone.width(), a));
    r.setWidth(large);
    return r;
}

QStringList EtiquetteCoupee::lignes() const
{
    const QRect zone = zone_texte(contentsRect());
    if (!a_couper(zone.width()))
        return text().split(u'\n');
    QStringList l;
    for (const Ligne &ligne : mise_a(zone.width()).lignes)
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
    const Qt::Alignment a = QStyle::visualAlignment(layoutDirection(), alignment());
    const Mise &m = dessin_a(zone.width());
    QPainter p(this);
    drawFrame(&p);
    const QPalette::ColorGroup groupe = !isEnabled()        ? QPalette::Disabled
                                        : isActiveWindow() ? QPalette::Active
                                                           : QPalette::Inactive;
    p.setPen(palette().color(groupe, foregroundRole()));
    const double haut = zone.top() + decalage(zone, m.hauteur);
    for (const Ligne &l : m.lignes)
        l.mise->draw(&p, QPointF(zone.left() + retrait(l.mise->lineAt(0).naturalTextWidth(), zone.width(), a), haut));
}

} // namespace plateforme
