// The odd-word-out rules without the window: the pools, the draw of a
// grid, the list files and their fallback, judging, the clock, the marks
// and speeds of the end, and the worksheet.
#include "dialogues_factices.h"
#include "outils_listes.h"
#include "pdf_lu.h"

#include "core/fenetres.h"
#include "core/horloge.h"
#include "core/listes_integrees.h"
#include "core/textes_interface.h"
#include "exercises/lists_games/intrus.h"
#include "platform/imprimante.h"

#include <QTest>

using listes::Intrus;

namespace {

// A theme line as the authoring utility writes it: two blanks, the name,
// its words, a final blank.
QString ligne_theme(int t, int mots = 12)
{
    // Builds one theme line. For t = 2 and mots = 3 it gives "  theme2 t2m1 t2m2 t2m3 ", so every
    // word is unique and names its theme and rank.
    QString l = QStringLiteral("  theme%1").arg(t);
    for (int k = 1; k <= mots; ++k)
        l += QStringLiteral(" t%1m%2").arg(t).arg(k);
    return l + QStringLiteral(" ");
}

// Returns n such lines for themes 1 to n, each with the same word count. Tests write these to a
// list file to hit the accepted and refused line counts.
QStringList fichier_themes(int n, int mots = 12)
{
    QStringList l;
    for (int t = 1; t <= n; ++t)
        l << ligne_theme(t, mots);
    return l;
}

} // namespace

// The slots share the global state from core::etat() and the replaceable random source. Each test
// sets these up itself, and init and cleanup reset them around it.
class TestIntrus : public QObject
{
    Q_OBJECT
private slots:
    void init() { preparer_etat(); }
    // Runs after each test. Clearing the print target keeps the PDF path set by feuille_imprimee
    // from reaching later tests.
    void cleanup()
    {
        remettre_seams();
        plateforme::remplacer_cible_impression(QString());
    }

    // Draws of 0 take the first entry of each pool: themes 1 to 4, odd-word
    // rows 1 to 3, words 1 to 10 of each column.
    void grille_tirages_nuls()
    {
        DialoguesFactices d;
        core::remplacer_hasard([] { return 0.0; });
        Intrus x;
        x.charger();
        // The built-in themes load with no message box.
        QVERIFY(d.journal.isEmpty());
        for (int k = 0; k < 4; ++k)
            QCOMPARE(x.theme_manche(k), k + 1);
        const auto &e = core::etat();
        // With every draw at 0 the fourth drawn theme gives the odd words. Column k takes its
        // words from theme k + 1.
        const QStringList intrus = listes::mots_theme(e.themes_intrus[4]);
        for (int k = 0; k < 3; ++k) {
            QCOMPARE(x.rang_intrus(k), k + 1);
            const QStringList mots = listes::mots_theme(e.themes_intrus[k + 1]);
            QCOMPARE(x.theme_colonne(k), mots[0]);
            QCOMPARE(x.mot_intrus(k), intrus[k + 1]);
            for (int i = 0; i < 10; ++i) {
                // The odd word takes the place of a column word, so the later rows keep their own
                // words. In column 0, row 0 shows mots[1], row 1 shows intrus[1] and row 2 shows
                // mots[3].
                const QString attendu = i == k + 1 ? intrus[k + 1] : mots[i + 1];
                QCOMPARE(x.cellule(k, i), QStringLiteral(" ") + attendu + QStringLiteral(" "));
                // Colour 15 is the state of a cell that has not been judged.
                QCOMPARE(x.couleur(k, i), 15);
            }
        }
        // the word numbers start at 1: the theme name is never shown
        QCOMPARE(x.manches(), int64_t(1));
    }

