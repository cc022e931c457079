/*
 * Draws up to twelve words of the shown text, keeps their expected order, and judges each drop of
 * a label on a slot. charger must run first: it fills m_mots and m_indices in step, one entry per
 * place, and m_attendus with the found words, then sizes m_rangs to the words shown and the two
 * flag lists to the twelve places. deposer reads and updates all of these. A place whose draw
 * gives up keeps an empty word and index -1, so fewer than twelve words can be shown. tic, note
 * and regle_fin read the clock and the counters that deposer moves.
 */
#include "ordre_alphabetique.h"

#include "core/etat.h"
#include "core/hasard.h"
#include "core/tri_francais.h"
#include "exercises/cadre/decoupage.h"
#include "platform/arrondi.h"
#include "platform/cp1252.h"

#include <cmath>

namespace lecture {

bool avant_par_codes(const QString &a, const QString &b)
{
    const QByteArray x = plateforme::vers_cp1252(a);
    const QByteArray y = plateforme::vers_cp1252(b);
    // Unsigned byte order, as the codes compare.
    return std::lexicographical_compare(x.begin(), x.end(), y.begin(), y.end(),
                                        [](char c, char d) { return uchar(c) < uchar(d); });
}

bool OrdreAlphabetique::refuse(const QString &mot, const QString &choisis) const
{
    // Refused: a word whose "/word" already appears in the picks, a word of one character, and a
    // word with an apostrophe or a hyphen. The test is on a substring, so a word that begins an
    // earlier pick is refused too ("/lac" inside " /lacet").
    return choisis.contains(QLatin1Char('/') + mot) || mot.size() < 2 || mot.contains(QLatin1Char('\''))
        || mot.contains(QLatin1Char('-'));
}

void OrdreAlphabetique::charger()
{
    core::Etat &e = core::etat();
    cadre::regler_assistance(core::R_ORDRE_ALPHABETIQUE, 7);
    m_horloge.demarrer();
    m_penalites = 0;
    m_mots_places = 0;
    core::randomize();
    e.texte_courant = cadre::texte_affiche();
    m_mots_texte = cadre::lister_mots(e.texte_courant, cadre::VarianteMots::ordre_alphabetique);
    e.reponses_justes = 0;
    QString choisis = QStringLiteral(" ");
    m_attendus.clear();
    m_mots.clear();
    m_indices.clear();
    const int n = int(m_mots_texte.size());
    // Each place adds one entry to m_mots and m_indices, found or not, so index k of both lists
    // stays label k.
    for (int k = 0; k < places; ++k) {
        // Index 1 to n - 1: the text's first word is never drawn from its
        // place; an index past the list is a refused draw.
        auto tirer = [&] {
            // With n = 20 and r = 0.5: floor(9.5) + 1 = 10. With n = 1 every draw gives 1, which
            // is past the list, so that place gives up after redessins_max redraws.
            const float produit = float(core::rnd()) * float(n - 1);
            return int(std::floor(produit)) + 1;
        };
        int indice = tirer();
        int redessins = 0;
        bool trouve = true;
        while (indice >= n || refuse(m_mots_texte.value(indice), choisis)) {
            indice = tirer();
            if (++redessins >= redessins_max) {
                trouve = false;
                break;
            }
        }
        if (!trouve) {
            m_mots << QString();
            m_indices << -1;
            continue;
        }
        const QString mot = m_mots_texte[indice];
        choisis += QLatin1Char('/') + mot;
        m_mots << mot;
        m_indices << indice;
        // Exact duplicates are refused above, so each word in m_attendus has exactly one rank.
        core::inserer_trie(m_attendus, mot);
    }
    // One slot per word shown, not per place.
    m_rangs = QStringList(int(m_attendus.size()), QString());
    m_places_faites = QList<bool>(places, false);
    m_surlignes = QList<bool>(places, false);
}

OrdreAlphabetique::Depot OrdreAlphabetique::deposer(int k, int i)
{
    // Labels of given-up places and labels already placed are ignored.
    if (k < 0 || k >= places || i < 0 || i >= nombre_montres() || m_mots[k].isEmpty() || m_places_faites[k])
        return Depot::ignore;
    Depot d = Depot::ignore;
    // A drop on a filled slot returns ignore and costs nothing.
    if (m_rangs[i].isEmpty()) {
        if (m_mots[k] == m_attendus[i]) {
            m_rangs[i] = m_mots[k];
            m_places_faites[k] = true;
            ++m_mots_places;
            d = Depot::juste;
        } else {
            m_mot_deplace = m_mots[k];
            // With the tutor, a wrong drop costs no penalty; instead every label whose word sorts
            // before the moved word, by code page bytes, is flagged.
            if (core::etat().tuteur_coche) {
                for (int j = 0; j < places; ++j)
                    m_surlignes[j] = avant_par_codes(m_mots[j], m_mot_deplace);
                d = Depot::surligne;
            } else {
                ++m_penalites;
                d = Depot::penalite;
            }
        }
    }
    // Every word placed: the clock stops.
    if (complet())
        m_horloge.arreter();
    return d;
}

bool OrdreAlphabetique::tic()
{
    // A clock not started never ends the run.
    if (!m_horloge.demarre())
        return false;
    return m_horloge.tic(limite_secondes);
}

int OrdreAlphabetique::note() const
{
    const int n = nombre_montres();
    // E.g. 7 placed of 9 shown: 7.78 rounds to 8; two penalties leave 6; the mark never goes below
    // 0.
    int64_t m = n > 0 ? plateforme::arrondi_entier(double(m_mots_places) / double(n) * 10.0) : 0;
    m -= m_penalites;
    return int(m < 0 ? 0 : m);
}

cadre::RegleFin OrdreAlphabetique::regle_fin()
{
    return cadre::regle_fin_notee(
        core::R_ORDRE_ALPHABETIQUE, [this] { return !(m_penalites < 1 && m_mots_places < 1); }, [this] { return note(); }, false);
}

} // namespace lecture
