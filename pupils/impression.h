#pragma once
// What the printed lists and windows of pupils and groups share: the
// program's printer checked before a document, and ended after it.
#include <QImage>
#include <QString>

namespace plateforme {
class Imprimante;
}

namespace eleves_groupes {

// True when documents have somewhere to go; otherwise says so and is false.
bool imprimante_prete();

// A printed list begins: the printer on its fixed-pitch face at the given
// size, whatever an earlier print left (the lists are padded with blanks into
// columns), and the wait cursor on; nullptr (the reason shown) when there is
// no printer.
plateforme::Imprimante *commencer_impression(double taille);

// A rule of "_" across the printable width (rounded to whole columns).
QString regle_page(plateforme::Imprimante &imp);

// Ends the document; false (the reason shown) when it could not be printed.
// The wait cursor goes back to normal either way.
bool finir_impression();

// imprimer_fenetre: the image of a window (at design size, on white,
// without its buttons) printed alone on a page.
bool imprimer_image_fenetre(const QImage &image);

} // namespace eleves_groupes
