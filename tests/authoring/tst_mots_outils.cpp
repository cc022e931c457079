// The function-word list editor: the word kept from each double click, the
// text limits, the list file and its name, and what a save that did not
// complete leaves.
#include "authoring/feuille_outils.h"
#include "authoring/mots_outils.h"
#include "authoring/utilitaire.h"
#include "core/segmentation.h"
#include "core/texte.h"
#include "exercises/typing/listes_externes.h"
#include "fichiers_essai.h"
#include "interactions_factices.h"

#include "platform/caracteres_mot.h"
#include "platform/cp1252.h"

#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>

using auteur::MotsOutils;

namespace {
// A reading text of at least 100 bytes holding the collected words.
const QString texte_essai = QStringLiteral(
    "Aujourd'hui, le chat de quelqu'un dort sous l'arbre. D'abord il rêve ; Oh!? puis il saute "
    "jusqu'aujourd'hui dans l’école, près du chêne. Sa sœur a bon cœur : l'Œuvre est là.\r\n");
} // namespace

// Qt Test runs each private slot as a test, and each slot ending in _data feeds rows to the slot
// of the same name without that suffix. The temporary folder lives as long as this object, so
// every file the tests write goes under it.
class TestMotsOutils : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dossier;
    // Full path of a file name inside the test's temporary folder.
    QString chemin(const QString &nom) const { return m_dossier.filePath(nom); }

    // Writes the sample text in Windows-1252 under the given name and returns its full path. With
    // octets above zero it writes that many 'a' bytes instead, so 99 gives a file one byte under
    // the 100-byte minimum checked in tailles_de_texte.
    QString texte_ecrit(const QString &nom, int octets = 0)
    {
        QByteArray b = plateforme::vers_cp1252(texte_essai);
        if (octets > 0)
            b = QByteArray(octets, 'a');
        essai::ecrire(chemin(nom), b);
        return chemin(nom);
    }

