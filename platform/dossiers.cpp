/*
 * Resolves the program folder, the shared data folder and installed files. Overrides replace
 * either folder until retablir_dossiers clears them. chercher_fichier_installe tries the data
 * folders first, then the program folder. Through chemin_sans_casse, it matches the file name
 * whatever its case.
 */
#include "dossiers.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

namespace plateforme {
namespace {
// Function-local statics, initialised on first call.
QString &dossier_exe_remplace()
{
    static QString d;
    return d;
}
QString &dossier_donnees_remplace()
{
    static QString d;
    return d;
}
// A separate flag, because an override set to an empty folder still counts: dossier_donnees_commun
// then returns an empty string.
bool &donnees_remplacees()
{
    static bool b = false;
    return b;
}
} // namespace

// An empty override means no override.
QString dossier_executable()
{
    if (!dossier_exe_remplace().isEmpty())
        return dossier_exe_remplace();
    return QCoreApplication::applicationDirPath();
}

QString dossier_donnees_commun()
{
    QString d = donnees_remplacees() ? dossier_donnees_remplace()
                                     : QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    // Any non-empty result ends in '/', so names can be appended directly: "/x/share" becomes
    // "/x/share/".
    if (!d.isEmpty() && !d.endsWith(u'/'))
        d += u'/';
    return d;
}

void remplacer_dossier_executable(const QString &dossier) { dossier_exe_remplace() = dossier; }

void remplacer_dossier_donnees(const QString &dossier)
{
    dossier_donnees_remplace() = dossier;
    donnees_remplacees() = true;
}

void retablir_dossiers()
{
    dossier_exe_remplace().clear();
    dossier_donnees_remplace().clear();
    donnees_remplacees() = false;
}

QString chemin_sans_casse(const QString &dossier, const QString &nom)
{
    QDir d(dossier);
    const QString direct = d.filePath(nom);
    // A name holding a slash, or an exact match, skips the listing. Otherwise the first entry
    // equal ignoring case wins: "LISTE.TXT" finds "liste.txt". If nothing matches, the exact path
    // is returned even though it does not exist.
    if (nom.contains(u'/') || QFileInfo::exists(direct))
        return direct;
    const QStringList entrees = d.entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    for (const QString &e : entrees)
        if (e.compare(nom, Qt::CaseInsensitive) == 0)
            return d.filePath(e);
    return direct;
}

QString chercher_fichier_installe(const QString &relatif)
{
    QStringList dossiers{dossier_donnees_commun()};
    // Tests that point the program at a data folder of their own see
    // nothing of the machine's.
    if (!donnees_remplacees())
        dossiers << QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation);
    // "mots/Liste.txt" splits into "mots/" and "Liste.txt". With no slash, barre is -1, so the
    // subfolder is empty. Only the name is matched without case; the subfolder must match exactly.
    const int barre = relatif.lastIndexOf(u'/');
    const QString sous_dossier = relatif.left(barre + 1);
    const QString nom = relatif.mid(barre + 1);
    // The common data folder comes first and may appear again among the standard locations.
    for (const QString &d : std::as_const(dossiers)) {
        if (d.isEmpty())
            continue;
        const QString chemin = chemin_sans_casse(QDir(d).filePath(sous_dossier), nom);
        if (QFileInfo(chemin).isFile())
            return chemin;
    }
    // The program folder is searched by the bare name, without the subfolder.
    const QString programme = chemin_sans_casse(dossier_executable(), nom);
    if (QFileInfo(programme).isFile())
        return programme;
    // When nothing is found, the result is the path the file would have in the common data folder,
    // which may not exist.
    return dossier_donnees_commun() + relatif;
}

} // namespace plateforme
