#pragma once
// French typography: the marks that open, close and end what a text says,
// one list each for every rule that looks at them (the line breaks of the
// exercise texts and prints, the sentence splits, the wrapped labels); the
// dash that opens a reply; and a blank before ? ! : ; » or after « that
// keeps the mark with its word when a label or a text box wraps its text.
#include <QChar>
#include <QList>
#include <QString>
#include <QStringView>
#include <QTextLayout>

namespace plateforme {

// Marks that open what follows them.
inline constexpr QStringView marques_ouvrantes = u"\u00AB([\u201C\u2018\u2039";   // « ( [ “ ‘ ‹
// Marks that close what an opening mark opened.
inline constexpr QStringView marques_fermantes = u"\u00BB)]\u201D\u2019\u203A";   // » ) ] ” ’ ›
// Marks that end a sentence.
inline constexpr QStringView marques_de_fin = u".?!;";
// Punctuation that stays with the word before it: no line starts with it.
inline constexpr QStringView ponctuation = u".,;:!?\u2026";                      // . , ; : ! ? …
// The high marks that French writes after a blank.
inline constexpr QStringView ponctuation_haute = u"?!:;";
// The hyphens that join two words ("dis-je"): the hyphen-minus of a typed
// text, the hyphen and the non-breaking hyphen of a pasted one.
inline constexpr QStringView traits_d_union = u"-\u2010\u2011";                  // - ‐ ‑
// Dashes, and the hyphens that stand for one where a blank is beside them.
inline constexpr QStringView tirets = u"-\u2010\u2011\u2013\u2014";             // - ‐ ‑ – —
// The dashes after which Qt breaks a line even before a no-break space.
inline constexpr QStringView tirets_secables = u"-\u2010\u2013";             // - ‐ –
inline constexpr QChar guillemet_ouvrant(0x00AB);
inline constexpr QChar guillemet_fermant(0x00BB);

// A blank within a line: any blank but what ends the line (a line feed, a
// carriage return, the line separator of a laid-out text).
inline bool blanc(QChar c) { return c != u'\n' && c != u'\r' && c != QChar::LineSeparator && c.isSpace(); }

inline bool marque_ouvrante(QChar c) { return marques_ouvrantes.contains(c); }
inline bool marque_fermante(QChar c) { return marques_fermantes.contains(c); }
inline bool marque_de_fin(QChar c) { return marques_de_fin.contains(c); }

// Character k of `texte` is a dash that opens a reply: a dash (- ‐ ‑ – —)
// with a blank, a line start or an opening mark before it, and after it,
// blanks between or not, a word (a letter or a digit), an opening mark or
// the blank of a hidden word ("_"): " - Oui", "— Non", "-Non", " – « Oui »",
// "— ____". A dash among dashes ("Nom : - - - -") opens nothing: a dash
// follows it. `avant` is the character before `texte` in the text, `apres`
// the first one after it that is not a blank; a line feed where the text
// starts or ends there. A line feed is no blank: a dash that ends its line
// opens nothing on the next one. The line rule of the texts laid out word
// by word, the text boxes and the wrapped labels all keep such a dash with
// its words by this one rule.
bool ouvre_une_replique(QStringView texte, qsizetype k, QChar avant = u'\n', QChar apres = u'\n');

// The text as a wrapped label shows it: each ordinary blank (one or more)
// directly before ? ! : ; » and directly after « becomes a no-break space
// (U+00A0), as wide as the blank, so that no line starts with such a mark
// and none ends with «; so do the blanks after a dash that opens a reply
// (ouvre_une_replique: " - Oui", "— Non", " - « Oui »", "— ____"), so that
// no line ends with it. Every other character stays as it is, at its place:
// the text keeps its length, and a place in it is a place in the text it was
// made from. Only what is shown changes; the text itself (a file's line, an
// answer to check) is kept as it was.
QString espaces_insecables(const QString &texte);

// Qt breaks a line after a hyphen, a hyphen-minus or an en dash even when a
// no-break space follows it, and after any dash right before a letter
// ("—Non"). A word joiner (U+2060), drawn as nothing, forbids that break.
inline constexpr QChar liant(0x2060);
// The text as a text box or a wrapped label lays it out: espaces_insecables,
// and a word joiner right after each dash that opens a reply where Qt would
// break after it. The joiners are the only characters added; every other
// one keeps its order.
QString texte_lie(const QString &texte);
// A place in such a text as the place in the text it was made from.
qsizetype place_sans_liants(QStringView montre, qsizetype position);
// The primary faces of the interface (Liberation Sans, Comic Neue...) hold
// no word joiner: Qt draws it from a fallback face whose lines are taller,
// and every line that holds one would be a pixel or two taller than the
// others, and a text that fits its box without joiners would not fit it
// with them. Written a pixel high, it takes no height of its line, in any
// face: the format of a word joiner, and that of each word joiner of
// `montre`, for a QTextLayout.
QTextCharFormat format_de_liant();
QList<QTextLayout::FormatRange> formats_des_liants(const QString &montre);

} // namespace plateforme
