#pragma once
// maj: the farewell window, "A bientôt!"; its button ends the program.
#include "dialogues_fenetres.h"


class QLabel;
class QPushButton;

class maj : public dialogues_prof::CadreDialogue
{
    Q_OBJECT
public:
    explicit maj(QWidget *parent = nullptr);

    // The one farewell window of the run: loaded at its first showing, kept
    // loaded and hidden after a flash.
    static maj *instance();
    // Exit: shown modally; returns only if the program did not end.
    static void afficher_modal();
    // After a pupil's record is written: shown and hidden at once.
    static void eclair();

    QLabel *Etiquette1;
    QLabel *Dessin1;
    QPushButton *VisualButtonEx1;

};
