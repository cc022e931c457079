#pragma once
// Window scaling. Every window is designed in twips for one reference screen;
// at load it registers its own designed controls (never a recursive search of
// children, which would catch Qt's inner widgets and menus) and lays them out
// for the real screen: sizes and positions times the factor, font sizes times
// the factor, and the window's font treatment.
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QWidget>

class QComboBox;
class QLabel;

namespace core {

enum class TraitementPolice {
    police_interface,          // size scaled, name = police_ecran
    police_conception,         // size scaled only
    conception_non_gras,       // size scaled, bold cleared
    interface_non_gras,        // size scaled, name = police_ecran, bold cleared
};

// A line control: a segment between two points of its container, in twips.
class Ligne : public QWidget
{
public:
    Ligne(QWidget *parent, double x1, double y1, double x2, double y2, const QColor &couleur = Qt::black,
          int epaisseur = 1);
    double x1() const { return m_x1; }
    double y1() const { return m_y1; }
    double x2() const { return m_x2; }
    double y2() const { return m_y2; }
    void placer(double x1, double y1, double x2, double y2); // twips
    void set_couleur(const QColor &c);

protected:
    void paintEvent(QPaintEvent *) override;

private:
    double m_x1, m_y1, m_x2, m_y2;
    QColor m_couleur;
    int m_epaisseur;
};

class MiseEnEchelle
{
public:
    // A designed control: place and size in twips inside its container, font
    // size in points (0: the control shows no text).
    void ajouter(QWidget *controle, double left, double top, double width, double height, double points = 8.25);
    // A combo box: its height follows its font.
    void ajouter_combo(QComboBox *combo, double left, double top, double width, double points = 8.25);
    void ajouter_ligne(Ligne *ligne);

    // The scaling pass: window size base x factor, then every registered control.
    void appliquer(QWidget *fenetre, double base_largeur, double base_hauteur, double facteur,
                   TraitementPolice police, bool lignes = false);

    // Design geometry of a registered control (twips), for windows that move one later.
    QRectF conception(const QWidget *controle) const;

private:
    struct Controle {
        QWidget *widget;
        QRectF rect;
        double points;
        bool combo;
    };
    QList<Controle> m_controles;
    QList<Ligne *> m_lignes;
};

// Twips to pixels at a factor (a half to the even neighbour).
int px(double twips, double facteur = 1.0);

// A label sized to its text in `police`; a text wider than `largeur_max`
// pixels is written at the largest quarter point under it at which it fits
// (the first at or under 4 points at the least).
void tenir_dans(QLabel *etiquette, const QFont &police, int largeur_max);

// Left (or top) edge in twips that centres a window: the difference rounded
// half-even, then halved toward zero.
int bord_centre(double ecran_twips, double fenetre_twips);
// Moves the window to the middle of the screen, after its scaling pass.
void centrer_fenetre(QWidget *fenetre);

// The factor of the preferences window: facteur_echelle x 0.8 above 1.
double facteur_options(double facteur_echelle);

} // namespace core
