#include "erreurs_fichier.h"
#include "dialogues.h"
#include "platform/noms_fichiers.h"

#include <cerrno>

namespace core {

using plateforme::cause_erreur_fichier;

int numero_erreur_fichier(int e)
{
    switch (e) {
    case ENOENT:
        return 53;
    case ENOTDIR:
        return 76;
    case EACCES:
    case EPERM:
    case EAGAIN:
    case EBUSY:
    case ETXTBSY:
        return 70;
    case ENOSPC:
    case EDQUOT:
        return 61;
    case EROFS:
    case EISDIR:
    case ENAMETOOLONG:
        return 75;
    case EEXIST:
        return 58;
    default:
        return 57;
    }
}

namespace {

QString cause_du_numero(int numero)
{
    switch (numero) {
    case 53:
        return cause_erreur_fichier(ENOENT);
    case 76:
        return cause_erreur_fichier(ENOTDIR);
    case 61:
        return cause_erreur_fichier(ENOSPC);
    case 70:
        return QStringLiteral("accès refusé ou fichier verrouillé par un autre poste");
    case 75:
        return QStringLiteral("dossier protégé en écriture ou nom de fichier impossible");
    case 58:
        return cause_erreur_fichier(EEXIST);
    default:
        return QStringLiteral("erreur du disque");
    }
}

void montrer(const QString &quoi, const QString &nom, int numero, const QString &cause)
{
    boite_message(quoi + QStringLiteral(" : ") + nom + QStringLiteral(" (erreur=") + QString::number(numero)
                  + QStringLiteral(" : ") + cause + QStringLiteral(")."));
}

} // namespace

void signaler_echec_fichier(const QString &quoi, const QString &nom, int erreur_systeme)
{
    montrer(quoi, nom, numero_erreur_fichier(erreur_systeme), cause_erreur_fichier(erreur_systeme));
}

void signaler_erreur_fichier(const QString &quoi, const QString &nom, int numero)
{
    montrer(quoi, nom, numero, cause_du_numero(numero));
}

} // namespace core
