#include "fichier_groupe.h"
#include "dialogues.h"
#include "erreurs_fichier.h"
#include "reglages.h"

#include "platform/cp1252.h"
#include "platform/dossiers.h"
#include "platform/enregistrements.h"
#include "platform/fichiers_texte.h"
#include "platform/noms_fichiers.h"

#include <QAbstractEventDispatcher>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QThread>
#include <array>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace core {

using plateforme::FichierEnregistrements;

QByteArray fiche_vers_octets(const FicheEleve &f)
{
    QByteArray b(TAILLE_FICHE, '\0');
    plateforme::ecrire_nom(b, 0, LARGEUR_NOM, f.nom);
    plateforme::ecrire_i32(b, POS_VITESSE, f.vitesse);
    plateforme::ecrire_i32(b, POS_COMPREHENSION, f.comprehension);
    plateforme::ecrire_i32(b, POS_EFFICACITE, f.efficacite);
    for (int k = 1; k <= 15; ++k) {
        plateforme::ecrire_i16(b, pos_note(k), f.notes[k]);
        plateforme::ecrire_i16(b, pos_freq(k), f.freq[k]);
    }
    return b;
}

FicheEleve fiche_depuis_octets(const QByteArray &octets)
{
    QByteArray b = octets.left(TAILLE_FICHE);
    if (b.size() < TAILLE_FICHE)
        b.append(QByteArray(TAILLE_FICHE - b.size(), '\0'));
    FicheEleve f;
    f.nom = plateforme::lire_nom(b, 0, LARGEUR_NOM);
    f.vitesse = plateforme::lire_i32(b, POS_VITESSE);
    f.comprehension = plateforme::lire_i32(b, POS_COMPREHENSION);
    f.efficacite = plateforme::lire_i32(b, POS_EFFICACITE);
    for (int k = 1; k <= 15; ++k) {
        f.notes[k] = plateforme::lire_i16(b, pos_note(k));
        f.freq[k] = plateforme::lire_i16(b, pos_freq(k));
    }
    return f;
}

void nom_fiche(const char *enregistrement, char16_t *nom)
{
    // The code page once for all its 256 codes: a long group's list decodes
    // thirty thousand names.
    static const std::array<char16_t, 256> page = [] {
        std::array<char16_t, 256> t{};
        for (int c = 0; c < 256; ++c)
            t[size_t(c)] = plateforme::caractere_cp1252(c).unicode();
        return t;
    }();
    for (int i = 0; i < LARGEUR_NOM; ++i)
        nom[i] = page[static_cast<unsigned char>(enregistrement[i])];
}

bool fiche_vide(const FicheEleve &f) { return f.nom.isEmpty() || f.nom.at(0).unicode() == 0; }

QString nom_stocke(const QString &nom)
{
    return nom.left(LARGEUR_NOM).leftJustified(LARGEUR_NOM, u' ');
}

QString base_groupe(const QString &groupe) { return groupe.left(qMax(0, groupe.size() - 4)); }

QString chemin_groupe(const QString &groupe)
{
    const QString g = groupe.isEmpty() ? etat().groupe_courant : groupe;
    return plateforme::chemin_sans_casse(etat().dossier_programme, g);
}

QString refus_nom_fichier(const QString &nom) { return plateforme::refus_nom_fichier(nom); }

QString message_groupe_disparu(const QString &groupe)
{
    return QStringLiteral("Ce groupe n'existe plus : %1. Il a été supprimé, sans doute depuis un autre poste ; "
                          "rien n'y a été enregistré.")
        .arg(groupe);
}

QString message_groupe_defaut_disparu(const QString &groupe)
{
    // Non-breaking spaces inside the quotation marks: a line of the box
    // never ends on a lone mark.
    return QStringLiteral("Le groupe par défaut n'existe plus : %1. Il a sans doute été supprimé depuis un autre "
                          "poste ; le programme s'ouvre sur le groupe %2. Un autre groupe par défaut peut être "
                          "choisi dans «\u00a0%3\u00a0» (menu «\u00a0?\u00a0»).")
        .arg(groupe, GROUPE_INCONNU, etat().txt_preferences);
}

