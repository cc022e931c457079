#include "cle_tri.h"
#include "liste_textes.h"

#include <QCollator>
#include <QLocale>

#include <algorithm>
#include <array>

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

// The system's French collation, checked at first use, and the primary rank
// it gives each letter, digit and sign of the common words, so that a long
// list can be sorted on keys built here: the system's own sort keys cost a
// hundred times more, and a word list is sorted at every change of order.
struct Collation {
    QCollator collateur{QLocale(QLocale::French, QLocale::France)};
    bool utilisable = false;
    // Primary rank (from 1) of the base characters of the keys; characters
    // without one send the comparison to the system collation.
    std::array<uint16_t, 128> rangs{};

    Collation()
    {
        collateur.setCaseSensitivity(Qt::CaseInsensitive);
        collateur.setNumericMode(false);
        collateur.setIgnorePunctuation(false);
        // Without its collation data the system falls back to code points:
        // then "é" sorts after "z" and "E" apart from "e". Check before use.
        auto comparer = [this](const char16_t *a, const char16_t *b) {
            return collateur.compare(QString::fromUtf16(a), QString::fromUtf16(b));
        };
        utilisable = comparer(u"é", u"f") < 0 && comparer(u"e", u"é") < 0 && comparer(u"Zoo", u"zèbre") > 0
                     && comparer(u"Chat", u"chat") == 0 && comparer(u"œuf", u"oui") < 0;
        if (utilisable)
            classer_caracteres();
    }

    // The base characters of the keys (small letters, digits, blank,
    // apostrophe, hyphen) in the system's order.
    void classer_caracteres()
    {
        QList<QChar> bases{u' ', u'\'', u'-'};
        for (char16_t code = u'0'; code <= u'9'; ++code)
            bases << QChar(code);
        for (char16_t code = u'a'; code <= u'z'; ++code)
            bases << QChar(code);
        std::stable_sort(bases.begin(), bases.end(), [this](QChar a, QChar b) {
            return collateur.compare(QString(a), QString(b)) < 0;
        });
        uint16_t rang = 0;
        for (int place = 0; place < bases.size(); ++place) {
            if (place == 0 || collateur.compare(QString(bases[place - 1]), QString(bases[place])) != 0)
                ++rang;
            rangs[bases[place].unicode()] = rang;
        }
    }
};

Collation &collation_systeme()
{
    static Collation collation;
    return collation;
}

// What a character of the first 256 gives a key: one or two base characters
// and the rank of its accent; n = 0 when it has no key.
struct Decomposition {
    char16_t base[2]{};
    uint8_t n = 0;
    char16_t accent = 0;
};

const std::array<Decomposition, 256> &decompositions()
{
    static const std::array<Decomposition, 256> table = [] {
        std::array<Decomposition, 256> faite{};
        for (char16_t code = 0; code < 256; ++code) {
            const QChar caractere(code);
            const bool simple = code < 0x80 || code == u'ß'
                                || (caractere.decompositionTag() == QChar::Canonical
                                    && caractere.decomposition().size() == 2);
            if (!simple)
                continue;
            QString base, accents;
            decomposer(caractere, base, accents);
            if (base.size() > 2 || accents.contains(QChar(8)))
                continue;
            Decomposition &decomposition = faite[code];
            decomposition.n = uint8_t(base.size());
            for (int k = 0; k < base.size(); ++k)
                decomposition.base[k] = base.at(k).unicode();
            decomposition.accent = accents.at(0).unicode();
        }
        return faite;
    }();
    return table;
}

// What a character gives a key: one or two primary ranks and the rank of
// its accent; n = 0 when it has no key.
struct CaractereRapide {
    uint8_t n = 0;
    uint8_t primaires[2]{};
    uint8_t accent = 0;
};

// What every character gives a key under the system collation in use,
// made at first use (the ranks are fixed then); only characters of the
// first 256 and œ, Œ have values.
struct ValeursCaracteres {
    std::array<CaractereRapide, 256> premiers{};
    CaractereRapide oe; // œ and Œ, spread as "oe"

    const CaractereRapide &de(char16_t code) const
    {
        static const CaractereRapide sans_cle;
        return code < 256 ? premiers[code] : (code == u'œ' || code == u'Œ' ? oe : sans_cle);
    }
};

const ValeursCaracteres &valeurs_caracteres()
{
    static const ValeursCaracteres table = [] {
        const Collation &collation = collation_systeme();
        ValeursCaracteres faite;
        const auto &decomposees = decompositions();
        for (size_t code = 0; code < 256; ++code) {
            const Decomposition &decomposition = decomposees[code];
            CaractereRapide valeurs;
            bool classe = decomposition.n > 0;
            for (int k = 0; classe && k < decomposition.n; ++k) {
                const char16_t base = decomposition.base[k];
                const uint16_t rang = base < 128 ? collation.rangs[base] : 0;
                classe = rang != 0;
                valeurs.primaires[k] = uint8_t(rang);
            }
            if (classe) {
                valeurs.n = decomposition.n;
                valeurs.accent = uint8_t(decomposition.accent);
                faite.premiers[code] = valeurs;
            }
        }
        faite.oe.n = 2;
        faite.oe.primaires[0] = uint8_t(collation.rangs[u'o']);
        faite.oe.primaires[1] = uint8_t(collation.rangs[u'e']);
        return faite;
    }();
    return table;
}

