// The text with errors without its window: the picked words and their
// wrong forms, the clicks, corrections, tries, clock, mark and folds.
#include "dialogues_factices.h"
#include "outils_lecture.h"
#include "textes_a_la_ligne.h"

#include "core/fenetres.h"
#include "core/horloge.h"
#include "core/textes_interface.h"
#include "exercises/reading/texte_erreurs.h"

#include <QTest>
#include <algorithm>
#include <cmath>

using lecture::TexteErreurs;

namespace {

// A fable told in replies that open with a lone hyphen, as a class types
// them: each " - " leaves an empty word on each side of it in the split.
const QString fable_au_tiret = QStringLiteral(
    "Le corbeau et le renard\r\n"
    "Maître corbeau, sur un arbre perché, tenait en son bec un fromage. Le renard passe et lève la tête. "
    "- Bonjour, monsieur du corbeau ! - Bonjour, renard. - Que vous êtes joli ! Que vous me semblez beau ! "
    "- Vraiment ? - Sans mentir, si votre chant ressemble à votre plumage, vous êtes le phénix de ces bois. "
    "- Tu le crois ? - Je le sais. Chantez donc un peu, je vous prie. - Eh bien, écoute-moi. - J'écoute. "
    "- La, la, la ! - Le corbeau ouvre un large bec et laisse tomber sa proie. - Ah ! mon fromage ! "
    "- Le renard s'en saisit et dit : - Mon bon monsieur, apprenez que tout flatteur vit aux dépens de "
    "celui qui l'écoute. - Rends-le-moi ! - Non. - Pourquoi ? - Cette leçon vaut bien un fromage, sans "
    "doute. - Le corbeau, honteux et confus, jura, mais un peu tard, qu'on ne l'y prendrait plus.\r\n"
    "- Et toi, aurais-tu chanté ? - Non, jamais ! - Moi non plus. - Alors, à demain. - À demain.");

} // namespace

class TstTexteErreurs : public QObject
{
    Q_OBJECT
    TemoinsExercice m_temoins;

    // Finds every placed word with one click each.
    static void tout_trouver(TexteErreurs &x)
    {
        for (int k = 0; k < x.choisis().size(); ++k)
            QCOMPARE(x.cliquer_mot(k), TexteErreurs::Clic::trouve);
    }

private slots:
    void init()
    {
        m_temoins.installer();
    }
    void cleanup()
    {
        m_temoins.retirer();
    }

