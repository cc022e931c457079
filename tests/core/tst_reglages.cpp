// Settings files: byte layouts, readers with their fallbacks, writers, and
// the group library check.
#include "fichiers_essai.h"
#include "core/etat.h"
#include "core/reglages.h"
#include "dialogues_factices.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace core;

namespace {
using essai::lire;
using essai::ecrire;
// Fixtures are read from the folder named by PYX_TEST_DATA, so they are never changed by the
// cases, which work on copies.
QByteArray fixture(const char *nom) { return lire(QStringLiteral(PYX_TEST_DATA "/") + QLatin1String(nom)); }
// passe.dat with the given typed values (record k+1 holds valeurs[k]).
QByteArray passe(const QList<int> &valeurs)
{
    QByteArray b;
    for (int v : valeurs)
        b += enregistrement_preference(int16_t(v));
    return b;
}
} // namespace

// Every case starts from init(): a reset state, an empty program folder in the temporary
// directory, a default teacher code and the marker values set by marquer().
class TstReglages : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dossier;
    // Builds the path of a file inside the program folder used by the readers and writers.
    QString d(const char *nom) const { return m_dossier.path() + u'/' + QLatin1String(nom); }

    // Flags set to values no file can give, to see what a reader leaves.
    void marquer()
    {
        // The value 7 stays in a field that a reader leaves untouched, so a comparison with 7
        // proves the field was not written.
        Etat &e = etat();
        e.code_eleve_requis = 7;
        e.modification_protegee = 7;
        e.modification_libre = 7;
        e.correction_erreurs = 7;
        e.erreurs_anagrammes = 7;
        e.option_anagramme = 7;
        e.option_competition = 7;
        e.choix_liste_intrus = 7;
        // The two-player mode is set to 0 instead, because reading a competition record of 1 turns
        // it on, and the fixture case expects it to be 1 afterwards.
        e.mode_deux_joueurs = 0;
    }

