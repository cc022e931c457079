// The alphabetical order and mixed-up text windows driven with the mouse:
// words and sentences dragged onto their places, penalties and the tutor's
// highlighting, corrections and the next series, the clocks' limit, the
// worksheet, and the end.
#include "dialogues_factices.h"
#include "tests/exercises/typing/outils_test.h"

#include "core/fenetres.h"
#include "core/horloge.h"
#include "core/inscriptions.h"
#include "core/lancer_exercice.h"
#include "core/textes_interface.h"
#include "exercises/cadre/dessin.h"
#include "exercises/cadre/glisser.h"
#include "exercises/reading/texte_melange.h"
#include "exercises/reading/wranger.h"
#include "platform/imprimante.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace lecture;

namespace {
// Fourteen words and a full stop; the ranking tests below draw twelve of them with `tirages`.
const QString fruits = QStringLiteral(
    "Zéro avion banane cerise datte figue goyave kiwi lime mangue noix olive poire pomme.");

// Turns each wanted index j into the draw (j - 0.5) / (n - 1), so the draw times n - 1 is j - 0.5.
// For example, j = 1 and n = 14 give 0.5 / 13. The indices are converted in the order given.
QList<double> tirages(const QList<int> &indices, int n)
{
    QList<double> t;
    for (int j : indices)
        t << (j - 0.5) / (n - 1);
    return t;
}

// A press on a control, a move and a release over another one.
void glisser_souris(QWidget *source, QWidget *cible)
{
    // All three events go to `source`, so the centre of `cible` is mapped to global coordinates
    // and back into `source`'s own. The release point can therefore lie outside `source`'s
    // rectangle.
    QTest::mousePress(source, Qt::LeftButton, {}, QPoint(3, 3));
    const QPoint sur = source->mapFromGlobal(cible->mapToGlobal(QPoint(cible->width() / 2, cible->height() / 2)));
    QTest::mouseMove(source, sur);
    QTest::mouseRelease(source, Qt::LeftButton, {}, sur);
}

// Returns the first visible label of `Etiquette1` showing `mot`, or nullptr if there is none. A
// placed word's label is hidden, so it is no longer found.
QLabel *etiquette(Wranger &w, const QString &mot)
{
    for (QLabel *l : w.Etiquette1)
        if (l->isVisible() && l->text() == mot)
            return l;
    return nullptr;
}
} // namespace

// `m_trace` records, in call order, the main-window and timer callbacks plus the tutor. `m_texte`
// is what `texte_affiche` returns. `m_dossier` holds the printed worksheet file.
class TestFenetresOrdreTexte : public QObject
{
    Q_OBJECT
    QStringList m_trace;
    QString m_texte;
    QTemporaryDir m_dossier;

private slots:
    // Runs before every test. It resets the shared state, switches to the manual clock so only
    // `avancer_horloge` moves time, routes the window hooks and the tutor into `m_trace`,
    // registers the reading exercises and sends printing to the temporary folder.
    void init()
    {
        core::reinitialiser_etat();
        core::textes_interface(core::etat());
        core::etat().police_ecran = QStringLiteral("Courier New");
        core::etat().fiche_eleve.notes[11] = 9;
        core::horloge_manuelle(true);
        m_trace.clear();
        core::fenetres().reafficher_fenetre_principale = [this] { m_trace << "principale"; };
        core::fenetres().activer_minuterie1 = [this](bool on) { m_trace << (on ? "minuterie" : "arret"); };
        core::fenetres().texte_affiche = [this] { return m_texte; };
        cadre::remplacer_tuteur([this] { m_trace << "tuteur"; });
        inscriptions::exercices_lecture();
        plateforme::remplacer_cible_impression(m_dossier.filePath(QStringLiteral("feuille.pdf")));
    }
    // Undoes the hooks, closes any exercise window still open and flushes the deferred deletions,
    // so no window or callback leaks into the next test.
    void cleanup()
    {
        core::horloge_manuelle(false);
        core::fenetres().texte_affiche = nullptr;
        cadre::remplacer_tuteur(nullptr);
        plateforme::remplacer_cible_impression(QString());
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *f = qobject_cast<cadre::FenetreExercice *>(w))
                f->fermer();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void inscrites()
    {
        QVERIFY(core::exercice_disponible(11));
        QVERIFY(core::exercice_disponible(15));
    }

