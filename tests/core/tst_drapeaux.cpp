// Pupil-working flags, within one program and between two processes. The
// second process is this same test binary started in helper mode: it claims
// a flag with the same code and holds it until told to stop.
#include "fichiers_essai.h"
#include "core/drapeaux.h"
#include "core/etat.h"
#include "core/fichier_groupe.h"
#include "dialogues_factices.h"
#include "platform/enregistrements.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <fcntl.h>
#include <iostream>
#include <string>
#include <unistd.h>

using namespace core;

namespace {
using essai::lire;
using essai::ecrire;
// True when some open file holds the lock of record 2.
bool record2_tenu(const QString &chemin)
{
    // Opens a new descriptor and tries to lock 20 bytes from offset 20. A file that can't be
    // opened, such as a missing file or a folder, counts as not held. Closing the descriptor drops
    // the trial lock again.
    const int fd = ::open(QFile::encodeName(chemin).constData(), O_RDWR);
    if (fd < 0)
        return false;
    const bool libre = plateforme::verrouiller_plage(fd, 20, 20);
    ::close(fd);
    return !libre;
}
// The busy message as the fake dialogs log a box: the boite: prefix, a carriage return, then the
// French text with its trailing space.
const QString OCCUPE = QStringLiteral("boite:\rCet élève est entrain de travailler! ");

// Helper mode: argv = dossier eleve groupe. Prints the claim's result, then
// on "liberer" releases the flag, on "fin" (or end of input) just ends.
int aide(int argc, char **argv)
{
    // With fewer than three arguments the helper ends with 2 before any claim.
    if (argc < 4)
        return 2;
    textes_interface(etat());
    etat().dossier_programme = QString::fromLocal8Bit(argv[1]);
    const QString eleve = QString::fromLocal8Bit(argv[2]);
    const QString groupe = QString::fromLocal8Bit(argv[3]);
    // The claim's result goes out as one line, 0 meaning claimed; lancer_aide waits for that line.
    std::cout << poser_drapeau(eleve, groupe) << std::endl;
    std::string ligne;
    // Only liberer releases the flag; on fin or at end of input the helper returns with its flag
    // still posted.
    while (std::getline(std::cin, ligne)) {
        if (ligne == "liberer") {
            effacer_drapeau(eleve, groupe);
            std::cout << "libre" << std::endl;
        } else if (ligne == "fin") {
            break;
        }
    }
    return 0;
}
} // namespace

class TstDrapeaux : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dossier;
    // The flags folder inside the temporary program folder, with its trailing slash.
    QString m_flags;

    // Starts the helper holding the flag of eleve/groupe; waits for its answer.
    bool lancer_aide(QProcess &p, const QString &eleve, const QString &groupe)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // The variable makes main run aide instead of the tests. The helper gets the same program
        // folder, so both processes use one flags folder.
        env.insert(QStringLiteral("PYX_DRAPEAU_AIDE"), QStringLiteral("1"));
        p.setProcessEnvironment(env);
        p.start(QCoreApplication::applicationFilePath(), {etat().dossier_programme, eleve, groupe});
        if (!p.waitForStarted(5000))
            return false;
        // Waits for a whole line, since a read may bring only part of one; any 5-second timeout
        // fails the start.
        while (!p.canReadLine())
            if (!p.waitForReadyRead(5000))
                return false;
        // True only when the helper's claim returned 0.
        return p.readLine().trimmed() == "0";
    }

