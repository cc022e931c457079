// The flashed words without their window: the ten proposals, the draw among
// the words not yet found, the flash time, the mark and the end roads.
#include "dialogues_factices.h"
#include "fichiers_essai.h"
#include "outils_lecture.h"
#include "textes_a_la_ligne.h"

#include "core/fenetres.h"
#include "core/textes_interface.h"
#include "exercises/reading/mots_eclairs.h"

#include <QTemporaryDir>
#include <QTest>

using lecture::MotsEclairs;

class TstMotsEclairs : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dossier;
    TemoinsExercice m_temoins;

    // Finds the ten words one after the other (the draw always takes the
    // first word left), with `fautes` wrong clicks before.
    static void jouer(MotsEclairs &x, int justes, int fautes)
    {
        for (int k = 0; k < fautes; ++k) {
            const int i = x.tirer_mot();
            QCOMPARE(x.cliquer((i + 1) % 10) == MotsEclairs::Reponse::fausse,
                     x.propositions().at((i + 1) % 10) != x.propositions().at(i));
        }
        for (int k = 0; k < justes; ++k) {
            const int i = x.tirer_mot();
            QCOMPARE(x.cliquer(i), MotsEclairs::Reponse::juste);
        }
    }

private slots:
    void init()
    {
        m_temoins.installer();
        core::etat().dossier_programme = m_dossier.path() + "/";
        core::etat().nom_texte_courant = QStringLiteral("essai.txt");
        QFile::remove(m_dossier.path() + "/essai.fsh");
    }
    void cleanup()
    {
        m_temoins.retirer();
    }

    // indice_depart = (floor(5r - 1) + 1) x 2 + d, step 2 x floor((N - 1) / 20),
    // words under 4 characters skipped once.
    void propositions_data()
    {
        QTest::addColumn<QString>("texte");
        QTest::addColumn<double>("tirage");
        QTest::addColumn<QStringList>("mots");
        // 81 tokens, step 8: one word in four from the second.
        QStringList pas8;
        for (int k = 0; k < 10; ++k)
            pas8 << QStringLiteral("chat%1").arg(1 + 4 * k);
        QTest::newRow("pas de 8") << texte_de_jetons(81) << 0.3 << pas8;
        // 43 tokens, step 4; a word under 4 characters is passed once, and
        // past the end the walk starts again two tokens after its start.
        QTest::newRow("mots courts sautes")
            << QStringLiteral("Un un deux trois un quatre cinq un six sept un huit neuf un dix onze un douze treize un "
                              "quatorze quinze")
            << 0.0
            << QStringList{"Un", "deux", "quatre", "six", "huit", "dix", "douze", "quatorze", "un", "trois"};
        // 7 tokens: step 0, the walk stays on one word (the same proposal ten times).
        QTest::newRow("texte court") << QStringLiteral("Le loup mange la chèvre.") << 0.25
                                     << QStringList(10, QStringLiteral("loup"));
        // Fewer than five words: never a read past the end.
        QTest::newRow("trois mots") << QStringLiteral("Bonjour les amis") << 0.99
                                    << QStringList(10, QStringLiteral("amis"));
        // A class's text without an empty word: the words it always gave.
        QTest::newRow("fable de la cigale")
            << a_la_ligne::fable_cigale() << 0.9
            << QStringList{"fourmi",  "hiver",   "seul",  "famine",   QStringLiteral("prêter"),
                           "paierai", "fourmi",  "chaud", "chantais", "aise"};
        // The walk lands on the empty word before the dash of " - La, la,
        // la !": it moves on to the next word.
        QTest::newRow("fable au corbeau")
            << a_la_ligne::fable_corbeau() << 0.0
            << QStringList{"Le", "corbeau", "renard", "monsieur", "vous", "La", "fromage", "s'", "corbeau", "Compte"};
        // It starts on the empty word before the dash that opens the text,
        // and meets the empty words on each side of the last dash.
        QTest::newRow("réplique en tête")
            << QStringLiteral("- Bonjour, dit le loup. - Bonjour, dit l'agneau. - Viens jouer avec moi ! - Non.") << 0.0
            << QStringList{"Bonjour", "loup", "Bonjour", "agneau", "Viens", "avec", "Non", "Bonjour", "loup", "Bonjour"};
    }
    void propositions()
    {
        QFETCH(QString, texte);
        QFETCH(double, tirage);
        QFETCH(QStringList, mots);
        poser_texte(texte);
        HasardFixe h({tirage});
        MotsEclairs x;
        x.charger();
        QCOMPARE(x.propositions(), mots);
        for (const QString &m : x.propositions())
            QVERIFY(!m.isEmpty());
    }

    // Texts with replies opened by " - " and rows of spaced hyphens to
    // write on, each lone hyphen between two empty words: from every start,
    // no proposal is empty.
    void sans_proposition_vide()
    {
        const QStringList textes{a_la_ligne::fable_corbeau(), a_la_ligne::dialogue_court(),
                                 a_la_ligne::fable_a_remplir(10), a_la_ligne::fable_a_remplir(40),
                                 a_la_ligne::textes().first().texte};
        for (const QString &texte : textes)
            for (double tirage : {0.0, 0.2, 0.4, 0.6, 0.8}) {
                core::Etat &e = core::etat();
                e.texte_courant = core::preparer_texte(texte);
                HasardFixe h({tirage});
                MotsEclairs x;
                x.charger();
                QCOMPARE(x.propositions().size(), 10);
                QVERIFY2(!x.propositions().contains(QString()),
                         qPrintable(QStringLiteral("%1 : %2").arg(tirage).arg(x.propositions().join(u'|'))));
            }
    }

    // A list of 12 fields gives its first ten, in file order; one of 9 is ignored.
    void liste_personnelle()
    {
        poser_texte(texte_de_jetons(81));
        HasardFixe h({0.3});
        essai::ecrire(m_dossier.path() + "/ESSAI.FSH", "a\r\nb\r\nc\r\nd\r\ne\r\nf\r\ng\r\nh\r\ni\r\n");
        MotsEclairs x;
        x.charger();
        QCOMPARE(x.propositions().value(0), QStringLiteral("chat1"));
        essai::ecrire(m_dossier.path() + "/ESSAI.FSH", "a\r\nb\r\nc\r\nd\r\ne\r\nf\r\ng\r\nh\r\ni\r\nj\r\nk\r\nl\r\n");
        x.charger();
        QCOMPARE(x.propositions(), (QStringList{"a", "b", "c", "d", "e", "f", "g", "h", "i", "j"}));
        QCOMPARE(core::etat().series_identiques.mid(1, 10), x.propositions());
    }

    void duree_depart_data()
    {
        QTest::addColumn<int>("moyenne");
        QTest::addColumn<double>("duree");
        QTest::newRow("5") << 5 << 0.5;
        QTest::newRow("6") << 6 << 0.1;
    }
    void duree_depart()
    {
        QFETCH(int, moyenne);
        QFETCH(double, duree);
        core::etat().fiche_eleve.notes[core::R_MOTS_ECLAIRS] = int16_t(moyenne);
        poser_texte(texte_de_jetons(81));
        MotsEclairs x;
        x.charger();
        QCOMPARE(x.duree_flash(), duree);
    }

    // 0.5 -> 0.35 -> 0.2 -> 0.1 (0.05 raised), a wrong answer then 0.25.
    // The draw takes letter p = floor(m x r + 1) of the words left.
    void durees_et_tirage()
    {
        poser_texte(texte_de_jetons(81));
        HasardFixe h({0.3, 0.95, 0.0, 0.0, 0.0});
        MotsEclairs x;
        x.charger();
        QVERIFY(!x.attente_reponse());
        QCOMPARE(x.cliquer(0), MotsEclairs::Reponse::ignoree);
        QCOMPARE(x.nombre_essais(), 0);
        QCOMPARE(x.tirer_mot(), 9);
        QCOMPARE(x.mot_flashe(), x.propositions().at(9));
        QCOMPARE(x.cliquer(9), MotsEclairs::Reponse::juste);
        QVERIFY(qAbs(x.duree_flash() - 0.35) < 1e-9);
        QCOMPARE(x.mots_restants(), 9);
        QCOMPARE(x.tirer_mot(), 0);
        // A second flash before answering: only the second word is judged.
        QCOMPARE(x.tirer_mot(), 0);
        QCOMPARE(x.cliquer(0), MotsEclairs::Reponse::juste);
        QVERIFY(qAbs(x.duree_flash() - 0.2) < 1e-9);
        QCOMPARE(x.tirer_mot(), 1);
        QCOMPARE(x.cliquer(1), MotsEclairs::Reponse::juste);
        QCOMPARE(x.duree_flash(), 0.1);
        QCOMPARE(x.tirer_mot(), 2);
        QCOMPARE(x.cliquer(5), MotsEclairs::Reponse::fausse);
        QVERIFY(qAbs(x.duree_flash() - 0.25) < 1e-9);
        QCOMPARE(x.mots_restants(), 7);
        QCOMPARE(x.nombre_justes(), 3);
        QCOMPARE(x.nombre_essais(), 4);
        // Option2: one second whatever the answers.
        x.option_lente();
        QCOMPARE(x.tirer_mot(), 2);
        QCOMPARE(x.cliquer(5), MotsEclairs::Reponse::fausse);
        QCOMPARE(x.duree_flash(), 1.0);
        x.option_rapide();
        QCOMPARE(x.duree_flash(), 0.5);
        QCOMPARE(x.pas_duree(), 0.15);
    }

    void tout_trouve()
    {
        poser_texte(texte_de_jetons(81));
        HasardFixe h({0.3, 0.0});
        MotsEclairs x;
        x.charger();
        jouer(x, 10, 0);
        QVERIFY(x.tout_trouve());
        QCOMPARE(x.tirer_mot(), -1);
    }

    // Ten in 10 tries: 10; in 13: 9; in 14: 8; three in 15: -3.
    void notes_data()
    {
        QTest::addColumn<int>("justes");
        QTest::addColumn<int>("fautes");
        QTest::addColumn<int>("note");
        QTest::newRow("10/10") << 10 << 0 << 10;
        QTest::newRow("10/13") << 10 << 3 << 9;
        QTest::newRow("10/14") << 10 << 4 << 8;
        QTest::newRow("3/15") << 3 << 12 << -3;
    }
    void notes()
    {
        QFETCH(int, justes);
        QFETCH(int, fautes);
        QFETCH(int, note);
        DialoguesFactices d;
        poser_texte(texte_de_jetons(81));
        HasardFixe h({0.3, 0.0});
        MotsEclairs x;
        x.charger();
        jouer(x, justes, fautes);
        QCOMPARE(x.note(), note);
        core::Etat &e = core::etat();
        e.fiche_eleve.notes[core::R_MOTS_ECLAIRS] = 4;
        e.fiche_eleve.freq[core::R_MOTS_ECLAIRS] = 1;
        QVERIFY(cadre::terminer_exercice(x.regle_fin()));
        QCOMPARE(e.resultats_en_attente, int16_t(1));
        QVERIFY(m_temoins.minuterie);
        // Truncated toward zero: (4 - 3) / 2 = 0.
        QCOMPARE(e.fiche_eleve.notes[core::R_MOTS_ECLAIRS], int16_t((4 + note) / 2));
        QCOMPARE(e.fiche_eleve.freq[core::R_MOTS_ECLAIRS], int16_t(2));
        QCOMPARE(e.nombre_mesures, int16_t(0));
        QCOMPARE(e.fiche_eleve.freq[core::R_LISIBILITE], int16_t(0));
    }

    // Without a judged click nothing is recorded and Minuterie1 stays as it was.
    void sans_essai()
    {
        DialoguesFactices d;
        poser_texte(texte_de_jetons(81));
        MotsEclairs x;
        x.charger();
        x.tirer_mot();
        QVERIFY(cadre::terminer_exercice(x.regle_fin()));
        QCOMPARE(core::etat().resultats_en_attente, int16_t(0));
        QCOMPARE(core::etat().fiche_eleve.freq[core::R_MOTS_ECLAIRS], int16_t(0));
        QVERIFY(!m_temoins.minuterie);
    }
};

QTEST_MAIN(TstMotsEclairs)
#include "tst_mots_eclairs.moc"
