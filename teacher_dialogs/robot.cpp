/*
 * Builds the resource path of one of four robot heads from two flags, then loads that picture
 * scaled to its box.
 */
#include "robot.h"

#include "core/echelle.h"

QString chemin_robot(bool sourire, bool lampe_jaune)
{
    return QStringLiteral(":/robot/%1_%2.png")
        .arg(sourire ? QStringLiteral("content") : QStringLiteral("mecontent"),
             lampe_jaune ? QStringLiteral("jaune") : QStringLiteral("blanc"));
}

QPixmap dessin_robot(bool sourire, bool lampe_jaune, double facteur)
{
    // Each side is kept at one pixel or more, so a very small factor never asks for an empty size.
    const QSize taille(qMax(1, core::px(1050, facteur)), qMax(1, core::px(975, facteur)));
    const QPixmap pm(chemin_robot(sourire, lampe_jaune));
    if (pm.isNull())
        return QPixmap();
    // Keeping the aspect ratio fits the head inside that box without stretching it.
    return pm.scaled(taille, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}
