#pragma once
// The built-in word material of four exercises. Each procedure assigns
// constants to its program-wide variable (core/etat.h); calling one again
// restores the built-in content after an exercise replaced it with a file.
#include <cstdint>

namespace core {

// Number of built-in identical-word series.
constexpr int16_t NOMBRE_SERIES_INTEGREES = 404;
// Number of built-in odd-word-out themes.
constexpr int NOMBRE_THEMES_INTEGRES = 41;

// liste_mots_outils = the articles, pronouns and possessives, blank-framed.
void mots_outils_articles();
// Appends the conjunctions, prepositions and adverbs to liste_mots_outils;
// the caller empties the list first when it wants them alone.
void ajouter_mots_invariables();
// mots_themes = the 57 theme words offered as wrong proposals.
void mots_themes_aide();
// series_identiques[1..404] = the built-in series, nombre_series = 404.
// Entries 0, 405 and 406 keep what they held.
void series_mots_identiques();
// themes_intrus[1..41] = the built-in themes; entries 0, 42 and 43 keep
// what they held.
void listes_themes_intrus();

} // namespace core
