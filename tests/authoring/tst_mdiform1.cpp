// The utility's frame: its own scale factor, its start form and menu, the
// editors opened as child windows, and their question before unsaved work is
// left, which a box gone without an answer leaves unanswered.
#include "authoring/consignes.h"
#include "authoring/feuille1.h"
#include "authoring/feuille_outils.h"
#include "authoring/form_intrus.h"
#include "authoring/mdiform1.h"
#include "authoring/mot_discr.h"
#include "authoring/series_discrim.h"
#include "authoring/utilitaire.h"
#include "fichiers_essai.h"
#include "interactions_factices.h"
#include "scenario.h"

#include "platform/boite_message.h"
#include "platform/dossiers.h"
#include "platform/typographie.h"

#include <QDir>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

// What each file of the folder holds, to tell that nothing was written.
QMap<QString, QByteArray> contenu(const QString &dossier)
{
    // Only plain files are listed (no folders, no hidden files), each mapped to its bytes, so
    // comparing two snapshots shows any file changed, added or removed.
    QMap<QString, QByteArray> c;
    for (const QString &f : QDir(dossier).entryList(QDir::Files))
        c.insert(f, essai::lire(dossier + u'/' + f));
    return c;
}

} // namespace

class TestMdiForm1 : public QObject
{
    Q_OBJECT
private slots:
    // Screen width and height in twips (15 per pixel, e.g. 1024 px gives 15360) and the expected
    // factor; the last two rows differ by 15 twips of height, one pixel, yet give 1.0 and 0.7014.
    void facteur_data()
    {
        QTest::addColumn<double>("largeur");
        QTest::addColumn<double>("hauteur");
        QTest::addColumn<double>("facteur");
        QTest::newRow("1024x768") << 15360.0 << 11520.0 << 1.1016;
        QTest::newRow("800x600") << 12000.0 << 9000.0 << 0.8607;
        QTest::newRow("1280x1024") << 19200.0 << 15360.0 << 1.3469;
        QTest::newRow("640x480") << 9600.0 << 7200.0 << 0.9836;
        QTest::newRow("1920x1080") << 28800.0 << 16200.0 << 1.5492;
        QTest::newRow("7320 de haut") << 9760.0 << 7320.0 << 1.0;
        QTest::newRow("7335 de haut") << 9780.0 << 7335.0 << 0.7014;
    }
    void facteur()
    {
        QFETCH(double, largeur);
        QFETCH(double, hauteur);
        QFETCH(double, facteur);
        // The expected factors have four decimals, hence the 0.0001 tolerance; on failure the
        // computed one is printed to six.
        QVERIFY2(qAbs(auteur::facteur_pour_ecran(largeur, hauteur) - facteur) < 0.0001,
                 qPrintable(QString::number(auteur::facteur_pour_ecran(largeur, hauteur), 'f', 6)));
    }

    void demarrage_et_editeurs()
    {
        InteractionsFactices f;
        // A fixed factor of 1.0 makes the frame's size computable here with px(8985, 1); it is
        // reset to 0 at the end of the test.
        auteur::remplacer_facteur_utilitaire(1.0);
        auteur::MDIForm1 cadre;
        QCOMPARE(cadre.windowTitle(), QStringLiteral("Kestrane"));
        QCOMPARE(cadre.width(), auteur::px(8985, 1));
        // Only the start form is open at first.
        QCOMPARE(cadre.zone()->subWindowList().size(), 1);
        QCOMPARE(cadre.intro()->windowTitle(), QStringLiteral("Utilitaire"));
        // The start form's menu stands in the frame's menu bar.
        QCOMPARE(cadre.menuBar()->actions().size(), 1);
        QCOMPARE(cadre.menuBar()->actions().first()->text(), QStringLiteral("Fichier"));
        QVERIFY(auteur::Intro::aide_activee());

        // ouvrir_editeur returns the child window; for the quiz it is a Feuille1.
        auto *quiz = qobject_cast<auteur::Feuille1 *>(cadre.ouvrir_editeur(auteur::MDIForm1::quiz));
        QVERIFY(quiz);
        QCOMPARE(cadre.zone()->subWindowList().size(), 2);
        // The editor's own menu, "aide", now stands in the frame's menu bar in place of "Fichier".
        QCOMPARE(cadre.menuBar()->actions().first()->text(), QStringLiteral("aide"));
        // Opening it again brings the same window to the front.
        QCOMPARE(cadre.ouvrir_editeur(auteur::MDIForm1::quiz), quiz);
        QCOMPARE(cadre.zone()->subWindowList().size(), 2);

        // A window shortcut closes neither the start form nor an editor
        // that keeps its window.
        cadre.zone()->subWindowList().first()->close();
        QCOMPARE(cadre.zone()->subWindowList().size(), 2);

        // "Fin" closes the editor; the start form stays.
        quiz->bouton(auteur::SerieQcm::fin)->click();
        // The frame closes the editor on a later turn of the event loop, so the count is polled
        // until it drops to one.
        QTRY_COMPARE(cadre.zone()->subWindowList().size(), 1);
        QVERIFY(!cadre.editeur_ouvert(auteur::MDIForm1::quiz));
        auteur::remplacer_facteur_utilitaire(0);
    }

