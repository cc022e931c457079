#pragma once
// Robby, the one robot head seen in every window (tutor, advice, messages,
// farewell, word help, the games' end windows and the quiz): smiling or
// displeased, its lamp white or yellow. The pictures are 70 x 65 pixels at
// scale 1 (1050 x 975 twips), kept at twice that size in the resources
// ":/robot/content_jaune.png", ":/robot/content_blanc.png",
// ":/robot/mecontent_jaune.png" and ":/robot/mecontent_blanc.png".
#include <QPixmap>
#include <QString>

// The resource path of one of the four heads.
QString chemin_robot(bool sourire, bool lampe_jaune);
// The head at the size of its picture box at a scale factor (1050 x 975
// twips times the factor).
QPixmap dessin_robot(bool sourire, bool lampe_jaune, double facteur = 1.0);
