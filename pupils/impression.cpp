#include "impression.h"

#include "core/dialogues.h"
#include "platform/curseur.h"
#include "platform/imprimante.h"

namespace eleves_groupes {

bool imprimante_prete()
{
    if (plateforme::imprimante().disponible())
        return true;
    core::boite_message(QStringLiteral("Aucune imprimante n'est disponible."));
    return false;
}

bool finir_impression()
{
    plateforme::Imprimante &imp = plateforme::imprimante();
    const bool ok = imp.fin_document();
    plateforme::curseur_attente(false);
    if (!ok)
        core::boite_message(imp.message_erreur());
    return ok;
}

bool imprimer_image_fenetre(const QImage &image)
{
    if (!imprimante_prete())
        return false;
    plateforme::Imprimante &imp = plateforme::imprimante();
    imp.position(0, 0);
    imp.imprimer_image(image);
    return finir_impression();
}

} // namespace eleves_groupes
