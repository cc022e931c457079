/*
 * Builds the strip's counters and buttons through the frame's shared strip makers, choosing only
 * their colours.
 */
#include "controles.h"

#include "exercises/cadre/dessin.h"

namespace listes {

QLabel *compteur(QWidget *parent) { return cadre::compteur_bande(parent, Qt::blue); }

QPushButton *bouton(QWidget *parent, const QString &texte)
{
    return cadre::bouton_bande(parent, texte, QColor(168, 224, 27));
}

} // namespace listes
