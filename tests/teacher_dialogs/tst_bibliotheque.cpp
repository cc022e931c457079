// The text library picker: which folder it lists, what a click, the keys
// and "Annuler" leave in texte_choisi, and where it opens.
#include "core/etat.h"
#include "teacher_dialogs/bibliotheque.h"

#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

// Tests for the text picker. They check which folder is listed according to bibliotheque_groupe,
// what texte_choisi holds after a click, an arrow key or Annuler, and where the picker opens and
// how big it is.
class TestBibliotheque : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dossier;

    // Writes a small file at a path relative to the temporary folder. A failing QVERIFY only
    // returns from this helper, so the calling slot carries on.
    void creer(const QString &chemin)
    {
        QFile f(m_dossier.path() + QLatin1Char('/') + chemin);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("Un texte.\r\n");
    }

private slots:
    void initTestCase()
    {
        core::reinitialiser_etat();
        core::textes_interface(core::etat());
        // The root holds three .txt files and one .dat file. The cm1 folder holds two text files,
        // one of them with an upper-case .TXT extension.
        QDir(m_dossier.path()).mkdir(QStringLiteral("cm1"));
        creer(QStringLiteral("zebre.txt"));
        creer(QStringLiteral("Arbre.txt"));
        creer(QStringLiteral("intro.txt"));
        creer(QStringLiteral("notes.dat"));
        creer(QStringLiteral("cm1/loup.txt"));
        creer(QStringLiteral("cm1/Mer.TXT"));
    }

    void init()
    {
        core::Etat &e = core::etat();
        e.dossier_programme = m_dossier.path() + QLatin1Char('/');
        e.groupe_courant = QStringLiteral("cm1.qtx");
        e.bibliotheque_groupe = 0;
        e.facteur_echelle = 1;
        // texte_choisi starts as ".txt", so each test can tell whether a choice replaced it.
        e.texte_choisi = QStringLiteral(".txt");
    }

    void dossier_liste_data()
    {
        QTest::addColumn<int>("bibliotheque_groupe");
        QTest::addColumn<QString>("sous_dossier");
        QTest::addColumn<QStringList>("fichiers");
        // Only the .txt files are expected, with notes.dat and the cm1 folder left out. They are
        // sorted regardless of case: Arbre, intro, zebre.
        QTest::newRow("programme") << 0 << QString()
                                   << QStringList{"Arbre.txt", "intro.txt", "zebre.txt"};
        // With bibliotheque_groupe 1, the folder comes from groupe_courant without its .qtx:
        // cm1.qtx gives cm1/. Mer.TXT is listed, so the extension match ignores case.
        QTest::newRow("groupe") << 1 << QStringLiteral("cm1/") << QStringList{"loup.txt", "Mer.TXT"};
    }
    void dossier_liste()
    {
        QFETCH(int, bibliotheque_groupe);
        QFETCH(QString, sous_dossier);
        QFETCH(QStringList, fichiers);
        // Cast because the state field is int16_t while the data column is int.
        core::etat().bibliotheque_groupe = static_cast<int16_t>(bibliotheque_groupe);
        bibliotheque b;
        QCOMPARE(b.dossier(), core::etat().dossier_programme + sous_dossier);
        QCOMPARE(b.fichiers(), fichiers);
        QCOMPARE(b.Command1->text(), core::etat().txt_annuler);
        QCOMPARE(b.File1->palette().color(QPalette::Base), QColor(255, 255, 0));
    }

    void dossier_disparu()
    {
        core::Etat &e = core::etat();
        e.bibliotheque_groupe = 1;
        // No folder named absent exists, so the list is empty, and annuler leaves the initial
        // ".txt" in place.
        e.groupe_courant = QStringLiteral("absent.qtx");
        bibliotheque b;
        QVERIFY(b.fichiers().isEmpty());
        b.annuler();
        QCOMPARE(e.texte_choisi, QStringLiteral(".txt"));
    }

    void clic_choisit()
    {
        bibliotheque b;
        b.show();
        // Row 2 of the programme folder list is zebre.txt, given the sorted order above.
        QListWidgetItem *it = b.File1->item(2);
        QTest::mouseClick(b.File1->viewport(), Qt::LeftButton, {}, b.File1->visualItemRect(it).center());
        QCOMPARE(core::etat().texte_choisi, QStringLiteral("zebre.txt"));
        QVERIFY(!b.isVisible());
    }

    // Escape and the window manager's close leave the picker open: only a
    // choice or "Annuler" closes it.
    void annuler_laisse_txt()
    {
        bibliotheque b;
        b.show();
        QTest::keyClick(&b, Qt::Key_Escape);
        QVERIFY(!b.close());
        QVERIFY(b.isVisible());
        b.Command1->click();
        QCOMPARE(core::etat().texte_choisi, QStringLiteral(".txt"));
        QVERIFY(!b.isVisible());
    }

    // The arrow keys pick the newly selected file at once.
    void fleche_choisit()
    {
        bibliotheque b;
        b.show();
        b.File1->setFocus();
        QTest::keyClick(b.File1, Qt::Key_Down);
        QVERIFY(b.File1->currentRow() >= 0);
        QCOMPARE(core::etat().texte_choisi, b.File1->currentItem()->text());
        QVERIFY(!b.isVisible());
    }

    void place_pres_de_la_fenetre_principale()
    {
        core::etat().facteur_echelle = 1.5;
        QWidget principale;
        principale.move(100, 60);
        bibliotheque b(&principale);
        // The picker opens 700 twips right of and below the parent's position, converted at factor
        // 1.5, and its size and list height use the same factor.
        QCOMPARE(b.pos(), QPoint(100 + core::px(700, 1.5), 60 + core::px(700, 1.5)));
        QCOMPARE(b.size(), QSize(core::px(4290, 1.5), core::px(3165, 1.5)));
        QCOMPARE(b.File1->height(), core::px(2730, 1.5));
    }
};

QTEST_MAIN(TestBibliotheque)
#include "tst_bibliotheque.moc"
