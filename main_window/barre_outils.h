#pragma once
// The main window's toolbar Image1, along its bottom edge: 19 pictures
// (exercises 1 to 16, the pupil list, the group list and the hidden
// dictation), their tooltips, the border of the picture under the pointer,
// and which of them are enabled (from the table of windows).
#include "core/echelle.h"

#include <QLabel>
#include <array>

// One picture of the toolbar: stretched picture, hand cursor and a single
// border while the pointer is over it.

class BoutonBarre : public QLabel
{
    Q_OBJECT
public:
    BoutonBarre(int index, QWidget *parent);
    int index() const { return m_index; }
    bool bordure() const { return m_bordure; }
    void set_bordure(bool b);
    // The picture, from its resource path, stretched to the button once the
    // button has its size (mettre_image_a_la_taille, and at every resize).
    void set_image(const QString &chemin);
    void mettre_image_a_la_taille();

signals:
    void clique(int index);
    void survole(int index);

protected:
    void mousePressEvent(QMouseEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    void enterEvent(QEnterEvent *e) override;
    void paintEvent(QPaintEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;

private:
    int m_index;
    bool m_bordure = false;
    QString m_image;
};

class BarreOutils : public QWidget
{
    Q_OBJECT
public:
    static constexpr int NOMBRE_BOUTONS = 19;
    // Left edge of picture i in twips of the design.
    static double gauche(int i);

    // The pictures are registered in the window's scaling pass.
    BarreOutils(core::MiseEnEchelle &echelle, QWidget *parent);
    BoutonBarre *bouton(int i) const { return m_boutons[i]; }
    void legendes();
    // The pictures stretched to the buttons, once the buttons have their size.
    void mettre_images();
    // Each picture enabled when its window is there.
    void activer_boutons();
    // The border on picture index only; on none.
    void survoler(int index);
    void effacer_bordures();

signals:
    void clique(int index);

protected:
    void mouseMoveEvent(QMouseEvent *e) override;

private:
    std::array<BoutonBarre *, NOMBRE_BOUTONS> m_boutons{};
};
