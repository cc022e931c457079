// The text with errors on a real X display, with and without a window
// manager, opened as the program opens it (maximised over the screen) and
// clicked through the X server as the pupil clicks: at the middle of each
// wrong word where the layout drew it. Each click finds its word, once.
// The text boxes that show the text to be read, selected by a drag of the
// server's mouse, leave the X primary selection (what a middle click
// pastes) the text as written, without the word joiners that keep a
// reply's dash with its words on the screen. The incomplete sentence of a
// text headed by a title line, its lines ended by LF alone or by CR LF,
// played through the X server to its right answer; and a fable with
// " - " replies, each of its proposals holding a word on the screen.
#include "dialogues_factices.h"
#include "fichiers_essai.h"
#include "hasard_fixe.h"
#include "ecran_x11.h"
#include "textes_a_la_ligne.h"

#include "core/demarrage.h"
#include "core/etat.h"
#include "core/fenetres.h"
#include "core/hasard.h"
#include "core/segmentation.h"
#include "core/textes_interface.h"
#include "exercises/cadre/cadre.h"
#include "exercises/cadre/decoupage.h"
#include "exercises/reading/glouton.h"
#include "exercises/reading/phrase_incomplete.h"
#include "exercises/reading/wph_incompl.h"
#include "exercises/typing/fenetre_trous.h"
#include "exercises/typing/wrecons.h"
#include "platform/typographie.h"

#include <QClipboard>
#include <QFile>
#include <QFontMetricsF>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QProcess>
#include <QScreen>
#include <QTest>
#include <QWindow>

#include <memory>

namespace {

// A fresh state with `texte` as the current text, scaled to the X screen.
core::Etat &poser_texte(const QString &texte)
{
    core::reinitialiser_etat();
    core::textes_interface(core::etat());
    core::Etat &e = core::etat();
    e.texte_courant = core::preparer_texte(texte);
    e.facteur_echelle = core::calculer_facteur_echelle(QGuiApplication::primaryScreen()->size() * 15);
    return e;
}

// A drag of the X server's own mouse with its left button, from one point
// of the screen to another.
bool glisser_ecran(const QPoint &depart, const QPoint &arrivee)
{
    QProcess p;
    p.start(QStringLiteral("xdotool"),
            {QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(depart.x()),
             QString::number(depart.y()), QStringLiteral("mousedown"), QStringLiteral("1"), QStringLiteral("mousemove"),
             QStringLiteral("--sync"), QString::number(arrivee.x()), QString::number(arrivee.y()),
             QStringLiteral("mouseup"), QStringLiteral("1")});
    return p.waitForFinished(30000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

// A dialogue as a class types it, its replies opened by " - ".
const QString repliques_au_tiret = QStringLiteral(
    "Le renard lève la tête. - Que fais-tu là-haut ? - Je mange mon fromage. - Il a l'air bon, dis-moi. "
    "- Il est très bon, dit-il. - Aura-t-il encore du goût demain ? - Oui, sûrement. - Montre-le-moi, "
    "veux-tu ? - Non, je le garde pour moi, répond le corbeau. - Tant pis, dit le renard. - Chante-t-il "
    "bien, ton cousin ? - Très bien ! - Et toi ? - Un peu. - Alors chante ! - D'accord. - Le fromage "
    "tombe. - Ah ! - Trop tard, il est à moi. - Rends-le-moi ! - Non.");

} // namespace

class X11Glouton : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY2(!ecran_x11::cas().isEmpty(), "à lancer par sous_x11.sh"); }

