#include "feuille1.h"

#include "core/dialogues.h"
#include "core/drapeaux.h"
#include "core/etat.h"
#include "core/fenetres.h"
#include "core/fichier_groupe.h"
#include "core/hasard.h"
#include "core/lancer_exercice.h"
#include "core/moyennes.h"
#include "core/reglages.h"
#include "core/resultats.h"
#include "core/segmentation.h"
#include "core/texte.h"
#include "core/textes_lecture.h"
#include "core/sortie.h"
#include "exercises/cadre/impression.h"
#include "platform/aide.h"
#include "platform/imprimante.h"
#include "teacher_dialogs/aproposb.h"
#include "teacher_dialogs/aides_exercices.h"
#include "teacher_dialogs/bibliotheque.h"
#include "platform/arrondi.h"
#include "platform/cp1252.h"
#include "platform/curseur.h"
#include "platform/dossiers.h"
#include "platform/retour_clavier.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QIcon>
#include <QScreen>
#include <QMessageBox>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTimer>

using core::etat;

namespace {
Feuille1 *g_instance = nullptr;

// Toolbar pictures and tooltips, by button index.
const char *const icones[Feuille1::NOMBRE_BOUTONS] = {
    "closure", "reconstitution", "mots_outils", "mots_eclairs", "phrase_melangee",
    "phrase_incomplete", "phrase_sans_espaces", "lecture_rapide", "mots_identiques", "intrus",
    "ordre_alphabetique", "memory_mots", "memory_images", "quiz", "texte_melange",
    "texte_a_corriger", "liste_eleves", "liste_groupes", "dictee"};

} // namespace

// ---------------------------------------------------------------------------
// BoutonBarre

BoutonBarre::BoutonBarre(int index, QWidget *parent) : QLabel(parent), m_index(index)
{
    setScaledContents(true);
    setMouseTracking(true);
    setCursor(Qt::PointingHandCursor);
    setObjectName(QStringLiteral("VisualButtonEx1_%1").arg(index));
}

void BoutonBarre::set_bordure(bool b)
{
    if (b == m_bordure)
        return;
    m_bordure = b;
    update();
}

void BoutonBarre::mousePressEvent(QMouseEvent *e)
{
    e->accept();
    if (e->button() == Qt::LeftButton && isEnabled())
        emit clique(m_index);
}

void BoutonBarre::mouseMoveEvent(QMouseEvent *e)
{
    // Kept here: the bar under the button clears every border on its own moves.
    e->accept();
    emit survole(m_index);
}

void BoutonBarre::enterEvent(QEnterEvent *e)
{
    emit survole(m_index);
    QLabel::enterEvent(e);
}

