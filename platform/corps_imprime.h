#pragma once
// The body of a printed text: the token list laid out on the character-cell
// printer, double-spaced, and some tokens printed as runs of underscores (the
// blanks of a worksheet). The main window's text print uses it without
// blanks; the mixed-up text and quiz worksheets lay out their sentences,
// questions and answers with it, one row apart, from a margin of their own.
//
// Lines break as the exercise texts do on the screen: an elided word (l',
// l’) and an opening mark go with the word after them, and so does a dash
// that opens a reply (" - Oui", " — Non"); a closing mark or a point stays
// with the word before it, and so does the hyphen of a joined word
// ("dis-je"). A word moves to the next line when it would reach 5 columns
// short of the printable width, counting one column a character (a blank,
// one an underscore). A paragraph's end stays on its line; what opens the
// next one (« — – -) starts the new line at the margin (column 1), its word
// two columns further or, after a wider mark, one blank further. A line or
// a paragraph separator (U+2028, U+2029, pasted into a field) and a carriage
// return without its line feed end their line as a line feed does. A row of marks that no line holds (dots to write on)
// fills the line and is cut where the line ends, whether it ends a
// paragraph or is one; a word that no line holds (a quiz answer of letters
// without a blank, a row of hyphens) is cut where each line ends, its
// pieces one after the other.
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace plateforme {

class Imprimante;

// Which tokens are printed as blanks, and how long the blanks are.
struct RegleBlancs {
    enum Genre {
        aucune,         // the text print
        reconstitution, // tokens listed in mots_caches, 1.3 x their length
        etiquettes      // the tokens of the gap labels, in label order, their length
    };
    Genre genre = aucune;
    QString mots_caches;      // " word word ... " (reconstitution)
    QList<int> indices;       // token index of gap label k, -1 for a label without gap
    int capacite = 0;         // labels consulted at most (10 cloze, 40 function words)
};

// Layout case of a token (0 to 6): whether a token that holds a line feed
// ends the line when it is printed as a blank (case 0 only). And the
// attached-token test: a token that holds ! : ; . , ? never moves to the
// next line by its own length, nor one that holds ' and is no word (a
// straight quote); a word that holds ' ("aujourd'hui", "presqu'") is a word
// like any other, tested by its length, so that it never runs past the
// page.
int cas_jeton(const QString &t);
bool jeton_accroche(const QString &t);

// The row a body goes on at, at the top of each page after the first.
constexpr int ligne_suite_page = 1;

// How the lines of a body stand: the column each line starts at (a "«"
// that opens a line hangs one column before it, never past the page's left
// edge, the word after an opening mark two columns after it), and the rows
// from one line to the next.
struct Disposition {
    double marge = 1;
    double interligne = 2;
};

// What a body took: the blanks it printed, the row of its last line.
struct CorpsImprime {
    int blancs = 0;
    double ligne = 0;
};

// Prints the tokens from (colonne, ligne), the first line from `colonne`,
// the next ones from the margin, by the line rule of the exercise texts;
// a line that would pass the bottom of the page starts the next page at
// ligne_suite_page. The printer is set up by the caller (font, size), who
// ends the document. Each token printed as a blank is handed to
// `blanc_imprime`, in the order printed.
CorpsImprime imprimer_corps(Imprimante &imp, const QStringList &jetons, double colonne, double ligne,
                            const Disposition &d, const RegleBlancs &r = RegleBlancs(),
                            const std::function<void(const QString &)> &blanc_imprime = {});
// What the same tokens would take on a page with no bottom, in the
// printer's current font, nothing printed: the row of their last line.
CorpsImprime mesurer_corps(Imprimante &imp, const QStringList &jetons, double colonne, double ligne,
                           const Disposition &d);

// A rule across the page: as many "_" as the printable width rounded, in
// 12 points, with line end.
void imprimer_trait(Imprimante &imp);

} // namespace plateforme
