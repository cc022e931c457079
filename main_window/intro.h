#pragma once
// INTRO: the start-up sequence of the main program. It prepares the layout
// values, refuses a second copy, fills the interface texts, fixes the program
// folder, reads the installation and the settings, shows the about box,
// opens the main window Feuille1 and sets its menus and timers from the
// preferences. It never shows a window of its own.
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class Feuille1;

namespace plateforme {
class InstanceUnique;
}

class INTRO
{
public:
    enum class Issue {
        demarre,              // the main window is open
        copie_deja_lancee,    // another copy runs for this user: end silently
        installation_absente  // the installation settings are missing or damaged (message shown)
    };

    // arguments: the command line after the program name (the start text).
    explicit INTRO(const QStringList &arguments);
    ~INTRO();

    // The whole sequence, in its order. The lock that keeps other copies out
    // is held as long as this object lives.
    Issue charger();

    // The main window once the sequence has opened it.
    Feuille1 *feuille() const { return m_feuille; }

    // Folder of the single-copy lock; empty: the user's runtime folder.
    QString dossier_verrou;
    // The modal about box of step 13; tests put their own.
    std::function<void()> montrer_apropos;

private:
    QStringList m_arguments;
    std::unique_ptr<plateforme::InstanceUnique> m_instance;
    Feuille1 *m_feuille = nullptr;
};
