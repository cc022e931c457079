/*
 * Gives every editor window the shared yellow background and the step that runs a command then
 * refreshes, and gives help-bearing editors hover help: entering a registered control shows its
 * label and hides the listed others while the start form's help switch is on, and moving over the
 * window's own area hides every label.
 */
#include "fenetre_editeur.h"

#include "mdiform1.h"

#include <QEvent>
#include <QLabel>

namespace auteur {

void FenetreEnfant::fond_jaune()
{
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(255, 255, 128));
    setPalette(p);
}

// The refresh follows each command, whether it succeeded or not.
void FenetreEnfant::executer(const std::function<void()> &commande)
{
    commande();
    rafraichir();
}

FenetreAides::FenetreAides(QWidget *parent) : FenetreEnfant(parent) { setMouseTracking(true); }

void FenetreAides::ajouter_aide(QLabel *aide)
{
    aide->hide();
    // Transparent to the mouse, so a label lying over controls does not take their clicks or
    // hover.
    aide->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_aides << aide;
}

void FenetreAides::regle_survol(QWidget *controle, QLabel *montre, const QList<QLabel *> &caches)
{
    m_survols.insert(controle, {montre, caches});
    controle->installEventFilter(this);
}

// A control with no rule, or null from mouseMoveEvent, hides every label, even while help is off;
// a known control does nothing while help is off.
void FenetreAides::survoler(QWidget *controle)
{
    const auto it = m_survols.constFind(controle);
    if (it == m_survols.constEnd()) {
        for (QLabel *l : std::as_const(m_aides))
            l->hide();
        return;
    }
    if (!Intro::aide_activee())
        return;
    for (QLabel *l : it->caches)
        l->hide();
    it->montre->show();
    it->montre->raise();
}

QList<QLabel *> FenetreAides::aides_visibles() const
{
    QList<QLabel *> v;
    // isVisibleTo counts labels shown within the window, even while the window itself is hidden.
    for (QLabel *l : m_aides)
        if (l->isVisibleTo(this))
            v << l;
    return v;
}

bool FenetreAides::eventFilter(QObject *o, QEvent *e)
{
    if (e->type() == QEvent::Enter)
        if (auto *w = qobject_cast<QWidget *>(o); w && m_survols.contains(w))
            survoler(w);
    return FenetreEnfant::eventFilter(o, e);
}

void FenetreAides::mouseMoveEvent(QMouseEvent *e)
{
    survoler(nullptr);
    FenetreEnfant::mouseMoveEvent(e);
}

} // namespace auteur
