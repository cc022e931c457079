// The roster of a group from the pupil window: adding (cut to 20, duplicates,
// refused names), importing (UTF-8 or Windows-1252, blank lines, duplicates,
// a stop part-way through the write, a report that names every name left out),
// deleting (password, pupil at work elsewhere, the flag left alone), the
// pupil code and the printed list. The report lists each name left out as
// the file has it, beside its reason; its list takes the keys at once and
// copies the names back, one a line.
#include "core/demarrage.h"
#include "core/drapeaux.h"
#include "core/etat.h"
#include "core/fenetres.h"
#include "core/fichier_groupe.h"
#include "core/resultats.h"
#include "core/textes_interface.h"
#include "dialogues_factices.h"
#include "ecritures_refusees.h"
#include "fichiers_essai.h"
#include "groupes_essai.h"
#include "impression_essai.h"
#include "pdf_lu.h"
#include "platform/cp1252.h"
#include "platform/enregistrements.h"
#include "platform/fichiers_texte.h"
#include "platform/imprimante.h"
#include "platform/typographie.h"
#include "pupils/changer_eleve.h"
#include "pupils/gestion_eleves.h"
#include "platform/boite_message.h"
#include "teacher_dialogs/dialogues_fenetres.h"
#include "pupils/liste_triee.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeView>
#include <csignal>
#include <functional>
#include <optional>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace eleves_groupes;

namespace {

core::FicheEleve eleve(const QString &nom, int vitesse = 0)
{
    core::FicheEleve f;
    f.nom = core::nom_stocke(nom);
    f.vitesse = vitesse;
    f.notes[3] = 7;
    f.freq[3] = 2;
    return f;
}

QString mot_de_passe_bon() { return QStringLiteral("ecole"); }

// The group file an import gave when it added the names one after the other:
// each non-empty line cut and padded to 20; a refused name adds nothing; a
// name that a used record of the file bears already adds nothing (the
// names added before included); any other name adds a record with zero
// results at the end.
QByteArray import_nom_par_nom(QByteArray groupe, const QStringList &lignes)
{
    for (const QString &ligne : lignes) {
        if (ligne.trimmed().isEmpty())
            continue;
        const QString n = core::nom_stocke(ligne);
        if (!eleves_groupes::refus_nom_eleve(n).isEmpty())
            continue;
        bool deja = false;
        for (qsizetype p = 0; p + core::TAILLE_FICHE <= groupe.size(); p += core::TAILLE_FICHE) {
            const core::FicheEleve f = core::fiche_depuis_octets(groupe.mid(p, core::TAILLE_FICHE));
            deja = deja || (!core::fiche_vide(f) && f.nom == n);
        }
        if (deja)
            continue;
        core::FicheEleve nouveau;
        nouveau.nom = n;
        groupe += core::fiche_vers_octets(nouveau);
    }
    return groupe;
}

} // namespace

class TstGestionEleves : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dossier;
    // Names of the import stopped part-way: some 1.8 MB of records.
    static constexpr int NOUVEAUX_INTERROMPUS = 20000;

    QString chemin(const QString &nom) const { return m_dossier.path() + u'/' + nom; }

    QList<core::FicheEleve> fiches()
    {
        QList<core::FicheEleve> f;
        core::lire_fiches(QStringLiteral("cm1.qtx"), f);
        return f;
    }
    QStringList noms_fichier()
    {
        QStringList n;
        for (const core::FicheEleve &f : fiches())
            n << (core::fiche_vide(f) ? QStringLiteral("<libre>") : f.nom);
        return n;
    }
    static QStringList noms_liste(const changer_eleve &w) { return w.listenoms->lignes(); }

    // Imports through the pupil window with the program's own boxes: `lire`
    // runs once on each box (the notice before the import, then the report),
    // shown on the screen, and closes it as the teacher does. A box left open
    // by a failing test is closed after a while, so that the run goes on.
    void importer_avec_boites(changer_eleve &w, const std::function<void(plateforme::BoiteMessage *)> &lire)
    {
        dialogues_prof::DialoguesFenetres fenetres;
        core::installer_dialogues(&fenetres);
        QPointer<plateforme::BoiteMessage> vue_derniere;
        int attente = 0;
        QTimer repondre;
        repondre.setInterval(10);
        connect(&repondre, &QTimer::timeout, this, [&] {
            auto *b = qobject_cast<plateforme::BoiteMessage *>(QApplication::activeModalWidget());
            if (!b || !b->isVisible())
                return;
            if (b == vue_derniere) {
                if (++attente > 500)
                    b->fermer();
                return;
            }
            vue_derniere = b;
            attente = 0;
            lire(b);
        });
        repondre.start();
        w.importer();
        repondre.stop();
        core::installer_dialogues(nullptr);
    }

