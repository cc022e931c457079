#pragma once
// The colours and the counter boxes of the bottom strips of the reading
// windows (their number centred in bold).
#include <QColor>
#include <QString>

class QLabel;
class QWidget;

namespace lecture {

// Back colour of the sentence windows and their strip, and of their buttons.
inline const QColor fond_phrases(217, 223, 28);
inline const QColor vert_bouton(154, 216, 43);

// A counter: back colour, centred text of the given colour, a frame when
// asked. The window makes it bold after its scaling pass.
QLabel *compteur(QWidget *parent, const QColor &fond, const QColor &texte, bool cadre_visible,
                 const QString &valeur = QStringLiteral("0"));

} // namespace lecture
