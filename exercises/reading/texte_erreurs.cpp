#include "texte_erreurs.h"

#include <algorithm>

#include "core/etat.h"
#include "core/hasard.h"
#include "core/sortie.h"
#include "exercises/cadre/decoupage.h"
#include "exercises/cadre/mesures.h"
#include "platform/arrondi.h"

namespace lecture {

void TexteErreurs::charger()
{
    core::Etat &e = core::etat();
    m_essais = 0;
    m_trouvees = 0;
    m_fini = false;
    m_dialogue = false;
    m_horloge.remettre();
    core::randomize();

    // The first word among the first five, then a step that spreads the
    // words over the text (the rule of the cloze's gaps).
    const float r = float(core::rnd());
    int depart = int((plateforme::partie_entiere(double(r * 5.0f) - 1.0) + 1) * 2);
    if (e.premier_element != QLatin1String("mot"))
        ++depart;
    e.indice_depart = plateforme::borne16(depart);
    e.mot_courant = e.indice_depart;
    const int pas = int(2 * plateforme::partie_entiere(double(e.nombre_elements - 1) / 20.0));
    e.pas_selection = plateforme::borne16(pas);
    m_derniere = e.nombre_elements >= 60 ? 9 : 4;

    const int n = cadre::nombre_jetons();
    const int nombre = m_derniere + 1;
    m_choisis.clear();
    // The words the pupil can see, in text order: every word token but the
    // empty ones on each side of a hyphen that stands alone (" - Oui"),
    // which show nothing and could never be found.
    QVector<int> visibles;
    int vides = 0;
    for (int i = depart % 2; i < n; i += 2) {
        if (cadre::jeton(i).isEmpty())
            ++vides;
        else
            visibles << i;
    }
    if (vides == 0) {
        for (int i = depart; i < n && m_choisis.size() < nombre; i += pas) {
            m_choisis << i;
            if (pas <= 0)
                break;
        }
    } else {
        // Mended fault: the draw used to step over each empty word it met
        // and push the rest of the draw along by it, so that on a short
        // dialogue it ran past the end of the text before its tenth word
        // while the window still showed "/10", and a pupil who found every
        // word could not get the whole mark. The step rule now runs over
        // the words the pupil sees, on the text taken without its empty
        // words (each goes with a separator): a text without them draws as
        // before. Where that text is too short for its step, the first word
        // comes earlier, and a step of 0 becomes one word, so that the
        // labels get as many words as the text shows, up to their number.
        const int v = int(visibles.size());
        const int jetons = e.nombre_elements - 2 * vides;
        int pas_mots = int(plateforme::partie_entiere(double(jetons - 1) / 20.0));
        int premier = depart / 2;
        const bool court = pas_mots <= 0 || premier + (nombre - 1) * pas_mots >= v;
        if (court && v > 0) {
            pas_mots = qBound(1, pas_mots, qMax(1, (v - 1) / (nombre - 1)));
            premier = qMax(0, qMin(premier, v - 1 - (nombre - 1) * pas_mots));
        }
        for (int m = premier; m < v && m_choisis.size() < nombre; m += pas_mots)
            m_choisis << visibles[m];
    }
    m_legendes.clear();
    m_etiquettes.clear();
    m_etats.clear();
    m_a_trouver = 0;
    const bool anagrammes = e.erreurs_anagrammes == 1;
    for (int k = 0; k <= m_derniere; ++k) {
        if (k < m_choisis.size()) {
            const QString mot = cadre::jeton(m_choisis[k]);
            m_legendes << (anagrammes ? cadre::faire_anagramme(mot) : cadre::alterer_lettres(mot));
            m_etiquettes << mot;
            m_etats << (mot.isEmpty() ? Etat::vide : Etat::a_trouver);
            if (!mot.isEmpty())
                ++m_a_trouver;
        } else {
            m_legendes << QString();
            m_etiquettes << QString();
            m_etats << Etat::vide;
        }
    }
    m_horloge.demarrer();
}

TexteErreurs::Clic TexteErreurs::cliquer_mot(int k)
{
    if (m_fini)
        return Clic::ignore;
    m_essais = plateforme::borne16(int64_t(m_essais) + 1);
    if (m_etiquettes.value(k).isEmpty())
        return Clic::compte;
    if (core::etat().correction_erreurs == 1)
        return Clic::corriger;
    trouver(k);
    return Clic::trouve;
}

bool TexteErreurs::corriger(int k, const QString &saisie)
{
    const QString mot = m_etiquettes.value(k);
    if (mot.isEmpty())
        return false;
    // With case, nothing trimmed: "Chat" does not correct "chat".
    if (saisie == mot) {
        trouver(k);
        return true;
    }
    m_legendes[k] = mot;
    m_etiquettes[k].clear();
    m_etats[k] = Etat::mal_corrige;
    return false;
}

void TexteErreurs::trouver(int k)
{
    m_legendes[k] = m_etiquettes[k];
    m_etiquettes[k].clear();
    m_etats[k] = Etat::trouve;
    ++m_trouvees;
    // A short text places fewer words than labels (a single one under 21
    // tokens): the run is complete once every placed word is found, else
    // it could never end and its clock would run on.
    if (m_trouvees >= std::min(m_derniere + 1, m_a_trouver))
        m_fini = true;
}

void TexteErreurs::cliquer_texte() { m_essais = plateforme::borne16(int64_t(m_essais) + 1); }

bool TexteErreurs::tic()
{
    if (m_fini || m_dialogue)
        return false;
    return m_horloge.tic(limite_secondes);
}

int TexteErreurs::note() const
{
    int m = m_trouvees - int(plateforme::partie_entiere(double(m_essais - m_trouvees) / 2.0));
    if (m < 0)
        m = 0;
    if (m_derniere == 4)
        m *= 2;
    return m;
}

bool TexteErreurs::enregistre() const
{
    // A run in which every word was found counts whatever its tries: a
    // perfect five-word run takes only five.
    return m_horloge.secondes() >= 1 && (m_essais >= 8 || m_fini);
}

cadre::RegleFin TexteErreurs::regle_fin()
{
    cadre::RegleFin r;
    // A folded run is always pending: one that is not would be lost at the
    // next pupil change.
    r.compte = [this] { return enregistre(); };
    r.replier = [this] {
        if (!enregistre())
            return;
        core::Etat &e = core::etat();
        const int m = note();
        e.reponses_justes = plateforme::borne16(m);
        const int64_t vitesse =
            plateforme::partie_entiere(double(e.nombre_elements) / 2.0 / double(m_horloge.secondes())) * 3700;
        if (e.tuteur_coche) {
            e.vitesse_tuteur = plateforme::borne32(vitesse);
            e.comprehension_tuteur = plateforme::borne16(int64_t(m) * 10);
            core::calculer_efficacite();
        }
        cadre::replier_run_mesure(core::R_TEXTE_A_CORRIGER, m, vitesse);
    };
    r.minuterie = [this] { return enregistre() && core::etat().tuteur_coche; };
    return r;
}

} // namespace lecture
