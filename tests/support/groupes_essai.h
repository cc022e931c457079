#pragma once
// A group file (.qtx) and a group's progression file (.pro) written from their
// records, one after the other in the program's own layout.
#include "core/fichier_groupe.h"
#include "core/resultats.h"
#include "fichiers_essai.h"

#include <QList>

namespace essai {

inline QByteArray octets_groupe(const QList<core::FicheEleve> &fiches)
{
    QByteArray octets;
    for (const core::FicheEleve &f : fiches)
        octets += core::fiche_vers_octets(f);
    return octets;
}

inline void ecrire_groupe(const QString &chemin, const QList<core::FicheEleve> &fiches)
{
    ecrire(chemin, octets_groupe(fiches));
}

inline void ecrire_progression(const QString &chemin, const QList<core::FicheProgression> &fiches)
{
    QByteArray octets;
    for (const core::FicheProgression &f : fiches)
        octets += core::progression_vers_octets(f);
    ecrire(chemin, octets);
}

} // namespace essai
