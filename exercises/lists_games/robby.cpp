/*
 * Draws from the program's generator and picks Robby's two cards from what lies on the table and
 * what has been seen. A remembered pair built on the pupil's last move comes first. Failing that,
 * Robby takes a random card on the table with a seen partner, or else with another random card.
 * The draw loops end only once a card on the table other than the excluded one is found.
 */
#include "robby.h"

#include "core/hasard.h"
#include "platform/arrondi.h"

namespace jeux {

namespace {

bool sur_table(const QVector<CarteMemory> &cartes, int i)
{
    return i >= 0 && i < cartes.size() && cartes[i].sur_table;
}

// A card drawn again and again until it lies on the table and is not c1.
int carte_au_hasard(const QVector<CarteMemory> &cartes, int c1)
{
    for (;;) {
        const int g = tirer(int(cartes.size()));
        if (sur_table(cartes, g) && g != c1)
            return g;
    }
}

} // namespace

int tirer(int nombre)
{
    if (nombre <= 0)
        return 0;
    // The clamp keeps the result below nombre even if the generator's value times nombre reaches
    // nombre; with nombre 20 the result is 0 to 19.
    const int r = int(plateforme::partie_entiere(core::rnd() * nombre));
    return r < nombre ? r : nombre - 1;
}

int chercher_partenaire(const QVector<CarteMemory> &cartes, int c1)
{
    if (c1 < 0 || c1 >= cartes.size())
        return AUCUNE_CARTE;
    for (int g = 0; g < cartes.size(); ++g) {
        const CarteMemory &c = cartes[g];
        // joue marks a card seen in a failed move, so only a remembered card can be a partner; the
        // lowest such index wins.
        if (c.sur_table && g != c1 && c.joue && c.face == cartes[c1].face)
            return g;
    }
    return AUCUNE_CARTE;
}

ChoixRobby choisir_cartes_robby(const QVector<CarteMemory> &cartes, int premiere, int derniere, int niveau)
{
    core::randomize();
    ChoixRobby choix;
    // The pupil's second card is tried first: if Robby has seen its twin, that pair is played.
    if (sur_table(cartes, derniere)) {
        choix.carte1 = derniere;
        choix.carte2 = chercher_partenaire(cartes, derniere);
        if (choix.carte2 != AUCUNE_CARTE)
            return choix;
        // Then the pupil's first card, paired with its seen twin or with any other card on the
        // table.
        if (sur_table(cartes, premiere)) {
            choix.carte1 = premiere;
            choix.carte2 = chercher_partenaire(cartes, premiere);
            if (choix.carte2 == AUCUNE_CARTE)
                choix.carte2 = carte_au_hasard(cartes, premiere);
            return choix;
        }
    }
    do
        choix.carte1 = tirer(int(cartes.size()));
    while (!sur_table(cartes, choix.carte1));
    choix.carte2 = AUCUNE_CARTE;
    // At level 1 the random first card gets no remembered partner, so its second card is random
    // too.
    if (niveau != 1)
        choix.carte2 = chercher_partenaire(cartes, choix.carte1);
    if (choix.carte2 == AUCUNE_CARTE)
        choix.carte2 = carte_au_hasard(cartes, choix.carte1);
    return choix;
}

} // namespace jeux
