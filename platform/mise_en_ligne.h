#pragma once
// The line rule of a text laid out word by word, on the screen and on
// paper: where a line breaks among the tokens of a text (words and what
// stands between them), so that a mark stays with its word, a reply's dash
// with the words it opens and a joined word's hyphen with the word before it.
// The main program's exercises and prints and the authoring utility's
// prints break their lines by it.
#include "typographie.h"

#include <QFontMetricsF>
#include <QString>
#include <QStringList>
#include <QVector>

namespace plateforme {

// Where the opening marks that end `t` begin, blanks between and after them
// allowed, when they stand at its start or after a blank ("« ", " « (",
// ' : "', " — "); -1 when it ends otherwise. A straight quote opens only as
// its last character. A dash opens where it opens a reply
// (ouvre_une_replique): `avant` is the character before `t` in the text,
// `apres` the first one after it that is not a blank (a line feed: none).
qsizetype debut_des_ouvrantes(const QString &t, QChar avant, QChar apres);

// The pieces of a run too long for its line, in pixels of the font: the
// first as wide as `reste` allows, each next one as wide as `ligne`; every
// piece holds at least one character.
QStringList couper_course(const QString &texte, const QFontMetricsF &fm, double reste, double ligne);

// One token of a text laid out word by word in points (`pt` pixels a
// point), as the exercise places it.
struct JetonLigne {
    QString texte;        // as drawn: line feeds kept, carriage returns left out
    double largeur = 0;   // what it takes when tested against the line limit
    double avance = 0;    // how far the pen moves on once it is placed
    bool tester = false;  // the exercise's own rule tests it against the limit
    bool boite = false;   // shown whole on a box or label of its own, blanks too
};

// The character before token i in the text: the last one of the token
// before it, empty tokens passed over; a line feed at the text's start.
QChar avant_le_jeton(const QVector<JetonLigne> &jetons, int i);

// Token i of `jetons` is the hyphen of a joined word: a hyphen alone
// (- U+2010 U+2011) right between two letters ("dis-je", "aura-t-il").
bool trait_d_union(const QVector<JetonLigne> &jetons, int i);

// The lines of such a text, in points.
struct LignesTexte {
    double debut = 0;     // where the pen starts a line
    double limite = 0;    // the line limit
    double bord = 0;      // where what the pupil sees ends
    bool simple_precision = false; // the limit compared in single precision
};

// Where the line breaks at token i of `jetons`, the token's place at `x`:
// -1, it stays on the line; 0, it goes to the next line; n > 0, its first n
// characters stay on the line and the rest starts the next line.
//
// Some tokens go together. A token whose first character that is not a
// blank closes (» ) ] ” ’ › . , ; : ! ? …, the ’ of "l’" among them, or a
// straight quote right after the word before it) stays with the token
// before it, so that no line starts with one; so does the hyphen of a word
// joined by it ("dis-je": the line breaks after the hyphen, or the word goes
// to the next line whole). A token that ends with an apostrophe (the
// word "l'", the ’ of "l’") or with an opening mark and blanks (« ( [ “ ‘,
// a straight quote after a blank right before a word, a dash after a blank
// before a word), and the blank after it, goes with the token after it, so
// that no line ends with one: " - Oui", " — Te voilà" start the next line
// together. A line feed ends such a run. A token drawn on the text that
// ends with opening marks after a blank, with or without blanks between
// them (" [", " « ", " « (", " ! » « ", " ? » — "), breaks, when it must,
// before its opening marks: its blanks, and the closing marks before them,
// stay on the line. A dash among dashes opens nothing: a row of them to
// write on ("Nom : - - - -") breaks as any row of marks.
//
// A run of tokens that go together goes to the next line when one of them,
// at the place it would be drawn, would pass: a word, and a token the
// exercise's rule tests, when it would pass the line limit (its `largeur`);
// a blank or a mark when it would pass `bord`, what the pupil sees (its
// trailing blanks take no room at the end of a line). The last token of a
// run counts up to its last character that is not a blank. A token that
// goes with no other is tested as it is, by the same rule. A run too long
// for a whole line breaks between its tokens: each is tested as it would be
// alone. A token that is no word and that no line can hold (a long row of
// marks) breaks after a blank where it can, else where the limit comes.
qsizetype a_la_ligne(const QVector<JetonLigne> &jetons, int i, double x, const LignesTexte &lignes,
                     const QFontMetricsF &fm, double pt);

// Token i of `jetons` cut into its lines by that rule, its place at `x`:
// the first piece stays on the line (empty when the whole token starts the
// next line), each next one starts a line of its own. A piece that no line
// can hold, a long row of marks, is cut again where the next line ends.
QStringList decouper_jeton(const QVector<JetonLigne> &jetons, int i, double x, const LignesTexte &lignes,
                           const QFontMetricsF &fm, double pt);

} // namespace plateforme
