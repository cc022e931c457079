#include "platform/arrondi.h"
#include "platform/cp1252.h"
#include "platform/enregistrements.h"
#include "platform/fichiers_texte.h"
#include "platform/processus.h"
#include "fichiers_essai.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
mode_t droits(const QString &chemin)
{
    struct stat s {};
    ::stat(QFile::encodeName(chemin).constData(), &s);
    return s.st_mode & 0777;
}
} // namespace

class TstFichiersTexte : public QObject
{
    Q_OBJECT
private slots:
    void cp1252_aller_retour_data()
    {
        QTest::addColumn<QString>("texte");
        QTest::addColumn<QByteArray>("octets");
        QTest::newRow("ascii") << QStringLiteral("abc") << QByteArray("abc");
        QTest::newRow("accents") << QStringLiteral("éèàçù") << QByteArray("\xE9\xE8\xE0\xE7\xF9");
        QTest::newRow("oe et euro") << QStringLiteral("œŒ€’") << QByteArray("\x9C\x8C\x80\x92");
        QTest::newRow("guillemets") << QStringLiteral("«»") << QByteArray("\xAB\xBB");
    }
    void cp1252_aller_retour()
    {
        QFETCH(QString, texte);
        QFETCH(QByteArray, octets);
        QCOMPARE(plateforme::vers_cp1252(texte), octets);
        QCOMPARE(plateforme::depuis_cp1252(octets), texte);
    }
    void cp1252_hors_page() { QCOMPARE(plateforme::vers_cp1252(QStringLiteral("a\u4E2Db")), QByteArray("a?b")); }

    void champs_data()
    {
        QTest::addColumn<QByteArray>("octets");
        QTest::addColumn<QStringList>("champs");
        QTest::newRow("virgules et lignes") << QByteArray(" un , deux\r\ntrois\r\n")
                                            << QStringList{"un", "deux", "trois"};
        QTest::newRow("guillemets") << QByteArray("\"a, b\" ,c\r\n") << QStringList{"a, b", "c"};
        QTest::newRow("ligne vide") << QByteArray("a\r\n\r\nb\r\n") << QStringList{"a", "", "b"};
        QTest::newRow("sans fin de ligne") << QByteArray("x") << QStringList{"x"};
        QTest::newRow("lf seul") << QByteArray("a\nb") << QStringList{"a", "b"};
    }
    void champs()
    {
        QFETCH(QByteArray, octets);
        QFETCH(QStringList, champs);
        plateforme::LecteurChamps l(octets);
        QStringList lus;
        while (!l.fin())
            lus << l.champ();
        QCOMPARE(lus, champs);
    }

    void nombres()
    {
        QCOMPARE(plateforme::nombre_pour_gens(qint64(0)), QStringLiteral(" 0"));
        QCOMPARE(plateforme::nombre_pour_gens(qint64(12)), QStringLiteral(" 12"));
        QCOMPARE(plateforme::nombre_pour_gens(qint64(-3)), QStringLiteral("-3"));
        QCOMPARE(plateforme::valeur_numerique(QStringLiteral(" 4130 ")), 4130.0);
        QCOMPARE(plateforme::valeur_numerique(QStringLiteral("12abc")), 12.0);
        QCOMPARE(plateforme::valeur_numerique(QStringLiteral("abc")), 0.0);
    }

    void arrondis()
    {
        QCOMPARE(plateforme::arrondi_entier(2.5), int64_t(2));
        QCOMPARE(plateforme::arrondi_entier(3.5), int64_t(4));
        QCOMPARE(plateforme::arrondi_entier(-2.5), int64_t(-2));
        QCOMPARE(plateforme::partie_entiere(-1.5), int64_t(-2));
        QCOMPARE(plateforme::tronque(-1.5), int64_t(-1));
        QCOMPARE(plateforme::borne16(40000), int16_t(32767));
        // Numbers of 19 digits or more, read from a damaged file, stay at the
        // end of the range instead of wrapping to the other sign.
        QCOMPARE(plateforme::arrondi_entier(plateforme::valeur_numerique(QStringLiteral("99999999999999999999"))), INT64_MAX);
        QCOMPARE(plateforme::arrondi_entier(-1e30), INT64_MIN);
        QCOMPARE(plateforme::partie_entiere(1e300), INT64_MAX);
        QCOMPARE(plateforme::tronque(std::nan("")), int64_t(0));
    }

