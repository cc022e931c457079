// Group results file: layout, lookup, name check, append and delete.
#include "ecritures_refusees.h"
#include "groupes_essai.h"
#include "core/etat.h"
#include "core/fichier_groupe.h"
#include "core/moyennes.h"
#include "dialogues_factices.h"
#include "platform/enregistrements.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <optional>
#include <fcntl.h>
#include <thread>
#include <unistd.h>

using namespace core;

namespace {
using essai::lire;
using essai::ecrire;
using essai::octets_groupe;
// Pads a name with spaces to 20 characters, the form names take in the records read back by
// fixture_aller_retour.
QString nom20(const QString &n) { return n.leftJustified(20, u' '); }
// A record holding only a padded name and a speed; every other field keeps FicheEleve's defaults.
FicheEleve fiche(const QString &nom, int32_t vitesse = 0)
{
    FicheEleve f;
    f.nom = nom20(nom);
    f.vitesse = vitesse;
    return f;
}
} // namespace

class TstFichierGroupe : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dossier;
    // Path of the current group's file, cm1.qtx in the program folder; ajout_sur_disque_plein may
    // point it at the small disk.
    QString m_groupe;

private slots:
    void init()
    {
        reinitialiser_etat();
        textes_interface(etat());
        QDir(m_dossier.path()).removeRecursively();
        QDir().mkpath(m_dossier.path());
        // Both the program folder and the current group are set, so the group calls in each test
        // act on m_groupe.
        etat().dossier_programme = m_dossier.path() + u'/';
        etat().groupe_courant = QStringLiteral("cm1.qtx");
        m_groupe = m_dossier.path() + QStringLiteral("/cm1.qtx");
    }

    // The fixture is read field by field and written back byte for byte.
    void fixture_aller_retour()
    {
        const QByteArray octets = lire(QStringLiteral(PYX_TEST_DATA "/groupe.qtx"));
        // The fixture is four records of TAILLE_FICHE bytes each.
        QCOMPARE(octets.size(), 4 * TAILLE_FICHE);
        ecrire(m_groupe, octets);
        QList<FicheEleve> fiches;
        // An empty group name reads the current group, m_groupe.
        QVERIFY(lire_fiches(QString(), fiches));
        QCOMPARE(fiches.size(), 4);
        QCOMPARE(fiches[0].nom, nom20(QStringLiteral("Paul")));
        QCOMPARE(fiches[0].vitesse, 12000);
        QCOMPARE(fiches[0].comprehension, 75);
        QCOMPARE(fiches[0].efficacite, 48);
        QCOMPARE(fiches[0].notes[3], int16_t(3));
        QCOMPARE(fiches[0].freq[14], int16_t(28));
        QCOMPARE(fiches[0].notes[15], int16_t(60));
        QCOMPARE(fiches[0].freq[15], int16_t(3));
        // The second record is empty.
        QVERIFY(fiche_vide(fiches[1]));
        QCOMPARE(fiches[2].nom, nom20(QStringLiteral("Zoé Lœuvre")));
        // Negative fields survive the reading: speed -10 and note -2.
        QCOMPARE(fiches[2].vitesse, -10);
        QCOMPARE(fiches[2].notes[1], int16_t(-2));
        QByteArray reecrit;
        for (const FicheEleve &f : fiches)
            reecrit += fiche_vers_octets(f);
        // Writing each record back gives the fixture byte for byte, so the layout loses nothing in
        // either direction.
        QCOMPARE(reecrit, octets);
    }

    void chercher_data()
    {
        QTest::addColumn<QString>("nom");
        QTest::addColumn<QString>("nom_obtenu");
        QTest::addColumn<int>("vitesse");
        QTest::addColumn<int>("mesures");
        // Paul: freq 1,3,8,9,10,13,14 = 2+6+16+18+20+26+28
        QTest::newRow("premier") << nom20("Paul") << nom20("Paul") << 12000 << 116;
        // Names match with case, so paul is a separate record.
        QTest::newRow("la casse compte") << nom20("paul") << nom20("paul") << 30000 << 1;
        QTest::newRow("accents") << nom20("Zoé Lœuvre") << nom20("Zoé Lœuvre") << -10 << 1;
        // A missing name still succeeds and leaves a record whose name is 20 NUL characters, with
        // speed 0 and no measures.
        QTest::newRow("absent") << nom20("Pierre") << QString(20, QChar(0)) << 0 << 0;
    }
    void chercher()
    {
        QFETCH(QString, nom);
        QFETCH(QString, nom_obtenu);
        QFETCH(int, vitesse);
        QFETCH(int, mesures);
        DialoguesFactices d;
        ecrire(m_groupe, lire(QStringLiteral(PYX_TEST_DATA "/groupe.qtx")));
        // The count is set to 77 first so the test sees the search overwrite it.
        etat().nombre_mesures = 77;
        QVERIFY(chercher_eleve(nom));
        QCOMPARE(etat().fiche_eleve.nom, nom_obtenu);
        QCOMPARE(etat().fiche_eleve.vitesse, vitesse);
        QCOMPARE(int(etat().nombre_mesures), mesures);
        QVERIFY(d.journal.isEmpty());
        // The cap is in memory only.
        QCOMPARE(lire(m_groupe), lire(QStringLiteral(PYX_TEST_DATA "/groupe.qtx")));
    }

    void chercher_premier_des_homonymes_et_vitesse_30000()
    {
        // With two records named alike, the first one in the file, speed 30000, is the one loaded.
        FicheEleve a = fiche(QStringLiteral("Paul"), 30000), b = fiche(QStringLiteral("Paul"), 500);
        ecrire(m_groupe, octets_groupe({a, b}));
        QVERIFY(chercher_eleve(nom20("Paul")));
        QCOMPARE(etat().fiche_eleve.vitesse, 30000);
    }

    void chercher_echecs_data()
    {
        // Three failures: a program folder path under a plain file, a group file that isn't there,
        // and a record whose freq[R_CLOSURE] + freq[R_MOTS_OUTILS], 40000, exceeds 16 bits.
        QTest::addColumn<QString>("cas");
        QTest::addColumn<QString>("message");
        QTest::newRow("dossier qui n'en est pas un")
            << "illisible" << QStringLiteral("boite:eleve=Paul-fname=cm1.qtx ligne=3 erreur=76");
        // Deleted on another machine: said as such, and not made again.
        QTest::newRow("groupe supprimé ailleurs") << "disparu" << "boite:" + message_groupe_disparu("cm1.qtx");
        QTest::newRow("somme hors 16 bits")
            << "somme" << QStringLiteral("boite:eleve=Paul-fname=cm1.qtx ligne=14 erreur=6");
    }
    void chercher_echecs()
    {
        QFETCH(QString, cas);
        QFETCH(QString, message);
        DialoguesFactices d;
        if (cas == QLatin1String("illisible")) {
            ecrire(m_dossier.path() + QStringLiteral("/fichier"), QByteArray("x"));
            // The program folder now lies under a regular file, so the group path can't be opened.
            etat().dossier_programme = m_dossier.path() + QStringLiteral("/fichier/");
        } else if (cas == QLatin1String("somme")) {
            FicheEleve f = fiche(QStringLiteral("Paul"));
            f.freq[R_CLOSURE] = 20000;
            f.freq[R_MOTS_OUTILS] = 20000;
            ecrire(m_groupe, octets_groupe({f}));
        }
        // A failure leaves nombre_mesures at its earlier 5.
        etat().nombre_mesures = 5;
        QVERIFY(!chercher_eleve(QStringLiteral("Paul")));
        QCOMPARE(d.journal, QStringList{message});
        QCOMPARE(int(etat().nombre_mesures), 5);
        // Only the sum row wrote a group file; the missing group is not recreated.
        QCOMPARE(QFile::exists(m_groupe), cas == QLatin1String("somme"));
    }

    void ajouter_data()
    {
        QTest::addColumn<int>("octets_avant");
        QTest::addColumn<int>("taille_apres");
        // Sizes are in bytes of 92-byte records. A 50-byte torn tail is cut: 5 × 92 + 50 = 510
        // bytes become 5 × 92 + 92 = 552, with the new record starting at 460.
        QTest::newRow("fichier vide") << 0 << 92;
        QTest::newRow("cinq fiches") << 5 * 92 << 6 * 92;
        QTest::newRow("fin déchirée") << 5 * 92 + 50 << 6 * 92;
    }
    void ajouter()
    {
        QFETCH(int, octets_avant);
        QFETCH(int, taille_apres);
        QByteArray avant;
        // Filler letters, so that any shift of the kept bytes would show.
        for (int i = 0; i < octets_avant; ++i)
            avant += char('a' + i % 26);
        ecrire(m_groupe, avant);
        etat().fiche_eleve = fiche(QStringLiteral("Léa"), 4000);
        QVERIFY(ajouter_eleve());
        const QByteArray apres = lire(m_groupe);
        QCOMPARE(apres.size(), taille_apres);
        // The whole records before the new one are kept untouched.
        QCOMPARE(apres.left(taille_apres - 92), avant.left(taille_apres - 92));
        QCOMPARE(apres.right(92), fiche_vers_octets(etat().fiche_eleve));
    }

    // The save's append checks the name again while it holds the file: a new
    // pupil named alike on another machine meanwhile is not doubled.
    void ajouter_si_nom_libre_data()
    {
        QTest::addColumn<QString>("nom");
        QTest::addColumn<bool>("pris");
        QTest::newRow("nom libre") << "Marie" << false;
        QTest::newRow("nom pris entre-temps") << "Léa" << true;
        QTest::newRow("la casse compte") << "léa" << false;
    }
    void ajouter_si_nom_libre()
    {
        QFETCH(QString, nom);
        QFETCH(bool, pris);
        const QByteArray avant = octets_groupe({fiche(QStringLiteral("Paul"), 10), fiche(QStringLiteral("Léa"), 20)});
        ecrire(m_groupe, avant);
        etat().fiche_eleve = fiche(nom, 30);
        DialoguesFactices d;
        // nom_pris starts opposite to the expected value, so the call must set it either way.
        bool nom_pris = !pris;
        // A taken name makes the append return false, with no message and the file unchanged. Case
        // counts, so léa is free.
        QCOMPARE(ajouter_eleve(&nom_pris), !pris);
        QCOMPARE(nom_pris, pris);
        QVERIFY(d.journal.isEmpty());
        QCOMPARE(lire(m_groupe), pris ? avant : avant + fiche_vers_octets(etat().fiche_eleve));
    }

    // A full disk: the record is appended whole or not at all, and the
    // message says so. The group file of 44 records ends 48 bytes before the
    // end of its page: a full small disk takes the first 48 bytes of the new
    // record and refuses the rest, where the seam cuts the write as well.
    void ajout_sur_disque_plein_data()
    {
        QTest::addColumn<bool>("petit_disque");
        QTest::newRow("petit disque plein") << true;
        QTest::newRow("écriture coupée après 48 octets") << false;
    }
    void ajout_sur_disque_plein()
    {
        QFETCH(bool, petit_disque);
        essai::PetitDisque disque;
        // The small-disk row needs a mount and is skipped when none is possible.
        if (petit_disque) {
            if (!disque.monte())
                QSKIP("no small disk can be mounted here: the row of the write seam stands for it");
            etat().dossier_programme = disque.dossier() + u'/';
            m_groupe = disque.dossier() + QStringLiteral("/cm1.qtx");
        }
        QList<FicheEleve> classe;
        for (int i = 0; i < 44; ++i)
            classe << fiche(QStringLiteral("Élève %1").arg(i), i);
        const QByteArray avant = octets_groupe(classe);
        // 44 records of 92 bytes are 4048 bytes.
        QCOMPARE(avant.size(), 4048);
        ecrire(m_groupe, avant);
        etat().fiche_eleve = fiche(QStringLiteral("Zoé"), 30);
        {
            DialoguesFactices d;
            // PlaceLimitee(48) lets the coming writes take only 48 bytes; both rows must end in
            // the same disk-full failure.
            std::optional<essai::PlaceLimitee> place;
            if (petit_disque)
                disque.remplir();
            else
                place.emplace(48);
            // The append fails with the disk-full message and the file is back to exactly its 4048
            // bytes, with the partly written record gone.
            QVERIFY(!ajouter_eleve());
            QCOMPARE(d.journal, QStringList{QStringLiteral("boite:Impossible d'écrire dans le fichier du groupe : "
                                                           "cm1.qtx (erreur=61 : disque plein).")});
            QCOMPARE(lire(m_groupe), avant);
        }
        // Room again: the same add goes through, whole.
        disque.vider();
        DialoguesFactices d;
        // Once the block has ended, the limit and the first fake dialogs are gone, so the retry
        // writes the whole record.
        QVERIFY(ajouter_eleve());
        QVERIFY(d.journal.isEmpty());
        QCOMPARE(lire(m_groupe), avant + fiche_vers_octets(etat().fiche_eleve));
    }

    // Pupil counts are 16-bit: the 32 767th pupil is added, the next one is
    // refused with a message and nothing is written.
    void groupe_complet_data()
    {
        QTest::addColumn<int>("fiches");
        QTest::addColumn<bool>("ajoute");
        QTest::newRow("dernière place") << 32766 << true;
        QTest::newRow("complet") << 32767 << false;
    }
    void groupe_complet()
    {
        QFETCH(int, fiches);
        QFETCH(bool, ajoute);
        {
            // resize fills the file with zero bytes, which gives the wanted count of records
            // without writing each one.
            QFile f(m_groupe);
            QVERIFY(f.open(QIODevice::WriteOnly));
            QVERIFY(f.resize(qint64(fiches) * TAILLE_FICHE));
        }
        etat().fiche_eleve = fiche(QStringLiteral("Zoé"), 30);
        DialoguesFactices d;
        // With 32766 records one more is taken. At 32767 the append is refused, the size stays the
        // same and a message names the group.
        QCOMPARE(ajouter_eleve(), ajoute);
        QCOMPARE(QFileInfo(m_groupe).size(), qint64(ajoute ? fiches + 1 : fiches) * TAILLE_FICHE);
        if (ajoute)
            QVERIFY(d.journal.isEmpty());
        else
            QCOMPARE(d.journal, QStringList{QStringLiteral("boite:Un groupe ne peut pas compter plus de 32 767 élèves : "
                                                           "le groupe cm1.qtx est complet, ce nom n'y a pas été "
                                                           "ajouté.")});
    }

    // Adding never makes a group file: a group deleted since it was chosen
    // stays deleted and the user is told.
    void ajout_dans_un_groupe_supprime()
    {
        etat().fiche_eleve = fiche(QStringLiteral("Zoé"), 30);
        DialoguesFactices d;
        bool pris = true;
        // pris starts true to show that the failed append sets it to false: the group is gone, the
        // name is not taken.
        QVERIFY(!ajouter_eleve(&pris));
        QVERIFY(!pris);
        QVERIFY(!QFile::exists(m_groupe));
        QCOMPARE(d.journal, QStringList{"boite:" + message_groupe_disparu(QStringLiteral("cm1.qtx"))});
        QVERIFY(d.journal.first().contains(QStringLiteral("Ce groupe n'existe plus : cm1.qtx")));
        QString nom = QStringLiteral("Zoé");
        // The name check also fails on the missing group, and it does not create the file either.
        QVERIFY(!verifier_nom_unique(nom));
        QVERIFY(!QFile::exists(m_groupe));
    }

    void ajouter_nom_vide_n_ecrit_rien()
    {
        ecrire(m_groupe, QByteArray());
        // fiche(QString()) pads to 20 spaces; a blank name is refused and the empty file stays
        // empty.
        etat().fiche_eleve = fiche(QString());
        QVERIFY(!ajouter_eleve());
        QCOMPARE(lire(m_groupe).size(), 0);
    }

    void supprimer_data()
    {
        QTest::addColumn<QStringList>("avant");
        QTest::addColumn<QString>("nom");
        QTest::addColumn<QStringList>("apres");
        // "" stands for an empty record (first byte 0).
        QTest::newRow("homonymes") << QStringList{"Paul", "Léa", "Paul"} << "Paul" << QStringList{"Léa"};
        QTest::newRow("la casse compte") << QStringList{"Paul", "paul"} << "paul" << QStringList{"Paul"};
        QTest::newRow("fiche vide retirée") << QStringList{"Paul", "", "Léa"} << "Léa" << QStringList{"Paul"};
        QTest::newRow("seule autre fiche vide") << QStringList{"", "Paul"} << "Paul" << QStringList{};
        QTest::newRow("nom absent") << QStringList{"Paul", "Léa"} << "Zoé" << QStringList{"Paul", "Léa"};
    }
    void supprimer()
    {
        QFETCH(QStringList, avant);
        QFETCH(QString, nom);
        QFETCH(QStringList, apres);
        // Builds records from names. An empty name gives the empty record; any other name gets
        // speed 100 × its position i and note i at index i % 15 + 1, so the bytes of each record
        // differ.
        auto construire = [](const QStringList &noms) {
            QList<FicheEleve> l;
            int i = 1;
            for (const QString &n : noms) {
                FicheEleve f = n.isEmpty() ? fiche_depuis_octets(QByteArray()) : fiche(n, 100 * i);
                f.notes[i % 15 + 1] = int16_t(i);
                l << f;
                ++i;
            }
            return l;
        };
        const QList<FicheEleve> fiches = construire(avant);
        ecrire(m_groupe, octets_groupe(fiches));
        // A leftover of the old temporary name must be neither used nor removed.
        ecrire(m_dossier.path() + QStringLiteral("/xyyx.tmp"), "ancien");
        // Removes every record with that name and every empty record. The call succeeds even when
        // the name is absent, and an empty list leaves an empty file.
        QVERIFY(supprimer_eleve(nom20(nom)));
        QList<FicheEleve> gardees;
        // Expected result: the records whose trimmed name is kept and that aren't empty, in their
        // first order.
        for (const FicheEleve &f : fiches)
            if (apres.contains(f.nom.trimmed()) && !fiche_vide(f))
                gardees << f;
        QCOMPARE(lire(m_groupe), octets_groupe(gardees));
        QCOMPARE(lire(m_dossier.path() + QStringLiteral("/xyyx.tmp")), QByteArray("ancien"));
        // Only the group file and the old leftover remain, hidden files included, so the rewrite
        // leaves no temporary file.
        QCOMPARE(QDir(m_dossier.path()).entryList(QDir::Files | QDir::Hidden),
                 (QStringList{"cm1.qtx", "xyyx.tmp"}));
    }

    // Every record is checked, even one appended after the count was taken.
    void nom_unique_data()
    {
        // The starting name Zoé is taken, so each reply is checked again. Marie is free, while a
        // second Zoé is refused once more.
        QTest::addColumn<QStringList>("saisies");
        QTest::addColumn<QString>("nom_final");
        QTest::addColumn<QStringList>("journal");
        const QString deja = QStringLiteral("message:ce nom est déjà enregistré !");
        const QString invite = QStringLiteral("saisie:nom de l'élève:");
        QTest::newRow("doublon puis nouveau") << QStringList{"Marie"} << nom20("Marie") << QStringList{deja, invite};
        QTest::newRow("doublon deux fois") << QStringList{"Zoé", "Marie"} << nom20("Marie")
                                           << QStringList{deja, invite, deja, invite};
        // An empty reply ends the check with true and a name of 20 spaces.
        QTest::newRow("abandon") << QStringList{""} << QString(20, u' ') << QStringList{deja, invite};
        // A 26-letter reply is cut to its first 20 letters, and the user is told how it will be
        // saved.
        QTest::newRow("coupé à 20") << QStringList{"Abcdefghijklmnopqrstuvwxyz"}
                                    << QStringLiteral("Abcdefghijklmnopqrst")
                                    << QStringList{deja, invite,
                                                   "message:Ce nom est trop long : il sera enregistré ainsi :\n"
                                                   "Abcdefghijklmnopqrst"};
    }
    void nom_unique()
    {
        QFETCH(QStringList, saisies);
        QFETCH(QString, nom_final);
        QFETCH(QStringList, journal);
        ecrire(m_groupe, octets_groupe({fiche(QStringLiteral("Paul")), fiche(QStringLiteral("Léa")),
                                        fiche(QStringLiteral("Zoé"))}));
        // nombre_eleves says 1 though the file holds three records. Zoé, the third, is still
        // found, and the count is left unchanged.
        etat().nombre_eleves = 1;
        DialoguesFactices d;
        for (const QString &s : saisies)
            d.saisies.enqueue(s);
        QString nom = nom20("Zoé");
        QVERIFY(verifier_nom_unique(nom));
        QCOMPARE(nom, nom_final);
        // The final name also goes into the shared record.
        QCOMPARE(etat().fiche_eleve.nom, nom_final);
        QCOMPARE(d.journal, journal);
        QCOMPARE(int(etat().nombre_eleves), 1);
    }

    void noms_refuses_data()
    {
        QTest::addColumn<QString>("nom");
        QTest::addColumn<bool>("refuse");
        // Accents, œ and the hyphen pass. Slashes, .., colon, star, quote, control characters and
        // a character outside the code page are refused.
        QTest::newRow("simple") << "Zoé Lœuvre" << false;
        QTest::newRow("trait d'union") << "Jean-Paul" << false;
        QTest::newRow("barre") << "a/b" << true;
        QTest::newRow("contre-barre") << "a\\b" << true;
        QTest::newRow("point point") << "..x" << true;
        QTest::newRow("deux-points") << "a:b" << true;
        QTest::newRow("étoile") << "a*" << true;
        QTest::newRow("guillemet") << "a\"" << true;
        QTest::newRow("contrôle") << QStringLiteral("a\tb") << true;
        QTest::newRow("hors page de code") << QStringLiteral("a\u4e2d") << true;
    }
    void noms_refuses()
    {
        QFETCH(QString, nom);
        QFETCH(bool, refuse);
        // refus_nom_fichier gives an empty text for an accepted name and the refusal message
        // otherwise.
        QCOMPARE(!refus_nom_fichier(nom).isEmpty(), refuse);
    }

    // The refusal names the character at fault.
    void refus_nomme_le_caractere_data()
    {
        QTest::addColumn<QString>("nom");
        QTest::addColumn<QString>("cite");
        QTest::newRow("barre") << "a/b" << QStringLiteral("(ici : « / »)");
        QTest::newRow("point point") << "..x" << QStringLiteral("(ici : « .. »)");
        // A control character is described in words rather than quoted.
        QTest::newRow("contrôle") << QStringLiteral("a\tb") << QStringLiteral("(ici : un caractère de contrôle)");
        QTest::newRow("lettre hors page de code") << QStringLiteral("Zoé \u0141") << QStringLiteral("la lettre « \u0141 »");
        // A character beyond the basic plane, two UTF-16 units in a QString, is quoted whole.
        QTest::newRow("hors plan de base") << QStringLiteral("Léo \U0001F600") << QStringLiteral("« \U0001F600 »");
    }
    void refus_nomme_le_caractere()
    {
        QFETCH(QString, nom);
        QFETCH(QString, cite);
        QVERIFY2(refus_nom_fichier(nom).contains(cite), qPrintable(refus_nom_fichier(nom)));
    }

    // Another machine holds the group file for its own write: the append and
    // the rewrite wait for it, then give up with a message, file untouched.
    void ecrivains_attendent_l_autre_poste_data()
    {
        QTest::addColumn<bool>("ajout");
        QTest::newRow("ajout") << true;
        QTest::newRow("suppression") << false;
    }
    void ecrivains_attendent_l_autre_poste()
    {
        QFETCH(bool, ajout);
        const QByteArray avant = octets_groupe({fiche(QStringLiteral("Paul"), 10), fiche(QStringLiteral("Léa"), 20)});
        ecrire(m_groupe, avant);
        // A second descriptor locks offset 0, length 0 of the group file and keeps that lock
        // during the call.
        const int autre = ::open(QFile::encodeName(m_groupe).constData(), O_RDWR);
        QVERIFY(autre >= 0);
        QVERIFY(plateforme::verrouiller_plage(autre, 0, 0));
        etat().fiche_eleve = fiche(QStringLiteral("Zoé"), 30);
        DialoguesFactices d;
        // The append and the delete's rewrite both wait, then give up with erreur=70; the lock is
        // released only after the call returns.
        QVERIFY(!(ajout ? ajouter_eleve() : supprimer_eleve(nom20("Paul"))));
        ::close(autre);
        QCOMPARE(d.journal, QStringList{QStringLiteral("boite:Le fichier du groupe ne peut pas être pris, réessaie dans un "
                                                       "instant : cm1.qtx (erreur=70 : fichier verrouillé par un autre "
                                                       "poste).")});
        // Neither write touched the file.
        QCOMPARE(lire(m_groupe), avant);
    }

    // While an append waits, another machine's rewrite replaces the file and
    // lets go: the append goes to the new file, not to the one it replaced.
    void ajout_apres_reecriture_ailleurs()
    {
        ecrire(m_groupe, octets_groupe({fiche(QStringLiteral("Paul"), 10), fiche(QStringLiteral("Léa"), 20),
                                        fiche(QStringLiteral("Zoé"), 30)}));
        const QByteArray nouveau = octets_groupe({fiche(QStringLiteral("Paul"), 10), fiche(QStringLiteral("Zoé"), 30)});
        const int autre = ::open(QFile::encodeName(m_groupe).constData(), O_RDWR);
        QVERIFY(autre >= 0);
        QVERIFY(plateforme::verrouiller_plage(autre, 0, 0));
        const QString chemin = m_groupe;
        // After 150 ms the thread writes the two-record file under a .neuf name and renames it
        // over the group. 50 ms later it closes the lock holder, whose lock stays on the replaced
        // file.
        std::thread ailleurs([&] {
            ::usleep(150000);
            QFile f(chemin + QStringLiteral(".neuf"));
            if (f.open(QIODevice::WriteOnly)) {
                f.write(nouveau);
                f.close();
                ::rename(QFile::encodeName(chemin + QStringLiteral(".neuf")).constData(),
                         QFile::encodeName(chemin).constData());
            }
            ::usleep(50000);
            ::close(autre);
        });
        etat().fiche_eleve = fiche(QStringLiteral("Marie"), 40);
        DialoguesFactices d;
        // The append starts while the lock is held and ends up adding Marie to the file the thread
        // renamed in.
        const bool ok = ajouter_eleve();
        // Joined before the checks, so the thread is done with the locals it captured by
        // reference.
        ailleurs.join();
        QVERIFY(ok);
        QVERIFY(d.journal.isEmpty());
        // The result is the rewritten two-record file followed by Marie's record.
        QCOMPARE(lire(m_groupe), nouveau + fiche_vers_octets(etat().fiche_eleve));
    }

    // A read-only group file is still read (pupil choice, lists, means); a
    // write into it fails with a message and leaves it as it was.
    void fichier_en_lecture_seule()
    {
        const QByteArray avant = octets_groupe({fiche(QStringLiteral("Paul"), 10), fiche(QStringLiteral("Léa"), 20)});
        ecrire(m_groupe, avant);
        // The folder stays write-protected while the optional holds the guard, and reset() ends
        // that before the final comparison. When actif() reports that protection can't take effect
        // here, the test is skipped.
        std::optional<essai::DossierProtege> protege(std::in_place, m_dossier.path());
        if (!protege->actif())
            QSKIP("writes cannot be refused to this test here");
        DialoguesFactices d;
        QList<FicheEleve> fiches;
        // Reading and searching work on the read-only file without any message.
        QVERIFY(lire_fiches(QString(), fiches));
        QCOMPARE(fiches.size(), 2);
        QVERIFY(chercher_eleve(nom20("Léa")));
        QCOMPARE(etat().fiche_eleve.vitesse, 20);
        QVERIFY(d.journal.isEmpty());
        etat().fiche_eleve = fiche(QStringLiteral("Zoé"), 30);
        QVERIFY(!ajouter_eleve());
        QVERIFY(!supprimer_eleve(nom20("Paul")));
        // Two messages, one per failed write; the first is an open failure on the group file.
        QCOMPARE(d.journal.size(), 2);
        QVERIFY(d.journal.first().startsWith(QStringLiteral("boite:Impossible d'ouvrir le fichier du groupe : cm1.qtx")));
        QVERIFY(d.journal.first().endsWith(QStringLiteral("(erreur=70 : dossier ou fichier protégé en écriture).")));
        protege.reset();
        QCOMPARE(lire(m_groupe), avant);
    }

    // A failed rewrite (read-only program folder) tells the user only after
    // letting the group file go: a box left open holds no other machine back.
    void message_apres_avoir_lache_le_fichier()
    {
        // Checks, at the moment the box is shown, whether a new descriptor can lock the group
        // file; libre keeps the answer.
        struct Temoin : DialoguesFactices {
            QString groupe;
            bool libre = false;
            void boite_message(const QString &t) override
            {
                const int fd = ::open(QFile::encodeName(groupe).constData(), O_RDWR);
                libre = fd >= 0 && plateforme::verrouiller_plage(fd, 0, 0);
                if (fd >= 0)
                    ::close(fd);
                DialoguesFactices::boite_message(t);
            }
        };
        const QByteArray avant = octets_groupe({fiche(QStringLiteral("Paul"), 10), fiche(QStringLiteral("Léa"), 20)});
        ecrire(m_groupe, avant);
        const auto droits = QFile::permissions(m_dossier.path());
        // Read and search rights only, no write, so the rewrite fails.
        QVERIFY(QFile::setPermissions(m_dossier.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        Temoin d;
        d.groupe = m_groupe;
        // Declared outside the block so the result outlives the DroitsOrdinaires scope.
        bool ok;
        {
            essai::DroitsOrdinaires droits_ordinaires;
            ok = supprimer_eleve(nom20("Paul"));
        }
        // Rights are restored before any check, so a failed check can't leave the folder
        // unremovable.
        QFile::setPermissions(m_dossier.path(), droits);
        QVERIFY(!ok);
        QCOMPARE(d.journal.size(), 1);
        QVERIFY(d.journal.first().startsWith(QStringLiteral("boite:Impossible de réécrire le fichier du groupe")));
        // The file could be locked while the box was showing, so the rewrite had let it go first.
        QVERIFY(d.libre);
        QCOMPARE(lire(m_groupe), avant);
    }

    void vider_remet_les_mesures_a_zero()
    {
        etat().fiche_eleve = fiche(QStringLiteral("Paul"), 900);
        etat().fiche_eleve.freq[1] = 4;
        etat().nombre_mesures = 4;
        // Blanking sets the name to nouveau padded to 20, clears the speed and the freq entries,
        // and resets nombre_mesures to 0.
        vider_fiche_eleve();
        QCOMPARE(etat().fiche_eleve.nom, nom20("nouveau"));
        QCOMPARE(etat().fiche_eleve.vitesse, 0);
        QCOMPARE(etat().fiche_eleve.freq[1], int16_t(0));
        QCOMPARE(int(etat().nombre_mesures), 0);
    }
};

QTEST_GUILESS_MAIN(TstFichierGroupe)
#include "tst_fichier_groupe.moc"