private slots:
    void init()
    {
        reinitialiser_etat();
        textes_interface(etat());
        QDir(m_dossier.path()).removeRecursively();
        QDir().mkpath(m_dossier.path());
        etat().dossier_programme = m_dossier.path() + u'/';
        // This is the code that the password reader falls back to; the mot_de_passe rows expect it
        // on every refused content.
        etat().code_professeur_defaut = 24680;
        marquer();
    }

    // Read the fixture, write the same values, compare byte for byte.
    void fixtures_aller_retour()
    {
        Etat &e = etat();
        // The five fixture files are copied into the program folder so that the readers find them
        // there.
        ecrire(d("passe.dat"), fixture("passe.dat"));
        ecrire(d("pw.dat"), fixture("pw.dat"));
        ecrire(d("consigne.dat"), fixture("consigne.dat"));
        ecrire(d("traduc.dat"), fixture("traduc.dat"));
        ecrire(d("defaut.dat"), fixture("defaut.dat"));
        lire_preferences();
        lire_mot_de_passe();
        lire_option_consigne();
        lire_option_liste();
        lire_groupe_defaut();
        QCOMPARE(int(e.code_eleve_requis), 1);
        QCOMPARE(int(e.modification_protegee), 0);
        QCOMPARE(int(e.correction_erreurs), 1);
        QCOMPARE(int(e.erreurs_anagrammes), 1);
        QCOMPARE(int(e.option_competition), 1);
        QCOMPARE(int(e.mode_deux_joueurs), 1);
        QCOMPARE(int(e.choix_liste_intrus), 3);
        QCOMPARE(e.code_professeur, 12345);
        QCOMPARE(int(e.afficher_consigne), 1);
        QCOMPARE(int(e.option_liste_externe), 0);
        QCOMPARE(e.groupe_defaut, QStringLiteral("cm1.qtx"));

        // The folder is emptied so that each file compared below comes from the writers alone.
        QDir(m_dossier.path()).removeRecursively();
        QDir().mkpath(m_dossier.path());
        // These values are passed literally rather than taken from the state, and together they
        // must give the fixture passe.dat byte for byte.
        QVERIFY(ecrire_preferences({0, 1, 0, 1, 0, 1, 0, 3}));
        // The single-value files are written from the state that was just read, so the reader and
        // writer must agree on format for the bytes to match.
        QVERIFY(ecrire_valeur_nombre(QStringLiteral("pw.dat"), e.code_professeur));
        QVERIFY(ecrire_valeur_nombre(QStringLiteral("consigne.dat"), e.afficher_consigne));
        QVERIFY(ecrire_valeur_nombre(QStringLiteral("traduc.dat"), e.option_liste_externe));
        QVERIFY(ecrire_valeur_texte(QStringLiteral("defaut.dat"), e.groupe_defaut));
        for (const char *nom : {"passe.dat", "pw.dat", "consigne.dat", "traduc.dat", "defaut.dat"})
            QCOMPARE(lire(d(nom)), fixture(nom));
        // Nothing left beside them (no temporary files).
        QCOMPARE(QDir(m_dossier.path()).entryList(QDir::Files | QDir::Hidden).size(), 5);
    }

    // One record at a time: -1 stands for "record beyond the end of the file".
    void preferences_data()
    {
        QTest::addColumn<int>("enregistrement");
        QTest::addColumn<int>("valeur");
        QTest::addColumn<QString>("variable");
        QTest::addColumn<int>("attendu");
        // These four records are taken only as 0 or 1: another value leaves the marker 7, and a
        // record beyond the end gives 0.
        const QList<std::tuple<int, const char *>> simples = {
            {1, "code_eleve_requis"}, {2, "modification_protegee"}, {3, "correction_erreurs"}, {5, "option_competition"}};
        for (const auto &[r, nom] : simples) {
            QTest::addRow("%d vaut 0", r) << r << 0 << nom << 0;
            QTest::addRow("%d vaut 1", r) << r << 1 << nom << 1;
            QTest::addRow("%d vaut 2", r) << r << 2 << nom << 7;
            QTest::addRow("%d vaut 9", r) << r << 9 << nom << 7;
            QTest::addRow("%d au-delà de la fin", r) << r << -1 << nom << 0;
        }
        // The free-edit flag is the inverse of record 2: only a 1 gives 0, and any other value,
        // including 9, gives 1.
        QTest::newRow("2 vaut 1: libre 0") << 2 << 1 << "modification_libre" << 0;
        QTest::newRow("2 vaut 0: libre 1") << 2 << 0 << "modification_libre" << 1;
        QTest::newRow("2 vaut 9: libre 1") << 2 << 9 << "modification_libre" << 1;
        // Record 4 is inverted into both fields: 0 gives 1 and 1 gives 0; 2 leaves the error flag
        // at 7, 9 gives option 0, and a missing record gives an error flag of 1.
        QTest::newRow("4 vaut 0") << 4 << 0 << "erreurs_anagrammes" << 1;
        QTest::newRow("4 vaut 0: option") << 4 << 0 << "option_anagramme" << 1;
        QTest::newRow("4 vaut 1") << 4 << 1 << "erreurs_anagrammes" << 0;
        QTest::newRow("4 vaut 1: option") << 4 << 1 << "option_anagramme" << 0;
        QTest::newRow("4 vaut 2") << 4 << 2 << "erreurs_anagrammes" << 7;
        QTest::newRow("4 vaut 9: option") << 4 << 9 << "option_anagramme" << 0;
        QTest::newRow("4 au-delà de la fin") << 4 << -1 << "erreurs_anagrammes" << 1;
        // Record 7 keeps 2 and 4 here, and 3 in the fixture; the values 0, 1 and 9, or a missing
        // record, give 1.
        QTest::newRow("7 vaut 0") << 7 << 0 << "choix_liste_intrus" << 1;
        QTest::newRow("7 vaut 1") << 7 << 1 << "choix_liste_intrus" << 1;
        QTest::newRow("7 vaut 2") << 7 << 2 << "choix_liste_intrus" << 2;
        QTest::newRow("7 vaut 4") << 7 << 4 << "choix_liste_intrus" << 4;
        QTest::newRow("7 vaut 9") << 7 << 9 << "choix_liste_intrus" << 1;
        QTest::newRow("7 au-delà de la fin") << 7 << -1 << "choix_liste_intrus" << 1;
        // A competition record of 1 turns the two-player mode on, and a record of 0 leaves the 1
        // that was set before reading.
        QTest::newRow("5 vaut 1: deux joueurs") << 5 << 1 << "mode_deux_joueurs" << 1;
        QTest::newRow("5 vaut 0: deux joueurs gardé") << 5 << 0 << "mode_deux_joueurs" << 1;
    }
    void preferences()
    {
        QFETCH(int, enregistrement);
        QFETCH(int, valeur);
        QFETCH(QString, variable);
        QFETCH(int, attendu);
        // Seven filler records are written; only the record under test is changed or cut.
        QList<int> valeurs{5, 5, 5, 5, 5, 5, 5};
        if (valeur < 0)
            valeurs = valeurs.mid(0, enregistrement - 1);
        else
            valeurs[enregistrement - 1] = valeur;
        ecrire(d("passe.dat"), passe(valeurs));
        Etat &e = etat();
        if (variable == QStringLiteral("mode_deux_joueurs"))
            e.mode_deux_joueurs = 1;
        lire_preferences();
        // The map from names to fields lets one test function check whichever field the row names.
        const QMap<QString, int16_t *> vars{{"code_eleve_requis", &e.code_eleve_requis},
                                            {"modification_protegee", &e.modification_protegee},
                                            {"modification_libre", &e.modification_libre},
                                            {"correction_erreurs", &e.correction_erreurs},
                                            {"erreurs_anagrammes", &e.erreurs_anagrammes},
                                            {"option_anagramme", &e.option_anagramme},
                                            {"option_competition", &e.option_competition},
                                            {"choix_liste_intrus", &e.choix_liste_intrus},
                                            {"mode_deux_joueurs", &e.mode_deux_joueurs}};
        QCOMPARE(int(*vars.value(variable)), attendu);
    }

    void preferences_fichier_absent()
    {
        Etat &e = etat();
        lire_preferences();
        // A missing passe.dat is created empty, and the flags take their defaults: 0 for the
        // simple flags and 1 for the inverted ones and the list choice.
        QVERIFY(QFile::exists(d("passe.dat")));
        QCOMPARE(lire(d("passe.dat")).size(), 0);
        QCOMPARE(int(e.code_eleve_requis), 0);
        QCOMPARE(int(e.modification_protegee), 0);
        QCOMPARE(int(e.correction_erreurs), 0);
        QCOMPARE(int(e.option_competition), 0);
        QCOMPARE(int(e.erreurs_anagrammes), 1);
        QCOMPARE(int(e.option_anagramme), 1);
        QCOMPARE(int(e.modification_libre), 1);
        QCOMPARE(int(e.choix_liste_intrus), 1);
    }

    // A torn record 2 reads as empty, and the file is kept as it is.
    void preferences_enregistrement_tronque()
    {
        // Two records are built and 60 bytes are cut from the end, so only the second record is
        // torn.
        QByteArray b = passe({1, 1});
        b.chop(60);
        ecrire(d("passe.dat"), b);
        lire_preferences();
        QCOMPARE(int(etat().code_eleve_requis), 1);
        QCOMPARE(int(etat().modification_protegee), 0);
        // The torn file is not repaired or rewritten by the reader.
        QCOMPARE(lire(d("passe.dat")), b);
    }

    void preferences_illisible_rien_ne_change()
    {
        // A folder in place of the file makes it unreadable; the reader then writes nothing, and
        // the marker 7 stays.
        QVERIFY(QDir().mkpath(d("passe.dat")));
        lire_preferences();
        QCOMPARE(int(etat().code_eleve_requis), 7);
        QCOMPARE(int(etat().option_anagramme), 7);
    }

    void mot_de_passe_data()
    {
        QTest::addColumn<QByteArray>("contenu");
        QTest::addColumn<int>("code");
        QTest::newRow("absent") << QByteArray() << 24680;
        QTest::newRow("vide") << QByteArray("") << 24680;
        // Blanks and the line end are dropped around the number.
        QTest::newRow("code") << QByteArray(" 4130 \r\n") << 4130;
        // Decimals are rounded to the nearest with halves to even, so 4130.5 gives 4130.
        QTest::newRow("décimal arrondi au pair") << QByteArray("4130.5\r\n") << 4130;
        QTest::newRow("non numérique") << QByteArray("abc\r\n") << 24680;
        // Zero, negative values and values beyond 32 bits are refused, and the default code 24680
        // is used.
        QTest::newRow("zéro") << QByteArray(" 0 \r\n") << 24680;
        QTest::newRow("négatif") << QByteArray("-5\r\n") << 24680;
        QTest::newRow("hors 32 bits") << QByteArray("99999999999\r\n") << 24680;
        // Leading digits are taken and the rest of the line is ignored, so "77ab" gives 77.
        QTest::newRow("chiffres puis lettres") << QByteArray("77ab\r\n") << 77;
        QTest::newRow("vingt chiffres") << QByteArray("99999999999999999999\r\n") << 24680;
        // A settings file of megabytes is no settings file: refused unread.
        QTest::newRow("démesuré") << (QByteArray("4130\r\n") + QByteArray(3 << 20, ' ')) << 24680;
    }
    void mot_de_passe()
    {
        QFETCH(QByteArray, contenu);
        QFETCH(int, code);
        // The absent and empty rows both have empty content, so the row tag is what tells them
        // apart.
        const bool absent = QTest::currentDataTag() == QByteArray("absent");
        if (!absent)
            ecrire(d("pw.dat"), contenu);
        // Starting from -1 makes a reader that writes nothing fail every row.
        etat().code_professeur = -1;
        lire_mot_de_passe();
        QCOMPARE(etat().code_professeur, code);
        // Unlike the option files, pw.dat is not created when it is missing, and an existing file
        // is never rewritten.
        QCOMPARE(QFile::exists(d("pw.dat")), !absent);
        if (!absent)
            QCOMPARE(lire(d("pw.dat")), contenu);
    }

    void options_data()
    {
        QTest::addColumn<QString>("fichier");
        QTest::addColumn<bool>("present");
        QTest::addColumn<QByteArray>("contenu");
        QTest::addColumn<int>("valeur");
        // Both option files are given the same rows, so they are expected to parse in the same
        // way.
        for (const QString f : {QStringLiteral("consigne.dat"), QStringLiteral("traduc.dat")}) {
            QTest::addRow("%s absent", qPrintable(f)) << f << false << QByteArray() << 0;
            QTest::addRow("%s vide", qPrintable(f)) << f << true << QByteArray() << 0;
            QTest::addRow("%s 1", qPrintable(f)) << f << true << QByteArray(" 1 \r\n") << 1;
            QTest::addRow("%s 0", qPrintable(f)) << f << true << QByteArray(" 0 \r\n") << 0;
            QTest::addRow("%s abc", qPrintable(f)) << f << true << QByteArray("abc\r\n") << 0;
            // 40000 does not fit in 16 bits, so it is refused and gives 0.
            QTest::addRow("%s hors 16 bits", qPrintable(f)) << f << true << QByteArray("40000\r\n") << 0;
            // The whole-number forms: sign, decimals taken to the nearest
            // (halves to even), blanks of every kind around; nothing else.
            QTest::addRow("%s signe plus", qPrintable(f)) << f << true << QByteArray("+1\r\n") << 1;
            QTest::addRow("%s négatif", qPrintable(f)) << f << true << QByteArray("-1\r\n") << -1;
            QTest::addRow("%s point final", qPrintable(f)) << f << true << QByteArray("1.\r\n") << 1;
            // With halves rounded to even, ".5" gives 0, "1.5" gives 2 and "2.5" gives 2.
            QTest::addRow("%s demi vers le pair", qPrintable(f)) << f << true << QByteArray(".5\r\n") << 0;
            QTest::addRow("%s un et demi", qPrintable(f)) << f << true << QByteArray("1.5\r\n") << 2;
            QTest::addRow("%s deux et demi", qPrintable(f)) << f << true << QByteArray("2.5\r\n") << 2;
            QTest::addRow("%s tabulations", qPrintable(f)) << f << true << QByteArray("\t1\t\r\n") << 1;
            QTest::addRow("%s tabulation verticale", qPrintable(f)) << f << true << QByteArray("\v1\r\n") << 1;
            QTest::addRow("%s exposant", qPrintable(f)) << f << true << QByteArray("1e1\r\n") << 0;
            QTest::addRow("%s hexadécimal", qPrintable(f)) << f << true << QByteArray("0x1\r\n") << 0;
            // Two numbers on one line are refused as a whole, unlike the password reader, which
            // takes the leading digits.
            QTest::addRow("%s deux nombres", qPrintable(f)) << f << true << QByteArray("1 1\r\n") << 0;
            QTest::addRow("%s point seul", qPrintable(f)) << f << true << QByteArray(".\r\n") << 0;
            QTest::addRow("%s signe seul", qPrintable(f)) << f << true << QByteArray("-\r\n") << 0;
            QTest::addRow("%s deux signes", qPrintable(f)) << f << true << QByteArray("+-1\r\n") << 0;
        }
    }
    void options()
    {
        QFETCH(QString, fichier);
        QFETCH(bool, present);
        QFETCH(QByteArray, contenu);
        QFETCH(int, valeur);
        const QString chemin = m_dossier.path() + u'/' + fichier;
        if (present)
            ecrire(chemin, contenu);
        // Both fields are set to 9 so that a reader which writes the wrong field shows up in the
        // comparison.
        etat().afficher_consigne = 9;
        etat().option_liste_externe = 9;
        if (fichier == QStringLiteral("consigne.dat"))
            lire_option_consigne();
        else
            lire_option_liste();
        QCOMPARE(int(fichier == QStringLiteral("consigne.dat") ? etat().afficher_consigne : etat().option_liste_externe),
                 valeur);
        // Created when missing, never emptied when present.
        QVERIFY(QFile::exists(chemin));
        QCOMPARE(lire(chemin), contenu);
    }

    void groupe_defaut_data()
    {
        QTest::addColumn<bool>("present");
        QTest::addColumn<QByteArray>("contenu");
        QTest::addColumn<QString>("groupe");
        QTest::addColumn<bool>("message");
        // A missing, empty or blank file gives "inconnue.qtx" without a message.
        QTest::newRow("absent") << false << QByteArray() << "inconnue.qtx" << false;
        QTest::newRow("vide") << true << QByteArray() << "inconnue.qtx" << false;
        QTest::newRow("ligne vide") << true << QByteArray("\r\n") << "inconnue.qtx" << false;
        QTest::newRow("cm1") << true << QByteArray("cm1.qtx\r\n") << "cm1.qtx" << false;
        // Quotes are removed and a space inside the name is kept, while a comma cuts the name off.
        QTest::newRow("entre guillemets") << true << QByteArray("\"ce 2.qtx\"\r\n") << "ce 2.qtx" << false;
        QTest::newRow("virgule") << true << QByteArray("cm1.qtx,ce2\r\n") << "cm1.qtx" << false;
        // A name with no base, no .qtx extension, a climb with "..", or an absolute path is
        // refused: the fallback is used and one message is logged.
        QTest::newRow("sans base") << true << QByteArray(".qtx\r\n") << "inconnue.qtx" << true;
        QTest::newRow("sans extension") << true << QByteArray("cm1\r\n") << "inconnue.qtx" << true;
        QTest::newRow("remonte") << true << QByteArray("../../x.qtx\r\n") << "inconnue.qtx" << true;
        QTest::newRow("chemin absolu") << true << QByteArray("/etc/x.qtx\r\n") << "inconnue.qtx" << true;
    }
    void groupe_defaut()
    {
        QFETCH(bool, present);
        QFETCH(QByteArray, contenu);
        QFETCH(QString, groupe);
        QFETCH(bool, message);
        if (present)
            ecrire(d("defaut.dat"), contenu);
        // The fake dialogues log each message in journal instead of showing it, which is how the
        // message column is counted.
        DialoguesFactices f;
        lire_groupe_defaut();
        QCOMPARE(etat().groupe_defaut, groupe);
        QCOMPARE(f.journal.size(), message ? 1 : 0);
        // The reader never rewrites defaut.dat, whatever it refused.
        QCOMPARE(lire(d("defaut.dat")), contenu);
    }

    void bibliotheque_data()
    {
        QTest::addColumn<QStringList>("fichiers");
        QTest::addColumn<bool>("dossier");
        QTest::addColumn<QString>("legende");
        // Only a visible regular file counts: no folder, an empty folder, a hidden file or a
        // subfolder alone all leave the plain caption.
        QTest::newRow("pas de dossier") << QStringList{} << false << "Bibliothèque";
        QTest::newRow("dossier vide") << QStringList{} << true << "Bibliothèque";
        QTest::newRow("fichier caché seul") << QStringList{".cache"} << true << "Bibliothèque";
        QTest::newRow("sous-dossier seul") << QStringList{"sous/"} << true << "Bibliothèque";
        QTest::newRow("un texte") << QStringList{"conte.txt"} << true << "Bibliothèque: cm1";
    }
    void bibliotheque()
    {
        QFETCH(QStringList, fichiers);
        QFETCH(bool, dossier);
        QFETCH(QString, legende);
        // The library folder is the group's base name, "cm1", inside the program folder.
        etat().groupe_courant = QStringLiteral("cm1.qtx");
        if (dossier)
            QVERIFY(QDir().mkpath(d("cm1")));
        for (const QString &f : fichiers) {
            if (f.endsWith(u'/'))
                QVERIFY(QDir().mkpath(d("cm1/") + f));
            else
                ecrire(d("cm1/") + f, "x");
        }
        // Starting from 5 makes the check set the flag to 0 or 1 itself.
        etat().bibliotheque_groupe = 5;
        verifier_bibliotheque();
        QCOMPARE(legende_bib(), legende);
        // The flag is 1 exactly when the caption names the group, which is what the colon marks.
        QCOMPARE(int(etat().bibliotheque_groupe), legende.contains(u':') ? 1 : 0);
        QCOMPARE(bibliotheque_non_vide(), legende.contains(u':'));
    }
};

// No windows are opened here, so QTEST_GUILESS_MAIN with a core application is enough.
QTEST_GUILESS_MAIN(TstReglages)
#include "tst_reglages.moc"
