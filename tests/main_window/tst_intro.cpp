// The start-up sequence: its order, the single copy, the installation
// settings, and the menus and timer it sets after the main window's load.
#include "fichiers_essai.h"
#include "scenario.h"

#include "main_window/feuille1.h"
#include "main_window/intro.h"

#include "core/dialogues.h"
#include "core/etat.h"
#include "core/fenetres.h"
#include "core/reglages.h"
#include "platform/curseur.h"
#include "platform/dossiers.h"
#include "platform/ecran.h"
#include "platform/instance.h"

#include "core/inscriptions.h"
#include "dialogues_factices.h"
#include "fichiers_essai.h"
#include "main_window/menus.h"
#include "teacher_dialogs/consignes.h"
#include "teacher_dialogs/options.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

// Qt Test suite that runs INTRO::charger against three temporary folders standing in for the
// program, data and lock folders, and checks what the start leaves in core::etat(), on the main
// window and in the fake dialog log.
class TestIntro : public QObject
{
    Q_OBJECT

    QTemporaryDir m_programme, m_donnees, m_verrous;

    // Writes the given bytes to a file in the program folder, replacing any earlier content; a
    // failed open records a test failure but returns only from this helper.
    void ecrire(const QString &nom, const QByteArray &octets)
    {
        QFile f(m_programme.filePath(nom));
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(octets);
    }

private slots:
    // Runs before every test function, so each test starts from reset state, no registered
    // windows, a fresh installation file and the same intro text.
    void init()
    {
        core::reinitialiser_etat();
        core::fenetres() = core::Fenetres();
        // Clears files left by the previous test, such as pw.dat, consigne.dat or a damaged
        // installation.dat, so one data row cannot leak into the next.
        for (const QString &n : QDir(m_programme.path()).entryList(QDir::Files))
            QFile::remove(m_programme.filePath(n));
        plateforme::remplacer_dossier_executable(m_programme.path()); // no trailing "/"
        plateforme::remplacer_dossier_donnees(m_donnees.path());
        // A 1280 by 1024 pixel screen at 15 twips per pixel; the height, 1024 × 15 = 15360, is the
        // numerator of the scale factor expected in ordre_jusqu_a_la_boite.
        plateforme::remplacer_taille_ecran_twips(QSize(1280 * 15, 1024 * 15));
        essai::ecrire_installation(m_programme.path());
        ecrire(QStringLiteral("intro.txt"), "Le chat dort. Il fait beau.\r\n");
    }

    // Runs after every test, so a failing test does not leave the folders redirected, the screen
    // size forced or the wait cursor on.
    void cleanup()
    {
        plateforme::retablir_dossiers();
        plateforme::remplacer_taille_ecran_twips(QSize());
        plateforme::curseur_attente(false);
    }

