// What every exercise window shares: the run's clock with its end of time,
// the window base (closing guard, keys, protected text, help, timers held
// while a dialog is open, the end) and the palette colours.
#include "dialogues_factices.h"

#include "core/etat.h"
#include "core/fenetres.h"
#include "core/horloge.h"
#include "core/segmentation.h"
#include "core/textes_interface.h"
#include "exercises/cadre/dessin.h"
#include "exercises/cadre/fenetre_exercice.h"
#include "exercises/cadre/horloge_exercice.h"

#include <QAction>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

namespace {

// A small exercise window: a protected text in the middle, one timer.
class FenetreEssai : public cadre::FenetreExercice
{
public:
    FenetreEssai() : FenetreExercice(7, 660)
    {
        texte = new QPlainTextEdit(this);
        texte->setPlainText(QStringLiteral("Le chat dort."));
        proteger_texte(texte);
        apercevoir_touches(texte);
        remplir_milieu(texte);
        horloge = minuterie(1000, [this] { ++tics; });
    }
    QPlainTextEdit *texte;
    QTimer *horloge;
    int tics = 0;
    QList<bool> changements;

protected:
    void dialogue_change(bool ouvert) override { changements << ouvert; }
};

void tic(QTimer *t) { QVERIFY(QMetaObject::invokeMethod(t, "timeout", Qt::DirectConnection)); }

} // namespace

