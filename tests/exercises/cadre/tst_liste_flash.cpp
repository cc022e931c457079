// The flashed-words list of a text: where it is looked up, what counts.
#include "core/etat.h"
#include "exercises/cadre/liste_flash.h"
#include "fichiers_essai.h"

#include <QTemporaryDir>
#include <QTest>

// Each test points the shared program state at a fresh temporary folder and checks which
// flashed-words file is found and what is read from it.
class TstListeFlash : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dossier;

    void preparer(int16_t bibliotheque)
    {
        core::reinitialiser_etat();
        core::Etat &e = core::etat();
        e.dossier_programme = m_dossier.path() + QStringLiteral("/");
        e.nom_texte_courant = QStringLiteral("Loup.txt");
        e.groupe_courant = QStringLiteral("CE1.qtx");
        e.bibliotheque_groupe = bibliotheque;
        // Series 1 is given a known value so a test can see whether reading a list overwrote it or
        // left it alone.
        e.series_identiques = QStringList{QString(), "/a/b/c/d/e/f/"};
    }

private slots:
    // Emptying and recreating the folder means no list file survives from an earlier test.
    void init() { QDir(m_dossier.path()).removeRecursively(); QDir().mkpath(m_dossier.path()); }

    void champs_data()
    {
        QTest::addColumn<QByteArray>("octets");
        QTest::addColumn<QStringList>("mots");
        // Nine words are fewer than ten, so nothing is returned.
        QTest::newRow("neuf ignorés") << QByteArray("a\r\nb\r\nc\r\nd\r\ne\r\nf\r\ng\r\nh\r\ni\r\n") << QStringList{};
        // Fields split on line ends and on commas outside quotes; leading blanks are dropped and
        // only the first ten words are kept.
        QTest::newRow("douze: les dix premiers")
            << QByteArray("un\r\ndeux\r\ntrois,quatre\r\n  cinq\r\n\"six, sept\"\r\nhuit\r\nneuf\r\ndix\r\nonze\r\ndouze\r\ntreize\r\n")
            << QStringList{"un", "deux", "trois", "quatre", "cinq", "six, sept", "huit", "neuf", "dix", "onze"};
        // These bytes are not valid UTF-8 and are read as Windows-1252.
        QTest::newRow("windows-1252") << QByteArray("\xe9t\xe9,b,c,d,e,f,g,h,i,j\r\n")
            << QStringList{QStringLiteral("été"), "b", "c", "d", "e", "f", "g", "h", "i", "j"};
        QTest::newRow("vide") << QByteArray() << QStringList{};
    }
    void champs()
    {
        QFETCH(QByteArray, octets);
        QFETCH(QStringList, mots);
        QCOMPARE(cadre::mots_liste_flash(octets), mots);
    }

    // Program folder, any case of the name; the words also fill series 1..10.
    void dossier_programme()
    {
        preparer(0);
        // The name is upper case while the text is "Loup.txt", and the file holds eleven words.
        essai::ecrire(m_dossier.path() + "/LOUP.FSH", "a,b,c,d,e,f,g,h,i,j,k\r\n");
        const QStringList mots = cadre::lire_liste_flash();
        QCOMPARE(mots, (QStringList{"a", "b", "c", "d", "e", "f", "g", "h", "i", "j"}));
        const QStringList &s = core::etat().series_identiques;
        QCOMPARE(s.mid(1, 10), mots);
        // Series 0 is not written by the read.
        QVERIFY(s.at(0).isEmpty());
    }

    // With the group's library the group folder is read, not the program's.
    void dossier_groupe()
    {
        preparer(1);
        essai::ecrire(m_dossier.path() + "/Loup.fsh", "p,p,p,p,p,p,p,p,p,p\r\n");
        // The group "CE1.qtx" maps to the lower-case folder "ce1"; the "p" file in the program
        // folder must be ignored.
        essai::ecrire(m_dossier.path() + "/ce1/loup.fsh", "g,g,g,g,g,g,g,g,g,g\r\n");
        QCOMPARE(cadre::lire_liste_flash().value(0), QStringLiteral("g"));
    }

    void absente_ou_courte()
    {
        preparer(0);
        QVERIFY(cadre::lire_liste_flash().isEmpty());
        essai::ecrire(m_dossier.path() + "/Loup.fsh", "a,b,c\r\n");
        // Three words are too few, so the result is empty.
        QVERIFY(cadre::lire_liste_flash().isEmpty());
        // A short list leaves the series as they were.
        QCOMPARE(core::etat().series_identiques.value(1), QStringLiteral("/a/b/c/d/e/f/"));
        core::etat().nom_texte_courant = QStringLiteral(".txt");
        // A text name with nothing before ".txt" yields no path.
        QVERIFY(cadre::chemin_liste_du_texte(".fsh").isEmpty());
    }
};

QTEST_GUILESS_MAIN(TstListeFlash)
#include "tst_liste_flash.moc"
