#include "menus.h"

#include "core/dialogues.h"
#include "core/etat.h"
#include "core/fenetres.h"
#include "core/lancer_exercice.h"

#include <QChar>
#include <functional>

namespace principale {

namespace {

using core::Etat;

EntreeMenu entree(Menu m, Menu parent, const char *nom, QString Etat::*legende)
{
    EntreeMenu e;
    e.menu = m;
    e.parent = parent;
    e.nom = nom;
    e.legende = legende;
    return e;
}

EntreeMenu sous_menu(EntreeMenu e)
{
    e.sous_menu = true;
    return e;
}

EntreeMenu apres_trait(EntreeMenu e)
{
    e.separateur_avant = true;
    return e;
}

EntreeMenu inactif(EntreeMenu e)
{
    e.actif = false;
    return e;
}

EntreeMenu cochable(EntreeMenu e)
{
    e.cochable = true;
    return e;
}

EntreeMenu ctrl(EntreeMenu e, int touche)
{
    e.raccourci = touche;
    return e;
}

std::vector<EntreeMenu> construire_table()
{
    using M = Menu;
    const M barre = M::aucun;
    return {
        sous_menu(entree(M::file, barre, "file", &Etat::txt_fichier_texte)),
        entree(M::nouveau, M::file, "nouveau", &Etat::txt_saisir_un_nouveau_texte),
        entree(M::open, M::file, "open", &Etat::txt_afficher_un_texte_enregistre),
        apres_trait(entree(M::modifier, M::file, "modifier", &Etat::txt_modifier_le_texte_affiche)),
        inactif(apres_trait(entree(M::enregistrer, M::file, "enregistrer", &Etat::txt_enregistrer_le_texte))),
        inactif(entree(M::imprimer, M::file, "imprimer", &Etat::txt_imprimer_le_texte)),
        apres_trait(entree(M::quitter, M::file, "quitter", &Etat::txt_quitter)),
        // The library: the menu title is the command.
        entree(M::bib, barre, "bib", &Etat::txt_bibliotheque),
        inactif(sous_menu(entree(M::edition, barre, "edition", &Etat::txt_edition))),
        entree(M::edititem_0, M::edition, "edititem(0)", &Etat::txt_couper),
        entree(M::edititem_1, M::edition, "edititem(1)", &Etat::txt_copier),
        entree(M::edititem_2, M::edition, "edititem(2)", &Etat::txt_coller),
        inactif(sous_menu(entree(M::exo, barre, "exo", &Etat::txt_exercices))),
        entree(M::closure, M::exo, "closure", &Etat::txt_closure),
        sous_menu(entree(M::recons, M::exo, "recons", &Etat::txt_reconstitution)),
        entree(M::seul, M::recons, "seul", &Etat::txt_seul),
        entree(M::a_deux, M::recons, "a_deux", &Etat::txt_a_deux),
        entree(M::outils, M::exo, "outils", &Etat::txt_mots_outils),
        apres_trait(entree(M::flash, M::exo, "flash", &Etat::txt_mots_eclairs)),
        apres_trait(entree(M::Ph_melang, M::exo, "Ph_melang", &Etat::txt_phrase_melangee)),
        entree(M::Ph_incompl, M::exo, "Ph_incompl", &Etat::txt_phrase_incomplete),
        entree(M::ph_espaces, M::exo, "ph_espaces", &Etat::txt_phrase_sans_espaces),
        apres_trait(entree(M::vitesse, M::exo, "vitesse", &Etat::txt_lecture_rapide)),
        entree(M::mots_identiques, M::exo, "mots_identiques", &Etat::txt_mots_identiques),
        apres_trait(entree(M::intrus, M::exo, "intrus", &Etat::txt_l_intrus)),
        entree(M::ranger, M::exo, "ranger", &Etat::txt_ordre_alphabetique),
        apres_trait(sous_menu(entree(M::memory_image, M::exo, "memory_image", &Etat::txt_memory_images))),
        entree(M::j_seul, M::memory_image, "j_seul", &Etat::txt_seul_images),
        sous_menu(entree(M::j_ordi, M::memory_image, "j_ordi", &Etat::txt_contre_l_ordinateur_images)),
        entree(M::n_debutant, M::j_ordi, "n_d\u00e9butant", &Etat::txt_debutant_images),
        entree(M::n_confirme, M::j_ordi, "n_confirm\u00e9", &Etat::txt_confirme_images),
        sous_menu(entree(M::memory_mot, M::exo, "memory_mot", &Etat::txt_memory_mots)),
        entree(M::j2_seul, M::memory_mot, "j2_seul", &Etat::txt_seul_mots),
        sous_menu(entree(M::j2_ordi, M::memory_mot, "j2_ordi", &Etat::txt_contre_l_ordinateur_mots)),
        entree(M::n2_debutant, M::j2_ordi, "n2_d\u00e9butant", &Etat::txt_debutant),
        entree(M::n2_confirme, M::j2_ordi, "n2_confirm\u00e9", &Etat::txt_confirme),
        entree(M::quiz, M::exo, "quiz", &Etat::txt_quiz),
        apres_trait(entree(M::texte_mel, M::exo, "texte_mel", &Etat::txt_texte_melange)),
        entree(M::ch_erreurs, M::exo, "ch_erreurs", &Etat::txt_texte_a_corriger),
        inactif(sous_menu(entree(M::eleve, barre, "eleve", &Etat::txt_eleve))),
        ctrl(apres_trait(entree(M::changer, M::eleve, "changer", &Etat::txt_liste_des_eleves)), Qt::Key_L),
        ctrl(apres_trait(entree(M::resul, M::eleve, "resul", &Etat::txt_resultats)), Qt::Key_R),
        inactif(ctrl(apres_trait(entree(M::progression, M::eleve, "progression", &Etat::txt_progression)), Qt::Key_P)),
        inactif(sous_menu(entree(M::groupe, barre, "groupe", &Etat::txt_groupe))),
        entree(M::changer_c, M::groupe, "changer_c", &Etat::txt_liste_des_groupes),
        apres_trait(entree(M::res_groupe, M::groupe, "res_groupe", &Etat::txt_resultats_du_groupe)),
        apres_trait(entree(M::resul_gr, M::groupe, "resul_gr", &Etat::txt_exporter_resultats_du_groupe)),
        apres_trait(entree(M::creer_g, M::groupe, "creer_g", &Etat::txt_gestion_des_groupes)),
        sous_menu(entree(M::infos, barre, "infos", nullptr)),
        entree(M::menu_consigne, M::infos, "menu_consigne", &Etat::txt_affichage_des_consignes),
        cochable(entree(M::tuteur, M::infos, "tuteur", &Etat::txt_assistant_pedagogique)),
        inactif(cochable(entree(M::imp_exo, M::infos, "imp_exo", &Etat::txt_impression_d_exercices))),
        entree(M::nom_texte, M::infos, "nom_texte", &Etat::txt_informations),
        inactif(entree(M::dico, M::infos, "dico", &Etat::txt_dictionnaire)),
        apres_trait(entree(M::aide, M::infos, "aide", &Etat::txt_aide)),
        inactif(entree(M::pref, M::infos, "pref", &Etat::txt_preferences)),
        inactif(entree(M::passwrd, M::infos, "passwrd", &Etat::txt_professeur)),
        apres_trait(entree(M::about, M::infos, "about", &Etat::txt_a_propos)),
    };
}

EntreeExercice exercice(Menu m, int numero, Verification v = Verification::aucune)
{
    EntreeExercice e;
    e.menu = m;
    e.numero = numero;
    e.verification = v;
    return e;
}

EntreeExercice colore(EntreeExercice e)
{
    e.couleur = true;
    return e;
}

EntreeExercice attente(EntreeExercice e)
{
    e.attente = true;
    return e;
}

EntreeExercice sans_aide(EntreeExercice e)
{
    e.aide = false;
    return e;
}

EntreeExercice memory(EntreeExercice e, int16_t mode, int16_t niveau)
{
    e.mode_memory = mode;
    e.niveau_memory = niveau;
    return attente(e);
}

EntreeExercice joueurs(EntreeExercice e, int16_t deux)
{
    e.deux_joueurs = deux;
    return e;
}

} // namespace

const std::vector<EntreeMenu> &entrees_menus()
{
    static const std::vector<EntreeMenu> table = construire_table();
    return table;
}

const EntreeMenu &entree_menu(Menu m)
{
    for (const EntreeMenu &e : entrees_menus())
        if (e.menu == m)
            return e;
    return entrees_menus().front();
}

const std::vector<EntreeExercice> &entrees_exercices()
{
    using M = Menu;
    using V = Verification;
    static const std::vector<EntreeExercice> table = {
        exercice(M::closure, 1),
        sans_aide(joueurs(exercice(M::seul, 2, V::sans_souligne), 0)),
        joueurs(exercice(M::a_deux, 2, V::sans_souligne), 1),
        exercice(M::outils, 3),
        colore(exercice(M::flash, 4)),
        attente(colore(exercice(M::Ph_melang, 5, V::phrase))),
        colore(exercice(M::Ph_incompl, 6, V::phrase)),
        colore(exercice(M::ph_espaces, 7)),
        colore(exercice(M::vitesse, 8)),
        attente(colore(exercice(M::mots_identiques, 9, V::liste_discrim))),
        attente(colore(exercice(M::intrus, 10))),
        attente(colore(exercice(M::ranger, 11))),
        memory(exercice(M::j2_seul, 12, V::mots_differents), 1, 0),
        memory(exercice(M::n2_debutant, 12, V::mots_differents), 2, 1),
        memory(exercice(M::n2_confirme, 12, V::mots_differents), 2, 2),
        memory(exercice(M::j_seul, 13), 1, 0),
        memory(exercice(M::n_debutant, 13), 2, 1),
        memory(exercice(M::n_confirme, 13), 2, 2),
        attente(sans_aide(exercice(M::quiz, 14))),
        colore(exercice(M::texte_mel, 15, V::deux_phrases)),
        exercice(M::ch_erreurs, 16),
    };
    return table;
}

const EntreeExercice *entree_exercice(Menu m)
{
    for (const EntreeExercice &e : entrees_exercices())
        if (e.menu == m)
            return &e;
    return nullptr;
}

bool verifier(Verification v, const QString &texte_vue)
{
    const core::Etat &e = core::etat();
    switch (v) {
    case Verification::aucune:
        return true;
    case Verification::phrase:
        for (QChar c : {QLatin1Char('.'), QLatin1Char('?'), QLatin1Char('!'), QLatin1Char(';')})
            if (texte_vue.contains(c))
                return true;
        core::boite_message(e.txt_ce_texte_ne_comporte_pas);
        return false;
    case Verification::deux_phrases:
        if (e.nombre_phrases > 1)
            return true;
        core::boite_message(e.txt_il_faut_au_moins_deux_phrases);
        return false;
    case Verification::mots_differents:
        if (e.mots_differents > 9)
            return true;
        core::boite_message(core::message_mots_differents(e.mots_differents));
        return false;
    case Verification::liste_discrim:
        return core::verifier_liste_discrim();
    case Verification::sans_souligne:
        // A "_" of the text itself would keep the words next to it from ever
        // showing, as the toolbar and the tutor already refuse.
        if (!texte_vue.contains(QLatin1Char('_')))
            return true;
        core::boite_message(e.txt_attention_votre_texte_contient);
        return false;
    }
    return true;
}

void regler(const EntreeExercice &x)
{
    core::Etat &e = core::etat();
    if (x.deux_joueurs >= 0)
        e.mode_deux_joueurs = x.deux_joueurs;
    if (x.mode_memory > 0)
        e.mode_memory = x.mode_memory;
    if (x.niveau_memory > 0)
        e.niveau_memory = x.niveau_memory;
}

bool disponible(Menu m)
{
    if (const EntreeExercice *x = entree_exercice(m))
        return core::exercice_disponible(x->numero);
    using F = std::function<void()> core::Fenetres::*;
    static const std::vector<std::pair<Menu, F>> fenetres = {
        {Menu::changer, &core::Fenetres::changer_eleve},     {Menu::resul, &core::Fenetres::resultats},
        {Menu::progression, &core::Fenetres::w_progression}, {Menu::changer_c, &core::Fenetres::changer_classe},
        {Menu::res_groupe, &core::Fenetres::resultats_groupe}, {Menu::creer_g, &core::Fenetres::creer_groupe},
        {Menu::menu_consigne, &core::Fenetres::consignes},   {Menu::nom_texte, &core::Fenetres::Wanalyse},
        {Menu::dico, &core::Fenetres::dictionn},             {Menu::pref, &core::Fenetres::options},
        {Menu::passwrd, &core::Fenetres::mp}};
    for (const auto &[menu, fenetre] : fenetres)
        if (menu == m)
            return static_cast<bool>(core::fenetres().*fenetre);
    return true;
}

} // namespace principale
