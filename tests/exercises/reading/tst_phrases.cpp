// The rules of the three sentence exercises without their windows: the
// sentence choice, the judging of drops, clicks and spaces, the marks and
// the folds into the pupil's record, and the end roads.
#include "dialogues_factices.h"
#include "fichiers_essai.h"
#include "hasard_fixe.h"
#include "textes_a_la_ligne.h"
#include "tests/exercises/typing/outils_test.h"

#include "core/fenetres.h"
#include "core/textes_interface.h"
#include "core/segmentation.h"
#include "core/texte.h"
#include "core/tri_francais.h"
#include "exercises/cadre/decoupage.h"
#include "exercises/reading/phrase_incomplete.h"
#include "exercises/reading/phrase_melangee.h"
#include "exercises/reading/phrase_sans_espaces.h"

#include <QFile>
#include <QSet>
#include <QTest>

using lecture::PhraseIncomplete;
using lecture::PhraseMelangee;
using lecture::PhraseSansEspaces;

namespace {
// Index of the label showing " word ".
int etiquette(const PhraseMelangee &x, const QString &mot)
{
    for (int i = 0; i < PhraseMelangee::capacite; ++i)
        if (x.etiquette_visible(i) && x.etiquette(i) == QStringLiteral(" ") + mot + QStringLiteral(" "))
            return i;
    return -1;
}

// Drops every word on its own slot in sentence order.
void ranger_tout(PhraseMelangee &x)
{
    for (int s = 0; s < x.nombre_jetons(); ++s)
        if (!x.preplace(s) && x.emplacement_vide_(s))
            QVERIFY(x.deposer(etiquette(x, x.jetons()[s]), s));
}

int index_proposition(const PhraseIncomplete &x, const QString &mot)
{
    return int(x.propositions().indexOf(mot));
}
} // namespace

class TestPhrases : public QObject
{
    Q_OBJECT
    bool m_minuterie = false;

private slots:
    void init()
    {
        core::reinitialiser_etat();
        core::textes_interface(core::etat());
        m_minuterie = false;
        core::fenetres().reafficher_fenetre_principale = nullptr;
        core::fenetres().activer_minuterie1 = [this](bool on) { m_minuterie = on; };
        core::etat().lisibilite_texte = 40;
    }
    void cleanup() { core::fenetres().activer_minuterie1 = nullptr; }

    // ---- mixed sentence ----

    void melangee_choix_et_disposition()
    {
        HasardFixe h({0.0});
        PhraseMelangee x;
        // Three tokens, then 33 tokens, are passed over; so is a sentence of
        // punctuation only.
        QString longue;
        for (int i = 0; i < 31; ++i)
            longue += QStringLiteral("mot ");
        longue += QStringLiteral("fin.");
        x.charger({QStringLiteral("Il dort."), longue, QStringLiteral("?!.;"),
                   QStringLiteral("le Zèbre, un élan et Éric dorment.")});
        QVERIFY(x.preparer_phrase());
        QCOMPARE(x.indice_phrase(), 0); // back to the first sentence after the last
        QCOMPARE(x.jetons(), (QStringList{"le", "Zèbre", ",", "un", "élan", "et", "Éric", "dorment", "."}));
        // Labels in French order, case ignored, accents beside their letter.
        QStringList labels;
        for (int i = 0; i < x.nombre_jetons(); ++i)
            if (x.etiquette_visible(i))
                labels << x.etiquette(i);
        QCOMPARE(labels, (QStringList{" dorment ", " élan ", " Éric ", " et ", " le ", " un ", " Zèbre "}));
        QCOMPARE(x.a_ranger(), 7);
        QVERIFY(x.preplace(2) && x.preplace(8));
        QCOMPARE(x.emplacement(2), QStringLiteral(","));
        QCOMPARE(x.emplacement(0), PhraseMelangee::emplacement_vide);
    }

    void melangee_texte_incompatible()
    {
        HasardFixe h({0.5});
        DialoguesFactices d;
        PhraseMelangee x;
        x.charger({QStringLiteral("Il dort."), QStringLiteral("Oui!")});
        QVERIFY(!x.preparer_phrase());
        QVERIFY(x.incompatible());
        // Closing then records nothing.
        QVERIFY(cadre::terminer_exercice(x.regle_fin()));
        QCOMPARE(core::etat().fiche_eleve.freq[5], int16_t(0));
        QCOMPARE(core::etat().resultats_en_attente, int16_t(0));
        QVERIFY(!m_minuterie);
    }

