/*
 * Checks the built-in word tables core loads into the shared state: function words (articles, then
 * invariable words appended after them), theme help words, odd-word-out themes and identical-word
 * series. The helpers in the anonymous namespace test a word's characters, look up a token as the
 * function-words exercise does, split a series into its words and find the longest, while two
 * index sets name the series that break the usual length and uniqueness rules. Tests compare
 * chosen entries exactly, check shape rules across whole tables, and check that loading again
 * restores built-in contents while leaving entries outside a table untouched. init resets the
 * state before every test.
 */
#include "core/etat.h"
#include "core/listes_integrees.h"

#include <QSet>
#include <QTest>

namespace {

// The characters the exercise windows keep inside a word; anything else
// would split a built-in word in two.
bool mot_valide(const QString &mot)
{
    // Digits, unaccented letters, accented letters from the Latin-1 range, apostrophe and hyphen;
    // a blank, slash or other punctuation mark makes the word invalid.
    static const QString caracteres = QStringLiteral(
        "0123456789AZERTYUIOPMLKJHGFDSQWXCVBNazertyuiopmlkjhgfdsqwxcvbn"
        "ÀÁÂÃÄÅÆÇÈÉÊËÌÍÎÏÐÑÒÓÔÕÖÙÚÛÜÝßàáâãäæçèéêëìíîïðñòóôõöùúûüýþÿ'-");
    // An empty piece is invalid, which is how mots_serie rejects the empty word between two
    // adjacent slashes.
    if (mot.isEmpty())
        return false;
    for (QChar c : mot)
        if (!caracteres.contains(c))
            return false;
    return true;
}

// The function-words exercise's test for one token of the text.
bool est_mot_outil(const QString &jeton)
{
    // Wrapping the lower-cased token in blanks makes the lookup match whole words only: 'Les' is
    // sought as ' les ', while 'ell' cannot match part of a longer word.
    return core::etat().liste_mots_outils.contains(u' ' + jeton.toLower() + u' ');
}

// The six words of a series "/w1/w2/w3/w4/w5/w6/", or an empty list when the
// series is not in that form.
QStringList mots_serie(const QString &serie)
{
    // A lone '/' starts and ends with a slash but is one character long, so the size check rejects
    // it.
    if (serie.size() < 2 || !serie.startsWith(u'/') || !serie.endsWith(u'/'))
        return {};
    // Strips the outer slashes and splits the rest: '/face/race/café/sage/cage/rage/' gives six
    // words; the count itself is checked by the callers.
    const QStringList mots = serie.mid(1, serie.size() - 2).split(u'/');
    // A word must also be in composed Unicode form, so an accent stored as a letter plus combining
    // mark fails even when it looks the same.
    for (const QString &mot : mots)
        if (!mot_valide(mot) || mot != mot.normalized(QString::NormalizationForm_C))
            return {};
    return mots;
}

// Length of the longest word in UTF-16 units, 0 for an empty list; every character mot_valide
// allows fits in one unit.
qsizetype plus_long(const QStringList &mots)
{
    qsizetype n = 0;
    for (const QString &mot : mots)
        n = qMax(n, mot.size());
    return n;
}

// Series whose words come in two lengths, the longest and one less, instead of one.
const QSet<int> SERIES_MELANGEES{16, 45, 46, 50, 58, 71, 92, 99, 136, 186, 342, 355, 364, 379};
// Series that repeat one word, so they hold five different words instead of six.
const QSet<int> SERIES_AVEC_DOUBLON{24, 39, 49, 135, 161, 169, 176, 192, 385};

} // namespace

class TstListesIntegrees : public QObject
{
    Q_OBJECT
private slots:
    void init() { core::reinitialiser_etat(); }