    // Twelve draws over fourteen words fill the twelve label places.
    void ranger_a_la_souris()
    {
        m_texte = fruits;
        HasardFixe h(tirages({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, 14));
        DialoguesFactices d;
        auto *w = new Wranger;
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        // The design font stays.
        QCOMPARE(w->Etiquette1[0]->font().family(), QStringLiteral("Arial"));
        // An empty slot shows sixteen blanks; a refused drop leaves it that way.
        QCOMPARE(w->rang[0]->text(), QString(16, QLatin1Char(' ')));
        // A wrong drop costs a point.
        glisser_souris(etiquette(*w, "OLIVE"), w->rang[0]);
        QCOMPARE(w->ptspenalites->text(), QStringLiteral("1"));
        QVERIFY(w->faux->isVisible() && !w->just->isVisible());
        QCOMPARE(w->rang[0]->text(), QString(16, QLatin1Char(' ')));
        // The right one places the word.
        QLabel *avion = etiquette(*w, "AVION");
        glisser_souris(avion, w->rang[0]);
        QCOMPARE(w->rang[0]->text(), QStringLiteral("AVION"));
        QVERIFY(avion->isHidden());
        QVERIFY(w->just->isVisible() && !w->faux->isVisible());
        // A drop outside every slot does nothing.
        glisser_souris(etiquette(*w, "BANANE"), w->Commande1);
        QCOMPARE(w->regles().mots_places(), 1);
        // The clock shows the seconds with a leading blank.
        core::avancer_horloge(12);
        // With the manual clock, `tic` is called by hand to refresh the shown time.
        w->tic();
        QCOMPARE(w->duree->text(), QStringLiteral(" 12"));
        // Every word placed: the clock stops.
        for (int i = 1; i < 12; ++i) {
            // Drives the drag object directly, without mouse events, using the expected word for
            // each remaining slot.
            w->glisser->commencer(etiquette(*w, w->regles().attendus()[i]), QPoint());
            w->glisser->deposer(w->rang[i]);
        }
        QVERIFY(!w->Minuterie1->isActive());
        // 10 - 1 = 9.
        QTest::mouseClick(w->Commande1, Qt::LeftButton);
        // Closing records the mark and counts one more attempt for exercise 11.
        QCOMPARE(core::etat().fiche_eleve.notes[11], int16_t(9));
        QCOMPARE(core::etat().fiche_eleve.freq[11], int16_t(1));
        // Closing calls the main-window hook first, then the timer hook with true.
        QCOMPARE(m_trace, (QStringList{"principale", "minuterie"}));
    }

    // The earlier mark of exercise 11 is set to 3 before the window opens; with it, the wrong drop
    // below costs no point.
    void ranger_tuteur_et_places_abandonnees()
    {
        m_texte = QStringLiteral("Le chat dort et rêve.");
        core::etat().fiche_eleve.notes[11] = 3;
        // Four draws over a five-word text; the test checks four labels and four slots.
        HasardFixe h(tirages({1, 2, 3, 4}, 5));
        auto *w = new Wranger;
        w->show();
        // Four words, four slots; the other places stay hidden.
        int etiquettes = 0, rangs = 0;
        for (int k = 0; k < 12; ++k) {
            etiquettes += w->Etiquette1[k]->isVisible() ? 1 : 0;
            rangs += w->rang[k]->isVisible() ? 1 : 0;
        }
        QCOMPARE(etiquettes, 4);
        QCOMPARE(rangs, 4);
        // Tutor on: "RÊVE" on slot 0 highlights the words sorting before it.
        glisser_souris(etiquette(*w, "RÊVE"), w->rang[0]);
        QCOMPARE(w->ptspenalites->text(), QStringLiteral("0"));
        // The highlight colour given to the labels that sort before the dropped word.
        const QColor surligne(217, 239, 34);
        QCOMPARE(etiquette(*w, "CHAT")->palette().color(QPalette::Window), surligne);
        QCOMPARE(etiquette(*w, "DORT")->palette().color(QPalette::Window), surligne);
        QCOMPARE(etiquette(*w, "RÊVE")->palette().color(QPalette::Window), QColor(Qt::white));
        QVERIFY(!w->faux->isVisible() && !w->just->isVisible());
    }

    // One word is placed, then the clock passes the ten-minute limit.
    void ranger_dix_minutes()
    {
        m_texte = fruits;
        HasardFixe h(tirages({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, 14));
        QPointer<Wranger> w = new Wranger;
        w->show();
        glisser_souris(etiquette(*w, "AVION"), w->rang[0]);
        core::avancer_horloge(601);
        // The timeout is emitted by hand; the window then schedules its own deletion, which the
        // flush below carries out.
        emit w->Minuterie1->timeout({});
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(w.isNull());
        // Nothing is recorded for a timed-out window, and the timer hook is never called.
        QCOMPARE(core::etat().fiche_eleve.freq[11], int16_t(0));
        QCOMPARE(m_trace, QStringList{"principale"});
    }

    // Seven sentences; `nombre_elements` is set to 28 and the worksheet option is ticked before
    // the window opens.
    void melange_a_la_souris()
    {
        m_texte = QStringLiteral("Un. Deux. Trois. Quatre. Cinq. Six. Sept.");
        core::etat().nombre_elements = 28;
        core::etat().imp_exo_coche = true;
        // A single draw of 0.99 picks the series starting "Quatre."; the sixth label is the empty
        // green place.
        HasardFixe h({0.99});
        DialoguesFactices d;
        auto *w = new texte_melange;
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        QVERIFY(w->imp->isVisible());
        QCOMPARE(w->Etiquette1[0]->text(), QStringLiteral("Quatre."));
        QCOMPARE(w->Etiquette1[4]->text(), QStringLiteral("Cinq."));
        QVERIFY(w->Etiquette1[5]->isVisible() && w->Etiquette1[5]->text().isEmpty());
        // The places stand one under the other, the green one last.
        for (int p = 1; p <= 5; ++p)
            QVERIFY(w->Etiquette1[p]->y() > w->Etiquette1[p - 1]->y() + w->Etiquette1[p - 1]->height() - 1);

        // The worksheet prints the places as they stand, then its picture goes.
        QTest::mouseClick(w->imp, Qt::LeftButton);
        QVERIFY(!w->imp->isVisible());
        // The printer's text log shows the places as they stood when printing.
        QVERIFY(plateforme::imprimante().journal_texte().contains(QStringLiteral("Quatre")));

        // A failed correction.
        QTest::mouseClick(w->Commande2, Qt::LeftButton);
        QVERIFY(w->dessin1->isVisible() && !w->dessin2->isVisible());
        QVERIFY(!w->Commande2->isVisible());
        QCOMPARE(w->nessai->text(), QStringLiteral(" 1"));
        QCOMPARE(w->Etiquette1[0]->palette().color(QPalette::WindowText), cadre::couleur_palette(12));
        QCOMPARE(w->Etiquette1[4]->palette().color(QPalette::WindowText), QColor(0, 128, 0));
        // Drags through the empty place: Quatre to the green place, then
        // every sentence to its own place.
        glisser_souris(w->Etiquette1[0], w->Etiquette1[5]);
        QCOMPARE(w->Etiquette1[5]->text(), QStringLiteral("Quatre."));
        // Moving a sentence brings the correction button back.
        QVERIFY(w->Commande2->isVisible());
        // A drop on a full place does nothing.
        glisser_souris(w->Etiquette1[1], w->Etiquette1[2]);
        QCOMPARE(w->Etiquette1[1]->text(), QStringLiteral("Trois."));
        // Moves a sentence by calling the drag object directly; source and target are indices into
        // `Etiquette1`.
        auto deplacer = [&](int s, int t) {
            w->glisser->commencer(w->Etiquette1[s], QPoint());
            w->glisser->deposer(w->Etiquette1[t]);
        };
        deplacer(3, 0); // Un
        deplacer(2, 3); // Deux to 3
        QCOMPARE(w->Etiquette1[0]->text(), QStringLiteral("Un."));
        // Places now: Un, Trois, _, Deux, Cinq | Quatre.
        deplacer(1, 2); // Trois to 2
        deplacer(3, 1); // Deux to 1
        deplacer(5, 3); // Quatre to 3
        // The rules' series now matches the text order for all five places.
        for (int p = 0; p < 5; ++p)
            QCOMPARE(w->regles().texte(p), QStringList({"Un.", "Deux.", "Trois.", "Quatre.", "Cinq."})[p]);
        // Four seconds pass before the successful correction.
        core::avancer_horloge(4);
        w->tic();
        QTest::mouseClick(w->Commande2, Qt::LeftButton);
        QVERIFY(w->dessin2->isVisible());
        // Once the series is right, the green place is disabled and the colours return to black.
        QVERIFY(!w->Etiquette1[5]->isEnabled());
        QCOMPARE(w->Etiquette1[0]->palette().color(QPalette::WindowText), QColor(Qt::black));
        QVERIFY(w->encore->isVisible());
        // The green place takes nothing once the series is right.
        deplacer(0, 5);
        QCOMPARE(w->Etiquette1[0]->text(), QStringLiteral("Un."));

        // The next series holds only "Six." and "Sept.", so two places show and the green place is
        // enabled again.
        QTest::mouseClick(w->encore, Qt::LeftButton);
        QCOMPARE(w->Etiquette1[0]->text(), QStringLiteral("Six."));
        QVERIFY(w->Etiquette1[1]->isVisible() && !w->Etiquette1[2]->isVisible());
        QVERIFY(w->Etiquette1[5]->isEnabled());
        QVERIFY(!w->encore->isVisible() && w->Commande2->isVisible());

        // The end: mark 9, tutor off.
        QTest::mouseClick(w->Commande1, Qt::LeftButton);
        // The mark lands in slot 13 for this window, and one result waits to be saved.
        QCOMPARE(core::etat().fiche_eleve.notes[13], int16_t(9));
        QCOMPARE(core::etat().resultats_en_attente, int16_t(1));
        QCOMPARE(m_trace, QStringList{"principale"});
    }

    // A single-sentence text is refused at launch, with the message shown below.
    void melange_refus_et_dix_minutes()
    {
        m_texte = QStringLiteral("Une seule phrase.");
        poser_texte(m_texte);
        DialoguesFactices d;
        // `lancer_exercice` returns false and no window opens.
        QVERIFY(!core::lancer_exercice(15));
        QCOMPARE(d.journal, QStringList{"boite:Il faut au moins deux phrases!"});

        m_texte = QStringLiteral("Un. Deux.");
        // The worksheet option keeps its reset value here, so the print button stays hidden.
        HasardFixe h({0.0});
        QPointer<texte_melange> w = new texte_melange;
        w->show();
        QVERIFY(!w->imp->isVisible());
        // As in the ranking window, passing ten minutes closes the window without recording any
        // attempt or pending result.
        core::avancer_horloge(601);
        emit w->Minuterie1->timeout({});
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(w.isNull());
        QCOMPARE(core::etat().fiche_eleve.freq[13], int16_t(0));
        QCOMPARE(core::etat().resultats_en_attente, int16_t(0));
        QCOMPARE(m_trace, QStringList{"principale"});
    }
};

// Builds the application and runs each private slot in turn, with `init` before and `cleanup`
// after every test.
QTEST_MAIN(TestFenetresOrdreTexte)
#include "tst_fenetres_ordre_texte.moc"
