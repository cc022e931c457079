// Saving a pending result: the whole dialogue, the pupil code and the
// progression records.
#include "fichiers_essai.h"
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
#include <QtTest>

using namespace core;

namespace {
using essai::lire;
using essai::ecrire;
QString nom20(const QString &n) { return n.leftJustified(20, u' '); }
FicheEleve fiche(const QString &nom, int32_t vitesse)
{
    FicheEleve f;
    f.nom = nom20(nom);
    f.vitesse = vitesse;
    f.notes[2] = 6;
    f.freq[2] = 1;
    return f;
}
const QString Q = QStringLiteral(":\n\rVeux-tu enregistrer tes résultats ?");
const QString NOM = QStringLiteral("saisie:nom de l'élève:");
const QString DEJA = QStringLiteral("message:ce nom est déjà enregistré !");
const QString MDP = QStringLiteral("mdp:Code élève: ");
const QString OK = QStringLiteral("message:Tes résultats sont enregistrés!");
QString encore(int n) { return QStringLiteral("message:Code incorrect! Encore  %1 essai(s)").arg(n); }
} // namespace

class TstFichierResultats : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dossier;
    QString m_groupe;
    QList<bool> m_minuterie;
    int m_maj = 0;

private slots:
    void init()
    {
        reinitialiser_etat();
        textes_interface(etat());
        QDir(m_dossier.path()).removeRecursively();
        QDir().mkpath(m_dossier.path() + QStringLiteral("/flags"));
        etat().dossier_programme = m_dossier.path() + u'/';
        etat().groupe_courant = QStringLiteral("cm1.qtx");
        etat().valeur_installation = 1000;
        m_groupe = m_dossier.path() + QStringLiteral("/cm1.qtx");
        m_minuterie.clear();
        m_maj = 0;
        fenetres().activer_minuterie1 = [this](bool b) { m_minuterie << b; };
        fenetres().eclair_maj = [this] { ++m_maj; };
    }
    void cleanup()
    {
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
        QTest::newRow("Paul sans installation") << nom20("Paul") << 0 << 1486;
        QTest::newRow("Marie") << nom20("Marie") << 1000 << 2549;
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
        QTest::newRow("NON") << paul << 0 << 0 << QStringList{} << QStringList{} << QStringList{"oui_non:Paul" + Q} << 0
                             << avant << QString();
        QTest::newRow("élève connu") << paul << 0 << 1 << QStringList{} << QStringList{}
                                     << QStringList{"oui_non:Paul" + Q, OK} << 0 << avant << "Paul";
        QTest::newRow("nouveau, nom vide") << nv << 0 << 1 << QStringList{""} << QStringList{}
                                           << QStringList{"oui_non:nouveau" + Q, NOM} << 1 << avant << QString();
        QTest::newRow("nouveau, nom de blancs puis abandon")
            << nv << 0 << 1 << QStringList{"   ", ""} << QStringList{}
            << QStringList{"oui_non:nouveau" + Q, NOM,
                           "message:Un nom d'élève ne peut pas être fait seulement d'espaces.", NOM}
            << 1 << avant << QString();
        QTest::newRow("nouveau, nom trop long montré coupé")
            << nv << 0 << 1 << QStringList{"Jean-Christophe Dupont-Martin"} << QStringList{}
            << QStringList{"oui_non:nouveau" + Q, NOM,
                           "message:Ce nom est trop long : il sera enregistré ainsi :\nJean-Christophe Dupo", OK}
            << 0 << QStringList{"Paul", "Léa", "Jean-Christophe Dupo"} << "Jean-Christophe Dupo";
        QTest::newRow("nouveau, lettre que les fichiers ne gardent pas")
            << nv << 0 << 1 << QStringList{QStringLiteral("Zoé Łukasz"), QStringLiteral("Zoé")} << QStringList{}
            << QStringList{"oui_non:nouveau" + Q, NOM,
                           QStringLiteral("message:Ce nom ne peut pas être utilisé : la lettre « Ł » ne peut pas être "
                                          "enregistrée dans les fichiers du programme."),
                           NOM, OK}
            << 0 << QStringList{"Paul", "Léa", QStringLiteral("Zoé")} << QStringLiteral("Zoé");
        QTest::newRow("nouveau, doublon puis nom") << nv << 0 << 1 << QStringList{"Paul", "Marie"} << QStringList{}
                                                   << QStringList{"oui_non:nouveau" + Q, NOM, DEJA, NOM, OK} << 0
                                                   << QStringList{"Paul", "Léa", "Marie"} << "Marie";
        QTest::newRow("nouveau, doublon puis abandon") << nv << 0 << 1 << QStringList{"Paul", ""} << QStringList{}
                                                       << QStringList{"oui_non:nouveau" + Q, NOM, DEJA, NOM} << 1
                                                       << avant << QString();
        QTest::newRow("nouveau, nom interdit puis nom")
            << nv << 0 << 1 << QStringList{"../x", "Léo"} << QStringList{}
            << QStringList{"oui_non:nouveau" + Q, NOM, "message:" + refus_nom_fichier(QStringLiteral("../x")), NOM, OK}
            << 0 << QStringList{"Paul", "Léa", "Léo"} << "Léo";
        QTest::newRow("nouveau avec code") << nv << 1 << 1 << QStringList{"Marie"} << QStringList{"2549"}
                                           << QStringList{"oui_non:nouveau" + Q, NOM, "message:Code élève:  2549", MDP, OK}
                                           << 0 << QStringList{"Paul", "Léa", "Marie"} << "Marie";
        QTest::newRow("trois codes faux") << paul << 1 << 1 << QStringList{} << QStringList{"1", "abc", ""}
                                          << QStringList{"oui_non:Paul" + Q, MDP, encore(2), MDP, encore(1), MDP, encore(0)}
                                          << 1 << avant << QString();
        QTest::newRow("deux faux puis bon, avec blancs")
            << paul << 1 << 1 << QStringList{} << QStringList{"2485", "-2486", " 2 4 8 6"}
            << QStringList{"oui_non:Paul" + Q, MDP, encore(2), MDP, encore(1), MDP, OK} << 0 << avant << "Paul";
        QTest::newRow("code suivi de lettres") << paul << 1 << 1 << QStringList{} << QStringList{"2486abc"}
                                               << QStringList{"oui_non:Paul" + Q, MDP, OK} << 0 << avant << "Paul";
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

        ecrire(m_groupe, fiche_vers_octets(fiche(QStringLiteral("Paul"), 1000))
                             + fiche_vers_octets(fiche(QStringLiteral("Léa"), 2000)));
        const QString drapeau = chemin_drapeau(eleve, etat().groupe_courant);
        ecrire(drapeau, enregistrement_drapeau());
        Etat &e = etat();
        e.eleve_courant = eleve;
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

        QCOMPARE(enregistrer_resultats(), !ecrit.isEmpty());
        QCOMPARE(d.journal, journal);
        QCOMPARE(int(e.resultats_en_attente), attente);
        QCOMPARE(m_minuterie, QList<bool>{false});
        QVERIFY(!QFile::exists(drapeau));
        QCOMPARE(m_maj, ecrit.isEmpty() ? 0 : 1);
        if (!ecrit.isEmpty()) {
            QCOMPARE(e.eleve_courant, nom20(ecrit));
            QCOMPARE(d.images.last(), ImageMessage::robot_smile);
        } else {
            QCOMPARE(e.eleve_courant, eleve);
        }

        QList<FicheEleve> fiches;
        QVERIFY(lire_fiches(QString(), fiches));
        QCOMPARE(fiches.size(), noms_apres.size());
        for (int i = 0; i < fiches.size(); ++i) {
            QCOMPARE(fiches[i].nom, nom20(noms_apres[i]));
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
        struct Sabotage : DialoguesFactices {
            QString groupe;
            bool fait = false;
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
            QCOMPARE(d.journal.last(), QStringLiteral("boite:Impossible d'ouvrir le fichier du groupe : cm1.qtx (erreur=75)."));
            QCOMPARE(e.eleve_courant, nom20("Marie"));
            QCOMPARE(int(e.resultats_en_attente), 1);
            QCOMPARE(m_maj, 0);
        }
        QVERIFY(QDir().rmdir(m_groupe));
        QVERIFY(QFile::rename(m_groupe + QStringLiteral(".mis"), m_groupe));

        DialoguesFactices d;
        d.mots_de_passe.enqueue(QStringLiteral("2549"));
        QVERIFY(enregistrer_resultats());
        QCOMPARE(d.journal, (QStringList{"oui_non:Marie" + Q, MDP, OK}));
        QList<FicheEleve> fiches;
        QVERIFY(lire_fiches(QString(), fiches));
        QCOMPARE(fiches.size(), 2);
        QCOMPARE(fiches[1].nom, nom20("Marie"));
        QCOMPARE(fiches[1].vitesse, 5555);
    }

    void progression_data()
    {
        QTest::addColumn<int>("efficacite");
        QTest::addColumn<int>("octets_avant");
        QTest::addColumn<int>("enregistrement");
        QTest::addColumn<int>("valeur");
        QTest::newRow("efficacité 0") << 0 << 0 << 0 << 0;
        QTest::newRow("350 limité") << 350 << 0 << 1 << 300;
        QTest::newRow("-5 limité") << -5 << 0 << 1 << 0;
        QTest::newRow("fichier de 72 octets") << 120 << 72 << 3 << 120;
        QTest::newRow("fin déchirée") << 7 << 40 << 2 << 7;
    }
    void progression()
    {
        QFETCH(int, efficacite);
        QFETCH(int, octets_avant);
        QFETCH(int, enregistrement);
        QFETCH(int, valeur);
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
        QCOMPARE(apres.left((enregistrement - 1) * TAILLE_PROGRESSION),
                 avant.left((enregistrement - 1) * TAILLE_PROGRESSION));
        const FicheProgression p = progression_depuis_octets(apres.right(TAILLE_PROGRESSION));
        QCOMPARE(p.nom, nom20("Paul"));
        QCOMPARE(p.efficacite, valeur);
        QCOMPARE(p.nom_groupe, QStringLiteral("cm1.qtx     "));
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
        QCOMPARE(reecrit, octets);
        QCOMPARE(progression_depuis_octets(octets.mid(TAILLE_PROGRESSION)).nom, nom20("Zoé Lœuvre"));

        ecrire(m_dossier.path() + QStringLiteral("/cm1.pro"), octets);
        QList<int32_t> effs;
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
        ecrire(pro, QByteArray(36, 'x'));
        plateforme::FichierEnregistrements autre(pro, TAILLE_PROGRESSION);
        QVERIFY(autre.ouvrir());
        QVERIFY(autre.verrouiller(2));
        QVERIFY(autre.ecrire(2, QByteArray(36, 'y')));
        etat().fiche_eleve = fiche(QStringLiteral("Paul"), 1);
        etat().fiche_eleve.efficacite = 9;
        QVERIFY(ajouter_progression());
        const QByteArray apres = lire(pro);
        QCOMPARE(apres.size(), 3 * 36);
        QCOMPARE(apres.mid(36, 36), QByteArray(36, 'y'));
        QCOMPARE(progression_depuis_octets(apres.mid(72)).efficacite, 9);
    }

    // The record stays locked elsewhere: nothing is written, the user is told.
    void progression_occupee()
    {
        const QString pro = m_dossier.path() + QStringLiteral("/cm1.pro");
        ecrire(pro, QByteArray(36, 'x'));
        plateforme::FichierEnregistrements autre(pro, TAILLE_PROGRESSION);
        QVERIFY(autre.ouvrir());
        QVERIFY(autre.verrouiller(2));
        etat().fiche_eleve = fiche(QStringLiteral("Paul"), 1);
        etat().fiche_eleve.efficacite = 9;
        DialoguesFactices d;
        QVERIFY(!ajouter_progression());
        QCOMPARE(d.journal, QStringList{"boite:Le fichier de progression est occupé par un autre poste : cm1.pro (erreur=70)."});
        QCOMPARE(lire(pro), QByteArray(36, 'x'));
    }
};

QTEST_GUILESS_MAIN(TstFichierResultats)
#include "tst_fichier_resultats.moc"