    // invariables picks which loader fills the list: false loads the articles alone, true the
    // invariable words alone.
    void mots_outils_data()
    {
        QTest::addColumn<bool>("invariables");
        QTest::addColumn<QString>("jeton");
        QTest::addColumn<bool>("attendu");
        QTest::newRow("article") << false << QStringLiteral("Les") << true;
        QTest::newRow("l apostrophe") << false << QStringLiteral("l'") << true;
        QTest::newRow("L majuscule apostrophe") << false << QStringLiteral("L'") << true;
        QTest::newRow("dernier mot sa") << false << QStringLiteral("sa") << true;
        QTest::newRow("premier mot le") << false << QStringLiteral("le") << true;
        QTest::newRow("jonction du et me") << false << QStringLiteral("me") << true;
        QTest::newRow("possessif accentue") << false << QStringLiteral("nôtres") << true;
        QTest::newRow("morceau de mot") << false << QStringLiteral("ell") << false;
        QTest::newRow("adverbe absent des articles") << false << QStringLiteral("vite") << false;
        QTest::newRow("parce seul") << true << QStringLiteral("parce") << true;
        QTest::newRow("que seul") << true << QStringLiteral("que") << true;
        QTest::newRow("jonction des morceaux") << true << QStringLiteral("si") << true;
        QTest::newRow("fin du premier morceau") << true << QStringLiteral("à") << true;
        QTest::newRow("apostrophe interne") << true << QStringLiteral("aujourd'hui") << true;
        QTest::newRow("dernier adverbe") << true << QStringLiteral("vivement") << true;
        // This glued pair would match only if two pieces of the invariable list were joined with
        // no blank between them.
        QTest::newRow("mots colles interdits") << true << QStringLiteral("faiblementalternativement") << false;
        // Clearing the list before loading the invariables leaves the articles out.
        QTest::newRow("articles retires") << true << QStringLiteral("le") << false;
    }
    void mots_outils()
    {
        QFETCH(bool, invariables);
        QFETCH(QString, jeton);
        QFETCH(bool, attendu);
        // The marker shows that the articles loader replaces the whole list; the invariable loader
        // appends, so its branch clears the list first.
        core::etat().liste_mots_outils = QStringLiteral(" ponctuation ");
        if (invariables) {
            core::etat().liste_mots_outils.clear();
            core::ajouter_mots_invariables();
        } else {
            core::mots_outils_articles();
        }
        QCOMPARE(est_mot_outil(jeton), attendu);
    }

    void forme_des_listes_de_mots_data()
    {
        QTest::addColumn<int>("liste");
        QTest::addColumn<QString>("debut");
        QTest::addColumn<QString>("fin");
        QTest::newRow("articles") << 0 << QStringLiteral(" le la les un une des du l' me moi ")
                                  << QStringLiteral(" qui dont ma ta sa ");
        QTest::newRow("invariables") << 1 << QStringLiteral(" de par mais où et donc or ni car parce que quand quoique si à après ")
                                     << QStringLiteral(" tristement trop vite vivement ");
        QTest::newRow("themes") << 2 << QStringLiteral(" famille grand petit neveu ")
                                << QStringLiteral(" course lutte gymnastique ");
    }
    void forme_des_listes_de_mots()
    {
        QFETCH(int, liste);
        QFETCH(QString, debut);
        QFETCH(QString, fin);
        QString texte;
        if (liste == 0) {
            core::mots_outils_articles();
            texte = core::etat().liste_mots_outils;
        } else if (liste == 1) {
            core::ajouter_mots_invariables();
            texte = core::etat().liste_mots_outils;
        } else {
            core::mots_themes_aide();
            texte = core::etat().mots_themes;
        }
        // Each list starts and ends with a blank, so every word, first and last included, can be
        // found as ' word '.
        QVERIFY2(texte.startsWith(debut), qPrintable(texte.left(80)));
        QVERIFY2(texte.endsWith(fin), qPrintable(texte.right(80)));
        // No double blank inside one list, unlike the joined list of
        // invariables_ajoutes_a_la_suite, where two blanks are expected.
        QVERIFY(!texte.contains(QStringLiteral("  ")));
        for (const QString &mot : texte.split(u' ', Qt::SkipEmptyParts))
            QVERIFY2(mot_valide(mot), qPrintable(mot));
    }

