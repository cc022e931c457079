/*
 * Runs a twenty-card memory game, played alone or against Robby, on state that its windows read
 * and feed with clicks and ticks. A deal picks ten faces (words filtered by width, length and
 * repeats, or distinct picture numbers), doubles them and shuffles them onto the cards. appuyer
 * and relacher carry the pupil's move; a missed pair in mode 2 sets the flag and starts timer 2,
 * whose tick starts Robby's turn, and timer 1 ends that turn. The window's pause, end-window and
 * repaint callbacks are optional and skipped when empty. note and replier turn the pairs and moves
 * into the record.
 */
#include "memory.h"

#include "core/etat.h"
#include "core/hasard.h"
#include "exercises/cadre/cadre.h"
#include "platform/arrondi.h"

#include <QFont>
#include <QFontMetricsF>
#include <QImage>

namespace jeux {

namespace {

std::function<double(const QString &)> &mesure()
{
    // Empty until a measure is supplied, so the font measure below is used by default.
    static std::function<double(const QString &)> m;
    return m;
}

} // namespace

double largeur_carte_twips(const QString &texte)
{
    if (mesure())
        return mesure()(texte);
    // The cards' design font, measured as on the reference screen (96 dots
    // an inch, 15 twips a pixel), whatever the real screen.
    static QImage surface = [] {
        QImage i(1, 1, QImage::Format_RGB32);
        i.setDotsPerMeterX(3780);
        i.setDotsPerMeterY(3780);
        return i;
    }();
    QFont police(QStringLiteral("Liberation Sans"));
    police.setPointSizeF(8.25);
    police.setBold(true);
    const QFontMetricsF fm(police, &surface);
    // Pixels times 15 gives twips: a text 60 pixels wide measures 900 twips, under the 1270 limit.
    return fm.horizontalAdvance(texte) * 15.0;
}

void remplacer_mesure_largeur(std::function<double(const QString &)> m) { mesure() = std::move(m); }

JeuMemory::JeuMemory(Genre genre, int mode, int niveau)
    : m_genre(genre), m_mode(mode), m_niveau(niveau), m_cartes(NOMBRE_CARTES)
{
    core::Etat &e = core::etat();
    core::randomize();
    // The shared count of right answers restarts with each game, since relacher writes the pupil's
    // pairs into it.
    e.reponses_justes = 0;
}

int JeuMemory::cartes_sur_table() const
{
    int n = 0;
    for (const CarteMemory &c : m_cartes)
        n += c.sur_table ? 1 : 0;
    return n;
}

bool JeuMemory::candidat_refuse(const QString &c, int longueur_min, const QString &choisis)
{
    // A dash standing alone in the text (" - Oui") is a word of two blanks:
    // a pair of cards with nothing on them. It is drawn again, as a word
    // too short is.
    return largeur_carte_twips(c) > LARGEUR_MAX_TWIPS || c.size() < longueur_min || choisis.contains(c)
           || QStringView(c).mid(1).trimmed().isEmpty();
}

void JeuMemory::distribuer_mots(const QStringList &candidats, int mots_differents)
{
    core::Etat &e = core::etat();
    const int n = int(candidats.size());
    // The candidate count is capped at 32767 to fit the 16-bit field.
    e.nombre_mots_liste = int16_t(qMin(n, 32767));
    const int longueur_min = mots_differents >= 40 ? 6 : 2;
    m_listcouple.clear();
    QString choisis;
    // One counter for the whole deal: once it passes ESSAIS_MAX, each later refused word gets one
    // redraw and is kept whatever it is.
    m_essais = 0;
    for (int k = 0; k < 10; ++k) {
        int r = tirer(n);
        QString c = QStringLiteral("/") + candidats.value(r);
        while (candidat_refuse(c, longueur_min, choisis)) {
            r = tirer(n);
            c = QStringLiteral("/") + candidats.value(r);
            ++m_essais;
            if (m_essais > ESSAIS_MAX)
                break;
        }
        choisis += c;
        m_listcouple << candidats.value(r);
    }
    placer_faces();
}

void JeuMemory::distribuer_images()
{
    core::etat().nombre_mots_liste = NOMBRE_IMAGES;
    m_listcouple.clear();
    for (int k = 0; k < 10; ++k) {
        QString s;
        // Redrawn until the number is not yet in the list, so the ten pictures differ.
        do
            s = QString::number(tirer(NOMBRE_IMAGES));
        while (m_listcouple.contains(s));
        m_listcouple << s;
    }
    placer_faces();
}

void JeuMemory::placer_faces()
{
    // Items 10 to 19 repeat items 0 to 9, so each face appears twice in twenty slots.
    for (int k = 0; k < 10; ++k)
        m_listcouple << m_listcouple[k];
    QVector<bool> donne(NOMBRE_CARTES, false);
    for (int i = 0; i < NOMBRE_CARTES; ++i) {
        int p;
        // Redrawn until an unused slot comes, so the cards take the twenty slots in random order
        // and each face lands on exactly two cards.
        do
            p = tirer(NOMBRE_CARTES);
        while (donne[p]);
        donne[p] = true;
        m_cartes[i] = CarteMemory();
        m_cartes[i].face = m_listcouple[p];
    }
}

void JeuMemory::retourner(int i, bool face)
{
    m_cartes[i].face_visible = face;
}

void JeuMemory::appuyer(int i)
{
    if (i < 0 || i >= NOMBRE_CARTES || !m_cartes[i].sur_table)
        return;
    // Ignored while Robby's turn is pending or running.
    if (m_robby_doit_jouer || m_tour_robby)
        return;
    retourner(i, true);
    montrer();
}

void JeuMemory::demarrer_minuterie2()
{
    m_minuterie2 = true;
    ++m_demarrages2;
}

void JeuMemory::relacher(int i)
{
    if (i < 0 || i >= NOMBRE_CARTES || !m_cartes[i].sur_table)
        return;
    // A second release on the first card is ignored, so a card cannot pair with itself.
    if (m_robby_doit_jouer || (i == m_premiere_carte && m_carte_retournee) || m_tour_robby)
        return;
    m_minuterie2 = false;
    m_minuterie1 = false;
    // Each release is half a move: one pair of cards turned counts as one move.
    m_nombre_coups += 0.5;
    if (!m_carte_retournee) {
        m_carte_retournee = true;
        m_premiere_carte = i;
    } else {
        // Both cards stay in view for the whole pause; input waits.
        m_sablier = true;
        if (pause)
            pause(m_genre == Genre::mots ? 1.5 : 1.0);
        m_sablier = false;
        retourner(m_premiere_carte, false);
        retourner(i, false);
        m_derniere_carte = i;
        CarteMemory &a = m_cartes[m_premiere_carte];
        CarteMemory &b = m_cartes[i];
        if (a.face == b.face) {
            a.sur_table = false;
            b.sur_table = false;
            ++m_reponses_justes;
            core::etat().reponses_justes = int16_t(m_reponses_justes);
            // A found pair lets the pupil play again, and timer 2 is not started.
            m_robby_doit_jouer = false;
        } else {
            // Missed cards are marked joue before the state goes to choisir_cartes_robby.
            a.joue = true;
            b.joue = true;
            if (m_mode == 2) {
                m_robby_doit_jouer = true;
                // The word game hands the markers over at once; the picture
                // game when Robby starts.
                if (m_genre == Genre::mots) {
                    m_marqueur_robby = true;
                    m_marqueur_eleve = false;
                }
            } else {
                m_robby_doit_jouer = false;
            }
            demarrer_minuterie2();
        }
        m_carte_retournee = false;
    }
    // At the end timer 2 is started, so that its next tick can show the end window.
    if (partie_finie())
        demarrer_minuterie2();
    montrer();
}

void JeuMemory::tic_minuterie2()
{
    if (m_dialogue || !m_minuterie2)
        return;
    if (m_robby_doit_jouer) {
        m_robby_doit_jouer = false;
        m_tour_robby = true;
        tour_robby();
    }
    // Against Robby only, and once only, thanks to m_fin_affichee.
    if (partie_finie() && m_mode == 2 && !m_fin_affichee) {
        m_fin_affichee = true;
        montrer();
        if (montrer_fin) {
            // Fewer pairs than Robby gives ordi_gagne, more gives joueur_g, equal gives match_nul.
            const Fin f = m_reponses_justes < m_paires_robby
                              ? Fin::ordi_gagne
                              : (m_reponses_justes > m_paires_robby ? Fin::joueur_g : Fin::match_nul);
            montrer_fin(f);
        }
    }
}

void JeuMemory::tour_robby()
{
    m_marqueur_eleve = false;
    m_marqueur_robby = true;
    // Robby never plays on a table that has no pair left to turn.
    if (cartes_sur_table() < 2) {
        m_tour_robby = false;
        m_marqueur_robby = false;
        m_marqueur_eleve = true;
        montrer();
        return;
    }
    m_choix = choisir_cartes_robby(m_cartes, m_premiere_carte, m_derniere_carte, m_niveau);
    m_sablier = true;
    // Timer 1 fires 2000 ms later, leaving Robby's two cards in view until tic_minuterie1 judges
    // them.
    m_intervalle1 = 2000;
    retourner(m_choix.carte1, true);
    montrer();
    if (pause)
        pause(0.5);
    retourner(m_choix.carte2, true);
    m_minuterie1 = true;
    // The start count rises so the window restarts its own timer 1 even when it is already
    // running.
    ++m_demarrages1;
    montrer();
}

void JeuMemory::tic_minuterie1()
{
    if (m_dialogue || !m_minuterie1)
        return;
    const int c1 = m_choix.carte1;
    const int c2 = m_choix.carte2;
    // Card numbers out of range stop timer 1 without judging a move.
    if (c1 < 0 || c1 >= NOMBRE_CARTES || c2 < 0 || c2 >= NOMBRE_CARTES) {
        m_minuterie1 = false;
        return;
    }
    CarteMemory &a = m_cartes[c1];
    CarteMemory &b = m_cartes[c2];
    const bool paire = a.face == b.face;
    if (m_genre == Genre::images && !paire && pause)
        pause(0.2);
    retourner(c1, false);
    retourner(c2, false);
    m_minuterie1 = false;
    if (paire) {
        ++m_paires_robby;
        a.sur_table = false;
        b.sur_table = false;
        // A pair found lets Robby play again at the next tick of timer 2, which is still running;
        // a miss hands back to the pupil.
        m_robby_doit_jouer = true;
    } else {
        m_tour_robby = false;
        m_marqueur_robby = false;
        m_marqueur_eleve = true;
        a.joue = true;
        b.joue = true;
    }
    if (partie_finie()) {
        // With all ten pairs taken Robby does not play again.
        m_robby_doit_jouer = false;
        if (m_genre == Genre::mots)
            m_marqueur_robby = false;
    }
    m_sablier = false;
    montrer();
}

int JeuMemory::note() const
{
    if (m_mode == 2)
        return m_reponses_justes;
    const int p = m_reponses_justes;
    if (p == 0)
        return 0;
    // Alone, 10 pairs in 25 moves give 10 - floor(2.5) = 8; the result is never below 0.
    const int64_t n = p - plateforme::partie_entiere(m_nombre_coups / p);
    return n < 0 ? 0 : int(n);
}

void JeuMemory::replier() const
{
    const int m = note();
    if (m_genre == Genre::images) {
        cadre::cumuler_moyenne(core::R_MEMORY, m);
        return;
    }
    core::FicheEleve &f = core::etat().fiche_eleve;
    const int r = core::R_MEMORY;
    // The word game keeps its own rounded running mean: a mark of 6 over 3 games and a new mark of
    // 10 give (18 + 10) / 4 = 7.
    if (f.freq[r] < 1)
        f.notes[r] = plateforme::borne16(m);
    else
        f.notes[r] = plateforme::borne16(
            plateforme::arrondi_entier((double(f.notes[r]) * f.freq[r] + m) / (double(f.freq[r]) + 1)));
    f.freq[r] = plateforme::borne16(int64_t(f.freq[r]) + 1);
}

} // namespace jeux
