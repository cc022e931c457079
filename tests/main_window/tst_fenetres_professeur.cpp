// The teacher's windows opened from the main window: their entries are
// enabled, Timer1 opens the instructions, the preferences stop Timer1 and
// set the text-modification entry, and a changed password holds for the
// next check.
#include "scenario.h"

#include "core/dialogues.h"
#include "core/etat.h"
#include "core/fenetres.h"
#include "core/inscriptions.h"
#include "dialogues_factices.h"
#include "fichiers_essai.h"
#include "main_window/feuille1.h"
#include "main_window/menus.h"
#include "platform/dossiers.h"
#include "teacher_dialogs/consignes.h"
#include "teacher_dialogs/mp.h"
#include "teacher_dialogs/options.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using principale::Menu;

namespace {

// Walks every top-level widget and returns the first instructions window that is visible, or
// nullptr when there is none. Hidden instructions windows are skipped, so a test that counts open
// windows sees only those on screen.
consignes *consignes_ouvertes()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *c = qobject_cast<consignes *>(w); c && c->isVisible())
            return c;
    return nullptr;
}

} // namespace

// Each test builds a Feuille1 on a temporary program folder. init resets the shared state and the
// window registrations before every test, and cleanup deletes whatever windows the test left
// behind.
class TestFenetresProfesseur : public QObject
{
    Q_OBJECT
    QTemporaryDir m_programme;
    // Both temporary folders live for the whole test case. initTestCase points the platform at
    // them once, and every test reuses them.
    QTemporaryDir m_donnees;
    // Built fresh in init and deleted in cleanup. mot_de_passe queues the passwords it should
    // answer.
    DialoguesFactices *m_dialogues = nullptr;

    QString chemin(const QString &nom) const { return m_programme.path() + QLatin1Char('/') + nom; }

    // Builds a window with no command-line arguments and loads it. The caller owns it: either a
    // unique_ptr or cleanup's delete of Feuille1::instance() disposes of it.
    Feuille1 *fenetre()
    {
        auto *w = new Feuille1({});
        w->charger();
        return w;
    }

private slots:
    void initTestCase()
    {
        // The folders are redirected before any window exists, so every load reads from these
        // temporary folders.
        plateforme::remplacer_dossier_executable(m_programme.path());
        plateforme::remplacer_dossier_donnees(m_donnees.path());
    }

    void init()
    {
        core::reinitialiser_etat();
        core::Etat &e = core::etat();
        // The interface texts are filled right after the reset, because the reset state does not
        // keep them.
        core::textes_interface(e);
        e.dossier_programme = m_programme.path() + QLatin1Char('/');
        e.police_ecran = QStringLiteral("Arial");
        e.facteur_echelle = 1;
        e.modification_libre = 1;
        // The default code and the current code are both the encoded "ecole", so "ecole" is the
        // password the teacher checks accept at the start of each test.
        e.code_professeur_defaut = core::coder_mot_de_passe(QStringLiteral("ecole"));
        e.code_professeur = e.code_professeur_defaut;
        // intro.txt gives the window a text to show. inconnue.cns is the file whose contents the
        // instructions window displays in timer1_ouvre_les_consignes.
        essai::ecrire(chemin(QStringLiteral("intro.txt")), "Le chat dort. Il r\xeave.\r\n");
        essai::ecrire(chemin(QStringLiteral("inconnue.cns")), "Lis bien.\r\n");
        m_dialogues = new DialoguesFactices;
        // Registrations are cleared before they are made again, so windows registered by one test
        // never leak into the next.
        core::fenetres() = core::Fenetres();
        inscriptions::fenetre_principale();
        inscriptions::dialogues_professeur();
    }

    void cleanup()
    {
        // Deletes instructions windows one at a time until none is visible, since a tick may have
        // opened one that the test did not close.
        while (consignes *c = consignes_ouvertes())
            delete c;
        delete Feuille1::instance();
        delete m_dialogues;
        m_dialogues = nullptr;
    }

