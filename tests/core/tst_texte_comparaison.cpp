// The text pipeline against a plain, step-by-step reading of its rules, on
// real French reading texts and on texts gathering the rare cases: the
// spacing, the sentence count, every token, the counts, the readability and
// the word list in its three orders must come out the same. The reading here
// is written for clarity, one string at a time, as the rules tell it.
#include "core/dictionnaire.h"
#include "core/etat.h"
#include "core/segmentation.h"
#include "core/texte.h"
#include "core/tri_francais.h"

#include "dialogues_factices.h"
#include "platform/arrondi.h"
#include "platform/cp1252.h"
#include "platform/fichiers_texte.h"

#include <QDir>
#include <QTest>

#include <cmath>
#include <optional>

using core::etat;

namespace {

// The word characters spelled out one by one. est_mot tests membership in this string.
const QString lettres_mot = QStringLiteral(
    "0123456789AZERTYUIOPMLKJHGFDSQWXCVBNazertyuiopmlkjhgfdsqwxcvbn"
    "ÀÁÂÃÄÅÆÇÈÉÊËÌÍÎÏÐÑÒÓÔÕÖÙÚÛÜÝßàáâãäæçèéêëìíîïðñòóôõöùúûüýþÿŒœ'-");

bool est_mot(QChar c) { return lettres_mot.contains(c); }

// A character counts as a lowercase initial when its Windows-1252 code is 97 to 122 or 224 to 254.
// For example, é (233) counts and ÿ (255) does not.
bool initiale_minuscule(QChar c)
{
    const int code = plateforme::code_cp1252(c);
    // code_cp1252 giving '?' for a character other than '?' marks it as outside the code page, so
    // it is not lowercase.
    if (code == '?' && c != u'?')
        return false;
    return (code >= 97 && code <= 122) || (code >= 224 && code <= 254);
}

// ---- spacing and sentences, as the rules tell them ----

QString normaliser(const QString &t)
{
    const QString marques = QStringLiteral(",;.!:?");
    QString r;
    for (int i = 0; i < t.size(); ++i) {
        // A blank right after a blank is dropped, so a run of blanks keeps only its first.
        if (!(t[i] == u' ' && i > 0 && t[i - 1] == u' '))
            r += t[i];
        // One blank follows a mark when the next character is neither a mark nor a blank. In
        // Quoi?!Non, ? gets none and ! gets one.
        if (marques.contains(t[i]) && i + 1 < t.size() && !marques.contains(t[i + 1]) && t[i + 1] != u' ')
            r += u' ';
    }
    return r;
}

int compter(const QString &t)
{
    const QString fins = QStringLiteral(".?!;");
    // Without any of . ? ! ; the count is zero before any splitting.
    bool ponctuee = false;
    for (QChar c : t)
        ponctuee = ponctuee || fins.contains(c);
    if (!ponctuee)
        return 0;
    int n = 0;
    QString morceau, precedente;
    for (int i = 0; i < t.size(); ++i) {
        const QChar c = t[i];
        // A piece closes at a mark or at the last character, which is then taken as its closing
        // character.
        if (fins.contains(c) || i == t.size() - 1) {
            // Pieces of one character or none are dropped.
            if (morceau.size() > 1) {
                QString phrase = morceau + c;
                while (phrase.startsWith(u' '))
                    phrase.remove(0, 1);
                // A lowercase piece joins the previous sentence when that one ended with ! ? . or
                // when there is none yet. n goes down, then up, so the joined pair counts once; on
                // the first piece n stays at 0.
                const bool apres_fin = precedente.isEmpty() || precedente.endsWith(u'!')
                                       || precedente.endsWith(u'?') || precedente.endsWith(u'.');
                if (apres_fin && !phrase.isEmpty() && initiale_minuscule(phrase[0])) {
                    phrase = precedente + u' ' + phrase;
                    --n;
                }
                precedente = phrase;
                ++n;
            }
            morceau.clear();
        } else if (c == u'\n') {
            continue;
        } else if (c != u'\r') {
            morceau += c;
        }
    }
    return n;
}

// ---- tokens and counts ----

struct Decoupage {
    QStringList elements;
    QString premier;
    int nombre_mots = 0;
    int mots_differents = 0;
    // Empty when no score can be formed; the test then expects 777 kept.
    std::optional<int16_t> lisibilite;
};

void ajouter_mot(QStringList &liste, QString mot)
{
    // The word is cut to 25 characters before any other rule.
    if (mot.size() > 25)
        mot = mot.left(25);
    // abord with a D' two elements back, in any case, is joined to it; the D' and the blank after
    // it are removed.
    if (mot == QLatin1String("abord") && liste.size() >= 2 && core::en_majuscules(liste[liste.size() - 2]) == "D'") {
        mot = liste[liste.size() - 2] + mot;
        liste.removeLast();
        liste.removeLast();
    }
    const int tiret = int(mot.indexOf(u'-'));
    // From the first hyphen on, if the rest is a substring of this list (a bare hyphen is one),
    // the part before becomes a word and the hyphen a separator.
    if (tiret >= 0
        && QStringLiteral("-je-tu-toi-moi-elle-il-nous-vous-ils-elles-la-là-le-les-en-ce").contains(mot.mid(tiret))) {
        liste << mot.left(tiret) << QStringLiteral("-");
        mot = mot.mid(tiret + 1);
    }
    // A -t- left after that gives the part before, a hyphen, t and a hyphen.
    const int t = int(mot.indexOf(QLatin1String("-t-")));
    if (t >= 0) {
        liste << mot.left(t) << "-" << "t" << "-";
        mot = mot.mid(t + 3);
    }
    // A leading hyphen on a word longer than two characters moves onto the previous element.
    if (mot.size() > 2 && mot.startsWith(u'-') && !liste.isEmpty()) {
        liste.last() += u'-';
        mot.remove(0, 1);
    }
    liste << mot;
}

Decoupage decouper(const QString &t, int phrases)
{
    Decoupage d;
    // "mot" for an empty text or one that starts with a word character.
    d.premier = t.isEmpty() || est_mot(t[0]) ? QStringLiteral("mot") : QStringLiteral("sep");
    int pos = 0;
    while (pos < t.size()) {
        QString mot;
        bool apostrophe = false;
        while (pos < t.size() && est_mot(t[pos])) {
            mot += t[pos];
            // An apostrophe ends the word unless the word so far, in lowercase, is quelqu' or
            // aujourd'.
            if (t[pos] == u'\'' && core::en_minuscules(mot) != QLatin1String("quelqu'")
                && core::en_minuscules(mot) != QLatin1String("aujourd'")) {
                apostrophe = true; // the position stays on it
                break;
            }
            ++pos;
        }
        if (!mot.isEmpty())
            ajouter_mot(d.elements, mot);
        QString sep;
        bool lu = false;
        if (apostrophe) { // the apostrophe counts as a blank
            sep += u' ';
            ++pos;
            lu = true;
        }
        // A tab becomes four blanks and CR is dropped.
        while (pos < t.size() && !est_mot(t[pos])) {
            if (t[pos] == u'\t')
                sep += QStringLiteral("    ");
            else if (t[pos] != u'\r')
                sep += t[pos];
            ++pos;
            lu = true;
        }
        // Carriage returns alone leave an empty separator before a word, so
        // that words and separators still alternate.
        if (!sep.isEmpty() || (lu && pos < t.size()))
            d.elements << sep;
    }
    // Words are the elements after the first, halved and rounded down: 6 elements give 2, and 0
    // give -1.
    d.nombre_mots = int(std::floor((double(d.elements.size()) - 1.0) / 2.0));
    QString cles;
    // Word slots are every second element, starting at 0 or 1 by premier. Slashes around the
    // lowercase key make it match whole words only.
    for (int i = d.premier == QLatin1String("mot") ? 0 : 1; i < d.elements.size(); i += 2) {
        const QString cle = u'/' + core::en_minuscules(d.elements[i]) + u'/';
        if (!cles.contains(cle)) {
            cles += cle;
            ++d.mots_differents;
        }
    }
    int lettres = 0;
    // Letters count every word character of the text, hyphens and apostrophes included.
    for (QChar c : t)
        lettres += est_mot(c);
    // A score needs at least one word and one sentence.
    if (d.nombre_mots >= 1 && phrases >= 1) {
        // Rounding down after the division by the word count, in this order, is what gives 409 in
        // the "ordre des arrondis" row.
        const double l = std::floor(double(lettres) / 2.8 / double(d.nombre_mots) * 100.0);
        const double score = std::floor(206.84 - 0.85 * l - double(d.nombre_mots) / double(phrases) * 1.02);
        // The score is clamped into 16 bits before narrowing, so -90896 becomes -32768.
        d.lisibilite = int16_t(qBound(-32768.0, score, 32767.0));
    }
    return d;
}

// ---- the word list ----

struct Dictionnaire {
    QStringList liste1;
    QList<int> liste2, liste4;
};

Dictionnaire dictionnaire(const Decoupage &d, bool majuscules)
{
    Dictionnaire r;
    QString cles;
    for (int i = d.premier == QLatin1String("mot") ? 0 : 1; i < d.elements.size(); i += 2) {
        const QString mot = majuscules ? core::en_majuscules(d.elements[i]) : d.elements[i];
        // A word equal to T is skipped.
        if (mot == QLatin1String("T"))
            continue;
        const QString cle = u'/' + mot + u'/';
        // A word already seen adds one to its count; an empty word adds nothing.
        if (cles.contains(cle)) {
            if (!mot.isEmpty())
                ++r.liste2[r.liste1.indexOf(mot)];
            continue;
        }
        // A new word is listed with count 1 and its length.
        r.liste1 << mot;
        r.liste2 << 1;
        r.liste4 << int(mot.size());
        cles += cle;
    }
    return r;
}

// The shown list, filled one entry at a time as a sorted list box keeps it.
QStringList liste3(const Dictionnaire &d, const QString &mode)
{
    QStringList l;
    for (int i = 0; i < d.liste1.size(); ++i) {
        QString entree;
        // alpha: the word padded to 25 characters, a blank, then the count.
        if (mode == QLatin1String("alpha"))
            entree = d.liste1[i] + QString(qMax(0, 25 - int(d.liste1[i].size())), u' ') + u' '
                     + QString::number(d.liste2[i]);
        else {
            // frequence uses the count and the other modes use the length. A leading zero is added
            // below 10, so 2 gives "02 DEUX".
            const int n = mode == QLatin1String("frequence") ? d.liste2[i] : d.liste4[i];
            entree = (n < 10 ? QStringLiteral("0") : QString()) + QString::number(n) + u' ' + d.liste1[i];
        }
        // Each line goes in through inserer_trie, one at a time.
        core::inserer_trie(l, entree);
    }
    return l;
}

// Reads a file and decodes it from Windows-1252. A failed read gives a null string, which pipeline
// rejects except in the "vide" row.
QString lire_texte(const QString &chemin)
{
    QByteArray octets;
    return plateforme::lire_fichier(chemin, octets) ? plateforme::depuis_cp1252(octets) : QString();
}

} // namespace

