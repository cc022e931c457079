#pragma once
// The text with errors window: the current text drawn with five or ten of
// its words replaced by wrong forms, each a label over its word, that the
// pupil finds by clicking them.
#include "exercises/cadre/dessin.h"
#include "exercises/cadre/fenetre_exercice.h"
#include "exercises/reading/texte_erreurs.h"

#include <QVector>

class QLabel;
class QPushButton;
class QTimer;

namespace lecture {

class glouton : public cadre::FenetreExercice
{
    Q_OBJECT
public:
    explicit glouton(QWidget *parent = nullptr);

    TexteErreurs &regles() { return m_regles; }

    // Controls under their design names.
    cadre::SurfaceTexte *surface = nullptr; // the window's drawing
    cadre::ZoneTexte *zone = nullptr;       // the drawing, scrolled when the text is too long
    QVector<cadre::ImageCliquable *> Etiquette1;
    QPushButton *Commande1 = nullptr;
    QLabel *duree = nullptr;
    QLabel *Etiquette4 = nullptr;
    QLabel *Etiquette5 = nullptr;
    QLabel *aff_nessais = nullptr;
    QLabel *Etiquette3 = nullptr;
    QLabel *Label2 = nullptr;
    QLabel *err_trouvee = nullptr;
    QLabel *Etiquette8 = nullptr;
    QLabel *Label1 = nullptr;
    QLabel *Dessin1 = nullptr;
    QTimer *Minuterie2 = nullptr;

    // Drawing places in points (tests): the top-left of label k, for each
    // chosen token.
    QVector<QPointF> places_points;

    // The events, callable by tests.
    void cliquer_mot(int k);
    void cliquer_texte();
    void tic();
    void terminer_run();

protected:
    bool eventFilter(QObject *o, QEvent *e) override;
    void dialogue_change(bool ouvert) override { m_regles.dialogue(ouvert); }

private:
    void placer_mots();
    // The text laid out at `taille` points, what the pupil sees ending at
    // `bord` points; the height it takes, in pixels.
    int mettre_en_lignes(double taille, double bord);
    // Label k shows its text, and is as wide as it.
    void montrer_legende(int k);
    void montrer_mot(int k, int couleur);

    TexteErreurs m_regles;
    QFont m_police;
    double m_pt = 4.0 / 3.0; // pixels a point
};

void ouvrir_glouton();

} // namespace lecture
