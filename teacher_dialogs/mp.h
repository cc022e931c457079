#pragma once
// mp: the teacher password change ("saisie d'un nouveau mot de passe"). The
// teacher types the current password, then the new one twice; the new code
// goes into code_professeur and pw.dat.
#include "platform/petit_dialogue.h"

#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;

// The three stages, without a window. Each OK shows its own message through
// the dialog seam when it refuses.
class ChangementMotDePasse
{
public:
    enum class Etape { actuel, nouveau, confirmation };
    enum class Issue {
        refuse_actuel,     // "Mot de passe incorrect!"
        trop_court,        // "mot trop court!"
        erreur_saisie,     // "erreur de saisie"
        etape_suivante,    // the next entry is asked
        enregistre,        // new code in code_professeur and pw.dat
        echec_ecriture,    // pw.dat not written: the old password stays
        ignore             // OK of a stage not reached yet
    };

    // Passwords longer than this are not typed (boxes take at most this many).
    static constexpr int LONGUEUR_MAX = 128;
    static constexpr int LONGUEUR_MIN = 4;

    Etape etape() const { return m_etape; }
    Issue ok_actuel(const QString &texte1);
    Issue ok_nouveau(const QString &texte2);
    Issue ok_confirmation(const QString &texte2, const QString &texte3);

private:
    bool assez_long(const QString &texte) const;
    Etape m_etape = Etape::actuel;
};

class mp : public plateforme::PetitDialogue
{
    Q_OBJECT
public:
    // The load: design size and font (not scaled), centred, first stage only.
    explicit mp(QWidget *parent = nullptr);

    QLabel *Label1, *Label2, *Label3;
    QLineEdit *Text1, *Text2, *Text3;
    QPushButton *Command2, *Command4, *Command3, *Command1;

    const ChangementMotDePasse &etapes() const { return m_etapes; }

    void Command2_Click();  // OK of the current password
    void Command3_Click();  // OK of the new password
    void Command1_Click();  // OK of the second entry: stores
    void Command4_Click();  // Annuler

private:
    ChangementMotDePasse m_etapes;
};
