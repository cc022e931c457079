#pragma once
// The toolbar's quick group picker "classes": placed at the lower right of
// the main window's text; one click on a group file chooses it.
#include "core/echelle.h"
#include "platform/petit_dialogue.h"


class QLabel;
class QListWidget;
class QPushButton;

class classes : public plateforme::PetitDialogue
{
    Q_OBJECT
public:
    explicit classes(QWidget *parent = nullptr);

    QListWidget *Fichier1 = nullptr;
    QPushButton *Commande2 = nullptr; // Annuler
    QLabel *Etiquette1 = nullptr;     // hidden: the clicked file name

    void clic_fichier();
    void annuler();

private:
};

namespace eleves_groupes {
// Entry of the table of windows: the quick group picker, shown modally.
void afficher_classes();
} // namespace eleves_groupes
