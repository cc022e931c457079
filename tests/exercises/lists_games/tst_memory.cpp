// The memory game without its windows: the deal with its refusals, the
// pupil's moves and marks alone, Robby's choices on built tables, and whole
// games against Robby, all on scripted draws.
#include "dialogues_factices.h"
#include "textes_a_la_ligne.h"
#include "tirages_jeux.h"

#include "core/etat.h"
#include "core/hasard.h"
#include "core/segmentation.h"
#include "exercises/cadre/decoupage.h"
#include "exercises/lists_games/memory.h"
#include "exercises/lists_games/robby.h"

#include <QQueue>
#include <QTest>

using namespace jeux;

namespace {


// Card i gets entry i of listcouple: cards i and i + 10 make a pair.
void placer_dans_l_ordre(Tirages &t)
{
    for (int i = 0; i < 20; ++i)
        t.carte(i);
}

// Ten words drawn in order, then placed in order: card i shows word i mod 10.
QStringList dix_mots()
{
    QStringList l;
    for (const char *m : {"CHAT", "CHIEN", "LAPIN", "POULE", "VACHE", "CANARD", "MOUTON", "CHEVAL", "OIE", "COQ"})
        l << QStringLiteral(" %1 ").arg(QLatin1String(m));
    return l;
}

std::unique_ptr<JeuMemory> partie(JeuMemory::Genre genre, int mode, int niveau, Tirages &t)
{
    auto jeu = std::make_unique<JeuMemory>(genre, mode, niveau);
    if (genre == JeuMemory::Genre::mots) {
        for (int k = 0; k < 10; ++k)
            t.tirer(k, 10);
        placer_dans_l_ordre(t);
        jeu->distribuer_mots(dix_mots(), 12);
    } else {
        for (int k = 0; k < 10; ++k)
            t.tirer(k * 3, 50);
        placer_dans_l_ordre(t);
        jeu->distribuer_images();
    }
    return jeu;
}

void jouer(JeuMemory &jeu, int a, int b)
{
    jeu.appuyer(a);
    jeu.relacher(a);
    jeu.appuyer(b);
    jeu.relacher(b);
}

} // namespace