    void fermer_le_cadre_demande_d_abord()
    {
        InteractionsFactices f;
        auteur::remplacer_facteur_utilitaire(1.0);
        auteur::MDIForm1 cadre;
        cadre.show();
        auto *quiz = qobject_cast<auteur::Feuille1 *>(cadre.ouvrir_editeur(auteur::MDIForm1::quiz));
        auteur::SerieQcm &s = quiz->modele();
        // Five full questions make unsaved work, so leaving asks first.
        for (int i = 0; i < 5; ++i) {
            s.cmd_nouvelle();
            for (int c = 0; c < 5; ++c)
                s.saisir(c, QStringLiteral("x"));
            s.cmd_valider();
        }
        // Yes, then the save dialog cancelled: the frame stays open.
        f.reponses << true;
        // No path is queued, so the save dialog gives none and the frame refuses to close.
        QVERIFY(!cadre.close());
        QCOMPARE(f.journal.first(), QStringLiteral("question:voulez-vous enregistrer la série actuelle?"));
        QVERIFY(cadre.isVisible());
        // Answering No lets the frame close without saving.
        f.reponses << false;
        QVERIFY(cadre.close());
        auteur::remplacer_facteur_utilitaire(0);
    }

    // "Fin" with unsaved work asks first. Should the box go without an
    // answer (the window that opened it deleted meanwhile), that is neither
    // Oui nor Non: nothing is saved, nothing is thrown away, and the editor
    // stays open with its work.
    void question_sans_reponse_data()
    {
        // The editor is held as an int and cast back to MDIForm1::Editeur; each row gives the
        // question that editor asks.
        QTest::addColumn<int>("editeur");
        QTest::addColumn<QString>("question");
        QTest::newRow("mots outils") << int(auteur::MDIForm1::outils) << "Enregistrer les mots ?";
        QTest::newRow("intrus") << int(auteur::MDIForm1::intrus) << "Enregistrer les mots ?";
        QTest::newRow("mots identiques") << int(auteur::MDIForm1::mots_identiques) << "Enregistrer les mots ?";
        QTest::newRow("quiz") << int(auteur::MDIForm1::quiz) << "voulez-vous enregistrer la série actuelle?";
        QTest::newRow("consigne") << int(auteur::MDIForm1::consigne) << "Enregistrer la consigne?";
    }
    void question_sans_reponse()
    {
        QFETCH(int, editeur);
        QFETCH(QString, question);
        QTemporaryDir dossier;
        const QString d = dossier.path();
        // Editors read and write the program folder, redirected here to the temporary one so the
        // files below are what they find.
        plateforme::remplacer_dossier_executable(d);
        auteur::remplacer_facteur_utilitaire(1.0);
        QStringList six_series;
        for (int i = 0; i < 6; ++i)
            six_series << QStringLiteral("/chat/chas/chat/chas/chat/chas%1/").arg(i);
        essai::ecrire(d + QStringLiteral("/discrim.lim"), auteur::octets_discrim(six_series));
        essai::ecrire(d + QStringLiteral("/ce1.qtx"), "");
        essai::ecrire(d + QStringLiteral("/ce1.cns"), "Lisez bien.\r\n");
        QByteArray texte;
        // The sentence is repeated until the text reaches at least 200 bytes.
        while (texte.size() < 200)
            texte += "Le chat dort sur la lune et le chien le regarde. ";
        essai::ecrire(d + QStringLiteral("/texte.txt"), texte);
        QByteArray themes;
        // Four lines of 12 entries each, a theme name and eleven words.
        for (int t = 0; t < 4; ++t) {
            themes += "  theme" + QByteArray::number(t);
            for (int m = 0; m < 11; ++m)
                themes += " mot" + QByteArray::number(t) + QByteArray::number(m);
            themes += " \r\n";
        }
        essai::ecrire(d + QStringLiteral("/liste.itr"), themes);

        auteur::MDIForm1 cadre;
        cadre.show();
        auteur::FenetreEnfant *fenetre = cadre.ouvrir_editeur(auteur::MDIForm1::Editeur(editeur));
        QVERIFY(fenetre);
        // The unsaved work, as the editor holds it.
        std::function<QStringList()> travail;
        if (auto *w = qobject_cast<auteur::FeuilleOutils *>(fenetre)) {
            auteur::MotsOutils &m = w->modele();
            QVERIFY(m.charger_texte(d + QStringLiteral("/texte.txt")));
            m.collecter(QStringLiteral("chat"));
            m.collecter(QStringLiteral("lune"));
            travail = [&m] { return m.mots(); };
        } else if (auto *w = qobject_cast<auteur::FormIntrus *>(fenetre)) {
            auteur::ListeIntrus &m = w->modele();
            QVERIFY(m.charger_liste(d + QStringLiteral("/liste.itr")));
            m.saisir(QStringLiteral("souris"));
            m.cmd_ajouter();
            // The stored themes 1 to 4 are included, so a change to any of them would show, not
            // only to the words on screen.
            travail = [&m] { return m.mots() + QStringList{m.slot(1), m.slot(2), m.slot(3), m.slot(4)}; };
        } else if (auto *w = qobject_cast<auteur::MotDiscr *>(fenetre)) {
            auteur::SeriesDiscrim &m = w->modele();
            m.saisir(0, QStringLiteral("chut"));
            travail = [&m] {
                QStringList l;
                for (int i = 0; i < 6; ++i)
                    l << m.boite(i);
                return l;
            };
        } else if (auto *w = qobject_cast<auteur::Feuille1 *>(fenetre)) {
            auteur::SerieQcm &m = w->modele();
            for (int i = 0; i < 5; ++i) {
                m.cmd_nouvelle();
                for (int c = 0; c < 5; ++c)
                    m.saisir(c, QStringLiteral("q%1 c%2").arg(i).arg(c));
                m.cmd_valider();
            }
            travail = [&m] {
                QStringList l;
                for (int r = 1; r <= m.nombre_questions(); ++r) {
                    // Each question row becomes one string, its fields joined with '|'.
                    const auteur::Question q = m.ligne(r);
                    l << QStringList(q.cbegin(), q.cend()).join(u'|');
                }
                return l;
            };
        } else if (auto *w = qobject_cast<auteur::Consignes *>(fenetre)) {
            auteur::ConsignesGroupe &m = w->modele();
            QVERIFY(m.choisir_groupe(QStringLiteral("ce1.qtx")));
            m.cmd_modifier();
            m.saisir(QStringLiteral("Lisez bien, puis répondez."));
            travail = [&m] { return QStringList{m.texte()}; };
        }
        // Empty only if the window matched none of the five editor types.
        QVERIFY(travail);
        const QStringList avant = travail();
        QVERIFY(!avant.isEmpty());
        // Snapshot of the folder before "Fin", compared after to show nothing was written.
        const QMap<QString, QByteArray> fichiers = contenu(d);
        QPushButton *fin = nullptr;
        for (QPushButton *b : fenetre->findChildren<QPushButton *>())
            if (b->text() == QLatin1String("Fin"))
                fin = b;
        QVERIFY(fin);

        // The box is a child of the window whose command opens it; that
        // window goes while the box is open.
        auto *ouvrant = new QWidget;
        ouvrant->setGeometry(100, 100, 300, 200);
        ouvrant->show();
        ouvrant->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(ouvrant));
        QString vue;
        bool enfant = false;
        // When the box opens, its text and parent are recorded and its parent is deleted, taking
        // the box, its child, with it before any answer.
        quand_ouvert<plateforme::BoiteMessage>([&](plateforme::BoiteMessage *b) {
            vue = b->texte->text();
            enfant = b->parentWidget() == ouvrant;
            delete ouvrant;
        });
        fin->click();
        // The frame closes an editor on the next turn of the event loop.
        QCoreApplication::processEvents();
        QCOMPARE(vue, plateforme::espaces_insecables(question));
        QVERIFY(enfant);
        // No modal box is left behind.
        QVERIFY(!QApplication::activeModalWidget());
        QCOMPARE(cadre.editeur_ouvert(auteur::MDIForm1::Editeur(editeur)), fenetre);
        QCOMPARE(cadre.zone()->subWindowList().size(), 2);
        QCOMPARE(travail(), avant);
        QCOMPARE(contenu(d), fichiers);

        // Closing the frame asks again; Non then lets it close.
        InteractionsFactices f;
        QVERIFY(cadre.close());
        // The journal holds just that one question: no message, no second question.
        QCOMPARE(f.journal, QStringList{QStringLiteral("question:") + question});
        // Puts the program folder back as it was before the redirection.
        plateforme::retablir_dossiers();
        auteur::remplacer_facteur_utilitaire(0);
    }
};

// Builds the application and runs every private slot in order, each _data slot supplying the rows
// of its namesake.
QTEST_MAIN(TestMdiForm1)
#include "tst_mdiform1.moc"