// The start of a text's key, not rapide when a character has no key; made
// for every entry of a sort, inline in the three functions below.
// Written in place: a key start made on the stack and copied out is read back
// before its bytes have all landed, which costs more than making it.
inline void ecrire_debut_cle(const ValeursCaracteres &table, QStringView texte, DebutCle &debut)
{
    debut.n = 0;
    debut.longueur = 0;
    debut.rapide = true;
    int ecrites = 0; // values of part 1 written so far, largeur + 1 at most
    uint64_t tete = 0;
    int32_t longueur = 0;
    for (QChar caractere : texte) {
        const CaractereRapide valeurs = table.de(caractere.unicode());
        if (valeurs.n == 0) {
            debut.rapide = false;
            return;
        }
        // Both values are written (the arrays have room past the start);
        // only valeurs.n of them count.
        if (ecrites < DebutCle::largeur) {
            debut.primaires[ecrites] = valeurs.primaires[0];
            debut.primaires[ecrites + 1] = valeurs.primaires[1];
            debut.accents[ecrites] = valeurs.accent;
            debut.accents[ecrites + 1] = 0;
            tete = (tete << 6) | valeurs.primaires[0];
            // The second value of an "oe" past the start stays out.
            if (valeurs.n == 2 && ecrites + 1 < DebutCle::largeur)
                tete = (tete << 6) | valeurs.primaires[1];
            ecrites += valeurs.n;
        }
        longueur += valeurs.n;
    }
    debut.n = uint8_t(qMin(ecrites, DebutCle::largeur));
    debut.longueur = longueur;
    debut.tete = tete;
}

} // namespace

void decomposer(QChar caractere, QString &base, QString &accents)
{
    switch (caractere.unicode()) {
    case u'œ': case u'Œ': base += QLatin1String("oe"); accents += QLatin1String("\0\0", 2); return;
    case u'æ': case u'Æ': base += QLatin1String("ae"); accents += QLatin1String("\0\0", 2); return;
    case u'ß': base += QLatin1String("ss"); accents += QLatin1String("\0\0", 2); return;
    default: break;
    }
    const QString decomposition = caractere.decomposition();
    if (caractere.decompositionTag() == QChar::Canonical && decomposition.size() >= 2) {
        base += decomposition.at(0).toLower();
        accents += QChar(rang_accent(decomposition.at(1).unicode()));
        return;
    }
    base += caractere.toLower();
    accents += QChar(0);
}

const QCollator *collation_francaise()
{
    const Collation &collation = collation_systeme();
    return collation.utilisable ? &collation.collateur : nullptr;
}

bool cle_rapide(QStringView texte, std::vector<char16_t> &tampon)
{
    const ValeursCaracteres &table = valeurs_caracteres();
    const size_t debut = tampon.size();
    const size_t caracteres = static_cast<size_t>(texte.size());
    // Room for the longest key: two values a character in parts 1 and 3.
    tampon.resize(debut + 4 * caracteres + 1);
    char16_t *primaires = tampon.data() + debut;
    char16_t *accents = primaires + 2 * caracteres + 1;
    size_t ecrites = 0; // values of part 1
    for (QChar caractere : texte) {
        const CaractereRapide &valeurs = table.de(caractere.unicode());
        if (valeurs.n == 0) {
            tampon.resize(debut);
            return false;
        }
        primaires[ecrites] = valeurs.primaires[0];
        accents[ecrites++] = valeurs.accent;
        if (valeurs.n == 2) {
            primaires[ecrites] = valeurs.primaires[1];
            accents[ecrites++] = 0;
        }
    }
    // The accents are written apart, then brought after the 0.
    primaires[ecrites] = 0;
    std::copy(accents, accents + ecrites, primaires + ecrites + 1);
    tampon.resize(debut + 2 * ecrites + 1);
    return true;
}

bool tete_cle(QStringView texte, uint64_t &tete)
{
    DebutCle debut;
    ecrire_debut_cle(valeurs_caracteres(), texte, debut);
    if (!debut.rapide)
        return false;
    tete = tete_cle(debut);
    return true;
}

DebutCle debut_cle(QStringView texte)
{
    const Collation &collation = collation_systeme();
    if (!collation.utilisable) {
        DebutCle debut;
        debut.rapide = false;
        return debut;
    }
    DebutCle debut;
    ecrire_debut_cle(valeurs_caracteres(), texte, debut);
    return debut;
}

void debuts_cles(const ListeTextes &textes, std::vector<DebutCle> &debuts)
{
    debuts.resize(size_t(textes.size()));
    const Collation &collation = collation_systeme();
    if (!collation.utilisable) {
        for (DebutCle &debut : debuts)
            debut = DebutCle{};
        for (DebutCle &debut : debuts)
            debut.rapide = false;
        return;
    }
    const ValeursCaracteres &table = valeurs_caracteres();
    for (qsizetype entree = 0; entree < textes.size(); ++entree)
        ecrire_debut_cle(table, textes.vue(entree), debuts[size_t(entree)]);
}

} // namespace core
