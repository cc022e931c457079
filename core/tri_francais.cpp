#include "tri_francais.h"
#include "cle_tri.h"

#include <QCollator>

#include <algorithm>
#include <numeric>
#include <vector>

namespace core {

namespace {

int signe(int valeur) { return valeur < 0 ? -1 : (valeur > 0 ? 1 : 0); }

int par_code(QStringView a, QStringView b) { return signe(a.compare(b)); }

// The comparison key of comparer_francais_simple: base letters, then accents.
struct CleSimple {
    QString base, accents;
    explicit CleSimple(QStringView texte)
    {
        base.reserve(texte.size());
        accents.reserve(texte.size());
        for (QChar caractere : texte)
            decomposer(caractere, base, accents);
    }
    int comparer(const CleSimple &autre) const
    {
        if (const int sens = par_code(base, autre.base))
            return sens;
        return par_code(accents, autre.accents);
    }
};

} // namespace

int comparer_francais_simple(const QString &a, const QString &b)
{
    if (const int sens = CleSimple(a).comparer(CleSimple(b)))
        return sens;
    return par_code(a, b);
}

int comparer_francais(const QString &a, const QString &b)
{
    const QCollator *collateur = collation_francaise();
    if (!collateur)
        return comparer_francais_simple(a, b);
    if (const int sens = signe(collateur->compare(a, b)))
        return sens;
    return par_code(a, b);
}

namespace {

// The order of a sorted list box over `nombre` entries, texte_de(i) giving
// entry i, tete_de(i, tete) the head of its key (false when it has none) and
// ecrire(i, liste) adding it to a list. Three ways, the fastest that fits:
// on the heads, each made once, and whole keys only where two entries have
// the same head; on whole keys and the system collation when an entry has
// no key; on the simple key without the system collation.
template <class TeteDe, class TexteDe, class Ecrire>
std::vector<qsizetype> ordonner(qsizetype nombre, TeteDe tete_de, TexteDe texte_de, Ecrire ecrire)
{
    std::vector<qsizetype> ordre(static_cast<size_t>(nombre));
    std::iota(ordre.begin(), ordre.end(), 0);
    const QCollator *collateur = collation_francaise();
    if (collateur) {
        // Each entry's head above its index in one number: sorting the
        // numbers sorts by head; entries with the same head are put in order
        // afterwards on their whole keys.
        std::vector<unsigned __int128> tetes(static_cast<size_t>(nombre));
        bool toutes_rapides = true;
        for (qsizetype entree = 0; entree < nombre; ++entree) {
            uint64_t tete = 0;
            toutes_rapides = tete_de(entree, tete) && toutes_rapides;
            tetes[size_t(entree)] = (static_cast<unsigned __int128>(tete) << 64) | uint64_t(entree);
        }
        if (!toutes_rapides) {
            // An entry without a key is placed by the system collation
            // against every other, so no head tells its place: every whole
            // key is made once, and the comparisons go through them where
            // both entries have one.
            std::vector<char16_t> tampon;
            // Where each entry's key lies in the buffer: its start and its
            // length, -1 without a key.
            std::vector<std::pair<size_t, qsizetype>> cles(static_cast<size_t>(nombre));
            for (qsizetype entree = 0; entree < nombre; ++entree) {
                const size_t debut = tampon.size();
                const bool rapide = cle_rapide(texte_de(entree), tampon);
                cles[size_t(entree)] = {debut, rapide ? qsizetype(tampon.size() - debut) : qsizetype(-1)};
            }
            // Entries that compare equal are the same text: the sort need not
            // keep their order.
            std::sort(ordre.begin(), ordre.end(), [&](qsizetype une, qsizetype autre) {
                const auto &cle_une = cles[size_t(une)], &cle_autre = cles[size_t(autre)];
                int sens;
                if (cle_une.second >= 0 && cle_autre.second >= 0)
                    sens = signe(QStringView(tampon.data() + cle_une.first, cle_une.second)
                                     .compare(QStringView(tampon.data() + cle_autre.first, cle_autre.second)));
                else
                    sens = signe(collateur->compare(texte_de(une), texte_de(autre)));
                if (sens != 0)
                    return sens < 0;
                return par_code(texte_de(une), texte_de(autre)) < 0;
            });
            return ordre;
        }
        std::sort(tetes.begin(), tetes.end());
        for (size_t place = 0; place < tetes.size(); ++place)
            ordre[place] = qsizetype(uint64_t(tetes[place]));
        // A run of entries with the same head (a word in capitals and in small
        // letters, two long words alike at their start): the entries are
        // written out once with their whole keys, then put in order.
        ListeTextes textes;
        std::vector<char16_t> cles;
        std::vector<std::pair<size_t, size_t>> places_cles; // start and length in cles
        std::vector<qsizetype> rangs;                       // the run's order, from 0
        for (size_t debut = 0; debut < tetes.size();) {
            size_t fin = debut + 1;
            while (fin < tetes.size() && (tetes[fin] >> 64) == (tetes[debut] >> 64))
                ++fin;
            if (fin - debut > 1) {
                textes.clear();
                cles.clear();
                places_cles.clear();
                rangs.clear();
                for (size_t place = debut; place < fin; ++place) {
                    ecrire(ordre[place], textes);
                    const size_t depart = cles.size();
                    cle_rapide(textes.vue(textes.size() - 1), cles);
                    places_cles.push_back({depart, cles.size() - depart});
                    rangs.push_back(qsizetype(place - debut));
                }
                std::sort(rangs.begin(), rangs.end(), [&](qsizetype une, qsizetype autre) {
                    const auto &place_une = places_cles[size_t(une)], &place_autre = places_cles[size_t(autre)];
                    const QStringView cle_une(cles.data() + place_une.first, qsizetype(place_une.second));
                    const QStringView cle_autre(cles.data() + place_autre.first, qsizetype(place_autre.second));
                    if (const int sens = signe(cle_une.compare(cle_autre)))
                        return sens < 0;
                    return par_code(textes.vue(une), textes.vue(autre)) < 0;
                });
                const std::vector<qsizetype> serie(ordre.begin() + qsizetype(debut), ordre.begin() + qsizetype(fin));
                for (size_t rang = 0; rang < rangs.size(); ++rang)
                    ordre[debut + rang] = serie[size_t(rangs[rang])];
            }
            debut = fin;
        }
    } else {
        std::vector<CleSimple> cles;
        cles.reserve(static_cast<size_t>(nombre));
        for (qsizetype entree = 0; entree < nombre; ++entree)
            cles.emplace_back(texte_de(entree));
        std::stable_sort(ordre.begin(), ordre.end(), [&](qsizetype une, qsizetype autre) {
            if (const int sens = cles[size_t(une)].comparer(cles[size_t(autre)]))
                return sens < 0;
            return par_code(texte_de(une), texte_de(autre)) < 0;
        });
    }
    return ordre;
}

template <class TexteDe>
std::vector<qsizetype> ordonner_vues(qsizetype nombre, TexteDe texte_de)
{
    return ordonner(
        nombre, [&](qsizetype entree, uint64_t &tete) { return tete_cle(texte_de(entree), tete); }, texte_de,
        [&](qsizetype entree, ListeTextes &liste) { liste.ajouter(texte_de(entree)); });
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

std::vector<qsizetype> ordre_francais(qsizetype nombre, const std::vector<DebutCle> &debuts,
                                      const std::function<void(qsizetype, ListeTextes &)> &ecrire)
{
    bool toutes_rapides = true;
    for (const DebutCle &debut : debuts)
        toutes_rapides = toutes_rapides && debut.rapide;
    if (!toutes_rapides || !collation_francaise()) {
        // Entries compared by the system collation: written out, then sorted
        // as any list.
        ListeTextes textes;
        for (qsizetype entree = 0; entree < nombre; ++entree)
            ecrire(entree, textes);
        return ordre_francais(textes);
    }
    // Only entries whose key starts are alike are written.
    return ordonner(
        nombre,
        [&debuts](qsizetype entree, uint64_t &tete) {
            tete = tete_cle(debuts[size_t(entree)]);
            return true;
        },
        [&](qsizetype entree) {
            ListeTextes une;
            ecrire(entree, une);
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
