// The installation settings file: read into the state, refused with a clear
// message when missing or damaged.
#include "core/dialogues.h"
#include "core/etat.h"
#include "core/installation.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// Every test works in one temporary folder that lives as long as the test object, so init must
// clear what an earlier test left there before the next test runs.
class TestInstallation : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dossier;

private slots:
    void init()
    {
        core::reinitialiser_etat();
        // The trailing slash matters: absent() looks for this exact text in the error message, and
        // the reader looks for the settings file in this folder.
        core::etat().dossier_programme = m_dossier.path() + u'/';
        // Both spellings of the file name are removed, so a file left under either one by an
        // earlier test cannot be read by the next.
        QFile::remove(m_dossier.filePath(QStringLiteral("installation.dat")));
        QFile::remove(m_dossier.filePath(QStringLiteral("INSTALLATION.DAT")));
    }

    // Each row gives the file's bytes, whether the read must succeed, and the code and
    // installation value it must then store; failing rows carry zeros that are never compared.
    void analyse_data()
    {
        QTest::addColumn<QByteArray>("contenu");
        QTest::addColumn<bool>("valide");
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("valeur");
        QTest::newRow("complet") << QByteArray("code_professeur_initial=10983\r\nvaleur_installation=4711\r\n") << true
                                 << 10983 << 4711;
        // Comment lines starting with '#' (here with a non-ASCII byte), blank lines, spaces around
        // key and value, reversed key order and a bare LF ending are all accepted, and -12 shows
        // that a negative value is kept.
        QTest::newRow("commentaires, blancs, ordre")
            << QByteArray("# r\xe9glages\r\n\r\n valeur_installation = -12 \r\ncode_professeur_initial= 7\n") << true
            << 7 << -12;
        // An empty file exists, so it is reported as damaged rather than missing.
        QTest::newRow("vide") << QByteArray() << false << 0 << 0;
        QTest::newRow("valeur manquante") << QByteArray("code_professeur_initial=10983\r\n") << false << 0 << 0;
        QTest::newRow("code manquant") << QByteArray("valeur_installation=1\r\n") << false << 0 << 0;
        QTest::newRow("pas un nombre")
            << QByteArray("code_professeur_initial=abc\r\nvaleur_installation=1\r\n") << false << 0 << 0;
        QTest::newRow("nombre suivi de texte")
            << QByteArray("code_professeur_initial=12x\r\nvaleur_installation=1\r\n") << false << 0 << 0;
        // 2147483648 is one past the largest 32-bit int, so a value that would overflow is
        // refused.
        QTest::newRow("trop grand")
            << QByteArray("code_professeur_initial=2147483648\r\nvaleur_installation=1\r\n") << false << 0 << 0;
        QTest::newRow("code nul: le mot de passe vide passerait")
            << QByteArray("code_professeur_initial=0\r\nvaleur_installation=1\r\n") << false << 0 << 0;
        // A key given twice is refused even when both of its values are valid.
        QTest::newRow("clé répétée")
            << QByteArray("code_professeur_initial=5\r\ncode_professeur_initial=6\r\nvaleur_installation=1\r\n")
            << false << 0 << 0;
        QTest::newRow("clé inconnue")
            << QByteArray("code_professeur_initial=5\r\nvaleur_installation=1\r\nautre=2\r\n") << false << 0 << 0;
        QTest::newRow("ligne sans =")
            << QByteArray("code_professeur_initial=5\r\nvaleur_installation 1\r\n") << false << 0 << 0;
        // The number forms: a sign, one to ten digits, nothing else.
        QTest::newRow("signe plus")
            << QByteArray("code_professeur_initial=+5\r\nvaleur_installation=+0\r\n") << true << 5 << 0;
        // Leading zeros count toward the ten-digit limit, and the smallest 32-bit int reads back
        // exactly; the next row refuses an eleventh digit although the value is still 5.
        QTest::newRow("dix chiffres")
            << QByteArray("code_professeur_initial=0000000005\r\nvaleur_installation=-2147483648\r\n") << true
            << 5 << INT32_MIN;
        QTest::newRow("onze chiffres")
            << QByteArray("code_professeur_initial=00000000005\r\nvaleur_installation=1\r\n") << false << 0 << 0;
        QTest::newRow("décimales")
            << QByteArray("code_professeur_initial=5.0\r\nvaleur_installation=1\r\n") << false << 0 << 0;
        QTest::newRow("signe seul")
            << QByteArray("code_professeur_initial=5\r\nvaleur_installation=-\r\n") << false << 0 << 0;
        QTest::newRow("deux signes")
            << QByteArray("code_professeur_initial=5\r\nvaleur_installation=--1\r\n") << false << 0 << 0;
        QTest::newRow("blanc dans le nombre")
            << QByteArray("code_professeur_initial=5\r\nvaleur_installation=1 2\r\n") << false << 0 << 0;
        // Tabs around the value are trimmed like blanks, unlike the blank inside a number two rows
        // above.
        QTest::newRow("tabulations autour")
            << QByteArray("code_professeur_initial=\t5\t\r\nvaleur_installation=1\r\n") << true << 5 << 1;
    }

    void analyse()
    {
        QFETCH(QByteArray, contenu);
        QFETCH(bool, valide);
        QFETCH(int, code);
        QFETCH(int, valeur);
        QFile f(m_dossier.filePath(QStringLiteral("installation.dat")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(contenu);
        f.close();
        core::Etat &e = core::etat();
        // Both fields start at -1, a value no valid row expects, so a failed read that stored
        // either field would show.
        e.code_professeur_defaut = -1;
        e.valeur_installation = -1;
        QString message;
        // The message is an out-parameter, left empty on success and filled on failure, as the two
        // branches below check.
        QCOMPARE(core::lire_installation(&message), valide);
        if (valide) {
            QCOMPARE(e.code_professeur_defaut, code);
            QCOMPARE(e.valeur_installation, valeur);
            QVERIFY(message.isEmpty());
        } else {
            // The state keeps no value of a damaged file; the message says why.
            QCOMPARE(e.code_professeur_defaut, -1);
            QCOMPARE(e.valeur_installation, -1);
            QVERIFY(message.contains(QStringLiteral("endommagé")));
        }
    }

    // init removed the file, so the read must fail and name the folder it searched.
    void absent()
    {
        QString message;
        QVERIFY(!core::lire_installation(&message));
        QVERIFY(message.contains(QStringLiteral("introuvable")));
        QVERIFY(message.contains(core::etat().dossier_programme));
    }

    // The setup writes a file this reader takes, once: a second run keeps
    // the first file, its code is the code of the password it names.
    void ecriture_une_fois()
    {
        QString message;
        QVERIFY(core::ecrire_installation(m_dossier.path(), QStringLiteral("ecole"), &message));
        QFile f(m_dossier.filePath(QStringLiteral("installation.dat")));
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray premier = f.readAll();
        f.close();
        // The written file ends its last line with CRLF, the same line ending the valid rows of
        // analyse use.
        QVERIFY(premier.endsWith("\r\n"));
        // Called with no message argument, the reader must still accept the file just written.
        QVERIFY(core::lire_installation());
        QCOMPARE(core::etat().code_professeur_defaut, 10983); // 7 x (101 + 2x99 + 3x111 + 4x108 + 5x101)
        // The installation value is not fixed, so only its four-digit range is checked.
        QVERIFY(core::etat().valeur_installation >= 1000 && core::etat().valeur_installation <= 9999);

        // A second write with another password still reports success, but the bytes on disk must
        // stay those of the first write.
        QVERIFY(core::ecrire_installation(m_dossier.path(), QStringLiteral("autre"), &message));
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), premier);
        // Nothing but the file itself is left in the folder.
        QCOMPARE(QDir(m_dossier.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"installation.dat"});
    }

    void mot_de_passe_choisi_data()
    {
        QTest::addColumn<QString>("mot_de_passe");
        QTest::addColumn<bool>("accepte");
        // Blanks, punctuation, an apostrophe and a double quote are accepted; an accented letter
        // and an empty password are refused.
        QTest::newRow("choisi, blanc et signes") << QStringLiteral("Mon-Secret 2!") << true;
        QTest::newRow("apostrophe et guillemet") << QStringLiteral("l'\"ecole\"") << true;
        // Past the 260th character the products no longer fit in 16 bits.
        QTest::newRow("très long") << QString(300, u'z') << true;
        QTest::newRow("accent refusé") << QStringLiteral("école") << false;
        QTest::newRow("vide") << QString() << false;
    }

    // The code written for a chosen password is the code the program
    // computes when the teacher types it; a refused password leaves no file.
    void mot_de_passe_choisi()
    {
        QFETCH(QString, mot_de_passe);
        QFETCH(bool, accepte);
        QString message;
        QCOMPARE(core::ecrire_installation(m_dossier.path(), mot_de_passe, &message), accepte);
        if (!accepte) {
            QVERIFY(!QFile::exists(m_dossier.filePath(QStringLiteral("installation.dat"))));
            QVERIFY(!message.isEmpty());
            return;
        }
        // Expecting coder_mot_de_passe's own result rather than a fixed number lets one check
        // cover every accepted row, the 300-character one included.
        const int32_t attendu = core::coder_mot_de_passe(mot_de_passe);
        QVERIFY(core::lire_installation());
        QCOMPARE(core::etat().code_professeur_defaut, attendu);
        // Set up by root, the program runs under the pupils' and teachers'
        // own accounts: they must be able to read the file.
        const QFileDevice::Permissions droits = QFile::permissions(m_dossier.filePath(QStringLiteral("installation.dat")));
        QVERIFY(droits.testFlag(QFileDevice::ReadGroup) && droits.testFlag(QFileDevice::ReadOther));
    }

    void dossier_impossible()
    {
        QString message;
        // The target lies two levels below the temporary folder and was never created; the write
        // must fail and quote the path it was given.
        QVERIFY(!core::ecrire_installation(m_dossier.filePath(QStringLiteral("absent/ailleurs")), QStringLiteral("ecole"), &message));
        QVERIFY(message.contains(QStringLiteral("absent/ailleurs")));
    }
};

// Runs the tests under a QCoreApplication, so no window system is needed.
QTEST_GUILESS_MAIN(TestInstallation)
#include "tst_installation.moc"