    // Steps 1-13 in their order: what stands when the about box shows.
    void ordre_jusqu_a_la_boite()
    {
        core::Etat &e = core::etat();
        // The folder is set only so the two value files land in the program folder; it is cleared
        // again below, so the trailing-slash path seen at the box must come from charger itself.
        e.dossier_programme = m_programme.path() + u'/';
        QVERIFY(core::ecrire_valeur_nombre(QStringLiteral("pw.dat"), 5040));
        QVERIFY(core::ecrire_valeur_nombre(QStringLiteral("consigne.dat"), 1));
        e.dossier_programme.clear();
        // Set to 1 so that the expected "0" at the box proves charger resets it.
        e.conseil_annule = 1;
        DialoguesFactices dialogues;

        INTRO intro({});
        intro.dossier_verrou = m_verrous.path();
        QStringList vu;
        // The hook stands in for the about box and takes a snapshot of the state at the moment the
        // box would show.
        intro.montrer_apropos = [&] {
            vu << e.dossier_donnees << QString::number(e.facteur_echelle) << e.police_ecran
               << e.version_programme << e.txt_oui << QString::number(e.conseil_annule) << e.dossier_programme
               << QString::number(e.code_professeur) << QString::number(e.valeur_installation)
               << QString::number(e.afficher_consigne) << QString::number(plateforme::curseur_attente_actif())
               << QString::number(Feuille1::instance() != nullptr);
        };
        QCOMPARE(intro.charger(), INTRO::Issue::demarre);
        // The last three entries show that at the box the instruction flag is still 0, the wait
        // cursor is off and no main window exists yet.
        const QStringList attendu{m_donnees.path() + u'/',
                                  QString::number(15360.0 / 7590 * 0.917),
                                  "Arial",
                                  "4.06.0003",
                                  "OUI ",
                                  "0",
                                  m_programme.path() + u'/',
                                  "5040", // pw.dat read before the box
                                  "4242",
                                  "0", // consigne.dat read after it
                                  "0",
                                  "0"};
        QCOMPARE(vu, attendu);
        // By the end, consigne.dat has been read, so the flag follows the file.
        QCOMPARE(e.afficher_consigne, int16_t(1));
        QVERIFY(intro.feuille() && intro.feuille()->est_charge() && intro.feuille()->isVisible());
        QVERIFY(!plateforme::curseur_attente_actif());
        QVERIFY(e.lecteur_programme.isEmpty());
    }

    void code_du_professeur_data()
    {
        // When a row holds "-", no pw.dat is written at all; init has already removed any earlier
        // one.
        QTest::addColumn<QByteArray>("pw"); // "-": no pw.dat
        QTest::addColumn<int>("code");
        // An absent, empty or zero pw.dat all fall back to 10983, the initial code from the
        // installation settings; only a non-zero value replaces it.
        QTest::newRow("sans pw.dat: le code initial de l'installation") << QByteArray("-") << 10983;
        QTest::newRow("pw.dat vide: le code initial") << QByteArray() << 10983;
        QTest::newRow("pw.dat à 0: le code initial") << QByteArray("0\r\n") << 10983;
        QTest::newRow("code changé par le maître") << QByteArray("5040\r\n") << 5040;
    }

    // The installation settings are read before the password: until the
    // teacher changes it, the initial password guards the teacher's commands,
    // and the empty password never opens them.
    void code_du_professeur()
    {
        QFETCH(QByteArray, pw);
        QFETCH(int, code);
        if (pw != "-")
            ecrire(QStringLiteral("pw.dat"), pw);
        DialoguesFactices dialogues;
        INTRO intro({});
        intro.dossier_verrou = m_verrous.path();
        int vu = -1;
        intro.montrer_apropos = [&] { vu = core::etat().code_professeur; };
        QCOMPARE(intro.charger(), INTRO::Issue::demarre);
        QCOMPARE(vu, code);
        // An empty answer is queued for the fake password prompt, and verifier_professeur must
        // refuse it whatever the code is.
        dialogues.mots_de_passe << QString();
        QVERIFY(!core::verifier_professeur());
    }

    // Steps 18 and 19 come after the main window's load and win over it.
    void menus_et_minuteur_data()
    {
        // protege and consigne are the inputs; modifier, timer1 and file are the expected states
        // of the two menu entries and of Timer1.
        QTest::addColumn<int>("protege");
        QTest::addColumn<int>("consigne");
        QTest::addColumn<bool>("modifier");
        QTest::addColumn<bool>("timer1");
        QTest::addColumn<bool>("file");
        // Protection only disables the modify entry; instructions at start only start Timer1 and
        // disable the file entry, so the four rows cover every combination.
        QTest::newRow("libre, sans consignes") << 0 << 0 << true << false << true;
        QTest::newRow("protégé, sans consignes") << 1 << 0 << false << false << true;
        QTest::newRow("libre, consignes") << 0 << 1 << true << true << false;
        QTest::newRow("protégé, consignes") << 1 << 1 << false << true << false;
    }

