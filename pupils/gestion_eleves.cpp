#include "gestion_eleves.h"
#include "changer_eleve.h"
#include "impression.h"
#include "liste_triee.h"
#include "platform/noms_fichiers.h"
#include "sequences.h"

#include "core/dialogues.h"
#include "core/drapeaux.h"
#include "core/erreurs_fichier.h"
#include "core/fichier_groupe.h"
#include "core/resultats.h"
#include "platform/cp1252.h"
#include "platform/enregistrements.h"
#include "platform/fichiers_texte.h"
#include "platform/imprimante.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QSet>
#include <QStringDecoder>
#include <cerrno>
#include <cmath>

namespace eleves_groupes {

QString refus_nom_eleve(const QString &nom)
{
    if (nom.trimmed().isEmpty())
        return QStringLiteral("Un nom d'élève ne peut pas être fait seulement d'espaces.");
    return core::refus_nom_fichier(nom.trimmed());
}

QString decoder_liste_eleves(const QByteArray &octets)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString texte = utf8.decode(octets);
    if (utf8.hasError())
        texte = plateforme::depuis_cp1252(octets);
    if (texte.startsWith(QChar(0xFEFF)))
        texte.remove(0, 1);
    return texte;
}

QStringList noms_importes(const QString &texte)
{
    QStringList noms;
    const qsizetype n = texte.size();
    qsizetype debut = 0;
    for (qsizetype i = 0; i <= n; ++i) {
        if (i < n && texte[i] != u'\r' && texte[i] != u'\n')
            continue;
        QStringView ligne = QStringView(texte).mid(debut, i - debut);
        while (!ligne.isEmpty() && ligne.back() == u' ')
            ligne.chop(1);
        if (!ligne.trimmed().isEmpty())
            noms << ligne.toString();
        // CR LF ends one line; a CR alone (old Macintosh files) or a LF alone
        // ends one too.
        if (i + 1 < n && texte[i] == u'\r' && texte[i + 1] == u'\n')
            ++i;
        debut = i + 1;
    }
    return noms;
}

IssueAjout ajouter_nouvel_eleve(const QString &nom)
{
    core::Etat &e = core::etat();
    const QString n = core::nom_stocke(nom);
    const QString refus = refus_nom_eleve(n);
    if (!refus.isEmpty()) {
        core::afficher_message(n.trimmed() + QStringLiteral(" : ") + refus, core::ImageMessage::danger);
        return IssueAjout::refuse;
    }
    // Read without making a missing file: a group deleted elsewhere stays deleted.
    QList<core::FicheEleve> fiches;
    if (!core::lire_fiches_ou_signaler(e.groupe_courant, fiches))
        return IssueAjout::echec;
    for (const core::FicheEleve &f : fiches)
        if (!core::fiche_vide(f) && f.nom == n)
            return IssueAjout::deja_enregistre;

    // ajouter_eleve writes fiche_eleve; the current pupil's record (the
    // unsaved pupil here) must not become the added pupil's.
    const core::FicheEleve garde = e.fiche_eleve;
    const int16_t mesures = e.nombre_mesures;
    e.fiche_eleve = core::FicheEleve();
    e.fiche_eleve.nom = n;
    bool pris = false;
    const bool ajoute = core::ajouter_eleve(&pris);
    e.fiche_eleve = garde;
    e.nombre_mesures = mesures;
    if (pris)
        return IssueAjout::deja_enregistre;
    return ajoute ? IssueAjout::ajoute : IssueAjout::echec;
}

