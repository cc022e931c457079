#include "tri_francais.h"

#include <QCollator>
#include <QLocale>

#include <algorithm>

namespace core {

namespace {

// Rank of an accent among letters that are otherwise equal, in the order of
// French dictionaries: plain letter, acute, grave, circumflex, ring,
// diaeresis, tilde, cedilla.
int rang_accent(char16_t marque)
{
    switch (marque) {
    case 0x0301: return 1;
    case 0x0300: return 2;
    case 0x0302: return 3;
    case 0x030A: return 4;
    case 0x0308: return 5;
    case 0x0303: return 6;
    case 0x0327: return 7;
    default: return 8;
    }
}

// One character as a base letter (case folded, accent removed, ligatures
// spread out) and the rank of its accent.
void decomposer(QChar c, QString &base, QString &accents)
{
    switch (c.unicode()) {
    case u'œ': case u'Œ': base += QLatin1String("oe"); accents += QLatin1String("\0\0", 2); return;
    case u'æ': case u'Æ': base += QLatin1String("ae"); accents += QLatin1String("\0\0", 2); return;
    case u'ß': base += QLatin1String("ss"); accents += QLatin1String("\0\0", 2); return;
    default: break;
    }
    const QString d = c.decomposition();
    if (c.decompositionTag() == QChar::Canonical && d.size() >= 2) {
        base += d.at(0).toLower();
        accents += QChar(rang_accent(d.at(1).unicode()));
        return;
    }
    base += c.toLower();
    accents += QChar(0);
}

int signe(int v) { return v < 0 ? -1 : (v > 0 ? 1 : 0); }

int par_code(const QString &a, const QString &b) { return signe(QString::compare(a, b)); }

struct Collation {
    QCollator collateur{QLocale(QLocale::French, QLocale::France)};
    bool utilisable = false;

    Collation()
    {
        collateur.setCaseSensitivity(Qt::CaseInsensitive);
        collateur.setNumericMode(false);
        collateur.setIgnorePunctuation(false);
        // Without its collation data the system falls back to code points:
        // then "é" sorts after "z" and "E" apart from "e". Check before use.
        auto c = [this](const char16_t *a, const char16_t *b) {
            return collateur.compare(QString::fromUtf16(a), QString::fromUtf16(b));
        };
        utilisable = c(u"é", u"f") < 0 && c(u"e", u"é") < 0 && c(u"Zoo", u"zèbre") > 0
                     && c(u"Chat", u"chat") == 0 && c(u"œuf", u"oui") < 0;
    }
};

Collation &collation()
{
    static Collation c;
    return c;
}

} // namespace

int comparer_francais_simple(const QString &a, const QString &b)
{
    QString base_a, base_b, accents_a, accents_b;
    for (QChar c : a)
        decomposer(c, base_a, accents_a);
    for (QChar c : b)
        decomposer(c, base_b, accents_b);
    if (const int r = par_code(base_a, base_b))
        return r;
    if (const int r = par_code(accents_a, accents_b))
        return r;
    return par_code(a, b);
}

int comparer_francais(const QString &a, const QString &b)
{
    Collation &c = collation();
    if (!c.utilisable)
        return comparer_francais_simple(a, b);
    if (const int r = signe(c.collateur.compare(a, b)))
        return r;
    return par_code(a, b);
}

void trier_francais(QStringList &liste)
{
    std::stable_sort(liste.begin(), liste.end(), [](const QString &a, const QString &b) {
        return comparer_francais(a, b) < 0;
    });
}

int inserer_trie(QStringList &liste, const QString &entree)
{
    const auto place = std::upper_bound(liste.begin(), liste.end(), entree,
                                        [](const QString &a, const QString &b) {
                                            return comparer_francais(a, b) < 0;
                                        });
    const int index = int(place - liste.begin());
    liste.insert(index, entree);
    return index;
}

} // namespace core
