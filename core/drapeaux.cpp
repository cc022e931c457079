#include "drapeaux.h"
#include "dialogues.h"
#include "erreurs_fichier.h"
#include "etat.h"
#include "fichier_groupe.h"

#include "platform/dossiers.h"
#include "platform/enregistrements.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace core {

namespace {

// The flag this program holds: its path (the descriptor is etat().fichier_drapeau).
QString &chemin_tenu()
{
    static QString c;
    return c;
}

constexpr int64_t DEBUT_ENREGISTREMENT_2 = TAILLE_DRAPEAU;

QByteArray encoder(const QString &chemin) { return QFile::encodeName(chemin); }

bool existe(const QString &chemin)
{
    struct stat st;
    return ::stat(encoder(chemin).constData(), &st) == 0;
}

bool ecrire_a(int fd, int64_t position, const QByteArray &b)
{
    return plateforme::ecrire_plage(fd, position, b.constData(), b.size());
}

bool lire_a(int fd, int64_t position, QByteArray &b)
{
    b = QByteArray(TAILLE_DRAPEAU, '\0');
    ssize_t r;
    do {
        r = ::pread(fd, b.data(), TAILLE_DRAPEAU, position);
    } while (r < 0 && errno == EINTR);
    return r >= 0;
}

// Another program's flag file, opened without following a link; O_NONBLOCK:
// a FIFO put in the flags folder must not hang the program.
int ouvrir_drapeau_autre(const QString &chemin)
{
    return ::open(encoder(chemin).constData(), O_RDWR | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
}

// Only a regular file can be a flag.
bool fichier_ordinaire(int fd)
{
    struct stat st;
    return ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
}

void message_occupe()
{
    const QString langue = etat().langue;
    QString texte;
    if (langue == QStringLiteral("Français"))
        texte = QStringLiteral("Cet élève est entrain de travailler! ");
    else if (langue == QStringLiteral("Deutsch"))
        texte = QStringLiteral("Dieser Schüler arbeitet!");
    else if (langue == QStringLiteral("Italiano"))
        texte = QStringLiteral("Questo alunno lavora!");
    else if (langue == QStringLiteral("Española"))
        texte = QStringLiteral("Este alumno trabaja!");
    else
        texte = QStringLiteral("This pupil is working!");
    boite_message(QStringLiteral("\r") + texte);
}

} // namespace

// Deleted while still locked, then closed: nobody can take a file on its way out.
void liberer_drapeau_tenu()
{
    Etat &e = etat();
    if (e.fichier_drapeau >= 0) {
        if (!chemin_tenu().isEmpty() && plateforme::meme_fichier(e.fichier_drapeau, chemin_tenu()))
            ::unlink(encoder(chemin_tenu()).constData());
        ::close(e.fichier_drapeau);
    }
    e.fichier_drapeau = -1;
    chemin_tenu().clear();
}

namespace {

// One attempt at holding the flag file; -1 when another holder has it, 0 when
// held, 1 when the file changed under us (deleted by its holder) and the claim
// must start again, -2 when the file itself cannot be opened or written
// (erreur then holds the system error).
int tenter(const QString &chemin, bool nouveau, int &erreur)
{
    Etat &e = etat();
    const int fd = ::open(encoder(chemin).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0) {
        erreur = errno;
        return -2;
    }
    // The lock decides: a holder elsewhere keeps record 2 locked.
    if (!plateforme::verrouiller_plage(fd, DEBUT_ENREGISTREMENT_2, TAILLE_DRAPEAU)) {
        ::close(fd);
        return -1;
    }
    if (!plateforme::meme_fichier(fd, chemin)) {
        ::close(fd);
        return 1;
    }
    const QByteArray enr = enregistrement_drapeau();
    bool ok;
    if (nouveau) {
        ok = ecrire_a(fd, 0, enr) && ecrire_a(fd, DEBUT_ENREGISTREMENT_2, enr);
    } else {
        QByteArray r1, r2;
        if (!lire_a(fd, 0, r1)) {
            // An unreadable flag is dropped so that the next claim starts afresh
            // (we hold its lock, so nobody else is using it).
            ::unlink(encoder(chemin).constData());
            ::close(fd);
            return -1;
        }
        ok = lire_a(fd, DEBUT_ENREGISTREMENT_2, r2) && ecrire_a(fd, DEBUT_ENREGISTREMENT_2, r2);
    }
    if (!ok) {
        erreur = errno;
        ::close(fd);
        return -2;
    }
    e.fichier_drapeau = fd;
    chemin_tenu() = chemin;
    return 0;
}

} // namespace

QString chemin_drapeau(const QString &eleve, const QString &groupe)
{
    // The folder may have come from a Windows machine as "Flags" or "FLAGS".
    return plateforme::chemin_sans_casse(etat().dossier_programme, QStringLiteral("flags")) + u'/' + eleve.trimmed()
           + base_groupe(groupe) + QStringLiteral(".flg");
}

QByteArray enregistrement_drapeau()
{
    QByteArray b(TAILLE_DRAPEAU, '\0');
    plateforme::ecrire_i16(b, 0, 15);
    const QByteArray t("drapeau fichier");
    for (int i = 0; i < t.size(); ++i)
        b[2 + i] = t[i];
    return b;
}

QString drapeau_tenu() { return chemin_tenu(); }

int16_t poser_drapeau(const QString &eleve, const QString &groupe)
{
    Etat &e = etat();
    const int16_t sauter = e.sauter_drapeau;
    e.sauter_drapeau = 0;
    liberer_drapeau_tenu();

    const QString chemin = chemin_drapeau(eleve, groupe);
    // A name that cannot be a file name can never be held.
    const QString refus = refus_nom_fichier(eleve.trimmed() + base_groupe(groupe));
    if (!refus.isEmpty()) {
        boite_message(refus);
        return -1;
    }
    for (int essai = 0; essai < 5; ++essai) {
        const bool nouveau = !existe(chemin);
        if (nouveau && sauter == -1)
            return 0;
        int erreur = 0;
        const int r = tenter(chemin, nouveau, erreur);
        if (r == 0)
            return 0;
        if (r == -2) {
            // A flags folder that is missing, read-only or full is not a pupil
            // at work elsewhere: say what is wrong, so the teacher can mend it.
            signaler_echec_fichier(QStringLiteral("Impossible d'ouvrir le fichier de présence de l'élève"), chemin,
                                   erreur);
            return -1;
        }
        if (r < 0)
            break;
    }
    message_occupe();
    return -1;
}

bool effacer_drapeau_libre(const QString &chemin)
{
    if (!existe(chemin))
        return true;
    if (chemin == chemin_tenu())
        return false;
    const int fd = ouvrir_drapeau_autre(chemin);
    if (fd < 0)
        return !existe(chemin);
    bool efface = false;
    if (fichier_ordinaire(fd) && plateforme::verrouiller_plage(fd, DEBUT_ENREGISTREMENT_2, TAILLE_DRAPEAU)
        && plateforme::meme_fichier(fd, chemin))
        efface = ::unlink(encoder(chemin).constData()) == 0;
    ::close(fd);
    return efface;
}

bool eleve_occupe(const QString &eleve, const QString &groupe)
{
    if (!refus_nom_fichier(eleve.trimmed() + base_groupe(groupe)).isEmpty())
        return false;
    const QString chemin = chemin_drapeau(eleve, groupe);
    if (chemin == chemin_tenu())
        return false;
    const int fd = ouvrir_drapeau_autre(chemin);
    if (fd < 0)
        return false;
    // Only a lock held elsewhere tells a pupil at work; closing lets ours go.
    const bool occupe
        = fichier_ordinaire(fd) && !plateforme::verrouiller_plage(fd, DEBUT_ENREGISTREMENT_2, TAILLE_DRAPEAU);
    ::close(fd);
    if (occupe)
        message_occupe();
    return occupe;
}

void effacer_drapeau(const QString &eleve, const QString &groupe)
{
    const QString chemin = chemin_drapeau(eleve, groupe);
    if (!chemin_tenu().isEmpty() && chemin == chemin_tenu()) {
        liberer_drapeau_tenu();
        return;
    }
    if (!refus_nom_fichier(eleve.trimmed() + base_groupe(groupe)).isEmpty())
        return;
    // Not ours: removed only when nobody holds it.
    effacer_drapeau_libre(chemin);
}

bool creer_dossier_drapeaux()
{
    const QString chemin = plateforme::chemin_sans_casse(etat().dossier_programme, QStringLiteral("flags"));
    return QFileInfo(chemin).isDir() || QDir().mkdir(chemin);
}

} // namespace core