    void melangee_notes_du_run()
    {
        HasardFixe h({0.0});
        DialoguesFactices d;
        PhraseMelangee x;
        x.charger({QStringLiteral("Le petit chat dort."), QStringLiteral("Paul mange une pomme rouge.")});
        QVERIFY(x.preparer_phrase());
        // First sentence: two wrong drops, then the four words: 10 - 2 = 8.
        QVERIFY(!x.deposer(etiquette(x, "chat"), 0));
        QVERIFY(!x.deposer(etiquette(x, "Le"), 4)); // a pre-placed slot costs the try
        ranger_tout(x);
        QVERIFY(x.complete());
        QCOMPARE(x.note(), 8);
        QVERIFY(x.suivante());
        QCOMPARE(x.note_cumulee(), 8);
        QCOMPARE(x.jetons().size(), 6);
        QCOMPARE(x.a_ranger(), 5);
        // Three wrong drops, five placed of five: 7; with the earlier 8, nearest(7.5) = 8.
        const int paul = etiquette(x, "Paul");
        QVERIFY(!x.deposer(paul, 1));
        QVERIFY(!x.deposer(paul, 2));
        QVERIFY(x.deposer(paul, 0));
        QVERIFY(!x.deposer(etiquette(x, "une"), 0)); // a filled slot costs the try
        ranger_tout(x);
        QCOMPARE(x.essais(), 8);
        QCOMPARE(x.note(), 8);
        QVERIFY(cadre::terminer_exercice(x.regle_fin()));
        const core::FicheEleve &f = core::etat().fiche_eleve;
        QCOMPARE(f.notes[5], int16_t(8));
        QCOMPARE(f.freq[5], int16_t(1));
        QCOMPARE(f.notes[15], int16_t(40));
        QCOMPARE(core::etat().resultats_en_attente, int16_t(1));
        QVERIFY(m_minuterie);
    }

    void melangee_fin_apres_suivante()
    {
        HasardFixe h({0.0});
        DialoguesFactices d;
        PhraseMelangee x;
        x.charger({QStringLiteral("Le petit chat dort.")});
        QVERIFY(x.preparer_phrase());
        ranger_tout(x);
        QVERIFY(x.suivante()); // the same sentence again
        // Nothing touched: this sentence's 0 averages with the 10.
        QCOMPARE(x.note(), 5);
        core::etat().fiche_eleve.notes[5] = 9;
        core::etat().fiche_eleve.freq[5] = 2;
        QVERIFY(cadre::terminer_exercice(x.regle_fin()));
        QCOMPARE(core::etat().fiche_eleve.notes[5], int16_t((9 * 2 + 5) / 3));
        QCOMPARE(core::etat().fiche_eleve.freq[5], int16_t(3));
    }

    void melangee_fin_sans_essai()
    {
        HasardFixe h({0.0});
        DialoguesFactices d;
        PhraseMelangee x;
        x.charger({QStringLiteral("Le petit chat dort.")});
        QVERIFY(x.preparer_phrase());
        d.reponses_oui_non.enqueue(0);
        QVERIFY(!cadre::terminer_exercice(x.regle_fin())); // NON: the run goes on
        QVERIFY(cadre::terminer_exercice(x.regle_fin()));
        QCOMPARE(core::etat().fiche_eleve.freq[5], int16_t(0));
        QCOMPARE(core::etat().fiche_eleve.freq[15], int16_t(0));
        QVERIFY(!m_minuterie);
    }

    void melangee_clic_droit()
    {
        HasardFixe h({0.0});
        PhraseMelangee x;
        x.charger({QStringLiteral("Oui, le chat dort.")});
        QVERIFY(x.preparer_phrase());
        // Out of sequence: nothing placed, nothing counted.
        QVERIFY(!x.clic_droit(etiquette(x, "chat")));
        QCOMPARE(x.essais(), 0);
        QVERIFY(x.clic_droit(etiquette(x, "Oui")));
        QCOMPARE(x.dernier_emplacement(), 0);
        // The comma is stepped over.
        QVERIFY(x.clic_droit(etiquette(x, "le")));
        QCOMPARE(x.dernier_emplacement(), 2);
        // "dort" dropped ahead: the expected rank follows it to the final
        // dot, stepped over to 6, past the sentence: nothing is placed.
        QVERIFY(x.deposer(etiquette(x, "dort"), 4));
        QVERIFY(!x.clic_droit(etiquette(x, "chat")));
        QVERIFY(x.deposer(etiquette(x, "chat"), 3));
        QVERIFY(x.complete());
        QCOMPARE(x.essais(), 4);
        QCOMPARE(x.note(), 10);
    }

    void melangee_clic_droit_refuse_emplacement_plein()
    {
        HasardFixe h({0.0});
        PhraseMelangee x;
        x.charger({QStringLiteral("le chat voit le chien.")});
        QVERIFY(x.preparer_phrase());
        // One "le" dropped on slot 3, then "chat" and "voit": the expected
        // rank is 3 again, whose slot already holds "le".
        QVERIFY(x.deposer(etiquette(x, "le"), 3));
        QVERIFY(x.deposer(etiquette(x, "chat"), 1));
        QVERIFY(x.deposer(etiquette(x, "voit"), 2));
        QCOMPARE(x.rang_attendu(), 3);
        QVERIFY(!x.clic_droit(etiquette(x, "le")));
        QCOMPARE(x.emplacement(3), QStringLiteral(" le "));
        QCOMPARE(x.emplacement(0), PhraseMelangee::emplacement_vide);
        QCOMPARE(x.ranges(), 3);
        QCOMPARE(x.essais(), 3);
        QVERIFY(x.deposer(etiquette(x, "le"), 0));
        QVERIFY(x.deposer(etiquette(x, "chien"), 4));
        QVERIFY(x.complete());
    }

