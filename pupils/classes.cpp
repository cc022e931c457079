/*
 * Quick group picker: a borderless window whose list holds the group files. Selecting one copies
 * the name into the hidden label, passes it to choisir_groupe and closes the window; Annuler
 * clears the label, calls annuler_choix_groupe and closes it.
 */
#include "classes.h"

#include "changer_classe.h"
#include "changer_eleve.h"
#include "eleves.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace eleves_groupes {

void afficher_classes() { afficher_fenetre<classes>(); }

} // namespace eleves_groupes

using namespace eleves_groupes;

classes::classes(QWidget *parent) : plateforme::PetitDialogue(plateforme::PetitDialogue::Cadre::sans_bord, parent)
{
    Fichier1 = new QListWidget(this);
    // construire_choix_rapide builds the cancel button and the hidden label from these rectangles
    // and returns them.
    const ChoixRapide c = construire_choix_rapide(this, Fichier1, {30, 30, 2055, 2070}, {15, 2100, 2055, 300},
                                                  {90, 435, 1575, 375}, 2145);
    Commande2 = c.annuler;
    Etiquette1 = c.choisi;
    Fichier1->addItems(fichiers_groupes());

    connect(Fichier1, &QListWidget::itemSelectionChanged, this, &classes::clic_fichier);
    connect(Commande2, &QPushButton::clicked, this, &classes::annuler);
}

void classes::clic_fichier()
{
    const QString fichier = ligne_choisie(Fichier1);
    // A selection that becomes empty also sends the signal; it is ignored.
    if (fichier.isEmpty())
        return;
    Etiquette1->setText(fichier);
    choisir_groupe(Etiquette1->text());
    fermer();
}

void classes::annuler()
{
    Etiquette1->clear();
    annuler_choix_groupe();
    fermer();
}

