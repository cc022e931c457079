/*
 * Tests the scaling pass that turns design positions into pixels, along with window centring and
 * the cap on the options' factor. A MiseEnEchelle collects widgets and lines with their design
 * geometry. appliquer then resizes the window and every collected item in one pass and applies one
 * of four font treatments.
 */
#include "core/echelle.h"
#include "core/etat.h"

#include <QComboBox>
#include <QLabel>
#include <QTest>

class TstEchelle : public QObject
{
    Q_OBJECT
private slots:
    void centrage_data()
    {
        QTest::addColumn<double>("ecran");
        QTest::addColumn<double>("fenetre");
        QTest::addColumn<int>("bord");
        // Half the difference between screen and window, rounded: 2800.5 gives 2800, 2800.25 gives
        // 2800 and 2800.75 gives 2801. A window larger than the screen gives 0 rather than a
        // negative edge.
        QTest::newRow("5601 vers zero") << 9601.0 << 4000.0 << 2800;
        QTest::newRow("5600.5 pair") << 9600.5 << 4000.0 << 2800;
        QTest::newRow("5601.5 pair") << 9601.5 << 4000.0 << 2801;
        QTest::newRow("plus grande") << 4000.0 << 4001.0 << 0;
    }
    void centrage()
    {
        QFETCH(double, ecran);
        QFETCH(double, fenetre);
        QFETCH(int, bord);
        QCOMPARE(core::bord_centre(ecran, fenetre), bord);
    }

    void facteur_des_options()
    {
        // Factors above 1 are capped at 1; lower ones pass through.
        QCOMPARE(core::facteur_options(1.25), 1.0);
        QCOMPARE(core::facteur_options(0.9), 0.9);
        QCOMPARE(core::facteur_options(1.0), 1.0);
    }

    void passe_de_mise_a_l_echelle()
    {
        core::etat().police_ecran = QStringLiteral("Courier New");
        QWidget fenetre;
        auto *etiquette = new QLabel(QStringLiteral("Bonjour"), &fenetre);
        QFont gras = etiquette->font();
        gras.setBold(true);
        etiquette->setFont(gras);
        auto *combo = new QComboBox(&fenetre);
        auto *ligne = new core::Ligne(&fenetre, 0, 0, 1500, 0);
        auto *non_inscrit = new QLabel(&fenetre);
        non_inscrit->setGeometry(1, 2, 3, 4);
        core::MiseEnEchelle m;
        // Design units map to pixels as unit × factor / 15. The label's 150, 300, 1500, 450 at
        // factor 2 become 20, 40, 200, 60, and the window's 3000 × 1500 becomes 400 × 200.
        m.ajouter(etiquette, 150, 300, 1500, 450, 10);
        m.ajouter_combo(combo, 150, 900, 3000, 8.25);
        m.ajouter_ligne(ligne);

        m.appliquer(&fenetre, 3000, 1500, 2.0, core::TraitementPolice::interface_non_gras, true);
        QCOMPARE(fenetre.size(), QSize(400, 200));
        QCOMPARE(etiquette->geometry(), QRect(20, 40, 200, 60));
        // Font sizes scale by the factor alone, so 10 points become 20.
        QCOMPARE(etiquette->font().pointSizeF(), 20.0);
        QCOMPARE(etiquette->font().family(), QStringLiteral("Courier New"));
        // interface_non_gras swaps in police_ecran and clears bold.
        QVERIFY(!etiquette->font().bold());
        // The combo's width scales like the rest, 3000 to 400, but its height comes from its size
        // hint.
        QCOMPARE(combo->width(), 400);
        QVERIFY(combo->height() != 0);
        QCOMPARE(combo->height(), combo->sizeHint().height());
        // Line coordinates scale by the factor only, without the division by 15, so 1500 becomes
        // 3000.
        QCOMPARE(ligne->x2(), 3000.0);
        QCOMPARE(non_inscrit->geometry(), QRect(1, 2, 3, 4)); // only designed controls move
    }

    void facteur_un_garde_la_police_de_conception()
    {
        core::etat().police_ecran = QStringLiteral("Arial");
        QWidget fenetre;
        auto *etiquette = new QLabel(&fenetre);
        QFont f(QStringLiteral("Comic Sans MS"));
        f.setBold(true);
        etiquette->setFont(f);
        auto *ligne = new core::Ligne(&fenetre, 0, 0, 1500, 300);
        core::MiseEnEchelle m;
        m.ajouter(etiquette, 0, 0, 1500, 300, 12);
        m.ajouter_ligne(ligne);
        // At factor 1, conception_non_gras keeps the design font family and still clears bold, and
        // 1500 × 300 still divides to 100 × 20 pixels.
        m.appliquer(&fenetre, 1500, 1500, 1.0, core::TraitementPolice::conception_non_gras, false);
        QCOMPARE(etiquette->font().family(), QStringLiteral("Comic Sans MS"));
        QVERIFY(!etiquette->font().bold());
        QCOMPARE(etiquette->geometry(), QRect(0, 0, 100, 20));
        QCOMPARE(ligne->y2(), 300.0);
    }

    void traitements_a_facteur_un_data()
    {
        QTest::addColumn<int>("traitement");
        QTest::addColumn<QString>("famille");
        QTest::addColumn<bool>("gras");
        // The interface treatments take police_ecran, the conception ones keep the widget's own
        // font, and the non_gras ones clear bold.
        QTest::newRow("police d'interface") << int(core::TraitementPolice::police_interface) << "Courier New" << true;
        QTest::newRow("interface non gras") << int(core::TraitementPolice::interface_non_gras) << "Courier New"
                                            << false;
        QTest::newRow("police de conception") << int(core::TraitementPolice::police_conception) << "Comic Sans MS"
                                              << true;
        QTest::newRow("conception non gras") << int(core::TraitementPolice::conception_non_gras) << "Comic Sans MS"
                                             << false;
    }

    // At factor 1 nothing moves, but each window's font treatment still applies.
    void traitements_a_facteur_un()
    {
        QFETCH(int, traitement);
        QFETCH(QString, famille);
        QFETCH(bool, gras);
        core::etat().police_ecran = QStringLiteral("Courier New");
        QWidget fenetre;
        auto *etiquette = new QLabel(&fenetre);
        QFont f(QStringLiteral("Comic Sans MS"));
        f.setBold(true);
        etiquette->setFont(f);
        core::MiseEnEchelle m;
        m.ajouter(etiquette, 150, 300, 1500, 450, 12);
        // Called without its last argument, so that argument takes its default.
        m.appliquer(&fenetre, 3000, 1500, 1.0, static_cast<core::TraitementPolice>(traitement));
        QCOMPARE(fenetre.size(), QSize(200, 100));
        // Units still divide by 15 at factor 1, so 150, 300, 1500, 450 become 10, 20, 100, 30; the
        // 12-point size is unchanged.
        QCOMPARE(etiquette->geometry(), QRect(10, 20, 100, 30));
        QCOMPARE(etiquette->font().pointSizeF(), 12.0);
        QCOMPARE(etiquette->font().family(), famille);
        QCOMPARE(etiquette->font().bold(), gras);
    }
};

QTEST_MAIN(TstEchelle)
#include "tst_echelle.moc"