namespace {

bool meme_groupe(const QString &a, const QString &b)
{
    // Group files are found without regard to case.
    return !a.isEmpty() && QString::compare(a, b, Qt::CaseInsensitive) == 0;
}

QString nom_groupe(const QString &groupe) { return groupe.isEmpty() ? etat().groupe_courant : groupe; }

// True while the box that says a group is gone waits for its OK.
bool g_boite_disparu_ouverte = false;

// The note lasts one command of the user: it goes as soon as the program
// waits for the user again, whether in its main window or in a window a
// command opened (a pupil list, where each click on a name is a command of
// its own). The box that says it is the one wait that keeps it: the reads
// that the command chains after the box say nothing more.
void oublier_a_la_prochaine_attente()
{
    static QPointer<QAbstractEventDispatcher> suivi;
    QAbstractEventDispatcher *repartiteur = QAbstractEventDispatcher::instance();
    if (!repartiteur || repartiteur == suivi)
        return;
    suivi = repartiteur;
    QObject::connect(repartiteur, &QAbstractEventDispatcher::aboutToBlock, repartiteur, [] {
        if (!g_boite_disparu_ouverte)
            etat().groupe_disparu_signale.clear();
    });
}

// Says that the group is gone, and notes it for the reads that follow in
// the same command.
void dire_groupe_disparu(const QString &groupe)
{
    etat().groupe_disparu_signale = nom_groupe(groupe);
    oublier_a_la_prochaine_attente();
    const bool autre_boite_ouverte = g_boite_disparu_ouverte;
    g_boite_disparu_ouverte = true;
    boite_message(message_groupe_disparu(nom_groupe(groupe)));
    g_boite_disparu_ouverte = autre_boite_ouverte;
}

} // namespace

void signaler_groupe_disparu(const QString &groupe)
{
    if (!meme_groupe(etat().groupe_disparu_signale, nom_groupe(groupe)))
        dire_groupe_disparu(groupe);
}

QString message_groupe_complet(const QString &groupe, qint64 refuses)
{
    return QStringLiteral("Un groupe ne peut pas compter plus de 32 767 élèves : le groupe %1 est complet, "
                          "%2 n'y %3 pas été %4.")
        .arg(groupe,
             refuses > 1 ? QString::number(refuses) + QStringLiteral(" noms") : QStringLiteral("ce nom"),
             refuses > 1 ? QStringLiteral("ont") : QStringLiteral("a"),
             refuses > 1 ? QStringLiteral("ajoutés") : QStringLiteral("ajouté"));
}

VerrouGroupe::VerrouGroupe(const QString &chemin) : m_fichier(chemin, TAILLE_FICHE)
{
    const QByteArray nom = QFile::encodeName(chemin);
    // About two seconds: another machine holds the file only for one write.
    for (int essai = 0; essai < 80; ++essai) {
        if (!m_fichier.ouvrir(false)) {
            m_erreur = errno;
            return;
        }
        if (m_fichier.verrouiller_tout()) {
            if (plateforme::meme_fichier(m_fichier.descripteur(), chemin))
                return;
            // Deleted while we waited: the lock of a file without a name
            // protects nothing, and what is written there is lost.
            struct stat st;
            if (::stat(nom.constData(), &st) != 0 && errno == ENOENT) {
                m_fichier.fermer();
                m_erreur = ENOENT;
                return;
            }
            // Replaced by a rewrite: the new file is taken instead.
            m_fichier.fermer();
            continue;
        }
        m_fichier.fermer();
        QThread::msleep(25);
    }
    m_erreur = EAGAIN;
}

void VerrouGroupe::signaler(const QString &groupe) const
{
    const QString nom = nom_groupe(groupe);
    if (m_erreur == ENOENT)
        dire_groupe_disparu(nom);
    else if (m_erreur == EAGAIN)
        signaler_echec_fichier(QStringLiteral("Le fichier du groupe ne peut pas être pris, réessaie dans un instant"),
                               nom, m_erreur);
    else
        signaler_echec_fichier(QStringLiteral("Impossible d'ouvrir le fichier du groupe"), nom, m_erreur);
}

VerrouGroupe::~VerrouGroupe() { liberer(); }

void VerrouGroupe::liberer() { m_fichier.fermer(); }

void vider_fiche_eleve()
{
    Etat &e = etat();
    e.fiche_eleve = FicheEleve();
    e.fiche_eleve.nom = nom_stocke(e.txt_nouveau);
    e.nombre_mesures = 0;
}