private slots:
    // Rows pair a double-clicked selection with the word the editor keeps. Trailing punctuation
    // and blanks are dropped, and so is a leading elision such as l'. Words whose apostrophe
    // belongs to them (Aujourd'hui, quelqu'un, D'abord) stay whole, and a selection made of an
    // elision alone keeps it.
    void collecte_data()
    {
        QTest::addColumn<QString>("selection");
        QTest::addColumn<QString>("mot");
        QTest::newRow("virgule") << "chat," << "chat";
        QTest::newRow("élision") << "l'arbre" << "arbre";
        QTest::newRow("élision et point") << "l'arbre." << "arbre";
        QTest::newRow("deux signes") << "Oh!?" << "Oh";
        QTest::newRow("aujourd'hui") << "Aujourd'hui," << "Aujourd'hui";
        QTest::newRow("quelqu'un") << "quelqu'un" << "quelqu'un";
        QTest::newRow("d'abord") << "D'abord" << "D'abord";
        QTest::newRow("apostrophe typographique") << "l’école," << "école";
        // Here the leading jusqu' goes and the rest, itself a whole word with an apostrophe,
        // stays.
        QTest::newRow("jusqu'aujourd'hui") << "jusqu'aujourd'hui" << "aujourd'hui";
        QTest::newRow("blancs au bout") << "chêne   " << "chêne";
        // A selection of blanks only yields an empty word.
        QTest::newRow("vide") << "  " << "";
        QTest::newRow("élision seule") << "l'" << "l'";
        QTest::newRow("jusqu'") << "jusqu'" << "jusqu'";
        // The ligature is a letter of the word, small or capital.
        QTest::newRow("sœur") << "sœur" << "sœur";
        QTest::newRow("cœur et deux-points") << "cœur :" << "cœur";
        QTest::newRow("élision et Œ") << "l'Œuvre" << "Œuvre";
    }
    // Beyond the row's expected word, any non-empty word must also appear among the pieces the
    // main program's split makes of the same sample text. Both sides are lower-cased first, so a
    // capital in the selection does not matter.
    void collecte()
    {
        QFETCH(QString, selection);
        const QString mot = auteur::mot_collecte(selection);
        QTEST(mot, "mot");
        if (mot.isEmpty())
            return;
        // The word is a word of the text as the main program splits it.
        const core::DecoupageTexte d = core::decouper_texte(texte_essai, 1);
        QStringList mots;
        for (const QString &t : d.elements)
            mots << core::en_minuscules(t);
        // On failure the message lists every piece of the split, joined by |.
        QVERIFY2(mots.contains(core::en_minuscules(mot)), qPrintable(mots.join(u'|')));
    }

    // A click "piece|n" aims at the character n places after the first occurrence of the piece in
    // the shown text. For example "quelqu'un|7" lands on the u after the apostrophe, and the box
    // selects the whole quelqu'un.
    void double_clic_dans_le_texte_data()
    {
        // Each click: a piece of the text and the place of the character
        // clicked in it ("@fin": past the end of the text's last line,
        // "@dessous": below the text).
        QTest::addColumn<QStringList>("clics");
        // An empty entry means the click selects nothing.
        QTest::addColumn<QStringList>("selections"); // what the box shows selected after each
        // The final list is sorted regardless of case and holds each word once, whatever the
        // clicks.
        QTest::addColumn<QStringList>("liste");
        QTest::newRow("mots à apostrophe entiers")
            << QStringList{"quelqu'un|7", "Aujourd'hui|2", "d'abord|4", "quelqu'un|6"}
            << QStringList{"quelqu'un", "Aujourd'hui", "d'abord", "quelqu'un"}
            << QStringList{"Aujourd'hui", "d'abord", "quelqu'un"};
        // A click on the d or on the apostrophe selects the elision d'. A click in the word
        // selects autres, and both end in the list.
        QTest::newRow("élision") << QStringList{"d'autres|0", "d'autres|1", "d'autres|5"}
                                 << QStringList{"d'", "d'", "autres"} << QStringList{"autres", "d'"};
        // Clicks on a blank, a comma, a quotation mark, a lone apostrophe, past the end of the
        // last line or below the text select nothing and add nothing.
        QTest::newRow("blancs et signes")
            << QStringList{"venu d|4", "Aujourd'hui,|11", "« Oui|0", "’|0", " ' |1", "bon.|3", "@fin", "@dessous"}
            << QStringList{"", "", "", "", "", "", "", ""} << QStringList{};
        // de, de and De give one entry.
        QTest::newRow("jamais deux fois") << QStringList{"de Paul|0", "de Léa|1", "De loin|0"}
                                          << QStringList{"de", "de", "De"} << QStringList{"de"};
        // Offset 3 is the hyphen itself, which selects nothing. Offsets 1 and 4 select the verb
        // and the pronoun on either side of it.
        QTest::newRow("pronom après un tiret") << QStringList{"dit-il|1", "dit-il|3", "dit-il|4"}
                                               << QStringList{"dit", "", "il"} << QStringList{"dit", "il"};
        // A click on the ligature, or beside it, takes the whole word.
        QTest::newRow("ligature œ") << QStringList{"sœur|1", "cœur|0", "Œuvre|0", "l'Œuvre|1"}
                                    << QStringList{"sœur", "cœur", "Œuvre", "l'"}
                                    << QStringList{"cœur", "l'", "Œuvre", "sœur"};
    }
    void double_clic_dans_le_texte()
    {
        QFETCH(QStringList, clics);
        QFETCH(QStringList, selections);
        InteractionsFactices f;
        // The factor is set to 1.0 for this test and reset to 0 at its end.
        auteur::remplacer_facteur_utilitaire(1.0);
        const QString texte = QStringLiteral(
            "Aujourd'hui, quelqu'un est venu d'abord ; puis d'autres amis de Paul et de Léa. De loin, "
            "« Oui », dit-il ’ ' bon. Sa sœur a bon cœur : l'Œuvre.\r\nC'est tout.\r\n");
        essai::ecrire(chemin(QStringLiteral("visite.txt")), plateforme::vers_cp1252(texte));
        auteur::FeuilleOutils fenetre;
        fenetre.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fenetre));
        // The open button is found among the window's children by its label.
        QPushButton *ouvrir = nullptr;
        for (QPushButton *b : fenetre.findChildren<QPushButton *>())
            if (b->text() == QStringLiteral("Ouvrir texte"))
                ouvrir = b;
        QVERIFY(ouvrir);
        // The path is queued before the click, so the file dialog the click opens receives it from
        // the fake interactions.
        f.chemins << chemin(QStringLiteral("visite.txt"));
        QTest::mouseClick(ouvrir, Qt::LeftButton);
        QPlainTextEdit *boite = fenetre.texte();
        const QString montre = boite->toPlainText();
        // The box shows each CRLF as a single line feed, so every position below is counted in the
        // shown text, not in the file.
        QCOMPARE(montre, QString(texte).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));

        for (int i = 0; i < clics.size(); ++i) {
            QPoint point;
            QTextCursor c(boite->document());
            if (clics.at(i) == QStringLiteral("@fin")) {
                // The cursor goes on the last line feed, which is the end of the line "C'est
                // tout.", and the point is 20 pixels to its right.
                c.setPosition(int(montre.lastIndexOf(u'\n')));
                point = boite->cursorRect(c).center() + QPoint(20, 0);
            } else if (clics.at(i) == QStringLiteral("@dessous")) {
                c.movePosition(QTextCursor::End);
                point = boite->cursorRect(c).bottomLeft() + QPoint(4, 30);
            } else {
                const QString morceau = clics.at(i).section(u'|', 0, 0);
                // The place is computed before the occurrence is checked. If the piece were
                // missing, the -1 index would shift it, but the next line stops the test first.
                const int place = int(montre.indexOf(morceau)) + clics.at(i).section(u'|', 1).toInt();
                QVERIFY2(montre.indexOf(morceau) >= 0, qPrintable(morceau));
                // Halfway across the character, as the box draws it.
                c.setPosition(place);
                // The point is halfway between the left edges of the clicked character and the
                // next one. Both must be on the same row, or the midpoint would fall between
                // lines.
                const QRect avant = boite->cursorRect(c);
                c.setPosition(place + 1);
                const QRect apres = boite->cursorRect(c);
                QVERIFY2(apres.top() == avant.top(), "the character ends its line");
                point = QPoint((avant.left() + apres.left()) / 2, avant.center().y());
            }
            // A point outside the viewport would miss the box, and the comparison of the selection
            // would then test nothing.
            QVERIFY(boite->viewport()->rect().contains(point));
            QTest::mouseDClick(boite->viewport(), Qt::LeftButton, Qt::NoModifier, point);
            // The selection is checked after each click, before the next one changes it.
            QCOMPARE(boite->textCursor().selectedText(), selections.at(i));
        }
        QStringList liste;
        for (int i = 0; i < fenetre.liste()->count(); ++i)
            liste << fenetre.liste()->item(i)->text();
        QTEST(liste, "liste");
        // No click may raise a message box.
        QVERIFY(f.messages().isEmpty());
        // Nothing typed reaches the text.
        QTest::keyClicks(boite, QStringLiteral("abc"));
        QCOMPARE(boite->toPlainText(), montre);
        auteur::remplacer_facteur_utilitaire(0);
    }

    // Both bounds are inclusive: 100 and 1700 bytes load, while 99 and 1701 are refused with their
    // messages.
    void tailles_de_texte_data()
    {
        QTest::addColumn<int>("octets");
        QTest::addColumn<QString>("message");
        QTest::newRow("100") << 100 << "";
        QTest::newRow("1700") << 1700 << "";
        QTest::newRow("99") << 99 << "message:Ce texte est trop court ! (taille mini=100 octets) ";
        QTest::newRow("1701") << 1701 << "message:Ce texte est trop long ! (taille maxi=1700 octets)";
    }
    void tailles_de_texte()
    {
        QFETCH(int, octets);
        QFETCH(QString, message);
        InteractionsFactices f;
        MotsOutils m;
        // A first text and one collected word come first, so that a refusal can be seen to keep
        // both the words and the name.
        QVERIFY(m.charger_texte(texte_ecrit(QStringLiteral("premier.txt"))));
        m.collecter(QStringLiteral("chat"));
        const bool lu = m.charger_texte(texte_ecrit(QStringLiteral("t.txt"), octets));
        QCOMPARE(lu, message.isEmpty());
        QCOMPARE(f.messages().value(0), message);
        // A refused text leaves the words of the previous one.
        QCOMPARE(m.mots().size(), lu ? 0 : 1);
        QCOMPARE(m.nom_texte(), lu ? QStringLiteral("t.txt") : QStringLiteral("premier.txt"));
    }

    // The list sorts regardless of case and accents, as in arbre, bal, écho, Été, Zèbre.
    void liste_triee_et_limite()
    {
        InteractionsFactices f;
        MotsOutils m;
        for (const char *w : {"Zèbre", "arbre", "Été", "écho", "bal"})
            m.collecter(QString::fromUtf8(w));
        QCOMPARE(m.mots(), (QStringList{"arbre", "bal", "écho", "Été", "Zèbre"}));
        // The exercise reads the list in small letters: one entry a word.
        for (const char *w : {"été", "ZÈBRE", "Arbre"})
            m.collecter(QString::fromUtf8(w));
        // A word differing from an entry only by case is refused without a message, so the count
        // stays at 5.
        QCOMPARE(m.mots().size(), 5);
        for (int i = 0; m.mots().size() < MotsOutils::maximum; ++i)
            m.collecter(QStringLiteral("mot%1").arg(i));
        QVERIFY(f.messages().isEmpty());
        m.collecter(QStringLiteral("encore"));
        // Once the list holds maximum words (39 here), one more raises the message and is not
        // added.
        QCOMPARE(f.messages(), QStringList{"message:39 mots au maximum!"});
        QCOMPARE(m.mots().size(), 39);
        // Nothing to add: no message.
        m.collecter(QStringLiteral("écho"));
        m.collecter(QStringLiteral(" "));
        QCOMPARE(f.messages().size(), 1);
        // An index of -1 removes nothing.
        m.retirer(-1);
        QCOMPARE(m.mots().size(), 39);
    }

    void mots_lus_comme_le_programme_data()
    {
        QTest::addColumn<QString>("texte");
        const char *textes[] = {
            "Le chat dort.",
            "« Oui. »",
            "L'arbre et l'eau, jusqu'aujourd'hui ; Aujourd'hui, quelqu'un vient. QUELQU'UN !",
            "presqu'île d'abord D'abord, d' abord d'\r\nabord d'abordage abord",
            "dit-il, Donne-moi ça, a-t-il dit ? Est-ce grand-mère ou peut-être l'arc-en-ciel ?",
            "oui - non -- peut-être -x --ab -abc",
            "-abc au début",
            "anticonstitutionnellement abracadabrantesquement-il désinstitutionnalisations'x",
            "un\ttab, un\rretour seul, une ligne\r\nsuivante.\r\n",
            "l’école, l'« ami », ' seul ', ''double'' et 'tête",
            "Œuvre, cœur, Søren, Åsa, ×÷ 3,5 kg et 12-13 ans.",
            "-t- t- -t -je-tu",
        };
        for (const char *t : textes)
            QTest::newRow(t) << QString::fromUtf8(t);
        for (const char *nom : {"intro.txt", "la_cabane.txt", "la_pluie.txt", "le_chat_et_la_pelote.txt",
                                "le_marche.txt"}) {
            QTest::newRow(nom) << essai::texte_fourni(QString::fromLatin1(nom));
        }
    }
    void mots_lus_comme_le_programme()
    {
        // The words the editor finds, against the words of the main
        // program's own split of the same text, in the same order.
        QFETCH(QString, texte);
        // The split's elements alternate words and separators, and commence_par_mot says whether
        // index 0 is a word. The loop therefore starts at 0 or 1 and steps by 2: for "« Oui. »"
        // the words sit at odd indices.
        const core::DecoupageTexte d = core::decouper_texte(core::normaliser_espaces(texte), 1);
        QStringList programme;
        for (int i = d.commence_par_mot ? 0 : 1; i < d.elements.size(); i += 2)
            programme << d.elements.at(i);
        QStringList editeur;
        // Each word found carries its text and its start and end in the raw text.
        const QList<plateforme::MotLu> mots = plateforme::mots_du_texte(texte);
        for (const plateforme::MotLu &m : mots) {
            editeur << m.mot;
            // Empty words are still listed, so the order comparison counts them, but they have no
            // span to check.
            if (m.mot.isEmpty())
                continue;
            // Its place in the text holds it (a blank between d' and abord
            // aside).
            QString place = texte.mid(m.debut, m.fin - m.debut);
            // Blanks, CR and LF are removed from the span, so a word split across "d'\r\nabord"
            // still starts the span.
            place.remove(QRegularExpression(QStringLiteral("[ \\r\\n]")));
            QVERIFY2(place.startsWith(m.mot), qPrintable(m.mot + u'|' + place));
        }
        QCOMPARE(editeur, programme);
    }

    void enregistrer_et_relire()
    {
        InteractionsFactices f;
        MotsOutils m;
        // An empty list is refused with a message before any dialog.
        QVERIFY(!m.cmd_sauver());
        QCOMPARE(f.messages().last(), QStringLiteral("message:Il n'y aucun mot dans la liste!"));
        const QString texte = texte_ecrit(QStringLiteral("le_chene.txt"));
        QVERIFY(m.charger_texte(texte));
        QVERIFY(m.sauver_visible());
        for (const char *w : {"l'arbre.", "Aujourd'hui,", "chêne"})
            m.collecter(QString::fromUtf8(w));
        // The proposed name is the text's own name, in its folder, with .da1.
        QCOMPARE(m.nom_propose(), chemin(QStringLiteral("le_chene.da1")));
        f.chemins << m.nom_propose();
        QVERIFY(m.cmd_sauver());
        const QByteArray octets = essai::lire(chemin(QStringLiteral("le_chene.da1")));
        // Each word sits on a CRLF-ended line, sorted, followed by an empty line. The words are in
        // their kept form (arbre and Aujourd'hui lose the elision and the punctuation), and chêne
        // is written in Windows-1252.
        QCOMPARE(octets, QByteArray("arbre\r\nAujourd'hui\r\nch\xeane\r\n\r\n"));
        // As the function-words exercise reads it.
        QCOMPARE(saisie::liste_depuis_octets(octets), QStringLiteral(" arbre aujourd'hui chêne "));
        // The next list of the same text is proposed as .da2.
        QCOMPARE(m.nom_propose(), chemin(QStringLiteral("le_chene.da2")));
        // Another extension is refused: nothing is written.
        f.chemins << chemin(QStringLiteral("le_chene.txt"));
        QVERIFY(!m.cmd_sauver());
        QCOMPARE(f.messages().last(),
                 QStringLiteral("message:Le nom du fichier doit se terminer par .da1, .da2 ou .da3 !"));
        // The refused save leaves the text file byte for byte as written.
        QCOMPARE(essai::lire(texte), plateforme::vers_cp1252(texte_essai));
    }

    void dialogue_d_enregistrement_data()
    {
        QTest::addColumn<QString>("fichier");
        QTest::addColumn<bool>("montre");
        QTest::newRow(".da1") << "la_pluie.da1" << true;
        QTest::newRow(".da2") << "la_pluie.da2" << true;
        QTest::newRow(".da3") << "la_pluie.da3" << true;
        QTest::newRow("préférences") << "passe.dat" << false;
        QTest::newRow("groupe par défaut") << "defaut.dat" << false;
        QTest::newRow(".da4") << "la_pluie.da4" << false;
        QTest::newRow(".da") << "la_pluie.da" << false;
        QTest::newRow("texte") << "la_pluie.txt" << false;
        QTest::newRow("copie") << "la_pluie.da1.bak" << false;
    }
    // No path is queued, so the save dialog is cancelled and cmd_sauver fails, but the journal
    // still records the filter of the "enregistrer:" request. Its patterns are what lies between
    // the first '(' and the last ')', split on blanks and matched against each row's file name.
    void dialogue_d_enregistrement()
    {
        // The files the save dialog lists, by the patterns between the
        // parentheses of its filter, as the dialog reads them.
        QFETCH(QString, fichier);
        InteractionsFactices f;
        MotsOutils m;
        QVERIFY(m.charger_texte(texte_ecrit(QStringLiteral("la_pluie.txt"))));
        m.collecter(QStringLiteral("chat"));
        QVERIFY(!m.cmd_sauver());
        const QString filtre = f.journal.filter(QStringLiteral("enregistrer:")).value(0);
        const int debut = filtre.indexOf(u'('), fin = filtre.lastIndexOf(u')');
        // debut above 0 requires a label before the parenthesis.
        QVERIFY2(debut > 0 && fin > debut, qPrintable(filtre));
        const QStringList motifs = filtre.mid(debut + 1, fin - debut - 1).split(u' ', Qt::SkipEmptyParts);
        QTEST(QDir::match(motifs, fichier), "montre");
    }

    void fin_et_ouverture_attendent_la_sauvegarde()
    {
        InteractionsFactices f;
        MotsOutils m;
        // With no words, cmd_fin closes without asking.
        QVERIFY(m.cmd_fin()); // no words: no question
        QVERIFY(m.charger_texte(texte_ecrit(QStringLiteral("a.txt"))));
        m.collecter(QStringLiteral("chat"));
        f.reponses << true; // Yes, then the save dialog cancelled
        // Yes to saving, with no path queued, cancels the save dialog, so the editor stays open.
        QVERIFY(!m.cmd_fin());
        f.reponses << true;
        f.chemins << QStringLiteral("ignoré");
        // Yes again. The path has none of the .da1 to .da3 extensions, so the save is refused and
        // the open command stops, leaving the words and the text name unchanged.
        m.cmd_ouvrir_texte(); // the save dialog takes the path, then refuses it
        QCOMPARE(m.mots(), QStringList{"chat"});
        QCOMPARE(m.nom_texte(), QStringLiteral("a.txt"));
        f.reponses << false;
        // No to saving lets the editor close.
        QVERIFY(m.cmd_fin());
    }

    void nom_court()
    {
        // A short path keeps its file name. The longer one below comes back as histoire.txt.
        QCOMPARE(auteur::nom_court(QStringLiteral("/ecole/textes/la_pluie.txt")), QStringLiteral("la_pluie.txt"));
        QCOMPARE(auteur::nom_court(QStringLiteral("/ecole/textes/une_longue_histoire.txt")),
                 QStringLiteral("histoire.txt"));
    }

    void fenetre_a_l_echelle()
    {
        InteractionsFactices f;
        // At a factor of 1.5 the window is sized through px, and every button must lie inside it.
        auteur::remplacer_facteur_utilitaire(1.5);
        auteur::FeuilleOutils fenetre;
        QCOMPARE(fenetre.size(), QSize(auteur::px(8385, 1.5), auteur::px(6390, 1.5)));
        for (QPushButton *b : fenetre.findChildren<QPushButton *>())
            QVERIFY(fenetre.rect().contains(b->geometry()));
        // The save button stays hidden while the list is empty.
        QVERIFY(!fenetre.sauver()->isVisibleTo(&fenetre));
        // The help labels follow the mouse.
        fenetre.survoler(fenetre.texte());
        QCOMPARE(fenetre.aides_visibles().size(), 1);
        QCOMPARE(fenetre.aides_visibles().first()->text(), QStringLiteral("double-cliquer sur les mots à lister"));
        fenetre.survoler(fenetre.liste());
        QCOMPARE(fenetre.aides_visibles().first()->text(), QStringLiteral("liste des mots à enregistrer"));
        // Hovering over nothing hides every help label.
        fenetre.survoler(nullptr);
        QVERIFY(fenetre.aides_visibles().isEmpty());
        fenetre.modele().cmd_aide();
        QCOMPARE(f.messages().last(),
                 QStringLiteral("message:on peut associer 3 fichiers (extension  .da1, da2 et da3) à chaque texte "));
        auteur::remplacer_facteur_utilitaire(0);
    }
};

// QTEST_MAIN creates the application and runs the slots. The moc include is needed because the
// Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(TestMotsOutils)
#include "tst_mots_outils.moc"
