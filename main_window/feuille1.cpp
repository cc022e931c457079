/*
 * The main window keeps a read-only or editable text view, a picture toolbar along the bottom, a
 * hidden transfer label and two timers, and it builds its menu bar from the principale tables. The
 * constructor builds the controls, then the menus, then installs replaceable callbacks for the
 * file, library, print and help dialogs. The first show runs charger() once, which scales the
 * window, loads the default group and the start text. Every command ends in synchroniser(), which
 * copies the shared etat() model into captions, check marks and enabled states. Minuterie1 drives
 * the tutor's advice and Timer1 the instruction window; a global pointer lets the rest of the
 * program reach the window.
 */
#include "feuille1.h"

#include "core/dialogues.h"
#include "core/etat.h"
#include "core/fenetres.h"
#include "core/hasard.h"
#include "core/lancer_exercice.h"
#include "core/reglages.h"
#include "core/sortie.h"
#include "platform/aide.h"
#include "platform/boite_message.h"
#include "platform/curseur.h"
#include "platform/dossiers.h"
#include "platform/fenetres_programme.h"
#include "platform/retour_clavier.h"
#include "pupils/sequences.h"
#include "teacher_dialogs/aides_exercices.h"
#include "teacher_dialogs/aproposb.h"
#include "teacher_dialogs/bibliotheque.h"
#include "teacher_dialogs/liens_principale.h"

#include <QAction>
#include <QCloseEvent>
#include <QFileDialog>
#include <QIcon>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTimer>

using core::etat;
using principale::Menu;
using eleves_groupes::Depuis;

namespace {
// The window built last; the destructor clears it only while it still points to that window, so
// destroying an older window leaves a newer one reachable.
Feuille1 *g_instance = nullptr;

} // namespace

// ---------------------------------------------------------------------------
// Construction

Feuille1::Feuille1(const QStringList &arguments, QWidget *parent) : QMainWindow(parent), m_arguments(arguments), m_texte(*this)
{
    // Set before anything else, so instance() already returns this window while the controls and
    // menus are being built.
    g_instance = this;
    // Parented to the window, so Qt deletes it with the window.
    new plateforme::RetourClavier(this);
    setObjectName(QStringLiteral("Feuille1"));
    setWindowTitle(QStringLiteral("Pyx32fr"));
    setWindowIcon(QIcon(QStringLiteral(":/icones_barre/pyx32fr.png")));
    // Opens maximised, without border or title bar.
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setWindowState(Qt::WindowMaximized);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    // Without auto-fill the white palette colour would not be painted behind the children.
    setAutoFillBackground(true);
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(12);
    setFont(f);

    // Controls come first: the menus, legendes() and synchroniser() all reach m_image1,
    // m_transfert or the timers.
    construire_controles();
    construire_menus();
    m_image1->legendes();
    // The preferences stop the instruction timer and set the text-modification
    // and instruction entries.
    dialogues_prof::liens_principale() = {[this] { m_timer1->stop(); },
                                          [this](bool oui) { activer(Menu::modifier, oui); },
                                          [this](bool oui) { activer(Menu::menu_consigne, oui); }};

    // Default file picker: QFileDialog returns an empty string on cancel; the save dialog does not
    // ask before replacing an existing file.
    choisir_fichier = [this](bool enregistrer) {
        const QString filtre = QStringLiteral("text files (*.txt)");
        return enregistrer ? QFileDialog::getSaveFileName(this, QString(), QString(), filtre, nullptr,
                                                          QFileDialog::DontConfirmOverwrite)
                           : QFileDialog::getOpenFileName(this, QString(), QString(), filtre);
    };
    // True only when the box's reponse() is 1; any other answer, Escape included, refuses the
    // print.
    confirmer_impression = [this](const QString &texte, const QString &titre) {
        // A plain box without an icon, OK the default; Escape counts as Cancel.
        plateforme::BoiteMessage boite(titre, texte, false, plateforme::BoiteMessage::Boutons::ok_annuler, this);
        boite.exec();
        return boite.reponse() == 1;
    };
    // The picker returns nothing itself; the answer is whatever it left in etat().texte_choisi.
    choisir_bibliotheque = [this] {
        ::bibliotheque picker(this);
        picker.exec();
        return etat().texte_choisi;
    };
    montrer_aide = [this](int numero, bool couleur) { aides::afficher_aide_exercice(numero, couleur, this); };
    // Needs the menus already built: it writes to the student, tutor and library actions
    // unconditionally.
    synchroniser();
}

