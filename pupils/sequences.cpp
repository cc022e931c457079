#include "sequences.h"

#include "core/dialogues.h"
#include "core/drapeaux.h"
#include "core/erreurs_fichier.h"
#include "core/etat.h"
#include "core/fenetres.h"
#include "core/fichier_groupe.h"
#include "core/moyennes.h"
#include "core/reglages.h"
#include "core/resultats.h"
#include "platform/arrondi.h"
#include "platform/fichiers_texte.h"

#include <QFileInfo>

#include <QString>
#include <cerrno>
#include <functional>

namespace eleves_groupes {

namespace {

// The old pupil settled: its flag released and a pending result saved, in
// the order of the command (the save releases the flag itself first). False
// when a file failure, or a save question gone without an answer, kept the
// result from being saved: the command then stops, so that the pupil keeps
// the result and may try again or leave.
bool regler_ancien_eleve(bool enregistrer_d_abord)
{
    core::Etat &e = core::etat();
    bool echec = false;
    if (enregistrer_d_abord && e.resultats_en_attente == 1)
        core::enregistrer_resultats(&echec);
    if (echec)
        return false;
    core::effacer_drapeau(e.eleve_courant, e.groupe_courant);
    if (!enregistrer_d_abord && e.resultats_en_attente == 1)
        core::enregistrer_resultats(&echec);
    return !echec;
}

bool montrer(const std::function<void()> &fenetre)
{
    if (!fenetre)
        return false;
    fenetre();
    return true;
}

} // namespace

void actualiser_menus()
{
    if (core::fenetres().actualiser_menus_eleve)
        core::fenetres().actualiser_menus_eleve();
}

void eleve_devient_nouveau(bool nom_aussi)
{
    core::Etat &e = core::etat();
    e.progression_active = false;
    if (e.resultats_en_attente == 1) {
        // A run still waiting to be saved by a pupil not yet named is all
        // that the record holds: it stays, and is saved whole under the name
        // given next. A named pupil's numbers never go to another name: they
        // are emptied, and the run with them, which a later save would
        // otherwise write as zeros and report saved.
        if (e.eleve_courant == e.txt_nouveau)
            return;
        e.resultats_en_attente = 0;
    }
    e.eleve_courant = e.txt_nouveau;
    if (nom_aussi) {
        core::vider_fiche_eleve();
    } else {
        core::FicheEleve &f = e.fiche_eleve;
        f.vitesse = 0;
        f.comprehension = 0;
        f.efficacite = 0;
        f.notes.fill(0);
        f.freq.fill(0);
        e.nombre_mesures = 0;
    }
}

void remettre_eleve_nouveau()
{
    core::Etat &e = core::etat();
    // Whatever was not saved is dropped here, with the record.
    e.resultats_en_attente = 0;
    eleve_devient_nouveau();
    if (e.afficher_consigne == 0)
        e.tuteur_coche = true;
    actualiser_menus();
}

bool choisir_eleve(Depuis depuis)
{
    const core::Fenetres &f = core::fenetres();
    const std::function<void()> &fenetre = depuis == Depuis::menu ? f.changer_eleve : f.eleves;
    if (!fenetre || (depuis == Depuis::menu && !core::verifier_professeur()))
        return false;
    if (!regler_ancien_eleve(false))
        return false;
    remettre_eleve_nouveau();
    // The pupil list lists the names of the group file itself.
    return montrer(fenetre);
}

bool choisir_groupe_liste(Depuis depuis)
{
    const core::Fenetres &f = core::fenetres();
    const std::function<void()> &fenetre = depuis == Depuis::menu ? f.changer_classe : f.classes;
    if (!fenetre)
        return false;
    if (!regler_ancien_eleve(depuis == Depuis::barre))
        return false;
    fenetre();
    // Whether or not the group changed.
    core::calculer_moyennes_groupe(core::etat().groupe_courant);
    return true;
}

bool montrer_resultats()
{
    core::Etat &e = core::etat();
    if (!core::fenetres().resultats)
        return false;
    if (e.fiche_eleve.vitesse > 30000)
        e.fiche_eleve.vitesse = 30000;
    return montrer(core::fenetres().resultats);
}

bool montrer_resultats_groupe()
{
    if (!core::fenetres().resultats_groupe)
        return false;
    if (!regler_ancien_eleve(true))
        return false;
    remettre_eleve_nouveau();
    return montrer(core::fenetres().resultats_groupe);
}

bool exporter_resultats()
{
    core::Etat &e = core::etat();
    const QString question = e.txt_exporte_les_resultats + core::base_groupe(e.groupe_courant)
        + QStringLiteral(".xls");
    if (!core::boite_question(question))
        return false;
    // The export is written before a pending result is saved. A group found
    // gone by the export takes no save either: the user has just been told,
    // and the pupil keeps the result for another group.
    if (!core::exporter_resultats_groupe(e.groupe_courant) && !QFileInfo::exists(core::chemin_groupe()))
        return false;
    if (!regler_ancien_eleve(true))
        return false;
    remettre_eleve_nouveau();
    return true;
}

bool gerer_groupes()
{
    if (!core::fenetres().creer_groupe || !core::verifier_professeur())
        return false;
    return montrer(core::fenetres().creer_groupe);
}

namespace {

// The group a start opens, given the default group: that group while its
// file is there. A default group deleted on another machine is not made
// again: the user is told, once, and the program opens on its own group,
// so that results can be saved from the first pupil on; defaut.dat stays
// as it is. The program's own group is made empty when it is missing, as a
// prepared folder has it, without a word. False when it could not be made
// (message shown).
bool groupe_de_depart(QString &groupe)
{
    const auto present = [](const QString &g) { return QFileInfo::exists(core::chemin_groupe(g)); };
    if (present(groupe))
        return true;
    if (QString::compare(groupe, core::GROUPE_INCONNU, Qt::CaseInsensitive) != 0) {
        core::boite_message(core::message_groupe_defaut_disparu(groupe));
        groupe = core::GROUPE_INCONNU;
        if (present(groupe))
            return true;
    }
    // Never over a file made meanwhile by another machine starting too.
    int erreur = 0;
    if (plateforme::creer_fichier_entier(core::chemin_groupe(groupe), QByteArray(), &erreur) || erreur == EEXIST)
        return true;
    core::signaler_echec_fichier(QStringLiteral("Impossible de créer le fichier du groupe"), groupe, erreur);
    return false;
}

} // namespace

void charger_groupe_depart()
{
    core::Etat &e = core::etat();
    // Default group, its text folder, the flags folder.
    core::lire_groupe_defaut();
    e.groupe_courant = e.groupe_defaut;
    const bool pret = groupe_de_depart(e.groupe_courant);
    core::verifier_bibliotheque();
    core::creer_dossier_drapeaux();
    // The group's record count.
    const QFileInfo groupe(core::chemin_groupe(e.groupe_courant));
    e.nombre_eleves = groupe.isFile() ? static_cast<int16_t>(plateforme::arrondi_pair(
                                            static_cast<double>(groupe.size()) / core::TAILLE_FICHE))
                                      : int16_t(0);
    // The pupil "nouveau" and the group means (those of an empty group when
    // the group could not be made: its failure is told already).
    eleve_devient_nouveau();
    core::MoyennesGroupe &m = core::moyennes_groupe();
    m.notes.fill(0);
    m.effectifs.fill(0);
    if (pret)
        core::calculer_moyennes_groupe(e.groupe_courant);
}

int conseil_du_tuteur()
{
    core::Etat &e = core::etat();
    if (e.eleve_courant == e.txt_nouveau || e.consigne_affichee != 0 || e.conseil_annule != 0 || !e.tuteur_coche
        || !core::fenetres().conseil)
        return -1;
    core::fenetres().conseil();
    if (e.exercice_conseille > 12)
        e.exercice_conseille = static_cast<int16_t>(e.exercice_conseille + 2);
    return e.exercice_conseille;
}

} // namespace eleves_groupes
