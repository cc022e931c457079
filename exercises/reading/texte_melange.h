#pragma once
// The mixed-up text window: the sentences of a series in mixed order, one
// a place, and the green place at the bottom; the pupil drags them back into
// the text's order through the one empty place, asks for the correction,
// then goes on to the next series. A worksheet of the series can be printed.
#include "exercises/cadre/fenetre_exercice.h"
#include "exercises/reading/texte_melange_regles.h"

#include <QVector>

class QLabel;
class QPushButton;
class QTimer;

namespace cadre {
class Glisser;
class ImageCliquable;
}

namespace lecture {

class texte_melange : public cadre::FenetreExercice
{
    Q_OBJECT
public:
    explicit texte_melange(QWidget *parent = nullptr);
    TexteMelange &regles() { return m_regles; }

    // Controls under their design names.
    QWidget *zone = nullptr;
    QVector<QLabel *> Etiquette1; // 0..4 the places, 5 the green place
    QPushButton *Commande1 = nullptr;
    QPushButton *Commande2 = nullptr;
    QPushButton *encore = nullptr;
    QLabel *duree = nullptr;
    QLabel *Etiquette4 = nullptr;
    QLabel *Etiquette3 = nullptr;
    QLabel *nessai = nullptr;
    QLabel *dessin1 = nullptr;
    QLabel *dessin2 = nullptr;
    cadre::ImageCliquable *imp = nullptr;
    QTimer *Minuterie1 = nullptr;
    cadre::Glisser *glisser = nullptr;

    // The events, callable by tests.
    void deposer(QLabel *source, QLabel *cible);
    void corriger();
    void cliquer_encore();
    void tic();
    void terminer();
    void imprimer();

protected:
    bool eventFilter(QObject *o, QEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;

private:
    void montrer_serie();
    void empiler(int depuis);
    void colorer_places();

    TexteMelange m_regles;
};

void ouvrir_texte_melange();

} // namespace lecture
