// The identical-words rules without the window: the ranges of the levels,
// the series draw, the reader of discrim.lim, judging, the end-of-screen
// rules, the clock and the end of the run with its mark and speed.
#include "dialogues_factices.h"
#include "outils_listes.h"

#include "core/fenetres.h"
#include "core/horloge.h"
#include "core/listes_integrees.h"
#include "core/textes_interface.h"
#include "exercises/lists_games/mots_identiques.h"

#include <QTest>

using listes::MotsIdentiques;

namespace {

QStringList series_fichier(int n)
{
    QStringList l;
    for (int k = 1; k <= n; ++k)
        l << QStringLiteral("/mot%1a/mot%1b/mot%1c/mot%1d/mot%1e/mot%1f/").arg(k);
    return l;
}

// Answers every open row of the screen, the first `faux` of them wrongly.
void repondre(MotsIdentiques &m, int faux = 0)
{
    for (int i = 0; i < MotsIdentiques::lignes; ++i)
        QVERIFY(m.cliquer(i, i < faux ? 0 : m.ligne(i).modele));
}

} // namespace

class TestMotsIdentiques : public QObject
{
    Q_OBJECT
private slots:
    void init() { preparer_etat(); }
    void cleanup() { remettre_seams(); }

    void bornes_des_niveaux_data()
    {
        QTest::addColumn<int>("externe");
        QTest::addColumn<int>("niveau");
        QTest::addColumn<int>("basse");
        QTest::addColumn<int>("haute");
        QTest::addColumn<double>("taille");
        QTest::newRow("integree facile") << 0 << 1 << 1 << 134 << 12.0;
        QTest::newRow("integree moyen") << 0 << 2 << 134 << 268 << 12.0;
        QTest::newRow("integree difficile") << 0 << 3 << 268 << 403 << 9.0;
        QTest::newRow("fichier facile") << 1 << 1 << 1 << 9 << 12.0;
        QTest::newRow("fichier moyen") << 1 << 2 << 1 << 9 << 12.0;
        QTest::newRow("fichier difficile") << 1 << 3 << 1 << 9 << 9.0;
    }
    void bornes_des_niveaux()
    {
        QFETCH(int, externe);
        QFETCH(int, niveau);
        QFETCH(int, basse);
        QFETCH(int, haute);
        QFETCH(double, taille);
        DialoguesFactices d;
        DossierProgramme p;
        p.ecrire(QStringLiteral("discrim.lim"), series_fichier(10));
        core::etat().option_liste_externe = int16_t(externe);
        HasardScripte h;
        MotsIdentiques m;
        QVERIFY(m.charger());
        m.choisir_niveau(niveau);
        QCOMPARE(m.borne_basse(), basse);
        QCOMPARE(m.borne_haute(), haute);
        QCOMPARE(m.taille_mots(), taille);
        for (int i = 0; i < MotsIdentiques::lignes; ++i) {
            QVERIFY(m.ligne(i).serie >= basse);
            QVERIFY(m.ligne(i).serie <= haute + 1);
        }
    }

    // The ends of the range come half as often: 0 gives the low end, a
    // draw just under 1 one past the high end; a number already on the
    // screen is drawn again.
    void tirage_des_series()
    {
        DialoguesFactices d;
        HasardScripte h;
        MotsIdentiques m;
        QVERIFY(m.charger());
        QCOMPARE(m.borne_haute(), 134);
        // per row: the series draw(s), then the model's draw
        h.jouer({0.0, 0.5, 0.0, 0.9999, 0.5, 0.5, 0.5, 0.0, 0.9999, 0.01, 0.5});
        m.suivant();
        QCOMPARE(m.ligne(0).serie, 1);
        QCOMPARE(m.ligne(1).serie, 135);  // 134 x 0.9999 + 1, after 1 again
        QCOMPARE(m.ligne(2).serie, 68);   // 134 x 0.5 + 1
        QCOMPARE(m.ligne(3).serie, 2);    // 1 and 135 used; 134 x 0.01 + 1 = 2.34
        QCOMPARE(m.series_utilisees().size(), 6);
    }

