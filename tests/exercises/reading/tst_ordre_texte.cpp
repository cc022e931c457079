// The rules of the alphabetical order and of the mixed-up text without
// their windows: the draws and their refusals, the drops, penalties and
// marks, the series and their corrections, the clocks, the folds of the
// end, and the worksheet printed to PDF.
#include "dialogues_factices.h"
#include "pdf_lu.h"
#include "tests/exercises/typing/outils_test.h"

#include "core/fenetres.h"
#include "core/horloge.h"
#include "core/textes_interface.h"
#include "exercises/reading/ordre_alphabetique.h"
#include "exercises/reading/texte_melange_regles.h"
#include "platform/imprimante.h"

#include <QTemporaryDir>
#include <QTest>

using lecture::OrdreAlphabetique;
using lecture::TexteMelange;

namespace {
// Zéro is the text's first word (never drawn); then 13 words in order.
const QString fruits = QStringLiteral(
    "Zéro avion banane cerise datte figue goyave kiwi lime mangue noix olive poire pomme.");

// The draw that gives index j of a list of n words.
double tirage(int j, int n) { return (j - 0.5) / (n - 1); }

QList<double> tirages(const QList<int> &indices, int n)
{
    QList<double> t;
    for (int j : indices)
        t << tirage(j, n);
    return t;
}

// Index of the label holding a word.
int etiquette(const OrdreAlphabetique &x, const QString &mot)
{
    for (int k = 0; k < OrdreAlphabetique::places; ++k)
        if (x.mot(k) == mot)
            return k;
    return -1;
}

void placer(OrdreAlphabetique &x, int combien)
{
    for (int i = 0; i < combien; ++i)
        QCOMPARE(x.deposer(etiquette(x, x.attendus()[i]), i), OrdreAlphabetique::Depot::juste);
}

// Moves the sentences through the empty place until the series is right.
void ranger(TexteMelange &x)
{
    for (int garde = 0; garde < 50; ++garde) {
        int vide = -1;
        for (int p = 0; p < x.nombre_places(); ++p)
            if (x.texte(p).isEmpty())
                vide = p;
        if (vide < 0) {
            if (x.texte(TexteMelange::place_verte).isEmpty()) {
                // Every place full and the green place empty: done, or a
                // misplaced sentence goes to the green place.
                int faux = -1;
                for (int p = 0; p < x.nombre_places() && faux < 0; ++p)
                    if (x.texte(p) != QString::number(x.premiere_phrase() + p))
                        faux = p;
                if (faux < 0)
                    return;
                QVERIFY(x.commencer(faux));
                QVERIFY(x.deposer(TexteMelange::place_verte));
                continue;
            }
        }
        const QString attendu = QString::number(x.premiere_phrase() + vide);
        int ou = -1;
        for (int p = 0; p <= TexteMelange::place_verte; ++p)
            if (x.place_montree(p) && x.texte(p) == attendu)
                ou = p;
        QVERIFY(ou >= 0);
        QVERIFY(x.commencer(ou));
        QVERIFY(x.deposer(vide));
    }
    QFAIL("not arranged");
}

// Sentences named by their index: "0", "1", ...
QStringList phrases(int n)
{
    QStringList l;
    for (int i = 0; i < n; ++i)
        l << QString::number(i);
    return l;
}
} // namespace

class TestOrdreTexte : public QObject
{
    Q_OBJECT
    bool m_minuterie = false;
    int m_tuteurs = 0;
    QTemporaryDir m_dossier;

private slots:
    void init()
    {
        core::reinitialiser_etat();
        core::textes_interface(core::etat());
        core::horloge_manuelle(true);
        core::etat().lisibilite_texte = 30;
        core::etat().fiche_eleve.notes[11] = 9; // tutor off
        m_minuterie = false;
        m_tuteurs = 0;
        core::fenetres().reafficher_fenetre_principale = nullptr;
        core::fenetres().activer_minuterie1 = [this](bool on) { m_minuterie = on; };
        cadre::remplacer_tuteur([this] { ++m_tuteurs; });
        plateforme::remplacer_cible_impression(m_dossier.filePath(QStringLiteral("feuille.pdf")));
    }
    void cleanup()
    {
        core::horloge_manuelle(false);
        core::fenetres().texte_affiche = nullptr;
        core::fenetres().activer_minuterie1 = nullptr;
        cadre::remplacer_tuteur(nullptr);
        plateforme::remplacer_cible_impression(QString());
    }

