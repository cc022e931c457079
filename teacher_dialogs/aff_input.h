#pragma once
// aff_input: a yes/no question answered with OUI or NON.
#include "dialogues_fenetres.h"

#include <cstdint>
#include "platform/etiquette_coupee.h"

class QLabel;
class QPushButton;

class aff_input : public dialogues_prof::CadreDialogue
{
    Q_OBJECT
public:
    explicit aff_input(QWidget *parent = nullptr);
    // The save question shows OUI green and NON red; the others OUI red and
    // NON green.
    void couleurs_sauvegarde();
    // 1 for OUI, 0 for NON (and 0 until a button is pressed).
    int16_t reponse() const { return m_reponse; }

    plateforme::EtiquetteCoupee *Label1;
    QPushButton *bouton_oui;
    QPushButton *bouton_non;
    QLabel *Image1;

private:
    // The question's box as high as its lines, above the buttons.
    void disposer() override;
    void repondre(int16_t r);
    int16_t m_reponse = 0;
};
