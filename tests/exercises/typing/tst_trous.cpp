// The rules of the cloze and function-words exercises without their
// windows: which tokens become boxes, typing, judging with the word help,
// the mark and the means after the fold, the clock and the end roads.
#include "dialogues_factices.h"
#include "outils_test.h"

#include "core/fenetres.h"
#include "core/horloge.h"
#include "core/textes_interface.h"
#include "exercises/typing/trous.h"

#include <QTest>

#include <memory>

using saisie::Closure;
using saisie::ExerciceTrous;
using saisie::MotsOutils;

namespace {
// Words sit at even token indices and separators at odd ones: index 4 is "chat", 6 "gris", 8
// "dort", 10 "sur" and 12 "le", as the help test's word list shows; being under 300 characters,
// runs on it get five gaps.
const QString phrase = QStringLiteral("Le petit chat gris dort sur le grand lit de la chambre bleue.");

// Repeats a 43-character sentence until there are at least 300 characters: seven copies give 301,
// so the text sits just over the ten-gap threshold and its left(299) just under it.
QString texte_long()
{
    QString t;
    while (t.size() < 300)
        t += QStringLiteral("Un loup affamé court dans la forêt sombre. ");
    return t;
}

// Types the answer one character at a time through touche, so the length cap and the refused keys
// apply as they would for real keys.
void repondre(ExerciceTrous &x, const QString &mot)
{
    for (QChar c : mot)
        x.touche(c);
}
} // namespace

class TestTrous : public QObject
{
    Q_OBJECT
private slots:
    // Runs before each test: fresh global state and interface texts, a clock that only
    // avancer_horloge moves, and no main-window or timer callback unless a test installs one.
    void init()
    {
        core::reinitialiser_etat();
        core::textes_interface(core::etat());
        core::horloge_manuelle(true);
        core::fenetres().reafficher_fenetre_principale = nullptr;
        core::fenetres().activer_minuterie1 = nullptr;
    }
    // Removes what tests may install, so a displayed-text hook, the manual clock or a replaced
    // word-choice or tutor window never reaches the next test.
    void cleanup()
    {
        core::fenetres().texte_affiche = nullptr;
        core::horloge_manuelle(false);
        cadre::remplacer_proposer_mots(nullptr);
        cadre::remplacer_tuteur(nullptr);
    }

    void choix_des_trous_data()
    {
        QTest::addColumn<QString>("texte");
        QTest::addColumn<double>("tirage");
        QTest::addColumn<QList<int>>("trous");
        // Draw 0.5 puts the first gap at token 4; with 26 tokens the step is 2*((26-1)/20) = 2, so
        // the five gaps fall on every other token.
        QTest::newRow("pas de 2 depuis 4") << phrase << 0.5 << QList<int>{4, 6, 8, 10, 12};
        QTest::newRow("tirage 0") << phrase << 0.0 << QList<int>{0, 2, 4, 6, 8};
        // A leading non-word character moves the words to odd indices, and the gaps follow them.
        QTest::newRow("texte commencant par un separateur")
            << (QString(QChar(0xAB)) + " " + phrase) << 0.0 << QList<int>{1, 3, 5, 7, 9};
        // Twelve tokens: (12-1)/20 is 0, and the run keeps a single gap, at token 2.
        QTest::newRow("moins de 21 jetons: un seul trou") << QStringLiteral("Le chat dort sur le lit.") << 0.3
                                                         << QList<int>{2};
        // One word: a draw that would start past the end still leaves the gap on token 0.
        QTest::newRow("premier trou apres la fin") << QStringLiteral("Bonjour.") << 0.99 << QList<int>{0};
        QList<int> dix;
        // 300 characters and more: ten gaps; 8 words a sentence -> 17 tokens each
        QString t = texte_long();
        // Tokenises the long text so that the expected step comes from its real token count; with
        // draw 0.3 the gaps start at token 2 and are 2*((n-1)/20) apart.
        poser_texte(t);
        const int pas = 2 * ((core::etat().nombre_elements - 1) / 20);
        for (int k = 0; k < 10; ++k)
            dix << 2 + k * pas;
        QTest::newRow("300 caracteres: dix trous") << t << 0.3 << dix;
        // The same text cut to 299 characters keeps the step but drops to the first five gaps.
        QTest::newRow("299 caracteres: cinq trous") << t.left(299) << 0.3 << dix.mid(0, 5);
    }
    void choix_des_trous()
    {
        QFETCH(QString, texte);
        QFETCH(double, tirage);
        QFETCH(QList<int>, trous);
        poser_texte(texte);
        HasardFixe h({tirage});
        Closure c;
        c.charger();
        QVERIFY(c.demarrer());
        QCOMPARE(c.trous(), QVector<int>(trous.begin(), trous.end()));
        QCOMPARE(int(core::etat().nombre_mots), trous.size());
        // Every chosen gap must sit on a non-empty word token, and the number of words to find
        // must equal the gap count.
        for (int i : trous)
            QVERIFY(!core::etat().listemot[i].isEmpty());
    }

