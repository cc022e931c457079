#pragma once
// The pictures and colours that the exercise windows draw with: the colours
// of the 16-colour palette, the plain back colour of a control, the surface a
// text is drawn on in pieces, the clickable picture and the print picture.
#include <QColor>
#include <QFont>
#include <QLabel>
#include <QPixmap>
#include <QPointF>
#include <QVector>
#include <QWidget>
#include <initializer_list>

class QPushButton;

namespace cadre {

// Colour n (0..15) of the standard 16-colour palette: 0 black, 2 green,
// 4 red, 6 olive, 10 light green, 12 light red, 14 yellow, 15 white.
// Outside 0..15: black.
QColor couleur_palette(int n);

// A control's back colour (filled) and text colour; disabled, the control
// shows its text in grey.
void peindre(QWidget *w, const QColor &fond, const QColor &texte = Qt::black);

// The controls of an exercise's bottom strip: a caption in brick red
// (192, 64, 0), a white bordered counter, a button on its back colour.
QLabel *legende_bande(QWidget *parent, const QString &texte, Qt::Alignment alignement = Qt::AlignRight);
QLabel *compteur_bande(QWidget *parent, const QColor &texte = QColor(0, 0, 255),
                       Qt::Alignment alignement = Qt::AlignCenter);
QPushButton *bouton_bande(QWidget *parent, const QString &texte, const QColor &fond);

// Makes the labels' fonts bold (after the scaling pass, which sets them).
void mettre_en_gras(std::initializer_list<QLabel *> etiquettes);

// The print picture of the worksheets: a small printer.
QPixmap dessin_imprimante(int largeur, int hauteur);

// The surface a text is drawn on, piece by piece; what is drawn stays drawn
// across repaints until it is cleared.
class SurfaceTexte : public QWidget
{
public:
    explicit SurfaceTexte(QWidget *parent) : QWidget(parent) {}
    struct Morceau {
        QString texte;
        QPointF position; // pixels, top-left
        QColor couleur = Qt::black;
    };
    QVector<Morceau> morceaux;
    QFont police;
    void effacer()
    {
        morceaux.clear();
        update();
    }
    // Draws a piece of text that may hold line feeds from (x, y), in points
    // of `pt` pixels: each line after the first begins `hauteur` lower, at
    // column `colonne`. Returns the column after the piece's last line.
    double ecrire(const QString &texte, double x, double &y, double colonne, double hauteur, double pt);

protected:
    void paintEvent(QPaintEvent *) override;
};

// A picture that answers a click of the mouse (released over it).
class ImageCliquable : public QLabel
{
    Q_OBJECT
public:
    using QLabel::QLabel;
signals:
    void clic();

protected:
    void mouseReleaseEvent(QMouseEvent *e) override;
};

} // namespace cadre
