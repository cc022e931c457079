#pragma once
// The speed reading window: the current text, and under it one word of the
// text at a time that the pupil finds and presses on.
#include "exercises/cadre/boite_texte.h"
#include "exercises/cadre/fenetre_exercice.h"
#include "exercises/reading/lecture_rapide.h"

class QLabel;
class QPushButton;
class QTimer;

namespace lecture {

class Wvitesse : public cadre::FenetreExercice
{
    Q_OBJECT
public:
    explicit Wvitesse(QWidget *parent = nullptr);

    LectureRapide &regles() { return m_regles; }
    // False when the text gives no word to ask: the window is not shown.
    bool utilisable() const { return m_utilisable; }

    // Controls under their design names.
    cadre::BoiteTexte *Texte1 = nullptr;
    QPushButton *Command1 = nullptr;   // start
    QPushButton *Commande1 = nullptr;  // end
    QLabel *quest = nullptr;
    QLabel *score = nullptr;
    QLabel *Etiquette1 = nullptr;
    QLabel *duree = nullptr;
    QLabel *Etiquette3 = nullptr;
    QLabel *Etiquette2 = nullptr;
    QLabel *selection = nullptr;
    QTimer *Minuterie1 = nullptr;

    // The events, callable by tests.
    void commencer();
    // A left press at a caret position of the shown text (line feeds only).
    void appuyer(int position_affichee);
    void tic();
    void terminer_run();

protected:
    bool eventFilter(QObject *o, QEvent *e) override;
    void dialogue_change(bool ouvert) override { m_regles.dialogue(ouvert); }

private:
    void montrer_question(const QString &texte);

    LectureRapide m_regles;
    QString m_texte; // the text as the model has it, CR LF line ends
    bool m_utilisable = true;
};

// Opens the window over the main window; a text without a word to ask is
// refused with a message.
void ouvrir_wvitesse();

} // namespace lecture
