// The three windows over their rules: what the pupil sees and does with the
// mouse, driven with scripted draws and the manual clock.
#include "dialogues_factices.h"
#include "fichiers_essai.h"
#include "hasard_fixe.h"
#include "outils_lecture.h"
#include "textes_a_la_ligne.h"

#include "core/demarrage.h"
#include "core/fenetres.h"
#include "core/horloge.h"
#include "core/segmentation.h"
#include "core/textes_interface.h"
#include "exercises/reading/glouton.h"
#include "exercises/reading/wflash.h"
#include "exercises/reading/wvitesse.h"
#include "platform/ecran.h"

#include <QFile>
#include <QFontMetricsF>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <stdexcept>

namespace {
// A dialogue whose replies open with " - " inside their paragraph, among
// words joined by their hyphens.
const QString texte_repliques = QStringLiteral(
    "Le renard lève la tête. Que fais-tu là-haut ? - Je mange mon fromage. - Il a l'air bon, "
    "dis-moi. - Il est très bon, dit-il. - Aura-t-il encore du goût demain ? - Oui, sûrement. "
    "- Montre-le-moi, veux-tu ? - Non, je le garde pour moi, répond le corbeau. - Tant pis, "
    "dit le renard. Chante-t-il bien, ton cousin ? - Très bien ! - Et toi, chantes-tu ? - Un "
    "peu, dit-il. - Alors chante, je t'en prie ! - D'accord, écoute-moi.");

const QString texte_court = QStringLiteral(
    "Le petit chat gris dort sur le lit.\r\nLa chambre est calme et les enfants jouent dehors.\r\n"
    "Plus tard, ils rentrent pour goûter avec leur grand-mère qui prépare des crêpes.");

void tic(QTimer *t) { QVERIFY(QMetaObject::invokeMethod(t, "timeout", Qt::DirectConnection)); }

// Presses with the left button at the middle of characters [p, p + 1) of
// the shown text.
void appuyer_sur(QPlainTextEdit *t, int p)
{
    QTextCursor c(t->document());
    c.setPosition(p);
    const QRect r = t->cursorRect(c);
    QTest::mouseClick(t->viewport(), Qt::LeftButton, {}, QPoint(r.x() + 2, r.center().y()));
}
} // namespace

class TstFenetresLecture : public QObject
{
    Q_OBJECT
    TemoinsExercice m_temoins;

private slots:
    void init()
    {
        m_temoins.installer();
    }
    void cleanup()
    {
        plateforme::remplacer_taille_ecran_twips(QSize());
        lecture::remplacer_attente_flash(nullptr);
        m_temoins.retirer();
    }

