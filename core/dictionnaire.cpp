#include "dictionnaire.h"

#include "etat.h"
#include "texte.h"
#include "tri_francais.h"

#include "platform/curseur.h"
#include "platform/fichiers_texte.h"

namespace core {

namespace {

// Width of the word column of the alphabetical form.
constexpr int largeur_colonne_mot = 25;

// "03" for 3, "12" for 12: two digits keep the numeric order in a text sort.
QString deux_chiffres(int n)
{
    return (n < 10 ? QStringLiteral("0") : QString()) + QString::number(n);
}

int valeur(const QString &champ) { return int(plateforme::valeur_numerique(champ)); }

void construire_listes(ListesDictionnaire &listes)
{
    const Etat &e = etat();
    listes.liste1.clear();
    listes.liste2.clear();
    listes.liste4.clear();

    QString cles;
    const int fin = qMin<int>(e.nombre_elements, e.listemot.size());
    for (int i = e.premier_element == QLatin1String("mot") ? 0 : 1; i < fin; i += 2) {
        const QString mot = e.dictionnaire_majuscules == 1 ? en_majuscules(e.listemot.at(i))
                                                           : e.listemot.at(i);
        // In capitals this drops the euphonic t of "a-t-il".
        if (mot == QLatin1String("T"))
            continue;
        const QString cle = u'/' + mot + u'/';
        if (cles.contains(cle)) {
            if (!mot.isEmpty()) {
                const int j = listes.liste1.indexOf(mot);
                if (j >= 0)
                    listes.liste2[j] = QString::number(valeur(listes.liste2.at(j)) + 1);
            }
            continue;
        }
        listes.liste1 << mot;
        listes.liste2 << plateforme::nombre_pour_gens(qint64(1));
        listes.liste4 << plateforme::nombre_pour_gens(qint64(mot.size()));
        cles += cle;
    }
}

void remplir_liste3(const QString &mode, ListesDictionnaire &listes)
{
    listes.liste3.clear();
    const bool alphabetique = mode == QLatin1String("ini") || mode == QLatin1String("alpha");
    for (int i = 0; i < listes.liste1.size(); ++i) {
        const QString &mot = listes.liste1.at(i);
        const QString frequence = i < listes.liste2.size() ? listes.liste2.at(i) : QString();
        const QString longueur = i < listes.liste4.size() ? listes.liste4.at(i) : QString();
        QString entree;
        if (alphabetique) {
            entree = mot + QString(qMax(0, largeur_colonne_mot - int(mot.size())), u' ')
                     + plateforme::nombre_pour_gens(qint64(valeur(frequence)));
        } else if (mode == QLatin1String("frequence")) {
            entree = deux_chiffres(valeur(frequence)) + u' ' + mot;
        } else {
            entree = deux_chiffres(valeur(longueur)) + u' ' + mot;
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
