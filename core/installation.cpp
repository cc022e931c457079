#include "installation.h"
#include "etat.h"

#include "platform/cp1252.h"
#include "platform/dossiers.h"
#include "platform/fichiers_texte.h"

#include <QFileInfo>
#include <QRegularExpression>

namespace core {

namespace {
const QString NOM = QStringLiteral("installation.dat");
const QString CLE_CODE = QStringLiteral("code_professeur_initial");
const QString CLE_VALEUR = QStringLiteral("valeur_installation");

bool entier32(const QString &texte, int32_t &v)
{
    static const QRegularExpression forme(QStringLiteral("^[-+]?\\d{1,10}$"));
    const QString t = texte.trimmed();
    if (!forme.match(t).hasMatch())
        return false;
    bool ok = false;
    const qlonglong n = t.toLongLong(&ok);
    if (!ok || n < INT32_MIN || n > INT32_MAX)
        return false;
    v = static_cast<int32_t>(n);
    return true;
}
} // namespace

QString chemin_installation()
{
    return plateforme::chemin_sans_casse(etat().dossier_programme, NOM);
}

bool analyser_installation(const QByteArray &octets, ReglagesInstallation &r)
{
    const QString texte = plateforme::depuis_cp1252(octets);
    bool code_vu = false, valeur_vue = false;
    ReglagesInstallation lu;
    for (QString ligne : texte.split(u'\n')) {
        ligne = ligne.trimmed();
        if (ligne.isEmpty() || ligne.startsWith(u'#'))
            continue;
        const int egal = ligne.indexOf(u'=');
        if (egal < 0)
            return false;
        const QString cle = ligne.left(egal).trimmed();
        const QString valeur = ligne.mid(egal + 1);
        if (cle == CLE_CODE && !code_vu) {
            if (!entier32(valeur, lu.code_professeur_initial))
                return false;
            code_vu = true;
        } else if (cle == CLE_VALEUR && !valeur_vue) {
            if (!entier32(valeur, lu.valeur_installation))
                return false;
            valeur_vue = true;
        } else {
            return false;
        }
    }
    // A code of 0 or below is no typed password's code but the empty one's:
    // it would open the teacher's commands to anybody.
    if (!code_vu || !valeur_vue || lu.code_professeur_initial <= 0)
        return false;
    r = lu;
    return true;
}

bool lire_installation(QString *message)
{
    const QString chemin = chemin_installation();
    QByteArray octets;
    ReglagesInstallation r;
    if (!QFileInfo::exists(chemin)) {
        if (message)
            *message = QStringLiteral("Le fichier d'installation « installation.dat » est introuvable dans le "
                                      "dossier du programme :\n%1\n\nLe programme doit être installé avant "
                                      "sa première utilisation. Il va se fermer.")
                           .arg(etat().dossier_programme);
        return false;
    }
    if (!plateforme::lire_fichier(chemin, octets) || !analyser_installation(octets, r)) {
        if (message)
            *message = QStringLiteral("Le fichier d'installation « installation.dat » du dossier du programme "
                                      "est illisible ou endommagé :\n%1\n\nRefaites l'installation du "
                                      "programme. Il va se fermer.")
                           .arg(chemin);
        return false;
    }
    Etat &e = etat();
    e.code_professeur_defaut = r.code_professeur_initial;
    e.valeur_installation = r.valeur_installation;
    return true;
}

} // namespace core