Feuille1::~Feuille1()
{
    // The preference callbacks capture this; they are reset only when this window is still the
    // registered one, so a later window's links survive.
    if (g_instance == this) {
        g_instance = nullptr;
        dialogues_prof::liens_principale() = {};
    }
}

Feuille1 *Feuille1::instance() { return g_instance; }

void Feuille1::construire_controles()
{
    auto *centre = new QWidget(this);
    centre->setObjectName(QStringLiteral("centre"));
    setCentralWidget(centre);

    m_texte1 = new TexteVue(centre);
    // Both are filtered because a QPlainTextEdit gets keys on the widget but mouse events on its
    // viewport.
    m_texte1->installEventFilter(this);
    m_texte1->viewport()->installEventFilter(this);
    // Registers the view's designed rectangle; placer_barre() reads it back through conception()
    // to place the view.
    m_echelle.ajouter(m_texte1, 80, 5, 9635, 7215, 12);

    m_image1 = new BarreOutils(m_echelle, centre);
    // The toolbar reports the zero-based index of the clicked picture.
    connect(m_image1, &BarreOutils::clique, this, &Feuille1::clic_bouton);

    m_transfert = new QLabel(centre);
    m_transfert->setObjectName(QStringLiteral("transfert"));
    // Hidden; synchroniser() keeps its text equal to etat().transfert.
    m_transfert->hide();

    // Both timers get their intervals in charger() and are started only by the start-up sequence
    // or the pupil and tutor commands.
    m_timer1 = new QTimer(this);
    m_timer1->setObjectName(QStringLiteral("Timer1"));
    connect(m_timer1, &QTimer::timeout, this, &Feuille1::tic_timer1);
    m_minuterie1 = new QTimer(this);
    m_minuterie1->setObjectName(QStringLiteral("Minuterie1"));
    connect(m_minuterie1, &QTimer::timeout, this, &Feuille1::tic_minuterie1);
    // Timer1 is not started here: it only runs once the window is shown, and
    // the start-up sequence decides after the load.
}