    void invariables_ajoutes_a_la_suite()
    {
        core::mots_outils_articles();
        const QString articles = core::etat().liste_mots_outils;
        core::ajouter_mots_invariables();
        const QString tout = core::etat().liste_mots_outils;
        QVERIFY(tout.startsWith(articles));
        // The appended part begins with its own leading blank.
        QVERIFY(tout.mid(articles.size()).startsWith(QStringLiteral(" de par ")));
        // The pieces are joined as they are: one blank between "sa" and "de"
        // would be lost if a piece dropped its own.
        QVERIFY(tout.contains(QStringLiteral(" sa  de par ")));
        // "si" stands in the first piece and again among the adverbs.
        QCOMPARE(tout.count(QStringLiteral(" si ")), 2);
        // A second call appends again rather than restoring.
        core::ajouter_mots_invariables();
        // Each call appends the same piece P: with articles of length A, tout is A + P and the
        // list after a second call is A + 2P, which equals 2 x tout - A; for A = 100 and P = 50, 2
        // x 150 - 100 = 200.
        QCOMPARE(core::etat().liste_mots_outils.size(), 2 * tout.size() - articles.size());
    }

    void mots_themes_en_trois_groupes()
    {
        // The marker must be gone: the loader replaces the field.
        core::etat().mots_themes = QStringLiteral(" autre ");
        core::mots_themes_aide();
        const QStringList mots = core::etat().mots_themes.split(u' ', Qt::SkipEmptyParts);
        // 57 words in three groups: indexes 0 to 28 from famille, 29 to 41 (13 words) from
        // mobilier, 42 to 56 from sport.
        QCOMPARE(mots.size(), 57);
        QCOMPARE(mots.at(0), QStringLiteral("famille"));
        QCOMPARE(mots.at(29), QStringLiteral("mobilier"));
        QCOMPARE(mots.at(42), QStringLiteral("sport"));
        QCOMPARE(mots.at(25), QStringLiteral("soeur"));
        QVERIFY(mots.contains(QStringLiteral("grand-mère")));
        // The furniture and sport groups are odd-word-out themes 1 and 20 too.
        core::listes_themes_intrus();
        const QStringList &themes = core::etat().themes_intrus;
        // Each slice, rebuilt with one blank between words and one at each end, must equal its
        // theme exactly.
        QCOMPARE(u' ' + mots.mid(29, 13).join(u' ') + u' ', themes.at(1));
        QCOMPARE(u' ' + mots.mid(42).join(u' ') + u' ', themes.at(20));
    }

