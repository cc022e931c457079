// Choosing a pupil: the flag claim (free, held by another open of the flag
// file, held by another process, pupil deleted meanwhile), the record loaded
// and folded, and the two pupil windows' gestures.
#include "core/drapeaux.h"
#include "core/etat.h"
#include "core/fenetres.h"
#include "core/fichier_groupe.h"
#include "core/textes_interface.h"
#include "dialogues_factices.h"
#include "groupes_essai.h"
#include "platform/enregistrements.h"
#include "pupils/changer_eleve.h"
#include "pupils/eleves.h"
#include "pupils/liste_triee.h"
#include "pupils/resultats.h"

#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

using namespace eleves_groupes;

namespace {

// Builds a pupil record with the given speed and comprehension and a fixed efficiency of 33, which
// choix later expects to see on the efficiency label.
core::FicheEleve eleve(const QString &nom, int vitesse = 0, int comprehension = 0)
{
    core::FicheEleve f;
    // The name goes through nom_stocke, the same form the tests compare against eleve_courant and
    // look up with rang, so raw and stored names never get mixed.
    f.nom = core::nom_stocke(nom);
    f.vitesse = vitesse;
    f.comprehension = comprehension;
    f.efficacite = 33;
    return f;
}

} // namespace

// Each test runs against cm1.qtx in one temporary folder, which init writes again before every
// test, so one test's deletions or locks do not carry over into the next.
class TstChoixEleve : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dossier;

    // Replaces the whole group file with these records, both for setup and to play a group changed
    // on another machine while a window is open.
    void ecrire_groupe(const QList<core::FicheEleve> &fiches)
    {
        essai::ecrire_groupe(m_dossier.path() + QStringLiteral("/cm1.qtx"), fiches);
    }

    // A click, or a double click, on the row of a pupil where the list shows it.
    static void cliquer(ListeTriee *liste, const QString &nom, bool double_clic = false)
    {
        // rang gives -1 for a name the list does not show. A failing QVERIFY here returns only
        // from this helper, so the calling test is marked failed but goes on.
        const int rang = liste->rang(core::nom_stocke(nom));
        QVERIFY2(rang >= 0, qPrintable(nom));
        const QPoint centre = liste->visualRect(liste->model()->index(rang, 0)).center();
        // The row's centre must be inside the viewport, or the click would land on nothing, for
        // instance when the row is scrolled out of view.
        QVERIFY(liste->viewport()->rect().contains(centre));
        // A double click is a click, then the second press that the system
        // reports as a double click.
        QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, centre);
        if (double_clic)
            QTest::mouseDClick(liste->viewport(), Qt::LeftButton, {}, centre);
    }

