#include "texte_courant.h"

#include "core/police.h"
#include "core/dialogues.h"
#include "core/etat.h"
#include "core/fichier_groupe.h"
#include "core/segmentation.h"
#include "core/texte.h"
#include "core/textes_lecture.h"
#include "platform/cp1252.h"
#include "platform/curseur.h"
#include "platform/imprimante.h"
#include "exercises/cadre/impression.h"

#include <QDir>
#include <QFileInfo>

namespace principale {

namespace {

bool modification_permise()
{
    const core::Etat &e = core::etat();
    return e.modification_protegee == 0 && e.modification_libre != 0;
}

// Shows texte_courant normalised, counts its sentences and splits it; a text
// without a sentence is refused and the previous one comes back. The wait
// pointer is left on when the text is taken.
bool montrer_si_phrases(VueTexte &vue, bool barre_si_refus)
{
    core::Etat &e = core::etat();
    const bool en_saisie = !vue.lecture_seule();
    const QString ancien = vue.texte_vue();
    const int16_t anciennes_phrases = e.nombre_phrases;
    vue.fixer_taille_police(e.texte_courant.size());
    vue.definir_texte_vue(e.texte_courant);
    vue.definir_lecture_seule(true);
    plateforme::curseur_attente(true);
    vue.definir_texte_vue(core::normaliser_espaces(vue.texte_vue()));
    core::compter_phrases(vue.texte_vue());
    core::segmenter_texte(vue.texte_vue());
    if (e.nombre_phrases != 0)
        return true;
    vue.definir_texte_vue(ancien);
    e.texte_courant = ancien;
    e.nombre_phrases = anciennes_phrases;
    core::segmenter_texte(ancien);
    plateforme::curseur_attente(false);
    if (barre_si_refus)
        vue.montrer_barre(true);
    // A text being typed stays open for typing: locked, it could neither be
    // finished nor modified (the modify entry is off while typing).
    if (en_saisie)
        vue.definir_lecture_seule(false);
    return false;
}

} // namespace

void TexteCourant::activer_texte_affiche()
{
    m_vue.activer(Menu::enregistrer, false);
    m_vue.activer(Menu::edition, false);
    for (Menu m : {Menu::exo, Menu::dico, Menu::eleve, Menu::groupe, Menu::nom_texte, Menu::imp_exo, Menu::imprimer})
        m_vue.activer(m, true);
}

bool TexteCourant::prendre_texte(bool barre_si_refus)
{
    if (core::etat().texte_courant.isEmpty() || !montrer_si_phrases(m_vue, barre_si_refus))
        return false;
    activer_texte_affiche();
    if (modification_permise())
        m_vue.activer(Menu::modifier, true);
    m_vue.montrer_barre(true);
    m_vue.montrer_texte();
    plateforme::curseur_attente(false);
    m_vue.pointeur_fleche(true);
    return true;
}

bool TexteCourant::charger_depart(const QStringList &arguments)
{
    core::Etat &e = core::etat();
    const QString ligne = arguments.join(QLatin1Char(' '));
    const bool ligne_commande = !ligne.isEmpty();
    const QString chemin = ligne_commande ? ligne : QStringLiteral("intro.txt");
    // The command-line path is the user's: a relative one names a file of
    // the current folder (the reader looks bare names up in the program
    // folder, which is right only for "intro.txt").
    core::charger_texte(ligne_commande ? QDir::current().absoluteFilePath(ligne) : chemin);
    if (e.texte_courant.isEmpty() || !montrer_si_phrases(m_vue, ligne_commande))
        return false;
    activer_texte_affiche();
    if (e.modification_libre != 0)
        m_vue.activer(Menu::modifier, true);
    e.nom_texte_courant = chemin;
    m_vue.montrer_barre(true);
    m_vue.montrer_texte();
    m_vue.pointeur_fleche(true);
    if (ligne_commande) {
        // A text given on the command line is worked on, never replaced.
        for (Menu m : {Menu::bib, Menu::open, Menu::modifier, Menu::nouveau, Menu::infos, Menu::imprimer})
            m_vue.activer(m, false);
    }
    return ligne_commande;
}

void TexteCourant::ouvrir(const QString &chemin)
{
    m_vue.apercu_touches(true);
    m_vue.pointeur_fleche(true);
    if (!chemin.isEmpty()) {
        core::charger_texte(chemin);
        // The toolbar comes back for the text on display after a refusal,
        // but never over a text being typed: its pictures would start an
        // exercise on half a text.
        if (prendre_texte(m_vue.lecture_seule())) {
            core::etat().nom_texte_courant = QFileInfo(chemin).fileName();
            m_vue.activer(Menu::bib, true);
        }
    }
    // No text taken while one is being typed (dialog cancelled, file refused):
    // the keys keep reaching it, else the teacher could not go on typing.
    if (!m_vue.lecture_seule()) {
        m_vue.apercu_touches(false);
        m_vue.focus_texte();
    }
    m_vue.synchroniser();
}

void TexteCourant::bibliotheque(const QString &choisi)
{
    core::Etat &e = core::etat();
    e.texte_choisi = choisi;
    if (choisi == QLatin1String(".txt") || choisi.isEmpty())
        return;
    const QString dossier = e.bibliotheque_groupe == 1
        ? e.dossier_programme + core::base_groupe(e.groupe_courant) + QLatin1Char('/')
        : e.dossier_programme;
    core::charger_texte(dossier + choisi);
    if (prendre_texte(false))
        e.nom_texte_courant = choisi;
    m_vue.synchroniser();
}

void TexteCourant::nouveau()
{
    m_vue.vider_pour_saisie();
    m_vue.montrer_texte();
    m_vue.definir_lecture_seule(false);
    m_vue.focus_texte();
    m_vue.apercu_touches(false);
    m_vue.pointeur_fleche(false);
    passer_en_saisie();
}

void TexteCourant::modifier()
{
    m_vue.apercu_touches(false);
    m_vue.pointeur_fleche(false);
    m_vue.definir_lecture_seule(false);
    m_vue.focus_texte();
    passer_en_saisie();
    m_vue.activer(Menu::bib, false);
}

void TexteCourant::passer_en_saisie()
{
    m_vue.montrer_barre(false);
    m_vue.activer(Menu::enregistrer, true);
    m_vue.activer(Menu::edition, true);
    for (Menu m : {Menu::modifier, Menu::exo, Menu::dico, Menu::eleve, Menu::groupe, Menu::nom_texte})
        m_vue.activer(m, false);
}

void TexteCourant::enregistrer(const std::function<QString()> &choisir_chemin)
{
    core::Etat &e = core::etat();
    // 1. A leading dash goes, whatever happens next; the view shows what the
    // file can hold.
    QString texte = texte_pour_fichier(m_vue.texte_vue());
    if (texte.startsWith(QLatin1Char('-')))
        texte.remove(0, 1);
    if (texte != m_vue.texte_vue())
        m_vue.definir_texte_vue(texte);
    // 2-5. The checks, each ending the command after its message.
    const int16_t phrases = core::compter_phrases(texte);
    plateforme::curseur_attente(false);
    if (phrases == 0)
        return;
    // The three refusals in the message window, its label at 8 points.
    const double points = 8 * e.facteur_echelle;
    if (texte.size() < 100) {
        core::afficher_message(e.txt_ce_texte_est_tres_court, core::ImageMessage::danger, false, points);
        return;
    }
    if (texte.size() > 1699) {
        core::afficher_message(e.txt_ce_texte_est_trop_long, core::ImageMessage::danger, false, points);
        return;
    }
    if (texte.contains(QLatin1Char('_'))) {
        core::afficher_message(e.txt_attention_votre_texte_contient, core::ImageMessage::danger, false, points);
        return;
    }
    // 6-7. The save dialog, then the file.
    const QString chemin = choisir_chemin ? choisir_chemin() : QString();
    if (chemin.isEmpty())
        return;
    const QString reservee = core::extension_reservee(chemin);
    if (!reservee.isEmpty()) {
        core::afficher_message(QStringLiteral("Un texte ne peut pas être enregistré sous un nom qui finit par « %1 » : "
                                              "c'est celui des fichiers du programme. Choisis un nom en « .txt ».")
                                   .arg(reservee),
                               core::ImageMessage::danger, false, points);
        return;
    }
    // A declined replacement or a failed write is not a save: the text stays
    // open for typing, so that it can be saved under another name and is not
    // taken for a text kept in a file.
    if (!core::ecrire_texte(chemin, texte))
        return;
    // 8-11. The text on display becomes the current text under that name.
    m_vue.definir_texte_vue(core::normaliser_espaces(m_vue.texte_vue()));
    core::segmenter_texte(m_vue.texte_vue());
    plateforme::curseur_attente(false);
    m_vue.activer(Menu::enregistrer, false);
    m_vue.activer(Menu::edition, false);
    m_vue.activer(Menu::modifier, modification_permise());
    for (Menu m : {Menu::exo, Menu::dico, Menu::eleve, Menu::groupe, Menu::nom_texte, Menu::imp_exo, Menu::bib})
        m_vue.activer(m, true);
    m_vue.apercu_touches(true);
    m_vue.pointeur_fleche(true);
    QString nom = QFileInfo(chemin).fileName();
    if (nom.size() > 12)
        nom = nom.right(12);
    e.nom_texte_courant = nom;
    m_vue.definir_lecture_seule(true);
    e.texte_courant = m_vue.texte_vue();
    m_vue.montrer_barre(true);
    m_vue.synchroniser();
}

void TexteCourant::imprimer(const std::function<bool(const QString &, const QString &)> &confirmer)
{
    core::Etat &e = core::etat();
    // 1. The question; Cancel prints nothing.
    if (confirmer && !confirmer(e.txt_impression_du_texte, e.nom_texte_courant))
        return;
    plateforme::curseur_attente(true);
    // 2-3. Character cells, the interface font at 12 points.
    plateforme::Imprimante &imp = plateforme::imprimante();
    imp.definir_police(core::police_texte());
    imp.definir_taille(12);
    imp.definir_gras(false);
    // 4. Header: the file name at column 5 of row 1, a rule under it.
    imp.position(5, 1);
    imp.imprimer(e.nom_texte_courant);
    cadre::imprimer_trait(imp);
    // 5. The text double-spaced from row 5.
    cadre::imprimer_corps_texte(imp, e.listemot, 5);
    // 6. The page goes to the printer.
    const bool envoye = imp.fin_document();
    plateforme::curseur_attente(false);
    m_vue.pointeur_fleche(true);
    if (!envoye)
        core::boite_message(imp.message_erreur());
}

QString TexteCourant::texte_pour_fichier(const QString &texte)
{
    // Text pasted from elsewhere brings characters the file's code page
    // lacks: the blanks of French typography (narrow no-break space before
    // "!" and "?") and the like get their nearest equivalent, anything else
    // becomes "?" in the view as in the file, so that what is shown, counted
    // and saved is one and the same text.
    QString t;
    t.reserve(texte.size());
    for (char32_t c : texte.toUcs4()) {
        if (c == 0x202F || c == 0x2007)
            t += QChar(0x00A0);
        else if ((c >= 0x2000 && c <= 0x200A) || c == 0x205F || c == 0x3000)
            t += QLatin1Char(' ');
        else if (c == 0x200B || c == 0x2060 || c == 0xFEFF)
            continue;
        else if (c == 0x2010 || c == 0x2011 || c == 0x2212)
            t += QLatin1Char('-');
        else if (c > 0xFFFF)
            t += QLatin1Char('?');
        else
            t += QChar(static_cast<char16_t>(c));
    }
    return plateforme::depuis_cp1252(plateforme::vers_cp1252(t));
}

} // namespace principale