// Runs each text through core's functions and checks every step against the plain reading above.
class TstTexteComparaison : public QObject
{
    Q_OBJECT
private slots:
    void pipeline_data()
    {
        QTest::addColumn<QString>("texte");
        // The reading texts the program ships, and those of the tests.
        const QDir livres(QStringLiteral(PYX_SOURCE_DIR "/resources/programme"));
        // Every .txt file of the shipped resources, in name order.
        for (const QString &nom : livres.entryList({QStringLiteral("*.txt")}, QDir::Files, QDir::Name))
            QTest::newRow(qPrintable(nom)) << lire_texte(livres.filePath(nom));
        QTest::newRow("texte.txt") << lire_texte(QStringLiteral(PYX_TEST_DATA "/texte.txt"));
        QTest::newRow("texte_1700.txt") << lire_texte(QStringLiteral(PYX_TEST_DATA "/texte_1700.txt"));
        // Dialogue dashes, elisions, pronouns and the euphonic t, guillemets.
        QTest::newRow("dialogue") << QStringLiteral(
            "- Bonjour, dit-elle. D'abord, qu'y a-t-il ?\r\n- Rien ! répondit-il. "
            "Aujourd'hui, quelqu'un est venu : « Donne-moi ça », a-t-il dit.\r\n"
            "- Va-t'en ! Et toi, viens-tu ? L'arc-en-ciel, grand-mère, peut-être...\r\n"
            "Puis - plus tard - ils sont partis; d'abord lui, d'abord elle.");
        // Tabs, lone carriage returns, blanks runs, long words, numbers,
        // ligatures, curly apostrophes and the letters that split words.
        QTest::newRow("cas rares") << QStringLiteral(
            "Titre\tdu\t\ttexte\r\nAnticonstitutionnellementextraordinaire fin.   Le cœur de l’œuf,"
            "3,5 kg et 12 % ; Åke på øre.\rIl DIT : OUI ! Il dit: oui! il dit oui.\r\n\r\n"
            "ÉTÉ, été, Été ; Ça va ? ça va. -Bonjour -Au revoir - ah -- oh ---\r\n"
            "Qu'est-ce que c'est ? Est-ce toi ? Est-ce lui, est-ce elle ? T'as vu ? T t T.\r\n"
            "Ðá et ðe, þorn ou Þorn ; Ægir, ægir, ÆGIR.");
        // Line breaks and sentence ends at every place of an eight-character
        // stretch, and a first piece of one capital before a line break.
        QTest::newRow("fins et sauts de ligne") << QStringLiteral(
            "A\r\n.Il pleut sur la ville\r\net sur les toits.Un\rdeux\ntrois quatre cinq\r\n;six?"
            "sept huit!neuf dix onze douze.\r\n\r\nTreize quatorze quinze seize dix-sept\r.x\r.y");
        // The ligature inside, at the start and at the end of words, in both
        // cases, beside elisions, hyphens and curly apostrophes.
        QTest::newRow("ligatures") << QStringLiteral(
            "Ma sœur a le cœur gros : l'œuf du bœuf ? Non, l’œuf de la poule.\r\n"
            "ŒUVRE, Œuvre, œuvre ; chef-d'œuvre et cœur-à-cœur, dit-elle. Œ œ Œœ.");
        // Marks and guillemets only, with no word.
        QTest::newRow("ponctuation seule") << QStringLiteral("?!., ;:«»");
        // Hyphens at the start, alone and doubled.
        QTest::newRow("tiret au début") << QStringLiteral("-- - Oui. - Non.");
        QTest::newRow("vide") << QString();
    }
    void pipeline()
    {
        QFETCH(QString, texte);
        // A null text means that the file could not be read.
        QVERIFY(!texte.isNull() || QTest::currentDataTag() == QLatin1String("vide"));
        DialoguesFactices dialogues;
        core::reinitialiser_etat();
        core::textes_interface(etat());
        // 777 is set first, so texts without a score can check that the value is kept.
        etat().lisibilite_texte = 777;

        const QString normalise = core::normaliser_espaces(texte);
        QCOMPARE(normalise, normaliser(texte));
        QCOMPARE(int(core::compter_phrases(normalise)), compter(normalise));
        QCOMPARE(int(etat().nombre_phrases), compter(normalise));

        // The plain reading takes the sentence count that core stored, so both scores use the same
        // figure.
        const Decoupage attendu = decouper(normalise, etat().nombre_phrases);
        const core::DecoupageTexte d = core::segmenter_texte(normalise);
        QCOMPARE(d.elements, attendu.elements);
        QCOMPARE(etat().listemot, attendu.elements);
        QCOMPARE(int(etat().nombre_elements), int(attendu.elements.size()));
        QCOMPARE(etat().premier_element, attendu.premier);
        QCOMPARE(int(etat().nombre_mots), attendu.nombre_mots);
        QCOMPARE(int(etat().mots_differents), attendu.mots_differents);
        QCOMPARE(int(etat().lisibilite_texte), int(attendu.lisibilite.value_or(777)));

        // Both list modes, capitals first, on the same prepared text.
        for (int majuscules : {1, 0}) {
            etat().dictionnaire_majuscules = int16_t(majuscules);
            const Dictionnaire r = dictionnaire(attendu, majuscules == 1);
            core::ListesDictionnaire listes;
            // The ini call's shown list is expected in alphabetical layout.
            core::construire_dictionnaire(QStringLiteral("ini"), listes);
            QCOMPARE(listes.liste1, r.liste1);
            QCOMPARE(listes.liste2, r.liste2);
            QCOMPARE(listes.liste4, r.liste4);
            QCOMPARE(listes.liste3(), liste3(r, QStringLiteral("alpha")));
            // The orders as the window asks them, on the lists kept.
            for (const QString mode : {"frequence", "long", "alpha"}) {
                // Each later order reuses the lists that the ini call filled.
                core::construire_dictionnaire(mode, listes);
                QCOMPARE(listes.liste3(), liste3(r, mode));
            }
        }
    }
};

// Runs the slots without a GUI application.
QTEST_GUILESS_MAIN(TstTexteComparaison)
#include "tst_texte_comparaison.moc"
