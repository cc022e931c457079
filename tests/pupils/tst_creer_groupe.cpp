// Group management: creating (with and without the names of a group holding
// a free slot), deleting and resetting groups, refused for the current group
// and while a pupil of the group works elsewhere; stale flags cleared, links
// never followed, the progression file deleted only after the results.
#include "core/drapeaux.h"
#include "core/etat.h"
#include "core/fenetres.h"
#include "core/fichier_groupe.h"
#include "core/resultats.h"
#include "core/textes_interface.h"
#include "dialogues_factices.h"
#include "ecritures_refusees.h"
#include "groupes_essai.h"
#include "platform/enregistrements.h"
#include "pupils/creer_groupe.h"

#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <fcntl.h>
#include <unistd.h>

using namespace eleves_groupes;

namespace {

// A filled pupil record with fixed speed, comprehension and efficiency. For slots 1 to 15 it has a
// mark equal to the slot and a count of twice the slot, so any copy or reset that kept one of them
// would show in the bytes.
core::FicheEleve eleve(const QString &nom)
{
    core::FicheEleve f;
    f.nom = core::nom_stocke(nom);
    f.vitesse = 9000;
    f.comprehension = 80;
    f.efficacite = 38;
    for (int k = 1; k <= 15; ++k) {
        f.notes[k] = int16_t(k);
        f.freq[k] = int16_t(2 * k);
    }
    return f;
}

// Bytes a group file must hold after a name copy or a reset: one default record per name, with
// only the name kept, in the given order.
QByteArray remis_a_zero(const QStringList &noms)
{
    QByteArray b;
    for (const QString &n : noms) {
        core::FicheEleve f;
        f.nom = core::nom_stocke(n);
        b += core::fiche_vers_octets(f);
    }
    return b;
}

} // namespace

class TstCreerGroupe : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dossier;
    // While this descriptor stays open, its lock keeps the flag held. cleanup closes it and sets
    // it back to -1.
    int m_tenu = -1; // another holder of a flag of cm1

    QString chemin(const QString &nom) const { return m_dossier.path() + u'/' + nom; }

    // Makes a flag count as belonging to a pupil at work.
    void tenir(const QString &drapeau)
    {
        // Writes two flag records, then opens the file outside Qt so that the descriptor and its
        // lock outlive this call.
        essai::ecrire(drapeau, core::enregistrement_drapeau() + core::enregistrement_drapeau());
        m_tenu = ::open(QFile::encodeName(drapeau).constData(), O_RDWR);
        QVERIFY(m_tenu >= 0);
        // Locks a byte range through plateforme::verrouiller_plage; the lock lasts until cleanup
        // closes the descriptor.
        QVERIFY(plateforme::verrouiller_plage(m_tenu, 20, 20));
    }

    // The list texts in display order, so they can be compared with QStringList values.
    static QStringList liste(const creer_groupe &w)
    {
        QStringList l;
        for (int i = 0; i < w.Fichier1->count(); ++i)
            l << w.Fichier1->item(i)->text();
        return l;
    }

