#pragma once
// Screen size in twips (15 twips a pixel) and the twips-to-pixels rule.
#include <QSize>

namespace plateforme {

constexpr int TWIPS_PAR_PIXEL = 15;

// Size of the primary screen in twips; a test may set its own.
QSize taille_ecran_twips();
void remplacer_taille_ecran_twips(const QSize &taille); // empty size: the real screen

// Twips times the scale factor, to whole pixels (a half to the even neighbour).
int twips_en_pixels(double twips, double facteur = 1.0);
double pixels_en_twips(int pixels);

} // namespace plateforme
