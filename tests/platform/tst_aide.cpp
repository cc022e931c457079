/*
 * Tests the help windows that plateforme opens on HTML pages. initTestCase writes three small
 * pages into a temporary folder, and each test opens them through ouvrir_aide, then reads the
 * window list from fenetres_aide and the page each window's QTextBrowser shows. cleanup calls
 * fermer_aides after every test function, so each one starts with no help window. The cases check
 * that a name finds its page, that a topic picks the page and the anchor, that a missing file
 * still gives a window that says so, and that windows are reused, closed by the user, or deleted
 * with their owner.
 */
#include "platform/aide.h"

#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>

namespace {

// If the file cannot be opened, QVERIFY marks the test failed and returns from this helper only.
void ecrire(const QString &chemin, const QByteArray &contenu)
{
    QFile f(chemin);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(contenu);
}

// Returns the first QTextBrowser under the window, which holds the page as shown; a null window
// gives null.
QTextBrowser *vue(QWidget *fenetre) { return fenetre ? fenetre->findChild<QTextBrowser *>() : nullptr; }

} // namespace

class TstAide : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dossier;

    QString page(const QString &nom) const { return m_dossier.filePath(nom); }

private slots:
    // One page has the anchor "exercices" and another has the anchor "liste". Kestrane.HTM is in
    // upper case, so the data rows can reach it through other spellings of its name.
    void initTestCase()
    {
        QVERIFY(m_dossier.isValid());
        ecrire(page(QStringLiteral("aide_pyx32fr.html")),
               "<html><head><title>Aide de Pyx</title></head><body><p>Bienvenue</p>"
               "<p>texte</p><a name=\"exercices\"></a><h2>Les exercices</h2></body></html>");
        ecrire(page(QStringLiteral("Kestrane.HTM")),
               "<html><head><title>Aide de Kestrane</title></head><body><p>Listes de mots</p></body></html>");
        ecrire(page(QStringLiteral("outils.html")),
               "<html><head><title>Outils</title></head><body><a name=\"liste\"></a><p>Les outils</p></body></html>");
    }
    // Runs after each test function and after each data row, which is why trouver_le_fichier and
    // fichier_introuvable can expect exactly one window.
    void cleanup()
    {
        plateforme::fermer_aides();
        QVERIFY(plateforme::fenetres_aide().isEmpty());
    }

    // Two help files give two windows that show them; opening one of them
    // again reuses its window; closing all leaves none, not even hidden.
    void ouvrir_puis_tout_fermer()
    {
        QVERIFY(plateforme::ouvrir_aide(page(QStringLiteral("aide_pyx32fr.html"))));
        QVERIFY(plateforme::ouvrir_aide(page(QStringLiteral("Kestrane.HTM"))));
        const QList<QWidget *> fenetres = plateforme::fenetres_aide();
        QCOMPARE(fenetres.size(), 2);
        QCOMPARE(fenetres[0]->windowTitle(), QStringLiteral("Aide de Pyx"));
        QCOMPARE(fenetres[1]->windowTitle(), QStringLiteral("Aide de Kestrane"));
        QVERIFY(fenetres[0]->isVisible() && fenetres[1]->isVisible());
        QVERIFY(fenetres[0]->isWindow());
        QVERIFY(vue(fenetres[0])->toPlainText().contains(QStringLiteral("Bienvenue")));
        QVERIFY(vue(fenetres[1])->toPlainText().contains(QStringLiteral("Listes de mots")));

        // The same file with a topic reuses the window it is already in and only moves to the
        // anchor, so the list must stay identical.
        QVERIFY(plateforme::ouvrir_aide(page(QStringLiteral("aide_pyx32fr.html")), QStringLiteral("exercices")));
        QCOMPARE(plateforme::fenetres_aide(), fenetres);
        QCOMPARE(vue(fenetres[0])->source().fragment(), QStringLiteral("exercices"));

        // A QPointer becomes null once its widget is deleted, so the check below shows the windows
        // were destroyed rather than only hidden.
        const QPointer<QWidget> a(fenetres[0]), b(fenetres[1]);
        plateforme::fermer_aides();
        QVERIFY(plateforme::fenetres_aide().isEmpty());
        QVERIFY(a.isNull() && b.isNull());
        plateforme::fermer_aides(); // nothing left to close
    }

    // A window the user closed is no longer counted, and the file opens
    // afresh in a new window.
    void fenetre_fermee_par_l_utilisateur()
    {
        QVERIFY(plateforme::ouvrir_aide(page(QStringLiteral("outils.html"))));
        // value(0) gives null on an empty list, and the QVERIFY below catches that.
        QPointer<QWidget> f(plateforme::fenetres_aide().value(0));
        QVERIFY(f);
        f->close();
        // The window disappears only once events have been processed, so QTRY waits for the
        // pointer to clear.
        QTRY_VERIFY(f.isNull());
        QVERIFY(plateforme::fenetres_aide().isEmpty());
        QVERIFY(plateforme::ouvrir_aide(page(QStringLiteral("outils.html"))));
        QCOMPARE(plateforme::fenetres_aide().size(), 1);
    }

    // How a name finds its file: whatever the case, a ".chm" name standing
    // for the HTML page, Windows separators; and which page and anchor the
    // topic selects.
    void trouver_le_fichier_data()
    {
        QTest::addColumn<QString>("nom");
        QTest::addColumn<QString>("sujet");
        QTest::addColumn<QString>("fichier_montre");
        QTest::addColumn<QString>("ancre");
        QTest::newRow("nom exact") << QStringLiteral("/aide_pyx32fr.html") << QString()
                                   << QStringLiteral("aide_pyx32fr.html") << QString();
        QTest::newRow("casse differente") << QStringLiteral("/kestrane.htm") << QString()
                                          << QStringLiteral("Kestrane.HTM") << QString();
        QTest::newRow("chm pour html") << QStringLiteral("/aide_pyx32fr.chm") << QString()
                                       << QStringLiteral("aide_pyx32fr.html") << QString();
        QTest::newRow("chm pour htm, casse differente") << QStringLiteral("/KESTRANE.chm") << QString()
                                                        << QStringLiteral("Kestrane.HTM") << QString();
        QTest::newRow("separateurs windows") << QStringLiteral("\\aide_pyx32fr.chm") << QString()
                                             << QStringLiteral("aide_pyx32fr.html") << QString();
        // A topic that starts with "#" is only an anchor in the named page.
        QTest::newRow("ancre avec diese") << QStringLiteral("/aide_pyx32fr.html") << QStringLiteral("#exercices")
                                          << QStringLiteral("aide_pyx32fr.html") << QStringLiteral("exercices");
        // Here the topic names another page of the same folder plus an anchor, so the .chm name
        // only gives the folder and outils.html is shown at "liste".
        QTest::newRow("autre page du dossier") << QStringLiteral("/aide_pyx32fr.chm") << QStringLiteral("outils.html#liste")
                                               << QStringLiteral("outils.html") << QStringLiteral("liste");
    }
    void trouver_le_fichier()
    {
        QFETCH(QString, nom);
        QFETCH(QString, sujet);
        QFETCH(QString, fichier_montre);
        QFETCH(QString, ancre);
        // Each name starts with a separator, "/" or "\", and is joined straight onto the folder
        // path.
        QVERIFY(plateforme::ouvrir_aide(m_dossier.path() + nom, sujet));
        QCOMPARE(plateforme::fenetres_aide().size(), 1);
        const QUrl source = vue(plateforme::fenetres_aide().first())->source();
        QCOMPARE(QFileInfo(source.toLocalFile()).fileName(), fichier_montre);
        QCOMPARE(source.fragment(), ancre);
    }

    // A help file that cannot be shown: false, and the window says so in
    // French instead of showing nothing.
    void fichier_introuvable_data()
    {
        QTest::addColumn<QString>("chemin");
        QTest::newRow("fichier absent") << QStringLiteral("/absent.chm");
        QTest::newRow("dossier absent") << QStringLiteral("/pas/la/aide.html");
        // With "/" the path is the temporary folder itself, which exists but is not a file.
        QTest::newRow("un dossier, pas un fichier") << QStringLiteral("/");
    }
    void fichier_introuvable()
    {
        QFETCH(QString, chemin);
        const QString complet = m_dossier.path() + chemin;
        QVERIFY(!plateforme::ouvrir_aide(complet));
        // Even when it fails, the call leaves one window, which shows the error message.
        QCOMPARE(plateforme::fenetres_aide().size(), 1);
        const QString affiche = vue(plateforme::fenetres_aide().first())->toPlainText();
        QVERIFY2(affiche.contains(QStringLiteral("introuvable")), qPrintable(affiche));
        QVERIFY(affiche.contains(complet));
        // Asking again does not pile up windows.
        QVERIFY(!plateforme::ouvrir_aide(complet));
        QCOMPARE(plateforme::fenetres_aide().size(), 1);
    }

    void chemin_vide() { QVERIFY(!plateforme::ouvrir_aide(QString())); }

    // A help window belongs to the window that asked for it and goes with it.
    void fenetre_proprietaire()
    {
        // The owner has no parent here, so the test owns it, and deleting it below must also
        // remove the help window from the list.
        auto *principale = new QWidget;
        QVERIFY(plateforme::ouvrir_aide(page(QStringLiteral("outils.html")), QString(), principale));
        QWidget *f = plateforme::fenetres_aide().value(0);
        QVERIFY(f && f->isWindow());
        QCOMPARE(f->parentWidget(), principale);
        delete principale;
        QVERIFY(plateforme::fenetres_aide().isEmpty());
    }
};

QTEST_MAIN(TstAide)
#include "tst_aide.moc"
