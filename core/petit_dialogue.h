#pragma once
// The base of the program's small windows (shown modally): no close box (nor
// minimising, whatever the window manager offers), so Escape and
// the window manager's close do nothing until one of the window's own buttons
// closes it with fermer(); and, unless its load placed it, the window stands
// in the middle of the window that opens it at every showing.
#include <QDialog>

namespace core {

class SansFermeture;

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

protected:
    void showEvent(QShowEvent *e) override;

private:
    SansFermeture *m_sans_fermeture;
};

} // namespace core
