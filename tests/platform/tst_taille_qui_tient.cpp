// The size a text is written at to fit: the search gives, in a few
// measures, the size a step-down a quarter point at a time gives.
#include "platform/etiquette_coupee.h"
#include "platform/taille_qui_tient.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QLabel>
#include <QTest>

#include <cmath>

namespace {

// A step-down a quarter point at a time from `depuis`, `plancher` at the
// least, until the text fits, with the measures it took.
plateforme::TailleTrouvee pas_a_pas(double depuis, double plancher, const std::function<bool(double)> &tient,
                                    int &mesures)
{
    double t = depuis;
    mesures = 0;
    while (true) {
        ++mesures;
        if (tient(t))
            return {t, true};
        if (t <= plancher)
            return {t, false};
        t = std::max(plancher, t - 0.25);
    }
}

// The steps from `depuis` down to `plancher`.
int pas(double depuis, double plancher) { return depuis > plancher ? int(std::ceil((depuis - plancher) / 0.25)) : 0; }

} // namespace

class TestTailleQuiTient : public QObject
{
    Q_OBJECT

private slots:
    // A text fits from a size down: the search finds the size the
    // step-down finds, or the smallest when none fits, and measures the
    // design size first and then few sizes.
    void comme_pas_a_pas_data()
    {
        QTest::addColumn<double>("depuis");
        QTest::addColumn<double>("plancher");
        QTest::addColumn<double>("seuil"); // it fits at this size and below
        for (double depuis : {18 * 1.0, 18 * 1.17, 9 * 1.6, 10.0, 4.25, 4.1})
            for (double seuil : {30.0, depuis, depuis - 0.01, depuis - 0.25, depuis - 0.26, 12.3, 9.75, 7.0, 4.3, 4.25,
                                 4.0, 3.99, 1.0})
                QTest::addRow("%g pt, %g pt au plus", depuis, seuil) << depuis << 4.0 << seuil;
        // The sizes of a label fitted to a width: down to the first step at
        // or under 4 points, not 4 itself.
        const double plancher_etiquette = plateforme::plancher_en_quarts(10.536);
        QTest::addRow("10.536 pt jusqu'à 3.786 pt, 3.9 au plus") << 10.536 << plancher_etiquette << 3.9;
        QTest::addRow("10.536 pt jusqu'à 3.786 pt, 3.7 au plus") << 10.536 << plancher_etiquette << 3.7;
        // A size at or under the least: the one size tried.
        QTest::addRow("3.5 pt, tient") << 3.5 << 4.0 << 5.0;
        QTest::addRow("3.5 pt, ne tient pas") << 3.5 << 4.0 << 3.0;
        QTest::addRow("4 pt, ne tient pas") << 4.0 << 4.0 << 3.0;
        // The longest quiz question on the largest screen: a hundred steps.
        QTest::addRow("28.8 pt, 5.1 au plus") << 28.8 << 4.0 << 5.1;
    }

    void comme_pas_a_pas()
    {
        QFETCH(double, depuis);
        QFETCH(double, plancher);
        QFETCH(double, seuil);
        QList<double> mesurees;
        auto tient = [&](double t) {
            mesurees << t;
            return t <= seuil;
        };
        int mesures_pas_a_pas = 0;
        const plateforme::TailleTrouvee attendue = pas_a_pas(depuis, plancher, tient, mesures_pas_a_pas);
        mesurees.clear();
        const plateforme::TailleTrouvee t = plateforme::plus_grande_taille(depuis, plancher, tient);
        QCOMPARE(t.points, attendue.points);
        QCOMPARE(t.tient, attendue.tient);
        QVERIFY(!mesurees.isEmpty());
        QCOMPARE(mesurees.first(), depuis);
        if (attendue.tient && attendue.points == depuis)
            QCOMPARE(mesurees.size(), 1);
        const int n = pas(depuis, plancher);
        const int plafond = int(std::floor(std::log2(n + 1))) + 2;
        QVERIFY2(mesurees.size() <= plafond, qPrintable(QStringLiteral("%1 mesures pour %2 pas (%3 pas à pas)")
                                                             .arg(mesurees.size()).arg(n).arg(mesures_pas_a_pas)));
        // Every size measured is one the step-down could write.
        for (double m : std::as_const(mesurees))
            QVERIFY2(m == plancher || std::fmod(depuis - m, 0.25) == 0, qPrintable(QString::number(m)));
    }

    // The last size a step-down a quarter point at a time reaches from a
    // size: the first at or under 4 points.
    void plancher_en_quarts_data()
    {
        QTest::addColumn<double>("depuis");
        QTest::addColumn<double>("plancher");
        QTest::newRow("10.536 pt") << 10.536 << 10.536 - 0.25 * 27;
        QTest::newRow("9 x 1.18577 pt") << 9 * 1.18577 << 9 * 1.18577 - 0.25 * 27;
        QTest::newRow("22 pt") << 22.0 << 4.0;
        QTest::newRow("4.25 pt") << 4.25 << 4.0;
        QTest::newRow("4.1 pt") << 4.1 << 4.1 - 0.25;
        QTest::newRow("4 pt") << 4.0 << 4.0;
        QTest::newRow("3.5 pt") << 3.5 << 3.5;
    }

    void plancher_en_quarts()
    {
        QFETCH(double, depuis);
        QFETCH(double, plancher);
        const double p = plateforme::plancher_en_quarts(depuis);
        QCOMPARE(p, plancher);
        // As a step-down reaches it.
        double t = depuis;
        while (t > 4)
            t -= 0.25;
        QCOMPARE(p, t);
    }

    // A text that fits at a size and not at one above, at every size: the
    // measures of a real face, which hinting makes uneven, give the size a
    // step-down gives, on a label held to one line.
    void etiquette_sur_une_ligne_data()
    {
        QTest::addColumn<QString>("texte");
        QTest::addColumn<int>("largeur");
        for (int largeur : {40, 97, 155, 230})
            for (const char *texte : {"Léa", "MARIE-CHARLOTTE DUPO", "anticonstitutionnellement", "WWWWWWWWWWWWWWWWWWWW"})
                QTest::addRow("%s dans %d px", texte, largeur) << QString::fromUtf8(texte) << largeur;
    }

    void etiquette_sur_une_ligne()
    {
        QFETCH(QString, texte);
        QFETCH(int, largeur);
        QLabel l(texte);
        QFont f(QStringLiteral("Arial"));
        f.setBold(true);
        l.setFont(f);
        l.resize(largeur, 30);
        plateforme::tenir_sur_une_ligne(&l, 10.53);
        int mesures = 0;
        const plateforme::TailleTrouvee attendue = pas_a_pas(
            10.53, 4,
            [&](double t) {
                QFont g = f;
                g.setPointSizeF(t);
                return QFontMetricsF(g, &l).horizontalAdvance(texte) <= largeur;
            },
            mesures);
        QCOMPARE(l.font().pointSizeF(), attendue.points);
        QCOMPARE(l.size(), QSize(largeur, 30));
    }
};

QTEST_MAIN(TestTailleQuiTient)
#include "tst_taille_qui_tient.moc"