private slots:
    // Removes the folder that the "illisible" row of liste_du_groupe puts in place of the group
    // file. rmdir leaves a regular file alone, and init writes that file again anyway.
    void cleanup() { QDir(m_dossier.path()).rmdir(QStringLiteral("cm1.qtx")); }

    void init()
    {
        // The previous test's flag is released first, while eleve_courant and groupe_courant still
        // name it; after reinitialiser_etat those names would be lost.
        core::effacer_drapeau(core::etat().eleve_courant, core::etat().groupe_courant);
        core::reinitialiser_etat();
        core::textes_interface(core::etat());
        core::etat().langue = QStringLiteral("Français");
        core::fenetres() = core::Fenetres();
        etiquettes_eleve() = EtiquettesEleve();
        core::Etat &e = core::etat();
        // The program folder is the temporary one, and the group file is looked up inside it,
        // which is why liste_du_groupe builds its path from m_dossier.
        e.dossier_programme = m_dossier.path() + QLatin1Char('/');
        e.groupe_courant = QStringLiteral("cm1.qtx");
        // The placeholder pupil stands for "nobody chosen"; the failure branches check that it is
        // still there.
        e.eleve_courant = e.txt_nouveau;
        core::vider_fiche_eleve();
        // The flag folder must exist before any flag is placed or tested.
        QVERIFY(core::creer_dossier_drapeaux());
        // Léa's speed of 45000 is above the cap and her readability is 40 over 3 texts, so choix
        // can check both the cap (30000) and the fold with a text of 50.
        core::FicheEleve lea = eleve(QStringLiteral("Léa"), 45000, 80);
        lea.notes[core::R_LISIBILITE] = 40;
        lea.freq[core::R_LISIBILITE] = 3;
        lea.freq[core::R_CLOSURE] = 2;
        lea.freq[core::R_LECTURE_RAPIDE] = 5;
        lea.freq[core::R_MOTS_ECLAIRS] = 9;
        core::FicheEleve vide;
        // An unnamed record; only five names come out of these six records in
        // fenetre_du_menu_chargee.
        vide.nom = QString(20, QChar(0));
        // The records are written out of order, with mixed case and accents, while the list must
        // show them as adam, émile, Éric, Léa, Zoé.
        ecrire_groupe({eleve(QStringLiteral("Zoé")), lea, vide, eleve(QStringLiteral("émile")),
                       eleve(QStringLiteral("adam")), eleve(QStringLiteral("Éric"))});
    }

    void choix_data()
    {
        QTest::addColumn<QString>("nom");
        QTest::addColumn<QString>("blocage"); // "", "ouverture", "processus"
        QTest::addColumn<int>("issue");
        QTest::addColumn<QString>("message");

        // An empty message means no dialog was logged at all.
        QTest::newRow("libre") << "Léa" << "" << int(IssueChoix::choisi) << "";
        QTest::newRow("tenu par une autre ouverture")
            << "Léa" << "ouverture" << int(IssueChoix::occupe) << "boite:\rCet élève est entrain de travailler! ";
        QTest::newRow("tenu par un autre processus")
            << "Léa" << "processus" << int(IssueChoix::occupe) << "boite:\rCet élève est entrain de travailler! ";
        QTest::newRow("supprime entre-temps")
            << "Paul" << "" << int(IssueChoix::introuvable) << QString("message:" + message_eleve_introuvable("Paul"));
    }
    void choix()
    {
        QFETCH(QString, nom);
        QFETCH(QString, blocage);
        QFETCH(int, issue);
        DialoguesFactices dialogues;
        core::Etat &e = core::etat();
        // This is the readability of the current text, folded into Léa's record on success: (40×3
        // + 50) / 4 = 170 / 4 = 42.
        e.lisibilite_texte = 50;
        // It is set to 1 so that a successful choice can be seen resetting it to 0, and a failed
        // one leaving it alone.
        e.conseil_annule = 1;
        int menus = 0;
        // Counts menu refreshes: exactly one on success, none on any failure.
        core::fenetres().actualiser_menus_eleve = [&] { ++menus; };
        const QString drapeau = core::chemin_drapeau(nom, e.groupe_courant);

        // Another holder of the flag: a second open of the file in this
        // program, or another program (a child process) holding its lock.
        std::unique_ptr<plateforme::FichierEnregistrements> autre;
        pid_t enfant = -1;
        if (blocage == QLatin1String("ouverture")) {
            // A second open of the same flag file in this process, holding its lock for as long as
            // autre lives.
            autre = std::make_unique<plateforme::FichierEnregistrements>(drapeau, core::TAILLE_DRAPEAU);
            QVERIFY(autre->ouvrir());
            QVERIFY(autre->verrouiller(2));
        } else if (blocage == QLatin1String("processus")) {
            // The pipe makes the parent wait until the child really holds the lock, so that
            // choisir_eleve can never run before it.
            int tube[2];
            QVERIFY(::pipe(tube) == 0);
            enfant = ::fork();
            // The child locks the flag, reports 'o' or 'n', then sleeps in pause() holding the
            // lock until it is killed. _exit skips the exit handlers and destructors the forked
            // copy inherited.
            if (enfant == 0) {
                plateforme::FichierEnregistrements f(drapeau, core::TAILLE_DRAPEAU);
                const char ok = f.ouvrir() && f.verrouiller(2) ? 'o' : 'n';
                (void)!::write(tube[1], &ok, 1);
                ::pause();
                ::_exit(0);
            }
            char ok = 0;
            // This read blocks until the child has written its one byte.
            QCOMPARE(::read(tube[0], &ok, 1), ssize_t(1));
            QCOMPARE(ok, 'o');
            ::close(tube[0]);
            ::close(tube[1]);
        }

        const IssueChoix obtenu = choisir_eleve(core::nom_stocke(nom), VarianteChoix::choix_rapide);
        // The child is killed and reaped before any QCOMPARE, because a failing comparison returns
        // at once and would leave it running, still holding the lock.
        if (enfant > 0) {
            ::kill(enfant, SIGKILL);
            ::waitpid(enfant, nullptr, 0);
        }
        QCOMPARE(int(obtenu), issue);
        // QTEST compares the fake dialogs' log, joined with '|', to the row's message column.
        QTEST(dialogues.journal.join(QLatin1Char('|')), "message");

        if (obtenu == IssueChoix::choisi) {
            QCOMPARE(e.eleve_courant, core::nom_stocke(nom));
            QCOMPARE(core::drapeau_tenu(), drapeau);
            QCOMPARE(int(e.conseil_annule), 0);
            QVERIFY(e.progression_active);
            QCOMPARE(menus, 1);
            // The record, speed capped, readability folded: Int(170 / 4) = 42 over 4 texts.
            QCOMPARE(e.fiche_eleve.vitesse, 30000);
            QCOMPARE(int(e.fiche_eleve.notes[core::R_LISIBILITE]), 42);
            QCOMPARE(int(e.fiche_eleve.freq[core::R_LISIBILITE]), 4);
            QCOMPARE(int(e.nombre_mesures), 7);
            QCOMPARE(etiquettes_eleve().vitesse, QStringLiteral("30000"));
            QCOMPARE(etiquettes_eleve().comprehension, QStringLiteral("80"));
            QCOMPARE(etiquettes_eleve().efficacite, QStringLiteral("33"));
            QCOMPARE(etiquettes_eleve().lisibilite, QStringLiteral("42"));
        } else {
            // On failure nothing changes: the placeholder pupil stays current, no flag is held,
            // and the record carries the placeholder's name with zero speed.
            QCOMPARE(e.eleve_courant, e.txt_nouveau);
            QVERIFY(core::drapeau_tenu().isEmpty());
            QVERIFY(!e.progression_active);
            QCOMPARE(menus, 0);
            QCOMPARE(int(e.conseil_annule), 1);
            QCOMPARE(e.fiche_eleve.nom, core::nom_stocke(e.txt_nouveau));
            QCOMPARE(e.fiche_eleve.vitesse, 0);
            QCOMPARE(etiquettes_eleve().vitesse, QStringLiteral("0"));
        }
        // A pupil found missing leaves no flag file behind.
        if (obtenu == IssueChoix::introuvable)
            QVERIFY(!QFile::exists(drapeau));
    }

    void pupitre_libere_puis_repris()
    {
        // The same pupil can be chosen again once the flag was released
        // (the main window releases it before every list).
        DialoguesFactices dialogues;
        const QString lea = core::nom_stocke(QStringLiteral("Léa"));
        // Two choices of the same pupil through two variants, with the flag released in between as
        // the main window does.
        QCOMPARE(int(choisir_eleve(lea, VarianteChoix::ok)), int(IssueChoix::choisi));
        core::effacer_drapeau(core::etat().eleve_courant, core::etat().groupe_courant);
        // Once the flag is gone the current pupil goes back to the placeholder, as after a
        // release.
        core::etat().eleve_courant = core::etat().txt_nouveau;
        QCOMPARE(int(choisir_eleve(lea, VarianteChoix::double_clic)), int(IssueChoix::choisi));
        QVERIFY(dialogues.journal.isEmpty());
    }

    void lisibilite_data()
    {
        QTest::addColumn<int>("moyenne");
        QTest::addColumn<int>("nombre");
        QTest::addColumn<int>("texte");
        QTest::addColumn<int>("nouvelle_moyenne");
        QTest::addColumn<int>("nouveau_nombre");
        // With an average of 0 the text's value is taken as it is: 50, and the count goes from 7
        // to 8.
        QTest::newRow("moyenne 0: celle du texte") << 0 << 7 << 50 << 50 << 8;
        QTest::newRow("40 sur 3 textes, texte 50") << 40 << 3 << 50 << 42 << 4;
        // (41 + 44) / 2 = 42.5, which is truncated to 42.
        QTest::newRow("arrondi vers le bas") << 41 << 1 << 44 << 42 << 2;
        // 60 × 1000 + 61 = 60061 is far beyond the 16-bit fields, so the sum has to be worked out
        // in a wider type; 60061 / 1001 gives 60.
        QTest::newRow("grands nombres sans debordement") << 60 << 1000 << 61 << 60 << 1001;
        // At 32767 the count stays put and the average is unchanged.
        QTest::newRow("compte au plafond") << 60 << 32767 << 60 << 60 << 32767;
    }
    void lisibilite()
    {
        QFETCH(int, moyenne);
        QFETCH(int, nombre);
        QFETCH(int, texte);
        core::FicheEleve f;
        // The record fields are 16-bit, so the values are cast before they are stored.
        f.notes[core::R_LISIBILITE] = static_cast<int16_t>(moyenne);
        f.freq[core::R_LISIBILITE] = static_cast<int16_t>(nombre);
        cumuler_lisibilite(f, static_cast<int16_t>(texte));
        QTEST(int(f.notes[core::R_LISIBILITE]), "nouvelle_moyenne");
        QTEST(int(f.freq[core::R_LISIBILITE]), "nouveau_nombre");
    }

    void fenetre_du_menu_chargee()
    {
        core::Etat &e = core::etat();
        // The load releases the flag still held for the current pupil.
        QCOMPARE(core::poser_drapeau(core::nom_stocke("Zoé"), e.groupe_courant), int16_t(0));
        e.eleve_courant = core::nom_stocke("Zoé");
        // A stale count of 9, which remplir must replace with the five names it actually shows.
        e.nombre_eleves = 9;
        changer_eleve w;
        QVERIFY(core::drapeau_tenu().isEmpty());
        QCOMPARE(w.windowTitle(), QStringLiteral("Elèves du groupe cm1.qtx"));
        QCOMPARE(w.nenr->text(), QStringLiteral("9"));
        core::ListeTextes noms;
        QVERIFY(noms_du_groupe(noms));
        w.remplir(noms);
        QCOMPARE(w.nenr->text(), QStringLiteral("5"));
        QCOMPARE(int(e.nombre_eleves), 5);
        QStringList affiches;
        for (int i = 0; i < w.listenoms->count(); ++i)
            affiches << w.listenoms->ligne(i).trimmed();
        QCOMPARE(affiches, QStringList({"adam", "émile", "Éric", "Léa", "Zoé"}));
        // Each row keeps the full 20-character stored width; only the comparison above trims it.
        QCOMPARE(w.listenoms->ligne(0).size(), 20);
        for (QPushButton *b : {w.Commande4, w.Commande3, w.Command1, w.imprimliste, w.Commande1, w.Commande2})
            QVERIFY(b->isEnabled());
    }

    void gestes_du_menu_data()
    {
        QTest::addColumn<QString>("gestes");
        QTest::addColumn<bool>("occupe");
        QTest::addColumn<QString>("eleve");
        QTest::addColumn<bool>("ouverte");
        // OK with nothing selected chooses no one.
        QTest::newRow("ok sans nom") << "ok" << false << "nouveau" << false;
        QTest::newRow("clic puis annuler") << "clic annuler" << false << "nouveau" << false;
        QTest::newRow("clic puis ok") << "clic ok" << false << "Léa" << false;
        QTest::newRow("lettre tapée puis ok") << "lettre ok" << false << "Léa" << false;
        QTest::newRow("double clic") << "double" << false << "Léa" << false;
        QTest::newRow("clic puis ok, occupe") << "clic ok" << true << "nouveau" << false;
        // A double click on a busy pupil leaves the window open and clears the selected name.
        QTest::newRow("double clic, occupe") << "double" << true << "nouveau" << true;
    }
    void gestes_du_menu()
    {
        QFETCH(QString, gestes);
        QFETCH(bool, occupe);
        QFETCH(QString, eleve);
        QFETCH(bool, ouverte);
        DialoguesFactices dialogues;
        // The flag object is only opened and locked when the row says the pupil is busy.
        plateforme::FichierEnregistrements autre(core::chemin_drapeau("Léa", "cm1.qtx"), core::TAILLE_DRAPEAU);
        if (occupe) {
            QVERIFY(autre.ouvrir());
            QVERIFY(autre.verrouiller(2));
        }
        changer_eleve w;
        core::ListeTextes noms;
        noms_du_groupe(noms);
        w.remplir(noms);
        w.show();
        const QString lea = core::nom_stocke("Léa");
        // The gestures are played in the order the row lists them.
        for (const QString &g : gestes.split(QLatin1Char(' '))) {
            if (g == "clic") {
                cliquer(w.listenoms, "Léa");
                QCOMPARE(w.Etiquette2->text(), lea);
            } else if (g == "double") {
                cliquer(w.listenoms, "Léa", true);
            } else if (g == "lettre") {
                // Typed in the list, a letter goes to the first name that starts with it.
                QTest::keyClicks(w.listenoms, QStringLiteral("l"));
                QCOMPARE(w.Etiquette2->text(), lea);
            } else if (g == "ok") {
                w.Commande1->click();
            } else {
                w.Commande2->click();
            }
        }
        const core::Etat &e = core::etat();
        QCOMPARE(e.eleve_courant.trimmed(), eleve);
        QCOMPARE(w.isVisible(), ouverte);
        if (ouverte)
            QVERIFY(w.Etiquette2->text().isEmpty());
        // A flag is held exactly when a real pupil was chosen.
        QCOMPARE(core::drapeau_tenu().isEmpty(), eleve == "nouveau");
        QCOMPARE(dialogues.journal.size(), occupe ? 1 : 0);
    }

    void choix_rapide()
    {
        DialoguesFactices dialogues;
        // Léa is locked by another open until autre is reset further down.
        auto autre = std::make_unique<plateforme::FichierEnregistrements>(core::chemin_drapeau("Léa", "cm1.qtx"),
                                                                          core::TAILLE_DRAPEAU);
        QVERIFY(autre->ouvrir());
        QVERIFY(autre->verrouiller(2));
        eleves w;
        core::ListeTextes noms;
        noms_du_groupe(noms);
        w.remplir(noms);
        w.show();
        QCOMPARE(w.listenoms->count(), 5);
        // Busy: the picker stays open and the same name can be clicked again.
        cliquer(w.listenoms, "Léa");
        // Lets any queued handling of the click run before the window is checked.
        QCoreApplication::processEvents();
        QVERIFY(w.isVisible());
        QCOMPARE(dialogues.journal.size(), 1);
        QCOMPARE(core::etat().eleve_courant, core::etat().txt_nouveau);
        // Destroying the other holder releases the lock, so the same click now succeeds.
        autre.reset();
        cliquer(w.listenoms, "Léa");
        QVERIFY(!w.isVisible());
        QCOMPARE(core::etat().eleve_courant, core::nom_stocke("Léa"));
        QCOMPARE(w.etiquette2->text(), core::nom_stocke("Léa"));
    }

    void choix_rapide_eleve_supprime()
    {
        DialoguesFactices dialogues;
        eleves w;
        core::ListeTextes noms;
        noms_du_groupe(noms);
        w.remplir(noms);
        w.show();
        // Deleted on another machine after the list was filled.
        ecrire_groupe({eleve(QStringLiteral("Zoé"))});
        cliquer(w.listenoms, "adam");
        QCoreApplication::processEvents();
        QVERIFY(w.isVisible());
        // The missing pupil is taken out of the list, leaving 4 names, and the picker stays open.
        QCOMPARE(w.listenoms->rang(core::nom_stocke("adam")), -1);
        QCOMPARE(w.listenoms->count(), 4);
        QCOMPARE(dialogues.journal, QStringList({"message:" + message_eleve_introuvable("adam")}));
        QVERIFY(core::drapeau_tenu().isEmpty());
        cliquer(w.listenoms, "Zoé");
        QVERIFY(!w.isVisible());
        QCOMPARE(core::etat().eleve_courant, core::nom_stocke("Zoé"));
    }

    // A group file that cannot be read (here a folder under the file's name)
    // is said so, instead of an empty list that looks like a class without
    // pupils; a missing one (deleted on another machine) is said to be gone
    // and is not made again.
    void liste_du_groupe_data()
    {
        QTest::addColumn<QString>("etat_fichier"); // "illisible", "absent"
        QTest::addColumn<bool>("lu");
        QTest::addColumn<QString>("message");
        QTest::newRow("illisible") << "illisible" << false
                                   << "boite:Impossible de lire le fichier du groupe : cm1.qtx (erreur=";
        QTest::newRow("absent") << "absent" << false << "boite:" + core::message_groupe_disparu("cm1.qtx");
    }
    // noms starts with a leftover entry, to show it is emptied even when reading fails. Only the
    // start of the message is compared, since its error code varies.
    void liste_du_groupe()
    {
        QFETCH(QString, etat_fichier);
        QFETCH(QString, message);
        DialoguesFactices dialogues;
        const QString chemin = m_dossier.path() + QStringLiteral("/cm1.qtx");
        QVERIFY(QFile::remove(chemin));
        if (etat_fichier == QLatin1String("illisible"))
            QVERIFY(QDir(m_dossier.path()).mkdir(QStringLiteral("cm1.qtx")));
        core::ListeTextes noms{QStringLiteral("reste")};
        QTEST(noms_du_groupe(noms), "lu");
        QVERIFY(noms.isEmpty());
        QCOMPARE(dialogues.journal.size(), message.isEmpty() ? 0 : 1);
        if (!message.isEmpty())
            QVERIFY2(dialogues.journal.first().startsWith(message), qPrintable(dialogues.journal.first()));
        // An absent file is not created again; in the "illisible" case the folder still stands at
        // that path.
        QCOMPARE(QFileInfo::exists(chemin), etat_fichier != QLatin1String("absent"));
    }

    void annuler_le_choix_rapide()
    {
        // Cancelling an unfilled picker chooses no one and takes no flag.
        eleves w;
        w.show();
        w.Commande2->click();
        QVERIFY(!w.isVisible());
        QCOMPARE(core::etat().eleve_courant, core::etat().txt_nouveau);
        QVERIFY(core::drapeau_tenu().isEmpty());
    }
};

QTEST_MAIN(TstChoixEleve)
#include "tst_choix_eleve.moc"
