#include "platform/imprimante.h"
#include "pdf_lu.h"

#include <QPrinterInfo>
#include <QTemporaryDir>
#include <QTest>

using plateforme::Imprimante;
using plateforme::PieceImprimee;

namespace {
// The PDF page: A4 with quarter-inch margins; a point is 1/72 inch, so a
// column (1/12 inch) is 6 points and a row (1/6 inch) 12 points.
constexpr double MARGE_PT = 18.0;
constexpr double POINTS_PAR_COLONNE = 6.0;
constexpr double POINTS_PAR_LIGNE = 12.0;
} // namespace

class TstImprimante : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dossier;
    int m_numero = 0;

    QString nouveau_pdf()
    {
        const QString chemin = m_dossier.filePath(QStringLiteral("doc%1.pdf").arg(++m_numero));
        plateforme::remplacer_cible_impression(chemin);
        return chemin;
    }

private slots:
    void initTestCase() { QVERIFY(m_dossier.isValid()); }
    void init() { nouveau_pdf(); }
    void cleanupTestCase() { plateforme::remplacer_cible_impression(QString()); }

    // One print from (3, 2): with line end the position goes to column 0 of
    // the next line; without, it moves right by the drawn width. Line feeds
    // draw nothing, take no width and do not move down.
    void avancement_data()
    {
        QTest::addColumn<QString>("texte");
        QTest::addColumn<bool>("fin_de_ligne");
        QTest::addColumn<QString>("dessine"); // what takes width on paper
        QTest::newRow("suite") << QStringLiteral("Bonjour") << false << QStringLiteral("Bonjour");
        QTest::newRow("avec fin de ligne") << QStringLiteral("Bonjour") << true << QStringLiteral("Bonjour");
        QTest::newRow("vide avec fin de ligne") << QString() << true << QString();
        QTest::newRow("vide sans fin de ligne") << QString() << false << QString();
        QTest::newRow("saut de ligne dans le texte") << QStringLiteral(".\n« ") << false << QStringLiteral(".« ");
        QTest::newRow("cr lf dans le texte") << QStringLiteral("a\r\nb") << false << QStringLiteral("ab");
        QTest::newRow("guillemets et accents") << QStringLiteral("« élève »") << false << QStringLiteral("« élève »");
    }
    void avancement()
    {
        QFETCH(QString, texte);
        QFETCH(bool, fin_de_ligne);
        QFETCH(QString, dessine);
        Imprimante imp;
        imp.definir_police(QStringLiteral("Arial"));
        imp.definir_taille(12);
        const double largeur = imp.largeur_texte(dessine);
        QCOMPARE(imp.largeur_texte(texte), largeur);
        if (!dessine.isEmpty())
            QVERIFY(largeur > 0.5);
        imp.position(3, 2);
        imp.imprimer(texte, fin_de_ligne);
        if (fin_de_ligne) {
            QCOMPARE(imp.x(), 0.0);
            QCOMPARE(imp.y(), 2 + imp.hauteur_ligne());
        } else {
            QCOMPARE(imp.x(), 3 + largeur);
            QCOMPARE(imp.y(), 2.0);
        }
        // An empty print leaves no mark in the record; anything else does,
        // as given, where it began.
        QCOMPARE(imp.journal().size(), texte.isEmpty() ? 0 : 1);
        if (!texte.isEmpty()) {
            const PieceImprimee &p = imp.journal().first();
            QCOMPARE(p.texte, texte);
            QCOMPARE(p.colonne, 3.0);
            QCOMPARE(p.ligne, 2.0);
            QCOMPARE(p.largeur, largeur);
            QCOMPARE(p.page, 1);
        }
        QVERIFY(imp.fin_document());
    }

    // Courier New (Liberation Mono) draws every character 0.6 em wide: at s
    // points a character is 0.6 s points, and a column is 6 points.
    void largeur_en_colonnes_data()
    {
        QTest::addColumn<double>("taille");
        QTest::addColumn<bool>("gras");
        QTest::addColumn<QString>("texte");
        QTest::newRow("12 points") << 12.0 << false << QStringLiteral("abcdefghij");
        QTest::newRow("8 points") << 8.0 << false << QStringLiteral("abcdefghij");
        QTest::newRow("24 points") << 24.0 << false << QStringLiteral("mot");
        QTest::newRow("gras") << 12.0 << true << QStringLiteral("_____");
    }
    void largeur_en_colonnes()
    {
        QFETCH(double, taille);
        QFETCH(bool, gras);
        QFETCH(QString, texte);
        Imprimante imp;
        imp.definir_police(QStringLiteral("Courier New"));
        imp.definir_taille(taille);
        imp.definir_gras(gras);
        const double attendu = texte.size() * 0.6 * taille / POINTS_PAR_COLONNE;
        QVERIFY2(qAbs(imp.largeur_texte(texte) - attendu) < 0.02 * attendu,
                 qPrintable(QStringLiteral("%1 au lieu de %2").arg(imp.largeur_texte(texte)).arg(attendu)));
    }

    // A printer starts on a fixed-pitch face at 10 points: narrow and wide
    // letters take the same room, so lines padded with blanks keep columns.
    void police_de_depart()
    {
        Imprimante imp;
        QCOMPARE(imp.police(), plateforme::police_chasse_fixe());
        QCOMPARE(imp.taille(), 10.0);
        QVERIFY(!imp.gras());
        const double attendu = 10 * 0.6 * 10 / POINTS_PAR_COLONNE;
        for (const QString &t : {QStringLiteral("iiiiiiiiii"), QStringLiteral("WWWWWWWWWW"), QStringLiteral("1 3 5 7 9 ")})
            QVERIFY2(qAbs(imp.largeur_texte(t) - attendu) < 0.02 * attendu,
                     qPrintable(QStringLiteral("%1: %2 au lieu de %3").arg(t).arg(imp.largeur_texte(t)).arg(attendu)));
    }

    // A line of a font is a little more than its size: 12 points is one row.
    void hauteur_de_ligne()
    {
        Imprimante imp;
        imp.definir_police(QStringLiteral("Arial"));
        imp.definir_taille(12);
        const double h12 = imp.hauteur_ligne();
        QVERIFY2(h12 >= 1.0 && h12 < 1.4, qPrintable(QString::number(h12)));
        imp.definir_taille(24);
        QVERIFY(qAbs(imp.hauteur_ligne() - 2 * h12) < 0.05);
        imp.definir_taille(0); // refused: the size stays
        QCOMPARE(imp.taille(), 24.0);
    }

    // The printable area of the PDF page in cells, and the width a layout
    // test may ask for (a page that is not a whole number of columns wide).
    void zone_imprimable_data()
    {
        QTest::addColumn<double>("demandee");
        QTest::addColumn<double>("largeur");
        QTest::addColumn<double>("tolerance");
        QTest::newRow("A4, marges d'un quart de pouce") << 0.0 << (210.0 - 2 * 6.35) / 25.4 * 12 << 0.05;
        QTest::newRow("90,5 colonnes") << 90.5 << 90.5 << 0.01;
        QTest::newRow("60 colonnes") << 60.0 << 60.0 << 0.01;
    }
    void zone_imprimable()
    {
        QFETCH(double, demandee);
        QFETCH(double, largeur);
        QFETCH(double, tolerance);
        plateforme::remplacer_largeur_imprimable(demandee);
        Imprimante imp;
        const double w = imp.largeur_imprimable();
        const double h = imp.hauteur_imprimable();
        plateforme::remplacer_largeur_imprimable(0);
        QVERIFY2(qAbs(w - largeur) < tolerance, qPrintable(QString::number(w)));
        QVERIFY(qAbs(h - (297.0 - 2 * 6.35) / 25.4 * 6) < 0.05);
    }

    // Name, size and bold go with every piece until changed again.
    void police_notee()
    {
        Imprimante imp;
        imp.definir_police(QStringLiteral("Arial"));
        imp.definir_taille(12);
        imp.position(1, 1);
        imp.imprimer(QStringLiteral("un"));
        imp.definir_police(QStringLiteral("Courier New"));
        imp.definir_taille(8);
        imp.definir_gras(true);
        imp.definir_x(1);
        imp.imprimer(QStringLiteral("deux"), false);
        imp.imprimer(QStringLiteral("trois"));
        imp.definir_police(QStringLiteral("  ")); // refused: the name stays
        QCOMPARE(imp.police(), QStringLiteral("Courier New"));
        QVERIFY(imp.fin_document());
        const auto &j = imp.journal();
        QCOMPARE(j.size(), 3);
        QCOMPARE(j[0].police, QStringLiteral("Arial"));
        QCOMPARE(j[0].taille, 12.0);
        QVERIFY(!j[0].gras);
        for (int i : {1, 2}) {
            QCOMPARE(j[i].police, QStringLiteral("Courier New"));
            QCOMPARE(j[i].taille, 8.0);
            QVERIFY(j[i].gras);
        }
        // "un" ended its line: "deux" is one 12-point line lower.
        QVERIFY(j[1].ligne > 2.0 && j[1].ligne < 2.4);
        QCOMPARE(j[2].colonne, 1 + j[1].largeur);
        const QStringList lignes = imp.journal_texte().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QCOMPARE(lignes.size(), 3);
        QCOMPARE(lignes[0], QStringLiteral("p1 l1 c1 Arial 12 |un|"));
        QVERIFY(lignes[1].startsWith(QStringLiteral("p1 l2.")));
        QVERIFY(lignes[1].endsWith(QStringLiteral(" c1 Courier New 8 gras |deux|")));
    }

    // A small document: pieces with and without line end, a font change and
    // a new page reach the PDF, each word where the record says.
    void document_pdf()
    {
        const QString chemin = nouveau_pdf();
        Imprimante imp;
        imp.definir_police(QStringLiteral("Arial"));
        imp.definir_taille(12);
        imp.position(5, 1);
        imp.imprimer(QStringLiteral("texte.txt"));
        imp.imprimer(QString(QChar('_')).repeated(20));
        imp.position(1, 5);
        imp.imprimer(QStringLiteral("Le"), false);
        imp.imprimer(QStringLiteral(" "), false);
        imp.imprimer(QStringLiteral("chat"), false);
        imp.position(1, 7);
        imp.definir_taille(8);
        imp.imprimer(QStringLiteral("Reconstitution"));
        imp.nouvelle_page();
        QCOMPARE(imp.x(), 0.0);
        QCOMPARE(imp.y(), 0.0);
        imp.definir_taille(12);
        imp.position(2, 3);
        imp.imprimer(QStringLiteral("suite"));
        QVERIFY(imp.fin_document());
        QCOMPARE(imp.etat(), Imprimante::Etat::Pret);
        QVERIFY(imp.message_erreur().isEmpty());
        QCOMPARE(imp.pages(), 2);
        QVERIFY(QFileInfo(chemin).size() > 0);
        QCOMPARE(pdf_lu::pages(chemin), 2);

        QCOMPARE(imp.journal().last().page, 2);
        QCOMPARE(imp.journal().first().page, 1);

        if (!pdf_lu::outil_disponible())
            QSKIP("pdftotext is not installed: the words on paper are not checked");
        QVERIFY(pdf_lu::texte(chemin, 1).contains(QStringLiteral("Reconstitution")));
        QVERIFY(!pdf_lu::texte(chemin, 1).contains(QStringLiteral("suite")));
        QVERIFY(pdf_lu::texte(chemin, 2).contains(QStringLiteral("suite")));
        const QList<pdf_lu::Mot> mots = pdf_lu::mots(chemin);
        for (const PieceImprimee &p : imp.journal()) {
            if (p.texte.trimmed().isEmpty() || p.texte.startsWith(QLatin1Char('_')))
                continue;
            const pdf_lu::Mot *trouve = nullptr;
            for (const pdf_lu::Mot &m : mots)
                if (m.texte == p.texte && m.page == p.page)
                    trouve = &m;
            QVERIFY2(trouve, qPrintable(p.texte));
            const double gauche = MARGE_PT + p.colonne * POINTS_PAR_COLONNE;
            const double haut = MARGE_PT + p.ligne * POINTS_PAR_LIGNE;
            QVERIFY2(qAbs(trouve->gauche - gauche) < 1.0,
                     qPrintable(QStringLiteral("%1: %2 au lieu de %3").arg(p.texte).arg(trouve->gauche).arg(gauche)));
            QVERIFY2(qAbs(trouve->haut - haut) < 2.0,
                     qPrintable(QStringLiteral("%1: %2 au lieu de %3").arg(p.texte).arg(trouve->haut).arg(haut)));
            // The drawn width is the one the position moved by.
            const double largeur = p.largeur * POINTS_PAR_COLONNE;
            QVERIFY2(qAbs((trouve->droite - trouve->gauche) - largeur) < 1.5, qPrintable(p.texte));
        }
    }

    // A page break right before the end leaves no empty page; a page break
    // between two outputs does not lose the first page.
    void saut_de_page_data()
    {
        QTest::addColumn<bool>("saut_avant_la_fin");
        QTest::addColumn<int>("sauts_entre");
        QTest::newRow("un seul saut, en fin") << true << 0;
        QTest::newRow("un saut entre deux textes") << false << 1;
        QTest::newRow("deux sauts entre, un en fin") << true << 2;
    }
    void saut_de_page()
    {
        QFETCH(bool, saut_avant_la_fin);
        QFETCH(int, sauts_entre);
        const QString chemin = nouveau_pdf();
        Imprimante imp;
        imp.imprimer(QStringLiteral("premier"));
        for (int i = 0; i < sauts_entre; ++i) {
            imp.nouvelle_page();
            imp.imprimer(QStringLiteral("page %1").arg(i + 2));
        }
        if (saut_avant_la_fin)
            imp.nouvelle_page();
        QVERIFY(imp.fin_document());
        QCOMPARE(imp.pages(), 1 + sauts_entre);
        QCOMPARE(pdf_lu::pages(chemin), 1 + sauts_entre);
    }

    // The record outlives the end of its document until the next one
    // begins; the end sends the position home and keeps the font; ending a
    // document that printed nothing writes nothing and is no failure.
    void cycle_du_document()
    {
        const QString vide = nouveau_pdf();
        Imprimante imp;
        QVERIFY(imp.fin_document());
        QVERIFY(!QFile::exists(vide));
        QCOMPARE(imp.pages(), 0);

        const QString premier = nouveau_pdf();
        imp.definir_police(QStringLiteral("Courier New"));
        imp.definir_taille(14);
        imp.position(4, 4);
        imp.imprimer(QStringLiteral("un"), false);
        QVERIFY(imp.fin_document());
        QVERIFY(QFile::exists(premier));
        QCOMPARE(imp.journal().size(), 1);
        QCOMPARE(imp.x(), 0.0);
        QCOMPARE(imp.y(), 0.0);
        QCOMPARE(imp.police(), QStringLiteral("Courier New"));
        QCOMPARE(imp.taille(), 14.0);

        // The next document goes to the target set meanwhile.
        const QString second = nouveau_pdf();
        imp.imprimer(QStringLiteral("deux"));
        QCOMPARE(imp.journal().size(), 1);
        QCOMPARE(imp.journal().first().texte, QStringLiteral("deux"));
        QVERIFY(imp.fin_document());
        QCOMPARE(pdf_lu::pages(second), 1);
    }

    // A document left open is sent when its printer goes.
    void fin_a_la_destruction()
    {
        const QString chemin = nouveau_pdf();
        {
            Imprimante imp;
            imp.imprimer(QStringLiteral("oublié"));
        }
        QCOMPARE(pdf_lu::pages(chemin), 1);
    }

    // Nowhere to print: every call still works and is recorded, and the end
    // of the document reports the failure with a French sentence.
    void echecs_data()
    {
        QTest::addColumn<QString>("cible");
        QTest::addColumn<int>("etat");
        QTest::addColumn<bool>("disponible");
        QTest::newRow("pdf dans un dossier absent")
            << QStringLiteral("/dossier-qui-n-existe-pas/x/doc.pdf") << int(Imprimante::Etat::Echec) << true;
        QTest::newRow("aucune imprimante") << QString() << int(Imprimante::Etat::AucuneImprimante) << false;
    }
    void echecs()
    {
        QFETCH(QString, cible);
        QFETCH(int, etat);
        QFETCH(bool, disponible);
        if (cible.isEmpty() && !QPrinterInfo::defaultPrinter().isNull())
            QSKIP("a printer is installed here: nothing is sent to it");
        plateforme::remplacer_cible_impression(cible);
        Imprimante imp;
        QCOMPARE(imp.disponible(), disponible);
        imp.definir_taille(12);
        QVERIFY(imp.largeur_imprimable() > 10);
        QVERIFY(imp.largeur_texte(QStringLiteral("mot")) > 0);
        imp.position(1, 1);
        imp.imprimer(QStringLiteral("Reconstitution"));
        imp.cercle(2, 7, 1.5);
        imp.nouvelle_page();
        imp.imprimer(QStringLiteral("suite"), false);
        QCOMPARE(int(imp.etat()), etat);
        QVERIFY(!imp.fin_document());
        QCOMPARE(int(imp.etat()), etat);
        QVERIFY(imp.message_erreur().contains(QStringLiteral("impr"), Qt::CaseInsensitive));
        QCOMPARE(imp.journal().size(), 3);
        QCOMPARE(imp.journal().last().page, 2);
        if (!cible.isEmpty())
            QVERIFY(!QFile::exists(cible));
        // The next document starts afresh once a target exists.
        nouveau_pdf();
        imp.imprimer(QStringLiteral("encore"));
        QVERIFY(imp.fin_document());
        QCOMPARE(imp.etat(), Imprimante::Etat::Pret);
        QVERIFY(imp.message_erreur().isEmpty());
    }

    // Circles and pictures are recorded too; a picture larger than the page
    // is shrunk to the printable area.
    void cercle_et_image_data()
    {
        QTest::addColumn<QSize>("pixels");
        QTest::addColumn<bool>("reduite");
        QTest::newRow("petite") << QSize(192, 96) << false;
        QTest::newRow("plus large que la page") << QSize(2000, 300) << true;
        QTest::newRow("plus haute que la page") << QSize(300, 3000) << true;
    }
    void cercle_et_image()
    {
        QFETCH(QSize, pixels);
        QFETCH(bool, reduite);
        const QString chemin = nouveau_pdf();
        Imprimante imp;
        imp.cercle(2, 7, 1.5);
        imp.position(3, 10);
        QImage image(pixels, QImage::Format_RGB32);
        image.fill(Qt::gray);
        imp.imprimer_image(image);
        QVERIFY(imp.fin_document());
        QCOMPARE(pdf_lu::pages(chemin), 1);
        QCOMPARE(imp.journal().size(), 2);
        const PieceImprimee &c = imp.journal()[0];
        QCOMPARE(c.genre, PieceImprimee::Cercle);
        QCOMPARE(c.colonne, 2.0);
        QCOMPARE(c.ligne, 7.0);
        QCOMPARE(c.largeur, 1.5);
        const PieceImprimee &i = imp.journal()[1];
        QCOMPARE(i.genre, PieceImprimee::Image);
        QCOMPARE(i.colonne, 3.0);
        QCOMPARE(i.ligne, 10.0);
        // 96 pixels an inch: 8 pixels a column, 16 a row.
        if (reduite) {
            QVERIFY(i.largeur < pixels.width() / 8.0);
            QVERIFY(qAbs(i.largeur / i.hauteur - (pixels.width() / 8.0) / (pixels.height() / 16.0)) < 0.01);
            Imprimante mesure;
            QVERIFY(i.colonne + i.largeur <= mesure.largeur_imprimable() + 0.01);
            QVERIFY(i.ligne + i.hauteur <= mesure.hauteur_imprimable() + 0.01);
        } else {
            QVERIFY(qAbs(i.largeur - pixels.width() / 8.0) < 0.01);
            QVERIFY(qAbs(i.hauteur - pixels.height() / 16.0) < 0.01);
        }
    }
};

QTEST_MAIN(TstImprimante)
#include "tst_imprimante.moc"
