// The fourteen exercise help windows: sizes, places, colours and texts.
#include "core/demarrage.h"
#include "core/etat.h"
#include "platform/ecran.h"
#include "ponctuation_lignes.h"
#include "teacher_dialogs/aides_exercices.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

// Qt Test case for fenetre_aide. It checks each help window against a table of expected names,
// twip geometry, texts and colours at two scale factors. It also checks that punctuation stays
// with its word at line ends, which numbers have no help, and which actions close the window.
class TestAidesExercices : public QObject
{
    Q_OBJECT
private slots:
    // Resets the global state and loads the interface texts before any row reads them. The screen
    // is fixed at 15360 x 11520 twips (1024 x 768 pixels at 15 twips a pixel) so that the centring
    // check has a known width.
    void initTestCase()
    {
        core::reinitialiser_etat();
        core::textes_interface(core::etat());
        plateforme::remplacer_taille_ecran_twips(QSize(15360, 11520));
    }
    // The texts and the screen of the other tests, whatever a test changed.
    void cleanup()
    {
        core::textes_interface(core::etat());
        plateforme::remplacer_taille_ecran_twips(QSize(15360, 11520));
    }

    // Each row gives a help number and its expected name, then a size and rectangles in twips at
    // factor 1. fenetres scales these for every factor it tries. Texts are read from core::etat()
    // after textes_interface, so rows compare against the strings the state holds rather than
    // literals.
    void fenetres_data()
    {
        QTest::addColumn<int>("numero");
        QTest::addColumn<QString>("nom");
        QTest::addColumn<QSize>("taille");      // twips at factor 1
        QTest::addColumn<QRect>("etiquette1");  // twips
        QTest::addColumn<QRect>("bouton");      // twips
        QTest::addColumn<QString>("texte1");
        QTest::addColumn<QString>("texte2");    // empty: no second label
        QTest::addColumn<QString>("legende");
        QTest::addColumn<QColor>("fond");
        QTest::addColumn<QColor>("fond_bouton");
        const core::Etat &e = core::etat();
        // Pairs of window and button backgrounds. Rows 4 to 7 use white b with a, rows 12, 13 and
        // 15 use c with a, and the rest use a with a2.
        const QColor a(217, 239, 34), a2(154, 216, 43), b(255, 255, 255), c(255, 233, 10);
        QTest::newRow("closure") << 1 << "closure_aide" << QSize(5625, 2320) << QRect(180, 120, 5055, 1935)
                                 << QRect(4965, 1680, 495, 375) << e.txt_dans_cet_exercice_mots_manquants << QString()
                                 << "OK" << a << a2;
        QTest::newRow("reconstitution") << 2 << "recons_aide" << QSize(5730, 2055) << QRect(228, 60, 5220, 960)
                                        << QRect(5025, 1590, 540, 315) << e.txt_vous_devez_reconstituer_le_texte
                                        << e.txt_les_mots_acceptes_sont_affiches << "OK" << a << a2;
        QTest::newRow("mots outils") << 3 << "outils_aide" << QSize(5295, 1770) << QRect(195, 120, 4830, 1005)
                                     << QRect(4485, 1110, 510, 375) << e.txt_dans_cet_exercice_mots_outils
                                     << QString() << "OK" << a << a2;
        QTest::newRow("mots eclairs") << 4 << "flash_aide" << QSize(5730, 2520) << QRect(90, 90, 5430, 1305)
                                      << QRect(4935, 1920, 555, 360) << e.txt_vous_allez_travailler_la_lecture
                                      << e.txt_en_cas_d_echec << "OK" << b << a;
        QTest::newRow("phrase melangee") << 5 << "phrmel_aide" << QSize(5445, 1680) << QRect(105, 90, 5010, 1365)
                                         << QRect(4605, 990, 570, 405) << e.txt_les_mots_d_une_phrase << QString()
                                         << "OK" << b << a;
        QTest::newRow("phrase incomplete") << 6 << "phrinc_aide" << QSize(5625, 1575) << QRect(120, 135, 5235, 900)
                                           << QRect(4650, 960, 645, 360)
                                           << e.txt_une_phrase_incomplete_est_affichee << QString() << "OK" << b << a;
        QTest::newRow("sans espaces") << 7 << "phresp_aide" << QSize(5385, 2100) << QRect(180, 105, 4935, 1665)
                                      << QRect(4440, 1440, 675, 375) << e.txt_une_phrase_est_affichee << QString()
                                      << "OK" << b << a;
        QTest::newRow("lecture rapide") << 8 << "vit_aide" << QSize(5730, 1620) << QRect(180, 120, 5235, 1245)
                                        << QRect(4665, 960, 660, 405) << e.txt_un_mot_est_affiche << QString() << "OK"
                                        << a << a2;
        QTest::newRow("mots identiques") << 9 << "motid_aide" << QSize(5460, 1515) << QRect(180, 135, 4965, 765)
                                         << QRect(4425, 795, 735, 390) << e.txt_dans_cet_exercice_un_mot << QString()
                                         << "OK" << a << a2;
        QTest::newRow("intrus") << 10 << "intr_aide" << QSize(6105, 1755) << QRect(135, 105, 5775, 1185)
                                << QRect(5160, 1080, 675, 360) << e.txt_trois_listes_de_mots << QString() << "OK" << a
                                << a2;
        QTest::newRow("ordre alphabetique") << 11 << "ordalph_aide" << QSize(5700, 1410) << QRect(135, 120, 5295, 1185)
                                            << QRect(4800, 960, 630, 330) << e.txt_une_serie_de_mots << QString()
                                            << "OK" << a << a2;
        QTest::newRow("memory mots") << 12 << "mem_aide" << QSize(5250, 1830) << QRect(165, 120, 4845, 1455)
                                     << QRect(4464, 1200, 600, 360) << e.txt_des_cartes_retournees << QString()
                                     << "OK" << c << a;
        // Numbers 12 and 13 share the name mem_aide and an identical layout and text, so both are
        // expected to open the same window.
        QTest::newRow("memory images") << 13 << "mem_aide" << QSize(5250, 1830) << QRect(165, 120, 4845, 1455)
                                       << QRect(4464, 1200, 600, 360) << e.txt_des_cartes_retournees << QString()
                                       << "OK" << c << a;
        // The numbering jumps from 13 to 15; 14 is checked as having no help in quiz_sans_aide.
        // The captions "ok" here and "Ok" in the next row differ from the others' "OK", and
        // QCOMPARE is case-sensitive, so the casing is part of what is expected.
        QTest::newRow("texte melange") << 15 << "texte_mel_aide" << QSize(5475, 1605) << QRect(105, 90, 4905, 1245)
                                       << QRect(4680, 1080, 480, 312) << e.txt_des_phrases_du_texte << QString()
                                       << "ok" << c << a;
        QTest::newRow("texte a corriger") << 16 << "erreur_aide" << QSize(5430, 1785) << QRect(120, 150, 4935, 1230)
                                          << QRect(4620, 1080, 600, 420) << e.txt_un_texte_est_affiche << QString()
                                          << "Ok" << a << a2;
    }

