#include "core/etat.h"
#include "core/segmentation.h"
#include "core/texte.h"

#include "dialogues_factices.h"
#include "platform/cp1252.h"
#include "platform/fichiers_texte.h"

#include <QtTest>

// The whole text pipeline on a reading text of the largest size accepted
// (1700 bytes, Windows-1252, CR LF lines): it runs on every text taken.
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

    void pipeline_complet()
    {
        DialoguesFactices dialogues;
        QBENCHMARK {
            const QString normalise = core::normaliser_espaces(m_texte);
            core::compter_phrases(normalise);
            core::segmenter_texte(normalise);
        }
        // The text is a proper one: sentences, words and a score, no message.
        QVERIFY(dialogues.journal.isEmpty());
        QVERIFY(core::etat().nombre_phrases > 10);
        QVERIFY(core::etat().nombre_mots > 200);
        QVERIFY(core::etat().mots_differents > 100);
        QCOMPARE(int(core::etat().nombre_elements), int(core::etat().listemot.size()));
    }
};

QTEST_GUILESS_MAIN(TstTexteBenchmark)
#include "tst_texte_benchmark.moc"
