// The worksheets printed to a PDF file: header, blanks, and the cloze's
// sorted list of removed words under a rule.
#include "dialogue_imprime.h"
#include "dialogues_factices.h"
#include "outils_test.h"

#include "core/segmentation.h"
#include "core/textes_interface.h"
#include "core/tri_francais.h"
#include "exercises/typing/feuilles.h"
#include "exercises/typing/reconstitution.h"
#include "exercises/typing/trous.h"
#include "platform/imprimante.h"

#include <QTemporaryDir>
#include <QTest>

using namespace saisie;

class TestFeuilles : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dossier;

    QStringList textes()
    {
        QStringList l;
        for (const auto &p : plateforme::imprimante().journal())
            l << p.texte;
        return l;
    }

private slots:
    void init()
    {
        core::reinitialiser_etat();
        core::textes_interface(core::etat());
        core::etat().police_ecran = QStringLiteral("Arial");
        plateforme::remplacer_cible_impression(m_dossier.filePath(QStringLiteral("feuille.pdf")));
    }
    void cleanup()
    {
        plateforme::imprimante().fin_document(); // the next print looks at the target again
        plateforme::remplacer_cible_impression(QString());
        plateforme::remplacer_largeur_imprimable(0);
    }

    void consignes_data()
    {
        QTest::addColumn<int>("genre");
        QTest::addColumn<QString>("attendu");
        QTest::newRow("reconstitution") << int(Feuille::reconstitution) << "Reconstitution";
        QTest::newRow("closure") << int(Feuille::closure) << "Trouve les mots qui manquent dans le texte.";
        QTest::newRow("outils") << int(Feuille::outils) << "Trouve les articles/pronoms qui manquent dans le texte.";
    }
    void consignes()
    {
        QFETCH(int, genre);
        QFETCH(QString, attendu);
        QCOMPARE(consigne_feuille(Feuille(genre), core::etat().txt_articles_pronoms), attendu);
    }

    // A cloze of a short text: five blanks, then the five words sorted.
    void closure()
    {
        poser_texte(QStringLiteral("Le petit chat gris dort sur le grand lit de la chambre bleue."));
        HasardFixe h({0.5});
        Closure c;
        c.charger();
        QVERIFY(c.demarrer());
        FeuilleExercice f;
        f.genre = Feuille::closure;
        f.blancs.genre = cadre::RegleBlancs::etiquettes;
        f.blancs.capacite = 10;
        for (int k = 0; k < 10; ++k)
            f.blancs.indices << c.trous().value(k, -1);
        core::etat().nombre_mots = 99;
        QVERIFY(imprimer_feuille(f));
        QVERIFY(QFileInfo(m_dossier.filePath(QStringLiteral("feuille.pdf"))).size() > 0);
        const auto &j = plateforme::imprimante().journal();
        const QStringList t = textes();
        const int regle = int(std::nearbyint(plateforme::imprimante().largeur_imprimable()));
        const QString trait(regle, u'_');
        // header
        QCOMPARE(t.mid(0, 3), QStringList({trait, "Trouve les mots qui manquent dans le texte.", trait}));
        QCOMPARE(j[0].colonne, 1.0);
        QCOMPARE(j[0].ligne, 1.0);
        QCOMPARE(j[1].taille, 8.0);
        QCOMPARE(j[1].colonne, 1.0);
        QCOMPARE(j[2].taille, 12.0);
        // body: "chat gris dort sur le" blanked by their lengths
        const QStringList corps = t.mid(3, 26);
        QCOMPARE(corps.mid(0, 14), QStringList({"Le", " ", "petit", " ", "____", " ", "____", " ", "____", " ",
                                                "___", " ", "__", " "}));
        QCOMPARE(j[3].ligne, 6.0);
        // the rule and the removed words, sorted, on one line from column 0
        QCOMPARE(t.mid(29, 1), QStringList({trait}));
        QCOMPARE(t.mid(30), QStringList({"chat, ", "dort, ", "gris, ", "le, ", "sur, "}));
        QCOMPARE(j[30].colonne, 0.0);
        QCOMPARE(j[34].ligne, j[30].ligne);
        QCOMPARE(f.nombre_blancs, 5);
        QCOMPARE(int(core::etat().nombre_mots), 5);
    }

    // The reconstruction after some words were found: only the words still
    // hidden are blanked, 1.3 times longer.
    void reconstitution()
    {
        poser_texte(QStringLiteral("Voici une maison et un jardin."));
        Reconstitution r;
        r.charger();
        r.masquer();
        r.verifier_mot(QStringLiteral("jardin"));
        FeuilleExercice f;
        f.genre = Feuille::reconstitution;
        f.blancs.genre = cadre::RegleBlancs::reconstitution;
        f.blancs.mots_caches = r.mots_caches();
        QVERIFY(imprimer_feuille(f));
        const QStringList t = textes();
        QCOMPARE(t[1], QStringLiteral("Reconstitution"));
        QCOMPARE(t.mid(3), QStringList({"Voici", " ", "une", " ", "________", " ", "et", " ", "un", " ", "jardin", "."}));
        QCOMPARE(int(core::etat().nombre_mots), 1);
    }

    // Each worksheet of a class dialogue, on the page and on a narrow one:
    // the holes stand where the exercise put them, as long as it says, the
    // body keeps every paragraph's mark at its start and no mark parted from
    // its word, and the cloze's list names the removed words.
    // A cloze worksheet whose text fills its page: the body goes on at the
    // top of the next page, and the rule and the removed words under it stay
    // together on one page, never under its bottom. The text grows a
    // paragraph at a time until its last line is the page's last.
    void liste_en_bas_de_page()
    {
        core::Etat &e = core::etat();
        plateforme::Imprimante &imp = plateforme::imprimante();
        bool liste_page_suivante = false;
        for (int n = 20; n <= 45 && !liste_page_suivante; ++n) {
            QStringList paragraphes;
            for (int k = 1; k <= n; ++k)
                paragraphes << QStringLiteral("Le chat gris dort sur le lit.");
            core::segmenter_texte(paragraphes.join(QStringLiteral("\r\n")));
            FeuilleExercice f;
            f.genre = Feuille::closure;
            f.blancs.genre = cadre::RegleBlancs::etiquettes;
            f.blancs.capacite = 10;
            f.blancs.indices = {0, 2, 4};
            QVERIFY(imprimer_feuille(f));
            QCOMPARE(f.mots_otes.size(), 3);
            const auto &j = imp.journal();
            const double bas = imp.hauteur_imprimable();
            for (const auto &p : j)
                QVERIFY2(p.ligne + imp.hauteur_ligne() <= bas,
                         qPrintable(QStringLiteral("« %1 » au rang %2, page %3").arg(p.texte).arg(p.ligne).arg(p.page)));
            // The rule, then the three words, on one page.
            const int regle = int(j.size()) - 1 - 3;
            QVERIFY(j[regle].texte.startsWith(QStringLiteral("___")));
            for (int i = regle + 1; i < j.size(); ++i) {
                QCOMPARE(j[i].page, j[regle].page);
                QCOMPARE(j[i].ligne, j[regle].ligne + imp.hauteur_ligne());
            }
            liste_page_suivante = j[regle].page > j[regle - 1].page;
            QCOMPARE(e.nombre_mots, int16_t(3));
        }
        QVERIFY(liste_page_suivante);
    }

    void dialogue_data()
    {
        QTest::addColumn<int>("genre");
        QTest::addColumn<double>("largeur"); // printable width in columns, 0 for the page's own
        for (double largeur : {0.0, 40.0}) {
            const char *page = largeur > 0 ? " etroite" : "";
            QTest::addRow("reconstitution%s", page) << int(Feuille::reconstitution) << largeur;
            QTest::addRow("closure%s", page) << int(Feuille::closure) << largeur;
            QTest::addRow("outils%s", page) << int(Feuille::outils) << largeur;
        }
    }
    void dialogue()
    {
        QFETCH(int, genre);
        QFETCH(double, largeur);
        plateforme::remplacer_largeur_imprimable(largeur);
        core::Etat &e = core::etat();
        e.texte_courant = core::normaliser_espaces(essai::dialogue_pluie());
        e.nombre_phrases = 1;
        core::segmenter_texte(e.texte_courant);
        const QStringList jetons = e.listemot;
        FeuilleExercice f;
        f.genre = Feuille(genre);
        HasardFixe h({0.5});
        Reconstitution r;
        Closure c;
        MotsOutils m;
        QVector<int> trous;
        switch (f.genre) {
        case Feuille::reconstitution:
            r.charger();
            r.masquer();
            f.blancs.genre = cadre::RegleBlancs::reconstitution;
            f.blancs.mots_caches = r.mots_caches();
            break;
        case Feuille::closure:
            c.charger();
            QVERIFY(c.demarrer());
            trous = c.trous();
            f.blancs.capacite = 10;
            break;
        case Feuille::outils:
            e.liste_mots_outils = QStringLiteral(" le la les l' un une des ");
            m.charger();
            QVERIFY(m.demarrer());
            trous = m.trous();
            f.blancs.capacite = MotsOutils::capacite;
            f.nom_liste = e.txt_articles_pronoms;
            break;
        }
        if (!trous.isEmpty()) {
            f.blancs.genre = cadre::RegleBlancs::etiquettes;
            for (int k = 0; k < f.blancs.capacite; ++k)
                f.blancs.indices << trous.value(k, -1);
        }
        // The tokens as they must print, the holes and the removed words.
        QStringList imprimes, blancs, otes;
        for (int p = 0; p < jetons.size(); ++p) {
            const QString &t = jetons[p];
            int longueur = -1;
            if (f.genre == Feuille::reconstitution && f.blancs.mots_caches.contains(u' ' + t + u' '))
                longueur = int(std::nearbyint(t.size() * 1.3)); // a half to the even number
            else if (trous.contains(p))
                longueur = t.size();
            imprimes << (longueur < 0 ? t : QString(longueur, u'_'));
            if (longueur >= 0) {
                blancs << imprimes.last();
                otes << t + QStringLiteral(", ");
            }
        }
        QVERIFY(blancs.size() >= 5);
        QVERIFY(imprimer_feuille(f));
        plateforme::Imprimante &imp = plateforme::imprimante();
        const auto &j = imp.journal();
        const int fin = f.genre == Feuille::closure ? int(j.size()) - 1 - int(f.mots_otes.size()) : int(j.size());
        const auto lignes = essai::lignes_du_corps(j, 3, fin);
        QVERIFY(essai::sans_fautes(essai::fautes_du_corps(imprimes, lignes, 6, imp)));
        QStringList vus;
        for (const auto &l : lignes)
            for (const auto &p : l.pieces)
                if (!p.texte.isEmpty() && p.texte.count(u'_') == p.texte.size())
                    vus << p.texte;
        QCOMPARE(vus, blancs);
        QCOMPARE(f.nombre_blancs, blancs.size());
        QCOMPARE(int(e.nombre_mots), blancs.size());
        if (f.genre != Feuille::closure) {
            QVERIFY(f.mots_otes.isEmpty());
            return;
        }
        // Under the rule after the body, the removed words in French order,
        // each once for each hole, from column 0, on as many lines as the
        // width needs: each line starts at column 0 under the one before.
        QCOMPARE(j[fin].texte, QString(int(std::nearbyint(imp.largeur_imprimable())), u'_'));
        QCOMPARE(j[fin].ligne, lignes.last().ligne + imp.hauteur_ligne());
        QStringList liste;
        double rang = j[fin].ligne + imp.hauteur_ligne();
        for (int i = fin + 1; i < j.size(); ++i) {
            liste << j[i].texte;
            if (j[i].ligne != rang) {
                rang += imp.hauteur_ligne();
                QCOMPARE(j[i].colonne, 0.0);
            }
            QCOMPARE(j[i].ligne, rang);
            QVERIFY(j[i].colonne + imp.largeur_texte(j[i].texte.trimmed()) <= imp.largeur_imprimable());
        }
        QCOMPARE(j[fin + 1].colonne, 0.0);
        QCOMPARE(liste, f.mots_otes);
        QStringList tries = liste, attendus = otes;
        tries.sort();
        attendus.sort();
        QCOMPARE(tries, attendus);
        for (int i = 1; i < liste.size(); ++i)
            QVERIFY2(core::comparer_francais(liste[i - 1], liste[i]) <= 0, qPrintable(liste[i - 1] + liste[i]));
    }

    // An empty token list prints the header only, then for the cloze the rule.
    void liste_vide()
    {
        FeuilleExercice f;
        f.genre = Feuille::closure;
        f.blancs.genre = cadre::RegleBlancs::etiquettes;
        f.blancs.capacite = 10;
        QVERIFY(imprimer_feuille(f));
        QCOMPARE(textes().size(), 4);
    }
};

QTEST_MAIN(TestFeuilles)
#include "tst_feuilles.moc"
