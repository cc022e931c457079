#pragma once
// The sentence without spaces window: a sentence of the text run together;
// the pupil puts the spaces back with the space key, Backspace and clicks,
// then asks for the correction, drawn over the text.
#include "exercises/cadre/fenetre_exercice.h"
#include "exercises/reading/phrase_sans_espaces.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTimer;

namespace cadre {
class SurfaceTexte;
class ZoneTexte;
}

namespace lecture {

class Wespaces : public cadre::FenetreExercice
{
    Q_OBJECT
public:
    explicit Wespaces(QWidget *parent = nullptr);
    PhraseSansEspaces &regles() { return m_regles; }

    // Controls under their design names.
    QPlainTextEdit *Texte1 = nullptr;
    cadre::SurfaceTexte *Image1 = nullptr;
    // The place of Image1 in front of Texte1: it shows the whole correction,
    // and scrolls down to a correction too long for it at the smallest size.
    cadre::ZoneTexte *vue_correction = nullptr;
    QPushButton *Commande1 = nullptr;
    QPushButton *correction = nullptr;
    QPushButton *Suivante = nullptr;
    QLabel *Etiquette2 = nullptr;
    QLabel *affscore = nullptr;
    QLabel *Etiquette3 = nullptr;
    QLabel *totscore = nullptr;
    QTimer *Minuterie1 = nullptr;

    // The events, callable by tests.
    void corriger();
    void cliquer_suivante();
    void terminer();

protected:
    bool touche(QObject *o, QKeyEvent *e) override;
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    void montrer_texte();
    void dessiner_correction();
    // The correction drawn on Image1 at `taille` points for a box `largeur`
    // pixels wide; the height it takes, in pixels.
    int mettre_correction_en_lignes(double taille, int largeur);

    PhraseSansEspaces m_regles;
};

void ouvrir_wespaces();

} // namespace lecture