    // The number of gaps follows the main window's text as shown (its
    // spacing normalised), not the file's text as loaded.
    void nombre_de_trous_du_texte_affiche()
    {
        const QString t = texte_long();
        poser_texte(t);
        // texte_courant alone would give five gaps at 299 characters; the hook returns all 301,
        // and a dernier_trou of 9 shows that ten were made.
        core::etat().texte_courant = t.left(299);
        core::fenetres().texte_affiche = [t] { return t; };
        HasardFixe h({0.3});
        Closure c;
        c.charger();
        QVERIFY(c.demarrer());
        QCOMPARE(c.dernier_trou(), 9);
    }

    // A word token left empty never receives a gap.
    void jeton_vide_saute()
    {
        poser_texte(phrase);
        QStringList jetons = core::etat().listemot;
        // Clearing the token that draw 0.5 would pick first makes the choice move on to token 6.
        jetons[4].clear();
        core::etat().listemot = jetons;
        HasardFixe h({0.5});
        Closure c;
        c.charger();
        QVERIFY(c.demarrer());
        QCOMPARE(c.trous().value(0), 6);
        QVERIFY(!c.trous().contains(4));
    }

    void frappe()
    {
        poser_texte(phrase);
        HasardFixe h({0.5});
        Closure c;
        c.charger();
        QCOMPARE(c.touche(u'a'), ExerciceTrous::Touche::ignoree); // before the start
        QVERIFY(c.demarrer());
        // gap 0 is "chat": four characters at most
        repondre(c, QStringLiteral("chatte"));
        QCOMPARE(c.texte_trou(0), QStringLiteral("chat"));
        // Character 8 removes the last typed character.
        c.touche(QChar(8));
        QCOMPARE(c.texte_trou(0), QStringLiteral("cha"));
        QCOMPARE(c.touche(u'?'), ExerciceTrous::Touche::ignoree);
        // A question mark is refused in a cloze box, while '*' takes "cha" back to "c".
        c.touche(u'*');
        QCOMPARE(c.texte_trou(0), QStringLiteral("c"));
        QVERIFY(c.touche_accent(QStringLiteral("ê")));
        QVERIFY(c.touche_accent(QStringLiteral("ê")));
        QVERIFY(c.touche_accent(QStringLiteral("ê"))); // no length limit for the keys
        QCOMPARE(c.texte_trou(0), QStringLiteral("cêêê"));
        // Tab only reports Touche::juger; no right answer is recorded for "cêêê".
        QCOMPARE(c.touche(u'\t'), ExerciceTrous::Touche::juger);
        QCOMPARE(int(core::etat().reponses_justes), 0);
    }

