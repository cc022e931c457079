#include "changer_classe.h"
#include "sequences.h"

#include "changer_eleve.h"
#include "core/drapeaux.h"
#include "core/etat.h"
#include "core/fichier_groupe.h"
#include "core/reglages.h"
#include "core/tri_francais.h"

#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace eleves_groupes {

QStringList fichiers_groupes()
{
    QDir dossier(core::etat().dossier_programme);
    QStringList noms = dossier.entryList({QStringLiteral("*.qtx")}, QDir::Files | QDir::Hidden | QDir::System);
    core::trier_francais(noms);
    return noms;
}

void choisir_groupe(const QString &groupe)
{
    core::etat().groupe_courant = groupe;
    eleve_devient_nouveau(false);
    core::verifier_bibliotheque();
    actualiser_menus();
}

void annuler_choix_groupe()
{
    // The group stays; the pupil becomes "nouveau" with an empty record, not
    // with the previous pupil's numbers, which a later save would give to
    // whichever pupil is then named; a pupil not yet named keeps a pending
    // run for that save.
    eleve_devient_nouveau(false);
    actualiser_menus();
}

void afficher_changer_classe() { afficher_fenetre<changer_classe>(); }

} // namespace eleves_groupes

using namespace eleves_groupes;

changer_classe::changer_classe(QWidget *parent) : plateforme::PetitDialogue(plateforme::PetitDialogue::Cadre::titre, parent)
{
    core::Etat &e = core::etat();
    setFont(QFont(QStringLiteral("Arial")));

    Etiquette1 = new QLabel(this);
    Fichier1 = new QListWidget(this);
    Commande2 = new QPushButton(this);
    Commande1 = new QPushButton(QStringLiteral("Ok"), this);
    encadrer_choix(Etiquette1);

    // 1. Scaled, design font, bold cleared, centred.
    core::MiseEnEchelle m;
    m.ajouter(Etiquette1, 240, 240, 1572, 372);
    m.ajouter(Fichier1, 240, 840, 1575, 1560);
    m.ajouter(Commande2, 240, 2520, 1572, 492);
    m.ajouter(Commande1, 240, 3240, 1572, 492);
    mettre_a_l_echelle(this, m, 2205, 4515, Fichier1);

    // 2. The group files of the program folder.
    Fichier1->addItems(fichiers_groupes());

    // 3. Captions and colours.
    setWindowTitle(e.txt_groupe);
    Commande2->setText(e.txt_annuler);
    peindre_fenetre(this, {Commande1, Commande2}, Commande1);
    liste_sur_blanc(Fichier1);

    connect(Fichier1, &QListWidget::itemSelectionChanged, this, &changer_classe::clic_fichier);
    connect(Fichier1, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem *i) { double_clic_fichier(i->text()); });
    connect(Commande1, &QPushButton::clicked, this, &changer_classe::ok);
    connect(Commande2, &QPushButton::clicked, this, &changer_classe::annuler);
}

void changer_classe::clic_fichier()
{
    const QString fichier = ligne_choisie(Fichier1);
    if (!fichier.isEmpty())
        Etiquette1->setText(fichier);
}

void changer_classe::double_clic_fichier(const QString &fichier)
{
    if (fichier.isEmpty())
        return;
    Etiquette1->setText(fichier);
    choisir_groupe(fichier);
    fermer();
}

void changer_classe::ok()
{
    core::Etat &e = core::etat();
    if (!Etiquette1->text().isEmpty()) {
        choisir_groupe(Etiquette1->text());
    } else if (e.eleve_courant != e.txt_nouveau) {
        // The group stays and so does the pupil; the flag that was released
        // before this window opened is claimed again, so that no other
        // machine can take the same pupil meanwhile. Taken already: the
        // pupil here becomes "nouveau".
        if (core::poser_drapeau(e.eleve_courant, e.groupe_courant) == -1)
            eleve_devient_nouveau();
    }
    e.progression_active = false;
    core::verifier_bibliotheque();
    actualiser_menus();
    fermer();
}

void changer_classe::annuler()
{
    Etiquette1->clear();
    annuler_choix_groupe();
    fermer();
}

