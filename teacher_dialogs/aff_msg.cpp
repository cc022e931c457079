#include "aff_msg.h"

#include "core/etat.h"
#include "platform/bouton_plat.h"
#include "teacher_dialogs/robot.h"

#include <QLabel>
#include <QPixmap>
#include <QPushButton>

using dialogues_prof::rgb;

aff_msg::aff_msg(QWidget *parent) : CadreDialogue(rgb(255, 233, 10), parent)
{
    Label1 = new QLabel(this);
    Label1->setFont(QFont(QStringLiteral("Comic Sans MS")));
    Label1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label1->setWordWrap(true);
    danger = dialogues_prof::image(this, QStringLiteral("danger.png"));
    danger->hide();
    robot_smile = new QLabel(this);
    robot_smile->hide();
    Command1 = new QPushButton(QStringLiteral("OK"), this);
    Command1->setAutoDefault(false);
    Command1->setFont(QFont(QStringLiteral("Arial")));
    plateforme::colorer_bouton(Command1, rgb(217, 239, 34));

    m_echelle.ajouter(Label1, 30, 75, 3285, 1500, 11.25);
    m_echelle.ajouter(Command1, 2430, 1170, 870, 375, 12);
    m_echelle.ajouter(danger, 135, 675, 1000, 1000, 0);
    m_echelle.ajouter(robot_smile, 45, 990, 1050, 975, 0);
    m_echelle.appliquer(this, 3420, 1665, core::etat().facteur_echelle, core::TraitementPolice::police_conception);
    setFixedSize(size());
    // The robot is a plain picture, not stretched: its box runs past the
    // window's bottom edge, so the head is drawn whole in the part that shows.
    const QSize visible(robot_smile->width(), height() - robot_smile->y());
    robot_smile->setScaledContents(false);
    robot_smile->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    robot_smile->setPixmap(QPixmap(chemin_robot(true, true))
                               .scaled(visible, Qt::KeepAspectRatio, Qt::SmoothTransformation));

    Command1->setFocus();
    connect(Command1, &QPushButton::clicked, this, [this] { fermer(); });
}
