// The group instruction editor: the file of each group, the states, and
// what a save that did not complete leaves.
#include "authoring/consignes_groupe.h"
#include "core/etat.h"
#include "fichiers_essai.h"
#include "teacher_dialogs/consignes.h"
#include "interactions_factices.h"

#include <QTemporaryDir>
#include <QTest>

using auteur::ConsignesGroupe;

// All test functions share one temporary folder; init empties and refills it before each, so no
// test sees files another one wrote.
class TestConsignesGroupe : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dossier;
    QString chemin(const QString &nom) const { return m_dossier.filePath(nom); }

private slots:
    // Runs before every test function and every data row: it removes all files, then writes four
    // group files that differ only in case and one non-group file.
    void init()
    {
        for (const QString &f : QDir(m_dossier.path()).entryList(QDir::Files))
            QFile::remove(chemin(f));
        // The mixed case and the .txt file let the listing test check which names count as groups
        // and how case is handled.
        for (const char *g : {"inconnue.qtx", "CM1.qtx", "ce2.qtx", "INCONNUE.QTX", "notes.txt"})
            essai::ecrire(chemin(QString::fromLatin1(g)), "x");
    }

    // Only the exact lowercase "inconnue.qtx" gets the launch line; the capital spelling is an
    // ordinary group, and its instruction file keeps the capitals before ".cns".
    void groupes_et_lignes_data()
    {
        QTest::addColumn<QString>("groupe");
        QTest::addColumn<QString>("fichier");
        QTest::addColumn<QString>("ligne");
        QTest::newRow("groupe par défaut") << "inconnue.qtx" << "inconnue.cns"
                                           << "Consigne proposée au lancement de Morvane";
        QTest::newRow("autre groupe") << "CM1.qtx" << "CM1.cns" << "Consigne proposée aux membres du groupe: ";
        QTest::newRow("défaut en capitales") << "INCONNUE.QTX" << "INCONNUE.cns"
                                             << "Consigne proposée aux membres du groupe: ";
    }
    void groupes_et_lignes()
    {
        QFETCH(QString, groupe);
        InteractionsFactices f;
        ConsignesGroupe c;
        c.charger(m_dossier.path());
        // The text file is left out, both spellings of "inconnue" are kept, and "ce2" sorts before
        // "CM1", so the order ignores case.
        QCOMPARE(c.groupes(), (QStringList{"ce2.qtx", "CM1.qtx", "inconnue.qtx", "INCONNUE.QTX"}));
        QVERIFY(c.choisir_groupe(groupe));
        QTEST(c.nom_consigne(), "fichier");
        QTEST(c.ligne_message(), "ligne");
        // No file yet: the message, then an empty box ready for typing.
        QCOMPARE(f.messages(), QStringList{"message:Il n'y a pas de consignes pour ce groupe!"});
        QVERIFY(c.consigne_absente());
        QVERIFY(c.saisie_permise());
        QVERIFY(c.enregistrer_visible() && c.coller_visible() && !c.supprimer_visible());
    }

    void ecrire_et_relire()
    {
        InteractionsFactices f;
        ConsignesGroupe c;
        c.charger(m_dossier.path());
        c.choisir_groupe(QStringLiteral("CM1.qtx"));
        c.saisir(QStringLiteral("abcd"));
        // "abcd" is refused with a message and nothing is written; the two-line text below is
        // accepted, and a final CRLF is added on save.
        QVERIFY(!c.cmd_enregistrer());
        QCOMPARE(f.messages().last(), QStringLiteral("message:Consigne absente ou incorrecte!"));
        QVERIFY(!QFile::exists(chemin(QStringLiteral("CM1.cns"))));
        c.saisir(QStringLiteral("ab\r\nc"));
        QVERIFY(c.cmd_enregistrer());
        QCOMPARE(essai::lire(chemin(QStringLiteral("CM1.cns"))), QByteArray("ab\r\nc\r\n"));
        // The instruction window of the group reads the file.
        core::etat().dossier_programme = m_dossier.path() + u'/';
        core::etat().groupe_courant = QStringLiteral("CM1.qtx");
        QCOMPARE(instructions::lire_consignes(), QStringLiteral("ab\r\nc\r\n"));

        // The main program shows the file's whole content; read again here
        // and saved unchanged, the file stays the same.
        c.saisir(QStringLiteral("Lisez le texte à voix basse,\r\npuis répondez « oui » ou ’non’."));
        QVERIFY(c.cmd_enregistrer());
        const QByteArray octets = essai::lire(chemin(QStringLiteral("CM1.cns")));
        // Each accented letter, guillemet and curly apostrophe is stored as a single byte, and a
        // final CRLF is again added.
        QCOMPARE(octets, QByteArray("Lisez le texte \xe0 voix basse,\r\npuis r\xe9pondez \xab oui \xbb ou \x92non\x92.\r\n"));
        ConsignesGroupe relu;
        relu.charger(m_dossier.path());
        QVERIFY(relu.choisir_groupe(QStringLiteral("CM1.qtx")));
        QVERIFY(!relu.consigne_absente());
        // An instruction that already exists opens for reading only; Modifier is what allows
        // typing and shows Supprimer.
        QVERIFY(!relu.saisie_permise());
        QVERIFY(relu.modifier_visible() && relu.copier_visible() && !relu.enregistrer_visible());
        relu.cmd_modifier();
        QVERIFY(relu.saisie_permise() && relu.supprimer_visible());
        // Saving after Modifier without a change must give back the exact bytes of the first save.
        QVERIFY(relu.cmd_enregistrer());
        QCOMPARE(essai::lire(chemin(QStringLiteral("CM1.cns"))), octets);
    }

    void changer_de_groupe_demande()
    {
        InteractionsFactices f;
        ConsignesGroupe c;
        c.charger(m_dossier.path());
        c.choisir_groupe(QStringLiteral("CM1.qtx"));
        c.saisir(QStringLiteral("abc"));
        // Yes, and the text is refused: the group and its text stay.
        f.reponses << true;
        // The save is refused, so the change of group fails: the old file name and the typed text
        // stay.
        QVERIFY(!c.choisir_groupe(QStringLiteral("ce2.qtx")));
        QCOMPARE(f.journal.at(1), QStringLiteral("question:Enregistrer la consigne?"));
        QCOMPARE(f.titres.at(1), QStringLiteral("Consigne"));
        QCOMPARE(c.nom_consigne(), QStringLiteral("CM1.cns"));
        QCOMPARE(c.texte(), QStringLiteral("abc"));
        // Yes with a good text: saved under the previous group's file.
        c.saisir(QStringLiteral("Bonjour"));
        f.reponses << true;
        // This time the text is saved under CM1.cns, and only then does the box switch to ce2 and
        // empty.
        QVERIFY(c.choisir_groupe(QStringLiteral("ce2.qtx")));
        QCOMPARE(essai::lire(chemin(QStringLiteral("CM1.cns"))), QByteArray("Bonjour\r\n"));
        QCOMPARE(c.nom_consigne(), QStringLiteral("ce2.cns"));
        QVERIFY(c.texte().isEmpty());
    }

    void fin_et_suppression()
    {
        InteractionsFactices f;
        ConsignesGroupe c;
        c.charger(m_dossier.path());
        // A true return from cmd_fin means the window may close.
        QVERIFY(c.cmd_fin()); // no group: no question
        essai::ecrire(chemin(QStringLiteral("ce2.cns")), "Lisez.\r\n");
        c.choisir_groupe(QStringLiteral("ce2.qtx"));
        QVERIFY(c.cmd_fin()); // reading: no question
        c.cmd_modifier();
        f.reponses << false;
        // Once Modifier is used, Fin asks about saving even with no change; answering No still
        // closes.
        QVERIFY(c.cmd_fin()); // asked even unchanged; No closes
        QCOMPARE(f.journal.last(), QStringLiteral("question:Enregistrer la consigne?"));

        // A write that fails keeps the window open.
        c.saisir(QStringLiteral("Lisez bien."));
        QFile::remove(chemin(QStringLiteral("ce2.cns")));
        // A folder with the file's name makes the write fail; the message names the path and says
        // that a folder has that name.
        QDir().mkpath(chemin(QStringLiteral("ce2.cns")));
        f.reponses << true;
        QVERIFY(!c.cmd_fin());
        QCOMPARE(f.messages().last(), QStringLiteral("message:erreur à l'enregistrement de « ") + chemin(QStringLiteral("ce2.cns"))
                                            + QStringLiteral(" » : un dossier porte ce nom."));
        // The folder is removed so that the saves below can succeed.
        QDir().rmdir(chemin(QStringLiteral("ce2.cns")));

        // Deleting a file that is not there: the box keeps its text.
        f.reponses << true;
        // The question is still asked, but with no file to delete the box keeps its text.
        c.cmd_supprimer();
        QCOMPARE(f.journal.last(), QStringLiteral("question:Supprimer?:\nce2.cns?"));
        QCOMPARE(c.texte(), QStringLiteral("Lisez bien."));
        QVERIFY(c.cmd_enregistrer());
        f.reponses << true;
        c.cmd_supprimer();
        QVERIFY(!QFile::exists(chemin(QStringLiteral("ce2.cns"))));
        QVERIFY(c.texte().isEmpty());

        // A copy adds one space after the copied text: "mot" becomes "mot ".
        c.copie(QStringLiteral("mot"));
        QCOMPARE(c.presse_papier(), QStringLiteral("mot "));
    }

    void apres_un_enregistrement_rien_n_est_redemande()
    {
        InteractionsFactices f;
        ConsignesGroupe c;
        c.charger(m_dossier.path());
        c.choisir_groupe(QStringLiteral("CM1.qtx"));
        c.saisir(QStringLiteral("Lisez le texte."));
        QVERIFY(c.cmd_enregistrer());
        // The journal is cleared so the comparisons below see only what happens next.
        f.journal.clear();
        // Saved as shown: "Fin" and another group close or go on at once.
        QVERIFY(c.cmd_fin());
        QVERIFY(c.choisir_groupe(QStringLiteral("ce2.qtx")));
        QCOMPARE(f.journal, QStringList{"message:Il n'y a pas de consignes pour ce groupe!"});

        // A change after the save is offered for saving again.
        c.saisir(QStringLiteral("Lisez tout bas."));
        QVERIFY(c.cmd_enregistrer());
        c.saisir(QStringLiteral("Lisez tout bas, puis à voix haute."));
        f.journal.clear();
        f.reponses << true;
        QVERIFY(c.cmd_fin());
        QCOMPARE(f.journal, QStringList{"question:Enregistrer la consigne?"});
        QCOMPARE(essai::lire(chemin(QStringLiteral("ce2.cns"))),
                 QByteArray("Lisez tout bas, puis \xe0 voix haute.\r\n"));
        // The text shown after a group change is not the one saved.
        c.choisir_groupe(QStringLiteral("CM1.qtx"));
        c.cmd_modifier();
        f.journal.clear();
        f.reponses << false;
        QVERIFY(c.cmd_fin());
        QCOMPARE(f.journal, QStringList{"question:Enregistrer la consigne?"});
    }

    void noms_de_groupe_data()
    {
        QTest::addColumn<QString>("groupe");
        // Each refused name must produce a message that contains this piece.
        QTest::addColumn<QString>("refus"); // a piece of the message; empty: accepted
        QTest::newRow("groupe") << "cm1.qtx" << "";
        QTest::newRow("blanc et accents") << "CE2 élèves.qtx" << "";
        QTest::newRow("dossier au-dessus") << "../cm1.qtx" << "« / »";
        QTest::newRow("sous-dossier") << "textes/cm1.qtx" << "« / »";
        QTest::newRow("barre Windows") << "..\\cm1.qtx" << "« \\ »";
        QTest::newRow("lecteur") << "C:cm1.qtx" << "« : »";
        QTest::newRow("deux points") << "..cm1.qtx" << "« .. »";
        QTest::newRow("étoile") << "cm*.qtx" << "« * »";
        QTest::newRow("contrôle") << "cm1\t.qtx" << "un caractère de contrôle";
        QTest::newRow("lettre hors du jeu Windows") << "Łucja.qtx" << "la lettre « Ł »";
        QTest::newRow("rien avant .qtx") << ".qtx" << "n'est pas un fichier de groupe";
        QTest::newRow("autre extension") << "cm1.txt" << "n'est pas un fichier de groupe";
    }
    void noms_de_groupe()
    {
        QFETCH(QString, groupe);
        QFETCH(QString, refus);
        InteractionsFactices f;
        // The program folder sits inside another temporary folder, so a write that escaped through
        // "../" would show up in the check at the end.
        QTemporaryDir haut;
        const QString dossier = haut.filePath(QStringLiteral("programme"));
        QDir().mkpath(dossier);
        ConsignesGroupe c;
        c.charger(dossier);
        QVERIFY(c.choisir_groupe(QStringLiteral("inconnue.qtx")));
        f.journal.clear();

        // choisir_groupe returns true exactly when the name is accepted.
        QCOMPARE(c.choisir_groupe(groupe), refus.isEmpty());
        if (refus.isEmpty()) {
            // The instruction file is the group name with ".qtx" replaced by ".cns", blanks and
            // accents kept.
            QCOMPARE(c.nom_consigne(), groupe.left(groupe.size() - 4) + QStringLiteral(".cns"));
            c.saisir(QStringLiteral("Bonjour à tous."));
            QVERIFY(c.cmd_enregistrer());
            QVERIFY(QFile::exists(dossier + u'/' + c.nom_consigne()));
            return;
        }
        // Refused with its reason; the group shown before stays, and a
        // save writes its file, in the folder, and nothing else.
        QCOMPARE(f.messages().size(), 1);
        QVERIFY2(f.messages().first().contains(refus), qPrintable(f.messages().first()));
        QCOMPARE(c.nom_consigne(), QStringLiteral("inconnue.cns"));
        c.saisir(QStringLiteral("Bonjour à tous."));
        QVERIFY(c.cmd_enregistrer());
        // Only the earlier group's file is written, and the parent folder holds nothing but
        // "programme".
        QCOMPARE(QDir(dossier).entryList(QDir::Files), QStringList{"inconnue.cns"});
        QCOMPARE(QDir(haut.path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot),
                 QStringList{"programme"});
    }
};

QTEST_MAIN(TestConsignesGroupe)
#include "tst_consignes_groupe.moc"