private slots:
    // Every test starts from an emptied folder set as the program folder, with ce2.qtx as the
    // current group and a flags folder made.
    void init()
    {
        core::reinitialiser_etat();
        core::textes_interface(core::etat());
        core::etat().langue = QStringLiteral("Français");
        core::fenetres() = core::Fenetres();
        core::Etat &e = core::etat();
        QDir(m_dossier.path()).removeRecursively();
        QDir().mkpath(m_dossier.path());
        // Program-folder paths are built by appending names, hence the trailing slash.
        e.dossier_programme = m_dossier.path() + QLatin1Char('/');
        e.groupe_courant = QStringLiteral("ce2.qtx");
        QVERIFY(core::creer_dossier_drapeaux());
        core::FicheEleve libre;
        // A name of twenty NUL characters marks a free slot. The copies and resets below are
        // expected to drop it.
        libre.nom = QString(20, QChar(0));
        essai::ecrire_groupe(chemin("cm1.qtx"), {eleve("Zoé"), libre, eleve("Paul")});
        // cm1.pro is the progression file beside cm1.qtx, and the folder cm1 is its text folder.
        // The deletion and reset tests check both.
        essai::ecrire(chemin("cm1.pro"), QByteArray(36, 'x'));
        essai::ecrire_groupe(chemin("ce2.qtx"), {eleve("Léa")});
        QDir().mkdir(chemin("cm1"));
    }
    void cleanup()
    {
        if (m_tenu >= 0)
            ::close(m_tenu);
        m_tenu = -1;
    }

    void chargement()
    {
        creer_groupe w;
        QCOMPARE(w.windowTitle(), QStringLiteral("Groupe"));
        // Only the .qtx files are listed, in name order; neither cm1.pro nor the folder cm1
        // appears.
        QCOMPARE(liste(w), QStringList({"ce2.qtx", "cm1.qtx"}));
        QVERIFY(w.Etiquette1->text().isEmpty());
        // With no selection, the transfer option is off and disabled, and the selection frame and
        // Command2 are hidden.
        QVERIFY(w.Option1->isChecked() && !w.Option2->isEnabled());
        QVERIFY(w.Frame2->isHidden() && w.Command2->isHidden());
        // Selecting a group names it in Etiquette1, enables the transfer option and shows the
        // frame.
        w.selectionner("cm1.qtx");
        QCOMPARE(w.Etiquette1->text(), QStringLiteral("cm1.qtx"));
        QVERIFY(w.Option2->isEnabled() && !w.Frame2->isHidden() && !w.Command2->isHidden());
        // Here fermer puts back the current group held when the window opened, not the value set
        // in between.
        core::etat().groupe_courant = "autre.qtx";
        w.fermer();
        QCOMPARE(core::etat().groupe_courant, QStringLiteral("ce2.qtx"));
    }

    void creer_data()
    {
        QTest::addColumn<QString>("saisie");
        QTest::addColumn<bool>("transfert");
        QTest::addColumn<QString>("fichier");     // "" when nothing is created
        QTest::addColumn<QByteArray>("contenu");
        QTest::addColumn<QString>("message");     // "" when nothing is shown

        // Without a transfer the new file is empty, and the typed name is cut to 8 characters
        // before ".qtx" is added: "cours moyen" becomes "cours mo.qtx".
        QTest::newRow("sans transfert, coupe a 8") << "cours moyen" << false << "cours mo.qtx" << QByteArray() << "";
        // With a transfer, the names of the selected cm1.qtx are copied into reset records, and
        // its free slot is dropped.
        QTest::newRow("avec transfert, sans la place libre")
            << "cm2" << true << "cm2.qtx" << remis_a_zero({"Zoé", "Paul"}) << "";
        // A name with a full stop, or that would leave the folder, creates
        // nothing and says what a group name may hold.
        for (const char *point : {"cm1.old", "..", ".", "...", "../x", "cm1.qtx", "x.qtx", "../../cm1"})
            QTest::newRow(point) << point << false << "" << QByteArray()
                                 << "message:Un nom de groupe tient en 8 caractères au plus, sans point";
        // An empty entry creates nothing and shows no message.
        QTest::newRow("rien") << "" << false << "" << QByteArray() << "";
        // An existing name is matched without regard to case, so "CM1" clashes with cm1.qtx.
        QTest::newRow("existe, autre casse") << "CM1" << false << "" << QByteArray()
                                             << "message:ce nom est déjà enregistré !";
        // A name of blanks only is refused with the naming rule.
        QTest::newRow("blancs") << "   " << false << "" << QByteArray() << "message:Un nom de groupe";
        QTest::newRow("separateur") << "a/b" << false << "" << QByteArray()
                                    << "message:Un nom de groupe tient en 8 caractères au plus";
        // Path separators and control characters are refused with the same message as a full stop.
        QTest::newRow("caractere de controle") << "cm\t2" << false << "" << QByteArray()
                                               << "message:Un nom de groupe tient en 8 caractères au plus";
        // A letter that file names here cannot hold is refused, and the message names that letter.
        QTest::newRow("lettre hors des fichiers") << "Łódź" << false << "" << QByteArray()
                                                  << "message:Ce nom ne peut pas être utilisé : la lettre « Ł »";
    }
    void creer()
    {
        QFETCH(QString, saisie);
        QFETCH(bool, transfert);
        QFETCH(QString, fichier);
        QFETCH(QByteArray, contenu);
        QFETCH(QString, message);
        DialoguesFactices d;
        d.saisies << saisie;
        creer_groupe w;
        w.selectionner("cm1.qtx");
        // The transfer choice comes from the row; cm1.qtx is selected in every row.
        w.Option2->setChecked(transfert);
        // Folder listings are taken before and after, since a refused name must leave the folder
        // exactly as it was.
        const QStringList avant = QDir(m_dossier.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        w.creer();
        // The first dialog logged is always the name prompt, with its 8-character hint.
        QCOMPARE(d.journal.first(), QStringLiteral("saisie:nom du groupe\n\r8 caractères maximum"));
        QStringList apres = QDir(m_dossier.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        if (fichier.isEmpty()) {
            // Nothing created means no new file and no new folder either.
            QCOMPARE(apres, avant);
        } else {
            QCOMPARE(essai::lire(chemin(fichier)), contenu);
            // chopped(4) removes ".qtx": the group's text folder must be made along with the file.
            QVERIFY(QFileInfo(chemin(fichier.chopped(4))).isDir());
            QVERIFY(liste(w).contains(fichier));
            QCOMPARE(w.Etiquette1->text(), QStringLiteral("cm1.qtx")); // the selection stays
        }
        if (message.isEmpty())
            QCOMPARE(d.journal.size(), 1);
        else
            QVERIFY2(d.journal.last().startsWith(message), qPrintable(d.journal.last()));
        // The source group is untouched; no temporary file is left.
        QCOMPARE(essai::lire(chemin("cm1.qtx")).size(), 3 * 92);
        // No file whose name contains "pyxtmp" may stay behind, hidden files included.
        for (const QString &f : QDir(m_dossier.path()).entryList(QDir::Files | QDir::Hidden))
            QVERIFY2(!f.contains("pyxtmp"), qPrintable(f));
    }

    void creer_avec_transfert_sans_selection()
    {
        // After a deletion the transfer option may still be chosen, with no
        // group to copy from: nothing is created and the teacher is told.
        DialoguesFactices d;
        d.saisies << "cm2";
        creer_groupe w;
        // Enabled by hand, since with no selection the window keeps the option disabled.
        w.Option2->setEnabled(true);
        w.Option2->setChecked(true);
        w.creer();
        QVERIFY(!QFile::exists(chemin("cm2.qtx")));
        QVERIFY(d.journal.last().startsWith("message:Choisissez d'abord"));
    }

    // The group whose names are copied cannot be read, or was deleted on
    // another machine since it was selected: nothing is created, the
    // deleted group is not made again, and the cause is said.
    void creer_avec_transfert_source_illisible_data()
    {
        QTest::addColumn<bool>("supprime");
        QTest::addColumn<QString>("cause");
        QTest::newRow("illisible") << false << "(erreur=75 : un dossier porte ce nom).";
        QTest::newRow("supprimé ailleurs") << true << "(erreur=53 : fichier introuvable).";
    }
    void creer_avec_transfert_source_illisible()
    {
        QFETCH(bool, supprime);
        QFETCH(QString, cause);
        DialoguesFactices d;
        d.saisies << "cm2";
        // The source file is removed in both rows.
        QFile::remove(chemin("cm1.qtx"));
        // In the unreadable row, a folder takes the file's name so that reading it fails.
        if (!supprime)
            QDir().mkdir(chemin("cm1.qtx"));
        creer_groupe w;
        w.selectionner("cm1.qtx");
        w.Option2->setChecked(true);
        w.creer();
        QVERIFY(!QFile::exists(chemin("cm2.qtx")));
        // A source that was deleted is not made again by the failed attempt.
        QCOMPARE(QFile::exists(chemin("cm1.qtx")), !supprime);
        // The message names the group and the cause given by the row.
        QCOMPARE(d.journal.last(), "boite:Impossible de lire le fichier du groupe : cm1.qtx " + cause);
    }

    // The group's text folder cannot be made (a file bears its name): the
    // group is made all the same, and the message says why the folder is not.
    void creer_sans_dossier_de_textes()
    {
        DialoguesFactices d;
        d.saisies << "cm2";
        // A plain file named cm2 stands where the text folder would go.
        essai::ecrire(chemin("cm2"), "pas un dossier");
        creer_groupe w;
        w.creer();
        // The group file exists even though its folder could not be made.
        QVERIFY(QFile::exists(chemin("cm2.qtx")));
        QCOMPARE(d.journal.last(), "message:Le groupe cm2.qtx est créé, mais son dossier de textes n'a pas pu être "
                                   "créé : " + chemin("cm2") + " (un fichier porte déjà ce nom).");
    }

    void eleves_au_travail_data()
    {
        QTest::addColumn<QString>("groupe");
        QTest::addColumn<int>("attendu");
        // The group's base name is matched against the end of each flag name, with case ignored.
        QTest::newRow("cm1") << "cm1.qtx" << 1;
        // "CM1.qtx" still finds the held flag of cm1.
        QTest::newRow("CM1 en capitales") << "CM1.qtx" << 1;
        // Even "1.qtx" matches, because only the end of the flag's name is compared.
        QTest::newRow("fin du nom seulement") << "1.qtx" << 1;
        QTest::newRow("autre groupe") << "ce2.qtx" << 0;
    }
    void eleves_au_travail()
    {
        QFETCH(QString, groupe);
        QFETCH(int, attendu);
        const QString flags = chemin("flags/");
        // One held flag of cm1; the flags written below are not held, so they count as stale.
        tenir(flags + "Paulcm1.flg");
        essai::ecrire(flags + "Zoécm1.flg", core::enregistrement_drapeau());   // stale
        essai::ecrire(flags + "Léace2.flg", core::enregistrement_drapeau());   // stale, other group
        essai::ecrire(chemin("garde.txt"), "a garder");
        // A symbolic link named like a flag of cm1 points at a file outside the flags folder.
        QVERIFY(QFile::link(chemin("garde.txt"), flags + "Liencm1.flg"));   // a link: left alone
        QDir().mkdir(flags + "sous.flg");
        // Counting also deletes every stale flag, whatever the group. It leaves alone the link,
        // its target and a folder named like a flag.
        QCOMPARE(eleves_groupes::eleves_au_travail(groupe), attendu);
        QVERIFY(QFile::exists(flags + "Paulcm1.flg"));
        QVERIFY(!QFile::exists(flags + "Zoécm1.flg"));
        QVERIFY(!QFile::exists(flags + "Léace2.flg"));
        QVERIFY(QFileInfo(flags + "Liencm1.flg").isSymLink());
        QCOMPARE(essai::lire(chemin("garde.txt")), QByteArray("a garder"));
        QVERIFY(QFileInfo(flags + "sous.flg").isDir());
    }

    void eleves_au_travail_sans_dossier()
    {
        QDir(chemin("flags")).removeRecursively();
        // Without a flags folder the count is 0, not a failure.
        QCOMPARE(eleves_groupes::eleves_au_travail("cm1.qtx"), 0);
    }

    void supprimer_data()
    {
        QTest::addColumn<QString>("selection");
        QTest::addColumn<QString>("flag");   // "tenu", "perime" or ""
        QTest::addColumn<int>("reponse");
        QTest::addColumn<bool>("supprime");
        QTest::addColumn<QString>("dernier");

        // A stale flag does not block deletion, and answering yes removes the group.
        QTest::newRow("drapeau perime") << "cm1.qtx" << "perime" << 1 << true << "oui_non:Supprimer\n\rcm1.qtx?";
        QTest::newRow("non") << "cm1.qtx" << "" << 0 << false << "oui_non:Supprimer\n\rcm1.qtx?";
        // A held flag blocks the deletion, with a message that counts the pupils at work.
        QTest::newRow("eleve au travail")
            << "cm1.qtx" << "tenu" << 1 << false
            << "boite:Il y a 1 élève(s) entrain de travailler! \rSuppression impossible!";
        // The current group is refused even when it is selected in another case.
        QTest::newRow("groupe courant, autre casse")
            << "CE2.QTX" << "" << 1 << false << "message:Vous ne pouvez pas supprimer le groupe courant!";
    }
    void supprimer()
    {
        QFETCH(QString, selection);
        QFETCH(QString, flag);
        QFETCH(int, reponse);
        QFETCH(bool, supprime);
        QFETCH(QString, dernier);
        DialoguesFactices d;
        d.reponses_oui_non << reponse;
        // Locked for the rest of the test, until cleanup closes it.
        if (flag == "tenu")
            tenir(chemin("flags/Paulcm1.flg"));
        if (flag == "perime")
            essai::ecrire(chemin("flags/Paulcm1.flg"), core::enregistrement_drapeau());
        const QByteArray avant_ce2 = essai::lire(chemin("ce2.qtx"));
        creer_groupe w;
        w.selectionner(selection);
        w.supprimer();
        QCOMPARE(d.journal.last(), dernier);
        // The group file and its progression file go or stay together.
        QCOMPARE(QFile::exists(chemin("cm1.qtx")), !supprime);
        QCOMPARE(QFile::exists(chemin("cm1.pro")), !supprime);
        QCOMPARE(essai::lire(chemin("ce2.qtx")), avant_ce2);
        // The text folder is kept in every row.
        QVERIFY(QFileInfo(chemin("cm1")).isDir()); // the folder stays
        // After a deletion the selection is cleared, the frame is hidden and the list is read
        // again.
        if (supprime) {
            QVERIFY(w.Etiquette1->text().isEmpty());
            QVERIFY(w.Frame2->isHidden());
            QCOMPARE(liste(w), QStringList({"ce2.qtx"}));
        }
    }

    // The group file is deleted only while held: while another machine
    // writes into it (its lock held), the deletion waits, then gives up and
    // says why, the group intact; once it is free the deletion goes through.
    // Deleted meanwhile by another machine, the group is simply gone.
    void supprimer_attend_l_ecriture_en_cours()
    {
        DialoguesFactices d;
        creer_groupe w;
        w.selectionner("cm1.qtx");
        {
            // Another holder locks cm1.qtx only for the length of this block.
            essai::VerrouAilleurs autre_poste(chemin("cm1.qtx"));
            QVERIFY(autre_poste.tenu());
            // The deletion waits on the lock, then gives up with the cause, leaving the group
            // file, its progression file and the selection as they were.
            w.supprimer();
            QCOMPARE(d.journal.last(), QStringLiteral("boite:Le fichier du groupe ne peut pas être pris, réessaie dans "
                                                      "un instant : cm1.qtx (erreur=70 : fichier verrouillé par un "
                                                      "autre poste)."));
            QCOMPARE(essai::lire(chemin("cm1.qtx")).size(), 3 * 92);
            QVERIFY(QFile::exists(chemin("cm1.pro")));
            QCOMPARE(w.Etiquette1->text(), QStringLiteral("cm1.qtx"));
        }
        // Once the block ends the lock is released, and the same selection deletes after the
        // single question.
        d.journal.clear();
        w.supprimer();
        QCOMPARE(d.journal, QStringList{QStringLiteral("oui_non:Supprimer\n\rcm1.qtx?")});
        QVERIFY(!QFile::exists(chemin("cm1.qtx")));
        QVERIFY(!QFile::exists(chemin("cm1.pro")));
        QCOMPARE(liste(w), QStringList({"ce2.qtx"}));

        // Another machine deleted it between the selection and the deletion.
        essai::ecrire(chemin("cm2.qtx"), QByteArray(92, 'a'));
        essai::ecrire(chemin("cm2.pro"), QByteArray(36, 'x'));
        w.selectionner("cm2.qtx");
        QVERIFY(QFile::remove(chemin("cm2.qtx")));
        d.journal.clear();
        // The deletion still asks, then removes the progression file that was left, with no error
        // shown.
        w.supprimer();
        QCOMPARE(d.journal, QStringList{QStringLiteral("oui_non:Supprimer\n\rcm2.qtx?")});
        QVERIFY(!QFile::exists(chemin("cm2.qtx")));
        QVERIFY(!QFile::exists(chemin("cm2.pro")));
    }

    void initialiser_data()
    {
        QTest::addColumn<QString>("selection");
        QTest::addColumn<bool>("tenu");
        QTest::addColumn<int>("reponse");
        QTest::addColumn<bool>("remis");
        QTest::addColumn<QString>("dernier");

        // A reset rewrites the group as default records that keep only the names, drops the free
        // slot and deletes the progression file.
        QTest::newRow("remis a zero") << "cm1.qtx" << false << 1 << true << "oui_non:initialiser résultats\n\rcm1.qtx?";
        QTest::newRow("non") << "cm1.qtx" << false << 0 << false << "oui_non:initialiser résultats\n\rcm1.qtx?";
        // A held flag of cm1 blocks the reset with a message.
        QTest::newRow("eleve au travail") << "cm1.qtx" << true << 1 << false
                                          << "boite:Elève(s) entrain de travailler! ";
        // The current group cannot be reset.
        QTest::newRow("groupe courant")
            << "ce2.qtx" << false << 1 << false
            << "message:Vous ne pouvez pas initialiser les résultats du groupe courant!";
    }
    void initialiser()
    {
        QFETCH(QString, selection);
        QFETCH(bool, tenu);
        QFETCH(int, reponse);
        QFETCH(bool, remis);
        QFETCH(QString, dernier);
        DialoguesFactices d;
        d.reponses_oui_non << reponse;
        if (tenu)
            tenir(chemin("flags/Paulcm1.flg"));
        // Snapshots that prove a refused or declined reset changes neither file.
        const QByteArray avant = essai::lire(chemin(selection));
        const QByteArray avant_pro = essai::lire(chemin("cm1.pro"));
        creer_groupe w;
        w.selectionner(selection);
        w.initialiser();
        QCOMPARE(d.journal.last(), dernier);
        if (remis) {
            // Same bytes as a name copy: two records, with the free slot gone.
            QCOMPARE(essai::lire(chemin("cm1.qtx")), remis_a_zero({"Zoé", "Paul"}));
            QVERIFY(!QFile::exists(chemin("cm1.pro")));
            // After a reset the selection is cleared and the frame is hidden.
            QVERIFY(w.Etiquette1->text().isEmpty() && w.Frame2->isHidden());
            // No temporary file is left beside the groups.
            QCOMPARE(QDir(m_dossier.path()).entryList(QDir::Files),
                     QStringList({"ce2.qtx", "cm1.qtx"}));
        } else {
            QCOMPARE(essai::lire(chemin(selection)), avant);
            QCOMPARE(essai::lire(chemin("cm1.pro")), avant_pro);
        }
    }

    void initialiser_progression_non_supprimable()
    {
        // A progression "file" that cannot be deleted: the reset of the results
        // stands and the failure is said, not shown as done.
        DialoguesFactices d;
        // A folder with a child takes the place of cm1.pro, so removing it fails.
        QFile::remove(chemin("cm1.pro"));
        QDir().mkpath(chemin("cm1.pro/x"));
        creer_groupe w;
        w.selectionner("cm1.qtx");
        w.initialiser();
        // The results are reset even though the progression file stays.
        QCOMPARE(essai::lire(chemin("cm1.qtx")), remis_a_zero({"Zoé", "Paul"}));
        // The failure is reported with the file's name instead of passing silently.
        QVERIFY(d.journal.last().startsWith("boite:Impossible de supprimer le fichier de progression du groupe : cm1.pro"));
    }
};

QTEST_MAIN(TstCreerGroupe)
#include "tst_creer_groupe.moc"
