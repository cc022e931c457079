/*
 * Builds the farewell window, scaled from design positions with the robot picture. One instance is
 * shared between the modal exit and the brief flash after a pupil's record is written.
 */
#include "maj.h"
#include "dialogues_fenetres.h"

#include "core/etat.h"
#include "core/sortie.h"
#include "teacher_dialogs/robot.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>

using dialogues_prof::rgb;

maj::maj(QWidget *parent)
    : CadreDialogue(rgb(255, 255, 0), parent)
{

    core::Etat &e = core::etat();
    Etiquette1 = new QLabel(this);
    Etiquette1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Dessin1 = new QLabel(this);
    VisualButtonEx1 = new QPushButton(QStringLiteral("OK"), this);
    VisualButtonEx1->setAutoDefault(false);
    QFont gras(QStringLiteral("Comic Sans MS"));
    gras.setBold(true);
    VisualButtonEx1->setFont(gras);
    // Light orange, under the mouse too, black text, focus rectangle shown.
    VisualButtonEx1->setStyleSheet(QStringLiteral(
        "QPushButton { background-color: rgb(255, 192, 128); color: black;"
        " border: 2px solid rgb(204, 122, 41); border-radius: 8px; }"
        "QPushButton:hover { background-color: rgb(255, 192, 128); }"
        "QPushButton:pressed { border-style: inset; }"
        "QPushButton:focus { border: 2px dotted black; }"));

    // The last argument of each entry is the control's design font size; 0 is used for the
    // picture.
    m_echelle.ajouter(Etiquette1, 360, 120, 2730, 465, 12);
    m_echelle.ajouter(Dessin1, 270, 645, 1050, 975, 0);
    m_echelle.ajouter(VisualButtonEx1, 2520, 960, 615, 540, 9.75);
    m_echelle.appliquer(this, 3420, 1665, e.facteur_echelle, core::TraitementPolice::police_interface);
    setFixedSize(size());
    Dessin1->setPixmap(dessin_robot(true, true, e.facteur_echelle));
    core::centrer_fenetre(this);
    Etiquette1->setText(e.txt_a_bientot);

    VisualButtonEx1->setFocus();
    // The window is closed before terminer_programme is called, so it is already gone when the
    // program ends.
    connect(VisualButtonEx1, &QPushButton::clicked, this, [this] {
        fermer();
        core::terminer_programme();
    });
}

maj *maj::instance()
{
    // QPointer becomes null once the window is destroyed, so the next call builds a fresh one
    // instead of returning a dangling pointer.
    static QPointer<maj> fenetre;
    if (!fenetre)
        fenetre = new maj;
    return fenetre;
}

void maj::afficher_modal()
{
    maj *f = instance();
    f->setModal(true);
    f->exec();
}

void maj::eclair()
{
    maj *f = instance();
    f->show();
    f->raise();
    // Painted before it goes: it flashes up for an instant, with or without
    // a window manager, and is left loaded and hidden.
    f->repaint();
    f->hide();
}