    // ---- alphabetical order ----

    void ordre_tirage_et_ordre_attendu()
    {
        core::etat().texte_courant = fruits;
        HasardFixe h(tirages({13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2}, 14));
        OrdreAlphabetique x;
        x.charger();
        QCOMPARE(x.mots_texte().size(), 14);
        QCOMPARE(x.mot(0), QStringLiteral("POMME"));
        QCOMPARE(x.nombre_montres(), 12);
        QCOMPARE(x.attendus(), (QStringList{"BANANE", "CERISE", "DATTE", "FIGUE", "GOYAVE", "KIWI", "LIME",
                                            "MANGUE", "NOIX", "OLIVE", "POIRE", "POMME"}));
    }

    void ordre_accents_apres_la_lettre()
    {
        core::etat().texte_courant = QStringLiteral("Un été ete etre élan zèbre");
        HasardFixe h(tirages({1, 2, 3, 4, 5}, 6));
        OrdreAlphabetique x;
        x.charger();
        // "/ETE" does not stand in "/ÉTÉ": all five are shown, accents after the plain letter.
        QCOMPARE(x.attendus(), (QStringList{"ÉLAN", "ETE", "ÉTÉ", "ETRE", "ZÈBRE"}));
        // The tutor compares codes: É after Z.
        QVERIFY(lecture::avant_par_codes("ZÈBRE", "ÉLAN"));
        QVERIFY(!lecture::avant_par_codes("ÉLAN", "ZÈBRE"));
    }

    void ordre_refus_data()
    {
        QTest::addColumn<QString>("texte");
        QTest::addColumn<QList<int>>("indices"); // drawn, in order
        QTest::addColumn<QStringList>("montres");
        // Words: 0 is the first one, never drawn.
        QTest::newRow("une lettre") << "X a lit" << QList<int>{1, 2} << QStringList{"LIT"};
        QTest::newRow("apostrophe") << "X l'ami ami" << QList<int>{1, 2} << QStringList{"AMI"};
        QTest::newRow("trait d'union") << "X peut-être jamais" << QList<int>{1, 2} << QStringList{"JAMAIS"};
        QTest::newRow("tiret seul vide") << "X - mot" << QList<int>{1, 2} << QStringList{"MOT"};
        QTest::newRow("debut d'un mot choisi") << "X maisons maison" << QList<int>{1, 2}
                                               << QStringList{"MAISONS"};
        QTest::newRow("pas l'inverse") << "X maison maisons" << QList<int>{1, 2}
                                       << QStringList{"MAISON", "MAISONS"};
        QTest::newRow("meme mot") << "X chat chat" << QList<int>{1, 2} << QStringList{"CHAT"};
    }
    void ordre_refus()
    {
        QFETCH(QString, texte);
        QFETCH(QList<int>, indices);
        QFETCH(QStringList, montres);
        core::etat().texte_courant = texte;
        const int n = int(texte.split(' ').size());
        HasardFixe h(tirages(indices, n));
        OrdreAlphabetique x;
        x.charger();
        QStringList vus;
        for (int k = 0; k < OrdreAlphabetique::places; ++k)
            if (!x.mot(k).isEmpty())
                vus << x.mot(k);
        QCOMPARE(vus, montres);
        // Exactly as many slots as words shown.
        QCOMPARE(x.nombre_montres(), montres.size());
    }

