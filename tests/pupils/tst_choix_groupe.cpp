// Choosing the current group: the listed group files, the gestures of both
// group windows, and a whole change of group with and without a pending result.
#include "core/drapeaux.h"
#include "core/etat.h"
#include "core/fenetres.h"
#include "core/fichier_groupe.h"
#include "core/inscriptions.h"
#include "core/moyennes.h"
#include "core/reglages.h"
#include "core/resultats.h"
#include "core/textes_interface.h"
#include "dialogues_factices.h"
#include "groupes_essai.h"
#include "main_window/feuille1.h"
#include "platform/enregistrements.h"
#include "pupils/changer_classe.h"
#include "pupils/changer_eleve.h"
#include "pupils/classes.h"
#include "pupils/sequences.h"
#include "scenario.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace eleves_groupes;

namespace {

core::FicheEleve eleve(const QString &nom, int vitesse, int comprehension, int note1)
{
    core::FicheEleve f;
    f.nom = core::nom_stocke(nom);
    f.vitesse = vitesse;
    f.comprehension = comprehension;
    f.notes[1] = static_cast<int16_t>(note1);
    f.freq[1] = 1;
    return f;
}

} // namespace

class TstChoixGroupe : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dossier;

    void ecrire(const QString &nom, const QList<core::FicheEleve> &fiches)
    {
        essai::ecrire_groupe(m_dossier.path() + QLatin1Char('/') + nom, fiches);
    }

    QListWidgetItem *ligne(QListWidget *liste, const QString &nom)
    {
        const auto trouves = liste->findItems(nom, Qt::MatchExactly);
        return trouves.isEmpty() ? nullptr : trouves.first();
    }

    // A pupil chosen and working in cm1.qtx.
    void eleve_au_travail()
    {
        core::Etat &e = core::etat();
        e.groupe_courant = QStringLiteral("cm1.qtx");
        QCOMPARE(int(choisir_eleve(core::nom_stocke("Léa"), VarianteChoix::ok)), int(IssueChoix::choisi));
    }

    // The whole content of a group file, every record, in file order.
    QList<core::FicheEleve> fiches(const QString &groupe)
    {
        QList<core::FicheEleve> f;
        if (!core::lire_fiches(groupe, f))
            qWarning("%s illisible", qPrintable(groupe));
        return f;
    }

    static bool memes(const core::FicheEleve &a, const core::FicheEleve &b)
    {
        return a.nom == b.nom && a.vitesse == b.vitesse && a.comprehension == b.comprehension
            && a.efficacite == b.efficacite && a.notes == b.notes && a.freq == b.freq;
    }

    // Every record of the group file against the records expected, in order.
    void comparer_fichier(const QString &groupe, const QList<core::FicheEleve> &attendues)
    {
        const QList<core::FicheEleve> lues = fiches(groupe);
        QStringList noms;
        for (const core::FicheEleve &f : lues)
            noms << f.nom.trimmed();
        QCOMPARE(lues.size(), attendues.size());
        for (int i = 0; i < lues.size(); ++i)
            QVERIFY2(memes(lues[i], attendues[i]), qPrintable(groupe + QStringLiteral(" : ") + noms.join(u',')
                                                              + QStringLiteral(" ; fiche ") + QString::number(i + 1)));
    }

    // Both groups as a run starts in cm1.qtx, and every record they hold.
    struct Groupes {
        QList<core::FicheEleve> cm1, ce2;
    };
    Groupes groupes_au_depart()
    {
        ecrire(QStringLiteral("CE2.QTX"), {eleve("Ana", 20000, 50, 8)});
        core::etat().groupe_courant = QStringLiteral("cm1.qtx");
        return {fiches(QStringLiteral("cm1.qtx")), fiches(QStringLiteral("CE2.QTX"))};
    }

    // A group window closed as the pupil does: Annuler, Ok alone, or a group
    // clicked then Ok (the toolbar's window takes the click alone). pendant
    // runs first, while the window is up.
    void fermer_fenetre_groupe(const QString &fenetre, const QString &geste, std::function<void()> pendant = {})
    {
        const auto fermer = [geste, pendant](QListWidget *liste, QPushButton *ok, QPushButton *annuler) {
            if (pendant)
                pendant();
            if (geste == QLatin1String("annuler")) {
                cliquer(annuler);
                return;
            }
            if (geste != QLatin1String("ok"))
                cliquer(liste->viewport(),
                        liste->visualItemRect(liste->findItems(geste, Qt::MatchExactly).first()).center());
            if (ok)
                cliquer(ok);
        };
        core::fenetres().changer_classe = afficher_changer_classe;
        core::fenetres().classes = afficher_classes;
        if (fenetre == QLatin1String("classes"))
            quand_ouvert<classes>([fermer](classes *w) { fermer(w->Fichier1, nullptr, w->Commande2); });
        else
            quand_ouvert<changer_classe>([fermer](changer_classe *w) { fermer(w->Fichier1, w->Commande1, w->Commande2); });
    }

