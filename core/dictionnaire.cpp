#include "dictionnaire.h"

#include "etat.h"
#include "texte.h"
#include "tri_francais.h"

#include "platform/curseur.h"

#include <QHash>

namespace core {

namespace {

// Width of the word column of the alphabetical form.
constexpr int largeur_colonne_mot = 25;

void construire_listes(ListesDictionnaire &listes)
{
    const Etat &e = etat();
    listes.liste1.clear();
    listes.liste2.clear();
    listes.liste4.clear();

    // Index of each word seen in liste1.
    QHash<QString, int> places;
    const int fin = qMin<int>(e.nombre_elements, e.listemot.size());
    places.reserve(fin / 2 + 1);
    for (int i = e.premier_element == QLatin1String("mot") ? 0 : 1; i < fin; i += 2) {
        const QString mot = e.dictionnaire_majuscules == 1 ? en_majuscules(e.listemot.at(i))
                                                           : e.listemot.at(i);
        // In capitals this drops the euphonic t of "a-t-il".
        if (mot == QLatin1String("T"))
            continue;
        const auto deja = places.constFind(mot);
        if (deja != places.constEnd()) {
            ++listes.liste2[*deja];
            continue;
        }
        places.insert(mot, int(listes.liste1.size()));
        listes.liste1 << mot;
        listes.liste2 << 1;
        listes.liste4 << int(mot.size());
    }
}

void remplir_liste3(const QString &mode, ListesDictionnaire &listes)
{
    listes.liste3.clear();
    listes.liste3.reserve(listes.liste1.size());
    const bool alphabetique = mode == QLatin1String("ini") || mode == QLatin1String("alpha");
    for (int i = 0; i < listes.liste1.size(); ++i) {
        const QString &mot = listes.liste1.at(i);
        const int frequence = listes.liste2.value(i);
        const int longueur = listes.liste4.value(i);
        // Each entry is written into one string of its final size.
        QString entree;
        if (alphabetique) {
            const QString nombre = QString::number(frequence);
            const int blancs = qMax(0, largeur_colonne_mot - int(mot.size()));
            entree.reserve(mot.size() + blancs + 1 + nombre.size());
            entree += mot;
            entree.resize(mot.size() + blancs, u' ');
            // A count is shown as people read it: a blank before it.
            entree += u' ';
            entree += nombre;
        } else {
            const int n = mode == QLatin1String("frequence") ? frequence : longueur;
            entree.reserve(mot.size() + 4);
            // Two digits at least keep the numeric order in a text sort.
            if (n < 10)
                entree += u'0';
            entree += QString::number(n);
            entree += u' ';
            entree += mot;
        }
        listes.liste3 << entree;
    }
    trier_francais(listes.liste3);
}

} // namespace

void construire_dictionnaire(const QString &mode, ListesDictionnaire &listes)
{
    plateforme::curseur_attente(true);
    if (mode == QLatin1String("ini"))
        construire_listes(listes);
    remplir_liste3(mode, listes);
    plateforme::curseur_attente(false);
}

} // namespace core
