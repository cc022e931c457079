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

int par_code(QStringView a, QStringView b) { return signe(a.compare(b)); }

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

// What a character gives a fast key, its ranks already looked up: one or
// two primary ranks and the rank of its accent; n = 0 when it has none.
struct CaractereRapide {
    uint8_t n = 0;
    uint8_t primaires[2]{};
    uint8_t accent = 0;
};

// The same for every character of the first 256, made once for the
// collation in use (its ranks are fixed at its first use).
const std::array<CaractereRapide, 256> &caracteres_rapides(const Collation &c)
{
    static const std::array<CaractereRapide, 256> table = [&c] {
        std::array<CaractereRapide, 256> t{};
        const auto &d = decompositions();
        for (size_t u = 0; u < 256; ++u) {
            CaractereRapide r;
            bool ok = d[u].n > 0;
            for (int i = 0; ok && i < d[u].n; ++i) {
                const uint16_t rang = d[u].base[i] < 128 ? c.rangs[d[u].base[i]] : 0;
                ok = rang != 0;
                r.primaires[i] = uint8_t(rang);
            }
            if (ok) {
                r.n = d[u].n;
                r.accent = uint8_t(d[u].accent);
                t[u] = r;
            }
        }
        return t;
    }();
    return table;
}

// A character's fast-key values: its own, œ and Œ spread as "oe", or none.
inline const CaractereRapide &rapide(const std::array<CaractereRapide, 256> &table, const CaractereRapide &oe,
                                     char16_t u)
{
    static const CaractereRapide sans_cle;
    return u < 256 ? table[u] : (u == u'œ' || u == u'Œ' ? oe : sans_cle);
}

CaractereRapide oe_rapide(const Collation &c)
{
    CaractereRapide oe;
    oe.n = 2;
    oe.primaires[0] = uint8_t(c.rangs[u'o']);
    oe.primaires[1] = uint8_t(c.rangs[u'e']);
    return oe;
}

