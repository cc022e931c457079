// The splitters of the exercise windows and the altered words.
#include "core/etat.h"
#include "core/hasard.h"
#include "exercises/cadre/decoupage.h"

#include <QTest>

using cadre::VarianteMots;
using cadre::VariantePhrases;

Q_DECLARE_METATYPE(cadre::VariantePhrases)
Q_DECLARE_METATYPE(cadre::VarianteMots)

namespace {
void scripter(const QList<double> &tirages)
{
    auto i = std::make_shared<int>(0);
    core::remplacer_hasard([tirages, i] { return tirages.at((*i)++ % tirages.size()); });
}
} // namespace

class TstDecoupage : public QObject
{
    Q_OBJECT
private slots:
    void cleanup() { core::remplacer_hasard(nullptr); }

    // Reads past the end of the token list, or past nombre_elements, give
    // an empty word.
    void jetons()
    {
        core::reinitialiser_etat();
        core::Etat &e = core::etat();
        e.listemot = QStringList{"Le", " ", "chat", "."};
        e.nombre_elements = 3;
        QCOMPARE(cadre::nombre_jetons(), 3);
        QCOMPARE(cadre::jeton(2), QStringLiteral("chat"));
        QCOMPARE(cadre::jeton(3), QString());
        QCOMPARE(cadre::jeton(-1), QString());
        e.nombre_elements = 9;
        QCOMPARE(cadre::nombre_jetons(), 4);
        QCOMPARE(cadre::jeton(8), QString());
    }

