// The windows of the memory games, their end windows and the quiz, driven
// as a pupil would: the deal from the text, the personal list or the
// teacher's pictures; the end windows' phrases, headings and blinking;
// a quiz chosen, answered to its end and recorded, a refused series.
#include "dialogues_factices.h"
#include "ecrans_essai.h"
#include "fichiers_essai.h"
#include "hasard_fixe.h"
#include "ponctuation_lignes.h"
#include "textes_a_la_ligne.h"

#include "core/demarrage.h"
#include "core/etat.h"
#include "core/fenetres.h"
#include "core/hasard.h"
#include "core/inscriptions.h"
#include "core/textes_interface.h"
#include "exercises/cadre/dessin.h"
#include "exercises/lists_games/fin_partie.h"
#include "exercises/lists_games/qcm.h"
#include "exercises/lists_games/wmemory.h"
#include "platform/cp1252.h"
#include "platform/ecran.h"
#include "platform/taille_qui_tient.h"
#include "platform/typographie.h"

#include <QDir>
#include <QImage>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextLayout>
#include <QTest>
#include <QTimer>

#include <cmath>

using namespace jeux;

namespace {

template <class T>
T *fenetre_ouverte()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *t = qobject_cast<T *>(w); t && t->isVisible())
            return t;
    return nullptr;
}

QByteArray serie(int n)
{
    QByteArray o;
    for (int k = 1; k <= n; ++k) {
        const QByteArray s = QByteArray::number(k);
        o += "Question " + s + "\r\nJuste " + s + "\r\nFaux " + s + "a\r\nFaux " + s + "b\r\nFaux " + s + "c\r\n";
    }
    return o;
}

// Where a wrapped label draws its plain text: laid out in its contents, as
// its paint does; a run that cannot be broken reaches past the right edge.
QRect texte_dessine(const QLabel *l)
{
    if (auto *e = dynamic_cast<const plateforme::EtiquetteCoupee *>(l))
        return e->rectangle_texte().toAlignedRect();
    const QRect zone = l->contentsRect().adjusted(l->margin(), l->margin(), -l->margin(), -l->margin());
    return l->fontMetrics().boundingRect(zone, int(l->alignment()) | Qt::TextWordWrap, l->text());
}

// The columns of the label's picture, from its contents' right edge leftwards,
// in which its text colour shows: 0 when the text stops before that edge.
int encre_au_bord(QLabel *l)
{
    const QImage vue = l->grab().toImage();
    const QRect c = l->contentsRect();
    const QColor fond = vue.pixelColor(c.left(), c.bottom()); // no text there: top or middle aligned
    int colonnes = 0;
    for (int x = c.right(); x >= c.left(); --x) {
        bool encre = false;
        for (int y = c.top(); y <= c.bottom() && !encre; ++y) {
            const QColor p = vue.pixelColor(x, y);
            encre = qGray(p.rgb()) < qGray(fond.rgb()) - 100;
        }
        if (!encre)
            break;
        ++colonnes;
    }
    return colonnes;
}

} // namespace

class TestFenetresJeux : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dossier;
    QStringList m_trace;