    void ordre_place_abandonnee()
    {
        // Two acceptable words: the first two places take them, each other
        // place is given up after its redraws; a draw past the end of the
        // list (a list of one word) is refused too.
        core::etat().texte_courant = QStringLiteral("Il pleut fort");
        int tirages_faits = 0;
        QList<double> suite = tirages({1, 1, 2}, 3);
        core::remplacer_hasard([&] {
            ++tirages_faits;
            return suite.isEmpty() ? tirage(2, 3) : suite.takeFirst();
        });
        OrdreAlphabetique x;
        x.charger();
        QCOMPARE(x.mot(0), QStringLiteral("PLEUT"));
        QCOMPARE(x.mot(1), QStringLiteral("FORT"));
        for (int k = 2; k < 12; ++k)
            QVERIFY(x.mot(k).isEmpty());
        // One draw, then 300 redraws for each given-up place.
        QCOMPARE(tirages_faits, 1 + 2 + 10 * 301);
        QCOMPARE(x.nombre_montres(), 2);
        placer(x, 2);
        QVERIFY(x.complet());
        QCOMPARE(x.note(), 10); // all shown words placed
        core::remplacer_hasard(nullptr);

        core::etat().texte_courant = QStringLiteral("Seul");
        HasardFixe h({0.5});
        OrdreAlphabetique y;
        y.charger();
        QCOMPARE(y.nombre_montres(), 0);
        QCOMPARE(y.note(), 0);
    }

