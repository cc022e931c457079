#pragma once
// The tutor's comment after a run: the pupil's name, one sentence on the
// run's speed and comprehension, and the robot whose lamp blinks, smiling
// when the run's efficiency is 50 or more.
#include "platform/etiquette_coupee.h"
#include "platform/petit_dialogue.h"
#include <cstdint>

class QLabel;
class QPushButton;
class QTimer;

// The comment for a comprehension in percent and a speed in words per hour.
QString commentaire_tuteur(int comprehension, int32_t vitesse);

class tuteur : public plateforme::PetitDialogue
{
    Q_OBJECT
public:
    // The load: caps vitesse_tuteur at 30000 (written back) and sets
    // efficacite_tuteur from the run's figures.
    explicit tuteur(QWidget *parent = nullptr);

    QLabel *Dessin1 = nullptr; // doubtful, yellow lamp
    QLabel *Dessin2 = nullptr; // doubtful, white lamp
    QLabel *Dessin3 = nullptr; // smiling, yellow lamp
    QLabel *Dessin4 = nullptr; // smiling, white lamp
    plateforme::EtiquetteCoupee *Etiquette1 = nullptr;
    plateforme::EtiquetteCoupee *Etiquette2 = nullptr;
    QPushButton *Commande1 = nullptr;
    QTimer *Minuterie1 = nullptr;

    // One tick of the blinking lamp.
    void tic();

private:
    void ok();
};
