// Saving a pending result: the whole dialogue, the pupil code and the
// progression records.
#include "ecritures_refusees.h"
#include "groupes_essai.h"
#include "core/drapeaux.h"
#include "core/etat.h"
#include "core/fenetres.h"
#include "core/fichier_groupe.h"
#include "core/resultats.h"
#include "dialogues_factices.h"
#include "platform/enregistrements.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <optional>
#include <stdexcept>

using namespace core;

namespace {
using essai::lire;
using essai::ecrire;
using essai::octets_groupe;
// Pads a name to the 20-character width names have in the group file; longer names are not cut.
QString nom20(const QString &n) { return n.leftJustified(20, u' '); }
// A pupil record with the given name and speed and one run with mark 6 in slot 2.
FicheEleve fiche(const QString &nom, int32_t vitesse)
{
    FicheEleve f;
    f.nom = nom20(nom);
    f.vitesse = vitesse;
    f.notes[2] = 6;
    f.freq[2] = 1;
    return f;
}
// Tail of the save question; the journal shows it right after the pupil's name.
const QString Q = QStringLiteral(":\n\rVeux-tu enregistrer tes résultats ?");
// Expected journal entries as the fake dialogues log them: the kind of dialogue, a colon, then its
// text.
const QString NOM = QStringLiteral("saisie:nom de l'élève:");
const QString DEJA = QStringLiteral("message:ce nom est déjà enregistré !");
const QString MDP = QStringLiteral("mdp:Code élève: ");
const QString OK = QStringLiteral("message:Tes résultats sont enregistrés!");
// The retry message; n is the number of tries left, with two spaces before it.
QString encore(int n) { return QStringLiteral("message:Code incorrect! Encore  %1 essai(s)").arg(n); }

// Scripted dialogs that stop a save which would ask for ever: past a
// screenful of boxes the save is thrown out of and the test fails.
struct DialoguesSansFin : DialoguesFactices {
    // Throws once the journal passes 12 entries, breaking out of a save that keeps asking;
    // nouveau_jamais_bloque turns that into a failure.
    void compter()
    {
        if (journal.size() > 12)
            throw std::runtime_error("the save keeps asking");
    }
    // Messages are logged first and counted after, so the entry that crosses the limit is already
    // in the journal when the throw happens.
    void message(const QString &t, ImageMessage i, bool g) override
    {
        DialoguesFactices::message(t, i, g);
        compter();
    }
    // Questions are counted before they are asked, so the throw comes before another scripted
    // answer is used.
    int oui_non(const QString &q, bool c) override
    {
        compter();
        return DialoguesFactices::oui_non(q, c);
    }
    QString saisie(const QString &invite) override
    {
        compter();
        return DialoguesFactices::saisie(invite);
    }
    void boite_message(const QString &t) override
    {
        DialoguesFactices::boite_message(t);
        compter();
    }
};

// A class of 44 pupils, Paul first: the file ends 48 bytes before the end of
// a page of the disk. A progression file of 113 records ends 28 bytes before.
QList<FicheEleve> classe_de_44()
{
    // Paul first at speed 1000, then "Élève 1" to "Élève 43" at speeds 1 to 43.
    QList<FicheEleve> c{fiche(QStringLiteral("Paul"), 1000)};
    for (int i = 1; i < 44; ++i)
        c << fiche(QStringLiteral("Élève %1").arg(i), i);
    return c;
}
} // namespace

class TstFichierResultats : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dossier;
    QString m_groupe;
    // Each argument passed to activer_minuterie1 during the test, in order.
    QList<bool> m_minuterie;
    // Number of calls to eclair_maj.
    int m_maj = 0;