    void remplacement_entier()
    {
        QTemporaryDir d;
        const QString f = d.filePath(QStringLiteral("x.dat"));
        QVERIFY(plateforme::remplacer_fichier(f, "un"));
        QVERIFY(plateforme::remplacer_fichier(f, "deux"));
        QByteArray lu;
        QVERIFY(plateforme::lire_fichier(f, lu));
        QCOMPARE(lu, QByteArray("deux"));
        QCOMPARE(QDir(d.path()).entryList(QDir::Files | QDir::Hidden).size(), 1); // no temporary left behind
    }

    // Whatever mask the account has, the files the programs make can be read
    // and written by the group that shares the program folder; what the mask
    // refuses to others stays refused, and a replaced file keeps its rights.
    void droits_du_groupe_data()
    {
        QTest::addColumn<int>("masque");
        QTest::addColumn<int>("attendu");
        QTest::newRow("compte privé") << 077 << 0660;
        QTest::newRow("compte ordinaire") << 022 << 0664;
        QTest::newRow("déjà partagé") << 002 << 0664;
    }
    void droits_du_groupe()
    {
        QFETCH(int, masque);
        QFETCH(int, attendu);
        const mode_t avant = ::umask(static_cast<mode_t>(masque));
        plateforme::preparer_processus();
        QTemporaryDir d;
        const QString nouveau = d.filePath(QStringLiteral("cm1.qtx"));
        const QString neuf = d.filePath(QStringLiteral("conte.txt"));
        QVERIFY(plateforme::remplacer_fichier(nouveau, "x"));
        QVERIFY(plateforme::creer_fichier_entier(neuf, "y"));
        ::umask(avant);
        QCOMPARE(int(droits(nouveau)), attendu);
        QCOMPARE(int(droits(neuf)), attendu);
        QVERIFY(QFile::setPermissions(nouveau, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
        QVERIFY(plateforme::remplacer_fichier(nouveau, "z"));
        QCOMPARE(int(droits(nouveau)), 0640);
    }

    // A file that must be new appears whole or not at all, and never over
    // one that another machine made meanwhile.
    void creation_entiere()
    {
        QTemporaryDir d;
        const QString f = d.filePath(QStringLiteral("conte.txt"));
        QVERIFY(plateforme::creer_fichier_entier(f, "premier"));
        int erreur = 0;
        QVERIFY(!plateforme::creer_fichier_entier(f, "second", &erreur));
        QCOMPARE(erreur, EEXIST);
        QByteArray lu;
        QVERIFY(plateforme::lire_fichier(f, lu));
        QCOMPARE(lu, QByteArray("premier"));
        QCOMPARE(QDir(d.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"conte.txt"});
        QVERIFY(!plateforme::creer_fichier_entier(d.filePath(QStringLiteral("absent/conte.txt")), "x", &erreur));
        QCOMPARE(erreur, ENOENT);
    }

    // Temporary files of a save that was stopped are removed; the one of a
    // save still running (its lock held), one written in the last minutes
    // (a save on a network share may not have locked it yet) and a link are
    // left alone.
    void temporaires_abandonnes()
    {
        QTemporaryDir d;
        auto chemin = [&](const char *nom) { return d.filePath(QString::fromLatin1(nom)); };
        const qint64 ancien = 11 * 60; // seconds back: a save stopped at an earlier start
        QFile abandonne(chemin(".cm1.qtx.pyxtmp.a1b2c3"));
        QVERIFY(abandonne.open(QIODevice::WriteOnly));
        abandonne.write("moitié");
        abandonne.close();
        essai::dater(abandonne.fileName(), ancien);
        QFile en_cours(chemin(".conte.txt.pyxtmp.d4e5f6"));
        QVERIFY(en_cours.open(QIODevice::WriteOnly));
        essai::dater(en_cours.fileName(), ancien);
        const int fd = ::open(QFile::encodeName(en_cours.fileName()).constData(), O_RDWR);
        QVERIFY(plateforme::verrouiller_plage(fd, 0, 0));
        QVERIFY(QFile::link(chemin("passe.dat"), chemin(".pw.dat.pyxtmp.g7h8i9")));
        QFile garde(chemin("passe.dat"));
        QVERIFY(garde.open(QIODevice::WriteOnly));
        garde.close();
        essai::dater(garde.fileName(), ancien);
        // Only names ".<something>.pyxtmp.<something>", in any case.
        for (const char *nom : {".CE2.QTX.PYXTMP.J1K2L3", "cm1.qtx.pyxtmp.m4n5o6", ".pyxtmp.p7q8r9", "pyxtmp"}) {
            QFile f(chemin(nom));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.close();
            essai::dater(f.fileName(), ancien);
        }
        // Unlocked, but written 9 minutes ago, or by a clock ahead of this one.
        const std::pair<const char *, qint64> recents[] = {{".ce1.qtx.pyxtmp.s1t2u3", 9 * 60},
                                                            {".cp.qtx.pyxtmp.v4w5x6", -3600}};
        for (const auto &[nom, age] : recents) {
            QFile f(chemin(nom));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.close();
            essai::dater(f.fileName(), age);
        }

        QCOMPARE(plateforme::supprimer_temporaires_abandonnes(d.path()), 2);
        QVERIFY(!QFile::exists(abandonne.fileName()));
        QVERIFY(!QFile::exists(chemin(".CE2.QTX.PYXTMP.J1K2L3")));
        for (const char *nom : {"cm1.qtx.pyxtmp.m4n5o6", ".pyxtmp.p7q8r9", "pyxtmp"})
            QVERIFY2(QFile::exists(chemin(nom)), nom);
        for (const auto &[nom, age] : recents)
            QVERIFY2(QFile::exists(chemin(nom)), nom);
        QVERIFY(QFile::exists(en_cours.fileName()));
        QVERIFY(QFileInfo(chemin(".pw.dat.pyxtmp.g7h8i9")).isSymLink());
        QVERIFY(QFile::exists(chemin("passe.dat")));
        ::close(fd);
        QCOMPARE(plateforme::supprimer_temporaires_abandonnes(d.path()), 1);
        QVERIFY(!QFile::exists(en_cours.fileName()));
    }

    // A save held after it made its temporary file, before its lock: a
    // start-up cleanup run at that moment leaves the file, and the save ends
    // whole. Where the system makes nameless files, the file has no name yet
    // (nothing for the cleanup to see); elsewhere (a network share) it has
    // one, and its age keeps it.
    void sauvegarde_avant_son_verrou_data()
    {
        QTest::addColumn<bool>("remplacement");
        QTest::addColumn<bool>("sans_fichier_anonyme");
        QTest::addColumn<int>("temporaires_nommes");
        QTest::newRow("remplacement, fichier sans nom") << true << false << 0;
        QTest::newRow("remplacement, partage réseau") << true << true << 1;
        QTest::newRow("création, fichier sans nom") << false << false << 0;
        QTest::newRow("création, partage réseau") << false << true << 1;
    }
    void sauvegarde_avant_son_verrou()
    {
        QFETCH(bool, remplacement);
        QFETCH(bool, sans_fichier_anonyme);
        QFETCH(int, temporaires_nommes);
        QTemporaryDir d;
        const QString f = d.filePath(QStringLiteral("cm1.qtx"));
        if (remplacement)
            essai::ecrire(f, "ancien");
        const QByteArray nouveau(5000, 'n');
        int appels = 0;
        QStringList vus;
        int supprimes = -1;
        plateforme::sans_fichier_anonyme() = sans_fichier_anonyme;
        plateforme::avant_verrou_temporaire() = [&] {
            ++appels;
            vus = QDir(d.path()).entryList({QStringLiteral(".cm1.qtx.pyxtmp.*")}, QDir::Files | QDir::Hidden);
            supprimes = plateforme::supprimer_temporaires_abandonnes(d.path());
        };
        int erreur = 0;
        const bool ok = remplacement ? plateforme::remplacer_fichier(f, nouveau, &erreur)
                                     : plateforme::creer_fichier_entier(f, nouveau, &erreur);
        plateforme::avant_verrou_temporaire() = nullptr;
        plateforme::sans_fichier_anonyme() = false;
        QCOMPARE(erreur, 0);
        QVERIFY(ok);
        QCOMPARE(appels, 1);
        QCOMPARE(vus.size(), temporaires_nommes);
        QCOMPARE(supprimes, 0);
        QCOMPARE(essai::lire(f), nouveau);
        QCOMPARE(QDir(d.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"cm1.qtx"});
    }

    // A save's nameless temporary file has its final rights before it gets
    // its name: a save killed once it is named leaves a file that the other
    // accounts of the group can open, lock and remove at their next start,
    // never one that only the writer may touch. Held at the last moment
    // before the name, the open file already has the rights of the file it
    // replaces (or those of a new file), and no name in the folder.
    void droits_avant_le_nom_data()
    {
        QTest::addColumn<bool>("remplacement");
        QTest::addColumn<int>("droits_ancien"); // the replaced file's rights
        QTest::addColumn<int>("demandes");      // asked of a new file (-1: the mask's)
        QTest::newRow("remplacement 0660") << true << 0660 << -1;
        QTest::newRow("remplacement 0644") << true << 0644 << -1;
        QTest::newRow("création, droits du masque") << false << 0 << -1;
        QTest::newRow("création, droits demandés") << false << 0 << 0640;
    }
    void droits_avant_le_nom()
    {
        QFETCH(bool, remplacement);
        QFETCH(int, droits_ancien);
        QFETCH(int, demandes);
        const mode_t masque = ::umask(022);
        QTemporaryDir d;
        const QString f = d.filePath(QStringLiteral("cm1.qtx"));
        if (remplacement) {
            essai::ecrire(f, "ancien");
            QCOMPARE(::chmod(QFile::encodeName(f).constData(), mode_t(droits_ancien)), 0);
        }
        const mode_t attendus = remplacement ? mode_t(droits_ancien) : demandes >= 0 ? mode_t(demandes) : 0644;
        int appels = 0;
        mode_t vus = 0;
        QStringList noms;
        plateforme::avant_nom_temporaire() = [&](const QString &cible, int fd) {
            QCOMPARE(cible, f);
            ++appels;
            struct stat s {};
            if (::fstat(fd, &s) == 0)
                vus = s.st_mode & 07777;
            noms = QDir(d.path()).entryList({QStringLiteral(".*.pyxtmp.*")}, QDir::Files | QDir::Hidden);
        };
        const bool ok = remplacement ? plateforme::remplacer_fichier(f, "nouveau")
                                     : plateforme::creer_fichier_entier(f, "nouveau", nullptr, demandes);
        plateforme::avant_nom_temporaire() = nullptr;
        ::umask(masque);
        QVERIFY(ok);
        QCOMPARE(appels, 1);
        QCOMPARE(QString::number(vus, 8), QString::number(attendus, 8));
        QVERIFY(noms.isEmpty());
        QCOMPARE(QString::number(droits(f), 8), QString::number(attendus, 8));
        QCOMPARE(essai::lire(f), QByteArray("nouveau"));
    }

    // Settings files are a few hundred bytes: a larger file is refused
    // without being read whole.
    void lecture_bornee()
    {
        QTemporaryDir d;
        const QString f = d.filePath(QStringLiteral("pw.dat"));
        QVERIFY(plateforme::remplacer_fichier(f, QByteArray(4096, '1')));
        QByteArray lu;
        QVERIFY(plateforme::lire_fichier(f, lu, 4096));
        QCOMPARE(lu.size(), 4096);
        QVERIFY(plateforme::remplacer_fichier(f, QByteArray(4097, '1')));
        lu = "inchangé";
        QVERIFY(!plateforme::lire_fichier(f, lu, 4096));
        QCOMPARE(lu, QByteArray("inchangé"));
    }
};

QTEST_GUILESS_MAIN(TstFichiersTexte)
#include "tst_fichiers_texte.moc"
