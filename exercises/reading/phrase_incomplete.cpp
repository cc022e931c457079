/*
 * Runs the incomplete-sentence questions. charger stores the sentences and a random start.
 * preparer_question takes the next sentence of five words or more, blanks one word with
 * phrase_trouee, and builds the sorted proposals: the right word plus distractors drawn from the
 * token list in core::etat(). cliquer judges clicks against the hidden word. suivante sets how
 * many distractors the next question gets, then builds it. note and regle_fin turn the counters
 * into the mark. m_indice moves round the sentence list as sentences are tried, so questions
 * follow list order from the random start.
 */
#include "phrase_incomplete.h"

#include "core/etat.h"
#include "core/hasard.h"
#include "core/texte.h"
#include "core/tri_francais.h"
#include "exercises/cadre/decoupage.h"
#include "platform/arrondi.h"

#include <QSet>
#include <cmath>

namespace lecture {

// A word starts where a word character follows a non-word one. For "Le chat dort" with k = 1 the
// result is "Le ____ dort". A k past the last word returns the sentence unchanged.
QString phrase_trouee(const QString &phrase, int k)
{
    int mot = -1;
    bool dans_mot = false;
    for (int i = 0; i < phrase.size(); ++i) {
        const bool m = core::est_caractere_mot(phrase.at(i));
        if (m && !dans_mot) {
            ++mot;
            if (mot == k) {
                int fin = i;
                while (fin < phrase.size() && core::est_caractere_mot(phrase.at(fin)))
                    ++fin;
                const int n = qMin(fin - i, 27);
                QString r = phrase;
                r.replace(i, n, QString(n, QLatin1Char('_')));
                return r;
            }
        }
        dans_mot = m;
    }
    return phrase;
}

int positions_de_mots(int nombre_elements)
{
    // n = 10 gives 5 positions, n = 9 gives 4; for n = 1 the draw can still land on position 0,
    // which qMax keeps.
    if (nombre_elements < 1)
        return 0;
    // k = floor((n - 1) / 2 x r) with r in [0, 1): 0 up to ceil((n - 1) / 2) - 1.
    return qMax(1, nombre_elements / 2);
}

void PhraseIncomplete::charger(const QStringList &phrases)
{
    core::Etat &e = core::etat();
    cadre::regler_assistance(core::R_PHRASE_INCOMPLETE);
    e.reponses_justes = 0;
    m_justes = 0;
    m_essais = 0;
    m_questions = 0;
    m_erreurs_question = 0;
    m_incompatible = false;
    // Seven distractors at first, so up to eight proposals.
    m_dernier_indice = 7;
    m_phrases = phrases;
    // Index from 0 to size - 1; an empty list gives 0.
    m_indice = int(plateforme::partie_entiere(double(float(phrases.size()) * float(core::rnd()))));
}

bool PhraseIncomplete::preparer_question()
{
    core::Etat &e = core::etat();
    core::randomize();
    m_resolue = false;
    m_incompatible = false;
    m_mots.clear();
    const int n = int(m_phrases.size());
    int a = 0;
    while (m_mots.size() < 5) {
        m_phrase = m_phrases.value(m_indice);
        m_mots = cadre::lister_mots(m_phrase, cadre::VarianteMots::phrase_incomplete);
        ++a;
        m_indice = m_indice + 1 >= n ? 0 : m_indice + 1;
        // Each sentence read counts once, so a list with no fit is given up after one full turn
        // plus one. An empty list fails on its first read.
        if (a > n) {
            m_incompatible = true;
            break;
        }
    }
    if (m_incompatible)
        return false;
    m_propo.clear();
    // floor((size - 1) x r) runs from 0 to size - 2: with five words the hidden one is word 0 to
    // 3, never the last.
    m_mot_cache = int(plateforme::partie_entiere(double(float(m_mots.size() - 1) * float(core::rnd()))));
    m_question = phrase_trouee(m_phrase, m_mot_cache);
    core::inserer_trie(m_propo, mot_juste());

    // Text positions are drawn, a position already drawn being drawn
    // again; besides, a word already offered (case ignored, the right word
    // included) is drawn again, so that the pupil never sees one word
    // twice, and so is the empty word that stands on each side of a dash
    // alone (" - Oui"), which would be an empty box to click. A text with
    // fewer different words than distractors gets fewer of them, so that
    // the draw always ends.
    const int o = e.premier_element == QLatin1String("mot") ? 0 : 1;
    // Distractors are capped at the different lowercase words the draw can reach, less the right
    // word and the empty word. Each position is taken once, so the loop below always fills its
    // count.
    const int possibles = positions_de_mots(e.nombre_elements);
    QSet<QString> offerts{core::en_minuscules(mot_juste())};
    QSet<QString> autres;
    for (int k = 0; k < possibles; ++k)
        autres.insert(core::en_minuscules(e.listemot.value(o + 2 * k)));
    autres.subtract(offerts);
    autres.remove(QString());
    const int distracteurs = qMin(m_dernier_indice, int(autres.size()));
    QSet<int> tirees;
    int places = 0;
    while (places < distracteurs) {
        const float moitie = float(e.nombre_elements - 1) / 2.0f;
        const int p = o + 2 * int(std::floor(moitie * float(core::rnd())));
        if (tirees.contains(p))
            continue;
        tirees.insert(p);
        const QString mot = e.listemot.value(p);
        if (mot.isEmpty() || offerts.contains(core::en_minuscules(mot)))
            continue;
        offerts.insert(core::en_minuscules(mot));
        ++places;
        // Only the last distractor's position stays in mot_courant.
        e.mot_courant = plateforme::borne16(p);
        core::inserer_trie(m_propo, mot);
    }
    ++m_questions;
    return true;
}

QString PhraseIncomplete::legende(int i) const
{
    return QStringLiteral(" ") + m_propo.value(i) + QStringLiteral(" ");
}

PhraseIncomplete::Clic PhraseIncomplete::cliquer(int i)
{
    // Clicks after the right answer, on an incompatible text or outside the list are not counted
    // as tries.
    if (m_resolue || m_incompatible || i < 0 || i >= m_propo.size())
        return Clic::ignore;
    ++m_essais;
    if (legende(i) != QStringLiteral(" ") + mot_juste() + QStringLiteral(" ")) {
        ++m_erreurs_question;
        return Clic::faux;
    }
    m_resolue = true;
    ++m_justes;
    core::etat().reponses_justes = plateforme::borne16(m_justes);
    return Clic::juste;
}

bool PhraseIncomplete::suivante()
{
    // With the tutor on, one error drops the next question to three distractors, and later
    // questions keep three until the tutor is off, when seven come back.
    if (core::etat().tuteur_coche) {
        if (m_erreurs_question > 0)
            m_dernier_indice = 3;
    } else {
        m_dernier_indice = 7;
    }
    const bool ok = preparer_question();
    m_erreurs_question = 0;
    return ok;
}

int PhraseIncomplete::note() const
{
    // E.g. 4 questions, 3 right, 7 clicks: floor(7.5) = 7, less 7 - 4 = 3 extra clicks, gives 4.
    // The count includes a question not yet answered, and the mark can be negative.
    const int64_t part =
        m_questions > 0 ? plateforme::partie_entiere(10.0 * double(m_justes) / double(m_questions)) : 0;
    return int(part - (int64_t(m_essais) - m_questions));
}

cadre::RegleFin PhraseIncomplete::regle_fin()
{
    // Recorded once at least one proposal was clicked.
    return cadre::regle_fin_notee(
        core::R_PHRASE_INCOMPLETE, [this] { return m_essais != 0; }, [this] { return note(); }, true);
}

} // namespace lecture
