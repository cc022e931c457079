#pragma once
// Helpers of the reading-exercise tests: a text taken as the program takes
// it, and a random source that plays a fixed sequence.
#include "core/etat.h"
#include "core/fenetres.h"
#include "core/horloge.h"
#include "core/textes_interface.h"
#include "exercises/cadre/cadre.h"
#include "hasard_fixe.h"
#include "core/hasard.h"
#include "core/segmentation.h"
#include "core/texte.h"

#include <QQueue>
#include <QString>

inline void poser_texte(const QString &texte)
{
    core::Etat &e = core::etat();
    e.texte_courant = texte;
    e.nombre_phrases = 1;
    core::segmenter_texte(texte);
}

// A text of n tokens (n odd), starting with a word: "chat0 chat1 ...".
inline QString texte_de_jetons(int n, const QString &mot = QStringLiteral("chat"))
{
    QString t;
    for (int i = 0; 2 * i + 1 <= n; ++i)
        t += (i ? QStringLiteral(" ") : QString()) + mot + QString::number(i);
    return t;
}

// What every exercise test starts from: a fresh state with the interface
// texts, the manual clock, the main window's timer watched, the tutor window
// counted and the help windows silent.
struct TemoinsExercice {
    bool minuterie = false;
    int tuteurs = 0;

    void installer()
    {
        core::reinitialiser_etat();
        core::textes_interface(core::etat());
        core::horloge_manuelle(true);
        minuterie = false;
        tuteurs = 0;
        core::fenetres().reafficher_fenetre_principale = [] {};
        core::fenetres().activer_minuterie1 = [this](bool on) { minuterie = on; };
        core::fenetres().texte_affiche = nullptr;
        cadre::remplacer_tuteur([this] { ++tuteurs; });
        cadre::remplacer_aide_exercice([](int, QWidget *) {});
    }
    void retirer()
    {
        core::horloge_manuelle(false);
        cadre::remplacer_tuteur(nullptr);
        cadre::remplacer_aide_exercice(nullptr);
        core::fenetres().reafficher_fenetre_principale = nullptr;
        core::fenetres().activer_minuterie1 = nullptr;
    }
};
