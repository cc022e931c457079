#include "tuteur.h"

#include "core/echelle.h"
#include "core/etat.h"
#include "core/sortie.h"
#include "platform/bouton_plat.h"
#include "platform/etiquette_coupee.h"
#include "teacher_dialogs/dialogues_fenetres.h"
#include "teacher_dialogs/robot.h"

#include <QLabel>
#include <QPushButton>
#include <QTimer>



QString commentaire_tuteur(int c, int32_t v)
{
    const core::Etat &e = core::etat();
    if (c >= 70)
        return v < 20000 ? e.txt_bravo_tu_reponds_bien : e.txt_bravo_ta_lecture_est_performante;
    return v >= 20000 ? e.txt_tu_t_es_trompe_e_souvent : e.txt_fais_regulierement_l_exercice;
}

tuteur::tuteur(QWidget *parent) : plateforme::PetitDialogue(plateforme::PetitDialogue::Cadre::bord_sans_titre, parent)
{
    core::Etat &e = core::etat();
    const double f = e.facteur_echelle;
    // No caption and no control box, hence no title bar; the window keeps a
    // fixed single border around it.

    core::MiseEnEchelle echelle;
    Dessin3 = new QLabel(this);
    Dessin4 = new QLabel(this);
    Dessin1 = new QLabel(this);
    Dessin2 = new QLabel(this);
    for (QLabel *d : {Dessin3, Dessin4, Dessin1, Dessin2})
        echelle.ajouter(d, 120, 120, 1050, 975, 0);
    Etiquette1 = new plateforme::EtiquetteCoupee(this);
    echelle.ajouter(Etiquette1, 1755, 330, 2460, 350, 12);
    Etiquette2 = new plateforme::EtiquetteCoupee(this); // wraps with its punctuation kept with its word
    Etiquette2->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    echelle.ajouter(Etiquette2, 150, 1125, 3615, 810, 9);
    Commande1 = new QPushButton(QStringLiteral("Ok"), this);
    echelle.ajouter(Commande1, 3840, 1440, 735, 390, 9);
    echelle.appliquer(this, 4755, 2055, f, core::TraitementPolice::police_interface);
    setFixedSize(size());

    QFont fe = Etiquette1->font();
    fe.setBold(true);
    Etiquette1->setFont(fe);
    Etiquette1->setStyleSheet(QStringLiteral("color: rgb(0,0,255); background: transparent;"));
    Etiquette2->setStyleSheet(QStringLiteral("background: transparent;"));
    QFont fb = Commande1->font();
    fb.setBold(true);
    Commande1->setFont(fb);
    Dessin3->setPixmap(dessin_robot(true, true, f));
    Dessin4->setPixmap(dessin_robot(true, false, f));
    Dessin1->setPixmap(dessin_robot(false, true, f));
    Dessin2->setPixmap(dessin_robot(false, false, f));

    plateforme::colorer_bouton(Commande1, QColor(154, 216, 43));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(217, 239, 34));
    setPalette(pal);
    setAutoFillBackground(true);
    core::centrer_fenetre(this);
    Minuterie1 = new QTimer(this);
    Minuterie1->setInterval(500);

    Etiquette1->setText(e.eleve_courant.trimmed() + QStringLiteral(" !"));
    // A bold name longer than its label takes the window's free room on its
    // right, up to the margin the robots keep on the left; longer still, it
    // goes on to a second line, at a blank, above the comment.
    if (Etiquette1->heightForWidth(Etiquette1->width()) > Etiquette1->height()) {
        Etiquette1->resize(width() - core::px(120, f) - Etiquette1->x(), Etiquette1->height());
        Etiquette1->ajuster_hauteur(Etiquette1->height(), Etiquette2->y() - core::px(30, f) - Etiquette1->y());
    }
    // Caps the speed at 30000 and computes the run's efficiency.
    core::calculer_efficacite();
    Etiquette2->setText(commentaire_tuteur(e.comprehension_tuteur, e.vitesse_tuteur));

    connect(Minuterie1, &QTimer::timeout, this, &tuteur::tic);
    connect(Commande1, &QPushButton::clicked, this, &tuteur::ok);
    Minuterie1->start();
}

void tuteur::tic()
{
    // At load all four pictures are stacked, the last one on top; the first
    // tick leaves one of the pair of the robot's mood.
    if (core::etat().efficacite_tuteur >= 50) {
        if (!Dessin3->isHidden()) {
            Dessin3->hide(); Dessin2->hide(); Dessin1->hide(); Dessin4->show();
        } else if (!Dessin4->isHidden()) {
            Dessin4->hide(); Dessin3->hide(); Dessin1->hide(); Dessin3->show();
        }
    } else {
        if (!Dessin1->isHidden()) {
            Dessin1->hide(); Dessin3->hide(); Dessin4->hide(); Dessin2->show();
        } else if (!Dessin2->isHidden()) {
            Dessin2->hide(); Dessin3->hide(); Dessin4->hide(); Dessin1->show();
        }
    }
}

void tuteur::ok()
{
    Minuterie1->stop();
    accept();
}
