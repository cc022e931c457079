// The odd-word-out list editor: the lines it stores, the 12-entry and
// 4-to-43-theme rules, the split of typed entries, and what a save that did
// not complete leaves.
#include "authoring/form_intrus.h"
#include "authoring/liste_intrus.h"
#include "authoring/utilitaire.h"
#include "exercises/lists_games/intrus.h"
#include "dessins_essai.h"
#include "ecrans_essai.h"
#include "fichiers_essai.h"
#include "interactions_factices.h"

#include "platform/fichiers_texte.h"
#include "platform/imprimante.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTest>

using auteur::ListeIntrus;

namespace {
// Twelve entries, the theme name and eleven words, the exact count the 12-entry rule asks for;
// "mûre" is the one word with a non-ASCII letter, and the round trip below expects it written as
// the single Latin-1 byte 0xFB.
const QStringList fruits = {"fruits", "pomme", "poire", "cerise", "prune", "fraise", "raisin",
                            "melon",  "kiwi",  "figue", "datte",  "mûre"};

// Each word goes through the entry box and "Ajouter" in turn, so it takes the same path as typed
// text, split included, and lands in the current theme.
void taper(ListeIntrus &l, const QStringList &mots)
{
    for (const QString &m : mots) {
        l.saisir(m);
        l.cmd_ajouter();
    }
}

// Twelve entries named t<n>m0 to t<n>m11; the first is the theme name, so theme(2) starts with
// "t2m0", which the deletion test reads back through l.theme().
QStringList theme(int n)
{
    QStringList l;
    for (int i = 0; i < 12; ++i)
        l << QStringLiteral("t%1m%2").arg(n).arg(i);
    return l;
}

// Builds a file in the layout the editor saves: per line two spaces, the 12 entries joined by
// spaces, one trailing space and CRLF, e.g. fichier_de(1) gives "  t1m0 t1m1 … t1m11 \r\n"; the
// entries are ASCII, so toLatin1 keeps them byte for byte.
QByteArray fichier_de(int lignes)
{
    QByteArray b;
    for (int i = 1; i <= lignes; ++i)
        b += "  " + theme(i).join(u' ').toLatin1() + " \r\n";
    return b;
}
} // namespace

class TestListeIntrus : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dossier;
    // One temporary folder serves every test of the object for its whole life, so a name like
    // quatre.itr is written again by several tests.
    QString chemin(const QString &nom) const { return m_dossier.filePath(nom); }

