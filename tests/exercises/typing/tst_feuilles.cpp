// The worksheets printed to a PDF file: header, blanks, and the cloze's
// sorted list of removed words under a rule.
#include "dialogues_factices.h"
#include "outils_test.h"

#include "core/textes_interface.h"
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
    void cleanup() { plateforme::remplacer_cible_impression(QString()); }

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
