// The shared word splitter and the pick-and-remove draw.
#include "core/hasard.h"
#include "exercises/cadre/mots.h"

#include <QTest>

// Tests two helpers: one splits a text into its words, the other draws an item from a list or
// string and removes it. The draw tests replace the shared random source with a fixed list of
// values, so the expected order can be worked out by hand.
class TstMots : public QObject
{
    Q_OBJECT
private slots:
    // Drops the replaced random source after each test, because the lambda set in pioche_videe
    // refers to that test's local variables.
    void cleanup() { core::remplacer_hasard(nullptr); }

    // In these rows apostrophes and inner hyphens stay inside a word, a lone hyphen counts as a
    // word, and blanks, line breaks and punctuation only separate words.
    void lister_mots_data()
    {
        QTest::addColumn<QString>("texte");
        QTest::addColumn<QStringList>("mots");
        QTest::newRow("apostrophes") << QStringLiteral("L'école, c'est génial!")
                                     << QStringList{QStringLiteral("L'école"), "c'est", QStringLiteral("génial")};
        QTest::newRow("tiret seul") << "Il dit - oui" << QStringList{"Il", "dit", "-", "oui"};
        QTest::newRow("ligature") << QStringLiteral("Œuf de sœur")
                                  << QStringList{QStringLiteral("Œuf"), "de", QStringLiteral("sœur")};
        QTest::newRow("chiffres") << "en 1998" << QStringList{"en", "1998"};
        QTest::newRow("mot final") << "le chat dort" << QStringList{"le", "chat", "dort"};
        QTest::newRow("lignes") << "un\r\ndeux\tpeut-être" << QStringList{"un", "deux", QStringLiteral("peut-être")};
        QTest::newRow("vide") << "" << QStringList{};
        QTest::newRow("sans mot") << " ,;!\r\n" << QStringList{};
    }
    void lister_mots()
    {
        QFETCH(QString, texte);
        QFETCH(QStringList, mots);
        QCOMPARE(cadre::lister_mots(texte), mots);
    }

    // Every row expects r times (m - 1), rounded down, so the last entry is never picked: 0.5 with
    // 5 gives 2, and 0.99 with 2 gives 0.
    void position_data()
    {
        QTest::addColumn<int>("m");
        QTest::addColumn<double>("r");
        QTest::addColumn<int>("position");
        QTest::newRow("premier") << 5 << 0.0 << 0;
        QTest::newRow("milieu") << 5 << 0.5 << 2;
        QTest::newRow("jamais le dernier") << 5 << 0.9999999 << 3;
        QTest::newRow("deux entrées") << 2 << 0.99 << 0;
        QTest::newRow("une entrée") << 1 << 0.7 << 0;
    }
    void position()
    {
        QFETCH(int, m);
        QFETCH(double, r);
        QFETCH(int, position);
        QCOMPARE(cadre::position_tirage_avec_retrait(m, r), position);
    }

    // "ABCDE" drawn to its end: the last letter always comes last.
    void pioche_videe()
    {
        // Traced by position_data's rule: 0.99 of 5 takes D, 0.0 of 4 takes A, 0.5 of 3 takes C,
        // 0.2 of 2 takes B, and E is left.
        const QList<double> tirages{0.99, 0.0, 0.5, 0.2, 0.8};
        int i = 0;
        core::remplacer_hasard([&] { return tirages.at(i++); });
        QString pioche = QStringLiteral("ABCDE");
        QString ordre;
        while (!pioche.isEmpty())
            ordre += cadre::tirage_avec_retrait(pioche);
        QCOMPARE(ordre, QStringLiteral("DACBE"));

        // Rewinds the index so the same five draws give the numbers the order 4, 1, 3, 2, 5.
        i = 0;
        QList<int> nombres{1, 2, 3, 4, 5};
        QList<int> sortis;
        while (!nombres.isEmpty())
            sortis << cadre::tirage_avec_retrait(nombres);
        QCOMPARE(sortis, (QList<int>{4, 1, 3, 2, 5}));
    }
};

QTEST_GUILESS_MAIN(TstMots)
#include "tst_mots.moc"
