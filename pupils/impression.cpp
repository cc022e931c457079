/*
 * Shared start and end of printing for the pupil and group lists and windows. commencer_impression
 * checks the printer, turns the wait cursor on and resets the face, bold and size.
 * finir_impression ends the document, turns the cursor off and reports a failure.
 * imprimer_image_fenetre runs the check and the end around a single image.
 */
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

plateforme::Imprimante *commencer_impression(double taille)
{
    if (!imprimante_prete())
        return nullptr;
    plateforme::Imprimante &imp = plateforme::imprimante();
    // The cursor is turned on only after the check passes, so a missing printer leaves it as it
    // was.
    plateforme::curseur_attente(true);
    imp.definir_police(plateforme::police_chasse_fixe());
    imp.definir_gras(false);
    imp.definir_taille(taille);
    return &imp;
}

QString regle_page(plateforme::Imprimante &imp) { return QString(qRound(imp.largeur_imprimable()), u'_'); }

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
    // The image goes alone at the page's top left corner.
    imp.position(0, 0);
    imp.imprimer_image(image);
    return finir_impression();
}

} // namespace eleves_groupes