void Feuille1::construire_menus()
{
    core::Etat &e = etat();
    // The table's order matters: a parent menu must come before its entries, since menu(x.parent)
    // is still null until its own row has been read and the entry would then land on the menu bar.
    for (const principale::EntreeMenu &x : principale::entrees_menus()) {
        const std::size_t i = std::size_t(x.menu);
        const QString nom = QString::fromUtf8(x.nom);
        // The caption is a pointer to a QString member of the model; a row without one shows "?".
        const QString legende = x.legende ? e.*(x.legende) : QStringLiteral("?");
        QMenu *parent = x.parent == Menu::aucun ? nullptr : menu(x.parent);
        if (parent && x.separateur_avant)
            parent->addSeparator();
        QAction *a = nullptr;
        if (x.sous_menu) {
            m_menus[i] = parent ? parent->addMenu(legende) : menuBar()->addMenu(legende);
            m_menus[i]->setObjectName(nom);
            // A submenu is stored through its menuAction(), so enabling that one action enables or
            // greys the whole submenu.
            a = m_menus[i]->menuAction();
        } else {
            a = new QAction(legende, this);
            if (parent)
                parent->addAction(a);
            else
                menuBar()->addAction(a);
        }
        a->setObjectName(nom);
        a->setCheckable(x.cochable);
        // The row holds only the key; for example a row with 'L' gives Ctrl+L.
        if (x.raccourci)
            a->setShortcut(QKeySequence(Qt::CTRL | Qt::Key(x.raccourci)));
        a->setEnabled(x.actif);
        m_actions[i] = a;
        // Exercise rows all go to menu_exercice(), with their own entry captured by value.
        if (principale::entree_exercice(x.menu))
            connect(a, &QAction::triggered, this, [this, m = x.menu] { menu_exercice(m); });
    }
    using Commande = void (Feuille1::*)();
    const std::pair<Menu, Commande> commandes[] = {
        {Menu::nouveau, &Feuille1::nouveau},         {Menu::open, &Feuille1::ouvrir},
        {Menu::modifier, &Feuille1::modifier_texte}, {Menu::enregistrer, &Feuille1::enregistrer},
        {Menu::imprimer, &Feuille1::imprimer},       {Menu::quitter, &Feuille1::quitter},
        {Menu::bib, &Feuille1::bibliotheque},        {Menu::edititem_0, &Feuille1::couper},
        {Menu::edititem_1, &Feuille1::copier},       {Menu::edititem_2, &Feuille1::coller},
        {Menu::changer, &Feuille1::changer},         {Menu::resul, &Feuille1::resul},
        {Menu::progression, &Feuille1::progression}, {Menu::changer_c, &Feuille1::changer_c},
        {Menu::res_groupe, &Feuille1::res_groupe},   {Menu::resul_gr, &Feuille1::resul_gr},
        {Menu::creer_g, &Feuille1::creer_g},         {Menu::menu_consigne, &Feuille1::afficher_consignes},
        {Menu::tuteur, &Feuille1::basculer_tuteur},  {Menu::imp_exo, &Feuille1::basculer_imp_exo},
        {Menu::nom_texte, &Feuille1::nom_texte},     {Menu::dico, &Feuille1::dico},
        {Menu::aide, &Feuille1::aide},               {Menu::pref, &Feuille1::pref},
        {Menu::passwrd, &Feuille1::passwrd},         {Menu::about, &Feuille1::about}};
    // Each listed entry must exist in the table, since action(m) is used without a null test.
    for (const auto &[m, commande] : commandes)
        connect(action(m), &QAction::triggered, this, commande);
    // Cut and copy are re-enabled from the current selection each time the Edit menu opens.
    connect(menu(Menu::edition), &QMenu::aboutToShow, this, &Feuille1::edition_deroulee);
    // The tutor starts switched on.
    e.tuteur_coche = true;
}

// ---------------------------------------------------------------------------
// Text view

QString Feuille1::texte_vue() const { return m_texte1->texte(); }
// These forwarders are what TexteCourant sees of the window through the VueTexte interface.
void Feuille1::definir_texte_vue(const QString &texte) { m_texte1->definir(texte); }
void Feuille1::fixer_taille_police(int longueur) { m_texte1->taille_pour(longueur); }
void Feuille1::vider_pour_saisie() { m_texte1->vider_pour_saisie(); }
bool Feuille1::lecture_seule() const { return m_texte1->isReadOnly(); }
void Feuille1::definir_lecture_seule(bool oui) { m_texte1->setReadOnly(oui); }
void Feuille1::montrer_texte() { m_texte1->show(); }
void Feuille1::montrer_barre(bool oui) { m_image1->setVisible(oui); }
void Feuille1::focus_texte() { m_texte1->setFocus(); }

void Feuille1::pointeur_fleche(bool oui)
{
    // unsetCursor() lets the window inherit its parent's cursor again rather than forcing another
    // shape.
    if (oui)
        setCursor(Qt::ArrowCursor);
    else
        unsetCursor();
}

// ---------------------------------------------------------------------------
// Layout