    // Compared character for character: repeated words such as 'manteau' in theme 5, and theme
    // 23's missing final blank, are part of the built-in text.
    void themes_verbatim_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("theme");
        QTest::newRow("1") << 1 << QStringLiteral(" mobilier rideau fauteuil tapis lit tabouret meuble siège canapé chaise étagère armoire commode ");
        QTest::newRow("5 manteau deux fois") << 5 << QStringLiteral(" habit pantalon veston soulier complet tricot bonnet manteau gant vêtement pardessus chapeau tablier béret anorak gilet manteau pull-over tee-shirt imperméable chaussure casquette culotte ceinture robe chemise écharpe botte blouse ");
        QTest::newRow("21 derniere facile") << 21 << QStringLiteral(" cosmos soleil astre monde univers satellite planète lune étoile astronaute fusée ");
        QTest::newRow("22 premiere difficile") << 22 << QStringLiteral(" nombre millier million centaine douzaine dizaine quinzaine huit quarante mille onze cent cinquante six trente sept vingt quatorze quinze seize treize deux trois dix douze quatre ");
        QTest::newRow("23 sans blanc final") << 23 << QStringLiteral(" calendrier septembre trimestre novembre saisons février printemps an automne été avril juillet");
        QTest::newRow("32 hygiene deux fois") << 32 << QStringLiteral(" hygiène savon soin entretien bain sain soigneux propre propreté toilette blancheur hygiène nettoyer entretenir laver baigner ");
        QTest::newRow("41") << 41 << QStringLiteral(" musique clairon piano tambour musicien concert chanteur chant instrument violon mélodie note trompette chanson flûte guitare basse chanter ");
    }
    void themes_verbatim()
    {
        QFETCH(int, index);
        QFETCH(QString, theme);
        core::listes_themes_intrus();
        QCOMPARE(core::etat().themes_intrus.at(index), theme);
    }

    void forme_des_themes()
    {
        core::listes_themes_intrus();
        const QStringList &themes = core::etat().themes_intrus;
        // 44 entries: themes 1 to 41 are built in, and entries 0, 42 and 43 lie outside the table,
        // as the next test shows.
        QCOMPARE(themes.size(), 44);
        QSet<QString> noms;
        for (int i = 1; i <= 41; ++i) {
            const QString &t = themes.at(i);
            const QString ou = QStringLiteral("theme %1: ").arg(i) + t;
            QVERIFY2(t.startsWith(u' ') && !t.startsWith(QStringLiteral("  ")), qPrintable(ou));
            QVERIFY2(!t.contains(QStringLiteral("  ")), qPrintable(ou));
            // Theme 23 is the only one without a final blank.
            QCOMPARE(t.endsWith(u' '), i != 23);
            const QStringList mots = t.split(u' ', Qt::SkipEmptyParts);
            // The first word is the theme's name, so size - 1 counts its members: 10 to 33.
            QVERIFY2(mots.size() - 1 >= 10 && mots.size() - 1 <= 33, qPrintable(ou));
            for (const QString &mot : mots)
                QVERIFY2(mot_valide(mot) && mot == mot.toLower(), qPrintable(ou + u'|' + mot));
            noms.insert(mots.first());
        }
        // 41 different first words: no two themes share a name.
        QCOMPARE(noms.size(), 41);
        QVERIFY(themes.at(23).endsWith(QStringLiteral(" juillet")));
    }

    void themes_gardent_les_entrees_hors_table()
    {
        // The odd-word-out window may have read a longer list file before.
        core::etat().themes_intrus = QStringList(44, QStringLiteral("lu"));
        // Loading writes only entries 1 to 41 and keeps the list's size, so entries 0, 42 and 43
        // keep what was there.
        core::listes_themes_intrus();
        const QStringList &themes = core::etat().themes_intrus;
        QCOMPARE(themes.size(), 44);
        QCOMPARE(themes.at(0), QStringLiteral("lu"));
        QCOMPARE(themes.at(42), QStringLiteral("lu"));
        QCOMPARE(themes.at(43), QStringLiteral("lu"));
        QVERIFY(themes.at(41).startsWith(QStringLiteral(" musique ")));
        // A second load restores an entry a list file had replaced.
        core::etat().themes_intrus[12] = QStringLiteral(" animaux chien chat ");
        core::listes_themes_intrus();
        // Entry 12, overwritten as a list file would, gets its built-in theme back.
        QVERIFY(core::etat().themes_intrus.at(12).startsWith(QStringLiteral(" ferme boeuf porc ")));
    }

    // Entries taken at run boundaries and from both exception sets, compared exactly.
    void series_donnees_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("serie");
        QTest::newRow("1") << 1 << QStringLiteral("/face/race/café/sage/cage/rage/");
        QTest::newRow("16") << 16 << QStringLiteral("/sexe/égal/agir/chat/thé/chef/");
        QTest::newRow("24") << 24 << QStringLiteral("/élan/plat/plat/bleu/bloc/clos/");
        QTest::newRow("45") << 45 << QStringLiteral("/lune/mûr/curé/ours/rusé/avec/");
        QTest::newRow("46") << 46 << QStringLiteral("/avis/ivre/azur/arabe/glace/trace/");
        QTest::newRow("134") << 134 << QStringLiteral("/revue/fixer/royal/loyal/tuyau/moyen/");
        QTest::newRow("135") << 135 << QStringLiteral("/noyer/noyer/foyer/payer/stylo/rayon/");
        QTest::newRow("136") << 136 << QStringLiteral("/bazar/gazon/espace/façade/salade/malade/");
        QTest::newRow("234") << 234 << QStringLiteral("/contact/estrade/paysage/passage/langage/dommage/");
        QTest::newRow("268") << 268 << QStringLiteral("/ménager/diriger/changer/charger/voyager/oranger/");
        QTest::newRow("342") << 342 << QStringLiteral("/balayer/ennuyer/essayer/appuyer/carapace/camarade/");
        QTest::newRow("365") << 365 << QStringLiteral("/jardinage/feuillage/chauffage/patronage/voisinage/lendemain/");
        QTest::newRow("383") << 383 << QStringLiteral("/coquillage/souterrain/maintenant/commandant/commerçant/combattant/");
        QTest::newRow("399") << 399 << QStringLiteral("/complaisant/bienfaisant/appétissant/intéressant/imperméable/remarquable/");
        QTest::newRow("403") << 403 << QStringLiteral("/raisonnement/construction/conversation/distribution/introduction/satisfaction/");
        QTest::newRow("404") << 404 << QStringLiteral("/stupéfaction/interruption/superstition/propriétaire/dictionnaire/reconstruire/");
    }
    void series_donnees()
    {
        QFETCH(int, index);
        QFETCH(QString, serie);
        core::series_mots_identiques();
        QCOMPARE(core::etat().series_identiques.at(index), serie);
    }

    // Each length of longest word owns one run of indexes; the runs follow
    // each other, so the length never decreases down the table.
    void series_par_longueur_data()
    {
        QTest::addColumn<int>("longueur");
        QTest::addColumn<int>("premiere");
        QTest::addColumn<int>("derniere");
        QTest::newRow("4") << 4 << 1 << 45;
        QTest::newRow("5") << 5 << 46 << 135;
        QTest::newRow("6") << 6 << 136 << 233;
        QTest::newRow("7") << 7 << 234 << 341;
        QTest::newRow("8") << 8 << 342 << 364;
        QTest::newRow("9") << 9 << 365 << 382;
        QTest::newRow("10") << 10 << 383 << 398;
        QTest::newRow("11") << 11 << 399 << 402;
        QTest::newRow("12") << 12 << 403 << 404;
    }
    void series_par_longueur()
    {
        QFETCH(int, longueur);
        QFETCH(int, premiere);
        QFETCH(int, derniere);
        core::series_mots_identiques();
        const QStringList &series = core::etat().series_identiques;
        for (int i = premiere; i <= derniere; ++i) {
            const QString ou = QStringLiteral("série %1: ").arg(i) + series.at(i);
            const QStringList mots = mots_serie(series.at(i));
            QVERIFY2(mots.size() == 6, qPrintable(ou));
            QVERIFY2(plus_long(mots) == longueur, qPrintable(ou));
            QSet<qsizetype> longueurs;
            for (const QString &mot : mots)
                longueurs.insert(mot.size());
            // A mixed series must show both lengths: series 16, '/sexe/égal/agir/chat/thé/chef/',
            // gives lengths {4, 3}.
            const QSet<qsizetype> attendues = SERIES_MELANGEES.contains(i)
                ? QSet<qsizetype>{longueur - 1, longueur} : QSet<qsizetype>{longueur};
            QVERIFY2(longueurs == attendues, qPrintable(ou));
            const QSet<QString> differents(mots.begin(), mots.end());
            // Series 24, '/élan/plat/plat/bleu/bloc/clos/', repeats 'plat' and so has five
            // different words.
            QVERIFY2(differents.size() == (SERIES_AVEC_DOUBLON.contains(i) ? 5 : 6), qPrintable(ou));
        }
    }

    void series_tout_le_tableau()
    {
        core::series_mots_identiques();
        const QStringList &series = core::etat().series_identiques;
        // 404 series, stored at 1 to 404 of a 407-entry list.
        QCOMPARE(core::etat().nombre_series, int16_t(404));
        QCOMPARE(series.size(), 407);
        QHash<QString, int> place;
        for (int i = 1; i <= 404; ++i) {
            const QStringList mots = mots_serie(series.at(i));
            QVERIFY2(mots.size() == 6, qPrintable(series.at(i)));
            // The levels draw from thirds of the table: 1 to 135 short words,
            // 134 to 269 middle ones, 268 to 404 long ones.
            for (const QString &mot : mots) {
                const qsizetype n = mot.size();
                // The thirds overlap at 134-135 and 268-269, so those series must satisfy both
                // ranges: 134 holds five-letter words only, as
                // '/revue/fixer/royal/loyal/tuyau/moyen/', and 268 seven-letter ones.
                if (i <= 135)
                    QVERIFY2(n >= 3 && n <= 5, qPrintable(mot));
                if (i >= 134 && i <= 269)
                    QVERIFY2(n >= 5 && n <= 7, qPrintable(mot));
                if (i >= 268)
                    QVERIFY2(n >= 7 && n <= 12, qPrintable(mot));
                if (i >= 250 && i <= 253)
                    QVERIFY2(mot.endsWith(QStringLiteral("eau")), qPrintable(mot));
                if (i >= 389 && i <= 391)
                    QVERIFY2(mot.endsWith(QStringLiteral("ion")), qPrintable(mot));
                // A word belongs to one place in the order of look-alikes.
                const int deja = place.value(mot, i);
                QVERIFY2(deja == i, qPrintable(QStringLiteral("%1 en %2 et %3").arg(mot).arg(deja).arg(i)));
                place.insert(mot, i);
            }
        }
    }

    void series_gardent_les_entrees_hors_table()
    {
        // Fills more than the table and sets a wrong count, to check that loading rewrites only 1
        // to 404 and resets nombre_series.
        core::etat().series_identiques = QStringList(407, QStringLiteral("/lu/"));
        core::etat().nombre_series = 7;
        core::series_mots_identiques();
        const QStringList &series = core::etat().series_identiques;
        QCOMPARE(series.size(), 407);
        QCOMPARE(series.at(0), QStringLiteral("/lu/"));
        QCOMPARE(series.at(405), QStringLiteral("/lu/"));
        QCOMPARE(series.at(406), QStringLiteral("/lu/"));
        QCOMPARE(series.at(404).left(14), QStringLiteral("/stupéfaction/"));
        QCOMPARE(core::etat().nombre_series, int16_t(404));
    }

    void series_restaurees_apres_une_liste_de_mots()
    {
        // A flashed-words run puts the words of a text's list into entries
        // 1 to 10; the next identical-words load must show series again.
        core::series_mots_identiques();
        const QStringList integrees = core::etat().series_identiques;
        for (int i = 1; i <= 10; ++i)
            core::etat().series_identiques[i] = QStringLiteral("mot%1").arg(i);
        core::series_mots_identiques();
        QCOMPARE(core::etat().series_identiques, integrees);
        QCOMPARE(core::etat().series_identiques.at(1), QStringLiteral("/face/race/café/sage/cage/rage/"));
    }

    void appels_repetes_restaurent_le_contenu()
    {
        core::mots_outils_articles();
        const QString articles = core::etat().liste_mots_outils;
        // Overwrites the list between two loads; the second load must bring back the articles
        // exactly.
        core::etat().liste_mots_outils = QStringLiteral(" . , ; ");
        core::mots_outils_articles();
        QCOMPARE(core::etat().liste_mots_outils, articles);

        core::mots_themes_aide();
        const QString themes = core::etat().mots_themes;
        // A second theme load leaves the same text, not the words twice.
        core::mots_themes_aide();
        QCOMPARE(core::etat().mots_themes, themes);
    }
};

// Runs these tests under a QCoreApplication, with no window system.
QTEST_GUILESS_MAIN(TstListesIntegrees)
#include "tst_listes_integrees.moc"
