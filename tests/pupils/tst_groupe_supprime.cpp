// A group deleted on another machine, with the group window's own deletion,
// at the moment this machine reads the group (a pupil list, the means, the
// export, a pupil's choice, the group results, the start), adds a pupil to
// it or saves a pupil's results into it: neither the group file nor its
// progression file comes back; a command that only reads says once that the
// group is gone; an add or a save is reported done only when it reached the
// group file, and its progression record the progression file, before the
// deletion. Two processes, many rounds, each run a little differently; and a
// save held between its two writes while the other machine deletes the group
// at that very point.
#include "core/etat.h"
#include "core/fenetres.h"
#include "core/fichier_groupe.h"
#include "core/moyennes.h"
#include "core/resultats.h"
#include "core/textes_interface.h"
#include "dialogues_factices.h"
#include "fichiers_essai.h"
#include "platform/enregistrements.h"
#include "platform/typographie.h"
#include "platform/boite_message.h"
#include "pupils/changer_eleve.h"
#include "pupils/creer_groupe.h"
#include "pupils/eleves.h"
#include "pupils/gestion_eleves.h"
#include "pupils/liste_triee.h"
#include "pupils/resultats_groupe.h"
#include "pupils/sequences.h"
#include "pupils/w_progression.h"
#include "scenario.h"
#include "teacher_dialogs/dialogues_fenetres.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <fcntl.h>
#include <functional>
#include <sys/wait.h>
#include <unistd.h>

namespace {

core::FicheEleve eleve(const QString &nom, int32_t vitesse, int32_t efficacite = 0)
{
    core::FicheEleve f;
    f.nom = core::nom_stocke(nom);
    f.vitesse = vitesse;
    f.efficacite = efficacite;
    return f;
}

// Whether the group file's bytes hold a record of that name with that speed.
bool tient(const QByteArray &octets, const QString &nom, int32_t vitesse)
{
    for (qsizetype p = 0; p + core::TAILLE_FICHE <= octets.size(); p += core::TAILLE_FICHE) {
        const core::FicheEleve f = core::fiche_depuis_octets(octets.mid(p, core::TAILLE_FICHE));
        if (f.nom == core::nom_stocke(nom) && f.vitesse == vitesse)
            return true;
    }
    return false;
}

// The other machine: at the signal, it deletes the group "cm1.qtx" as the
// group window does. `avant`, when given, runs first: what the other machine
// does just before.
[[noreturn]] void supprimer_ailleurs(int depart, int attente, const std::function<void()> &avant = {})
{
    char c;
    if (::read(depart, &c, 1) != 1)
        ::_exit(2);
    // A few microseconds more or less each round: the deletion falls before,
    // during or after the other side's work.
    for (volatile int i = 0; i < attente; ++i) {
    }
    if (avant)
        avant();
    ::_exit(eleves_groupes::supprimer_groupe(QStringLiteral("cm1.qtx")) ? 0 : 3);
}

// Starts the other machine, which deletes the group once it reads a byte from
// the pipe. Gives its process (-1 when none could start) and, in `vers_autre`, the
// end of the pipe that sends it the byte.
pid_t autre_poste(int attente, int &vers_autre)
{
    int depart[2];
    if (::pipe(depart) != 0)
        return -1;
    const pid_t autre = ::fork();
    if (autre == 0) {
        ::close(depart[1]);
        supprimer_ailleurs(depart[0], attente);
    }
    ::close(depart[0]);
    if (autre < 0)
        ::close(depart[1]);
    else
        vers_autre = depart[1];
    return autre;
}

int attendre(pid_t autre)
{
    int statut = 0;
    if (::waitpid(autre, &statut, 0) != autre || !WIFEXITED(statut))
        return -1;
    return WEXITSTATUS(statut);
}

} // namespace

class TstGroupeSupprime : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dossier;
    QString m_groupe, m_progression;
    // Second names of the group file and of its progression file, which the
    // deletion does not remove: they keep what each file held when it went.
    QString m_groupe_garde, m_progression_garde;

    QString chemin(const QString &nom) const { return m_dossier.path() + u'/' + nom; }

    // The group as it stands before each round: Paul, with one progression
    // record; the second names made afresh.
    void preparer_groupe()
    {
        for (const QString &f : {m_groupe, m_progression, m_groupe_garde, m_progression_garde, chemin("cm1.xls")})
            QFile::remove(f);
        essai::ecrire(m_groupe, core::fiche_vers_octets(eleve(QStringLiteral("Paul"), 1000)));
        core::FicheProgression p;
        p.nom = core::nom_stocke(QStringLiteral("Paul"));
        p.efficacite = 40;
        p.nom_groupe = QStringLiteral("cm1.qtx     ");
        essai::ecrire(m_progression, core::progression_vers_octets(p));
        QVERIFY(::link(QFile::encodeName(m_groupe).constData(), QFile::encodeName(m_groupe_garde).constData()) == 0);
        QVERIFY(::link(QFile::encodeName(m_progression).constData(),
                       QFile::encodeName(m_progression_garde).constData())
                == 0);
    }

