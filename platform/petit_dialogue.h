#pragma once
// The base of the programs' small windows (shown modally): no close box (nor
// minimising, whatever the window manager offers), so Escape and
// the window manager's close do nothing until one of the window's own buttons
// closes it with fermer(); and, unless its load placed it, the window stands
// in the middle of the window that opens it at every showing, put there
// before it is mapped, so that a window manager maps it there at once.
//
// A window with a caption draws its caption bar itself: a window manager
// would add buttons of its own to one it drew (some ignore the request not
// to), and a session without a window manager would show no caption at all.
#include <QDialog>
#include <QPointer>

#include <type_traits>

namespace plateforme {

// The window whose command opens a window now: the modal window on top (it
// takes every command while it is open), else the active window, else the
// window that was active last and still shows, else the program's window
// under the mouse. nullptr when none shows.
QWidget *fenetre_ouvrante();

// Shows the window (made as a child of its opener) modally until it closes,
// gives what `lire` reads of it then, and deletes it. Should the opener go
// while the window is open, the window goes with it and the answer is
// `sans_reponse`.
template <class Fenetre, class Lire, class Reponse = std::invoke_result_t<Lire, Fenetre &>>
Reponse executer(Fenetre *fenetre, Lire lire, Reponse sans_reponse = Reponse())
{
    const QPointer<Fenetre> f(fenetre);
    f->exec();
    const Reponse r = f ? lire(*f) : sans_reponse;
    delete f;
    return r;
}

class SansFermeture;
class BarreTitre;

class PetitDialogue : public QDialog
{
    Q_OBJECT
public:
    enum class Cadre {
        sans_bord,      // no border, no title bar
        bord_sans_titre, // a fixed border without a title bar
        titre,          // a title bar without close, minimise or maximise button
    };
    explicit PetitDialogue(Cadre cadre, QWidget *parent = nullptr);
    ~PetitDialogue() override;

    // Closes the window from one of its own buttons.
    void fermer(int code = QDialog::Accepted);
    // Lets the next close through (a button that closes with accept/reject).
    void autoriser_fermeture();
    // Gives the window a title bar (still without close box).
    void montrer_titre();

    // Top of the controls' area in window coordinates: the caption bar's
    // height once a window with a caption has been shown, else 0. A window
    // that paints or reads the mouse on itself at design coordinates shifts
    // by it.
    int haut_client() const;
    // The caption bar of a window with a caption (nullptr without one).
    QWidget *barre_titre() const;
    // The caption as its bar draws it: the title, cut short with an ellipsis
    // when the bar is narrower than the title (empty without a caption bar).
    QString titre_affiche() const;
    // The window's width that shows its whole title in its caption bar.
    int largeur_titre_entier() const;
    // The picture of the controls' area alone, without the caption bar and
    // the border that go with it (what a printed copy of the window shows).
    QImage image_client();

    void setVisible(bool visible) override;

protected:
    bool event(QEvent *e) override;

private:
    void ajouter_barre();
    void placer_sous_barre();
    void centrer_sur_ouvrant();

    SansFermeture *m_sans_fermeture;
    QWidget *m_bordure = nullptr;
    BarreTitre *m_barre = nullptr;
    QWidget *m_client = nullptr; // the controls, under the caption bar
    // The window stands where centrer_sur_ouvrant put it (not where its load
    // or its caller did): it is centred again at every showing.
    bool m_place_automatique = false;
};

} // namespace plateforme
