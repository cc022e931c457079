#pragma once
// The memory game shared by the word memory (Wmemory) and the picture
// memory (mem_ico): the deal, the pupil's moves, Robby's turns, the two
// timers, the move count and the mark. The windows draw this state and hand
// it their clicks and timer ticks; they give it the blocking pause and the
// end window.
#include "exercises/lists_games/robby.h"

#include <QString>
#include <QStringList>
#include <QVector>
#include <functional>

namespace jeux {

// Width in twips of a text in the word cards' own font (Liberation Sans
// 8.25 pt bold, unscaled, at 15 twips a pixel). Tests put a measure of
// their own; nullptr puts the real one back.
double largeur_carte_twips(const QString &texte);
void remplacer_mesure_largeur(std::function<double(const QString &)> mesure);

class JeuMemory
{
public:
    enum class Genre { mots, images };
    enum class Fin { joueur_g, ordi_gagne, match_nul };
    static constexpr int NOMBRE_CARTES = 20;
    static constexpr int NOMBRE_IMAGES = 50;
    static constexpr int LARGEUR_MAX_TWIPS = 1270;
    static constexpr int ESSAIS_MAX = 500;

    // mode 1: alone; 2: against Robby at level niveau (1 "débutant", 2 "confirmé").
    JeuMemory(Genre genre, int mode, int niveau);

    Genre genre() const { return m_genre; }
    int mode() const { return m_mode; }
    int niveau() const { return m_niveau; }

    // ---- the deal ----
    // Ten candidates drawn with the width, length and repeat refusals and the
    // one try counter of the deal, doubled, then placed at random on the
    // twenty cards. Sets nombre_mots_liste.
    void distribuer_mots(const QStringList &candidats, int mots_differents);
    // Ten of the fifty picture slots, all different, doubled and placed.
    void distribuer_images();
    // Is the candidate c ("/" + candidate) refused, given the chosen ones?
    static bool candidat_refuse(const QString &c, int longueur_min, const QString &choisis);
    int essais_distribution() const { return m_essais; }
    const QStringList &listcouple() const { return m_listcouple; }

    // ---- the table ----
    const QVector<CarteMemory> &cartes() const { return m_cartes; }
    const CarteMemory &carte(int i) const { return m_cartes[i]; }
    int cartes_sur_table() const;

    // ---- events of the windows ----
    void appuyer(int i);   // MouseDown on card i: face up
    void relacher(int i);  // MouseUp on card i: the move goes on or is judged
    void tic_minuterie2(); // hand-over to Robby, end window
    void tic_minuterie1(); // end of Robby's move
    // While a dialog of the window is open the ticks do nothing.
    void dialogue(bool ouvert) { m_dialogue = ouvert; }

    // ---- what the windows show ----
    double nombre_coups() const { return m_nombre_coups; }
    int paires_eleve() const { return m_reponses_justes; }
    int paires_robby() const { return m_paires_robby; }
    bool marqueur_robby_jaune() const { return m_marqueur_robby; }
    bool marqueur_eleve_jaune() const { return m_marqueur_eleve; }
    bool sablier() const { return m_sablier; }
    bool robby_doit_jouer() const { return m_robby_doit_jouer; }
    bool tour_robby_en_cours() const { return m_tour_robby; }
    int premiere_carte() const { return m_premiere_carte; }
    int derniere_carte() const { return m_derniere_carte; }
    bool carte_retournee() const { return m_carte_retournee; }
    bool fin_affichee() const { return m_fin_affichee; }
    ChoixRobby dernier_choix_robby() const { return m_choix; }

    // The timers: running or not, and a count of starts so that a window
    // restarts its own timer each time the game starts it.
    bool minuterie1_active() const { return m_minuterie1; }
    int intervalle_minuterie1() const { return m_intervalle1; }
    bool minuterie2_active() const { return m_minuterie2; }
    int demarrages_minuterie2() const { return m_demarrages2; }
    int demarrages_minuterie1() const { return m_demarrages1; }

    // ---- the end ----
    // Recorded only when the pupil has turned at least three cards.
    bool enregistrable() const { return m_nombre_coups > 1; }
    // Against Robby the pupil's pairs; alone p - floor(moves / p), at least 0.
    int note() const;
    // The mark into slot 12: truncated mean (pictures), rounded (words).
    void replier() const;

    // The window's part: a blocking pause of s seconds (repaint first), the
    // end window shown modally, a card or the counters to repaint at once.
    std::function<void(double)> pause;
    std::function<void(Fin)> montrer_fin;
    std::function<void()> repeindre;

private:
    void placer_faces();
    void retourner(int i, bool face);
    void tour_robby();
    void demarrer_minuterie2();
    bool partie_finie() const { return m_reponses_justes + m_paires_robby >= 10; }
    void montrer() { if (repeindre) repeindre(); }

    Genre m_genre;
    int m_mode;
    int m_niveau;
    QVector<CarteMemory> m_cartes;
    QStringList m_listcouple;
    int m_essais = 0;

    int m_premiere_carte = 99;
    int m_derniere_carte = 99;
    bool m_carte_retournee = false;
    double m_nombre_coups = 0;
    bool m_robby_doit_jouer = false;
    bool m_tour_robby = false;
    int m_paires_robby = 0;
    int m_reponses_justes = 0;
    bool m_fin_affichee = false;
    ChoixRobby m_choix;

    bool m_marqueur_robby = false;
    bool m_marqueur_eleve = true;
    bool m_sablier = false;
    bool m_dialogue = false;

    bool m_minuterie1 = false;
    int m_intervalle1 = 0;
    bool m_minuterie2 = true;
    int m_demarrages1 = 0;
    int m_demarrages2 = 1;
};

} // namespace jeux
