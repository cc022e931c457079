/*
 * Tests the startup helpers: the screen scale factor, the version text, the program folder path,
 * the password code and the teacher check. The teacher check compares the code of a typed password
 * with the stored one. It runs through the fake dialogs, which hand out queued passwords and log
 * each message with its image.
 */
#include "core/demarrage.h"
#include "core/dialogues.h"
#include "core/etat.h"
#include "dialogues_factices.h"

#include <QTest>

class TstDemarrage : public QObject
{
    Q_OBJECT
private slots:
    // Sizes are fifteen times the pixel sizes in the row names. Each expected factor is the height
    // over 7590, and only the row whose width over height is 1.25 also gets the 0.917 multiplier;
    // the 1.33 row does not.
    void facteur_echelle_data()
    {
        QTest::addColumn<QSize>("ecran");
        QTest::addColumn<double>("facteur");
        QTest::newRow("1024x768") << QSize(15360, 11520) << 11520.0 / 7590.0;
        QTest::newRow("1280x1024") << QSize(19200, 15360) << 15360.0 / 7590.0 * 0.917;
        QTest::newRow("1920x1080") << QSize(28800, 16200) << 16200.0 / 7590.0;
        QTest::newRow("1.33 exactement") << QSize(13300, 10000) << 10000.0 / 7590.0;
    }
    void facteur_echelle()
    {
        QFETCH(QSize, ecran);
        QFETCH(double, facteur);
        QCOMPARE(core::calculer_facteur_echelle(ecran), facteur);
    }
    // The same factors as plain numbers, to five decimals: 11520 / 7590 ≈ 1.51779 and 15360 / 7590
    // × 0.917 ≈ 1.855747.
    void facteur_valeurs_connues()
    {
        QVERIFY(qAbs(core::calculer_facteur_echelle(QSize(15360, 11520)) - 1.51779) < 1e-5);
        QVERIFY(qAbs(core::calculer_facteur_echelle(QSize(19200, 15360)) - 1.855747) < 1e-5);
        QVERIFY(qAbs(core::calculer_facteur_echelle(QSize(28800, 16200)) - 2.13439) < 1e-5);
    }

    // The second number is padded to two digits and the third to four, so 4, 6, 3 gives 4.06.0003.
    void version() { QCOMPARE(core::texte_version(4, 6, 3), QStringLiteral("4.06.0003")); }

    void dossier_programme()
    {
        // A slash is added only when the path lacks one, so the root stays a single slash.
        QCOMPARE(core::dossier_programme_depuis(QStringLiteral("/opt/ecole")), QStringLiteral("/opt/ecole/"));
        QCOMPARE(core::dossier_programme_depuis(QStringLiteral("/")), QStringLiteral("/"));
    }

    // Expected codes are seven times the sum of each character's code times its 1-based position:
    // abc gives 7 × (97 + 2·98 + 3·99) = 4130, and ab and ca both give 7 × 293. é counts 233 and €
    // counts 128, not its Unicode value; the empty text gives 0.
    void code_mot_de_passe_data()
    {
        QTest::addColumn<QString>("texte");
        QTest::addColumn<int>("code");
        QTest::newRow("vide") << QString() << 0;
        QTest::newRow("abc") << QStringLiteral("abc") << 4130;
        QTest::newRow("ab") << QStringLiteral("ab") << 7 * 293;
        QTest::newRow("ca") << QStringLiteral("ca") << 7 * 293;
        QTest::newRow("é") << QStringLiteral("é") << 7 * 233;
        QTest::newRow("€ en 2e") << QStringLiteral("a€") << 7 * (97 + 128 * 2);
    }
    void code_mot_de_passe()
    {
        QFETCH(QString, texte);
        QFETCH(int, code);
        QCOMPARE(core::coder_mot_de_passe(texte), code);
        // Coding also stores the result in the shared state as code_saisi.
        QCOMPARE(core::etat().code_saisi, code);
    }

    void verification_professeur()
    {
        // Starts from a fresh state, with the interface texts loaded before any dialog runs.
        core::reinitialiser_etat();
        core::textes_interface(core::etat());
        DialoguesFactices d;
        // 4130 is the code of abc, so the first queued password passes and the second, abd, fails
        // with a danger message.
        core::etat().code_professeur = 4130;
        d.mots_de_passe << QStringLiteral("abc") << QStringLiteral("abd");
        QVERIFY(core::verifier_professeur());
        QVERIFY(!core::verifier_professeur());
        QCOMPARE(d.journal.last(), QStringLiteral("message:Mot de passe incorrect!"));
        QCOMPARE(d.images.last(), core::ImageMessage::danger);
        // A closed window gives the empty text, never the password typed before.
        core::etat().code_professeur = 0;
        core::etat().mot_de_passe_saisi = QStringLiteral("abc");
        // No password is queued now, so the answer is empty and its code 0 matches the stored 0.
        QVERIFY(core::verifier_professeur());
    }
};

QTEST_GUILESS_MAIN(TstDemarrage)
#include "tst_demarrage.moc"