    // A word with the ligature is one gap, typed with the keyboard or with
    // the accent key, and judged right.
    void ligature_dans_le_trou_data()
    {
        QTest::addColumn<bool>("outils");
        QTest::addColumn<bool>("touche_accent");
        QTest::addColumn<QString>("texte");
        QTest::addColumn<int>("jeton");
        QTest::addColumn<QString>("mot");
        const QString soeur = QStringLiteral("Ma petite sœur dort sur le grand lit de la chambre bleue.");
        const QString coeur = QStringLiteral("Il a bon cœur, le Cœur de Lion.");
        QTest::newRow("closure au clavier") << false << false << soeur << 4 << "sœur";
        QTest::newRow("closure, touche œ") << false << true << soeur << 4 << "sœur";
        QTest::newRow("mots outils au clavier") << true << false << coeur << 6 << "cœur";
        QTest::newRow("mots outils, touche œ") << true << true << coeur << 6 << "cœur";
    }
    void ligature_dans_le_trou()
    {
        QFETCH(bool, outils);
        QFETCH(bool, touche_accent);
        QFETCH(QString, texte);
        QFETCH(int, jeton);
        QFETCH(QString, mot);
        poser_texte(texte);
        HasardFixe h({0.5});
        // As in every list here, spaces delimit each word; only the lower-case "cœur" is listed.
        core::etat().liste_mots_outils = QStringLiteral(" cœur ");
        std::unique_ptr<ExerciceTrous> x;
        if (outils)
            x = std::make_unique<MotsOutils>();
        else
            x = std::make_unique<Closure>();
        x->charger();
        // Both kinds put the first gap on the ligature word, and its box is four characters long,
        // because the ligature is a single character.
        QVERIFY(x->demarrer());
        QCOMPARE(x->trous().value(0), jeton);
        QCOMPARE(core::etat().listemot.value(jeton), mot);
        QCOMPARE(x->longueur_trou(0), 4);
        // The capital is the same word for the list, not for the answer.
        if (outils)
            QCOMPARE(x->trous(), QVector<int>({6, 10}));
        // First letter, then the ligature as one key, then "urs": the trailing s falls beyond the
        // four characters and is dropped, so the box holds exactly the word.
        QCOMPARE(x->touche(mot.at(0)), ExerciceTrous::Touche::modifiee);
        if (touche_accent)
            QVERIFY(x->touche_accent(QStringLiteral("œ")));
        else
            QCOMPARE(x->touche(u'œ'), ExerciceTrous::Touche::modifiee);
        repondre(*x, QStringLiteral("urs"));
        QCOMPARE(x->texte_trou(0), mot);
        x->juger();
        // Result 2 is the right-answer colour, as in the runs rows.
        QCOMPARE(x->resultat_trou(0), 2);
        QCOMPARE(x->texte_trou(0), mot);
        QCOMPARE(int(core::etat().reponses_justes), 1);
    }