void Feuille1::placer_barre()
{
    // Returns quietly when called before construire_controles() has made the toolbar and the
    // central widget.
    if (!m_image1 || !centralWidget())
        return;
    const double s = etat().facteur_echelle;
    // The bar's height is 660 design units multiplied by the scale factor, and it spans the full
    // width at the foot of the central widget.
    const int h = core::px(660, s);
    m_image1->setGeometry(0, centralWidget()->height() - h, centralWidget()->width(), h);
    // Once the window has its size on the screen, the text view keeps its
    // designed place but ends where the picture bar begins: on the smaller
    // screens its designed height runs under the bar, with its last lines
    // and the foot of its scroll bar.
    if (!isVisible())
        return;
    const QRectF conception = m_echelle.conception(m_texte1);
    const int haut = core::px(conception.top(), s);
    // The height is the smaller of the designed height and the room above the bar, never below
    // zero: a top of 100 px, a bar at y = 600 and a designed height of 700 px give 500 px.
    m_texte1->setGeometry(core::px(conception.left(), s), haut, core::px(conception.width(), s),
                          qMax(0, qMin(core::px(conception.height(), s), m_image1->y() - haut)));
}

void Feuille1::resizeEvent(QResizeEvent *e)
{
    QMainWindow::resizeEvent(e);
    // Each resize places the bar and the text view again.
    placer_barre();
}

void Feuille1::showEvent(QShowEvent *e)
{
    QMainWindow::showEvent(e);
    // The intro calls show() and then charger(); the m_charge guard makes the second call return
    // at once.
    if (!m_charge)
        charger();
    // The window takes the keyboard when it comes up: without it, no key
    // reaches it (the shortcuts Ctrl+L, Ctrl+R, Ctrl+P included) until the
    // user clicks, and on a desktop without a window manager never.
    activateWindow();
}

void Feuille1::changeEvent(QEvent *e)
{
    QMainWindow::changeEvent(e);
    // On becoming active again the window picks up what other windows changed in the model.
    if (e->type() == QEvent::ActivationChange && isActiveWindow())
        synchroniser();
}

// ---------------------------------------------------------------------------
// Events: keys, mouse, close

bool Feuille1::eventFilter(QObject *o, QEvent *e)
{
    if (o == m_texte1 || o == m_texte1->viewport()) {
        switch (e->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
            // Key preview: the keys never reach a text that is only shown.
            if (m_apercu_touches)
                return true;
            break;
        case QEvent::MouseButtonPress: {
            auto *me = static_cast<QMouseEvent *>(e);
            // A right or middle click on a protected text shows the protection message, but only
            // while the Modify entry is enabled.
            if (o == m_texte1->viewport() && m_texte1->isReadOnly() && me->button() != Qt::LeftButton && actif(Menu::modifier))
                core::afficher_message(etat().txt_texte_protege);
            break;
        }
        case QEvent::MouseMove:
            // Any move over the text clears the hover border left on a toolbar picture.
            m_image1->effacer_bordures();
            break;
        default:
            break;
        }
    }
    return QMainWindow::eventFilter(o, e);
}

void Feuille1::closeEvent(QCloseEvent *e)
{
    // Closing is refused and turned into the exit of the program.
    e->ignore();
    // The program's exit routine decides what happens next; the window itself never closes from
    // here.
    core::quitter_programme();
}

// ---------------------------------------------------------------------------
// Menu states

void Feuille1::activer(Menu m, bool oui)
{
    // An entry whose window is not there stays disabled whatever oui asks.
    if (QAction *a = action(m))
        a->setEnabled(oui && principale::disponible(m));
}

bool Feuille1::actif(Menu m) const
{
    const QAction *a = action(m);
    // A missing action counts as disabled.
    return a && a->isEnabled();
}

