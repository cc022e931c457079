#pragma once
// Calls from the core (and from lower window libraries) up to windows that
// live in libraries above them. Each window library fills its entries when
// the program starts (its inscription function); an empty entry means that
// window is not available, and callers treat it so.
#include <array>
#include <functional>
#include <QString>

namespace core {

struct Fenetres {
    // Opens the window of exercise n (1..16) modeless, with no pre-check and no help window.
    std::array<std::function<void()>, 17> exercices;

    // Main window: Minuterie1 on or off; shows its text view and toolbar again;
    // hides them while an exercise window is open.
    std::function<void(bool)> activer_minuterie1;
    std::function<void()> reafficher_fenetre_principale;
    std::function<void()> cacher_fenetre_principale;
    // The main window's text view (Feuille1.Texte1) as shown, CR LF line ends.
    std::function<QString()> texte_affiche;

    // Farewell window "maj": shown modally (exit), or shown and hidden at once (results saved).
    std::function<void()> afficher_maj;
    std::function<void()> eclair_maj;

    // Pupil and group windows, each shown modally with its own load.
    std::function<void()> changer_eleve;   // pupil list of the menu (after the teacher password)
    std::function<void()> eleves;          // pupil list of the toolbar
    std::function<void()> changer_classe;  // group list of the menu
    std::function<void()> classes;         // group list of the toolbar
    std::function<void()> resultats;       // the pupil's results window
    std::function<void()> conseil;         // the advice window between exercises
    std::function<void()> creer_groupe;     // group management (menu "creer_g", after the password)
    std::function<void()> resultats_groupe; // the group's results list (menu "res_groupe")
    // The progress command of the current pupil (menu "progression"): the
    // group's progression file made when missing, the chart shown modally,
    // its failures told by the command itself.
    std::function<void()> w_progression;

    // Teacher windows of the "?" menu; the main window runs its own steps
    // around them, as said for each.
    std::function<void()> options;   // preferences ("pref"), modal; the menu then reads passe.dat again
    std::function<void()> mp;        // teacher password change ("passwrd"), modal
    std::function<void()> dictionn;  // word list of the current text ("dico"), modal
    std::function<void()> Wanalyse;  // text information ("nom_texte"), modal, only with a text
    // The group's instructions ("menu_consigne" and the tick of Timer1),
    // shown modeless; the main window clears the tutor check mark first and,
    // once it is shown, stops Timer1 and enables the file menu.
    std::function<void()> consignes;

    // Main window: mirror the model in its menus after a pupil or group
    // change: caption of "eleve" ("Elève:" + eleve_courant), of "groupe"
    // ("Groupe: " + groupe_courant), of the library menu (legende_bib()),
    // the tutor check mark (tuteur_coche) and the progress-chart entry
    // (progression_active).
    std::function<void()> actualiser_menus_eleve;
};

Fenetres &fenetres();

} // namespace core
