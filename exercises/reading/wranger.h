#pragma once
// The alphabetical order window: twelve words of the text in a column on
// the left, their slots on the right; the pupil drags each word onto the
// slot of its rank.
#include "exercises/cadre/fenetre_exercice.h"
#include "exercises/reading/ordre_alphabetique.h"

#include <QVector>

class QLabel;
class QPushButton;
class QTimer;

namespace cadre {
class Glisser;
}

namespace lecture {

class Wranger : public cadre::FenetreExercice
{
    Q_OBJECT
public:
    explicit Wranger(QWidget *parent = nullptr);
    OrdreAlphabetique &regles() { return m_regles; }

    // Controls under their design names.
    QVector<QLabel *> Etiquette1;
    QVector<QLabel *> rang;
    QLabel *Etiquette3 = nullptr;
    QLabel *duree = nullptr;
    QLabel *Etiquette4 = nullptr;
    QLabel *Etiquette5 = nullptr;
    QLabel *ptspenalites = nullptr;
    QLabel *just = nullptr;
    QLabel *faux = nullptr;
    QPushButton *Commande1 = nullptr;
    QTimer *Minuterie1 = nullptr;
    cadre::Glisser *glisser = nullptr;

    // The events, callable by tests.
    void deposer(QLabel *etiquette, QLabel *emplacement);
    void tic();
    void terminer();

protected:
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    void ajuster(QLabel *l);
    OrdreAlphabetique m_regles;
    QFont m_police; // the words' design font, scaled
};

void ouvrir_wranger();

} // namespace lecture
