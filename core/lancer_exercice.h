#pragma once
// The exercise launcher: opens an exercise window from its number, after the
// exercise's own pre-check, without a help window. The road of the toolbar
// and of the tutor timer.
//
//   1 cloze                  5 mixed sentence         9 identical words    13 picture memory
//   2 text reconstruction    6 incomplete sentence   10 odd word out       14 quiz
//   3 function words         7 sentence w/o spaces   11 alphabetical order 15 mixed-up text
//   4 flashed words          8 speed reading         12 word memory        16 text with errors
//
// Windows are opened through core::fenetres().exercices[n]; a number whose
// entry is empty opens nothing.
#include <QString>
#include <cstdint>

namespace core {

enum NumeroExercice : int16_t {
    EX_CLOSURE = 1, EX_RECONSTITUTION, EX_MOTS_OUTILS, EX_MOTS_ECLAIRS, EX_PHRASE_MELANGEE,
    EX_PHRASE_INCOMPLETE, EX_PHRASE_SANS_ESPACES, EX_LECTURE_RAPIDE, EX_MOTS_IDENTIQUES, EX_INTRUS,
    EX_ORDRE_ALPHABETIQUE, EX_MEMORY_MOTS, EX_MEMORY_IMAGES, EX_QUIZ, EX_TEXTE_MELANGE,
    EX_TEXTE_A_CORRIGER
};

// True when the window of exercise n is there (1..16, entry registered).
bool exercice_disponible(int numero);

// Opens exercise n after its pre-check. True when a window was opened.
// Refusals (each a plain message box): a text without a sentence; "_" in the
// text for 2; fewer than 10 distinct words for 12; one sentence for 15; the
// external identical-word list with fewer than 6 entries for 9.
bool lancer_exercice(int16_t numero);

// Counts the entries (fields) of a file of the program folder into
// nombre_entrees_externes and returns the count; an unreadable file gives
// "Pas de fichier externe disponible!" and 0.
int16_t compter_entrees_fichier(const QString &nom);

// The identical-words check of the external list (option_liste_externe = 1):
// true when discrim.lim holds at least 6 entries; an empty or unreadable
// file refuses silently (the count has told), fewer than 6 entries shows
// "Le fichier ne contient pas assez de mots!". True when the option is off.
bool verifier_liste_discrim();

// "Ce texte ne contient que  7 mots différents!" for 7.
QString message_mots_differents(int mots_differents);

} // namespace core
