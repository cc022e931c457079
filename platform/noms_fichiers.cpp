#include "noms_fichiers.h"

#include "cp1252.h"

#include <cerrno>

namespace plateforme {

QString refus_nom_fichier(const QString &nom)
{
    const QString regle = QStringLiteral("Ce nom ne peut pas être utilisé : il ne doit contenir ni « .. », "
                                         "ni caractère de contrôle, ni aucun des caractères \\ / : * ? \" < > |");
    // The message names the character at fault, so that the pupil or the
    // teacher knows what to type instead.
    for (const QChar c : nom) {
        const char16_t u = c.unicode();
        if (u < 32 || u == 127)
            return regle + QStringLiteral(" (ici : un caractère de contrôle).");
        if (QStringLiteral("\\/:*?\"<>|").contains(c))
            return regle + QStringLiteral(" (ici : « %1 »).").arg(c);
        if (code_cp1252(c) == '?')
            return QStringLiteral("Ce nom ne peut pas être utilisé : la lettre « %1 » ne peut pas être "
                                  "enregistrée dans les fichiers du programme.")
                .arg(c.isSurrogate() ? nom.mid(nom.indexOf(c), 2) : QString(c));
    }
    if (nom.contains(QStringLiteral("..")))
        return regle + QStringLiteral(" (ici : « .. »).");
    return QString();
}

QString cause_erreur_fichier(int e)
{
    switch (e) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG: // the size allowed to this program's files
        return QStringLiteral("disque plein");
    case EROFS:
        return QStringLiteral("dossier protégé en écriture");
    case EACCES:
    case EPERM:
        // Linux says the same for a protected file and a protected folder.
        return QStringLiteral("dossier ou fichier protégé en écriture");
    case EBUSY:
        // Not a lock: a rename refused because a name is in use by the
        // system (a file mounted there) or, on a network share, because
        // another program holds the file open.
        return QStringLiteral("fichier occupé par le système ou par un autre programme");
    case EAGAIN:
    case ETXTBSY:
    case EDEADLK:
    case ENOLCK:
        return QStringLiteral("fichier verrouillé par un autre poste");
    case ENOENT:
        return QStringLiteral("fichier introuvable");
    case ENOTDIR:
        return QStringLiteral("dossier introuvable");
    case EISDIR:
        return QStringLiteral("un dossier porte ce nom");
    case EEXIST:
        return QStringLiteral("un fichier porte déjà ce nom");
    case ENAMETOOLONG:
        return QStringLiteral("nom de fichier trop long");
    case ESTALE:
        return QStringLiteral("fichier supprimé ou remplacé sur un autre poste");
    case EMFILE:
    case ENFILE:
        return QStringLiteral("trop de fichiers ouverts");
    case EIO:
        return QStringLiteral("erreur du disque ou du réseau");
    default:
        return QStringLiteral("erreur du système n° %1").arg(e);
    }
}

} // namespace plateforme
