// The identical-words and odd-word-out windows driven as a pupil would:
// captions and colours of the rows and cells, the buttons that come and
// go, the hint of the tutor, the refusal of a short series file and the
// registration of both windows.
#include "dialogues_factices.h"
#include "outils_listes.h"

#include "core/fenetres.h"
#include "core/horloge.h"
#include "core/inscriptions.h"
#include "core/lancer_exercice.h"
#include "core/textes_interface.h"
#include "exercises/lists_games/wdiscriminer.h"
#include "exercises/lists_games/wintrus.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

using listes::Wdiscriminer;
using listes::Wintrus;

class TestFenetresListes : public QObject
{
    Q_OBJECT
private slots:
    void init() { preparer_etat(); }
    void cleanup() { remettre_seams(); }

    void inscription()
    {
        inscriptions::exercices_listes();
        QVERIFY(core::exercice_disponible(9));
        QVERIFY(core::exercice_disponible(10));
    }

    void un_ecran_de_mots_identiques()
    {
        DialoguesFactices d;
        HasardScripte h;
        auto *w = new Wdiscriminer;
        QVERIFY(w->pret());
        w->show();
        QCOMPARE(w->Option[0]->text(), QStringLiteral("facile"));
        QVERIFY(w->Option[0]->isChecked());
        QCOMPARE(w->duree->text(), QStringLiteral("0"));
        QVERIFY(!w->suivant->isVisible());
        auto &r = w->regles();
        for (int i = 0; i < 6; ++i) {
            const auto &l = r.ligne(i);
            QCOMPARE(w->ql[i]->text(), QStringLiteral("\n  ") + l.mots[l.modele] + QStringLiteral(" \n"));
            QCOMPARE(w->ligne[i][0]->text(), QStringLiteral("\n    ") + l.mots[0] + QStringLiteral(" \n"));
            // the six words stand edge to edge
            for (int j = 1; j < 6; ++j)
                QCOMPARE(w->ligne[i][j]->x(), w->ligne[i][j - 1]->x() + w->ligne[i][j - 1]->width());
        }
        w->cliquer(0, 0);
        QCOMPARE(w->ligne[0][0]->palette().color(QPalette::Window), cadre::couleur_palette(12));
        QVERIFY(!w->ligne[0][3]->isEnabled());
        QVERIFY(w->Discrimscore->text().isEmpty());
        for (int i = 1; i < 6; ++i)
            w->cliquer(i, r.ligne(i).modele);
        QCOMPARE(w->Discrimscore->text(), QStringLiteral(" 5"));
        // one error: the next screen comes at the tick, without "Suivant"
        core::avancer_horloge(20);
        w->tic();
        QCOMPARE(w->duree->text(), QStringLiteral("20"));
        QVERIFY(w->ligne[0][0]->isEnabled());
        QCOMPARE(w->ligne[0][0]->palette().color(QPalette::Window), cadre::couleur_palette(15));
        QVERIFY(w->Minuterie1->isActive());
        // two more errors make three: the screen waits for "Suivant"
        w->cliquer(0, 0);
        w->cliquer(1, 0);
        for (int i = 2; i < 6; ++i)
            w->cliquer(i, r.ligne(i).modele);
        core::avancer_horloge(20);
        w->tic();
        QVERIFY(w->suivant->isVisible());
        QVERIFY(!w->Minuterie1->isActive());
        w->cliquer_suivant();
        QVERIFY(!w->suivant->isVisible());
        // a level button starts a screen of that level at once
        w->Option[2]->click();
        QCOMPARE(r.niveau(), 3);
        QVERIFY(r.ligne(0).serie >= 268);
        QPointer<Wdiscriminer> garde(w);
        d.reponses_oui_non.enqueue(1);
        w->terminer_run();
        QTRY_VERIFY(garde.isNull());
        QCOMPARE(core::etat().resultats_en_attente, int16_t(1));
        QCOMPARE(core::etat().fiche_eleve.freq[9], int16_t(0));
    }