    void clics_aux_places_dessinees_data()
    {
        QTest::addColumn<QString>("texte");
        QTest::addColumn<int>("anagrammes");
        QTest::addColumn<uint>("graine");
        const QString pluie = essai::texte_fourni(QStringLiteral("la_pluie.txt"));
        QTest::newRow("la pluie, anagrammes") << pluie << 1 << 3u;
        QTest::newRow("la pluie, lettres erronées") << pluie << 0 << 41u;
        QTest::newRow("le marché, anagrammes") << essai::texte_fourni(QStringLiteral("le_marche.txt")) << 1 << 17u;
        // Replies that open with a lone hyphen leave empty words in the
        // split: none is drawn, so every label the pupil sees has its word.
        for (uint graine : {5u, 8u, 13u})
            QTest::addRow("répliques au tiret, tirage %u", graine) << repliques_au_tiret << 1 << graine;
        // A short dialogue and a fable under a name's row of spaced hyphens:
        // ten words to find, played to the end.
        QTest::newRow("dialogue court, tirage 1000") << a_la_ligne::dialogue_court() << 0 << 1000u;
        QTest::newRow("fable sous 10 tirets, tirage 99991") << a_la_ligne::fable_a_remplir(10) << 1 << 99991u;
        // Palindromes ("elle", "non") and the "l" of "l’": each wrong word
        // differs from its word.
        QTest::newRow("kayak, anagrammes") << a_la_ligne::kayak_de_lena() << 1 << 1u;
        QTest::newRow("kayak, lettres erronées") << a_la_ligne::decale(a_la_ligne::kayak_de_lena(), 2) << 0 << 1u;
    }
    void clics_aux_places_dessinees()
    {
        QFETCH(QString, texte);
        QFETCH(int, anagrammes);
        QFETCH(uint, graine);
        core::Etat &e = poser_texte(texte);
        const QSize ecran = QGuiApplication::primaryScreen()->size();
        e.erreurs_anagrammes = int16_t(anagrammes);
        e.correction_erreurs = 0;
        HasardGraine hasard(graine);
        DialoguesFactices d;
        auto *w = new lecture::glouton;
        QPointer<lecture::glouton> garde(w);
        cadre::montrer_exercice(w);
        QVERIFY(QTest::qWaitForWindowExposed(w, ecran_x11::attente_ms));
        QTRY_VERIFY_WITH_TIMEOUT(w->windowHandle()->isExposed() && w->width() == ecran.width(), ecran_x11::attente_ms);
        lecture::TexteErreurs &r = w->regles();
        const int n = r.nombre_etiquettes();
        QCOMPARE(n, 10);
        QCOMPARE(w->places_points.size(), n);

        // Where the layout drew each wrong word: its place in points, its
        // caption in the text's font, on the screen.
        const double pt = w->logicalDpiY() / 72.0;
        const QFontMetricsF fm(w->surface->police, w->surface);
        for (int k = 0; k < n; ++k) {
            const QPointF milieu = w->places_points[k] * pt
                                   + QPointF(fm.horizontalAdvance(r.legende(k)) / 2, fm.height() / 2);
            const QPoint ecran_k = w->surface->mapToGlobal(milieu.toPoint());
            const QString mot = r.etiquette(k);
            QVERIFY2(w->Etiquette1[k]->text() != mot, qPrintable(QStringLiteral("« %1 » montré tel quel").arg(mot)));
            QVERIFY(ecran_x11::cliquer(ecran_k));
            // Every click counts a try: once it is counted, the click is in.
            QTRY_VERIFY_WITH_TIMEOUT(r.nombre_essais() == k + 1, ecran_x11::attente_ms);
            QVERIFY2(r.etat(k) == lecture::TexteErreurs::Etat::trouve,
                     qPrintable(QStringLiteral("« %1 » (%2) en (%3, %4) n'est pas trouvé")
                                    .arg(r.legende(k), mot).arg(ecran_k.x()).arg(ecran_k.y())));
            QCOMPARE(w->err_trouvee->text(), QString::number(k + 1));
            QCOMPARE(w->Etiquette1[k]->text(), mot);
        }
        QVERIFY(r.fini());
        // Every word found with one click each: the whole mark.
        QCOMPARE(r.trouvees(), n);
        QCOMPARE(r.note(), 10);
        w->fermer();
        QTRY_VERIFY_WITH_TIMEOUT(garde.isNull(), ecran_x11::attente_ms);
        core::remplacer_hasard(nullptr);
    }