    void entrees_actives()
    {
        std::unique_ptr<Feuille1> w(fenetre());
        // These five entries are enabled because init registered the teacher dialogs.
        for (Menu m : {Menu::pref, Menu::passwrd, Menu::dico, Menu::nom_texte, Menu::menu_consigne})
            QVERIFY(w->action(m)->isEnabled());
    }

    // A tick of Timer1 clears the tutor check mark and opens the
    // instructions, which stop it: they do not open twice.
    void timer1_ouvre_les_consignes()
    {
        Feuille1 *w = fenetre();
        core::etat().tuteur_coche = true;
        // synchroniser pushes tuteur_coche into the menu, so the test can later see Timer1 clear
        // the check mark.
        w->synchroniser();
        w->file()->setEnabled(false);
        w->Timer1()->start();
        QTRY_VERIFY(consignes_ouvertes());
        consignes *c = consignes_ouvertes();
        QVERIFY(!w->Timer1()->isActive());
        QVERIFY(w->file()->isEnabled());
        QVERIFY(!core::etat().tuteur_coche);
        QVERIFY(!w->action(Menu::tuteur)->isChecked());
        QCOMPARE(core::etat().consigne_affichee, int16_t(1));
        QCOMPARE(c->Text1->toPlainText(), QStringLiteral("Lis bien.\n"));
        // Waits 700 ms, longer than Timer1's 600 ms interval checked in the main-window load test.
        // If the stopped timer ticked again, a second window would appear and be counted below.
        QTest::qWait(700);
        int ouvertes = 0;
        for (QWidget *t : QApplication::topLevelWidgets())
            ouvertes += qobject_cast<consignes *>(t) && t->isVisible();
        QCOMPARE(ouvertes, 1);
        // Command1 closes the instructions and sets consigne_affichee back to 0.
        c->Command1->click();
        QCOMPARE(core::etat().consigne_affichee, int16_t(0));
    }

    // Protecting the texts with the right password disables "modifier" at
    // once; opening the window stops Timer1.
    void preferences()
    {
        Feuille1 *w = fenetre();
        QVERIFY(w->modifier()->isEnabled());
        w->Timer1()->start();
        // The script is installed before the trigger that opens the options window. It ticks
        // Check1 to protect the texts and confirms with the right password.
        quand_ouvert<options>([](options *o) {
            o->Check1->click();
            o->Texte1->setText(QStringLiteral("ecole"));
            o->Commande1_Click();
        });
        w->action(Menu::pref)->trigger();
        QVERIFY(!w->Timer1()->isActive());
        QVERIFY(!w->modifier()->isEnabled());
        QCOMPARE(core::etat().modification_protegee, int16_t(1));
        // Saving the preferences writes passe.dat, whose expected size is 700 bytes.
        QCOMPARE(essai::lire(chemin(QStringLiteral("passe.dat"))).size(), 700);
    }

    // After the change the next check accepts the new password only.
    void mot_de_passe()
    {
        Feuille1 *w = fenetre();
        // The script enters the old password, then the new one twice, pressing each step's button
        // in turn.
        quand_ouvert<mp>([](mp *m) {
            m->Text1->setText(QStringLiteral("ecole"));
            m->Command2->click();
            m->Text2->setText(QStringLiteral("tableau"));
            m->Command3->click();
            m->Text3->setText(QStringLiteral("tableau"));
            m->Command1->click();
        });
        w->action(Menu::passwrd)->trigger();
        // The fake dialogs answer the next two checks with "ecole" and then "tableau". The old
        // password now fails and the new one passes.
        m_dialogues->mots_de_passe << QStringLiteral("ecole") << QStringLiteral("tableau");
        QVERIFY(!core::verifier_professeur());
        QVERIFY(core::verifier_professeur());
    }
};

QTEST_MAIN(TestFenetresProfesseur)
#include "tst_fenetres_professeur.moc"
