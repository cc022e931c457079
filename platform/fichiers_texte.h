#pragma once
// Text files as the Windows machines write them: Windows-1252, CR LF lines.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>

namespace plateforme {

// The field reader of list and settings files: a field ends at a comma or a
// line end, blanks around it are removed, a field in double quotes is taken
// without them, an empty line gives an empty field.
class LecteurChamps
{
public:
    explicit LecteurChamps(const QByteArray &octets);
    bool fin() const;
    QString champ();
    // Number read from the next field (0 when it holds none).
    double nombre();

private:
    QString m_texte;
    int m_pos = 0;
};

// The number a person reads in a text: leading digits, an optional sign and
// decimal point, anything after them ignored; no number gives 0.
double valeur_numerique(const QString &texte);

// A number written into text for people: a leading blank when >= 0.
QString nombre_pour_gens(qint64 n);
QString nombre_pour_gens(double x);

// Whole file as bytes; false when it cannot be read.
bool lire_fichier(const QString &chemin, QByteArray &octets);
// The same for a file that cannot hold more than taille_max bytes (a settings
// file): a larger one is refused without being read.
bool lire_fichier(const QString &chemin, QByteArray &octets, qint64 taille_max);
// Replaces the file in one step (temporary file in the same folder, then rename).
// A new file gets the permissions the process's mask allows; a replaced file
// keeps its own, and its group where the account may give it (every file
// of the shared folder stays with the group that shares it). On failure
// *erreur is set to the system's error number.
bool remplacer_fichier(const QString &chemin, const QByteArray &octets, int *erreur = nullptr);

// Writes a file that must not exist yet: it appears whole under its name or
// not at all. *erreur is set to EEXIST when a file of that name appeared.
// droits: the new file's permissions; -1 gives what the process's mask allows.
bool creer_fichier_entier(const QString &chemin, const QByteArray &octets, int *erreur = nullptr,
                          int droits = -1);

// Temporary files of the two functions above are hidden files named
// ".<name>.pyxtmp.<6 characters>" beside their target; the writer holds a
// lock on its temporary file while it lives, taken, with the file's group
// and rights given, before the file has its name where the file system
// allows. Removes those left in a folder by an
// interrupted save: only files whose lock could be taken and that were not
// written in the last ten minutes, so a save running on another machine
// keeps its file. Returns how many were removed.
int supprimer_temporaires_abandonnes(const QString &dossier);

// Tests: called by every save of the two functions above once its temporary
// file is made and before it is locked; empty in the program. A test holds
// a save there to run a start-up cleanup at that very point.
std::function<void()> &avant_verrou_temporaire();
// Tests: called, with the target's path and the open temporary file, by
// every save that makes its temporary file without a name, once the file
// is locked and just before it is given its name; empty in the program.
std::function<void(const QString &, int)> &avant_nom_temporaire();
// Tests: called by both functions above with the target's path and the
// temporary file's name, all its bytes written, just before the temporary
// file takes the target's place (renamed over it, or linked to its name);
// empty in the program.
std::function<void(const QString &, const QByteArray &)> &avant_mise_en_place();
// Tests: true makes the saves go the way of a file system that makes no
// nameless file (a network share): the temporary file is made under its
// name, then locked.
bool &sans_fichier_anonyme();

// Lines joined with CR LF, each ended by it.
QByteArray lignes_crlf(const QStringList &lignes);

} // namespace plateforme
