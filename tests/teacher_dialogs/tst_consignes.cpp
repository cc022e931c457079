// The instruction display: the greeting, the file of the current group,
// a missing file, the protected text and what the window does to the
// main window and to consigne_affichee.
#include "core/etat.h"
#include "dialogues_factices.h"
#include "fichiers_essai.h"
#include "teacher_dialogs/consignes.h"
#include "teacher_dialogs/liens_principale.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

// Tests the instructions window and the instructions helpers. They cover the greeting, how the
// .cns file is found from the group name, what a missing or empty file gives, the read-only text,
// and the window's effect on consigne_affichee and on the main window's timer.
class TestConsignes : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dossier;
    // A fresh DialoguesFactices is created for each test and deleted in cleanup. Its journal
    // records the message boxes that the code under test opens.
    DialoguesFactices *m_dialogues = nullptr;

private slots:
    void initTestCase()
    {
        // Three instruction files are written. The first holds bytes outside ASCII, so its row
        // also checks how the file is decoded. The last is empty, which must count as having no
        // instructions.
        essai::ecrire(m_dossier.filePath(QStringLiteral("inconnue.cns")),
                      QByteArray("Lis le texte \x9c" "uvre.\r\nPuis r\xe9ponds.\r\n"));
        essai::ecrire(m_dossier.filePath(QStringLiteral("CM1.cns")), QByteArray("Classe de CM1\r\n"));
        essai::ecrire(m_dossier.filePath(QStringLiteral("vide.cns")), QByteArray());
    }
    void init()
    {
        core::reinitialiser_etat();
        core::Etat &e = core::etat();
        core::textes_interface(e);
        e.dossier_programme = m_dossier.path() + QLatin1Char('/');
        e.facteur_echelle = 1;
        e.groupe_courant = QStringLiteral("inconnue.qtx");
        e.eleve_courant = e.txt_nouveau;
        m_dialogues = new DialoguesFactices;
    }
    void cleanup()
    {
        delete m_dialogues;
        m_dialogues = nullptr;
        // Empties the main-window callbacks, so that a lambda capturing one test's locals is never
        // called later.
        dialogues_prof::liens_principale() = {};
    }

    void fichier_du_groupe_data()
    {
        QTest::addColumn<QString>("groupe");
        QTest::addColumn<QString>("eleve");
        QTest::addColumn<QString>("salutation");
        QTest::addColumn<QString>("texte");
        const QString voici = QStringLiteral("Voici les consignes de ton groupe!\r\n");
        const QString aucune = QStringLiteral("Il n'y a pas de consignes pour ton groupe!\r\n");
        QTest::newRow("groupe par defaut, pas d'eleve")
            << "inconnue.qtx" << "nouveau" << "Bonjour , nouveau\r\n" + voici
            << QStringLiteral("Lis le texte œuvre.\r\nPuis réponds.\r\n");
        // A group named cm1.qtx is expected to find the file written as CM1.cns. The pupil's
        // trailing blanks are kept as they are in the greeting.
        QTest::newRow("nom d'eleve avec ses blancs")
            << "cm1.qtx" << "Julie               " << "Bonjour , Julie               \r\n" + voici
            << "Classe de CM1\r\n";
        // A missing file and an empty file both give an empty text, and salutation(false) then
        // gives the "aucune" greeting.
        QTest::newRow("fichier absent") << "ce2.qtx" << "nouveau" << "Bonjour , nouveau\r\n" + aucune << "";
        QTest::newRow("fichier vide") << "vide.qtx" << "nouveau" << "Bonjour , nouveau\r\n" + aucune << "";
        // A group name with a folder part is expected to yield no instructions.
        QTest::newRow("nom avec dossier") << "../inconnue.qtx" << "nouveau" << "Bonjour , nouveau\r\n" + aucune << "";
    }
    void fichier_du_groupe()
    {
        QFETCH(QString, groupe);
        QFETCH(QString, eleve);
        QFETCH(QString, salutation);
        QFETCH(QString, texte);
        core::Etat &e = core::etat();
        e.groupe_courant = groupe;
        e.eleve_courant = eleve;
        QCOMPARE(instructions::lire_consignes(), texte);
        QCOMPARE(instructions::salutation(!texte.isEmpty()), salutation);
        consignes w;
        // The window shows the greeting and the text with each CRLF turned into LF.
        QCOMPARE(w.Label1->text(), QString(salutation).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
        QCOMPARE(w.Text1->toPlainText(), QString(texte).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
        QCOMPARE(w.Command1->text(), QStringLiteral("fermer"));
        // Building the window opens no message box, even when the file is missing or empty.
        QVERIFY(m_dialogues->journal.isEmpty());
    }

    void chemin()
    {
        core::etat().groupe_courant = QStringLiteral("inconnue.qtx");
        QCOMPARE(instructions::chemin_consignes(), m_dossier.filePath(QStringLiteral("inconnue.cns")));
    }

    // Open from the load until "fermer"; the main window's timer stops.
    void ouverture_et_fermeture()
    {
        int timer = 0;
        dialogues_prof::liens_principale().arreter_timer1 = [&] { ++timer; };
        // afficher shows the window, sets consigne_affichee to 1 and calls arreter_timer1 exactly
        // once.
        QPointer<consignes> w = consignes::afficher();
        QCOMPARE(core::etat().consigne_affichee, int16_t(1));
        QCOMPARE(timer, 1);
        QVERIFY(w->isVisible());
        QVERIFY(w->windowFlags() & Qt::FramelessWindowHint);
        // Only "fermer" closes it.
        QVERIFY(!w->close());
        QVERIFY(w->isVisible());
        QCOMPARE(core::etat().consigne_affichee, int16_t(1));
        w->Command1->click();
        // "fermer" resets the flag to 0. The window is then deleted later, so QTRY_VERIFY spins
        // the event loop until the QPointer becomes null.
        QCOMPARE(core::etat().consigne_affichee, int16_t(0));
        QTRY_VERIFY(w.isNull());
    }

    // Keys change nothing; the right button says the text is protected.
    void texte_protege()
    {
        consignes w;
        w.show();
        const QString avant = w.Text1->toPlainText();
        QTest::keyClicks(w.Text1, QStringLiteral("xyz"));
        QTest::keyClick(w.Text1, Qt::Key_Delete);
        QTest::keyClick(w.Text1, Qt::Key_Backspace);
        QCOMPARE(w.Text1->toPlainText(), avant);
        // A right press on the viewport opens one message box with the protection notice, recorded
        // in the journal.
        QTest::mousePress(w.Text1->viewport(), Qt::RightButton);
        QCOMPARE(m_dialogues->journal, QStringList{QStringLiteral("boite:Texte protégé!")});
    }
};

// QTEST_MAIN creates the application and runs the slots. The moc include provides the meta-object
// code for this Q_OBJECT class.
QTEST_MAIN(TestConsignes)
#include "tst_consignes.moc"
