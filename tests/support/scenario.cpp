#include "scenario.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTimer>

Scenario::Scenario()
{
    m_minuteur.setInterval(10);
    connect(&m_minuteur, &QTimer::timeout, this, &Scenario::avancer);
}

void Scenario::puis(const QString &quoi, std::function<bool()> attendre, std::function<void()> faire)
{
    m_etapes.push_back({quoi, std::move(attendre), std::move(faire)});
}

void Scenario::lancer() { m_minuteur.start(); }

QString Scenario::en_attente() const
{
    return fini() ? QString() : QStringLiteral("en attente : ") + m_etapes[m_suivant].quoi;
}

void Scenario::avancer()
{
    if (fini() || !m_etapes[m_suivant].attendre())
        return;
    // The step's action may open a modal window, whose loop must run this
    // timer again for the next steps: a timer does not fire while its own
    // handler runs, so the action runs on its own, from the event queue.
    QMetaObject::invokeMethod(this, m_etapes[m_suivant].faire, Qt::QueuedConnection);
    ++m_suivant;
    if (fini())
        m_minuteur.stop();
}

bool montree(const QWidget *w)
{
    return w && w->isVisible() && w->window()->windowHandle() && w->window()->windowHandle()->isExposed();
}

void cliquer(QWidget *w) { cliquer(w, w->rect().center()); }

void cliquer(QWidget *w, QPoint p) { QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, p); }

void cliquer_titre_menu(QMenuBar *barre, QAction *menu)
{
    cliquer(barre, barre->actionGeometry(menu).center());
}

namespace {
QMenu *menu_montre(QAction *entree)
{
    for (QObject *o : entree->associatedObjects())
        if (auto *m = qobject_cast<QMenu *>(o); m && montree(m))
            return m;
    return nullptr;
}
} // namespace

bool menu_ouvert(QAction *entree) { return menu_montre(entree) != nullptr; }

void cliquer_entree_menu(QAction *entree)
{
    if (QMenu *m = menu_montre(entree))
        cliquer(m, m->actionGeometry(entree).center());
}