    // Six rows of six words, six different series, a model among words 2 to 6.
    void ecran_de_six_lignes()
    {
        DialoguesFactices d;
        HasardScripte h({0.0, 0.0, 0.2, 0.99, 0.4, 0.2, 0.6, 0.4, 0.8, 0.6, 0.99, 0.8});
        MotsIdentiques m;
        QVERIFY(m.charger());
        QSet<int> series;
        for (int i = 0; i < 6; ++i) {
            const auto &l = m.ligne(i);
            series.insert(l.serie);
            QCOMPARE(l.mots.size(), 6);
            QCOMPARE(l.mots.join(u'/').prepend(u'/').append(u'/'), core::etat().series_identiques[l.serie]);
        }
        QCOMPARE(series.size(), 6);
        QCOMPARE(m.ligne(0).modele, 1);
        QCOMPARE(m.ligne(1).modele, 5);
        QCOMPARE(m.ligne(0).legende_modele(), QString(QChar(13)) + "  " + m.ligne(0).mots[1] + " " + QChar(13));
        QCOMPARE(m.ligne(0).legende(0), QString(QChar(13)) + "    " + m.ligne(0).mots[0] + " " + QChar(13));
    }

    // The first word of a row is never right, even when it is the model's word.
    void premier_mot_jamais_juste()
    {
        DialoguesFactices d;
        HasardScripte h;
        MotsIdentiques m;
        QVERIFY(m.charger());
        auto &e = core::etat();
        // a table whose series all begin with their word 2 repeated
        for (int k = 1; k <= 404; ++k)
            e.series_identiques[k] = QStringLiteral("/lit/lit/lis/lia/lin/lie/");
        h.jouer({0.0, 0.0});
        m.suivant();
        QCOMPARE(m.ligne(0).modele, 1);
        QVERIFY(m.cliquer(0, 0));
        QVERIFY(!m.ligne(0).juste);
        QVERIFY(!m.cliquer(0, 1)); // the row takes one answer
        QVERIFY(m.cliquer(1, m.ligne(1).modele));
        QVERIFY(m.ligne(1).juste);
        QCOMPARE(m.erreurs(), 1);
        QCOMPARE(int(e.reponses_justes), 1);
        QCOMPARE(m.lignes_faites(), 2);
    }

    void lecture_de_discrim_lim_data()
    {
        QTest::addColumn<int>("lignes");
        QTest::addColumn<bool>("ouvre");
        QTest::addColumn<int>("derniere");
        QTest::newRow("vide") << 0 << false << -1;
        QTest::newRow("cinq series") << 5 << false << 4;
        QTest::newRow("six series") << 6 << true << 5;
        QTest::newRow("401 series") << 401 << true << 399;
    }
    void lecture_de_discrim_lim()
    {
        QFETCH(int, lignes);
        QFETCH(bool, ouvre);
        QFETCH(int, derniere);
        DialoguesFactices d;
        DossierProgramme p;
        // Teachers' files come from Windows machines, names in any case.
        p.ecrire(QStringLiteral("Discrim.LIM"), series_fichier(lignes));
        core::etat().option_liste_externe = 1;
        HasardScripte h;
        MotsIdentiques m;
        QCOMPARE(m.charger(), ouvre);
        QCOMPARE(m.derniere_serie(), derniere);
        if (!ouvre) {
            QCOMPARE(d.journal, QStringList{QStringLiteral("boite:Le fichier ne contient pas assez de mots!")});
            return;
        }
        QVERIFY(d.journal.isEmpty());
        const auto &e = core::etat();
        QCOMPARE(e.series_identiques[1], series_fichier(1)[0]);
        QCOMPARE(e.series_identiques[qMin(lignes, 400)], series_fichier(400).value(qMin(lignes, 400) - 1));
        // the 401st series is ignored: the built-in entry stays
        if (lignes > 400) {
            QVERIFY(!e.series_identiques[401].contains(QStringLiteral("mot401")));
        }
        for (int i = 0; i < 6; ++i)
            QVERIFY(m.ligne(i).serie >= 1 && m.ligne(i).serie <= qMin(lignes, 400));
        if (lignes == 6)
            QCOMPARE(m.series_utilisees(), (QSet<int>{1, 2, 3, 4, 5, 6}));
    }

