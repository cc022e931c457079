#pragma once
// The rules of the sentence without spaces (exercise 7): the choice of a
// sentence of at least 4 words, the sentence shown without its spaces and
// commas, the pupil's editing (a space key inserts, Backspace takes back a
// space, a click toggles a space), the correction with its mark folded at
// once, the next sentence and the end. The window Wespaces shows these.
#include "exercises/cadre/cadre.h"

#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>

namespace lecture {

class PhraseSansEspaces
{
public:
    // The load: the sentences of the text (Liste1) and a random start.
    void charger(const QStringList &phrases);

    // Sentence search from indice_phrase on (load and Suivante): false when
    // no sentence has 4 words or more. On success the working text holds
    // the sentence without its spaces and commas, the caret at its start.
    bool chercher_phrase();
    // Suivante: the sentences again (the text is split anew), then the search.
    bool suivante(const QStringList &phrases);

    bool phrase_trouvee() const { return m_trouvee; }
    QString phrase_courante() const { return m_phrase; }
    const QStringList &mots_phrase() const { return m_mots; }           // listmot
    QString chaine_mots_phrase() const { return m_chaine; }
    // What follows the last word in the correction: the sentence's last
    // character, or its run of end marks without the closing marks among and
    // after them ("!." for "« Viens ! »."), as cadre::fin_de_phrase reads it.
    QString dernier_caractere() const { return m_dernier; }
    int indice_phrase() const { return m_indice; }

    // The pupil's working copy (Texte1) and its caret.
    QString texte() const { return m_texte; }
    int curseur() const { return m_curseur; }
    void placer_curseur(int position);

    // Editing. Each returns true when the text changed.
    bool espace(int position);       // the space key at the caret
    bool retour_arriere(int position); // Backspace at the caret
    bool clic(int position);         // a click that put the caret there
    bool corrige() const { return m_corrige; }
    // Editing is possible while a sentence is on show and not yet corrected.
    bool edition_possible() const { return m_trouvee && !m_corrige; }

    // The correction: the pupil's words judged, the mark folded into slot 7
    // and readability. False when it cannot run (nothing to correct).
    struct MotCorrige {
        QString mot;
        int couleur; // palette colour: 0 found, 12 not found, 2 the sentence's own words
    };
    bool corriger();
    const QList<MotCorrige> &mots_eleve() const { return m_mots_eleve; }
    int trouves() const { return m_trouves; }
    int note() const { return m_note; }

    // The end steps: a result is pending whatever was done, Minuterie1 on,
    // nothing more folded.
    cadre::RegleFin regle_fin();

private:
    void oter_espaces(const QString &phrase);

    QStringList m_phrases;
    int m_indice = 0;
    bool m_trouvee = false;
    bool m_corrige = false;
    QString m_phrase;
    QStringList m_mots;
    QString m_chaine;
    QString m_dernier;
    QString m_texte;
    int m_curseur = 0;
    QList<MotCorrige> m_mots_eleve;
    int m_trouves = 0;
    int m_note = 0;
};

} // namespace lecture
