#pragma once
// The controls of the bottom strip that the word-list windows share: the
// white counters in blue and the green buttons, on the windows' yellow
// (their captions are the frame's own, cadre::legende_bande).
#include <QColor>
#include <QString>

class QLabel;
class QPushButton;
class QWidget;

namespace listes {

// Back colour of the windows, their strip and their level buttons.
inline const QColor jaune_fenetre(254, 210, 50);

QLabel *compteur(QWidget *parent);
QPushButton *bouton(QWidget *parent, const QString &texte);

} // namespace listes