    void choix_data()
    {
        QTest::addColumn<QString>("texte");
        QTest::addColumn<double>("tirage");
        QTest::addColumn<int>("derniere");
        QTest::addColumn<QList<int>>("choisis");
        QTest::newRow("59 jetons: cinq") << texte_de_jetons(59) << 0.0 << 4 << QList<int>{0, 4, 8, 12, 16};
        QTest::newRow("60 jetons: dix") << texte_de_jetons(59) + "." << 0.0 << 9
                                        << QList<int>{0, 4, 8, 12, 16, 20, 24, 28, 32, 36};
        QTest::newRow("61 jetons depuis 8: neuf") << texte_de_jetons(61) << 0.85 << 9
                                                  << QList<int>{8, 14, 20, 26, 32, 38, 44, 50, 56};
        QTest::newRow("20 jetons: un seul") << texte_de_jetons(19) + "." << 0.5 << 4 << QList<int>{4};
        QTest::newRow("separateur d'abord") << "« " + texte_de_jetons(57) << 0.3 << 4
                                            << QList<int>{3, 7, 11, 15, 19};
        // Under a name's row of ten spaced hyphens (tokens 2 to 41, twenty
        // empty words), a sentence of ten words (tokens 42 to 60): eleven
        // words seen, the step of one word. From the fifth, it would pass the
        // end: the first word comes earlier, and the ten last words are
        // placed.
        const QString phrase = QStringLiteral("Le petit chat dort sur le lit de sa mère.");
        QTest::newRow("nom à remplir, depuis 0")
            << QStringLiteral("Nom :") + QStringLiteral(" -").repeated(10) + QStringLiteral("\r\n") + phrase << 0.0
            << 9 << QList<int>{0, 42, 44, 46, 48, 50, 52, 54, 56, 58};
        QTest::newRow("nom à remplir, depuis 8")
            << QStringLiteral("Nom :") + QStringLiteral(" -").repeated(10) + QStringLiteral("\r\n") + phrase << 0.85
            << 9 << QList<int>{42, 44, 46, 48, 50, 52, 54, 56, 58, 60};
        // Under twenty hyphens, four words seen for ten labels: each of
        // them is placed, the other labels stay empty.
        QTest::newRow("nom à remplir, quatre mots")
            << QStringLiteral("Nom :") + QStringLiteral(" -").repeated(20) + QStringLiteral("\r\nLe chat dort.") << 0.85
            << 9 << QList<int>{0, 82, 84, 86};
    }
    void choix()
    {
        QFETCH(QString, texte);
        QFETCH(double, tirage);
        QFETCH(int, derniere);
        QFETCH(QList<int>, choisis);
        poser_texte(texte);
        HasardFixe h({tirage});
        TexteErreurs x;
        x.charger();
        QCOMPARE(x.derniere_etiquette(), derniere);
        QCOMPARE(QList<int>(x.choisis().begin(), x.choisis().end()), choisis);
        // The first word the rule gives, whether or not it is seen.
        const int depart = int(std::floor(tirage * 5 - 1) + 1) * 2
                           + (core::etat().premier_element == QLatin1String("mot") ? 0 : 1);
        QCOMPARE(core::etat().indice_depart, int16_t(depart));
        QCOMPARE(core::etat().mot_courant, int16_t(depart));
        // Every placed label keeps its word as its tag; the others are empty.
        for (int k = 0; k <= derniere; ++k) {
            if (k < choisis.size()) {
                QCOMPARE(x.etiquette(k), core::etat().listemot.at(choisis[k]));
                QVERIFY(!x.legende(k).isEmpty());
                QCOMPARE(x.etat(k), TexteErreurs::Etat::a_trouver);
            } else {
                QVERIFY(x.etiquette(k).isEmpty());
                QCOMPARE(x.etat(k), TexteErreurs::Etat::vide);
                QCOMPARE(x.cliquer_mot(k), TexteErreurs::Clic::compte);
            }
        }
    }

    // A text of palindromes and of "l’" elisions, its picks shifted by a
    // few words before it, in both modes and over many draws: no label
    // shows its word unchanged, though many labels hold a word that the
    // rule alone would give back (a palindrome of the anagrams, a start of
    // the filler "lislnldldl" of the changed letters: "l", "lis").
    void aucun_mot_inchange_data()
    {
        QTest::addColumn<int>("anagrammes");
        QTest::newRow("anagrammes") << 1;
        QTest::newRow("lettres erronées") << 0;
    }
    void aucun_mot_inchange()
    {
        QFETCH(int, anagrammes);
        core::Etat &e = core::etat();
        e.erreurs_anagrammes = int16_t(anagrammes);
        auto a_risque = [&](const QString &mot) {
            if (anagrammes == 1)
                return std::equal(mot.cbegin(), mot.cend(), mot.crbegin());
            return QStringLiteral("lislnldldl").startsWith(mot);
        };
        int risques = 0;
        for (int devant = 0; devant < 6; ++devant) {
            poser_texte(a_la_ligne::decale(a_la_ligne::kayak_de_lena(), devant));
            for (uint32_t graine = 1; graine <= 40; ++graine) {
                HasardGraine h(graine);
                TexteErreurs x;
                x.charger();
                QCOMPARE(x.nombre_etiquettes(), 10);
                for (int k = 0; k < x.nombre_etiquettes(); ++k) {
                    const QString mot = x.etiquette(k);
                    QVERIFY(!mot.isEmpty());
                    QVERIFY2(x.legende(k) != mot, qPrintable(QStringLiteral("%1 mots devant, tirage %2 : « %3 » inchangé")
                                                                 .arg(devant).arg(graine).arg(mot)));
                    risques += a_risque(mot);
                }
            }
        }
        QVERIFY2(risques >= 200, qPrintable(QString::number(risques)));
    }