void BoutonBarre::paintEvent(QPaintEvent *e)
{
    QLabel::paintEvent(e);
    if (m_bordure) {
        QPainter p(this);
        p.setPen(QPen(Qt::white, 1));
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

// ---------------------------------------------------------------------------
// Feuille1: construction

Feuille1::Feuille1(const QStringList &arguments, QWidget *parent) : QMainWindow(parent), m_arguments(arguments)
{
    g_instance = this;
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
    setAutoFillBackground(true);
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(12);
    setFont(f);

    construire_controles();
    construire_menus();
    legendes();

    choisir_fichier = [this](bool enregistrer) {
        const QString filtre = QStringLiteral("text files (*.txt)");
        return enregistrer ? QFileDialog::getSaveFileName(this, QString(), QString(), filtre, nullptr,
                                                          QFileDialog::DontConfirmOverwrite)
                           : QFileDialog::getOpenFileName(this, QString(), QString(), filtre);
    };
    confirmer_impression = [this](const QString &texte, const QString &titre) {
        // A plain box without an icon; closing it counts as Cancel.
        QMessageBox boite(QMessageBox::NoIcon, titre, texte, QMessageBox::Ok | QMessageBox::Cancel, this);
        boite.setDefaultButton(QMessageBox::Ok);
        boite.setEscapeButton(QMessageBox::Cancel);
        return boite.exec() == QMessageBox::Ok;
    };
    choisir_bibliotheque = [this] {
        ::bibliotheque picker(this);
        picker.exec();
        return etat().texte_choisi;
    };
    montrer_aide = [this](int numero, bool couleur) { aides::afficher_aide_exercice(numero, couleur, this); };
    synchroniser();
}

Feuille1::~Feuille1()
{
    if (g_instance == this)
        g_instance = nullptr;
}

Feuille1 *Feuille1::instance() { return g_instance; }

void Feuille1::construire_controles()
{
    auto *centre = new QWidget(this);
    centre->setObjectName(QStringLiteral("centre"));
    setCentralWidget(centre);

    m_texte1 = new QPlainTextEdit(centre);
    m_texte1->setObjectName(QStringLiteral("Texte1"));
    m_texte1->setFrameStyle(QFrame::NoFrame);
    m_texte1->setReadOnly(true);
    m_texte1->setContextMenuPolicy(Qt::NoContextMenu);
    m_texte1->viewport()->setCursor(Qt::ArrowCursor);
    m_texte1->viewport()->setMouseTracking(true);
    QPalette pt = m_texte1->palette();
    pt.setColor(QPalette::Base, Qt::white);
    pt.setColor(QPalette::Text, Qt::black);
    // The selection stays visible when the focus leaves.
    pt.setColor(QPalette::Inactive, QPalette::Highlight, pt.color(QPalette::Active, QPalette::Highlight));
    pt.setColor(QPalette::Inactive, QPalette::HighlightedText,
                pt.color(QPalette::Active, QPalette::HighlightedText));
    m_texte1->setPalette(pt);
    m_texte1->hide();
    m_texte1->installEventFilter(this);
    m_texte1->viewport()->installEventFilter(this);
    m_echelle.ajouter(m_texte1, 80, 5, 9635, 7215, 12);

    m_image1 = new QWidget(centre);
    m_image1->setObjectName(QStringLiteral("Image1"));
    m_image1->setAutoFillBackground(true);
    QPalette pb = m_image1->palette();
    pb.setColor(QPalette::Window, Qt::black);
    m_image1->setPalette(pb);
    m_image1->setMouseTracking(true);
    m_image1->installEventFilter(this);
    m_image1->hide();
    for (int i = 0; i < NOMBRE_BOUTONS; ++i) {
        auto *b = new BoutonBarre(i, m_image1);
        const double x = i <= 15 ? 30 + 525 * i : (i == 16 ? 8880 : (i == 17 ? 9405 : 8460));
        m_echelle.ajouter(b, x, 30, 495, 555, 0);
        b->setPixmap(QPixmap(QStringLiteral(":/icones_barre/%1.png").arg(QLatin1String(icones[i]))));
        connect(b, &BoutonBarre::clique, this, &Feuille1::clic_bouton);
        connect(b, &BoutonBarre::survole, this, &Feuille1::survol_bouton);
        m_boutons[i] = b;
    }
    m_boutons[18]->hide();

    m_transfert = new QLabel(centre);
    m_transfert->setObjectName(QStringLiteral("transfert"));
    m_transfert->hide();

    m_timer1 = new QTimer(this);
    m_timer1->setObjectName(QStringLiteral("Timer1"));
    connect(m_timer1, &QTimer::timeout, this, &Feuille1::tic_timer1);
    m_minuterie1 = new QTimer(this);
    m_minuterie1->setObjectName(QStringLiteral("Minuterie1"));
    connect(m_minuterie1, &QTimer::timeout, this, &Feuille1::tic_minuterie1);
    // Timer1 is on at design, but only runs once the window is shown; the
    // start-up sequence decides after the load.
}

QAction *Feuille1::ajouter_action(QMenu *menu, const QString &nom, const QString &legende)
{
    auto *a = new QAction(legende, this);
    a->setObjectName(nom);
    if (menu)
        menu->addAction(a);
    m_actions.insert(nom, a);
    return a;
}

QMenu *Feuille1::ajouter_menu(QMenu *parent, const QString &nom, const QString &legende)
{
    QMenu *m = parent ? parent->addMenu(legende) : menuBar()->addMenu(legende);
    m->setObjectName(nom);
    m->menuAction()->setObjectName(nom);
    m_menus.insert(nom, m);
    m_actions.insert(nom, m->menuAction());
    return m;
}

void Feuille1::construire_menus()
{
    const core::Etat &e = etat();
    auto exo_action = [this](QMenu *m, const QString &nom, const QString &legende) {
        QAction *a = ajouter_action(m, nom, legende);
        connect(a, &QAction::triggered, this, [this, nom] { menu_exercice(nom); });
        return a;
    };

    QMenu *file = ajouter_menu(nullptr, QStringLiteral("file"), e.txt_fichier_texte);
    connect(ajouter_action(file, QStringLiteral("nouveau"), e.txt_saisir_un_nouveau_texte), &QAction::triggered,
            this, &Feuille1::nouveau);
    connect(ajouter_action(file, QStringLiteral("open"), e.txt_afficher_un_texte_enregistre),
            &QAction::triggered, this, &Feuille1::ouvrir);
    file->addSeparator();
    connect(ajouter_action(file, QStringLiteral("modifier"), e.txt_modifier_le_texte_affiche),
            &QAction::triggered, this, &Feuille1::modifier_texte);
    file->addSeparator();
    connect(ajouter_action(file, QStringLiteral("enregistrer"), e.txt_enregistrer_le_texte), &QAction::triggered,
            this, &Feuille1::enregistrer);
    connect(ajouter_action(file, QStringLiteral("imprimer"), e.txt_imprimer_le_texte), &QAction::triggered, this,
            &Feuille1::imprimer);
    file->addSeparator();
    connect(ajouter_action(file, QStringLiteral("quitter"), e.txt_quitter), &QAction::triggered, this,
            &Feuille1::quitter);
    action(QStringLiteral("enregistrer"))->setEnabled(false);
    action(QStringLiteral("imprimer"))->setEnabled(false);

    // The library: the menu title is the command.
    QAction *bib = ajouter_action(nullptr, QStringLiteral("bib"), e.txt_bibliotheque);
    menuBar()->addAction(bib);
    connect(bib, &QAction::triggered, this, &Feuille1::bibliotheque);

    QMenu *edition = ajouter_menu(nullptr, QStringLiteral("edition"), e.txt_edition);
    connect(ajouter_action(edition, QStringLiteral("edititem(0)"), e.txt_couper), &QAction::triggered, this,
            &Feuille1::couper);
    connect(ajouter_action(edition, QStringLiteral("edititem(1)"), e.txt_copier), &QAction::triggered, this,
            &Feuille1::copier);
    connect(ajouter_action(edition, QStringLiteral("edititem(2)"), e.txt_coller), &QAction::triggered, this,
            &Feuille1::coller);
    connect(edition, &QMenu::aboutToShow, this, &Feuille1::edition_deroulee);
    edition->menuAction()->setEnabled(false);

    QMenu *exo = ajouter_menu(nullptr, QStringLiteral("exo"), e.txt_exercices);
    exo_action(exo, QStringLiteral("closure"), e.txt_closure);
    QMenu *recons = ajouter_menu(exo, QStringLiteral("recons"), e.txt_reconstitution);
    exo_action(recons, QStringLiteral("seul"), e.txt_seul);
    exo_action(recons, QStringLiteral("a_deux"), e.txt_a_deux);
    exo_action(exo, QStringLiteral("outils"), e.txt_mots_outils);
    exo->addSeparator();
    exo_action(exo, QStringLiteral("flash"), e.txt_mots_eclairs);
    exo->addSeparator();
    exo_action(exo, QStringLiteral("Ph_melang"), e.txt_phrase_melangee);
    exo_action(exo, QStringLiteral("Ph_incompl"), e.txt_phrase_incomplete);
    exo_action(exo, QStringLiteral("ph_espaces"), e.txt_phrase_sans_espaces);
    exo->addSeparator();
    exo_action(exo, QStringLiteral("vitesse"), e.txt_lecture_rapide);
    exo_action(exo, QStringLiteral("mots_identiques"), e.txt_mots_identiques);
    exo->addSeparator();
    exo_action(exo, QStringLiteral("intrus"), e.txt_l_intrus);
    exo_action(exo, QStringLiteral("ranger"), e.txt_ordre_alphabetique);
    exo->addSeparator();
    QMenu *memory_image = ajouter_menu(exo, QStringLiteral("memory_image"), e.txt_memory_images);
    exo_action(memory_image, QStringLiteral("j_seul"), e.txt_seul_images);
    QMenu *j_ordi = ajouter_menu(memory_image, QStringLiteral("j_ordi"), e.txt_contre_l_ordinateur_images);
    exo_action(j_ordi, QStringLiteral("n_débutant"), e.txt_debutant_images);
    exo_action(j_ordi, QStringLiteral("n_confirmé"), e.txt_confirme_images);
    QMenu *memory_mot = ajouter_menu(exo, QStringLiteral("memory_mot"), e.txt_memory_mots);
    exo_action(memory_mot, QStringLiteral("j2_seul"), e.txt_seul_mots);
    QMenu *j2_ordi = ajouter_menu(memory_mot, QStringLiteral("j2_ordi"), e.txt_contre_l_ordinateur_mots);
    exo_action(j2_ordi, QStringLiteral("n2_débutant"), e.txt_debutant);
    exo_action(j2_ordi, QStringLiteral("n2_confirmé"), e.txt_confirme);
    exo_action(exo, QStringLiteral("quiz"), e.txt_quiz);
    exo->addSeparator();
    exo_action(exo, QStringLiteral("texte_mel"), e.txt_texte_melange);
    exo_action(exo, QStringLiteral("ch_erreurs"), e.txt_texte_a_corriger);
    exo->menuAction()->setEnabled(false);

    QMenu *eleve = ajouter_menu(nullptr, QStringLiteral("eleve"), e.txt_eleve);
    eleve->addSeparator();
    QAction *changer = ajouter_action(eleve, QStringLiteral("changer"), e.txt_liste_des_eleves);
    changer->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_L));
    connect(changer, &QAction::triggered, this, &Feuille1::changer);
    eleve->addSeparator();
    QAction *resul = ajouter_action(eleve, QStringLiteral("resul"), e.txt_resultats);
    resul->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
    connect(resul, &QAction::triggered, this, &Feuille1::resul);
    eleve->addSeparator();
    QAction *progression = ajouter_action(eleve, QStringLiteral("progression"), e.txt_progression);
    progression->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    connect(progression, &QAction::triggered, this, &Feuille1::progression);
    progression->setEnabled(false);
    eleve->menuAction()->setEnabled(false);

    QMenu *groupe = ajouter_menu(nullptr, QStringLiteral("groupe"), e.txt_groupe);
    connect(ajouter_action(groupe, QStringLiteral("changer_c"), e.txt_liste_des_groupes), &QAction::triggered,
            this, &Feuille1::changer_c);
    groupe->addSeparator();
    connect(ajouter_action(groupe, QStringLiteral("res_groupe"), e.txt_resultats_du_groupe), &QAction::triggered,
            this, &Feuille1::res_groupe);
    groupe->addSeparator();
    connect(ajouter_action(groupe, QStringLiteral("resul_gr"), e.txt_exporter_resultats_du_groupe),
            &QAction::triggered, this, &Feuille1::resul_gr);
    groupe->addSeparator();
    connect(ajouter_action(groupe, QStringLiteral("creer_g"), e.txt_gestion_des_groupes), &QAction::triggered,
            this, &Feuille1::creer_g);
    groupe->menuAction()->setEnabled(false);

    QMenu *infos = ajouter_menu(nullptr, QStringLiteral("infos"), QStringLiteral("?"));
    connect(ajouter_action(infos, QStringLiteral("menu_consigne"), e.txt_affichage_des_consignes),
            &QAction::triggered, this, &Feuille1::afficher_consignes);
    QAction *tuteur = ajouter_action(infos, QStringLiteral("tuteur"), e.txt_assistant_pedagogique);
    tuteur->setCheckable(true);
    connect(tuteur, &QAction::triggered, this, &Feuille1::basculer_tuteur);
    QAction *imp_exo = ajouter_action(infos, QStringLiteral("imp_exo"), e.txt_impression_d_exercices);
    imp_exo->setCheckable(true);
    connect(imp_exo, &QAction::triggered, this, &Feuille1::basculer_imp_exo);
    connect(ajouter_action(infos, QStringLiteral("nom_texte"), e.txt_informations), &QAction::triggered, this,
            &Feuille1::nom_texte);
    connect(ajouter_action(infos, QStringLiteral("dico"), e.txt_dictionnaire), &QAction::triggered, this,
            &Feuille1::dico);
    infos->addSeparator();
    connect(ajouter_action(infos, QStringLiteral("aide"), e.txt_aide), &QAction::triggered, this, &Feuille1::aide);
    connect(ajouter_action(infos, QStringLiteral("pref"), e.txt_preferences), &QAction::triggered, this,
            &Feuille1::pref);
    connect(ajouter_action(infos, QStringLiteral("passwrd"), e.txt_professeur), &QAction::triggered, this,
            &Feuille1::passwrd);
    infos->addSeparator();
    connect(ajouter_action(infos, QStringLiteral("about"), e.txt_a_propos), &QAction::triggered, this,
            &Feuille1::about);
    // The tutor starts switched on.
    etat().tuteur_coche = true;
    for (const char *n : {"imp_exo", "dico", "pref", "passwrd"})
        action(QLatin1String(n))->setEnabled(false);
}

