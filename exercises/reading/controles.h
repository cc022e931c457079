#pragma once
// The counter boxes of the bottom strips of the reading windows, their number
// centred in bold.
#include <QColor>
#include <QString>

class QLabel;
class QWidget;

namespace lecture {

// A counter: back colour, centred text of the given colour, a frame when
// asked. The window makes it bold after its scaling pass.
QLabel *compteur(QWidget *parent, const QColor &fond, const QColor &texte, bool cadre_visible,
                 const QString &valeur = QStringLiteral("0"));

} // namespace lecture
