#include "sortie.h"
#include "drapeaux.h"
#include "etat.h"
#include "fenetres.h"
#include "resultats.h"

#include "platform/aide.h"
#include "platform/arrondi.h"

#include <QCoreApplication>
#include <cmath>

namespace core {

namespace {
std::function<void()> &fin_remplacee()
{
    static std::function<void()> f;
    return f;
}
bool g_sortie_en_cours = false;
} // namespace

void terminer_programme()
{
    if (fin_remplacee()) {
        fin_remplacee()();
        return;
    }
    // Leaves the modal loop of the farewell window and the main loop alike.
    QCoreApplication::exit(0);
}

void remplacer_fin_programme(std::function<void()> fin) { fin_remplacee() = std::move(fin); }

void reinitialiser_sortie() { g_sortie_en_cours = false; }

void quitter_programme()
{
    if (g_sortie_en_cours)
        return;
    g_sortie_en_cours = true;
    Etat &e = etat();
    Fenetres &f = fenetres();

    plateforme::fermer_aides();

    if (e.resultats_en_attente != 0) {
        if (f.activer_minuterie1)
            f.activer_minuterie1(false);
        enregistrer_resultats();
    }

    effacer_drapeau(e.eleve_courant, e.groupe_courant);

    if (f.afficher_maj)
        f.afficher_maj();
    // The farewell window ends the program through its button; should it
    // ever close another way, the program ends here all the same.
    terminer_programme();
}

void calculer_efficacite()
{
    Etat &e = etat();
    if (e.vitesse_tuteur > 30000)
        e.vitesse_tuteur = 30000;
    e.efficacite_tuteur = plateforme::borne16(efficacite(e.comprehension_tuteur, e.vitesse_tuteur));
}

int32_t efficacite(int32_t comprehension, int32_t vitesse)
{
    const double x = static_cast<double>(comprehension) / 100.0 * static_cast<double>(vitesse) / 186.0;
    // A record read from a damaged file may hold anything: keep the figure in range.
    if (x >= 2147483647.0)
        return INT32_MAX;
    if (x <= -2147483648.0)
        return INT32_MIN;
    return static_cast<int32_t>(plateforme::partie_entiere(x));
}

} // namespace core
