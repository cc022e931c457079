#include "controles.h"

#include "exercises/cadre/dessin.h"

#include <QLabel>

namespace lecture {

QLabel *legende(QWidget *parent, const QString &texte, bool a_droite)
{
    auto *l = new QLabel(texte, parent);
    l->setAlignment((a_droite ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, QColor(192, 64, 0));
    l->setPalette(p);
    return l;
}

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

void mettre_en_gras(std::initializer_list<QLabel *> etiquettes)
{
    for (QLabel *l : etiquettes) {
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
    }
}

} // namespace lecture
