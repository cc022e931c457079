#pragma once
// The text library picker "bibliotheque": lists the reading texts ("*.txt")
// of the current group's text folder (bibliotheque_groupe = 1) or of the
// program folder, and puts the clicked file name into texte_choisi. The
// caller sets texte_choisi to ".txt" first; ".txt" afterwards means nothing
// was chosen.
#include "core/echelle.h"
#include "platform/petit_dialogue.h"

#include <QStringList>

class QListWidget;
class QPushButton;

// Only a click in the list or "Annuler" closes it: no close box, Escape does
// nothing.
class bibliotheque : public plateforme::PetitDialogue
{
    Q_OBJECT
public:
    // principale: the main window, whose top-left corner places the picker.
    explicit bibliotheque(QWidget *principale = nullptr);

    // The folder listed ("/"-ended) and its texts, in the order shown.
    QString dossier() const { return m_dossier; }
    QStringList fichiers() const;

    QListWidget *File1 = nullptr;
    QPushButton *Command1 = nullptr;

    // A click on entry i: texte_choisi = its name, and the window closes.
    void choisir(int ligne);
    void annuler();

protected:
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    core::MiseEnEchelle m_echelle;
    QString m_dossier;
    bool m_clavier = false;
};

// The folder the library lists: the group's text folder when
// bibliotheque_groupe is 1, else the program folder ("/"-ended).
QString dossier_bibliotheque();