    // Whole runs: answers typed, mark, speed and comprehension after the fold.
    void runs_data()
    {
        QTest::addColumn<QStringList>("reponses");
        QTest::addColumn<int>("secondes");
        QTest::addColumn<int>("note");
        QTest::addColumn<int>("vitesse");
        QTest::addColumn<int>("comprehension");
        QTest::addColumn<QList<int>>("couleurs");
        // 26 tokens: 13 words; Int(13 / 5) = 2 words a second
        QTest::newRow("tout juste") << QStringList{"chat", "gris", "dort", "sur", "le"} << 5 << 10 << 21600 << 100
                                    << QList<int>{2, 2, 2, 2, 2};
        // Three right of five gives 6, two points a gap, and 60 comprehension; "xx" and the empty
        // answer both show colour 12.
        QTest::newRow("trois sur cinq") << QStringList{"chat", "xx", "dort", "", "le"} << 5 << 6 << 21600 << 60
                                        << QList<int>{2, 12, 2, 12, 2};
        // "caht" shows colour 6 yet still earns its points: four of five gives 8 and 80, while
        // "la" for "le" is 12.
        QTest::newRow("presque juste compte") << QStringList{"caht", "gris", "dort", "sur", "la"} << 5 << 8 << 21600
                                              << 80 << QList<int>{6, 2, 2, 2, 12};
        // Twenty seconds: 13 words over 20 is 0 whole words a second, so the speed is 0 while the
        // mark stays 10.
        QTest::newRow("moins d'un mot par seconde") << QStringList{"chat", "gris", "dort", "sur", "le"} << 20 << 10 << 0
                                                    << 100 << QList<int>{2, 2, 2, 2, 2};
    }
    void runs()
    {
        QFETCH(QStringList, reponses);
        QFETCH(int, secondes);
        QFETCH(int, note);
        QFETCH(int, vitesse);
        QFETCH(int, comprehension);
        QFETCH(QList<int>, couleurs);
        poser_texte(phrase);
        auto &e = core::etat();
        e.fiche_eleve.notes[1] = 9; // tutor off
        HasardFixe h({0.5});
        Closure c;
        c.charger();
        // charger sets the tutor from the slot's previous mark (9 leaves it unchecked, 3 checks
        // it), so the mark must be set before charger.
        QVERIFY(!e.tuteur_coche);
        QVERIFY(c.demarrer());
        // Time passes before any answer and tic stays false, since nothing has ended the run yet.
        core::avancer_horloge(secondes);
        QVERIFY(!c.tic());
        for (int k = 0; k < reponses.size(); ++k) {
            repondre(c, reponses[k]);
            const auto j = c.juger();
            // With the tutor off, a wrong answer gets a verdict at once; only judging the last gap
            // reports fin_du_run.
            QCOMPARE(j, k + 1 < reponses.size() ? ExerciceTrous::Jugement::juge : ExerciceTrous::Jugement::fin_du_run);
            QCOMPARE(c.resultat_trou(k), couleurs[k]);
            // Once judged, each box shows the expected word, whatever was typed.
            QCOMPARE(c.texte_trou(k), e.listemot[c.trous()[k]]);
        }
        QVERIFY(c.tous_juges());
        QCOMPARE(int(e.reponses_justes), note);
        // The fold copies the mark into slot 1 and counts one run in freq[1].
        QCOMPARE(int(e.fiche_eleve.notes[1]), note);
        QCOMPARE(int(e.fiche_eleve.freq[1]), 1);
        QCOMPARE(int(e.fiche_eleve.vitesse), vitesse);
        QCOMPARE(int(e.fiche_eleve.comprehension), comprehension);
        // Once every gap is judged, both judging and typing are dead.
        QCOMPARE(c.juger(), ExerciceTrous::Jugement::rien);
        QCOMPARE(c.touche(u'a'), ExerciceTrous::Touche::ignoree);
    }

    // Tutor on: the list of all gap words, then three words, then judged wrong.
    void aide_en_deux_temps()
    {
        poser_texte(phrase);
        auto &e = core::etat();
        e.fiche_eleve.notes[1] = 3;
        // The first value places the gaps from token 4; the 0.0 after it feeds the help's word
        // draws.
        HasardFixe h({0.5, 0.0});
        Closure c;
        c.charger();
        QVERIFY(e.tuteur_coche);
        QVERIFY(c.demarrer());
        repondre(c, QStringLiteral("zz"));
        // With the tutor on, a wrong answer brings help instead of a verdict; the first offer
        // lists every gap word and has no title.
        QCOMPARE(c.juger(), ExerciceTrous::Jugement::aide);
        auto offre = c.offre_aide();
        QCOMPARE(offre.mots, QStringList({"chat", "gris", "dort", "sur", "le"}));
        QVERIFY(offre.titre.isEmpty());
        c.reponse_aide(QString()); // OK: an empty gap
        QCOMPARE(c.texte_trou(0), QString());
        // The second wrong judgement of the same gap offers three words under the reproach title,
        // with a height of 3600.
        QCOMPARE(c.juger(), ExerciceTrous::Jugement::aide);
        offre = c.offre_aide();
        // the current gap is the first one: the draw can never give another
        // box with a source stuck at 0, and still ends
        QCOMPARE(offre.mots, QStringList({"gris", "gris", "chat"}));
        QCOMPARE(offre.titre, e.txt_non_tu_t_es_encore_trompe);
        QCOMPARE(offre.hauteur, 3600.0);
        c.reponse_aide(QStringLiteral("gris"));
        QCOMPARE(c.juger(), ExerciceTrous::Jugement::juge);
        // Picking "gris" for "chat" is judged wrong (12), and the help count goes back to 0 for
        // the next gap.
        QCOMPARE(c.resultat_trou(0), 12);
        QCOMPARE(c.nombre_aides(), 0);
        // third gap: the choice is first gap, second gap and the answer
        c.reponse_aide(QStringLiteral("gris"));
        QCOMPARE(c.juger(), ExerciceTrous::Jugement::juge);
        // At the third gap the first help is offered but not answered; judging again still moves
        // on to the second help.
        repondre(c, QStringLiteral("qq"));
        QCOMPARE(c.juger(), ExerciceTrous::Jugement::aide);
        c.offre_aide();
        QCOMPARE(c.juger(), ExerciceTrous::Jugement::aide);
        QCOMPARE(c.offre_aide().mots, QStringList({"chat", "gris", "dort"}));
    }