private slots:
    void init()
    {
        core::reinitialiser_etat();
        core::textes_interface(core::etat());
        core::Etat &e = core::etat();
        e.police_ecran = QStringLiteral("Arial");
        e.dossier_programme = m_dossier.path() + QStringLiteral("/");
        e.groupe_courant = QStringLiteral("cp.qtx");
        e.nom_texte_courant = QStringLiteral("loup.txt");
        m_trace.clear();
        core::fenetres().reafficher_fenetre_principale = [this] { m_trace << "principale"; };
        core::fenetres().activer_minuterie1 = [this](bool on) { m_trace << (on ? "minuterie" : "arret"); };
        remplacer_mesure_largeur([](const QString &) { return 100.0; });
    }
    void cleanup()
    {
        plateforme::remplacer_taille_ecran_twips(QSize());
        remplacer_mesure_largeur(nullptr);
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *f = qobject_cast<cadre::FenetreExercice *>(w))
                f->fermer();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // ---- end windows ----

    void phrases_et_titres_data()
    {
        QTest::addColumn<int>("genre");
        QTest::addColumn<QString>("premiere");
        QTest::addColumn<QString>("derniere");
        QTest::addColumn<QString>("titre");
        QTest::newRow("joueur_g") << int(GenreFin::joueur_g) << "C'est normal, tu as une mémoire d'éléphant! "
                                  << "Tu as le droit d'être fier car me battre est un exploit!"
                                  << "Bravo Lou ! Tu as gagné !";
        QTest::newRow("ordi_gagne") << int(GenreFin::ordi_gagne) << "C'est normal, j'ai une mémoire infaillible! "
                                    << "Muscle ta mémoire, fais un memory en solitaire!" << "J'ai gagné!";
        QTest::newRow("match_nul") << int(GenreFin::match_nul) << "J'ai la mémoire qui faiblit! "
                                   << "C'est un résultat sur lequel on ne peut rester!" << "Match nul!";
    }
    void phrases_et_titres()
    {
        QFETCH(int, genre);
        QFETCH(QString, premiere);
        QFETCH(QString, derniere);
        QFETCH(QString, titre);
        core::etat().eleve_courant = QStringLiteral("Lou                 ");
        const QStringList p = phrases_fin_partie(GenreFin(genre));
        QCOMPARE(p.size(), 11);
        QCOMPARE(p.first(), premiere);
        QCOMPARE(p.last(), derniere);
        QCOMPARE(titre_fin_partie(GenreFin(genre)), titre);
        // The extreme draws give the first and the last phrase.
        core::remplacer_hasard([] { return 0.0; });
        fenetre_fin_partie a{GenreFin(genre)};
        QCOMPARE(a.Etiquette2->text(), premiere);
        QCOMPARE(a.Etiquette1->text(), titre);
        core::remplacer_hasard([] { return 0.99999; });
        fenetre_fin_partie b{GenreFin(genre)};
        QCOMPARE(b.Etiquette2->text(), derniere);
        core::remplacer_hasard(nullptr);
        QCOMPARE(b.Minuterie1->interval(), 500);
        QVERIFY(b.Minuterie1->isActive());
        if (GenreFin(genre) == GenreFin::ordi_gagne)
            QCOMPARE(b.Etiquette3->text(), QStringLiteral("Tu feras mieux la prochaine fois!"));
    }

    // The end windows' phrases keep their French punctuation with its word
    // on every screen: where the blank before ? ! : ; » or after « comes to
    // the end of a line, the mark shows with its word.
    void fin_partie_ponctuation_data()
    {
        QTest::addColumn<int>("genre");
        ponctuation::colonnes();
        const auto genre = [](GenreFin g) { return [g](QTestData &d) { d << int(g); }; };
        ponctuation::ajouter_lignes({{QStringLiteral("la phrase"), genre(GenreFin::joueur_g)},
                                     {QStringLiteral("« tu feras mieux »"), genre(GenreFin::ordi_gagne)}});
    }
    void fin_partie_ponctuation()
    {
        QFETCH(int, genre);
        const auto [ecran, fin, marque] = ponctuation::ligne();
        core::Etat &e = core::etat();
        HasardFixe hasard({0.0}); // the first phrase
        // The player's win shows its first phrase; the computer's, its
        // encouragement under the phrase.
        const bool joueur = GenreFin(genre) == GenreFin::joueur_g;
        QString &part = joueur ? e.txt_c_est_normal_tu_as : e.txt_tu_feras_mieux;
        QString texte;
        {
            fenetre_fin_partie modele{GenreFin(genre)};
            QLabel *l = joueur ? modele.Etiquette2 : modele.Etiquette3;
            texte = ponctuation::texte_a_la_limite(
                QStringLiteral("Tu"),
                QStringLiteral("as joué une belle partie et tu as retrouvé les paires de cartes bien plus vite que "
                               "moi alors reviens jouer demain avec une autre liste de mots")
                    .split(u' '),
                fin, marque, l->font(), ponctuation::largeur_texte(l), l);
        }
        QVERIFY(!texte.isEmpty());
        part = texte;
        fenetre_fin_partie f{GenreFin(genre)};
        QLabel *l = joueur ? f.Etiquette2 : f.Etiquette3;
        const QString constat = ponctuation::constat(l, texte, marque);
        QVERIFY2(constat.isEmpty(), qPrintable(constat));
    }

    // The first tick leaves B alone on view; then the lamp alternates.
    void clignotement()
    {
        for (GenreFin g : {GenreFin::joueur_g, GenreFin::ordi_gagne, GenreFin::match_nul}) {
            fenetre_fin_partie f(g);
            QVERIFY(!f.image_a->isHidden() && !f.image_b->isHidden());
            f.tic();
            QVERIFY(f.image_a->isHidden() && !f.image_b->isHidden());
            f.tic();
            QVERIFY(!f.image_a->isHidden() && f.image_b->isHidden());
            // Ok closes it.
            f.show();
            f.Commande1->click();
            QVERIFY(!f.isVisible());
        }
        core::etat().eleve_courant = QStringLiteral("nouveau");
        QCOMPARE(titre_fin_partie(GenreFin::joueur_g), QStringLiteral("Bravo nouveau ! Tu as gagné !"));
    }

    // ---- memory windows ----

    // The word game deals the text's words in capitals; alone, the bar
    // shows the move count and hides Robby.
    void wmemory_mots_du_texte()
    {
        core::Etat &e = core::etat();
        e.texte_courant = QStringLiteral("un deux trois quatre cinq six sept huit neuf dix onze douze");
        e.mots_differents = 12;
        e.mode_memory = 1;
        inscriptions::exercices_listes();
        QVERIFY(core::fenetres().exercices[12]);
        core::fenetres().exercices[12]();
        auto *w = fenetre_ouverte<Wmemory>();
        QVERIFY(w);
        QVERIFY(!w->liste_perso_chargee());
        QCOMPARE(e.nombre_mots_liste, int16_t(12));
        const QStringList mots = {" UN ",   " DEUX ", " TROIS ", " QUATRE ", " CINQ ",  " SIX ",
                                  " SEPT ", " HUIT ", " NEUF ",  " DIX ",    " ONZE ", " DOUZE "};
        for (int i = 0; i < 20; ++i)
            QVERIFY(mots.contains(w->jeu().carte(i).face));
        QVERIFY(w->affncoup->isVisibleTo(w) && w->lbl_ncoup->isVisibleTo(w));
        QVERIFY(!w->scordi->isVisibleTo(w) && !w->Etiquette3->isVisibleTo(w));
        QCOMPARE(w->lbl_ncoup->text(), QStringLiteral("nombre de coups"));
        QVERIFY(w->Minuterie2->isActive());
        // Three cards turned, then the end: recorded, the tutor timer untouched.
        int a = 0, b = 1;
        while (w->jeu().carte(a).face == w->jeu().carte(b).face)
            ++b;
        w->jeu().pause = nullptr;
        w->appuyer(a);
        w->relacher(a);
        w->appuyer(b);
        w->relacher(b);
        QCOMPARE(w->affncoup->text(), QStringLiteral("1"));
        w->appuyer(a);
        w->relacher(a);
        DialoguesFactices d;
        w->Fin->click();
        QCOMPARE(e.resultats_en_attente, int16_t(1));
        QCOMPARE(int(e.fiche_eleve.freq[12]), 1);
        QCOMPARE(int(e.fiche_eleve.notes[12]), 0);
        QVERIFY(!m_trace.contains("minuterie"));
    }

    // A personal list of ten entries or more replaces the text's words;
    // one of nine is ignored.
    void wmemory_liste_perso_data()
    {
        QTest::addColumn<QByteArray>("liste");
        QTest::addColumn<bool>("prise");
        QTest::newRow("dix") << QByteArray("pomme\r\npoire\r\nprune\r\ncerise\r\nfraise\r\nkiwi\r\nmelon\r\nfigue\r\n"
                                           "datte\r\nmangue\r\nnoix\r\n")
                             << true;
        QTest::newRow("neuf") << QByteArray("pomme\r\npoire\r\nprune\r\ncerise\r\nfraise\r\nkiwi\r\nmelon\r\nfigue\r\n"
                                            "datte\r\n")
                              << false;
    }
    void wmemory_liste_perso()
    {
        QFETCH(QByteArray, liste);
        QFETCH(bool, prise);
        core::Etat &e = core::etat();
        e.texte_courant = QStringLiteral("un deux trois quatre cinq six sept huit neuf dix onze douze");
        e.mots_differents = 12;
        e.mode_memory = 2;
        e.niveau_memory = 1;
        essai::ecrire(m_dossier.filePath(QStringLiteral("loup.fsh")), liste);
        Wmemory w;
        QCOMPARE(w.liste_perso_chargee(), prise);
        // Every card shows a word of the list taken, in capitals between blanks.
        const QString source = prise ? QString::fromLatin1(liste) : e.texte_courant;
        for (const QString &face : w.jeu().listcouple())
            QVERIFY(source.contains(face.trimmed().toLower()) && face.startsWith(u' ') && face.endsWith(u' '));
        QCOMPARE(e.nombre_mots_liste, int16_t(prise ? 10 : 12));
        QCOMPARE(w.niveau_jeu->text(), QStringLiteral("débutant"));
        QVERIFY(w.scordi->isVisibleTo(&w));
        QFile::remove(m_dossier.filePath(QStringLiteral("loup.fsh")));
    }

    // The teacher's pictures take the slots in name order; a damaged file
    // leaves its slot's built-in picture; without the folder all are built in.
    void images_ico_memo()
    {
        QVector<QPixmap> integrees = charger_images_memory(m_dossier.path() + QStringLiteral("/"));
        QCOMPARE(integrees.size(), 50);
        for (const QPixmap &p : integrees)
            QVERIFY(!p.isNull());
        QImage rouge(40, 30, QImage::Format_RGB32);
        rouge.fill(Qt::red);
        QDir().mkpath(m_dossier.filePath(QStringLiteral("ico_memo")));
        QVERIFY(rouge.save(m_dossier.filePath(QStringLiteral("ico_memo/a.jpg")), "JPG"));
        essai::ecrire(m_dossier.filePath(QStringLiteral("ico_memo/b.jpg")), "pas une image");
        QVERIFY(rouge.save(m_dossier.filePath(QStringLiteral("ico_memo/c.JPG")), "JPG"));
        QVERIFY(rouge.save(m_dossier.filePath(QStringLiteral("ico_memo/d.png")), "PNG"));
        const QVector<QPixmap> images = charger_images_memory(m_dossier.path() + QStringLiteral("/"));
        QCOMPARE(images[0].size(), QSize(40, 30));
        QCOMPARE(images[1].toImage(), integrees[1].toImage());
        QCOMPARE(images[2].size(), QSize(40, 30));
        QCOMPARE(images[3].toImage(), integrees[3].toImage());
        QDir(m_dossier.filePath(QStringLiteral("ico_memo"))).removeRecursively();
    }

    // The picture game against Robby, from the launcher's table: a recorded
    // run switches the tutor timer on.
    void mem_ico_fin()
    {
        core::Etat &e = core::etat();
        e.mode_memory = 2;
        e.niveau_memory = 2;
        inscriptions::exercices_listes();
        core::fenetres().exercices[13]();
        auto *w = fenetre_ouverte<mem_ico>();
        QVERIFY(w);
        QCOMPARE(w->Dessin3.size(), 50);
        QVERIFY(!w->affncoup->isVisibleTo(w));
        QCOMPARE(w->niveau_jeu->text(), QStringLiteral("confirmé"));
        w->jeu().pause = nullptr;
        int b = 1;
        while (w->jeu().carte(0).face == w->jeu().carte(b).face)
            ++b;
        w->appuyer(0);
        w->relacher(0);
        w->appuyer(b);
        w->relacher(b);
        // Robby is to play: clicks are ignored.
        QVERIFY(w->jeu().robby_doit_jouer());
        w->appuyer(5);
        QVERIFY(!w->jeu().carte(5).face_visible);
        // A dialog of the window keeps Robby waiting.
        DialoguesFactices d;
        d.reponses_oui_non << 0 << 1;
        w->Fin->click();
        QVERIFY(w->jeu().robby_doit_jouer());
        w->tic_minuterie2();
        QVERIFY(w->jeu().tour_robby_en_cours());
        QVERIFY(w->Minuterie1->isActive());
        QCOMPARE(w->Minuterie1->interval(), 2000);
        w->tic_minuterie1();
        QVERIFY(!w->Minuterie1->isActive());
        w->Fin->click();
        QCOMPARE(e.resultats_en_attente, int16_t(0)); // two cards only: nothing recorded
        QVERIFY(!m_trace.contains("minuterie"));
    }

    // ---- the quiz ----

    // The list shows the program folder's series; a refused one says so and
    // leaves the list; a good one is asked to its end, recorded and closed.
    void quiz_jusqu_au_bout()
    {
        core::Etat &e = core::etat();
        essai::ecrire(m_dossier.filePath(QStringLiteral("courte.qcm")), serie(4));
        essai::ecrire(m_dossier.filePath(QStringLiteral("animaux.qcm")), serie(5));
        e.imp_exo_coche = true;
        inscriptions::exercices_listes();
        DialoguesFactices d;
        core::fenetres().exercices[14]();
        auto *w = fenetre_ouverte<qcm>();
        QVERIFY(w);
        QCOMPARE(w->Fichier1->count(), 2);
        QCOMPARE(w->Fichier1->item(0)->text(), QStringLiteral("animaux.qcm"));
        QVERIFY(w->Minuterie1->isActive());
        QVERIFY(!w->Etiquette10[0]->isEnabled());
        w->cliquer_reponse(0);
        QCOMPARE(w->quiz().essais(), 1);

        w->choisir_serie(QStringLiteral("courte.qcm"));
        QCOMPARE(d.journal.last(), QStringLiteral("boite:Le fichier courte.qcm n'est pas conforme!"));
        QVERIFY(!w->Fichier1->isHidden());
        QVERIFY(!w->quiz().serie_chargee());

        w->choisir_serie(QStringLiteral("animaux.qcm"));
        QVERIFY(w->quiz().serie_chargee());
        QVERIFY(w->Fichier1->isHidden());
        QVERIFY(!w->imp->isHidden());
        QCOMPARE(w->Etiquette6->text(), QStringLiteral("5"));
        QCOMPARE(w->question->textFormat(), Qt::PlainText);
        // One wrong answer, then every question right.
        int fautes = 0;
        while (fenetre_ouverte<qcm>()) {
            int juste = 0;
            while (!w->quiz().montre_bonne_reponse(juste))
                ++juste;
            const int boite = fautes == 0 ? (juste + 1) % 4 : juste;
            w->cliquer_reponse(boite);
            if (fautes == 0) {
                QVERIFY(!w->non->isHidden());
                QVERIFY(w->Minuterie3->isActive());
                QVERIFY(!w->Suivante->isHidden());
                QCOMPARE(w->Etiquette10[juste]->palette().color(QPalette::WindowText), QColor(0, 128, 0));
                ++fautes;
            }
            if (fenetre_ouverte<qcm>())
                w->cliquer_suivante();
        }
        QCOMPARE(d.journal.last(), QStringLiteral("message:Fin: Quiz"));
        QCOMPARE(e.resultats_en_attente, int16_t(1));
        QCOMPARE(int(e.fiche_eleve.notes[12]), 8); // 5 right in 6 presented
        QCOMPARE(int(e.fiche_eleve.freq[12]), 1);
        QVERIFY(m_trace.contains("minuterie"));
        QVERIFY(!d.journal.join(QLatin1Char('|')).contains(QStringLiteral("quitter")));
    }

    // While the pupil chooses, Robby's lamp blinks and its hand points at the
    // list in two frames; after a wrong answer Robby looks displeased.
    void quiz_animations()
    {
        DialoguesFactices d;
        qcm w;
        QVERIFY(!w.Dessin2->isHidden() && !w.Dessin4->isHidden());
        QVERIFY(!w.hand->isHidden() && !w.handbis->isHidden());
        w.tic1();
        QVERIFY(w.Dessin4->isHidden() && !w.Dessin2->isHidden());
        QVERIFY(!w.hand->isHidden() && w.handbis->isHidden());
        w.tic1();
        QVERIFY(!w.Dessin4->isHidden() && w.Dessin2->isHidden());
        QVERIFY(w.hand->isHidden() && !w.handbis->isHidden());
        QVERIFY(w.Dessin1->isHidden() == false && w.Dessin5->isHidden());
        w.tic3();
        QVERIFY(w.Dessin1->isHidden() && !w.Dessin5->isHidden());
    }

    // Before a series is chosen the question's box and the four answers show
    // rows of hyphens: on each screen every row is drawn whole inside its
    // label, none cut at its right edge.
    void quiz_tirets_entiers_data()
    {
        QTest::addColumn<QSize>("ecran");
        for (QSize s : {QSize(800, 600), QSize(1024, 768), QSize(1280, 1024)})
            QTest::addRow("%d x %d", s.width(), s.height()) << s;
    }
    void quiz_tirets_entiers()
    {
        QFETCH(QSize, ecran);
        plateforme::remplacer_taille_ecran_twips(ecran * 15);
        core::etat().facteur_echelle = core::calculer_facteur_echelle(ecran * 15);
        DialoguesFactices d;
        qcm w;
        w.show();
        w.resize(ecran); // maximised over the screen
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QCOMPARE(w.size(), ecran);
        QVERIFY(!w.quiz().serie_chargee());
        QList<QLabel *> etiquettes{w.question};
        for (QLabel *b : std::as_const(w.Etiquette10))
            etiquettes << b;
        for (QLabel *l : etiquettes) {
            const QString nom = l == w.question ? QStringLiteral("question") : QStringLiteral("réponse");
            QVERIFY(l->isVisible());
            QVERIFY2(l->text().size() >= 10 && l->text() == QString(l->text().size(), u'-'), qPrintable(l->text()));
            // The question's 87 hyphens are wider than its box: they go on
            // to the next line, every one of them drawn.
            if (l == w.question) {
                QCOMPARE(l->text(), QString(87, u'-'));
                auto *e = dynamic_cast<const plateforme::EtiquetteCoupee *>(l);
                QVERIFY(e);
                QVERIFY(e->lignes().size() > 1);
                QCOMPARE(e->lignes().join(QString()), l->text());
            }
            const QRect r = texte_dessine(l);
            QVERIFY2(l->contentsRect().contains(r),
                     qPrintable(QStringLiteral("%1 : %2 tirets de (%3, %4) %5 x %6 hors de %7 x %8")
                                    .arg(nom).arg(l->text().size()).arg(r.x()).arg(r.y()).arg(r.width())
                                    .arg(r.height()).arg(l->contentsRect().width()).arg(l->contentsRect().height())));
            // As the pupil sees it: the row stops before the label's edge.
            QVERIFY2(encre_au_bord(l) == 0, qPrintable(nom + QStringLiteral(" : tirets coupés au bord")));
        }
    }

    // A question with a row of dots to fill in ("Complète : Le chat
    // ....... la souris."), or of numbers (numbers to sort, dates, phone
    // numbers), read from the series as the quiz shows it, on each screen:
    // the row goes on from line to line inside the box, a run of numbers
    // wraps at the blanks between them, its pixels stop before the box's
    // edge, no word or number is cut in two, and the question is written at
    // least as large as a plain wrap of the same text (breaking at blanks,
    // and anywhere within a run no line holds) would let it be written, and
    // as large as the wrap of the labels before they found their own lines
    // wrote the questions of numbers.
    void quiz_question_dans_sa_boite_data()
    {
        QTest::addColumn<QSize>("ecran");
        QTest::addColumn<QString>("texte");
        QTest::addColumn<double>("taille"); // the least it is written at, in points (0: no such size)
        const QList<QSize> ecrans = essai::ecrans();
        for (QSize s : ecrans)
            for (int n = 20; n <= 90; n += 10)
                QTest::addRow("%d points, %d x %d", n, s.width(), s.height())
                    << s << QStringLiteral("Complète : Le chat ") + QString(n, u'.') + QStringLiteral(" la souris.")
                    << 0.0;
        QString dates = QStringLiteral("Quelle date suit ?");
        for (int k = 1; k <= 31; ++k)
            dates += u' ' + QString::number(k);
        const struct {
            const char *nom;
            QString texte;
            double tailles[3];
        } nombres[] = {
            {"nombres à ranger",
             QStringLiteral("Range ces nombres du plus petit au plus grand : 112 45 7 89 3 560 21 8 77 64 90 15 33 48 2 "
                            "71 1000 250 36 14"),
             {19.09, 25.07, 30.90}},
            {"dates", dates, {19.84, 25.82, 31.65}},
            {"téléphones",
             QStringLiteral("Appelle le 06 12 34 56 78 ou le 01 23 45 67 89 puis le 09 87 65 43 21 : qui répond ?"),
             {21.34, 27.32, 33.40}},
        };
        for (const auto &q : nombres)
            for (int i = 0; i < 3; ++i)
                QTest::addRow("%s, %d x %d", q.nom, ecrans[i].width(), ecrans[i].height())
                    << ecrans[i] << q.texte << q.tailles[i];
    }
    void quiz_question_dans_sa_boite()
    {
        QFETCH(QSize, ecran);
        QFETCH(QString, texte);
        QFETCH(double, taille);
        essai::poser_ecran(ecran);
        core::etat().bibliotheque_groupe = 1;
        essai::ecrire(m_dossier.filePath(QStringLiteral("cp/loup.qcm")),
                      plateforme::vers_cp1252(texte + QStringLiteral("\r\nmange\r\n14\r\n560\r\nchasse\r\n"))
                          + serie(5));
        DialoguesFactices d;
        HasardFixe hasard({0.0}); // the first question of the series
        qcm w;
        w.show();
        w.resize(ecran);
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QDir(m_dossier.filePath(QStringLiteral("cp"))).removeRecursively();
        plateforme::EtiquetteCoupee *l = w.question;
        QCOMPARE(l->text(), texte);
        const QStringList lignes = l->lignes();
        const QString vues = lignes.join(u'|');
        QCOMPARE(lignes.join(QString()), texte);
        for (int i = 1; i < lignes.size(); ++i)
            QVERIFY2(!(lignes[i - 1].back().isLetterOrNumber() && lignes[i].front().isLetterOrNumber()), qPrintable(vues));
        QVERIFY2(l->contentsRect().contains(texte_dessine(l)), qPrintable(vues));
        QVERIFY2(encre_au_bord(l) == 0, qPrintable(vues));
        // The size a plain wrap of the text lets it be written at.
        const int largeur = ponctuation::largeur_texte(l);
        const int marges = l->height() - l->contentsRect().height() + 2 * l->margin();
        QFont f = l->font();
        const plateforme::TailleTrouvee simple =
            plateforme::plus_grande_taille(18 * core::etat().facteur_echelle, 4, [&](double points) {
                f.setPointSizeF(points);
                QTextLayout mise(plateforme::espaces_insecables(texte), f, l);
                QTextOption o;
                o.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
                mise.setTextOption(o);
                mise.beginLayout();
                double haut = 0;
                for (QTextLine ligne = mise.createLine(); ligne.isValid(); ligne = mise.createLine()) {
                    ligne.setLineWidth(largeur);
                    haut += ligne.height();
                }
                mise.endLayout();
                return int(std::ceil(haut)) + marges <= l->height();
            });
        const double au_moins = qMax(simple.points, taille - 0.005);
        QVERIFY2(l->font().pointSizeF() >= au_moins,
                 qPrintable(QStringLiteral("%1 points au lieu de %2 : %3").arg(l->font().pointSizeF()).arg(au_moins).arg(vues)));
    }

    // A question or an answer that holds a dialogue keeps each reply's dash
    // with its words, in the faces a teacher may choose for the interface,
    // at the size that fits it in its box, at every width from 60 pixels up
    // to the box's: no line starts with a blank, none
    // ends with a dash whose words start the next line; its lines hold its
    // whole text, each as high as a line of the face, inside the label.
    void quiz_repliques_au_tiret_data()
    {
        QTest::addColumn<QString>("boite"); // "question" or "réponse"
        QTest::addColumn<QString>("police");
        QTest::addColumn<QString>("texte");
        const QList<a_la_ligne::TexteEssai> textes = a_la_ligne::textes();
        for (const a_la_ligne::TexteEssai &t : {textes[1], textes[3]})
            for (const char *boite : {"question", "réponse"})
                for (const char *police : {"Arial", "Comic Sans MS", "DejaVu Sans"})
                    QTest::addRow("%s, %s, %s", t.nom, boite, police)
                        << QString::fromUtf8(boite) << QString::fromUtf8(police) << t.texte;
    }
    void quiz_repliques_au_tiret()
    {
        QFETCH(QString, boite);
        QFETCH(QString, police);
        QFETCH(QString, texte);
        const QSize ecran(1024, 768);
        plateforme::remplacer_taille_ecran_twips(ecran * 15);
        core::etat().facteur_echelle = core::calculer_facteur_echelle(ecran * 15);
        DialoguesFactices d;
        qcm w;
        w.show();
        w.resize(ecran);
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        plateforme::EtiquetteCoupee *l =
            boite == QStringLiteral("question") ? w.question : static_cast<plateforme::EtiquetteCoupee *>(w.Etiquette10[0]);
        QVERIFY(l);
        QFont f = l->font();
        f.setFamily(police);
        l->setFont(f);
        // Written at the size that makes it fit the box, as the quiz writes
        // its question.
        l->setText(texte);
        l->tenir_en_hauteur(18 * core::etat().facteur_echelle);
        // The height of a line of the face.
        QTextLayout une(QStringLiteral("Oui"), l->font(), l);
        une.beginLayout();
        QTextLine premiere = une.createLine();
        premiere.setLineWidth(1000);
        const double ligne = premiere.height();
        une.endLayout();
        const int largeur = l->width();
        QStringList fautes;
        for (int large = 60; large <= largeur; large += 3) {
            l->resize(large, l->heightForWidth(large));
            const QStringList lignes = l->lignes();
            const QString a = QStringLiteral("%1 pixels : ").arg(large);
            if (lignes.size() < 2)
                fautes << a + QStringLiteral("une seule ligne");
            for (int i = 1; i < lignes.size(); ++i)
                if (lignes[i].isEmpty() || lignes[i].front().isSpace())
                    fautes << a + QStringLiteral("la ligne « %1 » commence par un blanc").arg(lignes[i]);
            for (const QString &faute : a_la_ligne::fautes_de_tirets(lignes, texte))
                fautes << a + faute;
            if (lignes.join(QString()) != texte)
                fautes << a + QStringLiteral("les lignes ne font pas le texte : ") + lignes.join(u'|');
            const QRectF r = l->rectangle_texte();
            if (!QRectF(l->contentsRect()).adjusted(-0.5, -0.5, 0.5, 0.5).contains(r))
                fautes << a + QStringLiteral("le texte sort de l'étiquette");
            if (qAbs(r.height() - lignes.size() * ligne) >= 1)
                fautes << a + QStringLiteral("%1 lignes hautes de %2 pixels, non de %3")
                                  .arg(lignes.size()).arg(r.height()).arg(lignes.size() * ligne);
        }
        QVERIFY2(fautes.isEmpty(), qPrintable(fautes.mid(0, 10).join(u'\n') + QStringLiteral("\n(%1 fautes)").arg(fautes.size())));
    }

    // The text's own series in the group's folder is taken at once; the end
    // button on the first question records nothing.
    void quiz_du_texte()
    {
        core::Etat &e = core::etat();
        e.bibliotheque_groupe = 1;
        essai::ecrire(m_dossier.filePath(QStringLiteral("cp/loup.qcm")), serie(6));
        DialoguesFactices d;
        qcm *w = new qcm();
        QVERIFY(w->quiz().serie_chargee());
        QCOMPARE(w->quiz().nom_serie(), QStringLiteral("cp\\loup.qcm"));
        QCOMPARE(w->ncoup->text(), QStringLiteral("1"));
        w->Commande1->click();
        QCOMPARE(e.resultats_en_attente, int16_t(0));
        QCOMPARE(int(e.fiche_eleve.freq[12]), 0);
        QVERIFY(!m_trace.contains("minuterie"));
        QDir(m_dossier.filePath(QStringLiteral("cp"))).removeRecursively();
    }

    // A question or an answer keeps its French punctuation with its word on
    // every screen: where its line would break at the blank before ? ! : ; »
    // or after «, the mark goes to the next line with its word. The shipped
    // series at 1024 x 768, whose first question broke before its "?", and
    // texts brought to the line limit of the question's box or of an
    // answer's box. The boxes show the series' own text, and the right
    // answer is still judged right.
    void quiz_ponctuation_avec_son_mot_data()
    {
        QTest::addColumn<QString>("boite"); // "question" or "réponse"
        ponctuation::colonnes();            // a "fin" of "": the shipped series
        QTest::newRow("les_animaux.qcm, 1024 x 768") << "question" << QSize(1024, 768) << "" << "?";
        ponctuation::ajouter_lignes(
            {ponctuation::libelle(QStringLiteral("question")), ponctuation::libelle(QStringLiteral("réponse"))});
    }
    void quiz_ponctuation_avec_son_mot()
    {
        QFETCH(QString, boite);
        const auto [ecran, fin, marque] = ponctuation::ligne();
        core::Etat &e = core::etat();
        HasardFixe hasard({0.0}); // the first question of the series, the answers in a fixed order
        DialoguesFactices d;
        inscriptions::exercices_listes();
        core::fenetres().exercices[14]();
        auto *w = fenetre_ouverte<qcm>();
        QVERIFY(w);
        const bool en_reponse = boite == QStringLiteral("réponse");

        QString nom = QStringLiteral("les_animaux.qcm");
        QString question = QStringLiteral("Quel animal donne du lait à la ferme ?");
        QString juste = QStringLiteral("La vache");
        if (fin.isEmpty()) {
            QVERIFY(QFile::copy(QStringLiteral(PYX_SOURCE_DIR "/resources/programme/les_animaux.qcm"),
                                m_dossier.filePath(nom)));
        } else {
            // Words added one by one before the mark, until the mark, or its
            // word, would start or end a line in the box.
            const QStringList mots =
                QStringLiteral("donne du lait tous les matins et le soir à la fermière qui le vend au village voisin "
                               "avec les œufs de ses poules et le miel de ses abeilles pendant que le fermier "
                               "conduit son tracteur dans les champs de blé et de maïs jusqu'à la nuit")
                    .split(u' ');
            QString &texte = en_reponse ? juste : question;
            if (en_reponse) {
                // An answer of 25 characters or more, as its box writes it:
                // smaller where its lines do not fit the box's height.
                plateforme::EtiquetteCoupee *l = w->Etiquette10[0];
                texte = ponctuation::texte_a_la_limite(
                    QStringLiteral("La vache, celle qu'on appelle"), mots, fin, marque, [&](const QString &essai) {
                        l->setText(essai);
                        l->tenir_en_hauteur(Quiz::taille_reponse(essai, e.facteur_echelle));
                        return ponctuation::lignes_a_la_largeur(essai, l->font(), ponctuation::largeur_texte(l), l);
                    });
            } else {
                QLabel *l = w->question;
                texte = ponctuation::texte_a_la_limite(QStringLiteral("Quel animal"), mots, fin, marque, l->font(),
                                                       ponctuation::largeur_texte(l), l);
            }
            QVERIFY(!texte.isEmpty());
            nom = QStringLiteral("essai.qcm");
            essai::ecrire(m_dossier.filePath(nom),
                          plateforme::vers_cp1252(question + QStringLiteral("\r\n") + juste
                                                  + QStringLiteral("\r\nLe cochon\r\nLa poule\r\nLe canard\r\n"))
                              + serie(4));
        }
        w->choisir_serie(nom);
        QVERIFY(w->quiz().serie_chargee());
        QCOMPARE(w->question->text(), question);
        int bonne = -1;
        for (int i = 0; i < 4; ++i)
            if (w->Etiquette10[i]->text() == juste)
                bonne = i;
        QVERIFY(bonne >= 0);

        QLabel *l = en_reponse ? w->Etiquette10[bonne] : w->question;
        const QString constat = ponctuation::constat(l, en_reponse ? juste : question, marque);
        QVERIFY2(constat.isEmpty(), qPrintable(constat));

        w->cliquer_reponse(bonne);
        QCOMPARE(w->quiz().bonnes_reponses(), 1);
        QVERIFY(!w->oui->isHidden());
    }
};

QTEST_MAIN(TestFenetresJeux)
#include "tst_fenetres_jeux.moc"
