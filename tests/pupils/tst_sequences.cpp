// The pupil and group commands around their windows: the pupil reset, the
// teacher password of the menu commands, and the windows that are not there.
#include "core/dialogues.h"
#include "core/etat.h"
#include "core/fenetres.h"
#include "core/fichier_groupe.h"
#include "core/textes_interface.h"
#include "dialogues_factices.h"
#include "ecritures_refusees.h"
#include "fichiers_essai.h"
#include "pupils/sequences.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

using namespace eleves_groupes;

class TestSequences : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dossier;
    QStringList m_trace;

    void nommer_eleve()
    {
        core::Etat &e = core::etat();
        e.eleve_courant = core::nom_stocke(QStringLiteral("Ana"));
        e.fiche_eleve.nom = e.eleve_courant;
        e.fiche_eleve.vitesse = 9000;
        e.fiche_eleve.notes[3] = 7;
        e.fiche_eleve.freq[3] = 2;
        e.nombre_mesures = 4;
        e.progression_active = true;
    }

private slots:
    void init()
    {
        core::reinitialiser_etat();
        core::Etat &e = core::etat();
        core::textes_interface(e);
        e.dossier_programme = m_dossier.path() + QLatin1Char('/');
        e.groupe_courant = QStringLiteral("CE2.QTX");
        e.code_professeur = core::coder_mot_de_passe(QStringLiteral("ecole"));
        m_trace.clear();
        core::Fenetres &f = core::fenetres();
        f = core::Fenetres();
        f.actualiser_menus_eleve = [this] { m_trace << QStringLiteral("menus"); };
        f.changer_eleve = [this] { m_trace << QStringLiteral("changer_eleve:") + core::etat().eleve_courant.trimmed(); };
        f.eleves = [this] { m_trace << QStringLiteral("eleves:") + core::etat().eleve_courant.trimmed(); };
        f.creer_groupe = [this] { m_trace << QStringLiteral("creer_groupe"); };
    }

    // "nouveau" empties the record; a change of group keeps the record's name.
    void eleve_devient_nouveau_data()
    {
        QTest::addColumn<bool>("nom_aussi");
        QTest::newRow("pupil reset") << true;
        QTest::newRow("change of group") << false;
    }
    void eleve_devient_nouveau()
    {
        QFETCH(bool, nom_aussi);
        nommer_eleve();
        eleves_groupes::eleve_devient_nouveau(nom_aussi);
        const core::Etat &e = core::etat();
        QCOMPARE(e.eleve_courant, e.txt_nouveau);
        QCOMPARE(e.fiche_eleve.nom, nom_aussi ? core::nom_stocke(e.txt_nouveau) : core::nom_stocke("Ana"));
        QCOMPARE(e.fiche_eleve.vitesse, 0);
        QCOMPARE(e.fiche_eleve.notes, (std::array<int16_t, 16>{}));
        QCOMPARE(e.fiche_eleve.freq, (std::array<int16_t, 16>{}));
        QCOMPARE(int(e.nombre_mesures), 0);
        QVERIFY(!e.progression_active);
    }

    // The reset switches the tutor on again only without the instructions,
    // drops what waited to be saved, with the record's numbers (a pupil not
    // yet named too: nothing of the dropped run goes into the next save),
    // and refreshes the menus.
    void remettre_eleve_nouveau_data()
    {
        QTest::addColumn<int>("consigne");
        QTest::addColumn<bool>("tuteur");
        QTest::addColumn<bool>("nomme");
        QTest::newRow("no instructions") << 0 << true << true;
        QTest::newRow("instructions") << 1 << false << true;
        QTest::newRow("pupil not named") << 0 << true << false;
    }
    void remettre_eleve_nouveau()
    {
        QFETCH(int, consigne);
        QFETCH(bool, tuteur);
        QFETCH(bool, nomme);
        nommer_eleve();
        core::Etat &e = core::etat();
        if (!nomme)
            e.eleve_courant = e.txt_nouveau;
        e.afficher_consigne = static_cast<int16_t>(consigne);
        e.tuteur_coche = false;
        e.resultats_en_attente = 1;
        eleves_groupes::remettre_eleve_nouveau();
        QCOMPARE(e.tuteur_coche, tuteur);
        QCOMPARE(int(e.resultats_en_attente), 0);
        QCOMPARE(e.fiche_eleve.vitesse, 0);
        QCOMPARE(e.fiche_eleve.notes, (std::array<int16_t, 16>{}));
        QCOMPARE(m_trace, QStringList{QStringLiteral("menus")});
    }

    // The menu asks the teacher password and a wrong one changes nothing;
    // the toolbar asks none. The pupil is "nouveau" when the list opens.
    void liste_des_eleves_data()
    {
        QTest::addColumn<bool>("menu");
        QTest::addColumn<QString>("mot_de_passe");
        QTest::addColumn<QStringList>("trace");
        QTest::newRow("menu, right password") << true << "ecole"
                                              << QStringList{"menus", "changer_eleve:nouveau"};
        QTest::newRow("menu, wrong password") << true << "faux" << QStringList();
        QTest::newRow("toolbar") << false << "" << QStringList{"menus", "eleves:nouveau"};
    }
    void liste_des_eleves()
    {
        QFETCH(bool, menu);
        QFETCH(QString, mot_de_passe);
        QFETCH(QStringList, trace);
        DialoguesFactices d;
        d.mots_de_passe << mot_de_passe;
        nommer_eleve();
        const bool fait = choisir_eleve(menu ? Depuis::menu : Depuis::barre);
        QCOMPARE(fait, !trace.isEmpty());
        QCOMPARE(m_trace, trace);
        QCOMPARE(d.journal.filter(QStringLiteral("mdp:")).size(), menu ? 1 : 0);
        if (trace.isEmpty())
            QCOMPARE(core::etat().eleve_courant, core::nom_stocke("Ana"));
    }

    // Group management after the password only; a window not there: nothing.
    void gestion_des_groupes()
    {
        DialoguesFactices d;
        d.mots_de_passe << QStringLiteral("faux") << QStringLiteral("ecole");
        QVERIFY(!gerer_groupes());
        QVERIFY(gerer_groupes());
        QCOMPARE(m_trace, QStringList{QStringLiteral("creer_groupe")});
        core::fenetres().creer_groupe = nullptr;
        core::fenetres().resultats_groupe = nullptr;
        QVERIFY(!gerer_groupes());
        QVERIFY(!montrer_resultats_groupe());
        QVERIFY(!montrer_resultats());
    }

    // A pending result that cannot be saved (the group file deleted on
    // another machine, or held by it): the command stops, the pupil keeps
    // the result and may try again; once the group file can be written the
    // same command saves it and goes on.
    void resultat_garde_si_l_enregistrement_echoue_data()
    {
        QTest::addColumn<QString>("commande");
        QTest::addColumn<bool>("verrou");
        QTest::addColumn<QString>("fenetre");
        QTest::newRow("liste des élèves, barre") << "eleves" << false << "eleves:nouveau";
        QTest::newRow("liste des groupes, menu") << "groupes menu" << false << "changer_classe";
        QTest::newRow("liste des groupes, barre") << "groupes barre" << false << "classes";
        QTest::newRow("résultats du groupe") << "resultats groupe" << false << "resultats_groupe";
        // The export reads the group file first: here another machine holds
        // it, and the save that follows fails.
        QTest::newRow("export") << "export" << true << "";
        // Gone, the group stops the command at the export, said once: the
        // save that would follow cannot be done either.
        QTest::newRow("export, groupe supprimé ailleurs") << "export" << false << "";
    }
    void resultat_garde_si_l_enregistrement_echoue()
    {
        QFETCH(QString, commande);
        QFETCH(bool, verrou);
        QFETCH(QString, fenetre);
        core::Fenetres &f = core::fenetres();
        f.changer_classe = [this] { m_trace << QStringLiteral("changer_classe"); };
        f.classes = [this] { m_trace << QStringLiteral("classes"); };
        f.resultats_groupe = [this] { m_trace << QStringLiteral("resultats_groupe"); };
        const auto lancer = [&] {
            if (commande == "eleves")
                return choisir_eleve(Depuis::barre);
            if (commande == "groupes menu")
                return choisir_groupe_liste(Depuis::menu);
            if (commande == "groupes barre")
                return choisir_groupe_liste(Depuis::barre);
            if (commande == "resultats groupe")
                return montrer_resultats_groupe();
            return exporter_resultats();
        };
        core::Etat &e = core::etat();
        nommer_eleve();
        e.resultats_en_attente = 1;
        core::FicheEleve ancienne;
        ancienne.nom = core::nom_stocke(QStringLiteral("Ana"));
        const QString groupe = m_dossier.path() + QStringLiteral("/CE2.QTX");
        QFile::remove(groupe);
        if (verrou)
            essai::ecrire(groupe, core::fiche_vers_octets(ancienne));
        {
            std::optional<essai::VerrouAilleurs> autre_poste;
            if (verrou)
                autre_poste.emplace(groupe);
            DialoguesFactices d;
            QVERIFY(!lancer());
            const QString message = verrou ? QStringLiteral("boite:Le fichier du groupe ne peut pas être pris")
                                           : "boite:" + core::message_groupe_disparu(QStringLiteral("CE2.QTX"));
            QVERIFY2(d.journal.last().startsWith(message), qPrintable(d.journal.join(u'|')));
            QVERIFY2(d.journal.filter(message).size() == 1, qPrintable(d.journal.join(u'|')));
            QCOMPARE(m_trace, QStringList());
            QCOMPARE(e.eleve_courant, core::nom_stocke(QStringLiteral("Ana")));
            QCOMPARE(e.fiche_eleve.vitesse, 9000);
            QCOMPARE(int(e.resultats_en_attente), 1);
            QCOMPARE(QFile::exists(groupe), verrou);
        }
        essai::ecrire(groupe, core::fiche_vers_octets(ancienne));
        DialoguesFactices d;
        QVERIFY(lancer());
        QCOMPARE(d.journal.last(), QStringLiteral("message:Tes résultats sont enregistrés!"));
        QCOMPARE(core::fiche_depuis_octets(essai::lire(groupe)).vitesse, 9000);
        QCOMPARE(int(e.resultats_en_attente), 0);
        if (!fenetre.isEmpty())
            QVERIFY2(m_trace.contains(fenetre), qPrintable(m_trace.join(u'|')));
    }
};

QTEST_MAIN(TestSequences)
#include "tst_sequences.moc"