    void selection_sans_liants_data()
    {
        QTest::addColumn<QString>("exercice");
        QTest::newRow("closure avant de commencer") << QStringLiteral("closure");
        QTest::newRow("reconstitution, lecture") << QStringLiteral("reconstitution");
    }
    void selection_sans_liants()
    {
        QFETCH(QString, exercice);
        core::Etat &e = poser_texte(repliques_au_tiret);
        const QSize ecran = QGuiApplication::primaryScreen()->size();
        e.tuteur_coche = false;
        DialoguesFactices d;
        cadre::FenetreExercice *w = nullptr;
        QPlainTextEdit *boite = nullptr;
        if (exercice == QStringLiteral("closure")) {
            auto *f = new saisie::newclosure;
            w = f;
            boite = f->Texte1;
        } else {
            auto *f = new saisie::Wrecons;
            w = f;
            boite = f->Texte;
        }
        // Gone after the row, failed or not: the next window is modal too.
        const std::unique_ptr<cadre::FenetreExercice> garde(w);
        cadre::montrer_exercice(w);
        QVERIFY(QTest::qWaitForWindowExposed(w, ecran_x11::attente_ms));
        QTRY_VERIFY_WITH_TIMEOUT(w->windowHandle()->isExposed() && w->width() == ecran.width(), ecran_x11::attente_ms);
        const QString montre = boite->toPlainText();
        QVERIFY(montre.contains(plateforme::liant));

        // From the dash of the first reply to the end of "Aura-t-il", over
        // the joiners of the replies between.
        const qsizetype debut = montre.lastIndexOf(u'-', montre.indexOf(QStringLiteral("Que fais")));
        const qsizetype fin = montre.indexOf(QStringLiteral("Aura-t-il")) + 9;
        QVERIFY(debut > 0 && fin > debut);
        auto point = [boite](qsizetype position) {
            QTextCursor c(boite->document());
            c.setPosition(int(position));
            const QRect r = boite->cursorRect(c);
            return boite->viewport()->mapToGlobal(QPoint(r.left() + 1, r.center().y()));
        };
        QClipboard *presse = QGuiApplication::clipboard();
        QVERIFY(presse->supportsSelection());
        presse->clear(QClipboard::Selection);
        QVERIFY(glisser_ecran(point(debut), point(fin)));
        QTRY_VERIFY_WITH_TIMEOUT(boite->textCursor().selectionEnd() == fin, ecran_x11::attente_ms);
        QCOMPARE(boite->textCursor().selectionStart(), int(debut));

        const qsizetype de = plateforme::place_sans_liants(montre, debut);
        const QString attendu = core::etat().texte_courant.mid(de, plateforme::place_sans_liants(montre, fin) - de);
        QVERIFY(attendu.contains(QStringLiteral(" - ")));
        // The selection is the X server's once the button is up.
        QTRY_VERIFY_WITH_TIMEOUT(!presse->text(QClipboard::Selection).isEmpty(), ecran_x11::attente_ms);
        QCOMPARE(presse->text(QClipboard::Selection), attendu);
    }