    // A press on the asked word in the shown text (line feeds only) is
    // judged on the CR LF text; ten presses, then the end records the run.
    // The word joiners that keep a reply's dash with its words are no
    // characters of the text.
    void vitesse_run_a_la_souris_data()
    {
        QTest::addColumn<QString>("texte");
        QTest::newRow("texte court") << texte_court;
        QTest::newRow("répliques au tiret")
            << QStringLiteral("Oui, dit-il. - Non. – Si. - Bon. – Va. - Viens !\r\n") + texte_court;
    }
    void vitesse_run_a_la_souris()
    {
        QFETCH(QString, texte);
        DialoguesFactices d;
        poser_texte(texte);
        HasardFixe h({0.3});
        auto *w = new lecture::Wvitesse;
        QPointer<lecture::Wvitesse> garde(w);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        QVERIFY(!w->Texte1->isEnabled());
        QTest::mouseClick(w->Command1, Qt::LeftButton);
        QVERIFY(w->Texte1->isEnabled());
        QVERIFY(w->quest->isVisible());
        QVERIFY(w->Command1->isHidden());
        const QString mot = w->regles().mot_demande();
        QCOMPARE(w->quest->text(), " " + mot + " ");
        const QString affiche = w->Texte1->toPlainText();
        QVERIFY(!affiche.contains(u'\r'));
        QCOMPARE(affiche.count(QChar(0x2060)), texte.count(QStringLiteral(" - ")) + texte.count(QStringLiteral(" – ")));
        // A word after the first line break: the positions differ by one;
        // or after a word joiner, which the text does not hold.
        const int apres = int(affiche.contains(QChar(0x2060)) ? affiche.indexOf(QChar(0x2060)) : affiche.indexOf(u'\n'));
        const QRegularExpression re_mot(QStringLiteral("\\b%1\\b").arg(mot));
        const int ou = int(affiche.indexOf(re_mot, apres));
        // The same word in the text: the first after the first line break,
        // or after the first dash.
        const int dans_le_texte =
            int(texte.indexOf(re_mot, texte.contains(QStringLiteral(" - ")) ? texte.indexOf(QStringLiteral(" - "))
                                                                           : texte.indexOf(u'\n')));
        QVERIFY(ou > 0);
        for (int k = 0; k < 10; ++k) {
            core::avancer_horloge(3);
            tic(w->Minuterie1);
            appuyer_sur(w->Texte1, ou + 1);
            QCOMPARE(w->score->text(), QString::number(k + 1));
            // What the press took is the text around the word pressed.
            QCOMPARE(w->selection->text(), lecture::LectureRapide::fenetre_appui(texte, dans_le_texte + 1));
        }
        QVERIFY(w->quest->isHidden());
        QVERIFY(!w->Minuterie1->isActive());
        QCOMPARE(w->duree->text(), QStringLiteral("30"));
        // A right press shows no selection and puts the caret back to 0.
        QCOMPARE(w->Texte1->textCursor().position(), 0);
        QTest::mouseClick(w->Commande1, Qt::LeftButton);
        QCOMPARE(core::etat().resultats_en_attente, int16_t(1));
        QCOMPARE(core::etat().fiche_eleve.notes[core::R_LECTURE_RAPIDE], int16_t(10));
        QVERIFY(!m_temoins.minuterie);
        QTRY_VERIFY(garde.isNull());
    }

    // A run played to its end with the tutor on, on a shipped text in the
    // window of a 1280 x 1024 screen: while the tutor speaks, the text area
    // is white, no letter of the text left anywhere.
    void vitesse_texte_couvert_sous_le_tuteur()
    {
        core::Etat &e = core::etat();
        e.texte_courant = core::preparer_texte(essai::texte_fourni(QStringLiteral("la_pluie.txt")));
        e.facteur_echelle = core::calculer_facteur_echelle(QSize(1280, 1024) * 15);
        e.tuteur_coche = true;
        DialoguesFactices d;
        HasardFixe h({0.3});
        auto *w = new lecture::Wvitesse;
        QPointer<lecture::Wvitesse> garde(w);
        w->show();
        w->resize(1280, 1024);
        QVERIFY(QTest::qWaitForWindowExposed(w));
        QTest::mouseClick(w->Command1, Qt::LeftButton);
        for (int k = 0; k < 10; ++k) {
            core::avancer_horloge(3);
            tic(w->Minuterie1);
            appuyer_sur(w->Texte1, 3 * k);
        }
        QVERIFY(w->quest->isHidden());
        QImage vue;
        cadre::remplacer_tuteur([&] { vue = w->Texte1->grab().toImage(); });
        QTest::mouseClick(w->Commande1, Qt::LeftButton);
        QVERIFY(!vue.isNull());
        QVERIFY(vue.width() > 1000);
        for (int y = 0; y < vue.height(); ++y)
            for (int x = 0; x < vue.width(); ++x)
                if (vue.pixelColor(x, y) != QColor(Qt::white))
                    QFAIL(qPrintable(QStringLiteral("(%1, %2) n'est pas blanc sur %3 x %4")
                                         .arg(x).arg(y).arg(vue.width()).arg(vue.height())));
        QTRY_VERIFY(garde.isNull());
    }