namespace {

bool egal_nom(const FicheEleve &f, const QString &nom)
{
    return !fiche_vide(f) && f.nom == nom;
}

void erreur_groupe(const QString &quoi, int erreur_systeme)
{
    signaler_echec_fichier(quoi, etat().groupe_courant, erreur_systeme);
}

QList<FicheEleve> fiches_de(const QByteArray &octets)
{
    QList<FicheEleve> fiches;
    fiches.reserve(octets.size() / TAILLE_FICHE);
    for (qsizetype p = 0; p + TAILLE_FICHE <= octets.size(); p += TAILLE_FICHE)
        fiches << fiche_depuis_octets(octets.mid(p, TAILLE_FICHE));
    return fiches;
}

} // namespace

bool chercher_eleve(const QString &nom)
{
    Etat &e = etat();
    const QString cherche = nom_stocke(nom);
    auto echec = [&](int etape, int numero) {
        boite_message(QStringLiteral("eleve=") + nom + QStringLiteral("-fname=") + e.groupe_courant
                      + QStringLiteral(" ligne=") + QString::number(etape) + QStringLiteral(" erreur=")
                      + QString::number(numero));
        return false;
    };

    QList<FicheEleve> fiches;
    if (!lire_fiches(QString(), fiches)) {
        // A group deleted elsewhere is no read error: the user learns it is
        // gone, and the group is not made again by looking for a pupil.
        if (errno == ENOENT) {
            signaler_groupe_disparu();
            return false;
        }
        return echec(3, numero_erreur_fichier(errno));
    }
    bool trouve = false;
    for (const FicheEleve &f : fiches) {
        e.fiche_eleve = f;
        trouve = egal_nom(f, cherche);
        if (trouve)
            break;
    }
    // Past the last record the read finds nothing: an empty record.
    if (!trouve)
        e.fiche_eleve = fiche_depuis_octets(QByteArray());

    if (e.fiche_eleve.vitesse > 30000)
        e.fiche_eleve.vitesse = 30000;
    const auto &q = e.fiche_eleve.freq;
    const int64_t somme = int64_t(q[R_CLOSURE]) + q[R_MOTS_OUTILS] + q[R_LECTURE_RAPIDE] + q[R_MOTS_IDENTIQUES];
    if (somme > 32767 || somme < -32768)
        return echec(14, 6);
    const int64_t total = somme + q[R_INTRUS] + q[R_TEXTE_MELANGE] + q[R_TEXTE_A_CORRIGER];
    if (total > 32767 || total < -32768)
        return echec(15, 6);
    e.nombre_mesures = static_cast<int16_t>(total);
    return true;
}

bool lire_octets_groupe(const QString &groupe, QByteArray &octets)
{
    octets.clear();
    const QString chemin = chemin_groupe(groupe);
    FichierEnregistrements f(chemin, TAILLE_FICHE);
    if (!f.ouvrir(false)) {
        // A group file made read-only (copied from a CD, protected by the
        // teacher) can still be read: pupil lists and results stay available.
        const int erreur = errno;
        if ((erreur != EACCES && erreur != EPERM && erreur != EROFS) || !QFileInfo(chemin).isFile()
            || !plateforme::lire_fichier(chemin, octets)) {
            octets.clear();
            errno = erreur;
            return false;
        }
        octets.truncate(octets.size() - octets.size() % TAILLE_FICHE);
    } else {
        // One read for the whole class, not one per pupil: the lists, the
        // means and the export go through every record.
        octets = f.lire_tout();
    }
    // The group is there (again): its going would be news once more.
    Etat &e = etat();
    if (meme_groupe(e.groupe_disparu_signale, nom_groupe(groupe)))
        e.groupe_disparu_signale.clear();
    return true;
}

bool lire_fiches(const QString &groupe, QList<FicheEleve> &fiches)
{
    fiches.clear();
    QByteArray octets;
    if (!lire_octets_groupe(groupe, octets))
        return false;
    fiches = fiches_de(octets);
    return true;
}

