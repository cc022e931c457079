#pragma once
// The frame of the authoring utility (MDIForm1) and its start form (intro):
// the frame holds the start form and the five editors as child windows and
// shows the active child's menu in its menu bar.
#include "fenetre_editeur.h"

#include <QMainWindow>

class QMdiArea;
class QMdiSubWindow;
class QCheckBox;

namespace auteur {

class MDIForm1 : public QMainWindow
{
    Q_OBJECT
public:
    enum Editeur { quiz, intrus, outils, mots_identiques, consigne };

    MDIForm1();
    // Opens an editor as a child window, or brings the open one to the front.
    FenetreEnfant *ouvrir_editeur(Editeur e);
    FenetreEnfant *editeur_ouvert(Editeur e) const;
    FenetreEnfant *intro() const { return m_intro; }
    QMdiArea *zone() const { return m_zone; }
    // Quitter: the frame closes, each editor asking its question first.
    void quitter();

protected:
    void closeEvent(QCloseEvent *e) override;
    // A child window closes only by its end button (a window shortcut would
    // otherwise close it without its question); the start form stays.
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    QMdiSubWindow *ajouter(FenetreEnfant *f);
    void montrer_menu(QMdiSubWindow *s);

    QMdiArea *m_zone;
    FenetreEnfant *m_intro = nullptr;
    QMdiSubWindow *m_editeurs[5] = {};
};

// A new window of the editor.
FenetreEnfant *creer_editeur(MDIForm1::Editeur e);

// The start form: its labels, its five picture buttons and its menu.
class Intro : public FenetreEnfant
{
    Q_OBJECT
public:
    explicit Intro(MDIForm1 *cadre);
    // The hidden help switch: the odd-word-out and function-word editors show
    // their help texts only while it is ticked.
    static bool aide_activee();

protected:
    void paintEvent(QPaintEvent *) override;
};

} // namespace auteur
