#pragma once
// aff_saisie: a prompt with a one-line text box and an OK button.
#include "dialogues_fenetres.h"
#include "platform/etiquette_coupee.h"

class QLabel;
class QLineEdit;
class QPushButton;

class aff_saisie : public dialogues_prof::CadreDialogue
{
    Q_OBJECT
public:
    explicit aff_saisie(QWidget *parent = nullptr);
    // The text exactly as typed when OK was pressed; empty until then.
    QString texte_saisi() const { return m_saisie; }

    plateforme::EtiquetteCoupee *Label1;
    QLineEdit *Text1;
    QPushButton *Command1;
    QLabel *Image1;

private:
    QString m_saisie;
};
