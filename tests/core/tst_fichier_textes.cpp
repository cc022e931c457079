// Reading-text files: size limits, the start text, and the locked write.
#include "ecritures_refusees.h"
#include "fichiers_essai.h"
#include "core/etat.h"
#include "core/textes_lecture.h"
#include "dialogues_factices.h"
#include "platform/cp1252.h"
#include "platform/enregistrements.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "core/demarrage.h"

#include <csignal>
#include <optional>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace core;

namespace {
using essai::lire;
using essai::ecrire;
// Expected entries in the fake dialog journal: each entry is prefixed with its dialog kind
// ("boite:" for a message box, "oui_non:" for a yes/no question), and these texts must match what
// the code under test shows, byte for byte.
const QString TROP_LONG = QStringLiteral("boite:Ce texte est trop long ! (taille maxi=1700 octets)");
const QString TRES_COURT = QStringLiteral(
    "boite:Ce texte est très court ! (taille <100 octets), certains exercices risquent un disfonctionnement");
const QString ERREUR_OUVERTURE = QStringLiteral("boite:Erreur lors d'une tentative d'ouverture de fichier.");
} // namespace

// Tests loading and saving reading texts against the global state returned by etat(), with
// DialoguesFactices recording every dialog instead of showing it.
class TstFichierTextes : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dossier;
    // Builds a path inside the temporary folder, which init makes the program folder.
    QString d(const QString &nom) const { return m_dossier.path() + u'/' + nom; }

