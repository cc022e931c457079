#pragma once
// motpasse: the masked input box of the teacher password and the pupil code.
#include "dialogues_fenetres.h"

class QLabel;
class QLineEdit;
class QPushButton;

class motpasse : public dialogues_prof::CadreDialogue
{
    Q_OBJECT
public:
    explicit motpasse(QWidget *parent = nullptr);
    // The typed text when Ok or Enter closed the window; empty otherwise,
    // so that no other way out can pass a check.
    QString texte_saisi() const { return m_valide ? m_saisie : QString(); }
    bool valide() const { return m_valide; }

    QLabel *Label1;
    QLineEdit *saisie_mp;
    QPushButton *Commande1;

private:
    void valider();
    QString m_saisie;
    bool m_valide = false;
};
