/*
 * Makes a counter box for the reading strips: its value centred on the given colours, with a frame
 * only when asked.
 */
#include "controles.h"

#include "exercises/cadre/dessin.h"

#include <QLabel>

namespace lecture {

QLabel *compteur(QWidget *parent, const QColor &fond, const QColor &texte, bool cadre_visible,
                 const QString &valeur)
{
    auto *l = new QLabel(valeur, parent);
    l->setAlignment(Qt::AlignCenter);
    if (cadre_visible)
        l->setFrameShape(QFrame::Box);
    cadre::peindre(l, fond, texte);
    return l;
}

} // namespace lecture
