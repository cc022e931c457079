// A group deleted on another machine at the moment a pupil is added to it or
// a pupil's results are saved into it: the group stays deleted, and an add or
// a save is reported done only when it reached the group file before the
// deletion. Two processes, many rounds, each run a little differently.
#include "core/etat.h"
#include "core/fenetres.h"
#include "core/fichier_groupe.h"
#include "core/resultats.h"
#include "core/textes_interface.h"
#include "dialogues_factices.h"
#include "fichiers_essai.h"
#include "pupils/gestion_eleves.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/wait.h>
#include <unistd.h>

namespace {

core::FicheEleve eleve(const QString &nom, int32_t vitesse)
{
    core::FicheEleve f;
    f.nom = core::nom_stocke(nom);
    f.vitesse = vitesse;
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

// The other machine deletes the group as the group window does: it takes the
// group file, then removes it while holding it. What the file held at that
// moment comes back through the pipe.
[[noreturn]] void supprimer_ailleurs(const QString &chemin, int depart, int retour, int attente)
{
    char c;
    if (::read(depart, &c, 1) != 1)
        ::_exit(2);
    // A few microseconds more or less each round: the deletion falls before,
    // during or after the other side's work.
    for (volatile int i = 0; i < attente; ++i) {
    }
    core::VerrouGroupe verrou(chemin);
    if (!verrou.tenu())
        ::_exit(3);
    const QByteArray octets = verrou.fichier().lire_tout();
    if (::unlink(QFile::encodeName(chemin).constData()) != 0)
        ::_exit(4);
    verrou.liberer();
    qsizetype ecrit = 0;
    while (ecrit < octets.size()) {
        const ssize_t r = ::write(retour, octets.constData() + ecrit, size_t(octets.size() - ecrit));
        if (r <= 0)
            ::_exit(5);
        ecrit += r;
    }
    ::_exit(0);
}

} // namespace

class TstGroupeSupprime : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dossier;
    QString m_groupe;

private slots:
    void init()
    {
        core::reinitialiser_etat();
        core::textes_interface(core::etat());
        core::fenetres() = core::Fenetres();
        core::Etat &e = core::etat();
        e.dossier_programme = m_dossier.path() + u'/';
        e.groupe_courant = QStringLiteral("cm1.qtx");
        e.valeur_installation = 1000;
        QDir().mkpath(m_dossier.path() + QStringLiteral("/flags"));
        m_groupe = m_dossier.path() + QStringLiteral("/cm1.qtx");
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
            essai::ecrire(m_groupe, core::fiche_vers_octets(eleve(QStringLiteral("Paul"), 1000)));
            int depart[2], retour[2];
            QVERIFY(::pipe(depart) == 0 && ::pipe(retour) == 0);
            const pid_t autre = ::fork();
            QVERIFY(autre >= 0);
            if (autre == 0) {
                ::close(depart[1]);
                ::close(retour[0]);
                supprimer_ailleurs(m_groupe, depart[0], retour[1], (tour % 30) * 2000);
            }
            ::close(depart[0]);
            ::close(retour[1]);

            DialoguesFactices d;
            e.resultats_en_attente = 1;
            QString nom = QStringLiteral("Zoé");
            int32_t vitesse = 0;
            if (ecriture == QLatin1String("connu")) {
                nom = QStringLiteral("Paul");
                vitesse = 7777;
                e.eleve_courant = core::nom_stocke(nom);
                e.fiche_eleve = eleve(nom, vitesse);
            } else if (ecriture == QLatin1String("nouveau")) {
                vitesse = 5555;
                e.eleve_courant = e.txt_nouveau;
                e.fiche_eleve = eleve(QStringLiteral("nouveau"), vitesse);
                d.saisies.enqueue(nom);
            }
            QVERIFY(::write(depart[1], "x", 1) == 1);
            bool reussi;
            if (ecriture == QLatin1String("ajout"))
                reussi = eleves_groupes::ajouter_nouvel_eleve(core::nom_stocke(nom))
                         == eleves_groupes::IssueAjout::ajoute;
            else
                reussi = core::enregistrer_resultats();
            ::close(depart[1]);

            QByteArray supprime;
            char tampon[4096];
            for (ssize_t r; (r = ::read(retour[0], tampon, sizeof tampon)) != 0;) {
                QVERIFY(r > 0);
                supprime.append(tampon, r);
            }
            ::close(retour[0]);
            int statut = 0;
            QCOMPARE(::waitpid(autre, &statut, 0), autre);
            QVERIFY(WIFEXITED(statut));
            QCOMPARE(WEXITSTATUS(statut), 0);

            // The group never comes back.
            QVERIFY2(!QFile::exists(m_groupe), qPrintable(QStringLiteral("round %1").arg(tour)));
            // Reported done: it was in the group file when the group went.
            if (reussi)
                QVERIFY2(tient(supprime, nom, vitesse), qPrintable(QStringLiteral("round %1").arg(tour)));
            // Reported failed: the user was told the group is gone.
            else
                QVERIFY2(d.journal.contains("boite:" + core::message_groupe_disparu(QStringLiteral("cm1.qtx"))),
                         qPrintable(d.journal.join(u'|')));
            if (ecriture != QLatin1String("ajout"))
                QCOMPARE(int(e.resultats_en_attente), reussi ? 0 : 1);
        }
    }
};

QTEST_MAIN(TstGroupeSupprime)
#include "tst_groupe_supprime.moc"