    // A sentence keeps the end marks that follow its own ("Mayenne....",
    // "Quoi ?!"), but its length is judged as when only its first end mark
    // ended it: a run of end marks, closing marks among them or not, counts
    // as one token. The sentences of the text offered in turn, from the
    // first one.
    void melangee_longueur_data()
    {
        QTest::addColumn<QString>("texte");
        QTest::addColumn<QStringList>("offertes"); // empty: the text does not suit
        QTest::newRow("Mayenne et le peuple")
            << QStringLiteral("Mayenne.... Le peuple.... Le peuple de Mayenne se lève.... Il a faim.")
            << QStringList{"Le peuple de Mayenne se lève....", "Il a faim."};
        QTest::newRow("une phrase de trois mots suivie de points")
            << QStringLiteral("Mayenne.... Le peuple chante....") << QStringList{"Le peuple chante...."};
        QTest::newRow("rien que des phrases d'un ou deux mots")
            << QStringLiteral("Mayenne....\r\nLe peuple....\r\nOui... Non.") << QStringList{};
        QTest::newRow("marques fermantes parmi les marques de fin")
            << QStringLiteral("« Viens ici ! ». « Il vient ?! » (Pourquoi donc ?) ! "
                              "« Viens ici, mon ami ! ».")
            << QStringList{"« Viens ici, mon ami ! »."};
    }
    void melangee_longueur()
    {
        QFETCH(QString, texte);
        QFETCH(QStringList, offertes);
        HasardFixe h({0.0});
        const QStringList phrases = cadre::decouper_phrases(texte, cadre::VariantePhrases::phrase_melangee);
        PhraseMelangee x;
        x.charger(phrases);
        QStringList vues;
        bool ok = x.preparer_phrase();
        while (ok) {
            const QString phrase = phrases.value((x.indice_phrase() + phrases.size() - 1) % phrases.size());
            if (vues.contains(phrase))
                break;
            vues << phrase;
            // The sentence is shown as it stands, its end marks in their slots.
            QCOMPARE(x.jetons(), core::segmenter_phrase(phrase).listmot);
            ok = x.suivante();
        }
        QCOMPARE(vues, offertes);
        QCOMPARE(x.incompatible(), offertes.isEmpty());
    }

    // ---- incomplete sentence ----

    void incomplete_question()
    {
        poser_texte(QStringLiteral("Le petit chat gris dort sur le lit. Une souris passe dans la cuisine."));
        // Start at sentence 0, hide word floor(7 x 0.4) = 2, then distractors
        // (the draws of "chat", the right word, and of "le" after "Le" are
        // drawn again).
        HasardFixe h({0.0, 0.4, 0.0, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8});
        PhraseIncomplete x;
        x.charger({QStringLiteral("Il dort."), QStringLiteral("Le petit chat gris dort sur le lit.")});
        QVERIFY(x.preparer_question());
        QCOMPARE(x.phrase_complete(), QStringLiteral("Le petit chat gris dort sur le lit."));
        QCOMPARE(x.mot_cache(), 2);
        QCOMPARE(x.question(), QStringLiteral("Le petit ____ gris dort sur le lit."));
        QCOMPARE(x.nombre_propositions(), 8);
        QStringList triees = x.propositions();
        core::trier_francais(triees);
        QCOMPARE(x.propositions(), triees);
        QVERIFY(x.propositions().contains("chat"));
        QCOMPARE(x.nombre_questions(), 1);
    }

    // No word is offered twice, letter case ignored, the right word
    // included, while the text has enough different words; with fewer, as
    // many proposals as it has.
    // A dialogue asked sentence by sentence: each question is a whole
    // reply of the dialogue, from its opening mark to the mark that closes
    // it, and the sentence shown once answered is the same. The words after
    // a reply ("demande le renard.") make a sentence of their own, too
    // short to be asked.
    void incomplete_repliques()
    {
        const QString texte = QStringLiteral(
            "« Où vas-tu donc ce matin, petit lapin ? » demande le renard.\r\n"
            "« Je vais voir ma grand-mère au bout du bois. »\r\n"
            "— Et que lui portes-tu dans ton panier ?\r\n"
            "« Des carottes et un pot de miel ! »\r\n");
        const QStringList phrases{
            QStringLiteral("« Où vas-tu donc ce matin, petit lapin ? »"), QStringLiteral("demande le renard."),
            QStringLiteral("« Je vais voir ma grand-mère au bout du bois. »"),
            QStringLiteral("— Et que lui portes-tu dans ton panier ?"),
            QStringLiteral("« Des carottes et un pot de miel ! »")};
        QCOMPARE(cadre::decouper_phrases(texte, cadre::VariantePhrases::phrase_incomplete), phrases);
        poser_texte(texte);
        HasardGraine hasard(3);
        PhraseIncomplete x;
        x.charger(phrases);
        int suivante = x.indice_phrase();
        for (int q = 0; q < 8; ++q) {
            QVERIFY(x.preparer_question());
            // The next sentence of five words or more.
            if (phrases.value(suivante) == phrases[1])
                suivante = 2;
            const QString attendue = phrases.value(suivante);
            suivante = (suivante + 1) % phrases.size();
            QCOMPARE(x.phrase_complete(), attendue);
            QCOMPARE(x.question(), lecture::phrase_trouee(attendue, x.mot_cache()));
            QVERIFY(x.cliquer(int(x.propositions().indexOf(x.mot_juste()))) == PhraseIncomplete::Clic::juste);
        }
    }

