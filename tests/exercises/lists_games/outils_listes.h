#pragma once
// Helpers of the word-list exercise tests: a random source that plays a
// script and then a fixed, well-spread sequence, and a program folder of
// the test's own for the list files.
#include "core/etat.h"
#include "core/fenetres.h"
#include "core/hasard.h"
#include "core/horloge.h"
#include "core/textes_interface.h"
#include "exercises/cadre/cadre.h"
#include "platform/cp1252.h"
#include "platform/fichiers_texte.h"

#include <QQueue>
#include <QTemporaryDir>
#include <QTest>

struct HasardScripte {
    QQueue<double> valeurs;
    uint32_t graine = 12345u;
    explicit HasardScripte(QList<double> v = {})
    {
        for (double x : v)
            valeurs.enqueue(x);
        core::remplacer_hasard([this] {
            if (!valeurs.isEmpty())
                return valeurs.dequeue();
            graine = graine * 1664525u + 1013904223u;
            return double(graine >> 8) / double(1u << 24);
        });
    }
    ~HasardScripte() { core::remplacer_hasard(nullptr); }
    // The next draws, then the sequence again.
    void jouer(QList<double> v)
    {
        valeurs.clear();
        for (double x : v)
            valeurs.enqueue(x);
    }
};

// The program folder of a test: list files written there, as the authoring
// utility writes them (Windows-1252, CR LF lines).
struct DossierProgramme {
    QTemporaryDir dossier;
    DossierProgramme() { core::etat().dossier_programme = dossier.path() + QStringLiteral("/"); }
    void ecrire(const QString &nom, const QStringList &lignes)
    {
        QVERIFY(plateforme::remplacer_fichier(dossier.path() + QStringLiteral("/") + nom,
                                              plateforme::lignes_crlf(lignes)));
    }
};

// A fresh state with the interface texts, the manual clock and no main
// window; the odd-word-out tests start on the built-in themes with a pupil
// whose mean mark keeps the tutor off.
inline void preparer_etat()
{
    core::reinitialiser_etat();
    core::textes_interface(core::etat());
    core::horloge_manuelle(true);
    core::fenetres().reafficher_fenetre_principale = nullptr;
    core::fenetres().activer_minuterie1 = nullptr;
    core::etat().choix_liste_intrus = 1;
    core::etat().fiche_eleve.notes[10] = 9;
}

inline void remettre_seams()
{
    core::horloge_manuelle(false);
    cadre::remplacer_tuteur(nullptr);
    cadre::remplacer_proposer_mots(nullptr);
}
