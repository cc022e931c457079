#pragma once
// aff_msg: a message with an OK button, optionally with the warning picture
// (errors, refusals) or the smiling robot (success).
#include "dialogues_fenetres.h"
#include "platform/etiquette_coupee.h"

class QLabel;
class QPushButton;

class aff_msg : public dialogues_prof::CadreDialogue
{
    Q_OBJECT
public:
    explicit aff_msg(QWidget *parent = nullptr);

    plateforme::EtiquetteCoupee *Label1;
    QPushButton *Command1;
    QLabel *danger;       // hidden until a caller shows it
    QLabel *robot_smile;  // hidden until a caller shows it

private:
    // The box as high as its message takes, with room for the picture.
    void disposer() override;
    // Each picture whole in the room the message leaves it.
    void placer_images();
    // Where the message's lines are drawn, in the window (empty without text).
    QRect lignes() const;
};
