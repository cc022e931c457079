// The main window: its load with and without a command line, the text
// commands and the menu states they leave, the keys, the exercise menus and
// toolbar, the tutor and instruction timers, the text print and the exit.
#include "core/dialogues.h"
#include "core/etat.h"
#include "core/fenetres.h"
#include "core/fichier_groupe.h"
#include "core/inscriptions.h"
#include "core/resultats.h"
#include "core/sortie.h"
#include "dialogue_imprime.h"
#include "dialogues_factices.h"
#include "ecritures_refusees.h"
#include "fichiers_essai.h"
#include "main_window/feuille1.h"
#include "platform/aide.h"
#include "platform/cp1252.h"
#include "platform/dossiers.h"
#include "platform/fichiers_texte.h"
#include "platform/imprimante.h"
#include "pdf_lu.h"
#include "platform/boite_message.h"
#include "pupils/changer_eleve.h"

#include <QAction>
#include <QClipboard>
#include <QDialog>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <optional>

namespace {

// Three sentences ending in full stops. It is the default intro.txt and the command-line text, and
// the view is compared against it to prove that keys typed nothing.
const QString texte_court = QStringLiteral(
    "Le petit chat dort au soleil. Il r\u00eave d'une souris grise qui court dans le jardin. "
    "Puis il se r\u00e9veille et part jouer.");

// Starts from "Le chat dort." (13 characters) and adds " Il joue." (9 characters) until the length
// is reached, then cuts to that length and forces a final full stop. For example, phrases(20)
// builds 22 characters, cuts them to "Le chat dort. Il jou" and turns the last letter into "." to
// give "Le chat dort. Il jo.". phrases(20).left(13) is exactly the one sentence "Le chat dort.".
QString phrases(int longueur)
{
    // A text of exactly `longueur` characters, with sentences.
    QString t = QStringLiteral("Le chat dort.");
    while (t.size() < longueur)
        t += QStringLiteral(" Il joue.");
    t = t.left(longueur);
    if (!t.endsWith(QLatin1Char('.')))
        t[t.size() - 1] = QLatin1Char('.');
    return t;
}

} // namespace

// Each test writes its own files into a temporary program folder emptied by init. Exercise windows
// are replaced by stubs that record their numbers, and message dialogs are replaced by
// DialoguesFactices, whose journal keeps a line per message.
class TestFeuille1 : public QObject
{
    Q_OBJECT
    QTemporaryDir m_programme;
    QTemporaryDir m_donnees;
    // Exercise numbers in the order their stubs were called; init installs the stubs for 1 to 16.
    QList<int> m_ouverts;
    // One entry per help call, written as the number, with " couleur" appended when colour was
    // asked.
    QStringList m_aides;

    QString chemin(const QString &nom) const { return m_programme.path() + QLatin1Char('/') + nom; }

    // Writes the text encoded as cp1252 and truncates any earlier file, so a file can be rewritten
    // within one test.
    void ecrire(const QString &nom, const QString &texte)
    {
        QFile f(chemin(nom));
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(plateforme::vers_cp1252(texte));
    }

    // The entry of a design name, for the tables of names below.
    static principale::Menu menu_nomme(const QString &nom)
    {
        for (const principale::EntreeMenu &x : principale::entrees_menus())
            if (QString::fromUtf8(x.nom) == nom)
                return x.menu;
        qFatal("no menu entry %s", qPrintable(nom));
    }
    // Looks an entry up by its design name and reports whether its action is enabled.
    bool actif(Feuille1 &w, const char *nom) { return w.action(menu_nomme(QString::fromUtf8(nom)))->isEnabled(); }

    // A window loaded on the program folder, its seams scripted.
    Feuille1 *fenetre(const QStringList &arguments = {})
    {
        auto *w = new Feuille1(arguments);
        w->montrer_aide = [this](int numero, bool couleur) {
            m_aides << QStringLiteral("%1%2").arg(numero).arg(couleur ? QStringLiteral(" couleur") : QString());
        };
        w->charger();
        // What the start-up sequence does after the load.
        if (core::etat().modification_libre == 0)
            w->modifier()->setEnabled(false);
        return w;
    }

private slots:
    void initTestCase()
    {
        plateforme::remplacer_dossier_executable(m_programme.path());
        plateforme::remplacer_dossier_donnees(m_donnees.path());
        core::textes_interface(core::etat());
    }

    void init()
    {
        core::reinitialiser_etat();
        core::Etat &e = core::etat();
        core::textes_interface(e);
        e.dossier_programme = m_programme.path() + QLatin1Char('/');
        e.police_ecran = QStringLiteral("Arial");
        e.facteur_echelle = 1;
        e.modification_libre = 1;
        e.modification_protegee = 0;
        // Removes every file left in the program folder, such as sauve.txt or neuf.txt, so an
        // existence check cannot pass on an earlier test's file.
        for (const QString &n : QDir(m_programme.path()).entryList(QDir::Files))
            QFile::remove(chemin(n));
        ecrire(QStringLiteral("intro.txt"), texte_court);
        // The default group, as the prepare step leaves it.
        ecrire(QStringLiteral("inconnue.qtx"), QString());
        m_ouverts.clear();
        m_aides.clear();
        core::Fenetres &f = core::fenetres();
        f = core::Fenetres();
        // Each exercise from 1 to 16 is registered with a stub that records its number. This
        // enables all the exercise entries and makes any launch visible in m_ouverts.
        for (int n = 1; n <= 16; ++n)
            f.exercices[n] = [this, n] { m_ouverts << n; };
        // The main window is registered after the reset, because the reset removes every
        // registration.
        inscriptions::fenetre_principale();
    }

    void cleanup()
    {
        // Deletes a main window the test left alive.
        if (Feuille1 *w = Feuille1::instance())
            delete w;
    }

    // ---- the load ----

    void chargement_data()
    {
        QTest::addColumn<QString>("intro");      // "" : no intro.txt
        QTest::addColumn<QString>("argument");   // the command line
        QTest::addColumn<bool>("texte_visible");
        QTest::addColumn<bool>("barre_visible");
        QTest::addColumn<QStringList>("actives");
        QTest::addColumn<QStringList>("inactives");
        QTest::addColumn<QString>("message");
        // The entries expected to be enabled when intro.txt loads with sentences. enregistrer,
        // edition and progression stay disabled, as the row below lists.
        const QStringList texte = {"exo", "eleve", "groupe", "imprimer", "imp_exo", "modifier", "bib", "open",
                                   "nouveau", "infos", "file", "tuteur", "aide", "about"};
        // Without a usable text only the file-level entries stay enabled; everything that needs a
        // text is listed in sans_texte.
        const QStringList sans_texte_act = {"bib", "open", "nouveau", "infos", "file"};
        const QStringList sans_texte = {"exo", "eleve", "groupe", "imprimer", "imp_exo", "enregistrer", "edition"};
        const core::Etat &e = core::etat();
        QTest::newRow("intro.txt") << texte_court << QString() << true << true << texte
                                   << QStringList{"enregistrer", "edition", "progression"} << QString();
        QTest::newRow("sans intro.txt") << QString() << QString() << false << false << sans_texte_act << sans_texte
                                        << QString();
        QTest::newRow("intro.txt sans ponctuation")
            << QStringLiteral("Un texte sans aucune marque de fin de phrase mais assez long pour passer la taille "
                              "minimale des textes lus")
            << QString() << false << false << sans_texte_act << sans_texte << e.txt_la_ponctuation_de_ce_texte;
        // A text given on the command line disables the entries that would replace it or print it
        // (bib, open, modifier, nouveau, infos, imprimer), while the exercise entries stay
        // enabled.
        QTest::newRow("ligne de commande") << QString() << QStringLiteral("cmd.txt") << true << true
                                           << QStringList{"exo", "eleve", "groupe", "imp_exo", "file"}
                                           << QStringList{"bib", "open", "modifier", "nouveau", "infos", "imprimer"}
                                           << QString();
        // A command-line text without sentence marks hides the text but still shows the toolbar,
        // unlike the same case for intro.txt.
        QTest::newRow("ligne de commande sans ponctuation")
            << QString() << QStringLiteral("sans.txt") << false << true << sans_texte_act << sans_texte
            << e.txt_la_ponctuation_de_ce_texte;
    }
    void chargement()
    {
        QFETCH(QString, intro);
        QFETCH(QString, argument);
        QFETCH(bool, texte_visible);
        QFETCH(bool, barre_visible);
        QFETCH(QStringList, actives);
        QFETCH(QStringList, inactives);
        QFETCH(QString, message);
        // intro.txt from init is removed first, so a row with an empty intro really loads without
        // one. cmd.txt and sans.txt are written on every row and read only when they are named on
        // the command line.
        QFile::remove(chemin(QStringLiteral("intro.txt")));
        if (!intro.isEmpty())
            ecrire(QStringLiteral("intro.txt"), intro);
        ecrire(QStringLiteral("cmd.txt"), texte_court);
        ecrire(QStringLiteral("sans.txt"), QStringLiteral("Pas une seule marque de fin dans ce texte qui reste "
                                                          "pourtant assez long pour la taille minimale voulue"));
        DialoguesFactices d;
        // The argument is passed as a full path into the program folder.
        const QStringList args = argument.isEmpty() ? QStringList() : QStringList{chemin(argument)};
        std::unique_ptr<Feuille1> w(fenetre(args));
        // isHidden is used because the window is never shown, so isVisible would be false for
        // every widget.
        QCOMPARE(!w->Texte1()->isHidden(), texte_visible);
        QCOMPARE(!w->Image1()->isHidden(), barre_visible);
        for (const QString &n : actives)
            QVERIFY2(actif(*w, n.toLatin1()), qPrintable(n));
        for (const QString &n : inactives)
            QVERIFY2(!actif(*w, n.toLatin1()), qPrintable(n));
        QStringList attendu;
        if (!message.isEmpty())
            attendu << QStringLiteral("message:") + message;
        // Only the punctuation rows expect a message, and then exactly one.
        QCOMPARE(d.journal, attendu);
        const core::Etat &e = core::etat();
        QCOMPARE(e.eleve_courant, e.txt_nouveau);
        QCOMPARE(w->action(principale::Menu::eleve)->text(), QStringLiteral("El\u00e8ve:nouveau"));
        QCOMPARE(w->action(principale::Menu::groupe)->text(), QStringLiteral("Groupe: inconnue.qtx"));
        // The load leaves the tutor entry checked, Minuterie1 stopped with a 500 ms interval,
        // Timer1 at 600 ms, and key preview on.
        QVERIFY(w->action(principale::Menu::tuteur)->isChecked());
        QVERIFY(!w->Minuterie1()->isActive());
        QCOMPARE(w->Minuterie1()->interval(), 500);
        QCOMPARE(w->Timer1()->interval(), 600);
        QVERIFY(w->apercu_touches());
        if (texte_visible)
            QCOMPARE(e.nom_texte_courant, args.isEmpty() ? QStringLiteral("intro.txt") : args.first());
    }

