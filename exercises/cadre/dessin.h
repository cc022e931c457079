#pragma once
// The pictures and colours that the exercise windows draw with: the colours
// of the 16-colour palette, the plain back colour of a control, the surface a
// text is drawn on in pieces and the area that shows it, the line rule of a
// text laid out word by word, the clickable picture (a label that keeps its
// text within it) and the print picture.
#include "platform/etiquette_coupee.h"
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

using plateforme::marque_fermante;
using plateforme::marque_ouvrante;
// Where the opening marks that end `t` begin, blanks between and after them
// allowed, when they stand at its start or after a blank ("« ", " « (",
// ' : "', " — "); -1 when it ends otherwise. A straight quote opens only as
// its last character. A dash opens where a blank stands before it and a
// word after it: `avant` is the character before `t` in the text, `apres`
// the first one after it that is not a blank (a line feed: none).
qsizetype debut_des_ouvrantes(const QString &t, QChar avant = u'\n', QChar apres = u'\n');

// The pieces of a run too long for its line, in pixels of the font: the
// first as wide as `reste` allows, each next one as wide as `ligne`; every
// piece holds at least one character.
QStringList couper_course(const QString &texte, const QFontMetricsF &fm, double reste, double ligne);

// One token of a text laid out word by word in points (`pt` pixels a
// point), as the exercise places it.
struct JetonLigne {
    QString texte;        // as drawn: line feeds kept, carriage returns left out
    double largeur = 0;   // what it takes when tested against the line limit
    double avance = 0;    // how far the pen moves on once it is placed
    bool tester = false;  // the exercise's own rule tests it against the limit
    bool boite = false;   // shown whole on a box or label of its own, blanks too
};

// Token i of `jetons` is the hyphen of a joined word: a hyphen alone
// (- U+2010 U+2011) right between two letters ("dis-je", "aura-t-il").
bool trait_d_union(const QVector<JetonLigne> &jetons, int i);

// The lines of such a text, in points.
struct LignesTexte {
    double debut = 0;     // where the pen starts a line
    double limite = 0;    // the line limit
    double bord = 0;      // where what the pupil sees ends
    bool simple_precision = false; // the limit compared in single precision
};

// Where the line breaks at token i of `jetons`, the token's place at `x`:
// -1, it stays on the line; 0, it goes to the next line; n > 0, its first n
// characters stay on the line and the rest starts the next line.
//
// Some tokens go together. A token whose first character that is not a
// blank closes (» ) ] ” ’ › . , ; : ! ? …, the ’ of "l’" among them, or a
// straight quote right after the word before it) stays with the token
// before it, so that no line starts with one; so does the hyphen of a word
// joined by it ("dis-je": the line breaks after the hyphen, or the word goes
// to the next line whole). A token that ends with an apostrophe (the
// word "l'", the ’ of "l’") or with an opening mark and blanks (« ( [ “ ‘,
// a straight quote after a blank right before a word, a dash after a blank
// before a word), and the blank after it, goes with the token after it, so
// that no line ends with one: " - Oui", " — Te voilà" start the next line
// together. A line feed ends such a run. A token drawn on the text that
// ends with opening marks after a blank, with or without blanks between
// them (" [", " « ", " « (", " ! » « ", " ? » — "), breaks, when it must,
// before its opening marks: its blanks, and the closing marks before them,
// stay on the line. A dash among dashes opens nothing: a row of them to
// write on ("Nom : - - - -") breaks as any row of marks.
//
// A run of tokens that go together goes to the next line when one of them,
// at the place it would be drawn, would pass: a word, and a token the
// exercise's rule tests, when it would pass the line limit (its `largeur`);
// a blank or a mark when it would pass `bord`, what the pupil sees (its
// trailing blanks take no room at the end of a line). The last token of a
// run counts up to its last character that is not a blank. A token that
// goes with no other is tested as it is, by the same rule. A run too long
// for a whole line breaks between its tokens: each is tested as it would be
// alone. A token that is no word and that no line can hold (a long row of
// marks) breaks after a blank where it can, else where the limit comes.
qsizetype a_la_ligne(const QVector<JetonLigne> &jetons, int i, double x, const LignesTexte &lignes,
                     const QFontMetricsF &fm, double pt);

// Token i of `jetons` cut into its lines by that rule, its place at `x`:
// the first piece stays on the line (empty when the whole token starts the
// next line), each next one starts a line of its own. A piece that no line
// can hold, a long row of marks, is cut again where the next line ends.
QStringList decouper_jeton(const QVector<JetonLigne> &jetons, int i, double x, const LignesTexte &lignes,
                           const QFontMetricsF &fm, double pt);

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
