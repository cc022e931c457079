#include "aff_msg.h"

#include "platform/bouton_plat.h"
#include "platform/ecran.h"
#include "platform/etiquette_coupee.h"
#include "teacher_dialogs/robot.h"

#include <QLabel>
#include <QPixmap>
#include <QPushButton>

#include <algorithm>
#include <cmath>

using dialogues_prof::rgb;

namespace {

const double TAILLE_MIN_IMAGE = 0.5; // a picture is drawn at half its size at the least
// The box's design size, in twips.
constexpr double LARGEUR_CONCEPTION = 3420;
constexpr double HAUTEUR_CONCEPTION = 1665;

} // namespace

aff_msg::aff_msg(QWidget *parent) : CadreDialogue(rgb(255, 233, 10), parent)
{
    // Its message wraps with its punctuation kept with its word.
    Label1 = new plateforme::EtiquetteCoupee(this);
    Label1->setFont(QFont(QStringLiteral("Comic Sans MS")));
    Label1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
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

    m_echelle.ajouter(Label1, 30, 75, 3285, 1500, 11.25);
    m_echelle.ajouter(Command1, 2430, 1170, 870, 375, 12);
    m_echelle.ajouter(danger, 135, 675, 1000, 1000, 0);
    m_echelle.ajouter(robot_smile, 45, 990, 1050, 975, 0);
    m_echelle.appliquer(this, LARGEUR_CONCEPTION, HAUTEUR_CONCEPTION, m_facteur,
                        core::TraitementPolice::police_conception);
    setFixedSize(size());
    placer_images();

    Command1->setFocus();
    connect(Command1, &QPushButton::clicked, this, [this] { fermer(); });
}

QRect aff_msg::lignes() const
{
    if (Label1->text().isEmpty())
        return QRect();
    const QRect r = Label1->rectangle_texte().toAlignedRect();
    return r.translated(Label1->pos());
}

void aff_msg::disposer()
{
    // The design box holds a message of a few lines above its button. A
    // longer one (a pupil's name and a group's name in it) would run under
    // the button and past the bottom edge: the box grows downwards, the
    // button with its bottom edge, until the message ends above the button
    // and a picture shown has room under the message at half its size at
    // least; never higher than the screen.
    const double f = m_facteur;
    const int marge = core::px(45, f);
    const QRectF c_bouton = m_echelle.conception(Command1);
    const int hauteur_conception = core::px(HAUTEUR_CONCEPTION, f);
    allonger_message(Label1, QWIDGETSIZE_MAX);
    const QRect texte = lignes();
    int hauteur = hauteur_conception;
    if (!texte.isEmpty()) {
        hauteur = qMax(hauteur, texte.bottom() + 1 + marge + hauteur_conception - core::px(c_bouton.top(), f));
        const QLabel *image = !danger->isHidden() ? danger : !robot_smile->isHidden() ? robot_smile : nullptr;
        if (image) {
            const double haut_image = core::px(m_echelle.conception(image).height(), f) * TAILLE_MIN_IMAGE;
            hauteur = qMax(hauteur, texte.bottom() + 2 + 2 * marge + int(std::ceil(haut_image)));
        }
    }
    const int ecran = plateforme::twips_en_pixels(plateforme::taille_ecran_twips().height());
    if (ecran > 0)
        hauteur = qMin(hauteur, ecran);
    setFixedSize(width(), hauteur);
    Command1->move(core::px(c_bouton.left(), f), core::px(c_bouton.top(), f) + hauteur - hauteur_conception);
    placer_images();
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
    // (to half its size at the least: the box has grown to leave it that).
    const int marge = core::px(45, m_facteur);
    const QRect texte = lignes();
    const int haut_min = texte.isEmpty() ? marge : texte.bottom() + 1 + marge;
    const int bas = height() - 1 - marge;      // the row under the picture's last one
    const int droite = Command1->x() - marge;  // the column after the picture's last one

    for (QLabel *image : {danger, robot_smile}) {
        const QRectF c = m_echelle.conception(image);
        const QRect conception(core::px(c.left(), m_facteur), core::px(c.top(), m_facteur),
                               core::px(c.width(), m_facteur), core::px(c.height(), m_facteur));
        const double echelle = std::clamp(std::min({1.0, double(bas - haut_min) / conception.height(),
                                                    double(droite - conception.left()) / conception.width()}),
                                          TAILLE_MIN_IMAGE, 1.0);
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
