/*
 * Runs the frame window that hosts the start form and the list editors as MDI sub-windows, with at
 * most one open editor of each Editeur kind, tracked in m_editeurs. The start form opens editors
 * from its buttons and its Fichier menu through ouvrir_editeur. Each sub-window's close passes
 * through eventFilter: it goes ahead only when the editor asked for it with fermer_demande, or
 * when accepter_fermeture agrees. The start form is never closed this way. The menu bar is rebuilt
 * from the active child's actions, and closing the frame asks every open editor in turn.
 */
#include "mdiform1.h"

#include "utilitaire.h"
#include "consignes.h"
#include "feuille1.h"
#include "feuille_outils.h"
#include "form_intrus.h"
#include "mot_discr.h"

#include "platform/aide.h"
#include "platform/ecran.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QLabel>
#include <QLinearGradient>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QToolButton>

namespace auteur {

// Any value outside the five kinds gives nullptr, and ouvrir_editeur then opens nothing.
FenetreEnfant *creer_editeur(MDIForm1::Editeur e)
{
    switch (e) {
    case MDIForm1::quiz:
        return new Feuille1;
    case MDIForm1::mots_identiques:
        return new MotDiscr;
    case MDIForm1::consigne:
        return new Consignes;
    case MDIForm1::intrus:
        return new FormIntrus;
    case MDIForm1::outils:
        return new FeuilleOutils;
    }
    return nullptr;
}

MDIForm1::MDIForm1()
{
    setWindowTitle(QStringLiteral("Kestrane"));
    setWindowIcon(QIcon(QStringLiteral(":/icones_barre/pyx32fr.png")));
    m_zone = new QMdiArea(this);
    m_zone->setBackground(Qt::white);
    m_zone->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_zone->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Only the windows meant to be maximised are.
    m_zone->setOption(QMdiArea::DontMaximizeSubWindowOnActivation);
    setCentralWidget(m_zone);
    connect(m_zone, &QMdiArea::subWindowActivated, this, &MDIForm1::montrer_menu);

    const double f = facteur_utilitaire();
    const QSize ecran = plateforme::taille_ecran_twips();
    // The frame's design size times the factor is centred on the screen: with a screen 19200 wide
    // and l = 12000, gauche is 3600.
    const double l = std::round(largeur_cadre * f), h = std::round(hauteur_cadre * f);
    resize(px(l, 1), px(h, 1));
    const int gauche = int(std::nearbyint(ecran.width() - l)) / 2;
    const int haut = int(std::nearbyint(ecran.height() - h)) / 2;
    move(px(gauche, 1), px(haut, 1));

    m_intro = new Intro(this);
    ajouter(m_intro);
}

QMdiSubWindow *MDIForm1::ajouter(FenetreEnfant *f)
{
    // With CustomizeWindowHint and only WindowTitleHint, the sub-window shows its title bar
    // without the system buttons.
    QMdiSubWindow *s = m_zone->addSubWindow(f, Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    // Deleting on close is what fires the destroyed signal that ouvrir_editeur relies on to free
    // the editor's slot.
    s->setAttribute(Qt::WA_DeleteOnClose);
    s->setWindowTitle(f->windowTitle());
    connect(f, &QWidget::windowTitleChanged, s, &QWidget::setWindowTitle);
    connect(f, &FenetreEnfant::fermer_demande, s, [s] {
        // Never inside the handler of the button that asked.
        s->setProperty("fermeture_acceptee", true);
        QTimer::singleShot(0, s, [s] { s->close(); });
    });
    // Every close of the sub-window is routed to eventFilter first.
    s->installEventFilter(this);
    if (f->maximisee())
        s->showMaximized();
    else {
        // Windows that are not maximised open at their natural size in the area's top-left corner.
        s->showNormal();
        s->adjustSize();
        s->move(0, 0);
    }
    m_zone->setActiveSubWindow(s);
    montrer_menu(s);
    return s;
}

FenetreEnfant *MDIForm1::editeur_ouvert(Editeur e) const
{
    // Returns null when no window of that kind is open.
    return m_editeurs[e] ? qobject_cast<FenetreEnfant *>(m_editeurs[e]->widget()) : nullptr;
}

FenetreEnfant *MDIForm1::ouvrir_editeur(Editeur e)
{
    if (m_editeurs[e]) {
        // Asking again for an open editor only brings it to the front.
        m_zone->setActiveSubWindow(m_editeurs[e]);
        return editeur_ouvert(e);
    }
    FenetreEnfant *f = creer_editeur(e);
    if (!f)
        return nullptr;
    QMdiSubWindow *s = ajouter(f);
    m_editeurs[e] = s;
    // Once the sub-window is destroyed, its slot is cleared so that the next request creates a new
    // editor.
    connect(s, &QObject::destroyed, this, [this, e] { m_editeurs[e] = nullptr; });
    return f;
}

void MDIForm1::montrer_menu(QMdiSubWindow *s)
{
    if (!s)
        return;
    auto *f = qobject_cast<FenetreEnfant *>(s->widget());
    if (!f)
        return;
    // The whole bar is replaced; a sub-window whose widget is not a FenetreEnfant leaves the bar
    // as it was.
    menuBar()->clear();
    for (QAction *a : f->menu())
        menuBar()->addAction(a);
}

// Goes through closeEvent, so the editors are asked before the application quits.
void MDIForm1::quitter() { close(); }

bool MDIForm1::eventFilter(QObject *o, QEvent *e)
{
    if (e->type() == QEvent::Close) {
        auto *s = qobject_cast<QMdiSubWindow *>(o);
        if (s && !s->property("fermeture_acceptee").toBool()) {
            auto *f = qobject_cast<FenetreEnfant *>(s->widget());
            // The start form is always refused; an editor is refused when accepter_fermeture says
            // no.
            if (f == m_intro || (f && !f->accepter_fermeture())) {
                e->ignore();
                return true;
            }
        }
    }
    return QMainWindow::eventFilter(o, e);
}

void MDIForm1::closeEvent(QCloseEvent *e)
{
    // Each editor is brought to the front before it is asked. The first refusal cancels the whole
    // close, and the remaining editors are not asked.
    for (QMdiSubWindow *s : m_editeurs) {
        if (!s)
            continue;
        auto *f = qobject_cast<FenetreEnfant *>(s->widget());
        m_zone->setActiveSubWindow(s);
        if (f && !f->accepter_fermeture()) {
            e->ignore();
            return;
        }
    }
    // Help windows are closed only once every editor has agreed.
    plateforme::fermer_aides();
    e->accept();
}

// ---- Start form -----------------------------------------------------------

namespace {
QCheckBox *&case_aide()
{
    // A single pointer shared by Intro, set back to null when the check box is destroyed.
    static QCheckBox *c = nullptr;
    return c;
}

QLabel *etiquette(QWidget *parent, const QString &texte, const QColor &couleur, bool blanc,
                  Qt::Alignment alignement = Qt::AlignLeft | Qt::AlignTop)
{
    auto *l = new QLabel(texte, parent);
    l->setTextFormat(Qt::PlainText);
    l->setWordWrap(true);
    l->setAlignment(alignement);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, couleur);
    if (blanc) {
        l->setAutoFillBackground(true);
        p.setColor(QPalette::Window, Qt::white);
    }
    l->setPalette(p);
    return l;
}
} // namespace

// With no check box, help counts as on; the box is created checked and hidden.
bool Intro::aide_activee() { return !case_aide() || case_aide()->isChecked(); }

Intro::Intro(MDIForm1 *cadre)
{
    setWindowTitle(QStringLiteral("Utilitaire"));
    Echelle e;
    // The red title lies over its grey shadow.
    QLabel *l1 = etiquette(this, QStringLiteral("Utilitaire"), QColor(128, 128, 128), false);
    // The grey copy sits 45 right and 30 lower and is created first, so the red copy, a later
    // sibling, is drawn on top.
    e.ajouter(l1, 945, 855, 2430, 750, 24, true);
    QLabel *l13 = etiquette(this, QStringLiteral("Utilitaire"), QColor(255, 0, 0), false);
    e.ajouter(l13, 900, 825, 2430, 750, 24, true);
    e.ajouter(etiquette(this, QStringLiteral("Version 3.5.2 pour Windows XP-7-10"), Qt::red, true, Qt::AlignCenter),
              4080, 375, 3885, 330, 9.75, true);
    e.ajouter(etiquette(this, QStringLiteral("Libre de droits pour les écoles. Écrit pour la classe."), Qt::black,
                        true, Qt::AlignHCenter | Qt::AlignTop),
              4665, 1095, 3285, 435, 8.25, false);
    QLabel *l2 = etiquette(this, QStringLiteral("de création de fichiers pour Morvane"), Qt::black, false,
                           Qt::AlignHCenter | Qt::AlignTop);
    e.ajouter(l2, 975, 1860, 3645, 990, 9.75, false);

    struct Ligne {
        const char *image;
        const char16_t *texte;
        double largeur;
        MDIForm1::Editeur editeur;
    };
    const Ligne lignes[] = {
        {"quiz", u"créer un fichier de questions pour le Quiz", 4530, MDIForm1::quiz},
        {"intrus", u"créer un fichier externe de mots pour l'exercice Intrus", 4845, MDIForm1::intrus},
        {"mots_outils", u"créer un fichier de mots à supprimer pour l'exercice Mots outils", 5790, MDIForm1::outils},
        {"mots_identiques", u"créer un fichier externe de mots pour l'exercice Mots identiques", 5895,
         MDIForm1::mots_identiques},
        {"liste_groupes", u"créer un fichier de consignes", 2850, MDIForm1::consigne},
    };
    for (int i = 0; i < 5; ++i) {
        // The rows are 600 apart from 3240 down, and each label sits 240 below its button's top;
        // the last label is 330 high instead of 435.
        const double haut = 3240 + 600 * i;
        auto *b = new QToolButton(this);
        b->setObjectName(QStringLiteral("VisualButtonEx%1").arg(i + 1));
        b->setIcon(QIcon(QStringLiteral(":/icones_barre/%1.png").arg(QLatin1String(lignes[i].image))));
        b->setAutoRaise(true);
        e.ajouter(b, 1320, haut, 615, 615, 0);
        e.ajouter(etiquette(this, QString::fromUtf16(lignes[i].texte), Qt::black, true), 2160, haut + 240,
                  lignes[i].largeur, i == 4 ? 330 : 435, 9.75, false);
        const MDIForm1::Editeur ed = lignes[i].editeur;
        connect(b, &QToolButton::clicked, cadre, [cadre, ed] { cadre->ouvrir_editeur(ed); });
    }
    auto *aide = new QCheckBox(QStringLiteral("activer messages d'aide"), this);
    aide->setChecked(true);
    aide->hide();
    e.ajouter(aide, 5280, 6240, 2850, 435, 8.25, false);
    case_aide() = aide;
    connect(aide, &QObject::destroyed, [] { case_aide() = nullptr; });

    const double f = facteur_utilitaire();
    e.appliquer(f);
    QFont fi = l2->font();
    fi.setItalic(true);
    l2->setFont(fi);
    for (QToolButton *b : findChildren<QToolButton *>())
        b->setIconSize(b->size() * 0.8);

    // The menu, shown in the frame's menu bar while the start form is active.
    auto *fichier = new QMenu(QStringLiteral("Fichier"), this);
    const std::pair<const char16_t *, MDIForm1::Editeur> entrees[] = {
        {u"Quizz", MDIForm1::quiz},
        {u"Intrus", MDIForm1::intrus},
        {u"Mots outils", MDIForm1::outils},
        {u"Mots identiques", MDIForm1::mots_identiques},
        {u"Consignes", MDIForm1::consigne},
    };
    for (const auto &[texte, ed] : entrees) {
        QAction *a = fichier->addAction(QString::fromUtf16(texte));
        const MDIForm1::Editeur editeur = ed;
        connect(a, &QAction::triggered, cadre, [cadre, editeur] { cadre->ouvrir_editeur(editeur); });
    }
    fichier->addSeparator();
    QAction *quitter = fichier->addAction(QStringLiteral("Quitter"));
    // The connection is queued, so the frame closes only after the menu action's handler has
    // returned.
    connect(quitter, &QAction::triggered, cadre, &MDIForm1::quitter, Qt::QueuedConnection);
    // This menu is what montrer_menu puts in the frame's bar while the start form is active.
    m_menu << fichier->menuAction();
}

void Intro::paintEvent(QPaintEvent *)
{
    // A quiet background: the window colour fading to a light blue.
    QPainter p(this);
    // The gradient runs diagonally, from the top-left corner to the bottom-right.
    QLinearGradient g(0, 0, width(), height());
    g.setColorAt(0, palette().color(QPalette::Window));
    g.setColorAt(1, QColor(205, 225, 245));
    p.fillRect(rect(), g);
}

} // namespace auteur
