#pragma once
// The odd-word-out window: three columns of ten words, the level buttons,
// the counters, the clock and the worksheet picture in the bottom strip.
#include "exercises/cadre/dessin.h"
#include "exercises/cadre/fenetre_exercice.h"
#include "exercises/lists_games/intrus.h"

#include <QLabel>
#include <array>

class QFrame;
class QPushButton;
class QRadioButton;
class QTimer;

namespace listes {

class Wintrus : public cadre::FenetreExercice
{
    Q_OBJECT
public:
    explicit Wintrus(QWidget *parent = nullptr);
    ~Wintrus() override;

    Intrus &regles() { return m_regles; }

    // Controls under their design names: liste[k] is liste1..liste3.
    QWidget *zone = nullptr;
    std::array<std::array<cadre::ImageCliquable *, 10>, 3> liste{};
    QPushButton *Commande1 = nullptr;
    QPushButton *suivant = nullptr;
    QFrame *niveau = nullptr;
    QRadioButton *Option1 = nullptr; // "moyen", never shown
    QRadioButton *Option2 = nullptr; // "difficile"
    QRadioButton *Option3 = nullptr; // "facile"
    QLabel *Affscore = nullptr;
    QLabel *nessais = nullptr;
    QLabel *duree = nullptr;
    QLabel *Etiquette2 = nullptr;
    QLabel *Etiquette3 = nullptr;
    QLabel *Etiquette4 = nullptr;
    cadre::ImageCliquable *imp = nullptr;
    QTimer *Minuterie1 = nullptr;

    // The events, callable by tests.
    void cliquer(int k, int i);
    void tic();
    void cliquer_suivant();
    void choisir_niveau(Intrus::Niveau n);
    void terminer_run();
    void imprimer();

private:
    void montrer_grille();
    void peindre_colonne(int k);
    void synchroniser();

    Intrus m_regles;
};

// Opens the window modeless over the main window (exercise 10).
void ouvrir_wintrus();

} // namespace listes
