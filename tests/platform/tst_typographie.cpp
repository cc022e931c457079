// The text a wrapped label shows: the blanks that keep French punctuation
// with its word become no-break spaces, one for one, and nothing else moves.
#include "platform/mise_en_ligne.h"
#include "platform/typographie.h"

#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QTest>

class TstTypographie : public QObject
{
    Q_OBJECT
private slots:
    void espaces_insecables_data()
    {
        QTest::addColumn<QString>("texte");
        QTest::addColumn<QString>("montre"); // '_' stands for the no-break space
        QTest::newRow("question") << "Quel animal donne du lait à la ferme ?"
                                  << "Quel animal donne du lait à la ferme_?";
        QTest::newRow("guillemets") << "« Bonjour »" << "«_Bonjour_»";
        QTest::newRow("deux-points, blanc après") << "Attention : " << "Attention_: ";
        QTest::newRow("point-virgule") << "souvent ; Essaie" << "souvent_; Essaie";
        QTest::newRow("exclamation") << "Tu as gagné !" << "Tu as gagné_!";
        QTest::newRow("collé") << "déjà!" << "déjà!";
        QTest::newRow("blanc après la marque") << "a ? b" << "a_? b";
        QTest::newRow("plusieurs blancs") << "Quoi   ?" << "Quoi___?";
        QTest::newRow("blancs entre les mots") << "Bonjour  Léa !" << "Bonjour  Léa_!";
        QTest::newRow("citation exclamée") << "« Oh ! » dit-il" << "«_Oh_!_» dit-il";
        QTest::newRow("guillemets l'un après l'autre") << "dit » « bon" << "dit_» «_bon";
        QTest::newRow("blanc avant le guillemet ouvrant") << "il dit « oui »" << "il dit «_oui_»";
        QTest::newRow("guillemet ouvrant à la fin") << "il dit «" << "il dit «";
        QTest::newRow("blanc au début") << " ?" << "_?";
        QTest::newRow("point et virgule") << "a . b , c" << "a . b , c";
        QTest::newRow("deux-points sans blanc avant") << "Quiz:  animaux.qcm" << "Quiz:  animaux.qcm";
        QTest::newRow("tabulation") << "a\t?" << "a\t?";
        QTest::newRow("fin de ligne") << "ferme\r\n? oui" << "ferme\r\n? oui";
        QTest::newRow("déjà insécable") << QStringLiteral("ferme\u00A0?") << "ferme_?";
        QTest::newRow("vide") << "" << "";
        // A dash that opens a reply keeps its words; a row of dashes to
        // write on, and a hyphen that joins two words, do not.
        QTest::newRow("réplique au tiret") << "te dis-je. - Oui, dit-il." << "te dis-je. -_Oui, dit-il.";
        QTest::newRow("réplique au cadratin") << "contente ? » — Te voilà" << "contente_?_» —_Te voilà";
        QTest::newRow("réplique au demi-cadratin") << "Oui. – Non" << "Oui. –_Non";
        QTest::newRow("tiret en tête de ligne") << "— Viens\r\n— Non" << "—_Viens\r\n—_Non";
        QTest::newRow("tirets à remplir") << "Nom : - - - - fin" << "Nom_: - - - -_fin";
        QTest::newRow("tiret collé à son mot") << "Il dit -Bonjour" << "Il dit -Bonjour";
        QTest::newRow("tiret en fin de texte") << "Oui -" << "Oui -";
        // A reply that opens with a quotation or after a bracket.
        QTest::newRow("réplique avant un guillemet") << "Il dit - « Oui »" << "Il dit -_«_Oui_»";
        QTest::newRow("réplique après une parenthèse") << "(– Oui)" << "(–_Oui)";
    }
    void espaces_insecables()
    {
        QFETCH(QString, texte);
        QFETCH(QString, montre);
        const QString vu = plateforme::espaces_insecables(texte);
        QCOMPARE(vu, QString(montre).replace(u'_', QChar(0x00A0)));
        // One for one: a place in what is shown is a place in the text.
        QCOMPARE(vu.size(), texte.size());
        for (qsizetype i = 0; i < texte.size(); ++i)
            if (vu[i] != texte[i])
                QVERIFY(texte[i] == u' ' && vu[i] == QChar(0x00A0));
    }