    // The default group deleted on another machine: the load does not make
    // it again; it opens the program's own group, made empty when it is
    // missing as a prepared folder has it, and says once which default group
    // is gone and where another is chosen; defaut.dat stays as it was. The
    // program's own group, missing while it is the default, is made empty
    // without a word. Either way the pupil list says nothing more, and a new
    // pupil's results are saved at once. In a folder protected against
    // writing, the group that cannot be made is said with its cause, once.
    void groupe_par_defaut_supprime_ailleurs_data()
    {
        QTest::addColumn<QString>("defaut");  // the group defaut.dat names
        QTest::addColumn<bool>("inconnue");   // inconnue.qtx there, with one pupil
        QTest::addColumn<bool>("ailleurs");   // inconnue.qtx, with one pupil, made by another machine
                                              // between this start's check and its own make
        QTest::addColumn<bool>("protege");    // the program folder protected against writing
        QTest::addColumn<QStringList>("messages");
        // Each expected message is a prefix: the journal line must start with it, so the error
        // cause that follows can vary.
        const QString dit = "boite:" + core::message_groupe_defaut_disparu(QStringLiteral("cm1.qtx"));
        QTest::newRow("défaut supprimé, inconnue.qtx là") << "cm1.qtx" << true << false << false << QStringList{dit};
        QTest::newRow("défaut supprimé, inconnue.qtx absent")
            << "cm1.qtx" << false << false << false << QStringList{dit};
        QTest::newRow("défaut supprimé, inconnue.qtx fait ailleurs au même moment")
            << "cm1.qtx" << false << true << false << QStringList{dit};
        QTest::newRow("défaut inconnue.qtx absent") << "inconnue.qtx" << false << false << false << QStringList();
        QTest::newRow("défaut inconnue.qtx absent, fait ailleurs au même moment")
            << "inconnue.qtx" << false << true << false << QStringList();
        QTest::newRow("défaut inconnue.qtx absent, dossier protégé")
            << "inconnue.qtx" << false << false << true
            << QStringList{QStringLiteral("boite:Impossible de créer le fichier du groupe : inconnue.qtx (erreur=70 : ")};
    }
    void groupe_par_defaut_supprime_ailleurs()
    {
        QFETCH(QString, defaut);
        QFETCH(bool, inconnue);
        QFETCH(bool, ailleurs);
        QFETCH(bool, protege);
        QFETCH(QStringList, messages);
        core::Etat &e = core::etat();
        // The group name followed by CR LF. It is compared byte for byte at the end to show that
        // defaut.dat was left unchanged.
        const QByteArray defaut_dat = defaut.toLatin1() + "\r\n";
        essai::ecrire(chemin(QStringLiteral("defaut.dat")), defaut_dat);
        const QString groupe = chemin(QStringLiteral("inconnue.qtx"));
        // Removes the empty inconnue.qtx written by init; the check fails if it was not there.
        QVERIFY(QFile::remove(groupe));
        core::FicheEleve paul;
        paul.nom = core::nom_stocke(QStringLiteral("Paul"));
        // On the inconnue rows the group already holds one record, Paul's.
        if (inconnue)
            essai::ecrire(groupe, core::fiche_vers_octets(paul));
        // The other machine's file appears at the last moment before this
        // start's own file would take the name.
        int faits_ailleurs = 0;
        // The hook runs just before the platform puts a file in place. It writes Paul's record
        // under inconnue.qtx only when that name is still free, and counts how often it did so;
        // the count must be exactly 1.
        if (ailleurs)
            plateforme::avant_mise_en_place() = [&](const QString &cible, const QByteArray &) {
                if (QFileInfo(cible).fileName() == QLatin1String("inconnue.qtx") && !QFile::exists(groupe)) {
                    essai::ecrire(groupe, core::fiche_vers_octets(paul));
                    ++faits_ailleurs;
                }
            };
        const bool present = inconnue || ailleurs;
        // A count of 9 that no group here holds, so the checks below prove the load recounted the
        // pupils to 1 or 0.
        e.nombre_eleves = 9;

        DialoguesFactices d;
        std::unique_ptr<Feuille1> w;
        {
            QFile dossier(m_programme.path());
            const QFileDevice::Permissions droits = dossier.permissions();
            std::optional<essai::DroitsOrdinaires> ordinaires;
            // All write permissions on the program folder are removed, so any file the load tries
            // to make there fails.
            if (protege) {
                QVERIFY(dossier.setPermissions(droits & ~(QFileDevice::WriteOwner | QFileDevice::WriteUser
                                                          | QFileDevice::WriteGroup | QFileDevice::WriteOther)));
                ordinaires.emplace();
            }
            w.reset(fenetre());
            // The hook is cleared and the permissions are restored right after the load, so the
            // rest of the test, and the removal of the temporary folder, can write again.
            plateforme::avant_mise_en_place() = nullptr;
            ordinaires.reset();
            QVERIFY(dossier.setPermissions(droits));
        }
        QCOMPARE(faits_ailleurs, ailleurs ? 1 : 0);
        QCOMPARE(d.journal.size(), messages.size());
        for (int i = 0; i < messages.size(); ++i)
            QVERIFY2(d.journal.at(i).startsWith(messages.at(i)), qPrintable(d.journal.at(i)));
        QCOMPARE(e.groupe_courant, QStringLiteral("inconnue.qtx"));
        QCOMPARE(w->action(principale::Menu::groupe)->text(), QStringLiteral("Groupe: inconnue.qtx"));
        QCOMPARE(e.nombre_eleves, int16_t(present ? 1 : 0));
        // In a protected folder no group file may appear, and the save part below cannot run, so
        // the test ends here.
        if (protege) {
            QVERIFY(!QFile::exists(groupe));
            return;
        }
        // A snapshot of the journal, used to show that listing the group's names adds no message.
        const QStringList dit = d.journal;
        QCOMPARE(essai::lire(groupe), present ? core::fiche_vers_octets(paul) : QByteArray());
        QVERIFY(!QFile::exists(chemin(QStringLiteral("cm1.qtx"))));
        QCOMPARE(essai::lire(chemin(QStringLiteral("defaut.dat"))), defaut_dat);
        core::ListeTextes noms;
        QVERIFY(eleves_groupes::noms_du_groupe(noms));
        QCOMPARE(noms.size(), present ? 1 : 0);
        QCOMPARE(d.journal, dit);

        // A result is pending and the pupil's name is queued as the answer to the name prompt, so
        // the save adds a new record for Zoé.
        e.resultats_en_attente = 1;
        e.fiche_eleve.vitesse = 4321;
        d.saisies.enqueue(QStringLiteral("Zoé"));
        QVERIFY(core::enregistrer_resultats());
        QCOMPARE(d.journal.last(), QStringLiteral("message:Tes résultats sont enregistrés!"));
        // Every record: the other machine's pupil kept, then the new one.
        const QByteArray octets = essai::lire(groupe);
        // With Paul present the file holds two records and Paul's comes first; otherwise Zoé's
        // record is the only one.
        QCOMPARE(octets.size(), (present ? 2 : 1) * core::TAILLE_FICHE);
        if (present)
            QCOMPARE(octets.left(core::TAILLE_FICHE), core::fiche_vers_octets(paul));
        const core::FicheEleve zoe = core::fiche_depuis_octets(octets.right(core::TAILLE_FICHE));
        QCOMPARE(zoe.nom, core::nom_stocke(QStringLiteral("Zoé")));
        QCOMPARE(zoe.vitesse, 4321);
    }

