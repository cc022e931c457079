// The figures of the benchmark that run inside one program, each against the
// plainest work on the same bytes:
//
//   mesures texte <fichier>   the text pipeline of a reading text, against a
//                             copy of the text with a count of its word characters
//   mesures listes <n>        the three pupil lists of a group of n pupils, from
//                             their command to their first paint, reopened in
//                             one program, against a plain read of the group file
//   mesures premiere <n> <liste>
//                             one of those lists opened once in a program just
//                             started (its main window shown), as a pupil opens
//                             it in the morning, against the same read
//                             (liste_resultats_majuscules: the group results of
//                             a class whose names are in capitals, whose lines
//                             are too wide for the list's own size and are
//                             written smaller; the figure fails when they are not)
//   mesures export <n>        the export of that group, against a read of the
//                             group file and a write of the export's bytes
//                             flushed to the disk (what the export does too)
//   mesures import <n>        the import of n names into an empty group,
//                             against a read of the list and a write of the
//                             group file's bytes
//   mesures etiquettes <fichier>
//                             the first height for a width of a new wrapped
//                             label, on pieces of 100 to 3000 characters of a
//                             reading text at 100 to 700 pixels, against a
//                             plain word-wrapped label on the same pieces: in
//                             all (etiquettes), and the piece and width where
//                             the ratio is highest (etiquettes_pire); both in
//                             the thread's processor time
//
// Each figure is the median of several runs, in microseconds, on one line:
//   <nom> <mesure_us> <plancher_us>
#include "core/dialogues.h"
#include "core/dictionnaire.h"
#include "core/etat.h"
#include "core/fichier_groupe.h"
#include "core/inscriptions.h"
#include "core/moyennes.h"
#include "core/segmentation.h"
#include "core/texte.h"
#include "core/textes_interface.h"
#include "main_window/feuille1.h"
#include "platform/caracteres_mot.h"
#include "platform/cp1252.h"
#include "platform/curseur.h"
#include "platform/dossiers.h"
#include "platform/etiquette_coupee.h"
#include "platform/fichiers_texte.h"
#include "platform/processus.h"
#include "pupils/changer_eleve.h"
#include "pupils/eleves.h"
#include "pupils/gestion_eleves.h"
#include "pupils/resultats_groupe.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <fcntl.h>
#include <functional>
#include <memory>
#include <unistd.h>
#include <vector>