private slots:
    // Runs after each test and clears the print target and the screen-size override, so a value
    // set by one test does not reach the next.
    void cleanup()
    {
        plateforme::remplacer_cible_impression(QString());
        plateforme::remplacer_taille_ecran_twips(QSize());
    }

    // The theme, the list's first word, shows whole above the list at its
    // design size, and a word of 25 letters, the longest a list keeps,
    // written smaller on its one line, on the screens of a school.
    void theme_entier_data()
    {
        // Each school screen size is crossed with three words: a short theme that fits, and the
        // 25-letter word in lower and in upper case; rows are named like "fruits, 1024x768".
        QTest::addColumn<QSize>("ecran");
        QTest::addColumn<QString>("mot");
        for (const QSize &s : essai::ecrans())
            for (const char *mot : {"fruits", "anticonstitutionnellement", "ANTICONSTITUTIONNELLEMENT"})
                QTest::addRow("%s, %dx%d", mot, s.width(), s.height()) << s << QString::fromUtf8(mot);
    }
    void theme_entier()
    {
        QFETCH(QSize, ecran);
        QFETCH(QString, mot);
        essai::poser_ecran(ecran);
        InteractionsFactices f;
        auteur::FormIntrus fenetre;
        fenetre.show();
        // The label is only measured once the window is exposed and laid out; before that its
        // contents rectangle would not be the one the teacher sees.
        QVERIFY(QTest::qWaitForWindowExposed(&fenetre));
        // Starting a new list makes the next Return store the typed word as the list's first
        // entry, which the label shows as the theme.
        fenetre.modele().cmd_creer();
        // Typed in the entry box, as the first word of the list.
        QTest::keyClicks(fenetre.saisie(), mot);
        QTest::keyClick(fenetre.saisie(), Qt::Key_Return);
        QLabel *theme = fenetre.theme();
        QCOMPARE(theme->text(), mot);
        // The rectangle the text takes inside the label must lie within the label's contents; on
        // failure both rectangles are printed.
        const QRect texte = essai::texte_libelle(theme);
        QVERIFY2(theme->contentsRect().contains(texte),
                 qPrintable(essai::decrire(texte) + QStringLiteral(" hors de ") + essai::decrire(theme->contentsRect())));
        // Design size is 9.75 points times the utility's scale factor; at a factor of 1.0 that is
        // 9.75 points.
        const double design = 9.75 * auteur::facteur_utilitaire();
        const double points = theme->font().pointSizeF();
        // Measures the label's own text in the label's font set to the given point size, to see
        // how wide it would be.
        auto largeur_a = [theme](double p) {
            QFont police = theme->font();
            police.setPointSizeF(p);
            return QFontMetricsF(police, theme).horizontalAdvance(theme->text());
        };
        // A word that fits keeps the design size exactly; a long one must be smaller, yet a
        // quarter point more must overflow the contents width, so it was shrunk no further than
        // needed at quarter-point steps.
        if (mot == QStringLiteral("fruits"))
            QCOMPARE(points, design);
        else
            QVERIFY2(points < design && largeur_a(points + 0.25) > theme->contentsRect().width(),
                     qPrintable(QString::number(points)));
        // Bold holds in every row, shrunk or not.
        QVERIFY(theme->font().bold());
    }

    void theme_de_douze_mots_aller_retour()
    {
        InteractionsFactices f;
        ListeIntrus l;
        l.charger();
        // The arrows are off until a list exists, and cmd_creer turns them on.
        QVERIFY(!l.fleches_actives());
        l.cmd_creer();
        QVERIFY(l.fleches_actives());
        taper(l, fruits);
        QCOMPARE(l.theme(), QStringLiteral("fruits"));
        // Themes 2 to 4 each get 12 entries, reaching the 4 themes a save needs.
        for (int n = 2; n <= 4; ++n) {
            l.cmd_nouveau_theme();
            taper(l, theme(n));
        }
        // The path is queued for the fake save dialog, which cmd_sauver opens and reads it from.
        f.chemins << chemin(QStringLiteral("listea.itr"));
        QVERIFY(l.cmd_sauver());
        // No message: neither the 4-theme nor the 12-entry rule fired.
        QVERIFY(f.messages().isEmpty());
        const QByteArray octets = essai::lire(chemin(QStringLiteral("listea.itr")));
        // The first line in bytes: two leading spaces, entries separated by one space, a trailing
        // space, CRLF, and "û" as the Latin-1 byte 0xFB.
        QByteArray attendu = "  fruits pomme poire cerise prune fraise raisin melon kiwi figue datte m\xfbre \r\n";
        for (int n = 2; n <= 4; ++n)
            attendu += "  " + theme(n).join(u' ').toLatin1() + " \r\n";
        QCOMPARE(octets, attendu);

        // As the odd-word-out exercise reads it: four themes; its splitter
        // leaves out the word that ends a line, so 12 entries give the theme
        // name and the ten words a column needs.
        const QStringList lus = listes::themes_depuis_octets(octets);
        QCOMPARE(lus.size(), 4);
        // fruits.mid(0, 11) is the theme name and ten words; "mûre", the twelfth entry, is the one
        // the splitter drops.
        QCOMPARE(listes::mots_theme(lus.first()), fruits.mid(0, 11));
        // Removing the twelfth entry from the first line only leaves it with 11 entries; the
        // reader then returns no theme at all, not three, so one short line rejects the whole
        // file.
        QByteArray onze = octets;
        onze.replace(" m\xfbre \r\n", " \r\n");
        QVERIFY(listes::themes_depuis_octets(onze).isEmpty());

        // A fresh editor reading the file back finds four themes, and theme 1 shows all 12
        // entries, "mûre" restored from its Latin-1 byte.
        ListeIntrus relu;
        relu.charger();
        QVERIFY(relu.charger_liste(chemin(QStringLiteral("listea.itr"))));
        QCOMPARE(relu.nombre_themes(), 4);
        QCOMPARE(relu.mots(), fruits);
    }

    // What one typed line becomes: blanks and commas separate entries and double quotes are
    // dropped, while hyphens, apostrophes, the diaeresis and ligatures stay inside an entry; a
    // lone comma adds nothing.
    void saisie_decoupee_data()
    {
        QTest::addColumn<QString>("tape");
        QTest::addColumn<QStringList>("entrees");
        QTest::newRow("blancs") << "pomme de terre" << QStringList{"pomme", "de", "terre"};
        QTest::newRow("traits d'union") << "arc-en-ciel" << QStringList{"arc-en-ciel"};
        QTest::newRow("apostrophe") << "aujourd'hui" << QStringList{"aujourd'hui"};
        QTest::newRow("tréma") << "Noël" << QStringList{"Noël"};
        QTest::newRow("ligature") << "sœur Œdipe" << QStringList{"sœur", "Œdipe"};
        QTest::newRow("virgule et guillemets") << "\"chat\",chien" << QStringList{"chat", "chien"};
        QTest::newRow("rien qu'une virgule") << "," << QStringList{};
    }
    void saisie_decoupee()
    {
        QFETCH(QString, tape);
        InteractionsFactices f;
        ListeIntrus l;
        l.charger();
        l.saisir(tape);
        l.cmd_ajouter();
        QTEST(l.mots(), "entrees");
        // Replacing an entry splits the same way.
        taper(l, {QStringLiteral("x")});
        l.cliquer_mot(l.mots().size() - 1);
        QCOMPARE(l.saisie(), QStringLiteral("x"));
        l.saisir(QStringLiteral("y, z"));
        // Replacing one entry with "y, z" puts two entries in its place; x was last, so e.g.
        // "pomme de terre" gives pomme, de, terre, y, z.
        l.cmd_remplacer();
        QCOMPARE(l.mots().mid(l.mots().size() - 2), (QStringList{"y", "z"}));
    }

    void regle_des_douze_mots()
    {
        InteractionsFactices f;
        ListeIntrus l;
        l.charger();
        l.cmd_creer();
        // Eleven entries, one short of the rule.
        taper(l, fruits.mid(0, 11));
        // New theme, next and previous are each refused on the short theme with a "12 mots"
        // message; the save then adds a fourth message, about the theme count.
        l.cmd_nouveau_theme();
        l.cmd_suivante();
        l.cmd_precedente();
        QVERIFY(!l.cmd_sauver());
        QCOMPARE(f.messages().size(), 4);
        QCOMPARE(f.messages().filter(QStringLiteral("12 mots")).size(), 3);
        QCOMPARE(f.messages().last(), QStringLiteral("message:Il faut au moins 4 thèmes par fichier!"));
        // The refused new-theme command added nothing: still one theme.
        QCOMPARE(l.nombre_themes(), 1);
        // With the twelfth entry in place, a new theme is accepted, shown empty, and no new
        // message appears, the count staying at four.
        taper(l, {fruits.last()});
        l.cmd_nouveau_theme();
        QCOMPARE(l.nombre_themes(), 2);
        QCOMPARE(l.theme_courant(), 2);
        QVERIFY(l.mots().isEmpty());
        QCOMPARE(f.messages().size(), 4);
    }

    void nouveau_et_suppression_de_themes()
    {
        InteractionsFactices f;
        ListeIntrus l;
        l.charger();
        essai::ecrire(chemin(QStringLiteral("cinq.itr")), fichier_de(5));
        QVERIFY(l.charger_liste(chemin(QStringLiteral("cinq.itr"))));
        // Loading shows theme 1, so one step forward gives theme 2.
        l.cmd_suivante();
        QCOMPARE(l.theme_courant(), 2);
        // The new theme is appended after the last one, not after the current one, and becomes
        // current.
        l.cmd_nouveau_theme();
        QCOMPARE(l.nombre_themes(), 6);
        QCOMPARE(l.theme_courant(), 6);
        // Theme 2, shown then left for the new theme, is held in the saved-line layout (two spaces
        // before, one after); theme 5, loaded but never shown, is held with one leading space and
        // no trailing one.
        QCOMPARE(l.slot(2), QStringLiteral("  ") + theme(2).join(u' ') + u' ');
        QCOMPARE(l.slot(5), QStringLiteral(" ") + theme(5).join(u' '));
        // Deleting the last theme shows theme 1.
        f.reponses << true;
        // The current theme is the new, last one; deleting it shows theme 1 again, not theme 5.
        l.cmd_sup_theme();
        QCOMPARE(l.nombre_themes(), 5);
        QCOMPARE(l.theme_courant(), 1);
        // Deleting theme 1 shows the one that followed.
        f.reponses << true;
        // Deleting theme 1 shifts the others down, so the theme shown starts with "t2m0".
        l.cmd_sup_theme();
        QCOMPARE(l.theme(), QStringLiteral("t2m0"));
        QCOMPARE(l.nombre_themes(), 4);
        // With a single theme, nothing after the question.
        l.cmd_creer(); // answered No: nothing saved
        f.reponses << true;
        l.cmd_sup_theme();
        QCOMPARE(l.nombre_themes(), 1);
    }

    void limites_de_lecture_et_de_themes()
    {
        InteractionsFactices f;
        ListeIntrus l;
        l.charger();
        essai::ecrire(chemin(QStringLiteral("l50.itr")), fichier_de(50));
        essai::ecrire(chemin(QStringLiteral("l51.itr")), fichier_de(51));
        essai::ecrire(chemin(QStringLiteral("l43.itr")), fichier_de(43));
        // A one-line file whose line has a comma after its first word still loads, and counts as
        // two themes.
        essai::ecrire(chemin(QStringLiteral("virgule.itr")), "  chat, chien souris \r\n");
        QVERIFY(l.charger_liste(chemin(QStringLiteral("virgule.itr"))));
        QCOMPARE(l.nombre_themes(), 2);
        // A short theme not shown is not saved either: it is shown.
        essai::ecrire(chemin(QStringLiteral("court.itr")), fichier_de(4) + "  chat chien \r\n");
        QVERIFY(l.charger_liste(chemin(QStringLiteral("court.itr"))));
        f.chemins << chemin(QStringLiteral("court2.itr"));
        // The save is refused, theme 5 is shown so the teacher sees the short one, and no file is
        // created at the queued path.
        QVERIFY(!l.cmd_sauver());
        QCOMPARE(l.theme_courant(), 5);
        QCOMPARE(f.messages().last(), QStringLiteral("message:Il faut au moins 12 mots par thème!"));
        QVERIFY(!QFile::exists(chemin(QStringLiteral("court2.itr"))));
        // Clears any queued path the refused save left, so it cannot answer a later dialog.
        f.chemins.clear();
        QVERIFY(l.charger_liste(chemin(QStringLiteral("l50.itr"))));
        QCOMPARE(l.nombre_themes(), 50);
        // 51 lines: refused, the 50 themes in memory stay.
        QVERIFY(!l.charger_liste(chemin(QStringLiteral("l51.itr"))));
        QCOMPARE(f.messages().last(), QStringLiteral("message:Le fichier ") + chemin(QStringLiteral("l51.itr"))
                                          + QStringLiteral(" n'existe pas!"));
        QCOMPARE(l.nombre_themes(), 50);
        // The last loaded theme is still held in the loaded layout, one leading space and no
        // trailing one.
        QCOMPARE(l.slot(50), QStringLiteral(" ") + theme(50).join(u' '));
        // The main program takes at most 43 themes: 50 are not saved.
        f.chemins << chemin(QStringLiteral("trop.itr"));
        QVERIFY(!l.cmd_sauver());
        QCOMPARE(f.messages().last(), QStringLiteral("message:Il faut au plus 43 thèmes par fichier!"));
        QVERIFY(!QFile::exists(chemin(QStringLiteral("trop.itr"))));
        // The queued path is still there unread, proving the 43-theme check runs before the save
        // dialog opens.
        QCOMPARE(f.chemins.size(), 1); // refused before the dialog
        f.chemins.clear();
        // At 43, no 44th theme.
        QVERIFY(l.charger_liste(chemin(QStringLiteral("l43.itr"))));
        // At 43 themes no theme is added, yet theme 43 ends up shown.
        l.cmd_nouveau_theme();
        QCOMPARE(l.nombre_themes(), 43);
        QCOMPARE(l.theme_courant(), 43);
        // "Ajouter" still works there.
        taper(l, {QStringLiteral("encore")});
        QCOMPARE(l.mots().last(), QStringLiteral("encore"));
        f.chemins << chemin(QStringLiteral("l43bis.itr"));
        QVERIFY(l.cmd_sauver());
        const QByteArray l43 = essai::lire(chemin(QStringLiteral("l43bis.itr")));
        QCOMPARE(l43.count("\r\n"), 43);
        QCOMPARE(listes::themes_depuis_octets(l43).size(), 43);
    }

    void fin_et_sauvegardes_incompletes()
    {
        InteractionsFactices f;
        ListeIntrus l;
        l.charger();
        l.cmd_creer();
        taper(l, fruits);
        QVERIFY(l.cmd_fin()); // theme 1 not stored yet: no question
        // Nothing asked and no message: a list whose only theme was never stored counts as no
        // unsaved work.
        QVERIFY(f.journal.isEmpty());

        essai::ecrire(chemin(QStringLiteral("quatre.itr")), fichier_de(4));
        QVERIFY(l.charger_liste(chemin(QStringLiteral("quatre.itr"))));
        f.reponses << true; // Yes, then the dialog cancelled: stays
        QVERIFY(!l.cmd_fin());
        QCOMPARE(f.journal.first(), QStringLiteral("question:Enregistrer les mots ?"));
        f.reponses << true; // the same for "Créer fichier Intrus"
        l.cmd_creer();
        // The cancelled save also keeps "Créer" from clearing the list: four themes remain.
        QCOMPARE(l.nombre_themes(), 4);
        // A failed write: the message, the themes stay, the window too.
        QDir().mkpath(chemin(QStringLiteral("dossier.itr")));
        f.reponses << true;
        f.chemins << chemin(QStringLiteral("dossier.itr"));
        QVERIFY(!l.cmd_fin());
        QCOMPARE(f.messages().last(), QStringLiteral("message:erreur à l'enregistrement de « ") + chemin(QStringLiteral("dossier.itr"))
                                            + QStringLiteral(" » : un dossier porte ce nom."));
        QCOMPARE(l.nombre_themes(), 4);
        // Fewer than 4 themes at "Fin" with Yes: the message, the window stays.
        f.reponses << true;
        // Deleting one theme leaves three, one under the minimum.
        l.cmd_sup_theme();
        f.reponses << true;
        QVERIFY(!l.cmd_fin());
        QCOMPARE(f.messages().last(), QStringLiteral("message:Il faut au moins 4 thèmes par fichier!"));
        // Answering No leaves without saving, so "Fin" succeeds even with three themes.
        f.reponses << false;
        QVERIFY(l.cmd_fin());
    }

    void aides_et_impression()
    {
        InteractionsFactices f;
        // A fixed factor of 1.0 makes the window's layout independent of the screen; it is set
        // back to 0 before the printing half.
        auteur::remplacer_facteur_utilitaire(1.0);
        auteur::FormIntrus fenetre;
        // Hovering the entry box shows exactly one help label, the one for the edit zone.
        fenetre.survoler(fenetre.saisie());
        QCOMPARE(fenetre.aides_visibles().size(), 1);
        QVERIFY(fenetre.aides_visibles().first()->text().startsWith(QStringLiteral("Zone d'édition")));
        fenetre.survoler(fenetre.liste()); // Label3 shown, the others left
        QCOMPARE(fenetre.aides_visibles().size(), 2);
        // Hovering nothing hides every help label.
        fenetre.survoler(nullptr);
        QVERIFY(fenetre.aides_visibles().isEmpty());
        auteur::remplacer_facteur_utilitaire(0);

        const QString pdf = chemin(QStringLiteral("intrus.pdf"));
        // Printing goes to a PDF file in the temporary folder.
        plateforme::remplacer_cible_impression(pdf);
        ListeIntrus &l = fenetre.modele();
        essai::ecrire(chemin(QStringLiteral("quatre.itr")), fichier_de(4));
        // The queued path answers the open dialog that cmd_ouvrir shows.
        f.chemins << chemin(QStringLiteral("quatre.itr"));
        l.cmd_ouvrir();
        l.cmd_imprimer();
        QVERIFY(f.messages().isEmpty());
        QVERIFY(QFile::exists(pdf));
        // The printer's text journal must show the title with the file's path and a "4" cell; the
        // file holds four themes.
        const QString j = plateforme::imprimante().journal_texte();
        QVERIFY2(j.contains(QStringLiteral("|Mots du fichier Intrus ") + chemin(QStringLiteral("quatre.itr"))),
                 qPrintable(j));
        QVERIFY(j.contains(QStringLiteral("|4 |")));
    }
};

// Builds the application and runs every private slot in order, each _data slot supplying the rows
// of its namesake.
QTEST_MAIN(TestListeIntrus)
#include "tst_liste_intrus.moc"
