#include "core/fenetres.h"
#include "core/inscriptions.h"
#include "exercises/cadre/cadre.h"
#include "feuille1.h"
#include "teacher_dialogs/aides_exercices.h"

#include <QPlainTextEdit>
#include <QTimer>

namespace inscriptions {

// Registers the main window's entries in the core's table of windows. Each
// entry reaches the running main window, and does nothing without one.
void fenetre_principale()
{
    core::Fenetres &f = core::fenetres();
    f.activer_minuterie1 = [](bool oui) {
        if (Feuille1 *w = Feuille1::instance()) {
            if (oui)
                w->Minuterie1()->start();
            else
                w->Minuterie1()->stop();
        }
    };
    f.reafficher_fenetre_principale = [] {
        if (Feuille1 *w = Feuille1::instance()) {
            w->Image1()->show();
            w->Texte1()->show();
            w->synchroniser();
            w->update();
            // The keyboard comes back with the text, for the menus' shortcuts.
            w->activateWindow();
        }
    };
    f.cacher_fenetre_principale = [] {
        if (Feuille1 *w = Feuille1::instance()) {
            w->Image1()->hide();
            w->Texte1()->hide();
        }
    };
    f.actualiser_menus_eleve = [] {
        if (Feuille1 *w = Feuille1::instance())
            w->synchroniser();
    };
    f.texte_affiche = []() -> QString {
        if (Feuille1 *w = Feuille1::instance())
            return w->texte_vue();
        return QString();
    };
    // The exercise windows' help menus show the same help windows, in their
    // own colours.
    cadre::remplacer_aide_exercice(
        [](int numero, QWidget *parent) { aides::afficher_aide_exercice(numero, false, parent); });
}

void toutes()
{
    dialogues_professeur();
    eleves();
    exercices_saisie();
    exercices_lecture();
    exercices_listes();
    fenetre_principale();
}

} // namespace inscriptions
