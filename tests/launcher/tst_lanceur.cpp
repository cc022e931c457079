/*
 * Checks the launcher in three ways: the path it builds for the main program beside a folder, the
 * built Morvane binary starting the Pyx32fr script that sits next to it rather than one in its
 * working folder, and Morvane exiting quietly when nothing is there. Each script written by
 * ecrire_remplacant records its working folder and argument count in a marker file, and
 * attendre_marque polls for that file because the started script may still be running after
 * Morvane has exited.
 */
#include "launcher/lanceur.h"

#include <QProcess>
#include <QTest>

namespace {
// A stand-in main program that records its folder and its arguments.
void ecrire_remplacant(const QString &chemin, const QString &marque)
{
    QFile f(chemin);
    QVERIFY(f.open(QIODevice::WriteOnly));
    // The script writes its working folder, then its argument count, as two lines of the marker
    // file.
    f.write(QStringLiteral("#!/bin/sh\npwd > '%1'\necho \"$#\" >> '%1'\n").arg(marque).toUtf8());
    f.close();
    // Without the execute bits the script could not be started.
    f.setPermissions(f.permissions() | QFileDevice::ExeOwner | QFileDevice::ExeUser);
}

QStringList attendre_marque(const QString &marque)
{
    // Waits up to 100 × 50 ms for the marker, then 100 ms more so that the second line is written
    // before reading.
    for (int i = 0; i < 100 && !QFile::exists(marque); ++i)
        QTest::qWait(50);
    QTest::qWait(100);
    QFile f(marque);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll()).split(u'\n', Qt::SkipEmptyParts);
}
} // namespace

class TstLanceur : public QObject
{
    Q_OBJECT
private slots:
    void chemin_a_cote()
    {
        QCOMPARE(lanceur::chemin_programme_principal(QStringLiteral("/opt/ecole")),
                 QStringLiteral("/opt/ecole/Pyx32fr"));
    }

    void morvane_demarre_le_programme_voisin()
    {
        QTemporaryDir prog, ailleurs;
        const QString morvane = prog.filePath(QStringLiteral("Morvane"));
        QVERIFY(QFile::copy(QStringLiteral(PYX_BINARY_DIR "/Morvane"), morvane));
        const QString marque = prog.filePath(QStringLiteral("marque.txt"));
        ecrire_remplacant(prog.filePath(QStringLiteral("Pyx32fr")), marque);
        // A decoy in the working folder must never be the one started.
        ecrire_remplacant(ailleurs.filePath(QStringLiteral("Pyx32fr")), ailleurs.filePath(QStringLiteral("leurre.txt")));

        QProcess p;
        // The decoy's folder is Morvane's working folder, so Morvane must find its program beside
        // its own path.
        p.setWorkingDirectory(ailleurs.path());
        p.start(morvane, {QStringLiteral("un"), QStringLiteral("deux")});
        QVERIFY(p.waitForFinished(10000));
        QCOMPARE(p.exitCode(), 0);
        const QStringList lignes = attendre_marque(marque);
        QCOMPARE(lignes.size(), 2);
        // The program inherits Morvane's working folder, but not the two arguments.
        QCOMPARE(QFileInfo(lignes[0]).canonicalFilePath(), QFileInfo(ailleurs.path()).canonicalFilePath());
        QCOMPARE(lignes[1], QStringLiteral("0")); // no argument passed on
        QVERIFY(!QFile::exists(ailleurs.filePath(QStringLiteral("leurre.txt"))));
    }

    void morvane_sans_programme_finit_sans_bruit()
    {
        QTemporaryDir prog;
        const QString morvane = prog.filePath(QStringLiteral("Morvane"));
        QVERIFY(QFile::copy(QStringLiteral(PYX_BINARY_DIR "/Morvane"), morvane));
        QProcess p;
        p.start(morvane, {});
        QVERIFY(p.waitForFinished(10000));
        QCOMPARE(p.exitStatus(), QProcess::NormalExit);
        QCOMPARE(p.exitCode(), 0);
        QVERIFY(p.readAllStandardError().isEmpty());
        // demarrer returns false when the program file is absent.
        QVERIFY(!lanceur::demarrer(prog.filePath(QStringLiteral("Pyx32fr"))));
    }
};

QTEST_GUILESS_MAIN(TstLanceur)
#include "tst_lanceur.moc"