void Feuille1::legendes()
{
    const core::Etat &e = etat();
    const QString bulles[NOMBRE_BOUTONS] = {
        e.txt_closure, e.txt_reconstitution, e.txt_mots_outils, e.txt_mots_eclairs, e.txt_phrase_melangee,
        e.txt_phrase_incomplete, e.txt_phrase_sans_espaces, e.txt_lecture_rapide, e.txt_mots_identiques,
        e.txt_l_intrus, e.txt_ordre_alphabetique, e.txt_memory_mots, e.txt_memory_images, e.txt_quiz,
        e.txt_texte_melange, e.txt_texte_a_corriger, e.txt_liste_des_eleves, e.txt_liste_des_groupes,
        e.txt_dictee};
    for (int i = 0; i < NOMBRE_BOUTONS; ++i)
        m_boutons[i]->setToolTip(bulles[i]);
}

QAction *Feuille1::action(const QString &nom) const { return m_actions.value(nom); }
QMenu *Feuille1::menu(const QString &nom) const { return m_menus.value(nom); }

// ---------------------------------------------------------------------------
// Text view

QString Feuille1::texte_vue() const
{
    QString t = m_texte1->toPlainText();
    t.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return t;
}

void Feuille1::definir_texte_vue(const QString &texte)
{
    QString t = texte;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    m_texte1->setPlainText(t);
}

