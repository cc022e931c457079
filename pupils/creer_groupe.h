#pragma once
// Group management, "creer_groupe": creating a group (with or without the
// names of the selected group), deleting a group, and putting a group's
// results back to zero. Deleting and resetting are refused for the current
// group and for a group of which a pupil works at this moment on any machine
// sharing the program folder.
#include "core/echelle.h"
#include "platform/petit_dialogue.h"

#include <QByteArray>
#include <QString>

class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace eleves_groupes {

// The number of pupils of group G at work at this moment, after the flag
// files that nobody holds were deleted (those of every group). Only regular
// "*.flg" files whose lock could be taken are deleted; no link is followed.
// The count is that of G's flags (their names end, in capitals, with G's base
// and ".flg") that could not be taken.
int eleves_au_travail(const QString &groupe);

// Deletes group G's file and its progression file "<base>.pro" while
// holding G's file (VerrouGroupe), so that no save of another machine comes
// between them. True when G's file is gone (deleted here, or already gone);
// false when it stays (message shown). A progression file that cannot be
// deleted keeps the group (message shown).
bool supprimer_groupe(const QString &groupe);

// copier_noms_groupe: the used records of group file S (program folder), in
// order, with every result at zero, as the bytes of a group file T. False
// when S cannot be read.
bool copier_noms_groupe(const QString &source, QByteArray &cible);

// Why a typed group name (already cut to 8 characters) cannot be used, in
// words that say what a group name may hold; empty when it can.
QString refus_nom_groupe(const QString &nom);

// Entry of the table of windows: the group window, shown modally.
void afficher_creer_groupe();

} // namespace eleves_groupes

class creer_groupe : public plateforme::PetitDialogue
{
    Q_OBJECT
public:
    explicit creer_groupe(QWidget *parent = nullptr);

    QLabel *Label1 = nullptr;
    QLabel *Etiquette1 = nullptr; // the selected group file, empty when none
    QLabel *Label2 = nullptr;
    QListWidget *Fichier1 = nullptr;
    QGroupBox *Frame1 = nullptr;
    QPushButton *Command1 = nullptr; // Créer un groupe
    QWidget *Picture1 = nullptr;
    QRadioButton *Option1 = nullptr; // sans transfert
    QRadioButton *Option2 = nullptr; // avec transfert des noms
    QGroupBox *Frame2 = nullptr;
    QPushButton *Command2 = nullptr; // Supprimer
    QPushButton *Command3 = nullptr; // initialiser résultats
    QPushButton *Commande2 = nullptr; // Annuler
    QPushButton *Commande1 = nullptr; // Ok

    void selectionner(const QString &groupe);
    void creer();
    void supprimer();
    void initialiser();
    void fermer();

private:
    void relire_liste();
    void vider_selection();
    QString m_groupe_initial;
};
