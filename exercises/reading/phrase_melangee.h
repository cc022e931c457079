#pragma once
// The rules of the mixed sentence (exercise 5): the choice of a sentence of
// 4 to 32 tokens, the word labels in alphabetical order and the slots with
// the punctuation already in place, the drop of a label on a slot, the
// right-click placement of the next expected word, the mark of a sentence,
// its running average over the run and the end. The window Wph_melangee
// lays these out and calls them.
#include "exercises/cadre/cadre.h"

#include <QString>
#include <QStringList>

namespace lecture {

class PhraseMelangee
{
public:
    static constexpr int capacite = 32;      // labels and slots
    static constexpr int pas_de_note = 999;  // note_cumulee before any sentence ended
    static const QString emplacement_vide;   // eight spaces

    // The load: the sentences of the text (Liste1) and a random start.
    void charger(const QStringList &phrases);

    // Chooses the next sentence from indice_phrase on. False when no
    // sentence of the text has 4 to 32 tokens with a word to place, a run
    // of end marks counting as one token ("Oui..." has two)
    // (texte_incompatible; the window shows the message and closes).
    bool preparer_phrase();
    bool incompatible() const { return m_incompatible; }

    int nombre_jetons() const { return int(m_jetons.size()); }
    const QStringList &jetons() const { return m_jetons; }      // listmot
    // Caption of label i (" word "), empty for a hidden label.
    QString etiquette(int i) const { return m_etiquettes.value(i); }
    bool etiquette_visible(int i) const { return !m_etiquettes.value(i).isEmpty() && !m_cachee.value(i); }
    // What slot i shows: eight spaces, a placed caption or a pre-placed token.
    QString emplacement(int i) const { return m_emplacements.value(i); }
    bool preplace(int i) const { return m_preplaces.value(i); }
    bool emplacement_vide_(int i) const { return m_emplacements.value(i) == emplacement_vide; }

    int a_ranger() const { return m_a_ranger; }         // nranger
    int essais() const { return m_essais; }             // nombre_essais
    int ranges() const { return m_ranges; }             // mots_ranges
    int rang_attendu() const { return m_rang_attendu; }
    int note_cumulee() const { return m_note_cumulee; }
    int indice_phrase() const { return m_indice; }
    bool complete() const { return m_ranges >= m_a_ranger; } // suivante shown

    // A label dropped on a slot: the try is counted. True when it fits.
    bool deposer(int etiquette, int emplacement);
    // A right click on a label: true when it placed the label (into the
    // slot returned by dernier_emplacement()); false, the press becomes a
    // drag and nothing is counted.
    bool clic_droit(int etiquette);
    int dernier_emplacement() const { return m_dernier; }

    // The mark of the sentence on show, averaged with the run's mark so far.
    int note() const;

    // Next sentence: the mark becomes the run's mark, the next sentence is
    // chosen. False as preparer_phrase.
    bool suivante();

    // The end steps: nothing recorded while nothing was tried and no
    // sentence ended; otherwise slot 5 and readability, Minuterie1 on.
    cadre::RegleFin regle_fin();

private:
    void placer(int etiquette, int emplacement);

    QStringList m_phrases;
    int m_indice = 0;
    bool m_incompatible = false;
    QStringList m_jetons;
    QStringList m_etiquettes;
    QList<bool> m_cachee;
    QStringList m_emplacements;
    QList<bool> m_preplaces;
    int m_a_ranger = 0;
    int m_essais = 0;
    int m_ranges = 0;
    int m_rang_attendu = 0;
    int m_dernier = -1;
    int m_note_cumulee = pas_de_note;
};

// Tokens pre-placed in their slot: punctuation, a lone hyphen and the empty
// token of a line break.
bool jeton_preplace(const QString &jeton);

} // namespace lecture