    // A bare name on the command line is a file of the current folder, not of
    // the program folder; the name stays as it was given.
    void ligne_de_commande_relative_au_dossier_courant()
    {
        QTemporaryDir courant;
        // The current folder is switched only while the window loads, and restored right after.
        const QString ancien = QDir::currentPath();
        QVERIFY(QDir::setCurrent(courant.path()));
        QFile f(courant.path() + QStringLiteral("/ma_lecture.txt"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(plateforme::vers_cp1252(texte_court));
        f.close();
        // A different text under the same name in the program folder, so reading the wrong file
        // would show phrases(300) instead of texte_court.
        ecrire(QStringLiteral("ma_lecture.txt"), phrases(300)); // a namesake in the program folder
        DialoguesFactices d;
        std::unique_ptr<Feuille1> w(fenetre({QStringLiteral("ma_lecture.txt")}));
        QDir::setCurrent(ancien);
        QCOMPARE(d.journal, QStringList());
        QCOMPARE(w->Texte1()->toPlainText(), texte_court);
        QCOMPARE(core::etat().nom_texte_courant, QStringLiteral("ma_lecture.txt"));
        // Like any command-line text, this one disables opening another.
        QVERIFY(!actif(*w, "open"));
    }

    void chemin_introuvable_en_ligne_de_commande()
    {
        DialoguesFactices d;
        // A missing file gives one message naming the file open and leaves the text hidden. open
        // stays enabled so another text can be chosen.
        std::unique_ptr<Feuille1> w(fenetre({chemin(QStringLiteral("absent.txt"))}));
        QCOMPARE(d.journal.size(), 1);
        QVERIFY(d.journal.first().contains(QStringLiteral("ouverture de fichier")));
        QVERIFY(w->Texte1()->isHidden());
        QVERIFY(actif(*w, "open"));
    }

    void nombre_eleves_du_groupe()
    {
        QFile g(chemin(QStringLiteral("inconnue.qtx")));
        QVERIFY(g.open(QIODevice::WriteOnly));
        // A group file of 460 zero bytes must give a count of exactly 5 pupils.
        g.write(QByteArray(460, '\0'));
        g.close();
        DialoguesFactices d;
        std::unique_ptr<Feuille1> w(fenetre());
        QCOMPARE(core::etat().nombre_eleves, int16_t(5));
    }

    void taille_du_texte_data()
    {
        QTest::addColumn<int>("longueur");
        QTest::addColumn<double>("points");
        // Texts below 600 characters use 14 points and longer ones use 12 points. With a scale of
        // 1.5, 599 characters give 21 points and 600 give 18.
        QTest::newRow("599") << 599 << 14.0;
        QTest::newRow("600") << 600 << 12.0;
    }
    void taille_du_texte()
    {
        QFETCH(int, longueur);
        QFETCH(double, points);
        core::etat().facteur_echelle = 1.5;
        ecrire(QStringLiteral("intro.txt"), phrases(longueur));
        DialoguesFactices d;
        std::unique_ptr<Feuille1> w(fenetre());
        // The font size is the design size multiplied by facteur_echelle, and the family comes
        // from police_ecran set in init.
        QCOMPARE(w->Texte1()->font().pointSizeF(), points * 1.5);
        QCOMPARE(w->Texte1()->font().family(), QStringLiteral("Arial"));
        // The text view at its design place, scaled.
        QCOMPARE(w->Texte1()->geometry(),
                 QRect(core::px(80, 1.5), core::px(5, 1.5), core::px(9635, 1.5), core::px(7215, 1.5)));
        QCOMPARE(w->Image1()->height(), core::px(660, 1.5));
        QCOMPARE(w->bouton(17)->geometry(),
                 QRect(core::px(9405, 1.5), core::px(30, 1.5), core::px(495, 1.5), core::px(555, 1.5)));
    }

    // ---- text commands and menu states ----

    void etats_des_menus_data()
    {
        QTest::addColumn<QString>("commande");
        QTest::addColumn<int>("protegee");
        QTest::addColumn<QStringList>("actives");
        QTest::addColumn<QStringList>("inactives");
        QTest::addColumn<bool>("barre");
        QTest::addColumn<bool>("apercu");
        // After nouveau these four entries are disabled in both protection modes, since no
        // exercise or pupil change may run on a blank text.
        const QStringList saisie_off = {"modifier", "exo", "eleve", "groupe"};
        for (int p : {0, 1}) {
            const QString suffixe = p ? QStringLiteral(" protege") : QStringLiteral(" libre");
            QTest::addRow("nouveau%s", qPrintable(suffixe))
                << "nouveau" << p << QStringList{"enregistrer", "edition", "open", "nouveau", "bib"} << saisie_off
                << false << false;
            const QStringList lecture = {"exo", "eleve", "groupe", "imp_exo", "bib"};
            QStringList lecture_act = lecture, lecture_inact = {"enregistrer", "edition"};
            (p ? lecture_inact : lecture_act) << "modifier";
            QTest::addRow("ouvrir%s", qPrintable(suffixe)) << "ouvrir" << p << (lecture_act + QStringList{"imprimer"})
                                                          << lecture_inact << true << true;
            QTest::addRow("bibliotheque%s", qPrintable(suffixe))
                << "bibliotheque" << p << (lecture_act + QStringList{"imprimer"}) << lecture_inact << true << true;
            QTest::addRow("nouveau puis enregistrer%s", qPrintable(suffixe))
                << "enregistrer" << p << lecture_act << lecture_inact << true << true;
        }
        // The modifier row runs only in free mode, because under protection the entry is disabled
        // and cannot be used.
        QTest::newRow("modifier") << "modifier" << 0 << QStringList{"enregistrer", "edition", "open", "nouveau"}
                                  << QStringList{"modifier", "exo", "eleve", "groupe", "bib"} << false << false;
    }
    void etats_des_menus()
    {
        QFETCH(QString, commande);
        QFETCH(int, protegee);
        QFETCH(QStringList, actives);
        QFETCH(QStringList, inactives);
        QFETCH(bool, barre);
        QFETCH(bool, apercu);
        core::Etat &e = core::etat();
        // Protection and free modification are always set opposite to each other. fenetre()
        // disables modifier when modification_libre is 0.
        e.modification_protegee = static_cast<int16_t>(protegee);
        e.modification_libre = static_cast<int16_t>(1 - protegee);
        ecrire(QStringLiteral("autre.txt"), phrases(300));
        DialoguesFactices d;
        std::unique_ptr<Feuille1> w(fenetre());
        QCOMPARE(actif(*w, "modifier"), protegee == 0);
        // The file dialogs are replaced: the open chooser returns a full path, while the library
        // chooser returns a bare name, as its callers expect.
        w->choisir_fichier = [this](bool) { return chemin(QStringLiteral("autre.txt")); };
        w->choisir_bibliotheque = [] { return QStringLiteral("autre.txt"); };
        if (commande == QLatin1String("nouveau"))
            w->nouveau();
        else if (commande == QLatin1String("modifier"))
            w->modifier_texte();
        else if (commande == QLatin1String("ouvrir"))
            w->ouvrir();
        else if (commande == QLatin1String("bibliotheque"))
            w->bibliotheque();
        else {
            // The save case starts a new text, types 200 characters, and saves them as neuf.txt.
            // The file must exist and its name must become the current text name.
            w->nouveau();
            w->Texte1()->setPlainText(phrases(200));
            w->choisir_fichier = [this](bool) { return chemin(QStringLiteral("neuf.txt")); };
            w->enregistrer();
            QVERIFY(QFile::exists(chemin(QStringLiteral("neuf.txt"))));
            QCOMPARE(e.nom_texte_courant, QStringLiteral("neuf.txt"));
        }
        for (const QString &n : actives)
            QVERIFY2(actif(*w, n.toLatin1()), qPrintable(n));
        for (const QString &n : inactives)
            QVERIFY2(!actif(*w, n.toLatin1()), qPrintable(n));
        QCOMPARE(!w->Image1()->isHidden(), barre);
        QCOMPARE(w->apercu_touches(), apercu);
        // The view is read-only exactly when key preview is on, that is, while a text is shown for
        // reading and not typed.
        QCOMPARE(w->Texte1()->isReadOnly(), apercu);
    }

    void ouvrir_texte_sans_phrase_garde_le_precedent()
    {
        ecrire(QStringLiteral("plat.txt"), QStringLiteral("Aucune marque de fin ici mais une longueur suffisante pour "
                                                          "ne pas recevoir l'avertissement de taille"));
        DialoguesFactices d;
        std::unique_ptr<Feuille1> w(fenetre());
        const core::Etat &e = core::etat();
        // Before opening the text without sentence marks, the view, the sentence count, the word
        // tokens and the name are all saved, so the test can show the refused open changed none of
        // them.
        const QString avant = w->texte_vue();
        const int16_t phrases_avant = e.nombre_phrases;
        const QStringList jetons = e.listemot;
        w->choisir_fichier = [this](bool) { return chemin(QStringLiteral("plat.txt")); };
        w->ouvrir();
        QCOMPARE(d.journal, QStringList{QStringLiteral("message:") + e.txt_la_ponctuation_de_ce_texte});
        QCOMPARE(w->texte_vue(), avant);
        QCOMPARE(e.nombre_phrases, phrases_avant);
        QCOMPARE(e.listemot, jetons);
        QCOMPARE(e.nom_texte_courant, QStringLiteral("intro.txt"));
    }

    void ouvrir_annule_ne_change_rien()
    {
        DialoguesFactices d;
        std::unique_ptr<Feuille1> w(fenetre());
        const QString avant = w->texte_vue();
        // An empty string from the chooser stands for a cancelled dialog. Nothing is read, no
        // message appears, and reading mode stays on.
        w->choisir_fichier = [](bool) { return QString(); };
        w->ouvrir();
        QVERIFY(d.journal.isEmpty());
        QCOMPARE(w->texte_vue(), avant);
        QVERIFY(w->apercu_touches());
    }

    // A text being typed survives an open or a library pick that takes no
    // text: it stays on display, open for typing, and keys still reach it.
    void saisie_survit_au_texte_refuse_data()
    {
        QTest::addColumn<QString>("commande");
        QTest::addColumn<QString>("fichier"); // "" : the dialog is cancelled
        QTest::addColumn<QString>("message");
        const core::Etat &e = core::etat();
        QTest::newRow("ouvrir annule") << "ouvrir" << QString() << QString();
        QTest::newRow("ouvrir sans phrase") << "ouvrir" << "plat.txt" << e.txt_la_ponctuation_de_ce_texte;
        QTest::newRow("ouvrir absent") << "ouvrir" << "absent.txt" << QStringLiteral("ouverture de fichier");
        QTest::newRow("bibliotheque sans phrase") << "bibliotheque" << "plat.txt" << e.txt_la_ponctuation_de_ce_texte;
    }
    void saisie_survit_au_texte_refuse()
    {
        QFETCH(QString, commande);
        QFETCH(QString, fichier);
        QFETCH(QString, message);
        ecrire(QStringLiteral("plat.txt"), QStringLiteral("Aucune marque de fin ici mais une longueur suffisante pour "
                                                          "ne pas recevoir l'avertissement de taille"));
        DialoguesFactices d;
        std::unique_ptr<Feuille1> w(fenetre());
        // The window is shown so that key clicks reach the editor. nouveau then opens typing mode.
        w->show();
        w->nouveau();
        QTest::keyClicks(w->Texte1(), QStringLiteral("Mon texte"));
        // An empty file name makes the chooser return an empty path, which cancels the dialog.
        // absent.txt is never written, so opening it fails with the file-open message.
        const QString chemin_fichier = fichier.isEmpty() ? QString() : chemin(fichier);
        w->choisir_fichier = [&](bool) { return chemin_fichier; };
        w->choisir_bibliotheque = [&] { return fichier; };
        if (commande == QLatin1String("ouvrir"))
            w->ouvrir();
        else
            w->bibliotheque();
        if (message.isEmpty())
            QVERIFY(d.journal.isEmpty());
        else {
            QCOMPARE(d.journal.size(), 1);
            QVERIFY2(d.journal.first().contains(message), qPrintable(d.journal.first()));
        }
        QVERIFY(!w->Texte1()->isReadOnly());
        QVERIFY(!w->apercu_touches());
        QVERIFY(actif(*w, "enregistrer"));
        QVERIFY(!actif(*w, "exo"));
        // No exercise can start on the half-typed text from the toolbar.
        QVERIFY(w->Image1()->isHidden());
        // Typing " suite." at the end proves the first words were kept and that the view still
        // accepts keys.
        w->Texte1()->moveCursor(QTextCursor::End);
        QTest::keyClicks(w->Texte1(), QStringLiteral(" suite."));
        QCOMPARE(w->texte_vue(), QStringLiteral("Mon texte suite."));
    }

    void bibliotheque_du_groupe()
    {
        // With bibliotheque_groupe set, the library is read from the subfolder named after the
        // current group without ".qtx", here cm1.
        QDir(m_programme.path()).mkdir(QStringLiteral("cm1"));
        QFile f(chemin(QStringLiteral("cm1/loup.txt")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(plateforme::vers_cp1252(phrases(250)));
        f.close();
        DialoguesFactices d;
        std::unique_ptr<Feuille1> w(fenetre());
        core::Etat &e = core::etat();
        e.groupe_courant = QStringLiteral("cm1.qtx");
        e.bibliotheque_groupe = 1;
        w->choisir_bibliotheque = [] { return QStringLiteral("loup.txt"); };
        w->bibliotheque();
        QCOMPARE(e.nom_texte_courant, QStringLiteral("loup.txt"));
        QCOMPARE(e.texte_courant, phrases(250));
        // Annuler leaves ".txt": nothing is read.
        w->choisir_bibliotheque = [] { return QStringLiteral(".txt"); };
        w->bibliotheque();
        QCOMPARE(e.nom_texte_courant, QStringLiteral("loup.txt"));
        QVERIFY(d.journal.isEmpty());
    }

    void enregistrer_controles_data()
    {
        QTest::addColumn<QString>("texte");
        // Texts from 100 to 1699 characters are saved. 99 is too short, 1700 too long, and an
        // underscore anywhere brings a warning.
        QTest::addColumn<QString>("message"); // empty: saved
        QTest::addColumn<double>("points");   // the message label's size at a scale of 1.5; 0: design size
        const core::Etat &e = core::etat();
        QTest::newRow("99") << phrases(99) << e.txt_ce_texte_est_tres_court << 12.0;
        QTest::newRow("100") << phrases(100) << QString() << 0.0;
        QTest::newRow("1699") << phrases(1699) << QString() << 0.0;
        QTest::newRow("1700") << phrases(1700) << e.txt_ce_texte_est_trop_long << 12.0;
        QTest::newRow("souligne") << phrases(150).replace(20, 1, QStringLiteral("_"))
                                  << e.txt_attention_votre_texte_contient << 12.0;
        // Ten characters with no sentence mark get the punctuation message at design size, not the
        // too-short one, so the punctuation check must come first.
        QTest::newRow("court sans ponctuation") << QStringLiteral("Trop court") << e.txt_la_ponctuation_de_ce_texte
                                                << 0.0;
        // 49 characters + CR LF + 49 characters make exactly 100, with the line break counting as
        // two, so the text passes the minimum length.
        QTest::newRow("lignes comptent double") << (phrases(49) + QStringLiteral("\r\n") + phrases(49))
                                                << QString() << 0.0;
    }
    void enregistrer_controles()
    {
        QFETCH(QString, texte);
        QFETCH(QString, message);
        QFETCH(double, points);
        // The dialogs, with the label size each message asks for.
        struct Dialogues : DialoguesFactices {
            QList<double> tailles;
            void message(const QString &t, core::ImageMessage i, bool g) override
            {
                tailles << 0.0;
                DialoguesFactices::message(t, i, g);
            }
            void message_taille(const QString &t, core::ImageMessage i, bool g, double p) override
            {
                tailles << p;
                DialoguesFactices::message(t, i, g);
            }
        } d;
        core::etat().facteur_echelle = 1.5;
        std::unique_ptr<Feuille1> w(fenetre());
        w->nouveau();
        w->definir_texte_vue(texte);
        bool dialogue = false;
        // The chooser gets true when it is called to save. It must not be called at all when the
        // text is refused.
        w->choisir_fichier = [&](bool enregistrer) {
            dialogue = enregistrer;
            return chemin(QStringLiteral("sauve.txt"));
        };
        w->enregistrer();
        if (message.isEmpty()) {
            QVERIFY(dialogue);
            QVERIFY(d.journal.isEmpty());
            QFile f(chemin(QStringLiteral("sauve.txt")));
            QVERIFY(f.open(QIODevice::ReadOnly));
            // The file holds one byte per character in cp1252 plus the CR LF that ends it, so 100
            // characters give 102 bytes.
            QCOMPARE(f.size(), qint64(texte.size() + 2));
            QVERIFY(w->Texte1()->isReadOnly());
        } else {
            QVERIFY(!dialogue);
            QCOMPARE(d.journal, QStringList{QStringLiteral("message:") + message});
            QCOMPARE(d.tailles, QList<double>{points});
            // Every sized message in these rows is also shown with the danger picture.
            if (points > 0)
                QCOMPARE(d.images, QList<core::ImageMessage>{core::ImageMessage::danger});
            QVERIFY(!QFile::exists(chemin(QStringLiteral("sauve.txt"))));
            QVERIFY(!w->Texte1()->isReadOnly()); // still typing
        }
    }

    void enregistrer_tiret_et_nom_long()
    {
        DialoguesFactices d;
        std::unique_ptr<Feuille1> w(fenetre());
        w->nouveau();
        // A leading "-" is removed from both the view and the file before the save.
        w->definir_texte_vue(QStringLiteral("-") + phrases(120));
        w->choisir_fichier = [this](bool) { return chemin(QStringLiteral("un_nom_tres_long.txt")); };
        w->enregistrer();
        QCOMPARE(w->texte_vue(), phrases(120));
        QFile f(chemin(QStringLiteral("un_nom_tres_long.txt")));
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), plateforme::vers_cp1252(phrases(120)) + "\r\n");
        // The stored name keeps only the last 12 characters of the chosen name:
        // "un_nom_tres_long.txt" (20 characters) becomes "res_long.txt".
        QCOMPARE(core::etat().nom_texte_courant, QStringLiteral("res_long.txt"));
        QCOMPARE(core::etat().nom_texte_courant.size(), 12);
    }

    // A text pasted from elsewhere: the narrow blanks of French typography
    // keep being blanks in the file (not "?" that would end sentences), and
    // what the file cannot hold shows in the view as it is saved.
    void enregistrer_texte_colle_d_ailleurs()
    {
        DialoguesFactices d;
        std::unique_ptr<Feuille1> w(fenetre());
        w->nouveau();
        const QString colle = QStringLiteral("Bravo\u202f! Tu as gagn\u00e9 la course\u2009? Le chat\u2011roux dort "
                                             "sous le buffet de la cuisine. Il r\u00eave\U0001F600 d'une souris.");
        w->definir_texte_vue(colle);
        w->choisir_fichier = [this](bool) { return chemin(QStringLiteral("colle.txt")); };
        w->enregistrer();
        QFile f(chemin(QStringLiteral("colle.txt")));
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray octets = f.readAll();
        // The narrow no-break space before "!" stays a single blank byte, the thin space becomes a
        // plain space, the non-breaking hyphen becomes "-", and the emoji becomes a single "?".
        QCOMPARE(octets, QByteArray("Bravo\xa0! Tu as gagn\xe9 la course ? Le chat-roux dort sous le buffet de la "
                                    "cuisine. Il r\xeave? d'une souris.\r\n"));
        QVERIFY(w->Texte1()->isReadOnly());
        // After the save the view is rewritten to what the file holds, so a round trip through
        // cp1252 leaves it unchanged.
        QVERIFY(!w->texte_vue().contains(QChar(0x202f)));
        QCOMPARE(plateforme::depuis_cp1252(plateforme::vers_cp1252(w->texte_vue())), w->texte_vue());
    }

    // Declining to replace the file writes nothing and is not a save: the
    // text stays open for typing under its old name, ready to be saved
    // under another one.
    void enregistrer_refus_ecraser()
    {
        ecrire(QStringLiteral("garde.txt"), QStringLiteral("ancien"));
        DialoguesFactices d;
        // The overwrite question is answered 0, meaning No.
        d.reponses_oui_non << 0;
        std::unique_ptr<Feuille1> w(fenetre());
        const QString nom_avant = core::etat().nom_texte_courant;
        w->nouveau();
        w->definir_texte_vue(phrases(130));
        w->choisir_fichier = [this](bool) { return chemin(QStringLiteral("garde.txt")); };
        w->enregistrer();
        QFile f(chemin(QStringLiteral("garde.txt")));
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("ancien"));
        QCOMPARE(core::etat().nom_texte_courant, nom_avant);
        QVERIFY(!w->Texte1()->isReadOnly());
        QCOMPARE(w->texte_vue(), phrases(130));
        QVERIFY(actif(*w, "enregistrer"));
        QVERIFY(!actif(*w, "exo"));

        // A second save under a free name goes through.
        w->choisir_fichier = [this](bool) { return chemin(QStringLiteral("libre.txt")); };
        w->enregistrer();
        QVERIFY(QFile::exists(chemin(QStringLiteral("libre.txt"))));
        QCOMPARE(core::etat().nom_texte_courant, QStringLiteral("libre.txt"));
        QVERIFY(w->Texte1()->isReadOnly());
        QVERIFY(actif(*w, "exo"));
    }

    // The program's own data files are never replaced by a text: the name
    // is refused with a message, the file stays as it was and the text
    // stays open for typing.
    void enregistrer_refuse_les_fichiers_du_programme_data()
    {
        QTest::addColumn<QString>("nom");
        QTest::addColumn<QString>("extension"); // "" : the save goes through
        // Thirteen extensions of the program's own files, each tried as cm1 plus the extension.
        for (const char *x : {".qtx", ".pro", ".xls", ".dat", ".flg", ".cns", ".lim", ".itr", ".qcm", ".fsh", ".da1",
                              ".da2", ".da3"})
            QTest::addRow("%s", x) << QStringLiteral("cm1") + QLatin1String(x) << QString::fromLatin1(x);
        // The extension check ignores case: "PASSE.DAT" is refused as ".dat".
        QTest::newRow("capitales") << "PASSE.DAT" << ".dat";
        QTest::newRow("texte") << "conte.txt" << "";
        QTest::newRow("autre nom") << "conte.da4" << "";
    }
    void enregistrer_refuse_les_fichiers_du_programme()
    {
        QFETCH(QString, nom);
        QFETCH(QString, extension);
        ecrire(nom, QStringLiteral("fichier du programme"));
        DialoguesFactices d;
        // The overwrite question is answered Yes, so only the extension rule can stop the save.
        d.reponses_oui_non << 1;
        std::unique_ptr<Feuille1> w(fenetre());
        w->nouveau();
        w->definir_texte_vue(phrases(130));
        w->choisir_fichier = [&](bool) { return chemin(nom); };
        w->enregistrer();
        QFile f(chemin(nom));
        QVERIFY(f.open(QIODevice::ReadOnly));
        if (extension.isEmpty()) {
            QVERIFY(w->Texte1()->isReadOnly());
            QVERIFY(f.readAll() != QByteArray("fichier du programme"));
            return;
        }
        QCOMPARE(f.readAll(), QByteArray("fichier du programme"));
        QCOMPARE(d.journal.size(), 1);
        // The single message names the refused extension between « and ».
        QVERIFY2(d.journal.first().contains(QStringLiteral("« %1 »").arg(extension)), qPrintable(d.journal.first()));
        QVERIFY(!w->Texte1()->isReadOnly());
        QVERIFY(actif(*w, "enregistrer"));
    }

    void touches_et_presse_papiers()
    {
        DialoguesFactices d;
        std::unique_ptr<Feuille1> w(fenetre());
        w->show();
        const QString avant = w->texte_vue();
        w->Texte1()->setFocus();
        // In reading mode the view ignores typed keys.
        QTest::keyClicks(w->Texte1(), QStringLiteral("xyz"));
        QCOMPARE(w->texte_vue(), avant);
        // modifier_texte opens the text for typing, so the same keys are now inserted at the
        // start.
        w->modifier_texte();
        w->Texte1()->moveCursor(QTextCursor::Start);
        QTest::keyClicks(w->Texte1(), QStringLiteral("xyz"));
        QCOMPARE(w->texte_vue(), QStringLiteral("xyz") + avant);
        // Cut and copy need a selection; paste is always there.
        w->Texte1()->moveCursor(QTextCursor::Start);
        // edition_deroulee refreshes the edit menu's items for the current selection.
        w->edition_deroulee();
        QVERIFY(!actif(*w, "edititem(0)"));
        QVERIFY(!actif(*w, "edititem(1)"));
        QVERIFY(actif(*w, "edititem(2)"));
        // Three steps right while keeping the anchor select the "xyz" just typed. Cutting it puts
        // it on the clipboard and restores the earlier text.
        w->Texte1()->moveCursor(QTextCursor::Right, QTextCursor::KeepAnchor);
        w->Texte1()->moveCursor(QTextCursor::Right, QTextCursor::KeepAnchor);
        w->Texte1()->moveCursor(QTextCursor::Right, QTextCursor::KeepAnchor);
        w->edition_deroulee();
        QVERIFY(actif(*w, "edititem(0)"));
        w->couper();
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("xyz"));
        QCOMPARE(w->texte_vue(), avant);
        w->Texte1()->moveCursor(QTextCursor::End);
        w->coller();
        QCOMPARE(w->texte_vue(), avant + QStringLiteral("xyz"));
    }