    // Draws in which no word came back as it is: the labels are those the
    // rule has always given for the same sequence.
    void labels_sans_mot_inchange_data()
    {
        QTest::addColumn<int>("devant");
        QTest::addColumn<int>("anagrammes");
        QTest::addColumn<uint>("graine");
        QTest::addColumn<QStringList>("labels"); // word>wrong form
        QTest::newRow("lettres, sans mot devant")
            << 0 << 0 << 1u
            << QStringList{"kayak>keyak", "sur>sir", "amis>omis", "seule>saule", "soir>seir",
                           "de>do",       "tout>tiut", "elle>alle", "non>lis",   "s>l"};
        QTest::newRow("anagrammes, un mot devant")
            << 1 << 1 << 1u
            << QStringList{"Le>eL",          "ici>cii",   "Ses>eSs",   "est>set",  "Le>eL",
                           QStringLiteral("près>pèrs"), QStringLiteral("été>téé"), "lit>til", "Ici>icI", "elle>lele"};
        QTest::newRow("anagrammes, trois mots devant")
            << 3 << 1 << 2u
            << QStringList{"Ah>hA", "elle>llee", "l>u", "Non>oNn", "pas>sap", "l>u", "Ici>icI", "rit>irt", "la>al",
                           "sourit>osurit"};
        QTest::newRow("lettres, cinq mots devant")
            << 5 << 0 << 3u
            << QStringList{"Ah>ih", "comme>cumme", "de>do", "Non>Nen", "peur>puur", QStringLiteral("près>lisl"),
                           "tout>lisl", "a>e", "dit>dat", "ses>sos"};
    }
    void labels_sans_mot_inchange()
    {
        QFETCH(int, devant);
        QFETCH(int, anagrammes);
        QFETCH(uint, graine);
        QFETCH(QStringList, labels);
        core::etat().erreurs_anagrammes = int16_t(anagrammes);
        poser_texte(a_la_ligne::decale(a_la_ligne::kayak_de_lena(), devant));
        HasardGraine h(graine);
        TexteErreurs x;
        x.charger();
        QStringList montres;
        for (int k = 0; k < x.nombre_etiquettes(); ++k)
            montres << x.etiquette(k) + u'>' + x.legende(k);
        QCOMPARE(montres, labels);
    }

    // Texts with replies that open with " - " or rows of spaced hyphens to
    // write on: each lone hyphen leaves an empty word on each side of it.
    // Over many draws, as many words as labels are placed whenever the text
    // shows that many, none of them empty, in text order, spread over the
    // words the pupil sees by one step (the step rule on the text taken
    // without its empty words, shorter only where that text is too short
    // for it); a pupil who finds them all with one click each gets the
    // whole mark, which goes into the record.
    void dialogue_au_tiret_data()
    {
        QTest::addColumn<QString>("texte");
        QTest::addColumn<int>("etiquettes");
        QTest::addColumn<int>("pas"); // in words seen
        const QStringList devant{QString(), QStringLiteral("Oui. "), QStringLiteral("Oui. Ah ! "),
                                 QStringLiteral("Oui. Ah ! Bon. ")};
        for (int d = 0; d < devant.size(); ++d)
            QTest::addRow("fable au tiret, %d mots devant", d) << devant[d] + fable_au_tiret << 10 << 15;
        QTest::newRow("dialogue court") << a_la_ligne::dialogue_court() << 10 << 3;
        QTest::newRow("fable sous 10 tirets") << a_la_ligne::fable_a_remplir(10) << 10 << 10;
        QTest::newRow("fable sous 40 tirets") << a_la_ligne::fable_a_remplir(40) << 10 << 10;
        // Thirteen words seen: from the fifth, a step of one word would pass
        // the end; the first word comes earlier.
        QTest::newRow("tirets espacés à remplir") << a_la_ligne::textes().first().texte << 10 << 1;
        QTest::newRow("cinq répliques") << QStringLiteral("- Bonjour ! - Bonjour, Tom. - Tu viens jouer ? "
                                                          "- Oui, j'arrive. - Vite ! - Attends-moi !")
                                        << 5 << 1;
    }
    void dialogue_au_tiret()
    {
        QFETCH(QString, texte);
        QFETCH(int, etiquettes);
        QFETCH(int, pas);
        for (uint32_t graine = 1; graine <= 200; ++graine) {
            m_temoins.installer();
            DialoguesFactices d;
            core::Etat &e = core::etat();
            e.erreurs_anagrammes = int16_t(graine % 2);
            poser_texte(texte);
            e.lisibilite_texte = 60;
            // The words the pupil sees.
            const int parite = e.premier_element == QLatin1String("mot") ? 0 : 1;
            QList<int> visibles;
            int vides = 0;
            for (int i = parite; i < e.nombre_elements; i += 2) {
                if (e.listemot.value(i).isEmpty())
                    ++vides;
                else
                    visibles << i;
            }
            QVERIFY(vides > 0);
            QVERIFY(visibles.size() >= etiquettes);
            HasardGraine h(graine * 2654435761u);
            TexteErreurs x;
            x.charger();
            const QString tirage = QStringLiteral("tirage %1").arg(graine);
            QCOMPARE(x.nombre_etiquettes(), etiquettes);
            const QVector<int> &choisis = x.choisis();
            QVERIFY2(choisis.size() == etiquettes,
                     qPrintable(tirage + QStringLiteral(" : %1 mots placés").arg(choisis.size())));
            QList<int> rangs;
            for (int k = 0; k < choisis.size(); ++k) {
                const QString mot = e.listemot.value(choisis[k]);
                QVERIFY2(!mot.isEmpty(), qPrintable(tirage + QStringLiteral(" : mot %1 (jeton %2) vide").arg(k).arg(choisis[k])));
                rangs << int(visibles.indexOf(choisis[k]));
                QCOMPARE(x.etiquette(k), mot);
                QCOMPARE(x.etat(k), TexteErreurs::Etat::a_trouver);
            }
            // The first word among the first five seen, then one step.
            QVERIFY2(rangs.first() >= 0 && rangs.first() <= 4, qPrintable(tirage));
            const int ecart = rangs.value(1) - rangs.value(0);
            QCOMPARE(ecart, pas);
            for (int k = 1; k < rangs.size(); ++k)
                QVERIFY2(rangs[k] - rangs[k - 1] == ecart,
                         qPrintable(tirage + QStringLiteral(" : mot %1 à %2 mots du précédent, non %3")
                                                 .arg(k).arg(rangs[k] - rangs[k - 1]).arg(ecart)));
            core::avancer_horloge(40);
            x.tic();
            tout_trouver(x);
            QVERIFY(x.fini());
            QCOMPARE(x.trouvees(), etiquettes);
            QCOMPARE(x.note(), 10);
            QVERIFY(cadre::terminer_exercice(x.regle_fin()));
            QCOMPARE(e.fiche_eleve.notes[core::R_TEXTE_A_CORRIGER], int16_t(10));
            QCOMPARE(e.fiche_eleve.comprehension, 100);
        }
    }

