// screen.dat: the interface font stored per machine in the edition folder.
#include "fichiers_essai.h"
#include "core/etat.h"
#include "core/police.h"
#include "core/textes_interface.h"

#include <QDir>
#include <algorithm>
#include <QFile>
#include <QFontDatabase>
#include <QTemporaryDir>
#include <QTest>

namespace {
using essai::lire;
using essai::ecrire;
} // namespace

// Each case starts from init(), which resets the global state and gives it an empty data folder
// inside the temporary directory; initTestCase() runs once before all of them to choose the
// installed font that the rows refer to.
class TestPolice : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dossier;
    // Set once in initTestCase() and then only read; rows that stand for an installed font put
    // this name in place of their placeholders.
    QString m_installee; // a font the machine really has

private slots:
    void initTestCase()
    {
        // The data folder of every case lives inside this directory, so the run stops here if it
        // could not be made.
        QVERIFY(m_dossier.isValid());
        // A font the machine has, with a plain name that a file can hold.
        for (const QString &f : QFontDatabase::families())
            if (m_installee.isEmpty() && !f.contains(u',')
                && std::all_of(f.begin(), f.end(), [](QChar c) { return c.unicode() < 128; }))
                m_installee = f;
        // With no usable installed font, a found font could not be told apart from the Arial
        // fallback, so the run stops here.
        QVERIFY(!m_installee.isEmpty());
    }

    // The cases share one global state and one folder, so both are reset before each case to keep
    // a file or value from an earlier case from being read.
    void init()
    {
        core::reinitialiser_etat();
        core::textes_interface(core::etat());
        QDir(m_dossier.path()).removeRecursively();
        QDir().mkpath(m_dossier.path());
        // The trailing slash matters because the edition folder is appended directly, as
        // langue_sans_edition expects "…/ostrade/Pyx32us/".
        core::etat().dossier_donnees = m_dossier.path() + u'/';
    }

    void lecture_data()
    {
        // The placeholders are replaced in lecture() because the installed font differs from
        // machine to machine.
        QTest::addColumn<QByteArray>("contenu"); // "<installee>" stands for a font the machine has
        QTest::addColumn<bool>("fichier");
        QTest::addColumn<bool>("installee_attendue");
        QTest::newRow("pas de fichier") << QByteArray() << false << false;
        // Both this row and the one above have empty content; only the fichier column tells a
        // missing file from an empty one.
        QTest::newRow("fichier vide") << QByteArray() << true << false;
        QTest::newRow("police installée") << QByteArray("<installee>\r\n") << true << true;
        // Blanks around the name are dropped and only the text before the first comma counts, so "
        // Name ,autre" reads as "Name".
        QTest::newRow("blancs autour, virgule") << QByteArray("  <installee> ,autre\r\n") << true << true;
        QTest::newRow("sans fin de ligne") << QByteArray("<installee>") << true << true;
        QTest::newRow("police inconnue") << QByteArray("Police Qui N'Existe Pas\r\n") << true << false;
        // The name matching is case-sensitive here: a name that differs only in case is refused
        // and falls back to Arial.
        QTest::newRow("autre casse") << QByteArray("<minuscules>\r\n") << true << false;
        QTest::newRow("ligne vide") << QByteArray("\r\n") << true << false;
    }

    void lecture()
    {
        QFETCH(QByteArray, contenu);
        QFETCH(bool, fichier);
        QFETCH(bool, installee_attendue);
        // A name that is already all lowercase would not change, so the uppercase form is used
        // instead, for example "arial" becomes "ARIAL".
        QString minuscules = m_installee.toLower();
        if (minuscules == m_installee)
            minuscules = m_installee.toUpper();
        contenu.replace("<installee>", m_installee.toLatin1());
        contenu.replace("<minuscules>", minuscules.toLatin1());
        if (fichier)
            ecrire(m_dossier.path() + QStringLiteral("/ostrade/Pyx32fr/screen.dat"), contenu);
        // A value other than Arial is set first, so the comparison shows that a failed read writes
        // Arial rather than leaving the old value in place.
        core::etat().police_ecran = QStringLiteral("Courier New");
        core::lire_police();
        QCOMPARE(core::etat().police_ecran, installee_attendue ? m_installee : QStringLiteral("Arial"));
    }

    // Teachers copy files from Windows: SCREEN.DAT is found all the same.
    void lecture_sans_casse()
    {
        ecrire(m_dossier.path() + QStringLiteral("/ostrade/Pyx32fr/SCREEN.DAT"), m_installee.toLatin1() + "\r\n");
        core::lire_police();
        QCOMPARE(core::etat().police_ecran, m_installee);
    }

    void ecriture_data()
    {
        QTest::addColumn<QString>("police");
        QTest::addColumn<QByteArray>("ancien"); // empty: no file before
        QTest::addColumn<QByteArray>("attendu");
        // The file holds one CRLF-terminated line, and a longer old content is wholly replaced,
        // not only overwritten at its start.
        QTest::newRow("premier enregistrement") << "Arial" << QByteArray() << QByteArray("Arial\r\n");
        QTest::newRow("remplace l'ancien") << "Comic Sans MS" << QByteArray("Une police bien plus longue\r\n")
                                           << QByteArray("Comic Sans MS\r\n");
        // The name is written in Windows-1252, so é becomes the single byte 0xE9.
        QTest::newRow("Windows-1252") << QStringLiteral("Police é") << QByteArray() << QByteArray("Police \xe9\r\n");
    }

    void ecriture()
    {
        QFETCH(QString, police);
        QFETCH(QByteArray, ancien);
        QFETCH(QByteArray, attendu);
        // After the reset, the default language leads to the Pyx32fr edition folder.
        const QString chemin = m_dossier.path() + QStringLiteral("/ostrade/Pyx32fr/screen.dat");
        if (!ancien.isEmpty())
            ecrire(chemin, ancien);
        core::etat().police_ecran = police;
        core::enregistrer_police();
        QCOMPARE(lire(chemin), attendu);
    }

    // Written then read back: the chosen installed font survives a restart.
    void aller_retour()
    {
        core::etat().police_ecran = m_installee;
        core::enregistrer_police();
        // Arial is set between the write and the read so that the read alone must bring back the
        // saved name.
        core::etat().police_ecran = QStringLiteral("Arial");
        core::lire_police();
        QCOMPARE(core::etat().police_ecran, m_installee);
    }

    // No data folder known: nothing is read or written, the font is Arial.
    void sans_dossier_donnees()
    {
        core::etat().dossier_donnees.clear();
        core::etat().police_ecran = m_installee;
        core::enregistrer_police();
        QCOMPARE(QDir(m_dossier.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList());
        QVERIFY(core::chemin_police().isEmpty());
        core::lire_police();
        QCOMPARE(core::etat().police_ecran, QStringLiteral("Arial"));
    }

    // An edition language without edition folder touches no file.
    void langue_sans_edition()
    {
        core::etat().langue = QStringLiteral("Occitan");
        core::etat().police_ecran = m_installee;
        core::enregistrer_police();
        QCOMPARE(QDir(m_dossier.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList());
        core::etat().langue = QStringLiteral("English");
        // With a language that has an edition, the folder is formed as the data folder followed by
        // "ostrade/Pyx32us/".
        QCOMPARE(core::dossier_edition(), m_dossier.path() + QStringLiteral("/ostrade/Pyx32us/"));
    }

    // A data folder that cannot be written leaves the old file as it was.
    void ecriture_impossible()
    {
        const QString chemin = m_dossier.path() + QStringLiteral("/ostrade/Pyx32fr/screen.dat");
        ecrire(chemin, "Ancienne\r\n");
        // Only the edition folder loses its write permission; the file stays readable for the
        // comparison below.
        QFile::setPermissions(QFileInfo(chemin).path(), QFile::ReadOwner | QFile::ExeOwner);
        if (QFileInfo(QFileInfo(chemin).path()).isWritable())
            QSKIP("running with rights that ignore folder permissions");
        core::etat().police_ecran = QStringLiteral("Nouvelle");
        core::enregistrer_police();
        // Rights are given back before comparing, so that a failing comparison still leaves a
        // folder the temporary directory can remove.
        QFile::setPermissions(QFileInfo(chemin).path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QCOMPARE(lire(chemin), QByteArray("Ancienne\r\n"));
    }
};

// QTEST_MAIN gives a QGuiApplication, which QFontDatabase requires.
QTEST_MAIN(TestPolice)
#include "tst_police.moc"
