#pragma once
// The printed sheet of a quiz series, question after question: the main
// program's quiz worksheet and the authoring utility's print of a series
// lay out their questions and answers alike. Each starts at the left edge
// with what goes before its text (a number, a box to tick, or nothing), then
// its text on as many lines as it needs, each next line from where its text
// started or from a column of its own, broken as the text print breaks its
// lines (a word longer than a line is cut where the line ends). A question
// and its four answers stay on one page when a page can hold them; a page
// that fills up goes on at the top of the next one.
#include <QList>
#include <QString>

namespace plateforme {

class Imprimante;

// A line of the sheet that would run past the bottom of the page goes on
// the next one.
void page_suivante_si_pleine(Imprimante &imp);

// A question, an answer or a heading: `debut` from `colonne`, then `texte`
// from where that ends, its lines one line of the font apart, the next ones
// from `suite` (from where its text starts when `suite` is below 0).
struct Paragraphe {
    QString debut;
    QString texte;
    double colonne = 0;
    double suite = -1;

    // The rows it takes, in the printer's current font.
    double rangs(Imprimante &imp) const;
    // Prints it from the current row, and leaves the pen at column 0 of the
    // row under its last line.
    void imprimer(Imprimante &imp) const;
};

// An empty line, the question in bold, then its answers not bold, one
// under the other, in the order given; when what is left of the page
// cannot hold them all, they start the next page, unless no page can hold
// them: then they start where the page stands and go on over the next
// pages, so that no page is left with nothing of them.
void imprimer_question(Imprimante &imp, const Paragraphe &question, const QList<Paragraphe> &reponses);

} // namespace plateforme
