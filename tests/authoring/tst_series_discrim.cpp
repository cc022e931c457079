// The identical-word series editor: discrim.lim as it writes it, the words
// it refuses, and what a save that did not complete leaves.
#include "authoring/series_discrim.h"
#include "core/etat.h"
#include "exercises/cadre/decoupage.h"
#include "exercises/lists_games/mots_identiques.h"
#include "fichiers_essai.h"
#include "interactions_factices.h"


#include <QTemporaryDir>
#include <QTest>

using auteur::SeriesDiscrim;

namespace {
// Fills boxes 0 to 5 in order; mots.value(i) gives an empty string past the end of the list, so a
// shorter list leaves the remaining boxes empty.
void taper(SeriesDiscrim &s, const QStringList &mots)
{
    for (int i = 0; i < 6; ++i)
        s.saisir(i, mots.value(i));
}
// Builds six distinct words from one stem by adding the letters a to f, so six("2") gives "2a",
// "2b" … "2f"; each series gets words no other series uses.
QStringList six(const QString &base)
{
    QStringList l;
    for (int i = 1; i <= 6; ++i)
        l << base + QString(QChar(u'a' + i - 1));
    return l;
}
} // namespace

class TestSeriesDiscrim : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dossier;
    // The trailing slash matters because charger takes a folder and the file name is appended to
    // it, as fichier() does.
    QString dossier() const { return m_dossier.path() + u'/'; }
    QString fichier() const { return dossier() + QStringLiteral("discrim.lim"); }

