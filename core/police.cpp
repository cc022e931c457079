/*
 * Finds, reads and writes the interface font name kept in screen.dat. The edition folder comes
 * from the language through nom_dossier_edition. dossier_edition and chemin_police return empty
 * when that folder cannot be built, which makes lire_police keep Arial and enregistrer_police do
 * nothing. lire_police accepts the file's first field only when polices_installees lists it, and
 * tests can swap that list through remplacer_polices_installees.
 */
#include "police.h"
#include "etat.h"

#include "platform/cp1252.h"
#include "platform/dossiers.h"
#include "platform/fichiers_texte.h"

#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGuiApplication>

namespace core {

namespace {
const QString ARIAL = QStringLiteral("Arial");
const QString NOM_FICHIER = QStringLiteral("screen.dat");

QStringList &polices_remplacees()
{
    static QStringList l;
    return l;
}
} // namespace

QString nom_dossier_edition(const QString &langue)
{
    if (langue == QStringLiteral("Français"))
        return QStringLiteral("Pyx32fr");
    if (langue == QStringLiteral("Deutsch"))
        return QStringLiteral("Pyx32ger");
    if (langue == QStringLiteral("English"))
        return QStringLiteral("Pyx32us");
    if (langue == QStringLiteral("Italiano"))
        return QStringLiteral("Pyx32it");
    if (langue == QStringLiteral("Española"))
        return QStringLiteral("Pyx32es");
    return QString();
}

QString dossier_edition()
{
    const Etat &e = etat();
    const QString nom = nom_dossier_edition(e.langue);
    if (e.dossier_donnees.isEmpty() || nom.isEmpty())
        return QString();
    QString d = e.dossier_donnees;
    // The slash is added only when missing, so "/data" and "/data/" both give
    // "/data/ostrade/Pyx32fr/" for Français.
    if (!d.endsWith(u'/'))
        d += u'/';
    return d + QStringLiteral("ostrade/") + nom + u'/';
}

QString police_texte()
{
    const QString &p = etat().police_ecran;
    return p.isEmpty() ? QStringLiteral("Arial") : p;
}

QString chemin_police()
{
    const QString d = dossier_edition();
    return d.isEmpty() ? QString() : plateforme::chemin_sans_casse(d, NOM_FICHIER);
}

QStringList polices_installees()
{
    if (!polices_remplacees().isEmpty())
        return polices_remplacees();
    // Without a QGuiApplication the font database cannot be queried, so the list is empty and
    // lire_police then rejects every stored name, keeping Arial.
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return {};
    return QFontDatabase::families();
}

void remplacer_polices_installees(const QStringList &polices) { polices_remplacees() = polices; }

void lire_police()
{
    Etat &e = etat();
    // Set first so that each early return below leaves Arial in place.
    e.police_ecran = ARIAL;
    const QString chemin = chemin_police();
    if (chemin.isEmpty())
        return;
    QByteArray octets;
    if (!plateforme::lire_fichier(chemin, octets) || octets.isEmpty())
        return;
    plateforme::LecteurChamps lecteur(octets);
    const QString nom = lecteur.champ();
    // An empty first field, or a name not found exactly with its case, keeps Arial; "arial" does
    // not match "Arial".
    if (nom.isEmpty() || !polices_installees().contains(nom, Qt::CaseSensitive))
        return;
    e.police_ecran = nom;
}

void enregistrer_police()
{
    const QString dossier = dossier_edition();
    if (dossier.isEmpty())
        return;
    // A folder that cannot be created ends the call without writing or reporting anything.
    if (!QDir().mkpath(dossier))
        return;
    QString nom = etat().police_ecran;
    plateforme::remplacer_fichier(plateforme::chemin_sans_casse(dossier, NOM_FICHIER),
                                  plateforme::lignes_crlf({nom}));
}

} // namespace core
