#pragma once
// The controls of the bottom strip that the word-list windows share: the
// brick-red captions, the white counters in blue and the green buttons,
// on the windows' yellow.
#include <QColor>
#include <QString>
#include <Qt>

class QLabel;
class QPushButton;
class QWidget;

namespace listes {

// Back colour of the windows, their strip and their level buttons.
inline const QColor jaune_fenetre(254, 210, 50);

QLabel *legende(QWidget *parent, const QString &texte, Qt::Alignment alignement);
QLabel *compteur(QWidget *parent);
QPushButton *bouton(QWidget *parent, const QString &texte);

} // namespace listes