BilanImport importer_noms(const QStringList &noms)
{
    const core::Etat &e = core::etat();
    BilanImport bilan;
    core::VerrouGroupe verrou(core::chemin_groupe());
    if (!verrou.tenu()) {
        verrou.signaler();
        bilan.echec = true;
        return bilan;
    }
    const auto echec = [&](const QString &quoi, int erreur) {
        verrou.liberer();
        core::signaler_echec_fichier(quoi, e.groupe_courant, erreur);
        bilan.ajoutes = 0;
        bilan.echec = true;
        return bilan;
    };
    // The whole group, as the new file starts with it byte for byte: a
    // record the system could not read is not written back as zeros.
    QByteArray groupe;
    if (!verrou.fichier().lire_tout(groupe))
        return echec(QStringLiteral("Impossible de lire le fichier du groupe"), errno);
    const qsizetype avant = groupe.size();
    QSet<QString> pris;
    pris.reserve(avant / core::TAILLE_FICHE + noms.size());
    for (qsizetype p = 0; p + core::TAILLE_FICHE <= avant; p += core::TAILLE_FICHE)
        if (groupe.at(p) != '\0')
            pris.insert(plateforme::lire_nom(groupe, int(p), core::LARGEUR_NOM));
    qint64 place = core::MAX_ELEVES_GROUPE - avant / core::TAILLE_FICHE;
    groupe.reserve(avant + qsizetype(qBound<qint64>(0, place, noms.size())) * core::TAILLE_FICHE);
    for (const QString &tape : noms) {
        // The report names a name as the file has it, so that the teacher
        // finds it there, or pastes it back once mended.
        const auto laisser = [&](const QString &raison) { bilan.remarques << tape + u'\t' + raison; };
        const QString nom = core::nom_stocke(tape);
        const QString refus = refus_nom_eleve(nom);
        if (!refus.isEmpty()) {
            laisser(refus);
            continue;
        }
        if (pris.contains(nom)) {
            laisser(e.txt_ce_nom_est_deja_enregistre);
            continue;
        }
        if (place <= 0) {
            laisser(QStringLiteral("le groupe est complet"));
            ++bilan.hors_limite;
            continue;
        }
        --place;
        pris.insert(nom);
        core::FicheEleve fiche;
        fiche.nom = nom;
        groupe += core::fiche_vers_octets(fiche);
        ++bilan.ajoutes;
    }
    if (groupe.size() == avant)
        return bilan;
    // The new group (the records that were there, then the new ones) is
    // written beside the group file, put on the disk, then renamed over it
    // while the file is held: a program stopped at any moment of the import
    // (killed, the machine switched off) leaves the group as it was or with
    // the whole list, never part of it. What a stopped import leaves beside
    // the group is removed at the next start. An add or a save of another
    // machine waits for the lock, then goes to the new file.
    int erreur = 0;
    if (!plateforme::remplacer_fichier(verrou.fichier().chemin(), groupe, &erreur))
        return echec(QStringLiteral("Impossible d'écrire dans le fichier du groupe"), erreur);
    return bilan;
}

void montrer_rapport_import(const BilanImport &bilan)
{
    const QString limite = bilan.hors_limite > 0
                               ? core::message_groupe_complet(core::etat().groupe_courant, bilan.hors_limite)
                               : QString();
    // Every name left out, however many: the teacher mends the list from
    // them, and a name seen nowhere would be a pupil missing unnoticed.
    if (!bilan.remarques.isEmpty())
        core::boite_liste(QStringLiteral("Ces noms n'ont pas été importés :"), bilan.remarques, limite);
    else if (!limite.isEmpty())
        core::boite_message(limite);
}

QString ligne_code_eleve(const QString &nom, const QString &groupe)
{
    return core::nom_stocke(nom) + QStringLiteral(" (")
           + plateforme::nombre_pour_gens(static_cast<qint64>(core::code_eleve(core::nom_stocke(nom), groupe)))
           + QStringLiteral(" )");
}

bool imprimer_liste_eleves(const QStringList &noms, const QString &groupe)
{
    const core::Etat &e = core::etat();
    plateforme::Imprimante *imprimante = commencer_impression(12);
    if (!imprimante)
        return false;
    plateforme::Imprimante &imp = *imprimante;
    const QString regle = regle_page(imp);
    // Each line of the heading on a row of its own, rows 2 and 5 left empty:
    // a line of the 8-point title is shorter than a row, one in 12 points
    // taller, so that running them on would push the last rule into the list.
    imp.position(0, 1);
    imp.imprimer(regle);
    imp.definir_taille(8);
    imp.position(0, 3);
    imp.imprimer(e.txt_eleves_du_groupe + groupe + QStringLiteral("> avec leur code"));
    imp.definir_taille(12);
    imp.position(0, 4);
    imp.imprimer(regle);
    imp.position(0, 6);
    for (const QString &nom : noms) {
        // A class longer than a page goes on over the next one.
        if (imp.y() + imp.hauteur_ligne() > imp.hauteur_imprimable()) {
            imp.nouvelle_page();
            imp.position(0, 1);
        }
        imp.imprimer(ligne_code_eleve(nom, groupe));
    }
    return finir_impression();
}

