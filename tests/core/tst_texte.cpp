/*
 * Pins the text functions of core to fixed expectations. Each data function feeds rows to its test
 * slot, which calls one core function and compares both its result and the fields it leaves in the
 * shared etat() state. init resets that state before every row, so no row sees counts left by
 * another. The rows cover spacing, sentence counting with its two warnings, the split into
 * alternating words and separators, counts and readability, the word list in its orders, French
 * comparison and sorting, case mapping and the set of word characters. DialoguesFactices collects
 * the messages and images in lists that the tests read.
 */
#include "core/dictionnaire.h"
#include "core/etat.h"
#include "core/segmentation.h"
#include "core/texte.h"
#include "core/tri_francais.h"

#include "dialogues_factices.h"

#include <QTest>

#include <algorithm>
#include <random>

using core::etat;

namespace {

// Which warning a phrases row expects. The value is stored in an int column, so aucun is 0,
// ponctuation_absente is 1 and majuscules is 2.
enum Message { aucun, ponctuation_absente, majuscules };

// Resets the shared state, then passes it to core::textes_interface, so every row starts from the
// same point.
void etat_neuf()
{
    core::reinitialiser_etat();
    core::textes_interface(etat());
}

// Concatenates n copies of s. For n of zero or less the loop never runs, and an empty string is
// returned. It builds long inputs such as a word of 3000 letters.
QString repete(const QString &s, int n)
{
    QString r;
    for (int i = 0; i < n; ++i)
        r += s;
    return r;
}

} // namespace

