#pragma once
// dictionn: the word list window. The distinct words of the current text
// with their frequencies, in alphabetical, frequency or length order, in
// capitals or as written; printed in columns or saved as a text file.
#include "core/dictionnaire.h"

#include "platform/petit_dialogue.h"

#include <functional>

class QCheckBox;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace liste_mots {

// Prints the rows in columns under the heading (text name and the order's
// caption, " (+fréquence)" after the alphabetical one) and the totals.
// Empty when printed, else a French message.
QString imprimer(const QStringList &lignes, const QString &ordre, bool alphabetique);

// The rows, one a line ended by CR LF, replacing the file whole.
bool enregistrer(const QString &chemin, const QStringList &lignes);

} // namespace liste_mots

class dictionn : public plateforme::PetitDialogue
{
    Q_OBJECT
public:
    // The load: scaled (interface font; the list in Courier New bold),
    // alphabetical order, capitals on, the lists built.
    explicit dictionn(QWidget *parent = nullptr);

    QRadioButton *Option1, *Option2, *Option3;
    QListWidget *liste3;
    QCheckBox *Check1;
    QLabel *md, *Etiquette1;
    QPushButton *Commande2, *Commande3, *Commande1;

    // The hidden lists Liste1, Liste2, Liste4 and the shown rows.
    const core::ListesDictionnaire &listes() const { return m_listes; }
    QStringList lignes() const { return m_listes.liste3(); }

    // The save dialog: the chosen path, empty when cancelled (tests answer it).
    std::function<QString()> choisir_fichier;

    void clic_ordre(QRadioButton *o);
    void Check1_Click();
    void Commande2_Click();  // print
    void Commande3_Click();  // save
    void Commande1_Click();  // Ok

private:
    void construire(const QString &mode);
    core::ListesDictionnaire m_listes;
};
