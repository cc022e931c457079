/*
 * Computes the values start-up needs before any window shows: a scale factor from the screen size,
 * a version string with zero-padded minor and revision numbers, and a program folder path ending
 * in a slash. It also sweeps the temporary files that interrupted saves left in the program
 * folder, its direct sub-folders and the edition folder.
 */
#include "demarrage.h"
#include "etat.h"
#include "police.h"

#include "platform/fichiers_texte.h"

#include <QDir>

namespace core {

double calculer_facteur_echelle(const QSize &ecran)
{
    double f = static_cast<double>(ecran.height()) / 7590.0;
    const float rapport = static_cast<float>(static_cast<double>(ecran.width()) / ecran.height());
    // Height 7590 and width 9108 give a ratio of 1.2, so f goes from 1.0 to 0.917. A width of
    // 10120 gives about 1.333, and f stays 1.0.
    if (1.33f > rapport)
        f *= 0.917;
    return f;
}

QString texte_version(int majeure, int mineure, int revision)
{
    return QStringLiteral("%1.%2.%3")
        .arg(majeure)
        .arg(mineure, 2, 10, QLatin1Char('0'))
        .arg(revision, 4, 10, QLatin1Char('0'));
}

QString dossier_programme_depuis(const QString &chemin)
{
    // An empty path becomes "/".
    return chemin.endsWith(u'/') ? chemin : chemin + u'/';
}

void supprimer_sauvegardes_interrompues()
{
    const Etat &e = etat();
    // With no program folder nothing is swept; an empty path would make QDir read the current
    // directory.
    if (e.dossier_programme.isEmpty())
        return;
    QStringList dossiers{e.dossier_programme};
    const QDir programme(e.dossier_programme);
    // Only one level of sub-folders is swept, and symlinked folders are skipped.
    for (const QString &sous : programme.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks))
        dossiers << programme.filePath(sous);
    if (!dossier_edition().isEmpty())
        dossiers << dossier_edition();
    for (const QString &d : std::as_const(dossiers))
        plateforme::supprimer_temporaires_abandonnes(d);
}

} // namespace core
