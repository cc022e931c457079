// The group results list: its lines (widths, signs, long numbers), the order,
// free slots left out, a missing group file, and the print's columns and
// pages.
#include "core/etat.h"
#include "core/fichier_groupe.h"
#include "core/textes_interface.h"
#include "dialogues_factices.h"
#include "groupes_essai.h"
#include "impression_essai.h"
#include "pdf_lu.h"
#include "platform/imprimante.h"
#include "pupils/liste_triee.h"
#include "pupils/resultats_groupe.h"

#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using namespace eleves_groupes;

namespace {

core::FicheEleve eleve(const QString &nom, int vitesse, int comprehension, int efficacite)
{
    core::FicheEleve f;
    f.nom = core::nom_stocke(nom);
    f.vitesse = vitesse;
    f.comprehension = comprehension;
    f.efficacite = efficacite;
    return f;
}

} // namespace

class TstResultatsGroupe : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dossier;

    QString chemin(const QString &nom) const { return m_dossier.path() + u'/' + nom; }

private slots:
    void init()
    {
        core::reinitialiser_etat();
        core::textes_interface(core::etat());
        core::Etat &e = core::etat();
        e.dossier_programme = m_dossier.path() + QLatin1Char('/');
        e.groupe_courant = QStringLiteral("cm1.qtx");
        QFile::remove(chemin("cm1.qtx"));
        plateforme::remplacer_cible_impression(chemin("groupe.pdf"));
        plateforme::remplacer_largeur_imprimable(0);
    }

    void ligne_data()
    {
        QTest::addColumn<int>("vitesse");
        QTest::addColumn<int>("comprehension");
        QTest::addColumn<int>("efficacite");
        QTest::addColumn<QString>("fin"); // after the 20-character name

        QTest::newRow("exemple") << 30000 << 80 << 129 << " 30000  " " 80     " " 129";
        QTest::newRow("jamais mesure") << 0 << 0 << 0 << " 0      " " 0      " " 0";
        QTest::newRow("negatif") << -5 << 7 << -1 << "-5      " " 7      " "-1";
        QTest::newRow("8 caracteres et plus") << 1234567 << 123456789 << 5 << " 1234567" " 123456789" " 5";
    }
    void ligne()
    {
        QFETCH(int, vitesse);
        QFETCH(int, comprehension);
        QFETCH(int, efficacite);
        QFETCH(QString, fin);
        QCOMPARE(ligne_resultats(eleve("Léa", vitesse, comprehension, efficacite)), core::nom_stocke("Léa") + fin);
    }

    void fenetre()
    {
        core::FicheEleve libre;
        libre.nom = QString(20, QChar(0));
        essai::ecrire_groupe(chemin("cm1.qtx"), {eleve("Zoé", 100, 50, 0), libre, eleve("adam", 9000, 80, 38), eleve(" Bob", 0, 0, 0),
                       eleve("Éric", 1, 2, 3)});
        core::etat().nombre_eleves = 99;
        resultats_groupe w;
        QCOMPARE(w.windowTitle(), QStringLiteral("Résultats du groupe"));
        QStringList lignes;
        for (int i = 0; i < w.liste_eleves->count(); ++i)
            lignes << w.liste_eleves->ligne(i).left(20).trimmed();
        QCOMPARE(lignes, QStringList({"Bob", "adam", "Éric", "Zoé"}));
        QCOMPARE(int(core::etat().nombre_eleves), 4);
        QCOMPARE(w.liste_eleves->font().family(), QStringLiteral("Courier New"));
    }

    // Deleted on another machine: an empty list, the user told once, the
    // group not made again.
    void groupe_absent()
    {
        DialoguesFactices d;
        resultats_groupe w;
        QCOMPARE(w.liste_eleves->count(), 0);
        QCOMPARE(int(core::etat().nombre_eleves), 0);
        QCOMPARE(d.journal, QStringList{"boite:" + core::message_groupe_disparu("cm1.qtx")});
        QVERIFY(!QFile::exists(chemin("cm1.qtx")));
        QVERIFY(imprimer_resultats_groupe({}, "cm1.qtx"));
        QCOMPARE(plateforme::imprimante().journal().size(), 4); // title and heading only
    }

    // The printed list as the teacher reads it, printed with the window's
    // button after another print left a proportional face: title, rule,
    // heading and rule each on a row of their own, no row crossing another,
    // and each figure column starting at one place on every pupil's row,
    // however wide the letters of the names are.
    void impression_lue()
    {
        if (!pdf_lu::outil_disponible())
            QSKIP("pdftotext is not installed: the printed page cannot be read");
        QVERIFY(essai::laisser_police_proportionnelle(chemin("texte.pdf")));
        plateforme::remplacer_cible_impression(chemin("groupe.pdf"));

        essai::ecrire_groupe(chemin("cm1.qtx"), {eleve("Wwwwwwww Mmmmmmm", 30000, 100, 161), eleve("il lit", 0, 0, 0),
                       eleve("Éloïse Martin", 9000, 80, 38), eleve("Jules", 12345, 7, 1)});
        resultats_groupe w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QTest::mouseClick(w.Command2, Qt::LeftButton);

        const QList<pdf_lu::Ligne> lignes = pdf_lu::lignes(pdf_lu::mots(chemin("groupe.pdf")), 1);
        QStringList textes;
        for (const pdf_lu::Ligne &l : lignes)
            textes << l.texte();
        QCOMPARE(textes.size(), 8);
        QVERIFY2(textes[0] == QStringLiteral("LISTE DES RESULTATS DES ELEVES DU GROUPE cm1.qtx"), qPrintable(textes[0]));
        QVERIFY(textes[1].startsWith(QStringLiteral("_____")));
        QCOMPARE(textes[2], QStringLiteral("NOM: mots/heure_Compréhension_Efficacité"));
        QVERIFY(textes[3].startsWith(QStringLiteral("_____")));
        QCOMPARE(textes.mid(4), QStringList({"Éloïse Martin 9000 80 38", "il lit 0 0 0", "Jules 12345 7 1",
                                              "Wwwwwwww Mmmmmmm 30000 100 161"}));

        // A row of 12 points is the least distance between two lines.
        for (int i = 1; i < lignes.size(); ++i)
            QVERIFY2(lignes[i].haut - lignes[i - 1].haut > 11.5,
                     qPrintable(QStringLiteral("« %1 » à %2 points de « %3 »")
                                    .arg(textes[i]).arg(lignes[i].haut - lignes[i - 1].haut).arg(textes[i - 1])));

        // The name at column 5, each figure one blank after its column's
        // start: 21, 29 and 37 characters of a fixed-pitch face further on
        // (0.6 of the size a character) on every row.
        const double caractere = 0.6 * 12;
        const double gauche = lignes[4].mots.first().gauche;
        QVERIFY(qAbs(gauche - (18 + 5 * 6)) < 1);
        for (int i = 4; i < lignes.size(); ++i) {
            const QList<pdf_lu::Mot> &m = lignes[i].mots;
            QCOMPARE(m.first().gauche, gauche);
            const int n = m.size();
            for (int c = 0; c < 3; ++c)
                QVERIFY2(qAbs(m[n - 3 + c].gauche - (gauche + (21 + 8 * c) * caractere)) < 0.5,
                         qPrintable(QStringLiteral("%1 à %2").arg(m[n - 3 + c].texte).arg(m[n - 3 + c].gauche)));
        }
    }

    void impression_data()
    {
        QTest::addColumn<double>("largeur");
        QTest::addColumn<bool>("courtes");
        QTest::addColumn<QList<int>>("colonnes"); // first columns of the runs of lines
        QTest::newRow("une colonne par page") << 0.0 << false << QList<int>({5, 5, 5});
        // Lines of 4 characters: the next column starts 4 + 25 further right.
        QTest::newRow("deux colonnes par page") << 60.0 << true << QList<int>({5, 34, 5});
    }
    void impression()
    {
        QFETCH(double, largeur);
        QFETCH(bool, courtes);
        QFETCH(QList<int>, colonnes);
        plateforme::remplacer_largeur_imprimable(largeur);
        plateforme::Imprimante &imp = plateforme::imprimante();
        imp.fin_document(); // the next document takes the new width
        QStringList lignes;
        for (int i = 0; i < 120; ++i)
            lignes << (courtes ? QStringLiteral("E%1").arg(i, 3, 10, QChar(u'0'))
                               : ligne_resultats(eleve(QStringLiteral("Eleve %1").arg(i, 3, 10, QChar(u'0')), 9000, 80, 38)));
        QVERIFY(imprimer_resultats_groupe(lignes, "cm1.qtx"));
        const QVector<plateforme::PieceImprimee> j = imp.journal();
        const double hauteur = imp.hauteur_imprimable();
        QCOMPARE(j[0].texte, QStringLiteral("LISTE DES RESULTATS DES ELEVES DU GROUPE cm1.qtx"));
        QCOMPARE(j[0].colonne, 5.0);
        QCOMPARE(j[0].ligne, 1.0);
        QCOMPARE(j[2].texte, QStringLiteral("NOM:           mots/heure_Compréhension_Efficacité"));
        QCOMPARE(j[2].colonne, 5.0);
        QCOMPARE(j[3].texte, QString(qRound(imp.largeur_imprimable()), u'_'));
        QCOMPARE(j.size(), 4 + 120);

        // The runs of lines: each starts at row 5 and ends once a line passed
        // 5 rows above the bottom.
        QList<int> debuts;
        int page = 0;
        for (int i = 4; i < j.size(); ++i) {
            QCOMPARE(j[i].texte, lignes[i - 4]);
            const bool debut = i == 4 || j[i].colonne != j[i - 1].colonne || j[i].page != j[i - 1].page;
            if (debut) {
                QCOMPARE(j[i].ligne, 5.0);
                debuts << int(j[i].colonne);
                if (i > 4)
                    QVERIFY(j[i - 1].ligne <= hauteur - 5);
                QVERIFY(j[i].page == page || j[i].page == page + 1);
                if (j[i].page == page + 1)
                    QCOMPARE(j[i].colonne, 5.0);
                page = j[i].page;
            } else {
                QVERIFY(j[i - 1].ligne + imp.hauteur_ligne() <= hauteur - 5 + 0.001);
            }
        }
        QCOMPARE(debuts.mid(0, 3), colonnes);
        QCOMPARE(imp.pages(), j.last().page);
    }
};

QTEST_MAIN(TstResultatsGroupe)
#include "tst_resultats_groupe.moc"
