// The three lists of a group's pupils (the quick picker, the pupil window,
// the group results) on a long group whose names sort apart only by case,
// accents, ligatures, blanks or a letter far in, with free slots and a name
// twice: the rows are those of a plain reading of every record, in the order
// the French comparison of two lines gives; and every row is as wide as the
// widest, so that a long name can be scrolled to its end.
#include "core/etat.h"
#include "core/fichier_groupe.h"
#include "core/textes_interface.h"
#include "core/tri_francais.h"
#include "dialogues_factices.h"
#include "groupes_essai.h"
#include "pupils/changer_eleve.h"
#include "pupils/eleves.h"
#include "pupils/liste_triee.h"
#include "pupils/resultats_groupe.h"

#include <QFontMetricsF>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <random>

using namespace eleves_groupes;

namespace {

enum class Fenetre { eleves, changer_eleve, resultats_groupe };

// Names made of pieces that sort close together; `sans_cle` adds letters
// that only the system collation places (Ð, þ, µ).
QList<core::FicheEleve> groupe(int nombre, bool sans_cle)
{
    const QStringList prenoms = {QStringLiteral("Léa"), QStringLiteral("LEA"), QStringLiteral("lea"),
                                 QStringLiteral("Éloïse"), QStringLiteral("Zoé"), QStringLiteral("zoe"),
                                 QStringLiteral("Œdipe"), QStringLiteral("oedipe"), QStringLiteral("Ægir"),
                                 QStringLiteral(" Anne"), QStringLiteral("Anne-Sophie"), QStringLiteral("Jean'Luc"),
                                 QStringLiteral("Maximilien-Alexandre")};
    const QStringList noms = {QStringLiteral("Martin"), QStringLiteral("MARTIN"), QStringLiteral("Martín"),
                              QStringLiteral("Dupont"), QStringLiteral("Dupond"), QStringLiteral("Groß"),
                              QStringLiteral("Cœur"), QStringLiteral("Coeur"), QStringLiteral("Ça"),
                              QStringLiteral("de la Fontaine"), QStringLiteral("d'Arc"), QString()};
    const QStringList rares = {QStringLiteral("Ðan"), QStringLiteral("þór"), QStringLiteral("µ")};
    std::mt19937 hasard(20261215);
    QList<core::FicheEleve> fiches;
    for (int i = 0; i < nombre; ++i) {
        core::FicheEleve f;
        if (i % 97 == 5) {
            // A free slot: its first byte is 0.
            f.nom = QString(core::LARGEUR_NOM, QChar(0));
        } else {
            QString nom = prenoms.at(int(hasard() % prenoms.size())) + u' ' + noms.at(int(hasard() % noms.size()));
            if (sans_cle && hasard() % 50 == 0)
                nom = rares.at(int(hasard() % rares.size())) + u' ' + nom;
            nom += QString::number(hasard() % 400);
            f.nom = core::nom_stocke(nom);
        }
        f.vitesse = int(hasard() % 70000) - 1000;
        f.comprehension = int(hasard() % 120) - 5;
        f.efficacite = i % 13 == 0 ? -int(hasard() % 100000000) : int(hasard() % 400);
        fiches << f;
    }
    // The same pupil twice, and a name of twenty wide letters.
    fiches << fiches.at(1) << fiches.at(1);
    core::FicheEleve large;
    large.nom = QString(core::LARGEUR_NOM, u'W');
    fiches << large;
    return fiches;
}

// What each list shows, from the records read one by one.
QStringList attendu(const QList<core::FicheEleve> &fiches, Fenetre fenetre)
{
    QStringList lignes;
    for (const core::FicheEleve &f : fiches)
        if (!core::fiche_vide(f))
            lignes << (fenetre == Fenetre::resultats_groupe ? ligne_resultats(f) : f.nom);
    std::stable_sort(lignes.begin(), lignes.end(),
                     [](const QString &a, const QString &b) { return core::comparer_francais(a, b) < 0; });
    return lignes;
}

} // namespace

Q_DECLARE_METATYPE(Fenetre)

class TstListesGroupe : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dossier;

private slots:
    void init()
    {
        core::reinitialiser_etat();
        core::textes_interface(core::etat());
        core::Etat &e = core::etat();
        e.dossier_programme = m_dossier.path() + QLatin1Char('/');
        e.groupe_courant = QStringLiteral("cm1.qtx");
        e.eleve_courant = e.txt_nouveau;
        e.facteur_echelle = 1.5;
    }

    void lignes_data()
    {
        QTest::addColumn<Fenetre>("fenetre");
        QTest::addColumn<bool>("sans_cle");
        QTest::newRow("eleves") << Fenetre::eleves << false;
        QTest::newRow("eleves, lettres sans clé") << Fenetre::eleves << true;
        QTest::newRow("changer_eleve") << Fenetre::changer_eleve << false;
        QTest::newRow("changer_eleve, lettres sans clé") << Fenetre::changer_eleve << true;
        QTest::newRow("resultats_groupe") << Fenetre::resultats_groupe << false;
        QTest::newRow("resultats_groupe, lettres sans clé") << Fenetre::resultats_groupe << true;
    }
    void lignes()
    {
        QFETCH(Fenetre, fenetre);
        QFETCH(bool, sans_cle);
        DialoguesFactices dialogues;
        const QList<core::FicheEleve> fiches = groupe(3000, sans_cle);
        essai::ecrire_groupe(m_dossier.path() + QStringLiteral("/cm1.qtx"), fiches);

        // Each window filled as its command fills it.
        std::unique_ptr<QDialog> w;
        ListeTriee *liste = nullptr;
        if (fenetre == Fenetre::resultats_groupe) {
            auto *r = new resultats_groupe;
            liste = r->liste_eleves;
            w.reset(r);
        } else {
            core::ListeTextes noms;
            QVERIFY(noms_du_groupe(noms));
            if (fenetre == Fenetre::eleves) {
                auto *p = new eleves;
                p->remplir(noms);
                liste = p->listenoms;
                w.reset(p);
            } else {
                auto *c = new changer_eleve;
                c->remplir(noms);
                liste = c->listenoms;
                w.reset(c);
            }
        }
        QVERIFY(dialogues.journal.isEmpty());
        const QStringList voulu = attendu(fiches, fenetre);
        // What the view shows of each row.
        QStringList vu;
        for (int i = 0; i < liste->model()->rowCount(); ++i)
            vu << liste->model()->index(i, 0).data().toString();
        QCOMPARE(vu, voulu);
        QCOMPARE(int(core::etat().nombre_eleves), int(voulu.size()));

        // The widest line can be scrolled to its end.
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        const QFontMetricsF mesure(liste->font());
        qreal plus_large = 0;
        for (const QString &l : voulu)
            plus_large = qMax(plus_large, mesure.horizontalAdvance(l));
        const int visible = liste->horizontalScrollBar()->maximum() + liste->viewport()->width();
        QVERIFY2(visible >= plus_large - 2,
                 qPrintable(QStringLiteral("%1 pixels visibles pour %2").arg(visible).arg(plus_large)));
    }
};

QTEST_MAIN(TstListesGroupe)
#include "tst_listes_groupe.moc"
