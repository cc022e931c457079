#pragma once
// A user's steps through the windows, each taken once what it waits for is
// on the screen. The steps run from a timer, so that they go on inside the
// modal windows that the earlier steps open (a click that opens a modal
// window returns only once it is closed).
//
//   Scenario s;
//   s.puis("la boîte", [] { return modal_montre<aproposb>(); }, [] { ... });
//   s.lancer();
//   ... (the command that opens the first window)
//   QTRY_VERIFY2_WITH_TIMEOUT(s.fini(), qPrintable(s.en_attente()), 60000);
#include <QApplication>
#include <QObject>
#include <QPoint>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <functional>
#include <vector>

class QAction;
class QMenuBar;

class Scenario : public QObject
{
public:
    Scenario();
    // Adds a step: once attendre() is true, faire() runs (once).
    void puis(const QString &quoi, std::function<bool()> attendre, std::function<void()> faire);
    void lancer();
    bool fini() const { return m_suivant >= m_etapes.size(); }
    // The step waited for, to say where a run stopped.
    QString en_attente() const;

private:
    void avancer();
    struct Etape {
        QString quoi;
        std::function<bool()> attendre;
        std::function<void()> faire;
    };
    std::vector<Etape> m_etapes;
    std::size_t m_suivant = 0;
    QTimer m_minuteur;
};

// The window is on the screen (mapped and drawn).
bool montree(const QWidget *w);

// The modal window on top, of type T, once it is on the screen; else nullptr.
template <typename T>
T *modal_montre()
{
    auto *w = qobject_cast<T *>(QApplication::activeModalWidget());
    return w && montree(w) ? w : nullptr;
}

// Runs f, once, on the modal window of type T as soon as it is the modal
// window on top: for a test that opens it with a call that returns only
// once it is closed.
template <typename T>
void quand_ouvert(std::function<void(T *)> f)
{
    auto *minuteur = new QTimer;
    minuteur->setInterval(10);
    QObject::connect(minuteur, &QTimer::timeout, [minuteur, f] {
        if (auto *w = qobject_cast<T *>(QApplication::activeModalWidget())) {
            minuteur->stop();
            minuteur->deleteLater();
            f(w);
        }
    });
    minuteur->start();
}

// A left click in the middle of a control, or at a point of it.
void cliquer(QWidget *w);
void cliquer(QWidget *w, QPoint p);
// A click on a menu's title in the menu bar: the menu opens.
void cliquer_titre_menu(QMenuBar *barre, QAction *menu);
// The menu that holds the entry is open on the screen.
bool menu_ouvert(QAction *entree);
// A click on the entry of the open menu, where it is drawn: its command runs
// as from the user.
void cliquer_entree_menu(QAction *entree);
