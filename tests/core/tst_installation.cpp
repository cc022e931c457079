// The installation settings file: read into the state, refused with a clear
// message when missing or damaged.
#include "core/dialogues.h"
#include "core/etat.h"
#include "core/installation.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

class TestInstallation : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dossier;

private slots:
    void init()
    {
        core::reinitialiser_etat();
        core::etat().dossier_programme = m_dossier.path() + u'/';
        QFile::remove(m_dossier.filePath(QStringLiteral("installation.dat")));
        QFile::remove(m_dossier.filePath(QStringLiteral("INSTALLATION.DAT")));
    }

    void analyse_data()
    {
        QTest::addColumn<QByteArray>("contenu");
        QTest::addColumn<bool>("valide");
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("valeur");
        QTest::newRow("complet") << QByteArray("code_professeur_initial=10983\r\nvaleur_installation=4711\r\n") << true
                                 << 10983 << 4711;
        QTest::newRow("commentaires, blancs, ordre")
            << QByteArray("# r\xe9glages\r\n\r\n valeur_installation = -12 \r\ncode_professeur_initial= 7\n") << true
            << 7 << -12;
        QTest::newRow("vide") << QByteArray() << false << 0 << 0;
        QTest::newRow("valeur manquante") << QByteArray("code_professeur_initial=10983\r\n") << false << 0 << 0;
        QTest::newRow("code manquant") << QByteArray("valeur_installation=1\r\n") << false << 0 << 0;
        QTest::newRow("pas un nombre")
            << QByteArray("code_professeur_initial=abc\r\nvaleur_installation=1\r\n") << false << 0 << 0;
        QTest::newRow("nombre suivi de texte")
            << QByteArray("code_professeur_initial=12x\r\nvaleur_installation=1\r\n") << false << 0 << 0;
        QTest::newRow("trop grand")
            << QByteArray("code_professeur_initial=2147483648\r\nvaleur_installation=1\r\n") << false << 0 << 0;
        QTest::newRow("code nul: le mot de passe vide passerait")
            << QByteArray("code_professeur_initial=0\r\nvaleur_installation=1\r\n") << false << 0 << 0;
        QTest::newRow("clé répétée")
            << QByteArray("code_professeur_initial=5\r\ncode_professeur_initial=6\r\nvaleur_installation=1\r\n")
            << false << 0 << 0;
        QTest::newRow("clé inconnue")
            << QByteArray("code_professeur_initial=5\r\nvaleur_installation=1\r\nautre=2\r\n") << false << 0 << 0;
        QTest::newRow("ligne sans =")
            << QByteArray("code_professeur_initial=5\r\nvaleur_installation 1\r\n") << false << 0 << 0;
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
        e.code_professeur_defaut = -1;
        e.valeur_installation = -1;
        QString message;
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

    void absent()
    {
        QString message;
        QVERIFY(!core::lire_installation(&message));
        QVERIFY(message.contains(QStringLiteral("introuvable")));
        QVERIFY(message.contains(core::etat().dossier_programme));
    }

    // The setup script writes a file this reader takes, once: a second run
    // keeps the first file, its code is the code of the password it names.
    void script_d_installation()
    {
        const QString script = QStringLiteral(PYX_SOURCE_DIR "/scripts/installation.sh");
        QCOMPARE(QProcess::execute(QStringLiteral("bash"), {script, m_dossier.path()}), 0);
        QFile f(m_dossier.filePath(QStringLiteral("installation.dat")));
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray premier = f.readAll();
        f.close();
        QVERIFY(core::lire_installation());
        QCOMPARE(core::etat().code_professeur_defaut, core::coder_mot_de_passe(QStringLiteral("ecole")));
        QVERIFY(core::etat().valeur_installation > 0);

        QCOMPARE(QProcess::execute(QStringLiteral("bash"), {script, m_dossier.path()}), 0);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), premier);
    }

    void script_mot_de_passe_choisi_data()
    {
        QTest::addColumn<QString>("mot_de_passe");
        QTest::addColumn<bool>("accepte");
        QTest::newRow("choisi, blanc et signes") << QStringLiteral("Mon-Secret 2!") << true;
        QTest::newRow("apostrophe et guillemet") << QStringLiteral("l'\"ecole\"") << true;
        // Past the 260th character the products no longer fit in 16 bits.
        QTest::newRow("très long") << QString(300, u'z') << true;
        QTest::newRow("accent refusé") << QStringLiteral("école") << false;
    }

    // The code the setup writes for a chosen password is the code the
    // program computes when the teacher types it; a refused password leaves
    // no file behind.
    void script_mot_de_passe_choisi()
    {
        QFETCH(QString, mot_de_passe);
        QFETCH(bool, accepte);
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("PYX_MOT_DE_PASSE"), mot_de_passe);
        p.setProcessEnvironment(env);
        p.start(QStringLiteral("bash"), {QStringLiteral(PYX_SOURCE_DIR "/scripts/installation.sh"), m_dossier.path()});
        QVERIFY(p.waitForFinished(20000));
        QCOMPARE(p.exitCode() == 0, accepte);
        if (!accepte) {
            QVERIFY(!QFile::exists(m_dossier.filePath(QStringLiteral("installation.dat"))));
            QVERIFY(!p.readAllStandardError().isEmpty());
            return;
        }
        QVERIFY(core::lire_installation());
        QCOMPARE(core::etat().code_professeur_defaut, core::coder_mot_de_passe(mot_de_passe));
        // Set up by root, the program runs under the pupils' and teachers'
        // own accounts: they must be able to read the file.
        const QFileDevice::Permissions droits = QFile::permissions(m_dossier.filePath(QStringLiteral("installation.dat")));
        QVERIFY(droits.testFlag(QFileDevice::ReadGroup) && droits.testFlag(QFileDevice::ReadOther));
    }
};

QTEST_GUILESS_MAIN(TestInstallation)
#include "tst_installation.moc"
