#pragma once
// The incomplete sentence window: a sentence with one word blanked and,
// below it, eight proposals (four in some tutor cases) in alphabetical
// order; the pupil clicks the missing word.
#include "exercises/cadre/fenetre_exercice.h"
#include "exercises/reading/phrase_incomplete.h"
#include "platform/etiquette_coupee.h"

#include <QVector>

class QLabel;
class QPushButton;
class QTimer;

namespace cadre {
class ImageCliquable;
}

namespace lecture {

class Wph_incompl : public cadre::FenetreExercice
{
    Q_OBJECT
public:
    explicit Wph_incompl(QWidget *parent = nullptr);
    PhraseIncomplete &regles() { return m_regles; }

    // Controls under their design names.
    plateforme::EtiquetteCoupee *question = nullptr;
    QVector<cadre::ImageCliquable *> rep;
    QPushButton *Finphincompl = nullptr;
    QPushButton *suivante = nullptr;
    QLabel *score = nullptr;
    QLabel *Etiquette2 = nullptr;
    QLabel *nbrph = nullptr;
    QLabel *Etiquette3 = nullptr;
    QLabel *just = nullptr;
    QLabel *faux = nullptr;
    QTimer *Minuterie1 = nullptr;

    // The events, callable by tests.
    void cliquer(int i);
    void cliquer_suivante();
    void terminer();

private:
    void montrer_question();
    void disposer_propositions();
    void texte_incompatible();

    PhraseIncomplete m_regles;
};

void ouvrir_wph_incompl();

} // namespace lecture