void Feuille1::synchroniser()
{
    core::Etat &e = etat();
    action(Menu::eleve)->setText(e.txt_eleve_prefixe + e.eleve_courant);
    // An empty group or library caption leaves the previous text in place; the pupil caption is
    // always rewritten.
    if (!e.groupe_courant.isEmpty())
        action(Menu::groupe)->setText(e.txt_groupe_prefixe + e.groupe_courant);
    if (!core::legende_bib().isEmpty())
        action(Menu::bib)->setText(core::legende_bib());
    action(Menu::tuteur)->setChecked(e.tuteur_coche);
    action(Menu::imp_exo)->setChecked(e.imp_exo_coche);
    m_transfert->setText(e.transfert);
    activer(Menu::progression, e.progression_active);
    // Entries whose window is not there stay disabled; a submenu is
    // reachable when one of its entries is (inner submenus first).
    const auto &table = principale::entrees_menus();
    // Walked backwards so that inner submenus, which follow their parents in the table, are
    // settled before their parent counts its enabled entries.
    for (auto it = table.crbegin(); it != table.crend(); ++it) {
        if (!principale::disponible(it->menu))
            action(it->menu)->setEnabled(false);
        // Menu-bar menus are never greyed by this loop.
        if (!it->sous_menu || it->parent == Menu::aucun)
            continue;
        bool un = false;
        for (QAction *a : menu(it->menu)->actions())
            un = un || (!a->isSeparator() && a->isEnabled());
        // A nested submenu with no enabled entry, separators ignored, is disabled; an empty one
        // too.
        action(it->menu)->setEnabled(un);
    }
    m_image1->activer_boutons();
}

// ---------------------------------------------------------------------------
// The load

void Feuille1::charger()
{
    if (m_charge)
        return;
    // The flag is set before any step, so a show event reached during the load cannot start it a
    // second time.
    m_charge = true;
    core::Etat &e = etat();
    const double s = e.facteur_echelle;

    // 1-3. Size, scaling, black toolbar.
    m_echelle.appliquer(this, LARGEUR_BASE, HAUTEUR_BASE, s, core::TraitementPolice::police_interface);
    // The base size holds while the window is restored; it opens maximised
    // (a frameless window gets the whole screen, window manager or not).
    setWindowState(windowState() | Qt::WindowMaximized);
    // When shown, the window fills the screen's available area rather than the scaled base size.
    if (isVisible() && screen())
        setGeometry(screen()->availableGeometry());
    placer_barre();
    m_image1->mettre_images();

    // 5-6. Tooltips and captions.
    m_image1->legendes();
    e.dossier_donnees = plateforme::dossier_donnees_commun();
    plateforme::curseur_attente(true);
    core::randomize();
    // No results are waiting at the start of a session.
    e.resultats_en_attente = 0;

    // 13-20. The default group, the pupil "nouveau", the group means.
    eleves_groupes::charger_groupe_depart();

    // 21-23.
    m_apercu_touches = true;
    activer(Menu::nom_texte, false);
    activer(Menu::pref, true);
    activer(Menu::passwrd, true);
    // Intervals in milliseconds; neither timer is started here.
    m_minuterie1->setInterval(500);
    m_timer1->setInterval(600);
    setCursor(Qt::ArrowCursor);

    // The start text comes from the command-line arguments, joined into one path.
    m_texte.charger_depart(m_arguments);
    synchroniser();
}

// ---------------------------------------------------------------------------
// Text commands

void Feuille1::ouvrir() { m_texte.ouvrir(choisir_fichier ? choisir_fichier(false) : QString()); }
void Feuille1::nouveau() { m_texte.nouveau(); }
void Feuille1::modifier_texte() { m_texte.modifier(); }
void Feuille1::imprimer() { m_texte.imprimer(confirmer_impression); }

void Feuille1::bibliotheque()
{
    // Without a picker, ".txt" is passed as the choice.
    m_texte.bibliotheque(choisir_bibliotheque ? choisir_bibliotheque() : QStringLiteral(".txt"));
}

void Feuille1::enregistrer()
{
    // A callable rather than a path: the save dialog opens only if TexteCourant asks for a file
    // name.
    m_texte.enregistrer([this] { return choisir_fichier ? choisir_fichier(true) : QString(); });
}