    // A run with a single gap offers the answer alone in the second help.
    void aide_un_seul_trou()
    {
        // Three words and draw 0.0: the only gap is "Le" at token 0, and judging the empty box
        // twice reaches the second help.
        poser_texte(QStringLiteral("Le chat dort."));
        core::etat().fiche_eleve.notes[1] = 0;
        HasardFixe h({0.0});
        Closure c;
        c.charger();
        QVERIFY(c.demarrer());
        QCOMPARE(c.nombre_trous(), 1);
        c.juger();
        c.offre_aide();
        c.juger();
        QCOMPARE(c.offre_aide().mots, QStringList({"Le"}));
    }

    void horloge()
    {
        poser_texte(phrase);
        HasardFixe h({0.5});
        Closure c;
        c.charger();
        c.demarrer();
        // At 1900 seconds the run goes on; one second more ends it, and tic reports this only
        // while no dialogue is open.
        core::avancer_horloge(1900);
        QVERIFY(!c.tic());
        QCOMPARE(c.secondes_ecoulees(), qint64(1900));
        core::avancer_horloge(1);
        c.dialogue(true);
        QVERIFY(!c.tic());
        c.dialogue(false);
        QVERIFY(c.tic());
    }

    // The end roads of the cloze and the function words.
    void fin_data()
    {
        QTest::addColumn<bool>("outils");
        QTest::addColumn<int>("oui");
        QTest::addColumn<int>("juges"); // -1: not started
        QTest::addColumn<bool>("tuteur");
        QTest::addColumn<int>("attente");
        QTest::addColumn<bool>("tuteur_montre");
        QTest::addColumn<int>("mesures");
        QTest::addColumn<int>("justes"); // the first answers typed right, the others wrong
        QTest::addColumn<QString>("texte"); // empty: the row's usual text
        // Answering no keeps the run going: no measure is counted and nothing waits, even with all
        // five right.
        QTest::newRow("closure NON") << false << 0 << 5 << true << 0 << false << 4 << 5 << QString();
        // Yes before the start still counts a measure (4 to 5), but there is no mark to hold.
        QTest::newRow("closure avant le debut") << false << 1 << -1 << true << 0 << false << 5 << 0 << QString();
        // Stopped mid-run with two right: a result waits, but the tutor window stays shut and slot
        // 1 is left as it was.
        QTest::newRow("closure en cours") << false << 1 << 2 << true << 1 << false << 5 << 2 << QString();
        QTest::newRow("closure en cours, rien de juste") << false << 1 << 2 << false << 0 << false << 5 << 0 << QString();
        // Finished runs wait for saving either way; the tutor window opens only when the tutor is
        // checked.
        QTest::newRow("closure finie, tuteur") << false << 1 << 5 << true << 1 << true << 5 << 5 << QString();
        QTest::newRow("closure finie, sans tuteur") << false << 1 << 5 << false << 1 << false << 5 << 5 << QString();
        // A whole run with every answer wrong folds a mark of 0 into the
        // means: it waits for saving like any folded run.
        QTest::newRow("closure finie, tout faux") << false << 1 << 5 << false << 1 << false << 5 << 0 << QString();
        // Function words on "Le", "la" and "les": three gaps, all answered right.
        QTest::newRow("outils finie, tuteur") << true << 1 << 3 << true << 1 << true << 5 << 3 << QString();
        QTest::newRow("outils en cours") << true << 1 << 1 << true << 1 << false << 5 << 1 << QString();
        // One right of eleven rounds down to a mark of 0, folded all the same.
        QTest::newRow("outils finie, note arrondie a 0")
            << true << 1 << 11 << true << 1 << true << 5 << 1 << QString("le chat ").repeated(11);
    }
    void fin()
    {
        QFETCH(bool, outils);
        QFETCH(int, oui);
        QFETCH(int, juges);
        QFETCH(bool, tuteur);
        QFETCH(int, attente);
        QFETCH(bool, tuteur_montre);
        QFETCH(int, mesures);
        QFETCH(int, justes);
        QFETCH(QString, texte);
        auto &e = core::etat();
        if (texte.isEmpty())
            texte = outils ? QStringLiteral("Le chat et la souris voient les oiseaux.") : phrase;
        poser_texte(texte);
        // Readability 40 meets a readability slot holding 0 over two runs, so the fold's averaging
        // shows in notes[15].
        e.lisibilite_texte = 40;
        e.nombre_mesures = 4;
        e.fiche_eleve.notes[15] = 0;
        e.fiche_eleve.freq[15] = 2;
        DialoguesFactices d;
        d.reponses_oui_non.enqueue(oui);
        QStringList trace;
        core::fenetres().reafficher_fenetre_principale = [&] { trace << "principale"; };
        core::fenetres().activer_minuterie1 = [&](bool) { trace << "minuterie"; };
        int vu_vitesse = -1, vu_comprehension = -1;
        cadre::remplacer_tuteur([&] {
            trace << "tuteur";
            vu_vitesse = e.vitesse_tuteur;
            vu_comprehension = e.comprehension_tuteur;
        });
        HasardFixe h({0.5});
        Closure c;
        MotsOutils m;
        // The same steps drive either kind through the base class.
        ExerciceTrous &x = outils ? static_cast<ExerciceTrous &>(m) : c;
        x.charger();
        // Set after charger, which sets the tutor itself from the marks, so the row's value is the
        // one used.
        e.tuteur_coche = tuteur;
        if (outils) {
            // Set before demarrer, which picks the function-word gaps from this list.
            e.liste_mots_outils = QStringLiteral(" le la les ");
        }
        if (juges >= 0) {
            QVERIFY(x.demarrer());
            // Four seconds pass and tic records them, so the tutor's speed is vitesse_run over the
            // token count and 4 seconds.
            core::avancer_horloge(4);
            x.tic();
            for (int k = 0; k < juges; ++k) {
                // The first justes answers copy the expected token; the others type "zz".
                repondre(x, k < justes ? e.listemot[x.trous()[k]] : QStringLiteral("zz"));
                x.juger();
            }
            QCOMPARE(x.tous_juges(), juges == x.nombre_trous());
        }
        // terminer_exercice takes the queued yes/no answer and applies the exercise's end rule.
        const bool fini = cadre::terminer_exercice(x.regle_fin());
        QCOMPARE(fini, oui == 1);
        QCOMPARE(int(e.resultats_en_attente), attente);
        QCOMPARE(trace.contains("tuteur"), tuteur_montre);
        QCOMPARE(trace.contains("minuterie"), tuteur_montre);
        QCOMPARE(trace.contains("principale"), oui == 1);
        QCOMPARE(int(e.nombre_mesures), mesures);
        if (oui == 1) {
            // readability: cloze first case is a mean of 0, function words a count of 0
            QCOMPARE(int(e.fiche_eleve.notes[15]), outils ? 40 * 1 / 3 : 40);
            // Function words: (0*2 + 40)/3 = 13; in both kinds freq goes from 2 to 3.
            QCOMPARE(int(e.fiche_eleve.freq[15]), 3);
        }
        // The mark goes into the exercise's slot only once the last box is
        // judged; a run ended before leaves the slot as it was.
        const int rubrique = outils ? 3 : 1;
        const bool complet = juges >= 0 && x.tous_juges();
        QCOMPARE(int(e.fiche_eleve.freq[rubrique]), complet ? 1 : 0);
        QCOMPARE(e.fiche_eleve.vitesse != 0, complet); // the speed is folded with the mark
        if (tuteur_montre) {
            // The tutor sees comprehension as ten times the points: five right of five is 10
            // points, shown as 100; one right of eleven gives 0 either way, by integer division.
            QCOMPARE(vu_comprehension, int(e.reponses_justes) * 10);
            QCOMPARE(vu_comprehension, justes * 10 / x.nombre_trous() * 10);
            QCOMPARE(vu_vitesse, int(cadre::vitesse_run(e.nombre_elements, 4)));
        }
    }

