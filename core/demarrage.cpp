#include "demarrage.h"

namespace core {

double calculer_facteur_echelle(const QSize &ecran)
{
    double f = static_cast<double>(ecran.height()) / 7590.0;
    const float rapport = static_cast<float>(static_cast<double>(ecran.width()) / ecran.height());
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
    return chemin.endsWith(u'/') ? chemin : chemin + u'/';
}

} // namespace core
