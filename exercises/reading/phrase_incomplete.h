#pragma once
// The rules of the incomplete sentence (exercise 6): the choice of a
// sentence of at least 5 words, the blanked word, the proposals in
// alphabetical order (the right word and words drawn from the text, no
// word twice, letter case ignored), the
// clicks on the proposals, the tutor's switch to four proposals, the mark
// and the end. The window Wph_incompl lays these out and calls them.
#include "exercises/cadre/cadre.h"

#include <QString>
#include <QStringList>

namespace lecture {

class PhraseIncomplete
{
public:
    // The load: tutor check mark, counters, the sentences of the text
    // (Liste1) and a random start.
    void charger(const QStringList &phrases);

    // Builds the next question. False when no sentence has 5 words or more
    // (texte_incompatible): the window shows the message and asks to quit.
    bool preparer_question();
    bool incompatible() const { return m_incompatible; }

    QString question() const { return m_question; }             // the sentence as shown
    QString phrase_complete() const { return m_phrase; }
    const QStringList &mots() const { return m_mots; }            // listmot
    int mot_cache() const { return m_mot_cache; }
    QString mot_juste() const { return m_mots.value(m_mot_cache); }
    const QStringList &propositions() const { return m_propo; }   // propo, sorted
    int dernier_indice_proposition() const { return m_dernier_indice; }
    int nombre_propositions() const { return int(m_propo.size()); }
    QString legende(int i) const;                                  // " word "

    bool resolue() const { return m_resolue; }
    int nombre_questions() const { return m_questions; }
    int nombre_essais() const { return m_essais; }
    int erreurs_question() const { return m_erreurs_question; }
    int reponses_justes() const { return m_justes; }
    int indice_phrase() const { return m_indice; }

    // A click on proposal i.
    enum class Clic { ignore, faux, juste };
    Clic cliquer(int i);

    // Next question: four proposals after an error when the tutor is on.
    bool suivante();

    // The run's mark: floor(10 x right / questions) - extra clicks.
    int note() const;

    // The end steps: nothing recorded before the first click; otherwise
    // slot 6 and readability, Minuterie1 on.
    cadre::RegleFin regle_fin();

private:
    QStringList m_phrases;
    int m_indice = 0;
    bool m_incompatible = false;
    QString m_phrase;
    QString m_question;
    QStringList m_mots;
    int m_mot_cache = 0;
    QStringList m_propo;
    int m_dernier_indice = 7;
    bool m_resolue = false;
    int m_questions = 0;
    int m_essais = 0;
    int m_erreurs_question = 0;
    int m_justes = 0;
};

// The sentence with its word k (from 0) replaced by underscores, at most
// 27 of them; the rest of a longer word stays.
QString phrase_trouee(const QString &phrase, int k);

// Distinct word positions the text's token list offers to the distractor draw.
int positions_de_mots(int nombre_elements);

} // namespace lecture