// ---------------------------------------------------------------------------
// Layout

void Feuille1::placer_barre()
{
    if (!m_image1 || !centralWidget())
        return;
    const double s = etat().facteur_echelle;
    const int h = core::px(660, s);
    m_image1->setGeometry(0, centralWidget()->height() - h, centralWidget()->width(), h);
}

void Feuille1::resizeEvent(QResizeEvent *e)
{
    QMainWindow::resizeEvent(e);
    placer_barre();
}

void Feuille1::showEvent(QShowEvent *e)
{
    QMainWindow::showEvent(e);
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
            if (o == m_texte1->viewport() && m_texte1->isReadOnly() && me->button() != Qt::LeftButton && actif(QStringLiteral("modifier")))
                core::afficher_message(etat().txt_texte_protege);
            break;
        }
        case QEvent::MouseMove:
            effacer_bordures();
            break;
        default:
            break;
        }
    } else if (o == m_image1 && e->type() == QEvent::MouseMove) {
        effacer_bordures();
    }
    return QMainWindow::eventFilter(o, e);
}

void Feuille1::closeEvent(QCloseEvent *e)
{
    // Closing is refused and turned into the exit of the program.
    e->ignore();
    core::quitter_programme();
}

// ---------------------------------------------------------------------------
// Toolbar hover

void Feuille1::survol_bouton(int index)
{
    for (BoutonBarre *b : m_boutons)
        b->set_bordure(b->index() == index);
}

void Feuille1::effacer_bordures()
{
    for (BoutonBarre *b : m_boutons)
        b->set_bordure(false);
}

// ---------------------------------------------------------------------------
// Menu states

