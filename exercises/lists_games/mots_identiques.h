#pragma once
// The rules of the identical-words exercise: the series table (built in or
// the teacher's discrim.lim), the three levels and their draw ranges, the
// draw of a screen's six series, judging a click, the clock with its
// end-of-screen rules, and the end of the run. The window Wdiscriminer
// draws and calls these.
#include "exercises/cadre/cadre.h"
#include "exercises/cadre/horloge_exercice.h"

#include <QSet>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>

namespace listes {

// Reads discrim.lim of the program folder into series_identiques[1..n]
// (at most 400 series, one a line). Returns n, or -1 after the message
// "fichier externe pas disponible!" when the file cannot be read; the table
// then keeps what it held.
int lire_liste_discrim();

// Caption of a row's model: CR, two blanks, the word, a blank, CR.
QString legende_modele(const QString &mot);
// Caption of word j (0..5) of a row: word 0 has four leading blanks, the
// others two, so that word 0 never equals the model's caption.
QString legende_mot(int j, const QString &mot);

struct LigneDiscrim {
    int serie = 0;
    QStringList mots;     // the six words of the series (empty ones when it holds fewer)
    int modele = 1;       // index (1..5) of the word repeated as the model
    int reponse = -1;     // index clicked, -1 while the row is open
    bool juste = false;
    QString legende_modele() const;
    QString legende(int j) const;
};

class MotsIdentiques
{
public:
    static constexpr int lignes = 6;

    // The load: the built-in table, the external list when chosen, the
    // counters, level 1 and the first screen. False when fewer than six
    // series can be drawn: "Le fichier ne contient pas assez de mots!" has
    // been shown and the window closes without recording.
    bool charger();

    int niveau() const { return m_niveau; }
    int borne_basse() const { return m_borne_basse; }
    int borne_haute() const { return m_borne_haute; }
    int derniere_serie() const { return m_derniere_serie; }
    // Font size of the words (points before the scale factor).
    double taille_mots() const { return m_niveau == 3 ? 9.0 : 12.0; }

    // The range step of a screen build.
    void etape_bornes();
    // Series numbers a screen can draw (the range and one past its end).
    int series_tirables() const { return m_borne_haute + 2 - m_borne_basse; }
    // One row's series: rounded((haute - basse + 1) x r + basse), drawn
    // again while already used on the screen.
    int tirer_serie();
    const QSet<int> &series_utilisees() const { return m_utilisees; }

    // Builds a screen: range, six series, six models; the clock runs.
    void afficher_lignes();
    const LigneDiscrim &ligne(int i) const { return m_lignes[i]; } // 0..5

    // A click on word j of row i (0-based). True when it was taken (the
    // row was open); the row is then closed.
    bool cliquer(int i, int j);

    // The clock tick. The window shows temps_total() after every tick but
    // the time-out.
    enum class Tic {
        rien,          // clock off, a dialog open, or the screen goes on
        temps_depasse, // past 600 s: the window closes without recording
        ecran_fini,    // complete screen waits for "Suivant"
        nouvel_ecran   // a new screen was built (same or another level)
    };
    Tic tic();

    // Click of "Suivant": the next screen at the same level.
    void suivant();
    // Click of a level button (1..3): the level, then a new screen.
    void choisir_niveau(int niveau);

    // State the window mirrors.
    bool horloge_active() const { return m_horloge; }
    bool suivant_visible() const { return m_suivant_visible; }
    int64_t temps_total() const { return m_chrono.secondes(); }
    int64_t temps_reporte() const { return m_chrono.reportees(); }
    int erreurs() const { return m_erreurs; }
    int lignes_faites() const { return m_lignes_faites; }
    int lignes_ecran_quitte() const { return m_lignes_ecran_quitte; }
    int ecrans_faits() const { return m_ecrans_faits; }
    // While a dialog of the window is open the clock does nothing.
    void dialogue(bool ouvert) { m_dialogue = ouvert; }

    // The end button's steps (resultats_en_attente is set before the test).
    cadre::RegleFin regle_fin();
    // After the end: whether the run was recorded, its mark and speed.
    bool enregistre() const { return m_enregistre; }
    int note() const { return m_note; }
    int64_t vitesse() const { return m_vitesse; }

private:
    void replier();

    int m_niveau = 1;
    int m_borne_basse = 1;
    int m_borne_haute = 1;
    int m_derniere_serie = 0;
    QSet<int> m_utilisees;
    std::array<LigneDiscrim, lignes> m_lignes;
    int m_lignes_faites = 0;
    int m_lignes_ecran_quitte = 0;
    int m_ecrans_faits = 0;
    int m_erreurs = 0;
    cadre::HorlogeExercice m_chrono; // the screens' seconds carried over
    bool m_horloge = false;
    bool m_suivant_visible = false;
    bool m_dialogue = false;
    bool m_enregistre = false;
    int m_note = 0;
    int64_t m_vitesse = 0;
};

} // namespace listes
