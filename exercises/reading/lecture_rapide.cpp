/*
 * Scores the fast reading exercise: a word of the text is drawn, and a press counts as right when
 * that word lies near the pressed place. Call charger, then commencer, which starts the clock and
 * draws the first word; each appuyer scores one press and draws the next word until complete, and
 * regle_fin turns the drawn positions and the elapsed seconds into a speed.
 */
#include "lecture_rapide.h"

#include "core/etat.h"
#include "core/hasard.h"
#include "exercises/cadre/decoupage.h"
#include "exercises/cadre/mesures.h"
#include "platform/arrondi.h"

#include <cmath>

namespace lecture {

namespace {

// Words and separators alternate: the words are the even tokens when the text starts with a word,
// else the odd ones.
int decalage_mots()
{
    return core::etat().premier_element == QLatin1String("mot") ? 0 : 1;
}

} // namespace

bool LectureRapide::charger()
{
    core::Etat &e = core::etat();
    e.reponses_justes = 0;
    m_total = 0;
    m_clics = 0;
    m_horloge.remettre();
    m_demarre = false;
    m_dialogue = false;
    m_mot.clear();
    return mot_a_demander();
}

bool LectureRapide::mot_a_demander()
{
    // The draw reaches the word tokens 0, 2, 4... (1, 3, 5... when the text
    // starts with a separator) below nombre_elements.
    const int n = cadre::nombre_jetons();
    for (int i = decalage_mots(); i < n; i += 2)
        if (cadre::jeton(i).size() >= 3)
            return true;
    return false;
}

bool LectureRapide::commencer()
{
    // A text with no word to ask (marks alone) has nothing to read: the draw
    // would never end.
    if (!mot_a_demander())
        return false;
    m_horloge.demarrer();
    m_demarre = true;
    choisir_mot();
    return true;
}

void LectureRapide::choisir_mot()
{
    core::Etat &e = core::etat();
    const int d = decalage_mots();
    const float moitie = float(e.nombre_elements) / 2.0f;
    do {
        const float r = float(core::rnd());
        // An even index, moved onto the words by d: 40 elements and r = 0.5 give moitie 20, then 9
        // plus one is 10, so k is 20.
        const int64_t k = (plateforme::partie_entiere(double(moitie * r) - 1.0) + 1) * 2;
        m_indice = int(k) + d;
        m_mot = cadre::jeton(m_indice);
    } while (question().size() < 5);
    e.indice_depart = plateforme::borne16(m_indice);
    // Each drawn word adds half its index to m_total, which regle_fin divides by the seconds for
    // the speed: indices 20 then 30 give 10, then 25.
    m_total = plateforme::borne16(plateforme::arrondi_entier(double(m_total) + double(m_indice) / 2.0));
}

// A displayed position counts a CR LF pair as one character: for "a\r\nb" and position 2, p skips
// both and returns 3, the index of b.
int LectureRapide::position_modele(const QString &texte_crlf, int position_affichee)
{
    int p = 0;
    int vus = 0;
    while (p < texte_crlf.size() && vus < position_affichee) {
        if (texte_crlf.at(p) == u'\r' && p + 1 < texte_crlf.size() && texte_crlf.at(p + 1) == u'\n')
            ++p;
        ++p;
        ++vus;
    }
    return p;
}

QString LectureRapide::fenetre_appui(const QString &texte, int position)
{
    // Position 25 gives characters 15 to 34; a position of 10 or less starts at itself.
    const int debut = position > 10 ? position - 10 : position;
    return texte.mid(qMax(0, debut), 20);
}

LectureRapide::Appui LectureRapide::appuyer(const QString &texte, int position)
{
    if (!m_demarre || complet())
        return Appui::ignore;
    core::Etat &e = core::etat();
    // A substring match with case: "les" is found in "elles".
    const bool juste = fenetre_appui(texte, position).contains(m_mot, Qt::CaseSensitive);
    if (juste)
        e.reponses_justes = plateforme::borne16(int64_t(e.reponses_justes) + 1);
    // Right or wrong, every accepted press counts toward the eight that a recorded run needs.
    ++m_clics;
    if (!complet())
        choisir_mot();
    return juste ? Appui::juste : Appui::faux;
}

bool LectureRapide::tic()
{
    // The clock stands still while a dialogue is open.
    if (!m_demarre || complet() || m_dialogue)
        return false;
    return m_horloge.tic(limite_secondes);
}

bool LectureRapide::enregistre() const { return m_horloge.secondes() > 0 && m_clics >= 8; }

cadre::RegleFin LectureRapide::regle_fin()
{
    cadre::RegleFin r;
    r.compte = [this] { return enregistre(); };
    r.replier = [this] {
        if (!enregistre())
            return;
        const int64_t vitesse =
            plateforme::partie_entiere(double(m_total) / double(m_horloge.secondes())) * 1800;
        cadre::replier_run_mesure(core::R_LECTURE_RAPIDE, core::etat().reponses_justes, vitesse);
    };
    r.tuteur = [this] {
        core::Etat &e = core::etat();
        if (!enregistre() || !e.tuteur_coche)
            return false;
        e.vitesse_tuteur = plateforme::borne32(
            plateforme::partie_entiere(double(m_total) / double(m_horloge.secondes())) * 2500);
        e.comprehension_tuteur = plateforme::borne16(int64_t(e.reponses_justes) * 10);
        return true;
    };
    r.minuterie = [this] { return enregistre() && core::etat().tuteur_coche; };
    return r;
}

} // namespace lecture
