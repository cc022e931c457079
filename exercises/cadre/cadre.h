#pragma once
// What every exercise window shares: the running means of the pupil's
// record, the tutor check mark set at load, the word help, the end-button
// sequence and the way an exercise window opens over the main window.
#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>

class QWidget;

namespace cadre {

class BoiteTexte;

// ---- cumuler_moyenne: the three kinds of running mean of fiche_eleve ----

// Mark m (0..10) of slot r (1..14): the first run stores the mark, later
// runs the mean truncated toward zero; freq(r) + 1.
void cumuler_moyenne(int rubrique, int note);

// Speed (words per hour) and comprehension (mark x 10) of a measured run,
// weighted by nombre_mesures. A mean of 0 is replaced by the run's value;
// the speed mean is capped at 30000. nombre_mesures is not raised here.
void cumuler_moyenne_mesuree(int64_t vitesse_run, int note);

// Readability of the current text into slot 15. The first case is a mean of
// 0, or, for the function-words exercise, a count of 0.
enum class PremierCas { note_nulle, frequence_nulle };
void cumuler_moyenne_lisibilite(PremierCas premier_cas);

// The run's speed in words per hour from the token count and the elapsed
// seconds (at least 1): Int((tokens / 2) / seconds) x 3600 x 3.
int64_t vitesse_run(int nombre_elements, int64_t secondes);

// ---- regler_assistance: the tutor check mark at an exercise's load ----
void regler_assistance(int rubrique, int seuil = 8);

// ---- proposer_mots: the word help window aide_exo ----
struct OffreMots {
    QStringList mots;              // shown as " " + word + " ", at most 10
    // The word label (0..9) of the first word, the others on the labels
    // after it: the odd-word-out hint shows its one word on label 7.
    int premiere_etiquette = 0;
    QString titre;                 // heading; empty keeps the window's own
    double titre_gauche = -1;      // twips, -1 keeps the window's own
    double titre_largeur = -1;
    double titre_points = -1;
    bool robot_sourire = false;    // Dessin1 (smiling) instead of dessin2
    bool main_bas = false;         // hand pointing down instead of left
    double haut = -1;              // window top in twips, -1 keeps its place
    double hauteur = -1;           // window height in twips, -1 keeps it
};
// Shows the help modally; returns the chosen word (also left in
// etat().transfert), "" after OK.
QString proposer_mots(const OffreMots &offre, QWidget *parent = nullptr);
// Tests replace the window by a scripted answer; nullptr puts it back.
void remplacer_proposer_mots(std::function<QString(const OffreMots &)> f);

// ---- the tutor window after a run ----
// Shows "tuteur" modally with vitesse_tuteur and comprehension_tuteur set.
void afficher_tuteur(QWidget *parent = nullptr);
void remplacer_tuteur(std::function<void()> f);

// ---- terminer_exercice: the end-button sequence ----
struct RegleFin {
    std::function<bool()> compte;   // the run counts: resultats_en_attente = 1
    std::function<void()> replier;  // the exercise's folds into fiche_eleve
    // True when the tutor window is to be shown; it has set vitesse_tuteur and
    // comprehension_tuteur.
    std::function<bool()> tuteur;
    std::function<void()> couvrir;  // covers the text with "cache" and repaints
    std::function<void()> messages; // messages before closing
    // Whether Feuille1.Minuterie1 is switched on; asked after the steps above.
    std::function<bool()> minuterie;
};
// Asks "Veux-tu vraiment quitter l'exercice?". NON: false, nothing changes.
// OUI: the steps of the rule in order, then the main window's text and
// toolbar shown again and its timer switched on when the rule says so;
// true (the caller then closes its window).
bool terminer_exercice(const RegleFin &regle, QWidget *parent = nullptr);

// The rule of an exercise marked out of 10 that measures no speed: when the
// run counts, its mark goes into reponses_justes and slot r by
// cumuler_moyenne, then into the readability slot when asked (first case a
// mean of 0), and Minuterie1 is switched on; otherwise nothing is recorded.
RegleFin regle_fin_notee(int rubrique, std::function<bool()> compte, std::function<int()> note,
                         bool lisibilite);

// Gives the main window back: its text and toolbar shown, Minuterie1 on
// when asked. Entries of the table of windows that are not there are skipped.
void rendre_fenetre_principale(bool minuterie);

// ---- the exercise window itself ----
// Makes a window an exercise window: borderless, no task-bar entry, white,
// blocking the main window while open, deleted when closed. Show it with
// montrer_exercice.
void preparer_fenetre_exercice(QWidget *fenetre);
void montrer_exercice(QWidget *fenetre);

// The message of a mouse press on a protected text with a button other than
// the left one: "Texte protégé!" with the warning picture.
void signaler_texte_protege();

// The main window's text as shown (Feuille1.Texte1, its spacing normalised,
// CR LF line ends); the current text as loaded when the main window is not
// there. The exercises show and work on this text.
QString texte_affiche();

// A text (CR LF line ends) as the text box of an exercise shows it to be
// read: line feeds; a mark kept with its word by no-break spaces ("?" after
// a word, hidden or not; the words after a dash that opens a reply); and,
// after a dash that opens a reply where Qt would break after it, a word
// joiner, drawn as nothing.
QString texte_de_boite(const QString &texte);
// Shows a text in the text box of an exercise that shows it to be read, as
// texte_de_boite makes it, each word joiner taking no height of its line:
// every line of the box as high as the others, and a text that fits the
// box without joiners fits it with them. A copy out of the box leaves them
// out (BoiteTexte).
void montrer_texte_de_boite(BoiteTexte *boite, const QString &texte);

// Font size of an exercise's text: 14 x factor under 600 characters, else 12.
double taille_texte_exercice(const QString &texte, double facteur);
// The smallest size an exercise writes a text at to make it fit, in points
// before the factor: three quarters of the size of a long text, which a
// pupil still reads easily.
inline constexpr double taille_texte_minimale = 9;
// The sizes an exercise that lays a whole text out on the screen tries, one
// after the other, until the text fits above the strip: its own size, then
// one point (times the factor) smaller each time, down to
// taille_texte_minimale.
QList<double> tailles_texte_exercice(const QString &texte, double facteur);

// The exercise help menus show the windows of the main window's help module
// when it is there; the exercise asks through this seam (number 1..16).
void afficher_aide_exercice(int numero, QWidget *parent = nullptr);
void remplacer_aide_exercice(std::function<void(int, QWidget *)> f);

} // namespace cadre