    void fenetres()
    {
        QFETCH(int, numero);
        QFETCH(QString, nom);
        QFETCH(QSize, taille);
        QFETCH(QRect, etiquette1);
        QFETCH(QRect, bouton);
        QFETCH(QString, texte1);
        QFETCH(QString, texte2);
        QFETCH(QString, legende);
        QFETCH(QColor, fond);
        QFETCH(QColor, fond_bouton);
        // Each pass sets the factor and the interface font before the window is built, so the
        // window's size, geometry and fonts are checked at that factor.
        for (double s : {1.0, 1.5}) {
            core::etat().facteur_echelle = s;
            core::etat().police_ecran = QStringLiteral("Liberation Serif");
            fenetre_aide f(numero);
            // The name is checked through the static lookup and through the window itself, so the
            // two must agree for every number.
            QCOMPARE(aides::nom_aide(numero), nom);
            QCOMPARE(f.nom(), nom);
            // The expected pixel size converts each twip dimension separately with core::px at
            // factor s. For example, closure converts 5625 and 2320 twips.
            QCOMPARE(f.size(), QSize(core::px(taille.width(), s), core::px(taille.height(), s)));
            // Converts x, y, width and height one by one, so the rounding applies to each stored
            // value and never to a computed right or bottom edge.
            auto geometrie = [s](const QRect &r) {
                return QRect(core::px(r.x(), s), core::px(r.y(), s), core::px(r.width(), s), core::px(r.height(), s));
            };
            QCOMPARE(f.Etiquette1->geometry(), geometrie(etiquette1));
            QCOMPARE(f.Commande1->geometry(), geometrie(bouton));
            // The texts as they are, their punctuation kept with its word.
            QCOMPARE(f.Etiquette1->text(), texte1);
            QVERIFY(!f.Etiquette1->text().isEmpty());
            // A second label must exist exactly when the row gives a second text, which is the
            // case only for rows 2 and 4.
            QCOMPARE(f.Etiquette2 != nullptr, !texte2.isEmpty());
            if (f.Etiquette2)
                QCOMPARE(f.Etiquette2->text(), texte2);
            QCOMPARE(f.Commande1->text(), legende);
            QVERIFY(f.Commande1->font().bold());
            QCOMPARE(f.Etiquette1->font().family(), QStringLiteral("Liberation Serif"));
            // The 9-point label font scales linearly with the factor: 9 at 1.0 and 13.5 at 1.5.
            // Both values are exact in a double, so the exact comparison holds.
            QCOMPARE(f.Etiquette1->font().pointSizeF(), 9 * s);
            QCOMPARE(f.fond(), fond);
            QCOMPARE(f.fond_bouton(), fond_bouton);
            // Centred on the screen (1024 x 768 pixels).
            QCOMPARE(f.x(), core::px(core::bord_centre(15360, plateforme::pixels_en_twips(f.width()))));
            // The exercise menu's colour is set over the scheme's.
            f.definir_fond(aides::couleur_menu());
            // definir_fond replaces the scheme background whatever the row gave, so every help
            // ends with the menu colour, which has the same value as a.
            QCOMPARE(f.fond(), QColor(217, 239, 34));
        }
    }

