#pragma once
// The roster of the current group, kept from the pupil window "changer_eleve":
// adding a pupil, importing a list of names, and the printed list of the
// pupils with their codes. Deleting goes through core::supprimer_eleve.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

namespace eleves_groupes {

// Why a pupil name cannot be used (empty when it can): a name made only of
// blanks, or one that the pupil's flag file name could not carry.
QString refus_nom_eleve(const QString &nom);

// An import file's text: UTF-8 when the bytes are valid UTF-8 (what Linux
// editors write), Windows-1252 otherwise; a byte-order mark is dropped.
QString decoder_liste_eleves(const QByteArray &octets);

// The names of an import file in order, one a line whatever the line ends
// (CR LF, LF, CR alone, or a mix of them), each as typed but for the blanks
// after it (the stored name pads with blanks anyway); empty and blank lines
// give nothing.
QStringList noms_importes(const QString &texte);

enum class IssueAjout {
    ajoute,          // appended with zero results
    refuse,          // not a usable name (message shown)
    deja_enregistre, // a record bears that name already (no message)
    echec            // the group file could not be read or written (message shown)
};

// Appends a pupil `nom` (20 characters) with zero results to the current
// group. The duplicate test is made again while the file is held, so that
// two machines cannot add the same name. fiche_eleve is left as it was.
IssueAjout ajouter_nouvel_eleve(const QString &nom);

// What an import did: the names added, the lines of its report, one per
// name left out, in file order (the name as the file has it, a tab, and the
// reason: in the words of the single add, or the group full), how many of
// them the group limit left out, and whether the write failed.
struct BilanImport {
    int ajoutes = 0;
    QStringList remarques;
    qint64 hors_limite = 0;
    bool echec = false; // nothing added, the cause shown
};

// Adds the names (as noms_importes gives them, each cut and padded to 20
// characters) to the current group as Ajouter would add them one after the
// other, while the group file is held: the file is read once, the names
// checked against it and each other in a hash set (the file's own
// comparison: all 20 characters, case counts), and the group with its new
// records after the old ones takes the file's place in one step, so that
// the group file is at every moment the old one or the new one whole, even
// when the program is stopped half-way. A group deleted meanwhile is not
// brought back. fiche_eleve is left as it was. Shows nothing but a failure.
BilanImport importer_noms(const QStringList &noms);

// The single report of an import, in one box: every name left out beside
// its reason, in file order, in a list under "Ces noms n'ont pas été
// importés :", then the group limit; nothing when every name was added.
void montrer_rapport_import(const BilanImport &bilan);

// One line of the printed list: the 20-character name, " (", the pupil
// code with its leading blank, " )".
QString ligne_code_eleve(const QString &nom, const QString &groupe);

// Prints the list of `noms` (list order) with their codes on the program's
// printer; a full page goes on over the next one. False (message shown) when
// nothing could be printed.
bool imprimer_liste_eleves(const QStringList &noms, const QString &groupe);

// The open-file dialog of the import ("text files (*.txt)"); empty when
// cancelled. Tests put their own answer here.
std::function<QString(QWidget *)> &choisir_liste_eleves();

} // namespace eleves_groupes
