// The word list window: rows of "Le chat le" with and without capitals in
// the three orders, the distinct-word count, the printout and the saved file.
#include "core/dialogues.h"
#include "core/etat.h"
#include "dialogues_factices.h"
#include "ecritures_refusees.h"
#include "fichiers_essai.h"
#include "teacher_dialogs/dictionn.h"

#include "platform/imprimante.h"

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

namespace {

// Builds an alphabetical-order row as the tests expect it: the word padded with spaces to 25
// characters, one more space, then the count. For example, alpha("CHAT", 1) is CHAT, then 21
// spaces, a space and 1, 27 characters in all.
QString alpha(const QString &mot, int n) { return mot + QString(25 - mot.size(), u' ') + u' ' + QString::number(n); }

// Puts a loaded text into the shared state: its tokens (spaces and punctuation included), their
// count, the distinct-word count and the text's name. The window built next reads them for its
// title and counts.
void texte(const QStringList &jetons, int16_t mots_differents)
{
    core::Etat &e = core::etat();
    e.listemot = jetons;
    // This counts every token, not only words: six for "Le chat le." with its spaces and full
    // stop, while the printed total of words is 3.
    e.nombre_elements = static_cast<int16_t>(jetons.size());
    e.premier_element = QStringLiteral("mot");
    e.mots_differents = mots_differents;
    e.nom_texte_courant = QStringLiteral("chat.txt");
}

// Returns the rows of a list widget from top to bottom, so they can be compared with the expected
// rows.
QStringList lignes(const QListWidget *l)
{
    QStringList r;
    for (int i = 0; i < l->count(); ++i)
        r << l->item(i)->text();
    return r;
}

} // namespace

class TestDictionn : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dossier;
    // Made in init and deleted in cleanup, so each test starts with an empty message journal and
    // no queued yes/no answers.
    DialoguesFactices *m_dialogues = nullptr;