    void incomplete_propositions_distinctes_data()
    {
        QTest::addColumn<QString>("texte");
        QTest::addColumn<uint>("graine");
        QTest::addColumn<int>("attendues");
        const QString pluie = QStringLiteral("la_pluie.txt");
        QTest::newRow("la pluie, premier tirage") << pluie << 1u << 8;
        QTest::newRow("la pluie, autre tirage") << pluie << 977u << 8;
        QTest::newRow("huit mots tout juste, capitales comprises")
            << QStringLiteral("Le chat voit le chien. Le rat voit le chat. La souris voit la rate.") << 5u << 8;
        QTest::newRow("quatre mots differents seulement")
            << QStringLiteral("Le chat et le chien et le chat et le chien.") << 7u << 4;
    }
    void incomplete_propositions_distinctes()
    {
        QFETCH(QString, texte);
        QFETCH(uint, graine);
        QFETCH(int, attendues);
        if (texte.endsWith(QStringLiteral(".txt")))
            texte = essai::texte_fourni(texte);
        core::Etat &e = core::etat();
        e.texte_courant = core::preparer_texte(texte);
        e.fiche_eleve.notes[6] = 9; // the tutor stays off: eight proposals
        HasardGraine hasard(graine);
        QStringList mots_du_texte;
        for (int i = e.premier_element == QLatin1String("mot") ? 0 : 1; i < e.listemot.size(); i += 2)
            mots_du_texte << e.listemot[i];
        PhraseIncomplete x;
        x.charger(cadre::decouper_phrases(e.texte_courant, cadre::VariantePhrases::phrase_incomplete));
        for (int q = 0; q < 40; ++q) {
            QVERIFY(x.preparer_question());
            const QStringList p = x.propositions();
            QCOMPARE(p.size(), attendues);
            QSet<QString> vus;
            for (const QString &m : p) {
                QVERIFY2(!vus.contains(core::en_minuscules(m)),
                         qPrintable(QStringLiteral("« %1 » deux fois : %2").arg(m, p.join(QStringLiteral(", ")))));
                vus.insert(core::en_minuscules(m));
                QVERIFY(m == x.mot_juste() || mots_du_texte.contains(m));
            }
            QVERIFY(p.contains(x.mot_juste()));
        }
        core::remplacer_hasard(nullptr);
    }

    // Texts as a class reads them, with replies opened by " - ": each lone
    // hyphen leaves an empty word on each side of it in the text's split,
    // which used to be offered as an empty box. Played as a pupil plays,
    // eight proposals (tutor off) or four (tutor on after a wrong click):
    // none is empty, all differ, the right word among them; and a text of
    // fewer words than proposals still gets its question.
    void incomplete_sans_proposition_vide_data()
    {
        QTest::addColumn<QString>("texte");
        QTest::addColumn<bool>("tuteur");
        QTest::addColumn<int>("attendues"); // proposals once the tutor had its say; -n: n at the most
        for (bool tuteur : {false, true}) {
            const int n = tuteur ? 4 : 8;
            QTest::addRow("fable au corbeau%s", tuteur ? ", tuteur" : "") << a_la_ligne::fable_corbeau() << tuteur << n;
            QTest::addRow("dialogue court%s", tuteur ? ", tuteur" : "") << a_la_ligne::dialogue_court() << tuteur << n;
            QTest::addRow("fable sous 10 tirets%s", tuteur ? ", tuteur" : "")
                << a_la_ligne::fable_a_remplir(10) << tuteur << n;
            // Six different words and sixteen empty ones: fewer proposals
            // than eight, each a word.
            QTest::addRow("six mots et des tirets%s", tuteur ? ", tuteur" : "")
                << QStringLiteral("Nom : - - - - - -\r\n - Le chat dort sur le lit.\r\n - Le chat dort.") << tuteur
                << (tuteur ? 4 : -7);
        }
    }
    void incomplete_sans_proposition_vide()
    {
        QFETCH(QString, texte);
        QFETCH(bool, tuteur);
        QFETCH(int, attendues);
        core::Etat &e = core::etat();
        e.texte_courant = core::preparer_texte(texte);
        bool vides = false;
        for (int i = e.premier_element == QLatin1String("mot") ? 0 : 1; i < e.listemot.size(); i += 2)
            vides = vides || e.listemot[i].isEmpty();
        QVERIFY(vides);
        e.fiche_eleve.notes[6] = tuteur ? 5 : 9;
        for (uint graine = 1; graine <= 20; ++graine) {
            HasardGraine hasard(graine);
            PhraseIncomplete x;
            x.charger(cadre::decouper_phrases(e.texte_courant, cadre::VariantePhrases::phrase_incomplete));
            QCOMPARE(e.tuteur_coche, tuteur);
            QVERIFY(x.preparer_question());
            for (int q = 0; q < 10; ++q) {
                const QStringList p = x.propositions();
                const QString a = QStringLiteral("tirage %1, question %2 : ").arg(graine).arg(q);
                QVERIFY2(!p.contains(QString()), qPrintable(a + p.join(u'|')));
                QCOMPARE(QSet<QString>(p.begin(), p.end()).size(), p.size());
                QVERIFY(p.contains(x.mot_juste()));
                if (q > 0)
                    QVERIFY2(attendues > 0 ? p.size() == attendues : p.size() <= -attendues, qPrintable(a + p.join(u'|')));
                // A wrong click first, so that the tutor brings four proposals.
                const int juste = index_proposition(x, x.mot_juste());
                QCOMPARE(x.cliquer(juste == 0 ? 1 : 0), PhraseIncomplete::Clic::faux);
                QCOMPARE(x.cliquer(juste), PhraseIncomplete::Clic::juste);
                QVERIFY(x.suivante());
            }
        }
        core::remplacer_hasard(nullptr);
    }