private slots:
    void init()
    {
        core::reinitialiser_etat();
        core::textes_interface(core::etat());
        core::fenetres() = core::Fenetres();
        core::entre_les_deux_ecritures() = nullptr;
        core::Etat &e = core::etat();
        e.dossier_programme = m_dossier.path() + u'/';
        e.groupe_courant = QStringLiteral("cm1.qtx");
        e.valeur_installation = 1000;
        QDir().mkpath(chemin("flags"));
        // The default group of the start.
        essai::ecrire(chemin("defaut.dat"), "cm1.qtx\r\n");
        m_groupe = chemin("cm1.qtx");
        m_progression = chemin("cm1.pro");
        m_groupe_garde = chemin("cm1.garde");
        m_progression_garde = chemin("cm1.pro.garde");
    }

    void suppression_pendant_la_lecture_data()
    {
        QTest::addColumn<QString>("commande");
        QTest::newRow("liste des élèves") << "liste";
        QTest::newRow("liste des groupes fermée: moyennes, puis liste des élèves") << "moyennes liste";
        QTest::newRow("export") << "export";
        QTest::newRow("choix d'un élève") << "choix";
        QTest::newRow("résultats du groupe") << "resultats";
        QTest::newRow("démarrage") << "demarrage";
    }
    // A command that only reads the group: it reads the group whole, or
    // tells once that the group is gone and goes on with no pupil; nothing
    // of the group is made again.
    void suppression_pendant_la_lecture()
    {
        QFETCH(QString, commande);
        core::Etat &e = core::etat();
        // Each command, or chain of commands, returns whether it read Paul.
        const auto lancer = [&]() -> bool {
            core::ListeTextes noms, lignes;
            if (commande == QLatin1String("liste"))
                return eleves_groupes::noms_du_groupe(noms) && noms.en_liste() == QStringList{core::nom_stocke("Paul")};
            if (commande == QLatin1String("moyennes liste")) {
                const bool moyennes = core::calculer_moyennes_groupe(e.groupe_courant);
                const bool liste = eleves_groupes::noms_du_groupe(noms);
                return moyennes && core::moyennes_groupe().vitesse == 1000 && liste
                       && noms.en_liste() == QStringList{core::nom_stocke("Paul")};
            }
            if (commande == QLatin1String("export"))
                return core::exporter_resultats_groupe(e.groupe_courant)
                       && essai::lire(chemin("cm1.xls")).contains("Paul");
            if (commande == QLatin1String("choix"))
                return core::chercher_eleve(QStringLiteral("Paul")) && e.fiche_eleve.vitesse == 1000;
            if (commande == QLatin1String("resultats"))
                return eleves_groupes::lignes_resultats_groupe(e.groupe_courant, lignes) && lignes.size() == 1
                       && lignes.at(0).startsWith(core::nom_stocke("Paul"));
            eleves_groupes::charger_groupe_depart();
            return e.groupe_courant == QLatin1String("cm1.qtx") && e.nombre_eleves == 1;
        };
        const QString disparu = "boite:" + core::message_groupe_disparu(QStringLiteral("cm1.qtx"));
        for (int tour = 0; tour < 90; ++tour) {
            const QString ici = QStringLiteral("round %1").arg(tour);
            preparer_groupe();
            int vers_autre = -1;
            const pid_t autre = autre_poste((tour % 30) * 300, vers_autre);
            QVERIFY(autre >= 0);
            // Each round the group goes anew; one round in three it is gone
            // before the command starts.
            e.groupe_disparu_signale.clear();
            e.groupe_courant = QStringLiteral("cm1.qtx");
            e.nombre_eleves = 7;
            DialoguesFactices d;
            QVERIFY(::write(vers_autre, "x", 1) == 1);
            ::close(vers_autre);
            if (tour % 3 == 0)
                QCOMPARE(attendre(autre), 0);
            const bool lu = lancer();
            if (tour % 3 != 0)
                QCOMPARE(attendre(autre), 0);

            QVERIFY2(!QFile::exists(m_groupe), qPrintable(ici));
            QVERIFY2(!QFile::exists(m_progression), qPrintable(ici));
            // Read whole, or told once that the group is gone, and nothing else.
            // A start that finds the group gone before it reads it says so
            // its own way, and opens the program's own group.
            const bool autre_groupe = e.groupe_courant == QLatin1String("inconnue.qtx");
            const QString dit = autre_groupe
                                    ? "boite:" + core::message_groupe_defaut_disparu(QStringLiteral("cm1.qtx"))
                                    : disparu;
            QVERIFY2(d.journal == (lu ? QStringList() : QStringList{dit}),
                     qPrintable(ici + u'|' + d.journal.join(u'|')));
            // No export of a group that is not there.
            if (!lu && commande == QLatin1String("export"))
                QVERIFY2(!QFile::exists(chemin("cm1.xls")), qPrintable(ici));
            if (tour % 3 == 0) {
                QVERIFY2(!lu, qPrintable(ici));
                // The means and the start go on with a group of no pupil:
                // the start with the program's own group.
                if (commande.startsWith(QLatin1String("moyennes")) || commande == QLatin1String("demarrage"))
                    QCOMPARE(int(e.nombre_eleves), 0);
                if (commande == QLatin1String("demarrage"))
                    QVERIFY2(autre_groupe, qPrintable(ici));
            }
        }
    }

    void dit_a_chaque_commande_data()
    {
        QTest::addColumn<QString>("commande");
        QTest::newRow("deux clics sur un nom de la liste ouverte avant") << "clics";
        QTest::newRow("la liste des élèves ouverte deux fois") << "liste";
        QTest::newRow("l'export répondu Oui deux fois") << "export";
        QTest::newRow("moyennes, liste des élèves et résultats du groupe, deux fois") << "chaine";
        QTest::newRow("le graphique de progression deux fois") << "progression";
    }
    // Each command the user gives that meets the gone group says so, once:
    // the next command says it again, however many reads one command makes;
    // the progress chart says the group is gone and nothing about its
    // progression file. The program's own boxes, each answered as the user
    // does (Oui to the export's question, OK to the others); the commands
    // run from the event loop as a click does, and the program waits for the
    // user between two of them.
    void dit_a_chaque_commande()
    {
        QFETCH(QString, commande);
        core::Etat &e = core::etat();
        preparer_groupe();
        core::fenetres().eleves = eleves_groupes::afficher_eleves;
        e.eleve_courant = e.txt_nouveau;
        if (commande == QLatin1String("progression")) {
            e.eleve_courant = core::nom_stocke(QStringLiteral("Paul"));
            e.fiche_eleve = eleve(QStringLiteral("Paul"), 1000);
        }
        const auto supprimer = [] { QVERIFY(eleves_groupes::supprimer_groupe(QStringLiteral("cm1.qtx"))); };

        dialogues_prof::DialoguesFenetres fenetres;
        core::installer_dialogues(&fenetres);
        QStringList boites;
        QPointer<plateforme::BoiteMessage> repondue;
        QTimer repondre;
        repondre.setInterval(10);
        connect(&repondre, &QTimer::timeout, this, [&] {
            auto *b = modal_montre<plateforme::BoiteMessage>();
            if (!b || b == repondue)
                return;
            repondue = b;
            boites << b->texte->text();
            cliquer(b->oui ? b->oui : b->ok);
        });

        // A command starts once the one before has returned.
        int en_cours = 0;
        const auto rien_en_cours = [&] { return en_cours == 0 && !QApplication::activeModalWidget(); };
        const auto lancer = [&](const std::function<void()> &faire) {
            return [&en_cours, faire] {
                ++en_cours;
                faire();
                --en_cours;
            };
        };
        // The quick picker on top, waiting for a click (a refused name is
        // unselected once its click is over).
        const auto liste = [] {
            eleves *w = modal_montre<eleves>();
            return w && w->listenoms->ligne_choisie().isEmpty() ? w : nullptr;
        };
        int lignes_vues = -1;
        Scenario s;
        if (commande == QLatin1String("clics")) {
            s.puis(QStringLiteral("la liste"), rien_en_cours,
                   lancer([] { eleves_groupes::choisir_eleve(eleves_groupes::Depuis::barre); }));
            for (int clic = 0; clic < 2; ++clic)
                s.puis(QStringLiteral("clic sur Paul"), liste, [&, clic] {
                    eleves *w = liste();
                    lignes_vues = w->listenoms->count();
                    if (clic == 0)
                        supprimer();
                    const QModelIndex paul = w->listenoms->model()->index(
                        w->listenoms->rang(core::nom_stocke(QStringLiteral("Paul"))), 0);
                    cliquer(w->listenoms->viewport(), w->listenoms->visualRect(paul).center());
                });
            s.puis(QStringLiteral("Annuler"), liste, [&] { cliquer(liste()->Commande2); });
        } else {
            for (int fois = 0; fois < 2; ++fois) {
                s.puis(QStringLiteral("commande %1").arg(fois + 1), rien_en_cours, lancer([&, fois] {
                           if (fois == 0)
                               supprimer();
                           if (commande == QLatin1String("liste")) {
                               eleves_groupes::choisir_eleve(eleves_groupes::Depuis::barre);
                           } else if (commande == QLatin1String("export")) {
                               eleves_groupes::exporter_resultats();
                           } else if (commande == QLatin1String("chaine")) {
                               core::ListeTextes noms, lignes;
                               core::calculer_moyennes_groupe(e.groupe_courant);
                               eleves_groupes::noms_du_groupe(noms);
                               eleves_groupes::lignes_resultats_groupe(e.groupe_courant, lignes);
                           } else {
                               eleves_groupes::afficher_w_progression();
                           }
                       }));
                if (commande == QLatin1String("liste"))
                    s.puis(QStringLiteral("la liste vide, Annuler"), liste, [&] {
                        lignes_vues = liste()->listenoms->count();
                        cliquer(liste()->Commande2);
                    });
            }
        }
        QEventLoop boucle;
        s.puis(QStringLiteral("fin"), rien_en_cours, [&] { boucle.quit(); });
        // Only a bound: the steps wait for what they act on.
        QTimer::singleShot(60000, &boucle, &QEventLoop::quit);
        repondre.start();
        s.lancer();
        boucle.exec();
        repondre.stop();
        core::installer_dialogues(nullptr);
        QVERIFY2(s.fini(), qPrintable(s.en_attente()));

        // The messages as the boxes show them, punctuation kept with its word.
        const QString disparu = plateforme::espaces_insecables(core::message_groupe_disparu(QStringLiteral("cm1.qtx")));
        QStringList attendu;
        for (int fois = 0; fois < 2; ++fois) {
            if (commande == QLatin1String("export"))
                attendu << plateforme::espaces_insecables(e.txt_exporte_les_resultats + QStringLiteral("cm1.xls"));
            attendu << disparu;
        }
        QCOMPARE(boites, attendu);
        QCOMPARE(lignes_vues, commande == QLatin1String("clics") ? 1 : commande == QLatin1String("liste") ? 0 : -1);
        for (const QString &f : {m_groupe, m_progression, chemin("cm1.xls")})
            QVERIFY2(!QFile::exists(f), qPrintable(f));
    }

    void suppression_pendant_l_ecriture_data()
    {
        QTest::addColumn<QString>("ecriture");
        QTest::newRow("ajout d'un élève") << "ajout";
        QTest::newRow("enregistrement d'un nouvel élève") << "nouveau";
        QTest::newRow("enregistrement d'un élève connu") << "connu";
    }
    void suppression_pendant_l_ecriture()
    {
        QFETCH(QString, ecriture);
        core::Etat &e = core::etat();
        for (int tour = 0; tour < 150; ++tour) {
            const QString ici = QStringLiteral("round %1").arg(tour);
            preparer_groupe();
            int vers_autre = -1;
            const pid_t autre = autre_poste((tour % 30) * 2000, vers_autre);
            QVERIFY(autre >= 0);

            DialoguesFactices d;
            e.groupe_disparu_signale.clear();
            e.resultats_en_attente = 1;
            QString nom = QStringLiteral("Zoé");
            int32_t vitesse = 0;
            if (ecriture == QLatin1String("connu")) {
                nom = QStringLiteral("Paul");
                vitesse = 7777;
                e.eleve_courant = core::nom_stocke(nom);
                e.fiche_eleve = eleve(nom, vitesse, 55);
            } else if (ecriture == QLatin1String("nouveau")) {
                vitesse = 5555;
                e.eleve_courant = e.txt_nouveau;
                e.fiche_eleve = eleve(QStringLiteral("nouveau"), vitesse, 55);
                d.saisies.enqueue(nom);
            }
            QVERIFY(::write(vers_autre, "x", 1) == 1);
            bool reussi;
            if (ecriture == QLatin1String("ajout"))
                reussi = eleves_groupes::ajouter_nouvel_eleve(core::nom_stocke(nom))
                         == eleves_groupes::IssueAjout::ajoute;
            else
                reussi = core::enregistrer_resultats();
            ::close(vers_autre);
            QCOMPARE(attendre(autre), 0);

            // Neither the group nor its progression file comes back.
            QVERIFY2(!QFile::exists(m_groupe), qPrintable(ici));
            QVERIFY2(!QFile::exists(m_progression), qPrintable(ici));
            // Reported done: it was in the group file when the group went,
            // and so was its progression record.
            if (reussi)
                QVERIFY2(tient(essai::lire(m_groupe_garde), nom, vitesse), qPrintable(ici));
            // Reported failed: the user was told the group is gone.
            else
                QVERIFY2(d.journal.contains("boite:" + core::message_groupe_disparu(QStringLiteral("cm1.qtx"))),
                         qPrintable(d.journal.join(u'|')));
            const QByteArray progression = essai::lire(m_progression_garde);
            const bool enregistre = reussi && ecriture != QLatin1String("ajout");
            QCOMPARE(progression.size(), (enregistre ? 2 : 1) * core::TAILLE_PROGRESSION);
            if (enregistre)
                QCOMPARE(core::progression_depuis_octets(progression.mid(core::TAILLE_PROGRESSION)).efficacite, 55);
            if (ecriture != QLatin1String("ajout"))
                QCOMPARE(int(e.resultats_en_attente), reussi ? 0 : 1);
        }
    }

    void suppression_entre_les_deux_ecritures_data()
    {
        QTest::addColumn<bool>("nouveau");
        QTest::newRow("élève connu") << false;
        QTest::newRow("nouvel élève") << true;
    }
    // The save held between its two writes, the pupil's record written and
    // its progression record not yet: the other machine's deletion tried
    // exactly then finds the group held, waits, and takes both files away
    // once the save is over; the progression file does not come back.
    void suppression_entre_les_deux_ecritures()
    {
        QFETCH(bool, nouveau);
        core::Etat &e = core::etat();
        preparer_groupe();
        int depart[2], retour[2];
        QVERIFY(::pipe(depart) == 0 && ::pipe(retour) == 0);
        const pid_t autre = ::fork();
        QVERIFY(autre >= 0);
        if (autre == 0) {
            ::close(depart[1]);
            ::close(retour[0]);
            // One try at the group's lock, as the deletion's first: 'p' taken
            // (and let go at once), 'r' refused.
            supprimer_ailleurs(depart[0], 0, [&] {
                const int fd = ::open(QFile::encodeName(m_groupe).constData(), O_RDWR);
                const char tentative = fd >= 0 && plateforme::verrouiller_plage(fd, 0, 0) ? 'p' : 'r';
                if (fd >= 0)
                    ::close(fd);
                if (::write(retour[1], &tentative, 1) != 1)
                    ::_exit(4);
            });
        }
        ::close(depart[0]);
        ::close(retour[1]);

        char tentative = 0;
        int entre = 0;
        core::entre_les_deux_ecritures() = [&] {
            ++entre;
            // The pupil's record is in the file already.
            QVERIFY(tient(essai::lire(m_groupe_garde), nouveau ? "Zoé" : "Paul", 7777));
            QVERIFY(::write(depart[1], "x", 1) == 1);
            QVERIFY(::read(retour[0], &tentative, 1) == 1);
        };
        DialoguesFactices d;
        e.resultats_en_attente = 1;
        e.eleve_courant = nouveau ? e.txt_nouveau : core::nom_stocke("Paul");
        e.fiche_eleve = eleve(nouveau ? e.txt_nouveau : QStringLiteral("Paul"), 7777, 55);
        if (nouveau)
            d.saisies.enqueue(QStringLiteral("Zoé"));
        const bool reussi = core::enregistrer_resultats();
        core::entre_les_deux_ecritures() = nullptr;
        ::close(depart[1]);
        ::close(retour[0]);
        QCOMPARE(attendre(autre), 0);

        QCOMPARE(entre, 1);
        QCOMPARE(tentative, 'r');
        QVERIFY(reussi);
        QCOMPARE(d.journal.last(), QStringLiteral("message:Tes résultats sont enregistrés!"));
        QVERIFY(!QFile::exists(m_groupe));
        QVERIFY(!QFile::exists(m_progression));
        // Both writes were in the files when the group went.
        const QByteArray progression = essai::lire(m_progression_garde);
        QCOMPARE(progression.size(), 2 * core::TAILLE_PROGRESSION);
        const core::FicheProgression p = core::progression_depuis_octets(progression.mid(core::TAILLE_PROGRESSION));
        QCOMPARE(p.nom, core::nom_stocke(nouveau ? "Zoé" : "Paul"));
        QCOMPARE(p.efficacite, 55);
    }
};

QTEST_MAIN(TstGroupeSupprime)
#include "tst_groupe_supprime.moc"
