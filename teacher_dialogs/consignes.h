#pragma once
// consignes: the current group's instructions under a greeting to the
// pupil, read-only, over the whole screen. Opened without waiting by the
// main window's instruction command and its instruction timer.
#include "core/echelle.h"

#include <QString>
#include <QWidget>

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace instructions {

// The instruction file of the current group: its base name followed by
// ".cns", in the program folder (a group name holding a folder part
// names no file).
QString chemin_consignes();
// The file's whole content (Windows-1252); empty when missing or unreadable.
QString lire_consignes();
// "Bonjour , <pupil as stored>" CR LF, then the second line and CR LF: the
// instructions announced, or none when avec_consignes is false.
QString salutation(bool avec_consignes);

} // namespace instructions

class consignes : public QWidget
{
    Q_OBJECT
public:
    // The load: scaled (interface font), greeting and instructions read,
    // consigne_affichee = 1, the main window's Timer1 off.
    explicit consignes(QWidget *parent = nullptr);
    ~consignes() override;

    // Opens a new window over the main window, maximised, without waiting.
    static consignes *afficher(QWidget *parent = nullptr);

    QLabel *Label1;
    QPlainTextEdit *Text1;
    QLabel *Dessin1, *handbis;
    QPushButton *Command1;

    // "fermer": consigne_affichee = 0, and the window goes.
    void Command1_Click();

protected:
    bool eventFilter(QObject *o, QEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    // "fermer" is the only way out: the window manager's close does nothing.
    void closeEvent(QCloseEvent *e) override;

private:
    core::MiseEnEchelle m_echelle;
    bool m_ferme = false;
};
