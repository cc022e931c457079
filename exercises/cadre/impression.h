#pragma once
// The printed body of the exercise texts and worksheets: the body printer
// and its line rule on the current text, and the heading of a worksheet.
#include "platform/corps_imprime.h"

#include <QString>
#include <QStringList>

namespace plateforme {
class Imprimante;
}

namespace cadre {

using plateforme::cas_jeton;
using plateforme::CorpsImprime;
using plateforme::Disposition;
using plateforme::imprimer_corps;
using plateforme::imprimer_trait;
using plateforme::jeton_accroche;
using plateforme::ligne_suite_page;
using plateforme::mesurer_corps;
using plateforme::RegleBlancs;

// The body printer that lists the words it blanks: when mots_otes is given,
// each blanked token is added to it followed by ", ", keeping the list
// sorted as a French reader looks a word up.
CorpsImprime imprimer_corps_mots_otes(plateforme::Imprimante &imp, const QStringList &jetons, double colonne,
                                      double ligne, const Disposition &d, const RegleBlancs &r,
                                      QStringList *mots_otes);

// The body of a text or a worksheet: the tokens from (1, start row),
// double-spaced. Returns the number of blanks printed.
int imprimer_corps_texte(plateforme::Imprimante &imp, const QStringList &jetons, int ligne_depart,
                         const RegleBlancs &regle = RegleBlancs(), QStringList *mots_otes = nullptr);

// The same on the program's printer and the current text's token list.
int imprimer_corps_texte(int ligne_depart, const RegleBlancs &regle = RegleBlancs(),
                         QStringList *mots_otes = nullptr);

// The heading of a worksheet from (1, 1): a rule, an empty line, the
// instruction in 8 points, a rule; the font is left at 12 points.
void imprimer_entete(plateforme::Imprimante &imp, const QString &consigne);

} // namespace cadre