    void liste_mots_outils_data()
    {
        QTest::addColumn<QString>("liste");
        QTest::addColumn<QString>("texte");
        QTest::addColumn<QList<int>>("trous");
        // " le " finds "Le" at token 0, and " la " finds token 6.
        QTest::newRow("majuscule trouvee en minuscule") << " le la " << "Le chat et la souris." << QList<int>{0, 6};
        // Punctuation entries match the separator tokens ", " at 1 and ". " at 3.
        QTest::newRow("ponctuation") << "  ;  .  ,  ?  !  :  " << "Oui, non. Peut-être" << QList<int>{1, 3};
        // No match: demarrer fails.
        QTest::newRow("rien") << " le la " << "Un chat dort." << QList<int>{};
    }
    void liste_mots_outils()
    {
        QFETCH(QString, liste);
        QFETCH(QString, texte);
        QFETCH(QList<int>, trous);
        poser_texte(texte);
        core::etat().liste_mots_outils = liste;
        MotsOutils m;
        m.charger();
        QCOMPARE(m.demarrer(), !trous.isEmpty());
        QCOMPARE(m.trous(), QVector<int>(trous.begin(), trous.end()));
        QVERIFY(!m.saisie_bloquee()); // the keys are live even after an empty start
    }

    void quarante_au_plus()
    {
        QString t;
        for (int i = 0; i < 45; ++i)
            t += QStringLiteral("le chat ");
        // Each "le chat " is four tokens, so there are 45 matches of "le"; only the first 40
        // become gaps, the last at token 39*4 = 156.
        poser_texte(t);
        core::etat().liste_mots_outils = QStringLiteral(" le ");
        MotsOutils m;
        m.charger();
        QVERIFY(m.demarrer());
        QCOMPARE(m.nombre_trous(), 40);
        QCOMPARE(m.trous().last(), 39 * 4);
    }

