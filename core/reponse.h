#pragma once
// The answer check of the typing exercises: the pupil's word against the word
// expected at the current gap (token mot_courant of etat().listemot).
#include <QString>
#include <cstdint>

namespace core {

// Grades of resultat_reponse, also colour numbers of the 16-colour palette.
constexpr int16_t reponse_exacte = 2;   // green
constexpr int16_t reponse_proche = 6;   // dark yellow
constexpr int16_t reponse_fausse = 12;  // light red

// Exact (blanks around both ignored, case included): 2. Otherwise the answer
// is lower-cased in place and the characters of the expected word found in it
// are counted: at least two thirds gives 6, fewer 12. Exact and near answers
// add 1 to reponses_justes. Sets resultat_reponse and returns it.
int16_t verifier_reponse(QString &reponse);

// Does nothing; some exercises call it after their checks.
inline void ne_rien_faire() {}

} // namespace core