class TestFenetreExercice : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        core::reinitialiser_etat();
        core::textes_interface(core::etat());
        core::horloge_manuelle(true);
        core::fenetres() = core::Fenetres();
    }
    void cleanup()
    {
        core::horloge_manuelle(false);
        cadre::remplacer_aide_exercice(nullptr);
    }

    // The clock counts from the start, keeps the value of its last tick and
    // says when the time is over (more than the limit, not at it).
    void horloge()
    {
        cadre::HorlogeExercice h;
        core::avancer_horloge(50);
        QCOMPARE(h.lire(), 0); // not started: nothing read
        h.demarrer();
        core::avancer_horloge(1900);
        QVERIFY(!h.tic(1900));
        QCOMPARE(h.secondes(), 1900);
        core::avancer_horloge(5);
        QCOMPARE(h.secondes(), 1900); // no tick, no change
        QVERIFY(h.tic(1900));
        QCOMPARE(h.secondes(), 1905);
        h.remettre();
        QCOMPARE(h.secondes(), 0);
        h.au_moins_une_seconde();
        QCOMPARE(h.secondes(), 1);
        h.au_moins_une_seconde();
        QCOMPARE(h.secondes(), 1);
    }

    // Rounds of one run: the seconds of a round done are carried over; a
    // round begun again drops what it had counted; the time-out resets all.
    void horloge_manches()
    {
        cadre::HorlogeExercice h;
        h.demarrer();
        core::avancer_horloge(40);
        QCOMPARE(h.lire(), int64_t(40));
        h.reporter();
        core::avancer_horloge(30); // between rounds: not counted
        h.relancer();
        core::avancer_horloge(25);
        QCOMPARE(h.lire(), int64_t(65));
        QCOMPARE(h.reportees(), int64_t(40));
        h.relancer(); // the round begun again: its 25 s are dropped
        core::avancer_horloge(10);
        QCOMPARE(h.lire(), int64_t(50));
        QVERIFY(!h.tic(50));
        core::avancer_horloge(1);
        QVERIFY(h.tic(50));
        h.remettre();
        QCOMPARE(h.secondes(), int64_t(0));
        QCOMPARE(h.reportees(), int64_t(0));
        h.demarrer();
        core::avancer_horloge(5);
        QCOMPARE(h.lire(), int64_t(5));
    }

    // A piece with line feeds: each further line one line lower, back at the
    // given column; the column after the last line comes back.
    void surface_ecrire()
    {
        cadre::SurfaceTexte s(nullptr);
        s.police = QFont(QStringLiteral("Arial"));
        s.police.setPointSizeF(12);
        const QFontMetricsF fm(s.police, &s);
        double y = 10;
        const double x = s.ecrire(QStringLiteral("le\n\nchat"), 30, y, 6, 20, 2);
        QCOMPARE(s.morceaux.size(), 2); // the empty line draws nothing
        QCOMPARE(s.morceaux[0].texte, QStringLiteral("le"));
        QCOMPARE(s.morceaux[0].position, QPointF(60, 20));
        QCOMPARE(s.morceaux[1].texte, QStringLiteral("chat"));
        QCOMPARE(s.morceaux[1].position, QPointF(12, 100));
        QCOMPARE(y, 50.0);
        QCOMPARE(x, 6 + fm.horizontalAdvance(QStringLiteral("chat")) / 2);
        double y2 = 0;
        QCOMPARE(s.ecrire(QString(), 7, y2, 0, 20, 2), 7.0);
        QCOMPARE(y2, 0.0);
    }

    // The line rule of the texts laid out word by word, on the tokens of a
    // text as the program splits it, in a fixed-pitch font whose characters
    // are one point wide: where the lines break when every word, and every
    // other token of more than two characters, is tested against the limit
    // (the cloze's rule). Each line as drawn, its blanks kept.
    void a_la_ligne_data()
    {
        QTest::addColumn<QString>("texte");
        QTest::addColumn<double>("limite");
        QTest::addColumn<double>("bord"); // where what the pupil sees ends
        QTest::addColumn<QStringList>("lignes");
        QTest::newRow("mots sans rien qui les lie")
            << QStringLiteral("le chat dort sur le lit") << 10.0 << 30.0
            << QStringList{QStringLiteral("le chat "), QStringLiteral("dort sur "), QStringLiteral("le lit")};
        QTest::newRow("l' avec le mot qui le suit")
            << QStringLiteral("des phrases dans l'ordre") << 20.0 << 30.0
            << QStringList{QStringLiteral("des phrases dans "), QStringLiteral("l' ordre")};
        QTest::newRow("l’ avec le mot qui le suit")
            << QStringLiteral("des phrases dans l\u2019ordre") << 20.0 << 30.0
            << QStringList{QStringLiteral("des phrases dans "), QStringLiteral("l\u2019ordre")};
        QTest::newRow("[ avec le mot qui le suit")
            << QStringLiteral("sous le roi [Louis XIV]") << 16.0 << 30.0
            << QStringList{QStringLiteral("sous le roi "), QStringLiteral("[Louis XIV]")};
        QTest::newRow("» qui tient sur la ligne de son mot")
            << QStringLiteral("il dit « oui » et part") << 14.0 << 30.0
            << QStringList{QStringLiteral("il dit « oui » "), QStringLiteral("et part")};
        QTest::newRow("» qui passe la limite, avec son mot")
            << QStringLiteral("il dit « oui » et part") << 13.0 << 30.0
            << QStringList{QStringLiteral("il dit "), QStringLiteral("« oui » et "), QStringLiteral("part")};
        QTest::newRow(": « coupé entre ses deux marques")
            << QStringLiteral("il dit : « oui »") << 13.0 << 30.0
            << QStringList{QStringLiteral("il dit : "), QStringLiteral("« oui »")};
        // A point is not tested against the limit: it may stand past it, as
        // far as what the pupil sees; past that, its word goes with it.
        // A straight quote opens after a blank, right before its word, and
        // closes right after its word.
        QTest::newRow("\" ouvrant avec le mot qui le suit")
            << QStringLiteral("il dit : \"oui\" et part") << 12.0 << 30.0
            << QStringList{QStringLiteral("il dit : "), QStringLiteral("\"oui\" et "), QStringLiteral("part")};
        QTest::newRow("\" fermant avec le mot qui le précède")
            << QStringLiteral("il dit \"oui\" et part") << 11.0 << 11.5
            << QStringList{QStringLiteral("il dit "), QStringLiteral("\"oui\" et "), QStringLiteral("part")};
        QTest::newRow("“ ouvrant, ” fermant")
            << QStringLiteral("il dit “oui” et part") << 9.0 << 30.0
            << QStringList{QStringLiteral("il dit "), QStringLiteral("“oui” et "), QStringLiteral("part")};
        QTest::newRow("‘ ouvrant avec le mot qui le suit")
            << QStringLiteral("il dit \u2018oui\u2019 et part") << 9.0 << 30.0
            << QStringList{QStringLiteral("il dit "), QStringLiteral("\u2018oui\u2019 et "), QStringLiteral("part")};
        // After a closing mark, opening marks with a blank between them go
        // on together with their word; the closing mark stays on its line.
        QTest::newRow("» puis « ( avec le mot qui les suit")
            << QStringLiteral("il dit « oui ! » « (non) » et part") << 20.0 << 30.0
            << QStringList{QStringLiteral("il dit « oui ! » "), QStringLiteral("« (non) » et part")};
        // Opening marks with a blank between them go on with their word; the
        // blank before them stays on the line.
        QTest::newRow("« ( avec le mot qui les suit")
            << QStringLiteral("il dit « (oui) » et part") << 12.0 << 30.0
            << QStringList{QStringLiteral("il dit "), QStringLiteral("« (oui) » et "), QStringLiteral("part")};
        // What no line can hold breaks between its tokens, each word within
        // the limit, rather than running past the edge.
        QTest::newRow("l' en file plus longue qu'une ligne")
            << QStringLiteral("dit l'l'l'l'l'l'l'ami") << 10.0 << 12.0
            << QStringList{QStringLiteral("dit l' l' "), QStringLiteral("l' l' l' "), QStringLiteral("l' l' ami")};
        QTest::newRow("« en file plus longue qu'une ligne")
            << (QStringLiteral("dit : ") + QString(14, QChar(0x00AB)) + QStringLiteral("oui")) << 10.0 << 12.0
            << QStringList{QStringLiteral("dit : "), QString(10, QChar(0x00AB)), QString(4, QChar(0x00AB)) + QStringLiteral("oui")};
        QTest::newRow("« et blancs en file plus longue qu'une ligne")
            << (QStringLiteral("dit") + QStringLiteral(" «").repeated(7) + QStringLiteral(" oui")) << 10.0 << 12.0
            << QStringList{QStringLiteral("dit « « « "), QStringLiteral("« « « « "), QStringLiteral("oui")};
        // A mark that goes with no other word is tested alone: past what the
        // pupil sees, it starts the next line.
        QTest::newRow("tiret seul après le bord")
            << QStringLiteral("il crie —Viens vite") << 8.0 << 8.5
            << QStringList{QStringLiteral("il crie "), QStringLiteral("—Viens "), QStringLiteral("vite")};
        QTest::newRow("point après la limite, avant le bord")
            << QStringLiteral("le chat dort. Il rêve") << 12.0 << 30.0
            << QStringList{QStringLiteral("le chat dort. "), QStringLiteral("Il rêve")};
        QTest::newRow("point après le bord")
            << QStringLiteral("le chat dort. Il rêve") << 12.0 << 12.5
            << QStringList{QStringLiteral("le chat "), QStringLiteral("dort. Il "), QStringLiteral("rêve")};
        // A row of marks that ends a paragraph is cut as within it, its
        // line feed after it; the mark before the row stays with its word,
        // and the row starts on that line, filling it. No line holds fewer
        // than three of its marks.
        QTest::newRow("points en fin de paragraphe")
            << (QStringLiteral("Nom : ") + QString(30, u'.') + QStringLiteral("\r\nFin.")) << 10.0 << 12.0
            << QStringList{QStringLiteral("Nom : ") + QString(4, u'.'), QString(10, u'.'), QString(10, u'.'),
                           QString(6, u'.'), QStringLiteral("Fin.")};
        QTest::newRow("points en fin de paragraphe, trois au moins sur une ligne")
            << (QStringLiteral("Nom : ") + QString(25, u'.') + QStringLiteral("\r\nFin.")) << 10.0 << 12.0
            << QStringList{QStringLiteral("Nom : ") + QString(4, u'.'), QString(10, u'.'), QString(8, u'.'),
                           QString(3, u'.'), QStringLiteral("Fin.")};
        QTest::newRow("points dans la phrase")
            << (QStringLiteral("Nom : ") + QString(16, u'.') + QStringLiteral(" Fin.")) << 10.0 << 12.0
            << QStringList{QStringLiteral("Nom : ") + QString(4, u'.'), QString(9, u'.'),
                           QString(3, u'.') + QStringLiteral(" Fin.")};
        QTest::newRow("« en fin de paragraphe")
            << (QStringLiteral("Nom : ") + QString(14, QChar(0x00AB)) + QStringLiteral("\r\nFin.")) << 10.0 << 12.0
            << QStringList{QStringLiteral("Nom : ") + QString(4, QChar(0x00AB)), QString(10, QChar(0x00AB)),
                           QStringLiteral("Fin.")};
        QTest::newRow("étoiles et blancs en fin de paragraphe")
            << (QStringLiteral("Nom :") + QStringLiteral(" *").repeated(8) + QStringLiteral("\r\nFin.")) << 10.0 << 12.0
            << QStringList{QStringLiteral("Nom : * * "), QStringLiteral("* * * * * "), QStringLiteral("*"),
                           QStringLiteral("Fin.")};
        // A row that makes a paragraph of its own starts at the margin and
        // is cut where the limit comes.
        QTest::newRow("points entre deux sauts de ligne")
            << (QStringLiteral("Fin.\r\n") + QString(25, u'.') + QStringLiteral("\r\nSuite.")) << 10.0 << 12.0
            << QStringList{QStringLiteral("Fin."), QString(10, u'.'), QString(10, u'.'), QString(5, u'.'),
                           QStringLiteral("Suite.")};
        // A hyphen that joins two words stays with the word before it: the
        // line breaks after it, or the word goes on whole; no line starts
        // with "-je".
        QTest::newRow("dis-je, tiret après le bord")
            << QStringLiteral("bonjour, te dis-je. Oui") << 15.0 << 15.0
            << QStringList{QStringLiteral("bonjour, te "), QStringLiteral("dis-je. Oui")};
        QTest::newRow("aura-t-il, coupé après un trait d'union")
            << QStringLiteral("Que mangera-t-il ce soir") << 11.0 << 11.0
            << QStringList{QStringLiteral("Que "), QStringLiteral("mangera-t-"), QStringLiteral("il ce soir")};
        QTest::newRow("dis‐je, trait d'union U+2010")
            << QStringLiteral("bonjour, te dis\u2010je. Oui") << 15.0 << 15.0
            << QStringList{QStringLiteral("bonjour, te "), QStringLiteral("dis\u2010je. Oui")};
        QTest::newRow("sers-toi entre guillemets")
            << QStringLiteral("« Tiens, sers-toi. »") << 13.0 << 13.5
            << QStringList{QStringLiteral("« Tiens, "), QStringLiteral("sers-toi. »")};
        // A hyphen joins only two letters: spaced, it is a dash. A row of
        // dashes to write on breaks as any row of marks; a dash after a
        // blank goes to the next line with the words it opens.
        QTest::newRow("tirets espacés à remplir")
            << QStringLiteral("Nom : - - - - - - - - - - - fin") << 10.0 << 12.0
            << QStringList{QStringLiteral("Nom : - - "), QStringLiteral("- - - - - "), QStringLiteral("- - - "),
                           QStringLiteral("- fin")};
        QTest::newRow("réplique - dans le paragraphe")
            << QStringLiteral("te dis-je. - Marc : oui") << 16.0 << 20.0
            << QStringList{QStringLiteral("te dis-je. "), QStringLiteral("- Marc : oui")};
        QTest::newRow("réplique — dans le paragraphe")
            << QStringLiteral("contente ? » — Te voilà !") << 16.0 << 20.0
            << QStringList{QStringLiteral("contente ? » "), QStringLiteral("— Te voilà !")};
        QTest::newRow("réplique – dans le paragraphe")
            << QStringLiteral("Oui, dit-il. – Non !") << 17.0 << 20.0
            << QStringList{QStringLiteral("Oui, dit-il. "), QStringLiteral("– Non !")};
        // A row of marks on a line narrower than three of them: a mark a
        // line, nothing looked at before the row.
        QTest::newRow("deux points sur une ligne d'une marque")
            << QStringLiteral("..") << 1.0 << 1.0 << QStringList{QStringLiteral("."), QStringLiteral(".")};
        // A paragraph's line feed and its opening mark: nothing of the next
        // paragraph at the end of a line.
        QTest::newRow("tiret en tête de paragraphe")
            << QStringLiteral("il part.\r\n— Viens !") << 10.0 << 12.0
            << QStringList{QStringLiteral("il part."), QStringLiteral("— Viens !")};
    }
    void a_la_ligne()
    {
        QFETCH(QString, texte);
        QFETCH(double, limite);
        QFETCH(double, bord);
        QFETCH(QStringList, lignes);
        QFont police(QStringLiteral("Liberation Mono"));
        police.setPixelSize(20);
        const QFontMetricsF fm(police);
        const double pt = fm.horizontalAdvance(QLatin1Char('x'));
        const QString sans_sauts = QString(texte).remove(QStringLiteral("\r\n"));
        QCOMPARE(fm.horizontalAdvance(sans_sauts), sans_sauts.size() * pt); // fixed pitch: « » ’ [ too
        const QStringList elements = core::decouper_texte(texte, 1).elements;
        QVector<cadre::JetonLigne> jetons;
        for (const QString &t : elements) {
            const double w = fm.horizontalAdvance(t) / pt;
            jetons.append({t, w, w, t.size() > 2, false});
        }
        const cadre::LignesTexte regle{0, limite, bord, true};
        // Each piece after the first starts a line, and so does what comes
        // after a line feed within a piece.
        QStringList disposees{QString()};
        double x = 0;
        for (int i = 0; i < jetons.size(); ++i) {
            const QStringList pieces = cadre::decouper_jeton(jetons, i, x, regle, fm, pt);
            for (int p = 0; p < pieces.size(); ++p) {
                if (p > 0) {
                    disposees << QString();
                    x = 0;
                }
                const QStringList parties = pieces[p].split(u'\n');
                for (int q = 0; q < parties.size(); ++q) {
                    if (q > 0) {
                        disposees << QString();
                        x = 0;
                    }
                    disposees.last() += parties[q];
                    x += fm.horizontalAdvance(parties[q]) / pt;
                }
            }
        }
        QCOMPARE(disposees, lignes);
        // Every line within what the pupil sees, its blanks at its end aside,
        // and none starts with the hyphen of a joined word.
        for (const QString &l : std::as_const(disposees)) {
            QVERIFY2(fm.horizontalAdvance(QString(l).remove(QRegularExpression(QStringLiteral("\\s+$")))) / pt <= bord,
                     qPrintable(l));
            QVERIFY2(!(l.size() > 1 && l[0] == u'-' && l[1].isLetter()), qPrintable(l));
        }
    }

    // Escape and the window manager's close leave the window open; fermer()
    // closes it and it is deleted afterwards.
    void garde_de_fermeture()
    {
        QPointer<FenetreEssai> w = new FenetreEssai;
        cadre::montrer_exercice(w);
        QTest::keyClick(w, Qt::Key_Escape);
        QVERIFY(!w->close());
        QVERIFY(w->isVisible());
        w->horloge->start();
        w->fermer();
        QVERIFY(!w->isVisible());
        QVERIFY(!w->horloge->isActive());
        QTRY_VERIFY(w.isNull());
    }

    // Keys typed in a previewed control go to the window first, which
    // swallows them by default.
    void touches_avalees()
    {
        FenetreEssai w;
        w.texte->setReadOnly(false);
        w.texte->clear();
        QKeyEvent a(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
        QApplication::sendEvent(w.texte, &a);
        QVERIFY(w.texte->toPlainText().isEmpty());
        w.fermer();
    }

    // A right click on the protected text shows "Texte protégé!"; a left
    // click is the text's own.
    void texte_protege()
    {
        DialoguesFactices d;
        FenetreEssai w;
        w.resize(400, 300);
        w.show();
        QTest::mousePress(w.texte->viewport(), Qt::RightButton);
        QTest::mousePress(w.texte->viewport(), Qt::LeftButton);
        QCOMPARE(d.journal, QStringList({QStringLiteral("message:") + core::etat().txt_texte_protege}));
        QCOMPARE(d.images, QList<core::ImageMessage>({core::ImageMessage::danger}));
        w.fermer();
    }

    // The help entry shows the exercise's own help window; while it is open
    // the window's timers do nothing, and the window learns of it once.
    void aide_et_minuteries()
    {
        FenetreEssai w;
        int numero = 0;
        cadre::remplacer_aide_exercice([&](int n, QWidget *) {
            numero = n;
            QVERIFY(w.dialogue_ouvert());
            tic(w.horloge);
            w.avec_dialogue([&] { tic(w.horloge); }); // nested: still held
        });
        QCOMPARE(w.aide->text(), core::etat().txt_aide);
        w.aide->trigger();
        QCOMPARE(numero, 7);
        QCOMPARE(w.tics, 0);
        QCOMPARE(w.changements, QList<bool>({true, false}));
        QVERIFY(!w.dialogue_ouvert());
        tic(w.horloge);
        QCOMPARE(w.tics, 1);
        w.fermer();
    }

    // The end: NON leaves the window as it was; OUI runs the rule and closes.
    void terminer()
    {
        DialoguesFactices d;
        d.reponses_oui_non << 0 << 1;
        QPointer<FenetreEssai> w = new FenetreEssai;
        cadre::montrer_exercice(w);
        int replis = 0;
        cadre::RegleFin regle;
        regle.replier = [&] {
            ++replis;
            QVERIFY(w->dialogue_ouvert());
            QVERIFY(w->fin_en_cours());
            QVERIFY(!w->terminer(regle)); // a second press while it runs does nothing
        };
        QVERIFY(!w->terminer(regle));
        QVERIFY(w->isVisible());
        QCOMPARE(replis, 0);
        QVERIFY(w->terminer(regle));
        QCOMPARE(replis, 1);
        QTRY_VERIFY(w.isNull());
    }

    // The bottom strip is docked, full width, its height in twips times the factor.
    void bande_du_bas()
    {
        FenetreEssai w;
        w.resize(800, 600);
        w.show();
        QCOMPARE(w.Picture1->geometry(), QRect(0, 600 - 44, 800, 44));
        QCOMPARE(w.texte->geometry().bottom(), 600 - 44 - 1);
        QCOMPARE(w.texte->geometry().top(), w.barre->sizeHint().height());
        w.fermer();
    }

    void palette_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<QColor>("couleur");
        QTest::newRow("0 noir") << 0 << QColor(0, 0, 0);
        QTest::newRow("2 vert") << 2 << QColor(0, 128, 0);
        QTest::newRow("4 rouge") << 4 << QColor(128, 0, 0);
        QTest::newRow("6 olive") << 6 << QColor(128, 128, 0);
        QTest::newRow("10 vert clair") << 10 << QColor(0, 255, 0);
        QTest::newRow("12 rouge clair") << 12 << QColor(255, 0, 0);
        QTest::newRow("14 jaune") << 14 << QColor(255, 255, 0);
        QTest::newRow("15 blanc") << 15 << QColor(255, 255, 255);
        QTest::newRow("hors palette") << 16 << QColor(0, 0, 0);
    }
    void palette()
    {
        QFETCH(int, n);
        QFETCH(QColor, couleur);
        QCOMPARE(cadre::couleur_palette(n), couleur);
    }
};

QTEST_MAIN(TestFenetreExercice)
#include "tst_fenetre_exercice.moc"
