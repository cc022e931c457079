#pragma once
// Choosing the current group: the group window of the menu "changer_classe"
// and the operation choisir_groupe that it shares with the toolbar's quick
// picker "classes". Group files are "<name>.qtx" in the program folder.
#include "core/echelle.h"
#include "platform/petit_dialogue.h"

#include <QStringList>

class QLabel;
class QListWidget;
class QPushButton;

namespace eleves_groupes {

// The group files of the program folder (files only, "*.qtx" whatever the
// case), sorted as a French reader expects.
QStringList fichiers_groupes();

// Makes G the current group: the pupil "nouveau" with every number of the
// record 0 (its name kept; a pupil not yet named keeps a pending run whole),
// progress chart off, the group's text library looked up, the main window's
// menus brought up to date.
void choisir_groupe(const QString &groupe);

// "Annuler" of both group windows: the group stays, the pupil becomes
// "nouveau" with an empty record (a pupil not yet named keeps a pending run
// whole), progress chart off.
void annuler_choix_groupe();

// Entry of the table of windows: the group window, shown modally.
void afficher_changer_classe();

} // namespace eleves_groupes

class changer_classe : public plateforme::PetitDialogue
{
    Q_OBJECT
public:
    // The load: scaled (design font, bold cleared), the group files listed, centred.
    explicit changer_classe(QWidget *parent = nullptr);

    QLabel *Etiquette1 = nullptr;     // the group file clicked last
    QListWidget *Fichier1 = nullptr;  // the group files
    QPushButton *Commande2 = nullptr; // Annuler
    QPushButton *Commande1 = nullptr; // Ok

    void clic_fichier();
    void double_clic_fichier(const QString &fichier);
    void ok();
    void annuler();

private:
};
