#include "resultats.h"
#include "dialogues.h"
#include "drapeaux.h"
#include "erreurs_fichier.h"
#include "fenetres.h"
#include "fichier_groupe.h"

#include "platform/arrondi.h"
#include "platform/cp1252.h"
#include "platform/dossiers.h"
#include "platform/enregistrements.h"
#include "platform/fichiers_texte.h"

#include <QThread>
#include <cerrno>

namespace core {

using plateforme::FichierEnregistrements;

QByteArray progression_vers_octets(const FicheProgression &f)
{
    QByteArray b(TAILLE_PROGRESSION, '\0');
    plateforme::ecrire_nom(b, 0, 20, f.nom);
    plateforme::ecrire_i32(b, 20, f.efficacite);
    plateforme::ecrire_nom(b, 24, 12, f.nom_groupe);
    return b;
}

FicheProgression progression_depuis_octets(const QByteArray &octets)
{
    QByteArray b = octets.left(TAILLE_PROGRESSION);
    if (b.size() < TAILLE_PROGRESSION)
        b.append(QByteArray(TAILLE_PROGRESSION - b.size(), '\0'));
    FicheProgression f;
    f.nom = plateforme::lire_nom(b, 0, 20);
    f.efficacite = plateforme::lire_i32(b, 20);
    f.nom_groupe = plateforme::lire_nom(b, 24, 12);
    return f;
}

FicheProgression &fiche_progression()
{
    static FicheProgression f;
    return f;
}

QString chemin_progression(const QString &groupe)
{
    const Etat &e = etat();
    const QString g = groupe.isEmpty() ? e.groupe_courant : groupe;
    return plateforme::chemin_sans_casse(e.dossier_programme, base_groupe(g) + QStringLiteral(".pro"));
}

bool ajouter_progression(VerrouGroupe &groupe)
{
    const Etat &e = etat();
    FicheProgression &p = fiche_progression();
    p.nom = nom_stocke(e.fiche_eleve.nom);
    p.nom_groupe = e.groupe_courant.left(12).leftJustified(12, u' ');
    p.efficacite = qBound<int32_t>(0, e.fiche_eleve.efficacite, 300);

    const QString chemin = chemin_progression();
    FichierEnregistrements f(chemin, TAILLE_PROGRESSION);
    // No message box while the group is held: another machine would wait on
    // it for as long as the box stays open.
    const auto echec = [&](const QString &quoi, int erreur) {
        f.fermer();
        groupe.liberer();
        signaler_echec_fichier(quoi, base_groupe(e.groupe_courant) + QStringLiteral(".pro"), erreur);
        return false;
    };
    // Made here when missing: the group is there, held.
    if (!f.ouvrir())
        return echec(QStringLiteral("Impossible d'ouvrir le fichier de progression"), errno);
    // Another machine may be appending at the same moment: the record is
    // locked before it is written, and the number is taken again once it is
    // ours, so that two appends never share a record.
    for (int essai = 0; essai < 40; ++essai) {
        const int64_t n = f.nombre() + 1;
        if (f.verrouiller(n)) {
            if (f.nombre() + 1 == n) {
                const bool ok = f.ecrire(n, progression_vers_octets(p));
                const int erreur = errno;
                f.deverrouiller(n);
                // The record is whole or not there: nothing torn for the chart.
                if (!ok)
                    return echec(QStringLiteral("Impossible d'écrire dans le fichier de progression"), erreur);
                return true;
            }
            f.deverrouiller(n);
        }
        QThread::msleep(25);
    }
    return echec(QStringLiteral("Le fichier de progression ne peut pas être pris"), EAGAIN);
}

std::function<void()> &entre_les_deux_ecritures()
{
    static std::function<void()> f;
    return f;
}

bool lire_progression(const QString &nom, const QString &groupe, QList<int32_t> &efficacites)
{
    efficacites.clear();
    // Read only: a progression file that cannot be written is still shown.
    QByteArray octets;
    if (!plateforme::lire_fichier(chemin_progression(groupe), octets))
        return false;
    const QString cherche = nom_stocke(nom);
    for (qsizetype pos = 0; pos + TAILLE_PROGRESSION <= octets.size(); pos += TAILLE_PROGRESSION) {
        const FicheProgression p = progression_depuis_octets(octets.mid(pos, TAILLE_PROGRESSION));
        QString g = p.nom_groupe;
        while (g.endsWith(u' '))
            g.chop(1);
        if (p.nom == cherche && g == groupe)
            efficacites << p.efficacite;
    }
    return true;
}

int32_t code_eleve(const QString &nom, const QString &groupe)
{
    const QString t = nom + groupe;
    int64_t somme = 0;
    for (int i = 1; i < t.size(); ++i)
        somme += plateforme::code_cp1252(t[i]);
    return plateforme::borne32(somme + etat().valeur_installation);
}

namespace {

// The typed code read as a number: blanks, tabs and line ends are ignored.
double code_tape(QString texte)
{
    texte.remove(u'\t');
    texte.remove(u'\n');
    texte.remove(u'\r');
    return plateforme::valeur_numerique(texte);
}

// Writes fiche_eleve over the record that bears its name, then, for a
// non-zero efficiency, appends its progression record, both while the group
// file is held: a deletion of the group on another machine comes before the
// save (which then finds the group gone) or after both writes (and removes
// the progression file with the group). 1 written, 0 not found, -1 file
// failure or group gone (message shown).
int ecrire_fiche_en_place()
{
    Etat &e = etat();
    VerrouGroupe verrou(chemin_groupe());
    if (!verrou.tenu()) {
        verrou.signaler();
        return -1;
    }
    FichierEnregistrements &f = verrou.fichier();
    const QString nom = nom_stocke(e.fiche_eleve.nom);
    const int64_t n = f.nombre();
    for (int64_t k = 1; k <= n; ++k) {
        const FicheEleve lue = fiche_depuis_octets(f.lire(k));
        if (!fiche_vide(lue) && lue.nom == nom) {
            if (!f.ecrire(k, fiche_vers_octets(e.fiche_eleve))) {
                const int erreur = errno;
                verrou.liberer();
                signaler_echec_fichier(QStringLiteral("Impossible d'écrire dans le fichier du groupe"),
                                       e.groupe_courant, erreur);
                return -1;
            }
            if (entre_les_deux_ecritures())
                entre_les_deux_ecritures()();
            if (e.fiche_eleve.efficacite != 0 && !ajouter_progression(verrou))
                return -1;
            return 1;
        }
    }
    return 0;
}

// The current pupil becomes nom, and the main window's pupil menu says so
// at once: the boxes and windows that follow in the same save (the code
// boxes, and the group window after a refused code) are shown over a menu
// that already names the pupil.
void devenir_eleve_courant(const QString &nom)
{
    Etat &e = etat();
    if (e.eleve_courant == nom)
        return;
    e.eleve_courant = nom;
    if (fenetres().actualiser_menus_eleve)
        fenetres().actualiser_menus_eleve();
}

} // namespace

bool enregistrer_resultats(bool *a_reprendre)
{
    Etat &e = etat();
    bool echec_local = false;
    bool &echec = a_reprendre ? *a_reprendre : echec_local;
    echec = false;
    effacer_drapeau(e.eleve_courant, e.groupe_courant);
    if (fenetres().activer_minuterie1)
        fenetres().activer_minuterie1(false);

    const QString question = e.eleve_courant.trimmed() + QStringLiteral(":\n\r") + e.txt_veux_tu_enregistrer_tes_resultats;
    const int16_t reponse = demander_oui_non(question, true);
    // Only the pupil's own "Non" throws the run away. A question that went
    // without an answer (its window deleted with the one that opened it)
    // leaves the result pending, and the command that asked stops with it.
    if (reponse == SANS_REPONSE) {
        echec = true;
        return false;
    }
    if (reponse == 0) {
        e.resultats_en_attente = 0;
        return false;
    }

    // The pupil before this save: a new pupil's record that vanishes before
    // it is written leaves them to be named again.
    const QString eleve_avant = e.eleve_courant;
    if (e.eleve_courant == e.txt_nouveau) {
        const QString tape = saisir_texte(e.txt_nom_de_l_eleve);
        if (tape.isEmpty())
            return false;
        QString nom = tape;
        e.fiche_eleve.nom = nom_stocke(tape);
        // Another machine may name its new pupil alike between the check and
        // the append: the check then runs again and asks for another name.
        for (bool pris = true; pris;) {
            if (!verifier_nom_unique(nom)) {
                echec = true;
                return false;
            }
            if (nom.trimmed().isEmpty())
                return false;
            if (!ajouter_eleve(&pris) && !pris) {
                echec = true;
                return false;
            }
        }
        // The record is in the file, with the run: from now on the pupil is
        // that name. A code refused below leaves the run pending for them, and
        // the next save asks their code and writes the record in place,
        // rather than naming them again and writing the same run twice.
        devenir_eleve_courant(nom_stocke(e.fiche_eleve.nom));
        if (e.code_eleve_requis == 1)
            afficher_message(e.txt_code_eleve
                             + plateforme::nombre_pour_gens(static_cast<qint64>(code_eleve(e.fiche_eleve.nom, e.groupe_courant))));
    }

    if (e.code_eleve_requis == 1) {
        bool bon = false;
        for (int essai = 1; essai <= 3 && !bon; ++essai) {
            demander_mot_de_passe(e.txt_code_eleve);
            bon = code_tape(e.mot_de_passe_saisi) == double(code_eleve(e.fiche_eleve.nom, e.groupe_courant));
            if (!bon)
                afficher_message(e.txt_code_incorrect_encore + plateforme::nombre_pour_gens(qint64(3 - essai))
                                 + e.txt_essai_s);
        }
        if (!bon)
            return false;
    }

    devenir_eleve_courant(nom_stocke(e.fiche_eleve.nom));
    // The progression record is part of the save: the pupil is told the
    // results are saved only once all of it is written. Otherwise the result
    // stays pending; saving it again rewrites the same record in place.
    const int ecrit = ecrire_fiche_en_place();
    echec = ecrit < 0;
    if (ecrit < 0)
        return false;
    if (ecrit == 0) {
        devenir_eleve_courant(eleve_avant);
        // Reporting a save that did not happen would lose the run silently.
        afficher_message(QStringLiteral("Tes résultats n'ont pas été enregistrés : l'élève ")
                             + e.fiche_eleve.nom.trimmed()
                             + QStringLiteral(" n'est plus dans le fichier du groupe ") + e.groupe_courant
                             + QStringLiteral("."),
                         ImageMessage::danger);
        return false;
    }

    if (fenetres().eclair_maj)
        fenetres().eclair_maj();
    afficher_message(e.txt_tes_resultats_sont_enregistres, ImageMessage::robot_smile);
    e.resultats_en_attente = 0;
    return true;
}

} // namespace core
