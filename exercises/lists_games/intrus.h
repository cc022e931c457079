#pragma once
// The rules of the odd-word-out exercise: the theme table (built in or a
// teacher's list file), the pools of the levels, the draw of a grid (four
// themes, three odd-word rows, ten words a column), judging a click, the
// clock, the end of the run and the worksheet. The window Wintrus draws and
// calls these.
#include "exercises/cadre/cadre.h"
#include "exercises/cadre/horloge_exercice.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>

namespace plateforme {
class Imprimante;
}

namespace listes {

// Largest list file: the theme table ends at entry 43.
constexpr int THEMES_MAX_FICHIER = 43;
// A grid needs four distinct themes.
constexpr int THEMES_MIN_FICHIER = 4;

// The words of a theme entry as the window splits it: item 0 the theme
// name, then its words; a word that runs up to the end of the entry is not
// listed.
QStringList mots_theme(const QString &entree);

// Checks and reads the bytes of a list file into entries (each " " + the
// line). Empty result when the file does not give a usable list: fewer than
// 4 or more than 43 lines, or a theme with fewer than ten words that a grid
// can draw.
QStringList themes_depuis_octets(const QByteArray &octets);

// The message of a list file that cannot be used:
// "fichier externe <listea.itr>  pas disponible! Activation de la liste interne!"
QString message_liste_indisponible(const QString &nom);

// Ten word numbers of a theme of n items (name included): pick-and-remove
// draws among 1..min(n, 41). A number 0 stands for no word (a theme too
// short, which the readers keep out).
std::array<int, 10> tirer_mots_theme(int nombre_mots_theme);

class Intrus
{
public:
    enum class Niveau { facile, difficile, liste };
    static constexpr int colonnes = 3;
    static constexpr int rangs = 10;

    // The load: built-in themes, counters, the list file when one is chosen
    // (with the fallback and its message), and the first grid.
    void charger();
    // Reads a list file of the program folder (found whatever the case of
    // its name) and puts it in force; on failure the message, the built-in
    // themes and choix_liste_intrus = 1 in memory. True when the file is in force.
    bool lire_liste_intrus(const QString &nom);

    Niveau niveau() const { return m_niveau; }
    // The level buttons are offered with the built-in themes only.
    bool niveaux_visibles() const { return m_niveau != Niveau::liste; }
    // Theme numbers of the pool in force.
    QList<int> pioche() const;

    void preparer_manche();
    int theme_manche(int k) const { return m_themes_manche[k]; }    // 0..3
    int rang_intrus(int k) const { return m_rangs_intrus[k]; }      // column 0..2: row 1..9
    QString theme_colonne(int k) const { return m_theme_colonne[k]; }
    QString cellule(int k, int i) const { return m_cellules[k][i]; } // " word "
    QString mot_intrus(int k) const;
    // Palette colour of a cell: 15 white, 10 light green, 12 light red.
    int couleur(int k, int i) const { return m_couleurs[k][i]; }
    bool colonne_fermee(int k) const { return m_fermees[k]; }

    enum class Clic { ignore, aide, juste, faux };
    // A click on cell i of column k (0-based). With the tutor on a wrong
    // click asks for the hint (the try is counted) and the column stays open.
    Clic cliquer(int k, int i);

    enum class Tic { rien, temps_depasse, manche_finie };
    Tic tic();
    // Click of "Suivante" or of a level button.
    void manche_suivante();
    void choisir_niveau(Niveau n);

    bool horloge_active() const { return m_horloge; }
    bool suivant_visible() const { return m_suivant_visible; }
    int bonnes_reponses() const { return m_bonnes; }
    int essais() const { return m_essais; }
    int colonnes_faites() const { return m_colonnes_faites; }
    int64_t secondes_ecoulees() const { return m_chrono.secondes(); }
    int64_t manches() const { return m_manches; }
    void dialogue(bool ouvert) { m_dialogue = ouvert; }

    // Mark and speeds of the run (the seconds taken as at least one).
    int note() const;
    int64_t vitesse_premiere() const;   // floor(manches x 30 / s) x 7200
    int64_t vitesse_suivante() const;   // floor(manches x 30 / s x 7200)

    cadre::RegleFin regle_fin();
    bool enregistre() const { return m_enregistre; }

    // The worksheet of the grid on screen; false when the printer refused it.
    bool imprimer(plateforme::Imprimante &imp) const;

private:
    void remise_a_zero();

    Niveau m_niveau = Niveau::facile;
    int m_taille_liste = 0;
    std::array<int, 4> m_themes_manche{};
    std::array<int, 3> m_rangs_intrus{};
    std::array<QString, 3> m_theme_colonne;
    QStringList m_listintrus;
    std::array<std::array<QString, rangs>, colonnes> m_cellules;
    std::array<std::array<int, rangs>, colonnes> m_couleurs{};
    std::array<bool, colonnes> m_fermees{};
    int m_bonnes = 0;
    int m_essais = 0;
    int m_colonnes_faites = 0;
    cadre::HorlogeExercice m_chrono; // the rounds' seconds carried over
    int64_t m_manches = 1;
    bool m_horloge = false;
    bool m_suivant_visible = false;
    bool m_dialogue = false;
    bool m_enregistre = false;
};

} // namespace listes
