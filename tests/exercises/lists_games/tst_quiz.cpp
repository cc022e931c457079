// The quiz without its window: reading a series with its limits, the
// folder rule, the random order of questions and answers, the marks and
// the worksheet printed to a PDF file.
#include "dialogue_imprime.h"
#include "dialogues_factices.h"
#include "tirages_jeux.h"
#include "fichiers_essai.h"

#include "core/etat.h"
#include "core/hasard.h"
#include "exercises/lists_games/quiz.h"
#include "platform/cp1252.h"
#include "platform/imprimante.h"

#include <QQueue>
#include <QTemporaryDir>
#include <QTest>

using namespace jeux;

namespace {


// n questions "Question k" with the right answer "Juste k" and three wrong ones.
QByteArray serie(int n, const QByteArray &fin = "\r\n")
{
    QByteArray o;
    for (int k = 1; k <= n; ++k) {
        const QByteArray s = QByteArray::number(k);
        o += "Question " + s + ", \"entre guillemets\"\r\nJuste " + s + "\r\nFaux " + s + "a\r\nFaux " + s
             + "b\r\nFaux " + s + "c" + (k < n ? QByteArray("\r\n") : fin);
    }
    return o;
}

} // namespace

class TestQuiz : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dossier;

private slots:
    void init()
    {
        core::reinitialiser_etat();
        core::textes_interface(core::etat());
        core::etat().police_ecran = QStringLiteral("Arial");
        core::etat().facteur_echelle = 1.0;
    }

    // The reader: whole lines, five a question, at most 50, a cut-short
    // last question dropped; under five the series is refused.
    void lecture_data()
    {
        QTest::addColumn<QByteArray>("octets");
        QTest::addColumn<int>("questions");
        QTest::addColumn<bool>("acceptee");
        QTest::newRow("4 questions") << serie(4) << 4 << false;
        QTest::newRow("5 questions") << serie(5) << 5 << true;
        QTest::newRow("5 sans fin de ligne") << serie(5, "") << 5 << true;
        QTest::newRow("5 et une ligne vide") << serie(5) + "\r\n" << 5 << true;
        QTest::newRow("60 questions") << serie(60) << 50 << true;
        QTest::newRow("derniere incomplete") << serie(6) + "Question 7\r\nJuste 7\r\nFaux\r\n" << 6 << true;
        QTest::newRow("fins de ligne LF") << serie(5).replace("\r\n", "\n") << 5 << true;
        QTest::newRow("vide") << QByteArray() << 0 << false;
    }
    void lecture()
    {
        QFETCH(QByteArray, octets);
        QFETCH(int, questions);
        QFETCH(bool, acceptee);
        const QString chemin = m_dossier.filePath(QStringLiteral("serie.qcm"));
        essai::ecrire(chemin, octets);
        const QVector<QuestionQcm> table = lire_serie_qcm(chemin);
        QCOMPARE(table.size(), questions);
        if (questions > 0) {
            // Commas and quotes belong to the line.
            QCOMPARE(table[0][0], QStringLiteral("Question 1, \"entre guillemets\""));
            QCOMPARE(table[0][1], QStringLiteral("Juste 1"));
            QCOMPARE(table[questions - 1][4], QStringLiteral("Faux %1c").arg(questions));
        }
        Quiz q;
        QCOMPARE(q.charger(table, QStringLiteral("serie.qcm")), acceptee);
        QCOMPARE(q.serie_chargee(), acceptee);
        if (acceptee)
            QCOMPARE(q.nombre_questions(), questions);
    }

    void fichier_illisible()
    {
        QVERIFY(lire_serie_qcm(m_dossier.filePath(QStringLiteral("absent.qcm"))).isEmpty());
        QCOMPARE(message_serie_non_conforme(QStringLiteral("cp\\loup.qcm")),
                 QStringLiteral("Le fichier cp\\loup.qcm n'est pas conforme!"));
    }

    // Accented letters of a Windows-1252 file.
    void accents()
    {
        QByteArray o = plateforme::vers_cp1252(QStringLiteral("Où vit l'élève ?\r\nÀ l'école\r\nœuf\r\nb\r\nc\r\n"));
        o = o + o + o + o + o;
        QCOMPARE(decouper_serie_qcm(o).value(4)[1], QStringLiteral("À l'école"));
        QCOMPARE(decouper_serie_qcm(o).value(4)[2], QStringLiteral("œuf"));
    }

    // The list shows the group's folder when it holds a series, else the
    // program folder; the text's own series is taken from the group's folder.
    void dossiers()
    {
        core::Etat &e = core::etat();
        QTemporaryDir prog;
        e.dossier_programme = prog.path() + QStringLiteral("/");
        e.groupe_courant = QStringLiteral("cp.qtx");
        e.nom_texte_courant = QStringLiteral("loup.txt");
        essai::ecrire(prog.filePath(QStringLiteral("animaux.qcm")), serie(5));
        essai::ecrire(prog.filePath(QStringLiteral("cp/notes.txt")), "x");
        QCOMPARE(dossier_series_qcm(), e.dossier_programme);
        QCOMPARE(series_du_dossier(dossier_series_qcm()), QStringList{"animaux.qcm"});
        e.bibliotheque_groupe = 1;
        QString nom;
        QVERIFY(serie_du_texte(&nom).isEmpty());
        QCOMPARE(nom, QStringLiteral("cp\\loup.qcm"));
        essai::ecrire(prog.filePath(QStringLiteral("cp/loup.qcm")), serie(3));
        essai::ecrire(prog.filePath(QStringLiteral("cp/b.QCM")), serie(5));
        QCOMPARE(dossier_series_qcm(), prog.filePath(QStringLiteral("cp")) + QStringLiteral("/"));
        QCOMPARE(series_du_dossier(dossier_series_qcm()), QStringList({"b.QCM", "loup.qcm"}));
        QCOMPARE(serie_du_texte(), prog.filePath(QStringLiteral("cp/loup.qcm")));
        e.bibliotheque_groupe = 0;
        QVERIFY(serie_du_texte().isEmpty());
        e.bibliotheque_groupe = 1;
        e.nom_texte_courant = QStringLiteral("a.t");
        QVERIFY(serie_du_texte().isEmpty());
    }

    // Questions come from the remaining ones; the answers are dealt from
    // the column pool "2345", one draw a box.
    void tirages()
    {
        Tirages t;
        t.un_a(3, 5);                 // question 3
        t.un_a(4, 4);                 // box 0: column 5
        t.un_a(1, 3);                 // box 1: column 2
        t.un_a(2, 2);                 // box 2: column 4
        t.un_a(1, 1);                 // box 3: column 3
        Quiz q;
        QVERIFY(q.charger(decouper_serie_qcm(serie(5)), QStringLiteral("s.qcm")));
        QCOMPARE(q.question_courante(), 3);
        QCOMPARE(q.texte_question(), QStringLiteral("Question 3, \"entre guillemets\""));
        QCOMPARE(q.reponse(0), QStringLiteral("Faux 3c"));
        QCOMPARE(q.reponse(1), QStringLiteral("Juste 3"));
        QCOMPARE(q.reponse(2), QStringLiteral("Faux 3b"));
        QCOMPARE(q.reponse(3), QStringLiteral("Faux 3a"));
        QCOMPARE(q.essais(), 1);
        // A wrong answer: the question stays, the right box is shown.
        QCOMPARE(q.repondre(0), Quiz::Resultat::faux);
        QVERIFY(q.montre_bonne_reponse(1) && !q.montre_bonne_reponse(2));
        QCOMPARE(q.repondre(1), Quiz::Resultat::ignore);
        QCOMPARE(q.questions_restantes(), 5);
        // Drawn again at once.
        t.un_a(3, 5);
        t.un_a(1, 4);
        q.suivante();
        QCOMPARE(q.essais(), 2);
        QCOMPARE(q.question_courante(), 3);
        QCOMPARE(q.reponse(0), QStringLiteral("Juste 3"));
        QCOMPARE(q.repondre(0), Quiz::Resultat::juste);
        QCOMPARE(q.questions_restantes(), 4);
        // The fifth character of the pool is now question 5.
        t.un_a(4, 4);
        q.suivante();
        QCOMPARE(q.question_courante(), 5);
        QVERIFY(q.enregistrable());
    }

    // A wrong answer with the text of the right one counts as right.
    void reponse_en_double()
    {
        Tirages t;
        QVector<QuestionQcm> table = decouper_serie_qcm(serie(5));
        table[0][3] = table[0][1];
        t.un_a(1, 5);
        t.un_a(3, 4); // box 0: column 4
        t.un_a(1, 3); // box 1: column 2
        Quiz q;
        QVERIFY(q.charger(table, QStringLiteral("s.qcm")));
        QCOMPARE(q.reponse(0), q.reponse(1));
        QCOMPARE(q.repondre(0), Quiz::Resultat::juste);
    }

    // Marks: floor(right / presented x 10).
    void notes_data()
    {
        QTest::addColumn<int>("questions");
        QTest::addColumn<int>("fautes");
        QTest::addColumn<int>("note");
        QTest::newRow("sans faute") << 10 << 0 << 10;
        QTest::newRow("trois fautes") << 10 << 3 << 7;
        QTest::newRow("cinq questions, une faute") << 5 << 1 << 8;
    }
    void notes()
    {
        QFETCH(int, questions);
        QFETCH(int, fautes);
        QFETCH(int, note);
        Quiz q;
        QVERIFY(q.charger(decouper_serie_qcm(serie(questions)), QStringLiteral("s.qcm")));
        int faites = 0;
        while (!q.termine()) {
            int juste = 0;
            while (!q.montre_bonne_reponse(juste))
                ++juste;
            const bool faute = faites < fautes;
            QCOMPARE(q.repondre(faute ? (juste + 1) % 4 : juste), faute ? Quiz::Resultat::faux : Quiz::Resultat::juste);
            ++faites;
            if (!q.termine())
                q.suivante();
        }
        QCOMPARE(q.essais(), questions + fautes);
        QCOMPARE(q.bonnes_reponses(), questions);
        QCOMPARE(q.note(), note);
        core::FicheEleve &f = core::etat().fiche_eleve;
        f.notes[12] = 5;
        f.freq[12] = 2;
        QVERIFY(regle_fin_quiz(q).compte());
        regle_fin_quiz(q).replier();
        QCOMPARE(core::etat().reponses_justes, int16_t(note));
        QCOMPARE(int(f.notes[12]), (10 + note) / 3);
        QCOMPARE(int(f.freq[12]), 3);
        QCOMPARE(q.repondre(0), Quiz::Resultat::ignore);
    }

    void tailles_reponses()
    {
        QCOMPARE(Quiz::taille_reponse(QString(24, u'x'), 1.5), 33.0);
        QCOMPARE(Quiz::taille_reponse(QString(25, u'x'), 1.5), 21.0);
    }

    // The worksheet: the title, a rule, then every question in file order,
    // bold, after an empty line, with its four answers behind a box "O".
    void feuille()
    {
        const QString pdf = m_dossier.filePath(QStringLiteral("quiz.pdf"));
        plateforme::remplacer_cible_impression(pdf);
        Tirages t;
        Quiz q;
        QVERIFY(q.charger(decouper_serie_qcm(serie(6)), QStringLiteral("animaux.qcm")));
        QVERIFY(q.imprimer(plateforme::imprimante()));
        QVERIFY(QFileInfo(pdf).size() > 0);
        // The pieces gathered into the lines they print on.
        const QList<essai::LigneImprimee> j = essai::lignes_du_corps(plateforme::imprimante().journal(), 0);
        QStringList lignes;
        for (const auto &l : j)
            lignes << l.texte();
        QCOMPARE(lignes.value(0), QStringLiteral("Quiz:  animaux.qcm"));
        QVERIFY(lignes.value(1).startsWith(QStringLiteral("____")));
        QCOMPARE(j[0].pieces.first().colonne, 1.0);
        // An empty line only moves down: it leaves nothing on paper.
        QCOMPARE(lignes.size(), 2 + 6 * 5);
        for (int n = 1; n <= 6; ++n) {
            const int b = 2 + (n - 1) * 5;
            QCOMPARE(lignes[b], QStringLiteral(" %1 Question %1, \"entre guillemets\"").arg(n));
            for (const auto &p : j[b].pieces)
                QVERIFY(p.gras);
            QVERIFY(j[b].ligne > j[b - 1].ligne + 1.5);
            QVERIFY(!j[b + 1].pieces.first().gras);
            QStringList reponses = lignes.mid(b + 1, 4);
            for (const QString &r : reponses)
                QVERIFY(r.startsWith(QStringLiteral("  O  ")));
            reponses.sort();
            QCOMPARE(reponses, QStringList({QStringLiteral("  O  Faux %1a").arg(n), QStringLiteral("  O  Faux %1b").arg(n),
                                            QStringLiteral("  O  Faux %1c").arg(n), QStringLiteral("  O  Juste %1").arg(n)}));
        }
        // Fifty questions run over several pages; nothing is printed below
        // the bottom of a page.
        Quiz longue;
        QVERIFY(longue.charger(decouper_serie_qcm(serie(50)), QStringLiteral("longue.qcm")));
        QVERIFY(longue.imprimer(plateforme::imprimante()));
        const QList<essai::LigneImprimee> jl = essai::lignes_du_corps(plateforme::imprimante().journal(), 0);
        QCOMPARE(jl.size(), 2 + 50 * 5);
        QVERIFY(plateforme::imprimante().pages() > 1);
        QCOMPARE(jl.last().texte().left(5), QStringLiteral("  O  "));
        const double bas = plateforme::imprimante().hauteur_imprimable();
        const double h = plateforme::imprimante().hauteur_ligne();
        for (const auto &l : jl)
            QVERIFY(l.ligne + h <= bas + 1e-9);
        plateforme::remplacer_cible_impression(QString());
        // No series: nothing printed.
        Quiz vide;
        QVERIFY(!vide.imprimer(plateforme::imprimante()));
    }

    // Seeding from the clock twice in the same instant never deals the
    // answers alike every time.
    void graine_melangee()
    {
        QSet<QString> ordres;
        for (int k = 0; k < 20; ++k) {
            const auto c = tirer_colonnes_reponses();
            ordres << QStringLiteral("%1%2%3%4").arg(c[0]).arg(c[1]).arg(c[2]).arg(c[3]);
        }
        QVERIFY(ordres.size() > 1);
    }
};

QTEST_MAIN(TestQuiz)
#include "tst_quiz.moc"
