#pragma once
// The screens of a school, and the program laid out for one of them as it
// lays itself out for the screen it starts on.
#include "core/demarrage.h"
#include "core/etat.h"
#include "platform/ecran.h"

#include <QList>
#include <QSize>

namespace essai {

// 800 x 600, 1024 x 768 and 1280 x 1024.
inline QList<QSize> ecrans() { return {QSize(800, 600), QSize(1024, 768), QSize(1280, 1024)}; }

// The screen's size, and the scale factor the program takes from it.
inline void poser_ecran(const QSize &ecran)
{
    plateforme::remplacer_taille_ecran_twips(ecran * plateforme::TWIPS_PAR_PIXEL);
    core::etat().facteur_echelle = core::calculer_facteur_echelle(ecran * plateforme::TWIPS_PAR_PIXEL);
}

} // namespace essai