    void phrases_data()
    {
        QTest::addColumn<QString>("texte");
        QTest::addColumn<VariantePhrases>("variante");
        QTest::addColumn<QStringList>("phrases");
        const auto mel = VariantePhrases::phrase_melangee;
        const auto inc = VariantePhrases::phrase_incomplete;
        const auto esp = VariantePhrases::phrase_sans_espaces;
        const auto txt = VariantePhrases::texte_melange;

        QTest::newRow("exclamation au milieu") << "Il dit ah! et il part. Puis il rit." << mel
            << QStringList{"Il dit ah! et il part.", "Puis il rit."};
        const QString hesite = QStringLiteral("Il hésite; puis il part.");
        QTest::newRow("point-virgule mel") << hesite << mel << QStringList{hesite};
        QTest::newRow("point-virgule esp") << hesite << esp << QStringList{hesite};
        QTest::newRow("point-virgule txt") << hesite << txt << QStringList{hesite};
        QTest::newRow("point-virgule inc") << hesite << inc
            << QStringList{QStringLiteral("Il hésite;"), "puis il part."};
        const QString titre = "Le chat\r\nLe chat dort.";
        QTest::newRow("titre mel") << titre << mel << QStringList{"Le chat\r", "Le chat dort."};
        QTest::newRow("titre esp") << titre << esp << QStringList{"Le chat\r", "Le chat dort."};
        QTest::newRow("titre txt") << titre << txt << QStringList{"Le chat ", "Le chat dort."};
        QTest::newRow("titre inc") << titre << inc << QStringList{"Le chat Le chat dort."};
        QTest::newRow("ligne minuscule mel") << "Le chat\r\nle chien." << mel
            << QStringList{"Le chat\r le chien."};
        QTest::newRow("ligne minuscule txt") << "Le chat\r\nle chien." << txt
            << QStringList{"Le chat ", "le chien."};
        QTest::newRow("debut minuscule") << "il pleut. Le chat dort." << mel
            << QStringList{" il pleut.", "Le chat dort."};
        QTest::newRow("points de suspension") << "Oui... Non." << mel << QStringList{"Oui...", "Non."};
        QTest::newRow("morceau final court") << "Il dort.Ok" << mel << QStringList{"Il dort."};
        QTest::newRow("espace compte") << "Il dort. Ok" << mel << QStringList{"Il dort.", "Ok"};
        QTest::newRow("espaces seuls") << "Il dort.   ! Bon." << mel << QStringList{"Il dort.", "!", "Bon."};
        QTest::newRow("fin CR LF mel") << "Il dort.\r\n" << mel << QStringList{"Il dort."};
        QTest::newRow("fin sans marque inc") << "Il dort\r\n" << inc << QStringList{"Il dort\n"};
        QTest::newRow("sans fin") << "le chat\r\ndort" << inc << QStringList{" le chat dort"};
        QTest::newRow("vide") << "" << mel << QStringList{};

        // Lines without an end mark before a sentence: a title, a header of
        // rows of "…" to write on, a line ending on such a row. The
        // incomplete sentence reads them with one blank for each line break;
        // the other windows end a sentence there. Each text is also read
        // with its lines ended by LF alone and by CR alone.
        const QString points(12, QChar(0x2026));
        const QString vacances = QStringLiteral("Pendant les vacances, Léa est partie à la mer.");
        const QString cigogne = QStringLiteral("Un matin, le renard invite la cigogne à dîner.");
        const QString nom = QStringLiteral("Nom : ") + points + QStringLiteral(" Prénom : ") + points;
        const QString classe = QStringLiteral("Écris ta classe : ") + QString(15, QChar(0x2026));
        const QString pomme = QStringLiteral("Nous avons mangé une pomme.");
        const struct {
            const char *nom;
            QStringList lignes; // the text's lines, the last one ending the text
            QStringList phrases_inc;
            QStringList phrases_mel; // mixed sentence and sentence without spaces; the mixed-up text has a blank for the CR
        } sans_marque[] = {
            {"titre sans marque", {"Les vacances", vacances + QStringLiteral(" Elle a nagé.")},
             {QStringLiteral("Les vacances ") + vacances, QStringLiteral("Elle a nagé.")},
             {"Les vacances\r", vacances, QStringLiteral("Elle a nagé.")}},
            {"nom et prénom sur des points", {nom, "Le renard et la cigogne", cigogne},
             {nom + QStringLiteral(" Le renard et la cigogne ") + cigogne},
             {nom + u'\r', "Le renard et la cigogne\r", cigogne}},
            {"ligne finie par des points", {classe, pomme}, {classe + u' ' + pomme}, {classe + u'\r', pomme}},
        };
        for (const auto &t : sans_marque) {
            const QString texte = t.lignes.join(QStringLiteral("\r\n"));
            QStringList phrases_txt = t.phrases_mel;
            for (QString &p : phrases_txt)
                p.replace(u'\r', u' ');
            QTest::addRow("%s inc", t.nom) << texte << inc << t.phrases_inc;
            QTest::addRow("%s mel", t.nom) << texte << mel << t.phrases_mel;
            QTest::addRow("%s esp", t.nom) << texte << esp << t.phrases_mel;
            QTest::addRow("%s txt", t.nom) << texte << txt << phrases_txt;
        }
        // The blank of a line break: none beside a blank already there, at
        // the end of a line or the start of the next one; none at the start
        // of a piece, where "A." is still too short to keep; none before the
        // mark that ends the sentence on the next line, nor before the line
        // end that ends the text. A last letter of the text is a letter of
        // its sentence.
        QTest::newRow("blancs au bout des lignes inc")
            << QStringLiteral("Les vacances \r\nen été\r\n à la mer\r\navec Léa.") << inc
            << QStringList{QStringLiteral("Les vacances en été à la mer avec Léa.")};
        QTest::newRow("morceau d'un caractere a la ligne inc") << "Il dort.\r\nA.\r\nLe chat\r\nronronne." << inc
            << QStringList{"Il dort.", "Le chat ronronne."};
        QTest::newRow("marque seule a la ligne inc") << "Regarde\r\nle chat\r\n! Il dort." << inc
            << QStringList{"Regarde le chat!", "Il dort."};
        QTest::newRow("fin de ligne finale inc") << "Le chat\r\ndort\r\n" << inc << QStringList{"Le chat dort\n"};
        QTest::newRow("lettre finale a la ligne inc") << "Le chat dort\r\nA" << inc << QStringList{"Le chat dort A"};

        // Dialogues: the marks that close a sentence stay with it, in every
        // window; the next sentence starts with its own opening mark.
        const QString repliques = QStringLiteral("« Je reste ici. » « Pourquoi ? » « Parce que ! »");
        const QStringList trois_repliques{QStringLiteral("« Je reste ici. »"), QStringLiteral("« Pourquoi ? »"),
                                          QStringLiteral("« Parce que ! »")};
        for (auto [nom, v] : {std::pair{"mel", mel}, {"inc", inc}, {"esp", esp}, {"txt", txt}})
            QTest::addRow("repliques %s", nom) << repliques << v << trois_repliques;
        // Line by line: the line break after the mark ends nothing more.
        const QString lignes = QStringLiteral("« Tu viens ? »\r\n« Oui ! »\r\n");
        const QStringList deux_lignes{QStringLiteral("« Tu viens ? »"), QStringLiteral("« Oui ! »")};
        for (auto [nom, v] : {std::pair{"mel", mel}, {"inc", inc}, {"esp", esp}, {"txt", txt}})
            QTest::addRow("repliques en lignes %s", nom) << lignes << v << deux_lignes;
        // A lower-case piece after the closing mark is joined no more than
        // when it began with the mark: the text keeps its count of sentences.
        const QString dit_il = QStringLiteral("« Viens ! » dit-il. « Non ! » répond-elle.");
        const QStringList incises{QStringLiteral("« Viens ! »"), QStringLiteral("dit-il."), QStringLiteral("« Non ! »"),
                                  QStringLiteral("répond-elle.")};
        QTest::newRow("incise mel") << dit_il << mel << incises;
        QTest::newRow("incise inc") << dit_il << inc << incises;
        QTest::newRow("incise txt") << dit_il << txt << incises;
        const QString hesite_guillemets = QStringLiteral("« J’hésite ; » puis il part.");
        QTest::newRow("point-virgule ferme inc") << hesite_guillemets << inc
            << QStringList{QStringLiteral("« J’hésite ; »"), "puis il part."};
        QTest::newRow("point-virgule ferme mel") << hesite_guillemets << mel
            << QStringList{QStringLiteral("« J’hésite ; »"), "puis il part."};
        // Dash paragraphs, with a closing mark inside the line.
        const QString tirets = QStringLiteral(
            "— Bonjour ! dit le loup.\r\n— Il a dit « non. » Puis il est parti.\r\n— Vraiment ?");
        QTest::newRow("tirets mel") << tirets << mel
            << QStringList{QStringLiteral("— Bonjour ! dit le loup."), QStringLiteral("— Il a dit « non. »"),
                           "Puis il est parti.", QStringLiteral("— Vraiment ?")};
        QTest::newRow("tirets txt") << tirets << txt
            << QStringList{QStringLiteral("— Bonjour ! dit le loup."), QStringLiteral("— Il a dit « non. »"),
                           "Puis il est parti.", QStringLiteral("— Vraiment ?")};
        QTest::newRow("tirets inc") << tirets << inc
            << QStringList{QStringLiteral("— Bonjour ! dit le loup."), QStringLiteral("— Il a dit « non. »"),
                           "Puis il est parti.", QStringLiteral("— Vraiment ?")};
        // ” and ) after the end mark; a bracket before it stays where it is.
        const QString fermantes = QStringLiteral(
            "Il lit « Le Petit Prince ». (Il aime ce livre.) “C’est beau.” [Fin.] Puis il dort.");
        QTest::newRow("guillemet anglais et parenthese") << fermantes << mel
            << QStringList{QStringLiteral("Il lit « Le Petit Prince »."), "(Il aime ce livre.)",
                           QStringLiteral("“C’est beau.”"), "[Fin.]", "Puis il dort."};
        QTest::newRow("marques imbriquees") << QStringLiteral("(Il a dit : « Non. ») Puis il part.") << inc
            << QStringList{QStringLiteral("(Il a dit : « Non. »)"), "Puis il part."};
        // No-break spaces before the mark are taken with it.
        QTest::newRow("espaces insecables") << QStringLiteral("« Oui\u00A0! » Il part.") << esp
            << QStringList{QStringLiteral("« Oui\u00A0! »"), "Il part."};
        // Straight quotes: the one after the blank opens the next sentence;
        // the one that ends a quotation closes, whether its text has blanks
        // inside its quotes or not.
        QTest::newRow("guillemets droits") << "Il dit. \"Bonjour.\" Puis il part." << mel
            << QStringList{"Il dit.", "\"Bonjour.\"", "Puis il part."};
        QTest::newRow("guillemets droits espaces") << "Il dit : \" Bonjour ! \" Elle rit. \" Encore ? \"" << txt
            << QStringList{"Il dit : \" Bonjour ! \"", "Elle rit.", "\" Encore ? \""};
        QTest::newRow("guillemet droit suivi d'un mot") << "Il lit \"Tom.\"Puis il dort." << mel
            << QStringList{"Il lit \"Tom.", "\"Puis il dort."};
        // The marks after a run of end marks go to the sentence the run ended.
        QTest::newRow("points de suspension fermes") << QStringLiteral("« Oui... » Non.") << mel
            << QStringList{QStringLiteral("« Oui... »"), "Non."};
        // Every end mark of a run stays with its sentence, in every window:
        // no character is lost.
        const QString quoi = QStringLiteral("« Quoi ?! » Il part. Vraiment ? ! Oui.");
        const QStringList quoi_phrases{QStringLiteral("« Quoi ?! »"), "Il part.", "Vraiment ? !", "Oui."};
        for (auto [nom, v] : {std::pair{"mel", mel}, {"inc", inc}, {"esp", esp}, {"txt", txt}})
            QTest::addRow("fin en plusieurs marques %s", nom) << quoi << v << quoi_phrases;
        // The single quotes and ‹ › close as » does: the next sentence does
        // not start with the closing mark.
        const QString simples = QStringLiteral("‹ Non. › Fin. ‘Oui !’ Puis il part.");
        const QStringList simples_phrases{QStringLiteral("‹ Non. ›"), "Fin.", QStringLiteral("‘Oui !’"),
                                          "Puis il part."};
        for (auto [nom, v] : {std::pair{"mel", mel}, {"inc", inc}, {"esp", esp}, {"txt", txt}})
            QTest::addRow("guillemets simples %s", nom) << simples << v << simples_phrases;
        // A mark on the next line is not taken back.
        QTest::newRow("marque a la ligne") << QStringLiteral("Il dort.\r\n» Puis il part.") << mel
            << QStringList{"Il dort.", QStringLiteral("» Puis il part.")};
        // The mark that ends the text stays with the last sentence.
        QTest::newRow("fin de texte fermee inc") << QStringLiteral("Il dort. »\r\n") << inc
            << QStringList{QStringLiteral("Il dort. »")};
    }
    void phrases()
    {
        QFETCH(QString, texte);
        QFETCH(VariantePhrases, variante);
        QFETCH(QStringList, phrases);
        QCOMPARE(cadre::decouper_phrases(texte, variante), phrases);
        // A second run gives the same list: nothing is kept between runs.
        QCOMPARE(cadre::decouper_phrases(texte, variante), phrases);
        // The same text with its lines ended by LF alone or by CR alone, as
        // a file written on another system: the same sentences.
        for (const QString fin : {QStringLiteral("\n"), QStringLiteral("\r")}) {
            const QString autre = QString(texte).replace(QStringLiteral("\r\n"), fin);
            if (autre == texte)
                continue;
            const QStringList lues = cadre::decouper_phrases(autre, variante);
            QVERIFY2(lues == phrases, qPrintable(QStringLiteral("lignes finies par %1 : %2")
                                                     .arg(fin == u"\n" ? "LF" : "CR",
                                                          lues.join(u'|').replace(u'\r', "<CR>").replace(u'\n', "<LF>"))));
        }
    }

