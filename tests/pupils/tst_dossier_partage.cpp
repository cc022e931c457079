// A program folder shared by the accounts of a school machine through one
// group: every command that rewrites a whole file leaves the file with the
// group it had, so that a pupil list imported under one account is still
// written to under another, with or without the set-group-ID bit on the
// folder. Accounts are switched by number in child processes, which only the
// super-user may do.
#include "core/drapeaux.h"
#include "core/etat.h"
#include "core/fenetres.h"
#include "core/fichier_groupe.h"
#include "core/moyennes.h"
#include "core/reglages.h"
#include "core/textes_interface.h"
#include "core/textes_lecture.h"
#include "dialogues_factices.h"
#include "fichiers_essai.h"
#include "groupes_essai.h"
#include "pupils/creer_groupe.h"
#include "platform/fichiers_texte.h"
#include "pupils/gestion_eleves.h"
#include "teacher_dialogs/dictionn.h"

#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

using namespace eleves_groupes;

namespace {

// The group the accounts share, and three accounts, each with a group of
// its own: A and B belong to the shared group, C does not.
constexpr gid_t PARTAGE = 3000;
struct Compte {
    uid_t uid;
    gid_t gid;
    std::vector<gid_t> autres;
};
const Compte A{3001, 3001, {PARTAGE}};
const Compte B{3002, 3002, {PARTAGE}};
const Compte C{3003, 3003, {}};

// Runs the command in a child process under the account, as that account
// would run the program: 0 when the command succeeded, 1 when it failed, 2
// when the account could not be taken.
int comme(const Compte &compte, const std::function<bool()> &commande)
{
    const pid_t fils = ::fork();
    if (fils < 0)
        return 2;
    if (fils == 0) {
        if (::setgroups(compte.autres.size(), compte.autres.data()) != 0
            || ::setresgid(compte.gid, compte.gid, compte.gid) != 0
            || ::setresuid(compte.uid, compte.uid, compte.uid) != 0)
            ::_exit(2);
        ::_exit(commande() ? 0 : 1);
    }
    int statut = 0;
    if (::waitpid(fils, &statut, 0) != fils || !WIFEXITED(statut))
        return 2;
    return WEXITSTATUS(statut);
}

gid_t groupe_de(const QString &chemin)
{
    struct stat s {};
    return ::stat(QFile::encodeName(chemin).constData(), &s) == 0 ? s.st_gid : gid_t(-1);
}

core::FicheEleve eleve(const QString &nom)
{
    core::FicheEleve f;
    f.nom = core::nom_stocke(nom);
    f.vitesse = 9000;
    f.notes[3] = 7;
    f.freq[3] = 2;
    return f;
}

using Commande = std::function<bool()>;

} // namespace

Q_DECLARE_METATYPE(Commande)

class TstDossierPartage : public QObject
{
    Q_OBJECT
    QTemporaryDir m_racine;
    QString m_dossier; // the program folder, inside m_racine

    QString chemin(const QString &nom) const { return m_dossier + u'/' + nom; }

    // A fresh program folder with the given mode, in the shared group, that
    // every account can reach; the current group cm1.qtx holds two pupils.
    void preparer(mode_t mode)
    {
        QVERIFY(QDir(m_dossier).removeRecursively() || !QDir(m_dossier).exists());
        QVERIFY(QDir().mkpath(m_dossier));
        const QByteArray dossier = QFile::encodeName(m_dossier);
        QCOMPARE(::chmod(QFile::encodeName(m_racine.path()).constData(), 0711), 0);
        QCOMPARE(::chown(dossier.constData(), 0, PARTAGE), 0);
        QCOMPARE(::chmod(dossier.constData(), mode), 0);
        core::Etat &e = core::etat();
        e.dossier_programme = m_dossier + u'/';
        QVERIFY(core::creer_dossier_drapeaux());
        essai::ecrire_groupe(chemin("cm1.qtx"), {eleve("Zoé"), eleve("Paul")});
    }

    // The file as the accounts of the shared group find it: theirs to read
    // and write through the group.
    static void partager(const QString &fichier, uid_t proprietaire, mode_t mode)
    {
        const QByteArray f = QFile::encodeName(fichier);
        QCOMPARE(::chown(f.constData(), proprietaire, PARTAGE), 0);
        QCOMPARE(::chmod(f.constData(), mode), 0);
    }

private slots:
    void initTestCase() { m_dossier = m_racine.filePath(QStringLiteral("pyx32fr")); }

    void init()
    {
        if (::geteuid() != 0)
            QSKIP("only the super-user can give files to other accounts");
        core::reinitialiser_etat();
        core::textes_interface(core::etat());
        core::etat().langue = QStringLiteral("Français");
        core::fenetres() = core::Fenetres();
        core::Etat &e = core::etat();
        e.groupe_courant = QStringLiteral("cm1.qtx");
        e.eleve_courant = e.txt_nouveau;
        e.valeur_installation = 1000;
        core::vider_fiche_eleve();
    }

