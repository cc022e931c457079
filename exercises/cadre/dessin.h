#pragma once
// The pictures and colours that the exercise windows draw with: the colours
// of the 16-colour palette, the plain back colour of a control, the surface a
// text is drawn on in pieces, the label that keeps its text within it, the
// clickable picture and the print picture.
#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QLabel>
#include <QPixmap>
#include <QPointF>
#include <QStringList>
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

// A label that never draws its text past its edges: the text wraps within
// the label's width, at blanks, and a run of letters too long for a line
// breaks where the line ends. A text that fits on one line is drawn as a
// plain label draws it. A picture is shown as a plain label shows it.
class EtiquetteCoupee : public QLabel
{
    Q_OBJECT
public:
    using QLabel::QLabel;
    bool hasHeightForWidth() const override;
    int heightForWidth(int largeur) const override;
    // Sized to its text on one line, and never wider than `largeur_max`
    // pixels: narrower, it is as tall as its text wrapped to that width.
    void ajuster(int largeur_max);
    // The place of its text within the label, as it is drawn, and its lines.
    QRectF rectangle_texte() const;
    QStringList lignes() const;

protected:
    void paintEvent(QPaintEvent *e) override;

private:
    // Where a plain label puts its text within the contents rectangle.
    QRect zone_texte(const QRect &contenu) const;
    // A picture, or a text that a plain label draws as it is.
    bool dessin_ordinaire() const;
    // Pixels the widest of its lines takes, unwrapped.
    double largeur_lignes() const;
    // Its text does not fit `largeur` pixels on its lines: it is wrapped.
    bool a_couper(int largeur) const;
    QString texte_mis_en_page() const;
    // Down from the top of the text zone to wrapped lines `haut` pixels high.
    double decalage(const QRect &zone, double haut) const;
};

// The pieces of a run too long for its line, in pixels of the font: the
// first as wide as `reste` allows, each next one as wide as `ligne`; every
// piece holds at least one character.
QStringList couper_course(const QString &texte, const QFontMetricsF &fm, double reste, double ligne);

// Whether a token of a text laid out in points (`pt` pixels a point) goes
// to the next line before it is drawn at `x`. A word, and a token the
// exercise's own rule tests (`tester`), goes there when it would pass the
// line limit (`passe_la_limite`, as the exercise measures it); a blank or a
// mark goes there only when it would pass what the pupil sees, `bord`: its
// trailing blanks take no room at the end of a line.
bool a_la_ligne(const QString &jeton, bool tester, bool passe_la_limite, double x, double bord,
                const QFontMetricsF &fm, double pt);

// A picture that answers a click of the mouse (released over it).
class ImageCliquable : public EtiquetteCoupee
{
    Q_OBJECT
public:
    using EtiquetteCoupee::EtiquetteCoupee;
signals:
    void clic();

protected:
    void mouseReleaseEvent(QMouseEvent *e) override;
};

} // namespace cadre