    // The wrong words clicked as the pupil clicks them: at the middle of
    // each one where the layout drew it on the text, the click going to
    // whatever the window has at that place, in a window as wide as a
    // 1280 x 1024 screen. Each click finds its word, once.
    void glouton_clics_aux_places_dessinees_data()
    {
        QTest::addColumn<QString>("texte");
        QTest::addColumn<int>("anagrammes");
        QTest::addColumn<uint>("graine");
        for (const char *f : {"la_pluie.txt", "le_marche.txt", "la_cabane.txt", "le_chat_et_la_pelote.txt"})
            for (int a : {1, 0})
                for (uint g : {3u, 41u})
                    QTest::addRow("%s, %s, tirage %u", f, a ? "anagrammes" : "lettres", g)
                        << essai::texte_fourni(QString::fromLatin1(f)) << a << g;
        // Replies that open with " - " inside their paragraph: a hyphen
        // alone has an empty word on each side, which the draws pass over.
        for (int a : {1, 0})
            for (uint g : {1u, 2u, 5u})
                QTest::addRow("répliques au tiret, %s, tirage %u", a ? "anagrammes" : "lettres", g)
                    << texte_repliques << a << g;
        // A short dialogue and a fable under a row of spaced hyphens, whose
        // empty words used to push the draw past the end of the text before
        // its tenth word: ten words to find, in every draw.
        for (int a : {1, 0})
            for (uint g : {7u, 1000u, 99991u, 3000000000u}) {
                QTest::addRow("dialogue court, %s, tirage %u", a ? "anagrammes" : "lettres", g)
                    << a_la_ligne::dialogue_court() << a << g;
                QTest::addRow("fable sous 40 tirets, %s, tirage %u", a ? "anagrammes" : "lettres", g)
                    << a_la_ligne::fable_a_remplir(40) << a << g;
            }
    }
    void glouton_clics_aux_places_dessinees()
    {
        QFETCH(QString, texte);
        QFETCH(int, anagrammes);
        QFETCH(uint, graine);
        core::Etat &e = core::etat();
        e.texte_courant = core::preparer_texte(texte);
        e.facteur_echelle = core::calculer_facteur_echelle(QSize(1280, 1024) * 15);
        e.erreurs_anagrammes = int16_t(anagrammes);
        e.correction_erreurs = 0;
        HasardGraine hasard(graine);
        DialoguesFactices d;
        auto *w = new lecture::glouton;
        QPointer<lecture::glouton> garde(w);
        w->show();
        w->resize(1280, 1024);
        QVERIFY(QTest::qWaitForWindowExposed(w));
        lecture::TexteErreurs &r = w->regles();
        const int n = r.nombre_etiquettes();
        QCOMPARE(n, 10);
        QCOMPARE(w->Etiquette8->text(), QStringLiteral("/10"));
        QCOMPARE(w->places_points.size(), n);

        // Where the layout drew each wrong word: its place in points, its
        // caption in the text's font.
        const double pt = w->logicalDpiY() / 72.0;
        const QFontMetricsF fm(w->surface->police, w->surface);
        QVector<QPoint> milieux;
        for (int k = 0; k < n; ++k) {
            const QPointF coin = w->places_points[k] * pt;
            const QPointF milieu = coin + QPointF(fm.horizontalAdvance(r.legende(k)) / 2, fm.height() / 2);
            milieux << w->surface->mapTo(w, milieu.toPoint());
        }
        // Every label has a word to find: no draw takes the empty word on
        // either side of a hyphen alone.
        for (int k = 0; k < n; ++k) {
            QVERIFY2(!r.etiquette(k).isEmpty(), qPrintable(QStringLiteral("étiquette %1 sans mot").arg(k)));
            QVERIFY(w->Etiquette1[k]->isVisible());
        }
        int trouves = 0;
        for (int k = 0; k < n; ++k) {
            const QString mot = r.etiquette(k);
            QTest::mouseClick(w->windowHandle(), Qt::LeftButton, {}, milieux[k]);
            QVERIFY2(r.etat(k) == lecture::TexteErreurs::Etat::trouve,
                     qPrintable(QStringLiteral("« %1 » (%2) en (%3, %4) n'est pas trouvé")
                                    .arg(r.legende(k), mot).arg(milieux[k].x()).arg(milieux[k].y())));
            ++trouves;
            QCOMPARE(w->err_trouvee->text(), QString::number(trouves));
            QCOMPARE(w->aff_nessais->text(), QString::number(trouves));
            QCOMPARE(w->Etiquette1[k]->text(), mot);
        }
        QVERIFY(r.fini());
        QVERIFY(w->Dessin1->isVisible());
        // Found with one click each: the whole mark.
        QCOMPARE(trouves, n);
        QCOMPARE(r.note(), 10);
        // Clicked again, a found word is found no second time.
        int k0 = 0;
        while (r.etat(k0) != lecture::TexteErreurs::Etat::trouve)
            ++k0;
        QTest::mouseClick(w->windowHandle(), Qt::LeftButton, {}, milieux[k0]);
        QCOMPARE(w->err_trouvee->text(), QString::number(trouves));
        w->fermer();
        core::remplacer_hasard(nullptr);
    }