void Feuille1::edition_deroulee()
{
    // Cut and copy need a selection; paste is always offered.
    action(Menu::edititem_0)->setEnabled(m_texte1->selection());
    action(Menu::edititem_1)->setEnabled(m_texte1->selection());
    action(Menu::edititem_2)->setEnabled(true);
}

void Feuille1::couper() { m_texte1->couper(); }
void Feuille1::copier() { m_texte1->copier(); }
void Feuille1::coller() { m_texte1->coller(); }

// ---------------------------------------------------------------------------
// Exercise menus and toolbar

void Feuille1::menu_exercice(Menu entree)
{
    const principale::EntreeExercice *x = principale::entree_exercice(entree);
    // Rows that are not exercises, or whose exercise window is not there, do nothing.
    if (!x || !core::exercice_disponible(x->numero))
        return;
    // Pre-checks first of all; a refusal opens nothing and changes nothing.
    if (!principale::verifier(x->verification, texte_vue()))
        return;
    // Settings, then the help window, then the exercise.
    principale::regler(*x);
    if (x->aide && montrer_aide)
        montrer_aide(x->numero, x->couleur);
    if (x->attente)
        plateforme::curseur_attente(true);
    // Checked again just before the call, so an empty table entry is never called.
    if (core::exercice_disponible(x->numero))
        core::fenetres().exercices[x->numero]();
}

void Feuille1::clic_bouton(int index)
{
    // Indexes 0 to 15 launch exercises 1 to 16, so index 3 gives exercise 4; 16 and 17 open the
    // pupil and group lists; any other index only refreshes the menus.
    if (index <= 15)
        core::lancer_exercice(static_cast<int16_t>(index + 1));
    else if (index == 16)
        liste_eleves_barre();
    else if (index == 17)
        liste_groupes_barre();
    synchroniser();
}

// ---------------------------------------------------------------------------
// Pupil and group menus and toolbar

void Feuille1::liste_eleves_barre() { apres_choix_eleve(eleves_groupes::choisir_eleve(Depuis::barre)); }
void Feuille1::changer() { apres_choix_eleve(eleves_groupes::choisir_eleve(Depuis::menu)); }
void Feuille1::liste_groupes_barre() { apres_commande(eleves_groupes::choisir_groupe_liste(Depuis::barre)); }
void Feuille1::changer_c() { apres_commande(eleves_groupes::choisir_groupe_liste(Depuis::menu)); }
void Feuille1::resul() { apres_commande(eleves_groupes::montrer_resultats()); }
// Group results, export and group management refresh the menus even when they report nothing done.
void Feuille1::res_groupe() { apres_commande(eleves_groupes::montrer_resultats_groupe(), true); }
void Feuille1::resul_gr() { apres_commande(eleves_groupes::exporter_resultats(), true); }
void Feuille1::creer_g() { apres_commande(eleves_groupes::gerer_groupes(), true); }
void Feuille1::progression() { montrer(&core::Fenetres::w_progression); }

void Feuille1::apres_commande(bool faite, bool toujours)
{
    if (faite || toujours)
        synchroniser();
}

// After a pupil list, the instructions follow a pupil's choice when they are
// to be shown, else the tutor runs.
void Feuille1::apres_choix_eleve(bool fait)
{
    if (!fait)
        return;
    synchroniser();
    const core::Etat &e = etat();
    // A named pupil with instructions mode 1 gets Timer1, which shows the instructions, and the
    // tutor is stopped; the "nouveau" pupil or any other mode runs the tutor and stops Timer1.
    if (e.eleve_courant != e.txt_nouveau && e.afficher_consigne == 1) {
        m_minuterie1->stop();
        m_timer1->start();
    } else {
        m_minuterie1->start();
        m_timer1->stop();
    }
}

// ---------------------------------------------------------------------------
// "?" menu

void Feuille1::afficher_consignes()
{
    if (!core::fenetres().consignes)
        return;
    // Opening the instructions unticks the tutor, and the menus show it before the window opens.
    etat().tuteur_coche = false;
    synchroniser();
    core::fenetres().consignes();
    apres_consignes();
}

