#pragma once
// The word characters shared by the main program and the authoring utility,
// so that what the utility writes splits into the words the program reads:
// digits, A-Z, a-z, the Latin-1 letters but × Ø Þ å ÷ ø, the ligatures Œ and
// œ (sœur, cœur, œuf are words of every class text), the apostrophe and the
// hyphen-minus. Everything else (the typographic apostrophe, guillemets,
// blanks...) separates words.
#include <QChar>
#include <QList>
#include <QString>
#include <QStringView>

namespace plateforme {

bool est_caractere_mot(QChar c);
// The only word characters above U+00FF, for the loops that look the first
// 256 characters up in a table of their own.
constexpr bool est_ligature_oe(char16_t u) { return u == u'\u0152' || u == u'\u0153'; }

// The rules by which a run of word characters becomes the words the program
// keeps, for the main program's splitting and the utility's alike.
// The longest word kept; the rest of a longer run is lost.
constexpr int longueur_mot_max = 25;
// A hyphenated tail found in here is a pronoun: "dit-il" splits, "grand-mère"
// does not. The test is a plain substring test, so a lone "-" matches too.
constexpr QStringView pronoms_apres_tiret = u"-je-tu-toi-moi-elle-il-nous-vous-ils-elles-la-là-le-les-en-ce";
// True when a run of word characters ending on an apostrophe is "quelqu'" or
// "aujourd'", whatever its case: those words go on past the apostrophe.
bool apostrophe_interieure(QStringView mot);

// A word of a text as the main program keeps it when it splits the text,
// with the place of its characters in the text.
struct MotLu {
    QString mot;   // as kept: cut to 25 characters, "d'" and "abord" joined
    int debut = -1; // its first character in the text
    int fin = -1;   // one past its last character (past the characters a cut dropped)
};

// Every word of the text, in order, as the main program splits it: runs of
// word characters; an apostrophe ends a word (l' arbre) but in quelqu'un and
// aujourd'hui; d' and abord make d'abord; a pronoun after a hyphen stands
// alone (dit - il), as does the t of a-t-il; a hyphen opening a word goes to
// the separator before it. A lone hyphen gives empty words around it.
QList<MotLu> mots_du_texte(const QString &texte);

// The word whose characters hold the one at `position`, when it holds a
// letter or a digit; an empty word (debut -1) on a blank, a mark, or an
// apostrophe or hyphen that stands alone.
MotLu mot_a_la_position(const QString &texte, int position);

} // namespace plateforme
