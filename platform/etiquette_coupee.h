#pragma once
#include <QLabel>
#include <QRectF>
#include <QStringList>
#include <QVector>
#include <memory>
#include <vector>

#include <QTextLayout>

namespace plateforme {

// A label that never draws its text past its edges: the text wraps within
// the label's width, at blanks; a row of marks that no line holds (dots to
// write a name on) fills its line and goes on on the next, and a word that
// no line holds breaks where the line ends; a blank before ? ! : ; » or
// after « never breaks it, nor does a dash that opens a reply end a line
// before its words, though its text keeps the blank as it was given. A text that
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
    // A line as drawn: where it stands in the label's text, from its first
    // character to the next line's, and its own layout, placed.
    struct Ligne {
        qsizetype debut, fin;
        std::unique_ptr<QTextLayout> mise;
    };
    using Lignes = std::vector<Ligne>;
    // Where the lines of the laid-out text `montre` start when it wraps
    // within `largeur` pixels.
    const QVector<qsizetype> &debuts_des_lignes(const QString &montre, int largeur) const;
    // Its lines wrapped within `largeur` pixels, laid out from the top and
    // placed by `alignement`; the height they take.
    double disposer(Lignes &lignes, int largeur, Qt::Alignment alignement) const;
    // Down from the top of the text zone to wrapped lines `haut` pixels high.
    double decalage(const QRect &zone, double haut) const;

    struct Coupe {
        QString montre;
        QFont police;
        int largeur = -1;
        QVector<qsizetype> debuts;
    };
    mutable Coupe m_coupe;
};

} // namespace plateforme