    void mots_data()
    {
        QTest::addColumn<QString>("texte");
        QTest::addColumn<VarianteMots>("variante");
        QTest::addColumn<QStringList>("mots");
        const QString ecole = QStringLiteral("L'école, c'est génial!");
        const QStringList base{QStringLiteral("L'école"), "c'est", QStringLiteral("génial")};
        QTest::newRow("inc") << ecole << VarianteMots::phrase_incomplete << base;
        QTest::newRow("esp") << ecole << VarianteMots::phrase_sans_espaces << base;
        QTest::newRow("discr") << ecole << VarianteMots::mots_identiques << base;
        QTest::newRow("intrus") << ecole << VarianteMots::intrus << base;
        QTest::newRow("ranger") << ecole << VarianteMots::ordre_alphabetique
            << QStringList{QStringLiteral("L'ÉCOLE"), "C'EST", QStringLiteral("GÉNIAL")};
        QTest::newRow("memory") << ecole << VarianteMots::memory
            << QStringList{QStringLiteral(" L'ÉCOLE "), " C'EST ", QStringLiteral(" GÉNIAL ")};
        QTest::newRow("tiret inc") << "Il dit - oui" << VarianteMots::phrase_incomplete
            << QStringList{"Il", "dit", "-", "oui"};
        QTest::newRow("tiret ranger") << "Il dit - oui -bon" << VarianteMots::ordre_alphabetique
            << QStringList{"IL", "DIT", "", "OUI", "BON"};
        QTest::newRow("tiret memory") << "Il dit - oui" << VarianteMots::memory
            << QStringList{" IL ", " DIT ", "  ", " OUI "};
        QTest::newRow("un seul tiret ote") << "--x" << VarianteMots::ordre_alphabetique
            << QStringList{"-X"};
        QTest::newRow("ligature") << QStringLiteral("bon cœur, l’œuf") << VarianteMots::phrase_incomplete
            << QStringList{"bon", QStringLiteral("cœur"), "l", QStringLiteral("œuf")};
        QTest::newRow("ligature ranger") << QStringLiteral("un œuf, une sœur") << VarianteMots::ordre_alphabetique
            << QStringList{"UN", QStringLiteral("ŒUF"), "UNE", QStringLiteral("SŒUR")};
        QTest::newRow("chiffres") << "en 1998" << VarianteMots::phrase_sans_espaces
            << QStringList{"en", "1998"};
        const QString chat = "le chat dort";
        const QStringList trois{"le", "chat", "dort"};
        QTest::newRow("fin inc") << chat << VarianteMots::phrase_incomplete << trois;
        QTest::newRow("fin esp") << chat << VarianteMots::phrase_sans_espaces << trois;
        QTest::newRow("fin ranger") << chat << VarianteMots::ordre_alphabetique
            << QStringList{"LE", "CHAT", "DORT"};
        QTest::newRow("fin memory") << chat << VarianteMots::memory
            << QStringList{" LE ", " CHAT ", " DORT "};
        QTest::newRow("fin discr") << chat << VarianteMots::mots_identiques << QStringList{"le", "chat"};
        QTest::newRow("fin intrus") << chat << VarianteMots::intrus << QStringList{"le", "chat"};
        QTest::newRow("serie") << "/mal/mol/mil/" << VarianteMots::mots_identiques
            << QStringList{"mal", "mol", "mil"};
        QTest::newRow("vide") << "" << VarianteMots::intrus << QStringList{};
    }
    void mots()
    {
        QFETCH(QString, texte);
        QFETCH(VarianteMots, variante);
        QFETCH(QStringList, mots);
        QCOMPARE(cadre::lister_mots(texte, variante), mots);
    }

