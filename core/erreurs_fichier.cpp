/*
 * Turns an errno into the file error number of a message and shows that message with the
 * platform's cause text.
 */
#include "erreurs_fichier.h"
#include "dialogues.h"
#include "platform/noms_fichiers.h"

#include <cerrno>

namespace core {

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
        // Any errno not listed above, including 0, gives 57.
        return 57;
    }
}

void signaler_echec_fichier(const QString &quoi, const QString &nom, int erreur_systeme)
{
    // The number shown is the mapped one, but the cause text is looked up with the raw errno.
    boite_message(quoi + QStringLiteral(" : ") + nom + QStringLiteral(" (erreur=")
                  + QString::number(numero_erreur_fichier(erreur_systeme)) + QStringLiteral(" : ")
                  + plateforme::cause_erreur_fichier(erreur_systeme) + QStringLiteral(")."));
}

} // namespace core
