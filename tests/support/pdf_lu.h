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

} // namespace pdf_lu
