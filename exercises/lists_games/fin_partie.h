#pragma once
// The three windows that end a memory game played against Robby: joueur_g
// (the pupil won), ordi_gagne (Robby won) and match_nul (a draw). Each says
// so in its heading, shows one of its eleven phrases drawn at random and
// blinks the lamp of Robby's head every 500 ms until "Ok".
#include "platform/etiquette_coupee.h"
#include "platform/petit_dialogue.h"

#include <QStringList>

class QLabel;
class QPushButton;
class QTimer;

namespace jeux {

enum class GenreFin { joueur_g, ordi_gagne, match_nul };

// The window's eleven phrases (phrases_fin_partie), index 0 first.
QStringList phrases_fin_partie(GenreFin genre);
// k = floor(Rnd x 11 + 1) - 1: 0 to 10.
int tirer_phrase();
// The heading: "Bravo " + the pupil's name trimmed + " !" + " Tu as gagné !",
// "J'ai gagné!" or "Match nul!".
QString titre_fin_partie(GenreFin genre);

// The two-frame animations of Robby: when A is on view it gives way to B,
// else when B is on view it gives way to A. Returns 1 for A to B, 2 for B to
// A, 0 when neither was on view.
int alterner(QWidget *a, QWidget *b);

class fenetre_fin_partie : public plateforme::PetitDialogue
{
    Q_OBJECT
public:
    explicit fenetre_fin_partie(GenreFin genre, QWidget *parent = nullptr);

    GenreFin genre() const { return m_genre; }
    plateforme::EtiquetteCoupee *Etiquette1 = nullptr; // heading
    plateforme::EtiquetteCoupee *Etiquette2 = nullptr; // the phrase
    plateforme::EtiquetteCoupee *Etiquette3 = nullptr; // ordi_gagne only
    QLabel *image_a = nullptr;     // tested first at each tick
    QLabel *image_b = nullptr;
    QPushButton *Commande1 = nullptr;
    QTimer *Minuterie1 = nullptr;

    // A tick of Minuterie1: A shown gives B, else B shown gives A.
    void tic();

private:
    GenreFin m_genre;
};

// Shows the end window that fits modally.
void montrer_fin_partie(GenreFin genre, QWidget *parent = nullptr);

} // namespace jeux