    // A text without an empty word draws as it always did: the same words,
    // altered the same way, for the same random draws (the draws of four
    // texts, a fable, a dialogue of « » and — replies, a dialogue that
    // starts with « and a short text, taken once and kept). The dialogue
    // that starts with « holds 61 tokens: from its fourth and fifth word,
    // the step of 6 passes its end before the tenth word, and nine words
    // are placed, as the rule says. Three draws gave a word back as it is
    // ("été", the "l" of "l’ogre", "non"): those words alone show their
    // nearest different form.
    void tirage_sans_mot_vide_data()
    {
        QTest::addColumn<QString>("texte");
        QTest::addColumn<int>("anagrammes");
        QTest::addColumn<uint>("graine");
        QTest::addColumn<QList<int>>("choisis");
        QTest::addColumn<QString>("formes");
        const QString fable = a_la_ligne::fable_cigale();
        const QString meunier = a_la_ligne::dialogue_meunier();
        const QString lea = QStringLiteral(
            "« Bonjour, madame ! » dit Léa en entrant. « Bonjour, Léa », répond la maîtresse. « As-tu "
            "pensé à ton cahier de poésie ? » Léa fouille dans son cartable. « Oh non, je l'ai oublié ! »");
        const QString court = QStringLiteral(
            "Le chat dort sur le lit. Il rêve d'une souris grise qui court dans la cuisine, aura-t-il faim ?");
        const struct {
            const char *nom;
            const QString &texte;
            int anagrammes;
            uint graine;
            QList<int> choisis;
            const char *formes;
        } lignes[] = {
            {"fable", fable, 1, 7u, {2, 22, 42, 62, 82, 102, 122, 142, 162, 182},
             "lgacie téé u imsseaevru te quujs' 'd prusêete uNit aédslpie"},
            {"fable", fable, 1, 1000u, {6, 26, 46, 66, 86, 106, 126, 146, 166, 186},
             "al 'l sap av ripe iepnmrtps êtinrét efsiaiz ruoj thacniez"},
            {"fable", fable, 1, 99991u, {8, 28, 48, 68, 88, 108, 128, 148, 168, 188},
             "morfui viehr nu iercr ed eJ te ovus u 'J"},
            {"fable", fable, 1, 3000000000u, {4, 24, 44, 64, 84, 104, 124, 144, 164, 184},
             "te unaQd gmeanr ellE al ua inmaal euQ te ouVs"},
            {"meunier", meunier, 0, 7u, {2, 16, 30, 44, 58, 72, 86, 100, 114, 128},
             "muunier domande le tu al Zué enne al an Bunjour"},
            {"meunier", meunier, 0, 1000u, {6, 20, 34, 48, 62, 76, 90, 104, 118, 132},
             "i muunier di Voens vute i egre elors olle creent"},
            {"meunier", meunier, 0, 99991u, {8, 22, 36, 50, 64, 78, 92, 106, 120, 134},
             "ugre l lislnld uci Ja ugre al l l los"},
            {"meunier", meunier, 0, 3000000000u, {4, 18, 32, 46, 60, 74, 88, 102, 116, 130},
             "ot la fulle ferine ontre muis l ranfle ruant lislnld"},
            {"Léa", lea, 1, 7u, {3, 9, 15, 21, 27, 33, 39, 45, 51, 57},
             "mdamae ne éLa tressamîe epsné ceahir aéL nos onn ia"},
            {"Léa", lea, 1, 1000u, {7, 13, 19, 25, 31, 37, 43, 49, 55}, "éLa uonoBjr al ut otn ioépse adns hO 'l"},
            {"Léa", lea, 1, 99991u, {9, 15, 21, 27, 33, 39, 45, 51, 57}, "ne éLa aetsîsrme snpeé chiear aéL osn onn ia"},
            {"Léa", lea, 1, 3000000000u, {5, 11, 17, 23, 29, 35, 41, 47, 53, 59},
             "idt anertnt rnoépd sA u ed ioulfle rcatblae ej ubloié"},
            {"court", court, 0, 7u, {2, 6, 10, 14, 18}, "chut sor lut rêva lis"},
            {"court", court, 0, 1000u, {6, 10, 14, 18, 22}, "lis lis rêvo lis grese"},
            {"court", court, 0, 99991u, {8, 12, 16, 20, 24}, "la ul li siuris lis"},
            {"court", court, 0, 3000000000u, {4, 8, 12, 16, 20}, "lisl la ul li seuris"},
        };
        for (const auto &l : lignes)
            QTest::addRow("%s, tirage %u", l.nom, l.graine)
                << l.texte << l.anagrammes << l.graine << l.choisis << QString::fromUtf8(l.formes);
    }
    void tirage_sans_mot_vide()
    {
        QFETCH(QString, texte);
        QFETCH(int, anagrammes);
        QFETCH(uint, graine);
        QFETCH(QList<int>, choisis);
        QFETCH(QString, formes);
        core::Etat &e = core::etat();
        e.erreurs_anagrammes = int16_t(anagrammes);
        poser_texte(texte);
        for (int i = e.premier_element == QLatin1String("mot") ? 0 : 1; i < e.nombre_elements; i += 2)
            QVERIFY(!e.listemot.value(i).isEmpty());
        HasardGraine h(graine);
        TexteErreurs x;
        x.charger();
        QCOMPARE(QList<int>(x.choisis().begin(), x.choisis().end()), choisis);
        QStringList faites;
        for (int k = 0; k < x.choisis().size(); ++k)
            faites << x.legende(k);
        QCOMPARE(faites.join(u' '), formes);
        // The labels past the words placed stay empty.
        for (int k = int(choisis.size()); k < x.nombre_etiquettes(); ++k)
            QCOMPARE(x.etat(k), TexteErreurs::Etat::vide);
    }