    void chaine_mots_phrase()
    {
        const auto mots = cadre::lister_mots("Le chat dort.", VarianteMots::phrase_sans_espaces);
        QCOMPARE(cadre::chaine_mots_phrase(mots), QStringLiteral("/Le//chat//dort/"));
        QCOMPARE(cadre::chaine_mots_phrase({}), QString());
    }

    void decouper_mots_data()
    {
        QTest::addColumn<QString>("phrase");
        QTest::addColumn<QStringList>("jetons");
        QTest::newRow("aujourd'hui") << "L'ami dit: aujourd'hui."
            << QStringList{"L'", " ", "ami", " ", "dit", ": ", "aujourd'hui", "."};
        QTest::newRow("Aujourd'hui capitale") << "Aujourd'hui l'ami"
            << QStringList{"Aujourd'hui", " ", "l'", " ", "ami"};
        QTest::newRow("qu'aujourd'hui") << "qu'aujourd'hui"
            << QStringList{"qu'", " ", "aujourd'hui"};
        QTest::newRow("apostrophe puis blanc") << "l' eau"
            << QStringList{"l'", "  ", "eau"};
        QTest::newRow("tiret") << "Il dit -Bonjour."
            << QStringList{"Il", " ", "dit", " -", "Bonjour", "."};
        QTest::newRow("tiret court reste") << "Il dit -a."
            << QStringList{"Il", " ", "dit", " ", "-a", "."};
        QTest::newRow("tiret en tete") << "-Bonjour."
            << QStringList{"-Bonjour", "."};
        QTest::newRow("25 caracteres") << "abcdefghijklmnopqrstuvwxyzABC fin"
            << QStringList{"abcdefghijklmnopqrstuvwxy", " ", "fin"};
        QTest::newRow("tabulation") << "un\tdeux" << QStringList{"un", "    ", "deux"};
        QTest::newRow("CR LF") << "un\r\ndeux" << QStringList{"un", "\n", "deux"};
        QTest::newRow("CR seul") << "un\rdeux" << QStringList{"un", "deux"};
        QTest::newRow("separateur d'abord") << QStringLiteral("« Oui »")
            << QStringList{QStringLiteral("« "), "Oui", QStringLiteral(" »")};
        QTest::newRow("vide") << "" << QStringList{};
    }
    void decouper_mots()
    {
        QFETCH(QString, phrase);
        QFETCH(QStringList, jetons);
        QCOMPARE(cadre::decouper_mots(phrase), jetons);
    }