    // A text without an empty word draws as it always did: the same
    // proposals for the same random sequence.
    void incomplete_tirage_sans_mot_vide()
    {
        core::Etat &e = core::etat();
        e.texte_courant = core::preparer_texte(a_la_ligne::fable_cigale());
        e.fiche_eleve.notes[6] = 9;
        HasardGraine hasard(11);
        PhraseIncomplete x;
        x.charger(cadre::decouper_phrases(e.texte_courant, cadre::VariantePhrases::phrase_incomplete));
        const QStringList attendues[] = {
            {"a", QStringLiteral("à"), QStringLiteral("chanté"), "chez", "faisiez", "l'", "la", "venant"},
            {"chez", "de", QStringLiteral("intérêt"), "n'", "pour", "principal", "printemps", "voisine"},
            {QStringLiteral("août"), "au", "fourmi", "J'", "la", "Quand", "t", "vermisseau"},
            {QStringLiteral("à"), "chantais", "Eh", "fourmi", "la", "t", "temps", "vous"},
            {"arrive", "et", "mouche", "ne", "quelques", "suis", "temps", "vous"},
            {"chaud", "fourmi", "hiver", QStringLiteral("intérêt"), "l'", "La", "morceau", QStringLiteral("prêter")},
        };
        for (const QStringList &propositions : attendues) {
            QVERIFY(x.preparer_question());
            QCOMPARE(x.propositions(), propositions);
        }
        core::remplacer_hasard(nullptr);
    }

    void incomplete_mot_blanchi_a_sa_place()
    {
        QCOMPARE(lecture::phrase_trouee(QStringLiteral("le chat voit le loup."), 3),
                 QStringLiteral("le chat voit __ loup."));
        const QString longue = QStringLiteral("un ") + QString(30, QLatin1Char('a')) + QStringLiteral(" b");
        QCOMPARE(lecture::phrase_trouee(longue, 1),
                 QStringLiteral("un ") + QString(27, QLatin1Char('_')) + QStringLiteral("aaa b"));
    }

    // A hidden word that holds the ligature œ or Œ: the hole covers the
    // whole word, one underscore a letter, and the word offered among the
    // proposals, clicked, is judged right.
    void incomplete_mot_avec_oe_data()
    {
        QTest::addColumn<QString>("phrase");
        QTest::addColumn<int>("rang"); // the hidden word, from 0
        QTest::addColumn<QString>("mot");
        QTest::newRow("sœur") << "Ma sœur lit un livre au jardin." << 1 << "sœur";
        QTest::newRow("cœur") << "« Le loup a bon cœur », dit Zoé." << 4 << "cœur";
        QTest::newRow("Œufs en tête") << "Œufs et lait sont sur la table." << 0 << "Œufs";
    }
    void incomplete_mot_avec_oe()
    {
        QFETCH(QString, phrase);
        QFETCH(int, rang);
        QFETCH(QString, mot);
        core::Etat &e = core::etat();
        e.texte_courant = core::preparer_texte(
            phrase + QStringLiteral(" Le petit chat gris dort sur le grand lit de la chambre bleue."));
        const QStringList phrases =
            cadre::decouper_phrases(e.texte_courant, cadre::VariantePhrases::phrase_incomplete);
        QCOMPARE(phrases.first(), phrase);
        const int n = int(cadre::lister_mots(phrase, cadre::VarianteMots::phrase_incomplete).size());
        // Sentence 0, its word `rang`, then distractors drawn all over the text.
        HasardFixe garde; // puts the generator back at the end
        int tirage = 0;
        const double premiers[] = {0.0, (rang + 0.5) / (n - 1)};
        core::remplacer_hasard([&] {
            const int t = tirage++;
            return t < 2 ? premiers[t] : ((t * 37) % 101) / 101.0;
        });
        PhraseIncomplete x;
        x.charger(phrases);
        QVERIFY(x.preparer_question());
        QCOMPARE(x.phrase_complete(), phrase);
        QCOMPARE(x.mot_juste(), mot);
        QCOMPARE(x.question(), QString(phrase).replace(mot, QString(mot.size(), u'_')));
        const int juste = index_proposition(x, mot);
        QVERIFY2(juste >= 0, qPrintable(x.propositions().join(u'|')));
        QCOMPARE(x.legende(juste), QStringLiteral(" ") + mot + QStringLiteral(" "));
        QCOMPARE(x.cliquer(juste), PhraseIncomplete::Clic::juste);
        QCOMPARE(x.reponses_justes(), 1);
    }

    void incomplete_peu_de_positions()
    {
        // Two word positions for seven distractors: the draw stops at two.
        poser_texte(QStringLiteral("Pierre dort."));
        HasardFixe h({0.0, 0.0, 0.0, 0.9});
        PhraseIncomplete x;
        x.charger({QStringLiteral("Paul lit un beau livre.")});
        QVERIFY(x.preparer_question());
        QCOMPARE(x.nombre_propositions(), 3);
    }

