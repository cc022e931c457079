// Group means (half to even) and the tab-separated export.
#include "fichiers_essai.h"
#include "core/etat.h"
#include "core/fichier_groupe.h"
#include "core/moyennes.h"
#include "dialogues_factices.h"
#include "platform/cp1252.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <array>
#include <cmath>
#include <random>

using namespace core;

namespace {
using essai::lire;
using essai::ecrire;
// Input row for one pupil: the three figures of the record, plus the mark and run count written
// into slot 1.
struct Eleve {
    int vitesse, comprehension, efficacite, note, freq;
};
} // namespace
// Registers the list type with Qt's meta-type system, so QTest::addColumn and QFETCH can carry it
// as a data column.
Q_DECLARE_METATYPE(QList<Eleve>)

class TstFichierMoyennes : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dossier;
    // Full path of the group file these tests write; init points the program folder and the
    // current group at it.
    QString m_groupe;

private slots:
    // Runs before every test function, so each one starts from reset global state and an empty
    // temporary folder.
    void init()
    {
        reinitialiser_etat();
        textes_interface(etat());
        QDir(m_dossier.path()).removeRecursively();
        QDir().mkpath(m_dossier.path());
        // The trailing slash matters: file names such as cm1.qtx and cm1.xls are appended straight
        // to this folder.
        etat().dossier_programme = m_dossier.path() + u'/';
        etat().groupe_courant = QStringLiteral("cm1.qtx");
        m_groupe = m_dossier.path() + QStringLiteral("/cm1.qtx");
        // Clears means left by an earlier test, so a stale figure cannot pass a comparison by
        // chance.
        moyennes_groupe() = MoyennesGroupe();
        // Placeholder labels: a test that expects "v" afterwards can see that the computation left
        // them alone.
        etiquettes_groupe() = {QStringLiteral("e"), QStringLiteral("v"), QStringLiteral("c")};
    }

    // Each pupil's mark goes into slot 1 (with its run count) and slot 5
    // (never run); the means are compared with figures worked out by hand.
    void moyennes_data()
    {
        QTest::addColumn<QList<Eleve>>("eleves");
        QTest::addColumn<int>("vitesse");
        QTest::addColumn<int>("comprehension");
        QTest::addColumn<int>("efficacite");
        QTest::addColumn<int>("note1");
        QTest::addColumn<int>("effectif1");
        // Marks 7 and 8 average 7.5, which rounds half to even up to 8; speed (1000 + 2000) / 2 =
        // 1500, comprehension 55, efficiency 15; both pupils have a non-zero run count, so the
        // slot counts 2.
        QTest::newRow("7 et 8 donnent 8") << QList<Eleve>{{1000, 50, 10, 7, 1}, {2000, 60, 20, 8, 2}} << 1500 << 55 << 15 << 8 << 2;
        // 5.5 rounds up to the even 6; comprehension 51.5 and efficiency 11.5 likewise round to 52
        // and 12.
        QTest::newRow("5 et 6 donnent 6") << QList<Eleve>{{1000, 51, 11, 5, 1}, {1000, 52, 12, 6, 1}} << 1000 << 52 << 12 << 6 << 2;
        // 6.5 rounds down to the even 6, while speed 1001.5 rounds up to the even 1002.
        QTest::newRow("6 et 7 donnent 6") << QList<Eleve>{{1001, 50, 10, 6, 1}, {1002, 50, 10, 7, 1}} << 1002 << 50 << 10 << 6 << 2;
        // 40000 is capped at 30000 before summing: (30000 + 20000) / 2 = 25000. No pupil ran slot
        // 1, yet its count reads 1: a divisor of 0 is raised to 1.
        QTest::newRow("vitesse plafonnée") << QList<Eleve>{{40000, 80, 30, 0, 0}, {20000, 60, 10, 0, 0}} << 25000 << 70 << 20 << 0 << 1;
        // Zero speeds leave both pupils out of the three figure means, which stay 0 with no
        // division; the marks still give (4 + 10) / 2 = 7.
        QTest::newRow("toutes vitesses nulles") << QList<Eleve>{{0, 80, 30, 4, 1}, {0, 60, 10, 10, 1}} << 0 << 0 << 0 << 7 << 2;
        // The negative speed drops the first pupil's figures, so the means are the second pupil's
        // alone. The mark sum still takes the first pupil's 3, and the divisor counts only the one
        // non-zero run count, giving 3.
        QTest::newRow("vitesse négative non comptée") << QList<Eleve>{{-10, 99, 99, 3, 1}, {3000, 40, 12, 0, 0}} << 3000 << 40 << 12 << 3 << 1;
        // -4 counts as 0, so (0 + 5) / 2 = 2.5 rounds down to the even 2.
        QTest::newRow("note négative comptée 0") << QList<Eleve>{{100, 1, 1, -4, 1}, {100, 1, 1, 5, 1}} << 100 << 1 << 1 << 2 << 2;
    }
    void moyennes()
    {
        QFETCH(QList<Eleve>, eleves);
        QFETCH(int, vitesse);
        QFETCH(int, comprehension);
        QFETCH(int, efficacite);
        QFETCH(int, note1);
        QFETCH(int, effectif1);
        QByteArray b;
        int i = 0;
        for (const Eleve &x : eleves) {
            FicheEleve f;
            // Names are padded to 20 characters, the width the record stores.
            f.nom = QStringLiteral("Eleve%1").arg(++i).leftJustified(20);
            f.vitesse = x.vitesse;
            f.comprehension = x.comprehension;
            f.efficacite = x.efficacite;
            f.notes[1] = int16_t(x.note);
            f.freq[1] = int16_t(x.freq);
            // Slot 15 holds a mark and a run, yet its expected mean and count are 0: only slots 1
            // to 14 are averaged.
            f.notes[15] = 70;
            f.freq[15] = 1;
            b += fiche_vers_octets(f);
        }
        // It still adds one to the pupil count checked below, hence the expected eleves.size() +
        // 1.
        b += fiche_vers_octets(fiche_depuis_octets(QByteArray())); // an empty record counts nothing
        ecrire(m_groupe, b);
        // A current pupil with a speed of its own, to show that the computation reads records
        // without going through etat().fiche_eleve.
        FicheEleve courant;
        courant.nom = QStringLiteral("Courant").leftJustified(20);
        courant.vitesse = 321;
        etat().fiche_eleve = courant;

        QVERIFY(calculer_moyennes_groupe(QStringLiteral("cm1.qtx")));
        const MoyennesGroupe &m = moyennes_groupe();
        QCOMPARE(m.vitesse, vitesse);
        QCOMPARE(m.comprehension, comprehension);
        QCOMPARE(m.efficacite, efficacite);
        QCOMPARE(m.notes[1], note1);
        QCOMPARE(m.effectifs[1], effectif1);
        // Nobody ran slot 5: mean 0 and count 1, the divisor raised from 0 as in the capped row.
        QCOMPARE(m.notes[5], 0);
        QCOMPARE(m.effectifs[5], 1);
        QCOMPARE(m.notes[15], 0);
        QCOMPARE(m.effectifs[15], 0);
        QCOMPARE(int(etat().nombre_eleves), eleves.size() + 1);
        // The three figure means are also written as text into the group labels.
        QCOMPARE(etiquettes_groupe().vitesse_gr, QString::number(vitesse));
        QCOMPARE(etiquettes_groupe().compreh_gr, QString::number(comprehension));
        QCOMPARE(etiquettes_groupe().eff_gr, QString::number(efficacite));
        // The current pupil's record is not the means' buffer.
        QCOMPARE(etat().fiche_eleve.nom, courant.nom);
        QCOMPARE(etat().fiche_eleve.vitesse, 321);
    }

    // A long group of varied records (free slots, names in every byte of the
    // code page, both signs and the ends of every field): the export and the
    // means as a plain reading of every record gives them, with the rules
    // written out here once more.
    void groupe_long()
    {
        // A fixed seed gives the same 2500 records on every run, so a failure can be reproduced.
        std::mt19937 hasard(20261216);
        // Inclusive range: entier(-2, 10) draws one of 13 values from -2 to 10.
        auto entier = [&hasard](int64_t bas, int64_t haut) {
            return bas + int64_t(hasard() % uint64_t(haut - bas + 1));
        };
        QByteArray b;
        for (int i = 0; i < 2500; ++i) {
            // Every byte is random first, so names and unused bytes cover all byte values before
            // the numeric fields are overwritten.
            QByteArray fiche(TAILLE_FICHE, '\0');
            for (int k = 0; k < TAILLE_FICHE; ++k)
                fiche[k] = char(hasard() % 256);
            // Records 0, 41, 82 and so on get a zero first byte.
            if (i % 41 == 0)
                fiche[0] = '\0'; // a free slot, exported like any record
            FicheEleve f = fiche_depuis_octets(fiche);
            // Figures in the ranges the program writes, then their ends.
            f.vitesse = int32_t(entier(-100, 40000));
            f.comprehension = int32_t(entier(0, 100));
            f.efficacite = int32_t(entier(-5, 300));
            for (int k = 1; k <= 15; ++k) {
                f.notes[k] = int16_t(entier(-2, 10));
                // About a third of the run counts are 0, so those slots add nothing to the
                // divisors.
                f.freq[k] = int16_t(hasard() % 3 == 0 ? 0 : entier(1, 500));
            }
            // Records 1, 98, 195 and so on carry extremes: the lowest speed, the highest
            // efficiency, the lowest mark and the highest run count.
            if (i % 97 == 1) {
                f.vitesse = INT32_MIN;
                f.efficacite = INT32_MAX;
                f.notes[3] = INT16_MIN;
                f.freq[4] = INT16_MAX;
            }
            b += fiche_vers_octets(f);
        }
        ecrire(m_groupe, b);

        // Expected export: the header, then one line per record, free slots included.
        QByteArray voulu = entete_export();
        MoyennesGroupe m;
        // 64-bit sums, so INT32_MAX efficiencies added many times cannot overflow.
        int64_t somme_c = 0, somme_v = 0, somme_e = 0, n = 0;
        std::array<int64_t, 16> notes{};
        for (qsizetype p = 0; p < b.size(); p += TAILLE_FICHE) {
            const FicheEleve f = fiche_depuis_octets(b.mid(p, TAILLE_FICHE));
            // Non-negative numbers get a leading space and negative ones keep their minus sign;
            // each ends in a tab, e.g. 7 gives " 7\t" and -3 gives "-3\t".
            auto nombre = [](int64_t v) {
                return (v >= 0 ? QStringLiteral(" ") : QString()) + QString::number(v) + u'\t';
            };
            QString ligne = f.nom + u'\t' + nombre(f.vitesse) + nombre(f.comprehension) + nombre(f.efficacite);
            // Only slots 1 to 14 are exported, each as its mark followed by its run count.
            for (int k = 1; k <= 14; ++k)
                ligne += nombre(f.notes[k]) + nombre(f.freq[k]);
            // Encoded in code page 1252 and ended with CRLF; the tab after the last run count is
            // kept.
            voulu += plateforme::vers_cp1252(ligne) + "\r\n";
            // Speeds are capped at 30000; the capped value is both the one tested and the one
            // summed.
            const int64_t v = qMin<int32_t>(f.vitesse, 30000);
            // Only a positive capped speed brings a record into the speed, comprehension and
            // efficiency means; n is the divisor all three share.
            if (v > 0) {
                somme_c += f.comprehension;
                somme_v += v;
                somme_e += f.efficacite;
                ++n;
            }
            for (int k = 1; k <= 14; ++k) {
                // Negative marks count as 0, and every record's mark is summed whatever its run
                // count.
                notes[k] += qMax<int16_t>(f.notes[k], 0);
                // The divisor counts the records whose run count is non-zero.
                m.effectifs[k] += f.freq[k] != 0;
            }
        }
        // The export runs first; it also sets the pupil count to 2500.
        QVERIFY(exporter_resultats_groupe(QStringLiteral("cm1.qtx")));
        QCOMPARE(lire(m_dossier.path() + QStringLiteral("/cm1.xls")), voulu);
        QCOMPARE(int(etat().nombre_eleves), 2500);

        QVERIFY(calculer_moyennes_groupe(QStringLiteral("cm1.qtx")));
        const MoyennesGroupe &calcule = moyennes_groupe();
        // std::nearbyint in the default rounding mode rounds to nearest with ties to even: 7.5
        // gives 8 and 6.5 gives 6.
        auto moyenne = [](int64_t somme, int64_t nombre) { return int32_t(std::nearbyint(double(somme) / double(nombre))); };
        QCOMPARE(calcule.vitesse, moyenne(somme_v, n));
        QCOMPARE(calcule.comprehension, moyenne(somme_c, n));
        QCOMPARE(calcule.efficacite, moyenne(somme_e, n));
        for (int k = 1; k <= 14; ++k) {
            // A slot nobody ran gets a divisor of 1, and the computed count must read 1 as well.
            if (m.effectifs[k] == 0)
                m.effectifs[k] = 1;
            QCOMPARE(calcule.effectifs[k], m.effectifs[k]);
            QCOMPARE(calcule.notes[k], moyenne(notes[k], m.effectifs[k]));
        }
    }

    void groupe_vide_data()
    {
        // When true, the group file does not exist at all: init emptied the folder and nothing
        // writes it.
        QTest::addColumn<bool>("disparu");
        QTest::newRow("vide") << false;
        // Deleted on another machine: told once, counted as an empty group,
        // not made again.
        QTest::newRow("supprimé ailleurs") << true;
    }
    void groupe_vide()
    {
        QFETCH(bool, disparu);
        if (!disparu)
            ecrire(m_groupe, QByteArray());
        // Scripted dialogues that log each call into journal instead of showing it.
        DialoguesFactices d;
        // Stale values that the empty group must reset to 0.
        moyennes_groupe().vitesse = 99;
        etat().nombre_eleves = 7;
        QCOMPARE(calculer_moyennes_groupe(QStringLiteral("cm1.qtx")), !disparu);
        // The second call shows that the message is not repeated and that the result is the same.
        QCOMPARE(calculer_moyennes_groupe(QStringLiteral("cm1.qtx")), !disparu);
        QCOMPARE(d.journal, disparu ? QStringList{"boite:" + message_groupe_disparu(QStringLiteral("cm1.qtx"))}
                                    : QStringList());
        // Reading a missing group does not create its file.
        QCOMPARE(QFile::exists(m_groupe), !disparu);
        QCOMPARE(int(etat().nombre_eleves), 0);
        QCOMPARE(moyennes_groupe().vitesse, 0);
        // Unlike a group with records, an empty group leaves the slot counts at 0 rather than
        // raising them to 1.
        QCOMPARE(moyennes_groupe().effectifs[1], 0);
        QCOMPARE(etiquettes_groupe().vitesse_gr, QStringLiteral("v"));
    }

    void nombre_d_eleves_fichier_dechire()
    {
        // 3 * 92 + 50 = 326 bytes count as 3 pupils: the torn tail is not counted.
        ecrire(m_groupe, QByteArray(3 * 92 + 50, 'a'));
        QVERIFY(calculer_moyennes_groupe(QStringLiteral("cm1.qtx")));
        QCOMPARE(int(etat().nombre_eleves), 3);
    }

    void echec_laisse_tout()
    {
        DialoguesFactices d;
        moyennes_groupe().vitesse = 99;
        etat().nombre_eleves = 7;
        // A group file that cannot be read: a folder under its name.
        QVERIFY(QDir().mkdir(m_groupe));
        QVERIFY(!calculer_moyennes_groupe(QStringLiteral("cm1.qtx")));
        QCOMPARE(d.journal.size(), 1);
        // After the failure the earlier means and pupil count are left as they were.
        QCOMPARE(moyennes_groupe().vitesse, 99);
        QCOMPARE(int(etat().nombre_eleves), 7);
    }

    // The fixture's four records (one empty, one with negative values)
    // against the export written by hand.
    void export_fixture()
    {
        // The fixture's group file is copied in as the current group.
        ecrire(m_groupe, lire(QStringLiteral(PYX_TEST_DATA "/groupe.qtx")));
        QVERIFY(exporter_resultats_groupe(QStringLiteral("cm1.qtx")));
        // The export must match the hand-written file byte for byte.
        QCOMPARE(lire(m_dossier.path() + QStringLiteral("/cm1.xls")), lire(QStringLiteral(PYX_TEST_DATA "/groupe.xls")));
        QCOMPARE(int(etat().nombre_eleves), 4);
    }

    // The export cannot be written (a folder of that name): told, with the
    // system's cause, not passed off as done, and the pupil count is left as
    // it was.
    void export_impossible()
    {
        ecrire(m_groupe, lire(QStringLiteral(PYX_TEST_DATA "/groupe.qtx")));
        // A folder in the export's place makes its write fail.
        QVERIFY(QDir().mkdir(m_dossier.path() + QStringLiteral("/cm1.xls")));
        etat().nombre_eleves = 7;
        DialoguesFactices d;
        QVERIFY(!exporter_resultats_groupe(QStringLiteral("cm1.qtx")));
        QCOMPARE(d.journal, QStringList{QStringLiteral(
                                "boite:Impossible d'écrire le fichier d'export : cm1.xls (erreur=75 : un dossier porte ce nom).")});
        QCOMPARE(int(etat().nombre_eleves), 7);
        // The folder is left in place, not removed to make room.
        QVERIFY(QFileInfo(m_dossier.path() + QStringLiteral("/cm1.xls")).isDir());
    }

    void export_groupe_vide()
    {
        ecrire(m_groupe, QByteArray());
        QVERIFY(exporter_resultats_groupe(QStringLiteral("cm1.qtx")));
        const QByteArray attendu = lire(QStringLiteral(PYX_TEST_DATA "/groupe.xls"));
        // An empty group exports the header alone: the fixture's first line through its CRLF,
        // hence the + 2.
        QCOMPARE(lire(m_dossier.path() + QStringLiteral("/cm1.xls")), attendu.left(attendu.indexOf("\r\n") + 2));
    }

    // Read from one group file, named after the current group.
    void export_nomme_d_apres_le_groupe_courant()
    {
        ecrire(m_dossier.path() + QStringLiteral("/ce2.qtx"), lire(QStringLiteral(PYX_TEST_DATA "/groupe.qtx")));
        // The records come from ce2.qtx, but the export is named after the current group cm1.qtx
        // set in init.
        QVERIFY(exporter_resultats_groupe(QStringLiteral("ce2.qtx")));
        QCOMPARE(lire(m_dossier.path() + QStringLiteral("/cm1.xls")), lire(QStringLiteral(PYX_TEST_DATA "/groupe.xls")));
        QVERIFY(!QFile::exists(m_dossier.path() + QStringLiteral("/ce2.xls")));
    }
};

// Runs the tests without a GUI application; dialogues are scripted, never shown.
QTEST_GUILESS_MAIN(TstFichierMoyennes)
#include "tst_fichier_moyennes.moc"