    // Past 600 s the window closes at the tick, recording nothing.
    void temps_depasse()
    {
        DialoguesFactices d;
        HasardScripte h;
        auto *w = new Wdiscriminer;
        w->show();
        QPointer<Wdiscriminer> garde(w);
        core::avancer_horloge(601);
        w->tic();
        QTRY_VERIFY(garde.isNull());
        QCOMPARE(core::etat().resultats_en_attente, int16_t(0));
        QVERIFY(d.journal.isEmpty());
    }

    void fichier_de_series_trop_court()
    {
        DialoguesFactices d;
        DossierProgramme p;
        p.ecrire(QStringLiteral("DISCRIM.lim"), QStringList{QStringLiteral("/a/b/c/d/e/f/")});
        core::etat().option_liste_externe = 1;
        bool rendue = false;
        core::fenetres().reafficher_fenetre_principale = [&] { rendue = true; };
        listes::ouvrir_wdiscriminer();
        QCOMPARE(d.journal, QStringList{QStringLiteral("boite:Le fichier ne contient pas assez de mots!")});
        QVERIFY(rendue);
        for (QWidget *t : QApplication::topLevelWidgets())
            QVERIFY(!qobject_cast<Wdiscriminer *>(t) || !t->isVisible());
    }

    // With the tutor on, a wrong click shows the column's theme on label 7
    // of the word help; the column stays open.
    void indice_du_tuteur()
    {
        DialoguesFactices d;
        HasardScripte h;
        cadre::OffreMots vue;
        int appels = 0;
        cadre::remplacer_proposer_mots([&](const cadre::OffreMots &o) {
            vue = o;
            ++appels;
            return o.mots.value(0);
        });
        auto *w = new Wintrus;
        w->show();
        core::etat().tuteur_coche = true;
        auto &r = w->regles();
        for (int k = 0; k < 3; ++k)
            for (int i = 0; i < 10; ++i)
                QCOMPARE(w->liste[k][i]->text(), r.cellule(k, i));
        const int faux = r.rang_intrus(1) == 0 ? 1 : 0;
        w->cliquer(1, faux);
        QCOMPARE(appels, 1);
        QCOMPARE(vue.mots, QStringList{r.theme_colonne(1)});
        QCOMPARE(vue.premiere_etiquette, 7);
        QCOMPARE(vue.titre, core::etat().txt_non_l_intrus_est_un_mot);
        QCOMPARE(vue.hauteur, 3800.0);
        QVERIFY(vue.robot_sourire);
        QCOMPARE(w->nessais->text(), QStringLiteral(" 1"));
        QVERIFY(w->liste[1][faux]->isEnabled());
        w->cliquer(1, r.rang_intrus(1));
        QCOMPARE(w->liste[1][r.rang_intrus(1)]->palette().color(QPalette::Window), cadre::couleur_palette(10));
        QVERIFY(!w->liste[1][0]->isEnabled());
        QCOMPARE(w->Affscore->text(), QStringLiteral(" 1"));
        QCOMPARE(w->nessais->text(), QStringLiteral(" 2"));
        // without the tutor a wrong click shows both colours and closes
        core::etat().tuteur_coche = false;
        const int f0 = r.rang_intrus(0) == 0 ? 1 : 0;
        w->cliquer(0, f0);
        QCOMPARE(w->liste[0][f0]->palette().color(QPalette::Window), cadre::couleur_palette(12));
        QCOMPARE(w->liste[0][r.rang_intrus(0)]->palette().color(QPalette::Window), cadre::couleur_palette(10));
        w->cliquer(2, r.rang_intrus(2));
        QVERIFY(!w->suivant->isVisible());
        core::avancer_horloge(12);
        w->tic();
        QCOMPARE(w->duree->text(), QStringLiteral("12"));
        QVERIFY(w->suivant->isVisible());
        w->cliquer_suivant();
        QCOMPARE(r.manches(), int64_t(2));
        QVERIFY(w->liste[0][0]->isEnabled());
        QPointer<Wintrus> garde(w);
        bool minuterie = false;
        core::fenetres().activer_minuterie1 = [&](bool on) { minuterie = on; };
        w->terminer_run();
        QTRY_VERIFY(garde.isNull());
        QVERIFY(minuterie);
        QCOMPARE(core::etat().fiche_eleve.freq[10], int16_t(1));
        QCOMPARE(core::etat().fiche_eleve.notes[10], int16_t(5)); // 2 right of 4 tries, a first run
    }