std::function<QString(QWidget *)> &choisir_liste_eleves()
{
    static std::function<QString(QWidget *)> choix = [](QWidget *parent) {
        return QFileDialog::getOpenFileName(parent, QString(), QString(), QStringLiteral("text files (*.txt)"));
    };
    return choix;
}

namespace {

// Far above any class list (a thousand names take some 20 KB).
constexpr qint64 TAILLE_MAX_LISTE = 1024 * 1024;

} // namespace

} // namespace eleves_groupes

using namespace eleves_groupes;

// The roster commands of the pupil window. Each re-reads the group file
// afterwards, so that pupils added on other machines show too.

void changer_eleve::relire_liste()
{
    core::ListeTextes noms;
    noms_du_groupe(noms);
    remplir(std::move(noms));
}

void changer_eleve::ajouter()
{
    core::Etat &e = core::etat();
    const QString saisie = core::saisir_texte(e.txt_nom_de_l_eleve);
    if (saisie.isEmpty())
        return;
    const QString nom = core::nom_stocke(saisie);
    const IssueAjout issue = ajouter_nouvel_eleve(nom);
    // Nothing changed after a failure: the list stays, and a group deleted
    // elsewhere is not read back into being.
    if (issue != IssueAjout::echec)
        relire_liste();
    if (issue == IssueAjout::deja_enregistre)
        core::boite_message(e.txt_ce_nom_est_deja_enregistre);
    if (issue == IssueAjout::ajoute && e.code_eleve_requis == 1)
        core::boite_message(e.txt_code_eleve
                            + plateforme::nombre_pour_gens(static_cast<qint64>(core::code_eleve(nom, e.groupe_courant))));
}

void changer_eleve::importer()
{
    core::Etat &e = core::etat();
    core::boite_message(e.txt_attention_vous_pouvez_importer);
    const QString chemin = choisir_liste_eleves() ? choisir_liste_eleves()(this) : QString();
    if (chemin.isEmpty())
        return;
    QByteArray octets;
    const QFileInfo info(chemin);
    if (info.isFile() && info.size() > TAILLE_MAX_LISTE) {
        core::afficher_message(QStringLiteral("Ce fichier est trop grand pour une liste d'élèves : ") + chemin,
                               core::ImageMessage::danger);
        return;
    }
    errno = 0;
    if (!info.isFile() || !plateforme::lire_fichier(chemin, octets, TAILLE_MAX_LISTE)) {
        const int erreur = !info.exists() ? ENOENT : !info.isFile() ? EISDIR : errno != 0 ? errno : EIO;
        core::afficher_message(QStringLiteral("Impossible de lire le fichier ") + chemin + QStringLiteral(" (")
                                   + plateforme::cause_erreur_fichier(erreur) + QStringLiteral(")."),
                               core::ImageMessage::danger);
        return;
    }
    // A picture or a word-processor file chosen by mistake is not read
    // line by line into pupils.
    if (octets.contains('\0')) {
        core::afficher_message(QStringLiteral("Ce fichier n'est pas une liste de noms en texte simple : ") + chemin,
                               core::ImageMessage::danger);
        return;
    }
    const BilanImport bilan = importer_noms(noms_importes(decoder_liste_eleves(octets)));
    if (bilan.echec)
        return;
    // The list is filled once, then one report gathers the names left out.
    relire_liste();
    montrer_rapport_import(bilan);
}

void changer_eleve::supprimer()
{
    core::Etat &e = core::etat();
    const QString nom = Etiquette2->text();
    if (nom.isEmpty())
        return;
    if (!core::verifier_professeur())
        return;
    // Only a test: the pupil's flag is not claimed, so nothing is left held.
    if (core::eleve_occupe(nom, e.groupe_courant))
        return;
    const QString question = e.txt_voulez_vous_vraiment_supprimer + QStringLiteral("\n\r") + nom + QStringLiteral("?");
    if (core::demander_oui_non(question, false, 12 * e.facteur_echelle) != 1)
        return;
    if (!core::supprimer_eleve(nom))
        return;
    relire_liste();
    montrer_choix(QString());
    if (e.nombre_eleves == 0) {
        e.eleve_courant = e.txt_nouveau;
        actualiser_menus();
    }
}

void changer_eleve::imprimer_liste()
{
    if (!core::verifier_professeur())
        return;
    imprimer_liste_eleves(listenoms->lignes(), core::etat().groupe_courant);
}