class TestMemory : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        core::reinitialiser_etat();
        core::textes_interface(core::etat());
        remplacer_mesure_largeur([](const QString &) { return 100.0; });
    }
    void cleanup() { remplacer_mesure_largeur(nullptr); }

    // The deal: ten words, each on two cards, placed by the draws.
    void donne_de_mots()
    {
        Tirages t;
        auto jeu = partie(JeuMemory::Genre::mots, 1, 1, t);
        QCOMPARE(core::etat().nombre_mots_liste, int16_t(10));
        QCOMPARE(jeu->listcouple().size(), 20);
        for (int i = 0; i < 20; ++i)
            QCOMPARE(jeu->carte(i).face, dix_mots()[i % 10]);
        QCOMPARE(jeu->essais_distribution(), 0);
    }

    // Refusals: too wide, too short with 40 different words or more, already
    // chosen; each refusal costs one try of the deal.
    void refus_data()
    {
        QTest::addColumn<QString>("candidat");
        QTest::addColumn<int>("mots_differents");
        QTest::addColumn<QString>("choisis");
        QTest::addColumn<bool>("refuse");
        QTest::newRow("court, texte riche") << " LE " << 40 << "" << true;
        QTest::newRow("trois lettres, texte riche") << " LES " << 40 << "" << false;
        QTest::newRow("court, texte pauvre") << " A " << 39 << "" << false;
        QTest::newRow("deja choisi") << " CHAT " << 12 << "/ CHIEN / CHAT " << true;
        QTest::newRow("prefixe d'un choisi") << " CHAT " << 12 << "/ CHATS " << false;
        QTest::newRow("trop large") << " ANTICONSTITUTIONNELLEMENT " << 12 << "" << true;
        // A dash alone in the text: a card with nothing on it.
        QTest::newRow("tiret seul, texte pauvre") << "  " << 12 << "" << true;
    }
    void refus()
    {
        QFETCH(QString, candidat);
        QFETCH(int, mots_differents);
        QFETCH(QString, choisis);
        QFETCH(bool, refuse);
        remplacer_mesure_largeur([](const QString &c) { return c.size() * 60.0; });
        QCOMPARE(JeuMemory::candidat_refuse(QStringLiteral("/") + candidat, mots_differents >= 40 ? 6 : 2, choisis),
                 refuse);
    }

    // A refused candidate is drawn again; the shared counter counts the redraws.
    void donne_redessine_les_refus()
    {
        Tirages t;
        QStringList cands = dix_mots();
        cands << QStringLiteral(" LE ");
        // k = 0: " LE " (index 10 of 11) refused, then CHAT.
        t.tirer(10, 11);
        for (int k = 0; k < 10; ++k)
            t.tirer(k, 11);
        placer_dans_l_ordre(t);
        JeuMemory jeu(JeuMemory::Genre::mots, 1, 1);
        jeu.distribuer_mots(cands, 40);
        QCOMPARE(jeu.essais_distribution(), 1);
        QCOMPARE(jeu.listcouple().mid(0, 10), dix_mots());
    }

    // A dialogue whose replies open with " - ", of fewer than 40 different
    // words: each lone dash is a word of two blanks, never dealt, whatever
    // the draws.
    void donne_sans_carte_vide()
    {
        core::Etat &e = core::etat();
        const QString texte = core::preparer_texte(a_la_ligne::dialogue_court());
        QVERIFY(e.mots_differents >= 10 && e.mots_differents < 40);
        const QStringList cands = cadre::lister_mots(texte, cadre::VarianteMots::memory);
        QVERIFY(cands.contains(QStringLiteral("  ")));
        for (uint32_t graine = 1; graine <= 100; ++graine) {
            HasardGraine h(graine);
            JeuMemory jeu(JeuMemory::Genre::mots, 1, 1);
            jeu.distribuer_mots(cands, e.mots_differents);
            for (int i = 0; i < 20; ++i)
                QVERIFY2(!jeu.carte(i).face.trimmed().isEmpty(), qPrintable(QStringLiteral("tirage %1").arg(graine)));
        }
    }

    // Past 500 tries every refused candidate gives way to one fresh draw,
    // taken whatever it is: a word may then stand on four cards.
    void donne_au_dela_de_500_essais()
    {
        Tirages t;
        const QStringList cands = {QStringLiteral(" UN "), QStringLiteral(" CHAT ")};
        // Every draw of the deal gives index 0 (" UN ", too short for a rich
        // text): 1 + 501 draws for the first pair, 2 for each later one.
        for (int k = 0; k < 520; ++k)
            t.valeurs.enqueue(0.0);
        placer_dans_l_ordre(t);
        JeuMemory jeu(JeuMemory::Genre::mots, 1, 1);
        jeu.distribuer_mots(cands, 50);
        QVERIFY(jeu.essais_distribution() > 500);
        QCOMPARE(jeu.listcouple().size(), 20);
        QCOMPARE(jeu.listcouple().count(QStringLiteral(" UN ")), 20);
        QCOMPARE(jeu.carte(0).face, QStringLiteral(" UN "));
    }

    // Pictures: ten different slots among fifty; a slot already chosen is
    // drawn again.
    void donne_d_images()
    {
        Tirages t;
        t.tirer(7, 50);
        t.tirer(7, 50);
        for (int k = 1; k < 10; ++k)
            t.tirer(k * 4, 50);
        placer_dans_l_ordre(t);
        JeuMemory jeu(JeuMemory::Genre::images, 1, 1);
        jeu.distribuer_images();
        QCOMPARE(core::etat().nombre_mots_liste, int16_t(50));
        QCOMPARE(jeu.listcouple().mid(0, 2), QStringList({"7", "4"}));
        QCOMPARE(QSet<QString>(jeu.listcouple().begin(), jeu.listcouple().end()).size(), 10);
    }

    // Alone: the mark is the pairs less floor(moves / pairs), never below 0.
    void notes_seul_data()
    {
        QTest::addColumn<int>("genre");
        QTest::addColumn<int>("paires");
        QTest::addColumn<int>("echecs");
        QTest::addColumn<int>("note");
        for (int g = 0; g < 2; ++g) {
            const char *n = g ? "images" : "mots";
            QTest::addRow("%s 10 paires en 10 coups", n) << g << 10 << 0 << 9;
            QTest::addRow("%s 10 paires en 14 coups", n) << g << 10 << 4 << 9;
            QTest::addRow("%s 10 paires en 20 coups", n) << g << 10 << 10 << 8;
            QTest::addRow("%s 10 paires en 25 coups", n) << g << 10 << 15 << 8;
            QTest::addRow("%s 4 paires en 30 coups", n) << g << 4 << 26 << 0;
            QTest::addRow("%s aucune paire", n) << g << 0 << 2 << 0;
        }
    }
    void notes_seul()
    {
        QFETCH(int, genre);
        QFETCH(int, paires);
        QFETCH(int, echecs);
        QFETCH(int, note);
        Tirages t;
        auto jeu = partie(JeuMemory::Genre(genre), 1, 1, t);
        QVector<double> pauses;
        jeu->pause = [&](double s) { pauses << s; };
        for (int k = 0; k < echecs; ++k)
            jouer(*jeu, 18, 19);
        for (int k = 0; k < paires; ++k)
            jouer(*jeu, k, k + 10);
        QCOMPARE(jeu->nombre_coups(), double(paires + echecs));
        QCOMPARE(jeu->paires_eleve(), paires);
        QCOMPARE(jeu->note(), note);
        QCOMPARE(pauses.size(), paires + echecs);
        QCOMPARE(pauses.value(0), genre == 0 ? 1.5 : 1.0);
        QVERIFY(jeu->enregistrable());
        // Alone the game ends silently: no end window.
        bool fin = false;
        jeu->montrer_fin = [&](JeuMemory::Fin) { fin = true; };
        jeu->tic_minuterie2();
        QVERIFY(!fin);
    }

    // A move: a turned card goes face up; the same card again counts nothing;
    // a failed move leaves both cards face down and seen.
    void un_coup()
    {
        Tirages t;
        auto jeu = partie(JeuMemory::Genre::mots, 1, 1, t);
        jeu->appuyer(3);
        QVERIFY(jeu->carte(3).face_visible);
        jeu->relacher(3);
        QCOMPARE(jeu->nombre_coups(), 0.5);
        QVERIFY(!jeu->minuterie2_active());
        jeu->appuyer(3);
        jeu->relacher(3);
        QCOMPARE(jeu->nombre_coups(), 0.5);
        QVERIFY(jeu->carte_retournee());
        jeu->appuyer(4);
        jeu->relacher(4);
        QCOMPARE(jeu->nombre_coups(), 1.0);
        QVERIFY(!jeu->carte(3).face_visible && !jeu->carte(4).face_visible);
        QVERIFY(jeu->carte(3).joue && jeu->carte(4).joue);
        QVERIFY(jeu->minuterie2_active());
        QVERIFY(!jeu->robby_doit_jouer());
        QVERIFY(!jeu->enregistrable());
        jeu->appuyer(5);
        jeu->relacher(5);
        QVERIFY(jeu->enregistrable());
        QCOMPARE(jeu->note(), 0);
    }

    // Folding into slot 12: the word game rounds the mean, the picture game
    // truncates it.
    void repli_data()
    {
        QTest::addColumn<int>("genre");
        QTest::addColumn<int>("note_avant");
        QTest::addColumn<int>("freq_avant");
        QTest::addColumn<int>("note_apres");
        QTest::newRow("mots premier") << 0 << 0 << 0 << 9;
        QTest::newRow("mots arrondi") << 0 << 6 << 1 << 8;      // 7.5 -> 8
        QTest::newRow("mots arrondi pair") << 0 << 4 << 1 << 6; // 6.5 -> 6
        QTest::newRow("images tronque") << 1 << 6 << 1 << 7;    // 7.5 -> 7
        QTest::newRow("images tronque bis") << 1 << 4 << 1 << 6; // 6.5 -> 6
    }
    void repli()
    {
        QFETCH(int, genre);
        QFETCH(int, note_avant);
        QFETCH(int, freq_avant);
        QFETCH(int, note_apres);
        core::FicheEleve &f = core::etat().fiche_eleve;
        f.notes[12] = int16_t(note_avant);
        f.freq[12] = int16_t(freq_avant);
        Tirages t;
        auto jeu = partie(JeuMemory::Genre(genre), 1, 1, t);
        for (int k = 0; k < 10; ++k)
            jouer(*jeu, k, k + 10);
        QCOMPARE(jeu->note(), 9);
        jeu->replier();
        QCOMPARE(int(f.notes[12]), note_apres);
        QCOMPARE(int(f.freq[12]), freq_avant + 1);
    }

    // Robby's choices on built tables. A table is 20 characters: "." a card
    // taken, a small letter a card never seen, a capital a seen card ("joué");
    // equal letters whatever their case are equal faces.
    void choix_robby_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<int>("premiere");
        QTest::addColumn<int>("derniere");
        QTest::addColumn<int>("niveau");
        QTest::addColumn<QList<int>>("tirages");
        QTest::addColumn<int>("c1");
        QTest::addColumn<int>("c2");
        //                      0123456789012345678 9
        const QString t1 = QStringLiteral("ABcdeBghijaccdeighjf"); // 1 and 5 seen B
        QTest::newRow("partenaire de la derniere, debutant") << t1 << 0 << 1 << 1 << QList<int>{} << 1 << 5;
        QTest::newRow("partenaire de la derniere, confirme") << t1 << 0 << 1 << 2 << QList<int>{} << 1 << 5;
        const QString t2 = QStringLiteral("ABcdeAghijbccdefghij"); // 0 and 5 seen A
        QTest::newRow("partenaire de la premiere") << t2 << 0 << 1 << 1 << QList<int>{} << 0 << 5;
        const QString t3 = QStringLiteral("ABcdefghijabcdefghij");
        QTest::newRow("premiere et une carte au hasard") << t3 << 0 << 1 << 2 << QList<int>{0, 7} << 0 << 7;
        // derniere taken: a random first card; level 2 completes it from memory.
        const QString t4 = QStringLiteral("A.Cdefghij..CdAfghij");
        QTest::newRow("hasard, debutant") << t4 << 0 << 1 << 1 << QList<int>{1, 2, 3} << 2 << 3;
        QTest::newRow("hasard, confirme") << t4 << 0 << 1 << 2 << QList<int>{1, 2} << 2 << 12;
        QTest::newRow("hasard, confirme sans memoire") << t4 << 0 << 1 << 2 << QList<int>{3, 3, 4} << 3 << 4;
        // A random card is never one off the table nor the first card.
        const QString t5 = QStringLiteral("..........a.......A.");
        QTest::newRow("deux cartes restantes") << t5 << 3 << 4 << 1 << QList<int>{0, 10, 0, 10, 18} << 10 << 18;
        // Several seen partners: the lowest-numbered one.
        const QString t6 = QStringLiteral("AbAdAfghijabcdefghij");
        QTest::newRow("plusieurs partenaires") << t6 << 1 << 4 << 2 << QList<int>{} << 4 << 0;
    }
    void choix_robby()
    {
        QFETCH(QString, table);
        QFETCH(int, premiere);
        QFETCH(int, derniere);
        QFETCH(int, niveau);
        QFETCH(QList<int>, tirages);
        QFETCH(int, c1);
        QFETCH(int, c2);
        QVector<CarteMemory> cartes(20);
        for (int i = 0; i < 20; ++i) {
            const QChar c = table[i];
            cartes[i].sur_table = c != u'.';
            cartes[i].joue = c.isUpper();
            cartes[i].face = c.toLower();
        }
        Tirages t;
        for (int g : tirages)
            t.carte(g);
        const ChoixRobby choix = choisir_cartes_robby(cartes, premiere, derniere, niveau);
        QCOMPARE(choix.carte1, c1);
        QCOMPARE(choix.carte2, c2);
        QCOMPARE(t.valeurs.size(), 0);
    }

    // A whole game against Robby: the turns, the markers, the timers, the
    // end window once, and the mark the pupil's pairs.
    void partie_contre_robby()
    {
        Tirages t;
        auto jeu = partie(JeuMemory::Genre::mots, 2, 2, t);
        QVector<double> pauses;
        jeu->pause = [&](double s) { pauses << s; };
        QList<JeuMemory::Fin> fins;
        jeu->montrer_fin = [&](JeuMemory::Fin f) { fins << f; };
        QVERIFY(jeu->marqueur_eleve_jaune() && !jeu->marqueur_robby_jaune());
        QVERIFY(jeu->minuterie2_active());

        // The pupil fails (0, 1): Robby is to play, the markers turn at once.
        jouer(*jeu, 0, 1);
        QVERIFY(jeu->robby_doit_jouer());
        QVERIFY(jeu->marqueur_robby_jaune() && !jeu->marqueur_eleve_jaune());
        // Clicks while Robby is pending change nothing.
        jeu->appuyer(2);
        jeu->relacher(2);
        QVERIFY(!jeu->carte(2).face_visible);
        QCOMPARE(jeu->nombre_coups(), 1.0);

        // Robby: the pupil's first card and a random card (10): a pair.
        t.carte(10);
        jeu->tic_minuterie2();
        QVERIFY(jeu->tour_robby_en_cours());
        QCOMPARE(jeu->dernier_choix_robby().carte1, 0);
        QCOMPARE(jeu->dernier_choix_robby().carte2, 10);
        QVERIFY(jeu->carte(0).face_visible && jeu->carte(10).face_visible);
        QCOMPARE(pauses.last(), 0.5);
        QVERIFY(jeu->minuterie1_active());
        QCOMPARE(jeu->intervalle_minuterie1(), 2000);
        jeu->tic_minuterie1();
        QCOMPARE(jeu->paires_robby(), 1);
        QVERIFY(!jeu->carte(0).sur_table && !jeu->carte(10).sur_table);
        QVERIFY(jeu->robby_doit_jouer() && jeu->tour_robby_en_cours());

        // Robby again: card 1's partner was never seen and card 0 is gone, so
        // a random first card (3) and, with nothing seen, a random second (4).
        t.carte(3);
        t.carte(4);
        jeu->tic_minuterie2();
        jeu->tic_minuterie1();
        QCOMPARE(jeu->paires_robby(), 1);
        QVERIFY(!jeu->tour_robby_en_cours());
        QVERIFY(jeu->marqueur_eleve_jaune() && !jeu->marqueur_robby_jaune());
        QVERIFY(jeu->carte(3).joue && jeu->carte(4).joue);

        // The pupil takes the other nine pairs.
        for (int k = 1; k < 10; ++k)
            jouer(*jeu, k, k + 10);
        QCOMPARE(jeu->paires_eleve(), 9);
        QVERIFY(jeu->minuterie2_active());
        jeu->tic_minuterie2();
        jeu->tic_minuterie2();
        QCOMPARE(fins, QList<JeuMemory::Fin>{JeuMemory::Fin::joueur_g});
        QCOMPARE(jeu->note(), 9);
        QCOMPARE(jeu->nombre_coups(), 10.0);
    }

    // Robby takes every pair it can: the end window says Robby won, after
    // Robby's last pair it does not play again.
    void robby_gagne()
    {
        Tirages t;
        auto jeu = partie(JeuMemory::Genre::images, 2, 1, t);
        QList<JeuMemory::Fin> fins;
        jeu->montrer_fin = [&](JeuMemory::Fin f) { fins << f; };
        int pauses_02 = 0;
        jeu->pause = [&](double s) { pauses_02 += s == 0.2 ? 1 : 0; };
        jouer(*jeu, 0, 1);
        QVERIFY(!jeu->marqueur_robby_jaune()); // the picture game turns the markers when Robby starts
        // Robby: first the pupil's cards, then card by card in order.
        t.carte(10);
        jeu->tic_minuterie2();
        QVERIFY(jeu->marqueur_robby_jaune());
        jeu->tic_minuterie1();
        for (int k = 1; k < 10; ++k) {
            // Card 1's partner was never seen and card 0 is gone: a random
            // first card and a random second card.
            t.carte(k);
            t.carte(k + 10);
            jeu->tic_minuterie2();
            QCOMPARE(jeu->dernier_choix_robby().carte1, k);
            QCOMPARE(jeu->dernier_choix_robby().carte2, k + 10);
            jeu->tic_minuterie1();
        }
        QCOMPARE(jeu->paires_robby(), 10);
        QVERIFY(!jeu->robby_doit_jouer());
        QCOMPARE(jeu->cartes_sur_table(), 0);
        QCOMPARE(pauses_02, 0);
        jeu->tic_minuterie2();
        QCOMPARE(fins, QList<JeuMemory::Fin>{JeuMemory::Fin::ordi_gagne});
        QCOMPARE(jeu->note(), 0);
        QVERIFY(!jeu->enregistrable());
    }

    // 5 pairs each: a draw, and the mark is the pupil's 5. A failed move of
    // Robby in the picture game waits 0.2 s more.
    void match_nul()
    {
        Tirages t;
        auto jeu = partie(JeuMemory::Genre::images, 2, 2, t);
        QList<JeuMemory::Fin> fins;
        jeu->montrer_fin = [&](JeuMemory::Fin f) { fins << f; };
        QVector<double> pauses;
        jeu->pause = [&](double s) { pauses << s; };
        for (int k = 0; k < 5; ++k)
            jouer(*jeu, k, k + 10);
        jouer(*jeu, 5, 6);
        // Robby: card 6's partner (16) unseen; card 5 and a random card: 7, a failure.
        t.carte(7);
        jeu->tic_minuterie2();
        jeu->tic_minuterie1();
        QCOMPARE(pauses.last(), 0.2);
        // The pupil fails again (8, 5). Neither 15 nor 18 was ever seen: the
        // pupil's first card 8 and a random card, 18, its pair.
        jouer(*jeu, 8, 5);
        t.carte(18);
        jeu->tic_minuterie2();
        jeu->tic_minuterie1();
        QCOMPARE(jeu->paires_robby(), 1);
        // Robby again: derniere 5 still on the table, its partner 15 unseen;
        // premiere 8 gone: random first card 15, completed from memory by 5.
        t.carte(15);
        jeu->tic_minuterie2();
        QCOMPARE(jeu->dernier_choix_robby().carte1, 15);
        QCOMPARE(jeu->dernier_choix_robby().carte2, 5);
        jeu->tic_minuterie1();
        // Then 6 (seen) with 16, 7 (seen) with 17, 9 with 19.
        for (int k : {6, 7, 9}) {
            t.carte(k);
            t.carte(k + 10);
            jeu->tic_minuterie2();
            jeu->tic_minuterie1();
        }
        QCOMPARE(jeu->paires_robby(), 5);
        QCOMPARE(jeu->paires_eleve(), 5);
        jeu->tic_minuterie2();
        QCOMPARE(fins, QList<JeuMemory::Fin>{JeuMemory::Fin::match_nul});
        QCOMPARE(jeu->note(), 5);
    }

    // While a dialog of the window is open the timers do nothing.
    void dialogue_ouvert()
    {
        Tirages t;
        auto jeu = partie(JeuMemory::Genre::mots, 2, 2, t);
        jouer(*jeu, 0, 1);
        jeu->dialogue(true);
        jeu->tic_minuterie2();
        QVERIFY(jeu->robby_doit_jouer());
        QVERIFY(!jeu->tour_robby_en_cours());
        jeu->dialogue(false);
        t.carte(10);
        jeu->tic_minuterie2();
        QVERIFY(jeu->tour_robby_en_cours());
    }
};

QTEST_MAIN(TestMemory)
#include "tst_memory.moc"
