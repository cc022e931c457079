#include "installation.h"
#include "etat.h"

#include "dialogues.h"

#include "platform/cp1252.h"
#include "platform/dossiers.h"
#include "platform/fichiers_texte.h"

#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <cerrno>
#include <cstring>

namespace core {

namespace {
const QString NOM = QStringLiteral("installation.dat");
const QString CLE_CODE = QStringLiteral("code_professeur_initial");
const QString CLE_VALEUR = QStringLiteral("valeur_installation");

// A sign, then one to ten digits; checked character by character, since the
// program reads it at every start.
bool forme_entier32(const QString &t)
{
    qsizetype i = !t.isEmpty() && (t[0] == u'-' || t[0] == u'+') ? 1 : 0;
    const qsizetype chiffres = t.size() - i;
    if (chiffres < 1 || chiffres > 10)
        return false;
    for (; i < t.size(); ++i)
        if (t[i] < u'0' || t[i] > u'9')
            return false;
    return true;
}

bool entier32(const QString &texte, int32_t &v)
{
    const QString t = texte.trimmed();
    if (!forme_entier32(t))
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

bool ecrire_installation(const QString &dossier, const QString &mot_de_passe, QString *message)
{
    auto refus = [message](const QString &texte) {
        if (message)
            *message = texte;
        return false;
    };
    static const QRegularExpression ascii(QStringLiteral("^[ -~]+$"));
    if (!ascii.match(mot_de_passe).hasMatch())
        return refus(QStringLiteral("Le mot de passe initial doit être fait de lettres, chiffres et signes sans accent."));
    // coder_mot_de_passe also leaves the code in the program-wide state; the
    // setup runs alone, the program is not there to mind.
    const int32_t code = coder_mot_de_passe(mot_de_passe);
    if (code <= 0)
        return refus(QStringLiteral("Ce mot de passe ne peut pas servir : choisissez-en un plus court."));

    const QString cible = plateforme::chemin_sans_casse(dossier, NOM);
    if (QFileInfo::exists(cible))
        return true;
    const int valeur = 1000 + static_cast<int>(QRandomGenerator::system()->bounded(9000));
    const QByteArray octets = "# Installation settings of this program folder\r\n"
                              + CLE_CODE.toLatin1() + '=' + QByteArray::number(code) + "\r\n"
                              + CLE_VALEUR.toLatin1() + '=' + QByteArray::number(valeur) + "\r\n";

    // Created whole or not at all: a second setup running at the same time,
    // or an interruption, never leaves a half-written file, and a file that
    // appeared meanwhile is kept. Readable by every account that runs the
    // program, whatever the mask of the account that sets it up.
    int erreur = 0;
    if (plateforme::creer_fichier_entier(cible, octets, &erreur, 0644) || erreur == EEXIST)
        return true;
    return refus(QStringLiteral("Impossible d'écrire le fichier d'installation %1 : %2")
                     .arg(cible, QString::fromLocal8Bit(strerror(erreur))));
}

} // namespace core
