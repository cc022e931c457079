#pragma once
// The flashed words window: ten proposals, a word flashed for a fraction of
// a second in place of a row of stars, and the pupil's click on the proposal
// that was flashed.
#include "exercises/cadre/dessin.h"
#include "exercises/cadre/fenetre_exercice.h"
#include "exercises/reading/mots_eclairs.h"

#include <QVector>
#include <functional>

class QLabel;
class QPushButton;
class QRadioButton;

namespace lecture {

class Wflash : public cadre::FenetreExercice
{
    Q_OBJECT
public:
    explicit Wflash(QWidget *parent = nullptr);

    MotsEclairs &regles() { return m_regles; }

    // Controls under their design names.
    QWidget *zone = nullptr;  // the window's client area above Picture1
    QVector<cadre::ImageCliquable *> Etiquette1;
    QLabel *Label1 = nullptr;
    cadre::ImageCliquable *flash = nullptr;
    QLabel *Image1 = nullptr;
    QLabel *Image2 = nullptr;
    QLabel *Image3 = nullptr;
    QLabel *Image4 = nullptr;
    QRadioButton *Option1 = nullptr;
    cadre::ImageCliquable *Image5 = nullptr;
    QRadioButton *Option2 = nullptr;
    cadre::ImageCliquable *Image6 = nullptr;
    QLabel *texte1 = nullptr;
    QLabel *flashscore = nullptr;
    QLabel *etiquette3 = nullptr;
    QLabel *nessais = nullptr;
    QPushButton *Finflash = nullptr;

    // The events, callable by tests.
    void flasher_mot(bool barre_espace);
    void cliquer_proposition(int i);
    void choisir_option(bool rapide);
    void terminer_run();

protected:
    bool touche(QObject *o, QKeyEvent *e) override;

private:
    MotsEclairs m_regles;
};

// The blocking wait of a flash, in seconds, on the monotonic clock; input
// waits until it is over. Tests record the durations instead.
void remplacer_attente_flash(std::function<void(double)> attente);

void ouvrir_wflash();

} // namespace lecture