    void clic_droit_texte_protege_data()
    {
        QTest::addColumn<bool>("modifiable");
        QTest::addColumn<int>("bouton");
        QTest::addColumn<bool>("message");
        QTest::newRow("droit, modifiable") << true << int(Qt::RightButton) << true;
        QTest::newRow("gauche") << true << int(Qt::LeftButton) << false;
        QTest::newRow("droit, protege") << false << int(Qt::RightButton) << false;
    }
    void clic_droit_texte_protege()
    {
        QFETCH(bool, modifiable);
        QFETCH(int, bouton);
        QFETCH(bool, message);
        // Protection and free modification are set opposite to each other, so fenetre() disables
        // modifier on the protected row.
        core::etat().modification_protegee = modifiable ? 0 : 1;
        core::etat().modification_libre = modifiable ? 1 : 0;
        DialoguesFactices d;
        std::unique_ptr<Feuille1> w(fenetre());
        w->show();
        // Only a right click on a text that can be modified shows the txt_texte_protege message. A
        // left click, or any click on a protected text, shows nothing.
        QTest::mouseClick(w->Texte1()->viewport(), Qt::MouseButton(bouton));
        QCOMPARE(d.journal, message ? QStringList{QStringLiteral("message:") + core::etat().txt_texte_protege}
                                    : QStringList());
    }

    // ---- exercise menus and toolbar ----