    void anagramme_data()
    {
        QTest::addColumn<QString>("mot");
        QTest::addColumn<QList<double>>("tirages");
        QTest::addColumn<QString>("forme");
        QTest::newRow("a") << "a" << QList<double>{0.3} << "u";
        // A form equal to the word would look right: "u" gives "n".
        QTest::newRow("u") << "u" << QList<double>{0.3} << "n";
        QTest::newRow("à") << QStringLiteral("à") << QList<double>{0.9} << "u";
        QTest::newRow("le") << "le" << QList<double>{0.99} << "el";
        QTest::newRow("l'") << "l'" << QList<double>{0.0} << "'l";
        // A palindrome drawn back to itself: its first letter swapped with
        // the first different one before its last.
        QTest::newRow("non garde") << "non" << QList<double>{0.0} << "onn";
        QTest::newRow("non echange") << "non" << QList<double>{0.6} << "onn";
        QTest::newRow("ete garde") << QStringLiteral("été") << QList<double>{0.0} << QStringLiteral("téé");
        QTest::newRow("ete echange") << QStringLiteral("été") << QList<double>{0.6} << QStringLiteral("téé");
        QTest::newRow("Ils garde") << "Ils" << QList<double>{0.0} << "slI";
        QTest::newRow("Ils echange") << "Ils" << QList<double>{0.6} << "slI";
        QTest::newRow("les") << "les" << QList<double>{0.6} << "els";
        QTest::newRow("chat") << "chat" << QList<double>{0.5, 0.0, 0.0, 0.0} << "hcat";
        QTest::newRow("chat inverse") << "chat" << QList<double>{0.0} << "tahc";
        QTest::newRow("elle") << "elle" << QList<double>{0.0} << "lele";
        QTest::newRow("ses garde") << "ses" << QList<double>{0.0} << "ess";
        QTest::newRow("kayak garde") << "kayak" << QList<double>{0.0} << "akyak";
        QTest::newRow("ici garde") << "ici" << QList<double>{0.0} << "cii";
        // No two different letters before the last: the first letter is changed.
        QTest::newRow("aa") << "aa" << QList<double>{0.0} << "ua";
        QTest::newRow("uu") << "uu" << QList<double>{0.0} << "nu";
        QTest::newRow("Elle") << "Elle" << QList<double>{0.0} << "ellE";
    }
    void anagramme()
    {
        QFETCH(QString, mot);
        QFETCH(QList<double>, tirages);
        QFETCH(QString, forme);
        scripter(tirages);
        QCOMPARE(cadre::faire_anagramme(mot), forme);
    }

