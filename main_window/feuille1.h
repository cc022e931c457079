#pragma once
// Feuille1: the main window. It shows the current reading text, carries the
// menu bar with every command, the exercise toolbar along its bottom edge and
// the two timers of the tutor (Minuterie1) and of the instruction display
// (Timer1). It stays loaded for the whole run; closing it is the exit of the
// program.
//
// Its menus are built from the tables of main_window/menus.h and reached by
// their typed names; the text commands are main_window/texte_courant.h, the
// pupil and group sequences pupils/sequences.h. State that other windows
// change (the pupil, the group, the tutor check mark, the library caption...)
// lives in the core's model; the window mirrors it in synchroniser(), which
// runs after every command and whenever the window becomes active again.
#include "core/echelle.h"
#include "core/fenetres.h"
#include "main_window/barre_outils.h"
#include "main_window/menus.h"
#include "main_window/texte_courant.h"
#include "main_window/texte_vue.h"

#include <QLabel>
#include <QMainWindow>
#include <QStringList>
#include <array>
#include <functional>

class QAction;
class QMenu;
class QPlainTextEdit;
class QTimer;

class Feuille1 : public QMainWindow, private principale::VueTexte
{
    Q_OBJECT
public:
    using Menu = principale::Menu;
    static constexpr double LARGEUR_BASE = 9630;
    static constexpr double HAUTEUR_BASE = 7590;
    static constexpr int NOMBRE_BOUTONS = BarreOutils::NOMBRE_BOUTONS;

    // arguments: the command line after the program name. Joined by blanks
    // they are the path of the start text, used unchanged.
    explicit Feuille1(const QStringList &arguments, QWidget *parent = nullptr);
    ~Feuille1() override;

    // The window's load: runs once (the first show runs it too).
    void charger();
    bool est_charge() const { return m_charge; }

    // The window that is running (the last one built), or nullptr.
    static Feuille1 *instance();

    // An entry's action, or for a menu with entries its menu action; a menu.
    QAction *action(Menu m) const { return m_actions[std::size_t(m)]; }
    QMenu *menu(Menu m) const { return m_menus[std::size_t(m)]; }
    // What the start-up sequence sets after the load.
    QAction *modifier() const { return action(Menu::modifier); }
    QAction *file() const { return action(Menu::file); }
    QAction *menu_consigne() const { return action(Menu::menu_consigne); }
    QTimer *Timer1() const { return m_timer1; }
    QTimer *Minuterie1() const { return m_minuterie1; }

    QPlainTextEdit *Texte1() const { return m_texte1; }
    BarreOutils *Image1() const { return m_image1; }
    BoutonBarre *bouton(int i) const { return m_image1->bouton(i); }
    QLabel *transfert() const { return m_transfert; }

    // Key preview: while on, every key is swallowed before the text view.
    bool apercu_touches() const { return m_apercu_touches; }

    // The text view's content with CR LF line ends, and back.
    QString texte_vue() const override;
    void definir_texte_vue(const QString &texte) override;

    // Seams of the commands, replaced by tests. Each returns the user's
    // answer; the defaults show the real windows.
    std::function<QString(bool enregistrer)> choisir_fichier;   // "" when cancelled
    std::function<QString()> choisir_bibliotheque;              // texte_choisi after the picker
    std::function<bool(const QString &texte, const QString &titre)> confirmer_impression;
    std::function<void(int numero, bool couleur_menu)> montrer_aide; // help window of an exercise

    // Mirrors the model into the menus (captions, check marks, entries whose
    // window is not there).
    void synchroniser() override;

    // The help file of the edition: the data folder, "ostrade/Pyx32fr/" and
    // "aide_pyx32fr.html".
    static QString chemin_aide();

public slots:
    // Text commands
    void nouveau();
    void ouvrir();
    void modifier_texte();
    void enregistrer();
    void bibliotheque();
    void imprimer();
    void edition_deroulee();
    void couper();
    void copier();
    void coller();
    void quitter();

    // An exercise menu entry
    void menu_exercice(Menu entree);
    // Toolbar
    void clic_bouton(int index);
    void liste_eleves_barre();
    void liste_groupes_barre();

    // Pupil and group menus
    void changer();
    void resul();
    void progression();
    void changer_c();
    void res_groupe();
    void resul_gr();
    void creer_g();

    // "?" menu
    void afficher_consignes();
    void basculer_tuteur();
    void basculer_imp_exo();
    void nom_texte();
    void dico();
    void aide();
    void pref();
    void passwrd();
    void about();

    // Timers
    void tic_minuterie1();
    void tic_timer1();

protected:
    void closeEvent(QCloseEvent *e) override;
    void showEvent(QShowEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;
    void changeEvent(QEvent *e) override;
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    // What the text commands touch of the window.
    bool lecture_seule() const override;
    void definir_lecture_seule(bool oui) override;
    void fixer_taille_police(int longueur) override;
    void vider_pour_saisie() override;
    void montrer_texte() override;
    void montrer_barre(bool oui) override;
    void apercu_touches(bool oui) override { m_apercu_touches = oui; }
    void pointeur_fleche(bool oui) override;
    void focus_texte() override;
    void activer(Menu m, bool oui) override;

    void construire_menus();
    void construire_controles();
    void placer_barre();
    bool actif(Menu m) const;
    // After a pupil or group command: the menus refreshed when it did
    // something (or always); after a pupil list also the timers.
    void apres_commande(bool faite, bool toujours = false);
    void apres_choix_eleve(bool fait);
    // Shows a window of the table of windows, when it is there; the menus
    // are then refreshed. False when it is not there.
    bool montrer(std::function<void()> core::Fenetres::*fenetre);
    // What the instruction window's load does to this window: Timer1 off,
    // the file menu back.
    void apres_consignes();

    QStringList m_arguments;
    bool m_charge = false;
    bool m_apercu_touches = false;
    bool m_tic_minuterie_en_cours = false;
    bool m_tic_timer_en_cours = false;
    core::MiseEnEchelle m_echelle;
    principale::TexteCourant m_texte;
    TexteVue *m_texte1 = nullptr;
    BarreOutils *m_image1 = nullptr;
    QLabel *m_transfert = nullptr;
    QTimer *m_timer1 = nullptr;
    QTimer *m_minuterie1 = nullptr;
    static constexpr std::size_t NOMBRE_MENUS = std::size_t(Menu::aucun);
    std::array<QAction *, NOMBRE_MENUS> m_actions{};
    std::array<QMenu *, NOMBRE_MENUS> m_menus{};
};
