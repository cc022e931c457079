#pragma once
// The identical-words window: six rows of a model and six look-alike words,
// the level buttons, the clock and the score in the bottom strip.
#include "exercises/cadre/dessin.h"
#include "exercises/cadre/fenetre_exercice.h"
#include "exercises/lists_games/mots_identiques.h"

#include <QLabel>
#include <QWidget>
#include <array>

class QFrame;
class QPushButton;
class QRadioButton;
class QTimer;

namespace listes {

class Wdiscriminer : public cadre::FenetreExercice
{
    Q_OBJECT
public:
    explicit Wdiscriminer(QWidget *parent = nullptr);
    ~Wdiscriminer() override;

    MotsIdentiques &regles() { return m_regles; }
    // False when the run could not start (too few series): the window is
    // then closed instead of shown.
    bool pret() const { return m_pret; }

    // Controls under their design names.
    QWidget *zone = nullptr;                          // the rows' area
    std::array<QLabel *, 6> ql{};                     // models
    std::array<std::array<cadre::ImageCliquable *, 6>, 6> ligne{}; // words
    std::array<QLabel *, 6> supl{};                   // fillers
    QFrame *Cadre1 = nullptr;
    QWidget *Picture2 = nullptr;
    std::array<QRadioButton *, 3> Option{};           // Option1..Option3
    QPushButton *Commande1 = nullptr;
    QPushButton *suivant = nullptr;
    QLabel *Discrimscore = nullptr;
    QLabel *Etiquette2 = nullptr;
    QLabel *duree = nullptr;
    QLabel *Etiquette4 = nullptr;
    QLabel *Etiquette3 = nullptr;
    QTimer *Minuterie1 = nullptr;

    // The events, callable by tests.
    void cliquer(int i, int j);
    void tic();
    void cliquer_suivant();
    void choisir_niveau(int niveau);
    void terminer_run();

private:
    void afficher_lignes();
    void montrer_ecran();
    void synchroniser();

    MotsIdentiques m_regles;
    bool m_pret = false;
};

// Opens the window modeless over the main window (exercise 9).
void ouvrir_wdiscriminer();

} // namespace listes