// The fast key of a string, appended to a buffer shared by the keys of a
// list: the primary ranks of its base characters, a 0, then the ranks of
// their accents, so that one comparison of two keys compares the primaries
// first. False (the buffer as it was) when a character has no rank here.
bool cle_rapide(const Collation &c, QStringView s, std::vector<char16_t> &tampon)
{
    const auto &table = caracteres_rapides(c);
    const CaractereRapide oe = oe_rapide(c);
    const size_t debut = tampon.size();
    const size_t m = static_cast<size_t>(s.size());
    tampon.resize(debut + 4 * m + 1);
    char16_t *p = tampon.data() + debut;
    char16_t *a = p + 2 * m + 1;
    size_t n = 0;
    for (QChar x : s) {
        const CaractereRapide &r = rapide(table, oe, x.unicode());
        if (r.n == 0) {
            tampon.resize(debut);
            return false;
        }
        p[n] = r.primaires[0];
        a[n++] = r.accent;
        if (r.n == 2) {
            p[n] = r.primaires[1];
            a[n++] = 0;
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
    explicit CleSimple(QStringView s)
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

namespace {

// The order of a sorted list box over n entries, entree(i) giving entry i
// and tete(i, t) the head of its fast key (false when it has none): each
// head is made once, not at every comparison, and a whole key only when
// another entry has the same head, so that a list of a few hundred words or
// thirty thousand pupils sorts at once.
template <class Tete, class Entree, class Ajouter>
std::vector<qsizetype> ordonner(qsizetype n, Tete tete, Entree entree, Ajouter ajouter)
{
    std::vector<qsizetype> ordre(static_cast<size_t>(n));
    std::iota(ordre.begin(), ordre.end(), 0);
    Collation &c = collation();
    if (c.utilisable) {
        // Each entry's head above its index in one number: sorting the
        // numbers sorts by head; entries with the same head are put in order
        // afterwards on their whole keys.
        std::vector<unsigned __int128> tetes(static_cast<size_t>(n));
        bool toutes_rapides = true;
        for (qsizetype i = 0; i < n; ++i) {
            uint64_t t = 0;
            toutes_rapides = tete(i, t) && toutes_rapides;
            tetes[size_t(i)] = (static_cast<unsigned __int128>(t) << 64) | uint64_t(i);
        }
        if (!toutes_rapides) {
            // An entry without a fast key is placed by the system collation
            // against every other, so no head tells its place: every whole
            // key is made once, and the comparisons go through them where
            // both entries have one.
            std::vector<char16_t> tampon;
            std::vector<std::pair<size_t, qsizetype>> cles(static_cast<size_t>(n));
            for (qsizetype i = 0; i < n; ++i) {
                const size_t debut = tampon.size();
                const bool rapide = cle_rapide(c, entree(i), tampon);
                cles[size_t(i)] = {debut, rapide ? qsizetype(tampon.size() - debut) : qsizetype(-1)};
            }
            // Entries that compare equal are the same text: the sort need not
            // keep their order.
            std::sort(ordre.begin(), ordre.end(), [&](qsizetype a, qsizetype b) {
                const auto &ka = cles[size_t(a)], &kb = cles[size_t(b)];
                int r;
                if (ka.second >= 0 && kb.second >= 0)
                    r = signe(QStringView(tampon.data() + ka.first, ka.second)
                                  .compare(QStringView(tampon.data() + kb.first, kb.second)));
                else
                    r = signe(c.collateur.compare(entree(a), entree(b)));
                if (r != 0)
                    return r < 0;
                return par_code(entree(a), entree(b)) < 0;
            });
            return ordre;
        }
        std::sort(tetes.begin(), tetes.end());
        for (size_t i = 0; i < tetes.size(); ++i)
            ordre[i] = qsizetype(uint64_t(tetes[i]));
        // A run of entries with the same head (a word in capitals and in small
        // letters, two long words alike at their start): the entries are
        // written out once with their whole keys, then put in order.
        ListeTextes textes;
        std::vector<char16_t> cles;
        std::vector<std::pair<size_t, size_t>> places;
        std::vector<qsizetype> rangs;
        for (size_t debut = 0; debut < tetes.size();) {
            size_t fin = debut + 1;
            while (fin < tetes.size() && (tetes[fin] >> 64) == (tetes[debut] >> 64))
                ++fin;
            if (fin - debut > 1) {
                textes.clear();
                cles.clear();
                places.clear();
                rangs.clear();
                for (size_t k = debut; k < fin; ++k) {
                    ajouter(ordre[k], textes);
                    const size_t d = cles.size();
                    cle_rapide(c, textes.vue(textes.size() - 1), cles);
                    places.push_back({d, cles.size() - d});
                    rangs.push_back(qsizetype(k - debut));
                }
                std::sort(rangs.begin(), rangs.end(), [&](qsizetype a, qsizetype b) {
                    const QStringView ka(cles.data() + places[size_t(a)].first, qsizetype(places[size_t(a)].second));
                    const QStringView kb(cles.data() + places[size_t(b)].first, qsizetype(places[size_t(b)].second));
                    if (const int r = signe(ka.compare(kb)))
                        return r < 0;
                    return par_code(textes.vue(a), textes.vue(b)) < 0;
                });
                std::vector<qsizetype> run(ordre.begin() + qsizetype(debut), ordre.begin() + qsizetype(fin));
                for (size_t k = 0; k < rangs.size(); ++k)
                    ordre[debut + k] = run[size_t(rangs[k])];
            }
            debut = fin;
        }
    } else {
        std::vector<CleSimple> cles;
        cles.reserve(static_cast<size_t>(n));
        for (qsizetype i = 0; i < n; ++i)
            cles.emplace_back(entree(i));
        std::stable_sort(ordre.begin(), ordre.end(), [&](qsizetype a, qsizetype b) {
            if (const int r = cles[size_t(a)].comparer(cles[size_t(b)]))
                return r < 0;
            return par_code(entree(a), entree(b)) < 0;
        });
    }
    return ordre;
}

// The start of a text's key, not rapide when a character has no fast key.
// Written in place: a key start made on the stack and copied out is read back
// before its bytes have all landed, which costs more than making it.
void debut_cle_avec(const Collation &c, const std::array<CaractereRapide, 256> &table, QStringView texte,
                    DebutCle &d)
{
    d.n = 0;
    d.longueur = 0;
    d.rapide = true;
    int n = 0;
    uint64_t tete = 0;
    int32_t longueur = 0;
    for (QChar x : texte) {
        const char16_t u = x.unicode();
        const CaractereRapide r = u < 256 ? table[u] : (u == u'œ' || u == u'Œ' ? oe_rapide(c) : CaractereRapide());
        if (r.n == 0) {
            d.rapide = false;
            return;
        }
        // Both values are written (the arrays have room past the start);
        // only r.n of them count.
        if (n < DebutCle::largeur) {
            d.primaires[n] = r.primaires[0];
            d.primaires[n + 1] = r.primaires[1];
            d.accents[n] = r.accent;
            d.accents[n + 1] = 0;
            tete = (tete << 6) | r.primaires[0];
            // The second value of an "oe" past the start stays out.
            if (r.n == 2 && n + 1 < DebutCle::largeur)
                tete = (tete << 6) | r.primaires[1];
            n += r.n;
        }
        longueur += r.n;
    }
    d.n = uint8_t(qMin(n, DebutCle::largeur));
    d.longueur = longueur;
    d.tete = tete;
}

// The head of a text's fast key from the start of its key.
uint64_t tete_depuis(const DebutCle &d)
{
    constexpr int largeur = DebutCle::largeur;
    // A long key's head is its first primaries, kept as they were added.
    if (d.longueur >= largeur)
        return d.tete;
    // A short key: its primaries, a 0, then its accents.
    const int n = d.longueur;
    uint64_t t = d.tete << 6;
    for (int i = n + 1; i < largeur; ++i)
        t = (t << 6) | (i - n - 1 < n ? d.accents[i - n - 1] : 0);
    return t;
}

template <class Entree>
std::vector<qsizetype> ordonner_vues(qsizetype n, Entree entree)
{
    Collation &c = collation();
    const auto &table = caracteres_rapides(c);
    return ordonner(
        n,
        [&](qsizetype i, uint64_t &t) {
            DebutCle d;
            debut_cle_avec(c, table, entree(i), d);
            if (!d.rapide)
                return false;
            t = tete_depuis(d);
            return true;
        },
        entree, [&](qsizetype i, ListeTextes &l) { l.ajouter(entree(i)); });
}

} // namespace

void trier_francais(QStringList &liste)
{
    const std::vector<qsizetype> ordre =
        ordonner_vues(liste.size(), [&liste](qsizetype i) { return QStringView(liste.at(i)); });
    QStringList triee;
    triee.reserve(liste.size());
    for (qsizetype i : ordre)
        triee << liste.at(i);
    liste = triee;
}

std::vector<qsizetype> ordre_francais(const ListeTextes &entrees)
{
    return ordonner_vues(entrees.size(), [&entrees](qsizetype i) { return entrees.vue(i); });
}


DebutCle debut_cle(QStringView texte)
{
    const Collation &c = collation();
    if (!c.utilisable) {
        DebutCle d;
        d.rapide = false;
        return d;
    }
    DebutCle d;
    debut_cle_avec(c, caracteres_rapides(c), texte, d);
    return d;
}

void debuts_cles(const ListeTextes &textes, std::vector<DebutCle> &debuts)
{
    debuts.resize(size_t(textes.size()));
    const Collation &c = collation();
    if (!c.utilisable) {
        for (DebutCle &d : debuts)
            d = DebutCle{};
        for (DebutCle &d : debuts)
            d.rapide = false;
        return;
    }
    const auto &table = caracteres_rapides(c);
    for (qsizetype i = 0; i < textes.size(); ++i)
        debut_cle_avec(c, table, textes.vue(i), debuts[size_t(i)]);
}

std::vector<qsizetype> ordre_francais(qsizetype n, const std::vector<DebutCle> &debuts,
                                      const std::function<void(qsizetype, ListeTextes &)> &ecrire)
{
    bool toutes_rapides = true;
    for (const DebutCle &d : debuts)
        toutes_rapides = toutes_rapides && d.rapide;
    if (!toutes_rapides || !collation().utilisable) {
        // Entries compared by the system collation: written out, then sorted
        // as any list.
        ListeTextes textes;
        for (qsizetype i = 0; i < n; ++i)
            ecrire(i, textes);
        return ordre_francais(textes);
    }
    // Only entries whose key starts are alike are written.
    return ordonner(
        n,
        [&debuts](qsizetype i, uint64_t &t) {
            t = tete_depuis(debuts[size_t(i)]);
            return true;
        },
        [&](qsizetype i) {
            ListeTextes une;
            ecrire(i, une);
            return une.vue(0).toString();
        },
        ecrire);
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
