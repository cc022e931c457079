#include "aff_msg.h"

#include "core/etat.h"
#include "platform/bouton_plat.h"
#include "platform/etiquette_coupee.h"
#include "teacher_dialogs/robot.h"

#include <QLabel>
#include <QPixmap>
#include <QPushButton>

#include <algorithm>

using dialogues_prof::rgb;

aff_msg::aff_msg(QWidget *parent) : CadreDialogue(rgb(255, 233, 10), parent)
{
    // Its message wraps with its punctuation kept with its word.
    Label1 = new plateforme::EtiquetteCoupee(this);
    Label1->setFont(QFont(QStringLiteral("Comic Sans MS")));
    Label1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label1->setWordWrap(true);
    danger = dialogues_prof::image(this, QStringLiteral("danger.png"));
    danger->hide();
    robot_smile = new QLabel(this);
    robot_smile->hide();
    // The robot is a plain picture, drawn at the size of its box.
    robot_smile->setScaledContents(false);
    robot_smile->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Command1 = new QPushButton(QStringLiteral("OK"), this);
    Command1->setAutoDefault(false);
    Command1->setFont(QFont(QStringLiteral("Arial")));
    plateforme::colorer_bouton(Command1, rgb(217, 239, 34));

    m_facteur = core::etat().facteur_echelle;
    m_echelle.ajouter(Label1, 30, 75, 3285, 1500, 11.25);
    m_echelle.ajouter(Command1, 2430, 1170, 870, 375, 12);
    m_echelle.ajouter(danger, 135, 675, 1000, 1000, 0);
    m_echelle.ajouter(robot_smile, 45, 990, 1050, 975, 0);
    m_echelle.appliquer(this, 3420, 1665, m_facteur, core::TraitementPolice::police_conception);
    setFixedSize(size());
    placer_images();

    Command1->setFocus();
    connect(Command1, &QPushButton::clicked, this, [this] { fermer(); });
}

void aff_msg::showEvent(QShowEvent *e)
{
    // The caller has set the message (its text, alignment and size) by now.
    placer_images();
    CadreDialogue::showEvent(e);
}

void aff_msg::placer_images()
{
    // Both pictures have their design boxes running past the window's bottom
    // edge, and a message of three lines or more comes down to where they
    // start. A picture keeps its design left edge and its proportions, and
    // lies whole in the room the message leaves: under the message's last
    // line, above the bottom border, left of the button, a small margin
    // clear of each. It keeps its design size and top wherever they fit,
    // goes up as far as the message allows, and only then grows smaller
    // (to a third of its size at the least, for a message that fills the
    // window).
    const int marge = core::px(45, m_facteur);
    int haut_min = marge;
    if (!Label1->text().isEmpty()) {
        const QRect lignes = static_cast<plateforme::EtiquetteCoupee *>(Label1)->rectangle_texte().toAlignedRect();
        haut_min = Label1->y() + lignes.bottom() + 1 + marge;
    }
    const int bas = height() - 1 - marge;      // the row under the picture's last one
    const int droite = Command1->x() - marge;  // the column after the picture's last one

    for (QLabel *image : {danger, robot_smile}) {
        const QRectF c = m_echelle.conception(image);
        const QRect conception(core::px(c.left(), m_facteur), core::px(c.top(), m_facteur),
                               core::px(c.width(), m_facteur), core::px(c.height(), m_facteur));
        const double echelle = std::clamp(std::min({1.0, double(bas - haut_min) / conception.height(),
                                                    double(droite - conception.left()) / conception.width()}),
                                          1.0 / 3, 1.0);
        QSize taille(qMax(1, qRound(conception.width() * echelle)), qMax(1, qRound(conception.height() * echelle)));
        if (image == robot_smile) {
            const QPixmap robot = QPixmap(chemin_robot(true, true))
                                      .scaled(taille, Qt::KeepAspectRatio, Qt::SmoothTransformation);
            robot_smile->setPixmap(robot);
            taille = robot.size();
        }
        const int haut = std::max(haut_min, std::min(conception.top(), bas - taille.height()));
        image->setGeometry(QRect(QPoint(conception.left(), std::min(haut, bas - taille.height())), taille));
    }
}