void Feuille1::apres_consignes()
{
    m_timer1->stop();
    if (QAction *f = file())
        f->setEnabled(true);
}

void Feuille1::basculer_tuteur()
{
    core::Etat &e = etat();
    e.tuteur_coche = !e.tuteur_coche;
    // Ticking the tutor again clears conseil_annule.
    if (e.tuteur_coche)
        e.conseil_annule = 0;
    // The tutor timer is flipped from its own running state, not set from the check mark.
    if (m_minuterie1->isActive())
        m_minuterie1->stop();
    else
        m_minuterie1->start();
    synchroniser();
}

void Feuille1::basculer_imp_exo()
{
    core::Etat &e = etat();
    e.imp_exo_coche = !e.imp_exo_coche;
    synchroniser();
}

void Feuille1::nom_texte()
{
    // Nothing to tell of an empty text.
    if (!m_texte1->toPlainText().isEmpty())
        montrer(&core::Fenetres::Wanalyse);
}

void Feuille1::dico() { montrer(&core::Fenetres::dictionn); }
void Feuille1::passwrd() { montrer(&core::Fenetres::mp); }

void Feuille1::pref()
{
    // The preferences are read again from their file once the window closes.
    if (!montrer(&core::Fenetres::options))
        return;
    core::lire_preferences();
    synchroniser();
}

bool Feuille1::montrer(std::function<void()> core::Fenetres::*fenetre)
{
    const std::function<void()> &f = core::fenetres().*fenetre;
    if (f)
        f();
    // The menus are refreshed even when the window is not there; the result only tells whether it
    // was.
    synchroniser();
    return static_cast<bool>(f);
}

void Feuille1::aide()
{
    core::Etat &e = etat();
    // Help is shown only when the interface language is French; otherwise the entry does nothing.
    if (e.langue != QStringLiteral("Français"))
        return;
    e.dossier_donnees = plateforme::dossier_donnees_commun();
    plateforme::ouvrir_aide(chemin_aide(), QString(), this);
}

QString Feuille1::chemin_aide()
{
    return plateforme::chercher_fichier_installe(QStringLiteral("ostrade/Pyx32fr/aide_pyx32fr.html"));
}

void Feuille1::about()
{
    aproposb::montrer_depuis_menu(this);
}

// ---------------------------------------------------------------------------
// Timers

void Feuille1::tic_minuterie1()
{
    // No advice stacks on another window (Qt timers run inside dialogs).
    if (m_tic_minuterie_en_cours || plateforme::autre_fenetre_ouverte(this) || m_texte1->isHidden())
        return;
    m_tic_minuterie_en_cours = true;
    // A negative result changes nothing; zero refreshes the menus only; a positive one is the
    // number of the exercise to launch.
    const int exercice = eleves_groupes::conseil_du_tuteur();
    m_tic_minuterie_en_cours = false;
    if (exercice < 0)
        return;
    synchroniser();
    if (exercice == 0)
        return;
    core::lancer_exercice(static_cast<int16_t>(exercice));
    // The wait cursor is cleared once the launched exercise returns.
    plateforme::curseur_attente(false);
}

void Feuille1::tic_timer1()
{
    if (m_tic_timer_en_cours || plateforme::autre_fenetre_ouverte(this))
        return;
    if (core::fenetres().consignes) {
        // The flag keeps a tick arriving while the instructions are shown from opening them a
        // second time.
        m_tic_timer_en_cours = true;
        afficher_consignes();
        m_tic_timer_en_cours = false;
        return;
    }
    // Without the instruction window the tick does what that window's load
    // does to this window and leaves the tutor as it is.
    apres_consignes();
}

// ---------------------------------------------------------------------------
// Exit

void Feuille1::quitter()
{
    // The Quit entry and closing the window take the same exit path.
    core::quitter_programme();
}