private slots:
    // QtTest runs this before every test function, so each test starts from a reset global state
    // and an empty program folder.
    void init()
    {
        reinitialiser_etat();
        textes_interface(etat());
        QDir(m_dossier.path()).removeRecursively();
        QDir().mkpath(m_dossier.path());
        // The trailing slash matters: bare names such as "intro.txt" are looked up in this folder,
        // as nom_nu_dans_le_dossier_du_programme shows.
        etat().dossier_programme = m_dossier.path() + u'/';
    }

    // A load followed by a save must give back the file's bytes unchanged, and must show no dialog
    // at all.
    void fixture_aller_retour()
    {
        DialoguesFactices f;
        const QByteArray octets = lire(QStringLiteral(PYX_TEST_DATA "/texte.txt"));
        ecrire(d("conte.txt"), octets);
        QVERIFY(charger_texte(d("conte.txt")));
        // "œuf" holds a character outside Latin-1, so this checks that the text is decoded as
        // CP1252.
        QVERIFY(etat().texte_courant.contains(QStringLiteral("œuf")));
        QVERIFY(etat().texte_courant.endsWith(QStringLiteral("lait.\r\n")));
        QString texte = etat().texte_courant;
        // The final CR LF is dropped before saving because ecrire_texte appends one itself, as
        // ecraser also shows with "Un nouveau texte." becoming "Un nouveau texte.\r\n".
        texte.chop(2);
        QVERIFY(ecrire_texte(d("copie.txt"), texte));
        QCOMPARE(lire(d("copie.txt")), octets);
        QVERIFY(f.journal.isEmpty());
    }

    void tailles_data()
    {
        QTest::addColumn<int>("taille");
        QTest::addColumn<bool>("crlf_final");
        QTest::addColumn<bool>("lu");
        QTest::addColumn<QStringList>("journal");
        // The limit is 1700 bytes, and a final CR LF is not counted against it. For example, 1702
        // bytes ending in CR LF load, while 1703 are refused. Texts under 100 bytes still load but
        // give a warning. An empty file gives the same warning and is not loaded.
        QTest::newRow("1700") << 1700 << false << true << QStringList{};
        QTest::newRow("1701") << 1701 << false << false << QStringList{TROP_LONG};
        QTest::newRow("1699 écrits, 1701 octets") << 1701 << true << true << QStringList{};
        QTest::newRow("1700 + CR LF") << 1702 << true << true << QStringList{};
        QTest::newRow("1701 + CR LF") << 1703 << true << false << QStringList{TROP_LONG};
        QTest::newRow("100") << 100 << false << true << QStringList{};
        QTest::newRow("99") << 99 << false << true << QStringList{TRES_COURT};
        QTest::newRow("vide") << 0 << false << false << QStringList{TRES_COURT};
    }
    void tailles()
    {
        QFETCH(int, taille);
        QFETCH(bool, crlf_final);
        QFETCH(bool, lu);
        QFETCH(QStringList, journal);
        QByteArray b;
        // Pure ASCII filler: letters cycle from a to z, and every seventh byte (i % 7 == 6) is a
        // space, giving "abcdef ghijkl m…". Because it is ASCII, fromLatin1 below yields the same
        // text that CP1252 decoding would.
        for (int i = 0; i < taille; ++i)
            b += (i % 7 == 6) ? ' ' : char('a' + i % 26);
        // The CR LF overwrites the last two bytes, so the file keeps exactly taille bytes.
        if (crlf_final) {
            b[taille - 2] = '\r';
            b[taille - 1] = '\n';
        }
        ecrire(d("t.txt"), b);
        DialoguesFactices f;
        // A stale value shows whether a load replaces the current text or clears it when the load
        // is refused.
        etat().texte_courant = QStringLiteral("ancien");
        QCOMPARE(charger_texte(d("t.txt")), lu);
        QCOMPARE(f.journal, journal);
        QCOMPARE(etat().texte_courant, lu ? QString::fromLatin1(b) : QString());
    }

    void ouverture_impossible_data()
    {
        QTest::addColumn<QString>("chemin");
        QTest::addColumn<QStringList>("journal");
        // A missing bare "intro.txt", in any case, fails without a message. The same name given
        // with a folder, any other missing file, or a folder path fails with the opening error.
        QTest::newRow("intro.txt nu") << "intro.txt" << QStringList{};
        QTest::newRow("INTRO.TXT nu") << "INTRO.TXT" << QStringList{};
        QTest::newRow("intro.txt avec dossier") << "%1/intro.txt" << QStringList{ERREUR_OUVERTURE};
        QTest::newRow("autre") << "%1/absent.txt" << QStringList{ERREUR_OUVERTURE};
        QTest::newRow("dossier") << "%1" << QStringList{ERREUR_OUVERTURE};
    }
    void ouverture_impossible()
    {
        QFETCH(QString, chemin);
        QFETCH(QStringList, journal);
        DialoguesFactices f;
        etat().texte_courant = QStringLiteral("ancien");
        QVERIFY(!charger_texte(chemin.contains(QStringLiteral("%1")) ? chemin.arg(m_dossier.path()) : chemin));
        QCOMPARE(f.journal, journal);
        // Whatever the cause, a failed opening leaves the current text empty.
        QVERIFY(etat().texte_courant.isEmpty());
    }

    // A bare name is the program folder's file, whatever its case.
    void nom_nu_dans_le_dossier_du_programme()
    {
        const QByteArray octets = lire(QStringLiteral(PYX_TEST_DATA "/texte.txt"));
        // The file on disk is named "Intro.TXT" but is asked for as "intro.txt". Re-encoding the
        // loaded text to CP1252 must give back the original bytes.
        ecrire(d("Intro.TXT"), octets);
        QVERIFY(charger_texte(QStringLiteral("intro.txt")));
        QCOMPARE(platform_octets(etat().texte_courant), octets);
    }

    void ecraser_data()
    {
        QTest::addColumn<int>("reponse");
        QTest::addColumn<bool>("ecrit");
        // The queued answer feeds the fake yes/no dialog: 1 accepts the overwrite and 0 declines
        // it.
        QTest::newRow("oui") << 1 << true;
        QTest::newRow("non") << 0 << false;
    }
    void ecraser()
    {
        QFETCH(int, reponse);
        QFETCH(bool, ecrit);
        ecrire(d("conte.txt"), "ancien texte\r\n");
        DialoguesFactices f;
        f.reponses_oui_non.enqueue(reponse);
        QCOMPARE(ecrire_texte(d("conte.txt"), QStringLiteral("Un nouveau texte.")), ecrit);
        QCOMPARE(f.journal, QStringList{QStringLiteral("oui_non:Ecraser le fichier existant ?")});
        QCOMPARE(lire(d("conte.txt")), ecrit ? QByteArray("Un nouveau texte.\r\n") : QByteArray("ancien texte\r\n"));
        // Hidden files are listed too, so neither answer may leave a temporary file beside the
        // text.
        QCOMPARE(QDir(m_dossier.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"conte.txt"});
    }

    // Another machine has the text open while it is saved here: it reads the
    // old text whole, never a half-written one; the next open reads the new.
    void lecteur_pendant_l_enregistrement()
    {
        const QByteArray ancien = lire(QStringLiteral(PYX_TEST_DATA "/texte.txt"));
        ecrire(d("conte.txt"), ancien);
        QFile lecteur(d("conte.txt"));
        QVERIFY(lecteur.open(QIODevice::ReadOnly));
        // The reader is already part-way through the old file when the save happens.
        QCOMPARE(lecteur.read(10), ancien.left(10));
        DialoguesFactices f;
        f.reponses_oui_non.enqueue(1);
        const QString nouveau = QStringLiteral("Un autre texte, plus court.");
        QVERIFY(ecrire_texte(d("conte.txt"), nouveau));
        // Through its open handle the reader still gets the rest of the old bytes. Only a new open
        // of the path sees the new text.
        QCOMPARE(lecteur.readAll(), ancien.mid(10));
        QVERIFY(charger_texte(d("conte.txt")));
        QCOMPARE(etat().texte_courant, nouveau + QStringLiteral("\r\n"));
    }

    // A write refused: "Erreur=" and numero_erreur_fichier's number, then
    // the file and the cause; a replaced text stays whole, a new one is not
    // left empty or cut.
    void ecriture_impossible_data()
    {
        QTest::addColumn<QString>("obstacle");
        QTest::addColumn<bool>("existant");
        QTest::addColumn<int>("numero");
        QTest::addColumn<QString>("cause");
        QTest::newRow("dossier absent") << "absent" << false << 76 << "dossier introuvable";
        QTest::newRow("fichier verrouillé ailleurs") << "verrou" << true << 70 << "fichier verrouillé par un autre poste";
        // The rename over the text refused, the file being in use: not a lock.
        QTest::newRow("fichier occupé") << "occupe" << true << 70
                                        << "fichier occupé par le système ou par un autre programme";
        QTest::newRow("disque plein, nouveau texte") << "plein" << false << 61 << "disque plein";
        QTest::newRow("disque plein, texte remplacé") << "plein" << true << 61 << "disque plein";
        QTest::newRow("petit disque plein, nouveau texte") << "petit disque" << false << 61 << "disque plein";
        QTest::newRow("petit disque plein, texte remplacé") << "petit disque" << true << 61 << "disque plein";
        QTest::newRow("dossier protégé en écriture")
            << "protege" << false << 70 << "dossier ou fichier protégé en écriture";
    }
    void ecriture_impossible()
    {
        QFETCH(QString, obstacle);
        QFETCH(bool, existant);
        QFETCH(int, numero);
        QFETCH(QString, cause);
        // The disk object is declared outside the if, so a mounted small disk stays mounted until
        // the end of the test.
        essai::PetitDisque disque;
        QString dossier = m_dossier.path();
        if (obstacle == "petit disque") {
            if (!disque.monte())
                QSKIP("no small disk can be mounted here: the rows of the write seam stand for it");
            dossier = disque.dossier();
        }
        const QString chemin = dossier + (obstacle == "absent" ? QStringLiteral("/absent/conte.txt")
                                                               : QStringLiteral("/conte.txt"));
        const QByteArray ancien("ancien texte\r\n");
        if (existant)
            ecrire(chemin, ancien);
        DialoguesFactices f;
        // A "yes" is queued for the cases where the file already exists and the overwrite question
        // is asked.
        f.reponses_oui_non.enqueue(1);
        {
            // Only the chosen obstacle is constructed. The inner block ends its life, releasing
            // the lock, space limit, protection or busy file, before the checks below read the
            // folder.
            std::optional<essai::VerrouAilleurs> autre_poste;
            std::optional<essai::PlaceLimitee> place;
            std::optional<essai::DossierProtege> protege;
            std::optional<essai::FichierOccupe> occupe;
            if (obstacle == "verrou") {
                autre_poste.emplace(chemin);
                QVERIFY(autre_poste->tenu());
            } else if (obstacle == "plein") {
                place.emplace(10);
            } else if (obstacle == "petit disque") {
                disque.remplir();
            } else if (obstacle == "protege") {
                protege.emplace(dossier);
                if (!protege->actif())
                    QSKIP("writes cannot be refused to this test here");
            } else if (obstacle == "occupe") {
                occupe.emplace(chemin);
                if (!occupe->monte())
                    QSKIP("no file can be kept in use here");
            }
            QVERIFY(!ecrire_texte(chemin, QString(5000, u'a')));
        }
        // The last entry is used because the overwrite question may come before the error box.
        QCOMPARE(f.journal.last(), QStringLiteral("boite:Erreur=%1 : le texte n'a pas été enregistré dans %2 (%3).")
                                       .arg(numero)
                                       .arg(chemin, cause));
        if (existant)
            QCOMPARE(lire(chemin), ancien);
        else
            QVERIFY(!QFile::exists(chemin));
        QStringList restes = QDir(dossier).entryList(QDir::Files | QDir::Hidden);
        // ".bourre" is dropped from the listing, so the save itself may leave only the old text or
        // nothing at all.
        restes.removeAll(QStringLiteral(".bourre"));
        QCOMPARE(restes, existant ? QStringList{"conte.txt"} : QStringList());
    }

    // The program is stopped in the middle of saving a new text (here by the
    // system, when the file grows past a limit): the library never shows an
    // empty or cut text under its name, and a start some minutes later
    // removes what the save left aside (a start at once leaves it: the file
    // could be a save under way on another machine).
    void enregistrement_interrompu()
    {
        const QString chemin = d("nouveau.txt");
        // The save runs in a child process so that it can be killed mid-write without ending the
        // test runner.
        const pid_t fils = ::fork();
        QVERIFY(fils >= 0);
        if (fils == 0) {
            // A zero-initialised limit sets the core size to 0. The file size limit is then 100
            // bytes, and SIGXFSZ with its default action kills the child as soon as a write passes
            // it.
            struct rlimit limite {};
            ::setrlimit(RLIMIT_CORE, &limite); // stopped, not dumped
            limite.rlim_cur = limite.rlim_max = 100;
            ::setrlimit(RLIMIT_FSIZE, &limite);
            ::signal(SIGXFSZ, SIG_DFL);
            // 600 characters of 'a' take 600 bytes, well past the 100-byte limit. _exit is reached
            // only if the save did not trip the limit, and it skips the parent's cleanup handlers
            // in the forked copy.
            ecrire_texte(chemin, QString(600, u'a'));
            ::_exit(0);
        }
        int statut = 0;
        QCOMPARE(::waitpid(fils, &statut, 0), fils);
        // The child must have died from the signal, not exited normally.
        QVERIFY(WIFSIGNALED(statut));
        QVERIFY(!QFile::exists(chemin));
        const QStringList restes = QDir(m_dossier.path()).entryList(QDir::Files | QDir::Hidden);
        // Exactly one file, the part the save left aside, remains under another name.
        QCOMPARE(restes.size(), 1);
        // A cleanup run at once must leave that file in place.
        supprimer_sauvegardes_interrompues();
        QCOMPARE(QDir(m_dossier.path()).entryList(QDir::Files | QDir::Hidden), restes);
        // After essai::dater is applied with 11 * 60 = 660 seconds, which is eleven minutes, the
        // same cleanup must remove the file.
        essai::dater(d(restes.first()), 11 * 60);
        supprimer_sauvegardes_interrompues();
        QVERIFY(QDir(m_dossier.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
    }

private:
    // Encodes text to CP1252 bytes with the platform helper, for comparison with the raw file
    // bytes.
    static QByteArray platform_octets(const QString &s) { return plateforme::vers_cp1252(s); }
};

// QTEST_GUILESS_MAIN builds a main function with a QCoreApplication, since no widget is needed.
QTEST_GUILESS_MAIN(TstFichierTextes)
#include "tst_fichier_textes.moc"