private slots:
    void init()
    {
        // Releases any flag a previous test still holds before the folder under it is deleted.
        liberer_drapeau_tenu();
        reinitialiser_etat();
        textes_interface(etat());
        QDir(m_dossier.path()).removeRecursively();
        QDir().mkpath(m_dossier.path());
        etat().dossier_programme = m_dossier.path() + u'/';
        // Each test gets an empty program folder with its flags subfolder.
        QVERIFY(creer_dossier_drapeaux());
        QVERIFY(creer_dossier_drapeaux()); // already there: still fine
        m_flags = m_dossier.path() + QStringLiteral("/flags/");
    }

    void chemins()
    {
        // The name is trimmed at both ends and joined to the group name, with .qtx replaced by
        // .flg. The second row shows that two different pairs can share one flag path.
        QCOMPARE(chemin_drapeau(QStringLiteral("Paul").leftJustified(20), QStringLiteral("cm1.qtx")),
                 m_flags + QStringLiteral("Paulcm1.flg"));
        QCOMPARE(chemin_drapeau(QStringLiteral("  Paulc "), QStringLiteral("m1.qtx")), m_flags + QStringLiteral("Paulcm1.flg"));
    }

    void pose_et_liberation()
    {
        DialoguesFactices d;
        const QString chemin = m_flags + QStringLiteral("Paulcm1.flg");
        // A padded name claims the same file that the unpadded release below deletes.
        QCOMPARE(poser_drapeau(QStringLiteral("Paul").leftJustified(20), QStringLiteral("cm1.qtx")), int16_t(0));
        // A new flag's bytes equal the drapeau.flg fixture.
        QCOMPARE(lire(chemin), lire(QStringLiteral(PYX_TEST_DATA "/drapeau.flg")));
        // fichier_drapeau holds the descriptor of the claimed flag and is -1 when none is held.
        QVERIFY(etat().fichier_drapeau >= 0);
        QCOMPARE(drapeau_tenu(), chemin);
        QVERIFY(record2_tenu(chemin));
        // Nobody may delete a flag that is held.
        QVERIFY(!effacer_drapeau_libre(chemin));
        QVERIFY(QFile::exists(chemin));
        effacer_drapeau(QStringLiteral("Paul"), QStringLiteral("cm1.qtx"));
        QVERIFY(!QFile::exists(chemin));
        QCOMPARE(etat().fichier_drapeau, -1);
        // The whole claim and release path shows no message.
        QVERIFY(d.journal.isEmpty());
    }

    // A flag left after a crash is reused and kept as it is.
    void drapeau_perime()
    {
        const QString chemin = m_flags + QStringLiteral("Paulcm1.flg");
        QByteArray ancien = lire(QStringLiteral(PYX_TEST_DATA "/drapeau.flg"));
        // Byte 5 is changed so that any rewrite by the claim would show.
        ancien[5] = 'X';
        ecrire(chemin, ancien);
        QCOMPARE(poser_drapeau(QStringLiteral("Paul"), QStringLiteral("cm1.qtx")), int16_t(0));
        // The stale content survives the claim byte for byte, yet the lock is taken.
        QCOMPARE(lire(chemin), ancien);
        QVERIFY(record2_tenu(chemin));
    }

    // Damaged places: the claim ends in the busy message without touching
    // what is there, or takes a damaged stale flag as it is.
    void pose_sur_place_abimee_data()
    {
        QTest::addColumn<QString>("abime");
        QTest::addColumn<int>("resultat");
        QTest::addColumn<QString>("message");
        // A damaged place is a file fault, never "a pupil at work elsewhere".
        const QString impossible = QStringLiteral("boite:Impossible d'ouvrir le fichier de présence de l'élève : ");
        // A missing flags folder, or a folder at the flag's place, fails with -1 and the
        // open-failure message. An empty or 7-byte flag file is claimed as it is, with no message.
        QTest::newRow("dossier flags absent") << "sans dossier" << -1 << impossible;
        QTest::newRow("dossier à la place du drapeau") << "dossier" << -1 << impossible;
        QTest::newRow("drapeau vide") << "vide" << 0 << QString();
        QTest::newRow("drapeau tronqué") << "tronqué" << 0 << QString();
    }
    void pose_sur_place_abimee()
    {
        QFETCH(QString, abime);
        QFETCH(int, resultat);
        const QString chemin = m_flags + QStringLiteral("Paulcm1.flg");
        if (abime == QStringLiteral("sans dossier"))
            QVERIFY(QDir(m_flags).removeRecursively());
        else if (abime == QStringLiteral("dossier"))
            QVERIFY(QDir().mkdir(chemin));
        else
            ecrire(chemin, lire(QStringLiteral(PYX_TEST_DATA "/drapeau.flg")).left(abime == QStringLiteral("vide") ? 0 : 7));
        DialoguesFactices d;
        QCOMPARE(int(poser_drapeau(QStringLiteral("Paul"), QStringLiteral("cm1.qtx"))), resultat);
        QFETCH(QString, message);
        if (message.isEmpty()) {
            QCOMPARE(d.journal, QStringList{});
        } else {
            QCOMPARE(d.journal.size(), 1);
            QVERIFY2(d.journal.first().startsWith(message), qPrintable(d.journal.first()));
            // The message also names the flag file and carries an error number.
            QVERIFY(d.journal.first().contains(QStringLiteral("Paulcm1.flg (erreur=")));
        }
        // A descriptor is held exactly when the claim succeeded.
        QCOMPARE(etat().fichier_drapeau >= 0, resultat == 0);
        // The failed claim recreates neither the flags folder nor a file in place of the folder.
        if (abime == QStringLiteral("sans dossier"))
            QVERIFY(!QFileInfo::exists(m_flags));
        else if (abime == QStringLiteral("dossier"))
            QVERIFY(QFileInfo(chemin).isDir());
        else
            QVERIFY(record2_tenu(chemin));
        // Release deletes a claimed damaged flag but leaves a folder at the flag path standing.
        effacer_drapeau(QStringLiteral("Paul"), QStringLiteral("cm1.qtx"));
        QCOMPARE(etat().fichier_drapeau, -1);
        if (abime == QStringLiteral("dossier"))
            QVERIFY(QFileInfo(chemin).isDir());
        else
            QVERIFY(!QFileInfo::exists(chemin));
    }

    void sauter_data()
    {
        QTest::addColumn<bool>("fichier_present");
        QTest::addColumn<bool>("tenu");
        QTest::newRow("sans fichier") << false << false;
        QTest::newRow("fichier présent") << true << true;
    }
    void sauter()
    {
        QFETCH(bool, fichier_present);
        QFETCH(bool, tenu);
        const QString chemin = m_flags + QStringLiteral("Paulcm1.flg");
        if (fichier_present)
            ecrire(chemin, lire(QStringLiteral(PYX_TEST_DATA "/drapeau.flg")));
        // -1 asks the claim to skip: it returns 0 and sets the value back to 0, so the skip
        // applies once.
        etat().sauter_drapeau = -1;
        QCOMPARE(poser_drapeau(QStringLiteral("Paul"), QStringLiteral("cm1.qtx")), int16_t(0));
        QCOMPARE(int(etat().sauter_drapeau), 0);
        // When skipping, a missing flag is neither created nor held, while an existing one is
        // still taken and held.
        QCOMPARE(QFile::exists(chemin), fichier_present);
        QCOMPARE(etat().fichier_drapeau >= 0, tenu);
    }

    void nouvelle_pose_libere_l_ancienne()
    {
        QCOMPARE(poser_drapeau(QStringLiteral("Paul"), QStringLiteral("cm1.qtx")), int16_t(0));
        // Claiming for another pupil first releases and deletes the earlier flag.
        QCOMPARE(poser_drapeau(QStringLiteral("Léa"), QStringLiteral("cm1.qtx")), int16_t(0));
        QVERIFY(!QFile::exists(m_flags + QStringLiteral("Paulcm1.flg")));
        QVERIFY(record2_tenu(m_flags + QStringLiteral("Léacm1.flg")));
    }

    void liberer_nouveau_ne_fait_rien()
    {
        DialoguesFactices d;
        QCOMPARE(poser_drapeau(QStringLiteral("Paul"), QStringLiteral("cm1.qtx")), int16_t(0));
        // Releasing the name nouveau, the name vider_fiche_eleve gives a blanked record, leaves
        // Paul's held flag in place.
        effacer_drapeau(QStringLiteral("nouveau"), QStringLiteral("cm1.qtx"));
        QVERIFY(record2_tenu(m_flags + QStringLiteral("Paulcm1.flg")));
        QVERIFY(d.journal.isEmpty());
    }

    void message_occupe_data()
    {
        QTest::addColumn<QString>("langue");
        QTest::addColumn<QString>("texte");
        QTest::newRow("Français") << "Français" << "Cet élève est entrain de travailler! ";
        QTest::newRow("Deutsch") << "Deutsch" << "Dieser Schüler arbeitet!";
        QTest::newRow("English") << "English" << "This pupil is working!";
        QTest::newRow("Italiano") << "Italiano" << "Questo alunno lavora!";
        QTest::newRow("Española") << "Española" << "Este alumno trabaja!";
        // Any unlisted language falls back to the English text.
        QTest::newRow("autre") << "Occitan" << "This pupil is working!";
    }
    // Another machine holds the pupil's flag: the busy message of the edition.
    void message_occupe()
    {
        QFETCH(QString, langue);
        QFETCH(QString, texte);
        DialoguesFactices d;
        etat().langue = langue;
        // Opens the flag as records of TAILLE_DRAPEAU bytes through a second handle and locks
        // record 2, the record that record2_tenu is named for.
        plateforme::FichierEnregistrements autre(m_flags + QStringLiteral("Paulcm1.flg"), TAILLE_DRAPEAU);
        QVERIFY(autre.ouvrir());
        QVERIFY(autre.verrouiller(2));
        // The held lock makes the claim fail with -1 and show only the busy message of the chosen
        // language.
        QCOMPARE(poser_drapeau(QStringLiteral("Paul"), QStringLiteral("cm1.qtx")), int16_t(-1));
        QCOMPARE(d.journal, QStringList{QStringLiteral("boite:\r") + texte});
        QCOMPARE(etat().fichier_drapeau, -1);
    }

    void nom_refuse()
    {
        DialoguesFactices d;
        // A name that would lead out of the flags folder is refused with the text
        // refus_nom_fichier gives.
        QCOMPARE(poser_drapeau(QStringLiteral("../../x"), QStringLiteral("cm1.qtx")), int16_t(-1));
        QCOMPARE(d.journal, QStringList{QStringLiteral("boite:") + refus_nom_fichier(QStringLiteral("../../x"))});
        // No file appears in the flags folder or in the program folder.
        QCOMPARE(QDir(m_flags).entryList(QDir::Files).size(), 0);
        QCOMPARE(QDir(m_dossier.path()).entryList(QDir::Files).size(), 0);
    }

    // Another process holds the pupil: refused, its file and lock untouched.
    void deux_processus()
    {
        const QString chemin = m_flags + QStringLiteral("Paulcm1.flg");
        QProcess autre;
        // The helper holds Paul's flag in its own process.
        QVERIFY(lancer_aide(autre, QStringLiteral("Paul"), QStringLiteral("cm1.qtx")));
        const QByteArray octets = lire(chemin);
        QCOMPARE(octets, lire(QStringLiteral(PYX_TEST_DATA "/drapeau.flg")));

        DialoguesFactices d;
        // The padded name maps to the same flag, so the claim is refused with the busy message.
        QCOMPARE(poser_drapeau(QStringLiteral("Paul").leftJustified(20), QStringLiteral("cm1.qtx")), int16_t(-1));
        QCOMPARE(d.journal, QStringList{OCCUPE});
        QCOMPARE(etat().fichier_drapeau, -1);
        // Releasing it here (as a pupil window does on opening) leaves it alone.
        effacer_drapeau(QStringLiteral("Paul"), QStringLiteral("cm1.qtx"));
        // A held flag can't be removed, and its bytes and its lock stay as they were.
        QVERIFY(!effacer_drapeau_libre(chemin));
        QCOMPARE(lire(chemin), octets);
        QVERIFY(record2_tenu(chemin));

        // The other one releases: the file is gone and the pupil is free.
        autre.write("liberer\n");
        // The helper answers libre only after deleting the flag.
        QVERIFY(autre.waitForReadyRead(5000));
        QCOMPARE(autre.readLine().trimmed(), QByteArray("libre"));
        QVERIFY(!QFile::exists(chemin));
        QCOMPARE(poser_drapeau(QStringLiteral("Paul"), QStringLiteral("cm1.qtx")), int16_t(0));
        // fin ends the helper's loop so that it exits within the timeout.
        autre.write("fin\n");
        QVERIFY(autre.waitForFinished(5000));
    }

    // The other process ends without releasing: the stale flag is reused.
    void deux_processus_arret_brutal()
    {
        const QString chemin = m_flags + QStringLiteral("Paulcm1.flg");
        QProcess autre;
        QVERIFY(lancer_aide(autre, QStringLiteral("Paul"), QStringLiteral("cm1.qtx")));
        // Killing the helper drops its lock but leaves its flag file behind.
        autre.kill();
        QVERIFY(autre.waitForFinished(5000));
        QVERIFY(QFile::exists(chemin));
        QVERIFY(!record2_tenu(chemin));
        DialoguesFactices d;
        // The stale flag is claimed without any message.
        QCOMPARE(poser_drapeau(QStringLiteral("Paul"), QStringLiteral("cm1.qtx")), int16_t(0));
        QVERIFY(d.journal.isEmpty());
        // A stale flag of another pupil is removed by a release from anywhere.
        ecrire(m_flags + QStringLiteral("Léacm1.flg"), lire(QStringLiteral(PYX_TEST_DATA "/drapeau.flg")));
        // Léa's file holds no lock, so release deletes it, while this process's claim on Paul
        // stays.
        effacer_drapeau(QStringLiteral("Léa"), QStringLiteral("cm1.qtx"));
        QVERIFY(!QFile::exists(m_flags + QStringLiteral("Léacm1.flg")));
        QVERIFY(record2_tenu(chemin));
    }
};

int main(int argc, char **argv)
{
    // This is checked before QCoreApplication is built, so the helper reads its three arguments
    // raw and runs no test.
    if (qEnvironmentVariableIsSet("PYX_DRAPEAU_AIDE"))
        return aide(argc, argv);
    QCoreApplication app(argc, argv);
    TstDrapeaux t;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&t, argc, argv);
}
#include "tst_drapeaux.moc"