private slots:
    void init()
    {
        reinitialiser_etat();
        textes_interface(etat());
        QDir(m_dossier.path()).removeRecursively();
        // The flags folder must exist for the pupil's flag file.
        QDir().mkpath(m_dossier.path() + QStringLiteral("/flags"));
        etat().dossier_programme = m_dossier.path() + u'/';
        etat().groupe_courant = QStringLiteral("cm1.qtx");
        // The installation value is added into the pupil code; see code_eleve_data.
        etat().valeur_installation = 1000;
        m_groupe = m_dossier.path() + QStringLiteral("/cm1.qtx");
        m_minuterie.clear();
        m_maj = 0;
        // Hooks that record timer switches and refresh calls, so the tests can check them.
        fenetres().activer_minuterie1 = [this](bool b) { m_minuterie << b; };
        fenetres().eclair_maj = [this] { ++m_maj; };
    }
    void cleanup()
    {
        // Clears the hooks after each test, so nothing calls lambdas that capture this test
        // object.
        fenetres().activer_minuterie1 = nullptr;
        fenetres().eclair_maj = nullptr;
    }

    void code_eleve_data()
    {
        QTest::addColumn<QString>("nom");
        QTest::addColumn<int>("installation");
        QTest::addColumn<int>("code");
        // "aul" 322 + 16 blanks 512 + "cm1.qtx" 652; "Marie": "arie" 417 + 15 blanks 480 + 652.
        QTest::newRow("Paul") << nom20("Paul") << 1000 << 2486;
        // With installation value 0 the code is the name-and-group sum, 1486.
        QTest::newRow("Paul sans installation") << nom20("Paul") << 0 << 1486;
        // 417 + 480 + 652 = 1549, plus 1000, gives 2549, the code the "Marie" rows below use.
        QTest::newRow("Marie") << nom20("Marie") << 1000 << 2549;
        // The first letter is not counted, so the é in second place adds its code page 1252 value
        // 233, then 18 blanks and the group name: 233 + 576 + 652 = 1461.
        QTest::newRow("accent en 2e") << nom20("Zé") << 0 << 233 + 18 * 32 + 652;
    }
    void code_eleve()
    {
        QFETCH(QString, nom);
        QFETCH(int, installation);
        QFETCH(int, code);
        etat().valeur_installation = installation;
        QCOMPARE(core::code_eleve(nom, QStringLiteral("cm1.qtx")), code);
    }

    // Each row gives the current pupil, whether a code is required, the answer to the save
    // question, the names and codes typed in order, the expected journal, the pending flag
    // afterwards, the group's names afterwards, and the name written (empty when nothing is
    // saved).
    void dialogue_data()
    {
        QTest::addColumn<QString>("eleve");
        QTest::addColumn<int>("code_requis");
        QTest::addColumn<int>("oui");
        QTest::addColumn<QStringList>("saisies");
        QTest::addColumn<QStringList>("codes");
        QTest::addColumn<QStringList>("journal");
        QTest::addColumn<int>("attente");
        QTest::addColumn<QStringList>("noms_apres");
        QTest::addColumn<QString>("ecrit");

        const QString paul = nom20("Paul");
        const QString nv = QStringLiteral("nouveau");
        const QStringList avant{"Paul", "Léa"};
        // "Non" drops the result: nothing is written and nothing is left pending.
        QTest::newRow("NON") << paul << 0 << 0 << QStringList{} << QStringList{} << QStringList{"oui_non:Paul" + Q} << 0
                             << avant << QString();
        QTest::newRow("élève connu") << paul << 0 << 1 << QStringList{} << QStringList{}
                                     << QStringList{"oui_non:Paul" + Q, OK} << 0 << avant << "Paul";
        // An empty name abandons the save and keeps the result pending.
        QTest::newRow("nouveau, nom vide") << nv << 0 << 1 << QStringList{""} << QStringList{}
                                           << QStringList{"oui_non:nouveau" + Q, NOM} << 1 << avant << QString();
        // A name made only of blanks is refused with a message and asked for again; the empty
        // second answer abandons.
        QTest::newRow("nouveau, nom de blancs puis abandon")
            << nv << 0 << 1 << QStringList{"   ", ""} << QStringList{}
            << QStringList{"oui_non:nouveau" + Q, NOM,
                           "message:Un nom d'élève ne peut pas être fait seulement d'espaces.", NOM}
            << 1 << avant << QString();
        // The name is cut to 20 characters, shown so and saved so: "Jean-Christophe Dupo".
        QTest::newRow("nouveau, nom trop long montré coupé")
            << nv << 0 << 1 << QStringList{"Jean-Christophe Dupont-Martin"} << QStringList{}
            << QStringList{"oui_non:nouveau" + Q, NOM,
                           "message:Ce nom est trop long : il sera enregistré ainsi :\nJean-Christophe Dupo", OK}
            << 0 << QStringList{"Paul", "Léa", "Jean-Christophe Dupo"} << "Jean-Christophe Dupo";
        // Ł has no code page 1252 byte, so the name is refused and asked for again; "Zoé" fits.
        QTest::newRow("nouveau, lettre que les fichiers ne gardent pas")
            << nv << 0 << 1 << QStringList{QStringLiteral("Zoé Łukasz"), QStringLiteral("Zoé")} << QStringList{}
            << QStringList{"oui_non:nouveau" + Q, NOM,
                           QStringLiteral("message:Ce nom ne peut pas être utilisé : la lettre « Ł » ne peut pas être "
                                          "enregistrée dans les fichiers du programme."),
                           NOM, OK}
            << 0 << QStringList{"Paul", "Léa", QStringLiteral("Zoé")} << QStringLiteral("Zoé");
        // A name already in the group is refused and asked for again; the new pupil is appended
        // after the existing two.
        QTest::newRow("nouveau, doublon puis nom") << nv << 0 << 1 << QStringList{"Paul", "Marie"} << QStringList{}
                                                   << QStringList{"oui_non:nouveau" + Q, NOM, DEJA, NOM, OK} << 0
                                                   << QStringList{"Paul", "Léa", "Marie"} << "Marie";
        QTest::newRow("nouveau, doublon puis abandon") << nv << 0 << 1 << QStringList{"Paul", ""} << QStringList{}
                                                       << QStringList{"oui_non:nouveau" + Q, NOM, DEJA, NOM} << 1
                                                       << avant << QString();
        // A name refused by refus_nom_fichier is asked for again; the message is that function's
        // own text.
        QTest::newRow("nouveau, nom interdit puis nom")
            << nv << 0 << 1 << QStringList{"../x", "Léo"} << QStringList{}
            << QStringList{"oui_non:nouveau" + Q, NOM, "message:" + refus_nom_fichier(QStringLiteral("../x")), NOM, OK}
            << 0 << QStringList{"Paul", "Léa", "Léo"} << "Léo";
        // A new pupil is shown the code before being asked for it: 2549 for Marie in cm1.qtx with
        // installation value 1000.
        QTest::newRow("nouveau avec code") << nv << 1 << 1 << QStringList{"Marie"} << QStringList{"2549"}
                                           << QStringList{"oui_non:nouveau" + Q, NOM, "message:Code élève:  2549", MDP, OK}
                                           << 0 << QStringList{"Paul", "Léa", "Marie"} << "Marie";
        // Three wrong codes, the last one empty, count the tries down to 0 and abandon with the
        // result pending.
        QTest::newRow("trois codes faux") << paul << 1 << 1 << QStringList{} << QStringList{"1", "abc", ""}
                                          << QStringList{"oui_non:Paul" + Q, MDP, encore(2), MDP, encore(1), MDP, encore(0)}
                                          << 1 << avant << QString();
        // "-2486" is wrong, so the minus sign counts, while " 2 4 8 6" is accepted, so blanks are
        // ignored.
        QTest::newRow("deux faux puis bon, avec blancs")
            << paul << 1 << 1 << QStringList{} << QStringList{"2485", "-2486", " 2 4 8 6"}
            << QStringList{"oui_non:Paul" + Q, MDP, encore(2), MDP, encore(1), MDP, OK} << 0 << avant << "Paul";
        // Letters after the code's digits are ignored.
        QTest::newRow("code suivi de lettres") << paul << 1 << 1 << QStringList{} << QStringList{"2486abc"}
                                               << QStringList{"oui_non:Paul" + Q, MDP, OK} << 0 << avant << "Paul";
        // The question's window went with the window that opened it: no
        // answer, not the pupil's "Non"; the run is kept for a later save.
        QTest::newRow("question sans réponse") << paul << 0 << SANS_REPONSE << QStringList{} << QStringList{}
                                               << QStringList{"oui_non:Paul" + Q} << 1 << avant << QString();
        // A known pupil whose record is no longer in the group file: told so, nothing written,
        // result still pending.
        QTest::newRow("fiche introuvable")
            << nom20("Pierre") << 0 << 1 << QStringList{} << QStringList{}
            << QStringList{"oui_non:Pierre" + Q,
                           "message:Tes résultats n'ont pas été enregistrés : l'élève Pierre n'est plus dans le "
                           "fichier du groupe cm1.qtx."}
            << 1 << avant << QString();
    }
    void dialogue()
    {
        QFETCH(QString, eleve);
        QFETCH(int, code_requis);
        QFETCH(int, oui);
        QFETCH(QStringList, saisies);
        QFETCH(QStringList, codes);
        QFETCH(QStringList, journal);
        QFETCH(int, attente);
        QFETCH(QStringList, noms_apres);
        QFETCH(QString, ecrit);

        // A group of Paul at speed 1000 then Léa at 2000, which the expected speeds below check
        // against.
        ecrire(m_groupe, fiche_vers_octets(fiche(QStringLiteral("Paul"), 1000))
                             + fiche_vers_octets(fiche(QStringLiteral("Léa"), 2000)));
        // A flag file for the pupil; every row expects the save to remove it, whether or not it
        // saves.
        const QString drapeau = chemin_drapeau(eleve, etat().groupe_courant);
        ecrire(drapeau, enregistrement_drapeau());
        Etat &e = etat();
        e.eleve_courant = eleve;
        // A new pupil's name stays "nouveau", while a known pupil's name is trimmed because fiche
        // pads it again; speed 5555 marks the record the save writes.
        e.fiche_eleve = fiche(eleve == QStringLiteral("nouveau") ? eleve : eleve.trimmed(), 5555);
        e.nombre_eleves = 2;
        e.code_eleve_requis = int16_t(code_requis);
        e.resultats_en_attente = 1;

        DialoguesFactices d;
        d.reponses_oui_non.enqueue(oui);
        for (const QString &s : saisies)
            d.saisies.enqueue(s);
        for (const QString &s : codes)
            d.mots_de_passe.enqueue(s);

        // The save returns true exactly when a record was written.
        QCOMPARE(enregistrer_resultats(), !ecrit.isEmpty());
        QCOMPARE(d.journal, journal);
        QCOMPARE(int(e.resultats_en_attente), attente);
        // In every row, timer 1 is switched off once and not switched back on.
        QCOMPARE(m_minuterie, QList<bool>{false});
        QVERIFY(!QFile::exists(drapeau));
        // The refresh runs once after a write and never otherwise.
        QCOMPARE(m_maj, ecrit.isEmpty() ? 0 : 1);
        if (!ecrit.isEmpty()) {
            // After a save the current pupil becomes the written name, padded to 20.
            QCOMPARE(e.eleve_courant, nom20(ecrit));
            // The last message shows the smiling robot image.
            QCOMPARE(d.images.last(), ImageMessage::robot_smile);
        } else {
            QCOMPARE(e.eleve_courant, eleve);
        }

        QList<FicheEleve> fiches;
        QVERIFY(lire_fiches(QString(), fiches));
        QCOMPARE(fiches.size(), noms_apres.size());
        for (int i = 0; i < fiches.size(); ++i) {
            QCOMPARE(fiches[i].nom, nom20(noms_apres[i]));
            // The written pupil holds 5555; the others keep Paul's 1000 and Léa's 2000.
            const int attendue = noms_apres[i] == ecrit ? 5555 : (i == 0 ? 1000 : 2000);
            QCOMPARE(fiches[i].vitesse, attendue);
        }
        // No progression record: the efficiency is 0.
        QVERIFY(!QFile::exists(chemin_progression()));
    }

    // The group file cannot be opened at the write, after a new pupil was
    // appended: the pupil keeps the new name, so the next save writes the
    // record in place instead of naming the pupil a second time.
    void nouveau_nomme_avant_l_ecriture()
    {
        // Dialogues that, at the first code prompt, move the group file aside and put a folder in
        // its place, so the write that follows cannot open it.
        struct Sabotage : DialoguesFactices {
            QString groupe;
            bool fait = false;
            // The code prompt comes after the new name was appended, so the sabotage falls between
            // the naming and the write.
            QString mot_de_passe(const QString &titre) override
            {
                if (!fait) {
                    fait = true;
                    QFile::rename(groupe, groupe + QStringLiteral(".mis"));
                    QDir().mkdir(groupe);
                }
                return DialoguesFactices::mot_de_passe(titre);
            }
        };
        ecrire(m_groupe, fiche_vers_octets(fiche(QStringLiteral("Paul"), 1000)));
        Etat &e = etat();
        e.eleve_courant = QStringLiteral("nouveau");
        e.fiche_eleve = fiche(QStringLiteral("nouveau"), 5555);
        e.code_eleve_requis = 1;
        e.resultats_en_attente = 1;
        {
            Sabotage d;
            d.groupe = m_groupe;
            d.saisies.enqueue(QStringLiteral("Marie"));
            d.mots_de_passe.enqueue(QStringLiteral("2549"));
            QVERIFY(!enregistrer_resultats());
            QCOMPARE(d.journal.last(), QStringLiteral("boite:Impossible d'ouvrir le fichier du groupe : cm1.qtx (erreur=75 : un dossier porte ce nom)."));
            QCOMPARE(e.eleve_courant, nom20("Marie"));
            // The result stays pending and no refresh is made.
            QCOMPARE(int(e.resultats_en_attente), 1);
            QCOMPARE(m_maj, 0);
        }
        // Restores the group file, which already holds Marie's appended record.
        QVERIFY(QDir().rmdir(m_groupe));
        QVERIFY(QFile::rename(m_groupe + QStringLiteral(".mis"), m_groupe));

        DialoguesFactices d;
        // Only the code is asked for this time: no name, since Marie is no longer new.
        d.mots_de_passe.enqueue(QStringLiteral("2549"));
        QVERIFY(enregistrer_resultats());
        QCOMPARE(d.journal, (QStringList{"oui_non:Marie" + Q, MDP, OK}));
        QList<FicheEleve> fiches;
        QVERIFY(lire_fiches(QString(), fiches));
        // Two records, Paul and Marie once, hers written in place with the pending speed.
        QCOMPARE(fiches.size(), 2);
        QCOMPARE(fiches[1].nom, nom20("Marie"));
        QCOMPARE(fiches[1].vitesse, 5555);
    }

    // A new pupil saving into a group file that can be read but not written,
    // or that another machine keeps locked: one message with the cause, the
    // save returns, the result stays pending and nothing is written; the
    // pupil can try again once the group can be written.
    void nouveau_jamais_bloque_data()
    {
        QTest::addColumn<bool>("protege");
        QTest::addColumn<QString>("message");
        QTest::newRow("dossier protégé en écriture")
            << true
            << "boite:Impossible d'ouvrir le fichier du groupe : cm1.qtx (erreur=70 : dossier ou fichier protégé en "
               "écriture).";
        QTest::newRow("fichier verrouillé par un autre poste")
            << false
            << "boite:Le fichier du groupe ne peut pas être pris, réessaie dans un instant : cm1.qtx (erreur=70 : "
               "fichier verrouillé par un autre poste).";
    }
    void nouveau_jamais_bloque()
    {
        QFETCH(bool, protege);
        QFETCH(QString, message);
        ecrire(m_groupe, fiche_vers_octets(fiche(QStringLiteral("Paul"), 1000)));
        const QByteArray avant = lire(m_groupe);
        Etat &e = etat();
        e.eleve_courant = QStringLiteral("nouveau");
        e.fiche_eleve = fiche(QStringLiteral("nouveau"), 5555);
        e.resultats_en_attente = 1;
        {
            // Each row uses only one of the two blockers; both are released when the block ends.
            std::optional<essai::DossierProtege> dossier;
            std::optional<essai::VerrouAilleurs> autre_poste;
            if (protege) {
                dossier.emplace(m_dossier.path());
                if (!dossier->actif())
                    QSKIP("writes cannot be refused to this test here");
            } else {
                autre_poste.emplace(m_groupe);
                // The lock must really be held, or the row would not test the locked case.
                QVERIFY(autre_poste->tenu());
            }
            DialoguesSansFin d;
            d.saisies.enqueue(QStringLiteral("Marie"));
            bool ecrit = true;
            try {
                // A save that keeps asking throws from DialoguesSansFin and fails the row.
                ecrit = enregistrer_resultats();
            } catch (const std::runtime_error &) {
                QFAIL("the save keeps asking and never returns");
            }
            QVERIFY(!ecrit);
            // Exactly the question, the name prompt and one message with the cause.
            QCOMPARE(d.journal, (QStringList{"oui_non:nouveau" + Q, NOM, message}));
        }
        QCOMPARE(lire(m_groupe), avant);
        QCOMPARE(int(e.resultats_en_attente), 1);
        // Unlike a failed write after appending, the pupil was never named and is still "nouveau".
        QCOMPARE(e.eleve_courant, QStringLiteral("nouveau"));
        QCOMPARE(e.fiche_eleve.vitesse, 5555);

        // With the blocker gone, the same name saves: Marie is appended after Paul and nothing
        // stays pending.
        DialoguesFactices d;
        d.saisies.enqueue(QStringLiteral("Marie"));
        QVERIFY(enregistrer_resultats());
        QCOMPARE(d.journal, (QStringList{"oui_non:nouveau" + Q, NOM, OK}));
        QList<FicheEleve> fiches;
        QVERIFY(lire_fiches(QString(), fiches));
        QCOMPARE(fiches.size(), 2);
        QCOMPARE(fiches[1].nom, nom20("Marie"));
        QCOMPARE(fiches[1].vitesse, 5555);
        QCOMPARE(int(e.resultats_en_attente), 0);
    }

    // A full disk during a save: "Tes résultats sont enregistrés!" only once
    // the record and the progression record are written; otherwise one
    // message with the cause, no part of a record on the disk, the result
    // still pending, and the next save, with room again, completes it.
    void enregistrement_sur_disque_plein_data()
    {
        QTest::addColumn<bool>("petit_disque");
        QTest::addColumn<QString>("eleve");
        QTest::addColumn<QString>("message");
        const QString progression = QStringLiteral("boite:Impossible d'écrire dans le fichier de progression : cm1.pro "
                                                   "(erreur=61 : disque plein).");
        const QString groupe = QStringLiteral("boite:Impossible d'écrire dans le fichier du groupe : cm1.qtx "
                                              "(erreur=61 : disque plein).");
        // Each case runs once on a real small disk and once with writes cut after 28 bytes.
        for (const bool petit : {true, false}) {
            const char *disque = petit ? "petit disque plein" : "écriture coupée après 28 octets";
            // For a known pupil the failure reported is the progression file's; for a new pupil,
            // whose record is appended, it is the group file's.
            QTest::addRow("%s, élève connu", disque) << petit << "Paul" << progression;
            QTest::addRow("%s, nouvel élève", disque) << petit << "nouveau" << groupe;
        }
    }
    void enregistrement_sur_disque_plein()
    {
        QFETCH(bool, petit_disque);
        QFETCH(QString, eleve);
        QFETCH(QString, message);
        essai::PetitDisque disque;
        if (petit_disque) {
            if (!disque.monte())
                QSKIP("no small disk can be mounted here: the rows of the write seam stand for it");
            // On a small disk, the program folder and the group file move onto it.
            etat().dossier_programme = disque.dossier() + u'/';
            m_groupe = disque.dossier() + QStringLiteral("/cm1.qtx");
        }
        const QString pro = etat().dossier_programme + QStringLiteral("cm1.pro");
        // 44 pupils with Paul first, and 113 progression records of 'x' already on the disk.
        const QByteArray groupe_avant = octets_groupe(classe_de_44());
        const QByteArray pro_avant(113 * TAILLE_PROGRESSION, 'x');
        ecrire(m_groupe, groupe_avant);
        ecrire(pro, pro_avant);
        Etat &e = etat();
        const bool nouveau = eleve == QLatin1String("nouveau");
        // A known pupil's name is padded as the file stores it.
        e.eleve_courant = nouveau ? QStringLiteral("nouveau") : nom20(eleve);
        e.fiche_eleve = fiche(nouveau ? QStringLiteral("nouveau") : eleve, 7777);
        // A non-zero efficiency, so a progression record is due.
        e.fiche_eleve.efficacite = 50;
        e.resultats_en_attente = 1;
        {
            DialoguesFactices d;
            d.saisies.enqueue(QStringLiteral("Marie"));
            std::optional<essai::PlaceLimitee> place;
            // Either fill the small disk or let only 28 more bytes be written until place goes out
            // of scope.
            if (petit_disque)
                disque.remplir();
            else
                place.emplace(28);
            QVERIFY(!enregistrer_resultats());
            QCOMPARE(d.journal.last(), message);
            QVERIFY(!d.journal.contains(OK));
            QCOMPARE(m_maj, 0);
            // Nothing partial: the progression file is unchanged and the group file keeps its
            // size.
            QCOMPARE(lire(pro), pro_avant);
            QCOMPARE(lire(m_groupe).size(), groupe_avant.size());
            QCOMPARE(int(e.resultats_en_attente), 1);
        }
        // With room again, a second save must complete what the first could not.
        disque.vider();
        DialoguesFactices d;
        d.saisies.enqueue(QStringLiteral("Marie"));
        QVERIFY(enregistrer_resultats());
        QCOMPARE(d.journal.last(), OK);
        QCOMPARE(int(e.resultats_en_attente), 0);
        // The record once, the progression record once.
        QList<FicheEleve> fiches;
        QVERIFY(lire_fiches(QString(), fiches));
        // 45 records when the new pupil is appended once, 44 for Paul.
        QCOMPARE(fiches.size(), nouveau ? 45 : 44);
        const FicheEleve &ecrite = nouveau ? fiches.last() : fiches.first();
        QCOMPARE(ecrite.nom, nom20(nouveau ? QStringLiteral("Marie") : eleve));
        QCOMPARE(ecrite.vitesse, 7777);
        const QByteArray pro_apres = lire(pro);
        // Exactly one progression record is appended after the 113 untouched ones.
        QCOMPARE(pro_apres.size(), pro_avant.size() + TAILLE_PROGRESSION);
        QCOMPARE(pro_apres.left(pro_avant.size()), pro_avant);
        QCOMPARE(progression_depuis_octets(pro_apres.right(TAILLE_PROGRESSION)).nom, ecrite.nom);
        QCOMPARE(progression_depuis_octets(pro_apres.right(TAILLE_PROGRESSION)).efficacite, 50);
    }

    // Columns: the efficiency set, the bytes in the progression file before, the number of records
    // after, and the value written.
    void progression_data()
    {
        QTest::addColumn<int>("efficacite");
        QTest::addColumn<int>("octets_avant");
        QTest::addColumn<int>("enregistrement");
        QTest::addColumn<int>("valeur");
        // Efficiency 0 writes no progression record and creates no file.
        QTest::newRow("efficacité 0") << 0 << 0 << 0 << 0;
        // Values are clamped to 0..300: 350 gives 300 and -5 gives 0.
        QTest::newRow("350 limité") << 350 << 0 << 1 << 300;
        QTest::newRow("-5 limité") << -5 << 0 << 1 << 0;
        // 72 bytes are two whole records, so the new one is the third.
        QTest::newRow("fichier de 72 octets") << 120 << 72 << 3 << 120;
        // 40 bytes are one record and 4 torn bytes: the new record goes second, over the torn
        // tail, and the file ends at 2 records.
        QTest::newRow("fin déchirée") << 7 << 40 << 2 << 7;
    }
    void progression()
    {
        QFETCH(int, efficacite);
        QFETCH(int, octets_avant);
        QFETCH(int, enregistrement);
        QFETCH(int, valeur);
        // Paul's record must be in the group for his save to succeed.
        ecrire(m_groupe, fiche_vers_octets(fiche(QStringLiteral("Paul"), 1000)));
        const QString pro = m_dossier.path() + QStringLiteral("/cm1.pro");
        const QByteArray avant(octets_avant, 'x');
        if (octets_avant > 0)
            ecrire(pro, avant);
        Etat &e = etat();
        e.eleve_courant = nom20("Paul");
        e.fiche_eleve = fiche(QStringLiteral("Paul"), 1200);
        e.fiche_eleve.efficacite = efficacite;
        DialoguesFactices d;
        QVERIFY(enregistrer_resultats());
        const QByteArray apres = lire(pro);
        if (enregistrement == 0) {
            QVERIFY(!QFile::exists(pro));
            return;
        }
        QCOMPARE(apres.size(), enregistrement * TAILLE_PROGRESSION);
        // The whole records already there are kept as they were.
        QCOMPARE(apres.left((enregistrement - 1) * TAILLE_PROGRESSION),
                 avant.left((enregistrement - 1) * TAILLE_PROGRESSION));
        const FicheProgression p = progression_depuis_octets(apres.right(TAILLE_PROGRESSION));
        QCOMPARE(p.nom, nom20("Paul"));
        QCOMPARE(p.efficacite, valeur);
        // The group name is padded to 12 characters.
        QCOMPARE(p.nom_groupe, QStringLiteral("cm1.qtx     "));
        // The last record written is also kept in fiche_progression, with its clamped value.
        QCOMPARE(fiche_progression().efficacite, valeur);
    }

    // The fixture is read and written back byte for byte; the chart's reader
    // keeps the pupil's records of this group only.
    void progression_fixture()
    {
        const QByteArray octets = lire(QStringLiteral(PYX_TEST_DATA "/groupe.pro"));
        QCOMPARE(octets.size(), 3 * TAILLE_PROGRESSION);
        QByteArray reecrit;
        for (int k = 0; k < 3; ++k)
            reecrit += progression_vers_octets(progression_depuis_octets(octets.mid(k * TAILLE_PROGRESSION)));
        // Reading and writing the three records gives back the fixture unchanged.
        QCOMPARE(reecrit, octets);
        // A name with œ, a code page 1252 letter, survives the round trip.
        QCOMPARE(progression_depuis_octets(octets.mid(TAILLE_PROGRESSION)).nom, nom20("Zoé Lœuvre"));

        ecrire(m_dossier.path() + QStringLiteral("/cm1.pro"), octets);
        QList<int32_t> effs;
        // Only Paul's records of group cm1.qtx are read: one, with efficiency 48.
        QVERIFY(lire_progression(nom20("Paul"), QStringLiteral("cm1.qtx"), effs));
        QCOMPARE(effs, QList<int32_t>{48});
        QVERIFY(lire_progression(nom20("Zoé Lœuvre"), QStringLiteral("cm1.qtx"), effs));
        QCOMPARE(effs, QList<int32_t>{300});
    }

    // Another machine holding the record about to be written: the append goes
    // to the next free record, never over the other's.
    void progression_enregistrement_verrouille()
    {
        const QString pro = m_dossier.path() + QStringLiteral("/cm1.pro");
        // One record is already present; the sizes below rely on TAILLE_PROGRESSION being 36.
        ecrire(pro, QByteArray(36, 'x'));
        // A second handle on the file stands for another machine.
        plateforme::FichierEnregistrements autre(pro, TAILLE_PROGRESSION);
        QVERIFY(autre.ouvrir());
        // Record 2, bytes 36 to 71 as the check below shows, is locked and written by that other
        // handle.
        QVERIFY(autre.verrouiller(2));
        QVERIFY(autre.ecrire(2, QByteArray(36, 'y')));
        etat().fiche_eleve = fiche(QStringLiteral("Paul"), 1);
        etat().fiche_eleve.efficacite = 9;
        ecrire(m_groupe, fiche_vers_octets(etat().fiche_eleve));
        // The append runs while the group file is held through groupe.
        VerrouGroupe groupe(m_groupe);
        // Record 2 is locked, so the append goes to record 3, from byte 72.
        QVERIFY(ajouter_progression(groupe));
        const QByteArray apres = lire(pro);
        QCOMPARE(apres.size(), 3 * 36);
        QCOMPARE(apres.mid(36, 36), QByteArray(36, 'y'));
        QCOMPARE(progression_depuis_octets(apres.mid(72)).efficacite, 9);
    }

    // The record stays locked elsewhere: nothing is written, the user is told,
    // once the group file is let go for the other machines.
    void progression_occupee()
    {
        const QString pro = m_dossier.path() + QStringLiteral("/cm1.pro");
        ecrire(pro, QByteArray(36, 'x'));
        plateforme::FichierEnregistrements autre(pro, TAILLE_PROGRESSION);
        QVERIFY(autre.ouvrir());
        // Record 2 is locked but left unwritten, so the file stays one record long.
        QVERIFY(autre.verrouiller(2));
        etat().fiche_eleve = fiche(QStringLiteral("Paul"), 1);
        etat().fiche_eleve.efficacite = 9;
        ecrire(m_groupe, fiche_vers_octets(etat().fiche_eleve));
        VerrouGroupe groupe(m_groupe);
        // When the message box appears, it checks that another holder can take the group file,
        // which shows the save let it go before telling the user.
        struct GroupeLibreAuMessage : DialoguesFactices {
            QString groupe;
            bool libre = false;
            void boite_message(const QString &t) override
            {
                DialoguesFactices::boite_message(t);
                // VerrouAilleurs taking the lock shows that this process no longer holds it.
                libre = essai::VerrouAilleurs(groupe).tenu();
            }
        } d;
        d.groupe = m_groupe;
        // The append fails and the file keeps only its first record.
        QVERIFY(!ajouter_progression(groupe));
        QCOMPARE(d.journal, QStringList{"boite:Le fichier de progression ne peut pas être pris : cm1.pro (erreur=70 : fichier verrouillé par un autre poste)."});
        QVERIFY(d.libre);
        QCOMPARE(lire(pro), QByteArray(36, 'x'));
    }
};

// Runs the tests without a GUI application; dialogues are scripted, never shown.
QTEST_GUILESS_MAIN(TstFichierResultats)
#include "tst_fichier_resultats.moc"
