#include "controles.h"

#include "exercises/cadre/dessin.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace listes {

QLabel *legende(QWidget *parent, const QString &texte, Qt::Alignment alignement)
{
    auto *l = new QLabel(texte, parent);
    l->setAlignment(alignement | Qt::AlignVCenter);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, QColor(192, 64, 0));
    l->setPalette(p);
    return l;
}

QLabel *compteur(QWidget *parent)
{
    auto *l = new QLabel(parent);
    l->setFrameShape(QFrame::Box);
    l->setAlignment(Qt::AlignCenter);
    l->setTextFormat(Qt::PlainText);
    cadre::peindre(l, Qt::white, Qt::blue);
    return l;
}

QPushButton *bouton(QWidget *parent, const QString &texte)
{
    auto *b = new QPushButton(texte, parent);
    b->setStyleSheet(QStringLiteral("background-color: rgb(168,224,27);"));
    return b;
}

} // namespace listes
