// The speed reading without its window: the draw, the press window, the
// clock, the end roads and the folds.
#include "dialogues_factices.h"
#include "outils_lecture.h"

#include "core/fenetres.h"
#include "core/horloge.h"
#include "core/textes_interface.h"
#include "exercises/reading/lecture_rapide.h"

#include <QTest>

using lecture::LectureRapide;

namespace {
// 26 tokens: words at 0, 2 ... 24, the final dot at 25.
const QString texte = QStringLiteral("Le chat gris dort sur le lit de la chambre avec les enfants.");
} // namespace

class TstLectureRapide : public QObject
{
    Q_OBJECT
    TemoinsExercice m_temoins;

private slots:
    void init()
    {
        m_temoins.installer();
        poser_texte(texte);
    }
    void cleanup()
    {
        m_temoins.retirer();
    }

    // k = (floor(N/2 x r - 1) + 1) x 2; short words are drawn again.
    void tirage_data()
    {
        QTest::addColumn<QList<double>>("tirages");
        QTest::addColumn<int>("indice");
        QTest::addColumn<QString>("mot");
        QTest::newRow("r 0: premier mot") << QList<double>{0.0} << 0 << "";
        QTest::newRow("r 0.2") << QList<double>{0.2} << 4 << "gris";
        QTest::newRow("court puis long") << QList<double>{0.41, 0.9} << 22 << "les";
        QTest::newRow("dernier") << QList<double>{0.99} << 24 << "enfants";
    }
    void tirage()
    {
        QFETCH(QList<double>, tirages);
        QFETCH(int, indice);
        QFETCH(QString, mot);
        // "Le" (2 letters) is never asked: r = 0 draws it, then the next
        // draw is taken.
        if (mot.isEmpty()) {
            tirages << 0.1;
            indice = 2;
            mot = QStringLiteral("chat");
        }
        HasardFixe h(tirages);
        LectureRapide x;
        QVERIFY(x.charger());
        x.commencer();
        QCOMPARE(x.indice(), indice);
        QCOMPARE(x.mot_demande(), mot);
        QCOMPARE(x.question(), " " + mot + " ");
        QCOMPARE(core::etat().indice_depart, int16_t(indice));
        QCOMPARE(x.total_positions(), indice / 2);
    }

    // A text that starts with a separator: words at odd indices, each adds a
    // half, the sum rounded half to even.
    void demi_positions()
    {
        poser_texte(QStringLiteral("« Le chat gris dort sur le lit de la chambre. »"));
        QCOMPARE(core::etat().premier_element, QStringLiteral("sep"));
        HasardFixe h({0.2, 0.2, 0.2});
        LectureRapide x;
        QVERIFY(x.charger());
        x.commencer();
        QCOMPARE(x.indice(), 5);                 // "gris"
        QCOMPARE(x.total_positions(), 2);        // 2.5 -> 2
        x.appuyer(core::etat().texte_courant, 0);
        QCOMPARE(x.total_positions(), 4);        // 2 + 2.5 = 4.5 -> 4
        x.appuyer(core::etat().texte_courant, 0);
        QCOMPARE(x.total_positions(), 6);        // 4 + 2.5 = 6.5 -> 6
    }

    void sans_mot_assez_long()
    {
        poser_texte(QStringLiteral("Il a vu le ou la."));
        LectureRapide x;
        QVERIFY(!x.charger());
    }