private slots:
    void init()
    {
        core::reinitialiser_etat();
        core::textes_interface(core::etat());
        core::etat().facteur_echelle = 1;
        core::etat().police_ecran = QStringLiteral("Arial");
        // This default text has three words, and "Le" and "le" differ only by case, so the
        // capitals box moves the distinct count between 2 and 3.
        texte({"Le", " ", "chat", " ", "le", "."}, 2);
        m_dialogues = new DialoguesFactices;
        // Printing goes to a PDF in the temporary folder, and the printer journal then records
        // each text it places.
        plateforme::remplacer_cible_impression(m_dossier.filePath(QStringLiteral("liste.pdf")));
    }
    void cleanup()
    {
        // An empty path clears the print redirection set in init.
        plateforme::remplacer_cible_impression(QString());
        delete m_dialogues;
        m_dialogues = nullptr;
    }

    void ordres_data()
    {
        QTest::addColumn<bool>("majuscules");
        QTest::addColumn<int>("ordre");
        QTest::addColumn<QStringList>("attendu");
        // With capitals, the two spellings of "le" merge into LE, counted twice. Frequency rows
        // are the count on two digits then the word; length rows are the length on two digits then
        // the word, shortest first.
        QTest::newRow("capitales alpha") << true << 1 << QStringList{alpha("CHAT", 1), alpha("LE", 2)};
        QTest::newRow("capitales frequence") << true << 2 << QStringList{"01 CHAT", "02 LE"};
        QTest::newRow("capitales longueur") << true << 3 << QStringList{"02 LE", "04 CHAT"};
        // Without capitals, each spelling is its own word with count 1, and chat sorts before Le
        // and le.
        QTest::newRow("tel quel alpha") << false << 1 << QStringList{alpha("chat", 1), alpha("Le", 1), alpha("le", 1)};
        QTest::newRow("tel quel frequence") << false << 2 << QStringList{"01 chat", "01 Le", "01 le"};
        QTest::newRow("tel quel longueur") << false << 3 << QStringList{"02 Le", "02 le", "04 chat"};
    }
    void ordres()
    {
        QFETCH(bool, majuscules);
        QFETCH(int, ordre);
        QFETCH(QStringList, attendu);
        // A fresh window for each row: at open, the alphabetical option and the capitals box are
        // ticked and the shared capitals flag is 1.
        dictionn d;
        QCOMPARE(d.windowTitle(), QStringLiteral("Liste des mots de chat.txt"));
        QVERIFY(d.Option1->isChecked());
        QVERIFY(d.Check1->isChecked());
        QCOMPARE(core::etat().dictionnaire_majuscules, int16_t(1));
        QCOMPARE(d.md->text(), QStringLiteral("2"));   // the text model's count at load
        // A fixed-width bold font, so the padded counts of the alphabetical rows line up in one
        // column.
        QCOMPARE(d.liste3->font().family(), QStringLiteral("Courier New"));
        QVERIFY(d.liste3->font().bold());
        if (!majuscules) {
            // Unticking capitals clears the shared flag and recounts to three distinct words,
            // shown with a leading space, unlike the count at load.
            d.Check1->click();
            QCOMPARE(core::etat().dictionnaire_majuscules, int16_t(0));
            QCOMPARE(d.md->text(), QStringLiteral(" 3"));
        }
        // Orders 1, 2 and 3 map to the first, second and third option button.
        QRadioButton *o = ordre == 1 ? d.Option1 : ordre == 2 ? d.Option2 : d.Option3;
        o->click();
        QCOMPARE(lignes(d.liste3), attendu);
        // The rows the window reports must match those the list widget shows.
        QCOMPARE(d.lignes(), attendu);
    }

    // The capitals box brings the alphabetical order back.
    void majuscules_revient_a_l_ordre_alphabetique()
    {
        dictionn d;
        // Frequency order first, then capitals off and on again: the window goes back to
        // alphabetical order and shows the recomputed count " 2".
        d.Option2->click();
        d.Check1->click();
        d.Check1->click();
        QVERIFY(d.Option1->isChecked());
        QCOMPARE(lignes(d.liste3), (QStringList{alpha("CHAT", 1), alpha("LE", 2)}));
        QCOMPARE(d.md->text(), QStringLiteral(" 2"));
    }

    // A word longer than the column is never cut.
    void mot_long()
    {
        // This word has 32 letters, more than the 25-character column, so the row is the word in
        // capitals, one space and the count, with no padding and no cut.
        const QString mot = QStringLiteral("anticonstitutionnellementissimes");
        texte({mot, "."}, 1);
        dictionn d;
        QCOMPARE(lignes(d.liste3), QStringList{mot.toUpper() + QStringLiteral(" 1")});
    }

    void impression()
    {
        dictionn d;
        // A print that works shows no message; the printer journal keeps one entry per placed
        // text, with its column, line, size and page.
        d.Commande2->click();
        QVERIFY(m_dialogues->journal.isEmpty());
        const auto &j = plateforme::imprimante().journal();
        QVERIFY(j.size() >= 5);
        // Entry 0 is the title, naming the text and the order; entry 1 is a rule made only of
        // underscores; entry 2 gives the totals at column 0, three words in all and two distinct.
        QCOMPARE(j[0].texte, QStringLiteral("Liste des mots de chat.txt par ordre alphabétique (+fréquence)"));
        QCOMPARE(j[0].colonne, 5.0);
        QCOMPARE(j[0].ligne, 1.0);
        QCOMPARE(j[0].taille, 12.0);
        QVERIFY(j[1].texte.size() > 50);
        QCOMPARE(j[1].texte, QString(j[1].texte.size(), u'_'));
        QCOMPARE(j[2].texte, QStringLiteral("Nombre total de mots:  3 Mots différents:  2"));
        QCOMPARE(j[2].colonne, 0.0);
        QCOMPARE(j[3].texte, alpha("CHAT", 1));
        QCOMPARE(j[3].colonne, 5.0);
        QCOMPARE(j[3].ligne, 5.0);
        QCOMPARE(j[4].texte, alpha("LE", 2));

        // Changing the order changes the printed title.
        d.Option3->click();
        d.Commande2->click();
        QCOMPARE(plateforme::imprimante().journal()[0].texte,
                 QStringLiteral("Liste des mots de chat.txt par longueur de mot croissante"));
    }

    // A long list fills a column, then the next to its right, then a new page.
    void impression_en_colonnes()
    {
        // Gives 400 distinct words, m000 to m399, each followed by a space token.
        QStringList jetons;
        for (int i = 0; i < 400; ++i)
            jetons << QStringLiteral("m%1").arg(i, 3, 10, QLatin1Char('0')) << QStringLiteral(" ");
        texte(jetons, 400);
        dictionn d;
        const double bas = plateforme::imprimante().hauteur_imprimable() - 5;
        d.Commande2->click();
        const auto &j = plateforme::imprimante().journal();
        // 403 entries: the three header entries once, then one per word. Every row stays above the
        // bottom margin, 5 above the printable height.
        QCOMPARE(j.size(), 403);
        QSet<double> colonnes;
        int pages = 1;
        for (int i = 3; i < j.size(); ++i) {
            QVERIFY(j[i].ligne <= bas + 0.01);
            colonnes << j[i].colonne;
            pages = qMax(pages, j[i].page);
        }
        QVERIFY(colonnes.contains(5.0));
        // A second column sits to the right of the first, one row width plus 25 further, and the
        // rows run onto at least a second page.
        QVERIFY(colonnes.contains(5.0 + d.lignes().at(1).size() + 25));
        QVERIFY(pages >= 2);
    }

    void impression_impossible()
    {
        // A print target in a missing folder makes printing fail, with a single box message.
        plateforme::remplacer_cible_impression(m_dossier.filePath(QStringLiteral("absent/l.pdf")));
        dictionn d;
        d.Commande2->click();
        QCOMPARE(m_dialogues->journal.size(), 1);
        QVERIFY(m_dialogues->journal.first().startsWith(QStringLiteral("boite:")));
    }

    void enregistrement()
    {
        // The save path comes from choisir_fichier, replaced here so that no file dialog opens;
        // rows are written with CRLF line ends.
        const QString chemin = m_dossier.filePath(QStringLiteral("mots"));
        QFile::remove(chemin);
        dictionn d;
        d.choisir_fichier = [&] { return chemin; };
        d.Option2->click();
        d.Commande3->click();
        QCOMPARE(essai::lire(chemin), QByteArray("01 CHAT\r\n02 LE\r\n"));
        QVERIFY(m_dialogues->journal.isEmpty());

        // An existing file: "No" keeps it, "Yes" replaces it.
        d.Option1->click();
        // The file now exists, so saving asks whether to overwrite. Answer 0 keeps the old
        // frequency rows; answer 1 replaces them with the alphabetical ones.
        m_dialogues->reponses_oui_non << 0;
        d.Commande3->click();
        QCOMPARE(m_dialogues->journal, QStringList{QStringLiteral("oui_non:Ecraser le fichier existant ?")});
        QCOMPARE(essai::lire(chemin), QByteArray("01 CHAT\r\n02 LE\r\n"));
        m_dialogues->reponses_oui_non << 1;
        d.Commande3->click();
        QCOMPARE(essai::lire(chemin), (alpha("CHAT", 1) + "\r\n" + alpha("LE", 2) + "\r\n").toLatin1());

        // Cancelled: nothing, no message.
        m_dialogues->journal.clear();
        // An empty path means the choice was cancelled: nothing is written and no message is
        // shown.
        d.choisir_fichier = [] { return QString(); };
        d.Commande3->click();
        QVERIFY(m_dialogues->journal.isEmpty());
    }

    void enregistrement_liste_vide_et_echec()
    {
        // With no tokens at all, saving still creates the file, with zero bytes.
        texte({}, 0);
        dictionn d;
        const QString vide = m_dossier.filePath(QStringLiteral("vide.txt"));
        d.choisir_fichier = [&] { return vide; };
        d.Commande3->click();
        QVERIFY(QFile::exists(vide));
        QCOMPARE(essai::lire(vide), QByteArray());

        // For a path in a missing folder, the alert names the file and gives the missing folder as
        // the cause.
        const QString absent = m_dossier.filePath(QStringLiteral("absent/l.txt"));
        d.choisir_fichier = [&] { return absent; };
        d.Commande3->click();
        QCOMPARE(m_dialogues->journal,
                 QStringList{QStringLiteral("alerte:Erreur lors d'une tentative de fermeture de fichier, réessayez.\n"
                                            "La liste n'a pas été enregistrée dans %1 (dossier introuvable).")
                                 .arg(absent)});
    }

    // A full disk: the save says so, with the file, and leaves no file (a
    // new list) or the old one whole (a list saved again).
    void enregistrement_sur_disque_plein_data()
    {
        // Each case runs on a real small full disk and through the test's PlaceLimitee, once with
        // a new file and once with a file to replace.
        QTest::addColumn<bool>("petit_disque");
        QTest::addColumn<bool>("existant");
        QTest::newRow("petit disque plein, nouvelle liste") << true << false;
        QTest::newRow("petit disque plein, liste remplacée") << true << true;
        QTest::newRow("écriture coupée, nouvelle liste") << false << false;
        QTest::newRow("écriture coupée, liste remplacée") << false << true;
    }
    void enregistrement_sur_disque_plein()
    {
        QFETCH(bool, petit_disque);
        QFETCH(bool, existant);
        essai::PetitDisque disque;
        // Only the small-disk rows are skipped when no such disk can be mounted; the other rows
        // still run.
        if (petit_disque && !disque.monte())
            QSKIP("no small disk can be mounted here: the rows of the write seam stand for it");
        const QString chemin = (petit_disque ? disque.dossier() : m_dossier.path()) + QStringLiteral("/mots.txt");
        QFile::remove(chemin);
        if (existant)
            essai::ecrire(chemin, "ancienne liste\r\n");
        dictionn d;
        d.choisir_fichier = [&] { return chemin; };
        // Answers yes to the overwrite question asked when the file exists, which is why the check
        // reads the last journal entry rather than the first.
        m_dialogues->reponses_oui_non << 1;
        {
            // The PlaceLimitee exists only inside this block and only on the rows without the
            // small disk, so it is gone before the file is read back.
            std::optional<essai::PlaceLimitee> place;
            if (petit_disque)
                disque.remplir();
            else
                place.emplace(5);
            d.Commande3->click();
        }
        QCOMPARE(m_dialogues->journal.last(),
                 QStringLiteral("alerte:Erreur lors d'une tentative de fermeture de fichier, réessayez.\n"
                                "La liste n'a pas été enregistrée dans %1 (disque plein).")
                     .arg(chemin));
        // A failed save leaves the old list whole, or no file at all for a new list.
        if (existant)
            QCOMPARE(essai::lire(chemin), QByteArray("ancienne liste\r\n"));
        else
            QVERIFY(!QFile::exists(chemin));
    }
};

QTEST_MAIN(TestDictionn)
#include "tst_dictionn.moc"
