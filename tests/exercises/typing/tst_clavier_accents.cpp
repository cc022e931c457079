// The accent keys: the characters and places of each layout in each
// window, and the click that hands a key's character on.
#include "core/etat.h"
#include "exercises/typing/clavier_accents.h"

#include <QLabel>
#include <QSignalSpy>
#include <QTest>

using saisie::FenetreClavier;
using saisie::SSPanel1;

Q_DECLARE_METATYPE(FenetreClavier)

class TestClavierAccents : public QObject
{
    Q_OBJECT
private slots:
    void init() { core::reinitialiser_etat(); }

    void dispositions_data()
    {
        QTest::addColumn<FenetreClavier>("fenetre");
        QTest::addColumn<QString>("langue");
        QTest::addColumn<QString>("caracteres"); // by increasing key index
        QTest::addColumn<QList<int>>("indices");
        QTest::addColumn<QList<double>>("gauches");
        QTest::addColumn<QList<double>>("hauts");
        QTest::newRow("fr reconstitution") << FenetreClavier::recons << "Français" << "âêëîïôöû"
                                           << QList<int>{0, 1, 2, 3, 4, 5, 6, 7}
                                           << QList<double>{130, 430, 730, 1030, 1330, 1630, 1930, 2230}
                                           << QList<double>{15, 15, 15, 15, 15, 15, 15, 15};
        QTest::newRow("fr closure") << FenetreClavier::closure << "Français" << "âêëîïôöû"
                                    << QList<int>{0, 1, 2, 3, 4, 5, 6, 7}
                                    << QList<double>{0, 300, 600, 900, 1200, 1500, 1800, 2100}
                                    << QList<double>{15, 15, 15, 15, 15, 15, 15, 15};
        QTest::newRow("allemand outils") << FenetreClavier::outils << "Deutsch" << "ßäüöæÄËÖÜ"
                                         << QList<int>{0, 1, 4, 5, 6, 7, 8, 9, 10}
                                         << QList<double>{0, 300, 1030, 1330, 1630, 1930, 2230, 2530, 2830}
                                         << QList<double>{0, 0, 0, 0, 0, 0, 0, 0, 0};
        QTest::newRow("occitan reconstitution") << FenetreClavier::recons << "Occitan" << "àáèíóòú"
                                                << QList<int>{0, 1, 4, 5, 6, 7, 8}
                                                << QList<double>{130, 430, 1030, 1330, 1630, 1930, 2230}
                                                << QList<double>{15, 15, 15, 15, 15, 15, 15};
        QTest::newRow("espagnol closure, deux rangs")
            << FenetreClavier::closure << "Española" << "áéíñÁ" << QList<int>{0, 1, 3, 12, 13}
            << QList<double>{0, 300, 600, 300, 600} << QList<double>{15, 15, 15, 315, 315};
        QTest::newRow("italien outils, deux rangs")
            << FenetreClavier::outils << "Italiano" << "àèéÉÌÙ" << QList<int>{0, 1, 3, 10, 11, 14}
            << QList<double>{0, 300, 600, 2700, 0, 900} << QList<double>{0, 0, 15, 15, 315, 315};
    }
    void dispositions()
    {
        QFETCH(FenetreClavier, fenetre);
        QFETCH(QString, langue);
        QFETCH(QString, caracteres);
        QFETCH(QList<int>, indices);
        QFETCH(QList<double>, gauches);
        QFETCH(QList<double>, hauts);
        SSPanel1 p(fenetre);
        p.disposer(langue);
        for (int j = 0; j < indices.size(); ++j) {
            const int i = indices[j];
            QVERIFY2(p.clavier.contains(i), qPrintable(QString::number(i)));
            QCOMPARE(p.clavier[i]->text(), caracteres.mid(j, 1));
            QCOMPARE(p.gauche_conception(i), gauches[j]);
            QCOMPARE(p.haut_conception(i), hauts[j]);
            QVERIFY(!p.clavier[i]->isHidden());
        }
        if (langue != QStringLiteral("Français"))
            QVERIFY(!p.clavier.contains(2));
    }

    void nombre_de_touches_data()
    {
        QTest::addColumn<QString>("langue");
        QTest::addColumn<int>("touches");
        QTest::newRow("Français") << "Français" << 8;
        QTest::newRow("Deutsch") << "Deutsch" << 10;
        QTest::newRow("Española") << "Española" << 18;
        QTest::newRow("English: the two design keys only") << "English" << 2;
    }
    void nombre_de_touches()
    {
        QFETCH(QString, langue);
        QFETCH(int, touches);
        SSPanel1 p(FenetreClavier::closure);
        p.disposer(langue);
        QCOMPARE(p.clavier.size(), touches);
    }

    void clic()
    {
        core::etat().facteur_echelle = 1.5;
        SSPanel1 p(FenetreClavier::recons);
        p.disposer(QStringLiteral("Français"));
        p.resize(1000, 100);
        p.show();
        QVERIFY(QTest::qWaitForWindowExposed(&p));
        QCOMPARE(p.clavier[1]->x(), int(std::nearbyint(430 * 1.5 / 15)));
        QSignalSpy spy(&p, &SSPanel1::touche);
        QTest::mouseClick(p.clavier[1], Qt::LeftButton);
        QTest::mouseClick(p.clavier[1], Qt::RightButton);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy[0][0].toInt(), 1);
        QCOMPARE(spy[0][1].toString(), QStringLiteral("ê"));
    }
};

QTEST_MAIN(TestClavierAccents)
#include "tst_clavier_accents.moc"
