#include "classes.h"

#include "changer_classe.h"
#include "changer_eleve.h"
#include "core/etat.h"
#include "eleves.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace eleves_groupes {

void afficher_classes()
{
    classes fenetre;
    fenetre.exec();
}

} // namespace eleves_groupes

using namespace eleves_groupes;

classes::classes(QWidget *parent) : core::PetitDialogue(core::PetitDialogue::Cadre::sans_bord, parent)
{
    core::Etat &e = core::etat();

    Fichier1 = new QListWidget(this);
    Commande2 = new QPushButton(this);
    Etiquette1 = new QLabel(this);
    Etiquette1->hide();
    Fichier1->setFrameStyle(QFrame::NoFrame);

    // 1. Scaled with the interface font.
    core::MiseEnEchelle m;
    m.ajouter(Fichier1, 30, 30, 2055, 2070, 14.25);
    m.ajouter(Commande2, 15, 2100, 2055, 300);
    m.ajouter(Etiquette1, 90, 435, 1575, 375);
    m.appliquer(this, 2145, 2460, e.facteur_echelle, core::TraitementPolice::police_interface);
    setFixedSize(size());

    // 2. Colours, list height; 3. the group files.
    peindre_fond(this, QColor(217, 239, 34));
    peindre_fond(Fichier1, QColor(217, 239, 34));
    peindre_bouton(Commande2, QColor(255, 255, 128));
    Fichier1->resize(Fichier1->width(), core::px(2070, e.facteur_echelle));
    Fichier1->addItems(fichiers_groupes());

    // 4. Placed by the main window's text; 5. caption.
    move(place_pres_du_texte(size(), e.facteur_echelle));
    Commande2->setText(e.txt_annuler);

    connect(Fichier1, &QListWidget::itemSelectionChanged, this, &classes::clic_fichier);
    connect(Commande2, &QPushButton::clicked, this, &classes::annuler);
}

void classes::clic_fichier()
{
    const QList<QListWidgetItem *> choix = Fichier1->selectedItems();
    if (choix.isEmpty() || choix.first()->text().isEmpty())
        return;
    Etiquette1->setText(choix.first()->text());
    choisir_groupe(Etiquette1->text());
    fermer();
}

void classes::annuler()
{
    Etiquette1->clear();
    annuler_choix_groupe();
    fermer();
}

