/*
 * Keeps the state of one text reconstruction: charger resets it and starts the reading countdown,
 * masquer then replaces the longer words with underscores, and verifier_mot reveals each word
 * typed right while counting tries, finds and two-player points. The hidden list m_caches holds
 * the words still hidden as " w1 w2 ... " and shrinks as words are found, until only " " is left.
 * offre_aide and joker draw from that same list, note turns finds and misses into a mark out of
 * 10, and regle_fin hands the end steps to the frame.
 */
#include "reconstitution.h"

#include "core/dialogues.h"
#include "core/etat.h"
#include "core/hasard.h"
#include "core/listes_integrees.h"
#include "core/texte.h"
#include "exercises/cadre/mots.h"
#include "platform/arrondi.h"

namespace saisie {

namespace {

// A hyphen after a match counts as a word boundary, so a word typed right is also revealed before
// a hyphen.
bool caractere_mot_sans_tiret(QChar c) { return c != u'-' && core::est_caractere_mot(c); }

QStringList mots(const QString &caches) { return caches.split(u' ', Qt::SkipEmptyParts); }

} // namespace

void Reconstitution::charger()
{
    core::Etat &e = core::etat();
    // Only mode value 1 turns two players on.
    m_deux = e.mode_deux_joueurs == 1;
    m_texte = cadre::texte_affiche();
    m_masque.clear();
    m_caches.clear();
    m_nombre_caches = m_essais = m_trouves = m_etape = 0;
    m_joker = m_demarre = m_dialogue = false;
    points_joueur1 = points_joueur2 = 0;
    just = faux = false;
    // The second player takes the first turn.
    m_tour2 = true;
    e.mots_themes.clear();
    // The theme words are rebuilt before listemot is drawn from them.
    core::mots_themes_aide();
    listemot = cadre::lister_mots(e.mots_themes);
    e.nombre_mots_liste = int16_t(listemot.size());
    if (m_deux) {
        core::afficher_message(e.txt_l_option_2_joueurs_est_activee, core::ImageMessage::robot_smile);
        // A pupil already chosen names player 1; otherwise the name is asked, with a numbered
        // default when left empty.
        if (e.eleve_courant.trimmed() != e.txt_nouveau) {
            joueur1 = e.fiche_eleve.nom;
        } else {
            joueur1 = core::saisir_texte(e.txt_nom_de_l_eleve + QStringLiteral(" N°1 ?"));
            if (joueur1.isEmpty())
                joueur1 = e.txt_eleve_prefixe + QStringLiteral(" 1");
        }
        joueur2 = core::saisir_texte(e.txt_nom_de_l_eleve + QStringLiteral(" N°2 ?"));
        if (joueur2.isEmpty())
            joueur2 = e.txt_eleve_prefixe + QStringLiteral(" 2");
    }
    cadre::regler_assistance(2, 8);
    // The tutor is turned off for two players.
    if (m_deux)
        e.tuteur_coche = false;
    m_lecture.demarrer();
}

double Reconstitution::temps_lecture() const
{
    const core::Etat &e = core::etat();
    const double n = e.nombre_elements;
    // A text without a sentence reads as one sentence.
    const double phrases = e.nombre_phrases > 0 ? e.nombre_phrases : 1;
    // E.g. 40 tokens in 4 sentences: 20 + 20 / 4 = 25 seconds.
    return n / 2 + (n / 2) / phrases;
}

bool Reconstitution::tic_lecture(int64_t &restant)
{
    // An open dialog or a started reconstruction stops the countdown and reports no time left.
    if (m_dialogue || m_demarre) {
        restant = 0;
        return true;
    }
    const int64_t ecoule = m_lecture.lire();
    const double t = temps_lecture();
    // restant is the whole part of the time left; the reading is over only once the elapsed time
    // passes it, so equality still returns true.
    restant = plateforme::partie_entiere(t - ecoule);
    return !(t < ecoule);
}

void Reconstitution::masquer()
{
    core::Etat &e = core::etat();
    m_masque = m_texte;
    m_caches.clear();
    m_nombre_caches = m_trouves = m_essais = 0;
    const int n = qMin<int>(e.nombre_elements, e.listemot.size());
    // Only word tokens are visited: even indices when the list starts with a word, odd ones
    // otherwise.
    for (int i = e.premier_element == QLatin1String("mot") ? 0 : 1; i < n; i += 2) {
        const QString &t = e.listemot[i];
        // Elided forms ending in an apostrophe and words of three characters or fewer stay
        // visible.
        if (t.endsWith(u'\'') || t.size() <= 3)
            continue;
        const int p = m_masque.indexOf(t); // 0-based: the first character is 0
        // Only the first occurrence in the text is masked; a word that is absent or first found at
        // position 0 is skipped, so the text's opening characters are never hidden.
        if (p <= 0)
            continue;
        // A repeated word counts once in m_nombre_caches, though each pass that masks it adds it
        // to m_caches again.
        if (!(m_caches + QStringLiteral(" ")).contains(QStringLiteral(" ") + t + QStringLiteral(" ")))
            ++m_nombre_caches;
        m_masque.replace(p, t.size(), QString(t.size(), u'_'));
        m_caches += QStringLiteral(" ") + t;
    }
    // The closing blank lets every hidden word be matched as " w ".
    m_caches += QStringLiteral(" ");
    m_demarre = true;
}

void Reconstitution::reveler(const QString &w)
{
    const QString &texte = m_texte;
    if (w.isEmpty())
        return;
    // Each occurrence is restored only where it fills a masked run exactly: no underscore just
    // before or after it in the mask, and no word character after it in the text.
    int q = texte.indexOf(w);
    while (q >= 0) {
        const int apres = q + w.size();
        const bool avant_ok = q == 0 || m_masque.at(q - 1) != u'_';
        // The end of the text is a word boundary.
        const bool apres_masque_ok = apres >= m_masque.size() || m_masque.at(apres) != u'_';
        const bool apres_texte_ok = apres >= texte.size() || !caractere_mot_sans_tiret(texte.at(apres));
        if (avant_ok && apres_masque_ok && apres_texte_ok)
            m_masque.replace(q, w.size(), w);
        // The search resumes after the match, so occurrences never overlap.
        q = texte.indexOf(w, apres);
    }
}

void Reconstitution::changer_joueur()
{
    if (!m_deux)
        return;
    // The point goes to the player whose turn is ending, then the turn passes to the other.
    if (just) {
        if (m_tour2)
            ++points_joueur2;
        else
            ++points_joueur1;
    }
    m_tour2 = !m_tour2;
}

Reconstitution::Verdict Reconstitution::verifier_mot(const QString &w)
{
    const core::Etat &e = core::etat();
    ++m_essais;
    const QString cle = QStringLiteral(" ") + w + QStringLiteral(" ");
    // An empty or unknown word is wrong; with the tutor on and m_etape below 2 it asks for the
    // word help instead, without counting a miss.
    if (w.isEmpty() || !m_caches.contains(cle)) {
        if (e.tuteur_coche && m_etape < 2)
            return Verdict::aide;
        m_etape = 0;
        faux = true;
        just = false;
        changer_joueur();
        return Verdict::faux;
    }
    // Every copy of the word is taken out of the hidden list, repeats included, each with one
    // blank.
    for (int i = m_caches.indexOf(cle); i >= 0; i = m_caches.indexOf(cle))
        m_caches.remove(i, w.size() + 1);
    // A word given by the joker is revealed but not counted as found, and the joker is spent
    // afterwards.
    const bool credite = !m_joker;
    reveler(w);
    just = true;
    faux = false;
    if (credite) {
        ++m_trouves;
        changer_joueur();
        m_etape = 0;
    } else {
        changer_joueur();
    }
    m_joker = false;
    return credite ? Verdict::juste : Verdict::joker;
}

QString Reconstitution::theme_au_hasard() const
{
    if (listemot.isEmpty())
        return QString();
    // Index 1 to 56 of the 57 theme words: entry 0 is never drawn.
    const int dernier = listemot.size() - 1;
    const int i = int(plateforme::partie_entiere(core::rnd() * dernier + 1));
    return listemot.value(qBound(0, i, dernier));
}

cadre::OffreMots Reconstitution::offre_aide()
{
    const core::Etat &e = core::etat();
    cadre::OffreMots offre;
    if (m_etape == 0) {
        // Ten proposals: eight random theme words, then the first two words still hidden, a theme
        // word taking the second place when only one is left.
        QStringList propositions;
        for (int i = 0; i < 8; ++i)
            propositions << theme_au_hasard();
        const QStringList restants = mots(m_caches);
        propositions << restants.value(0);
        propositions << (restants.size() >= 2 ? restants[1] : theme_au_hasard());
        // The ten digits are drawn without replacement, so each of the ten proposals appears once,
        // in a shuffled order.
        QString chiffres = QStringLiteral("0123456789");
        for (int i = 0; i < 10; ++i) {
            int p = int(plateforme::partie_entiere(1 + core::rnd() * chiffres.size()));
            p = qBound(1, p, int(chiffres.size()));
            const int d = chiffres.at(p - 1).digitValue();
            chiffres.remove(p - 1, 1);
            offre.mots << propositions[d];
        }
        offre.robot_sourire = true;
        m_etape = 1;
    } else {
        // A call after the first gives the "not this word" panel instead of a word list.
        offre.hauteur = 4100;
        offre.robot_sourire = false;
        offre.titre_gauche = 70;
        offre.titre_points = 18;
        offre.titre_largeur = 4000;
        offre.titre = e.txt_non_ce_mot_n_est_pas;
        offre.main_bas = true;
    }
    // The right and wrong signs are cleared while the help is shown.
    just = faux = false;
    return offre;
}

QString Reconstitution::joker()
{
    // Nothing is given before the start or once every word is found.
    if (!m_demarre || m_caches == QLatin1String(" "))
        return QString();
    m_joker = true;
    m_etape = 0;
    return mots(m_caches).value(0);
}

int Reconstitution::note() const
{
    if (m_nombre_caches <= 0)
        return 0;
    // E.g. 6 found of 8 hidden after 14 tries: int(7.5) = 7 minus int(8 / 4) = 2 gives 5; the mark
    // never drops below 0.
    const int64_t n = plateforme::partie_entiere(10.0 * m_trouves / m_nombre_caches)
                      - plateforme::partie_entiere((m_essais - m_trouves) / 4.0);
    return int(qMax<int64_t>(0, n));
}

cadre::RegleFin Reconstitution::regle_fin()
{
    cadre::RegleFin r;
    // Marks are folded only for one pupil, with hidden words and at least one try; the same test
    // drives the timer step.
    auto compte = [this] { return !m_deux && m_nombre_caches > 0 && m_essais > 0; };
    r.compte = compte;
    r.replier = [this, compte] {
        if (!compte())
            return;
        cadre::cumuler_moyenne(2, note());
        cadre::cumuler_moyenne_lisibilite(cadre::PremierCas::note_nulle);
    };
    // Two players get a draw message or the winner's name instead of a mark.
    r.messages = [this] {
        if (!m_deux)
            return;
        const core::Etat &e = core::etat();
        QString m;
        if (points_joueur1 == points_joueur2)
            m = e.txt_match_nul;
        else
            m = e.txt_bravo + QStringLiteral(" ") + (points_joueur1 > points_joueur2 ? joueur1 : joueur2)
                + QStringLiteral("!") + e.txt_tu_as_gagne;
        core::afficher_message(m, core::ImageMessage::robot_smile);
    };
    r.minuterie = compte;
    return r;
}

} // namespace saisie
