#pragma once
// Reading back a PDF that a test printed: the number of pages, and the
// words with their place (poppler's pdftotext, when installed).
#include <QList>
#include <QString>

namespace pdf_lu {

// Pages of the file (0 when it is missing or not a PDF); needs no tool.
int pages(const QString &chemin);

// True when pdftotext can be run; tests that read words skip otherwise.
bool outil_disponible();

// Text of one page (from 1), or of the whole file for page 0.
QString texte(const QString &chemin, int page = 0);

// A word as drawn: page from 1, box in points from the top-left corner of
// the sheet.
struct Mot {
    int page = 0;
    double gauche = 0, haut = 0, droite = 0, bas = 0;
    QString texte;
};
QList<Mot> mots(const QString &chemin);

// The words of one page gathered into lines, from the top of the sheet down:
// a word joins a line when its top lies within `ecart` points of the line's
// first word; the words of a line go from left to right.
struct Ligne {
    double haut = 0;
    QList<Mot> mots;
    QString texte() const; // the words joined by one blank
};
QList<Ligne> lignes(const QList<Mot> &mots, int page, double ecart = 1.0);

} // namespace pdf_lu
