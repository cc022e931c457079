#include "mots_eclairs.h"

#include "core/etat.h"
#include "core/hasard.h"
#include "exercises/cadre/decoupage.h"
#include "exercises/cadre/liste_flash.h"
#include "platform/arrondi.h"

#include <cmath>

namespace lecture {

void MotsEclairs::charger()
{
    const core::Etat &e = core::etat();
    m_lettres = QStringLiteral("ABCDEFGHIJ");
    m_justes = 0;
    m_essais = 0;
    m_attente = false;
    m_mot_flashe.clear();
    m_pas = 0.15;
    m_duree = e.fiche_eleve.notes[core::R_MOTS_ECLAIRS] > 5 ? 0.1 : 0.5;
    core::randomize();
    mots_du_texte();
    const QStringList liste = cadre::lire_liste_flash();
    if (liste.size() >= nombre_propositions)
        m_propositions = liste.mid(0, nombre_propositions);
}

void MotsEclairs::mots_du_texte()
{
    core::Etat &e = core::etat();
    const int n = cadre::nombre_jetons();
    const int d = e.premier_element == QLatin1String("mot") ? 0 : 1;
    const float r = float(core::rnd());
    int depart = int((plateforme::partie_entiere(double(5.0f * r) - 1.0) + 1) * 2) + d;
    e.indice_depart = plateforme::borne16(depart);
    const int pas = int(2 * plateforme::partie_entiere(double(e.nombre_elements - 1) / 20.0));
    e.pas_selection = plateforme::borne16(pas);
    // A text of fewer than five words: the walk starts on its last word
    // rather than past the end of the list.
    while (depart > d && depart > n - 1)
        depart -= 2;
    m_propositions.clear();
    int i = depart;
    // Where the walk goes on past the end of the text.
    auto retour = [&] {
        i = depart + 2;
        // Too short to go round: the proposals repeat the first word.
        if (i > n - 1)
            i = depart;
    };
    for (int k = 0; k < nombre_propositions; ++k) {
        // The empty word on each side of a dash alone (" - Oui") would be
        // an empty box, and a flash of nothing: the walk moves on to the
        // next word. Where the walk meets no other, the text's first word
        // that is not empty is taken, and a text without any keeps it.
        for (int pas_faits = 0; cadre::jeton(i).isEmpty() && pas_faits <= n; ++pas_faits) {
            i += 2;
            if (i > n - 1)
                retour();
        }
        for (int j = d; cadre::jeton(i).isEmpty() && j < n; j += 2)
            if (!cadre::jeton(j).isEmpty())
                i = j;
        m_propositions << cadre::jeton(i);
        i += pas;
        if (cadre::jeton(i).size() < 4 && i < n - 1)
            i += 2;
        if (i > n - 1)
            retour();
    }
}

int MotsEclairs::tirer_mot()
{
    m_attente = true;
    const int restants = int(m_lettres.size());
    if (restants == 0)
        return -1;
    core::randomize();
    const float r = float(core::rnd());
    int p = int(std::floor(float(restants) * r + 1.0f));
    p = qBound(1, p, restants);
    m_position_lettre = p;
    const int i = m_lettres.at(p - 1).unicode() - u'A';
    m_mot_flashe = m_propositions.value(i);
    return i;
}

MotsEclairs::Reponse MotsEclairs::cliquer(int i)
{
    if (!m_attente || i < 0 || i >= m_propositions.size())
        return Reponse::ignoree;
    ++m_essais;
    const bool juste = m_propositions.at(i) == m_mot_flashe;
    if (juste) {
        m_duree -= m_pas;
        if (m_duree <= 0.1)
            m_duree = 0.1;
        ++m_justes;
        if (m_position_lettre >= 1 && m_position_lettre <= m_lettres.size())
            m_lettres.remove(m_position_lettre - 1, 1);
        // The same word is not taken out twice by a second click.
        m_position_lettre = 0;
    } else {
        m_duree += m_pas;
    }
    m_mot_flashe.clear();
    m_attente = false;
    return juste ? Reponse::juste : Reponse::fausse;
}

void MotsEclairs::option_rapide()
{
    m_duree = 0.5;
    m_pas = 0.15;
}

void MotsEclairs::option_lente()
{
    m_duree = 1.0;
    m_pas = 0;
}

int MotsEclairs::note() const
{
    return m_justes - int(plateforme::partie_entiere(double(m_essais - m_justes) / 2.0));
}

cadre::RegleFin MotsEclairs::regle_fin()
{
    cadre::RegleFin r;
    r.compte = [this] { return m_essais >= 1; };
    r.replier = [this] {
        if (m_essais < 1)
            return;
        cadre::cumuler_moyenne(core::R_MOTS_ECLAIRS, note());
    };
    r.minuterie = [this] { return m_essais >= 1; };
    return r;
}

} // namespace lecture
