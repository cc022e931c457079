/*
 * Runs the base exercise window: the constructor prepares the window, installs the closing guard,
 * forbids minimising and builds the menu bar and strip. A count of open dialogs, raised by
 * avec_dialogue's guard, silences timer ticks and calls dialogue_change only on the first open and
 * the last close. terminer sets m_fin_en_cours around the end question; fermer sets m_ferme and
 * opens the guard, so closeEvent accepts the close and stops the timers. disposer_texte keeps a
 * layout closure that resizeEvent runs again when the visible size changes.
 */
#include "fenetre_exercice.h"

#include "core/echelle.h"
#include "core/etat.h"
#include "exercises/cadre/dessin.h"
#include "platform/ecran.h"
#include "platform/sans_fermeture.h"
#include "platform/sans_reduction.h"

#include <QAction>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTimer>

namespace cadre {

FenetreExercice::FenetreExercice(int numero, double hauteur_bande, QWidget *parent)
    : QWidget(parent), m_numero(numero), m_bande(hauteur_bande)
{
    core::Etat &e = core::etat();
    // The factor is read once; later changes to the program's factor leave this window's sizes as
    // they were.
    m_f = e.facteur_echelle;
    preparer_fenetre_exercice(this);
    m_sans_fermeture = new plateforme::SansFermeture(this);
    installEventFilter(m_sans_fermeture);
    plateforme::interdire_reduction(this);

    barre = new QMenuBar(this);
    aide = barre->addAction(e.txt_aide);
    connect(aide, &QAction::triggered, this, [this] {
        // Shown inside avec_dialogue, so the window's timers do nothing while the help is open.
        avec_dialogue([this] { afficher_aide_exercice(m_numero, this); });
    });
    Picture1 = new QWidget(this);
    Picture1->setAutoFillBackground(true);
    Picture1->setVisible(m_bande > 0);
    // Keys are previewed by the window.
    installEventFilter(this);
}

FenetreExercice::~FenetreExercice() = default;

int FenetreExercice::largeur_visible() const
{
    const int ecran = plateforme::twips_en_pixels(plateforme::taille_ecran_twips().width());
    // Before the window shows, its own size tells nothing of what the pupil will see, so the
    // screen size is used.
    return isVisible() ? qMin(width(), ecran) : ecran;
}

int FenetreExercice::hauteur_visible() const
{
    const int ecran = plateforme::twips_en_pixels(plateforme::taille_ecran_twips().height());
    const int haut = isVisible() ? qMin(height(), ecran) : ecran;
    const int bande = m_bande > 0 ? core::px(m_bande, m_f) : 0;
    // The strip and the menu bar are taken off; qMax keeps the result at 0 or more on a very low
    // window.
    return qMax(0, haut - bande - barre->sizeHint().height());
}

void FenetreExercice::colorer(const QColor &fond)
{
    for (QWidget *w : {static_cast<QWidget *>(this), Picture1}) {
        QPalette p = w->palette();
        p.setColor(QPalette::Window, fond);
        w->setPalette(p);
        w->setAutoFillBackground(true);
    }
}

void FenetreExercice::proteger_texte(QPlainTextEdit *texte)
{
    m_proteges << texte;
    texte->setReadOnly(true);
    texte->setContextMenuPolicy(Qt::NoContextMenu);
    // The filter goes on the viewport because mouse presses land there, not on the edit itself.
    texte->viewport()->installEventFilter(this);
}

void FenetreExercice::apercevoir_touches(QObject *controle) { controle->installEventFilter(this); }

void FenetreExercice::disposer_texte(ZoneTexte *zone, std::function<int(double, int)> mettre_en_lignes,
                                     std::function<void()> ensuite)
{
    // The closure holds zone and both functions and measures the view anew on each run, so
    // resizeEvent can replay it unchanged.
    m_disposer_texte = [this, zone, mettre_en_lignes = std::move(mettre_en_lignes), ensuite = std::move(ensuite)] {
        // The size laid out for is kept so resizeEvent can tell whether a new layout is needed.
        m_vue_disposee = QSize(largeur_visible(), hauteur_visible());
        zone->disposer(tailles_texte_exercice(texte_affiche(), m_f), m_vue_disposee.width(), m_vue_disposee.height(),
                       mettre_en_lignes);
        if (ensuite)
            ensuite();
    };
    m_disposer_texte();
}

QTimer *FenetreExercice::minuterie(int intervalle_ms, std::function<void()> tic)
{
    auto *t = new QTimer(this);
    t->setInterval(intervalle_ms);
    connect(t, &QTimer::timeout, this, [this, tic = std::move(tic)] {
        // A tick during a dialog or the end is dropped, not deferred; the timer itself keeps
        // running.
        if (dialogue_ouvert() || m_fin_en_cours)
            return;
        tic();
    });
    m_minuteries << t;
    return t;
}

void FenetreExercice::ouvrir_dialogue()
{
    // Only the change from 0 to 1 is passed on, so nested dialogs notify once.
    if (m_dialogues++ == 0)
        dialogue_change(true);
}

void FenetreExercice::fermer_dialogue()
{
    // Only the change back to 0 is passed on; Ouvert's destructor keeps each decrement paired with
    // its increment.
    if (--m_dialogues == 0)
        dialogue_change(false);
}

bool FenetreExercice::terminer(const RegleFin &regle)
{
    // A second press while the end question is open returns false without showing anything.
    if (m_fin_en_cours)
        return false;
    m_fin_en_cours = true;
    const bool fini = avec_dialogue([&] { return terminer_exercice(regle, this); });
    // The flag is cleared whether or not the pupil confirmed, so a refused end leaves the timers
    // ticking again.
    m_fin_en_cours = false;
    if (fini)
        fermer();
    return fini;
}

void FenetreExercice::fermer()
{
    // m_ferme must be set before close(), or closeEvent would ignore the close.
    m_ferme = true;
    m_sans_fermeture->autoriser();
    // Deleted by the event loop (WA_DeleteOnClose), never inside the handler
    // that asked for the close.
    close();
}

void FenetreExercice::fermer_sans_resultat()
{
    rendre_fenetre_principale(false);
    fermer();
}

bool FenetreExercice::touche(QObject *, QKeyEvent *) { return true; }

bool FenetreExercice::eventFilter(QObject *o, QEvent *e)
{
    if (e->type() == QEvent::MouseButtonPress) {
        for (QPlainTextEdit *t : std::as_const(m_proteges)) {
            if (o != t->viewport())
                continue;
            // A left press passes on to the text, so the pupil can still place the cursor; any
            // other button shows the message and is taken.
            if (static_cast<QMouseEvent *>(e)->button() == Qt::LeftButton)
                return false;
            // The message is one of the window's dialogs: its timers wait meanwhile.
            avec_dialogue([] { signaler_texte_protege(); });
            QTextCursor c = t->textCursor();
            c.clearSelection();
            // Any selection is dropped after the message.
            t->setTextCursor(c);
            return true;
        }
    }
    if (e->type() == QEvent::KeyPress)
        return touche(o, static_cast<QKeyEvent *>(e));
    return QWidget::eventFilter(o, e);
}

void FenetreExercice::resizeEvent(QResizeEvent *)
{
    const int h = barre->sizeHint().height();
    barre->setGeometry(0, 0, width(), h);
    const int bande = m_bande > 0 ? core::px(m_bande, m_f) : 0;
    // The strip sits at the bottom, full width, bande pixels high; with no strip its height is 0.
    Picture1->setGeometry(0, height() - bande, width(), bande);
    if (m_milieu)
        m_milieu->setGeometry(0, h, width(), qMax(0, height() - bande - h));
    // Only a change in what the pupil sees lays the text out again, such as a task bar shrinking
    // the maximised window.
    if (m_disposer_texte && m_vue_disposee != QSize(largeur_visible(), hauteur_visible()))
        m_disposer_texte();
}

void FenetreExercice::closeEvent(QCloseEvent *e)
{
    // Every close that did not come through fermer, such as the window manager's close button, is
    // refused.
    if (!m_ferme) {
        e->ignore();
        return;
    }
    // Timers stop before the window goes, so no tick runs on a closing window.
    for (QTimer *t : std::as_const(m_minuteries))
        t->stop();
    QWidget::closeEvent(e);
}

void suivre_horloge(QTimer *minuterie, bool horloge_active)
{
    // start() is called only on a stopped timer, since calling it on a running one would restart
    // its interval.
    if (!horloge_active)
        minuterie->stop();
    else if (!minuterie->isActive())
        minuterie->start();
}

} // namespace cadre