    void menus_et_minuteur()
    {
        QFETCH(int, protege);
        QFETCH(int, consigne);
        QFETCH(bool, modifier);
        QFETCH(bool, timer1);
        QFETCH(bool, file);
        core::Etat &e = core::etat();
        e.dossier_programme = m_programme.path() + u'/';
        std::array<int16_t, 8> pref{};
        // Only slot 2 varies between rows; it carries the protection setting.
        pref[2] = static_cast<int16_t>(protege);
        pref[7] = 1;
        QVERIFY(core::ecrire_preferences(pref));
        QVERIFY(core::ecrire_valeur_nombre(QStringLiteral("consigne.dat"), consigne));
        DialoguesFactices dialogues;

        INTRO intro({});
        intro.dossier_verrou = m_verrous.path();
        intro.montrer_apropos = [] {};
        QCOMPARE(intro.charger(), INTRO::Issue::demarre);
        Feuille1 *f = intro.feuille();
        QVERIFY(f);
        QCOMPARE(f->modifier()->isEnabled(), modifier);
        QCOMPARE(f->Timer1()->isActive(), timer1);
        QCOMPARE(f->file()->isEnabled(), file);
        // The instruction entry is checked only when instructions are off.
        if (!consigne)
            QVERIFY(!f->menu_consigne()->isEnabled());
    }

    // The preferences switch the instructions at start on or off: the
    // instruction entry, which the start set from that setting, follows at
    // once, and then opens the group's instructions.
    void consignes_suivent_les_preferences()
    {
        core::Etat &e = core::etat();
        e.dossier_programme = m_programme.path() + u'/';
        QVERIFY(core::ecrire_valeur_nombre(QStringLiteral("consigne.dat"), 0));
        // The instruction text read back from the dialog must come from this file.
        ecrire(QStringLiteral("inconnue.cns"), "Lisez le texte deux fois.\r\n");
        inscriptions::fenetre_principale();
        inscriptions::dialogues_professeur();
        DialoguesFactices dialogues;
        INTRO intro({});
        intro.dossier_verrou = m_verrous.path();
        intro.montrer_apropos = [] {};
        QCOMPARE(intro.charger(), INTRO::Issue::demarre);
        Feuille1 *f = intro.feuille();
        QVERIFY(!f->menu_consigne()->isEnabled());
        // From here on, only the password "ecole" matches the teacher code.
        e.code_professeur = core::coder_mot_de_passe(QStringLiteral("ecole"));

        // The handler is registered before the menu entry is triggered so that it is in place when
        // the options dialog opens; each call clicks Check4, which toggles the start-up
        // instructions.
        const auto preferences = [f](const QString &mot_de_passe) {
            quand_ouvert<options>([mot_de_passe](options *o) {
                o->Check4->click();
                o->Texte1->setText(mot_de_passe);
                o->Commande1->click();
            });
            f->action(principale::Menu::pref)->trigger();
        };
        // A wrong password changes nothing.
        preferences(QStringLiteral("craie"));
        QVERIFY(!f->menu_consigne()->isEnabled());
        preferences(QStringLiteral("ecole"));
        // The new setting is written straight to consigne.dat as a padded number followed by CRLF.
        QCOMPARE(essai::lire(m_programme.filePath(QStringLiteral("consigne.dat"))), QByteArray(" 1 \r\n"));
        QVERIFY(f->menu_consigne()->isEnabled());
        f->menu_consigne()->trigger();
        consignes *c = nullptr;
        // Picks the visible instructions window out of the top-level widgets, since the trigger
        // gives no pointer to it.
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *x = qobject_cast<consignes *>(w); x && x->isVisible())
                c = x;
        QVERIFY(c);
        // The CRLF in the file shows up as a single newline in the text box.
        QCOMPARE(c->Text1->toPlainText(), QStringLiteral("Lisez le texte deux fois.\n"));
        c->Command1->click();

