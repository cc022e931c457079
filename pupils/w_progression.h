#pragma once
// The progress chart, "w_progression": the current pupil's efficiency after
// each saved result, read from the group's progression file, drawn as a
// broken line with a dot on the first value, a red dotted line at the start
// efficiency (the mean of the first five values) and the figures beside it.
// The window reads the file and writes nothing.
#include "core/echelle.h"
#include "core/resultats.h"
#include "platform/petit_dialogue.h"

#include <QList>
#include <QPointF>

class QLabel;
class QPushButton;

namespace eleves_groupes {

// The chart's figures, in chart units: 600 wide, 480 high; a value v is drawn
// at y = 320 - v (the axis at 320, 300 at the top, 20).
struct Courbe {
    int nombre = 0;             // N, the pupil's values in the file
    int pas = 10;               // x step between points
    QList<QPointF> points;      // the curve, the first point carries the dot
    bool ligne_depart = false;  // the red start line is shown
    double y_depart = 150;      // its height
    QString depart = QStringLiteral("-");  // start efficiency (values 1 to 5)
    QString actuelle = QStringLiteral("0"); // current efficiency
    QString gain = QStringLiteral("-");
};

// At most this many values are drawn: the last ones, inside the axis.
constexpr int VALEURS_AFFICHEES = 500;

// The figures of a pupil (20-character name, current efficiency) of a group
// from the records of its progression file: the records whose name equals
// the pupil's exactly and whose group name (trailing blanks dropped) equals
// the group belong to the chart. Values outside 0-300 are drawn at the edge.
Courbe calculer_courbe(const QList<core::FicheProgression> &fiches, const QString &nom, int32_t efficacite,
                       const QString &groupe);

// The records of a progression file (every pupil); false when it cannot be read.
bool lire_fiches_progression(const QString &chemin, QList<core::FicheProgression> &fiches);

// The main window's progress command: the group's progression file made
// when missing, the chart shown modally; a file that cannot be made or read
// gives "Il n'y a pas de fichier progression pour ce groupe!".
void afficher_w_progression();

} // namespace eleves_groupes

class w_progression : public plateforme::PetitDialogue
{
    Q_OBJECT
public:
    // The layout at the factor; nothing drawn yet (the labels' first texts).
    explicit w_progression(double facteur, QWidget *parent = nullptr);

    // The load's reading: false when the progression file cannot be read.
    // The unsaved pupil gets nothing drawn.
    bool charger();
    void remplir(const eleves_groupes::Courbe &c);
    const eleves_groupes::Courbe &courbe() const { return m_courbe; }

    // imprimer_fenetre: the window at design size, on white, without buttons.
    QImage image_impression() const;
    void imprimer();
    void fermer();

    QWidget *trace = nullptr; // the chart
    QLabel *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr;
    QLabel *Etiquette1 = nullptr, *Etiquette5 = nullptr;   // Elève:
    QLabel *Etiquette9 = nullptr, *Etiquette6 = nullptr;   // Groupe:
    QLabel *Etiquette7 = nullptr, *Etiquette8 = nullptr;   // Nombre de valeurs
    QLabel *Etiquette13 = nullptr, *Etiquette12 = nullptr; // Efficacité de départ
    QLabel *Etiquette14 = nullptr;
    QLabel *Etiquette11 = nullptr, *Etiquette10 = nullptr; // Efficacité actuelle
    QLabel *Etiquette15 = nullptr, *Etiquette16 = nullptr; // Gain
    QPushButton *Commande2 = nullptr; // Imprimer
    QPushButton *Commande1 = nullptr; // Ok

private:
    void colorer_fond(const QColor &c);
    double m_facteur;
    bool m_dessine = false;
    eleves_groupes::Courbe m_courbe;
};