private slots:
    // Runs after every test, so each test starts with no discrim.lim; the missing-file message in
    // the first test relies on this.
    void cleanup() { QFile::remove(fichier()); }

    void nouveau_fichier_de_six_series()
    {
        InteractionsFactices f;
        SeriesDiscrim s;
        s.charger(dossier());
        QCOMPARE(f.messages(), QStringList{"message:Le fichier <discrim.lim> n'existe pas!"});
        QCOMPARE(s.total_series(), 1);
        QCOMPARE(s.serie_courante(), 1);
        QCOMPARE(s.boite(0), QString());

        // Moving on stores the typed boxes as series 1, shown slash-joined; with only one series
        // the boxes still show it afterwards.
        taper(s, {"mot", "mat", "mut", "mit", "met", "môt"});
        s.naviguer(SeriesDiscrim::Mouvement::suivant);
        QCOMPARE(s.serie(1), QStringLiteral("/mot/mat/mut/mit/met/môt/"));
        QCOMPARE(s.boite(5), QStringLiteral("môt"));
        for (int n = 2; n <= 6; ++n) {
            // Each add opens series n with empty boxes, which taper then fills.
            s.cmd_ajouter();
            QCOMPARE(s.serie_courante(), n);
            QVERIFY(s.boite(0).isEmpty());
            taper(s, six(QString::number(n)));
        }
        // Five series only before the sixth is stored: the save stores it.
        QVERIFY(s.cmd_enregistrer());
        QVERIFY(!s.modifiee());
        // The file is expected in Latin-1, one series per line, each line wrapped in slashes and
        // ended by CRLF, which is why the generated series go through toLatin1.
        QByteArray attendu = "/mot/mat/mut/mit/met/m\xf4t/\r\n";
        for (int n = 2; n <= 6; ++n)
            attendu += "/" + six(QString::number(n)).join(u'/').toLatin1() + "/\r\n";
        QCOMPARE(essai::lire(fichier()), attendu);

        // Read back by the identical-words exercise: six series of six words.
        core::etat().dossier_programme = dossier();
        QCOMPARE(listes::lire_liste_discrim(), 6);
        QCOMPARE(cadre::lister_mots(core::etat().series_identiques.value(1), cadre::VarianteMots::mots_identiques),
                 (QStringList{"mot", "mat", "mut", "mit", "met", "môt"}));
        for (int n = 2; n <= 6; ++n)
            QCOMPARE(cadre::lister_mots(core::etat().series_identiques.value(n), cadre::VarianteMots::mots_identiques),
                     six(QString::number(n)));

        // The editor reads its file back.
        SeriesDiscrim relu;
        relu.charger(dossier());
        QCOMPARE(relu.total_series(), 6);
        QCOMPARE(relu.boite(5), QStringLiteral("môt"));
    }

    // Each row puts one word in the fourth box. en_cause names the character the refusal message
    // blames. The last four rows, with the straight apostrophe, hyphens, diaeresis and ligature,
    // must pass.
    void mots_refuses_data()
    {
        QTest::addColumn<QString>("mot");
        QTest::addColumn<QString>("en_cause"); // empty: accepted
        QTest::newRow("blanc") << "pomme de" << "le blanc";
        QTest::newRow("virgule") << "a,b" << "la virgule";
        QTest::newRow("guillemet") << "a\"b" << "le guillemet « \" »";
        QTest::newRow("o barré") << "Søren" << "la lettre « ø »";
        QTest::newRow("apostrophe typographique") << "l’eau" << "le signe « ’ »";
        QTest::newRow("hors du premier plan") << "a\U0001D49Cb" << "la lettre « \U0001D49C »";
        QTest::newRow("tabulation") << "a\tb" << "un caractère de contrôle";
        QTest::newRow("que des blancs") << "  " << "le blanc";
        QTest::newRow("point") << "fin." << "le signe « . »";
        QTest::newRow("apostrophe") << "aujourd'hui" << "";
        QTest::newRow("traits d'union") << "arc-en-ciel" << "";
        QTest::newRow("tréma") << "Noël" << "";
        QTest::newRow("ligature") << "sœur" << "";
    }
    void mots_refuses()
    {
        QFETCH(QString, mot);
        QFETCH(QString, en_cause);
        const bool accepte = en_cause.isEmpty();
        InteractionsFactices f;
        SeriesDiscrim s;
        s.charger(dossier());
        // Drops the missing-file message from charger, so that only the refusal, if any, is left
        // to compare.
        f.journal.clear();
        QStringList mots = six(QStringLiteral("x"));
        mots[3] = mot;
        taper(s, mots);
        s.naviguer(SeriesDiscrim::Mouvement::suivant);
        // A word is accepted exactly when no message appears and series 1 is stored; a refusal
        // leaves series 1 empty in the table.
        QCOMPARE(f.messages().isEmpty(), accepte);
        QCOMPARE(s.serie(1).isEmpty(), !accepte);
        if (!accepte)
            QCOMPARE(f.messages(), QStringList{QStringLiteral("message:Le mot « ") + mot
                                               + QStringLiteral(" » ne peut pas être utilisé : ") + en_cause
                                               + QStringLiteral(" le couperait en deux dans l'exercice Mots "
                                                                "identiques (un mot ne contient que des lettres, "
                                                                "des chiffres, l'apostrophe et le trait d'union).")});
    }

    void fichier_long_et_series_courtes()
    {
        InteractionsFactices f;
        QByteArray octets;
        // The first line holds only three words, and the file holds 450 series in all, which is
        // more than the editor keeps.
        octets += "/chat/chat/chat/\r\n";
        for (int i = 2; i <= 450; ++i)
            octets += "/" + six(QString::number(i)).join(u'/').toLatin1() + "/\r\n";
        essai::ecrire(fichier(), octets);
        SeriesDiscrim s;
        s.charger(dossier());
        QVERIFY(f.messages().isEmpty());
        // Reading stops at 400 series without a message; the short first series loads with boxes 3
        // to 5 empty.
        QCOMPARE(s.total_series(), 400);
        QCOMPARE(s.boite(2), QStringLiteral("chat"));
        QCOMPARE(s.boite(3), QString());
        s.naviguer(SeriesDiscrim::Mouvement::suivant);
        // Moving on is refused while boxes 3, 4 and 5 are empty: three words missing, and the
        // current series stays 1.
        QCOMPARE(f.messages(), QStringList{"message:mots manquants:  3"});
        QCOMPARE(s.serie_courante(), 1);
        taper(s, six(QStringLiteral("c")));
        // At 400 series no series is added over the last one.
        s.cmd_ajouter();
        QCOMPARE(s.total_series(), 400);
        QCOMPARE(f.messages().last(), QStringLiteral("message:Vous pouvez saisir 400 séries de 6 mots maximum."));
        QVERIFY(s.cmd_enregistrer());
        // One CRLF per stored series, so the 400 kept series give 400 lines.
        QCOMPARE(essai::lire(fichier()).count("\r\n"), 400);
        s.cmd_aide();
        QCOMPARE(f.messages().last(), QStringLiteral("message:Le fichier <discrim.lim> contient  400 séries "
                                                      "!Vous pouvez saisir 400 séries de 6 mots maximum."));
    }

    void supprimer_et_ajouter()
    {
        InteractionsFactices f;
        SeriesDiscrim s;
        s.charger(dossier());
        taper(s, six(QStringLiteral("u")));
        // Deleting the only series empties it in the table; the boxes keep it.
        f.reponses << true;
        s.cmd_supprimer();
        QCOMPARE(s.total_series(), 1);
        QVERIFY(s.serie(1).isEmpty());
        QCOMPARE(s.boite(0), QStringLiteral("ua"));
        // "Ajouter" with an empty box changes nothing.
        s.saisir(2, QString());
        s.cmd_ajouter();
        QCOMPARE(s.total_series(), 1);
        QCOMPARE(f.messages().last(), QStringLiteral("message:mots manquants:  1"));
    }

    void sauvegarde_incomplete_garde_la_fenetre()
    {
        InteractionsFactices f;
        SeriesDiscrim s;
        s.charger(dossier());
        // cmd_fin returns whether the window may close; with nothing typed it closes without
        // asking.
        QVERIFY(s.cmd_fin()); // nothing typed: no question
        taper(s, six(QStringLiteral("v")));
        s.saisir(4, QString());
        // Yes to the save question, but the save is refused for the missing word in box 4, so the
        // window stays open.
        f.reponses << true;
        QVERIFY(!s.cmd_fin()); // Yes, then refused: the window stays
        QCOMPARE(f.messages().last(), QStringLiteral("message:mots manquants:  1"));
        s.saisir(4, QStringLiteral("ve"));
        f.reponses << true;
        // Six complete words now, but a single series is below the six-series minimum.
        QVERIFY(!s.cmd_fin()); // too few series
        QCOMPARE(f.messages().last(), QStringLiteral("message:Vous devez saisir 6 séries (6x6 mots) minimum"));
        for (int n = 2; n <= 6; ++n) {
            s.cmd_ajouter();
            taper(s, six(QString::number(n)));
        }
        // A write that fails: the message, nothing written, the list kept.
        QDir().mkpath(fichier());
        QVERIFY(!s.cmd_enregistrer());
        QCOMPARE(f.messages().last(), QStringLiteral("message:erreur à l'enregistrement de « ") + fichier()
                                            + QStringLiteral(" » : un dossier porte ce nom."));
        QVERIFY(s.modifiee());
        QDir().rmdir(fichier());
        // No to the save question closes the window without writing, so the file never appears.
        f.reponses << false;
        QVERIFY(s.cmd_fin()); // No: closes
        QVERIFY(!QFile::exists(fichier()));
    }
};

// The test class is declared in this source file, so the moc output included after this line
// supplies its meta-object.
QTEST_MAIN(TestSeriesDiscrim)
#include "tst_series_discrim.moc"