        // Off again: the entry as the next start will set it.
        preferences(QStringLiteral("ecole"));
        QCOMPARE(essai::lire(m_programme.filePath(QStringLiteral("consigne.dat"))), QByteArray(" 0 \r\n"));
        QVERIFY(!f->menu_consigne()->isEnabled());
    }

    // A copy already running for this user: nothing at all happens.
    void deuxieme_copie()
    {
        // A second holder under the same name and lock folder stands for a copy that is already
        // running.
        plateforme::InstanceUnique autre(QStringLiteral("Pyx32fr"), m_verrous.path());
        QVERIFY(autre.prendre());
        DialoguesFactices dialogues;
        INTRO intro({});
        intro.dossier_verrou = m_verrous.path();
        bool boite = false;
        intro.montrer_apropos = [&] { boite = true; };
        // charger stops before anything else: no box, no main window, no dialog, and txt_oui is
        // never filled.
        QCOMPARE(intro.charger(), INTRO::Issue::copie_deja_lancee);
        QVERIFY(!boite);
        QVERIFY(!intro.feuille());
        QVERIFY(dialogues.journal.isEmpty());
        QVERIFY(core::etat().txt_oui.isEmpty());
    }

    // The lock lives as long as the running sequence's object.
    void verrou_tenu_puis_rendu()
    {
        // The braces end both objects' lifetimes before apres runs, which shows that the lock is
        // released when its INTRO object is destroyed.
        DialoguesFactices dialogues;
        {
            INTRO premiere({});
            premiere.dossier_verrou = m_verrous.path();
            premiere.montrer_apropos = [] {};
            QCOMPARE(premiere.charger(), INTRO::Issue::demarre);
            INTRO seconde({});
            seconde.dossier_verrou = m_verrous.path();
            // The second object never reaches the box, so it needs no hook.
            QCOMPARE(seconde.charger(), INTRO::Issue::copie_deja_lancee);
        }
        INTRO apres({});
        apres.dossier_verrou = m_verrous.path();
        apres.montrer_apropos = [] {};
        QCOMPARE(apres.charger(), INTRO::Issue::demarre);
    }

    void installation_data()
    {
        // "-" removes installation.dat; otherwise the bytes replace the file that init wrote.
        QTest::addColumn<QByteArray>("contenu"); // "-": no file
        QTest::addColumn<QString>("mot");
        QTest::newRow("absente") << QByteArray("-") << "introuvable";
        // A non-numeric initial code counts as a damaged file.
        QTest::newRow("endommagée") << QByteArray("code_professeur_initial=abc\r\n") << "endommagé";
    }

    // Missing or damaged installation settings: a clear message, then the end.
    void installation()
    {
        QFETCH(QByteArray, contenu);
        QFETCH(QString, mot);
        if (contenu == "-")
            QFile::remove(m_programme.filePath(QStringLiteral("installation.dat")));
        else
            ecrire(QStringLiteral("installation.dat"), contenu);
        DialoguesFactices dialogues;
        INTRO intro({});
        intro.dossier_verrou = m_verrous.path();
        bool boite = false;
        intro.montrer_apropos = [&] { boite = true; };
        QCOMPARE(intro.charger(), INTRO::Issue::installation_absente);
        // Exactly one message box is logged, and its text carries the word for this case.
        QCOMPARE(dialogues.journal.size(), 1);
        QVERIFY(dialogues.journal.first().startsWith(QStringLiteral("boite:")));
        QVERIFY(dialogues.journal.first().contains(mot));
        QVERIFY(!boite);
        QVERIFY(!intro.feuille());
        // The teacher code stays at 0, so nothing from the installation settings was applied.
        QCOMPARE(core::etat().code_professeur, 0);
    }
};

// Creates the QApplication and runs every private slot in order; the moc include is needed because
// the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestIntro)
#include "tst_intro.moc"
