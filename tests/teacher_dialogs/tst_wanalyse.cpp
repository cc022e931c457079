// The text information window: its five figures as a table (the worked
// rows, the rounding of "0,0", no sentence, no word), the distinct words,
// the letters, and nothing changed outside the window.
#include "core/etat.h"
#include "core/fenetres.h"
#include "teacher_dialogs/Wanalyse.h"

#include <QLabel>
#include <QTest>

namespace {

// n tokens, words and blanks in alternation, words first.
QStringList jetons(int n)
{
    QStringList l;
    for (int i = 0; i < n; ++i)
        l << (i % 2 == 0 ? QStringLiteral("mot") : QStringLiteral(" "));
    return l;
}

} // namespace

class TestWanalyse : public QObject
{
    Q_OBJECT

private slots:
    // Runs before every test function, so each one starts from a freshly reset state with the
    // scale factor at 1 and no shown-text callback left over from a previous test.
    void init()
    {
        core::reinitialiser_etat();
        core::textes_interface(core::etat());
        core::etat().facteur_echelle = 1;
        core::fenetres().texte_affiche = nullptr;
    }

    // Each row's syllable and readability figures follow the formula given in fenetre: for "six
    // jetons", S = Int(10 / 2.8 / 3 x 100) = 119 and R = Int(206.84 - 0.85 x 119 - 1.02 x 3) =
    // 102. For "negatif ramene a 0", R works out to about -15.9, and the expected "0" shows it is
    // clamped.
    void figures_data()
    {
        QTest::addColumn<int>("elements");
        QTest::addColumn<int>("phrases");
        QTest::addColumn<int>("lettres");
        QTest::addColumn<int>("mots");
        QTest::addColumn<QString>("par_phrase");
        QTest::addColumn<int>("syllabes");
        QTest::addColumn<QString>("lisibilite");
        QTest::newRow("six jetons") << 6 << 1 << 10 << 3 << "2,5" << 119 << "102";
        QTest::newRow("S exactement 100") << 9 << 1 << 14 << 5 << "4,0" << 100 << "116";
        QTest::newRow("negatif ramene a 0") << 119 << 3 << 400 << 60 << "19,7" << 238 << "0";
        QTest::newRow("un mot et son point") << 2 << 1 << 3 << 1 << "0,5" << 107 << "114";
        QTest::newRow("moitie vers le haut") << 2 << 2 << 3 << 1 << "0,3" << 107 << "115";
        QTest::newRow("un vingtieme") << 2 << 10 << 3 << 1 << "0,1" << 107 << "115";
        // With zero sentences, or no elements at all, the expected per-sentence and readability
        // strings are empty and the syllable count is 0; no division is checked for.
        QTest::newRow("sans phrase") << 6 << 0 << 10 << 3 << "" << 0 << "";
        QTest::newRow("sans mot") << 0 << 1 << 0 << 0 << "" << 0 << "";
    }
    void figures()
    {
        QFETCH(int, elements);
        QFETCH(int, phrases);
        QFETCH(int, lettres);
        QFETCH(int, mots);
        QFETCH(QString, par_phrase);
        QFETCH(int, syllabes);
        QFETCH(QString, lisibilite);
        // The letter text is lettres copies of 'a' followed by a blank, a full stop and a line
        // end, so only the 'a's should be counted as letters.
        const analyse::Figures f = analyse::calculer(jetons(elements), elements, QStringLiteral("mot"), phrases,
                                                     QString(lettres, u'a') + QStringLiteral(" .\r\n"));
        QCOMPARE(f.mots, int64_t(mots));
        QCOMPARE(f.phrases, int64_t(phrases));
        QCOMPARE(f.lettres, int64_t(lettres));
        QCOMPARE(f.mots_par_phrase, par_phrase);
        QCOMPARE(f.syllabes, int64_t(syllabes));
        QCOMPARE(f.lisibilite, lisibilite);
    }

    // Lower case before comparing; words at odd places after a first separator.
    void mots_differents_data()
    {
        QTest::addColumn<QStringList>("liste");
        QTest::addColumn<QString>("premier");
        QTest::addColumn<int>("attendu");
        // "Le" and "le" collapse to one word after lowering case, so the expected count is 2: le
        // and chat.
        QTest::newRow("Le le") << QStringList{"Le", " ", "chat", " ", "le", "."} << "mot" << 2;
        QTest::newRow("e accent") << QStringList{"été", " ", "ÉTÉ", "."} << "mot" << 1;
        // With "sep" as the first element, only the elements at positions 1 and 3 ("Oui" and
        // "oui") are words, giving one distinct word.
        QTest::newRow("separateur d'abord") << QStringList{"« ", "Oui", " ", "oui", " »"} << "sep" << 1;
    }
    void mots_differents()
    {
        QFETCH(QStringList, liste);
        QFETCH(QString, premier);
        QFETCH(int, attendu);
        const analyse::Figures f = analyse::calculer(liste, liste.size(), premier, 1, QString());
        QCOMPARE(f.mots_differents, int64_t(attendu));
    }