    // The preference chooses the kind of wrong forms.
    void formes_data()
    {
        QTest::addColumn<int>("anagrammes");
        QTest::addColumn<QString>("mot");
        QTest::addColumn<QString>("forme");
        QTest::newRow("anagramme") << 1 << "chat" << "tahc";
        QTest::newRow("lettres") << 0 << "chat" << "lisl";
        // The ligature is a letter of the word: it moves with the others, and
        // the vowel after it is the one changed.
        QTest::newRow("anagramme, ligature") << 1 << "sœur" << "ruœs";
        QTest::newRow("lettres, ligature") << 0 << "Sœur" << "Sœar";
    }
    void formes()
    {
        QFETCH(int, anagrammes);
        QFETCH(QString, mot);
        QFETCH(QString, forme);
        core::etat().erreurs_anagrammes = int16_t(anagrammes);
        poser_texte(mot + QStringLiteral(" est ici."));
        HasardFixe h({0.0});
        TexteErreurs x;
        x.charger();
        QCOMPARE(x.legende(0), forme);
        QCOMPARE(x.etiquette(0), mot);
    }

    // Two clicks on one word: the first finds it, the second is a try.
    // Once complete, labels count nothing, the text still counts.
    void clics()
    {
        poser_texte(texte_de_jetons(59));
        HasardFixe h({0.0});
        TexteErreurs x;
        x.charger();
        QCOMPARE(x.cliquer_mot(0), TexteErreurs::Clic::trouve);
        QCOMPARE(x.legende(0), QStringLiteral("chat0"));
        QVERIFY(x.etiquette(0).isEmpty());
        QCOMPARE(x.cliquer_mot(0), TexteErreurs::Clic::compte);
        QCOMPARE(x.trouvees(), 1);
        QCOMPARE(x.nombre_essais(), 2);
        for (int k = 1; k < 5; ++k)
            x.cliquer_mot(k);
        QVERIFY(x.fini());
        QCOMPARE(x.cliquer_mot(2), TexteErreurs::Clic::ignore);
        QCOMPARE(x.nombre_essais(), 6);
        x.cliquer_texte();
        QCOMPARE(x.nombre_essais(), 7);
        // The clock stopped with the last word.
        core::avancer_horloge(2000);
        QVERIFY(!x.tic());
        QCOMPARE(x.secondes_ecoulees(), int64_t(0));
    }

