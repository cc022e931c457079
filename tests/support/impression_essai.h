#pragma once
// A print of the day before the one a test reads: the character-cell
// printer keeps its font from one document to the next.
#include "platform/imprimante.h"

#include <QString>

namespace essai {

// Prints a line in a proportional face, bold and large, to the PDF file, and
// ends the document; the printer is left on that face.
inline bool laisser_police_proportionnelle(const QString &pdf)
{
    plateforme::Imprimante &imp = plateforme::imprimante();
    plateforme::remplacer_cible_impression(pdf);
    imp.definir_police(QStringLiteral("Arial"));
    imp.definir_taille(14);
    imp.definir_gras(true);
    imp.imprimer(QStringLiteral("la_pluie.txt"));
    return imp.fin_document();
}

} // namespace essai
