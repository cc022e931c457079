#include "tri_francais.h"

#include <QCollator>
#include <QLocale>

#include <algorithm>
#include <array>
#include <numeric>
#include <vector>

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

// The system's French collation, checked at first use, and the primary rank
// it gives each letter, digit and sign of the common words, so that a long
// list can be sorted on keys built here: the system's own sort keys cost a
// hundred times more, and a word list is sorted at every change of order.
struct Collation {
    QCollator collateur{QLocale(QLocale::French, QLocale::France)};
    bool utilisable = false;
    // Primary rank (from 1) of the base characters of the fast keys;
    // characters without one send the comparison to the system collation.
    std::array<uint16_t, 128> rangs{};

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
        if (utilisable)
            classer_caracteres();
    }

    // The base characters of the fast keys (small letters, digits, blank,
    // apostrophe, hyphen) in the system's order.
    void classer_caracteres()
    {
        QList<QChar> bases{u' ', u'\'', u'-'};
        for (char16_t x = u'0'; x <= u'9'; ++x)
            bases << QChar(x);
        for (char16_t x = u'a'; x <= u'z'; ++x)
            bases << QChar(x);
        std::stable_sort(bases.begin(), bases.end(), [this](QChar a, QChar b) {
            return collateur.compare(QString(a), QString(b)) < 0;
        });
        uint16_t rang = 0;
        for (int i = 0; i < bases.size(); ++i) {
            if (i == 0 || collateur.compare(QString(bases[i - 1]), QString(bases[i])) != 0)
                ++rang;
            rangs[bases[i].unicode()] = rang;
        }
    }
};

// What a character of the first 256 gives a fast key: one or two base
// characters and the rank of its accent; n = 0 when it has no fast key.
struct Decomposition {
    char16_t base[2]{};
    uint8_t n = 0;
    char16_t accent = 0;
};

const std::array<Decomposition, 256> &decompositions()
{
    static const std::array<Decomposition, 256> table = [] {
        std::array<Decomposition, 256> t{};
        for (char16_t u = 0; u < 256; ++u) {
            const QChar x(u);
            const bool simple = u < 0x80 || u == u'ß'
                                || (x.decompositionTag() == QChar::Canonical && x.decomposition().size() == 2);
            if (!simple)
                continue;
            QString base, accents;
            decomposer(x, base, accents);
            if (base.size() > 2 || accents.contains(QChar(8)))
                continue;
            Decomposition &d = t[u];
            d.n = uint8_t(base.size());
            for (int i = 0; i < base.size(); ++i)
                d.base[i] = base.at(i).unicode();
            d.accent = accents.at(0).unicode();
        }
        return t;
    }();
    return table;
}

// The fast key of a string, appended to a buffer shared by the keys of a
// list: the primary ranks of its base characters, a 0, then the ranks of
// their accents, so that one comparison of two keys compares the primaries
// first. False (the buffer as it was) when a character has no rank here.
bool cle_rapide(const Collation &c, const QString &s, std::vector<char16_t> &tampon)
{
    const auto &table = decompositions();
    const size_t debut = tampon.size();
    const size_t m = static_cast<size_t>(s.size());
    tampon.resize(debut + 4 * m + 1);
    char16_t *p = tampon.data() + debut;
    char16_t *a = p + 2 * m + 1;
    size_t n = 0;
    for (QChar x : s) {
        const char16_t u = x.unicode();
        Decomposition d;
        if (u < 256)
            d = table[u];
        else if (u == u'œ' || u == u'Œ')
            d = Decomposition{{u'o', u'e'}, 2, 0};
        bool ok = d.n > 0;
        for (int i = 0; ok && i < d.n; ++i) {
            const uint16_t r = d.base[i] < 128 ? c.rangs[d.base[i]] : 0;
            ok = r != 0;
            p[n] = r;
            a[n] = i == 0 ? d.accent : char16_t(0);
            ++n;
        }
        if (!ok) {
            tampon.resize(debut);
            return false;
        }
    }
    p[n] = 0;
    std::copy(a, a + n, p + n + 1);
    tampon.resize(debut + 2 * n + 1);
    return true;
}

Collation &collation()
{
    static Collation c;
    return c;
}

} // namespace

namespace {

// The comparison key of comparer_francais_simple: base letters, then accents.
struct CleSimple {
    QString base, accents;
    explicit CleSimple(const QString &s)
    {
        base.reserve(s.size());
        accents.reserve(s.size());
        for (QChar c : s)
            decomposer(c, base, accents);
    }
    int comparer(const CleSimple &autre) const
    {
        if (const int r = par_code(base, autre.base))
            return r;
        return par_code(accents, autre.accents);
    }
};

} // namespace

int comparer_francais_simple(const QString &a, const QString &b)
{
    if (const int r = CleSimple(a).comparer(CleSimple(b)))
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
    // Each entry's key is made once, not at every comparison: a word list of
    // a few hundred entries sorts at once.
    const qsizetype n = liste.size();
    std::vector<qsizetype> ordre(static_cast<size_t>(n));
    std::iota(ordre.begin(), ordre.end(), 0);
    Collation &c = collation();
    if (c.utilisable) {
        // Where each key stands in the shared buffer; a length of -1 for a
        // string without a fast key, compared by the system collation.
        std::vector<char16_t> tampon;
        tampon.reserve(static_cast<size_t>(n) * 48);
        std::vector<std::pair<size_t, qsizetype>> cles(static_cast<size_t>(n));
        for (qsizetype i = 0; i < n; ++i) {
            const size_t debut = tampon.size();
            const bool rapide = cle_rapide(c, liste.at(i), tampon);
            cles[size_t(i)] = {debut, rapide ? qsizetype(tampon.size() - debut) : qsizetype(-1)};
        }
        std::stable_sort(ordre.begin(), ordre.end(), [&](qsizetype a, qsizetype b) {
            const auto &ka = cles[size_t(a)], &kb = cles[size_t(b)];
            int r;
            if (ka.second >= 0 && kb.second >= 0) {
                const char16_t *pa = tampon.data() + ka.first, *pb = tampon.data() + kb.first;
                r = signe(QStringView(pa, ka.second).compare(QStringView(pb, kb.second)));
            } else {
                r = signe(c.collateur.compare(liste.at(a), liste.at(b)));
            }
            if (r != 0)
                return r < 0;
            return par_code(liste.at(a), liste.at(b)) < 0;
        });
    } else {
        std::vector<CleSimple> cles;
        cles.reserve(static_cast<size_t>(n));
        for (const QString &s : std::as_const(liste))
            cles.emplace_back(s);
        std::stable_sort(ordre.begin(), ordre.end(), [&](qsizetype a, qsizetype b) {
            if (const int r = cles[size_t(a)].comparer(cles[size_t(b)]))
                return r < 0;
            return par_code(liste.at(a), liste.at(b)) < 0;
        });
    }
    QStringList triee;
    triee.reserve(n);
    for (qsizetype i : ordre)
        triee << liste.at(i);
    liste = triee;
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
