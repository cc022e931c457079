// The text a wrapped label shows: the blanks that keep French punctuation
// with its word become no-break spaces, one for one, and nothing else moves.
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