    void menus_exercices_data()
    {
        QTest::addColumn<QString>("entree");
        QTest::addColumn<QString>("aide"); // "" : none
        QTest::addColumn<int>("exercice");
        QTest::addColumn<int>("mode_memory");
        QTest::addColumn<int>("niveau_memory");
        // Entry, expected help call ("" for none), exercise number, and the memory mode and level
        // the entry leaves. For example, n_confirmé opens exercise 13 with mode 2 and level 2,
        // while n2_débutant opens 12 with mode 2 and level 1.
        QTest::newRow("closure") << "closure" << "1" << 1 << 0 << 0;
        QTest::newRow("seul") << "seul" << "" << 2 << 0 << 0;
        QTest::newRow("a_deux") << "a_deux" << "2" << 2 << 0 << 0;
        QTest::newRow("flash") << "flash" << "4 couleur" << 4 << 0 << 0;
        QTest::newRow("Ph_melang") << "Ph_melang" << "5 couleur" << 5 << 0 << 0;
        QTest::newRow("vitesse") << "vitesse" << "8 couleur" << 8 << 0 << 0;
        QTest::newRow("j_seul") << "j_seul" << "13" << 13 << 1 << 0;
        QTest::newRow("n_confirme") << "n_confirmé" << "13" << 13 << 2 << 2;
        QTest::newRow("n2_debutant") << "n2_débutant" << "12" << 12 << 2 << 1;
        QTest::newRow("quiz") << "quiz" << "" << 14 << 0 << 0;
        QTest::newRow("texte_mel") << "texte_mel" << "15 couleur" << 15 << 0 << 0;
        QTest::newRow("ch_erreurs") << "ch_erreurs" << "16" << 16 << 0 << 0;
    }
    void menus_exercices()
    {
        QFETCH(QString, entree);
        QFETCH(QString, aide);
        QFETCH(int, exercice);
        QFETCH(int, mode_memory);
        QFETCH(int, niveau_memory);
        DialoguesFactices d;
        std::unique_ptr<Feuille1> w(fenetre());
        // Set above the word-count threshold, so j2_seul and the other counted entries are not
        // refused.
        core::etat().mots_differents = 12;
        QStringList aides_au_lancement;
        // The stub copies m_aides when the exercise opens, which shows whether the help call
        // happened before the launch.
        core::fenetres().exercices[exercice] = [&] {
            aides_au_lancement = m_aides;
            m_ouverts << exercice;
        };
        w->action(menu_nomme(entree))->trigger();
        QCOMPARE(m_ouverts, QList<int>{exercice});
        // The help window was shown, and closed, before the exercise opened.
        QCOMPARE(aides_au_lancement, aide.isEmpty() ? QStringList() : QStringList{aide});
        QCOMPARE(int(core::etat().mode_memory), mode_memory);
        QCOMPARE(int(core::etat().niveau_memory), niveau_memory);
    }

    void refus_des_menus_data()
    {
        QTest::addColumn<QString>("entree");
        QTest::addColumn<QString>("texte");
        QTest::addColumn<int>("mots_differents");
        QTest::addColumn<QString>("message");
        const core::Etat &e = core::etat();
        QTest::newRow("Ph_incompl sans marque") << "Ph_incompl" << "Pas de marque" << 20
                                                << e.txt_ce_texte_ne_comporte_pas;
        QTest::newRow("j2_seul 9 mots") << "j2_seul" << "" << 9
                                        << QStringLiteral("Ce texte ne contient que  9 mots diff\u00e9rents!");
        QTest::newRow("texte_mel une phrase") << "texte_mel" << "" << 20 << e.txt_il_faut_au_moins_deux_phrases;
        QTest::newRow("seul avec _") << "seul" << "Le _ chat. Il dort." << 20 << e.txt_attention_votre_texte_contient;
        QTest::newRow("a_deux avec _") << "a_deux" << "Le chat_ dort." << 20 << e.txt_attention_votre_texte_contient;
    }
    void refus_des_menus()
    {
        QFETCH(QString, entree);
        QFETCH(QString, texte);
        QFETCH(int, mots_differents);
        QFETCH(QString, message);
        // intro.txt holds the one sentence "Le chat dort.", so texte_mel is refused for having a
        // single sentence.
        ecrire(QStringLiteral("intro.txt"), phrases(20).left(13)); // one sentence
        DialoguesFactices d;
        std::unique_ptr<Feuille1> w(fenetre());
        // Messages from the load are cleared, so only the refusal is compared.
        d.journal.clear();
        if (!texte.isEmpty())
            w->definir_texte_vue(texte);
        core::etat().mots_differents = static_cast<int16_t>(mots_differents);
        // A value no entry sets, so the later check proves a refused entry leaves the memory mode
        // untouched.
        core::etat().mode_memory = 5;
        w->menu_exercice(menu_nomme(entree));
        QVERIFY(m_ouverts.isEmpty());
        QVERIFY(m_aides.isEmpty());
        // Refusals go through the box dialog, logged as "boite:", not through the message label.
        QCOMPARE(d.journal, QStringList{QStringLiteral("boite:") + message});
        QCOMPARE(core::etat().mode_memory, int16_t(5));
    }