    // The last entry of a pool is never drawn while others remain.
    void pioches_data()
    {
        QTest::addColumn<int>("niveau");
        QTest::addColumn<int>("premier");
        QTest::addColumn<int>("dernier_tire");
        // With draws near 1 the first round takes the easy pool's entry 20 and the hard pool's
        // entry 40. These are the highest entries still allowed while others remain.
        QTest::newRow("facile") << int(Intrus::Niveau::facile) << 1 << 20;
        QTest::newRow("difficile") << int(Intrus::Niveau::difficile) << 22 << 40;
    }
    void pioches()
    {
        QFETCH(int, niveau);
        QFETCH(int, premier);
        QFETCH(int, dernier_tire);
        DialoguesFactices d;
        core::remplacer_hasard([] { return 0.99999; });
        Intrus x;
        x.charger();
        x.choisir_niveau(Intrus::Niveau(niveau));
        QCOMPARE(x.pioche().first(), premier);
        // The second round takes the entry just below, so the first draw was taken out of the
        // pool.
        QCOMPARE(x.theme_manche(0), dernier_tire);
        QCOMPARE(x.theme_manche(1), dernier_tire - 1);
        // Choosing a level after loading starts a new grid, which raises the round count to 2.
        QCOMPARE(x.manches(), int64_t(2));
        // A draw near 1 puts the odd word in row 9, the last of the ten rows.
        QCOMPARE(x.rang_intrus(0), 9);
        // Puts back the default random source so later tests are not tied to 0.99999.
        core::remplacer_hasard(nullptr);
    }