    // Whatever the draws, the last letter stays last.
    void anagramme_derniere_lettre()
    {
        core::randomize(7u);
        for (int k = 0; k < 200; ++k) {
            const QString f = cadre::faire_anagramme("chat");
            QVERIFY2(f.endsWith(u't') || f == "tahc", qPrintable(f));
            QCOMPARE(f.size(), 4);
        }
    }

    // Whatever the draws, no word comes back as it is: palindromes, words of
    // one letter, the "l" of "l’", words that start the filler; an anagram
    // keeps its length.
    void jamais_le_mot_lui_meme()
    {
        const QStringList mots{"non", "ses", "ici", "elle", QStringLiteral("été"), "kayak", "radar", "Anna",
                               "aa", "ll", "a", "u", "l", "s", "y", "li", "lis", "lisl", "lislnldldl", "le",
                               "La", "LE", "chat", QStringLiteral("très")};
        core::randomize(11u);
        for (int k = 0; k < 300; ++k)
            for (const QString &mot : mots) {
                const QString anagramme = cadre::faire_anagramme(mot);
                QVERIFY2(anagramme != mot, qPrintable(mot));
                QCOMPARE(anagramme.size(), mot.size());
                QVERIFY2(cadre::alterer_lettres(mot) != mot, qPrintable(mot));
            }
    }

