#pragma once
// The splitters of the exercise windows: sentences of the current text, the
// words of a string as each window wants them, the tokens of one sentence for
// the mixed-up text worksheet, and the two ways of spoiling a word for the
// text with errors. Plain functions over the model text (CR LF line ends;
// the sentence splitter reads a line end of LF alone or CR alone as a CR LF),
// never over what a text widget returns; none changes a program-wide value.
#include <QString>
#include <QStringList>

namespace cadre {

// ---- the current text's token list (Feuille1.listemot) ----
// Number of tokens that can be read: nombre_elements, never more than the
// list holds.
int nombre_jetons();
// Token i; a read past the end (or before the start) gives an empty word.
QString jeton(int i);

// ---- decouper_phrases ----
// The four windows that work sentence by sentence cut the text with the same
// rule and three settings of their own.
enum class VariantePhrases {
    phrase_melangee,      // Wph_melangee: . ? ! ; and CR end a sentence, the CR is kept
    phrase_incomplete,    // Wph_incompl: . ? ! ; end it, a line break leaves a blank, no join after ;
    phrase_sans_espaces,  // Wespaces: as the mixed sentence
    texte_melange,        // texte_melange: a CR ending a sentence is stored as a space
};
// The sentences in text order (nombre_phrases_liste is the list's size).
// A line may end with CR LF, or with LF or CR alone (a file written
// elsewhere): each line end is read as a CR LF, and the text splits as it
// does with CR LF.
// In the incomplete sentence a line break inside a sentence is dropped and
// leaves one blank between the lines' characters, none beside a blank
// already there, none at the start of a piece nor before its end mark or the
// text's final line end (which its last sentence keeps, "Il dort\n"):
// "Titre\r\nSuite." and "Titre \r\nSuite." give "Titre Suite.". That blank
// counts for nothing in the length of a piece or the join.
// Pieces of one character or less are dropped with their end mark, but the
// end marks right after a sentence's own stay with it ("Quoi ?!", "Oui...");
// a piece starting in lower case is joined to the sentence before it after
// one of the window's join characters. The closing marks right after an end
// mark (» ” ’ › ) ] or a quote that closes) stay with the sentence they end, with
// the blanks before them: « Je reste. » « Pourquoi ? » gives "« Je reste. »"
// and "« Pourquoi ? »".
QStringList decouper_phrases(const QString &texte, VariantePhrases variante);
// What ends a sentence as its last word is followed: its run of end marks
// ("?!", "..."), blanks left out; the closing marks after them or among them
// are left out too, as the opening marks are not shown ("?!" for
// "« Quoi ?! »", "!." for "« Viens ! ».", "" for "« Viens »"). A sentence
// that ends otherwise gives its last character.
QString fin_de_phrase(const QString &phrase);

// ---- the lister_mots variants ----
enum class VarianteMots {
    phrase_incomplete,    // Wph_incompl: the base rule (listmot and Listmottrouee)
    ordre_alphabetique,   // Wranger: one leading "-" removed, upper case
    phrase_sans_espaces,  // Wespaces: the base rule; see chaine_mots_phrase
    mots_identiques,      // Wdiscriminer: a word running to the end is not listed
    intrus,               // Wintrus: as Wdiscriminer
    memory,               // Wmemory: one leading "-" removed, upper case, " " around
};
QStringList lister_mots(const QString &texte, VarianteMots variante);
// Wespaces' chaine_mots_phrase: "/" word "/" for every word, "" without one.
QString chaine_mots_phrase(const QStringList &mots);

// ---- decouper_mots ----
// One sentence of the mixed-up text cut into alternating word and separator
// tokens for its worksheet: a word ends after an apostrophe (but
// "aujourd'hui"), keeps its first 25 characters and hands a leading hyphen to
// the separator before it; in separators a CR adds nothing and a tab four
// blanks. The first token is a word when the sentence starts with one.
QStringList decouper_mots(const QString &phrase);

// ---- altered words of the text with errors ----
// Both draw from core::rnd and take a word that is not empty.
// Neither ever gives the word back as it is.
// The letters mixed, the last one kept in place; a form equal to the word is
// reversed, a one-character word gives "u", "lIs" gives "slI"; a palindrome
// then has its first letter swapped with the first different one before its
// last ("non" gives "onn"), and "u" gives "n".
QString faire_anagramme(const QString &mot);
// "le"/"Le" give "la", "la"/"La" give "le"; otherwise the first vowel
// (aeoiuéà or AEIOU) becomes a drawn one of "aeiou"; a form equal to the
// word becomes the start of "lislnldldl", and where that start is the word
// ("l", "lis") its last letter is the filler's next one ("i", "lil").
QString alterer_lettres(const QString &mot);

} // namespace cadre
