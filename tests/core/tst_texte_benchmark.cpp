#include "core/dictionnaire.h"
#include "core/etat.h"
#include "core/segmentation.h"
#include "core/texte.h"

#include "dialogues_factices.h"
#include "platform/cp1252.h"
#include "platform/fichiers_texte.h"

#include <QTest>

// The whole text pipeline on a reading text of the largest size accepted
// (1700 bytes, Windows-1252, CR LF lines): it runs on every text taken, and
// the word list of the text follows it. Each step is timed alone too.
class TstTexteBenchmark : public QObject
{
    Q_OBJECT
    QString m_texte;

private slots:
    void initTestCase()
    {
        QByteArray octets;
        QVERIFY(plateforme::lire_fichier(QStringLiteral(PYX_TEST_DATA "/texte_1700.txt"), octets));
        QCOMPARE(octets.size(), 1700);
        m_texte = plateforme::depuis_cp1252(octets);
        core::reinitialiser_etat();
        core::textes_interface(core::etat());
    }

    void etapes_data()
    {
        QTest::addColumn<int>("etape");
        QTest::newRow("normaliser_espaces") << 0;
        QTest::newRow("compter_phrases") << 1;
        QTest::newRow("segmenter_texte") << 2;
        QTest::newRow("construire_dictionnaire") << 3;
        QTest::newRow("pipeline complet") << 4;
    }
    void etapes()
    {
        QFETCH(int, etape);
        DialoguesFactices dialogues;
        const QString normalise = core::normaliser_espaces(m_texte);
        core::compter_phrases(normalise);
        core::segmenter_texte(normalise);
        core::ListesDictionnaire listes;
        QBENCHMARK {
            switch (etape) {
            case 0: core::normaliser_espaces(m_texte); break;
            case 1: core::compter_phrases(normalise); break;
            case 2: core::segmenter_texte(normalise); break;
            case 3: core::construire_dictionnaire(QStringLiteral("ini"), listes); break;
            default: {
                const QString n = core::normaliser_espaces(m_texte);
                core::compter_phrases(n);
                core::segmenter_texte(n);
                core::construire_dictionnaire(QStringLiteral("ini"), listes);
            }
            }
        }
        // The text is a proper one: sentences, words and a score, no message.
        QVERIFY(dialogues.journal.isEmpty());
        QVERIFY(core::etat().nombre_phrases > 10);
        QVERIFY(core::etat().nombre_mots > 200);
        QVERIFY(core::etat().mots_differents > 100);
        QCOMPARE(int(core::etat().nombre_elements), int(core::etat().listemot.size()));
        if (etape >= 3) {
            QVERIFY(listes.liste3().size() >= core::etat().mots_differents);
            QCOMPARE(listes.liste3().size(), listes.liste1.size());
        }
    }
};

QTEST_GUILESS_MAIN(TstTexteBenchmark)
#include "tst_texte_benchmark.moc"
