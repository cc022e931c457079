#pragma once
#include <QLabel>
#include <QRectF>
#include <QStringList>
#include <memory>

namespace plateforme {

// A label that never draws its text past its edges: the text wraps within
// the label's width, at blanks, a run of numbers ("3 4 5", "10 000") at
// the blanks between them as a run of words; a row of marks that no line
// holds (dots to write a name on) fills its line and goes on on the next,
// and a word that no line holds breaks where the line ends; a blank before
// ? ! : ; » or after « never breaks it, nor does a dash that opens a reply
// end a line before its words, though its text keeps the blank as it was
// given. Blanks that open a paragraph stay with its first word, but where
// that word, which a line holds, or even its first letter, does not fit
// after them: they then take a line of their own. A text that
// fits on one line is drawn as a plain label draws it. A picture is shown
// as a plain label shows it. Its text is plain text whatever it holds: a
// name with "<b>" in it is shown as typed, and wraps as any other.
class EtiquetteCoupee : public QLabel
{
    Q_OBJECT
public:
    explicit EtiquetteCoupee(QWidget *parent = nullptr, Qt::WindowFlags f = {});
    explicit EtiquetteCoupee(const QString &texte, QWidget *parent = nullptr, Qt::WindowFlags f = {});
    ~EtiquetteCoupee() override;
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
    // Its text does not fit `largeur` pixels on its lines: it is wrapped.
    bool a_couper(int largeur) const;
    // Its text wrapped within `largeur` pixels: its lines, each where it
    // stands in the label's text, from the top, and the height they take.
    struct Ligne;
    struct Mise;
    const Mise &mise_a(int largeur) const;
    // The same lines, each laid out to be drawn.
    const Mise &dessin_a(int largeur) const;
    // Across from the left of the text zone to a line `large` pixels wide,
    // placed by `alignement` in a zone `largeur` pixels wide.
    static double retrait(double large, int largeur, Qt::Alignment alignement);
    // Down from the top of the text zone to wrapped lines `haut` pixels high.
    double decalage(const QRect &zone, double haut) const;

    // What finding its lines takes is kept: where its text may break (as
    // long as its text stays), the widths of its pieces (as long as its
    // font stays) and its lines at the last width asked.
    mutable std::unique_ptr<Mise> m_mise;
};

} // namespace plateforme