    // A fable with " - " replies, a header of dots and numbers to go on
    // with, played through the X server: on the screen, every proposal
    // box of every question holds a word; the pupil clicks the right one
    // where it is drawn, then "Suivante".
    void phrase_incomplete_sans_boite_vide()
    {
        core::Etat &e = poser_texte(a_la_ligne::fable_corbeau());
        e.fiche_eleve.notes[6] = 9; // the tutor stays off: eight proposals
        const QSize ecran = QGuiApplication::primaryScreen()->size();
        HasardGraine hasard(11);
        DialoguesFactices d;
        auto *w = new lecture::Wph_incompl;
        QPointer<lecture::Wph_incompl> garde(w);
        cadre::montrer_exercice(w);
        QVERIFY(QTest::qWaitForWindowExposed(w, ecran_x11::attente_ms));
        QTRY_VERIFY_WITH_TIMEOUT(w->windowHandle()->isExposed() && w->width() == ecran.width(), ecran_x11::attente_ms);
        auto sur_l_ecran = [](QWidget *x) { return QRect(x->mapToGlobal(QPoint(0, 0)), x->size()); };
        for (int q = 0; q < 6; ++q) {
            // The question as it stands now, on the screen.
            w->repaint();
            QCoreApplication::processEvents();
            QVERIFY(ecran_x11::encre(sur_l_ecran(w->question)) > 0);
            int juste = -1, montres = 0;
            for (int i = 0; i < w->rep.size(); ++i) {
                if (!w->rep[i]->isVisible())
                    continue;
                ++montres;
                QVERIFY2(ecran_x11::encre(sur_l_ecran(w->rep[i])) > 0,
                         qPrintable(QStringLiteral("question %1 : la proposition %2 est vide").arg(q + 1).arg(i)));
                if (w->rep[i]->text().trimmed() == w->regles().mot_juste())
                    juste = i;
            }
            QCOMPARE(montres, 8);
            QVERIFY(juste >= 0);
            QVERIFY(ecran_x11::cliquer(sur_l_ecran(w->rep[juste]).center()));
            QTRY_VERIFY_WITH_TIMEOUT(w->just->isVisible(), ecran_x11::attente_ms);
            QVERIFY(ecran_x11::cliquer(sur_l_ecran(w->suivante).center()));
            QTRY_VERIFY_WITH_TIMEOUT(!w->just->isVisible(), ecran_x11::attente_ms);
        }
        w->fermer();
        QTRY_VERIFY_WITH_TIMEOUT(garde.isNull(), ecran_x11::attente_ms);
        core::remplacer_hasard(nullptr);
    }

    // A title line without an end mark before the text: the question reads
    // the title and the first line apart, the hole on the title's last
    // word; the pupil clicks that word among the proposals where it is
    // drawn, and the whole sentence shows with its blank.
    void phrase_incomplete_titre_data()
    {
        QTest::addColumn<QString>("fin");
        QTest::newRow("CR LF") << QStringLiteral("\r\n");
        QTest::newRow("LF seul") << QStringLiteral("\n");
    }
    void phrase_incomplete_titre()
    {
        QFETCH(QString, fin);
        poser_texte(QStringLiteral("Les vacances") + fin
                    + QStringLiteral("Pendant les vacances, Léa est partie à la mer. Elle a nagé."));
        const QSize ecran = QGuiApplication::primaryScreen()->size();
        const QString phrase = QStringLiteral("Les vacances Pendant les vacances, Léa est partie à la mer.");
        const QStringList mots = cadre::lister_mots(phrase, cadre::VarianteMots::phrase_incomplete);
        const int rang = int(mots.indexOf(QStringLiteral("vacances")));
        // The first sentence, the word "vacances" of the title, then
        // distractors drawn all over the text.
        int tirage = 0;
        const double premiers[] = {0.0, (rang + 0.5) / (mots.size() - 1)};
        core::remplacer_hasard([&] {
            const int t = tirage++;
            return t < 2 ? premiers[t] : ((t * 37) % 101) / 101.0;
        });
        DialoguesFactices d;
        auto *w = new lecture::Wph_incompl;
        QPointer<lecture::Wph_incompl> garde(w);
        cadre::montrer_exercice(w);
        QVERIFY(QTest::qWaitForWindowExposed(w, ecran_x11::attente_ms));
        QTRY_VERIFY_WITH_TIMEOUT(w->windowHandle()->isExposed() && w->width() == ecran.width(), ecran_x11::attente_ms);
        QCOMPARE(w->question->text(), lecture::phrase_trouee(phrase, rang));
        int juste = -1;
        for (int i = 0; i < w->rep.size(); ++i)
            if (w->rep[i]->isVisible() && w->rep[i]->text().trimmed() == QStringLiteral("vacances"))
                juste = i;
        QVERIFY(juste >= 0);
        QVERIFY(ecran_x11::cliquer(w->rep[juste]->mapToGlobal(w->rep[juste]->rect().center())));
        QTRY_VERIFY_WITH_TIMEOUT(w->just->isVisible(), ecran_x11::attente_ms);
        QCOMPARE(w->question->text(), phrase);
        w->fermer();
        QTRY_VERIFY_WITH_TIMEOUT(garde.isNull(), ecran_x11::attente_ms);
        core::remplacer_hasard(nullptr);
    }
};

QTEST_MAIN(X11Glouton)
#include "x11_glouton.moc"