    // Every command that writes a whole file anew, run by an account that
    // is not in the file's group (here the super-user, whose own group is
    // 0) in a folder without the set-group-ID bit: the file keeps its group.
    void remplacements_gardent_le_groupe_data()
    {
        QTest::addColumn<QString>("fichier");
        QTest::addColumn<Commande>("commande");
        QTest::newRow("import de noms") << "cm1.qtx" << Commande([] {
            const BilanImport bilan = importer_noms({core::nom_stocke("Inès")});
            return !bilan.echec && bilan.ajoutes == 1;
        });
        QTest::newRow("élève supprimé") << "cm1.qtx" << Commande([] { return core::supprimer_eleve(core::nom_stocke("Paul")); });
        QTest::newRow("résultats du groupe initialisés") << "ce2.qtx" << Commande([] {
            creer_groupe w;
            w.selectionner(QStringLiteral("ce2.qtx"));
            w.initialiser();
            return true;
        });
        QTest::newRow("liste de mots") << "mots.txt" << Commande([] {
            return liste_mots::enregistrer(core::etat().dossier_programme + QStringLiteral("mots.txt"), {"LE", "CHAT"});
        });
        QTest::newRow("texte") << "conte.txt" << Commande([] {
            return core::ecrire_texte(core::etat().dossier_programme + QStringLiteral("conte.txt"),
                                      QStringLiteral("Il était une fois."));
        });
        QTest::newRow("export des résultats") << "cm1.xls" << Commande([] {
            return core::exporter_resultats_groupe(QStringLiteral("cm1.qtx"));
        });
        QTest::newRow("préférences") << "passe.dat" << Commande([] {
            return core::ecrire_preferences({0, 1, 0, 1, 0, 1, 0, 1});
        });
        QTest::newRow("groupe par défaut") << "defaut.dat" << Commande([] {
            return core::ecrire_valeur_texte(QStringLiteral("defaut.dat"), QStringLiteral("ce2.qtx"));
        });
    }
    void remplacements_gardent_le_groupe()
    {
        QFETCH(QString, fichier);
        QFETCH(Commande, commande);
        preparer(0770);
        essai::ecrire_groupe(chemin("ce2.qtx"), {eleve("Léa")});
        if (!QFile::exists(chemin(fichier)))
            essai::ecrire(chemin(fichier), "ancien contenu\r\n");
        partager(chemin(fichier), A.uid, 0660);
        const QByteArray avant = essai::lire(chemin(fichier));
        // Where the save stands when it names its temporary file, and when
        // that file takes the old one's place: it has the group and the
        // rights already, so a save killed at either point leaves nothing
        // that the accounts of the group cannot open.
        struct Vu {
            gid_t groupe;
            mode_t droits;
        };
        QList<Vu> avant_nom, avant_place;
        const auto vu = [](const struct stat &s) { return Vu{s.st_gid, mode_t(s.st_mode & 07777)}; };
        const QString cible = chemin(fichier);
        plateforme::avant_nom_temporaire() = [&](const QString &c, int fd) {
            struct stat s {};
            if (c == cible && ::fstat(fd, &s) == 0)
                avant_nom << vu(s);
        };
        plateforme::avant_mise_en_place() = [&](const QString &c, const QByteArray &temporaire) {
            struct stat s {};
            if (c == cible && ::stat(temporaire.constData(), &s) == 0)
                avant_place << vu(s);
        };
        DialoguesFactices d;
        const bool fait = commande();
        plateforme::avant_nom_temporaire() = nullptr;
        plateforme::avant_mise_en_place() = nullptr;
        QVERIFY(fait);
        QCOMPARE(avant_place.size(), 1);
        QCOMPARE(avant_nom.size(), 1);
        for (const Vu &v : avant_nom + avant_place) {
            QCOMPARE(v.groupe, PARTAGE);
            QCOMPARE(QString::number(v.droits, 8), QStringLiteral("660"));
        }
        QCOMPARE(d.journal.filter(QStringLiteral("boite:")), QStringList());
        QVERIFY(essai::lire(chemin(fichier)) != avant);
        QCOMPARE(groupe_de(chemin(fichier)), PARTAGE);
        QVERIFY(QDir(m_dossier).entryList({QStringLiteral(".*.pyxtmp.*")}, QDir::Files | QDir::Hidden).isEmpty());
    }