    // The help texts keep their French punctuation with its word on every
    // screen: where the blank before ? ! : ; » or after « comes to the end
    // of a line, the mark shows with its word. The help of the sentence
    // rebuilding, whose window shows two texts, and of the same words.
    void ponctuation_data()
    {
        QTest::addColumn<int>("numero");
        QTest::addColumn<int>("etiquette"); // 1 or 2
        // Adds the columns that ponctuation needs, then turns the three labels into rows: help 2
        // label 1, help 2 label 2 and help 9 label 1. Each row's lambda writes its own number and
        // label index.
        ponctuation::colonnes();
        QList<ponctuation::Libelle> textes;
        for (auto [numero, etiquette] : {std::pair{2, 1}, {2, 2}, {9, 1}})
            textes << ponctuation::Libelle{QStringLiteral("%1, texte %2").arg(numero).arg(etiquette),
                                           [numero = numero, etiquette = etiquette](QTestData &d) {
                                               d << numero << etiquette;
                                           }};
        ponctuation::ajouter_lignes(textes);
    }
    void ponctuation()
    {
        QFETCH(int, numero);
        QFETCH(int, etiquette);
        // The current row's line end and punctuation mark come from ponctuation::ligne().
        const auto [ecran, fin, marque] = ponctuation::ligne();
        core::Etat &e = core::etat();
        // A reference into the state string that the chosen label shows. Assigning to it below
        // changes what the next window built from the state displays.
        QString &part = numero == 9 ? e.txt_dans_cet_exercice_un_mot
                        : etiquette == 1 ? e.txt_vous_devez_reconstituer_le_texte
                                         : e.txt_les_mots_acceptes_sont_affiches;
        QString texte;
        {
            // A first window is built only to lend the target label's font and text width, so the
            // built text fits that label's lines. The window is destroyed at the end of the block,
            // before the state text changes.
            fenetre_aide modele(numero);
            QLabel *l = etiquette == 1 ? modele.Etiquette1 : modele.Etiquette2;
            texte = ponctuation::texte_a_la_limite(
                QStringLiteral("Dans"),
                QStringLiteral("cet exercice tu cliques sur le mot de la liste qui est le même que le mot encadré "
                               "en haut de la fenêtre et tu regardes bien chaque lettre car les mots de la liste se "
                               "ressemblent beaucoup et un seul est tout à fait le même que celui du haut")
                    .split(u' '),
                fin, marque, l->font(), ponctuation::largeur_texte(l), l);
        }
        QVERIFY(!texte.isEmpty());
        part = texte;
        // A second window is built after the state text is replaced, so its label carries the new
        // text. constat returns an empty string when the mark stays with its word, and otherwise a
        // description that QVERIFY2 prints.
        fenetre_aide f(numero);
        QLabel *l = etiquette == 1 ? f.Etiquette1 : f.Etiquette2;
        const QString constat = ponctuation::constat(l, texte, marque);
        QVERIFY2(constat.isEmpty(), qPrintable(constat));
    }

    void quiz_sans_aide()
    {
        // 0, 14 and 17 are numbers absent from the table, and nom_aide must give an empty name for
        // each of them.
        for (int n : {0, 14, 17})
            QVERIFY(aides::nom_aide(n).isEmpty());
    }

    // The window ignores Escape and the window manager's close; OK closes it.
    void seul_ok_ferme()
    {
        // Factor 1 is set here because fenetres leaves 1.5 in the state, and cleanup resets only
        // the texts and the screen.
        core::etat().facteur_echelle = 1;
        fenetre_aide f(1);
        f.show();
        QTest::keyClick(&f, Qt::Key_Escape);
        QVERIFY(f.isVisible());
        // close() is called, yet the window stays visible, so the window refuses the close event.
        f.close();
        QVERIFY(f.isVisible());
        f.Commande1->click();
        QVERIFY(!f.isVisible());
        // OK accepts the dialog rather than rejecting it.
        QCOMPARE(f.result(), int(QDialog::Accepted));
    }
};

// QTEST_MAIN creates the application and runs every private slot. The moc include supplies the
// meta-object code for the Q_OBJECT class defined in this source file.
QTEST_MAIN(TestAidesExercices)
#include "tst_aides_exercices.moc"