    // A column closed by a click, as the pupil sees it: its cells, the
    // white ones and the coloured ones alike, show their words in grey,
    // while an open column keeps black words.
    void colonne_fermee_en_gris()
    {
        DialoguesFactices d;
        HasardScripte h;
        auto *w = new Wintrus;
        QPointer<Wintrus> garde(w);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        const auto &r = w->regles();
        const int faux = r.rang_intrus(0) == 0 ? 1 : 0;
        QLabel *clique = w->liste[0][faux];
        QTest::mouseClick(clique, Qt::LeftButton, {}, clique->rect().center());
        QVERIFY(!clique->isEnabled());
        // Inside a cell (its border left out): how dark its darkest pixel
        // is, as the largest of its three components (black 0, the grey of
        // a disabled text 128, the white, green or red back 255), and
        // whether any pixel differs from the back, so that words are there.
        struct Vue {
            int sombre = 255;
            bool ecrit = false;
        };
        auto voir = [](QLabel *l) {
            const QImage image = l->grab().toImage();
            const QColor fond = image.pixelColor(3, 3);
            Vue v;
            for (int y = 3; y < image.height() - 3; ++y)
                for (int x = 3; x < image.width() - 3; ++x) {
                    const QColor c = image.pixelColor(x, y);
                    v.sombre = qMin(v.sombre, qMax(c.red(), qMax(c.green(), c.blue())));
                    v.ecrit = v.ecrit || c != fond;
                }
            return v;
        };
        const int blanche = faux == 2 || r.rang_intrus(0) == 2 ? 3 : 2;
        for (QLabel *l : std::initializer_list<QLabel *>{clique, w->liste[0][r.rang_intrus(0)], w->liste[0][blanche]}) {
            const Vue v = voir(l);
            QVERIFY(v.ecrit);
            QVERIFY2(v.sombre >= 110 && v.sombre <= 150, qPrintable(QStringLiteral("%1: %2").arg(l->text()).arg(v.sombre)));
        }
        QVERIFY(w->liste[1][blanche]->isEnabled());
        const Vue ouverte = voir(w->liste[1][blanche]);
        QVERIFY(ouverte.ecrit);
        QVERIFY(ouverte.sombre < 40);
        w->fermer();
    }

    // A list file in force hides the level choice; worksheets show the
    // print picture and "Suivante" from the start.
    void liste_de_fichier_et_feuilles()
    {
        DialoguesFactices d;
        DossierProgramme p;
        QStringList lignes;
        for (int t = 1; t <= 5; ++t) {
            QString l = QStringLiteral("  theme%1").arg(t);
            for (int k = 1; k <= 12; ++k)
                l += QStringLiteral(" m%1x%2").arg(t).arg(k);
            lignes << l + QStringLiteral(" ");
        }
        p.ecrire(QStringLiteral("listec.itr"), lignes);
        auto &e = core::etat();
        e.choix_liste_intrus = 4;
        e.imp_exo_coche = true;
        HasardScripte h;
        auto *w = new Wintrus;
        w->show();
        QVERIFY(d.journal.isEmpty());
        QVERIFY(!w->niveau->isVisible());
        QVERIFY(w->imp->isVisible());
        QVERIFY(w->suivant->isVisible());
        QVERIFY(w->liste[0][0]->text().contains(QStringLiteral(" m")));
        w->fermer();
    }
};

QTEST_MAIN(TestFenetresListes)
#include "tst_fenetres_listes.moc"
