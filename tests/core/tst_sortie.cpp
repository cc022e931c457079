// The exit road (help windows, pending result, flag, farewell, end) and the
// efficiency figure.
#include "core/drapeaux.h"
#include "core/etat.h"
#include "core/fenetres.h"
#include "core/sortie.h"
#include "core/textes_interface.h"
#include "platform/aide.h"
#include "platform/dossiers.h"

#include "dialogues_factices.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class TestSortie : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dossier;

private slots:
    void efficacite_data()
    {
        QTest::addColumn<int>("comprehension");
        QTest::addColumn<int>("vitesse");
        QTest::addColumn<int>("vitesse_apres");
        QTest::addColumn<int>("efficacite");
        // Speed is capped at 30000 before the figure is computed, as the row with 40000 shows.
        QTest::newRow("80 % à 12000") << 80 << 12000 << 12000 << 51;
        QTest::newRow("70 % à 5580: doubles de gauche à droite") << 70 << 5580 << 5580 << 20;
        QTest::newRow("vitesse plafonnée") << 80 << 40000 << 30000 << 129;
        QTest::newRow("juste au plafond") << 100 << 30000 << 30000 << 161;
        QTest::newRow("compréhension nulle") << 0 << 25000 << 25000 << 0;
        QTest::newRow("vitesse nulle") << 90 << 0 << 0 << 0;
        // The division rounds toward minus infinity, so -10 % at 186 gives -1 rather than 0.
        QTest::newRow("négatif vers moins l'infini") << -10 << 186 << 186 << -1;
    }

    void efficacite()
    {
        QFETCH(int, comprehension);
        QFETCH(int, vitesse);
        QFETCH(int, vitesse_apres);
        QFETCH(int, efficacite);
        core::Etat &e = core::etat();
        e.comprehension_tuteur = static_cast<int16_t>(comprehension);
        e.vitesse_tuteur = vitesse;
        // The value 999 makes a case fail if the figure is not written.
        e.efficacite_tuteur = 999;
        core::calculer_efficacite();
        QCOMPARE(e.vitesse_tuteur, vitesse_apres);
        QCOMPARE(int(e.efficacite_tuteur), efficacite);
    }

    void quitter_data()
    {
        QTest::addColumn<int>("en_attente");
        QTest::addColumn<QString>("eleve"); // empty: "nouveau"
        QTest::addColumn<int>("reponse");   // answer to the save question
        QTest::addColumn<QStringList>("attendu");
        // This is the pending count expected when the farewell shows; it stays 1 when a new pupil
        // answers yes but gives no name.
        QTest::addColumn<int>("attente_apres");
        QTest::newRow("rien en attente: l'au revoir tout de suite")
            << 0 << "Paul" << 1 << QStringList{"maj", "fin"} << 0;
        QTest::newRow("résultat en attente, NON")
            << 1 << "Paul" << 0 << QStringList{"minuterie:0", "question:Paul", "maj", "fin"} << 0;
        QTest::newRow("nouvel élève, OUI sans nom: la sortie continue")
            << 1 << "" << 1 << QStringList{"minuterie:0", "question:nouveau", "nom demandé", "maj", "fin"} << 1;
    }

    void quitter()
    {
        QFETCH(int, en_attente);
        QFETCH(QString, eleve);
        QFETCH(int, reponse);
        QFETCH(QStringList, attendu);
        QFETCH(int, attente_apres);

        core::reinitialiser_etat();
        // The exit has its own state, and a second call during one exit is ignored, so it is reset
        // here to let each row exit again.
        core::reinitialiser_sortie();
        core::Etat &e = core::etat();
        core::textes_interface(e);
        e.dossier_programme = m_dossier.path() + u'/';
        e.groupe_courant = QStringLiteral("cm1.qtx");
        // Named pupils are padded to 20 characters; the question text is trimmed below before it
        // is compared.
        e.eleve_courant = eleve.isEmpty() ? e.txt_nouveau : eleve.leftJustified(20);
        e.resultats_en_attente = static_cast<int16_t>(en_attente);
        QVERIFY(core::creer_dossier_drapeaux());
        const QString drapeau = core::chemin_drapeau(e.eleve_courant, e.groupe_courant);
        // Only a named pupil holds a flag; the exit must remove both the file and the held flag.
        if (!eleve.isEmpty()) {
            QCOMPARE(core::poser_drapeau(e.eleve_courant, e.groupe_courant), int16_t(0));
            QVERIFY(QFile::exists(drapeau));
        }

        // An open help window.
        const QString page = m_dossier.filePath(QStringLiteral("aide.html"));
        {
            QFile f(page);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("<html><body>Aide</body></html>");
        }
        // An open help window that the exit is expected to close before the farewell.
        QVERIFY(plateforme::ouvrir_aide(page));
        QCOMPARE(plateforme::fenetres_aide().size(), 1);

        DialoguesFactices dialogues;
        dialogues.reponses_oui_non.enqueue(reponse);
        QStringList journal;
        core::Fenetres &f = core::fenetres();
        // The callbacks are saved here and given back after the exit, so that later tests see the
        // real ones.
        const core::Fenetres garde = f;
        f.activer_minuterie1 = [&](bool on) {
            // Only the first stop of the timer is logged, along with any start, so that repeated
            // stops do not lengthen the journal.
            if (!journal.contains(QStringLiteral("minuterie:0")) || on)
                journal << QStringLiteral("minuterie:%1").arg(on);
        };
        f.afficher_maj = [&] {
            // What stands when the farewell shows: help closed, flag released.
            for (const QString &d : dialogues.journal) {
                if (d.startsWith(QStringLiteral("oui_non:")))
                    journal << QStringLiteral("question:") + d.mid(8).section(u':', 0, 0).trimmed();
                if (d.startsWith(QStringLiteral("saisie:")))
                    journal << QStringLiteral("nom demandé");
            }
            QVERIFY(plateforme::fenetres_aide().isEmpty());
            QVERIFY(!QFile::exists(drapeau));
            QVERIFY(core::drapeau_tenu().isEmpty());
            QCOMPARE(int(e.resultats_en_attente), attente_apres);
            journal << QStringLiteral("maj");
            // The main window closing under the farewell window changes nothing.
            core::quitter_programme();
        };
        // The real end of the program is replaced, so the test process keeps running and the end
        // is only logged.
        core::remplacer_fin_programme([&] { journal << QStringLiteral("fin"); });

        core::quitter_programme();

        f = garde;
        core::remplacer_fin_programme({});
        QCOMPARE(journal, attendu);
        // With nothing pending, the exit asks no question at all.
        if (en_attente == 0)
            QVERIFY(dialogues.journal.isEmpty());
    }
};

// QTEST_MAIN gives a GUI application, which the help windows need.
QTEST_MAIN(TestSortie)
#include "tst_sortie.moc"