    void fichier_absent()
    {
        DialoguesFactices d;
        DossierProgramme p;
        core::etat().option_liste_externe = 1;
        HasardScripte h;
        MotsIdentiques m;
        QVERIFY(!m.charger());
        QCOMPARE(d.journal, (QStringList{QStringLiteral("boite:fichier externe pas disponible!"),
                                         QStringLiteral("boite:Le fichier ne contient pas assez de mots!")}));
    }

    // A series of fewer than six words shows empty words; one that ends on
    // a word character loses its last word.
    void serie_courte()
    {
        DialoguesFactices d;
        DossierProgramme p;
        p.ecrire(QStringLiteral("discrim.lim"),
                 QStringList{QStringLiteral("/un/deux/trois"), QStringLiteral("/a/b/c/d/e/f/"),
                             QStringLiteral("/a/b/c/d/e/f/"), QStringLiteral("/a/b/c/d/e/f/"),
                             QStringLiteral("/a/b/c/d/e/f/"), QStringLiteral("/a/b/c/d/e/f/")});
        core::etat().option_liste_externe = 1;
        HasardScripte h({0.0});
        MotsIdentiques m;
        QVERIFY(m.charger());
        QCOMPARE(m.ligne(0).serie, 1);
        QCOMPARE(m.ligne(0).mots, (QStringList{"un", "deux", "", "", "", ""}));
    }

    // The end of a screen: level down, move on, level up, in that order.
    void fin_d_ecran_data()
    {
        QTest::addColumn<bool>("tuteur");
        QTest::addColumn<int>("niveau");
        QTest::addColumn<int>("erreurs_avant");  // carried from earlier screens
        QTest::addColumn<int>("faux");
        QTest::addColumn<int>("secondes");
        QTest::addColumn<int>("resultat");       // MotsIdentiques::Tic
        QTest::addColumn<int>("niveau_apres");
        QTest::addColumn<int>("erreurs_apres");
        const int fini = int(MotsIdentiques::Tic::ecran_fini);
        const int nouveau = int(MotsIdentiques::Tic::nouvel_ecran);
        QTest::newRow("tuteur, niveau 1, sans faute en 14 s: niveau 2") << true << 1 << 0 << 0 << 14 << nouveau << 2 << 0;
        QTest::newRow("tuteur, niveau 1, sans faute en 15 s: attend") << true << 1 << 0 << 0 << 15 << fini << 1 << 0;
        QTest::newRow("tuteur, niveau 2, sans faute en 10 s: niveau 3") << true << 2 << 0 << 0 << 10 << nouveau << 3 << 0;
        QTest::newRow("tuteur, niveau 3, sans faute en 10 s: attend") << true << 3 << 0 << 0 << 10 << fini << 3 << 0;
        QTest::newRow("sans tuteur, sans faute en 10 s: attend") << false << 1 << 0 << 0 << 10 << fini << 1 << 0;
        QTest::newRow("une faute: ecran suivant, erreurs gardees") << true << 1 << 0 << 1 << 10 << nouveau << 1 << 1;
        QTest::newRow("deux fautes: ecran suivant") << false << 2 << 0 << 2 << 30 << nouveau << 2 << 2;
        QTest::newRow("tuteur, niveau 2, 2 + 1 fautes: niveau 1") << true << 2 << 2 << 1 << 30 << nouveau << 1 << 0;
        QTest::newRow("tuteur, niveau 3, trois fautes: niveau 2") << true << 3 << 0 << 3 << 30 << nouveau << 2 << 0;
        QTest::newRow("tuteur, niveau 1, trois fautes: attend") << true << 1 << 0 << 3 << 30 << fini << 1 << 0;
        QTest::newRow("sans tuteur, niveau 3, trois fautes: attend") << false << 3 << 0 << 3 << 30 << fini << 3 << 0;
    }
    void fin_d_ecran()
    {
        QFETCH(bool, tuteur);
        QFETCH(int, niveau);
        QFETCH(int, erreurs_avant);
        QFETCH(int, faux);
        QFETCH(int, secondes);
        QFETCH(int, resultat);
        QFETCH(int, niveau_apres);
        QFETCH(int, erreurs_apres);
        DialoguesFactices d;
        HasardScripte h;
        core::etat().tuteur_coche = tuteur;
        MotsIdentiques m;
        QVERIFY(m.charger());
        // Reach the level without the tutor, then the errors carried over.
        core::etat().tuteur_coche = false;
        m.choisir_niveau(niveau);
        if (erreurs_avant > 0) {
            repondre(m, erreurs_avant);
            core::avancer_horloge(20);
            QCOMPARE(m.tic(), MotsIdentiques::Tic::nouvel_ecran);
            QCOMPARE(m.erreurs(), erreurs_avant);
        }
        core::etat().tuteur_coche = tuteur;
        const int64_t reporte = m.temps_reporte();
        repondre(m, faux);
        core::avancer_horloge(secondes);
        QCOMPARE(int(m.tic()), resultat);
        QCOMPARE(m.niveau(), niveau_apres);
        QCOMPARE(m.erreurs(), erreurs_apres);
        QCOMPARE(m.temps_total(), reporte + secondes);
        QCOMPARE(m.temps_reporte(), reporte + secondes);
        const bool attend = resultat == int(MotsIdentiques::Tic::ecran_fini);
        QCOMPARE(m.suivant_visible(), attend);
        QCOMPARE(m.horloge_active(), !attend);
        QCOMPARE(m.lignes_faites(), attend ? 6 : 0);
    }