    // A text of 20 tokens or fewer places a single word: finding it
    // completes the run and stops its clock, and the run is recorded.
    void texte_court_complet()
    {
        poser_texte(texte_de_jetons(19) + ".");
        HasardFixe h({0.5});
        TexteErreurs x;
        x.charger();
        QCOMPARE(x.choisis().size(), 1);
        core::avancer_horloge(3);
        QVERIFY(!x.tic());
        QCOMPARE(x.cliquer_mot(0), TexteErreurs::Clic::trouve);
        QVERIFY(x.fini());
        QCOMPARE(x.cliquer_mot(1), TexteErreurs::Clic::ignore);
        core::avancer_horloge(5);
        QVERIFY(!x.tic());
        QCOMPARE(x.secondes_ecoulees(), int64_t(3));
        QVERIFY(x.regle_fin().compte());
    }

    // With correction: exact text (case counted) finds the word; anything
    // else shows the word in light red and the run can no longer complete.
    void corrections()
    {
        core::etat().correction_erreurs = 1;
        poser_texte(QStringLiteral("chat ") + texte_de_jetons(57));
        HasardFixe h({0.0});
        TexteErreurs x;
        x.charger();
        QCOMPARE(x.cliquer_mot(0), TexteErreurs::Clic::corriger);
        QVERIFY(!x.corriger(0, QStringLiteral("Chat")));
        QCOMPARE(x.etat(0), TexteErreurs::Etat::mal_corrige);
        QCOMPARE(x.legende(0), QStringLiteral("chat"));
        QCOMPARE(x.cliquer_mot(0), TexteErreurs::Clic::compte);
        QCOMPARE(x.cliquer_mot(1), TexteErreurs::Clic::corriger);
        QVERIFY(x.corriger(1, x.etiquette(1)));
        QCOMPARE(x.etat(1), TexteErreurs::Etat::trouve);
        for (int k = 2; k < 5; ++k) {
            x.cliquer_mot(k);
            x.corriger(k, x.etiquette(k));
        }
        QCOMPARE(x.trouvees(), 4);
        QVERIFY(!x.fini());
    }

