/*
 * Builds the path of a list file kept beside the current text, and reads the flashed-words list
 * from it, also copying its ten words into the shared state.
 */
#include "liste_flash.h"

#include "core/etat.h"
#include "platform/dossiers.h"
#include "platform/fichiers_texte.h"

namespace cadre {

QString chemin_liste_du_texte(const QString &extension)
{
    const core::Etat &e = core::etat();
    // The last four characters are taken as the text's extension, so a name of four or fewer
    // leaves nothing to build on. Example: "conte.txt" gives "conte" + ".fsh".
    if (e.nom_texte_courant.size() <= 4)
        return QString();
    const QString nom = e.nom_texte_courant.left(e.nom_texte_courant.size() - 4) + extension;
    QString dossier = e.dossier_programme;
    // The group's folder name is likewise its name less its last four characters, looked up in the
    // program folder.
    if (e.bibliotheque_groupe == 1 && e.groupe_courant.size() > 4) {
        const QString groupe = e.groupe_courant.left(e.groupe_courant.size() - 4);
        dossier = plateforme::chemin_sans_casse(e.dossier_programme, groupe) + QStringLiteral("/");
    }
    return plateforme::chemin_sans_casse(dossier, nom);
}

QStringList mots_liste_flash(const QByteArray &octets)
{
    constexpr int nombre_mots = 10;
    plateforme::LecteurChamps lecteur(octets);
    QStringList mots;
    // Reading stops at ten fields even when the file holds more.
    while (!lecteur.fin() && mots.size() < nombre_mots)
        mots << lecteur.champ();
    if (mots.size() < nombre_mots)
        return {};
    return mots;
}

QStringList lire_liste_flash()
{
    const QString chemin = chemin_liste_du_texte(QStringLiteral(".fsh"));
    QByteArray octets;
    if (chemin.isEmpty() || !plateforme::lire_fichier(chemin, octets))
        return {};
    const QStringList mots = mots_liste_flash(octets);
    if (mots.isEmpty())
        return {};
    QStringList &series = core::etat().series_identiques;
    // Grows the list to at least eleven entries, so that entries 1 to 10 exist; entry 0 is left as
    // it was.
    while (series.size() <= mots.size())
        series << QString();
    for (int i = 0; i < mots.size(); ++i)
        series[i + 1] = mots.at(i);
    return mots;
}

} // namespace cadre