    // With the external identical-words list, the menu counts discrim.lim
    // before its help window: empty ends silently, 5 entries are refused.
    void liste_discrim_du_menu_data()
    {
        QTest::addColumn<QByteArray>("contenu");
        QTest::addColumn<bool>("ouvert");
        QTest::addColumn<QString>("message");
        // discrim.lim must hold at least 6 lines. An empty file ends silently, 5 lines bring the
        // refusal message, and 6 lines open exercise 9 after its colour help.
        QTest::newRow("vide") << QByteArray() << false << QString();
        QTest::newRow("5 lignes") << QByteArray("un\r\ndeux\r\ntrois\r\nquatre\r\ncinq\r\n") << false
                                  << core::etat().txt_le_fichier_ne_contient_pas;
        QTest::newRow("6 lignes") << QByteArray("un\r\ndeux\r\ntrois\r\nquatre\r\ncinq\r\nsix\r\n") << true
                                  << QString();
    }
    void liste_discrim_du_menu()
    {
        QFETCH(QByteArray, contenu);
        QFETCH(bool, ouvert);
        QFETCH(QString, message);
        QFile f(chemin(QStringLiteral("discrim.lim")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(contenu);
        f.close();
        DialoguesFactices d;
        std::unique_ptr<Feuille1> w(fenetre());
        core::etat().option_liste_externe = 1;
        w->menu_exercice(principale::Menu::mots_identiques);
        QCOMPARE(m_ouverts, ouvert ? QList<int>{9} : QList<int>());
        QCOMPARE(m_aides, ouvert ? QStringList{QStringLiteral("9 couleur")} : QStringList());
        QCOMPARE(d.journal, message.isEmpty() ? QStringList() : QStringList{QStringLiteral("boite:") + message});
    }

    // ";" alone passes the sentence-mark check.
    void point_virgule_suffit()
    {
        DialoguesFactices d;
        std::unique_ptr<Feuille1> w(fenetre());
        w->definir_texte_vue(QStringLiteral("Un mot; un autre"));
        // A semicolon is enough as a sentence mark for the mixed-sentence exercise 5.
        w->menu_exercice(principale::Menu::Ph_melang);
        QCOMPARE(m_ouverts, QList<int>{5});
    }

    void barre_d_outils_data()
    {
        QTest::addColumn<int>("bouton");
        QTest::addColumn<int>("exercice");
        // Toolbar button i opens exercise i + 1, for the 16 buttons 0 to 15.
        for (int i = 0; i <= 15; ++i)
            QTest::addRow("%d", i) << i << i + 1;
    }
    void barre_d_outils()
    {
        QFETCH(int, bouton);
        QFETCH(int, exercice);
        // A 300-character text with sentences and a mots_differents of 12 pass every check, so
        // each button opens its exercise.
        ecrire(QStringLiteral("intro.txt"), phrases(300));
        DialoguesFactices d;
        std::unique_ptr<Feuille1> w(fenetre());
        core::etat().mots_differents = 12;
        w->show();
        BoutonBarre *b = w->bouton(bouton);
        QVERIFY(b->isEnabled());
        QTest::mouseClick(b, Qt::LeftButton);
        QCOMPARE(m_ouverts, QList<int>{exercice});
        // Unlike the menu entries, the toolbar pictures show no help before the exercise.
        QVERIFY(m_aides.isEmpty());
    }

    void barre_places_et_bulles()
    {
        DialoguesFactices d;
        std::unique_ptr<Feuille1> w(fenetre());
        const core::Etat &e = core::etat();
        const QStringList bulles = {e.txt_closure, e.txt_reconstitution, e.txt_mots_outils, e.txt_mots_eclairs,
                                    e.txt_phrase_melangee, e.txt_phrase_incomplete, e.txt_phrase_sans_espaces,
                                    e.txt_lecture_rapide, e.txt_mots_identiques, e.txt_l_intrus,
                                    e.txt_ordre_alphabetique, e.txt_memory_mots, e.txt_memory_images, e.txt_quiz,
                                    e.txt_texte_melange, e.txt_texte_a_corriger, e.txt_liste_des_eleves,
                                    e.txt_liste_des_groupes, e.txt_dictee};
        // The design places in twips: the exercises every 525 from 30, the
        // pupil and group lists at the right end, the hidden dictation.
        const int gauches[Feuille1::NOMBRE_BOUTONS] = {30,   555,  1080, 1605, 2130, 2655, 3180,
                                                        3705, 4230, 4755, 5280, 5805, 6330, 6855,
                                                        7380, 7905, 8880, 9405, 8460};
        for (int i = 0; i < Feuille1::NOMBRE_BOUTONS; ++i) {
            // Each button is 495 by 555 twips, placed 30 twips from the top. For exercise i the
            // left edge is 30 + 525 × i; for example, i = 15 gives 7905.
            QCOMPARE(w->bouton(i)->geometry(), QRect(core::px(gauches[i]), core::px(30), core::px(495), core::px(555)));
            QCOMPARE(w->bouton(i)->toolTip(), bulles[i]);
            QVERIFY(!w->bouton(i)->pixmap().isNull());
            // The picture is stretched over the whole button.
            QCOMPARE(w->bouton(i)->pixmap().size(), w->bouton(i)->size());
        }
        // Smoothly, as a stretched label draws its picture.
        const QImage cloze = QPixmap(QStringLiteral(":/icones_barre/closure.png")).toImage();
        QCOMPARE(w->bouton(0)->pixmap().toImage(),
                 cloze.scaled(w->bouton(0)->size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        // Button 18, the dictation, is the only one hidden.
        QVERIFY(w->bouton(18)->isHidden());
        QCOMPARE(w->Image1()->height(), core::px(660));
        // The pupil and group lists are not registered here: their pictures stay disabled.
        QVERIFY(!w->bouton(16)->isEnabled());
        QVERIFY(!w->bouton(17)->isEnabled());
    }

    // The pointer goes through the window system's own delivery (the widget
    // under it found by hit testing, enter and move events), synchronously:
    // nothing waits on the platform cursor or on a timer.
    void survol_de_la_barre()
    {
        DialoguesFactices d;
        std::unique_ptr<Feuille1> w(fenetre());
        w->show();
        QWindow *fenetre_systeme = w->windowHandle();
        QVERIFY(fenetre_systeme);
        // The target point is mapped into window coordinates and sent to the window system's
        // window, so the widget under it is found by hit testing, not chosen by the test.
        auto pointer = [&](QWidget *cible, QPoint p) { QTest::mouseMove(fenetre_systeme, cible->mapTo(w.get(), p)); };
        auto au_centre = [&](QWidget *cible) { pointer(cible, cible->rect().center()); };
        auto bordures = [&] {
            QList<int> l;
            for (int i = 0; i < Feuille1::NOMBRE_BOUTONS; ++i)
                if (w->bouton(i)->bordure())
                    l << i;
            return l;
        };
        au_centre(w->bouton(3));
        QCOMPARE(bordures(), QList<int>{3});
        QCOMPARE(w->bouton(3)->cursor().shape(), Qt::PointingHandCursor);
        // From one button to the next, the border follows the pointer.
        au_centre(w->bouton(4));
        QCOMPARE(bordures(), QList<int>{4});
        // Over the text, every border goes.
        pointer(w->Texte1()->viewport(), QPoint(5, 5));
        QCOMPARE(bordures(), QList<int>());
        // Over the bar between two buttons, the border goes too.
        au_centre(w->bouton(5));
        QCOMPARE(bordures(), QList<int>{5});
        // A point 5 pixels right of button 15. The check that no child sits there guarantees the
        // pointer is over the bare bar.
        const QPoint entre_deux(w->bouton(15)->geometry().right() + 5, w->bouton(15)->geometry().center().y());
        QVERIFY(!w->Image1()->childAt(entre_deux));
        pointer(w->Image1(), entre_deux);
        QCOMPARE(bordures(), QList<int>());
    }

    // An exercise whose window is not in the program keeps its entry and picture disabled.
    void exercice_absent_desactive()
    {
        // Exercise 9 is left unregistered, so its entry and toolbar button 8 stay disabled while
        // exercise 10, intrus, stays enabled.
        core::fenetres().exercices[9] = nullptr;
        DialoguesFactices d;
        std::unique_ptr<Feuille1> w(fenetre());
        QVERIFY(!actif(*w, "mots_identiques"));
        QVERIFY(!w->bouton(8)->isEnabled());
        QVERIFY(actif(*w, "intrus"));
        // No teacher or group window is registered in this file's init, so pref and res_groupe
        // stay disabled. resul_gr stays enabled because it needs no window.
        QVERIFY(!actif(*w, "pref"));
        QVERIFY(!actif(*w, "res_groupe"));
        QVERIFY(actif(*w, "resul_gr"));
    }

    // Registering a teacher or group window enables its menu entry, whose
    // command then shows it; unregistered, the entry stays disabled.
    void fenetres_inscrites_data()
    {
        QTest::addColumn<QString>("entree");
        QTest::addColumn<QString>("nom_fenetre");
        QTest::newRow("pref") << "pref" << "options";
        QTest::newRow("passwrd") << "passwrd" << "mp";
        QTest::newRow("dico") << "dico" << "dictionn";
        QTest::newRow("nom_texte") << "nom_texte" << "Wanalyse";
        QTest::newRow("menu_consigne") << "menu_consigne" << "consignes";
        QTest::newRow("creer_g") << "creer_g" << "creer_groupe";
        QTest::newRow("res_groupe") << "res_groupe" << "resultats_groupe";
        QTest::newRow("progression") << "progression" << "w_progression";
    }
    void fenetres_inscrites()
    {
        QFETCH(QString, entree);
        QFETCH(QString, nom_fenetre);
        DialoguesFactices d;
        // The teacher code is set to "ecole" and "ecole" is queued as the answer, so any entry
        // guarded by the password passes.
        d.mots_de_passe << QStringLiteral("ecole");
        core::etat().code_professeur = core::coder_mot_de_passe(QStringLiteral("ecole"));
        {
            // A first window is built before any registration, to show that the entry starts
            // disabled.
            std::unique_ptr<Feuille1> w(fenetre());
            QVERIFY(!actif(*w, entree.toLatin1()));
        }
        QStringList montrees;
        core::Fenetres &f = core::fenetres();
        auto montrer = [&montrees, nom_fenetre] { montrees << nom_fenetre; };
        // Maps each window name to its slot in core::Fenetres, so the row's slot can be filled
        // with a stub that records the name.
        const QHash<QString, std::function<void()> *> entrees = {
            {"options", &f.options},     {"mp", &f.mp},
            {"dictionn", &f.dictionn},   {"Wanalyse", &f.Wanalyse},
            {"consignes", &f.consignes}, {"creer_groupe", &f.creer_groupe},
            {"resultats_groupe", &f.resultats_groupe}, {"w_progression", &f.w_progression}};
        *entrees.value(nom_fenetre) = montrer;
        std::unique_ptr<Feuille1> w(fenetre());
        // The progression entry also needs progression_active, which synchroniser applies after
        // the load.
        core::etat().progression_active = true;
        w->synchroniser();
        QVERIFY(actif(*w, entree.toLatin1()));
        w->action(menu_nomme(entree))->trigger();
        QCOMPARE(montrees, QStringList{nom_fenetre});
    }

    // ---- timers ----

    void tic_du_tuteur_data()
    {
        QTest::addColumn<QString>("reponse");  // "oui", "non", "annuler"
        QTest::addColumn<int>("rubrique");
        QTest::addColumn<int>("exercice");     // 0: nothing opened
        QTest::addColumn<bool>("tuteur_apres");
        // An accepted advice opens an exercise chosen from the rubric: 11 and 12 open themselves,
        // 13 opens exercise 15, and 14 opens 16. No leaves the tutor on without opening anything;
        // annuler also unchecks the tutor.
        QTest::newRow("oui 11") << "oui" << 11 << 11 << true;
        QTest::newRow("oui 12") << "oui" << 12 << 12 << true;
        QTest::newRow("oui 13") << "oui" << 13 << 15 << true;
        QTest::newRow("oui 14") << "oui" << 14 << 16 << true;
        QTest::newRow("non") << "non" << 3 << 0 << true;
        QTest::newRow("annuler") << "annuler" << 3 << 0 << false;
    }
    void tic_du_tuteur()
    {
        QFETCH(QString, reponse);
        QFETCH(int, rubrique);
        QFETCH(int, exercice);
        QFETCH(bool, tuteur_apres);
        // A 400-character text and a pupil other than "nouveau" meet every condition the tick
        // checks before showing advice.
        ecrire(QStringLiteral("intro.txt"), phrases(400));
        DialoguesFactices d;
        std::unique_ptr<Feuille1> w(fenetre());
        core::Etat &e = core::etat();
        e.eleve_courant = QStringLiteral("Julie");
        e.mots_differents = 20;
        int vus = 0;
        // A fake advice window that answers as the pupil would.
        core::fenetres().conseil = [&] {
            ++vus;
            core::fenetres().activer_minuterie1(false);
            e.exercice_conseille = reponse == QLatin1String("oui") ? int16_t(rubrique) : int16_t(0);
            if (reponse == QLatin1String("annuler")) {
                e.tuteur_coche = false;
                e.conseil_annule = 1;
            }
        };
        w->Minuterie1()->start();
        w->tic_minuterie1();
        QCOMPARE(vus, 1);
        QCOMPARE(m_ouverts, exercice ? QList<int>{exercice} : QList<int>());
        QVERIFY(!w->Minuterie1()->isActive());
        QCOMPARE(w->action(principale::Menu::tuteur)->isChecked(), tuteur_apres);
        // After "annuler" the next ticks show nothing.
        if (reponse == QLatin1String("annuler")) {
            // After annuler, conseil_annule stays set, so a second tick shows no advice.
            w->tic_minuterie1();
            QCOMPARE(vus, 1);
        }
    }

    void tic_du_tuteur_attend_data()
    {
        // Each row breaks exactly one condition for advice: a new pupil, instructions on screen,
        // tutor unchecked, main window hidden, or advice already cancelled.
        QTest::addColumn<QString>("condition");
        QTest::newRow("eleve nouveau") << "nouveau";
        QTest::newRow("consignes ouvertes") << "consignes";
        QTest::newRow("tuteur decoche") << "tuteur";
        QTest::newRow("texte cache") << "cache";
        QTest::newRow("conseil annule") << "annule";
    }
    void tic_du_tuteur_attend()
    {
        QFETCH(QString, condition);
        DialoguesFactices d;
        std::unique_ptr<Feuille1> w(fenetre());
        core::Etat &e = core::etat();
        e.eleve_courant = QStringLiteral("Julie");
        if (condition == QLatin1String("nouveau"))
            e.eleve_courant = e.txt_nouveau;
        else if (condition == QLatin1String("consignes"))
            e.consigne_affichee = 1;
        else if (condition == QLatin1String("tuteur"))
            e.tuteur_coche = false;
        else if (condition == QLatin1String("cache"))
            core::fenetres().cacher_fenetre_principale();
        else
            e.conseil_annule = 1;
        int vus = 0;
        core::fenetres().conseil = [&] { ++vus; };
        w->Minuterie1()->start();
        w->tic_minuterie1();
        QCOMPARE(vus, 0);
        // A tick that shows no advice leaves Minuterie1 running, so the advice can come once the
        // condition clears.
        QVERIFY(w->Minuterie1()->isActive()); // the timer keeps running
    }

    // An exercise window open over the main window holds the tutor back; the
    // help viewer left open beside the program does not.
    void tic_du_tuteur_et_autres_fenetres_data()
    {
        QTest::addColumn<QString>("autre");
        QTest::addColumn<int>("conseils");
        QTest::newRow("aucune") << "" << 1;
        QTest::newRow("exercice ouvert") << "exercice" << 0;
        QTest::newRow("aide ouverte") << "aide" << 1;
    }
    void tic_du_tuteur_et_autres_fenetres()
    {
        QFETCH(QString, autre);
        QFETCH(int, conseils);
        DialoguesFactices d;
        std::unique_ptr<Feuille1> w(fenetre());
        core::Etat &e = core::etat();
        e.eleve_courant = QStringLiteral("Julie");
        int vus = 0;
        core::fenetres().conseil = [&] {
            ++vus;
            e.exercice_conseille = 0;
        };
        // An empty shown widget stands for an exercise window open over the main window.
        QWidget exercice;
        if (autre == QLatin1String("exercice")) {
            exercice.show();
        } else if (autre == QLatin1String("aide")) {
            const QString aide = m_donnees.path() + QStringLiteral("/aide.html");
            QFile f(aide);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("<html><body>Aide</body></html>");
            f.close();
            QVERIFY(plateforme::ouvrir_aide(aide, QString(), w.get()));
            QCOMPARE(plateforme::fenetres_aide().size(), 1);
            QVERIFY(plateforme::fenetres_aide().first()->isVisible());
        }
        w->tic_minuterie1();
        // The help windows are closed before the comparison, so a failing comparison does not
        // leave one open for the next test.
        plateforme::fermer_aides();
        QCOMPARE(vus, conseils);
    }

    // Ticks that come while the advice window is open do not open it again.
    void tic_pendant_le_conseil()
    {
        DialoguesFactices d;
        std::unique_ptr<Feuille1> w(fenetre());
        core::Etat &e = core::etat();
        e.eleve_courant = QStringLiteral("Julie");
        int vus = 0;
        core::fenetres().conseil = [&] {
            ++vus;
            // A tick that comes while the advice is showing must not open it a second time; the
            // count stays 1.
            w->tic_minuterie1(); // a tick inside the modal window
            e.exercice_conseille = 0;
        };
        w->tic_minuterie1();
        QCOMPARE(vus, 1);
    }

    void menu_tuteur_bascule()
    {
        DialoguesFactices d;
        std::unique_ptr<Feuille1> w(fenetre());
        core::Etat &e = core::etat();
        e.conseil_annule = 1;
        QAction *t = w->action(principale::Menu::tuteur);
        // Turning the tutor off leaves Minuterie1 running and conseil_annule set. Turning it back
        // on stops the timer and clears conseil_annule.
        t->trigger(); // off; the timer goes on
        QVERIFY(!t->isChecked());
        QVERIFY(!e.tuteur_coche);
        QVERIFY(w->Minuterie1()->isActive());
        QCOMPARE(e.conseil_annule, int16_t(1));
        t->trigger(); // on again; the advice may come back
        QVERIFY(t->isChecked());
        QVERIFY(!w->Minuterie1()->isActive());
        QCOMPARE(e.conseil_annule, int16_t(0));
        QAction *imp = w->action(principale::Menu::imp_exo);
        // imp_exo starts unchecked, so two triggers leave it unchecked, together with
        // imp_exo_coche.
        imp->trigger();
        imp->trigger();
        QVERIFY(!imp->isChecked());
        QVERIFY(!e.imp_exo_coche);
    }

    // Without the instruction window, its timer gives the file menu back once.
    void tic_des_consignes()
    {
        DialoguesFactices d;
        std::unique_ptr<Feuille1> w(fenetre());
        w->file()->setEnabled(false);
        w->Timer1()->start();
        // With no instructions window registered, a Timer1 tick only stops the timer and enables
        // the file menu again. The tutor check mark is left as it was.
        w->tic_timer1();
        QVERIFY(!w->Timer1()->isActive());
        QVERIFY(w->file()->isEnabled());
        QVERIFY(w->action(principale::Menu::tuteur)->isChecked());
    }

    // The pupil list of the menu asks the teacher password; afterwards the
    // instructions follow a chosen pupil when they are on, else the tutor runs.
    void liste_des_eleves_data()
    {
        QTest::addColumn<QString>("mot_de_passe");
        QTest::addColumn<QString>("choisi");      // "" : cancelled
        QTest::addColumn<int>("consigne");
        QTest::addColumn<bool>("montree");        // the pupil window was shown
        QTest::addColumn<bool>("minuterie");
        QTest::addColumn<bool>("timer1");
        // A wrong password shows nothing, starts no timer, and keeps the pupil. After a cancel, or
        // a choice with the instructions off, Minuterie1 runs; only a chosen pupil with the
        // instructions on starts Timer1.
        QTest::newRow("mauvais mot de passe") << "faux" << "" << 0 << false << false << false;
        QTest::newRow("annule") << "ecole" << "" << 1 << true << true << false;
        QTest::newRow("choisi sans consignes") << "ecole" << "Julie" << 0 << true << true << false;
        QTest::newRow("choisi avec consignes") << "ecole" << "Julie" << 1 << true << false << true;
    }
    void liste_des_eleves()
    {
        QFETCH(QString, mot_de_passe);
        QFETCH(QString, choisi);
        QFETCH(int, consigne);
        QFETCH(bool, montree);
        QFETCH(bool, minuterie);
        QFETCH(bool, timer1);
        core::Etat &e = core::etat();
        e.code_professeur = core::coder_mot_de_passe(QStringLiteral("ecole"));
        e.afficher_consigne = static_cast<int16_t>(consigne);
        bool montre = false;
        core::fenetres().changer_eleve = [&] {
            montre = true;
            // The pupil is reset to "nouveau" before the window opens, as the check inside the
            // stub shows.
            QCOMPARE(e.eleve_courant, e.txt_nouveau); // reset before the window
            if (!choisi.isEmpty()) {
                e.eleve_courant = choisi;
                e.progression_active = true;
            }
        };
        DialoguesFactices d;
        d.mots_de_passe << mot_de_passe;
        std::unique_ptr<Feuille1> w(fenetre());
        // Set after the load, so a wrong password can be seen keeping this name.
        e.eleve_courant = QStringLiteral("Paul");
        w->action(principale::Menu::changer)->trigger();
        QCOMPARE(montre, montree);
        QCOMPARE(w->Minuterie1()->isActive(), minuterie);
        QCOMPARE(w->Timer1()->isActive(), timer1);
        if (!montree) {
            QCOMPARE(e.eleve_courant, QStringLiteral("Paul"));
            QCOMPARE(d.journal.last(), QStringLiteral("message:") + e.txt_mot_de_passe_incorrect);
        } else {
            // The pupil entry's label shows the chosen name, or "nouveau" after a cancel.
            const QString nom = choisi.isEmpty() ? e.txt_nouveau : choisi;
            QCOMPARE(w->action(principale::Menu::eleve)->text(), e.txt_eleve_prefixe + nom);
        }
    }

    // The toolbar's pupil list asks no password: the pupil is reset before
    // the list (a cancel leaves "nouveau" with an empty record); afterwards
    // the instructions follow a chosen pupil when they are on, else the tutor
    // timer runs.
    void liste_des_eleves_de_la_barre_data()
    {
        QTest::addColumn<QString>("choisi"); // "" : cancelled
        QTest::addColumn<int>("consigne");
        QTest::addColumn<bool>("minuterie");
        QTest::addColumn<bool>("timer1");
        QTest::newRow("annule sans consignes") << "" << 0 << true << false;
        QTest::newRow("annule avec consignes") << "" << 1 << true << false;
        QTest::newRow("choisi sans consignes") << "Julie" << 0 << true << false;
        QTest::newRow("choisi avec consignes") << "Julie" << 1 << false << true;
    }
    void liste_des_eleves_de_la_barre()
    {
        QFETCH(QString, choisi);
        QFETCH(int, consigne);
        QFETCH(bool, minuterie);
        QFETCH(bool, timer1);
        core::Etat &e = core::etat();
        e.afficher_consigne = static_cast<int16_t>(consigne);
        int montre = 0;
        // The stub checks that the pupil was reset to "nouveau" with a zeroed speed before the
        // list opened, and picks a name when the row has one.
        core::fenetres().eleves = [&] {
            ++montre;
            QCOMPARE(e.eleve_courant, e.txt_nouveau);
            QCOMPARE(e.fiche_eleve.vitesse, 0);
            if (!choisi.isEmpty())
                e.eleve_courant = choisi;
        };
        DialoguesFactices d;
        std::unique_ptr<Feuille1> w(fenetre());
        w->show();
        e.eleve_courant = QStringLiteral("Paul");
        e.fiche_eleve.vitesse = 5000;
        // The tutor is unchecked first, so the final check shows whether the list turned it back
        // on: only when the instructions are off.
        e.tuteur_coche = false;
        w->synchroniser();
        // The button is enabled because init registered the pupil window.
        QVERIFY(w->bouton(16)->isEnabled());
        QTest::mouseClick(w->bouton(16), Qt::LeftButton);
        QCOMPARE(montre, 1);
        QVERIFY(d.journal.isEmpty()); // no password
        QCOMPARE(w->Minuterie1()->isActive(), minuterie);
        QCOMPARE(w->Timer1()->isActive(), timer1);
        const QString nom = choisi.isEmpty() ? e.txt_nouveau : choisi;
        QCOMPARE(w->action(principale::Menu::eleve)->text(), e.txt_eleve_prefixe + nom);
        QCOMPARE(w->action(principale::Menu::tuteur)->isChecked(), consigne == 0);
        if (choisi.isEmpty())
            QCOMPARE(e.fiche_eleve.vitesse, 0);
    }

    // The pupil menu's shortcut keys reach their entries while the text is
    // only shown (key preview on), once the window has come up by itself and
    // again after an exercise window has closed over it.
    void raccourcis_du_menu_eleve_data()
    {
        QTest::addColumn<int>("touche");
        QTest::addColumn<bool>("apres_exercice");
        QTest::addColumn<QString>("attendu"); // "resultats", "mdp" or "" (entry disabled)
        // Ctrl+R opens the results and Ctrl+L asks for a password, logged as "mdp:". Ctrl+P does
        // nothing while the pupil is "nouveau".
        QTest::newRow("Ctrl+R") << int(Qt::Key_R) << false << "resultats";
        QTest::newRow("Ctrl+L") << int(Qt::Key_L) << false << "mdp";
        QTest::newRow("Ctrl+P, pas d'eleve") << int(Qt::Key_P) << false << "";
        QTest::newRow("Ctrl+R apres un exercice") << int(Qt::Key_R) << true << "resultats";
    }
    void raccourcis_du_menu_eleve()
    {
        QFETCH(int, touche);
        QFETCH(bool, apres_exercice);
        QFETCH(QString, attendu);
        QStringList vus;
        core::fenetres().resultats = [&] { vus << QStringLiteral("resultats"); };
        core::fenetres().changer_eleve = [&] { vus << QStringLiteral("changer_eleve"); };
        DialoguesFactices d;
        std::unique_ptr<Feuille1> w(fenetre());
        w->show();
        // The test waits until the window is really active, because the shortcuts are only reached
        // by the active window.
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        if (apres_exercice) {
            // An exercise window over the main window, closed at its end.
            QWidget exercice;
            core::fenetres().cacher_fenetre_principale();
            exercice.show();
            exercice.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&exercice));
            exercice.hide();
            core::fenetres().reafficher_fenetre_principale();
            QVERIFY(QTest::qWaitForWindowActive(w.get()));
        }
        QVERIFY(w->apercu_touches());
        w->Texte1()->setFocus();
        QTest::keyClick(w->Texte1(), Qt::Key(touche), Qt::ControlModifier);
        if (attendu == QLatin1String("resultats"))
            QCOMPARE(vus, QStringList{QStringLiteral("resultats")});
        else if (attendu == QLatin1String("mdp"))
            QCOMPARE(d.journal, QStringList{QStringLiteral("mdp:")});
        else
            QVERIFY(vus.isEmpty() && d.journal.isEmpty());
        // Whatever happened, the shortcut inserted no character into the view.
        QCOMPARE(w->Texte1()->toPlainText(), texte_court); // the key typed nothing
    }

    // When a window over another closes, the window under it that last had
    // the keyboard takes it back: the main window after a dialog opened from
    // its menus, an exercise window after its own dialog.
    void clavier_rendu_a_la_fermeture_data()
    {
        QTest::addColumn<bool>("sur_exercice");
        QTest::newRow("dialogue sur la fenetre principale") << false;
        QTest::newRow("dialogue sur un exercice") << true;
    }
    void clavier_rendu_a_la_fermeture()
    {
        QFETCH(bool, sur_exercice);
        int vus = 0;
        core::fenetres().resultats = [&] { ++vus; };
        DialoguesFactices d;
        std::unique_ptr<Feuille1> w(fenetre());
        w->show();
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        QWidget exercice;
        QWidget *dessous = w.get();
        if (sur_exercice) {
            exercice.show();
            exercice.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&exercice));
            dessous = &exercice;
        }
        // The program's dialogs are windows of their own, without a parent.
        QDialog dialogue;
        dialogue.setModal(true);
        dialogue.show();
        dialogue.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&dialogue));
        dialogue.hide();
        QVERIFY(QTest::qWaitForWindowActive(dessous));
        if (!sur_exercice) {
            // The shortcuts work again at once.
            QTest::keyClick(w->Texte1(), Qt::Key_R, Qt::ControlModifier);
            QCOMPARE(vus, 1);
        }
    }

    // The export question answered No writes nothing and keeps the pupil.
    void export_du_groupe_data()
    {
        QTest::addColumn<int>("reponse");
        QTest::newRow("non") << 0;
        QTest::newRow("oui") << 1;
    }
    void export_du_groupe()
    {
        QFETCH(int, reponse);
        DialoguesFactices d;
        std::unique_ptr<Feuille1> w(fenetre());
        core::Etat &e = core::etat();
        e.eleve_courant = QStringLiteral("Julie");
        // The export asks yes or no. No writes no file and keeps the pupil; Yes writes
        // inconnue.xls and resets the pupil to "nouveau".
        d.reponses_oui_non << reponse;
        w->action(principale::Menu::resul_gr)->trigger();
        QCOMPARE(QFile::exists(chemin(QStringLiteral("inconnue.xls"))), reponse == 1);
        QCOMPARE(e.eleve_courant, reponse ? e.txt_nouveau : QStringLiteral("Julie"));
        // In both answers the first journal line ends with the export file's name.
        QVERIFY(d.journal.first().endsWith(QStringLiteral("inconnue.xls")));
    }

    // ---- printing ----

    void impression_du_texte()
    {
        const QString pdf = m_donnees.path() + QStringLiteral("/texte.pdf");
        // Printing goes to this PDF file instead of a printer, and the printer also keeps a
        // journal of the pieces it placed.
        plateforme::remplacer_cible_impression(pdf);
        ecrire(QStringLiteral("intro.txt"),
               QStringLiteral("Le chat dort.\r\n\u00ab Viens ! \u00bb dit Paul. Le chien court dans le jardin."
                              " Il aboie tr\u00e8s fort et fait peur aux oiseaux du voisin."));
        DialoguesFactices d;
        std::unique_ptr<Feuille1> w(fenetre());
        QString question, titre;
        // Replaces the question before printing so it can be recorded and always answers OK.
        w->confirmer_impression = [&](const QString &q, const QString &t) {
            question = q;
            titre = t;
            return true;
        };
        w->imprimer();
        QCOMPARE(question, core::etat().txt_impression_du_texte);
        QCOMPARE(titre, QStringLiteral("intro.txt"));
        const QVector<plateforme::PieceImprimee> pieces = plateforme::imprimante().journal();
        // At least the name, the rule, and some body words must have been placed.
        QVERIFY(pieces.size() > 4);
        // The name at column 5 of row 1, the rule at column 0 under it.
        QCOMPARE(pieces[0].texte, QStringLiteral("intro.txt"));
        QCOMPARE(pieces[0].colonne, 5.0);
        QCOMPARE(pieces[0].ligne, 1.0);
        QCOMPARE(pieces[0].taille, 12.0);
        QVERIFY(pieces[1].texte.startsWith(QStringLiteral("____")));
        QCOMPARE(pieces[1].colonne, 0.0);
        // The body from column 1 of row 5, double-spaced.
        QCOMPARE(pieces[2].texte, QStringLiteral("Le"));
        QCOMPARE(pieces[2].colonne, 1.0);
        QCOMPARE(pieces[2].ligne, 5.0);
        // After the line feed, "«" starts a line as itself, the word at column 3.
        int guillemet = -1;
        for (int i = 2; i < pieces.size(); ++i)
            if (pieces[i].texte == QStringLiteral("\u00ab")) {
                guillemet = i;
                break;
            }
        QVERIFY(guillemet > 0);
        QCOMPARE(pieces[guillemet].colonne, 1.0);
        // The text's first line is on row 5 and the line after the CR LF is on row 7, since the
        // body is double-spaced.
        QCOMPARE(pieces[guillemet].ligne, 7.0);
        QVERIFY(guillemet + 1 < pieces.size());
        QCOMPARE(pieces[guillemet + 1].texte, QStringLiteral("Viens"));
        // "«" stands alone at column 1 and the word "Viens" follows at column 3, on the same row.
        QCOMPARE(pieces[guillemet + 1].colonne, 3.0);
        QCOMPARE(pieces[guillemet + 1].ligne, 7.0);
        QCOMPARE(pdf_lu::pages(pdf), 1);
        // Reading the PDF's text needs an outside tool; without it only the page count is checked.
        if (pdf_lu::outil_disponible()) {
            const QString lu = pdf_lu::texte(pdf);
            QVERIFY(lu.contains(QStringLiteral("intro.txt")));
            QVERIFY(lu.contains(QStringLiteral("voisin")));
        }
        plateforme::remplacer_cible_impression(QString());
    }

    // A class dialogue printed as the teacher does it: on the page, each
    // paragraph opens its line with its own mark; no mark is parted from its
    // word; the PDF shows every line as the printer placed it, « — – ’ …
    // as themselves.
    void impression_d_un_dialogue()
    {
        const QString pdf = m_donnees.path() + QStringLiteral("/dialogue.pdf");
        plateforme::remplacer_cible_impression(pdf);
        ecrire(QStringLiteral("intro.txt"), essai::dialogue_pluie() + QStringLiteral("\r\n"));
        DialoguesFactices d;
        std::unique_ptr<Feuille1> w(fenetre());
        w->confirmer_impression = [](const QString &, const QString &) { return true; };
        w->imprimer();
        plateforme::Imprimante &imp = plateforme::imprimante();
        const auto &j = imp.journal();
        QCOMPARE(j.value(0).texte, QStringLiteral("intro.txt"));
        // The body's lines are gathered from piece 2 on, after the name and the rule.
        const auto lignes = essai::lignes_du_corps(j, 2);
        // Checks every body line against the text's word tokens, with 5 passed as a further
        // parameter, and requires an empty list of faults.
        QVERIFY(essai::sans_fautes(essai::fautes_du_corps(core::etat().listemot, lignes, 5, imp)));
        QVERIFY(lignes.size() > 24);
        imp.fin_document();
        QCOMPARE(pdf_lu::pages(pdf), 1);
        if (!pdf_lu::outil_disponible())
            QSKIP("pdftotext is not installed");
        const QString lu = pdf_lu::texte(pdf);
        const QStringList marques{QStringLiteral("\u00ab Tu as"), QStringLiteral("\u2014 Non,"),
                                  QStringLiteral("\u2013 Ce n\u2019est"), QStringLiteral("d\u2019Anne"),
                                  QStringLiteral("r\u00e9cr\u00e9ation\u2026 \u00bb")};
        for (const QString &marque : marques)
            QVERIFY2(lu.contains(marque), qPrintable(marque));
        // The body's lines on paper, from the top down, are the printer's.
        const QList<pdf_lu::Ligne> papier = pdf_lu::lignes(pdf_lu::mots(pdf), 1);
        // The paper has two more lines than the body: the name and the rule above it.
        QCOMPARE(papier.size(), lignes.size() + 2); // the name and the rule above
        for (int i = 0; i < lignes.size(); ++i) {
            QString attendu = lignes[i].texte(), vu = papier[i + 2].texte();
            // Spaces are removed from both sides, so only the order of characters on each line is
            // compared, not the spacing the PDF reader puts back.
            attendu.remove(u' ');
            vu.remove(u' ');
            QCOMPARE(vu, attendu);
        }
        plateforme::remplacer_cible_impression(QString());
    }

    // The question before printing: the text, the text's name as title, OK
    // and Cancel with OK the default, no icon; Cancel prints nothing.
    void question_avant_impression_data()
    {
        QTest::addColumn<bool>("ok");
        QTest::newRow("OK") << true;
        QTest::newRow("Annuler") << false;
    }
    void question_avant_impression()
    {
        QFETCH(bool, ok);
        DialoguesFactices d;
        std::unique_ptr<Feuille1> w(fenetre());
        bool icone = true;
        QString titre, texte;
        bool ok_par_defaut = false;
        int essais = 0;
        QTimer repondre;
        // The question blocks until it is answered, so a timer polls every 10 ms for a visible
        // message box, records its parts, then clicks OK or Cancel.
        repondre.setInterval(10);
        connect(&repondre, &QTimer::timeout, [&] {
            plateforme::BoiteMessage *b = nullptr;
            for (QWidget *t : QApplication::topLevelWidgets())
                if (auto *m = qobject_cast<plateforme::BoiteMessage *>(t); m && m->isVisible())
                    b = m;
            if (!b) {
                // After 500 polls, about 5 seconds, every dialog is rejected so the test cannot
                // hang.
                if (++essais > 500) // never left hanging
                    for (QWidget *t : QApplication::topLevelWidgets())
                        if (auto *dlg = qobject_cast<QDialog *>(t))
                            dlg->reject();
                return;
            }
            repondre.stop();
            icone = b->icone != nullptr;
            titre = b->windowTitle();
            texte = b->texte->text();
            // OK must exist and be the default button, and Cancel must exist as well.
            ok_par_defaut = b->ok && b->ok->isDefault() && b->annuler;
            (ok ? b->ok : b->annuler)->click();
        });
        repondre.start();
        const core::Etat &e = core::etat();
        QCOMPARE(w->confirmer_impression(e.txt_impression_du_texte, QStringLiteral("intro.txt")), ok);
        QVERIFY(!icone);
        QCOMPARE(titre, QStringLiteral("intro.txt"));
        QCOMPARE(texte, e.txt_impression_du_texte);
        QVERIFY(ok_par_defaut);
    }

    void impression_annulee()
    {
        const QString pdf = m_donnees.path() + QStringLiteral("/rien.pdf");
        plateforme::remplacer_cible_impression(pdf);
        DialoguesFactices d;
        std::unique_ptr<Feuille1> w(fenetre());
        // Refusing the question places nothing, so the PDF file is never created.
        w->confirmer_impression = [](const QString &, const QString &) { return false; };
        w->imprimer();
        QVERIFY(!QFile::exists(pdf));
        plateforme::remplacer_cible_impression(QString());
    }

    // ---- help and shipped files ----

    // The help file is looked up in the data folder read at the click.
    void aide_dans_le_dossier_de_l_edition()
    {
        DialoguesFactices d;
        std::unique_ptr<Feuille1> w(fenetre());
        QTemporaryDir autre;
        // The data folder is switched after the window has loaded. The help must still be found
        // there, because the folder is read at the click.
        plateforme::remplacer_dossier_donnees(autre.path());
        QDir(autre.path()).mkpath(QStringLiteral("ostrade/Pyx32fr"));
        QVERIFY(QFile::copy(QStringLiteral(PYX_SOURCE_DIR "/resources/aide/aide_pyx32fr.html"),
                            autre.path() + QStringLiteral("/ostrade/Pyx32fr/aide_pyx32fr.html")));
        w->action(principale::Menu::aide)->trigger();
        // The click also updates dossier_donnees to the new folder, with a trailing slash.
        QCOMPARE(core::etat().dossier_donnees, autre.path() + QLatin1Char('/'));
        QCOMPARE(plateforme::fenetres_aide().size(), 1);
        plateforme::fermer_aides();
        plateforme::remplacer_dossier_donnees(m_donnees.path());
    }

    // Every text the program folder ships is taken whole: size, sentences, no "_".
    void textes_livres_data()
    {
        QTest::addColumn<QString>("nom");
        const QDir d(QStringLiteral(PYX_SOURCE_DIR "/resources/programme"));
        for (const QString &n : d.entryList({QStringLiteral("*.txt")}, QDir::Files))
            QTest::newRow(qPrintable(n)) << n;
        QVERIFY(d.exists(QStringLiteral("intro.txt")));
    }
    void textes_livres()
    {
        QFETCH(QString, nom);
        QFile source(QStringLiteral(PYX_SOURCE_DIR "/resources/programme/") + nom);
        QVERIFY(source.open(QIODevice::ReadOnly));
        const QByteArray octets = source.readAll();
        // Every shipped text ends in CR LF, has no underscore, and has 100 to 1699 characters
        // before that ending, the same bounds a save enforces. Every line feed must belong to a CR
        // LF.
        QVERIFY(octets.endsWith("\r\n"));
        QVERIFY(!octets.contains('_'));
        QVERIFY(octets.size() - 2 >= 100 && octets.size() - 2 <= 1699);
        QCOMPARE(octets.count('\n'), octets.count("\r\n"));
        // The shipped text is copied byte for byte as intro.txt and loaded. It must raise no
        // message and hold more than one sentence.
        QFile cible(chemin(QStringLiteral("intro.txt")));
        QVERIFY(cible.open(QIODevice::WriteOnly | QIODevice::Truncate));
        cible.write(octets);
        cible.close();
        DialoguesFactices d;
        std::unique_ptr<Feuille1> w(fenetre());
        QVERIFY(d.journal.isEmpty());
        QVERIFY(!w->Texte1()->isHidden());
        QVERIFY(core::etat().nombre_phrases > 1);
    }

    // ---- exit ----

    void fermeture_passe_par_la_sortie()
    {
        DialoguesFactices d;
        std::unique_ptr<Feuille1> w(fenetre());
        w->show();
        int fins = 0;
        // The program's end is replaced by a counter, so a close runs the exit path without ending
        // the test process.
        core::remplacer_fin_programme([&] { ++fins; });
        // The exit state is reset before each way out, so the second one runs and counts as well.
        core::reinitialiser_sortie();
        w->close();
        QCOMPARE(fins, 1);
        QVERIFY(w->isVisible()); // the close itself is refused
        core::reinitialiser_sortie();
        // Quitting from the menu runs the same end once more.
        w->action(principale::Menu::quitter)->trigger();
        QCOMPARE(fins, 2);
        core::remplacer_fin_programme(nullptr);
    }
};

QTEST_MAIN(TestFeuille1)
#include "tst_feuille1.moc"
