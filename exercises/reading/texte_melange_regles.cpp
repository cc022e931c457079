/*
 * Runs the rules of the mixed-up-text exercise: charger clears the marks in the shared state and
 * keeps the text's sentences, and placer_serie draws up to five of them into shuffled places plus
 * one empty green place. commencer and deposer move a sentence into an empty place. corriger
 * compares each place with the sentence at that position in the text and counts the failed
 * corrections, which shape the mark. suivantes moves on by five sentences. The clock restarts with
 * each series, stops on a right series, and is read by tic and by the end rules; imprimer_feuille
 * prints the places in their current order.
 */
#include "texte_melange_regles.h"

#include "core/police.h"
#include "core/etat.h"
#include "core/hasard.h"
#include "exercises/cadre/decoupage.h"
#include "exercises/cadre/impression.h"
#include "exercises/cadre/mesures.h"
#include "exercises/cadre/mots.h"
#include "platform/arrondi.h"
#include "platform/imprimante.h"

namespace lecture {

void TexteMelange::charger(const QStringList &phrases)
{
    core::Etat &e = core::etat();
    core::randomize();
    m_source = aucune_source;
    m_echecs = 0;
    m_note = 0;
    e.comprehension_tuteur = 0;
    e.vitesse_tuteur = 0;
    e.reponses_justes = 0;
    m_premiere = 0;
    m_phrases = phrases;
    // A series holds at most five sentences: 12 sentences give 5 places and 7 remaining, and 3
    // sentences give 3 places and none remaining.
    m_nombre_places = qMin(places_serie, int(phrases.size()));
    m_restantes = int(phrases.size()) - m_nombre_places;
    placer_serie();
}

void TexteMelange::placer_serie()
{
    // One text more than there are places: index 5 is the green place and starts empty, so a full
    // series always has an empty place to move through; places past m_nombre_places stay empty and
    // are not shown.
    m_textes = QStringList(places_serie + 1, QString());
    m_justes = QList<bool>(places_serie, false);
    // Letter A is the series' first sentence; the last letter is never
    // drawn while others remain, so the last sentence takes the last place.
    QString pioche = QStringLiteral("ABCDE").left(m_nombre_places);
    for (int p = 0; p < m_nombre_places; ++p) {
        const QChar lettre = cadre::tirage_avec_retrait(pioche);
        // The letter's distance from 'A' is the sentence's index within the series; value() yields
        // an empty string past the end of the list.
        m_textes[p] = m_phrases.value(m_premiere + (lettre.unicode() - u'A'));
    }
    m_serie_juste = false;
    m_corrige = false;
    m_correction_visible = true;
    // The clock restarts for every series, so its seconds count only the current one.
    m_horloge.demarrer();
}

bool TexteMelange::commencer(int p)
{
    // Places that are not shown are refused, and so is the green place once the series is right.
    if (!place_montree(p) || (p == place_verte && !verte_active()))
        return false;
    m_source = p;
    return true;
}

bool TexteMelange::deposer(int t)
{
    if (!place_montree(t) || (t == place_verte && !verte_active()) || m_source == aucune_source)
        return false;
    // A sentence only goes into an empty place other than its source, so each move leaves exactly
    // one place empty where there was one before.
    if (t == m_source || !m_textes[t].isEmpty())
        return false;
    m_textes[t] = m_textes[m_source];
    m_textes[m_source].clear();
    // Any move makes the correction colours visible again.
    m_correction_visible = true;
    return true;
}

bool TexteMelange::corriger()
{
    m_horloge.au_moins_une_seconde();
    bool tout = true;
    for (int p = 0; p < places_serie; ++p) {
        // Past the end of the list the sentence is empty, and so are the
        // places a short series leaves unused.
        m_justes[p] = m_textes[p] == m_phrases.value(m_premiere + p);
        tout = tout && m_justes[p];
    }
    m_corrige = true;
    m_correction_visible = false;
    if (tout) {
        m_horloge.arreter();
        // The mark is 10 minus every failed correction since charger, floored at 0: three failures
        // then a right series give 7, and twelve give 0.
        m_note = qMax(0, 10 - m_echecs);
        core::etat().reponses_justes = plateforme::borne16(m_note);
        m_serie_juste = true;
    } else {
        ++m_echecs;
    }
    return tout;
}

void TexteMelange::suivantes()
{
    // With 7 sentences remaining, the next series takes 5 and leaves 2; the one after takes those
    // 2 and leaves 0. m_premiere moves by five either way.
    if (m_restantes < places_serie) {
        m_nombre_places = m_restantes;
        m_restantes = 0;
    } else {
        m_nombre_places = places_serie;
        m_restantes -= places_serie;
    }
    m_premiere += places_serie;
    m_source = aucune_source;
    placer_serie();
}

bool TexteMelange::tic()
{
    // Before the clock starts, time never ends the run.
    if (!m_horloge.demarre())
        return false;
    return m_horloge.tic(limite_secondes);
}

namespace {
// Words an hour from the text's word count (tokens / 2) and the seconds.
int64_t vitesse(int64_t facteur, int64_t secondes)
{
    // Half the element count divided by the seconds, truncated before scaling: 300 elements in 120
    // s give 1.25, hence 1, which is then multiplied by the factor.
    const double mots = double(core::etat().nombre_elements) / 2.0;
    return plateforme::partie_entiere(mots / double(secondes)) * facteur;
}
} // namespace

cadre::RegleFin TexteMelange::regle_fin()
{
    cadre::RegleFin r;
    r.compte = [] { return true; };
    auto avec_tuteur = [this] {
        // The tutor and the timer both need a nonzero time, a mark above 0 and the tutor box
        // checked in the shared state.
        return m_horloge.secondes() > 0 && m_note > 0 && core::etat().tuteur_coche;
    };
    r.tuteur = [this, avec_tuteur] {
        m_horloge.au_moins_une_seconde();
        if (!avec_tuteur())
            return false;
        core::Etat &e = core::etat();
        e.vitesse_tuteur = plateforme::borne32(vitesse(5400, m_horloge.secondes()));
        // Comprehension is the mark times ten, so a mark of 7 gives 70.
        e.comprehension_tuteur = plateforme::borne16(int64_t(m_note) * 10);
        return true;
    };
    r.replier = [this] {
        m_horloge.au_moins_une_seconde();
        cadre::replier_run_mesure(core::R_TEXTE_MELANGE, m_note, vitesse(1800, m_horloge.secondes()));
    };
    r.minuterie = avec_tuteur;
    return r;
}

bool TexteMelange::imprimer_feuille(plateforme::Imprimante &imp) const
{
    const core::Etat &e = core::etat();
    imp.definir_police(core::police_texte());
    cadre::imprimer_entete(imp, e.txt_range_les_morceaux);
    const double bas = imp.hauteur_imprimable();
    // Sentences start on row 6, below the header.
    double r = 6;
    // Each sentence from column 5, its lines one row apart, broken as the
    // text print breaks its lines.
    const cadre::Disposition phrase{5, 1};
    for (int p = 0; p < m_nombre_places; ++p) {
        const QStringList jetons = cadre::decouper_mots(m_textes[p]);
        // A sentence that would start below the page goes on the next one.
        if (r + 2 > bas) {
            imp.nouvelle_page();
            r = 1;
        }
        // A circle marks each sentence in column 2, one row below the sentence's top.
        imp.cercle(2, r + 1, 1.5);
        // The next sentence starts three rows below the last line this one reached.
        r = cadre::imprimer_corps(imp, jetons, 5, r, phrase).ligne + 3;
        imp.position(1, r);
    }
    return imp.fin_document();
}

} // namespace lecture