    void incomplete_notes_data()
    {
        QTest::addColumn<QList<int>>("clics_faux"); // wrong clicks before the right one, per question
        QTest::addColumn<bool>("derniere_repondue");
        QTest::addColumn<int>("note");
        QTest::newRow("5 de 6, la sixieme montree") << QList<int>{0, 0, 0, 0, 0, 0} << false << 9;
        QTest::newRow("1 de 2 en dix clics") << QList<int>{0, 9} << false << -3;
        QTest::newRow("tout juste") << QList<int>{0, 0, 0} << true << 10;
    }
    void incomplete_notes()
    {
        QFETCH(QList<int>, clics_faux);
        QFETCH(bool, derniere_repondue);
        QFETCH(int, note);
        poser_texte(QStringLiteral("Le petit chat gris dort sur le lit de la chambre bleue."));
        HasardFixe h({0.0});
        int tirage = 0;
        core::remplacer_hasard([&tirage] { return (tirage++ % 9) / 9.0; });
        DialoguesFactices d;
        PhraseIncomplete x;
        x.charger({QStringLiteral("Le petit chat gris dort sur le lit.")});
        QVERIFY(x.preparer_question());
        for (int q = 0; q < clics_faux.size(); ++q) {
            const bool derniere = q == clics_faux.size() - 1;
            const int juste = index_proposition(x, x.mot_juste());
            int faux = juste == 0 ? 1 : 0;
            while (x.propositions().value(faux) == x.mot_juste())
                ++faux;
            for (int k = 0; k < clics_faux[q]; ++k)
                QCOMPARE(x.cliquer(faux), PhraseIncomplete::Clic::faux);
            if (derniere && !derniere_repondue)
                break;
            QCOMPARE(x.cliquer(juste), PhraseIncomplete::Clic::juste);
            QCOMPARE(x.cliquer(juste), PhraseIncomplete::Clic::ignore); // answered: ignored
            if (!derniere)
                QVERIFY(x.suivante());
        }
        QCOMPARE(x.note(), note);
        QVERIFY(cadre::terminer_exercice(x.regle_fin()));
        QCOMPARE(core::etat().fiche_eleve.notes[6], int16_t(note));
        QCOMPARE(core::etat().reponses_justes, int16_t(note));
        QVERIFY(m_minuterie);
    }

    void incomplete_tuteur_quatre_propositions()
    {
        poser_texte(QStringLiteral("Le petit chat gris dort sur le lit de la chambre bleue."));
        int tirage = 0;
        core::remplacer_hasard([&tirage] { return (tirage++ % 9) / 9.0; });
        core::etat().fiche_eleve.notes[6] = 7; // below 8: the tutor is on
        PhraseIncomplete x;
        x.charger({QStringLiteral("Le petit chat gris dort sur le lit.")});
        QVERIFY(core::etat().tuteur_coche);
        QVERIFY(x.preparer_question());
        QCOMPARE(x.nombre_propositions(), 8);
        const int juste = index_proposition(x, x.mot_juste());
        QCOMPARE(x.cliquer(juste == 0 ? 1 : 0), PhraseIncomplete::Clic::faux);
        x.cliquer(juste);
        QVERIFY(x.suivante());
        QCOMPARE(x.nombre_propositions(), 4);
        x.cliquer(index_proposition(x, x.mot_juste()));
        QVERIFY(x.suivante());
        QCOMPARE(x.nombre_propositions(), 4); // stays four while the tutor is on
        core::etat().tuteur_coche = false;
        x.cliquer(index_proposition(x, x.mot_juste()));
        QVERIFY(x.suivante());
        QCOMPARE(x.nombre_propositions(), 8);
        core::remplacer_hasard(nullptr);
    }

    void incomplete_incompatible_et_fin_sans_clic()
    {
        HasardFixe h({0.0});
        DialoguesFactices d;
        PhraseIncomplete x;
        x.charger({QStringLiteral("Il dort bien."), QStringLiteral("Oui.")});
        QVERIFY(!x.preparer_question());
        QVERIFY(x.incompatible());
        QVERIFY(cadre::terminer_exercice(x.regle_fin()));
        QCOMPARE(core::etat().fiche_eleve.freq[6], int16_t(0));
        QCOMPARE(core::etat().resultats_en_attente, int16_t(0));
        QVERIFY(!m_minuterie);
    }

    // ---- sentence without spaces ----

    void espaces_choix()
    {
        HasardFixe h({0.5});
        PhraseSansEspaces x;
        x.charger({QStringLiteral("Le petit chat, gris, dort."), QStringLiteral("Il pleut."),
                   QStringLiteral("Non.")});
        QCOMPARE(x.indice_phrase(), 1);
        QVERIFY(x.chercher_phrase());
        QCOMPARE(x.phrase_courante(), QStringLiteral("Le petit chat, gris, dort."));
        QCOMPARE(x.texte(), QStringLiteral("Lepetitchatgrisdort."));
        QCOMPARE(x.chaine_mots_phrase(), QStringLiteral("/Le//petit//chat//gris//dort/"));
        QCOMPARE(x.dernier_caractere(), QStringLiteral("."));
        // Suivante with a single suitable sentence gives it again.
        QVERIFY(x.suivante({QStringLiteral("Le petit chat, gris, dort."), QStringLiteral("Il pleut.")}));
        QCOMPARE(x.phrase_courante(), QStringLiteral("Le petit chat, gris, dort."));
        // No sentence of four words: the search fails and nothing can be corrected.
        QVERIFY(!x.suivante({QStringLiteral("Il pleut.")}));
        QVERIFY(!x.edition_possible());
        QVERIFY(!x.corriger());
    }

