#pragma once
// aproposb: the about box. Shown at start-up with its font button, the one
// place where the interface font is chosen; shown again by the about menu
// without it.
#include "dialogues_fenetres.h"

#include <functional>
#include <optional>

class QLabel;
class QPushButton;

class aproposb : public dialogues_prof::CadreDialogue
{
    Q_OBJECT
public:
    // The load: scale factor from the screen, layout, texts, arrow cursor,
    // centring, then the stored font (lire_police).
    explicit aproposb(QWidget *parent = nullptr);

    // The about menu: keeps the program's scale factor, hides the font
    // button, shows the box modally and puts the kept factor back.
    static void montrer_depuis_menu(QWidget *parent = nullptr);

    // The font chooser; gives the chosen face name, nothing when cancelled.
    // Tests answer it themselves.
    std::function<std::optional<QString>()> choisir_police;

    QLabel *Label7, *Etiquette2, *Label9, *Label10, *Label2, *Label3;
    QLabel *Label5, *Label1, *Label6, *Label4;
    QPushButton *Command1;   // "Police"
    QPushButton *Commande1;  // "Ok"

    void Command1_Click();
    void Commande1_Click();

};