    void alteration_data()
    {
        QTest::addColumn<QString>("mot");
        QTest::addColumn<double>("tirage");
        QTest::addColumn<QString>("forme");
        QTest::newRow("le") << "le" << 0.5 << "la";
        QTest::newRow("Le") << "Le" << 0.5 << "la";
        QTest::newRow("La") << "La" << 0.5 << "le";
        QTest::newRow("LE a") << "LE" << 0.0 << "La";
        QTest::newRow("LE u") << "LE" << 0.999 << "Lu";
        QTest::newRow("chat e") << "chat" << 0.2 << "chet";
        QTest::newRow("chat o") << "chat" << 0.6 << "chot";
        QTest::newRow("chat a redit") << "chat" << 0.1 << "lisl";
        QTest::newRow("ete a") << QStringLiteral("été") << 0.0 << QStringLiteral("até");
        QTest::newRow("ete e") << QStringLiteral("été") << 0.2 << QStringLiteral("eté");
        QTest::newRow("Arbre") << "Arbre" << 0.0 << "arbre";
        QTest::newRow("y") << "y" << 0.0 << "l";
        QTest::newRow("l'") << "l'" << 0.0 << "li";
        QTest::newRow("tres") << QStringLiteral("très") << 0.0 << "lisl";
        QTest::newRow("douze") << "aaaaaaaaaaaa" << 0.0 << "lislnldldl";
        // The filler's start is the word itself: its last letter becomes
        // the filler's next one.
        QTest::newRow("lis i") << "lis" << 0.4 << "lil";
        QTest::newRow("l de l’") << "l" << 0.0 << "i";
        QTest::newRow("li i") << "li" << 0.4 << "ls";
        QTest::newRow("le remplissage entier") << "lislnldldl" << 0.4 << "ilslnldldl";
        QTest::newRow("lis u") << "lis" << 0.8 << "lus";
        QTest::newRow("bord du tirage") << "chat" << 0.99999999 << "chut";
    }
    void alteration()
    {
        QFETCH(QString, mot);
        QFETCH(double, tirage);
        QFETCH(QString, forme);
        scripter({tirage});
        QCOMPARE(cadre::alterer_lettres(mot), forme);
    }
};

QTEST_GUILESS_MAIN(TstDecoupage)
#include "tst_decoupage.moc"