    // Marks: ten found in 14 tries 8; five in 9 tries 6; three in 15 tries 0.
    // Folds into slot 14 and the measured means; speed floor(N / 2 / s) x 3700.
    void fin_data()
    {
        QTest::addColumn<int>("jetons");
        QTest::addColumn<int>("trouves");
        QTest::addColumn<int>("essais");
        QTest::addColumn<int>("secondes");
        QTest::addColumn<bool>("enregistre");
        QTest::addColumn<int>("note");
        QTest::addColumn<int>("vitesse");
        QTest::newRow("10 en 14") << 201 << 10 << 14 << 50 << true << 8 << 7400;
        QTest::newRow("5 en 9") << 59 << 5 << 9 << 29 << true << 6 << 3700;
        QTest::newRow("3 en 15") << 201 << 3 << 15 << 101 << true << 0 << 0;
        QTest::newRow("5 sans faute") << 59 << 5 << 5 << 20 << true << 10 << 3700;
        QTest::newRow("4 en 7") << 59 << 4 << 7 << 20 << false << 6 << 0;
        QTest::newRow("rien en 8") << 59 << 0 << 8 << 30 << true << 0 << 0;
        QTest::newRow("moins d'une seconde") << 59 << 2 << 9 << 0 << false << 0 << 0;
    }
    void fin()
    {
        QFETCH(int, jetons);
        QFETCH(int, trouves);
        QFETCH(int, essais);
        QFETCH(int, secondes);
        QFETCH(bool, enregistre);
        QFETCH(int, note);
        QFETCH(int, vitesse);
        DialoguesFactices d;
        core::Etat &e = core::etat();
        poser_texte(texte_de_jetons(jetons));
        e.lisibilite_texte = 60;
        HasardFixe h({0.0});
        TexteErreurs x;
        x.charger();
        core::avancer_horloge(secondes);
        x.tic();
        for (int k = 0; k < trouves; ++k)
            x.cliquer_mot(k);
        for (int k = trouves; k < essais; ++k)
            x.cliquer_texte();
        QCOMPARE(x.nombre_essais(), essais);
        QCOMPARE(x.note(), note);
        QVERIFY(cadre::terminer_exercice(x.regle_fin()));
        QCOMPARE(m_temoins.tuteurs, 0);
        QVERIFY(!m_temoins.minuterie);
        // A folded run is always pending, even with no word found.
        QCOMPARE(e.resultats_en_attente, int16_t(enregistre ? 1 : 0));
        QCOMPARE(e.fiche_eleve.freq[core::R_TEXTE_A_CORRIGER], int16_t(enregistre ? 1 : 0));
        QCOMPARE(e.fiche_eleve.notes[core::R_TEXTE_A_CORRIGER], int16_t(enregistre ? note : 0));
        QCOMPARE(e.fiche_eleve.vitesse, enregistre ? vitesse : 0);
        QCOMPARE(e.fiche_eleve.comprehension, enregistre ? note * 10 : 0);
        QCOMPARE(e.nombre_mesures, int16_t(enregistre ? 1 : 0));
        QCOMPARE(e.fiche_eleve.notes[core::R_LISIBILITE], int16_t(enregistre ? 60 : 0));
        if (enregistre)
            QCOMPARE(e.reponses_justes, int16_t(note));
    }

    // Tutor on: no tutor window, the tutor values and the efficiency set,
    // Minuterie1 switched on.
    void tuteur()
    {
        DialoguesFactices d;
        core::Etat &e = core::etat();
        e.tuteur_coche = true;
        poser_texte(texte_de_jetons(201));
        HasardFixe h({0.0});
        TexteErreurs x;
        x.charger();
        core::avancer_horloge(50);
        x.tic();
        tout_trouver(x);
        QVERIFY(cadre::terminer_exercice(x.regle_fin()));
        QCOMPARE(m_temoins.tuteurs, 0);
        QVERIFY(m_temoins.minuterie);
        QCOMPARE(e.vitesse_tuteur, 7400);
        QCOMPARE(e.comprehension_tuteur, int16_t(100));
        QCOMPARE(e.efficacite_tuteur, int16_t(39)); // floor(100 / 100 x 7400 / 186)
    }

    // Past 1600 s each tick asks the end, but never while a dialog of the
    // window is open; NON leaves the run going.
    void temps_depasse()
    {
        DialoguesFactices d;
        d.reponses_oui_non.enqueue(0);
        poser_texte(texte_de_jetons(59));
        HasardFixe h({0.0});
        TexteErreurs x;
        x.charger();
        core::avancer_horloge(1600);
        QVERIFY(!x.tic());
        core::avancer_horloge(1);
        x.dialogue(true);
        QVERIFY(!x.tic());
        x.dialogue(false);
        QVERIFY(x.tic());
        QVERIFY(!cadre::terminer_exercice(x.regle_fin()));
        QVERIFY(x.tic());
    }
};

QTEST_MAIN(TstTexteErreurs)
#include "tst_texte_erreurs.moc"
