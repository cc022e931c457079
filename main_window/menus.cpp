/*
 * Builds the main window's menu and exercise tables once, on first use, and answers questions
 * about their entries. Menu entries and exercise entries are separate tables; they are linked by
 * the shared Menu value, which entree_exercice uses to find an exercise. When an exercise entry is
 * chosen, verifier refuses it on the text or the shared state, and regler copies the entry's own
 * settings into core::etat(). disponible tells whether an entry's window exists: for an exercise
 * it asks by exercise number, otherwise it looks in the table of windows.
 */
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

// The marks of a menu entry in the table.
enum : unsigned { SOUS_MENU = 1, TRAIT = 2, INACTIF = 4, COCHABLE = 8 };

// Turns the mark bits into separate flags; INACTIF is stored inverted as actif. For example, TRAIT
// | INACTIF (2 | 4 = 6) gives separateur_avant true, actif false, sous_menu and cochable false.
EntreeMenu entree(Menu m, Menu parent, const char *nom, QString Etat::*legende, unsigned marques = 0,
                  int ctrl = 0)
{
    EntreeMenu e;
    e.menu = m;
    e.parent = parent;
    e.nom = nom;
    e.legende = legende;
    e.sous_menu = marques & SOUS_MENU;
    e.separateur_avant = marques & TRAIT;
    e.actif = !(marques & INACTIF);
    e.cochable = marques & COCHABLE;
    e.raccourci = ctrl;
    return e;
}