    // A dash that opens a reply ('^' under it) is one and the same for the
    // line rule of the texts laid out word by word (screen and paper), for
    // the wrapped labels (the blank after it made a no-break space) and for
    // the text boxes and the labels' lines (a word joiner after it where Qt
    // would break after it).
    void tiret_qui_ouvre_data()
    {
        QTest::addColumn<QString>("texte");
        QTest::addColumn<QString>("ouvre");
        QTest::newRow("tiret avant un guillemet") << "Il dit - « Oui »" << "       ^        ";
        QTest::newRow("demi-cadratin avant un guillemet") << "Il dit – « Oui »" << "       ^        ";
        QTest::newRow("cadratin avant un guillemet") << "Il dit — « Oui »" << "       ^        ";
        QTest::newRow("tiret dans le paragraphe") << "Oui. - Non. – Si. — Bon." << "     ^      ^     ^     ";
        QTest::newRow("tirets collés à leur mot") << "Il dit -Non —Si ‐Bon" << "       ^    ^   ^   ";
        QTest::newRow("tirets en tête de ligne") << "- Oui\r\n– Non\r\n— Si" << "^      ^      ^   ";
        QTest::newRow("après une parenthèse, un crochet") << "(- Oui) [– Non]" << " ^       ^     ";
        QTest::newRow("après un guillemet") << "« - Oui »" << "  ^      ";
        QTest::newRow("mot caché") << "Il dit - ____" << "       ^     ";
        QTest::newRow("chiffre") << "Compte : - 3, 4" << "         ^     ";
        QTest::newRow("mots joints") << "dis-je, aura-t-il, dis‐je, dis‑je" << "                                 ";
        QTest::newRow("tirets à remplir") << "Nom : - - - -" << "             ";
        QTest::newRow("tiret en fin de paragraphe") << "Il dit -\r\nOui" << "             ";
        QTest::newRow("tiret collé au mot d'avant") << "Oui- non" << "        ";
        QTest::newRow("tiret avant une marque fermante") << "Il dit - ) oui" << "              ";
    }
    void tiret_qui_ouvre()
    {
        QFETCH(QString, texte);
        QFETCH(QString, ouvre);
        QCOMPARE(ouvre.size(), texte.size());
        const QString insecable = plateforme::espaces_insecables(texte);
        const QString lie = plateforme::texte_lie(texte);
        QCOMPARE(QString(lie).remove(plateforme::liant), insecable);
        for (qsizetype k = 0; k < texte.size(); ++k) {
            const bool attendu = ouvre[k] == u'^';
            const QByteArray ou = QByteArray::number(k) + " : " + texte.left(k + 1).toUtf8();
            QVERIFY2(!attendu || plateforme::tirets.contains(texte[k]), ou.constData());
            QVERIFY2(plateforme::ouvre_une_replique(texte, k) == attendu, ou.constData());
            // The line rule: the dash and the blanks after it, as the end of
            // a token, begin what goes with the next one.
            // A token holds no line feed: the line's own text, from its start.
            if (!plateforme::tirets.contains(texte[k]))
                continue;
            qsizetype j = k + 1;
            while (j < texte.size() && texte[j] == u' ')
                ++j;
            const qsizetype ligne = texte.lastIndexOf(u'\n', k) + 1;
            const qsizetype d = plateforme::debut_des_ouvrantes(texte.mid(ligne, j - ligne), u'\n',
                                                                j < texte.size() ? texte[j] : u'\n');
            QVERIFY2((d >= 0 && d <= k - ligne) == attendu, ou.constData());
            // The labels: the blank after it no place to break.
            if (k + 1 < texte.size() && texte[k + 1] == u' ')
                QVERIFY2((insecable[k + 1] == QChar(0x00A0)) == attendu, ou.constData());
        }
        // Each word joiner right after a dash that opens a reply, one after
        // each such dash that Qt would break after.
        int liants = 0;
        for (qsizetype i = 0, k = 0; i < lie.size(); ++i) {
            if (lie[i] == plateforme::liant) {
                ++liants;
                QVERIFY(k > 0 && ouvre[k - 1] == u'^');
                continue;
            }
            if (ouvre[k] == u'^') {
                const bool tient = k + 1 < texte.size() && insecable[k + 1] == QChar(0x00A0)
                                   && !plateforme::tirets_secables.contains(texte[k]);
                QVERIFY2(tient || (i + 1 < lie.size() && lie[i + 1] == plateforme::liant),
                         qPrintable(texte.left(k + 1)));
            }
            ++k;
        }
        QVERIFY(liants <= int(ouvre.count(u'^')));
    }

    // The no-break space takes the room of the blank it replaces, in the
    // faces the windows show their texts in.
    void meme_largeur_data()
    {
        QTest::addColumn<QString>("police");
        for (const char *p : {"Arial", "Comic Sans MS", "MS Sans Serif", "Times New Roman"})
            QTest::newRow(p) << QString::fromLatin1(p);
    }
    void meme_largeur()
    {
        QFETCH(QString, police);
        QFont f(police);
        f.setPointSizeF(18);
        const QFontMetricsF fm(f);
        const QString texte = QStringLiteral("« Quel animal donne du lait à la ferme ? » : la vache !");
        QCOMPARE(fm.horizontalAdvance(plateforme::espaces_insecables(texte)), fm.horizontalAdvance(texte));
    }
};

QTEST_MAIN(TstTypographie)
#include "tst_typographie.moc"