class TstTexte : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls init before each row of each test. Every case therefore starts from a reset
    // state rather than from the one the previous row left.
    void init() { etat_neuf(); }

    // The rows show the rule. Runs of blanks shrink to one. One blank is added after a run of , ;
    // . ! : ? when the next character is neither a blank nor another mark. Tabs and line breaks
    // stay as they are.
    void espaces_data()
    {
        QTest::addColumn<QString>("texte");
        QTest::addColumn<QString>("attendu");
        QTest::newRow("virgule collée") << "Bonjour,Paul" << "Bonjour, Paul";
        QTest::newRow("blancs en trop") << "Bonjour   Paul" << "Bonjour Paul";
        QTest::newRow("marques qui se suivent") << "Quoi?!Non" << "Quoi?! Non";
        // Decimal numbers get no exception: the comma still gets its blank.
        QTest::newRow("nombre décimal") << "3,5" << "3, 5";
        QTest::newRow("points de suspension") << "Attends...Non" << "Attends... Non";
        QTest::newRow("marque finale") << "Fin." << "Fin.";
        // CR is not a blank, so the mark still gets one before the line break.
        QTest::newRow("marque puis fin de ligne") << "fin.\r\nSuite" << "fin. \r\nSuite";
        // Only a blank after the mark is added; the blank before it is kept.
        QTest::newRow("blanc avant la marque reste") << "Oui ,non" << "Oui , non";
        QTest::newRow("tabulations et lignes gardées") << "a\t\tb\r\n\r\nc" << "a\t\tb\r\n\r\nc";
        // A leading run shrinks to one blank like any other run; it is not removed.
        QTest::newRow("blancs en tête") << "   Début" << " Début";
        QTest::newRow("texte vide") << "" << "";
    }
    void espaces()
    {
        QFETCH(QString, texte);
        QFETCH(QString, attendu);
        QCOMPARE(core::normaliser_espaces(texte), attendu);
    }

    // nombre is both the returned count and the value expected in nombre_phrases. message is the
    // single warning expected, if any.
    void phrases_data()
    {
        QTest::addColumn<QString>("texte");
        QTest::addColumn<int>("nombre");
        QTest::addColumn<int>("message");
        // A piece that starts with a lowercase letter after ., ! or ? joins the previous sentence,
        // so two pieces count as one.
        QTest::newRow("minuscule après un point, jointe") << "Le chat dort. le chien aussi." << 1 << int(aucun);
        QTest::newRow("deux phrases") << "Le chat dort. Le chien aussi." << 2 << int(aucun);
        // The first piece in lowercase has no sentence to join, so the count falls to zero and the
        // capitals warning is shown.
        QTest::newRow("minuscule au début") << "le chat dort." << 0 << int(majuscules);
        // A semicolon ends a piece but does not let the next lowercase piece join, so the count is
        // 2.
        QTest::newRow("minuscule après point-virgule") << "Il dit oui ; puis non." << 2 << int(aucun);
        // Pieces of one character are not counted: "A" before the point is dropped, which leaves
        // 1.
        QTest::newRow("morceau d'un caractère") << "A. Bonjour." << 1 << int(aucun);
        // When none of . ? ! ; appears, the count is zero and the punctuation warning is shown,
        // even for an empty text.
        QTest::newRow("sans ponctuation") << "Pas de ponctuation ici" << 0 << int(ponctuation_absente);
        QTest::newRow("texte vide") << "" << 0 << int(ponctuation_absente);
        // The last character closes a piece even without a mark. The piece " O" plus k has more
        // than one character, so it counts.
        QTest::newRow("fin sans marque") << "Bonjour. Ok" << 2 << int(aucun);
        // Here the piece before the final A is only the blank, one character, so it is dropped.
        QTest::newRow("fin sans marque trop courte") << "Bonjour. A" << 1 << int(aucun);
        // CR and LF are left out of pieces, so the title and the sentence form a single piece.
        QTest::newRow("titre joint sans blanc") << "Titre\r\nLe chat dort." << 1 << int(aucun);
        QTest::newRow("É majuscule accentuée") << "Le jour. Été chaud." << 2 << int(aucun);
        // é counts as a lowercase initial, so this piece joins the previous one.
        QTest::newRow("é minuscule accentuée") << "Le jour. été chaud." << 1 << int(aucun);
        // A digit is not lowercase, so it starts a sentence of its own.
        QTest::newRow("chiffre en tête") << "Le jour. 3 fois." << 2 << int(aucun);
        QTest::newRow("lignes CR LF") << "Bonjour. \r\nAu revoir. \r\n" << 2 << int(aucun);
        // The ! after ? closes an empty piece, which is dropped; the count stays at 2.
        QTest::newRow("marques doublées") << "Quoi ?! Non." << 2 << int(aucun);
    }
    void phrases()
    {
        QFETCH(QString, texte);
        QFETCH(int, nombre);
        QFETCH(int, message);
        DialoguesFactices dialogues;
        // 99 is set first, so the check proves that compter_phrases writes the field on every
        // path, zero included.
        etat().nombre_phrases = 99;
        QCOMPARE(int(core::compter_phrases(texte)), nombre);
        QCOMPARE(int(etat().nombre_phrases), nombre);
        if (message == aucun) {
            // On failure, the journal entries are printed joined by |.
            QVERIFY2(dialogues.journal.isEmpty(), qPrintable(dialogues.journal.join(u'|')));
            return;
        }
        const QString attendu = message == ponctuation_absente
            ? QStringLiteral("La ponctuation de ce texte est absente !")
            : QStringLiteral("Ce texte n'est pas correct. Il faut des majuscules en début de phrase. etc...");
        // Exactly one message is expected, shown with the danger image.
        QCOMPARE(dialogues.journal, QStringList{QStringLiteral("message:") + attendu});
        QCOMPARE(dialogues.images, QList<core::ImageMessage>{core::ImageMessage::danger});
    }

    // elements is the expected alternation of words and separators. premier says whether the list
    // starts with a word ("mot") or a separator ("sep"); an empty text counts as "mot".
    void elements_data()
    {
        QTest::addColumn<QString>("texte");
        QTest::addColumn<QStringList>("elements");
        QTest::addColumn<QString>("premier");
        const QString b = QStringLiteral(" ");
        QTest::newRow("phrase simple") << "Le chat dort." << QStringList{"Le", b, "chat", b, "dort", "."} << "mot";
        // Guillemets and their blanks form a single separator, so the text starts with one.
        QTest::newRow("guillemets en tête") << "« Oui. »" << QStringList{"« ", "Oui", ". »"} << "sep";
        // An apostrophe ends the word and stays on it; a blank takes its place as the separator.
        QTest::newRow("apostrophe") << "L'arbre" << QStringList{"L'", b, "arbre"} << "mot";
        // quelqu' and aujourd', checked in lowercase, are not cut at their apostrophe.
        QTest::newRow("quelqu'un") << "Quelqu'un vient" << QStringList{"Quelqu'un", b, "vient"} << "mot";
        QTest::newRow("aujourd'hui") << "aujourd'hui" << QStringList{"aujourd'hui"} << "mot";
        // presqu' has no such exception and is cut like any elision.
        QTest::newRow("presqu'île") << "presqu'île" << QStringList{"presqu'", b, "île"} << "mot";
        // abord after D' is joined back into one word, whatever the case of the D.
        QTest::newRow("D'abord") << "D'abord" << QStringList{"D'abord"} << "mot";
        QTest::newRow("d'abord,") << "d'abord," << QStringList{"d'abord", ","} << "mot";
        // abord alone is an ordinary word.
        QTest::newRow("abord seul") << "Il part abord" << QStringList{"Il", b, "part", b, "abord"} << "mot";
        // The hyphen before a pronoun becomes its own element in the separator slot, between the
        // two words.
        QTest::newRow("pronom") << "dit-il" << QStringList{"dit", "-", "il"} << "mot";
        QTest::newRow("pronom moi") << "Donne-moi" << QStringList{"Donne", "-", "moi"} << "mot";
        QTest::newRow("pronom ce") << "Est-ce" << QStringList{"Est", "-", "ce"} << "mot";
        // The euphonic t gives five elements: a, hyphen, t, hyphen, il.
        QTest::newRow("t euphonique") << "a-t-il" << QStringList{"a", "-", "t", "-", "il"} << "mot";
        QTest::newRow("t euphonique en") << "va-t-en" << QStringList{"va", "-", "t", "-", "en"} << "mot";
        // A compound that does not end in a listed pronoun stays whole.
        QTest::newRow("mots composés") << "arc-en-ciel grand-mère peut-être"
            << QStringList{"arc-en-ciel", b, "grand-mère", b, "peut-être"} << "mot";
        // A bare hyphen is split as the pronoun rule splits: an empty word, the hyphen, then
        // another empty word. This keeps the alternation.
        QTest::newRow("tiret seul") << "oui - non" << QStringList{"oui", b, "", "-", "", b, "non"} << "mot";
        // A hyphen that leads a word of more than two characters moves onto the separator before
        // it.
        QTest::newRow("tiret en tête de mot") << "Il dit -bonjour"
            << QStringList{"Il", b, "dit", " -", "bonjour"} << "mot";
        // At the start of the text no separator exists to take it, so it stays on the word.
        QTest::newRow("tiret en tête du texte") << "-bonjour" << QStringList{"-bonjour"} << "mot";
        // A tab becomes four blanks.
        QTest::newRow("tabulation") << "un\tdeux" << QStringList{"un", "    ", "deux"} << "mot";
        // CR is dropped and LF is kept.
        QTest::newRow("CR LF") << "un\r\ndeux" << QStringList{"un", "\n", "deux"} << "mot";
        // A lone CR leaves an empty separator, so words and separators still alternate.
        QTest::newRow("CR seul entre deux mots") << "un\rdeux" << QStringList{"un", "", "deux"} << "mot";
        // At the start of the text it gives an empty first separator, so premier is "sep".
        QTest::newRow("CR seul en tête") << "\rLe" << QStringList{"", "Le"} << "sep";
        // Nothing follows the CR at the end, so no separator is added.
        QTest::newRow("CR seul en fin") << "fin\r" << QStringList{"fin"} << "mot";
        // Words are cut to 25 characters: 30 letters keep the first 25.
        QTest::newRow("mot de 30 lettres") << "abcdefghijklmnopqrstuvwxyzabcd fin"
            << QStringList{"abcdefghijklmnopqrstuvwxy", b, "fin"} << "mot";
        // Œ and œ are word characters. A comma and its blank make one separator.
        QTest::newRow("ligatures dans les mots") << "Ma sœur, son cœur, un œuf, un bœuf; Œuf ŒUF"
            << QStringList{"Ma", b, "sœur", ", ", "son", b, "cœur", ", ", "un", b, "œuf", ", ", "un", b, "bœuf",
                           "; ", "Œuf", b, "ŒUF"}
            << "mot";
        // The curly apostrophe is not a word character. It separates, so l is not treated as an
        // elision.
        QTest::newRow("Œ en tête, apostrophe courbe sépare") << "Œuf l’an"
            << QStringList{"Œuf", " ", "l", "’", "an"} << "mot";
        // Å is a word letter, but å and ø are not, so "på øre" splits into p, "å ø" and re.
        QTest::newRow("Å lettre, å et ø séparateurs") << "Åke på øre"
            << QStringList{"Åke", " ", "p", "å ø", "re"} << "mot";
        QTest::newRow("texte vide") << "" << QStringList{} << "mot";
        // Separators alone give one element, with the tab expanded and premier set to "sep".
        QTest::newRow("séparateurs seuls") << " ?! «\t»\n" << QStringList{" ?! «    »\n"} << "sep";
    }
    void elements()
    {
        QFETCH(QString, texte);
        QFETCH(QStringList, elements);
        QFETCH(QString, premier);
        // segmenter_texte returns the elements and also stores them in listemot, with their count
        // in nombre_elements.
        const core::DecoupageTexte d = core::segmenter_texte(texte);
        QCOMPARE(etat().listemot, elements);
        QCOMPARE(d.elements, elements);
        QCOMPARE(int(etat().nombre_elements), int(elements.size()));
        QCOMPARE(etat().premier_element, premier);
    }

    // nombre_mots is (elements - 1) / 2 rounded down. mots_differents counts each word once after
    // folding to lowercase. The score keeps its earlier value when no word or no sentence exists.
    void comptes_data()
    {
        QTest::addColumn<QString>("texte");
        QTest::addColumn<int>("nombre_elements");
        QTest::addColumn<int>("nombre_mots");
        QTest::addColumn<int>("mots_differents");
        QTest::addColumn<int>("lisibilite");
        // The score in force before the text; kept when none can be formed.
        const int avant = 777;
        // 6 tokens, 2 for the word figure, L = 10:
        // Int(206.84 - 0.85 x Int(357.14 / 2) - 1.02 x 2) = Int(53.5).
        QTest::newRow("exemple") << "Le chat dort." << 6 << 2 << 3 << 53;
        // Zero elements: (0 - 1) / 2 rounds down to -1 words.
        QTest::newRow("texte vide") << "" << 0 << -1 << 0 << avant;
        // Two elements: (2 - 1) / 2 rounds down to 0 words, so no score is formed.
        QTest::newRow("deux éléments") << "Bonjour." << 2 << 0 << 1 << avant;
        // The lowercase start gives zero sentences, so the score keeps 777.
        QTest::newRow("sans phrase") << "le chat dort." << 6 << 2 << 3 << avant;
        // L = 14, word figure 3: Int(206.84 - 0.85 x 166 - 1.02 x 3) = Int(62.68).
        QTest::newRow("casse repliée") << "Le livre, LE LIVRE." << 8 << 3 << 2 << 62;
        // Words Le, chat, "", "", oui: once two words are kept, "//" already
        // occurs in the kept text, so the empty words are not new. The hyphen
        // is a letter here: L = 10, Int(206.84 - 0.85 x 89 - 1.02 x 4) = Int(127.1).
        QTest::newRow("mots vides") << "Le chat - oui." << 10 << 4 << 3 << 127;
        // L = 43, word figure 1: Int(206.84 - 0.85 x 1535 - 1.02) = Int(-1098.9),
        // toward minus infinity and not clamped.
        QTest::newRow("score négatif") << "Anticonstitutionnellement extraordinairement."
            << 4 << 1 << 2 << -1099;
        // L = 3001 gives about -90896: kept in 16 bits.
        QTest::newRow("score hors 16 bits") << "X" + repete("x", 2999) + " y." << 4 << 1 << 2 << -32768;
        // 25 words of 11 letters and one of 12: L = 287, word figure 25.
        // 287 / 2.8 / 25 x 100 is 409.99999999999994 in this order, so 409:
        // Int(206.84 - 0.85 x 409 - 1.02 x 25) = Int(-166.31). Another order
        // gives 410 and -168.
        QTest::newRow("ordre des arrondis")
            << "Maisonnette" + repete(" maisonnette", 24) + " maisonnettes." << 52 << 25 << 2 << -167;
        // Tokens Ma sœur a un cœur, un œuf, UN ŒUF: 18, word figure 8; the
        // ligature is a letter and ŒUF folds to œuf: ma, sœur, a, un, cœur,
        // œuf. L = 2 + 4 + 1 + 2 + 4 + 2 + 3 + 2 + 3 = 23:
        // Int(206.84 - 0.85 x Int(102.68) - 1.02 x 8) = Int(111.98).
        QTest::newRow("ligatures") << "Ma sœur a un cœur, un œuf, UN ŒUF." << 18 << 8 << 6 << 111;
        // A full-size text of marks alone: one separator, no word, no score.
        QTest::newRow("ponctuation seule") << repete("?!.,;:", 283) << 1 << 0 << 0 << avant;
    }
    void comptes()
    {
        QFETCH(QString, texte);
        QFETCH(int, nombre_elements);
        QFETCH(int, nombre_mots);
        QFETCH(int, mots_differents);
        QFETCH(int, lisibilite);
        DialoguesFactices dialogues;
        // 777 is set first, so the rows with no score can check that this value survives.
        etat().lisibilite_texte = 777;
        // preparer_texte runs the whole chain on the raw text.
        core::preparer_texte(texte);
        QCOMPARE(int(etat().nombre_elements), nombre_elements);
        QCOMPARE(int(etat().listemot.size()), nombre_elements);
        QCOMPARE(int(etat().nombre_mots), nombre_mots);
        QCOMPARE(int(etat().mots_differents), mots_differents);
        QCOMPARE(int(etat().lisibilite_texte), lisibilite);
    }

    // listmot keeps the words and the marks , ! ? : . ¿ as items and drops blanks and guillemets.
    // triee holds only the words, in French order.
    void phrase_melangee_data()
    {
        QTest::addColumn<QString>("phrase");
        QTest::addColumn<QStringList>("listmot");
        QTest::addColumn<QStringList>("triee");
        QTest::newRow("phrase simple") << "Il dort." << QStringList{"Il", "dort", "."} << QStringList{"dort", "Il"};
        QTest::newRow("virgule et exclamation") << "Oui, non !"
            << QStringList{"Oui", ",", "non", "!"} << QStringList{"non", "Oui"};
        // The line break leaves an empty last item, which the sorted list leaves out.
        QTest::newRow("fin de ligne") << "Il dort\r\n" << QStringList{"Il", "dort", ""} << QStringList{"dort", "Il"};
        // With nothing after it, the last word is not kept.
        QTest::newRow("dernier mot sans fin") << "Il dort" << QStringList{"Il"} << QStringList{"Il"};
        QTest::newRow("marques espagnoles") << "¿Qué pasa?"
            << QStringList{"¿", "Qué", "pasa", "?"} << QStringList{"pasa", "Qué"};
        // Hyphenated words stay whole here, unlike in segmenter_texte.
        QTest::newRow("guillemets écartés, tiret gardé") << "« Viens ! » dit-il."
            << QStringList{"Viens", "!", "dit-il", "."} << QStringList{"dit-il", "Viens"};
        // Case and accents weigh only after the letters, which gives Arbre, dit, éléphant, Zoé.
        QTest::newRow("ordre français") << "Zoé dit : éléphant, Arbre !"
            << QStringList{"Zoé", "dit", ":", "éléphant", ",", "Arbre", "!"}
            << QStringList{"Arbre", "dit", "éléphant", "Zoé"};
        // Œuf sorts between Ma and sœur, as if written with o and e.
        QTest::newRow("ligatures") << "Ma sœur casse un Œuf."
            << QStringList{"Ma", "sœur", "casse", "un", "Œuf", "."} << QStringList{"casse", "Ma", "Œuf", "sœur", "un"};
        QTest::newRow("phrase vide") << "" << QStringList{} << QStringList{};
    }
    void phrase_melangee()
    {
        QFETCH(QString, phrase);
        QFETCH(QStringList, listmot);
        QFETCH(QStringList, triee);
        // 99 is set first, so the check proves the field is set to the number of items.
        etat().nombre_mots_liste = 99;
        const core::ListesPhrase l = core::segmenter_phrase(phrase);
        QCOMPARE(l.listmot, listmot);
        QCOMPARE(l.listmottriee, triee);
        QCOMPARE(int(etat().nombre_mots_liste), int(listmot.size()));
    }

    void dictionnaire_data()
    {
        QTest::addColumn<QString>("texte");
        QTest::addColumn<int>("majuscules");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QStringList>("liste1");
        QTest::addColumn<QList<int>>("liste2");
        QTest::addColumn<QList<int>>("liste4");
        QTest::addColumn<QStringList>("liste3");
        // Pads the word to 25 characters, then adds a blank and the count. For example, LE becomes
        // LE, 23 blanks, one more blank, then 2.
        auto colonne = [](const QString &mot, int n) {
            return mot + QString(25 - mot.size(), u' ') + u' ' + QString::number(n);
        };
        const QString chat = QStringLiteral("Le chat, le chien.");
        // With capitals on, words are folded before counting, so Le and le merge into LE with
        // count 2.
        QTest::newRow("capitales") << chat << 1 << "ini"
            << QStringList{"LE", "CHAT", "CHIEN"} << QList<int>{2, 1, 1}
            << QList<int>{2, 4, 5}
            << QStringList{colonne("CHAT", 1), colonne("CHIEN", 1), colonne("LE", 2)};
        // Without capitals, Le and le stay apart. Case weighs last, so the order is chat, chien,
        // Le, le.
        QTest::newRow("sans capitales") << chat << 0 << "alpha"
            << QStringList{"Le", "chat", "le", "chien"} << QList<int>{1, 1, 1, 1}
            << QList<int>{2, 4, 2, 5}
            << QStringList{colonne("chat", 1), colonne("chien", 1), colonne("Le", 1), colonne("le", 1)};
        // In capitals, the T of the euphonic t is left out of the list.
        QTest::newRow("t euphonique en capitales") << "Va-t-il venir?" << 1 << "ini"
            << QStringList{"VA", "IL", "VENIR"} << QList<int>{1, 1, 1}
            << QList<int>{2, 2, 5}
            << QStringList{colonne("IL", 1), colonne("VA", 1), colonne("VENIR", 1)};
        // Without capitals, the lowercase t is kept.
        QTest::newRow("t euphonique sans capitales") << "Va-t-il venir?" << 0 << "ini"
            << QStringList{"Va", "t", "il", "venir"} << QList<int>{1, 1, 1, 1}
            << QList<int>{2, 1, 2, 5}
            << QStringList{colonne("il", 1), colonne("t", 1), colonne("Va", 1), colonne("venir", 1)};
        // Un plus eleven un gives 12, then 10 trois and 2 deux.
        const QString compte = QStringLiteral("Un") + repete(" un", 11) + repete(" trois", 10) + " deux deux.";
        // Frequency lines hold the count padded to two digits, a blank and the word, sorted as
        // text: 02, 10, 12.
        QTest::newRow("par fréquence") << compte << 1 << "frequence"
            << QStringList{"UN", "TROIS", "DEUX"} << QList<int>{12, 10, 2}
            << QList<int>{2, 5, 4} << QStringList{"02 DEUX", "10 TROIS", "12 UN"};
        // Length lines use the same layout, with the length instead of the count.
        QTest::newRow("par longueur") << chat << 1 << "long"
            << QStringList{"LE", "CHAT", "CHIEN"} << QList<int>{2, 1, 1}
            << QList<int>{2, 4, 5} << QStringList{"02 LE", "04 CHAT", "05 CHIEN"};
        // Accents weigh only after the letters, so éléphant comes before un.
        QTest::newRow("accents") << "Zoé voit un éléphant." << 0 << "ini"
            << QStringList{"Zoé", "voit", "un", "éléphant"} << QList<int>{1, 1, 1, 1}
            << QList<int>{3, 4, 2, 8}
            << QStringList{colonne("éléphant", 1), colonne("un", 1), colonne("voit", 1), colonne("Zoé", 1)};
        // cœur folds to CŒUR and merges with the written CŒUR, which gives count 2.
        QTest::newRow("ligature en capitales") << "Le cœur bat, LE CŒUR." << 1 << "ini"
            << QStringList{"LE", "CŒUR", "BAT"} << QList<int>{2, 2, 1}
            << QList<int>{2, 4, 3}
            << QStringList{colonne("BAT", 1), colonne("CŒUR", 2), colonne("LE", 2)};
        QTest::newRow("texte vide") << "" << 1 << "ini" << QStringList{} << QList<int>{}
            << QList<int>{} << QStringList{};
    }
    void dictionnaire()
    {
        QFETCH(QString, texte);
        QFETCH(int, majuscules);
        QFETCH(QString, mode);
        QFETCH(QStringList, liste1);
        QFETCH(QList<int>, liste2);
        QFETCH(QList<int>, liste4);
        QFETCH(QStringList, liste3);
        DialoguesFactices dialogues;
        core::preparer_texte(texte);
        // Set after preparer_texte and before the list is built. The rows show that the list
        // depends on it.
        etat().dictionnaire_majuscules = int16_t(majuscules);
        // As the window does: "ini" when it opens, then the order chosen.
        core::ListesDictionnaire listes;
        core::construire_dictionnaire(QStringLiteral("ini"), listes);
        // Other orders are applied to the lists that the ini call filled.
        if (mode != QLatin1String("ini"))
            core::construire_dictionnaire(mode, listes);
        QCOMPARE(listes.liste1, liste1);
        QCOMPARE(listes.liste2, liste2);
        QCOMPARE(listes.liste4, liste4);
        QCOMPARE(listes.liste3(), liste3);
    }

    // signe is the expected sign of comparing a with b. The reverse comparison must give the
    // opposite sign.
    void ordre_francais_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<int>("signe");
        QTest::newRow("accent avant la lettre suivante") << "é" << "f" << -1;
        QTest::newRow("lettre nue avant accentuée") << "e" << "é" << -1;
        // Letters decide before accents: école comes before ete because c comes before t.
        QTest::newRow("accent ignoré d'abord") << "école" << "ete" << -1;
        // Letters decide before case: zèbre comes before Zoo because è comes before o.
        QTest::newRow("casse ignorée d'abord") << "zèbre" << "Zoo" << -1;
        QTest::newRow("majuscule puis minuscule") << "a" << "B" << -1;
        // With equal letters, the capital comes first.
        QTest::newRow("égaux hors casse") << "Chat" << "chat" << -1;
        QTest::newRow("accents après la casse") << "Été" << "ete" << 1;
        // Œ compares as o then e, so Œuf comes before oui because e comes before u.
        QTest::newRow("ligature") << "Œuf" << "oui" << -1;
        // A blank sorts before a letter, which decides at the fifth character.
        QTest::newRow("blanc avant lettre") << "chat  1" << "chats 1" << -1;
        // Digits compare as text, so 10 comes before 2 on the first digit.
        QTest::newRow("chiffres en texte") << "10" << "2" << -1;
        QTest::newRow("identiques") << "chien" << "chien" << 0;
    }
    void ordre_francais()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(int, signe);
        // Only the sign of a result is compared. comparer_francais and comparer_francais_simple
        // must agree in both directions.
        auto s = [](int v) { return v < 0 ? -1 : (v > 0 ? 1 : 0); };
        QCOMPARE(s(core::comparer_francais(a, b)), signe);
        QCOMPARE(s(core::comparer_francais(b, a)), -signe);
        QCOMPARE(s(core::comparer_francais_simple(a, b)), signe);
        QCOMPARE(s(core::comparer_francais_simple(b, a)), -signe);
    }

    // A long list is sorted on keys of its own: the order must be the one
    // the comparison of two words gives, blanks, apostrophes, hyphens,
    // accents, ligatures and characters without a key mixed in.
    void tri_comme_la_comparaison_data()
    {
        QTest::addColumn<QString>("alphabet");
        // With characters that the system collation alone can place (Š, µ),
        // and without them, when every word has a key of its own.
        QTest::newRow("caractères sans clé")
            << QStringLiteral("aàâäbcçdeéèêëfghiîïjklmnoôöpqrstuùûüvwxyzAÀÉÈÊZŒœæÆßÿ'- 0123456789.,!Šµ");
        QTest::newRow("toutes les clés")
            << QStringLiteral("aàâäbcçdeéèêëfghiîïjklmnoôöpqrstuùûüvwxyzAÀÉÈÊZŒœæÆßÿ'- 0123456789");
    }
    void tri_comme_la_comparaison()
    {
        QFETCH(QString, alphabet);
        // A fixed seed gives the same 915 words on each run (600 random, 300 on shared starts, 15
        // written out), so a failure can be replayed.
        std::mt19937 hasard(20261214);
        QStringList liste;
        for (int i = 0; i < 600; ++i) {
            QString mot;
            // Lengths run from 1 to 9 characters.
            const int longueur = 1 + int(hasard() % 9);
            for (int j = 0; j < longueur; ++j)
                mot += alphabet.at(int(hasard() % alphabet.size()));
            liste << mot;
        }
        // Long words sharing their first ten letters or more, so that the
        // sort reaches past the start of the keys.
        const QStringList debuts = {QStringLiteral("anticonstitution"), QStringLiteral("ŒUVRE-d'art"),
                                    QStringLiteral("maisonnette"), QStringLiteral("Zoé et Œdipe"),
                                    QStringLiteral("ææææææææææ")};
        for (int i = 0; i < 300; ++i) {
            QString mot = debuts.at(int(hasard() % debuts.size()));
            // Adds 0 to 12 characters after the shared start.
            const int longueur = int(hasard() % 13);
            for (int j = 0; j < longueur; ++j)
                mot += alphabet.at(int(hasard() % alphabet.size()));
            liste << mot;
        }
        // Words that differ only by case, accents or a trailing count, as in
        // the word-list window, and the same word twice.
        liste << "Le                       1" << "le                       2" << QStringLiteral("côte") << "cote"
              << QStringLiteral("coté") << QStringLiteral("Côté") << QStringLiteral("œuf") << "oeuf" << "Oeuf"
              << "l'arbre" << "la" << "l-arbre" << "porte-clés" << "portes" << "cote";
        QStringList attendu = liste;
        // stable_sort keeps input order among words that the comparison calls equal, so
        // trier_francais must give the same order for any such pair that differ.
        std::stable_sort(attendu.begin(), attendu.end(),
                         [](const QString &a, const QString &b) { return core::comparer_francais(a, b) < 0; });
        core::trier_francais(liste);
        QCOMPARE(liste, attendu);
    }

    void casse_caractere_par_caractere()
    {
        // Case changes one character at a time: ß stays as it is, while œ and ÿ get their capitals
        // Œ and Ÿ.
        QCOMPARE(core::en_majuscules(QStringLiteral("straße été œuf ÿ")), QStringLiteral("STRAßE ÉTÉ ŒUF Ÿ"));
        QCOMPARE(core::en_minuscules(QStringLiteral("ÉTÉ ŒUF Ÿ")), QStringLiteral("été œuf ÿ"));
        // µ has a capital only outside the code page: it stays as it is.
        QCOMPARE(core::majuscule(QChar(0xB5)), QChar(0xB5));
    }

    void caracteres_des_mots()
    {
        // The 124 word characters: digits, A-Z, a-z, the Latin-1 letters
        // but × Ø Þ å ÷ ø, Œ and œ, the apostrophe and the hyphen-minus.
        QString attendus = QStringLiteral("0123456789");
        // Each capital is followed by its lowercase. Only membership is tested later, so the order
        // does not matter.
        for (char16_t u = u'A'; u <= u'Z'; ++u) {
            attendus += QChar(u);
            attendus += QChar(char16_t(u + (u'a' - u'A')));
        }
        // The Latin-1 range 0xC0 to 0xFF holds 64 characters; without the six listed, 58 are kept.
        for (char16_t u = 0xC0; u <= 0xFF; ++u)
            if (!QStringLiteral("×ØÞå÷ø").contains(QChar(u)))
                attendus += QChar(u);
        attendus += QStringLiteral("Œœ'-");
        // 10 digits + 52 letters + 58 + 4 gives 124.
        QCOMPARE(attendus.size(), 124);
        // Every other character of the 65 536 separates words: the
        // typographic apostrophe, guillemets, blanks, ø, letters of other
        // code pages.
        QString mots, separateurs;
        // Walks every 16-bit code unit and collects each disagreement by kind, so a failure lists
        // the exact characters.
        for (int u = 0; u <= 0xFFFF; ++u) {
            const QChar c{char16_t(u)};
            const bool mot = core::est_caractere_mot(c);
            if (mot != attendus.contains(c))
                (mot ? mots : separateurs) += c;
        }
        QCOMPARE(mots, QString());        // taken for word characters, wrongly
        QCOMPARE(separateurs, QString()); // word characters missed
    }
};

// Runs the slots without a GUI application.
QTEST_GUILESS_MAIN(TstTexte)
#include "tst_texte.moc"
