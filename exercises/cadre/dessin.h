#pragma once
// The pictures and colours that the exercise windows draw with: the colours
// of the 16-colour palette, the plain back colour of a control, the surface a
// text is drawn on in pieces and the area that shows it, the line rule of a
// text laid out word by word, the clickable picture (a label that keeps its
// text within it) and the print picture.
#include "platform/etiquette_coupee.h"
#include "platform/mise_en_ligne.h"
#include "platform/typographie.h"

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QLabel>
#include <QPixmap>
#include <QPointF>
#include <QScrollArea>
#include <QStringList>
#include <QVector>
#include <QWidget>
#include <functional>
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
    // Pixels from its top to below the lowest piece drawn.
    double bas_du_texte() const;

protected:
    void paintEvent(QPaintEvent *) override;
};

// The place of an exercise's whole text: its surface in a scroll area
// without a frame. While the text fits, the surface is the area; a text too
// long for the screen even at its smallest size makes the surface as tall as
// the text, and the area scrolls down to it. The area takes no keys: they
// stay the exercise's.
class ZoneTexte : public QScrollArea
{
public:
    ZoneTexte(QWidget *parent, SurfaceTexte *surface);
    SurfaceTexte *surface() const { return m_surface; }
    // Lays the text out at the first of `tailles` (points, largest first) at
    // which it takes no more than `hauteur` pixels, what the pupil sees being
    // `largeur` pixels wide; a text still taller at the last size is laid
    // out at it for the width left by the scroll bar, and the area scrolls.
    // `mettre_en_lignes(taille, largeur)` lays the text out and gives the
    // height it takes, in pixels.
    void disposer(const QList<double> &tailles, int largeur, int hauteur,
                  const std::function<int(double taille, int largeur)> &mettre_en_lignes);
    // The height the text takes, in pixels; 0: the text fits, the surface is
    // as high as the area.
    void hauteur_texte(int pixels);
    bool defile() const { return m_surface->minimumHeight() > 0; }
    // How much narrower the area shows the surface while it scrolls.
    int largeur_barre() const;
    // Scrolls the least that shows w (a child of the surface) whole, with a
    // line's room around it where there is some.
    void montrer(QWidget *w, int marge);

private:
    SurfaceTexte *m_surface;
};

using plateforme::a_la_ligne;
using plateforme::couper_course;
using plateforme::debut_des_ouvrantes;
using plateforme::decouper_jeton;
using plateforme::JetonLigne;
using plateforme::LignesTexte;
using plateforme::marque_fermante;
using plateforme::marque_ouvrante;
using plateforme::trait_d_union;

// A picture that answers a click of the mouse (released over it).
class ImageCliquable : public plateforme::EtiquetteCoupee
{
    Q_OBJECT
public:
    using plateforme::EtiquetteCoupee::EtiquetteCoupee;
signals:
    void clic();

protected:
    void mouseReleaseEvent(QMouseEvent *e) override;
};

} // namespace cadre