private slots:
    void initTestCase()
    {
        QDir d(m_dossier.path());
        ecrire(QStringLiteral("cm1.qtx"), {eleve("Léa", 12000, 80, 6), eleve("Tom", 9000, 60, 4)});
        ecrire(QStringLiteral("CE2.QTX"), {eleve("Ana", 20000, 50, 8)});
        ecrire(QStringLiteral("Élan.qtx"), {});
        ecrire(QStringLiteral("notes.txt"), {});
        QVERIFY(d.mkdir(QStringLiteral("dossier.qtx")));
        // The text library of the group "cm1".
        QVERIFY(d.mkdir(QStringLiteral("cm1")));
        QFile t(m_dossier.path() + QStringLiteral("/cm1/lecture.txt"));
        QVERIFY(t.open(QIODevice::WriteOnly));
        t.write("Un texte.");
    }

    void init()
    {
        core::effacer_drapeau(core::etat().eleve_courant, core::etat().groupe_courant);
        core::reinitialiser_etat();
        core::textes_interface(core::etat());
        core::etat().langue = QStringLiteral("Français");
        core::fenetres() = core::Fenetres();
        core::Etat &e = core::etat();
        e.dossier_programme = m_dossier.path() + QLatin1Char('/');
        e.groupe_courant = QStringLiteral("CE2.QTX");
        e.eleve_courant = e.txt_nouveau;
        core::vider_fiche_eleve();
        QVERIFY(core::creer_dossier_drapeaux());
        ecrire(QStringLiteral("cm1.qtx"), {eleve("Léa", 12000, 80, 6), eleve("Tom", 9000, 60, 4)});
    }

    void fichiers_listes()
    {
        QCOMPARE(fichiers_groupes(), QStringList({"CE2.QTX", "cm1.qtx", "Élan.qtx"}));
        changer_classe w;
        QCOMPARE(w.Fichier1->count(), 3);
        QCOMPARE(w.windowTitle(), QStringLiteral("Groupe"));
        QVERIFY(w.Etiquette1->text().isEmpty());
        classes c;
        QCOMPARE(c.Fichier1->count(), 3);
        QCOMPARE(c.Commande2->text(), QStringLiteral("Annuler"));
    }

    void gestes_data()
    {
        QTest::addColumn<QString>("fenetre");
        QTest::addColumn<QString>("gestes");
        QTest::addColumn<QString>("groupe");
        QTest::addColumn<QString>("eleve");
        QTest::addColumn<bool>("fiche_gardee");
        QTest::addColumn<bool>("drapeau_tenu");
        QTest::addColumn<int>("bibliotheque");

        QTest::newRow("menu: clic puis ok") << "changer_classe" << "clic ok" << "cm1.qtx" << "nouveau" << false
                                            << false << 1;
        QTest::newRow("menu: double clic") << "changer_classe" << "double" << "cm1.qtx" << "nouveau" << false << false
                                           << 1;
        // The pupil keeps its name, and its flag is claimed again.
        QTest::newRow("menu: ok sans clic") << "changer_classe" << "ok" << "CE2.QTX" << "Ana" << true << true << 0;
        // Annuler: the group stays; the pupil becomes "nouveau" with an empty record.
        QTest::newRow("menu: clic puis annuler")
            << "changer_classe" << "clic annuler" << "CE2.QTX" << "nouveau" << false << false << 0;
        QTest::newRow("barre: clic") << "classes" << "clic" << "cm1.qtx" << "nouveau" << false << false << 1;
        QTest::newRow("barre: annuler") << "classes" << "annuler" << "CE2.QTX" << "nouveau" << false << false << 0;
        QTest::newRow("barre: meme groupe") << "classes" << "clic_courant" << "CE2.QTX" << "nouveau" << false << false
                                            << 0;
    }
    void gestes()
    {
        QFETCH(QString, fenetre);
        QFETCH(QString, gestes);
        QFETCH(bool, fiche_gardee);
        DialoguesFactices dialogues;
        core::Etat &e = core::etat();
        QCOMPARE(int(choisir_eleve(core::nom_stocke("Ana"), VarianteChoix::ok)), int(IssueChoix::choisi));
        const core::FicheEleve avant = e.fiche_eleve;
        int menus = 0;
        core::fenetres().actualiser_menus_eleve = [&] { ++menus; };
        // As the main window does before showing a group window.
        core::effacer_drapeau(e.eleve_courant, e.groupe_courant);

        std::unique_ptr<changer_classe> menu;
        std::unique_ptr<classes> barre;
        QListWidget *liste;
        QDialog *w;
        if (fenetre == "changer_classe") {
            menu = std::make_unique<changer_classe>();
            liste = menu->Fichier1;
            w = menu.get();
        } else {
            barre = std::make_unique<classes>();
            liste = barre->Fichier1;
            w = barre.get();
        }
        w->show();
        for (const QString &g : gestes.split(QLatin1Char(' '))) {
            if (g == "clic") {
                liste->setCurrentItem(ligne(liste, "cm1.qtx"));
            } else if (g == "clic_courant") {
                liste->setCurrentItem(ligne(liste, "CE2.QTX"));
            } else if (g == "double") {
                emit liste->itemDoubleClicked(ligne(liste, "cm1.qtx"));
            } else if (g == "ok") {
                menu->Commande1->click();
            } else {
                (menu ? menu->Commande2 : barre->Commande2)->click();
            }
        }
        QVERIFY(!w->isVisible());
        QTEST(e.groupe_courant, "groupe");
        QTEST(e.eleve_courant.trimmed(), "eleve");
        QVERIFY(!e.progression_active);
        QVERIFY(menus >= 1);
        // The record keeps its name; its numbers go with a change of group.
        QCOMPARE(e.fiche_eleve.nom, avant.nom);
        if (fiche_gardee) {
            QCOMPARE(e.fiche_eleve.vitesse, avant.vitesse);
            QCOMPARE(e.fiche_eleve.notes, avant.notes);
        } else {
            QCOMPARE(e.fiche_eleve.vitesse, 0);
            QCOMPARE(e.fiche_eleve.comprehension, 0);
            QCOMPARE(e.fiche_eleve.notes, (std::array<int16_t, 16>{}));
            QCOMPARE(e.fiche_eleve.freq, (std::array<int16_t, 16>{}));
        }
        QTEST(!core::drapeau_tenu().isEmpty(), "drapeau_tenu");
        if (gestes != "clic annuler" && gestes != "annuler")
            QTEST(int(e.bibliotheque_groupe), "bibliotheque");
        QVERIFY(dialogues.journal.isEmpty());
    }

    void ok_sans_clic_eleve_pris_ailleurs()
    {
        // Between the release and "Ok", another machine took the pupil.
        DialoguesFactices dialogues;
        core::Etat &e = core::etat();
        QCOMPARE(int(choisir_eleve(core::nom_stocke("Ana"), VarianteChoix::ok)), int(IssueChoix::choisi));
        core::effacer_drapeau(e.eleve_courant, e.groupe_courant);
        auto autre = std::make_unique<plateforme::FichierEnregistrements>(core::chemin_drapeau("Ana", "CE2.QTX"),
                                                                          core::TAILLE_DRAPEAU);
        QVERIFY(autre->ouvrir());
        QVERIFY(autre->verrouiller(2));
        changer_classe w;
        w.show();
        w.Commande1->click();
        autre.reset();
        QCOMPARE(e.eleve_courant, e.txt_nouveau);
        QCOMPARE(e.fiche_eleve.nom, core::nom_stocke("nouveau"));
        QCOMPARE(dialogues.journal.size(), 1);
        QVERIFY(core::drapeau_tenu().isEmpty());
    }

    void changement_complet_data()
    {
        QTest::addColumn<bool>("en_attente");
        QTest::addColumn<int>("reponse");
        QTest::addColumn<int>("note_enregistree");
        QTest::newRow("sans resultat en attente") << false << 1 << 6;
        QTest::newRow("resultat en attente, enregistre") << true << 1 << 9;
        QTest::newRow("resultat en attente, refuse") << true << 0 << 6;
    }
    void changement_complet()
    {
        QFETCH(bool, en_attente);
        QFETCH(int, reponse);
        DialoguesFactices dialogues;
        dialogues.reponses_oui_non.enqueue(reponse);
        core::Etat &e = core::etat();
        eleve_au_travail();
        const QString drapeau_lea = core::drapeau_tenu();
        QVERIFY(!drapeau_lea.isEmpty());
        if (en_attente) {
            e.fiche_eleve.notes[1] = 9;
            e.resultats_en_attente = 1;
        }

        // The toolbar's group button: the pending result offered for saving,
        // the flag released, the quick picker, then the group means.
        if (e.resultats_en_attente != 0)
            core::enregistrer_resultats();
        core::effacer_drapeau(e.eleve_courant, e.groupe_courant);
        QVERIFY(!QFile::exists(drapeau_lea));
        {
            classes w;
            w.show();
            w.Fichier1->setCurrentItem(ligne(w.Fichier1, "CE2.QTX"));
        }
        QVERIFY(core::calculer_moyennes_groupe(e.groupe_courant));

        QCOMPARE(dialogues.journal.filter("oui_non:").size(), en_attente ? 1 : 0);
        QCOMPARE(e.groupe_courant, QStringLiteral("CE2.QTX"));
        QCOMPARE(e.eleve_courant, e.txt_nouveau);
        QCOMPARE(int(e.resultats_en_attente), 0);
        QCOMPARE(core::moyennes_groupe().notes[1], 8);
        QCOMPARE(core::moyennes_groupe().vitesse, 20000);
        QCOMPARE(int(e.nombre_eleves), 1);
        // The old group's file holds what was saved, and only that.
        QList<core::FicheEleve> fiches;
        QVERIFY(core::lire_fiches(QStringLiteral("cm1.qtx"), fiches));
        QCOMPARE(fiches.size(), 2);
        QTEST(int(fiches[0].notes[1]), "note_enregistree");
    }

    // A run left pending by the save that the group command asks first (a
    // new pupil who leaves the name empty; a named pupil who fails the
    // code), then the group window closed as the pupil does. A pupil not yet
    // named keeps the run whole: the next save, under the name given then,
    // holds it, in the group now current. A named pupil's numbers never go
    // to another name: the run goes with them and no save is asked for any
    // more.
    void course_en_attente_data()
    {
        QTest::addColumn<QString>("attente"); // "nom vide", "code nomme"
        QTest::addColumn<QString>("fenetre");
        QTest::addColumn<QString>("geste");   // "annuler", or the group clicked then "Ok"
        QTest::addColumn<QString>("groupe");  // where the run is saved; empty: dropped
        QTest::newRow("nom vide, Annuler") << "nom vide" << "changer_classe" << "annuler" << "cm1.qtx";
        QTest::newRow("nom vide, Annuler de la barre") << "nom vide" << "classes" << "annuler" << "cm1.qtx";
        QTest::newRow("nom vide, un autre groupe") << "nom vide" << "changer_classe" << "CE2.QTX" << "CE2.QTX";
        QTest::newRow("code refusé d'un élève nommé, Annuler")
            << "code nomme" << "changer_classe" << "annuler" << "";
    }
    void course_en_attente()
    {
        QFETCH(QString, attente);
        QFETCH(QString, fenetre);
        QFETCH(QString, geste);
        QFETCH(QString, groupe);
        const auto [cm1_avant, ce2_avant] = groupes_au_depart();
        core::Etat &e = core::etat();
        DialoguesFactices d;
        if (attente == QLatin1String("code nomme")) {
            eleve_au_travail();
        } else {
            e.eleve_courant = e.txt_nouveau;
            core::vider_fiche_eleve();
        }
        // The run of an exercise, folded into the record.
        e.fiche_eleve.vitesse = 7777;
        e.fiche_eleve.notes[1] = 9;
        e.fiche_eleve.freq[1] = static_cast<int16_t>(e.fiche_eleve.freq[1] + 1);
        e.resultats_en_attente = 1;
        core::FicheEleve course = e.fiche_eleve;
        // OUI to the save; then an empty name, or three wrong codes.
        if (attente == QLatin1String("code nomme")) {
            e.code_eleve_requis = 1;
            d.mots_de_passe << QStringLiteral("1") << QStringLiteral("2") << QStringLiteral("3");
        }

        fermer_fenetre_groupe(fenetre, geste);
        QVERIFY(choisir_groupe_liste(fenetre == QLatin1String("classes") ? Depuis::barre : Depuis::menu));
        QCOMPARE(d.journal.filter(QStringLiteral("oui_non:")).size(), 1);
        QCOMPARE(e.groupe_courant, geste == QLatin1String("annuler") ? QStringLiteral("cm1.qtx") : geste);
        QCOMPARE(e.eleve_courant, e.txt_nouveau);

        if (groupe.isEmpty()) {
            // Nothing left to save, nothing of it in the record or the files.
            QCOMPARE(int(e.resultats_en_attente), 0);
            QCOMPARE(e.fiche_eleve.vitesse, 0);
            QCOMPARE(e.fiche_eleve.notes, (std::array<int16_t, 16>{}));
            comparer_fichier(QStringLiteral("cm1.qtx"), cm1_avant);
            comparer_fichier(QStringLiteral("CE2.QTX"), ce2_avant);
            return;
        }
        // The next save, under the name the pupil gives now.
        QCOMPARE(int(e.resultats_en_attente), 1);
        d.journal.clear();
        d.saisies.enqueue(QStringLiteral("Max"));
        QVERIFY(core::enregistrer_resultats());
        QCOMPARE(d.journal.last(), QStringLiteral("message:Tes résultats sont enregistrés!"));
        course.nom = core::nom_stocke(QStringLiteral("Max"));
        comparer_fichier(groupe, (groupe == QLatin1String("cm1.qtx") ? cm1_avant : ce2_avant) + QList<core::FicheEleve>{course});
        comparer_fichier(groupe == QLatin1String("cm1.qtx") ? QStringLiteral("CE2.QTX") : QStringLiteral("cm1.qtx"),
                         groupe == QLatin1String("cm1.qtx") ? ce2_avant : cm1_avant);
    }

    // A new pupil names themself at the save, then fails the pupil code
    // three times. Their record is in the group file already, with the run:
    // from then on they are that name, and the main window's pupil menu says
    // so behind every box that follows and behind the group window. Whatever
    // follows (the next save, the group window's Annuler, another group
    // chosen), the run is in one record of the group file, under the name
    // given, and never written a second time under another name.
    void code_refuse_d_un_nouvel_eleve_data()
    {
        QTest::addColumn<QString>("fenetre");
        QTest::addColumn<QString>("geste");   // "ok" alone, "annuler", or a group clicked then "Ok"
        QTest::addColumn<bool>("reprise");    // the pupil goes on: another run, then the next save
        QTest::newRow("Ok sans autre groupe, puis la sauvegarde suivante") << "changer_classe" << "ok" << true;
        QTest::newRow("Annuler") << "changer_classe" << "annuler" << false;
        QTest::newRow("Annuler de la barre") << "classes" << "annuler" << false;
        QTest::newRow("un autre groupe") << "changer_classe" << "CE2.QTX" << false;
    }
    void code_refuse_d_un_nouvel_eleve()
    {
        QFETCH(QString, fenetre);
        QFETCH(QString, geste);
        QFETCH(bool, reprise);
        const auto [cm1_avant, ce2_avant] = groupes_au_depart();
        core::Etat &e = core::etat();
        e.code_eleve_requis = 1;
        e.eleve_courant = e.txt_nouveau;
        core::vider_fiche_eleve();
        e.nombre_eleves = static_cast<int16_t>(cm1_avant.size());
        e.fiche_eleve.vitesse = 7777;
        e.fiche_eleve.comprehension = 70;
        e.fiche_eleve.notes[1] = 9;
        e.fiche_eleve.freq[1] = 1;
        e.resultats_en_attente = 1;
        core::FicheEleve course = e.fiche_eleve;
        course.nom = core::nom_stocke(QStringLiteral("Jules Neuf"));

        // The main window behind it all, its menus mirroring the model.
        auto feuille1 = std::make_unique<Feuille1>(QStringList());
        inscriptions::fenetre_principale();
        const auto menu_eleve = [&feuille1] { return feuille1->action(principale::Menu::eleve)->text(); };
        const QString menu_nouveau = e.txt_eleve_prefixe + e.txt_nouveau;
        const QString menu_nomme = e.txt_eleve_prefixe + course.nom;
        QCOMPARE(menu_eleve(), menu_nouveau);

        DialoguesFactices d;
        // OUI, the name, three wrong codes; a second name waits in case the
        // program asks for one again.
        d.saisies << QStringLiteral("Jules Neuf") << QStringLiteral("Max Autre");
        d.mots_de_passe << QStringLiteral("1") << QStringLiteral("2") << QStringLiteral("3");
        // What the pupil menu reads while each box is up, and while the
        // group window is.
        QStringList vus;
        const QString entre = QStringLiteral(" | menu ");
        d.a_l_ecran = [&] { vus << d.journal.last() + entre + menu_eleve(); };
        fermer_fenetre_groupe(fenetre, geste,
                              [&] { vus << QStringLiteral("fenêtre ") + fenetre + entre + menu_eleve(); });
        QVERIFY(choisir_groupe_liste(fenetre == QLatin1String("classes") ? Depuis::barre : Depuis::menu));
        QCOMPARE(vus.filter(QStringLiteral("mdp:")).size(), 3);
        QCOMPARE(vus.filter(QStringLiteral("fenêtre ")).size(), 1);
        QCOMPARE(d.journal.filter(QStringLiteral("saisie:")).size(), 1);
        QCOMPARE(d.journal.filter(QStringLiteral("mdp:")).size(), 3);
        QVERIFY(d.journal.contains(QStringLiteral("message:Code incorrect! Encore  0 essai(s)")));
        QVERIFY(!d.journal.contains(QStringLiteral("message:Tes résultats sont enregistrés!")));
        // The record was appended, with the run, before the code was asked.
        comparer_fichier(QStringLiteral("cm1.qtx"), cm1_avant + QList<core::FicheEleve>{course});

        if (reprise) {
            // Ok alone keeps the group and the pupil, who is Jules Neuf now.
            QCOMPARE(e.eleve_courant, course.nom);
            QCOMPARE(int(e.resultats_en_attente), 1);
            // Another run, then the next save: Jules Neuf's own code, asked
            // directly, and the record written in place.
            e.fiche_eleve.vitesse = 8888;
            e.fiche_eleve.notes[3] = 7;
            e.fiche_eleve.freq[3] = 1;
            course = e.fiche_eleve;
            d.journal.clear();
            d.mots_de_passe << QString::number(core::code_eleve(course.nom, QStringLiteral("cm1.qtx")));
            QVERIFY(core::enregistrer_resultats());
            QCOMPARE(d.journal, (QStringList{QStringLiteral("oui_non:Jules Neuf:\n\rVeux-tu enregistrer tes résultats ?"),
                                             QStringLiteral("mdp:Code élève: "),
                                             QStringLiteral("message:Tes résultats sont enregistrés!")}));
            QCOMPARE(e.eleve_courant, course.nom);
        } else {
            // Jules Neuf leaves; the run is theirs, in the file already, and
            // nothing is left for a next save to write under another name.
            if (e.resultats_en_attente == 1) {
                e.groupe_courant = QStringLiteral("cm1.qtx");
                core::enregistrer_resultats();
            }
        }
        comparer_fichier(QStringLiteral("cm1.qtx"), cm1_avant + QList<core::FicheEleve>{course});
        comparer_fichier(QStringLiteral("CE2.QTX"), ce2_avant);
        QCOMPARE(QStringList(d.saisies), QStringList{QStringLiteral("Max Autre")});
        QCOMPARE(int(e.resultats_en_attente), 0);
        if (!reprise) {
            QCOMPARE(e.eleve_courant, e.txt_nouveau);
            QCOMPARE(e.fiche_eleve.vitesse, 0);
        }

        // Up to the name asked the pupil is "nouveau"; from the append on,
        // every box (the code given, each code asked and refused, the next
        // save's) and the group window show the menu naming Jules Neuf.
        const int nom_demande = vus.indexOf(QRegularExpression(QStringLiteral("^saisie:.*")));
        QVERIFY(nom_demande >= 0);
        QStringList attendus;
        for (int i = 0; i < vus.size(); ++i)
            attendus << vus[i].section(entre, 0, 0) + entre + (i <= nom_demande ? menu_nouveau : menu_nomme);
        QCOMPARE(vus, attendus);
        QCOMPARE(menu_eleve(), e.txt_eleve_prefixe + e.eleve_courant);
    }
};

QTEST_MAIN(TstChoixGroupe)
#include "tst_choix_groupe.moc"
