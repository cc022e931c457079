/*
 * Wraps the platform body printer. The word-listing variant turns the optional list into a
 * callback that imprimer_corps gets for the blanked tokens. The text variants fix column 1 and the
 * default layout and keep only the count of blanks. The heading prints an instruction between two
 * rules.
 */
#include "impression.h"

#include "core/etat.h"
#include "core/tri_francais.h"
#include "platform/imprimante.h"

namespace cadre {

CorpsImprime imprimer_corps_mots_otes(plateforme::Imprimante &imp, const QStringList &jetons, double colonne,
                                      double ligne, const Disposition &d, const RegleBlancs &r,
                                      QStringList *mots_otes)
{
    std::function<void(const QString &)> noter;
    // Without a list the callback stays empty.
    if (mots_otes)
        // The pupil looks the words up as in a dictionary: accented words
        // stand with their letter, not after "z".
        noter = [mots_otes](const QString &t) { core::inserer_trie(*mots_otes, t + QStringLiteral(", ")); };
    return plateforme::imprimer_corps(imp, jetons, colonne, ligne, d, r, noter);
}

int imprimer_corps_texte(plateforme::Imprimante &imp, const QStringList &jetons, int ligne_depart,
                         const RegleBlancs &r, QStringList *mots_otes)
{
    return imprimer_corps_mots_otes(imp, jetons, 1, ligne_depart, Disposition(), r, mots_otes).blancs;
}

int imprimer_corps_texte(int ligne_depart, const RegleBlancs &regle, QStringList *mots_otes)
{
    return imprimer_corps_texte(plateforme::imprimante(), core::etat().listemot, ligne_depart, regle, mots_otes);
}

void imprimer_entete(plateforme::Imprimante &imp, const QString &consigne)
{
    imp.definir_taille(12);
    imp.position(1, 1);
    imprimer_trait(imp);
    // The empty line between the first rule and the instruction.
    imp.imprimer(QString());
    imp.definir_x(1);
    imp.definir_taille(8);
    imp.imprimer(consigne);
    // The font goes back to 12 points before the second rule, so both rules are drawn alike and
    // the caller gets 12 points back.
    imp.definir_taille(12);
    imp.definir_x(1);
    imprimer_trait(imp);
}

} // namespace cadre
