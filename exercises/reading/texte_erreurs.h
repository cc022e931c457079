#pragma once
// The rules of the text with errors (glouton): five or ten words of the text
// replaced by wrong forms, the clicks that find (or correct) them, the tries,
// the clock, the mark and the folds into fiche_eleve.
#include "exercises/cadre/cadre.h"
#include "exercises/cadre/horloge_exercice.h"

#include <QString>
#include <QStringList>
#include <QVector>
#include <cstdint>

namespace lecture {

class TexteErreurs
{
public:
    static constexpr int64_t limite_secondes = 1600;

    // The load: counters reset, the words picked and altered (anagrams when
    // erreurs_anagrammes is 1, changed letters otherwise), the clock started.
    void charger();

    // Index of the last word label: 9 (ten words, 60 tokens or more) or 4.
    int derniere_etiquette() const { return m_derniere; }
    int nombre_etiquettes() const { return m_derniere + 1; }
    // Token indices of the picked words, in text order (label k for pick k).
    const QVector<int> &choisis() const { return m_choisis; }
    // Label k: its caption (the wrong form, then the word once clicked) and
    // its tag (the word while it is still to be found, else empty).
    QString legende(int k) const { return m_legendes.value(k); }
    QString etiquette(int k) const { return m_etiquettes.value(k); }
    enum class Etat { a_trouver, trouve, mal_corrige, vide };
    Etat etat(int k) const { return m_etats.value(k, Etat::vide); }

    // A click on label k.
    enum class Clic {
        ignore,     // the run is complete: not even counted
        compte,     // a try, nothing more (label already done or empty)
        corriger,   // a try; the correction question is to be asked (corriger())
        trouve,     // a try that found the word
    };
    Clic cliquer_mot(int k);
    // The typed correction of label k: true when it equals the word exactly.
    bool corriger(int k, const QString &saisie);
    // A click on the drawn text or the empty window: a try, also once complete.
    void cliquer_texte();

    int nombre_essais() const { return m_essais; }
    int trouvees() const { return m_trouvees; }
    bool fini() const { return m_fini; }

    // One tick of the clock (500 ms). True when the end procedure is to run
    // (past 1600 s). Nothing happens while a dialog of the window is open or
    // once every word was found (the clock is stopped).
    bool tic();
    void dialogue(bool ouvert) { m_dialogue = ouvert; }
    bool dialogue_ouvert() const { return m_dialogue; }
    int64_t secondes_ecoulees() const { return m_horloge.secondes(); }

    // Found less half the other tries (floor), at least 0, doubled in a
    // five-word run.
    int note() const;
    // The end procedure's rules.
    cadre::RegleFin regle_fin();

private:
    void trouver(int k);
    bool enregistre() const;

    int m_derniere = 4;
    QVector<int> m_choisis;
    QStringList m_legendes;
    QStringList m_etiquettes;
    QVector<Etat> m_etats;
    int m_essais = 0;
    int m_trouvees = 0;
    int m_a_trouver = 0; // labels that received a word
    bool m_fini = false;
    bool m_dialogue = false;
    cadre::HorlogeExercice m_horloge;
};

} // namespace lecture
