#include "feuille_questions.h"
#include "caracteres_mot.h"
#include "corps_imprime.h"
#include "imprimante.h"

#include <QStringList>

namespace plateforme {

namespace {

// Its words and what stands between them, the text kept as the file has it
// ("l'hiver" stays whole): the line rule keeps an elided word with the word
// after it and the hyphen of "dit-il" with the word before it.
QStringList jetons(const QString &texte)
{
    QStringList j;
    int fin = 0;
    for (const MotLu &m : mots_du_texte(texte)) {
        j << texte.mid(fin, m.debut - fin) << texte.mid(m.debut, m.fin - m.debut);
        fin = m.fin;
    }
    j << texte.mid(fin);
    return j;
}

} // namespace

void page_suivante_si_pleine(Imprimante &imp)
{
    if (imp.y() + imp.hauteur_ligne() > imp.hauteur_imprimable())
        imp.nouvelle_page();
}

double Paragraphe::rangs(Imprimante &imp) const
{
    const double x = colonne + imp.largeur_texte(debut);
    return mesurer_corps(imp, jetons(texte), x, 0, {suite < 0 ? x : suite, imp.hauteur_ligne()}).ligne
           + imp.hauteur_ligne();
}

void Paragraphe::imprimer(Imprimante &imp) const
{
    page_suivante_si_pleine(imp);
    const double y = imp.y();
    imp.definir_x(colonne);
    imp.imprimer_suite(debut);
    const double x = imp.x();
    const CorpsImprime c = imprimer_corps(imp, jetons(texte), x, y, {suite < 0 ? x : suite, imp.hauteur_ligne()});
    imp.position(0, c.ligne + imp.hauteur_ligne());
}

void imprimer_question(Imprimante &imp, const Paragraphe &question, const QList<Paragraphe> &reponses)
{
    imp.definir_gras(true);
    double hauteur = imp.hauteur_ligne() + question.rangs(imp);
    imp.definir_gras(false);
    for (const Paragraphe &r : reponses)
        hauteur += r.rangs(imp);
    // A block that no page can hold gains nothing from a fresh one: it
    // starts where the page stands (the first one right under the heading)
    // rather than leave this page with only what came before it.
    if (imp.y() + hauteur > imp.hauteur_imprimable() && hauteur <= imp.hauteur_imprimable())
        imp.nouvelle_page();
    imp.definir_gras(true);
    page_suivante_si_pleine(imp);
    imp.imprimer(QString());
    question.imprimer(imp);
    imp.definir_gras(false);
    for (const Paragraphe &r : reponses)
        r.imprimer(imp);
}

} // namespace plateforme
