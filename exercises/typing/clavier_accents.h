#pragma once
// The on-screen accent keys of the typing exercises: a panel of small
// labels, each adding its character to the answer being typed. The layout
// follows the edition language; each exercise window places the keys a
// little differently.
#include <QFrame>
#include <QMap>

class QLabel;

namespace saisie {

enum class FenetreClavier { recons, closure, outils };

class SSPanel1 : public QFrame
{
    Q_OBJECT
public:
    SSPanel1(FenetreClavier fenetre, QWidget *parent = nullptr);

    // The keys by index (a table-driven layout has no key 2).
    QMap<int, QLabel *> clavier;

    // The five layouts; each is run once, after the window's scaling.
    void clavier_fr();
    void clavier_ger();
    void clavier_es();
    void clavier_it();
    void clavier_oc();
    // The layout of the edition language; none for any other language.
    void disposer(const QString &langue);

    // Left edge of key i in twips at factor 1 (-1 when there is no such key).
    double gauche_conception(int i) const;
    double haut_conception(int i) const;

signals:
    // A click on key i with its character.
    void touche(int indice, const QString &caractere);

protected:
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    QLabel *creer(int i, double gauche, double haut, const QString &caractere);
    void table(const QString &caracteres, double depart, bool retour);
    void placer(int i);

    FenetreClavier m_fenetre;
    double m_f = 1.0;
    double m_largeur = 300, m_hauteur = 300;
    QMap<int, QPointF> m_places; // design places in twips
};

} // namespace saisie
