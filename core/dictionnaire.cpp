#include "dictionnaire.h"

#include "etat.h"
#include "texte.h"
#include "tri_francais.h"

#include "platform/curseur.h"

#include <QVarLengthArray>

#include <algorithm>
#include <iterator>
#include <vector>

namespace core {

namespace {

// Width of the word column of the alphabetical form.
constexpr int largeur_colonne_mot = 25;

void construire_listes(ListesDictionnaire &listes)
{
    const Etat &e = etat();
    const auto &grandes = majuscules_latin1();
    const bool majuscules = e.dictionnaire_majuscules == 1;
    const ListeTextes &elements = e.listemot;
    listes.liste1.clear();
    listes.liste2.clear();
    listes.liste4.clear();
    listes.cles1.clear();

    const qsizetype fin = qMin<qsizetype>(e.nombre_elements, elements.size());
    const qsizetype premier = e.premier_element == QLatin1String("mot") ? 0 : 1;
    const size_t nombre = size_t(qMax<qsizetype>(0, fin - premier + 1) / 2);
    listes.liste1.reserve(qsizetype(nombre), elements.caracteres() / 2 + 1);
    std::vector<int> frequences;
    frequences.reserve(nombre);

    // An open-addressing table holds, for each word kept, its index in
    // liste1, where the word itself is read back.
    size_t capacite = 16;
    while (capacite < 2 * nombre)
        capacite <<= 1;
    std::vector<int32_t> table(capacite, -1);
    QVarLengthArray<char16_t, 64> mot;
    for (qsizetype i = premier; i < fin; i += 2) {
        const QStringView jeton = elements.vue(i);
        mot.resize(jeton.size());
        uint32_t h = 2166136261u;
        for (qsizetype k = 0; k < jeton.size(); ++k) {
            char16_t u = jeton[k].unicode();
            if (majuscules)
                u = u < 256 ? grandes[u] : majuscule(QChar(u)).unicode();
            mot[k] = u;
            h = (h ^ u) * 16777619u;
        }
        const QStringView m(mot.constData(), mot.size());
        // In capitals this drops the euphonic t of "a-t-il".
        if (m == u"T")
            continue;
        // A word seen before counts once more. The empty word (a lone hyphen)
        // is taken as a look-up of "//" in the text of the words kept,
        // each written "/word/": found there as soon as two words are kept,
        // and then counted nowhere.
        if (m.isEmpty() && listes.liste1.size() >= 2)
            continue;
        size_t p = h & (capacite - 1);
        for (;; p = (p + 1) & (capacite - 1)) {
            const int32_t j = table[p];
            if (j < 0)
                break;
            const QStringView vu = listes.liste1.vue(j);
            if (vu.size() == m.size() && std::equal(m.begin(), m.end(), vu.begin()))
                break;
        }
        if (table[p] >= 0) {
            if (!m.isEmpty())
                ++frequences[size_t(table[p])];
            continue;
        }
        table[p] = int32_t(listes.liste1.size());
        listes.liste1.ajouter(m);
        frequences.push_back(1);
    }
    listes.liste2 = QList<int>(frequences.begin(), frequences.end());
    listes.liste4.resize(listes.liste1.size());
    for (qsizetype i = 0; i < listes.liste1.size(); ++i)
        listes.liste4[i] = int(listes.liste1.taille(i));
    debuts_cles(listes.liste1, listes.cles1);
}

// n in decimal, written into `chiffres`; its length.
int ecrire_nombre(char16_t *chiffres, int n)
{
    int k = 0;
    unsigned v = n < 0 ? 0u - unsigned(n) : unsigned(n);
    do {
        chiffres[k++] = char16_t(u'0' + v % 10);
        v /= 10;
    } while (v);
    if (n < 0)
        chiffres[k++] = u'-';
    std::reverse(chiffres, chiffres + k);
    return k;
}

// The number that goes with word i, as it is written: after the blanks
// with its leading blank in the alphabetical form, before the word on two
// digits at least, then a blank, in the others.
QStringView nombre_entree(const ListesDictionnaire &l, qsizetype i, char16_t *tampon)
{
    using Forme = ListesDictionnaire::Forme;
    if (l.forme3 == Forme::alphabetique) {
        // A count is shown as people read it: a blank before it.
        tampon[0] = u' ';
        return QStringView(tampon, 1 + ecrire_nombre(tampon + 1, l.liste2.value(i)));
    }
    const int n = l.forme3 == Forme::frequence ? l.liste2.value(i) : l.liste4.value(i);
    // Two digits at least keep the numeric order in a text sort.
    int k = 0;
    if (n < 10)
        tampon[k++] = u'0';
    k += ecrire_nombre(tampon + k, n);
    tampon[k++] = u' ';
    return QStringView(tampon, k);
}

// Blanks after word i in the alphabetical form, up to the column width.
qsizetype blancs_entree(const ListesDictionnaire &l, qsizetype i)
{
    return l.forme3 == ListesDictionnaire::Forme::alphabetique
               ? qMax<qsizetype>(0, largeur_colonne_mot - l.liste1.taille(i))
               : 0;
}

// Adds the line of word i to l, in the list's current form.
void ecrire_entree(const ListesDictionnaire &listes, qsizetype i, ListeTextes &l)
{
    static constexpr char16_t blancs[] = u"                         ";
    static_assert(std::size(blancs) > largeur_colonne_mot);
    char16_t tampon[16];
    const QStringView nombre = nombre_entree(listes, i, tampon);
    l.commencer();
    if (listes.forme3 == ListesDictionnaire::Forme::alphabetique) {
        l.allonger(listes.liste1.vue(i));
        l.allonger(QStringView(blancs, blancs_entree(listes, i)));
        l.allonger(nombre);
    } else {
        l.allonger(nombre);
        l.allonger(listes.liste1.vue(i));
    }
}

void ordonner_liste3(ListesDictionnaire &listes)
{
    const qsizetype n = listes.liste1.size();
    const bool alphabetique = listes.forme3 == ListesDictionnaire::Forme::alphabetique;
    if (listes.cles1.size() != size_t(n))
        debuts_cles(listes.liste1, listes.cles1);
    // The start of each entry's sort key, put together from its word's, its
    // blanks' and its number's, without the entry being written.
    DebutCle signes[128];
    for (char16_t x : u" 0123456789")
        if (x)
            signes[x] = debut_cle(QStringView(&x, 1));
    std::vector<DebutCle> debuts(static_cast<size_t>(n));
    for (qsizetype i = 0; i < n; ++i) {
        DebutCle &d = debuts[size_t(i)];
        if (alphabetique) {
            d = listes.cles1[size_t(i)];
            // A word is followed by one blank at least, and the word and its
            // blanks fill the start of the key: the start is the word's, then
            // blanks.
            const DebutCle &blanc = signes[u' '];
            while (d.n < DebutCle::largeur)
                d.ajouter(blanc.primaires[0], 0);
            d.longueur += int32_t(blancs_entree(listes, i)) + 1;
            continue;
        }
        char16_t tampon[16];
        for (QChar x : nombre_entree(listes, i, tampon))
            prolonger(d, signes[x.unicode()]);
        prolonger(d, listes.cles1[size_t(i)]);
    }
    const std::vector<qsizetype> ordre = ordre_francais(
        n, debuts, [&listes](qsizetype i, ListeTextes &l) { ecrire_entree(listes, i, l); });
    listes.ordre3.assign(ordre.begin(), ordre.end());
}

} // namespace

QStringList ListesDictionnaire::liste3() const
{
    ListeTextes lignes;
    for (int32_t i : ordre3)
        ecrire_entree(*this, i, lignes);
    return lignes.en_liste();
}

void construire_dictionnaire(const QString &mode, ListesDictionnaire &listes)
{
    plateforme::curseur_attente(true);
    if (mode == QLatin1String("ini"))
        construire_listes(listes);
    using Forme = ListesDictionnaire::Forme;
    listes.forme3 = mode == QLatin1String("ini") || mode == QLatin1String("alpha") ? Forme::alphabetique
                    : mode == QLatin1String("frequence")                           ? Forme::frequence
                                                                                   : Forme::longueur;
    ordonner_liste3(listes);
    plateforme::curseur_attente(false);
}

} // namespace core