    void ordre_notes_data()
    {
        QTest::addColumn<int>("places");
        QTest::addColumn<int>("penalites");
        QTest::addColumn<int>("note");
        const int table[13] = {0, 1, 2, 2, 3, 4, 5, 6, 7, 8, 8, 9, 10};
        for (int n = 0; n <= 12; ++n)
            QTest::addRow("%d places", n) << n << 0 << table[n];
        QTest::newRow("9 places, 2 penalites") << 9 << 2 << 6;
        QTest::newRow("3 places, 5 penalites") << 3 << 5 << 0;
        QTest::newRow("une penalite seule") << 0 << 1 << 0;
    }
    void ordre_notes()
    {
        QFETCH(int, places);
        QFETCH(int, penalites);
        QFETCH(int, note);
        core::etat().texte_courant = fruits;
        HasardFixe h(tirages({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, 14));
        DialoguesFactices d;
        OrdreAlphabetique x;
        x.charger();
        placer(x, places);
        // A wrong drop: the last word on the first free slot.
        for (int p = 0; p < penalites; ++p)
            QCOMPARE(x.deposer(etiquette(x, "OLIVE") >= 0 && !x.place(etiquette(x, "OLIVE")) ? etiquette(x, "OLIVE")
                                                                                               : etiquette(x, "NOIX"),
                               11),
                     OrdreAlphabetique::Depot::penalite);
        QCOMPARE(x.penalites(), penalites);
        QCOMPARE(x.note(), note);
        QVERIFY(cadre::terminer_exercice(x.regle_fin()));
        const bool compte = places > 0 || penalites > 0;
        QCOMPARE(core::etat().fiche_eleve.freq[11], int16_t(compte ? 1 : 0));
        QCOMPARE(core::etat().fiche_eleve.notes[11], int16_t(compte ? note : 9));
        QCOMPARE(m_minuterie, compte);
        QCOMPARE(core::etat().resultats_en_attente, int16_t(compte ? 1 : 0));
        // No readability fold.
        QCOMPARE(core::etat().fiche_eleve.freq[15], int16_t(0));
    }

    void ordre_depots_et_tuteur()
    {
        core::etat().texte_courant = fruits;
        core::etat().fiche_eleve.notes[11] = 6; // below 7: tutor on
        HasardFixe h(tirages({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, 14));
        OrdreAlphabetique x;
        x.charger();
        QVERIFY(core::etat().tuteur_coche);
        // AVION .. OLIVE; GOYAVE dropped on slot 0: no penalty, the words
        // before it are highlighted.
        QCOMPARE(x.deposer(etiquette(x, "GOYAVE"), 0), OrdreAlphabetique::Depot::surligne);
        QCOMPARE(x.penalites(), 0);
        QStringList surlignes;
        for (int k = 0; k < 12; ++k)
            if (x.surligne(k))
                surlignes << x.mot(k);
        QCOMPARE(surlignes, (QStringList{"AVION", "BANANE", "CERISE", "DATTE", "FIGUE"}));
        QCOMPARE(x.deposer(etiquette(x, "AVION"), 0), OrdreAlphabetique::Depot::juste);
        // A drop on a filled slot changes nothing.
        QCOMPARE(x.deposer(etiquette(x, "BANANE"), 0), OrdreAlphabetique::Depot::ignore);
        QCOMPARE(x.rang(0), QStringLiteral("AVION"));
        // notes(11) of 7: tutor off.
        core::etat().fiche_eleve.notes[11] = 7;
        OrdreAlphabetique y;
        y.charger();
        QVERIFY(!core::etat().tuteur_coche);
    }

    void ordre_horloge()
    {
        core::etat().texte_courant = fruits;
        HasardFixe h(tirages({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, 14));
        OrdreAlphabetique x;
        x.charger();
        core::avancer_horloge(600);
        QVERIFY(!x.tic());
        QCOMPARE(x.horloge().secondes(), 600);
        core::avancer_horloge(1);
        QVERIFY(x.tic());
        // A complete run stops the clock.
        for (double t : tirages({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, 14))
            h.valeurs.enqueue(t);
        OrdreAlphabetique y;
        y.charger();
        core::avancer_horloge(30);
        y.tic();
        placer(y, 12);
        core::avancer_horloge(1000);
        QVERIFY(!y.tic());
        QCOMPARE(y.horloge().secondes(), 30);
    }

    // ---- mixed-up text ----

    void melange_series_et_notes()
    {
        core::etat().nombre_elements = 200; // 100 words
        HasardFixe h({0.99});
        TexteMelange x;
        x.charger(phrases(7));
        QCOMPARE(x.nombre_places(), 5);
        QCOMPARE(x.phrases_restantes(), 2);
        // The last sentence of the series always takes the last place.
        QCOMPARE((QStringList{x.texte(0), x.texte(1), x.texte(2), x.texte(3), x.texte(4)}),
                 (QStringList{"3", "2", "1", "0", "4"}));
        QVERIFY(x.texte(TexteMelange::place_verte).isEmpty());
        // Two failed corrections, then right: 8.
        QVERIFY(!x.corriger());
        QVERIFY(!x.juste(0) && x.juste(4));
        QVERIFY(!x.correction_visible());
        QVERIFY(x.commencer(0));
        QVERIFY(x.deposer(TexteMelange::place_verte));
        QVERIFY(x.correction_visible());
        QVERIFY(!x.corriger());
        ranger(x);
        core::avancer_horloge(20);
        x.tic();
        QVERIFY(x.corriger());
        QCOMPARE(x.note(), 8);
        QCOMPARE(x.nombre_echecs(), 2);
        QVERIFY(x.encore_visible());
        // The green place is closed once the series is right.
        QVERIFY(!x.commencer(TexteMelange::place_verte));
        core::avancer_horloge(100);
        QVERIFY(!x.tic());
        QCOMPARE(x.horloge().secondes(), 20);
        // Second series: the last two sentences; one failure: 7.
        x.suivantes();
        QCOMPARE(x.nombre_places(), 2);
        QCOMPARE(x.premiere_phrase(), 5);
        QCOMPARE(x.texte(1), QStringLiteral("6"));
        QVERIFY(x.texte(2).isEmpty());
        QVERIFY(!x.place_montree(2));
        QVERIFY(x.corriger()); // "5", "6": right at once, empty places count as right
        QCOMPARE(x.note(), 8);
        QVERIFY(!x.encore_visible());

        DialoguesFactices d;
        core::etat().fiche_eleve.vitesse = 0;
        QVERIFY(cadre::terminer_exercice(x.regle_fin()));
        const core::FicheEleve &f = core::etat().fiche_eleve;
        QCOMPARE(f.notes[13], int16_t(8));
        QCOMPARE(f.freq[13], int16_t(1));
        // Speed: floor(100 / 1 s) x 1800 (the second series took no time: 1 s).
        QCOMPARE(f.vitesse, int32_t(30000));
        QCOMPARE(f.comprehension, int32_t(80));
        QCOMPARE(f.notes[15], int16_t(30));
        QCOMPARE(core::etat().nombre_mesures, int16_t(1));
        QCOMPARE(m_tuteurs, 0); // tutor off
        QVERIFY(!m_minuterie);
    }

    void melange_deux_echecs_puis_un()
    {
        HasardFixe h({0.99});
        TexteMelange x;
        x.charger(phrases(10));
        x.corriger();
        x.corriger();
        ranger(x);
        QVERIFY(x.corriger());
        QCOMPARE(x.note(), 8);
        x.suivantes();
        x.corriger();
        ranger(x);
        QVERIFY(x.corriger());
        QCOMPARE(x.note(), 7);
        // More than ten failures: never below 0.
        TexteMelange y;
        y.charger(phrases(5));
        for (int i = 0; i < 12; ++i)
            y.corriger();
        ranger(y);
        QVERIFY(y.corriger());
        QCOMPARE(y.note(), 0);
    }

    void melange_depots_refuses()
    {
        HasardFixe h({0.99});
        TexteMelange x;
        x.charger(phrases(5));
        QVERIFY(x.commencer(0));
        QVERIFY(!x.deposer(0));  // onto itself
        QVERIFY(!x.deposer(1));  // onto a full place
        QVERIFY(x.deposer(5));   // into the green place
        QVERIFY(x.commencer(2));
        QVERIFY(x.deposer(0));   // into the freed place
        QVERIFY(x.texte(2).isEmpty());
        // An empty place still starts a drag; moving nothing into nothing is refused.
        QVERIFY(x.commencer(2));
        QVERIFY(!x.deposer(2));
    }

    void melange_six_et_une_phrase()
    {
        HasardFixe h({0.0});
        TexteMelange x;
        x.charger(phrases(6));
        ranger(x);
        QVERIFY(x.corriger());
        QVERIFY(!x.encore_visible()); // the sixth sentence is never shown
        TexteMelange y;
        y.charger(phrases(1));
        QCOMPARE(y.nombre_places(), 1);
        QCOMPARE(y.texte(0), QStringLiteral("0"));
        QVERIFY(y.corriger());
        QCOMPARE(y.note(), 10);
    }

    void melange_fin_sans_serie_juste_et_tuteur_data()
    {
        QTest::addColumn<bool>("serie_juste");
        QTest::addColumn<bool>("tuteur");
        QTest::addColumn<int>("tuteurs");
        QTest::newRow("rien de juste, tuteur") << false << true << 0;
        QTest::newRow("juste, sans tuteur") << true << false << 0;
        QTest::newRow("juste, tuteur") << true << true << 1;
    }
    void melange_fin_sans_serie_juste_et_tuteur()
    {
        QFETCH(bool, serie_juste);
        QFETCH(bool, tuteur);
        QFETCH(int, tuteurs);
        core::Etat &e = core::etat();
        e.nombre_elements = 121; // 60.5 words
        e.tuteur_coche = tuteur;
        e.fiche_eleve.vitesse = 1000;
        e.fiche_eleve.comprehension = 50;
        e.nombre_mesures = 1;
        HasardFixe h({0.99});
        DialoguesFactices d;
        TexteMelange x;
        x.charger(phrases(3));
        core::avancer_horloge(7);
        x.tic();
        if (serie_juste) {
            ranger(x);
            QVERIFY(x.corriger());
        }
        QVERIFY(cadre::terminer_exercice(x.regle_fin()));
        const int note = serie_juste ? 10 : 0;
        QCOMPARE(e.fiche_eleve.notes[13], int16_t(note));
        QCOMPARE(e.resultats_en_attente, int16_t(1));
        // floor(60.5 / 7) = 8: the record gets 8 x 1800, the tutor 8 x 5400.
        QCOMPARE(e.fiche_eleve.vitesse, int32_t((8 * 1800 + 1000) / 2));
        QCOMPARE(e.fiche_eleve.comprehension, int32_t(std::nearbyint((50 + note * 10) / 2.0)));
        QCOMPARE(m_tuteurs, tuteurs);
        QCOMPARE(m_minuterie, tuteurs == 1);
        if (tuteurs) {
            QCOMPARE(e.vitesse_tuteur, int32_t(8 * 5400));
            QCOMPARE(e.comprehension_tuteur, int16_t(100));
        }
    }

    void melange_horloge_et_premiere_seconde()
    {
        HasardFixe h({0.99});
        TexteMelange x;
        x.charger(phrases(4));
        core::avancer_horloge(600);
        QVERIFY(!x.tic());
        core::avancer_horloge(1);
        QVERIFY(x.tic());
        // Judged within its first second, a series counts one second.
        TexteMelange y;
        y.charger(phrases(2));
        y.corriger();
        QCOMPARE(y.horloge().secondes(), 1);
    }

    void feuille_avant_et_apres_un_deplacement()
    {
        core::Etat &e = core::etat();
        e.police_ecran = QStringLiteral("Arial");
        e.premier_element = QStringLiteral("sep");
        HasardFixe h({0.99});
        TexteMelange x;
        x.charger({QStringLiteral("L'ami dit: aujourd'hui."), QStringLiteral("Il dit -Bonjour."),
                   QStringLiteral("Fin.")});
        // Mixed order: sentence 1, 0, then the last one in its place.
        plateforme::Imprimante imp;
        QVERIFY(x.imprimer_feuille(imp));
        QStringList textes;
        for (const auto &p : imp.journal())
            if (p.genre == plateforme::PieceImprimee::Texte && !p.texte.isEmpty() && p.ligne >= 6)
                textes << QStringLiteral("%1:%2").arg(p.ligne).arg(p.texte);
        QVERIFY(imp.journal_texte().contains(QStringLiteral("Range les morceaux de ce texte en les numérotant")));
        QCOMPARE(textes, (QStringList{"6:Il", "6: ",
                                      "6:dit", "6: -", "6:Bonjour", "6:.", "9:L'", "9: ", "9:ami", "9: ",
                                      "9:dit", "9:: ", "9:aujourd'hui", "9:.", "12:Fin", "12:."}));
        int cercles = 0;
        for (const auto &p : imp.journal())
            cercles += p.genre == plateforme::PieceImprimee::Cercle && p.largeur == 1.5 && p.colonne == 2 ? 1 : 0;
        QCOMPARE(cercles, 3);
        QCOMPARE(e.premier_element, QStringLiteral("sep"));
        QCOMPARE(pdf_lu::pages(m_dossier.filePath(QStringLiteral("feuille.pdf"))), 1);

        // After a move: the sentence in the green place is not printed and
        // its place prints as a circle alone.
        QVERIFY(x.commencer(0));
        QVERIFY(x.deposer(TexteMelange::place_verte));
        QVERIFY(x.imprimer_feuille(imp));
        textes.clear();
        for (const auto &p : imp.journal())
            if (p.genre == plateforme::PieceImprimee::Texte && !p.texte.isEmpty() && p.ligne >= 6)
                textes << QStringLiteral("%1:%2").arg(p.ligne).arg(p.texte);
        QCOMPARE(textes.first(), QStringLiteral("9:L'"));
        QCOMPARE(textes.last(), QStringLiteral("12:."));
    }

    void feuille_longue_sur_deux_pages()
    {
        core::etat().police_ecran = QStringLiteral("Arial");
        QString longue;
        while (longue.size() < 1500)
            longue += QStringLiteral("Le petit chat gris dort longtemps sur le grand lit, ");
        longue += QStringLiteral("fin.");
        HasardFixe h({0.0});
        TexteMelange x;
        x.charger({longue, longue, longue, longue, longue});
        plateforme::Imprimante imp;
        QVERIFY(x.imprimer_feuille(imp));
        QCOMPARE(imp.pages(), 2);
        double plus_bas = 0;
        for (const auto &p : imp.journal())
            if (p.page == 1)
                plus_bas = qMax(plus_bas, p.ligne);
        QVERIFY(plus_bas <= imp.hauteur_imprimable());
        // The rows wrap from column 5, never before a punctuation mark.
        for (const auto &p : imp.journal())
            if (p.genre == plateforme::PieceImprimee::Texte && p.colonne == 5 && p.ligne > 6)
                QVERIFY(p.texte != QStringLiteral(",") && p.texte != QStringLiteral(", "));
    }
};

QTEST_MAIN(TestOrdreTexte)
#include "tst_ordre_texte.moc"