    // The clock counts the answering seconds of the run; it stops while a
    // complete screen waits and strikes past 600 s.
    void horloge()
    {
        DialoguesFactices d;
        HasardScripte h;
        MotsIdentiques m;
        QVERIFY(m.charger());
        core::avancer_horloge(50);
        QCOMPARE(m.tic(), MotsIdentiques::Tic::rien);
        QCOMPARE(m.temps_total(), int64_t(50));
        repondre(m);
        QCOMPARE(m.tic(), MotsIdentiques::Tic::ecran_fini);
        core::avancer_horloge(1000); // waiting for "Suivant" counts nothing
        QCOMPARE(m.tic(), MotsIdentiques::Tic::rien);
        m.suivant();
        m.dialogue(true);
        core::avancer_horloge(600);
        QCOMPARE(m.tic(), MotsIdentiques::Tic::rien);
        m.dialogue(false);
        QCOMPARE(m.tic(), MotsIdentiques::Tic::temps_depasse);
        QCOMPARE(m.temps_total(), int64_t(0));
        QVERIFY(!m.horloge_active());
    }

    void temps_limite_exact()
    {
        DialoguesFactices d;
        HasardScripte h;
        MotsIdentiques m;
        QVERIFY(m.charger());
        core::avancer_horloge(600);
        QCOMPARE(m.tic(), MotsIdentiques::Tic::rien);
        core::avancer_horloge(1);
        QCOMPARE(m.tic(), MotsIdentiques::Tic::temps_depasse);
    }

