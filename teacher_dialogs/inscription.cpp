#include "Wanalyse.h"
#include "consignes.h"
#include "dialogues_fenetres.h"
#include "dictionn.h"
#include "maj.h"
#include "mp.h"
#include "options.h"

#include "core/dialogues.h"
#include "core/fenetres.h"
#include "core/inscriptions.h"

#include <QApplication>

namespace inscriptions {

// Registers this library's windows in the core's table of windows, and the
// real dialogs behind the dialog seam unless other dialogs stand there
// already (tests install scripted ones).
void dialogues_professeur()
{
    static dialogues_prof::DialoguesFenetres fenetres_dialogues;
    if (!core::dialogues())
        core::installer_dialogues(&fenetres_dialogues);
    core::Fenetres &f = core::fenetres();
    f.afficher_maj = [] { maj::afficher_modal(); };
    f.eclair_maj = [] { maj::eclair(); };
    // The teacher's windows of the "?" menu open over the active window.
    f.options = [] {
        options w(QApplication::activeWindow());
        w.exec();
    };
    f.mp = [] {
        mp w(QApplication::activeWindow());
        w.exec();
    };
    f.dictionn = [] {
        dictionn w(QApplication::activeWindow());
        w.exec();
    };
    f.Wanalyse = [] {
        Wanalyse w(QApplication::activeWindow());
        w.exec();
    };
    f.consignes = [] { consignes::afficher(QApplication::activeWindow()); };
}

} // namespace inscriptions
