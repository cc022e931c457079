#pragma once
// The small labels of the bottom strips of the reading windows: a caption in
// brick red, and a counter box with its number centred in bold.
#include <QColor>
#include <QString>
#include <initializer_list>

class QLabel;
class QWidget;

namespace lecture {

// A transparent caption, text RGB(192, 64, 0).
QLabel *legende(QWidget *parent, const QString &texte, bool a_droite);

// A counter: back colour, centred text of the given colour, a frame when
// asked. The window makes it bold after its scaling pass.
QLabel *compteur(QWidget *parent, const QColor &fond, const QColor &texte, bool cadre_visible,
                 const QString &valeur = QStringLiteral("0"));

// Makes the labels' fonts bold (after the scaling pass, which sets them).
void mettre_en_gras(std::initializer_list<QLabel *> etiquettes);

} // namespace lecture
