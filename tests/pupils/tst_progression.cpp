// The progress chart: its figures from the progression file (count, step,
// points, start, current, gain) for 0, 1, 4, 5, 100 and more than 500 values,
// other pupils' and groups' records skipped, values drawn at the edge; the
// window's load, the unsaved pupil, the missing file and the print.
#include "core/etat.h"
#include "core/fichier_groupe.h"
#include "core/resultats.h"
#include "core/textes_interface.h"
#include "dialogues_factices.h"
#include "groupes_essai.h"
#include "platform/imprimante.h"
#include "pupils/w_progression.h"

#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

using namespace eleves_groupes;

namespace {

const QString PAUL = core::nom_stocke("Paul");

// Builds one progression record. The group name is padded with spaces to 12 characters, so
// "cm1.qtx" gets five spaces and "cm1.qtxx" four. This lets figures_data check that a longer group
// name is not taken for the current one.
core::FicheProgression fiche(const QString &nom, int32_t efficacite, const QString &groupe = "cm1.qtx")
{
    core::FicheProgression f;
    f.nom = core::nom_stocke(nom);
    f.efficacite = efficacite;
    f.nom_groupe = groupe.leftJustified(12, u' ');
    return f;
}

// Gives Paul's records in cm1.qtx, one per value, in the given order; the points test shows the
// first value is drawn first.
QList<core::FicheProgression> de_paul(const QList<int> &valeurs)
{
    QList<core::FicheProgression> l;
    for (int v : valeurs)
        l << fiche("Paul", v);
    return l;
}

} // namespace

class TstProgression : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dossier;