    // Account B's import is killed at a known point of its save; account A
    // starts the program later (the leftover dated from an earlier day) and
    // its start-up cleanup clears whatever the save left: the temporary file
    // has the group and the rights of the group file from before it had a
    // name. The group file itself is as it was.
    void sauvegarde_tuee_nettoyee_par_un_autre_compte_data()
    {
        QTest::addColumn<QString>("point");
        QTest::addColumn<int>("restes"); // temporary files left by the killed save
        QTest::newRow("tuée avant le nom") << "nom" << 0;
        QTest::newRow("tuée avant la mise en place") << "place" << 1;
    }
    void sauvegarde_tuee_nettoyee_par_un_autre_compte()
    {
        QFETCH(QString, point);
        QFETCH(int, restes);
        preparer(0770);
        partager(chemin("cm1.qtx"), A.uid, 0660);
        const QByteArray avant = essai::lire(chemin("cm1.qtx"));
        const auto tuer = [] { ::_exit(3); };
        if (point == QLatin1String("nom"))
            plateforme::avant_nom_temporaire() = [tuer](const QString &, int) { tuer(); };
        else
            plateforme::avant_mise_en_place() = [tuer](const QString &, const QByteArray &) { tuer(); };
        DialoguesFactices d;
        const int import = comme(B, [] { return !importer_noms({core::nom_stocke("Inès")}).echec; });
        plateforme::avant_nom_temporaire() = nullptr;
        plateforme::avant_mise_en_place() = nullptr;
        if (import == 2)
            QSKIP("the accounts cannot be switched here");
        QCOMPARE(import, 3);
        const QStringList filtre{QStringLiteral(".*.pyxtmp.*")};
        const QStringList laisses = QDir(m_dossier).entryList(filtre, QDir::Files | QDir::Hidden);
        QCOMPARE(laisses.size(), restes);
        for (const QString &nom : laisses) {
            struct stat s {};
            QCOMPARE(::stat(QFile::encodeName(chemin(nom)).constData(), &s), 0);
            QCOMPARE(s.st_uid, B.uid);
            QCOMPARE(s.st_gid, PARTAGE);
            QCOMPARE(QString::number(s.st_mode & 07777, 8), QStringLiteral("660"));
            essai::dater(chemin(nom), 11 * 60);
        }
        const QString dossier = m_dossier;
        QCOMPARE(comme(A, [dossier] { return plateforme::supprimer_temporaires_abandonnes(dossier) >= 0; }), 0);
        QCOMPARE(QDir(m_dossier).entryList(filtre, QDir::Files | QDir::Hidden), QStringList());
        QCOMPARE(essai::lire(chemin("cm1.qtx")), avant);
    }

    // Account B imports a name into the group file of account A; A then adds
    // a pupil, which writes into the same file. In the shared group, the
    // file stays in that group, with or without the set-group-ID bit, and A
    // keeps it. An account outside the group cannot give it that group: its
    // import is done all the same.
    void import_par_un_autre_compte_data()
    {
        QTest::addColumn<int>("mode_dossier");
        QTest::addColumn<int>("mode_fichier");
        QTest::addColumn<bool>("dans_le_groupe"); // the importing account: B, else C
        QTest::addColumn<int>("groupe_apres");
        QTest::newRow("dossier sans set-group-ID") << 0770 << 0660 << true << int(PARTAGE);
        QTest::newRow("dossier set-group-ID") << 02770 << 0660 << true << int(PARTAGE);
        QTest::newRow("compte hors du groupe") << 0777 << 0666 << false << int(C.gid);
    }
    void import_par_un_autre_compte()
    {
        QFETCH(int, mode_dossier);
        QFETCH(int, mode_fichier);
        QFETCH(bool, dans_le_groupe);
        QFETCH(int, groupe_apres);
        preparer(mode_t(mode_dossier));
        partager(chemin("cm1.qtx"), A.uid, mode_t(mode_fichier));
        DialoguesFactices d;
        const int import = comme(dans_le_groupe ? B : C, [] {
            const BilanImport bilan = importer_noms({core::nom_stocke("Inès")});
            return !bilan.echec && bilan.ajoutes == 1;
        });
        if (import == 2)
            QSKIP("the accounts cannot be switched here");
        QCOMPARE(import, 0);
        QCOMPARE(int(groupe_de(chemin("cm1.qtx"))), groupe_apres);
        QCOMPARE(comme(A, [] { return ajouter_nouvel_eleve(QStringLiteral("Noé")) == IssueAjout::ajoute; }), 0);
        QList<core::FicheEleve> fiches;
        QVERIFY(core::lire_fiches(QStringLiteral("cm1.qtx"), fiches));
        QStringList noms;
        for (const core::FicheEleve &f : fiches)
            noms << f.nom.trimmed();
        QCOMPARE(noms, (QStringList{"Zoé", "Paul", "Inès", "Noé"}));
    }
};

QTEST_MAIN(TstDossierPartage)
#include "tst_dossier_partage.moc"
