// The teacher password change: its three stages as a table, pw.dat as
// written, the next password check anywhere, and a pw.dat that cannot be
// written.
#include "core/dialogues.h"
#include "core/etat.h"
#include "core/reglages.h"
#include "dialogues_factices.h"
#include "fichiers_essai.h"
#include "teacher_dialogs/mp.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using Issue = ChangementMotDePasse::Issue;
// Lets Issue values go into QTest data columns as QList<Issue> rows.
Q_DECLARE_METATYPE(Issue)

class TestMp : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dossier;
    // Made in init and deleted in cleanup; it records each message and hands out the queued
    // password answers.
    DialoguesFactices *m_dialogues = nullptr;

    // pw.dat sits in the program folder, which init sets to the temporary folder.
    QString pw() const { return m_dossier.path() + QStringLiteral("/pw.dat"); }

private slots:
    void init()
    {
        // Removes any pw.dat left by an earlier test, both as a file and as the folder
        // ecriture_impossible makes, so each test starts with only the default password.
        QFile::remove(pw());
        QDir(m_dossier.path()).rmdir(QStringLiteral("pw.dat"));
        core::reinitialiser_etat();
        core::Etat &e = core::etat();
        core::textes_interface(e);
        e.dossier_programme = m_dossier.path() + QLatin1Char('/');
        // The installation's default code is that of "ecole", so every test begins with ecole as
        // the valid password.
        e.code_professeur_defaut = core::coder_mot_de_passe(QStringLiteral("ecole"));
        core::lire_mot_de_passe(); // no pw.dat: the installation's code
        m_dialogues = new DialoguesFactices;
    }
    void cleanup()
    {
        delete m_dialogues;
        m_dialogues = nullptr;
    }

    // Each row: the three entries at each OK pressed in turn (an empty
    // "ok" column entry means that OK is not pressed).
    void etapes_data()
    {
        QTest::addColumn<QString>("actuel");
        QTest::addColumn<QString>("nouveau");
        QTest::addColumn<QString>("confirmation");
        QTest::addColumn<QString>("nouveau_au_troisieme");
        QTest::addColumn<QList<Issue>>("issues");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("mot_valable");

        const QString ok = QStringLiteral("ecole");
        // The current password differs only by case and is refused, so the check is case
        // sensitive, and the next two OKs do nothing.
        QTest::newRow("actuel faux (casse)")
            << QStringLiteral("Ecole") << "abcd" << "abcd" << "abcd"
            << QList<Issue>{Issue::refuse_actuel, Issue::ignore, Issue::ignore}
            << QStringLiteral("message:Mot de passe incorrect!") << ok;
        // Three characters are too short, while the four-character row is saved, so the shortest
        // accepted password has four characters.
        QTest::newRow("trop court") << ok << "abc" << "abc" << "abc"
            << QList<Issue>{Issue::etape_suivante, Issue::trop_court, Issue::ignore}
            << QStringLiteral("boite:mot trop court!") << ok;
        // The confirmation differs from the new entry only by case and is rejected.
        QTest::newRow("deux saisies differentes") << ok << "abcd" << "abcD" << "abcd"
            << QList<Issue>{Issue::etape_suivante, Issue::etape_suivante, Issue::erreur_saisie}
            << QStringLiteral("message:erreur de saisie") << ok;
        // The new box is emptied before the third OK: both entries are then empty and agree, yet
        // the empty word is refused as too short.
        QTest::newRow("premiere saisie videe") << ok << "abcd" << "" << ""
            << QList<Issue>{Issue::etape_suivante, Issue::etape_suivante, Issue::trop_court}
            << QStringLiteral("boite:mot trop court!") << ok;
        QTest::newRow("quatre caracteres") << ok << "abcd" << "abcd" << "abcd"
            << QList<Issue>{Issue::etape_suivante, Issue::etape_suivante, Issue::enregistre}
            << QString() << QStringLiteral("abcd");
        // 128 characters, the length the boxes accept, are saved.
        QTest::newRow("cent vingt-huit caracteres") << ok << QString(128, u'ÿ') << QString(128, u'ÿ')
            << QString(128, u'ÿ')
            << QList<Issue>{Issue::etape_suivante, Issue::etape_suivante, Issue::enregistre}
            << QString() << QString(128, u'ÿ');
    }
    void etapes()
    {
        QFETCH(QString, actuel);
        QFETCH(QString, nouveau);
        QFETCH(QString, confirmation);
        QFETCH(QString, nouveau_au_troisieme);
        QFETCH(QList<Issue>, issues);
        QFETCH(QString, message);
        QFETCH(QString, mot_valable);

        ChangementMotDePasse c;
        QCOMPARE(c.ok_actuel(actuel), issues[0]);
        QCOMPARE(c.ok_nouveau(nouveau), issues[1]);
        // The third OK compares the new box as it stands at that moment with the confirmation box.
        QCOMPARE(c.ok_confirmation(nouveau_au_troisieme, confirmation), issues[2]);
        // Each row gives at most one message, and none when the password is saved.
        QCOMPARE(m_dialogues->journal, message.isEmpty() ? QStringList() : QStringList{message});

        // The next teacher check anywhere accepts only the valid password.
        const bool change = mot_valable != QStringLiteral("ecole");
        m_dialogues->journal.clear();
        // Two answers are queued for two teacher checks: the first, the valid word, must pass; the
        // second, ecole, passes only when nothing changed.
        m_dialogues->mots_de_passe << mot_valable << QStringLiteral("ecole");
        QVERIFY(core::verifier_professeur());
        QCOMPARE(core::verifier_professeur(), !change);
        if (change) {
            // pw.dat holds a space, the code in decimal, a space and CRLF.
            const QByteArray attendu = ' ' + QByteArray::number(core::coder_mot_de_passe(mot_valable)) + " \r\n";
            QCOMPARE(essai::lire(pw()), attendu);
            // And so does the next start.
            core::etat().code_professeur = 0;
            core::lire_mot_de_passe();
            QCOMPARE(core::etat().code_professeur, core::coder_mot_de_passe(mot_valable));
        } else {
            // A password that did not change writes no pw.dat.
            QVERIFY(!QFile::exists(pw()));
        }
    }

    // pw.dat cannot be written: told, and the old password stays.
    void ecriture_impossible()
    {
        // A folder named pw.dat makes the write fail.
        QVERIFY(QDir(m_dossier.path()).mkdir(QStringLiteral("pw.dat")));
        const int32_t avant = core::etat().code_professeur;
        ChangementMotDePasse c;
        QCOMPARE(c.ok_actuel(QStringLiteral("ecole")), Issue::etape_suivante);
        QCOMPARE(c.ok_nouveau(QStringLiteral("secret")), Issue::etape_suivante);
        // The third stage reports the write failure, the code in memory stays as it was, and one
        // box mentions the old password.
        QCOMPARE(c.ok_confirmation(QStringLiteral("secret"), QStringLiteral("secret")), Issue::echec_ecriture);
        QCOMPARE(core::etat().code_professeur, avant);
        QCOMPARE(m_dialogues->journal.size(), 1);
        QVERIFY(m_dialogues->journal.first().startsWith(QStringLiteral("boite:")));
        QVERIFY(m_dialogues->journal.first().contains(QStringLiteral("ancien mot de passe")));
    }

    // The window: what each stage shows, 128-character boxes, Annuler.
    void fenetre()
    {
        mp w;
        QCOMPARE(w.windowTitle(), QStringLiteral("saisie d'un nouveau mot de passe"));
        // The dialog has a fixed size, and its boxes take 128 characters and hide what is typed;
        // at first only the current-password stage shows.
        QCOMPARE(w.size(), QSize(261, 285));
        QCOMPARE(w.Text1->maxLength(), 128);
        QCOMPARE(w.Text1->echoMode(), QLineEdit::Password);
        QVERIFY(w.Text2->isHidden() && w.Command3->isHidden() && w.Text3->isHidden() && w.Command1->isHidden());
        w.Text1->setText(QStringLiteral("ecole"));
        // Each OK shows the next stage: the new-password box after the first, then the
        // confirmation box with its OK.
        w.Command2->click();
        QVERIFY(!w.Text2->isHidden() && !w.Label2->isHidden() && w.Text3->isHidden());
        w.Text2->setText(QStringLiteral("abcd"));
        w.Command3->click();
        QVERIFY(!w.Text3->isHidden() && !w.Command1->isHidden() && !w.Text1->isHidden());
        w.Text3->setText(QStringLiteral("abcd"));
        w.Command1->click();
        // The last OK accepts the dialog and makes abcd the teacher code.
        QCOMPARE(w.result(), int(QDialog::Accepted));
        QCOMPARE(core::etat().code_professeur, core::coder_mot_de_passe(QStringLiteral("abcd")));

        // The password is now abcd, so this first stage passes; Annuler then rejects the dialog
        // and leaves the code alone.
        mp annule;
        annule.Text1->setText(QStringLiteral("abcd"));
        annule.Command2->click();
        annule.Command4->click();
        QCOMPARE(annule.result(), int(QDialog::Rejected));
        QCOMPARE(core::etat().code_professeur, core::coder_mot_de_passe(QStringLiteral("abcd")));
    }
};

QTEST_MAIN(TestMp)
#include "tst_mp.moc"