// The list keeps each parent ahead of its entries, as the header promises for entrees_menus, so
// the window can find a parent already built when it reaches a child.
std::vector<EntreeMenu> construire_table()
{
    using M = Menu;
    // Menu::aucun as parent puts an entry directly on the menu bar.
    const M barre = M::aucun;
    return {
        entree(M::file, barre, "file", &Etat::txt_fichier_texte, SOUS_MENU),
        entree(M::nouveau, M::file, "nouveau", &Etat::txt_saisir_un_nouveau_texte),
        entree(M::open, M::file, "open", &Etat::txt_afficher_un_texte_enregistre),
        entree(M::modifier, M::file, "modifier", &Etat::txt_modifier_le_texte_affiche, TRAIT),
        entree(M::enregistrer, M::file, "enregistrer", &Etat::txt_enregistrer_le_texte, TRAIT | INACTIF),
        entree(M::imprimer, M::file, "imprimer", &Etat::txt_imprimer_le_texte, INACTIF),
        entree(M::quitter, M::file, "quitter", &Etat::txt_quitter, TRAIT),
        // The library: the menu title is the command.
        entree(M::bib, barre, "bib", &Etat::txt_bibliotheque),
        entree(M::edition, barre, "edition", &Etat::txt_edition, SOUS_MENU | INACTIF),
        entree(M::edititem_0, M::edition, "edititem(0)", &Etat::txt_couper),
        entree(M::edititem_1, M::edition, "edititem(1)", &Etat::txt_copier),
        entree(M::edititem_2, M::edition, "edititem(2)", &Etat::txt_coller),
        entree(M::exo, barre, "exo", &Etat::txt_exercices, SOUS_MENU | INACTIF),
        entree(M::closure, M::exo, "closure", &Etat::txt_closure),
        entree(M::recons, M::exo, "recons", &Etat::txt_reconstitution, SOUS_MENU),
        entree(M::seul, M::recons, "seul", &Etat::txt_seul),
        entree(M::a_deux, M::recons, "a_deux", &Etat::txt_a_deux),
        entree(M::outils, M::exo, "outils", &Etat::txt_mots_outils),
        entree(M::flash, M::exo, "flash", &Etat::txt_mots_eclairs, TRAIT),
        entree(M::Ph_melang, M::exo, "Ph_melang", &Etat::txt_phrase_melangee, TRAIT),
        entree(M::Ph_incompl, M::exo, "Ph_incompl", &Etat::txt_phrase_incomplete),
        entree(M::ph_espaces, M::exo, "ph_espaces", &Etat::txt_phrase_sans_espaces),
        entree(M::vitesse, M::exo, "vitesse", &Etat::txt_lecture_rapide, TRAIT),
        entree(M::mots_identiques, M::exo, "mots_identiques", &Etat::txt_mots_identiques),
        entree(M::intrus, M::exo, "intrus", &Etat::txt_l_intrus, TRAIT),
        entree(M::ranger, M::exo, "ranger", &Etat::txt_ordre_alphabetique),
        entree(M::memory_image, M::exo, "memory_image", &Etat::txt_memory_images, SOUS_MENU | TRAIT),
        entree(M::j_seul, M::memory_image, "j_seul", &Etat::txt_seul_images),
        entree(M::j_ordi, M::memory_image, "j_ordi", &Etat::txt_contre_l_ordinateur_images, SOUS_MENU),
        entree(M::n_debutant, M::j_ordi, "n_d\u00e9butant", &Etat::txt_debutant_images),
        entree(M::n_confirme, M::j_ordi, "n_confirm\u00e9", &Etat::txt_confirme_images),
        entree(M::memory_mot, M::exo, "memory_mot", &Etat::txt_memory_mots, SOUS_MENU),
        entree(M::j2_seul, M::memory_mot, "j2_seul", &Etat::txt_seul_mots),
        entree(M::j2_ordi, M::memory_mot, "j2_ordi", &Etat::txt_contre_l_ordinateur_mots, SOUS_MENU),
        entree(M::n2_debutant, M::j2_ordi, "n2_d\u00e9butant", &Etat::txt_debutant),
        entree(M::n2_confirme, M::j2_ordi, "n2_confirm\u00e9", &Etat::txt_confirme),
        entree(M::quiz, M::exo, "quiz", &Etat::txt_quiz),
        entree(M::texte_mel, M::exo, "texte_mel", &Etat::txt_texte_melange, TRAIT),
        entree(M::ch_erreurs, M::exo, "ch_erreurs", &Etat::txt_texte_a_corriger),
        entree(M::eleve, barre, "eleve", &Etat::txt_eleve, SOUS_MENU | INACTIF),
        entree(M::changer, M::eleve, "changer", &Etat::txt_liste_des_eleves, TRAIT, Qt::Key_L),
        entree(M::resul, M::eleve, "resul", &Etat::txt_resultats, TRAIT, Qt::Key_R),
        entree(M::progression, M::eleve, "progression", &Etat::txt_progression, TRAIT | INACTIF, Qt::Key_P),
        entree(M::groupe, barre, "groupe", &Etat::txt_groupe, SOUS_MENU | INACTIF),
        entree(M::changer_c, M::groupe, "changer_c", &Etat::txt_liste_des_groupes),
        entree(M::res_groupe, M::groupe, "res_groupe", &Etat::txt_resultats_du_groupe, TRAIT),
        entree(M::resul_gr, M::groupe, "resul_gr", &Etat::txt_exporter_resultats_du_groupe, TRAIT),
        entree(M::creer_g, M::groupe, "creer_g", &Etat::txt_gestion_des_groupes, TRAIT),
        entree(M::infos, barre, "infos", nullptr, SOUS_MENU),
        entree(M::menu_consigne, M::infos, "menu_consigne", &Etat::txt_affichage_des_consignes),
        entree(M::tuteur, M::infos, "tuteur", &Etat::txt_assistant_pedagogique, COCHABLE),
        entree(M::imp_exo, M::infos, "imp_exo", &Etat::txt_impression_d_exercices, INACTIF | COCHABLE),
        entree(M::nom_texte, M::infos, "nom_texte", &Etat::txt_informations),
        entree(M::dico, M::infos, "dico", &Etat::txt_dictionnaire, INACTIF),
        entree(M::aide, M::infos, "aide", &Etat::txt_aide, TRAIT),
        entree(M::pref, M::infos, "pref", &Etat::txt_preferences, INACTIF),
        entree(M::passwrd, M::infos, "passwrd", &Etat::txt_professeur, INACTIF),
        entree(M::about, M::infos, "about", &Etat::txt_a_propos, TRAIT),
    };
}

// The marks of an exercise entry in the table.
enum : unsigned { SANS_AIDE = 1, COULEUR = 2, ATTENTE = 4 };

// SANS_AIDE is stored inverted as aide, so an entry without marks opens its help window. For
// example, j2_seul with mode_memory 1 and no ATTENTE still gets attente true.
EntreeExercice exercice(Menu m, int numero, Verification v = Verification::aucune, unsigned marques = 0,
                        int16_t mode_memory = 0, int16_t niveau_memory = 0)
{
    EntreeExercice e;
    e.menu = m;
    e.numero = numero;
    e.verification = v;
    e.aide = !(marques & SANS_AIDE);
    e.couleur = marques & COULEUR;
    // The memory games set the wait pointer too.
    e.attente = (marques & ATTENTE) || mode_memory > 0;
    e.mode_memory = mode_memory;
    e.niveau_memory = niveau_memory;
    return e;
}

} // namespace

