#pragma once
// The real windows behind the dialog seam, and what the four small dialogs
// share: a frame without a title bar, buttons drawn in their own colour,
// Enter pressing the focused button, Escape and the window manager's close
// doing nothing.
#include "core/dialogues.h"
#include "core/echelle.h"
#include "platform/etiquette_coupee.h"
#include "platform/petit_dialogue.h"

#include <QDialog>

class QPushButton;
class QLabel;

namespace dialogues_prof {

// A label showing a picture of the resources, stretched to its box.
QLabel *image(QWidget *parent, const QString &nom);
// A window or a control filled with its own background colour.
void colorer_fond(QWidget *w, const QColor &fond);
QColor rgb(int r, int g, int b);

// A small modal window without caption or close box, in its own colour,
// with a fixed single border; Enter presses the focused button.
class CadreDialogue : public plateforme::PetitDialogue
{
    Q_OBJECT
public:
    explicit CadreDialogue(const QColor &fond, QWidget *parent = nullptr);
    // A caption gives the window a title bar (still without close box).
    void definir_titre(const QString &titre);

    // Before it shows, the window lays itself out for what its caller has
    // set by then (a message, its alignment and size): `disposer`.
    void setVisible(bool visible) override;

protected:
    void keyPressEvent(QKeyEvent *e) override;
    void paintEvent(QPaintEvent *e) override;
    // The window's layout for what its caller has set; none by default.
    virtual void disposer() {}
    // A message's box back at its design place and size, then as high as
    // its wrapped lines take, down to row `bas` of the window at the most.
    void allonger_message(plateforme::EtiquetteCoupee *message, int bas);
    core::MiseEnEchelle m_echelle;
    const double m_facteur; // the scale factor the window was laid out at

private:
    bool m_titre = false;
};

// The program's windows behind the seam; the plain boxes carry the title
// "Morvane". Each window is a child of the window whose command opens it
// (plateforme::fenetre_ouvrante), which it stands over and in the middle of.
class DialoguesFenetres : public core::Dialogues
{
public:
    void message(const QString &texte, core::ImageMessage image, bool aligne_gauche) override;
    int oui_non(const QString &question, bool couleurs_sauvegarde) override;
    QString saisie(const QString &invite) override;
    void message_taille(const QString &texte, core::ImageMessage image, bool aligne_gauche,
                        double points) override;
    int oui_non_taille(const QString &question, bool couleurs_sauvegarde, double points) override;
    QString saisie_taille(const QString &invite, double points) override;
    QString mot_de_passe(const QString &titre) override;
    void boite_message(const QString &texte) override;
    void boite_alerte(const QString &texte) override;
    int boite_question(const QString &texte) override;
    void boite_liste(const QString &texte, const QStringList &lignes, const QString &apres) override;
};

} // namespace dialogues_prof