    // One screen of 6 right, "Suivant", 3 right and "Fin": s = 2, mark
    // rounded(7.5) = 8; the run is measured.
    void note_et_vitesse()
    {
        DialoguesFactices d;
        HasardScripte h;
        auto &e = core::etat();
        e.tuteur_coche = true;
        bool tuteur_montre = false;
        cadre::remplacer_tuteur([&] {
            tuteur_montre = true;
            QCOMPARE(e.comprehension_tuteur, int16_t(80));
            QCOMPARE(e.vitesse_tuteur, int32_t(7200));
        });
        bool minuterie = false;
        core::fenetres().activer_minuterie1 = [&](bool on) { minuterie = on; };
        MotsIdentiques m;
        QVERIFY(m.charger());
        e.tuteur_coche = false; // no level change on the way
        repondre(m);
        core::avancer_horloge(40);
        QCOMPARE(m.tic(), MotsIdentiques::Tic::ecran_fini);
        m.suivant();
        for (int i = 0; i < 3; ++i)
            m.cliquer(i, m.ligne(i).modele);
        core::avancer_horloge(21);
        QCOMPARE(m.tic(), MotsIdentiques::Tic::rien);
        QCOMPARE(m.temps_total(), int64_t(61));
        e.tuteur_coche = true;
        e.nombre_mesures = 0;
        QVERIFY(cadre::terminer_exercice(m.regle_fin()));
        QVERIFY(m.enregistre());
        QCOMPARE(m.note(), 8);
        QCOMPARE(int(e.reponses_justes), 8);
        // floor(84 / 61) x 7200
        QCOMPARE(m.vitesse(), int64_t(7200));
        QVERIFY(tuteur_montre);
        QVERIFY(minuterie);
        QCOMPARE(e.fiche_eleve.notes[9], int16_t(8));
        QCOMPARE(e.fiche_eleve.freq[9], int16_t(1));
        QCOMPARE(e.fiche_eleve.vitesse, int32_t(7200));
        QCOMPARE(e.fiche_eleve.comprehension, int32_t(80));
        QCOMPARE(e.nombre_mesures, int16_t(1));
        QCOMPARE(e.resultats_en_attente, int16_t(1));
    }

    // Six right on one complete screen: 10; one screen in 43 s: speed 0.
    void note_dix_vitesse_nulle()
    {
        DialoguesFactices d;
        HasardScripte h;
        auto &e = core::etat();
        bool minuterie = false;
        core::fenetres().activer_minuterie1 = [&](bool on) { minuterie = on; };
        MotsIdentiques m;
        QVERIFY(m.charger());
        repondre(m);
        core::avancer_horloge(43);
        QCOMPARE(m.tic(), MotsIdentiques::Tic::ecran_fini);
        m.suivant();
        QVERIFY(cadre::terminer_exercice(m.regle_fin()));
        QCOMPARE(m.note(), 10);
        QCOMPARE(m.vitesse(), int64_t(0));
        QVERIFY(!minuterie); // the tutor is off
        QCOMPARE(e.fiche_eleve.notes[9], int16_t(10));
    }

    // A screen answered without "Suivant" is not left: nothing recorded,
    // yet a result is pending; NON changes nothing.
    void fin_sans_enregistrement()
    {
        DialoguesFactices d;
        HasardScripte h;
        auto &e = core::etat();
        MotsIdentiques m;
        QVERIFY(m.charger());
        repondre(m);
        core::avancer_horloge(30);
        QCOMPARE(m.tic(), MotsIdentiques::Tic::ecran_fini);
        d.reponses_oui_non.enqueue(0);
        QVERIFY(!cadre::terminer_exercice(m.regle_fin()));
        QCOMPARE(e.resultats_en_attente, int16_t(0));
        QVERIFY(cadre::terminer_exercice(m.regle_fin()));
        QVERIFY(!m.enregistre());
        QCOMPARE(e.resultats_en_attente, int16_t(1));
        QCOMPARE(e.fiche_eleve.freq[9], int16_t(0));
        QCOMPARE(e.nombre_mesures, int16_t(0));
    }

    // A level button in the middle of a screen abandons it: the screen left
    // last had fewer than six rows, so the run is not recorded.
    void niveau_en_cours_d_ecran()
    {
        DialoguesFactices d;
        HasardScripte h;
        MotsIdentiques m;
        QVERIFY(m.charger());
        for (int k = 0; k < 3; ++k) {
            repondre(m);
            core::avancer_horloge(30);
            QCOMPARE(m.tic(), MotsIdentiques::Tic::ecran_fini);
            m.suivant();
        }
        m.cliquer(0, m.ligne(0).modele);
        m.choisir_niveau(2);
        QCOMPARE(m.lignes_ecran_quitte(), 1);
        QCOMPARE(m.ecrans_faits(), 3);
        QVERIFY(cadre::terminer_exercice(m.regle_fin()));
        QVERIFY(!m.enregistre());
        QCOMPARE(core::etat().fiche_eleve.freq[9], int16_t(0));
    }
};

QTEST_MAIN(TestMotsIdentiques)
#include "tst_mots_identiques.moc"