// The function-local static is built on the first call only, and C++ makes that first build
// thread-safe. The returned reference stays valid for the rest of the program.
const std::vector<EntreeMenu> &entrees_menus()
{
    static const std::vector<EntreeMenu> table = construire_table();
    return table;
}

const std::vector<EntreeExercice> &entrees_exercices()
{
    using M = Menu;
    using V = Verification;
    // The lambda runs once, on the first call, to build and then adjust the table before it
    // becomes const.
    static const std::vector<EntreeExercice> table = [] {
        std::vector<EntreeExercice> t = {
            exercice(M::closure, 1),
            exercice(M::seul, 2, V::sans_souligne, SANS_AIDE),
            exercice(M::a_deux, 2, V::sans_souligne),
            exercice(M::outils, 3),
            exercice(M::flash, 4, V::aucune, COULEUR),
            exercice(M::Ph_melang, 5, V::phrase, COULEUR | ATTENTE),
            exercice(M::Ph_incompl, 6, V::phrase, COULEUR),
            exercice(M::ph_espaces, 7, V::aucune, COULEUR),
            exercice(M::vitesse, 8, V::aucune, COULEUR),
            exercice(M::mots_identiques, 9, V::liste_discrim, COULEUR | ATTENTE),
            exercice(M::intrus, 10, V::aucune, COULEUR | ATTENTE),
            exercice(M::ranger, 11, V::aucune, COULEUR | ATTENTE),
            exercice(M::j2_seul, 12, V::mots_differents, 0, 1),
            exercice(M::n2_debutant, 12, V::mots_differents, 0, 2, 1),
            exercice(M::n2_confirme, 12, V::mots_differents, 0, 2, 2),
            exercice(M::j_seul, 13, V::aucune, 0, 1),
            exercice(M::n_debutant, 13, V::aucune, 0, 2, 1),
            exercice(M::n_confirme, 13, V::aucune, 0, 2, 2),
            exercice(M::quiz, 14, V::aucune, SANS_AIDE | ATTENTE),
            exercice(M::texte_mel, 15, V::deux_phrases, COULEUR),
            exercice(M::ch_erreurs, 16),
        };
        // The reconstruction alone or by two pupils.
        t[1].deux_joueurs = 0;
        // Index 1 is the seul entry and index 2 is a_deux, so these two assignments depend on the
        // order of the list above. Every other entry keeps -1, which leaves mode_deux_joueurs
        // unchanged.
        t[2].deux_joueurs = 1;
        return t;
    }();
    return table;
}

// A linear search that returns the first entry with that Menu value. The pointer aims into the
// static table, so it never dangles.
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
    // Every refusal shows its message before returning false. The liste_discrim case leaves both
    // the message and the result to core::verifier_liste_discrim.
    switch (v) {
    case Verification::aucune:
        return true;
    case Verification::phrase:
        // One of the four characters anywhere in the text is enough. For example, "Bonjour les
        // amis" has none, so the message is shown and the exercise is refused.
        for (QChar c : {QLatin1Char('.'), QLatin1Char('?'), QLatin1Char('!'), QLatin1Char(';')})
            if (texte_vue.contains(c))
                return true;
        core::boite_message(e.txt_ce_texte_ne_comporte_pas);
        return false;
    case Verification::deux_phrases:
        // This reads the sentence count already stored in the state, not texte_vue. It is only as
        // current as the last core::compter_phrases call.
        if (e.nombre_phrases > 1)
            return true;
        core::boite_message(e.txt_il_faut_au_moins_deux_phrases);
        return false;
    case Verification::mots_differents:
        // More than 9 means at least 10 different words. With 9, the message built for that count
        // is shown and the result is false.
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
    // Reached only if v holds a value outside the listed enumerators.
    return true;
}

// Only the fields that differ from their default are copied, since -1 and 0 mean "unchanged". For
// example, n2_debutant sets mode_memory 2 and niveau_memory 1 but leaves mode_deux_joueurs alone.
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
    // Exercise entries are checked first and decided by their exercise number alone. The table
    // below is never consulted for them.
    if (const EntreeExercice *x = entree_exercice(m))
        return core::exercice_disponible(x->numero);
    using F = std::function<void()> core::Fenetres::*;
    // These are pointers to std::function members of core::Fenetres, built once. They are applied
    // to the shared core::fenetres() object on each call, so the answer follows whatever functions
    // are stored there.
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
    // Entries in neither table are always reported available, for example quitter, tuteur, about
    // and resul_gr.
    return true;
}

} // namespace principale
