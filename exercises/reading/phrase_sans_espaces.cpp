/*
 * Runs the sentence-without-spaces exercise. charger draws a random start index, and
 * chercher_phrase walks the sentences in a circle from it until one splits into at least four
 * words, then builds the working text without its spaces and commas. The editing calls change that
 * text only while edition_possible holds. corriger judges the pupil's words once, folds the mark
 * and ends editing until the next search.
 */
#include "phrase_sans_espaces.h"

#include "core/etat.h"
#include "core/hasard.h"
#include "exercises/cadre/decoupage.h"
#include "exercises/cadre/mots.h"
#include "platform/arrondi.h"

#include <QHash>

namespace lecture {

void PhraseSansEspaces::charger(const QStringList &phrases)
{
    core::randomize();
    m_phrases = phrases;
    // The start is floor(size × draw): with 10 sentences and a draw of 0.37 the search starts at
    // sentence 3.
    m_indice = int(plateforme::partie_entiere(double(float(phrases.size()) * float(core::rnd()))));
}

bool PhraseSansEspaces::chercher_phrase()
{
    m_corrige = false;
    m_mots_eleve.clear();
    const int n = int(m_phrases.size());
    int essais = 0;
    m_mots.clear();
    m_trouvee = false;
    // Each sentence is tried at most once, since essais stops the loop after n tries and the index
    // wraps to 0 past the last. An empty list returns false at once. On success m_indice already
    // points past the chosen sentence, so the next search starts after it.
    while (m_mots.size() < 4) {
        if (essais >= n)
            return false;
        m_phrase = m_phrases.value(m_indice);
        m_mots = cadre::lister_mots(m_phrase, cadre::VarianteMots::phrase_sans_espaces);
        m_chaine = cadre::chaine_mots_phrase(m_mots);
        m_indice = m_indice + 1 >= n ? 0 : m_indice + 1;
        ++essais;
    }
    m_trouvee = true;
    oter_espaces(m_phrase);
    m_curseur = 0;
    return true;
}

bool PhraseSansEspaces::suivante(const QStringList &phrases)
{
    m_phrases = phrases;
    // The new list may be shorter than the old one, so an index past its end restarts at 0.
    if (m_indice >= phrases.size())
        m_indice = 0;
    return chercher_phrase();
}

void PhraseSansEspaces::oter_espaces(const QString &phrase)
{
    m_dernier = cadre::fin_de_phrase(phrase);
    m_texte.clear();
    for (QChar c : phrase)
        if (c != QLatin1Char(' ') && c != QLatin1Char(','))
            m_texte += c;
}

void PhraseSansEspaces::placer_curseur(int position) { m_curseur = qBound(0, position, int(m_texte.size())); }

bool PhraseSansEspaces::espace(int position)
{
    if (!edition_possible())
        return false;
    position = qBound(0, position, int(m_texte.size()));
    m_texte.insert(position, QLatin1Char(' '));
    m_curseur = position + 1;
    return true;
}

bool PhraseSansEspaces::retour_arriere(int position)
{
    if (!edition_possible())
        return false;
    position = qBound(0, position, int(m_texte.size()));
    // Only a space just before the caret is taken back. Any other character stays, and the caret
    // still moves to the clamped position.
    if (position > 0 && m_texte.at(position - 1) == QLatin1Char(' ')) {
        m_texte.remove(position - 1, 1);
        m_curseur = position - 1;
        return true;
    }
    m_curseur = position;
    return false;
}

bool PhraseSansEspaces::clic(int position)
{
    if (!edition_possible())
        return false;
    position = qBound(0, position, int(m_texte.size()));
    // A click on a space removes it; anywhere else, including the end, one is inserted. For
    // example, "lechat" clicked at 2 gives "le chat" with the caret at 3.
    if (position < m_texte.size() && m_texte.at(position) == QLatin1Char(' '))
        m_texte.remove(position, 1);
    else
        m_texte.insert(position, QLatin1Char(' '));
    // Any change puts the caret one place after the saved position.
    m_curseur = qMin(position + 1, int(m_texte.size()));
    return true;
}

bool PhraseSansEspaces::corriger()
{
    if (!edition_possible() || m_mots.isEmpty())
        return false;
    m_corrige = true;
    // A word of the sentence is found at most as often as it stands in it:
    // splitting a word into letters that are words earns nothing more.
    QHash<QString, int> restants;
    for (const QString &m : m_mots)
        ++restants[m];
    m_mots_eleve.clear();
    int64_t trouves = 0;
    for (const QString &m : cadre::lister_mots(m_texte)) {
        const bool trouve = restants.value(m) > 0;
        if (trouve) {
            --restants[m];
            ++trouves;
        }
        // Colour 12 marks a word the sentence lacks, or one more occurrence than it holds.
        m_mots_eleve.append({m, trouve ? 0 : 12});
    }
    m_trouves = int(trouves);
    core::Etat &e = core::etat();
    // Since found words never exceed the sentence's count, the mark stays between 0 and 10: 2
    // found out of 3 gives 6.67, rounded to 7.
    m_note = int(plateforme::arrondi_entier(double(trouves) / double(m_mots.size()) * 10.0));
    e.reponses_justes = plateforme::borne16(m_note);
    cadre::cumuler_moyenne(core::R_PHRASE_SANS_ESPACES, m_note);
    cadre::cumuler_moyenne_lisibilite(cadre::PremierCas::note_nulle);
    return true;
}

cadre::RegleFin PhraseSansEspaces::regle_fin()
{
    cadre::RegleFin r;
    // The end always counts a result as pending and turns the timer on.
    r.compte = [] { return true; };
    r.minuterie = [] { return true; };
    return r;
}

} // namespace lecture
