/*
 * Builds the instruction line of a worksheet header and prints a whole worksheet: the header, the
 * body text with its blanks and, for the cloze, the removed words wrapped to the page width.
 * imprimer_feuille fills mots_otes and nombre_blancs in the FeuilleExercice it is given, and
 * copies the blank count into the shared state's nombre_mots, so callers read those fields after
 * the call. The wait cursor stays on for the whole print and is reset before any error message is
 * shown.
 */
#include "feuilles.h"

#include "core/police.h"
#include "exercises/cadre/dessin.h"
#include "core/dialogues.h"
#include "core/etat.h"
#include "platform/curseur.h"
#include "platform/imprimante.h"

namespace saisie {

QString consigne_feuille(Feuille genre, const QString &nom_liste)
{
    const core::Etat &e = core::etat();
    switch (genre) {
    case Feuille::reconstitution:
        return e.txt_reconstitution;
    case Feuille::closure:
        return e.txt_trouve_les_mots_qui_manquent;
    case Feuille::outils:
        // Only the function-word instruction uses nom_liste, which is set between two texts of the
        // state.
        return e.txt_trouve_les + nom_liste + e.txt_qui_manquent_dans_le_texte;
    }
    // Reached only for a value outside the three enumerators.
    return QString();
}

bool imprimer_feuille(plateforme::Imprimante &imp, FeuilleExercice &f)
{
    core::Etat &e = core::etat();
    // Cleared first so that a reprint does not add to the last list; only the cloze passes its
    // address to imprimer_corps_texte to refill it.
    f.mots_otes.clear();
    plateforme::curseur_attente(true);
    imp.definir_police(core::police_texte());
    cadre::imprimer_entete(imp, consigne_feuille(f.genre, f.nom_liste));
    f.nombre_blancs = cadre::imprimer_corps_texte(imp, e.listemot, 6, f.blancs,
                                                  f.genre == Feuille::closure ? &f.mots_otes : nullptr);
    // The blank count, narrowed to 16 bits, becomes the exercise's word count.
    e.nombre_mots = int16_t(f.nombre_blancs);
    if (f.genre == Feuille::closure) {
        imp.imprimer(QString());
        // The list goes on over as many lines as the page's width needs,
        // broken between its words, after their ", ".
        imp.definir_taille(12);
        const double largeur = imp.largeur_imprimable();
        QList<QStringList> lignes;
        double x = 0;
        const QFontMetricsF fm = imp.metriques();
        const double pt = imp.unites_colonne();
        for (const QString &m : f.mots_otes) {
            // A new line starts for the first word, or when this word would pass the printable
            // width; the x > 0 test keeps a word from opening an empty line before itself.
            if (lignes.isEmpty() || (x > 0 && x + imp.largeur_texte(m.trimmed()) > largeur)) {
                lignes.append(QStringList());
                x = 0;
            }
            // A word longer than a line is cut where the line ends, as a run
            // of letters is in the text.
            QString reste = m;
            // Each pass puts the first piece couper_course returns for the line's width, converted
            // with unites_colonne, on its own line, so the remainder shrinks until it fits.
            while (imp.largeur_texte(reste.trimmed()) > largeur) {
                const QString morceau = cadre::couper_course(reste, fm, largeur * pt, largeur * pt).first();
                lignes.last() << morceau;
                lignes.append(QStringList());
                reste = reste.mid(morceau.size());
            }
            lignes.last() << reste;
            // x is measured again from the joined words of the current line rather than summed, so
            // it restarts correctly after a cut piece.
            x = imp.largeur_texte(lignes.last().join(QString()));
        }
        // The rule and the whole list under it stay together on the page.
        if (imp.y() + (1 + qMax<qsizetype>(1, lignes.size())) * imp.hauteur_ligne() > imp.hauteur_imprimable()) {
            imp.nouvelle_page();
            imp.position(0, cadre::ligne_suite_page);
        }
        cadre::imprimer_trait(imp);
        for (qsizetype l = 0; l < lignes.size(); ++l) {
            if (l > 0)
                imp.imprimer(QString());
            for (const QString &m : lignes[l])
                imp.imprimer_suite(m);
        }
    }
    // fin_document tells whether the page reached the printer; on failure the printer's own error
    // message is shown.
    const bool envoye = imp.fin_document();
    plateforme::curseur_attente(false);
    if (!envoye)
        core::afficher_message(imp.message_erreur(), core::ImageMessage::danger);
    return envoye;
}

bool imprimer_feuille(FeuilleExercice &f) { return imprimer_feuille(plateforme::imprimante(), f); }

} // namespace saisie