namespace {

// Exercise number behind each exercise menu entry.
int numero_entree(const QString &nom)
{
    static const QHash<QString, int> table = {
        {QStringLiteral("closure"), 1},         {QStringLiteral("seul"), 2},
        {QStringLiteral("a_deux"), 2},          {QStringLiteral("outils"), 3},
        {QStringLiteral("flash"), 4},           {QStringLiteral("Ph_melang"), 5},
        {QStringLiteral("Ph_incompl"), 6},      {QStringLiteral("ph_espaces"), 7},
        {QStringLiteral("vitesse"), 8},         {QStringLiteral("mots_identiques"), 9},
        {QStringLiteral("intrus"), 10},         {QStringLiteral("ranger"), 11},
        {QStringLiteral("j2_seul"), 12},        {QStringLiteral("n2_débutant"), 12},
        {QStringLiteral("n2_confirmé"), 12},    {QStringLiteral("j_seul"), 13},
        {QStringLiteral("n_débutant"), 13},     {QStringLiteral("n_confirmé"), 13},
        {QStringLiteral("quiz"), 14},           {QStringLiteral("texte_mel"), 15},
        {QStringLiteral("ch_erreurs"), 16}};
    return table.value(nom, 0);
}

// Whether the window behind an entry is there. Entries without a window of
// their own (text commands, switches) are always there.
bool disponible(const QString &nom)
{
    const core::Fenetres &f = core::fenetres();
    const int n = numero_entree(nom);
    if (n > 0)
        return core::exercice_disponible(n);
    const QHash<QString, bool> fenetres = {
        {QStringLiteral("changer"), bool(f.changer_eleve)},     {QStringLiteral("resul"), bool(f.resultats)},
        {QStringLiteral("progression"), bool(f.w_progression)}, {QStringLiteral("changer_c"), bool(f.changer_classe)},
        {QStringLiteral("res_groupe"), bool(f.resultats_groupe)}, {QStringLiteral("creer_g"), bool(f.creer_groupe)},
        {QStringLiteral("menu_consigne"), bool(f.consignes)},   {QStringLiteral("nom_texte"), bool(f.Wanalyse)},
        {QStringLiteral("dico"), bool(f.dictionn)},             {QStringLiteral("pref"), bool(f.options)},
        {QStringLiteral("passwrd"), bool(f.mp)}};
    return fenetres.value(nom, true);
}

// The text as the file will hold it. Text pasted from elsewhere brings
// characters the file's code page lacks: the blanks of French typography
// (narrow no-break space before "!" and "?") and the like get their nearest
// equivalent, anything else becomes "?" in the view as in the file, so that
// what is shown, counted and saved is one and the same text.
QString texte_pour_fichier(const QString &texte)
{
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

bool modification_permise()
{
    const core::Etat &e = core::etat();
    return e.modification_protegee == 0 && e.modification_libre != 0;
}

} // namespace

void Feuille1::activer(const QString &nom, bool oui)
{
    if (QAction *a = action(nom))
        a->setEnabled(oui && disponible(nom));
}

bool Feuille1::actif(const QString &nom) const
{
    const QAction *a = action(nom);
    return a && a->isEnabled();
}

void Feuille1::synchroniser()
{
    core::Etat &e = etat();
    action(QStringLiteral("eleve"))->setText(e.txt_eleve_prefixe + e.eleve_courant);
    if (!e.groupe_courant.isEmpty())
        action(QStringLiteral("groupe"))->setText(e.txt_groupe_prefixe + e.groupe_courant);
    if (!core::legende_bib().isEmpty())
        action(QStringLiteral("bib"))->setText(core::legende_bib());
    action(QStringLiteral("tuteur"))->setChecked(e.tuteur_coche);
    action(QStringLiteral("imp_exo"))->setChecked(e.imp_exo_coche);
    m_transfert->setText(e.transfert);
    action(QStringLiteral("progression"))->setEnabled(e.progression_active && disponible(QStringLiteral("progression")));
    // Entries whose window is not there stay disabled.
    for (auto it = m_actions.cbegin(); it != m_actions.cend(); ++it)
        if (!disponible(it.key()))
            it.value()->setEnabled(false);
    // A submenu is reachable when one of its entries is.
    for (const char *sous : {"j_ordi", "j2_ordi", "recons", "memory_image", "memory_mot"}) {
        QMenu *m = menu(QLatin1String(sous));
        bool un = false;
        for (QAction *a : m->actions())
            un = un || (!a->isSeparator() && a->isEnabled());
        m->menuAction()->setEnabled(un);
    }
    const core::Fenetres &f = core::fenetres();
    for (int i = 0; i < NOMBRE_BOUTONS; ++i) {
        bool ok = i <= 15 ? core::exercice_disponible(i + 1) : (i == 16 ? bool(f.eleves) : (i == 17 ? bool(f.classes) : false));
        m_boutons[i]->setEnabled(ok);
    }
}

// ---------------------------------------------------------------------------
// The load

void Feuille1::fixer_taille_police_texte(int longueur)
{
    QFont f = m_texte1->font();
    f.setPointSizeF((longueur < 600 ? 14 : 12) * etat().facteur_echelle);
    m_texte1->setFont(f);
}

void Feuille1::charger()
{
    if (m_charge)
        return;
    m_charge = true;
    core::Etat &e = etat();
    const double s = e.facteur_echelle;

    // 1-3. Size, scaling, black toolbar.
    m_echelle.appliquer(this, LARGEUR_BASE, HAUTEUR_BASE, s, core::TraitementPolice::police_interface);
    // The base size holds while the window is restored; it opens maximised
    // (a frameless window gets the whole screen, window manager or not).
    setWindowState(windowState() | Qt::WindowMaximized);
    if (isVisible() && screen())
        setGeometry(screen()->availableGeometry());
    placer_barre();

    // 5-6. Tooltips and captions.
    legendes();
    e.dossier_donnees = plateforme::dossier_donnees_commun();
    plateforme::curseur_attente(true);
    core::randomize();
    e.resultats_en_attente = 0;
    e.eleve_courant = e.txt_nouveau;
    e.progression_active = false;

    // 13-16. Default group, its text folder, the flags folder.
    core::lire_groupe_defaut();
    e.groupe_courant = e.groupe_defaut;
    core::verifier_bibliotheque();
    core::creer_dossier_drapeaux();

    // 17. The group's record count (the file is created empty when missing).
    {
        QFile groupe(core::chemin_groupe(e.groupe_courant));
        if (groupe.open(QIODevice::ReadWrite)) {
            e.nombre_eleves = static_cast<int16_t>(
                plateforme::arrondi_pair(static_cast<double>(groupe.size()) / core::TAILLE_FICHE));
            groupe.close();
        }
    }

    // 19-20. The pupil "nouveau" and the group means.
    core::vider_fiche_eleve();
    core::MoyennesGroupe &m = core::moyennes_groupe();
    m.notes.fill(0);
    m.effectifs.fill(0);
    core::calculer_moyennes_groupe(e.groupe_courant);

    // 21-23.
    m_apercu_touches = true;
    activer(QStringLiteral("nom_texte"), false);
    activer(QStringLiteral("pref"), true);
    activer(QStringLiteral("passwrd"), true);
    m_minuterie1->setInterval(500);
    m_timer1->setInterval(600);
    setCursor(Qt::ArrowCursor);

    charger_texte_depart();
    synchroniser();
}

void Feuille1::charger_texte_depart()
{
    core::Etat &e = etat();
    const QString ligne = m_arguments.join(QLatin1Char(' '));
    const bool ligne_commande = !ligne.isEmpty();
    const QString chemin = ligne_commande ? ligne : QStringLiteral("intro.txt");

    // The command-line path is the user's: a relative one names a file of
    // the current folder (the reader looks bare names up in the program
    // folder, which is right only for "intro.txt").
    core::charger_texte(ligne_commande ? QDir::current().absoluteFilePath(ligne) : chemin);
    if (e.texte_courant.isEmpty())
        return;
    const QString ancien = texte_vue();
    fixer_taille_police_texte(e.texte_courant.size());
    definir_texte_vue(e.texte_courant);
    plateforme::curseur_attente(true);
    definir_texte_vue(core::normaliser_espaces(texte_vue()));
    core::compter_phrases(texte_vue());
    core::segmenter_texte(texte_vue());
    if (e.nombre_phrases == 0) {
        definir_texte_vue(ancien);
        e.texte_courant = ancien;
        core::segmenter_texte(ancien);
        plateforme::curseur_attente(false);
        if (ligne_commande)
            m_image1->show();
        return;
    }
    m_texte1->show();
    for (const char *n : {"exo", "dico", "nom_texte", "eleve", "imprimer", "imp_exo", "groupe"})
        activer(QLatin1String(n), true);
    activer(QStringLiteral("enregistrer"), false);
    activer(QStringLiteral("edition"), false);
    if (e.modification_libre != 0)
        activer(QStringLiteral("modifier"), true);
    e.nom_texte_courant = chemin;
    m_image1->show();
    m_texte1->show();
    setCursor(Qt::ArrowCursor);
    if (ligne_commande) {
        // A text given on the command line is worked on, never replaced.
        m_demarrage_ligne_commande = true;
        for (const char *n : {"bib", "open", "modifier", "nouveau", "infos", "imprimer"})
            activer(QLatin1String(n), false);
    }
}

// ---------------------------------------------------------------------------
// Text commands

bool Feuille1::prendre_texte(bool barre_si_refus)
{
    core::Etat &e = etat();
    if (e.texte_courant.isEmpty())
        return false;
    const bool en_saisie = !m_texte1->isReadOnly();
    const QString ancien = texte_vue();
    const int16_t anciennes_phrases = e.nombre_phrases;
    fixer_taille_police_texte(e.texte_courant.size());
    definir_texte_vue(e.texte_courant);
    m_texte1->setReadOnly(true);
    plateforme::curseur_attente(true);
    definir_texte_vue(core::normaliser_espaces(texte_vue()));
    core::compter_phrases(texte_vue());
    core::segmenter_texte(texte_vue());
    if (e.nombre_phrases == 0) {
        definir_texte_vue(ancien);
        e.texte_courant = ancien;
        e.nombre_phrases = anciennes_phrases;
        core::segmenter_texte(ancien);
        plateforme::curseur_attente(false);
        if (barre_si_refus)
            m_image1->show();
        // A text being typed stays open for typing: locked, it could neither
        // be finished nor modified (the modify entry is off while typing).
        if (en_saisie)
            m_texte1->setReadOnly(false);
        return false;
    }
    activer(QStringLiteral("enregistrer"), false);
    activer(QStringLiteral("edition"), false);
    if (modification_permise())
        activer(QStringLiteral("modifier"), true);
    for (const char *n : {"exo", "dico", "eleve", "groupe", "nom_texte", "imp_exo", "imprimer"})
        activer(QLatin1String(n), true);
    m_image1->show();
    m_texte1->show();
    plateforme::curseur_attente(false);
    setCursor(Qt::ArrowCursor);
    return true;
}

void Feuille1::ouvrir()
{
    m_apercu_touches = true;
    setCursor(Qt::ArrowCursor);
    const QString chemin = choisir_fichier ? choisir_fichier(false) : QString();
    if (!chemin.isEmpty()) {
        core::charger_texte(chemin);
        if (prendre_texte(true)) {
            etat().nom_texte_courant = QFileInfo(chemin).fileName();
            activer(QStringLiteral("bib"), true);
        }
    }
    // No text taken while one is being typed (dialog cancelled, file refused):
    // the keys keep reaching it, else the teacher could not go on typing.
    if (!m_texte1->isReadOnly()) {
        m_apercu_touches = false;
        m_texte1->setFocus();
    }
    synchroniser();
}

void Feuille1::bibliotheque()
{
    core::Etat &e = etat();
    e.texte_choisi = QStringLiteral(".txt");
    if (choisir_bibliotheque)
        e.texte_choisi = choisir_bibliotheque();
    if (e.texte_choisi == QLatin1String(".txt") || e.texte_choisi.isEmpty())
        return;
    const QString dossier = e.bibliotheque_groupe == 1
        ? e.dossier_programme + core::base_groupe(e.groupe_courant) + QLatin1Char('/')
        : e.dossier_programme;
    core::charger_texte(dossier + e.texte_choisi);
    if (prendre_texte(false))
        e.nom_texte_courant = e.texte_choisi;
    synchroniser();
}

void Feuille1::nouveau()
{
    const core::Etat &e = etat();
    QPalette pt = m_texte1->palette();
    pt.setColor(QPalette::Text, Qt::black);
    m_texte1->setPalette(pt);
    QFont f(e.police_ecran.isEmpty() ? QStringLiteral("Arial") : e.police_ecran);
    f.setPointSizeF(12 * e.facteur_echelle);
    m_texte1->setFont(f);
    m_texte1->show();
    m_texte1->setReadOnly(false);
    m_texte1->clear();
    m_texte1->setEnabled(true);
    m_texte1->setFocus();
    m_apercu_touches = false;
    unsetCursor();
    passer_en_saisie();
}

void Feuille1::modifier_texte()
{
    m_apercu_touches = false;
    unsetCursor();
    m_texte1->setReadOnly(false);
    m_texte1->setFocus();
    passer_en_saisie();
    activer(QStringLiteral("bib"), false);
}

void Feuille1::passer_en_saisie()
{
    m_image1->hide();
    activer(QStringLiteral("enregistrer"), true);
    activer(QStringLiteral("edition"), true);
    for (const char *n : {"modifier", "exo", "dico", "eleve", "groupe", "nom_texte"})
        activer(QLatin1String(n), false);
}

void Feuille1::enregistrer()
{
    core::Etat &e = etat();
    // 1. A leading dash goes, whatever happens next; the view shows what the
    // file can hold.
    QString texte = texte_pour_fichier(texte_vue());
    if (texte.startsWith(QLatin1Char('-')))
        texte.remove(0, 1);
    if (texte != texte_vue())
        definir_texte_vue(texte);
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
    const QString chemin = choisir_fichier ? choisir_fichier(true) : QString();
    if (chemin.isEmpty())
        return;
    // A declined replacement or a failed write is not a save: the text stays
    // open for typing, so that it can be saved under another name and is not
    // taken for a text kept in a file.
    if (!core::ecrire_texte(chemin, texte))
        return;
    // 8-11. The text on display becomes the current text under that name.
    definir_texte_vue(core::normaliser_espaces(texte_vue()));
    core::segmenter_texte(texte_vue());
    plateforme::curseur_attente(false);
    activer(QStringLiteral("enregistrer"), false);
    activer(QStringLiteral("edition"), false);
    activer(QStringLiteral("modifier"), modification_permise());
    for (const char *n : {"exo", "dico", "eleve", "groupe", "nom_texte", "imp_exo", "bib"})
        activer(QLatin1String(n), true);
    m_apercu_touches = true;
    setCursor(Qt::ArrowCursor);
    QString nom = QFileInfo(chemin).fileName();
    if (nom.size() > 12)
        nom = nom.right(12);
    e.nom_texte_courant = nom;
    m_texte1->setReadOnly(true);
    m_texte1->setEnabled(true);
    e.texte_courant = texte_vue();
    m_image1->show();
    synchroniser();
}

void Feuille1::edition_deroulee()
{
    const bool selection = m_texte1->textCursor().hasSelection();
    action(QStringLiteral("edititem(0)"))->setEnabled(selection);
    action(QStringLiteral("edititem(1)"))->setEnabled(selection);
    action(QStringLiteral("edititem(2)"))->setEnabled(true);
}

void Feuille1::couper()
{
    QTextCursor c = m_texte1->textCursor();
    QApplication::clipboard()->clear();
    QApplication::clipboard()->setText(c.selectedText().replace(QChar::ParagraphSeparator, QLatin1Char('\n')));
    c.removeSelectedText();
    m_texte1->setTextCursor(c);
}

void Feuille1::copier()
{
    QApplication::clipboard()->clear();
    QApplication::clipboard()->setText(
        m_texte1->textCursor().selectedText().replace(QChar::ParagraphSeparator, QLatin1Char('\n')));
}

void Feuille1::coller()
{
    QTextCursor c = m_texte1->textCursor();
    c.insertText(QApplication::clipboard()->text());
    m_texte1->setTextCursor(c);
}

// ---------------------------------------------------------------------------
// Exercise menus and toolbar

void Feuille1::ouvrir_exercice(int numero)
{
    if (core::exercice_disponible(numero))
        core::fenetres().exercices[numero]();
}

void Feuille1::menu_exercice(const QString &nom)
{
    core::Etat &e = etat();
    const int numero = numero_entree(nom);
    if (numero == 0 || !core::exercice_disponible(numero))
        return;

    // Pre-checks first of all; a refusal opens nothing and changes nothing.
    if (nom == QLatin1String("Ph_melang") || nom == QLatin1String("Ph_incompl")) {
        const QString t = texte_vue();
        bool marque = false;
        for (QChar c : {QLatin1Char('.'), QLatin1Char('?'), QLatin1Char('!'), QLatin1Char(';')})
            marque = marque || t.contains(c);
        if (!marque) {
            core::boite_message(e.txt_ce_texte_ne_comporte_pas);
            return;
        }
    } else if (nom == QLatin1String("texte_mel")) {
        if (e.nombre_phrases <= 1) {
            core::boite_message(e.txt_il_faut_au_moins_deux_phrases);
            return;
        }
    } else if (numero == core::EX_MEMORY_MOTS) {
        if (e.mots_differents <= 9) {
            core::boite_message(core::message_mots_differents(e.mots_differents));
            return;
        }
    } else if (nom == QLatin1String("mots_identiques")) {
        if (!core::verifier_liste_discrim())
            return;
    } else if (numero == core::EX_RECONSTITUTION) {
        // The reconstruction hides words behind "_": a "_" of the text itself
        // would keep the words next to it from ever showing, as the toolbar
        // and the tutor already refuse.
        if (texte_vue().contains(QLatin1Char('_'))) {
            core::boite_message(e.txt_attention_votre_texte_contient);
            return;
        }
    }

    // Settings, before the help window.
    if (nom == QLatin1String("seul"))
        e.mode_deux_joueurs = 0;
    else if (nom == QLatin1String("a_deux"))
        e.mode_deux_joueurs = 1;
    else if (nom == QLatin1String("j_seul") || nom == QLatin1String("j2_seul"))
        e.mode_memory = 1;
    else if (nom == QStringLiteral("n_débutant") || nom == QStringLiteral("n2_débutant")) {
        e.mode_memory = 2;
        e.niveau_memory = 1;
    } else if (nom == QStringLiteral("n_confirmé") || nom == QStringLiteral("n2_confirmé")) {
        e.mode_memory = 2;
        e.niveau_memory = 2;
    }

    // The help window, every time, but for "seul" and the quiz.
    if (nom != QLatin1String("seul") && nom != QLatin1String("quiz") && montrer_aide) {
        static const QStringList colores = {
            QStringLiteral("flash"), QStringLiteral("Ph_melang"), QStringLiteral("Ph_incompl"),
            QStringLiteral("ph_espaces"), QStringLiteral("vitesse"), QStringLiteral("mots_identiques"),
            QStringLiteral("intrus"), QStringLiteral("ranger"), QStringLiteral("texte_mel")};
        montrer_aide(numero, colores.contains(nom));
    }

    static const QStringList attente = {
        QStringLiteral("Ph_melang"), QStringLiteral("mots_identiques"), QStringLiteral("intrus"),
        QStringLiteral("ranger"), QStringLiteral("j_seul"), QStringLiteral("n_débutant"),
        QStringLiteral("n_confirmé"), QStringLiteral("j2_seul"), QStringLiteral("n2_débutant"),
        QStringLiteral("n2_confirmé"), QStringLiteral("quiz")};
    if (attente.contains(nom))
        plateforme::curseur_attente(true);
    ouvrir_exercice(numero);
}

void Feuille1::clic_bouton(int index)
{
    if (index <= 15)
        core::lancer_exercice(static_cast<int16_t>(index + 1));
    else if (index == 16)
        liste_eleves_barre();
    else if (index == 17)
        liste_groupes_barre();
    synchroniser();
}

// Timers after a pupil list: the instructions follow a pupil's choice when
// they are to be shown, else the tutor runs.
void Feuille1::apres_choix_eleve()
{
    const core::Etat &e = etat();
    if (e.eleve_courant != e.txt_nouveau && e.afficher_consigne == 1) {
        m_minuterie1->stop();
        m_timer1->start();
    } else {
        m_minuterie1->start();
        m_timer1->stop();
    }
}

void Feuille1::remettre_eleve_nouveau()
{
    core::Etat &e = etat();
    e.eleve_courant = e.txt_nouveau;
    e.progression_active = false;
    if (e.afficher_consigne == 0)
        e.tuteur_coche = true;
    e.resultats_en_attente = 0;
    core::vider_fiche_eleve();
    synchroniser();
}

void Feuille1::liste_eleves_barre()
{
    core::Etat &e = etat();
    if (!core::fenetres().eleves)
        return;
    core::effacer_drapeau(e.eleve_courant, e.groupe_courant);
    if (e.resultats_en_attente != 0)
        core::enregistrer_resultats();
    remettre_eleve_nouveau();
    // The pupil-list window lists the names of the group file itself.
    core::fenetres().eleves();
    synchroniser();
    apres_choix_eleve();
}

void Feuille1::liste_groupes_barre()
{
    core::Etat &e = etat();
    if (!core::fenetres().classes)
        return;
    if (e.resultats_en_attente != 0)
        core::enregistrer_resultats();
    core::effacer_drapeau(e.eleve_courant, e.groupe_courant);
    core::fenetres().classes();
    core::calculer_moyennes_groupe(e.groupe_courant);
    synchroniser();
}

// ---------------------------------------------------------------------------
// Pupil and group menus

void Feuille1::changer()
{
    core::Etat &e = etat();
    if (!core::fenetres().changer_eleve || !core::verifier_professeur())
        return;
    core::effacer_drapeau(e.eleve_courant, e.groupe_courant);
    if (e.resultats_en_attente == 1)
        core::enregistrer_resultats();
    remettre_eleve_nouveau();
    core::fenetres().changer_eleve();
    synchroniser();
    apres_choix_eleve();
}

void Feuille1::resul()
{
    core::Etat &e = etat();
    if (!core::fenetres().resultats)
        return;
    if (e.fiche_eleve.vitesse > 30000)
        e.fiche_eleve.vitesse = 30000;
    core::fenetres().resultats();
    synchroniser();
}

void Feuille1::progression()
{
    if (core::fenetres().w_progression)
        core::fenetres().w_progression();
    synchroniser();
}

void Feuille1::changer_c()
{
    core::Etat &e = etat();
    if (!core::fenetres().changer_classe)
        return;
    core::effacer_drapeau(e.eleve_courant, e.groupe_courant);
    if (e.resultats_en_attente == 1)
        core::enregistrer_resultats();
    core::fenetres().changer_classe();
    core::calculer_moyennes_groupe(e.groupe_courant);
    synchroniser();
}

void Feuille1::res_groupe()
{
    core::Etat &e = etat();
    if (!core::fenetres().resultats_groupe)
        return;
    if (e.resultats_en_attente == 1)
        core::enregistrer_resultats();
    core::effacer_drapeau(e.eleve_courant, e.groupe_courant);
    remettre_eleve_nouveau();
    core::fenetres().resultats_groupe();
    synchroniser();
}

void Feuille1::resul_gr()
{
    core::Etat &e = etat();
    const QString question = e.txt_exporte_les_resultats + core::base_groupe(e.groupe_courant)
        + QStringLiteral(".xls");
    if (!core::boite_question(question))
        return;
    core::exporter_resultats_groupe(e.groupe_courant);
    if (e.resultats_en_attente == 1)
        core::enregistrer_resultats();
    core::effacer_drapeau(e.eleve_courant, e.groupe_courant);
    remettre_eleve_nouveau();
}

void Feuille1::creer_g()
{
    if (!core::fenetres().creer_groupe || !core::verifier_professeur())
        return;
    core::fenetres().creer_groupe();
    synchroniser();
}

// ---------------------------------------------------------------------------
// "?" menu

void Feuille1::afficher_consignes()
{
    if (!core::fenetres().consignes)
        return;
    etat().tuteur_coche = false;
    synchroniser();
    core::fenetres().consignes();
    // What the instruction window's load does to this window.
    m_timer1->stop();
    if (QAction *f = file())
        f->setEnabled(true);
}

void Feuille1::basculer_tuteur()
{
    core::Etat &e = etat();
    e.tuteur_coche = !e.tuteur_coche;
    if (e.tuteur_coche)
        e.conseil_annule = 0;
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
    if (core::fenetres().Wanalyse && !m_texte1->toPlainText().isEmpty())
        core::fenetres().Wanalyse();
    synchroniser();
}

void Feuille1::dico()
{
    if (core::fenetres().dictionn)
        core::fenetres().dictionn();
    synchroniser();
}

void Feuille1::pref()
{
    if (!core::fenetres().options)
        return;
    core::fenetres().options();
    core::lire_preferences();
    synchroniser();
}

void Feuille1::passwrd()
{
    if (core::fenetres().mp)
        core::fenetres().mp();
    synchroniser();
}

void Feuille1::aide()
{
    core::Etat &e = etat();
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

bool Feuille1::autre_fenetre_ouverte() const
{
    if (QApplication::activeModalWidget())
        return true;
    const auto fenetres = QApplication::topLevelWidgets();
    // The help viewer stays open beside the program as long as the reader
    // likes: it holds back neither the tutor nor the instructions.
    const QList<QWidget *> aides = plateforme::fenetres_aide();
    for (QWidget *w : fenetres) {
        if (w == this || !w->isVisible() || qobject_cast<QMenu *>(w) || aides.contains(w))
            continue;
        const Qt::WindowType t = w->windowType();
        if (t == Qt::Window || t == Qt::Dialog || t == Qt::Sheet)
            return true;
    }
    return false;
}

void Feuille1::tic_minuterie1()
{
    core::Etat &e = etat();
    // No advice stacks on another window (Qt timers run inside dialogs).
    if (m_tic_minuterie_en_cours || autre_fenetre_ouverte())
        return;
    if (m_texte1->isHidden() || e.eleve_courant == e.txt_nouveau || e.consigne_affichee != 0
        || e.conseil_annule != 0 || !e.tuteur_coche || !core::fenetres().conseil)
        return;
    m_tic_minuterie_en_cours = true;
    core::fenetres().conseil();
    m_tic_minuterie_en_cours = false;
    synchroniser();
    if (e.exercice_conseille == 0)
        return;
    if (e.exercice_conseille > 12)
        e.exercice_conseille = static_cast<int16_t>(e.exercice_conseille + 2);
    core::lancer_exercice(e.exercice_conseille);
    plateforme::curseur_attente(false);
}

void Feuille1::tic_timer1()
{
    if (m_tic_timer_en_cours || autre_fenetre_ouverte())
        return;
    if (core::fenetres().consignes) {
        m_tic_timer_en_cours = true;
        afficher_consignes();
        m_tic_timer_en_cours = false;
        return;
    }
    // Without the instruction window the tick does what that window's load
    // does to this window (its timer off, the file menu back) and leaves the
    // tutor as it is.
    m_timer1->stop();
    if (QAction *f = file())
        f->setEnabled(true);
}

// ---------------------------------------------------------------------------
// Printing and exit

void Feuille1::imprimer()
{
    core::Etat &e = etat();
    // 1. The question; Cancel prints nothing.
    if (confirmer_impression && !confirmer_impression(e.txt_impression_du_texte, e.nom_texte_courant))
        return;
    plateforme::curseur_attente(true);
    // 2-3. Character cells, the interface font at 12 points.
    plateforme::Imprimante &imp = plateforme::imprimante();
    imp.definir_police(e.police_ecran.isEmpty() ? QStringLiteral("Arial") : e.police_ecran);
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
    setCursor(Qt::ArrowCursor);
    if (!envoye)
        core::boite_message(imp.message_erreur());
}

void Feuille1::quitter()
{
    core::quitter_programme();
}
