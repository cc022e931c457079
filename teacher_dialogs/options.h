#pragma once
// options: the preferences window ("Préférences"). The teacher changes the
// two protections, the options of three exercises, the external list of
// "Mots identiques", the instructions at start and the default group; OK
// with the teacher password writes passe.dat, consigne.dat, traduc.dat and
// defaut.dat and applies them.
#include "core/echelle.h"
#include "platform/petit_dialogue.h"

#include <QStringList>
#include <array>
#include <cstdint>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QWidget;

namespace preferences {

// What the window's controls say.
struct Choix {
    bool code_eleve = false;        // Coche2
    bool modification_protegee = false; // Check1
    bool competition = false;       // Check2
    bool corrections = false;       // Check3
    bool anagrammes = true;         // Option1 (else Option2)
    int liste_intrus = 1;           // Option3..Option6 = 1..4
    bool consignes = false;         // Check4
    bool liste_externe = false;     // Check5
    QString groupe;                 // gr_def
};

// The controls as the load sets them from the program state.
Choix choix_depuis_etat();

// passe.dat records 1..7 (index 0 unused) for these choices.
std::array<int16_t, 8> valeurs_enregistrements(const Choix &c);

// Writes the four files, each replaced whole, and applies in memory what
// each file written now holds (a file that could not be written leaves its
// settings as they were, so memory and files agree). Gives the names of the
// files not written. Enables or disables "modifier" when passe.dat was written,
// and the instruction entry "menu_consigne" when consigne.dat was.
QStringList enregistrer(const Choix &c);

// French message for files that could not be written; empty when none.
QString message_echec(const QStringList &fichiers);

// The group files of the program folder that defaut.dat can name and read
// back whole (no comma, quote, blank at either end or path), French order.
QStringList groupes_proposes();

// The odd-word-out list of option n (2..4): "listea.itr", "listeb.itr", "listec.itr".
QString fichier_liste_intrus(int n);
// True when that list opens for reading in the program folder.
bool liste_intrus_lisible(int n);
// The message shown when it does not.
QString message_liste_absente(int n);

} // namespace preferences

class options : public plateforme::PetitDialogue
{
    Q_OBJECT
public:
    // The load: scaled by facteur_options (design fonts), centred, the
    // instruction timer stopped, the settings files read, the controls set.
    explicit options(QWidget *parent = nullptr);

    QLabel *Etiquette1, *Label4, *Label9, *Label7, *Label6, *Label11, *Label2, *Label10;
    QCheckBox *Coche2, *Check1, *Check2, *Check3, *Check4, *Check5;
    QGroupBox *Frame2, *Frame1;
    QWidget *Picture1, *Picture2;
    QRadioButton *Option1, *Option2, *Option3, *Option4, *Option5, *Option6;
    QLabel *Etiquette2;
    QLineEdit *Texte1;
    QPushButton *Commande1;
    QLabel *gr_def;
    QListWidget *File1;

    // The controls as they stand.
    preferences::Choix choix() const;
    // True when a click has shown the password box.
    bool mot_de_passe_demande() const;

    // Click handlers (the teacher's clicks call them; tests too).
    void clic_case(QCheckBox *c);
    void clic_option(QRadioButton *o);
    void clic_fichier(int ligne);
    void Commande1_Click();

private:
    void montrer_mot_de_passe(bool avec_libelle = true);
    core::MiseEnEchelle m_echelle;
};
