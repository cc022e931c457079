// The running means, the tutor check mark and the end-button sequence that
// every exercise window shares.
#include "dialogues_factices.h"
#include "core/etat.h"
#include "core/fenetres.h"
#include "core/textes_interface.h"
#include "exercises/cadre/cadre.h"

#include <QTest>

class TestCadre : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        // Runs before every test. The shared state is reset and the interface texts are reloaded
        // into it, since the quit question checked in terminer comes from them. The main-window
        // hooks are cleared so that lambdas left by an earlier test, which captured that test's
        // locals, are never called.
        core::reinitialiser_etat();
        core::textes_interface(core::etat());
        core::fenetres().reafficher_fenetre_principale = nullptr;
        core::fenetres().activer_minuterie1 = nullptr;
    }

    // Columns are the count of earlier notes, their mean, the new note and the expected mean, all
    // in slot 2. The second row expects (7 × 1 + 4) / 2 = 5.5, cut to 5. A count of 0 or below
    // takes the note alone. 32000 earlier notes of mean 9 plus a 10 still give 9.
    void note_data()
    {
        QTest::addColumn<int>("freq");
        QTest::addColumn<int>("moyenne");
        QTest::addColumn<int>("note");
        QTest::addColumn<int>("attendue");
        QTest::newRow("premier passage") << 0 << 9 << 4 << 4;
        QTest::newRow("7 puis 4 tronque") << 1 << 7 << 4 << 5;
        QTest::newRow("compte negatif = premier") << -3 << 2 << 8 << 8;
        QTest::newRow("grand compte sans debordement") << 32000 << 9 << 10 << 9;
        QTest::newRow("moyenne 10 garde") << 5000 << 10 << 10 << 10;
    }
    void note()
    {
        QFETCH(int, freq);
        QFETCH(int, moyenne);
        QFETCH(int, note);
        QFETCH(int, attendue);
        auto &f = core::etat().fiche_eleve;
        f.freq[2] = freq;
        f.notes[2] = moyenne;
        cadre::cumuler_moyenne(2, note);
        QCOMPARE(int(f.notes[2]), attendue);
        // The count always advances by one, and this mean leaves the measurement counter
        // untouched.
        QCOMPARE(int(f.freq[2]), freq + 1);
        QCOMPARE(int(core::etat().nombre_mesures), 0);
    }

    void mesure_data()
    {
        QTest::addColumn<int>("mesures");
        QTest::addColumn<int>("vitesse");
        QTest::addColumn<int>("comprehension");
        QTest::addColumn<qint64>("run");
        QTest::addColumn<int>("note");
        QTest::addColumn<int>("vitesse_attendue");
        QTest::addColumn<int>("comprehension_attendue");
        // Means of 0 are not averaged in: the run's 12000 and the note times ten (60) are taken as
        // they are, whatever the count.
        QTest::newRow("moyenne nulle remplacee") << 7 << 0 << 0 << qint64(12000) << 6 << 12000 << 60;
        // A run above 30000 is cut to 30000 before use, and a note of 10 gives 100.
        QTest::newRow("plafond 30000") << 0 << 0 << 50 << qint64(45000) << 10 << 30000 << 100;
        // (10000 + 1 x 11000) / 2 = 10500; (1 x 55 + 60) / 2 = 57.5 -> 58 (even)
        QTest::newRow("moyenne ponderee") << 1 << 11000 << 55 << qint64(10000) << 6 << 10500 << 58;
        // (3 x 65 + 70) / 4 = 66.25 -> 66 ; (0 + 3 x 2) / 4 = 1.5 -> 2
        QTest::newRow("arrondi pair") << 3 << 2 << 65 << qint64(0) << 7 << 2 << 66;
        // (2 + 1 × 1) / 2 = 1.5 rounds to 2 and (1 × 45 + 50) / 2 = 47.5 rounds to 48, so halves
        // go to the even neighbour.
        QTest::newRow("moitie vers le pair") << 1 << 1 << 45 << qint64(2) << 5 << 2 << 48;
    }
    void mesure()
    {
        QFETCH(int, mesures);
        QFETCH(int, vitesse);
        QFETCH(int, comprehension);
        QFETCH(qint64, run);
        QFETCH(int, note);
        QFETCH(int, vitesse_attendue);
        QFETCH(int, comprehension_attendue);
        auto &e = core::etat();
        e.nombre_mesures = mesures;
        e.fiche_eleve.vitesse = vitesse;
        e.fiche_eleve.comprehension = comprehension;
        cadre::cumuler_moyenne_mesuree(run, note);
        QCOMPARE(int(e.fiche_eleve.vitesse), vitesse_attendue);
        QCOMPARE(int(e.fiche_eleve.comprehension), comprehension_attendue);
        // The call weights by nombre_mesures but does not advance it.
        QCOMPARE(int(e.nombre_mesures), mesures);
    }

    void lisibilite_data()
    {
        QTest::addColumn<int>("premier_cas"); // 0 note nulle, 1 frequence nulle
        QTest::addColumn<int>("notes15");
        QTest::addColumn<int>("freq15");
        QTest::addColumn<int>("lisibilite");
        QTest::addColumn<int>("attendue");
        // With note_nulle, a zero note means no history, so the text's 42 is taken alone. With
        // frequence_nulle only a zero count does, and (0 × 3 + 42) / 4 = 10.5 becomes 10. The
        // fourth row gives (50 × 2 + 61) / 3 ≈ 53.7, cut to 53.
        QTest::newRow("closure: note 0, freq 3 -> texte seul") << 0 << 0 << 3 << 42 << 42;
        QTest::newRow("mots outils: note 0, freq 3 -> moyenne") << 1 << 0 << 3 << 42 << 10;
        QTest::newRow("mots outils: freq 0") << 1 << 17 << 0 << 42 << 42;
        QTest::newRow("arrondi vers le bas") << 0 << 50 << 2 << 61 << 53;
        QTest::newRow("grand compte") << 0 << 100 << 30000 << 100 << 100;
    }
    void lisibilite()
    {
        QFETCH(int, premier_cas);
        QFETCH(int, notes15);
        QFETCH(int, freq15);
        QFETCH(int, lisibilite);
        QFETCH(int, attendue);
        auto &e = core::etat();
        e.fiche_eleve.notes[15] = notes15;
        e.fiche_eleve.freq[15] = freq15;
        e.lisibilite_texte = lisibilite;
        cadre::cumuler_moyenne_lisibilite(premier_cas ? cadre::PremierCas::frequence_nulle
                                                      : cadre::PremierCas::note_nulle);
        QCOMPARE(int(e.fiche_eleve.notes[15]), attendue);
        QCOMPARE(int(e.fiche_eleve.freq[15]), freq15 + 1);
    }

    void vitesse_run_data()
    {
        QTest::addColumn<int>("elements");
        QTest::addColumn<qint64>("secondes");
        QTest::addColumn<qint64>("attendue");
        // The expected speeds fit this rule: half the element count, truncated, divided by the
        // seconds, truncated, times 10800. So 101 gives 50 and 50 / 10 = 5, while 100 gives 50 /
        // 60 = 0. Zero seconds is taken as one, so 40 gives 20.
        QTest::newRow("moins d'un mot par seconde") << 100 << qint64(60) << qint64(0);
        QTest::newRow("partie entiere avant produit") << 101 << qint64(10) << qint64(5 * 10800);
        QTest::newRow("zero seconde compte pour une") << 40 << qint64(0) << qint64(20 * 10800);
    }
    void vitesse_run()
    {
        QFETCH(int, elements);
        QFETCH(qint64, secondes);
        QFETCH(qint64, attendue);
        QCOMPARE(cadre::vitesse_run(elements, secondes), attendue);
    }

    // The tutor check mark is set when the mean in slot 1 is 7 and cleared when it is 8.
    void assistance()
    {
        auto &e = core::etat();
        e.fiche_eleve.notes[1] = 7;
        cadre::regler_assistance(1);
        QVERIFY(e.tuteur_coche);
        e.fiche_eleve.notes[1] = 8;
        cadre::regler_assistance(1);
        QVERIFY(!e.tuteur_coche);
    }

    // NON keeps everything; OUI runs the steps in order and hands the main
    // window back with its timer by the rule.
    void terminer_data()
    {
        QTest::addColumn<int>("reponse");
        QTest::addColumn<bool>("compte");
        QTest::addColumn<bool>("tuteur");
        QTest::addColumn<bool>("minuterie");
        QTest::addColumn<QString>("attendu");
        // NON stops everything: no step runs and nothing is left pending.
        QTest::newRow("NON") << 0 << true << true << true << QString();
        QTest::newRow("OUI compte, tuteur") << 1 << true << true << true
                                            << "replier,couvrir,tuteur,messages,reafficher,minuterie";
        // With compte, tuteur and minuterie all false, couvrir, the tutor and the timer are
        // skipped. Replier, messages and reafficher still run, in that order.
        QTest::newRow("OUI sans rien") << 1 << false << false << false << "replier,messages,reafficher";
    }
    void terminer()
    {
        QFETCH(int, reponse);
        QFETCH(bool, compte);
        QFETCH(bool, tuteur);
        QFETCH(bool, minuterie);
        QFETCH(QString, attendu);
        DialoguesFactices d;
        // One answer is queued for the quit question: 1 answers OUI, 0 answers NON.
        d.reponses_oui_non.enqueue(reponse);
        QStringList trace;
        core::fenetres().reafficher_fenetre_principale = [&] { trace << "reafficher"; };
        // Each hook appends to trace, so the comparison checks the order as well. A timer call
        // with false would show as arret and fail.
        core::fenetres().activer_minuterie1 = [&](bool on) { trace << (on ? "minuterie" : "arret"); };
        cadre::remplacer_tuteur([&] { trace << "tuteur"; });
        cadre::RegleFin r;
        r.compte = [&] { return compte; };
        r.replier = [&] { trace << "replier"; };
        r.tuteur = [&] { return tuteur; };
        r.couvrir = [&] { trace << "couvrir"; };
        r.messages = [&] { trace << "messages"; };
        r.minuterie = [&] { return minuterie; };
        const bool fini = cadre::terminer_exercice(r);
        // The tutor hook is removed before trace goes out of scope, so no later test calls into
        // it.
        cadre::remplacer_tuteur(nullptr);
        QCOMPARE(d.journal.value(0), QStringLiteral("oui_non:Veux-tu vraiment quitter l'exercice?"));
        QCOMPARE(fini, reponse == 1);
        QCOMPARE(trace.join(','), attendu);
        // Results are left pending only when OUI was answered and compte returned true.
        QCOMPARE(int(core::etat().resultats_en_attente), reponse == 1 && compte ? 1 : 0);
    }

    // A main window not yet registered: the end still completes.
    void terminer_sans_fenetre_principale()
    {
        DialoguesFactices d;
        // Only minuterie is set. The other rule members stay empty, and the main-window hooks are
        // null from init.
        cadre::RegleFin r;
        r.minuterie = [] { return true; };
        QVERIFY(cadre::terminer_exercice(r));
    }
};

QTEST_MAIN(TestCadre)
#include "tst_cadre.moc"
