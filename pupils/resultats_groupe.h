#pragma once
// The group results list, "resultats_groupe": every pupil of the current
// group with mean speed (words an hour), mean comprehension and efficiency,
// one pupil a line in fixed-width columns, sorted by name; printed in
// columns and pages. It reads the group file and writes nothing to it.
#include "core/echelle.h"
#include "core/etat.h"
#include "core/liste_textes.h"
#include "platform/petit_dialogue.h"

#include <QStringList>

class ListeTriee;
class QLabel;
class QPushButton;

namespace eleves_groupes {

// One line: the 20-character name, then speed and comprehension each as a
// number with its leading blank filled with blanks to 8 characters, then the
// efficiency with its leading blank.
QString ligne_resultats(const core::FicheEleve &f);

// The lines of the used records of a group file, in file order (the list
// sorts them). False (message shown) when the file cannot be read; a
// missing file is not made again: the user is told the group is gone and
// the list stays empty.
bool lignes_resultats_groupe(const QString &groupe, core::ListeTextes &lignes);

// Prints the lines under the group's title and heading: a column that
// reaches 5 rows above the page bottom goes on in a column further right,
// or on a new page when that one would not fit. False (message shown) when
// nothing could be printed.
bool imprimer_resultats_groupe(const QStringList &lignes, const QString &groupe);

// Entry of the table of windows: the list of the current group, shown modally.
void afficher_resultats_groupe();

} // namespace eleves_groupes

class resultats_groupe : public plateforme::PetitDialogue
{
    Q_OBJECT
public:
    // The load: scaled, the group file read into the list, nombre_eleves set.
    explicit resultats_groupe(QWidget *parent = nullptr);

    ListeTriee *liste_eleves = nullptr;
    QLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr;
    QPushButton *Command2 = nullptr; // Imprimer
    QPushButton *Command1 = nullptr; // Ok

    void imprimer();
    void fermer();

private:
};
