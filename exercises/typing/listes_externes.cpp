/*
 * Derives the names and paths of a text's three external word lists, and turns a list file's
 * fields into the blank-framed lower-case form that dans_liste_mots_outils matches whole words
 * against.
 */
#include "listes_externes.h"

#include "core/etat.h"
#include "core/texte.h"
#include "exercises/cadre/liste_flash.h"
#include "platform/fichiers_texte.h"

namespace saisie {

QString base_nom_texte(const QString &nom_texte)
{
    // A name of four characters or fewer has no base; e.g. "conte.txt", nine characters, gives
    // "conte".
    if (nom_texte.size() <= 4)
        return QString();
    return nom_texte.left(nom_texte.size() - 4);
}

QString nom_liste_externe(int n)
{
    const QString base = base_nom_texte(core::etat().nom_texte_courant);
    // An n outside 1..3, or a text name without a base, gives no list.
    if (base.isEmpty() || n < 1 || n > 3)
        return QString();
    return base + QStringLiteral(".da") + QString::number(n);
}

QString chemin_liste_externe(int n)
{
    if (nom_liste_externe(n).isEmpty())
        return QString();
    return cadre::chemin_liste_du_texte(QStringLiteral(".da") + QString::number(n));
}

QString liste_depuis_octets(const QByteArray &octets)
{
    plateforme::LecteurChamps lecteur(octets);
    QString liste;
    while (!lecteur.fin()) {
        const QString champ = lecteur.champ();
        // Empty fields, lone carriage returns and single blanks are dropped.
        if (champ.isEmpty() || champ == QLatin1String("\r") || champ == QLatin1String(" "))
            continue;
        liste += QStringLiteral(" ") + core::en_minuscules(champ);
    }
    // The closing blank frames the last word, so every word reads " word "; a file with no word
    // gives " ".
    liste += QStringLiteral(" ");
    return liste;
}

bool lire_liste_externe(const QString &chemin, QString &liste)
{
    QByteArray octets;
    if (chemin.isEmpty() || !plateforme::lire_fichier(chemin, octets))
        return false;
    liste = liste_depuis_octets(octets);
    return true;
}

} // namespace saisie
