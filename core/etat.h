#pragma once
// The program-wide variables the windows share, under their own names.
// "integer" values are 16-bit and "long" values 32-bit where overflow shows.
#include "liste_textes.h"
#include "textes_interface.h"

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>

namespace core {

// One record of a group results file, in memory (92 bytes on disk).
struct FicheEleve {
    QString nom;                 // 20 characters, blank padded as stored
    int32_t vitesse = 0;         // mean reading speed, words per hour
    int32_t comprehension = 0;   // mean comprehension, percent
    int32_t efficacite = 0;
    std::array<int16_t, 16> notes{};  // 1..15 used; index 0 unused
    std::array<int16_t, 16> freq{};   // 1..15 used; index 0 unused
};

// Statistics slots of notes/freq.
enum RubriqueResultats : int {
    R_CLOSURE = 1, R_RECONSTITUTION, R_MOTS_OUTILS, R_MOTS_ECLAIRS, R_PHRASE_MELANGEE,
    R_PHRASE_INCOMPLETE, R_PHRASE_SANS_ESPACES, R_LECTURE_RAPIDE, R_MOTS_IDENTIQUES,
    R_INTRUS, R_ORDRE_ALPHABETIQUE, R_MEMORY, R_TEXTE_MELANGE, R_TEXTE_A_CORRIGER,
    R_LISIBILITE
};

struct Etat : TextesInterface {
    // Layout, folders and edition
    double facteur_echelle = 1.0;
    QString police_ecran;
    QString dossier_donnees;      // ends with "/" when known
    QString lecteur_programme;    // always empty here: no drives
    QString dossier_programme;    // always ends with "/"
    QString version_programme;

    // Installation settings (written by the setup step, never built in)
    int32_t code_professeur_defaut = 0;
    int32_t valeur_installation = 0;

    // Group, pupil and results
    QString groupe_defaut;
    QString groupe_courant;
    QString eleve_courant;
    int16_t nombre_eleves = 0;
    int16_t resultats_en_attente = 0;
    int16_t nombre_mesures = 0;
    int16_t bibliotheque_groupe = 0;
    int fichier_drapeau = -1;     // descriptor of the held flag file, -1 when none
    int16_t sauter_drapeau = 0;
    int32_t code_professeur = 0;
    int32_t code_saisi = 0;
    FicheEleve fiche_eleve;
    // The group file the user was last told is gone (message_groupe_disparu):
    // the reads that follow in the same command say nothing more. Cleared
    // when the program waits for the user again, and when that group is read
    // again.
    QString groupe_disparu_signale;

    // Current text
    QString texte_courant;        // as the file has it, CR LF line ends
    QString nom_texte_courant;
    QString texte_choisi;
    int16_t nombre_phrases = 0;
    int16_t nombre_elements = 0;
    QString premier_element;      // "mot" or "sep"
    int16_t nombre_mots = 0;
    int16_t mots_differents = 0;
    int16_t lisibilite_texte = 0;
    ListeTextes listemot;         // the token list, words and separators in alternation

    // Running exercise and tutor
    int16_t mot_courant = 0;
    int16_t indice_depart = 0;
    int16_t pas_selection = 0;
    int16_t reponses_justes = 0;
    int16_t resultat_reponse = 0;
    int16_t nombre_mots_liste = 0;
    int32_t vitesse_tuteur = 0;
    int16_t comprehension_tuteur = 0;
    int16_t efficacite_tuteur = 0;
    int16_t exercice_conseille = 0;
    int16_t conseil_annule = 0;

    // Main window state kept in the model; the window mirrors it.
    bool tuteur_coche = false;    // check mark of the menu "tuteur"
    bool imp_exo_coche = false;   // check mark of the menu "imp_exo"
    bool progression_active = false; // menu "progression" enabled (a named pupil chosen)
    QString transfert;            // caption of the hidden label "transfert"

    // Modes and preferences
    int16_t mode_deux_joueurs = 0;
    int16_t mode_memory = 0;
    int16_t niveau_memory = 0;
    int16_t modification_libre = 0;
    int16_t modification_protegee = 0;
    int16_t code_eleve_requis = 0;
    int16_t correction_erreurs = 0;
    int16_t erreurs_anagrammes = 0;
    int16_t option_anagramme = 0;  // anagram choice shown by the preferences window
    int16_t option_competition = 0;
    int16_t choix_liste_intrus = 0;
    int16_t option_liste_externe = 0;
    int16_t nombre_entrees_externes = 0;
    int16_t afficher_consigne = 0;
    int16_t consigne_affichee = 0;
    int16_t dictionnaire_majuscules = 0;

    // Dialog results
    int16_t reponse_oui_non = 0;
    QString saisie;
    QString mot_de_passe_saisi;

    // Built-in lists
    QStringList series_identiques;  // 1-based in use: index 0 unused
    int16_t nombre_series = 0;
    QStringList themes_intrus;      // 1-based in use: index 0 unused
    QString mots_themes;
    QString liste_mots_outils;
};

// The one state of the running program.
Etat &etat();
// Back to a fresh state (tests).
void reinitialiser_etat();

} // namespace core