    // The sentence of a dialogue keeps the mark that closes it, shown run
    // together with it. The correction shows neither the opening nor the
    // closing marks: after its last word comes the run of end marks alone,
    // and nothing when closing marks end a sentence without end mark.
    void espaces_fin_de_replique_data()
    {
        QTest::addColumn<QString>("texte");
        QTest::addColumn<QString>("montre");
        QTest::addColumn<QString>("fin");
        QTest::addColumn<QStringList>("mots");
        QTest::newRow("point et guillemet") << QStringLiteral("« Le petit chat dort. » Il rêve.")
            << QStringLiteral("«Lepetitchatdort.»") << QStringLiteral(".")
            << QStringList{"Le", "petit", "chat", "dort"};
        QTest::newRow("question en ligne") << QStringLiteral("« Tu viens avec moi ? »\r\n— Oui.")
            << QStringLiteral("«Tuviensavecmoi?»") << QStringLiteral("?")
            << QStringList{"Tu", "viens", "avec", "moi"};
        QTest::newRow("parenthese") << QStringLiteral("(Le chat dort sur le lit.) Il rêve.")
            << QStringLiteral("(Lechatdortsurlelit.)") << QStringLiteral(".")
            << QStringList{"Le", "chat", "dort", "sur", "le", "lit"};
        QTest::newRow("guillemet avant le point") << QStringLiteral("Il lit « Le Petit Prince ». Il rêve.")
            << QStringLiteral("Illit«LePetitPrince».") << QStringLiteral(".")
            << QStringList{"Il", "lit", "Le", "Petit", "Prince"};
        QTest::newRow("loup ce soir") << QStringLiteral("« Le loup vient vers nous ce soir. »")
            << QStringLiteral("«Leloupvientversnouscesoir.»") << QStringLiteral(".")
            << QStringList{"Le", "loup", "vient", "vers", "nous", "ce", "soir"};
        QTest::newRow("deux marques de fin") << QStringLiteral("« Il vient vers nous ?! » Il a peur.")
            << QStringLiteral("«Ilvientversnous?!»") << QStringLiteral("?!")
            << QStringList{"Il", "vient", "vers", "nous"};
        QTest::newRow("sans point final") << QStringLiteral("Il dit « le chat dort »")
            << QStringLiteral("Ildit«lechatdort»") << QStringLiteral("")
            << QStringList{"Il", "dit", "le", "chat", "dort"};
        // Closing marks among the end marks: the run is drawn whole, the
        // closing marks and blanks left out.
        QTest::newRow("viens et point") << QStringLiteral("Le loup crie : « Viens ! ». Il part.")
            << QStringLiteral("Leloupcrie:«Viens!».") << QStringLiteral("!.")
            << QStringList{"Le", "loup", "crie", "Viens"};
        QTest::newRow("blanc avant le point") << QStringLiteral("Le loup crie : « Viens ! » . Il part.")
            << QStringLiteral("Leloupcrie:«Viens!».") << QStringLiteral("!.")
            << QStringList{"Le", "loup", "crie", "Viens"};
        QTest::newRow("guillemet et parenthese avant le point")
            << QStringLiteral("Le loup crie (très fort : « Viens ! »). Il part.")
            << QStringLiteral("Leloupcrie(trèsfort:«Viens!»).") << QStringLiteral("!.")
            << QStringList{"Le", "loup", "crie", "très", "fort", "Viens"};
        QTest::newRow("guillemet droit avant le point") << QStringLiteral("Le loup crie : \"Viens vite !\". Il part.")
            << QStringLiteral("Leloupcrie:\"Viensvite!\".") << QStringLiteral("!.")
            << QStringList{"Le", "loup", "crie", "Viens", "vite"};
        QTest::newRow("parenthese entre deux marques") << QStringLiteral("Il a dit (mais pourquoi ?) ! Il part.")
            << QStringLiteral("Iladit(maispourquoi?)!") << QStringLiteral("?!")
            << QStringList{"Il", "a", "dit", "mais", "pourquoi"};
        QTest::newRow("points de suspension apres le guillemet")
            << QStringLiteral("Le loup demande : « Qui est là ? »... Il part.")
            << QStringLiteral("Leloupdemande:«Quiestlà?»...") << QStringLiteral("?...")
            << QStringList{"Le", "loup", "demande", "Qui", "est", "là"};
    }
    void espaces_fin_de_replique()
    {
        QFETCH(QString, texte);
        QFETCH(QString, montre);
        QFETCH(QString, fin);
        QFETCH(QStringList, mots);
        HasardFixe h({0.0}); // the first sentence
        PhraseSansEspaces x;
        x.charger(cadre::decouper_phrases(texte, cadre::VariantePhrases::phrase_sans_espaces));
        QVERIFY(x.chercher_phrase());
        QCOMPARE(x.texte(), montre);
        QCOMPARE(x.dernier_caractere(), fin);
        // The closing mark is no word: the words to find are the sentence's.
        QCOMPARE(x.mots_phrase(), mots);
    }