    void lettres()
    {
        // Digits, letters both cases, accented letters, the ligatures,
        // apostrophe and hyphen count; blanks, punctuation, line ends, the
        // curly apostrophe and ø do not.
        const analyse::Figures f =
            analyse::calculer({}, 0, QStringLiteral("mot"), 1, QStringLiteral("L'œuf l’Œil 12 Éa-b, ø!\r\n"));
        // Counted characters: L ' œ u f (5), l Œ i l (4), 1 2 (2), É a - b (4), for 15 in all.
        QCOMPARE(f.lettres, int64_t(15));
    }

    // Rounds n/d to one decimal with a comma separator, halves rounding away from zero: 1/4 gives
    // "0,3" and -1/4 gives "-0,3". A value below 0,05 keeps the "0,0" text rather than becoming
    // empty.
    void une_decimale_data()
    {
        QTest::addColumn<qint64>("n");
        QTest::addColumn<qint64>("d");
        QTest::addColumn<QString>("attendu");
        QTest::newRow("0,25") << qint64(1) << qint64(4) << "0,3";
        QTest::newRow("0,35") << qint64(7) << qint64(20) << "0,4";
        QTest::newRow("1,15") << qint64(23) << qint64(20) << "1,2";
        QTest::newRow("2/3") << qint64(2) << qint64(3) << "0,7";
        QTest::newRow("0,04") << qint64(1) << qint64(25) << "0,0";
        QTest::newRow("-0,25") << qint64(-1) << qint64(4) << "-0,3";
        QTest::newRow("12,5") << qint64(25) << qint64(2) << "12,5";
    }
    void une_decimale()
    {
        QFETCH(qint64, n);
        QFETCH(qint64, d);
        QFETCH(QString, attendu);
        QCOMPARE(analyse::une_decimale(n, d), attendu);
    }

    // The window shows the figures of the model and of the text as shown,
    // and leaves the model as it was.
    void fenetre()
    {
        core::Etat &e = core::etat();
        e.listemot = {"Le", " ", "chat", " ", "le", "."};
        e.nombre_elements = 6;
        e.premier_element = QStringLiteral("mot");
        e.nombre_phrases = 1;
        // These model counts are deliberately different from what the text yields, so the later
        // checks can tell that the window computed its own figures and wrote nothing back.
        e.nombre_mots = 77;
        e.mots_differents = 66;
        e.lisibilite_texte = 55;
        e.nom_texte_courant = QStringLiteral("chat.txt");
        core::fenetres().texte_affiche = [] { return QStringLiteral("Le chat le.\r\n"); };
        Wanalyse w;
        QCOMPARE(w.windowTitle(), QStringLiteral("Informations sur le texte chat.txt"));
        // Three words from the list, of which two are distinct once "Le" and "le" are merged.
        QCOMPARE(w.nmots->text(), QStringLiteral("3"));
        QCOMPARE(w.ttr_l->text(), QStringLiteral("2"));
        QCOMPARE(w.nph->text(), QStringLiteral("1"));
        QCOMPARE(w.mp->text(), QStringLiteral("2,5"));
        // 8 letters: S = Int(8 / 2.8 / 3 x 100) = 95, R = Int(206.84 - 80.75 - 3.06) = 123.
        QCOMPARE(w.fl->text(), QStringLiteral("123"));
        QCOMPARE(w.Etiquette9->text(), QStringLiteral("Nombre de mots par phrase:"));
        QCOMPARE(e.nombre_mots, int16_t(77));
        QCOMPARE(e.mots_differents, int16_t(66));
        QCOMPARE(e.lisibilite_texte, int16_t(55));
        // Clicking the button should close the dialog as accepted.
        w.Commande1_Click();
        QCOMPARE(w.result(), int(QDialog::Accepted));
        // Clears the callback so later tests do not see this text, although init also resets it.
        core::fenetres().texte_affiche = nullptr;
    }
};

QTEST_MAIN(TestWanalyse)
#include "tst_wanalyse.moc"