    void fenetre_appui_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("fenetre");
        const QString t = QStringLiteral("abcdefghijklmnopqrstuvwxyz0123456789");
        QTest::newRow("0") << 0 << t.mid(0, 20);
        QTest::newRow("10") << 10 << t.mid(10, 20);
        QTest::newRow("11") << 11 << t.mid(1, 20);
        QTest::newRow("fin") << 35 << t.mid(25);
    }
    void fenetre_appui()
    {
        QFETCH(int, position);
        QFETCH(QString, fenetre);
        QCOMPARE(LectureRapide::fenetre_appui(QStringLiteral("abcdefghijklmnopqrstuvwxyz0123456789"), position),
                 fenetre);
    }

    // A caret position in the shown text (single line feeds) counts a CR LF
    // as two characters of the model text.
    void position_modele()
    {
        const QString t = QStringLiteral("ab\r\ncd\r\nef");
        QCOMPARE(LectureRapide::position_modele(t, 0), 0);
        QCOMPARE(LectureRapide::position_modele(t, 2), 2);
        QCOMPARE(LectureRapide::position_modele(t, 3), 4);
        QCOMPARE(LectureRapide::position_modele(t, 6), 8);
        QCOMPARE(LectureRapide::position_modele(t, 99), t.size());
    }

    // Substring judging with case.
    void jugement_data()
    {
        QTest::addColumn<QString>("texte");
        QTest::addColumn<QList<double>>("tirages");
        QTest::addColumn<QString>("mot");
        QTest::addColumn<bool>("juste");
        QTest::newRow("les dans elles") << QStringLiteral("Elles dansent bien. Les chats les voient.")
                                        << QList<double>{0.75} << "les" << true;
        QTest::newRow("Les contre les") << QStringLiteral("Voici les amis. Sur Les bancs.")
                                        << QList<double>{0.75} << "Les" << false;
    }
    void jugement()
    {
        QFETCH(QString, texte);
        QFETCH(QList<double>, tirages);
        QFETCH(QString, mot);
        QFETCH(bool, juste);
        poser_texte(texte);
        HasardFixe h(tirages);
        LectureRapide x;
        QVERIFY(x.charger());
        x.commencer();
        // The press falls in the first 20 characters; the asked word stands
        // there only as part of another word, or with another case.
        QCOMPARE(x.mot_demande(), mot);
        QCOMPARE(x.appuyer(texte, 0) == LectureRapide::Appui::juste, juste);
        QCOMPARE(core::etat().reponses_justes, int16_t(juste ? 1 : 0));
    }

    // Ten presses: 150 positions in 60 s give 3600 words an hour recorded,
    // 5000 for the tutor.
    void run_complet_avec_tuteur()
    {
        DialoguesFactices d;
        core::Etat &e = core::etat();
        e.tuteur_coche = true;
        // Every draw takes token 30 (positions 15 each): 10 x 15 = 150.
        poser_texte(texte_de_jetons(61));
        e.lisibilite_texte = 70;
        HasardFixe h({15.5 / (e.nombre_elements / 2.0)});
        LectureRapide x;
        QVERIFY(x.charger());
        x.commencer();
        QCOMPARE(x.indice(), 30);
        const QString t = e.texte_courant;
        const int ou = int(t.indexOf(x.mot_demande()));
        for (int k = 0; k < 10; ++k) {
            core::avancer_horloge(6);
            QVERIFY(!x.tic());
            QCOMPARE(x.appuyer(t, ou + 10), LectureRapide::Appui::juste);
        }
        QVERIFY(x.complet());
        QCOMPARE(x.appuyer(t, ou), LectureRapide::Appui::ignore);
        QCOMPARE(x.total_positions(), 150);
        QCOMPARE(x.secondes_ecoulees(), int64_t(60));
        // The clock has stopped.
        core::avancer_horloge(700);
        QVERIFY(!x.tic());
        QCOMPARE(x.secondes_ecoulees(), int64_t(60));

        QVERIFY(cadre::terminer_exercice(x.regle_fin()));
        QCOMPARE(m_temoins.tuteurs, 1);
        QCOMPARE(e.vitesse_tuteur, 5000);
        QCOMPARE(e.comprehension_tuteur, int16_t(100));
        QVERIFY(m_temoins.minuterie);
        QCOMPARE(e.resultats_en_attente, int16_t(1));
        QCOMPARE(e.fiche_eleve.notes[core::R_LECTURE_RAPIDE], int16_t(10));
        QCOMPARE(e.fiche_eleve.freq[core::R_LECTURE_RAPIDE], int16_t(1));
        QCOMPARE(e.fiche_eleve.vitesse, 3600);
        QCOMPARE(e.fiche_eleve.comprehension, 100);
        QCOMPARE(e.nombre_mesures, int16_t(1));
        QCOMPARE(e.fiche_eleve.notes[core::R_LISIBILITE], int16_t(70));
    }

    // Seven presses are too few; eight are recorded, tutor off: no tutor
    // window and Minuterie1 left as it was.
    void peu_fait_data()
    {
        QTest::addColumn<int>("appuis");
        QTest::addColumn<int>("secondes");
        QTest::addColumn<bool>("enregistre");
        QTest::newRow("sept") << 7 << 30 << false;
        QTest::newRow("huit") << 8 << 30 << true;
        QTest::newRow("huit sans tic") << 8 << 0 << false;
    }
    void peu_fait()
    {
        QFETCH(int, appuis);
        QFETCH(int, secondes);
        QFETCH(bool, enregistre);
        DialoguesFactices d;
        core::Etat &e = core::etat();
        e.fiche_eleve.notes[core::R_LECTURE_RAPIDE] = 6;
        e.fiche_eleve.freq[core::R_LECTURE_RAPIDE] = 3;
        HasardFixe h({0.5});
        LectureRapide x;
        QVERIFY(x.charger());
        x.commencer();
        for (int k = 0; k < appuis; ++k)
            x.appuyer(e.texte_courant, 1000); // outside the text: wrong
        core::avancer_horloge(secondes);
        if (secondes)
            x.tic();
        QVERIFY(cadre::terminer_exercice(x.regle_fin()));
        QCOMPARE(m_temoins.tuteurs, 0);
        QVERIFY(!m_temoins.minuterie);
        QCOMPARE(e.resultats_en_attente, int16_t(enregistre ? 1 : 0));
        QCOMPARE(e.fiche_eleve.freq[core::R_LECTURE_RAPIDE], int16_t(enregistre ? 4 : 3));
        // (6 x 3 + 0) / 4 = 4.5, truncated.
        QCOMPARE(e.fiche_eleve.notes[core::R_LECTURE_RAPIDE], int16_t(enregistre ? 4 : 6));
    }

    void fin_avant_depart()
    {
        DialoguesFactices d;
        LectureRapide x;
        QVERIFY(x.charger());
        QVERIFY(cadre::terminer_exercice(x.regle_fin()));
        QCOMPARE(core::etat().resultats_en_attente, int16_t(0));
        QCOMPARE(core::etat().fiche_eleve.freq[core::R_LECTURE_RAPIDE], int16_t(0));
    }

    // NON keeps the run; the clock does nothing while the question is open,
    // and drops the run at its next tick past 600 s.
    void temps_depasse_question_ouverte()
    {
        DialoguesFactices d;
        d.reponses_oui_non.enqueue(0);
        HasardFixe h({0.5});
        LectureRapide x;
        QVERIFY(x.charger());
        x.commencer();
        core::avancer_horloge(600);
        QVERIFY(!x.tic());
        core::avancer_horloge(1);
        x.dialogue(true);
        QVERIFY(!x.tic());
        QCOMPARE(x.secondes_ecoulees(), int64_t(600));
        QVERIFY(!cadre::terminer_exercice(x.regle_fin()));
        x.dialogue(false);
        QVERIFY(x.tic());
        QCOMPARE(x.secondes_ecoulees(), int64_t(601));
    }
};

QTEST_MAIN(TstLectureRapide)
#include "tst_lecture_rapide.moc"
