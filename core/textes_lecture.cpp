#include "textes_lecture.h"
#include "dialogues.h"
#include "erreurs_fichier.h"
#include "etat.h"

#include "platform/cp1252.h"
#include "platform/dossiers.h"
#include "platform/enregistrements.h"
#include "platform/fichiers_texte.h"
#include "platform/noms_fichiers.h"

#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace core {

namespace {

QString resoudre(const QString &chemin)
{
    // No current folder here: a bare name is looked for in the program folder.
    if (!chemin.contains(u'/'))
        return plateforme::chemin_sans_casse(etat().dossier_programme, chemin);
    return chemin;
}

// "Erreur=" and the failure's number (numero_erreur_fichier), then the file
// and the cause the system gave.
void erreur_ecriture(int numero, const QString &chemin, int erreur_systeme)
{
    boite_message(QStringLiteral("Erreur=") + QString::number(numero) + QStringLiteral(" : le texte n'a pas été "
                                                                                       "enregistré dans ")
                  + chemin + QStringLiteral(" (") + plateforme::cause_erreur_fichier(erreur_systeme) + QStringLiteral(")."));
}

} // namespace

bool charger_texte(const QString &chemin)
{
    Etat &e = etat();
    e.texte_courant.clear();
    QFile f(resoudre(chemin));
    if (!f.open(QIODevice::ReadOnly)) {
        if (chemin.toUpper() != QStringLiteral("INTRO.TXT"))
            boite_message(QStringLiteral("Erreur lors d'une tentative d'ouverture de fichier."));
        return false;
    }
    const qint64 taille = f.size();
    // The limit holds for the text itself: the CR LF the writer adds is not counted.
    qint64 utile = taille;
    if (taille >= 2 && taille <= TAILLE_MAXI_TEXTE + 2) {
        f.seek(taille - 2);
        if (f.read(2) == QByteArray("\r\n"))
            utile = taille - 2;
        f.seek(0);
    }
    if (utile > TAILLE_MAXI_TEXTE) {
        boite_message(e.txt_ce_texte_est_trop_long);
        return false;
    }
    if (taille < TAILLE_MINI_TEXTE)
        boite_message(e.txt_ce_texte_est_tres_court);
    const QByteArray octets = f.readAll();
    if (f.error() != QFile::NoError || octets.size() != taille) {
        if (chemin.toUpper() != QStringLiteral("INTRO.TXT"))
            boite_message(QStringLiteral("Erreur lors d'une tentative d'ouverture de fichier."));
        return false;
    }
    e.texte_courant = plateforme::depuis_cp1252(octets);
    return !e.texte_courant.isEmpty();
}

QString extension_reservee(const QString &chemin)
{
    static const QStringList reservees{".qtx", ".pro", ".xls", ".dat", ".flg", ".cns", ".lim",
                                       ".itr", ".qcm", ".fsh", ".da1", ".da2", ".da3"};
    const QString nom = QFileInfo(chemin).fileName();
    for (const QString &x : reservees)
        if (nom.endsWith(x, Qt::CaseInsensitive))
            return x;
    return QString();
}

bool ecrire_texte(const QString &chemin, const QString &texte)
{
    const QString cible = resoudre(chemin);
    const QByteArray nom = QFile::encodeName(cible);
    const bool existait = QFileInfo::exists(cible);
    if (existait && !boite_question(etat().txt_ecraser_le_fichier_existant))
        return false;

    const QByteArray octets = plateforme::vers_cp1252(texte) + "\r\n";
    if (!existait) {
        // A new text appears in the library whole or not at all, even when
        // the program is stopped in the middle of the save.
        int erreur = 0;
        if (plateforme::creer_fichier_entier(cible, octets, &erreur))
            return true;
        // A missing folder leaves the new file nowhere to go.
        erreur_ecriture(erreur == EEXIST ? 58 : erreur == ENOENT ? 76 : numero_erreur_fichier(erreur), cible,
                        erreur == ENOENT ? ENOTDIR : erreur);
        return false;
    }

    // The whole file is locked while its replacement is written aside and
    // renamed over it, so a machine saving the same text waits its turn and
    // a reader never sees a half-written text.
    const int fd = ::open(nom.constData(), O_RDWR | O_CLOEXEC);
    if (fd < 0) {
        const int erreur = errno;
        erreur_ecriture(erreur == ENOENT ? 53 : numero_erreur_fichier(erreur), cible, erreur);
        return false;
    }
    auto abandon = [&](int erreur) {
        ::close(fd);
        erreur_ecriture(numero_erreur_fichier(erreur), cible, erreur);
        return false;
    };
    if (!plateforme::verrouiller_plage(fd, 0, 0))
        return abandon(EAGAIN);
    if (!plateforme::remplacer_fichier(cible, octets))
        return abandon(errno);
    ::close(fd);
    return true;
}

} // namespace core
