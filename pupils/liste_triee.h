#pragma once
// The sorted list box of the pupil lists (the quick picker "eleves", the
// pupil window "changer_eleve", the group results "resultats_groupe"): its
// lines in French order, one row each, every row the widest line's size.
// Each filling sets the font the window gave the list, made smaller when the
// widest line would not otherwise show whole beside the vertical scroll bar:
// a name of twenty wide letters, or the results' figures, are then read
// without a horizontal scroll bar over the last row.
//
// The lines stay in one buffer and a row's text is made only when the view
// asks for it (the rows on screen). With an item a row (QListWidget), a group
// of 30 000 pupils made 30 000 items and twice as many allocations before
// the first paint, and freed them at the close: each list's first opening
// took two to two and a half times as long (scripts/bench.sh times it).
#include "core/liste_textes.h"

#include <QElapsedTimer>
#include <QFont>
#include <QListView>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

class ModeleLignes;

// The width of each line of LIGNES in a font, in pixels: the sum of its
// characters' advances, each character measured once.
QVector<qreal> largeurs_des_lignes(const QFontMetricsF &mesure, const core::ListeTextes &lignes);
// How a list measures lines (largeurs_des_lignes); a test counts with it
// how often the whole list is measured.
using MesureDesLignes = std::function<QVector<qreal>(const QFontMetricsF &, const core::ListeTextes &)>;

// The font a list writes its lines in so that they fit PLACE pixels.
struct PoliceDesLignes {
    QFont police;     // VOULUE, or smaller
    qreal largeur = 0; // the widest line in it: the widest sum, or that line drawn whole when wider
};
// VOULUE when every line fits in it; else the largest quarter point under
// VOULUE's size in proportion (4 points at the least) at which the widest
// line fits; VOULUE still when none does. The size is the one
// `plateforme::plus_grande_taille` finds measuring every line at each size
// it tries; but every line is measured at a size under VOULUE's once
// however long the list, twice or more only when the line widest at the
// size found was not among the widest in VOULUE.
PoliceDesLignes police_pour_les_lignes(const QFont &voulue, const core::ListeTextes &lignes, int place,
                                       const MesureDesLignes &mesurer = largeurs_des_lignes);

class ListeTriee : public QListView
{
    Q_OBJECT
public:
    explicit ListeTriee(QWidget *parent = nullptr);

    // Shows LIGNES, sorted, in place of the lines shown so far; nothing is
    // selected afterwards and no signal is sent meanwhile.
    void remplir(core::ListeTextes lignes);

    int count() const;
    // The text of row RANG, in the order shown.
    QString ligne(int rang) const;
    // Every line in the order shown.
    QStringList lignes() const;
    // The first row reading TEXTE; -1 when none does.
    int rang(const QString &texte) const;
    // The text of the selected row; empty when none is.
    QString ligne_choisie() const;
    // Takes out the rows reading TEXTE.
    void retirer(const QString &texte);

    // Letters typed within a short while make one search; it goes to the
    // first row, in the order shown, whose name begins with them, case,
    // accents and the blanks before the name aside.
    void keyboardSearch(const QString &frappe) override;

signals:
    // The selection changed (a click, the keyboard, a row chosen by the program).
    void choix_change();
    // A row was double-clicked; its text.
    void double_clic(const QString &ligne);

private:
    // The width a row's text can take beside the vertical scroll bar.
    int largeur_pour_le_texte() const;

    ModeleLignes *m_modele = nullptr;
    QFont m_police_voulue;  // as the window set it
    std::optional<QFont> m_police_choisie; // as the last filling set it
    QString m_frappe;              // the letters of the search under way
    QElapsedTimer m_frappe_depuis; // since the last of them
};