private slots:
    void init()
    {
        core::effacer_drapeau(core::etat().eleve_courant, core::etat().groupe_courant);
        core::reinitialiser_etat();
        core::textes_interface(core::etat());
        core::etat().langue = QStringLiteral("Français");
        core::fenetres() = core::Fenetres();
        core::Etat &e = core::etat();
        e.dossier_programme = m_dossier.path() + QLatin1Char('/');
        e.groupe_courant = QStringLiteral("cm1.qtx");
        e.eleve_courant = e.txt_nouveau;
        e.valeur_installation = 1000;
        e.code_professeur = core::coder_mot_de_passe(mot_de_passe_bon());
        core::vider_fiche_eleve();
        QVERIFY(core::creer_dossier_drapeaux());
        core::FicheEleve libre;
        libre.nom = QString(20, QChar(0));
        essai::ecrire_groupe(chemin("cm1.qtx"), {eleve("Zoé", 9000), libre, eleve("Paul", 12000)});
        plateforme::remplacer_cible_impression(chemin("liste.pdf"));
        choisir_liste_eleves() = [](QWidget *) { return QString(); };
    }

    void code_eleve_de_paul()
    {
        // "Paul" padded to 20 followed by "cm1.qtx": every code but the first
        // "P", plus the installation value.
        const QString t = core::nom_stocke("Paul") + QStringLiteral("cm1.qtx");
        int somme = 0;
        for (int i = 1; i < t.size(); ++i)
            somme += t[i].unicode();
        QCOMPARE(somme, 97 + 117 + 108 + 16 * 32 + 99 + 109 + 49 + 46 + 113 + 116 + 120);
        QCOMPARE(core::code_eleve(core::nom_stocke("Paul"), "cm1.qtx"), somme + 1000);
        QCOMPARE(ligne_code_eleve("Paul", "cm1.qtx"),
                 core::nom_stocke("Paul") + " ( " + QString::number(somme + 1000) + " )");
    }

    void ajouter_data()
    {
        QTest::addColumn<QString>("saisie");
        QTest::addColumn<bool>("ajoute");
        QTest::addColumn<QString>("dialogue"); // the last thing shown, "" for nothing

        QTest::newRow("nouveau") << "Léa" << true << "";
        QTest::newRow("coupe a 20") << "Alexandre-Emmanuel Dupont" << true << "";
        QTest::newRow("coupe egale a un eleve") << "Paul                     X" << false
                                                 << "boite:ce nom est déjà enregistré !";
        QTest::newRow("casse differente") << "paul" << true << "";
        QTest::newRow("blanc devant") << " Paul" << true << "";
        QTest::newRow("rien") << "" << false << "";
        QTest::newRow("seulement des blancs") << "   " << false << "message:";
        QTest::newRow("separateur") << "Paul/../x" << false << "message:";
        QTest::newRow("hors code page") << "Zoë 😀" << false << "message:";
    }
    void ajouter()
    {
        QFETCH(QString, saisie);
        QFETCH(bool, ajoute);
        QFETCH(QString, dialogue);
        DialoguesFactices d;
        d.saisies << saisie;
        const QByteArray avant = essai::lire(chemin("cm1.qtx"));
        changer_eleve w;
        w.ajouter();
        if (ajoute) {
            QCOMPARE(essai::lire(chemin("cm1.qtx")).size(), avant.size() + 92);
            const core::FicheEleve f = fiches().last();
            QCOMPARE(f.nom, core::nom_stocke(saisie));
            QCOMPARE(f.vitesse, 0);
            QCOMPARE(f.notes[3], int16_t(0));
            QVERIFY(noms_liste(w).contains(core::nom_stocke(saisie)));
            QCOMPARE(w.nenr->text(), QStringLiteral("3"));
        } else {
            QCOMPARE(essai::lire(chemin("cm1.qtx")), avant);
        }
        QCOMPARE(d.journal.first(), QStringLiteral("saisie:nom de l'élève:"));
        if (dialogue.isEmpty())
            QCOMPARE(d.journal.size(), 1);
        else
            QVERIFY2(d.journal.last().startsWith(dialogue), qPrintable(d.journal.last()));
        // The unsaved pupil's record is not turned into the added pupil's.
        QCOMPARE(core::etat().fiche_eleve.nom, core::nom_stocke("nouveau"));
        QCOMPARE(core::etat().eleve_courant, QStringLiteral("nouveau"));
    }

    void ajouter_montre_le_code_si_demande()
    {
        DialoguesFactices d;
        d.saisies << "Léa" << "Jules";
        changer_eleve w;
        w.ajouter();
        QCOMPARE(d.journal.size(), 1);
        core::etat().code_eleve_requis = 1;
        w.ajouter();
        QCOMPARE(d.journal.last(), "boite:Code élève: "
                                       + plateforme::nombre_pour_gens(qint64(core::code_eleve(core::nom_stocke("Jules"), "cm1.qtx"))));
    }

    void decodage_data()
    {
        QTest::addColumn<QByteArray>("octets");
        QTest::addColumn<QStringList>("noms");
        QTest::newRow("utf8 avec BOM et CR LF")
            << QByteArray("\xEF\xBB\xBFL\xC3\xA9" "a Martin\r\n\r\nChlo\xC3\xA9\r\n")
            << QStringList({"Léa Martin", "Chloé"});
        QTest::newRow("windows-1252") << QByteArray("L\xE9" "a Martin\n   \n\x8C" "dile\n")
                                      << QStringList({"Léa Martin", "Œdile"});
        // The name as typed, cut to 20 only where it is stored.
        QTest::newRow("ligne trop longue") << QByteArray("Marie-Charlotte de la Tour\n")
                                           << QStringList({QStringLiteral("Marie-Charlotte de la Tour")});
        // The blanks before a name make another pupil; those after it do not.
        QTest::newRow("blancs autour") << QByteArray("  Jules  \r\nLou\t \r\n")
                                       << QStringList({"  Jules", "Lou\t"});
        QTest::newRow("vide") << QByteArray() << QStringList();
    }
    void decodage()
    {
        QFETCH(QByteArray, octets);
        QFETCH(QStringList, noms);
        QCOMPARE(noms_importes(decoder_liste_eleves(octets)), noms);
    }

    void importer()
    {
        DialoguesFactices d;
        essai::ecrire(chemin("liste.txt"), QByteArray("L\xC3\xA9" "a\r\n\r\nPaul\r\nL\xC3\xA9" "a\r\n  \r\nBad/Name\r\nJules\r\n"));
        choisir_liste_eleves() = [this](QWidget *) { return chemin("liste.txt"); };
        core::etat().code_eleve_requis = 1;
        changer_eleve w;
        w.importer();
        QCOMPARE(noms_fichier(), QStringList({core::nom_stocke("Zoé"), "<libre>", core::nom_stocke("Paul"),
                                              core::nom_stocke("Léa"), core::nom_stocke("Jules")}));
        // One report for the whole list, the names left out in file order.
        QCOMPARE(d.journal.size(), 2);
        QCOMPARE(d.journal[0], "boite:" + core::etat().txt_attention_vous_pouvez_importer);
        const QStringList rapport = d.journal[1].split(u'\n');
        QCOMPARE(rapport.size(), 4);
        QCOMPARE(rapport[0], QStringLiteral("boite:Ces noms n'ont pas été importés :"));
        QCOMPARE(rapport[1], "Paul\tce nom est déjà enregistré !");
        QCOMPARE(rapport[2], "Léa\tce nom est déjà enregistré !");
        QCOMPARE(rapport[3], "Bad/Name\t" + refus_nom_eleve("Bad/Name"));
        QCOMPARE(noms_liste(w), QStringList({core::nom_stocke("Jules"), core::nom_stocke("Léa"),
                                             core::nom_stocke("Paul"), core::nom_stocke("Zoé")}));
        QCOMPARE(w.nenr->text(), QStringLiteral("4"));
    }

    // Any line ends: CR LF (Windows), LF (Linux), CR alone (old Macintosh
    // files) and a mix of them give one name a line.
    void importer_fins_de_ligne_data()
    {
        QTest::addColumn<QByteArray>("octets");
        QTest::addColumn<QStringList>("ajoutes");
        const QStringList trois{"Léa", "Jules", "Inès"};
        QTest::newRow("CR LF") << QByteArray("L\xE9" "a\r\nJules\r\nIn\xE8s\r\n") << trois;
        QTest::newRow("LF") << QByteArray("L\xE9" "a\nJules\nIn\xE8s\n") << trois;
        QTest::newRow("CR seul") << QByteArray("L\xE9" "a\rJules\rIn\xE8s\r") << trois;
        QTest::newRow("mélange") << QByteArray("L\xE9" "a\rJules\nIn\xE8s\r\n") << trois;
        QTest::newRow("sans fin de ligne finale") << QByteArray("L\xE9" "a\rJules\r\nIn\xE8s") << trois;
        QTest::newRow("lignes vides de toutes sortes")
            << QByteArray("\r\rL\xE9" "a\r\r\n\n\rJules\n\r\nIn\xE8s\r\r") << trois;
        QTest::newRow("CR seul en UTF-8") << QByteArray("L\xC3\xA9" "a\rJules\rIn\xC3\xA8s") << trois;
        QTest::newRow("un seul nom") << QByteArray("Jules") << QStringList{"Jules"};
    }
    void importer_fins_de_ligne()
    {
        QFETCH(QByteArray, octets);
        QFETCH(QStringList, ajoutes);
        DialoguesFactices d;
        essai::ecrire(chemin("liste.txt"), octets);
        choisir_liste_eleves() = [this](QWidget *) { return chemin("liste.txt"); };
        const QByteArray avant = essai::lire(chemin("cm1.qtx"));
        changer_eleve w;
        w.importer();
        QStringList attendus{core::nom_stocke("Zoé"), "<libre>", core::nom_stocke("Paul")};
        for (const QString &n : ajoutes)
            attendus << core::nom_stocke(n);
        QCOMPARE(noms_fichier(), attendus);
        QCOMPARE(essai::lire(chemin("cm1.qtx")).left(avant.size()), avant);
        // Every name was taken: nothing to report.
        QCOMPARE(d.journal, QStringList{"boite:" + core::etat().txt_attention_vous_pouvez_importer});
        QCOMPARE(w.nenr->text(), QString::number(2 + ajoutes.size()));
    }

    // The import in one write gives the group file byte for byte that the
    // names added one after the other gave, with one report of the names
    // left out instead of one box each.
    void importer_comme_nom_par_nom()
    {
        const QStringList lignes{"Léa",          "Paul",  "paul",       " Paul",      "Bad/Name",
                                 "",             "Léa",   "   ",        "Zoë 😀",     "Œdile",
                                 "Paul                     X",         "Jean-Christophe Dupont-Martin",
                                 "Jean-Christophe Dupont-Marchand",    "Zoé",        "a:b",
                                 "Inès",         "Chloé"};
        QString texte;
        for (const QString &l : lignes)
            texte += l + QStringLiteral("\r\n");
        essai::ecrire(chemin("liste.txt"), texte.toUtf8());
        const QByteArray attendu = import_nom_par_nom(essai::lire(chemin("cm1.qtx")), lignes);
        choisir_liste_eleves() = [this](QWidget *) { return chemin("liste.txt"); };
        DialoguesFactices d;
        changer_eleve w;
        w.importer();
        QCOMPARE(essai::lire(chemin("cm1.qtx")), attendu);
        // Each name as the file has it (a name longer than 20 characters is
        // the same pupil as one with its first 20).
        const QString deja = QStringLiteral("\tce nom est déjà enregistré !");
        QCOMPARE(d.journal.size(), 2);
        QCOMPARE(d.journal[1].split(u'\n'),
                 (QStringList{"boite:Ces noms n'ont pas été importés :", "Paul" + deja,
                              "Bad/Name\t" + refus_nom_eleve("Bad/Name"), "Léa" + deja,
                              "Zoë 😀\t" + refus_nom_eleve("Zoë 😀"), "Paul                     X" + deja,
                              "Jean-Christophe Dupont-Marchand" + deja, "Zoé" + deja,
                              "a:b\t" + refus_nom_eleve("a:b")}));
        // The list is that of the file, filled once.
        QCOMPARE(w.listenoms->count(), (attendu.size() / core::TAILLE_FICHE) - 1);
        QCOMPARE(w.nenr->text(), QString::number(attendu.size() / core::TAILLE_FICHE - 1));
        // The unsaved pupil's record is not turned into an imported pupil's.
        QCOMPARE(core::etat().fiche_eleve.nom, core::nom_stocke("nouveau"));
    }

    // The report names every name it left out, with its reason, in file
    // order, in a list under its heading that the teacher scrolls: a list
    // longer than the screen leaves the box on the screen and its last name
    // shows at the bottom of the scroll; the names the group limit left out
    // are listed too, and the limit follows the list. The reasons stand in a
    // column of their own, lined up. Ctrl+A then Ctrl+C copies every name,
    // as the file has it, one a line, to be pasted back into the file.
    void importer_rapport_complet_data()
    {
        QTest::addColumn<int>("refuses");  // names that cannot be pupil names
        QTest::addColumn<int>("doubles");  // names given twice in the list
        QTest::addColumn<int>("nouveaux"); // names that can be added
        QTest::addColumn<int>("place");    // room left in the group (-1: plenty)
        QTest::addColumn<bool>("defile");  // more lines than the box shows at once
        QTest::newRow("trois noms") << 2 << 1 << 5 << -1 << false;
        QTest::newRow("plus qu'un écran") << 380 << 34 << 5 << -1 << true;
        QTest::newRow("plus qu'un écran, groupe complet") << 400 << 0 << 5 << 2 << true;
        QTest::newRow("groupe rempli en cours de liste") << 10 << 4 << 30 << 8 << true;
    }
    void importer_rapport_complet()
    {
        QFETCH(int, refuses);
        QFETCH(int, doubles);
        QFETCH(int, nouveaux);
        QFETCH(int, place);
        QFETCH(bool, defile);
        if (place >= 0) {
            QFile f(chemin("cm1.qtx"));
            QVERIFY(f.open(QIODevice::ReadWrite));
            QVERIFY(f.resize(qint64(core::MAX_ELEVES_GROUPE - place) * core::TAILLE_FICHE));
        }
        // The names to add and those left out, mixed as a real list mixes
        // them; what the report says of each name left out, in file order.
        QStringList lignes, attendus, ajoutes;
        int complet = 0;
        const auto ligne = [&](const QString &n) {
            lignes << n;
            if (!refus_nom_eleve(n).isEmpty()) {
                attendus << n + u'\t' + refus_nom_eleve(n);
            } else if (ajoutes.contains(n)) {
                attendus << n + QStringLiteral("\tce nom est déjà enregistré !");
            } else if (place >= 0 && ajoutes.size() >= place) {
                attendus << n + QStringLiteral("\tle groupe est complet");
                ++complet;
            } else {
                ajoutes << n;
            }
        };
        for (int i = 0; i < qMax(qMax(refuses, doubles), nouveaux); ++i) {
            if (i < nouveaux)
                ligne(QStringLiteral("Prenom%1 Nom").arg(i, 3, 10, QChar(u'0')));
            if (i < refuses)
                ligne(QStringLiteral("Refusé %1/b").arg(i));
            if (i < doubles) {
                ligne(QStringLiteral("Double %1").arg(i));
                ligne(QStringLiteral("Double %1").arg(i));
            }
        }
        QVERIFY(place < 0 || complet > 0);
        essai::ecrire(chemin("liste.txt"), lignes.join(QStringLiteral("\r\n")).toUtf8());
        choisir_liste_eleves() = [this](QWidget *) { return chemin("liste.txt"); };

        // The program's own boxes, each read once on the screen, then OK.
        struct Vue {
            QString texte, suite;
            QStringList liste;
            QRect cadre;
            bool defile = false;
            bool premier_vu = false, dernier_vu = false;
            QList<int> debuts_raisons; // where each reason shown starts
            bool noms_entiers = true;  // each name shown on one line, in its column
            QString copie;             // Ctrl+A then Ctrl+C
        };
        QList<Vue> vues;
        changer_eleve w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        importer_avec_boites(w, [&](plateforme::BoiteMessage *b) {
            Vue v;
            v.texte = b->texte->text();
            v.cadre = b->frameGeometry();
            if (b->suite)
                v.suite = b->suite->text();
            if (QTreeView *l = b->liste) {
                const QAbstractItemModel *m = l->model();
                for (int i = 0; i < m->rowCount(); ++i)
                    v.liste << m->index(i, 0).data().toString() + u'\t' + m->index(i, 1).data().toString();
                const QRect vu = l->viewport()->rect();
                for (int i = 0; i < m->rowCount() && vu.intersects(l->visualRect(m->index(i, 0))); ++i) {
                    v.debuts_raisons << l->visualRect(m->index(i, 1)).left();
                    // On one line in its column.
                    v.noms_entiers = v.noms_entiers
                                     && l->sizeHintForIndex(m->index(i, 0)).height()
                                            < 2 * l->fontMetrics().lineSpacing();
                }
                v.premier_vu = vu.contains(l->visualRect(m->index(0, 0)));
                v.defile = l->verticalScrollBar()->maximum() > 0;
                // The scroll bar's thumb taken down to the bottom.
                l->verticalScrollBar()->triggerAction(QAbstractSlider::SliderToMaximum);
                v.dernier_vu = vu.contains(l->visualRect(m->index(m->rowCount() - 1, 0)));
                // The teacher's keys, from the box as it opened.
                QGuiApplication::clipboard()->clear();
                QTest::keyClick(b->windowHandle(), Qt::Key_A, Qt::ControlModifier);
                QTest::keyClick(b->windowHandle(), Qt::Key_C, Qt::ControlModifier);
                v.copie = QGuiApplication::clipboard()->text();
            }
            vues << v;
            b->ok->click();
        });

        // The notice, then one report.
        QCOMPARE(vues.size(), 2);
        QCOMPARE(vues[0].texte, core::etat().txt_attention_vous_pouvez_importer);
        const Vue &r = vues[1];
        QCOMPARE(r.texte, plateforme::espaces_insecables(QStringLiteral("Ces noms n'ont pas été importés :")));
        QCOMPARE(r.liste.size(), attendus.size());
        QCOMPARE(r.liste, attendus);
        QCOMPARE(r.suite,
                 place >= 0 ? plateforme::espaces_insecables(core::message_groupe_complet("cm1.qtx", complet)) : QString());
        const QRect ecran = w.screen()->availableGeometry();
        QVERIFY2(ecran.contains(r.cadre), qPrintable(QStringLiteral("%1 x %2 à %3, %4")
                                                         .arg(r.cadre.width()).arg(r.cadre.height())
                                                         .arg(r.cadre.x()).arg(r.cadre.y())));
        QVERIFY(r.premier_vu);
        QVERIFY(r.dernier_vu);
        QCOMPARE(r.defile, defile);
        // The reasons start at one place, right of every name shown whole.
        QVERIFY(!r.debuts_raisons.isEmpty());
        QVERIFY(r.debuts_raisons.first() > 0);
        QCOMPARE(r.debuts_raisons.count(r.debuts_raisons.first()), r.debuts_raisons.size());
        QVERIFY(r.noms_entiers);
        // Every name left out, as the file has it, one a line.
        QString noms;
        for (const QString &a : std::as_const(attendus))
            noms += a.section(u'\t', 0, 0) + u'\n';
        QCOMPARE(r.copie, noms);
        QCOMPARE(essai::lire(chemin("cm1.qtx")).size() / core::TAILLE_FICHE,
                 place >= 0 ? core::MAX_ELEVES_GROUPE : 3 + nouveaux + doubles);
    }

    // The report's list has the keys from the moment the box opens: Page
    // Down, End and the arrows move through it, Enter still answers OK and
    // Escape closes the box. Each key that moves the choice leaves the chosen
    // row whole in view, however its rows wrap: a name cut at the foot of the
    // list cannot be read. Page Down and Page Up move by a page of whole rows,
    // every row passed over shown whole, so that no name goes by unseen.
    void rapport_au_clavier_data()
    {
        QTest::addColumn<QStringList>("noms");
        QTest::addColumn<QList<int>>("touches");
        QTest::addColumn<int>("rang_min"); // the row the keys reach, at least (-1: the box closed)
        QTest::addColumn<int>("rang_max"); // and at most
        QTest::addColumn<bool>("defile");  // the list scrolled down
        QTest::addColumn<bool>("ok");      // closed by its OK button
        // 120 names in the group already: far more rows than the box shows,
        // each on one line.
        const QStringList pareils(120, QStringLiteral("Paul"));
        // Rows of one line (a name in the group already) and of several (a
        // name that cannot be used, whose reason wraps), the tall ones
        // first and one-line rows at the end: a page at the top holds fewer
        // rows than a page at the foot.
        QStringList melange;
        for (int i = 0; i < 30; ++i) {
            melange << QStringLiteral("Élève %1/b").arg(i) << QStringLiteral("Paul");
            if (i % 3 == 0)
                melange << QStringLiteral("Zoë 😀 %1").arg(i);
        }
        melange << QStringList(60, QStringLiteral("Paul"));
        const int fin = int(melange.size()) - 1;
        const int pd = Qt::Key_PageDown, pu = Qt::Key_PageUp;
        QTest::newRow("page suivante") << pareils << QList<int>{pd} << 5 << 30 << true << false;
        QTest::newRow("fin") << pareils << QList<int>{Qt::Key_End} << 119 << 119 << true << false;
        QTest::newRow("flèches") << pareils << QList<int>(40, Qt::Key_Down) << 40 << 40 << true << false;
        QTest::newRow("fin puis flèche haut")
            << pareils << QList<int>{Qt::Key_End, Qt::Key_Up} << 118 << 118 << true << false;
        QTest::newRow("entrée") << pareils << QList<int>{Qt::Key_Return} << -1 << -1 << false << true;
        QTest::newRow("flèche puis entrée")
            << pareils << QList<int>{Qt::Key_Down, Qt::Key_Enter} << -1 << -1 << false << true;
        QTest::newRow("échap") << pareils << QList<int>{Qt::Key_Escape} << -1 << -1 << false << false;
        QTest::newRow("hauteurs diverses, page suivante") << melange << QList<int>{pd} << 2 << 30 << true << false;
        QTest::newRow("hauteurs diverses, pages suivantes puis précédentes")
            << melange << QList<int>{pd, pd, pd, pu, pd, pu, pu} << 2 << 30 << true << false;
        QTest::newRow("hauteurs diverses, jusqu'à la fin et retour")
            << melange << (QList<int>(12, pd) << QList<int>(12, pu)) << 0 << 0 << false << false;
        QTest::newRow("hauteurs diverses, fin puis pages précédentes")
            << melange << QList<int>{Qt::Key_End, pu, pu, pu} << 2 << fin - 3 << true << false;
        QTest::newRow("hauteurs diverses, flèches")
            << melange << QList<int>(30, Qt::Key_Down) << 30 << 30 << true << false;
        QTest::newRow("hauteurs diverses, fin puis début")
            << melange << QList<int>{Qt::Key_End, Qt::Key_Home} << 0 << 0 << false << false;
    }
    void rapport_au_clavier()
    {
        QFETCH(QStringList, noms);
        QFETCH(QList<int>, touches);
        QFETCH(int, rang_min);
        QFETCH(int, rang_max);
        QFETCH(bool, defile);
        QFETCH(bool, ok);
        essai::ecrire(chemin("liste.txt"), noms.join(QStringLiteral("\r\n")).toUtf8());
        choisir_liste_eleves() = [this](QWidget *) { return chemin("liste.txt"); };
        changer_eleve w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        bool vu = false, actif = false, au_clavier = false, ouverte = true, ok_clique = false;
        int atteint = -1, defilement = 0;
        QStringList fautes; // what the list showed wrong after a key
        importer_avec_boites(w, [&](plateforme::BoiteMessage *b) {
            if (!b->liste) {
                b->ok->click();
                return;
            }
            vu = true;
            // The pupil types in the box once it is the active window, as
            // its shortcuts (Escape) need. The activation comes as an event;
            // the limit only keeps a lost one from hanging the run.
            actif = QTest::qWaitForWindowActive(b, 60000);
            // The keys go to the list, not to the OK button.
            au_clavier = b->focusWidget() == b->liste;
            connect(b->ok, &QPushButton::clicked, b, [&] { ok_clique = true; });
            QTreeView *l = b->liste;
            const QAbstractItemModel *m = l->model();
            const int derniere = m->columnCount() - 1;
            // A row's rectangle across its columns, in the viewport.
            const auto rang_vu = [&](int rang) {
                return l->visualRect(m->index(rang, 0)).united(l->visualRect(m->index(rang, derniere)));
            };
            const auto entier = [&](int rang) { return l->viewport()->rect().contains(rang_vu(rang)); };
            for (int t : touches) {
                const int avant = l->currentIndex().row();
                QTest::keyClick(b->windowHandle(), Qt::Key(t));
                if (!b->isVisible())
                    break;
                const int rang = l->currentIndex().row();
                const QString touche =
                    QKeySequence(t).toString() + QStringLiteral(" de %1 à %2 : ").arg(avant).arg(rang);
                if (!entier(rang))
                    fautes << touche + QStringLiteral("rang choisi coupé");
                if (t != Qt::Key_PageDown && t != Qt::Key_PageUp)
                    continue;
                const int sens = t == Qt::Key_PageDown ? 1 : -1;
                const bool bout = avant == (sens > 0 ? m->rowCount() - 1 : 0);
                if ((rang - avant) * sens <= 0) {
                    if (!bout)
                        fautes << touche + QStringLiteral("pas de déplacement");
                    continue;
                }
                for (int r = avant + sens; r != rang; r += sens)
                    if (!entier(r))
                        fautes << touche + QStringLiteral("rang %1 passé sans être vu").arg(r);
                // A whole page: one row more would not fit in the list.
                const int plus = rang + sens;
                if (plus >= 0 && plus < m->rowCount()
                    && rang_vu(avant + sens).united(rang_vu(plus)).height() <= l->viewport()->height())
                    fautes << touche + QStringLiteral("moins d'une page");
            }
            ouverte = b->isVisible();
            atteint = l->currentIndex().row();
            defilement = l->verticalScrollBar()->value();
            if (ouverte)
                b->ok->click();
        });
        QVERIFY(vu);
        QVERIFY(actif);
        QVERIFY(au_clavier);
        QVERIFY2(fautes.isEmpty(), qPrintable(fautes.mid(0, 4).join(QStringLiteral("; "))));
        QCOMPARE(ouverte, rang_min >= 0);
        if (ouverte)
            QVERIFY2(atteint >= rang_min && atteint <= rang_max, qPrintable(QString::number(atteint)));
        else
            QCOMPARE(ok_clique, ok);
        QCOMPARE(defilement > 0, defile);
    }

    // Pupil counts are 16-bit: an import stops at 32 767 pupils and says how
    // many names it left out.
    void importer_jusqu_a_la_limite()
    {
        {
            QFile f(chemin("cm1.qtx"));
            QVERIFY(f.open(QIODevice::ReadWrite));
            QVERIFY(f.resize(qint64(32765) * core::TAILLE_FICHE));
        }
        essai::ecrire(chemin("liste.txt"), "Anna\r\nBruno\r\nPaul\r\nChlo\xE9\r\nDidier\r\nEmma\r\n");
        choisir_liste_eleves() = [this](QWidget *) { return chemin("liste.txt"); };
        DialoguesFactices d;
        changer_eleve w;
        w.importer();
        const QByteArray apres = essai::lire(chemin("cm1.qtx"));
        QCOMPARE(apres.size(), 32767 * core::TAILLE_FICHE);
        QCOMPARE(core::fiche_depuis_octets(apres.mid(32765 * core::TAILLE_FICHE)).nom, core::nom_stocke("Anna"));
        QCOMPARE(core::fiche_depuis_octets(apres.mid(32766 * core::TAILLE_FICHE)).nom, core::nom_stocke("Bruno"));
        QCOMPARE(d.journal.size(), 2);
        // Paul is in the group already; three names find no room.
        QCOMPARE(d.journal[1].split(u'\n'),
                 (QStringList{"boite:Ces noms n'ont pas été importés :", "Paul\tce nom est déjà enregistré !",
                              "Chloé\tle groupe est complet", "Didier\tle groupe est complet",
                              "Emma\tle groupe est complet",
                              "Un groupe ne peut pas compter plus de 32 767 élèves : le groupe cm1.qtx est complet, 3 "
                              "noms n'y ont pas été ajoutés."}));
    }

    // A long import stopped by the system part-way through its write, here
    // when a file it writes reaches a size limit (SIGXFSZ ends the process at
    // that byte, as a kill at that moment would): the group file is the old
    // one or the whole new one, never part of the list nor a torn record, and
    // a start some minutes later removes what the import left beside it (a
    // start at once leaves it: it could be an import under way elsewhere).
    void importer_interrompu_data()
    {
        // Where the write stops, counted in the bytes of the new group file.
        QTest::addColumn<qint64>("limite");
        const qint64 avant = 3 * core::TAILLE_FICHE; // the group of init()
        const qint64 fin = avant + qint64(NOUVEAUX_INTERROMPUS) * core::TAILLE_FICHE;
        QTest::newRow("avant le premier octet") << qint64(0);
        QTest::newRow("dans les élèves déjà là") << avant / 2 + 7;
        QTest::newRow("avant le premier nouveau") << avant;
        QTest::newRow("au milieu d'une fiche") << avant + 10 * core::TAILLE_FICHE + 40;
        QTest::newRow("au milieu de la liste") << avant + NOUVEAUX_INTERROMPUS / 2 * core::TAILLE_FICHE;
        QTest::newRow("juste avant la fin") << fin - 1;
        QTest::newRow("à la fin") << fin;
    }
    void importer_interrompu()
    {
        QFETCH(qint64, limite);
        const QByteArray avant = essai::lire(chemin("cm1.qtx"));
        // A name already there and a refused one among the new names.
        QStringList noms;
        QByteArray attendu = avant;
        for (int i = 0; i < NOUVEAUX_INTERROMPUS; ++i) {
            const QString n = core::nom_stocke(QStringLiteral("Élève %1").arg(i, 5, 10, QChar(u'0')));
            noms << n;
            if (i == 100)
                noms << core::nom_stocke("Paul") << core::nom_stocke("a:b");
            core::FicheEleve f;
            f.nom = n;
            attendu += core::fiche_vers_octets(f);
        }
        QVERIFY(limite <= attendu.size());
        DialoguesFactices d;
        const pid_t fils = ::fork();
        QVERIFY(fils >= 0);
        if (fils == 0) {
            struct rlimit r {};
            ::setrlimit(RLIMIT_CORE, &r); // stopped, not dumped
            r.rlim_cur = r.rlim_max = rlim_t(limite);
            ::setrlimit(RLIMIT_FSIZE, &r);
            ::signal(SIGXFSZ, SIG_DFL);
            const BilanImport bilan = importer_noms(noms);
            ::_exit(bilan.ajoutes == NOUVEAUX_INTERROMPUS && !bilan.echec ? 0 : 1);
        }
        int statut = 0;
        QCOMPARE(::waitpid(fils, &statut, 0), fils);
        const QStringList restes =
            QDir(m_dossier.path()).entryList({QStringLiteral(".cm1.qtx.pyxtmp.*")}, QDir::Files | QDir::Hidden);
        if (limite < attendu.size()) {
            QVERIFY(WIFSIGNALED(statut));
            QCOMPARE(WTERMSIG(statut), SIGXFSZ);
            QCOMPARE(essai::lire(chemin("cm1.qtx")), avant);
            QCOMPARE(restes.size(), 1);
        } else {
            QVERIFY(WIFEXITED(statut));
            QCOMPARE(WEXITSTATUS(statut), 0);
            QCOMPARE(essai::lire(chemin("cm1.qtx")), attendu);
            QVERIFY(restes.isEmpty());
        }
        core::supprimer_sauvegardes_interrompues();
        QCOMPARE(QDir(m_dossier.path()).entryList({QStringLiteral(".cm1.qtx.pyxtmp.*")}, QDir::Files | QDir::Hidden),
                 restes);
        for (const QString &reste : restes)
            essai::dater(chemin(reste), 11 * 60);
        core::supprimer_sauvegardes_interrompues();
        QVERIFY(QDir(m_dossier.path()).entryList({QStringLiteral(".cm1.qtx.pyxtmp.*")}, QDir::Files | QDir::Hidden).isEmpty());
        QVERIFY(QFile::exists(chemin("cm1.qtx")));
    }

    // Another machine starts while an import has made its new group file
    // and not yet locked it: the start's cleanup of interrupted saves, run
    // at that very moment, leaves the file to the import, which ends whole
    // and without a message. Where the system makes nameless files the file
    // has no name yet; on a network share it has one, and is kept for being
    // new.
    void importer_pendant_un_demarrage_data()
    {
        QTest::addColumn<bool>("sans_fichier_anonyme");
        QTest::addColumn<int>("temporaires_nommes");
        QTest::newRow("fichier sans nom") << false << 0;
        QTest::newRow("partage réseau") << true << 1;
    }
    void importer_pendant_un_demarrage()
    {
        QFETCH(bool, sans_fichier_anonyme);
        QFETCH(int, temporaires_nommes);
        DialoguesFactices d;
        const QByteArray avant = essai::lire(chemin("cm1.qtx"));
        core::FicheEleve nouveau;
        nouveau.nom = core::nom_stocke("Inès");
        int appels = 0;
        QStringList vus;
        plateforme::sans_fichier_anonyme() = sans_fichier_anonyme;
        plateforme::avant_verrou_temporaire() = [&] {
            ++appels;
            vus = QDir(m_dossier.path()).entryList({QStringLiteral(".cm1.qtx.pyxtmp.*")}, QDir::Files | QDir::Hidden);
            core::supprimer_sauvegardes_interrompues();
        };
        const BilanImport bilan = importer_noms({nouveau.nom});
        plateforme::avant_verrou_temporaire() = nullptr;
        plateforme::sans_fichier_anonyme() = false;
        QCOMPARE(appels, 1);
        QCOMPARE(vus.size(), temporaires_nommes);
        QVERIFY(!bilan.echec);
        QCOMPARE(bilan.ajoutes, 1);
        QCOMPARE(d.journal, QStringList());
        QCOMPARE(essai::lire(chemin("cm1.qtx")), avant + core::fiche_vers_octets(nouveau));
        QVERIFY(QDir(m_dossier.path()).entryList({QStringLiteral(".cm1.qtx.pyxtmp.*")}, QDir::Files | QDir::Hidden).isEmpty());
    }

    // The group file cannot take the names (full disk, gone, protected): one
    // message with the cause, no name added, no part of a record written,
    // the list left as it was and a deleted group not brought back.
    void importer_sans_ecriture_possible_data()
    {
        QTest::addColumn<QString>("obstacle");
        QTest::addColumn<QString>("message");
        QTest::newRow("disque plein")
            << "plein" << "boite:Impossible d'écrire dans le fichier du groupe : cm1.qtx (erreur=61 : disque plein).";
        QTest::newRow("groupe supprimé ailleurs") << "supprime" << "boite:" + core::message_groupe_disparu("cm1.qtx");
        QTest::newRow("dossier protégé en écriture")
            << "protege"
            << "boite:Impossible d'ouvrir le fichier du groupe : cm1.qtx (erreur=70 : dossier ou fichier protégé en "
               "écriture).";
    }
    void importer_sans_ecriture_possible()
    {
        QFETCH(QString, obstacle);
        QFETCH(QString, message);
        essai::ecrire(chemin("liste.txt"), "Anna\r\nBruno\r\nChlo\xE9\r\n");
        choisir_liste_eleves() = [this](QWidget *) { return chemin("liste.txt"); };
        if (obstacle == "supprime")
            QVERIFY(QFile::remove(chemin("cm1.qtx")));
        const QByteArray avant = essai::lire(chemin("cm1.qtx"));
        DialoguesFactices d;
        changer_eleve w;
        w.remplir({QStringLiteral("avant")});
        {
            std::optional<essai::PlaceLimitee> place;
            std::optional<essai::DossierProtege> dossier;
            if (obstacle == "plein")
                place.emplace(2 * core::TAILLE_FICHE + 10);
            if (obstacle == "protege") {
                dossier.emplace(m_dossier.path());
                if (!dossier->actif())
                    QSKIP("writes cannot be refused to this test here");
            }
            w.importer();
        }
        QCOMPARE(d.journal, (QStringList{"boite:" + core::etat().txt_attention_vous_pouvez_importer, message}));
        QCOMPARE(QFile::exists(chemin("cm1.qtx")), obstacle != "supprime");
        QCOMPARE(essai::lire(chemin("cm1.qtx")), avant);
        QCOMPARE(noms_liste(w), QStringList{"avant"});
    }

    // Adding into a group deleted on another machine: the user is told, the
    // group is not brought back.
    void ajouter_dans_un_groupe_supprime()
    {
        QVERIFY(QFile::remove(chemin("cm1.qtx")));
        DialoguesFactices d;
        d.saisies << "Léa";
        changer_eleve w;
        w.ajouter();
        QCOMPARE(d.journal.last(), "boite:" + core::message_groupe_disparu("cm1.qtx"));
        QVERIFY(!QFile::exists(chemin("cm1.qtx")));
    }

    void importer_refuse_data()
    {
        QTest::addColumn<QByteArray>("octets");
        QTest::addColumn<QString>("message");
        QTest::newRow("pas du texte") << QByteArray("Jules\0\x01\x02\nLou\n", 12) << "message:Ce fichier n'est pas une liste";
        QTest::newRow("trop grand") << QByteArray(1024 * 1024 + 1, 'a') << "message:Ce fichier est trop grand";
    }
    void importer_refuse()
    {
        // A file chosen by mistake adds nobody and says why.
        QFETCH(QByteArray, octets);
        QFETCH(QString, message);
        DialoguesFactices d;
        essai::ecrire(chemin("mauvais.txt"), octets);
        choisir_liste_eleves() = [this](QWidget *) { return chemin("mauvais.txt"); };
        const QByteArray avant = essai::lire(chemin("cm1.qtx"));
        changer_eleve w;
        w.importer();
        QCOMPARE(essai::lire(chemin("cm1.qtx")), avant);
        QCOMPARE(d.journal.size(), 2);
        QVERIFY2(d.journal.last().startsWith(message), qPrintable(d.journal.last()));
    }

    void importer_annule()
    {
        DialoguesFactices d;
        const QByteArray avant = essai::lire(chemin("cm1.qtx"));
        changer_eleve w;
        w.importer();
        QCOMPARE(d.journal.size(), 1);
        QCOMPARE(essai::lire(chemin("cm1.qtx")), avant);
    }

    void supprimer_data()
    {
        QTest::addColumn<QString>("nom");
        QTest::addColumn<QString>("mot_de_passe");
        QTest::addColumn<int>("reponse");
        QTest::addColumn<bool>("tenu_ailleurs");
        QTest::addColumn<QStringList>("reste");
        QTest::addColumn<QString>("dernier");

        const QStringList tous = {core::nom_stocke("Zoé"), "<libre>", core::nom_stocke("Paul")};
        const QString question = "oui_non:Voulez-vous vraiment supprimer les résultats de:\n\r" + core::nom_stocke("Paul") + "?";
        QTest::newRow("supprime") << "Paul" << "ecole" << 1 << false << QStringList({core::nom_stocke("Zoé")}) << question;
        QTest::newRow("non") << "Paul" << "ecole" << 0 << false << tous << question;
        QTest::newRow("mauvais mot de passe") << "Paul" << "faux" << 1 << false << tous
                                              << "message:Mot de passe incorrect!";
        QTest::newRow("au travail ailleurs") << "Paul" << "ecole" << 1 << true << tous
                                             << "boite:\rCet élève est entrain de travailler! ";
        QTest::newRow("aucun nom") << "" << "ecole" << 1 << false << tous << "";
    }
    void supprimer()
    {
        QFETCH(QString, nom);
        QFETCH(QString, mot_de_passe);
        QFETCH(int, reponse);
        QFETCH(bool, tenu_ailleurs);
        QFETCH(QStringList, reste);
        QFETCH(QString, dernier);
        DialoguesFactices d;
        d.mots_de_passe << mot_de_passe;
        d.reponses_oui_non << reponse;
        const QString drapeau = core::chemin_drapeau(nom, "cm1.qtx");
        int fd = -1;
        if (tenu_ailleurs) {
            // Another holder: an open file description of its own with record 2 locked.
            essai::ecrire(drapeau, core::enregistrement_drapeau() + core::enregistrement_drapeau());
            fd = ::open(QFile::encodeName(drapeau).constData(), O_RDWR);
            QVERIFY(fd >= 0);
            QVERIFY(plateforme::verrouiller_plage(fd, 20, 20));
        }
        changer_eleve w;
        w.relire_liste();
        w.Etiquette2->setText(nom.isEmpty() ? QString() : core::nom_stocke(nom));
        w.supprimer();
        if (fd >= 0)
            ::close(fd);
        QCOMPARE(noms_fichier(), reste);
        QCOMPARE(d.journal.isEmpty() ? QString() : d.journal.last(), dernier);
        // The test claims no flag: none is held, none was created.
        QVERIFY(core::drapeau_tenu().isEmpty());
        QCOMPARE(QFile::exists(drapeau), tenu_ailleurs);
        QCOMPARE(int(core::etat().sauter_drapeau), 0);
        if (reste.size() == 1) {
            QCOMPARE(noms_liste(w), reste);
            QCOMPARE(w.nenr->text(), QStringLiteral("1"));
            QVERIFY(w.Etiquette2->text().isEmpty());
        }
    }

    void supprimer_le_dernier()
    {
        DialoguesFactices d;
        d.mots_de_passe << "ecole" << "ecole";
        int menus = 0;
        core::fenetres().actualiser_menus_eleve = [&] { ++menus; };
        changer_eleve w;
        for (const char *n : {"Zoé", "Paul"}) {
            w.Etiquette2->setText(core::nom_stocke(n));
            w.supprimer();
        }
        QCOMPARE(essai::lire(chemin("cm1.qtx")).size(), 0);
        QCOMPARE(w.listenoms->count(), 0);
        QCOMPARE(w.nenr->text(), QStringLiteral("0"));
        QCOMPARE(core::etat().eleve_courant, QStringLiteral("nouveau"));
        QCOMPARE(menus, 1);
    }

    void imprimer_liste()
    {
        DialoguesFactices d;
        d.mots_de_passe << "faux" << "ecole";
        changer_eleve w;
        w.relire_liste();
        w.imprimer_liste();
        QVERIFY(!QFile::exists(chemin("liste.pdf")));
        w.imprimer_liste();
        QVERIFY(QFile::exists(chemin("liste.pdf")));
        plateforme::Imprimante &imp = plateforme::imprimante();
        const QVector<plateforme::PieceImprimee> &j = imp.journal();
        QCOMPARE(j.size(), 5);
        const QString regle(qRound(imp.largeur_imprimable()), u'_');
        QCOMPARE(j[0].texte, regle);
        QCOMPARE(j[0].ligne, 1.0);
        QCOMPARE(j[1].texte, QStringLiteral("Elèves du groupe cm1.qtx> avec leur code"));
        QCOMPARE(j[1].taille, 8.0);
        QVERIFY(j[1].ligne > j[0].ligne + 1); // an empty line between
        QCOMPARE(j[2].texte, regle);
        QCOMPARE(j[2].taille, 12.0);
        // From row 6, in list order, every line with the pupil's code.
        QCOMPARE(j[3].ligne, 6.0);
        QCOMPARE(j[3].texte, ligne_code_eleve("Paul", "cm1.qtx"));
        QCOMPARE(j[4].texte, ligne_code_eleve("Zoé", "cm1.qtx"));
        for (int i = 0; i < 5; ++i)
            QCOMPARE(j[i].colonne, 0.0);
    }

    // The list as the teacher reads it, printed with the window's button
    // after another print left a proportional face: rule, title and rule on
    // rows of their own, no row crossing another, and the codes in one
    // column however wide the letters of the names are.
    void impression_lue()
    {
        if (!pdf_lu::outil_disponible())
            QSKIP("pdftotext is not installed: the printed page cannot be read");
        QVERIFY(essai::laisser_police_proportionnelle(chemin("texte.pdf")));
        plateforme::remplacer_cible_impression(chemin("liste.pdf"));
        const QByteArray octets = essai::octets_groupe({eleve("Wwwwwwww Mmmmmmm"), eleve("il lit"), eleve("Éloïse Martin")});
        essai::ecrire(chemin("cm1.qtx"), essai::lire(chemin("cm1.qtx")) + octets);

        DialoguesFactices d;
        d.mots_de_passe << mot_de_passe_bon();
        changer_eleve w;
        w.relire_liste();
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QTest::mouseClick(w.imprimliste, Qt::LeftButton);

        const QList<pdf_lu::Ligne> lignes = pdf_lu::lignes(pdf_lu::mots(chemin("liste.pdf")), 1);
        QStringList textes;
        for (const pdf_lu::Ligne &l : lignes)
            textes << l.texte();
        QCOMPARE(textes.size(), 3 + 5);
        QVERIFY(textes[0].startsWith(QStringLiteral("_____")));
        QCOMPARE(textes[1], QStringLiteral("Elèves du groupe cm1.qtx> avec leur code"));
        QVERIFY(textes[2].startsWith(QStringLiteral("_____")));
        const QStringList noms{"Éloïse Martin", "il lit", "Paul", "Wwwwwwww Mmmmmmm", "Zoé"};
        for (int i = 0; i < noms.size(); ++i) {
            const QString code = QString::number(core::code_eleve(core::nom_stocke(noms[i]), "cm1.qtx"));
            QCOMPARE(textes[3 + i], noms[i] + " ( " + code + " )");
        }

        // Rows 1, 3 and 4, then the list from row 6: a row of 12 points is
        // the least distance between two lines.
        for (int i = 1; i < lignes.size(); ++i)
            QVERIFY2(lignes[i].haut - lignes[i - 1].haut > 11.5,
                     qPrintable(QStringLiteral("« %1 » à %2 points de « %3 »")
                                    .arg(textes[i]).arg(lignes[i].haut - lignes[i - 1].haut).arg(textes[i - 1])));
        QVERIFY(lignes[3].haut - lignes[2].haut > 23.5);

        // "(" and the code 21 and 23 characters of a fixed-pitch face (0.6
        // of the size a character) after the name, on every row.
        const double caractere = 0.6 * 12;
        for (int i = 3; i < lignes.size(); ++i) {
            const QList<pdf_lu::Mot> &m = lignes[i].mots;
            const int n = m.size();
            QVERIFY(qAbs(m.first().gauche - 18) < 1);
            QVERIFY2(qAbs(m[n - 3].gauche - (m.first().gauche + 21 * caractere)) < 0.5, qPrintable(textes[i]));
            QVERIFY2(qAbs(m[n - 2].gauche - (m.first().gauche + 23 * caractere)) < 0.5, qPrintable(textes[i]));
        }
    }

    void liste_longue_sur_deux_pages()
    {
        QStringList noms;
        for (int i = 0; i < 80; ++i)
            noms << core::nom_stocke(QStringLiteral("Eleve %1").arg(i, 2, 10, QChar(u'0')));
        QVERIFY(imprimer_liste_eleves(noms, "cm1.qtx"));
        plateforme::Imprimante &imp = plateforme::imprimante();
        QCOMPARE(imp.pages(), 2);
        for (const plateforme::PieceImprimee &p : imp.journal())
            QVERIFY(p.ligne + 1 <= imp.hauteur_imprimable() + 0.01);
        QCOMPARE(imp.journal().last().texte, ligne_code_eleve(noms.last(), "cm1.qtx"));
    }
};

QTEST_MAIN(TstGestionEleves)
#include "tst_gestion_eleves.moc"
