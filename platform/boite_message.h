#pragma once
// The plain message box of both programs: a text, an optional exclamation
// icon, and OK, Oui and Non, or OK and Annuler. Like the programs' other
// windows it draws its caption bar itself (the program's title, or none), so
// that no window manager adds buttons to minimise or maximise it; it is
// wide enough for its whole caption, and it stands in the middle of the
// window that opens it.
#include "petit_dialogue.h"
#include "sans_reponse.h"

#include <QStringList>

class QLabel;
class QPushButton;
class QTreeView;

namespace plateforme {

class BoiteMessage : public PetitDialogue
{
    Q_OBJECT
public:
    enum class Boutons { ok, oui_non, ok_annuler };

    BoiteMessage(const QString &titre, const QString &texte, bool exclamation, Boutons boutons,
                 QWidget *parent = nullptr);
    // The OK box with a list under its text, one line a row, and a text after
    // the list (none when empty). However long the list, the box stays on the
    // screen and every line is there to scroll to; the list has the keyboard
    // from the start. A line with a tab shows in two columns, before and
    // after its last tab; copying gives the selected rows' first columns.
    BoiteMessage(const QString &titre, const QString &texte, const QStringList &lignes, const QString &apres,
                 QWidget *parent = nullptr);

    // 1 for OK or Oui, 0 for Non or Annuler (and 0 until a button is pressed).
    int reponse() const { return m_reponse; }
    // Makes Oui the default button of the Oui/Non box (Escape still answers Non).
    void oui_par_defaut();

    QLabel *icone = nullptr; // only with the exclamation icon
    QLabel *texte = nullptr;
    QTreeView *liste = nullptr;     // only the box with a list: one line a row
    QLabel *suite = nullptr;        // only with a text after the list
    QPushButton *ok = nullptr;      // the OK and the OK/Annuler boxes, their default button
    QPushButton *oui = nullptr;     // the Oui/Non box
    QPushButton *non = nullptr;     // the Oui/Non box, its default button unless oui_par_defaut()
    QPushButton *annuler = nullptr; // the OK/Annuler box

private:
    BoiteMessage(const QString &titre, const QString &texte, bool exclamation, Boutons boutons,
                 const QStringList &lignes, const QString &apres, QWidget *parent);
    void repondre(int reponse);
    int m_reponse = 0;
};

// Shows the box (made as a child of its opener) until it closes, deletes it
// and gives its answer: 1 for OK or Oui, 0 for Non or Annuler, SANS_REPONSE
// when the box went with its opener before it was answered.
int executer_boite(BoiteMessage *boite);

} // namespace plateforme
