#pragma once
// The worksheets of the typing exercises: a one-page copy of the running
// exercise, the text double-spaced with the words to find printed as runs
// of underscores, under a short header. The cloze adds the sorted list of
// the removed words, on as many lines as the page's width needs.
#include "exercises/cadre/impression.h"

#include <QString>
#include <QStringList>

namespace plateforme {
class Imprimante;
}

namespace saisie {

enum class Feuille { reconstitution, closure, outils };

struct FeuilleExercice {
    Feuille genre = Feuille::closure;
    cadre::RegleBlancs blancs;
    QString nom_liste;        // displayed text of the word list (function words)
    QStringList mots_otes;    // filled for the cloze: the removed words, sorted
    int nombre_blancs = 0;
};

// The instruction line of the header.
QString consigne_feuille(Feuille genre, const QString &nom_liste = QString());

// Prints the worksheet on the given printer and ends the document; leaves
// nombre_mots equal to the blanks printed. False when the page could not
// go to the printer (a message has then been shown).
bool imprimer_feuille(plateforme::Imprimante &imp, FeuilleExercice &feuille);
// The same on the program's printer.
bool imprimer_feuille(FeuilleExercice &feuille);

} // namespace saisie