namespace {

double mediane(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

// What a run is timed by: the wall clock, for work that waits on files
// and the disk as a user waits on it; or the thread's own processor time,
// for work that only computes, which then counts the same on a machine busy
// with something else.
enum class Horloge { murale, processeur };

int64_t nanosecondes_processeur()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return int64_t(t.tv_sec) * 1000000000 + t.tv_nsec;
}

// Runs `travail` `fois` times and gives the median time of one run in
// microseconds; `repetitions` runs are timed together when one is too short
// for the clock.
double chronometrer(const std::function<void()> &travail, int fois, int repetitions = 1,
                    Horloge horloge = Horloge::murale)
{
    std::vector<double> durees;
    for (int i = 0; i < fois; ++i) {
        QElapsedTimer t;
        t.start();
        const int64_t debut = nanosecondes_processeur();
        for (int k = 0; k < repetitions; ++k)
            travail();
        const int64_t ns = horloge == Horloge::processeur ? nanosecondes_processeur() - debut : t.nsecsElapsed();
        durees.push_back(double(ns) / 1000.0 / repetitions);
    }
    return mediane(durees);
}

void afficher(const char *nom, double mesure, double plancher)
{
    std::printf("%s %.2f %.2f\n", nom, mesure, plancher);
    std::fflush(stdout);
}

// ---- a group of pupils ----

// Deterministic names, all different, up to 18 characters, with the accents
// and the cases of a real class, in a shuffled order.
QStringList noms_eleves(int n)
{
    static const char16_t *prenoms[] = {
        u"Léa", u"Lucas", u"Chloé", u"Théo", u"Zoé", u"Noé", u"Inès", u"Hugo", u"Jade", u"Louis",
        u"Anaïs", u"Maël", u"Émile", u"Célia", u"Jérôme", u"Françoise", u"Gaëlle", u"Loïc", u"Agnès", u"Ève",
        u"Nathan", u"Manon", u"Raphaël", u"Léna", u"Enzo", u"Clément", u"Maëlys", u"Noémie", u"Anaëlle", u"Côme",
        u"Bérénice", u"Joël", u"Hélène", u"Timothée", u"Ophélie", u"Cédric", u"Aurélie", u"Benoît", u"Laëtitia", u"Zoë"};
    static const char16_t *syllabes[] = {u"ber", u"bon", u"car", u"chau", u"dé", u"du", u"fer", u"gau",
                                         u"gé", u"la", u"le", u"ma", u"mar", u"mer", u"mo", u"ne",
                                         u"pe", u"pré", u"ri", u"ro", u"sa", u"sé", u"tan", u"thé",
                                         u"vi", u"vo", u"ça", u"lé", u"ni", u"cœ", u"bou", u"quet"};
    const int np = int(std::size(prenoms)), ns = int(std::size(syllabes));
    QStringList noms;
    noms.reserve(n);
    for (int k = 0; noms.size() < n; ++k) {
        const int p = k % np, r = k / np;
        QString famille = QString::fromUtf16(syllabes[r % ns]) + QString::fromUtf16(syllabes[(r / ns) % ns]);
        if (r >= ns * ns)
            famille += QString::fromUtf16(syllabes[(r / ns / ns) % ns]);
        famille[0] = famille[0].toUpper();
        QString nom = QString::fromUtf16(prenoms[p]) + u' ' + famille;
        if (k % 11 == 0)
            nom = nom.toLower();
        noms << nom;
    }
    uint32_t x = 12345;
    for (int i = n - 1; i > 0; --i) {
        x = x * 1103515245u + 12345u;
        std::swap(noms[i], noms[int((x >> 8) % uint32_t(i + 1))]);
    }
    return noms;
}

QByteArray groupe_octets(const QStringList &noms)
{
    QByteArray b;
    b.reserve(noms.size() * core::TAILLE_FICHE);
    uint32_t x = 777;
    auto hasard = [&x](int m) {
        x = x * 1103515245u + 12345u;
        return int((x >> 8) % uint32_t(m));
    };
    for (const QString &nom : noms) {
        core::FicheEleve f;
        f.nom = core::nom_stocke(nom);
        f.vitesse = hasard(40000) - 100;
        f.comprehension = hasard(101);
        f.efficacite = hasard(300) - 5;
        for (int k = 1; k <= 15; ++k) {
            f.notes[k] = int16_t(hasard(11));
            f.freq[k] = int16_t(hasard(40));
        }
        b += core::fiche_vers_octets(f);
    }
    return b;
}

bool ecrire(const QString &chemin, const QByteArray &octets, bool sur_disque)
{
    const int fd = ::open(QFile::encodeName(chemin).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    bool ok = ::write(fd, octets.constData(), size_t(octets.size())) == octets.size();
    if (sur_disque)
        ok = ok && ::fsync(fd) == 0;
    return ::close(fd) == 0 && ok;
}

QByteArray lire(const QString &chemin)
{
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The same names in capitals, as some schools type them.
QStringList en_capitales(QStringList noms)
{
    for (QString &nom : noms)
        nom = core::en_majuscules(nom);
    return noms;
}

void preparer_etat(const QString &dossier, const QString &groupe)
{
    core::reinitialiser_etat();
    core::Etat &e = core::etat();
    core::textes_interface(e);
    e.dossier_programme = dossier + u'/';
    e.groupe_courant = groupe;
    e.facteur_echelle = 1.5;
    e.police_ecran = QStringLiteral("Arial");
    e.eleve_courant = e.txt_nouveau;
}

// The messages the commands show, kept to tell why a figure is missing;
// every question is answered by its first button, at once.
struct Messages : core::Dialogues {
    QStringList textes;
    Messages() { core::installer_dialogues(this); }
    ~Messages() override { core::installer_dialogues(nullptr); }
    void message(const QString &t, core::ImageMessage, bool) override { textes << t; }
    int oui_non(const QString &, bool) override { return 1; }
    QString saisie(const QString &) override { return QString(); }
    QString mot_de_passe(const QString &) override { return QString(); }
    void boite_message(const QString &t) override { textes << t; }
};

// ---- the figures ----

int texte(const QString &chemin)
{
    QByteArray octets;
    if (!plateforme::lire_fichier(chemin, octets)) {
        std::fprintf(stderr, "mesures: %s illisible\n", qPrintable(chemin));
        return 1;
    }
    const QString t = plateforme::depuis_cp1252(octets);
    core::reinitialiser_etat();
    core::textes_interface(core::etat());
    // As the word-list window builds its list when it opens.
    core::etat().dictionnaire_majuscules = 1;
    core::ListesDictionnaire listes;
    auto pipeline = [&] {
        const QString n = core::normaliser_espaces(t);
        core::compter_phrases(n);
        core::segmenter_texte(n);
        core::construire_dictionnaire(QStringLiteral("ini"), listes);
    };
    // The plain scan: the text copied, its word characters counted through
    // a table.
    bool mots[256];
    for (int u = 0; u < 256; ++u)
        mots[u] = plateforme::est_caractere_mot(QChar(u));
    volatile int compte = 0;
    auto plancher = [&] {
        const QString copie(t.constData(), t.size());
        int c = 0;
        for (QChar x : copie)
            c += x.unicode() < 256 ? mots[x.unicode()] : plateforme::est_ligature_oe(x.unicode());
        compte = compte + c;
    };
    pipeline();
    if (core::etat().nombre_phrases < 1) {
        std::fprintf(stderr, "mesures: le texte n'a pas de phrase\n");
        return 1;
    }
    // Warmed up first; many short runs, each timed over a batch.
    for (int i = 0; i < 200; ++i)
        pipeline();
    const double p = chronometrer(pipeline, 301, 20);
    const double s = chronometrer(plancher, 301, 200);
    afficher("texte", p, s);
    return 0;
}

// Time from the command to the end of the first paint of its list; POINTS:
// the size of the list's font then.
double jusqu_a_la_peinture(const std::function<void()> &commande, double *points = nullptr)
{
    struct Guet : QObject {
        QElapsedTimer horloge;
        double fin = -1;
        double points = 0;
        bool eventFilter(QObject *o, QEvent *e) override
        {
            // The paint of the list of the window the command opened.
            auto *vue = o->parent() ? qobject_cast<QAbstractItemView *>(o->parent()) : nullptr;
            if (fin < 0 && e->type() == QEvent::Paint && vue && o == vue->viewport()
                && vue->window() == QApplication::activeModalWidget()) {
                points = vue->font().pointSizeF();
                // The paint and the flush to the screen end before queued calls run.
                QTimer::singleShot(0, this, [this] {
                    if (fin >= 0)
                        return;
                    fin = double(horloge.nsecsElapsed()) / 1000.0;
                    if (auto *d = qobject_cast<plateforme::PetitDialogue *>(QApplication::activeModalWidget()))
                        d->fermer(QDialog::Rejected);
                });
            }
            return false;
        }
    } guet;
    qApp->installEventFilter(&guet);
    guet.horloge.start();
    commande();
    qApp->removeEventFilter(&guet);
    if (points)
        *points = guet.points;
    return guet.fin;
}

// The three lists, each with the command that opens it, and the group
// results again over a class whose names are in capitals.
struct Liste {
    const char *nom;
    void (*commande)();
    bool capitales = false; // the class's names in capitals
    // The size the window gives the list's font, before the scale factor,
    // when the lines must be written smaller than it (0: whatever size).
    double points_plus_grands = 0;
};
const Liste les_listes[] = {
    {"liste_eleves", eleves_groupes::afficher_eleves},
    {"liste_changer_eleve", eleves_groupes::afficher_changer_eleve},
    {"liste_resultats_groupe", eleves_groupes::afficher_resultats_groupe},
    {"liste_resultats_majuscules", eleves_groupes::afficher_resultats_groupe, true, 11},
};

// Writes a group of n pupils as cm2.qtx into DOSSIER, makes it the current
// group and gives the median time of a plain read of its file.
bool preparer_groupe(const QString &dossier, int n, double &plancher, bool capitales = false)
{
    const QString chemin = dossier + QStringLiteral("/cm2.qtx");
    const QStringList noms = noms_eleves(n);
    if (!ecrire(chemin, groupe_octets(capitales ? en_capitales(noms) : noms), false))
        return false;
    preparer_etat(dossier, QStringLiteral("cm2.qtx"));
    plancher = chronometrer([&] { lire(chemin); }, 21);
    return true;
}

// Every pupil listed, and the lines written smaller where that is the case
// measured, or the figure would mean nothing.
bool tous_listes(const Liste &l, int n, double points)
{
    if (core::etat().nombre_eleves != n) {
        std::fprintf(stderr, "mesures: %s montre %d élèves sur %d\n", l.nom, int(core::etat().nombre_eleves), n);
        return false;
    }
    const double propres = l.points_plus_grands * core::etat().facteur_echelle;
    if (l.points_plus_grands > 0 && !(points < propres)) {
        std::fprintf(stderr, "mesures: %s écrite à %.2f points, sa taille propre (%.2f)\n", l.nom, points, propres);
        return false;
    }
    return true;
}

int listes(int n)
{
    QTemporaryDir dossier;
    double p = 0;
    bool capitales = false;
    if (!preparer_groupe(dossier.path(), n, p, capitales))
        return 1;
    for (const Liste &l : les_listes) {
        if (l.capitales != capitales) {
            capitales = l.capitales;
            if (!preparer_groupe(dossier.path(), n, p, capitales))
                return 1;
        }
        double points = 0;
        jusqu_a_la_peinture(l.commande, &points);
        if (!tous_listes(l, n, points))
            return 1;
        std::vector<double> durees;
        for (int i = 0; i < 7; ++i)
            durees.push_back(jusqu_a_la_peinture(l.commande));
        afficher(l.nom, mediane(durees), p);
    }
    return 0;
}

// The first opening of one list in this process: the main window is built,
// loaded and shown as at the program's start and left 300 ms (a pupil does
// not click sooner), then the list's command is timed once.
int premiere(int n, const QString &nom)
{
    const Liste *liste = nullptr;
    for (const Liste &l : les_listes)
        if (nom == QLatin1String(l.nom))
            liste = &l;
    if (!liste)
        return 2;
    QTemporaryDir dossier;
    QTemporaryDir donnees;
    plateforme::remplacer_dossier_executable(dossier.path());
    plateforme::remplacer_dossier_donnees(donnees.path());
    double p = 0;
    if (!preparer_groupe(dossier.path(), n, p, liste->capitales))
        return 1;
    // The class is the default group: the start reads it (its means) as a
    // school's program does.
    ecrire(dossier.path() + QStringLiteral("/defaut.dat"), "cm2.qtx\r\n", false);
    ecrire(dossier.path() + QStringLiteral("/intro.txt"), "Le chat dort.\r\n", false);
    Messages messages;
    inscriptions::toutes();
    auto principale = std::make_unique<Feuille1>(QStringList());
    principale->show();
    principale->charger();
    plateforme::curseur_attente(false);
    if (core::etat().groupe_courant != QLatin1String("cm2.qtx")) {
        std::fprintf(stderr, "mesures: le groupe du départ est %s\n", qPrintable(core::etat().groupe_courant));
        return 1;
    }
    QElapsedTimer attente;
    attente.start();
    while (attente.elapsed() < 300)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    double points = 0;
    const double m = jusqu_a_la_peinture(liste->commande, &points);
    if (!tous_listes(*liste, n, points) || m < 0)
        return 1;
    afficher(qPrintable(QLatin1String(liste->nom) + QLatin1String("_premiere")), m, p);
    return 0;
}

int exporter(int n)
{
    QTemporaryDir dossier;
    const QString chemin = dossier.path() + QStringLiteral("/cm2.qtx");
    if (!ecrire(chemin, groupe_octets(noms_eleves(n)), false))
        return 1;
    preparer_etat(dossier.path(), QStringLiteral("cm2.qtx"));
    if (!core::exporter_resultats_groupe(QStringLiteral("cm2.qtx")))
        return 1;
    const QByteArray export_octets = lire(dossier.path() + QStringLiteral("/cm2.xls"));
    const QString copie = dossier.path() + QStringLiteral("/copie.xls");
    const double e = chronometrer([] { core::exporter_resultats_groupe(QStringLiteral("cm2.qtx")); }, 9);
    const double p = chronometrer(
        [&] {
            lire(chemin);
            ecrire(copie, export_octets, true);
        },
        9);
    afficher("export", e, p);
    return 0;
}

int importer(int n)
{
    QTemporaryDir dossier;
    const QStringList noms = noms_eleves(n);
    const QString liste = dossier.path() + QStringLiteral("/liste.txt");
    if (!ecrire(liste, noms.join(QStringLiteral("\r\n")).toUtf8() + "\r\n", false))
        return 1;
    preparer_etat(dossier.path(), QStringLiteral("cm2.qtx"));
    Messages messages;
    eleves_groupes::choisir_liste_eleves() = [liste](QWidget *) { return liste; };
    const QByteArray groupe = groupe_octets(noms);
    const QString copie = dossier.path() + QStringLiteral("/copie.qtx");
    const double p = chronometrer(
        [&] {
            lire(liste);
            ecrire(copie, groupe, false);
        },
        9);
    // Each import into the group emptied first (an empty file: a missing one
    // is a group deleted meanwhile).
    const double i = chronometrer(
        [&] {
            ecrire(dossier.path() + QStringLiteral("/cm2.qtx"), QByteArray(), false);
            changer_eleve fenetre;
            fenetre.importer();
        },
        n > 5000 ? 1 : 3);
    // Every name imported, or the figure would mean nothing.
    if (QFileInfo(dossier.path() + QStringLiteral("/cm2.qtx")).size() != qint64(n) * core::TAILLE_FICHE) {
        std::fprintf(stderr, "mesures: l'import n'a pas ajouté les %d noms\n%s\n", n,
                     qPrintable(messages.textes.join(u'\n')));
        return 1;
    }
    afficher("import", i, p);
    return 0;
}

int etiquettes(const QString &chemin)
{
    QByteArray octets;
    if (!plateforme::lire_fichier(chemin, octets)) {
        std::fprintf(stderr, "mesures: %s illisible\n", qPrintable(chemin));
        return 1;
    }
    // The text on one paragraph, as a quiz question or a message shows it.
    QString texte = plateforme::depuis_cp1252(octets).simplified();
    while (texte.size() < 3000)
        texte += u' ' + texte;
    QFont police(QStringLiteral("Arial"));
    police.setPointSizeF(14);
    double etiquette = 0, simple = 0, pire = 0, pire_etiquette = 0, pire_simple = 0;
    for (int longueur : {100, 300, 1000, 3000})
        for (int largeur : {100, 300, 700}) {
            // A new label each time, its text a little different, so that
            // nothing found for the one before serves it.
            int essai = 0;
            auto morceau = [&] {
                QString t = texte.left(longueur);
                t[0] = QChar(u'A' + essai++ % 26);
                return t;
            };
            volatile int haut = 0;
            const int fois = longueur > 1000 ? 9 : 31;
            const double e = chronometrer(
                [&] {
                    plateforme::EtiquetteCoupee l(morceau());
                    l.setFont(police);
                    haut = haut + l.heightForWidth(largeur);
                },
                fois, 1, Horloge::processeur);
            const double q = chronometrer(
                [&] {
                    QLabel l(morceau());
                    l.setFont(police);
                    l.setWordWrap(true);
                    haut = haut + l.heightForWidth(largeur);
                },
                fois, 1, Horloge::processeur);
            etiquette += e;
            simple += q;
            if (e / q > pire) {
                pire = e / q;
                pire_etiquette = e;
                pire_simple = q;
            }
        }
    afficher("etiquettes", etiquette, simple);
    afficher("etiquettes_pire", pire_etiquette, pire_simple);
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    plateforme::preparer_processus();
    QApplication app(argc, argv);
    const QStringList a = app.arguments();
    if (a.size() == 3 && a.at(1) == QLatin1String("texte"))
        return texte(a.at(2));
    if (a.size() == 3 && a.at(1) == QLatin1String("listes"))
        return listes(a.at(2).toInt());
    if (a.size() == 4 && a.at(1) == QLatin1String("premiere"))
        return premiere(a.at(2).toInt(), a.at(3));
    if (a.size() == 3 && a.at(1) == QLatin1String("export"))
        return exporter(a.at(2).toInt());
    if (a.size() == 3 && a.at(1) == QLatin1String("import"))
        return importer(a.at(2).toInt());
    if (a.size() == 3 && a.at(1) == QLatin1String("etiquettes"))
        return etiquettes(a.at(2));
    std::fprintf(stderr, "usage: mesures texte <fichier> | listes <n> | premiere <n> <liste> | export <n>"
                         " | import <n> | etiquettes <fichier>\n");
    return 2;
}
