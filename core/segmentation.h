#pragma once
// The token list of the current text: words and separators in strict
// alternation, with the text's statistics (word figure, distinct words,
// readability); and the splitting of one sentence for the mixed-sentence
// exercise.
//
//   segmenter_texte(texte)   fills etat().listemot, nombre_elements,
//                            premier_element, nombre_mots, mots_differents and
//                            lisibilite_texte (kept when it cannot be formed).
//   decouper_texte(texte, n) the same split without touching the state (for
//                            splitters of their own, such as a print routine).
//   preparer_texte(texte)    the whole pipeline of a text being taken:
//                            normaliser_espaces, compter_phrases, segmenter_texte.
//   segmenter_phrase(phrase) the words and punctuation marks of one sentence.
#include "liste_textes.h"

#include "platform/caracteres_mot.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>

namespace core {

using plateforme::longueur_mot_max;

struct DecoupageTexte {
    ListeTextes elements;        // words and separators in alternation
    bool commence_par_mot = true; // premier_element "mot" (else "sep")
    int nombre_mots = -1;        // Int((elements - 1) / 2): the readability's word figure
    int mots_differents = 0;     // distinct words, case folded
    int lettres = 0;             // word characters of the whole text
    std::optional<int16_t> lisibilite; // absent when nombre_mots or the sentence count is below 1
};

// Splits a text and computes its statistics; nombre_phrases is the sentence
// count just computed by compter_phrases. Touches no program-wide value.
DecoupageTexte decouper_texte(const QString &texte, int nombre_phrases);

// The readability score from the letter count, the word figure and the
// sentence count; absent when either count is below 1. Kept in 16 bits.
std::optional<int16_t> calculer_lisibilite(int lettres, int nombre_mots, int nombre_phrases);

// Splits the current text into etat().listemot and sets nombre_elements,
// premier_element, nombre_mots, mots_differents and, when it can be formed,
// lisibilite_texte. Uses etat().nombre_phrases. Returns the split.
DecoupageTexte segmenter_texte(const QString &texte);

// Runs the three steps a text goes through when it is taken, in order, on the
// given text, and returns the normalised text (the new content of the view).
// The caller reads nombre_phrases to decide whether the text is taken.
QString preparer_texte(const QString &texte);

// The two hidden lists of the mixed-sentence window.
struct ListesPhrase {
    QStringList listmot;       // words and , ; . ! ? : ¡ ¿ in sentence order; a CR gives ""
    QStringList listmottriee;  // the words only, kept in French alphabetical order
};

// Splits one sentence: each run of word characters is a word; after it every
// punctuation mark of ",;.!?:¡¿" is an entry of its own, a carriage return an
// empty entry; other separators are dropped. A word that runs to the end of
// the sentence, with nothing after it, is not added. Sets nombre_mots_liste
// (the entries of listmot) and leaves the wait cursor on.
ListesPhrase segmenter_phrase(const QString &phrase);

} // namespace core