bool verifier_nom_unique(QString &nom)
{
    Etat &e = etat();
    for (;;) {
        // Nothing typed means the pupil gave up: nothing to check.
        if (nom.isEmpty()) {
            nom = nom_stocke(nom);
            break;
        }
        const QString tape = nom;
        nom = nom_stocke(tape);
        QString refus = nom.trimmed().isEmpty()
                            ? QStringLiteral("Un nom d'élève ne peut pas être fait seulement d'espaces.")
                            : refus_nom_fichier(nom.trimmed());
        bool pris = false;
        if (refus.isEmpty()) {
            QList<FicheEleve> fiches;
            if (!lire_fiches_ou_signaler(e.groupe_courant, fiches))
                return false;
            for (const FicheEleve &f : fiches)
                pris = pris || egal_nom(f, nom);
            if (pris)
                refus = e.txt_ce_nom_est_deja_enregistre;
        }
        if (refus.isEmpty()) {
            // The files keep 20 characters: the pupil sees the name as it
            // will stand in every list before it is saved.
            if (!tape.mid(LARGEUR_NOM).trimmed().isEmpty())
                afficher_message(QStringLiteral("Ce nom est trop long : il sera enregistré ainsi :\n%1")
                                     .arg(nom.trimmed()));
            break;
        }
        afficher_message(refus, ImageMessage::danger);
        nom = saisir_texte(e.txt_nom_de_l_eleve);
    }
    e.fiche_eleve.nom = nom;
    return true;
}

bool ajouter_eleve(bool *nom_pris)
{
    Etat &e = etat();
    if (nom_pris)
        *nom_pris = false;
    if (fiche_vide(e.fiche_eleve) || e.fiche_eleve.nom.trimmed().isEmpty())
        return false;
    VerrouGroupe verrou(chemin_groupe());
    if (!verrou.tenu()) {
        verrou.signaler();
        return false;
    }
    FichierEnregistrements &f = verrou.fichier();
    if (nom_pris) {
        // Checked again under the lock: another machine may have given the
        // same name to its new pupil since the name was checked.
        const QString nom = nom_stocke(e.fiche_eleve.nom);
        for (const FicheEleve &lue : fiches_de(f.lire_tout()))
            if (egal_nom(lue, nom)) {
                *nom_pris = true;
                return false;
            }
    }
    if (f.nombre() >= MAX_ELEVES_GROUPE) {
        verrou.liberer();
        boite_message(message_groupe_complet(e.groupe_courant, 1));
        return false;
    }
    // After the last whole record; a torn tail of an old failed write is
    // overwritten, and a failed write leaves no part of the record.
    if (!f.ajouter(fiche_vers_octets(e.fiche_eleve))) {
        const int erreur = errno;
        verrou.liberer();
        erreur_groupe(QStringLiteral("Impossible d'écrire dans le fichier du groupe"), erreur);
        return false;
    }
    return true;
}

bool supprimer_eleve(const QString &nom)
{
    const QString cible = nom_stocke(nom);
    // Held until the new file has replaced the old one: a save in place or an
    // append of another machine waits, then goes to the new file.
    VerrouGroupe verrou(chemin_groupe());
    if (!verrou.tenu()) {
        verrou.signaler();
        return false;
    }
    QByteArray gardees;
    for (const FicheEleve &f : fiches_de(verrou.fichier().lire_tout()))
        if (!fiche_vide(f) && f.nom != cible)
            gardees += fiche_vers_octets(f);
    // Written aside and renamed over the group file in one step: the group
    // file is never missing, even if the machine stops half-way.
    if (!plateforme::remplacer_fichier(chemin_groupe(), gardees)) {
        const int erreur = errno;
        verrou.liberer();
        erreur_groupe(QStringLiteral("Impossible de réécrire le fichier du groupe"), erreur);
        return false;
    }
    return true;
}

namespace {

// errno tells why the read failed; it is kept for the caller.
void signaler_lecture_groupe(const QString &groupe, bool disparu_une_fois)
{
    const int erreur = errno;
    if (erreur != ENOENT)
        signaler_echec_fichier(QStringLiteral("Impossible de lire le fichier du groupe"), nom_groupe(groupe), erreur);
    else if (disparu_une_fois)
        signaler_groupe_disparu(groupe);
    else
        dire_groupe_disparu(groupe);
    errno = erreur;
}

} // namespace

bool lire_fiches_ou_signaler(const QString &groupe, QList<FicheEleve> &fiches)
{
    if (lire_fiches(groupe, fiches))
        return true;
    signaler_lecture_groupe(groupe, false);
    return false;
}

bool lire_octets_groupe_ou_signaler(const QString &groupe, QByteArray &octets)
{
    if (lire_octets_groupe(groupe, octets))
        return true;
    signaler_lecture_groupe(groupe, true);
    return false;
}

} // namespace core