    void espaces_edition_data()
    {
        QTest::addColumn<QString>("actions"); // s: space, b: Backspace, c: click, at the position after it
        QTest::addColumn<QString>("texte");
        QTest::addColumn<int>("curseur");
        QTest::newRow("espace") << "s2" << "Le petitchatdort." << 3;
        QTest::newRow("espace a cote d'un espace") << "s2 s2" << "Le  petitchatdort." << 3;
        QTest::newRow("retour apres un espace") << "s2 b3" << "Lepetitchatdort." << 2;
        QTest::newRow("retour apres une lettre") << "b3" << "Lepetitchatdort." << 3;
        QTest::newRow("retour au debut") << "b0" << "Lepetitchatdort." << 0;
        QTest::newRow("clic entre deux lettres") << "c2" << "Le petitchatdort." << 3;
        QTest::newRow("clic juste avant un espace") << "c2 c2" << "Lepetitchatdort." << 3;
        QTest::newRow("clic a la fin") << "c16" << "Lepetitchatdort. " << 17;
        QTest::newRow("trois mots") << "s2 c8 s13" << "Le petit chat dort." << 14;
    }
    void espaces_edition()
    {
        QFETCH(QString, actions);
        QFETCH(QString, texte);
        QFETCH(int, curseur);
        HasardFixe h({0.0});
        PhraseSansEspaces x;
        x.charger({QStringLiteral("Le petit chat dort.")});
        QVERIFY(x.chercher_phrase());
        for (const QString &a : actions.split(' ')) {
            const int p = a.mid(1).toInt();
            if (a[0] == 's')
                x.espace(p);
            else if (a[0] == 'b')
                x.retour_arriere(p);
            else
                x.clic(p);
        }
        QCOMPARE(x.texte(), texte);
        QCOMPARE(x.curseur(), curseur);
    }

    void espaces_correction_data()
    {
        QTest::addColumn<QString>("eleve");
        QTest::addColumn<int>("trouves");
        QTest::addColumn<int>("note");
        QTest::addColumn<QList<int>>("couleurs");
        QTest::newRow("tout") << "Le petit chat dort." << 4 << 10 << QList<int>{0, 0, 0, 0};
        QTest::newRow("deux") << "Lepetit chat dort." << 2 << 5 << QList<int>{12, 0, 0};
        QTest::newRow("trois") << "Le petit ch at dort." << 3 << 8 << QList<int>{0, 0, 12, 12, 0};
        QTest::newRow("un") << "Lepetitchat dort." << 1 << 2 << QList<int>{12, 0};
        QTest::newRow("rien") << "Lepetitchatdort." << 0 << 0 << QList<int>{12};
    }
    void espaces_correction()
    {
        QFETCH(QString, eleve);
        QFETCH(int, trouves);
        QFETCH(int, note);
        QFETCH(QList<int>, couleurs);
        HasardFixe h({0.0});
        PhraseSansEspaces x;
        x.charger({QStringLiteral("Le petit chat dort.")});
        QVERIFY(x.chercher_phrase());
        // Put the spaces back one by one.
        for (int i = 0; i < eleve.size(); ++i)
            if (eleve[i] == ' ')
                x.espace(i);
        QCOMPARE(x.texte(), eleve);
        core::etat().fiche_eleve.notes[7] = 6;
        core::etat().fiche_eleve.freq[7] = 1;
        QVERIFY(x.corriger());
        QCOMPARE(x.trouves(), trouves);
        QCOMPARE(x.note(), note);
        QList<int> c;
        for (const auto &m : x.mots_eleve())
            c << m.couleur;
        QCOMPARE(c, couleurs);
        QCOMPARE(core::etat().fiche_eleve.notes[7], int16_t((6 + note) / 2));
        QCOMPARE(core::etat().fiche_eleve.freq[7], int16_t(2));
        QCOMPARE(core::etat().fiche_eleve.notes[15], int16_t(40));
        // Corrected: the keys and a second correction do nothing.
        QVERIFY(!x.espace(0));
        QVERIFY(!x.corriger());
        QCOMPARE(core::etat().fiche_eleve.freq[7], int16_t(2));
    }

    void espaces_mot_compte_au_plus_sa_frequence()
    {
        // "a" split into letters that are words of the sentence earns nothing more.
        HasardFixe h({0.0});
        PhraseSansEspaces x;
        x.charger({QStringLiteral("Le chat et le chien.")});
        QVERIFY(x.chercher_phrase());
        x.espace(2);
        x.espace(7);
        x.espace(10);
        x.espace(13);
        QCOMPARE(x.texte(), QStringLiteral("Le chat et le chien."));
        QVERIFY(x.corriger());
        QCOMPARE(x.note(), 10);

        // "ab" split into "a" and "b", words of the sentence: each of them
        // counts once, as often as it stands in the sentence.
        PhraseSansEspaces y;
        y.charger({QStringLiteral("ab a b c.")});
        QVERIFY(y.chercher_phrase());
        for (int i : {1, 3, 5, 7})
            y.espace(i);
        QCOMPARE(y.texte(), QStringLiteral("a b a b c."));
        QVERIFY(y.corriger());
        QCOMPARE(y.trouves(), 3);
        QCOMPARE(y.note(), 8);
    }

    void espaces_fin()
    {
        HasardFixe h({0.0});
        DialoguesFactices d;
        PhraseSansEspaces x;
        x.charger({QStringLiteral("Oui.")});
        QVERIFY(!x.chercher_phrase());
        QVERIFY(cadre::terminer_exercice(x.regle_fin()));
        // A pending result whatever was done; nothing folded.
        QCOMPARE(core::etat().resultats_en_attente, int16_t(1));
        QCOMPARE(core::etat().fiche_eleve.freq[7], int16_t(0));
        QVERIFY(m_minuterie);
    }
};

QTEST_MAIN(TestPhrases)
#include "tst_phrases.moc"
