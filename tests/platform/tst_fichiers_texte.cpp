#include "platform/arrondi.h"
#include "platform/cp1252.h"
#include "platform/fichiers_texte.h"

#include <QtTest>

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
        QCOMPARE(QDir(d.path()).entryList(QDir::Files).size(), 1); // no temporary left behind
    }
};

QTEST_GUILESS_MAIN(TstFichiersTexte)
#include "tst_fichiers_texte.moc"