    // Seven of nine: the function words round down, the cloze to the nearest.
    void note_mots_outils()
    {
        QString t;
        for (int i = 0; i < 9; ++i)
            t += QStringLiteral("le chat, ");
        // Each "le chat, " is four tokens, which puts a gap on every "le".
        poser_texte(t);
        auto &e = core::etat();
        e.liste_mots_outils = QStringLiteral(" le ");
        MotsOutils m;
        m.charger();
        QVERIFY(m.demarrer());
        QCOMPARE(m.touche(u','), ExerciceTrous::Touche::modifiee); // punctuation is typed here
        // The comma is removed again, so the first box starts empty.
        m.touche(QChar(8));
        for (int k = 0; k < 9; ++k) {
            // Typing "le," leaves "le", because the comma falls past the gap's two characters.
            repondre(m, k < 7 ? QStringLiteral("le,") : QStringLiteral("zz"));
            QCOMPARE(m.texte_trou(k).size(), 2); // "le" is two characters long
            m.juger();
        }
        // Seven of nine: 7*10/9 is 7.8, kept as 7 in slot 3.
        QCOMPARE(int(e.reponses_justes), 7);
        QCOMPARE(int(e.fiche_eleve.notes[3]), 7);
    }
};

QTEST_MAIN(TestTrous)
#include "tst_trous.moc"
