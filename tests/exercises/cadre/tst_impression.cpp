// The printed body of a text: quotes, dashes, line breaks, the right
// margin and the blanks of the worksheets, read back from the printer's
// record of a PDF document.
#include "dialogue_imprime.h"

#include "core/segmentation.h"
#include "core/texte.h"
#include "exercises/cadre/impression.h"
#include "platform/imprimante.h"

#include <QTemporaryDir>
#include <QTest>

namespace {

struct Piece {
    QString texte;
    double colonne;
    double ligne;
    double largeur;
};

QList<Piece> pieces(const plateforme::Imprimante &imp)
{
    QList<Piece> l;
    for (const auto &p : imp.journal())
        l << Piece{p.texte, p.colonne, p.ligne, p.largeur};
    return l;
}

int trouver(const QList<Piece> &l, const QString &texte, int depuis = 0)
{
    for (int i = depuis; i < l.size(); ++i)
        if (l[i].texte == texte)
            return i;
    return -1;
}

const QChar og(0x00AB), fg(0x00BB);

} // namespace

class TestImpression : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dossier;
    plateforme::Imprimante *m_imp = nullptr;

private slots:
    void init()
    {
        plateforme::remplacer_cible_impression(m_dossier.filePath(QStringLiteral("page.pdf")));
        m_imp = new plateforme::Imprimante;
        m_imp->definir_police(QStringLiteral("Arial"));
        m_imp->definir_taille(12);
    }
    void cleanup()
    {
        QVERIFY(m_imp->fin_document());
        delete m_imp;
        plateforme::remplacer_cible_impression(QString());
        plateforme::remplacer_largeur_imprimable(0);
    }

    void cas_des_jetons_data()
    {
        QTest::addColumn<QString>("jeton");
        QTest::addColumn<int>("cas");
        QTest::addColumn<bool>("accroche");
        QTest::newRow("mot") << "chat" << 0 << false;
        QTest::newRow("virgule") << ", " << 0 << true;
        QTest::newRow("guillemet") << QString(" ") + og + " " << 1 << false;
        QTest::newRow("tiret") << " - " << 1 << false;
        QTest::newRow("fin de ligne puis ouvrant") << QString(".\n") + og + " " << 2 << true;
        QTest::newRow("ouvrant puis fin de ligne") << QString(" ") + og + "\n" << 3 << false;
        QTest::newRow("fin de ligne puis fermant") << QString("\n") + fg << 4 << false;
        QTest::newRow("fermant, fin de ligne, ouvrant") << QString(fg) + "\n" + og << 5 << false;
        QTest::newRow("fin de ligne puis tiret") << QString(".\n-") << 6 << true;
        QTest::newRow("apostrophe") << "'" << 0 << true;
        // A word that holds a straight apostrophe is a word: it moves.
        QTest::newRow("aujourd'hui") << "aujourd'hui" << 0 << false;
        QTest::newRow("presqu'") << "presqu'" << 0 << false;
        QTest::newRow("guillemet droit simple") << " '" << 0 << true;
    }
    void cas_des_jetons()
    {
        QFETCH(QString, jeton);
        QFETCH(int, cas);
        QFETCH(bool, accroche);
        QCOMPARE(cadre::cas_jeton(jeton), cas);
        QCOMPARE(cadre::jeton_accroche(jeton), accroche);
    }

    // Line breaks, quotes and dashes: where the token after them stands.
    void sauts_de_ligne_data()
    {
        QTest::addColumn<QStringList>("jetons");
        QTest::addColumn<QStringList>("attendu"); // "text@column,row" of the pieces printed
        QTest::newRow("point et fin de ligne") << QStringList{"Il", ".\n", "Elle"}
                                               << QStringList{"Il@1,6", ".\n@*,6", "Elle@1,8"};
        // A paragraph opens its line with its own mark, its word at column
        // 3 (further when the mark and its blank need more room); nothing
        // of it stays at the end of the line before.
        QTest::newRow("paragraphe entre guillemets")
            << QStringList{"Il", QString(".\n") + og + " ", "Viens"}
            << QStringList{"Il@1,6", ".@*,6", QString(og) + "@1,8", "Viens@3,8"};
        QTest::newRow("tiret de dialogue") << QStringList{"Il", ".\n-", "Oui"}
                                           << QStringList{"Il@1,6", ".@*,6", "-@1,8", "Oui@3,8"};
        QTest::newRow("tiret cadratin") << QStringList{"Il", QStringLiteral(". \n\u2014 "), "Oui"}
                                        << QStringList{"Il@1,6", ".@*,6", QStringLiteral("\u2014@1,8"), "Oui@*,8"};
        QTest::newRow("tiret demi-cadratin") << QStringList{"Il", QStringLiteral(". \n\u2013 "), "Oui"}
                                             << QStringList{"Il@1,6", ".@*,6", QStringLiteral("\u2013@1,8"), "Oui@3,8"};
        QTest::newRow("fin de citation puis tiret")
            << QStringList{"Viens", QString(" ! ") + fg + QStringLiteral("\n\u2014 "), "Oui"}
            << QStringList{"Viens@1,6", QString(" ! ") + fg + "@*,6", QStringLiteral("\u2014@1,8"), "Oui@*,8"};
        QTest::newRow("guillemet apres un titre sans point")
            << QStringList{"Titre", QString("\n") + og + " ", "Oui"}
            << QStringList{"Titre@1,6", QString(og) + "@1,8", "Oui@3,8"};
        QTest::newRow("fermant, ligne, ouvrant") << QStringList{"Il", QString(fg) + "\n" + og, "Non"}
                                                 << QStringList{"Il@1,6", QString(fg) + "@*,6", QString(og) + "@1,8",
                                                                "Non@3,8"};
        QTest::newRow("ouvrant puis fin de ligne")
            << QStringList{"dit", QString(" ") + og + "\n", "Oui"}
            << QStringList{"dit@1,6", QString(og) + "@1,8", "Oui@3,8"};
        QTest::newRow("fermant puis fin de ligne") << QStringList{"Non", QString(" ") + fg + "\n", "Il"}
                                                   << QStringList{"Non@1,6", QString(" ") + fg + "\n@*,6", "Il@1,8"};
        QTest::newRow("ligne vide sans ligne de plus") << QStringList{"Fin", ".\n\n", "Puis"}
                                                       << QStringList{"Fin@1,6", ".\n\n@*,6", "Puis@1,8"};
    }
    void sauts_de_ligne()
    {
        QFETCH(QStringList, jetons);
        QFETCH(QStringList, attendu);
        cadre::imprimer_corps_texte(*m_imp, jetons, 6);
        const auto l = pieces(*m_imp);
        QStringList obtenu;
        for (int i = 0; i < l.size(); ++i) {
            // Columns 0, 1 and 3 are set by the layout; others follow drawn widths.
            const double c = l[i].colonne;
            const bool fixe = c == 0 || c == 1 || c == 3;
            obtenu << l[i].texte + "@" + (fixe ? QString::number(c) : QStringLiteral("*")) + ","
                          + QString::number(l[i].ligne);
        }
        QCOMPARE(obtenu, attendu);
    }

    // A word that would reach W - 5 goes to column 1 two rows lower; single
    // spaces and attached separators stay on their line.
    void marge_droite()
    {
        QStringList jetons;
        for (int i = 0; i < 60; ++i)
            jetons << QStringLiteral("abcdef") << (i % 5 == 4 ? QStringLiteral(", ") : QStringLiteral(" "));
        cadre::imprimer_corps_texte(*m_imp, jetons, 6);
        const double W = m_imp->largeur_imprimable();
        const auto l = pieces(*m_imp);
        QCOMPARE(l.size(), jetons.size());
        int lignes = 1;
        for (int i = 1; i < l.size(); ++i) {
            if (l[i].ligne != l[i - 1].ligne) {
                ++lignes;
                QCOMPARE(l[i].ligne, l[i - 1].ligne + 2);
                QCOMPARE(l[i].texte, QStringLiteral("abcdef"));
                QCOMPARE(l[i].colonne, 1.0);
                // moved because it would have reached the margin
                QVERIFY(l[i - 1].colonne + l[i - 1].largeur + 6 >= W - 5);
            } else if (l[i].texte == QLatin1String("abcdef")) {
                QVERIFY(l[i].colonne + 6 < W - 5);
            }
        }
        QVERIFY(lignes > 2);
    }

    // An attached separator with a quote at the margin: the comma ends the
    // line, the quote starts the next at column 0, the word follows at 3.
    void coupure_cas_1()
    {
        const double W = m_imp->largeur_imprimable();
        QString long_mot;
        while (1 + m_imp->largeur_texte(long_mot + "m") < W - 9)
            long_mot += "m";
        long_mot += "m";
        const QString sep = QStringLiteral(", ") + og + " ";
        cadre::imprimer_corps_texte(*m_imp, {long_mot, sep, "Bonjour"}, 6);
        const auto l = pieces(*m_imp);
        QCOMPARE(l.size(), 4);
        QCOMPARE(l[1].texte, QStringLiteral(","));
        QCOMPARE(l[1].ligne, 6.0);
        QCOMPARE(l[2].texte, QString(og) + " ");
        QCOMPARE(l[2].colonne, 0.0);
        QCOMPARE(l[2].ligne, 8.0);
        QCOMPARE(l[3].texte, QStringLiteral("Bonjour"));
        QCOMPARE(l[3].colonne, 3.0);
        QCOMPARE(l[3].ligne, 8.0);
    }

    // A dialogue as a class reads it, at the page's width and on a narrow
    // page: every paragraph starts its line with its own mark, the word at
    // column 3; no mark is parted from its word at a line's end or start;
    // every character of the text shows once, in order.
    void dialogue_data()
    {
        QTest::addColumn<double>("largeur"); // printable width in columns, 0 for the page's own
        QTest::addColumn<int>("pages");      // narrow, the body goes on over the next page
        QTest::newRow("page") << 0.0 << 1;
        QTest::newRow("page etroite") << 40.0 << 2;
        QTest::newRow("page tres etroite") << 31.0 << 3;
    }
    void dialogue()
    {
        QFETCH(double, largeur);
        QFETCH(int, pages);
        plateforme::remplacer_largeur_imprimable(largeur);
        const QString texte = core::normaliser_espaces(essai::dialogue_pluie());
        const QStringList jetons = core::decouper_texte(texte, 1).elements;
        cadre::imprimer_corps_texte(*m_imp, jetons, 6);
        const double W = m_imp->largeur_imprimable();
        if (largeur > 0)
            QCOMPARE(W, largeur);
        const auto lignes = essai::lignes_du_corps(m_imp->journal(), 0);
        const QStringList fautes = essai::fautes_du_corps(jetons, lignes, 6, *m_imp);
        QVERIFY(essai::sans_fautes(fautes));
        // The marks print as themselves, one a paragraph they open.
        const QStringList paragraphes = texte.split(QStringLiteral("\r\n"));
        for (QChar marque : {og, QChar(0x2014), QChar(0x2013)}) {
            int ouverts = 0, imprimes = 0;
            for (const QString &p : paragraphes)
                ouverts += p.startsWith(marque);
            for (const auto &l : lignes)
                imprimes += l.pieces.first().texte == QString(marque) && l.pieces.first().colonne == 1;
            QVERIFY(ouverts >= 4);
            QCOMPARE(imprimes, ouverts);
        }
        QVERIFY(lignes.size() > paragraphes.size()); // long paragraphs wrap
        QCOMPARE(lignes.last().page, pages);
    }

    // A mark and its word at the right margin: whatever the words before
    // them (one column more each time), they never part, and at the margin
    // they go to the next line together.
    void marques_a_la_marge_data()
    {
        QTest::addColumn<QString>("fin");    // the text after the words that fill the line
        QTest::addColumn<QString>("ligne");  // what a line then starts with
        QTest::newRow("l’ et son mot") << QStringLiteral(" l\u2019agneau boit.") << QStringLiteral("l\u2019agneau");
        QTest::newRow("l' et son mot") << QStringLiteral(" l'agneau boit.") << QStringLiteral("l' agneau");
        QTest::newRow("d’ et un nom") << QStringLiteral(" d\u2019Anne dort.") << QStringLiteral("d\u2019Anne");
        QTest::newRow("« et son mot") << QStringLiteral(" \u00ab Viens ici \u00bb.") << QStringLiteral("\u00ab Viens");
        QTest::newRow("» et son mot") << QStringLiteral(" \u00ab oui \u00bb et non.") << QStringLiteral("\u00ab oui \u00bb");
        QTest::newRow("? » et leur mot") << QStringLiteral(" viens ? \u00bb dit Anne.") << QStringLiteral("viens ? \u00bb");
        QTest::newRow("… et son mot") << QStringLiteral(" plus\u2026 mais rien.") << QStringLiteral("plus\u2026");
        QTest::newRow("virgule et son mot") << QStringLiteral(" Paul, viens.") << QStringLiteral("Paul,");
    }
    void marques_a_la_marge()
    {
        QFETCH(QString, fin);
        QFETCH(QString, ligne);
        const double W = m_imp->largeur_imprimable();
        bool vu = false;
        // " i" takes about one column: from well before the margin to past it.
        for (int n = int(W) - 40; n < int(W); ++n) {
            const QString texte = QStringLiteral("Il") + QStringLiteral(" i").repeated(n) + fin;
            const QStringList jetons = core::decouper_texte(texte, 1).elements;
            const int debut = m_imp->journal().size(); // one text over the other in one document
            cadre::imprimer_corps_texte(*m_imp, jetons, 6);
            const auto lignes = essai::lignes_du_corps(m_imp->journal(), debut);
            QVERIFY2(essai::sans_fautes(essai::fautes_du_corps(jetons, lignes, 6, *m_imp)), qPrintable(texte));
            for (const auto &l : lignes.mid(1))
                vu = vu || (l.texte().startsWith(ligne) && l.pieces.first().colonne <= 1);
        }
        QVERIFY(vu);
    }

    void blancs_data()
    {
        QTest::addColumn<int>("genre");
        QTest::addColumn<QString>("mots_caches");
        QTest::addColumn<QList<int>>("indices");
        QTest::addColumn<QStringList>("attendu");
        QTest::addColumn<QStringList>("otes");
        const QStringList jetons{"Le", " ", "chat", " ", "dort", " ", "chat", "."};
        QTest::newRow("closure en ordre") << int(cadre::RegleBlancs::etiquettes) << QString()
                                          << QList<int>{4, 6, -1, -1, -1}
                                          << QStringList{"Le", " ", "chat", " ", "____", " ", "____", "."}
                                          << QStringList{"chat, ", "dort, "};
        QTest::newRow("etiquette hors ordre") << int(cadre::RegleBlancs::etiquettes) << QString()
                                              << QList<int>{6, 2}
                                              << QStringList{"Le", " ", "chat", " ", "dort", " ", "____", "."}
                                              << QStringList{"chat, "};
        QTest::newRow("reconstitution 1.3") << int(cadre::RegleBlancs::reconstitution) << QString(" chat dort ")
                                            << QList<int>{}
                                            << QStringList{"Le", " ", "_____", " ", "_____", " ", "_____", "."}
                                            << QStringList{"chat, ", "chat, ", "dort, "};
        QTest::newRow("texte sans blancs") << int(cadre::RegleBlancs::aucune) << QString() << QList<int>{} << jetons
                                           << QStringList{};
    }
    void blancs()
    {
        QFETCH(int, genre);
        QFETCH(QString, mots_caches);
        QFETCH(QList<int>, indices);
        QFETCH(QStringList, attendu);
        QFETCH(QStringList, otes);
        cadre::RegleBlancs r;
        r.genre = cadre::RegleBlancs::Genre(genre);
        r.mots_caches = mots_caches;
        r.indices = indices;
        r.capacite = 10;
        QStringList liste;
        const int n = cadre::imprimer_corps_texte(*m_imp, {"Le", " ", "chat", " ", "dort", " ", "chat", "."}, 6, r,
                                                  &liste);
        QStringList obtenu;
        for (const auto &p : pieces(*m_imp))
            obtenu << p.texte;
        QCOMPARE(obtenu, attendu);
        QCOMPARE(liste, otes);
        QCOMPARE(n, otes.size());
    }

    // The list of removed words reads as in a dictionary: accented words
    // stand with their letter, capitals among the others.
    void mots_otes_en_ordre_francais()
    {
        cadre::RegleBlancs r;
        r.genre = cadre::RegleBlancs::reconstitution;
        r.mots_caches = QStringLiteral(" zèbre été Arbre école ");
        QStringList liste;
        cadre::imprimer_corps_texte(*m_imp, {QStringLiteral("zèbre"), " ", QStringLiteral("été"), " ", "Arbre", " ",
                                             QStringLiteral("école"), "."},
                                    6, r, &liste);
        QCOMPARE(liste, (QStringList{"Arbre, ", QStringLiteral("école, "), QStringLiteral("été, "),
                                     QStringLiteral("zèbre, ")}));
    }

    void longueur_reconstitution_data()
    {
        QTest::addColumn<int>("lettres");
        QTest::addColumn<int>("blancs");
        QTest::newRow("4") << 4 << 5;
        QTest::newRow("5") << 5 << 6;
        QTest::newRow("6") << 6 << 8;
        QTest::newRow("10") << 10 << 13;
        QTest::newRow("15") << 15 << 20;
    }
    void longueur_reconstitution()
    {
        QFETCH(int, lettres);
        QFETCH(int, blancs);
        const QString mot(lettres, u'a');
        cadre::RegleBlancs r;
        r.genre = cadre::RegleBlancs::reconstitution;
        r.mots_caches = " " + mot + " ";
        cadre::imprimer_corps_texte(*m_imp, {mot}, 6, r);
        QCOMPARE(m_imp->journal().value(0).texte, QString(blancs, u'_'));
    }

    void trait()
    {
        cadre::imprimer_trait(*m_imp);
        QCOMPARE(m_imp->journal().value(0).texte.size(), int(std::nearbyint(m_imp->largeur_imprimable())));
        QCOMPARE(m_imp->x(), 0.0);
    }
};

QTEST_MAIN(TestImpression)
#include "tst_impression.moc"