    void tirer_mots_theme_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<double>("r");
        QTest::addColumn<QList<int>>("numeros");
        // r = 0 always takes the lowest number left and r near 1 the highest. The numbers run from
        // 1, so entry 0 is never taken.
        QTest::newRow("11 items, r = 0") << 11 << 0.0 << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
        QTest::newRow("11 items, r ~ 1") << 11 << 0.99999 << QList<int>{10, 9, 8, 7, 6, 5, 4, 3, 2, 1};
        // With 60 items the highest number drawn is 40, so only the first 40 words of a long theme
        // can be drawn.
        QTest::newRow("60 items: 40 words at most") << 60 << 0.99999 << QList<int>{40, 39, 38, 37, 36, 35, 34, 33, 32, 31};
    }
    void tirer_mots_theme()
    {
        QFETCH(int, n);
        QFETCH(double, r);
        QFETCH(QList<int>, numeros);
        core::remplacer_hasard([r] { return r; });
        const auto t = listes::tirer_mots_theme(n);
        core::remplacer_hasard(nullptr);
        QCOMPARE(QList<int>(t.begin(), t.end()), numeros);
    }

    void fichiers_de_themes_data()
    {
        QTest::addColumn<QStringList>("lignes");
        QTest::addColumn<bool>("accepte");
        // A file is accepted only with 4 to 43 lines, with each theme long enough to give ten
        // drawable words, and only when it is not empty.
        QTest::newRow("3 lignes") << fichier_themes(3) << false;
        QTest::newRow("4 lignes") << fichier_themes(4) << true;
        QTest::newRow("43 lignes") << fichier_themes(43) << true;
        QTest::newRow("44 lignes") << fichier_themes(44) << false;
        QStringList court = fichier_themes(6);
        court[3] = ligne_theme(4, 10); // ten words, the last one dropped: nine
        QTest::newRow("un theme trop court") << court << false;
        QStringList juste = fichier_themes(6);
        juste[3] = ligne_theme(4, 11);
        QTest::newRow("onze mots: dix tirables") << juste << true;
        QTest::newRow("vide") << QStringList() << false;
    }
    void fichiers_de_themes()
    {
        QFETCH(QStringList, lignes);
        QFETCH(bool, accepte);
        DialoguesFactices d;
        DossierProgramme p;
        // Choice 3 reads this file. The refusal message names it in lower case as listeb.itr.
        p.ecrire(QStringLiteral("ListeB.ITR"), lignes);
        auto &e = core::etat();
        e.choix_liste_intrus = 3;
        core::remplacer_hasard([] { return 0.99999; });
        Intrus x;
        x.charger();
        core::remplacer_hasard(nullptr);
        // Accepted or not, loading leaves one round and no tries.
        QCOMPARE(x.manches(), int64_t(1));
        QCOMPARE(x.essais(), 0);
        if (accepte) {
            QVERIFY(d.journal.isEmpty());
            QCOMPARE(x.niveau(), Intrus::Niveau::liste);
            QVERIFY(!x.niveaux_visibles());
            QCOMPARE(int(e.choix_liste_intrus), 3);
            // Entry 1 of the table is the first line trimmed, with one leading blank added back.
            QCOMPARE(e.themes_intrus[1], QStringLiteral(" ") + lignes[0].trimmed());
            const int n = int(lignes.size());
            QCOMPARE(x.pioche().size(), n);
            // the draw near 1 takes the next to last line (all four with 4)
            QCOMPARE(x.theme_manche(0), n == 4 ? 3 : n - 1);
            if (n == 4)
                QCOMPARE(x.theme_manche(3), 4);
            for (int k = 0; k < 3; ++k)
                for (int i = 0; i < 10; ++i)
                    QVERIFY(x.cellule(k, i).trimmed().size() > 0);
            // the last word of a line (before its final blank, which the
            // reader drops) is never shown
            for (int k = 0; k < 3; ++k)
                for (int i = 0; i < 10; ++i)
                    QVERIFY(!x.cellule(k, i).contains(QStringLiteral("m12 ")));
        } else {
            // A refused file shows this box once and falls back to the built-in list. It also
            // resets the level to easy, shows the levels again and sets the choice back to 1.
            QCOMPARE(d.journal, QStringList{QStringLiteral("boite:fichier externe <listeb.itr>  pas disponible! "
                                                           "Activation de la liste interne!")});
            QCOMPARE(x.niveau(), Intrus::Niveau::facile);
            QVERIFY(x.niveaux_visibles());
            QCOMPARE(int(e.choix_liste_intrus), 1);
            // the table holds the built-in themes, not the lines read
            const QStringList avant = e.themes_intrus;
            // listes_themes_intrus rebuilds the built-in table. Comparing entries 1 to 41 shows
            // the table already held those built-in themes.
            core::listes_themes_intrus();
            QCOMPARE(e.themes_intrus.mid(1, 41), avant.mid(1, 41));
            // Theme 20 is the same first easy draw seen in pioches with the same r.
            QCOMPARE(x.theme_manche(0), 20);
        }
    }

    void fichier_absent()
    {
        DialoguesFactices d;
        DossierProgramme p;
        // Choice 4 reads listec.itr, which is absent here.
        core::etat().choix_liste_intrus = 4;
        Intrus x;
        x.charger();
        QCOMPARE(d.journal.size(), 1);
        QVERIFY(d.journal[0].contains(QStringLiteral("<listec.itr>")));
        // the next opening uses the built-in themes without a message
        Intrus y;
        // The first load set the choice back to 1, so this load reads the built-in list and adds
        // no message.
        y.charger();
        QCOMPARE(d.journal.size(), 1);
    }

    // Judging by substring; the tutor's hint counts the try and keeps the
    // column open; without the tutor a wrong click shows both colours.
    void jugement()
    {
        DialoguesFactices d;
        core::remplacer_hasard([] { return 0.0; });
        auto &e = core::etat();
        Intrus x;
        x.charger();
        core::remplacer_hasard(nullptr);
        e.tuteur_coche = true;
        // With all draws at 0 the odd word of column 0 is in row 1, so row 5 is always a wrong
        // click.
        const int r0 = x.rang_intrus(0);
        for (int k = 0; k < 3; ++k)
            QCOMPARE(x.cliquer(0, 5), Intrus::Clic::aide);
        QCOMPARE(x.essais(), 3);
        QVERIFY(!x.colonne_fermee(0));
        QCOMPARE(x.couleur(0, 5), 15);
        QCOMPARE(x.cliquer(0, r0), Intrus::Clic::juste);
        QCOMPARE(x.essais(), 4);
        QCOMPARE(x.bonnes_reponses(), 1);
        QCOMPARE(x.couleur(0, r0), 10);
        QVERIFY(x.colonne_fermee(0));
        // A closed column ignores clicks and counts no try. The next wrong click brings the count
        // from 4 only to 5.
        QCOMPARE(x.cliquer(0, 5), Intrus::Clic::ignore);
        e.tuteur_coche = false;
        // With the tutor off, one wrong click closes the column. It marks the clicked cell 12 and
        // the odd word 10, and the column counts as done.
        QCOMPARE(x.cliquer(1, 0), Intrus::Clic::faux);
        QCOMPARE(x.couleur(1, 0), 12);
        QCOMPARE(x.couleur(1, x.rang_intrus(1)), 10);
        QVERIFY(x.colonne_fermee(1));
        QCOMPARE(x.colonnes_faites(), 2);
        QCOMPARE(x.essais(), 5);
    }

    void jugement_par_sous_chaine()
    {
        DialoguesFactices d;
        DossierProgramme p;
        QStringList lignes = fichier_themes(4);
        // the fourth theme gives the odd words; its word 1 is "pain"
        lignes[3] = QStringLiteral("  aliments pain beurre lait sucre sel riz miel huile farine oeuf pomme ");
        // Word 1 of the first theme, "copain", fills row 0 of column 0.
        lignes[0] = QStringLiteral("  amis copain camarade voisin cousin frère soeur ami copine pote compagnon collègue ");
        p.ecrire(QStringLiteral("listea.itr"), lignes);
        // Choice 2 reads listea.itr.
        core::etat().choix_liste_intrus = 2;
        core::remplacer_hasard([] { return 0.0; });
        Intrus x;
        x.charger();
        core::remplacer_hasard(nullptr);
        QVERIFY(d.journal.isEmpty());
        QCOMPARE(x.theme_manche(0), 1);
        QCOMPARE(x.mot_intrus(0), QStringLiteral("pain"));
        QCOMPARE(x.cellule(0, 0), QStringLiteral(" copain "));
        // Row 0 is not the odd word's row, which is row 1 with draw 0. The click is still judged
        // right because " copain " contains "pain".
        QCOMPARE(x.cliquer(0, 0), Intrus::Clic::juste);
    }

    void notes_data()
    {
        QTest::addColumn<int>("bonnes");
        QTest::addColumn<int>("essais");
        QTest::addColumn<int>("note");
        // The mark comes from ten times right over tries: 6.25, 7.5 and 2.5 give 6, 8 and 2. In
        // these rows halves go to the even neighbour.
        QTest::newRow("5 sur 8") << 5 << 8 << 6;
        QTest::newRow("3 sur 4") << 3 << 4 << 8;
        QTest::newRow("1 sur 4") << 1 << 4 << 2;
    }
    void notes()
    {
        QFETCH(int, bonnes);
        QFETCH(int, essais);
        QFETCH(int, note);
        DialoguesFactices d;
        HasardScripte h;
        auto &e = core::etat();
        Intrus x;
        x.charger();
        // wrong tries with the tutor's hint, then the right ones
        e.tuteur_coche = true;
        for (int k = 0; k < essais - bonnes; ++k)
            QCOMPARE(x.cliquer(0, x.rang_intrus(0) == 0 ? 1 : 0), Intrus::Clic::aide);
        e.tuteur_coche = false;
        int fait = 0;
        while (fait < bonnes) {
            for (int k = 0; k < 3 && fait < bonnes; ++k, ++fait)
                QCOMPARE(x.cliquer(k, x.rang_intrus(k)), Intrus::Clic::juste);
            if (fait < bonnes) {
                // A full grid needs one tick with time past before it reports the end of the
                // round. Only then does manche_suivante draw a new grid for the next three right
                // answers.
                core::avancer_horloge(1);
                QCOMPARE(x.tic(), Intrus::Tic::manche_finie);
                x.manche_suivante();
            }
        }
        QCOMPARE(x.note(), note);
        QVERIFY(cadre::terminer_exercice(x.regle_fin()));
        // The end stores the mark in slot 10 and comprehension as ten times the mark.
        QCOMPARE(e.fiche_eleve.notes[10], int16_t(note));
        QCOMPARE(e.fiche_eleve.comprehension, int32_t(note * 10));
    }

    // Three grids in 60 s: a first measured run stores floor(1.5) x 7200,
    // a later one brings floor(1.5 x 7200) into the mean.
    void vitesses()
    {
        DialoguesFactices d;
        HasardScripte h;
        auto &e = core::etat();
        bool minuterie = false;
        // Records whether the end restarts the window's first timer.
        core::fenetres().activer_minuterie1 = [&](bool on) { minuterie = on; };
        for (int run = 0; run < 2; ++run) {
            Intrus x;
            x.charger();
            for (int g = 0; g < 3; ++g) {
                for (int k = 0; k < 3; ++k)
                    x.cliquer(k, x.rang_intrus(k));
                // Each grid takes 20 s, so three grids take the 60 s checked below.
                core::avancer_horloge(20);
                QCOMPARE(x.tic(), Intrus::Tic::manche_finie);
                if (g < 2)
                    x.manche_suivante();
            }
            QCOMPARE(x.secondes_ecoulees(), int64_t(60));
            QCOMPARE(x.manches(), int64_t(3));
            QCOMPARE(x.vitesse_premiere(), int64_t(7200));
            QCOMPARE(x.vitesse_suivante(), int64_t(10800));
            QVERIFY(cadre::terminer_exercice(x.regle_fin()));
            QVERIFY(minuterie);
        }
        // (10800 + 1 x 7200) / 2
        QCOMPARE(e.fiche_eleve.vitesse, int32_t(9000));
        // Both runs are measured and counted in slot 10. After the two ends one result is waiting.
        QCOMPARE(e.nombre_mesures, int16_t(2));
        QCOMPARE(e.fiche_eleve.freq[10], int16_t(2));
        QCOMPARE(e.resultats_en_attente, int16_t(1));
    }

    // Judged before the first tick: one second stands for the run.
    void fin_avant_la_premiere_seconde()
    {
        DialoguesFactices d;
        HasardScripte h;
        auto &e = core::etat();
        e.tuteur_coche = false;
        Intrus x;
        x.charger();
        // All three columns are judged before any tick, so the clock still reads 0 s.
        for (int k = 0; k < 3; ++k)
            x.cliquer(k, x.rang_intrus(k));
        e.tuteur_coche = true;
        cadre::remplacer_tuteur([&] {
            // The tutor sees the speed for one second of play, 30 × 7200, and full comprehension.
            // These are checked when the tutor runs, inside terminer_exercice.
            QCOMPARE(e.vitesse_tuteur, int32_t(30 * 7200));
            QCOMPARE(e.comprehension_tuteur, int16_t(100));
        });
        QVERIFY(cadre::terminer_exercice(x.regle_fin()));
        // The pupil's record holds 30000, not the tutor's 216000.
        QCOMPARE(e.fiche_eleve.vitesse, int32_t(30000));
    }

    void trop_peu_d_essais()
    {
        DialoguesFactices d;
        HasardScripte h;
        auto &e = core::etat();
        bool minuterie = false;
        core::fenetres().activer_minuterie1 = [&](bool on) { minuterie = on; };
        Intrus x;
        x.charger();
        x.cliquer(0, 0);
        x.cliquer(1, 0);
        // With only two tries, the first end asks a yes/no question. The answer 0 refuses the end.
        d.reponses_oui_non.enqueue(0);
        QVERIFY(!cadre::terminer_exercice(x.regle_fin()));
        // The second call ends the exercise without saving. The timer stays off, no result waits
        // and slot 10 keeps its count.
        QVERIFY(cadre::terminer_exercice(x.regle_fin()));
        QVERIFY(!x.enregistre());
        QVERIFY(!minuterie);
        QCOMPARE(e.resultats_en_attente, int16_t(0));
        QCOMPARE(e.fiche_eleve.freq[10], int16_t(0));
    }

    // The clock: an unfinished grid left through "Suivante" banks nothing;
    // a complete grid stops it; past 600 s the window closes.
    void horloge()
    {
        DialoguesFactices d;
        HasardScripte h;
        Intrus x;
        x.charger();
        core::avancer_horloge(100);
        // An unfinished grid reports nothing, though its seconds are counted.
        QCOMPARE(x.tic(), Intrus::Tic::rien);
        QCOMPARE(x.secondes_ecoulees(), int64_t(100));
        // Leaving the unfinished grid drops its 100 s. The next count starts again, as the 30 s
        // below show.
        x.manche_suivante();
        core::avancer_horloge(30);
        for (int k = 0; k < 3; ++k)
            x.cliquer(k, 0);
        // The three clicks close the grid, so the clock stops there with 30 s.
        QCOMPARE(x.tic(), Intrus::Tic::manche_finie);
        QCOMPARE(x.secondes_ecoulees(), int64_t(30));
        QVERIFY(x.suivant_visible());
        core::avancer_horloge(5000);
        // With the clock stopped, 5000 s change nothing.
        QCOMPARE(x.tic(), Intrus::Tic::rien);
        x.manche_suivante();
        QVERIFY(!x.suivant_visible());
        x.dialogue(true);
        core::avancer_horloge(571);
        // While a dialog is open the tick does nothing, even past the limit.
        QCOMPARE(x.tic(), Intrus::Tic::rien);
        x.dialogue(false);
        // After the dialog closes, the 30 s kept plus 571 make 601, past 600. The tick reports the
        // time limit and resets the count to 0.
        QCOMPARE(x.tic(), Intrus::Tic::temps_depasse);
        QCOMPARE(x.secondes_ecoulees(), int64_t(0));
    }

    void feuille_imprimee()
    {
        DialoguesFactices d;
        HasardScripte h;
        QTemporaryDir dossier;
        const QString pdf = dossier.path() + QStringLiteral("/intrus.pdf");
        // Printing goes to this PDF file, not to a printer.
        plateforme::remplacer_cible_impression(pdf);
        core::etat().police_ecran = QStringLiteral("Arial");
        Intrus x;
        x.charger();
        plateforme::Imprimante imp;
        QVERIFY(x.imprimer(imp));
        const QString j = imp.journal_texte();
        const QStringList lignes = j.split(u'\n', Qt::SkipEmptyParts);
        // The page is split into quarters of the printable width. The three columns start at 1, w
        // and 2w.
        const int w = int(std::floor(imp.largeur_imprimable() / 4));
        // The first line opens with a blank underlined field in 12-point type, followed by the
        // instruction in 8 points.
        QVERIFY(lignes[0].startsWith(QStringLiteral("p1 l1 c1 Arial 12 |___")));
        QVERIFY(j.contains(QStringLiteral("c1 Arial 8 |Dans chaque colonne, entoure le mot qui n'a pas de rapport avec les autres|")));
        // ten lines of three cells from row 5, at columns 1, w and 2w
        const auto &pieces = imp.journal();
        // Three header pieces come first, then the thirty cells row by row.
        QCOMPARE(pieces.size(), 3 + 30);
        double ligne = 0;
        for (int i = 0; i < 10; ++i) {
            for (int k = 0; k < 3; ++k) {
                const plateforme::PieceImprimee &p = pieces[3 + 3 * i + k];
                QCOMPARE(p.texte, x.cellule(k, i));
                QCOMPARE(p.colonne, double(k == 0 ? 1 : k * w));
                QCOMPARE(p.taille, 12.0);
                if (k == 0) {
                    QVERIFY(i == 0 ? p.ligne == 5 : p.ligne > ligne);
                    ligne = p.ligne;
                }
                QCOMPARE(p.ligne, ligne);
            }
        }
        QVERIFY(QFileInfo(pdf).size() > 0);
        const QString texte = pdf_lu::texte(pdf);
        // The PDF is written and its text contains a cell's word.
        QVERIFY(texte.contains(x.cellule(1, 4).trimmed()));
    }
};

QTEST_MAIN(TestIntrus)
#include "tst_intrus.moc"