    // A right-button press is refused with the message; keys do nothing.
    void vitesse_texte_protege()
    {
        DialoguesFactices d;
        poser_texte(texte_court);
        lecture::Wvitesse w;
        w.show();
        QTest::mouseClick(w.Command1, Qt::LeftButton);
        QTest::mouseClick(w.Texte1->viewport(), Qt::RightButton, {}, QPoint(5, 5));
        QCOMPARE(d.journal.value(0), "message:" + core::etat().txt_texte_protege);
        QCOMPARE(w.regles().nombre_clics(), 0);
        QTest::mouseDClick(w.Texte1->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(d.journal.last(), "message:" + core::etat().txt_il_faut_faire_un_clic);
    }

    // The clock waits while "Texte protégé!" is open: the time-out comes
    // at the first tick after it.
    void vitesse_temps_depasse_sous_le_message()
    {
        struct Message : DialoguesFactices {
            lecture::Wvitesse *w = nullptr;
            bool vivante = false;
            void message(const QString &t, core::ImageMessage i, bool g) override
            {
                core::avancer_horloge(700);
                tic(w->Minuterie1);
                vivante = w->isVisible();
                DialoguesFactices::message(t, i, g);
            }
        } d;
        poser_texte(texte_court);
        auto *w = new lecture::Wvitesse;
        QPointer<lecture::Wvitesse> garde(w);
        d.w = w;
        w->show();
        QTest::mouseClick(w->Command1, Qt::LeftButton);
        QTest::mouseClick(w->Texte1->viewport(), Qt::MiddleButton, {}, QPoint(5, 5));
        QVERIFY(d.vivante);
        QCOMPARE(w->duree->text(), QStringLiteral("0"));
        tic(w->Minuterie1);
        QTRY_VERIFY(garde.isNull());
    }

    // A text with no word of three letters: the window refuses to run.
    void vitesse_sans_mot()
    {
        DialoguesFactices d;
        poser_texte(QStringLiteral("Il a vu le ou la."));
        lecture::ouvrir_wvitesse();
        QCOMPARE(d.journal.size(), 1);
        QVERIFY(d.journal.first().startsWith(QStringLiteral("message:Ce texte ne contient aucun mot")));
        for (QWidget *t : QApplication::topLevelWidgets())
            QVERIFY(!qobject_cast<lecture::Wvitesse *>(t) || !t->isVisible());
    }

    // A text of marks alone has no word to ask: "Commencer" says so and
    // returns, the run does not start, and the window can still be left.
    // The word draw is bounded here so that a draw that never ends fails.
    void vitesse_commencer_sans_mot_data()
    {
        QTest::addColumn<QString>("texte");
        QTest::newRow("1 700 «") << QString(1699, QChar(0x00AB)) + u'.';
        QTest::newRow("850 « et blancs") << QStringLiteral("\u00AB ").repeated(849) + u'.';
        QTest::newRow("mots de deux lettres") << QStringLiteral("Il a vu le ou la.");
    }
    void vitesse_commencer_sans_mot()
    {
        QFETCH(QString, texte);
        struct TirageBorne {
            int tirages = 0;
            TirageBorne()
            {
                core::remplacer_hasard([this] {
                    if (++tirages > 100000)
                        throw std::runtime_error("le tirage du mot ne finit pas");
                    return 0.5;
                });
            }
            ~TirageBorne() { core::remplacer_hasard(nullptr); }
        } tirage;
        DialoguesFactices d;
        poser_texte(texte);
        lecture::Wvitesse w;
        w.show();
        QTest::mouseClick(w.Command1, Qt::LeftButton);
        QCOMPARE(d.journal, QStringList{QStringLiteral("message:Ce texte ne contient aucun mot d'au moins trois lettres!")});
        QVERIFY(!w.regles().demarre());
        QVERIFY(!w.Minuterie1->isActive());
        QVERIFY(!w.quest->isVisible());
        QVERIFY(w.Commande1->isVisible());
    }

    // The time-out never closes the window under its end question: the
    // clock skips its ticks while the question is open, and drops the run
    // at its first tick after NON.
    void vitesse_temps_depasse_sous_la_question()
    {
        DialoguesFactices d;
        poser_texte(texte_court);
        auto *w = new lecture::Wvitesse;
        QPointer<lecture::Wvitesse> garde(w);
        w->show();
        QTest::mouseClick(w->Command1, Qt::LeftButton);
        core::avancer_horloge(601);
        struct Question : DialoguesFactices {
            lecture::Wvitesse *w = nullptr;
            bool vivante = false;
            int oui_non(const QString &q, bool c) override
            {
                // The clock ticks while the question is open.
                tic(w->Minuterie1);
                vivante = w->isVisible();
                DialoguesFactices::oui_non(q, c);
                return 0;
            }
        } q;
        q.w = w;
        w->terminer_run();
        QVERIFY(q.vivante);
        QVERIFY(w->isVisible());
        tic(w->Minuterie1);
        QTRY_VERIFY(garde.isNull());
        QCOMPARE(core::etat().resultats_en_attente, int16_t(0));
    }

    // The flash shows the word for its whole time (the wait is asked with
    // it on screen), then the stars; a click made during the flash waits and
    // is judged afterwards.
    void flash_clic_pendant_le_flash()
    {
        poser_texte(texte_de_jetons(81));
        HasardFixe h({0.3, 0.0});
        lecture::Wflash w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QList<double> attentes;
        QString vu;
        lecture::remplacer_attente_flash([&](double s) {
            attentes << s;
            vu = w.flash->text();
            // The pupil clicks the right proposal while the word is shown.
            const QPoint c = w.Etiquette1[0]->rect().center();
            QCoreApplication::postEvent(w.Etiquette1[0], new QMouseEvent(QEvent::MouseButtonPress, c,
                w.Etiquette1[0]->mapToGlobal(c), Qt::LeftButton, Qt::LeftButton, {}));
            QCoreApplication::postEvent(w.Etiquette1[0], new QMouseEvent(QEvent::MouseButtonRelease, c,
                w.Etiquette1[0]->mapToGlobal(c), Qt::LeftButton, Qt::NoButton, {}));
        });
        QTest::mouseClick(w.flash, Qt::LeftButton);
        QCOMPARE(attentes, QList<double>{0.5});
        QCOMPARE(vu, w.Etiquette1[0]->text());
        QCOMPARE(w.flash->text(), QStringLiteral("*****************"));
        QVERIFY(w.Image2->isVisible());
        QVERIFY(w.Image1->isHidden());
        QCOMPARE(w.nessais->text(), QStringLiteral("0"));
        QCoreApplication::processEvents();
        QCOMPARE(w.nessais->text(), QStringLiteral("1"));
        QCOMPARE(w.flashscore->text(), QStringLiteral("1"));
        QVERIFY(w.Image4->isVisible());
        QVERIFY(w.Image1->isVisible());
        // Next flash 0.35 s; the tortoise sets one second.
        lecture::remplacer_attente_flash([&](double s) { attentes << s; });
        QTest::mouseClick(w.Image6, Qt::LeftButton);
        QVERIFY(w.Option2->isChecked());
        QTest::keyClick(&w, Qt::Key_Space);
        QCOMPARE(attentes.last(), 1.0);
    }

    // On the screens of a school, the window maximised over the screen, at
    // the opening, after a flash, after a wrong answer and after a right
    // one: every picture shown is drawn whole where the pupil sees it,
    // within its strip or area of the window and within the screen.
    void flash_images_entieres_data()
    {
        QTest::addColumn<QSize>("ecran");
        for (const QSize ecran : {QSize(800, 600), QSize(1024, 768), QSize(1280, 1024)})
            QTest::addRow("%dx%d", ecran.width(), ecran.height()) << ecran;
    }
    void flash_images_entieres()
    {
        QFETCH(QSize, ecran);
        plateforme::remplacer_taille_ecran_twips(ecran * 15);
        core::etat().facteur_echelle = core::calculer_facteur_echelle(ecran * 15);
        poser_texte(texte_de_jetons(81));
        HasardFixe h({0.3, 0.0}); // proposal 0 flashed every time
        lecture::remplacer_attente_flash([](double) {});
        lecture::Wflash w;
        w.setGeometry(QRect(QPoint(0, 0), ecran));
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QCOMPARE(w.geometry(), QRect(QPoint(0, 0), ecran));

        QStringList fautes;
        auto regarder = [&](const QString &etape) {
            regarder_images_flash(fautes, etape, &w, w.pos(), QRect(QPoint(0, 0), ecran));
        };
        regarder(QStringLiteral("à l'ouverture"));
        QTest::keyClick(&w, Qt::Key_Space);
        QVERIFY(w.Image2->isVisible());
        regarder(QStringLiteral("après un éclair"));
        QTest::mouseClick(w.Etiquette1[1], Qt::LeftButton);
        QVERIFY(w.Image3->isVisible());
        regarder(QStringLiteral("après une erreur"));
        QTest::mouseClick(w.flash, Qt::LeftButton);
        QTest::mouseClick(w.Etiquette1[0], Qt::LeftButton);
        QVERIFY(w.Image4->isVisible());
        regarder(QStringLiteral("après une bonne réponse"));
        QVERIFY2(fautes.isEmpty(), qPrintable(fautes.join(u'\n')));
    }

    // Ten words found, the stars and hands out of play, the end records.
    void flash_jusqu_au_bout()
    {
        DialoguesFactices d;
        poser_texte(texte_de_jetons(81));
        HasardFixe h({0.3, 0.0});
        lecture::remplacer_attente_flash([](double) {});
        auto *w = new lecture::Wflash;
        QPointer<lecture::Wflash> garde(w);
        w->show();
        for (int k = 0; k < 10; ++k) {
            QTest::mouseClick(w->flash, Qt::LeftButton);
            QTest::mouseClick(w->Etiquette1[k], Qt::LeftButton);
        }
        QCOMPARE(w->flashscore->text(), QStringLiteral("10"));
        QVERIFY(w->flash->isHidden());
        QVERIFY(w->Image1->isHidden() && w->Image2->isHidden());
        QVERIFY(!w->Etiquette1[3]->isEnabled());
        QTest::keyClick(w, Qt::Key_Space);
        QVERIFY(w->Image2->isHidden());
        QTest::mouseClick(w->Finflash, Qt::LeftButton);
        QCOMPARE(core::etat().fiche_eleve.notes[core::R_MOTS_ECLAIRS], int16_t(10));
        QCOMPARE(core::etat().resultats_en_attente, int16_t(1));
        QVERIFY(m_temoins.minuterie);
        QTRY_VERIFY(garde.isNull());
    }

    // The text drawn with its wrong words on labels: the first word of the
    // text at x = 7 points, each click on a label one try (not two), a
    // click on the text one try, the smiling robot once all are found.
    void glouton_a_la_souris()
    {
        DialoguesFactices d;
        core::etat().erreurs_anagrammes = 1;
        poser_texte(texte_court.left(texte_court.indexOf(QStringLiteral("Plus"))));
        HasardFixe h({0.0});
        auto *w = new lecture::glouton;
        QPointer<lecture::glouton> garde(w);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        lecture::TexteErreurs &r = w->regles();
        QCOMPARE(w->Etiquette8->text(), QStringLiteral("/5"));
        QCOMPARE(w->Label1->text(), core::etat().txt_anagrammes);
        QCOMPARE(r.choisis().first(), 0);
        QCOMPARE(w->places_points.first().x(), 7.0);
        QCOMPARE(w->Etiquette1[0]->text(), r.legende(0));
        QVERIFY(w->Etiquette1[4]->isVisible());
        QTest::mouseClick(w->surface, Qt::LeftButton, {}, QPoint(5, w->surface->height() - 5));
        QCOMPARE(w->aff_nessais->text(), QStringLiteral("1"));
        core::avancer_horloge(40);
        tic(w->Minuterie2);
        QCOMPARE(w->duree->text(), QStringLiteral("40"));
        for (int k = 0; k < 5; ++k) {
            const QString mot = r.etiquette(k);
            QTest::mouseClick(w->Etiquette1[k], Qt::LeftButton);
            QCOMPARE(w->Etiquette1[k]->text(), mot);
        }
        QCOMPARE(w->aff_nessais->text(), QStringLiteral("6"));
        QCOMPARE(w->err_trouvee->text(), QStringLiteral("5"));
        QVERIFY(w->Dessin1->isVisible());
        QVERIFY(!w->Minuterie2->isActive());
        // A complete five-word run counts with fewer than 8 tries.
        QTest::mouseClick(w->Commande1, Qt::LeftButton);
        QCOMPARE(d.journal, QStringList{"oui_non:" + core::etat().txt_veux_tu_vraiment_quitter});
        QCOMPARE(core::etat().resultats_en_attente, int16_t(1));
        QCOMPARE(core::etat().fiche_eleve.notes[core::R_TEXTE_A_CORRIGER], int16_t(10));
        QTRY_VERIFY(garde.isNull());
    }

    // Each wrong word reads as the text around it: drawn in the text's face
    // and on its line's baseline. The rows its letters take on the screen
    // are those the word takes drawn in the text's font where its line runs,
    // on the three screens, wrong forms of both kinds.
    void glouton_mots_dans_la_police_du_texte_data()
    {
        QTest::addColumn<QSize>("ecran");
        QTest::addColumn<int>("anagrammes");
        for (QSize s : {QSize(800, 600), QSize(1024, 768), QSize(1280, 1024)})
            for (int a : {1, 0})
                QTest::addRow("%d x %d, %s", s.width(), s.height(), a ? "anagrammes" : "lettres")
                    << s << a;
    }
    void glouton_mots_dans_la_police_du_texte()
    {
        QFETCH(QSize, ecran);
        QFETCH(int, anagrammes);
        plateforme::remplacer_taille_ecran_twips(ecran * 15);
        core::Etat &e = core::etat();
        e.facteur_echelle = core::calculer_facteur_echelle(ecran * 15);
        e.erreurs_anagrammes = int16_t(anagrammes);
        e.texte_courant = core::preparer_texte(essai::texte_fourni(QStringLiteral("la_pluie.txt")));
        DialoguesFactices d;
        HasardGraine hasard(5);
        lecture::glouton w;
        w.show();
        w.resize(ecran);
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        const lecture::TexteErreurs &r = w.regles();
        const double pt = w.logicalDpiY() / 72.0;
        const QFont police = w.surface->police;
        const QFontMetricsF fm(police, w.surface);
        // The rows of a picture that hold ink: the first and the last.
        auto rangees = [](const QImage &im) {
            int haut = -1, bas = -1;
            for (int y = 0; y < im.height(); ++y)
                for (int x = 0; x < im.width(); ++x)
                    if (qGray(im.pixel(x, y)) < 160) {
                        if (haut < 0)
                            haut = y;
                        bas = y;
                        break;
                    }
            return qMakePair(haut, bas);
        };
        QCOMPARE(w.places_points.size(), r.nombre_etiquettes());
        for (int k = 0; k < r.nombre_etiquettes(); ++k) {
            QLabel *l = w.Etiquette1[k];
            QVERIFY(l->isVisible());
            QCOMPARE(QFontInfo(l->font()).family(), QFontInfo(police).family());
            QCOMPARE(l->font().pointSizeF(), police.pointSizeF());
            // The word as the surface draws its text: the line's top is 0.3
            // points below the label's place.
            const QPointF ligne = (w.places_points[k] + QPointF(0, 0.3)) * pt;
            QImage attendu(l->size(), QImage::Format_RGB32);
            attendu.fill(Qt::white);
            {
                QPainter p(&attendu);
                p.setFont(police);
                p.setPen(Qt::black);
                p.drawText(QPointF(0, ligne.y() - l->y() + fm.ascent()), r.legende(k));
            }
            const auto vu = rangees(l->grab().toImage());
            const auto dessine = rangees(attendu);
            QVERIFY(vu.first >= 0);
            QVERIFY2(vu == dessine, qPrintable(QStringLiteral("« %1 » : lignes %2 à %3 au lieu de %4 à %5")
                                                   .arg(r.legende(k))
                                                   .arg(vu.first).arg(vu.second)
                                                   .arg(dessine.first).arg(dessine.second)));
            // Whole within its label.
            QVERIFY(dessine.second < l->height());
            QVERIFY(fm.horizontalAdvance(r.legende(k)) <= l->width());
        }
    }

    // A text too short for its step gives fewer wrong words than labels:
    // the labels without a word are not shown, and each shown one stands on
    // the text where its word is, none over another.
    void glouton_etiquettes_sans_mot_data()
    {
        QTest::addColumn<QString>("texte");
        QTest::addColumn<double>("tirage"); // the first word: 0 picks token 0, 0.99 token 8
        QTest::addColumn<int>("mots");
        // Twenty tokens or fewer: a step of 0, one word.
        QTest::newRow("une phrase") << QStringLiteral("Le chat dort sur le lit.") << 0.0 << 1;
        // A word, then marks alone.
        QTest::newRow("presque pas de mots")
            << QStringLiteral("Nom : ") + QString(200, u'.') + QStringLiteral("\r\n") << 0.0 << 1;
        // The first word past the end: no word at all.
        QTest::newRow("aucun mot") << QStringLiteral("Nom : ") + QString(200, u'.') << 0.99 << 0;
        // Sixty-one tokens from index 8: nine words of ten.
        QStringList mots;
        for (int i = 0; i < 31; ++i)
            mots << QStringLiteral("mot%1").arg(i);
        QTest::newRow("neuf sur dix") << mots.join(u' ') << 0.99 << 9;
    }
    void glouton_etiquettes_sans_mot()
    {
        QFETCH(QString, texte);
        QFETCH(double, tirage);
        QFETCH(int, mots);
        DialoguesFactices d;
        poser_texte(texte);
        HasardFixe h({tirage});
        lecture::glouton w;
        w.show();
        w.resize(1024, 768);
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        const lecture::TexteErreurs &r = w.regles();
        int montrees = 0;
        QList<QRect> places;
        for (int k = 0; k <= r.derniere_etiquette(); ++k) {
            QLabel *l = w.Etiquette1[k];
            QCOMPARE(l->isVisible(), !r.etiquette(k).isEmpty());
            if (!l->isVisible())
                continue;
            ++montrees;
            QVERIFY(!l->text().isEmpty());
            QCOMPARE(l->geometry().topLeft(), (w.places_points[k] * w.logicalDpiY() / 72.0).toPoint());
            // None over another on its line.
            for (const QRect &autre : std::as_const(places))
                QVERIFY(autre.top() != l->y() || autre.right() < l->x() || l->geometry().right() < autre.x());
            places << l->geometry();
        }
        QCOMPARE(montrees, mots);
    }

    // With correction on, a wrong correction shows the word in light red;
    // the end never starts while the correction question is open.
    void glouton_correction()
    {
        struct Correction : DialoguesFactices {
            lecture::glouton *w = nullptr;
            bool vivante = false;
            QString saisie(const QString &invite) override
            {
                core::avancer_horloge(1700);
                tic(w->Minuterie2);
                vivante = w->isVisible() && !w->fin_en_cours();
                DialoguesFactices::saisie(invite);
                return QStringLiteral("Faux");
            }
        } d;
        core::etat().correction_erreurs = 1;
        poser_texte(texte_court.left(texte_court.indexOf(QStringLiteral("Plus"))));
        HasardFixe h({0.0});
        lecture::glouton w;
        d.w = &w;
        w.show();
        QTest::mouseClick(w.Etiquette1[1], Qt::LeftButton);
        QVERIFY(d.vivante);
        QCOMPARE(d.journal, QStringList{"saisie:" + core::etat().txt_quelle_correction_proposes_tu});
        QCOMPARE(w.Etiquette1[1]->text(), w.regles().legende(1));
        QCOMPARE(w.regles().etat(1), lecture::TexteErreurs::Etat::mal_corrige);
        QCOMPARE(w.Etiquette1[1]->palette().color(QPalette::WindowText), cadre::couleur_palette(12));
        QCOMPARE(w.err_trouvee->text(), QStringLiteral("0"));
    }
};

QTEST_MAIN(TstFenetresLecture)
#include "tst_fenetres_lecture.moc"
