#pragma once
// The main window's menus as data: every entry under its typed name, with
// its place, caption, separator, shortcut and state when built; the exercise
// entries with their exercise, pre-check, help window, colour and wait
// pointer; and which entries need a window of the table of windows
// (core/fenetres.h). The window builds its menus from these tables and its
// handlers read them; no widget here.
#include <QKeySequence>
#include <QString>

#include <cstdint>
#include <vector>

namespace core {
struct Etat;
}

namespace principale {

enum class Menu {
    file, nouveau, open, modifier, enregistrer, imprimer, quitter,
    bib,
    edition, edititem_0, edititem_1, edititem_2,
    exo, closure, recons, seul, a_deux, outils, flash, Ph_melang, Ph_incompl, ph_espaces, vitesse,
    mots_identiques, intrus, ranger, memory_image, j_seul, j_ordi, n_debutant, n_confirme, memory_mot,
    j2_seul, j2_ordi, n2_debutant, n2_confirme, quiz, texte_mel, ch_erreurs,
    eleve, changer, resul, progression,
    groupe, changer_c, res_groupe, resul_gr, creer_g,
    infos, menu_consigne, tuteur, imp_exo, nom_texte, dico, aide, pref, passwrd, about,
    aucun // the menu bar itself, as the parent of the top menus
};

struct EntreeMenu {
    Menu menu;
    Menu parent;                       // Menu::aucun: on the menu bar
    const char *nom;                   // the design name (the object's name)
    QString core::Etat::*legende;      // nullptr: "?"
    bool sous_menu = false;            // a menu with entries of its own
    bool separateur_avant = false;
    bool actif = true;                 // enabled when built
    bool cochable = false;
    int raccourci = 0;                 // Ctrl + this key, 0: none
};

// Every entry in menu order, parents before their entries.
const std::vector<EntreeMenu> &entrees_menus();

// ---- the exercise entries ----

// What an exercise entry checks before anything else; a refusal opens
// nothing and changes nothing.
enum class Verification {
    aucune,
    phrase,          // one of . ? ! ; in the text on display
    deux_phrases,    // at least two sentences
    mots_differents, // at least 10 different words
    liste_discrim,   // the external identical-words list, when chosen, is usable
    sans_souligne,   // no "_" in the text (the reconstruction hides words behind it)
};

struct EntreeExercice {
    Menu menu;
    int numero;                 // the exercise (1..16)
    Verification verification = Verification::aucune;
    bool aide = true;           // its help window first
    bool couleur = false;       // the help window in the exercise menu's colour
    bool attente = false;       // the wait pointer while the exercise opens
    int16_t deux_joueurs = -1;  // mode_deux_joueurs set to this, -1: unchanged
    int16_t mode_memory = 0;    // mode_memory set to this, 0: unchanged
    int16_t niveau_memory = 0;  // niveau_memory set to this, 0: unchanged
};

const std::vector<EntreeExercice> &entrees_exercices();
// The exercise entry, or nullptr for another entry.
const EntreeExercice *entree_exercice(Menu m);

// The pre-check of an entry on the text on display (CR LF); false, after
// its message, when the exercise is refused.
bool verifier(Verification v, const QString &texte_vue);
// The settings of an entry, made before its help window.
void regler(const EntreeExercice &e);

// Whether the window behind an entry is there (an exercise, or a window of
// the table of windows). Entries without a window of their own (text
// commands, switches) always are.
bool disponible(Menu m);

} // namespace principale