private slots:
    void init()
    {
        core::reinitialiser_etat();
        core::textes_interface(core::etat());
        core::Etat &e = core::etat();
        // Each test starts from a fresh state: the program folder is the temporary directory, with
        // a trailing slash since file names are joined to it, and the current group is cm1.qtx.
        e.dossier_programme = m_dossier.path() + QLatin1Char('/');
        e.groupe_courant = QStringLiteral("cm1.qtx");
        // QFile::remove clears a file left by an earlier test. It does not remove the folder that
        // fichier_illisible makes, so that test removes the folder itself.
        QFile::remove(m_dossier.path() + "/cm1.pro");
        // Printing goes to a PDF in the temporary folder, so fenetre can check that the file
        // appears.
        plateforme::remplacer_cible_impression(m_dossier.path() + "/chart.pdf");
    }

    void figures_data()
    {
        QTest::addColumn<QList<core::FicheProgression>>("fiches");
        QTest::addColumn<int>("efficacite"); // fiche_eleve's
        QTest::addColumn<int>("nombre");
        QTest::addColumn<int>("pas");
        QTest::addColumn<QString>("depart");
        QTest::addColumn<QString>("actuelle");
        QTest::addColumn<QString>("gain");
        QTest::addColumn<double>("y_depart"); // -1: no start line

        // Expected step is 500 divided by the number of values (5 gives 100, 4 gives 125, 2 gives
        // 250, 1 gives 500), and 10 when there are none. Start is "-" below five values. Gain is
        // current minus start, floored at 0: 140 - 120 = 20, and 100 - 120 gives 0.
        const auto montee = de_paul({100, 110, 120, 130, 140});
        // y_depart is 320 minus the start, so 320 - 120 = 200. With two to four values the line is
        // still drawn, at 320. With none or one value there is no line.
        QTest::newRow("5 valeurs, gain 20") << montee << 140 << 5 << 100 << "120" << "140" << "20" << 200.0;
        QTest::newRow("5 valeurs en baisse") << de_paul({140, 130, 120, 110, 100}) << 100 << 5 << 100 << "120" << "100"
                                             << "0" << 200.0;
        QTest::newRow("efficacite actuelle plus basse") << montee << 90 << 5 << 100 << "120" << "90" << "0" << 200.0;
        // With no values for Paul, current is the efficiency passed in (77). The next row shows
        // that when it equals the file's last record, current shows 0 instead.
        QTest::newRow("aucune valeur") << QList<core::FicheProgression>({fiche("Léa", 50)}) << 77 << 0 << 10 << "-"
                                       << "77" << "-" << -1.0;
        QTest::newRow("aucune valeur, la derniere d'un autre egale")
            << QList<core::FicheProgression>({fiche("Léa", 50)}) << 50 << 0 << 10 << "-" << "0" << "-" << -1.0;
        QTest::newRow("fichier vide") << QList<core::FicheProgression>() << 12 << 0 << 10 << "-" << "12" << "-" << -1.0;
        QTest::newRow("une valeur") << de_paul({100}) << 100 << 1 << 500 << "-" << "100" << "-" << -1.0;
        QTest::newRow("quatre valeurs") << de_paul({100, 110, 120, 130}) << 130 << 4 << 125 << "-" << "130" << "-"
                                        << 320.0;
        // Only Paul's own records in cm1.qtx count. "paul", "Paulo", cm2.qtx and cm1.qtxx are all
        // skipped, leaving 100 and 120, so the count is 2 and the step 250.
        QList<core::FicheProgression> melange = {fiche("paul", 10), fiche("Paul", 100), fiche("Paulo", 20),
                                                 fiche("Paul", 110, "cm2.qtx"), fiche("Paul", 120),
                                                 fiche("Paul", 130, "cm1.qtxx")};
        // The file's last record holds the current efficiency: the pupil's last value stays shown.
        QTest::newRow("autres eleves et groupes sautes") << melange << 130 << 2 << 250 << "-" << "120" << "-" << 320.0;
        // A current of 420 is not held at 300 for the figures: gain is 420 - 300 = 120, and the
        // start line sits at 320 - 300 = 20.
        QTest::newRow("au-dela de 300") << de_paul({300, 300, 300, 300, 300}) << 420 << 5 << 100 << "300" << "420"
                                        << "120" << 20.0;
    }
    void figures()
    {
        QFETCH(QList<core::FicheProgression>, fiches);
        QFETCH(int, efficacite);
        QFETCH(int, nombre);
        QFETCH(int, pas);
        QFETCH(QString, depart);
        QFETCH(QString, actuelle);
        QFETCH(QString, gain);
        QFETCH(double, y_depart);
        // Computes the chart from the records alone, without the window or the file, for Paul in
        // cm1.qtx.
        const Courbe c = calculer_courbe(fiches, PAUL, efficacite, "cm1.qtx");
        QCOMPARE(c.nombre, nombre);
        QCOMPARE(c.pas, pas);
        QCOMPARE(c.depart, depart);
        QCOMPARE(c.actuelle, actuelle);
        QCOMPARE(c.gain, gain);
        QCOMPARE(c.ligne_depart, y_depart >= 0);
        if (y_depart >= 0)
            QCOMPARE(c.y_depart, y_depart);
        // There is one point per counted value here, since no row exceeds 500 values.
        QCOMPARE(int(c.points.size()), nombre);
    }

    void points()
    {
        // Value 1 at x = 30, value j at 30 + step x j; y = 320 - value, at the
        // chart's edge outside 0-300.
        const Courbe c = calculer_courbe(de_paul({100, 350, -5, 130}), PAUL, 130, "cm1.qtx");
        // The step is 500 / 4 = 125. 350 is held to 300 (y 20) and -5 to 0 (y 320). The second
        // point is at 30 + 125 × 2 = 280, and the last at 30 + 125 × 4 = 530.
        QCOMPARE(c.points, QList<QPointF>({{30, 220}, {280, 20}, {405, 320}, {530, 190}}));
    }

    void longues_series_data()
    {
        QTest::addColumn<int>("nombre");
        QTest::addColumn<int>("pas");
        QTest::addColumn<int>("affiches");
        QTest::addColumn<double>("dernier_x");
        // Past 500 values the step stays 1 and only 500 points are drawn. They end at x = 30 + 1 ×
        // 500 = 530, as for shorter series.
        QTest::newRow("100") << 100 << 5 << 100 << 530.0;
        QTest::newRow("500") << 500 << 1 << 500 << 530.0;
        QTest::newRow("501") << 501 << 1 << 500 << 530.0;
        QTest::newRow("1200") << 1200 << 1 << 500 << 530.0;
    }
    void longues_series()
    {
        QFETCH(int, nombre);
        QFETCH(int, pas);
        QFETCH(int, affiches);
        QFETCH(double, dernier_x);
        QList<int> v;
        // Values cycle through 0-299, so none is held at the edge, and each y is exactly 320 minus
        // the value.
        for (int i = 0; i < nombre; ++i)
            v << i % 300;
        const Courbe c = calculer_courbe(de_paul(v), PAUL, v.last(), "cm1.qtx");
        QCOMPARE(c.nombre, nombre);
        QCOMPARE(c.pas, pas);
        QCOMPARE(int(c.points.size()), affiches);
        QCOMPARE(c.points.last().x(), dernier_x);
        // The last values are the ones drawn; the start stays that of the first five.
        QCOMPARE(c.points.first().y(), 320.0 - v[nombre - affiches]);
        QCOMPARE(c.depart, QStringLiteral("2"));
    }

    void fenetre()
    {
        // Léa's record is the file's last. Her 9 differs from Paul's 140, so the window shows 140
        // as current.
        essai::ecrire_progression(m_dossier.path() + "/cm1.pro",
                                  de_paul({100, 110, 120, 130, 140}) + QList{fiche("Léa", 9)});
        core::Etat &e = core::etat();
        e.fiche_eleve.nom = PAUL;
        e.fiche_eleve.efficacite = 140;
        // The labels checked are 5 for the name, 6 for the group, 8 for the count, 12 for the
        // start, 10 for the current value and 16 for the gain.
        w_progression w(1.0);
        QVERIFY(w.charger());
        QCOMPARE(w.windowTitle(), QStringLiteral("Progression du taux d'efficacité"));
        QCOMPARE(w.Etiquette5->text(), PAUL);
        QCOMPARE(w.Etiquette6->text(), QStringLiteral("cm1.qtx"));
        QCOMPARE(w.Etiquette9->text(), QStringLiteral("Groupe: "));
        QCOMPARE(w.Etiquette8->text(), QStringLiteral("5"));
        QCOMPARE(w.Etiquette12->text(), QStringLiteral("120"));
        // The last record is Léa's (9), not 140: the current efficiency shows.
        QCOMPARE(w.Etiquette10->text(), QStringLiteral("140"));
        QCOMPARE(w.Etiquette16->text(), QStringLiteral("20"));

        // The print: the window's picture alone, without its buttons.
        const QImage image = w.image_impression();
        QCOMPARE(image.size(), w.size());
        QCOMPARE(image.pixelColor(2, 2), QColor(Qt::white));
        w.imprimer();
        // init redirected the print target, so one image piece is logged and the PDF is written in
        // the temporary folder.
        QCOMPARE(plateforme::imprimante().journal().size(), 1);
        QCOMPARE(plateforme::imprimante().journal().first().genre, plateforme::PieceImprimee::Image);
        QVERIFY(QFile::exists(m_dossier.path() + "/chart.pdf"));
    }

    void eleve_nouveau()
    {
        essai::ecrire_progression(m_dossier.path() + "/cm1.pro", {fiche("nouveau", 50)});
        // With an empty pupil record the window still loads. It shows "x" as the name and the
        // other group wording, and counts no values even though the file holds a record.
        core::vider_fiche_eleve();
        w_progression w(1.0);
        QVERIFY(w.charger());
        QCOMPARE(w.Etiquette5->text(), QStringLiteral("x"));
        QCOMPARE(w.Etiquette9->text(), QStringLiteral("du groupe:"));
        QCOMPARE(w.Etiquette8->text(), QStringLiteral("0"));
        QCOMPARE(w.Etiquette12->text(), QStringLiteral("-"));
    }

    void fichier_illisible()
    {
        // A folder where the file should be: the command says so.
        QDir().mkdir(m_dossier.path() + "/cm1.pro");
        core::etat().fiche_eleve.nom = PAUL;
        // DialoguesFactices records each dialog as text instead of showing it. Here the journal
        // must hold exactly one message box.
        DialoguesFactices d;
        afficher_w_progression();
        QCOMPARE(d.journal, QStringList({"boite:Il n'y a pas de fichier progression pour ce groupe!"}));
        // The folder is removed here because init's QFile::remove leaves folders in place, and
        // later tests need to write cm1.pro.
        QDir().rmdir(m_dossier.path() + "/cm1.pro");
    }

    // The pupil's group deleted on another machine: the chart makes no
    // progression file for it; the user learns the group is gone, and only
    // that (the progression file is not to blame).
    void groupe_supprime_ailleurs()
    {
        // Makes sure cm1.qtx is absent, since the check is about a missing group file.
        QFile::remove(m_dossier.path() + "/cm1.qtx");
        core::etat().fiche_eleve.nom = PAUL;
        DialoguesFactices d;
        afficher_w_progression();
        QCOMPARE(d.journal, QStringList({"boite:" + core::message_groupe_disparu("cm1.qtx")}));
        // Showing the chart must not create a progression file for the missing group.
        QVERIFY(!QFile::exists(m_dossier.path() + "/cm1.pro"));
    }
};

QTEST_MAIN(TstProgression)
#include "tst_progression.moc"
