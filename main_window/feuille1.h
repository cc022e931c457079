#pragma once
// Feuille1: the main window. It shows the current reading text, carries the
// menu bar with every command, the exercise toolbar along its bottom edge and
// the two timers of the tutor (Minuterie1) and of the instruction display
// (Timer1). It stays loaded for the whole run; closing it is the exit of the
// program.
//
// State that other windows change (the pupil, the group, the tutor check
// mark, the library caption...) lives in the core's model; the window
// mirrors it in synchroniser(), which runs after every command and whenever
// the window becomes active again.
#include "core/echelle.h"

#include <QHash>
#include <QLabel>
#include <QMainWindow>
#include <QStringList>
#include <array>
#include <functional>

class QAction;
class QMenu;
class QPlainTextEdit;
class QTimer;

// One picture of the toolbar: stretched picture, hand cursor and a single
// border while the pointer is over it.
class BoutonBarre : public QLabel
{
    Q_OBJECT
public:
    BoutonBarre(int index, QWidget *parent);
    int index() const { return m_index; }
    bool bordure() const { return m_bordure; }
    void set_bordure(bool b);

signals:
    void clique(int index);
    void survole(int index);

protected:
    void mousePressEvent(QMouseEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    void enterEvent(QEnterEvent *e) override;
    void paintEvent(QPaintEvent *e) override;

private:
    int m_index;
    bool m_bordure = false;
};

class Feuille1 : public QMainWindow
{
    Q_OBJECT
public:
    static constexpr double LARGEUR_BASE = 9630;
    static constexpr double HAUTEUR_BASE = 7590;
    static constexpr int NOMBRE_BOUTONS = 19;

    // arguments: the command line after the program name. Joined by blanks
    // they are the path of the start text, used unchanged.
    explicit Feuille1(const QStringList &arguments, QWidget *parent = nullptr);
    ~Feuille1() override;

    // The window's load: runs once (the first show runs it too).
    void charger();
    bool est_charge() const { return m_charge; }

    // The window that is running (the last one built), or nullptr.
    static Feuille1 *instance();

    // Menus by their names ("file", "modifier", "exo", "n_débutant"...): the
    // entry's action, or for a menu with items its menu action.
    QAction *action(const QString &nom) const;
    QMenu *menu(const QString &nom) const;
    // What the start-up sequence sets after the load.
    QAction *modifier() const { return action(QStringLiteral("modifier")); }
    QAction *file() const { return action(QStringLiteral("file")); }
    QAction *menu_consigne() const { return action(QStringLiteral("menu_consigne")); }
    QTimer *Timer1() const { return m_timer1; }
    QTimer *Minuterie1() const { return m_minuterie1; }

    QPlainTextEdit *Texte1() const { return m_texte1; }
    QWidget *Image1() const { return m_image1; }
    BoutonBarre *bouton(int i) const { return m_boutons[i]; }
    QLabel *transfert() const { return m_transfert; }

    // Key preview: while on, every key is swallowed before the text view.
    bool apercu_touches() const { return m_apercu_touches; }

    // The text view's content with CR LF line ends, and back.
    QString texte_vue() const;
    void definir_texte_vue(const QString &texte);

    // Seams of the commands, replaced by tests. Each returns the user's
    // answer; the defaults show the real windows.
    std::function<QString(bool enregistrer)> choisir_fichier;   // "" when cancelled
    std::function<QString()> choisir_bibliotheque;              // texte_choisi after the picker
    std::function<bool(const QString &texte, const QString &titre)> confirmer_impression;
    std::function<void(int numero, bool couleur_menu)> montrer_aide; // help window of an exercise

    // Mirrors the model into the menus (captions, check marks, entries whose
    // window is not there).
    void synchroniser();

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

    // Exercise menu entries, by their names ("closure", "seul", "j2_seul"...)
    void menu_exercice(const QString &nom);
    // Toolbar
    void clic_bouton(int index);
    void survol_bouton(int index);
    void effacer_bordures();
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
    void construire_menus();
    void construire_controles();
    void placer_barre();
    QAction *ajouter_action(QMenu *menu, const QString &nom, const QString &legende);
    QMenu *ajouter_menu(QMenu *parent, const QString &nom, const QString &legende);
    void legendes();
    void activer(const QString &nom, bool actif);
    bool actif(const QString &nom) const;
    void fixer_taille_police_texte(int longueur);
    // Takes texte_courant as the new text; false when it has no sentence
    // (the previous text then stays). barre_si_refus: the open command shows
    // the toolbar even when the text is refused.
    bool prendre_texte(bool barre_si_refus);
    void charger_texte_depart();
    void passer_en_saisie();
    void apres_choix_eleve();
    void remettre_eleve_nouveau();
    bool autre_fenetre_ouverte() const;
    void ouvrir_exercice(int numero);

    QStringList m_arguments;
    bool m_charge = false;
    bool m_apercu_touches = false;
    bool m_tic_minuterie_en_cours = false;
    bool m_tic_timer_en_cours = false;
    bool m_demarrage_ligne_commande = false;
    core::MiseEnEchelle m_echelle;
    QPlainTextEdit *m_texte1 = nullptr;
    QWidget *m_image1 = nullptr;
    std::array<BoutonBarre *, NOMBRE_BOUTONS> m_boutons{};
    QLabel *m_transfert = nullptr;
    QTimer *m_timer1 = nullptr;
    QTimer *m_minuterie1 = nullptr;
    QHash<QString, QAction *> m_actions;
    QHash<QString, QMenu *> m_menus;
    QHash<QString, QString> m_legendes; // action name -> caption variable's text
};
