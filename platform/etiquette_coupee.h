#pragma once
#include <QLabel>
#include <QRectF>
#include <QStringList>

class QTextLayout;

namespace plateforme {

// A label that never draws its text past its edges: the text wraps within
// the label's width, at blanks, and a run of letters too long for a line
// breaks where the line ends; a blank before ? ! : ; » or after « never
// breaks it, nor does a dash that opens a reply end a line before its
// words, though its text keeps the blank as it was given. A text that
// fits on one line is drawn as a plain label draws it. A picture is shown
// as a plain label shows it. Its text is plain text whatever it holds: a
// name with "<b>" in it is shown as typed, and wraps as any other.
class EtiquetteCoupee : public QLabel
{
    Q_OBJECT
public:
    explicit EtiquetteCoupee(QWidget *parent = nullptr, Qt::WindowFlags f = {});
    explicit EtiquetteCoupee(const QString &texte, QWidget *parent = nullptr, Qt::WindowFlags f = {});
    bool hasHeightForWidth() const override;
    int heightForWidth(int largeur) const override;
    // Sized to its text on one line, and never wider than `largeur_max`
    // pixels: narrower, it is as tall as its text wrapped to that width.
    void ajuster(int largeur_max);
    // `hauteur` pixels high, or higher when its text wrapped within its
    // width takes more, `hauteur_max` at the most: a label that grows
    // downwards into the room its window leaves under it.
    void ajuster_hauteur(int hauteur, int hauteur_max);
    // Written at `points`, or at the largest quarter point under it (4 points
    // at the least) at which its text wrapped within its width fits its height.
    void tenir_en_hauteur(double points);
    // The place of its text within the label, as it is drawn, and its lines.
    QRectF rectangle_texte() const;
    QStringList lignes() const;

protected:
    void paintEvent(QPaintEvent *e) override;

private:
    // Where a plain label puts its text within the contents rectangle.
    QRect zone_texte(const QRect &contenu) const;
    // A picture, or no text: what a plain label draws.
    bool dessin_ordinaire() const;
    // Pixels the widest of its lines takes, unwrapped.
    double largeur_lignes() const;
    // Its text does not fit `largeur` pixels on its lines: it is wrapped.
    bool a_couper(int largeur) const;
    QString texte_mis_en_page() const;
    void preparer(QTextLayout &mise) const;
    // Down from the top of the text zone to wrapped lines `haut` pixels high.
    double decalage(const QRect &zone, double haut) const;
};

} // namespace plateforme
