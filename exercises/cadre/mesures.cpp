/*
 * cumuler_moyenne_mesuree runs before nombre_mesures grows, so it sees the weight before this run.
 */
#include "mesures.h"

#include "cadre.h"
#include "core/etat.h"
#include "platform/arrondi.h"

namespace cadre {

void replier_run_mesure(int rubrique, int note, int64_t vitesse)
{
    core::Etat &e = core::etat();
    cumuler_moyenne(rubrique, note);
    cumuler_moyenne_mesuree(vitesse, note);
    e.nombre_mesures = plateforme::borne16(int64_t(e.nombre_mesures) + 1);
    cumuler_moyenne_lisibilite(PremierCas::note_nulle);
}

} // namespace cadre
