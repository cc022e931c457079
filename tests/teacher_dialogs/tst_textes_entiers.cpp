// Names, questions and messages whole where a pupil reads them, on the
// screens of a school (800 x 600, 1024 x 768, 1280 x 1024): the end window
// of a memory game won against Robby, the advice before an exercise, the
// comment after one, the reconstruction played by two pupils before and
// after "Commencer", the pupil window's chosen name, the group results'
// headings, the reconstruction's answer box over its accent keys, the main
// window's text over its picture bar, the quiz's long questions and long
// answers, the question whether to save and the message of a save that could
// not be made, and the progress chart.
// Each window is shown as the pupil meets it, with the names a group file
// holds at their longest (20 characters, in capitals too) and, where a name
// can be anything typed, 20 wide letters: every text is drawn whole inside
// its label, every label lies inside its window, and no text lies on another
// one, on a button, a box or a picture.
#include "dessins_essai.h"
#include "ecrans_essai.h"
#include "dialogues_factices.h"
#include "scenario.h"

#include "core/demarrage.h"
#include "core/dialogues.h"
#include "core/etat.h"
#include "core/fenetres.h"
#include "core/fichier_groupe.h"
#include "core/inscriptions.h"
#include "core/resultats.h"
#include "core/segmentation.h"
#include "core/textes_interface.h"
#include "exercises/lists_games/fin_partie.h"
#include "exercises/lists_games/qcm.h"
#include "exercises/typing/wrecons.h"
#include "main_window/feuille1.h"
#include "platform/cp1252.h"
#include "platform/dossiers.h"
#include "platform/ecran.h"
#include "platform/etiquette_coupee.h"
#include "platform/petit_dialogue.h"
#include "pupils/changer_eleve.h"
#include "pupils/conseil.h"
#include "pupils/resultats_groupe.h"
#include "pupils/tuteur.h"
#include "pupils/w_progression.h"
#include "teacher_dialogs/aff_input.h"
#include "teacher_dialogs/aff_msg.h"
#include "teacher_dialogs/dialogues_fenetres.h"
#include "pupils/liste_triee.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QFile>
#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <optional>
#include <QTest>

#include <memory>

using essai::decrire;

namespace {

using essai::ecrans;
using essai::place_dans;

// The names of a row: the one the window shows and, for the game of two,
// the second player's, of the same kind.
struct Noms {
    const char *genre;
    QString nom, autre;
};
const QList<Noms> noms_ordinaires{
    {"Léa Martin", QStringLiteral("Léa Martin"), QStringLiteral("Tom Petit")},
    {"20 lettres", QStringLiteral("Marie-Charlotte Dupo"), QStringLiteral("Louis-Mathieu Wébers")},
    {"20 capitales", QStringLiteral("MARIE-CHARLOTTE DUPO"), QStringLiteral("LOUIS-MATHIEU WÉBERS")},
};
// A name of wide letters, which a pupil may type for a game or a teacher
// give a pupil.
const Noms noms_larges{"20 lettres larges", QString(20, u'W'), QString(20, u'M')};
// Names in capitals shorter than the 20 characters of the group file, which
// pads them with blanks.
const QList<Noms> noms_capitales{
    {"14 capitales", QStringLiteral("AURÉLIEN BLANC"), QString()},
    {"15 capitales", QStringLiteral("NOÉMIE ROUSSEAU"), QString()},
    {"16 capitales", QStringLiteral("GWENDOLINE MARCH"), QString()},
    {"17 capitales", QStringLiteral("ALEXANDRE MERCIER"), QString()},
    {"18 capitales", QStringLiteral("MARIE-CHARLOTTE DU"), QString()},
    {"19 capitales", QStringLiteral("MAXIMILIEN LEFEBVRE"), QString()},
};

// The quiz's questions: as a series holds them, short, of four lines at the
// largest screen, and as long as a line of a file may be.
const QString question_courte = QStringLiteral("Où habite le loup ?");
const QString question_quatre_lignes =
    QStringLiteral("Le loup demande à l’agneau : « Pourquoi troubles-tu mon breuvage ? » Que répond l’agneau ?");
const QString question_longue = QStringLiteral(
    "Dans la fable, le loup affamé rencontre un agneau qui se désaltère dans le courant d’une onde pure ; "
    "il l’accuse de troubler son breuvage, de médire de lui l’an passé, puis d’être le frère ou le "
    "parent d’un autre agneau. Que répond l’agneau à chacune de ces accusations, et que fait le loup ?");
// Answers of a quiz on the same fable, of 60 to 130 characters: the right
// one first.
const QStringList reponses_longues{
    QStringLiteral("Il répond qu’il se désaltère vingt pas plus bas que le loup."),
    QStringLiteral("Il dit qu’il n’était pas né l’an passé, puisqu’il tette encore sa mère, le pauvre."),
    QStringLiteral("Il répond qu’il n’a pas de frère ; le loup l’emporte au fond des forêts, "
                   "puis le mange sans autre procès."),
    QStringLiteral("L’agneau dit qu’il se désaltère vingt pas plus bas, qu’il n’était pas né l’an passé "
                   "et qu’il n’a pas de frères ; le loup le mange."),
};

// A reading text of short lines: longer than the main window's text view on
// every screen.
QString texte_de_lignes()
{
    QStringList lignes;
    for (int i = 1; i <= 45; ++i)
        lignes << QStringLiteral("Le chat dort au soleil, ligne %1.").arg(i);
    return lignes.join(QStringLiteral("\r\n"));
}

// What a window shows that a text may not lie on.
struct Piece {
    enum Genre { texte, bouton, boite, image };
    Genre genre;
    QWidget *w;
    QRect rect; // in the window
    QString nom;
};

bool contient(const QWidget *a, const QWidget *b)
{
    for (const QWidget *p = b; p; p = p->parentWidget())
        if (p == a)
            return true;
    return false;
}

// The pieces on view in a window: labels with a text (where their text is
// drawn), pictures (where they are drawn), buttons, boxes (text boxes,
// lists, the accent panel, a caption bar). `fonds`: pictures that texts lie
// on by design (the quiz's speech bubble).
QList<Piece> pieces(QWidget *fenetre, const QList<QWidget *> &fonds = {})
{
    QList<Piece> l;
    QWidget *barre = nullptr;
    if (auto *d = qobject_cast<plateforme::PetitDialogue *>(fenetre))
        barre = d->barre_titre();
    if (barre && barre->isVisible())
        l.append({Piece::boite, barre, place_dans(barre, fenetre), QStringLiteral("barre de titre")});
    for (QWidget *w : fenetre->findChildren<QWidget *>()) {
        if (!w->isVisible() || fonds.contains(w) || (barre && contient(barre, w)))
            continue;
        const QRect g = place_dans(w, fenetre);
        if (qobject_cast<QAbstractButton *>(w)) {
            l.append({Piece::bouton, w, g, QStringLiteral("bouton « %1 » %2").arg(static_cast<QAbstractButton *>(w)->text(), decrire(g))});
        } else if (auto *e = qobject_cast<QLabel *>(w)) {
            if (!e->pixmap().isNull()) {
                const QRect encre = essai::encre(e).translated(g.topLeft());
                l.append({Piece::image, w, encre, QStringLiteral("image %1").arg(decrire(encre))});
            } else if (!e->text().isEmpty()) {
                const QRect t = essai::texte_libelle(e).translated(g.topLeft());
                l.append({Piece::texte, w, t, QStringLiteral("« %1 » %2").arg(e->text(), decrire(t))});
            }
        } else if (qobject_cast<QLineEdit *>(w) || qobject_cast<QAbstractScrollArea *>(w)
                   || qobject_cast<saisie::SSPanel1 *>(w)) {
            l.append({Piece::boite, w, g, QStringLiteral("%1 %2").arg(QString::fromUtf8(w->metaObject()->className()), decrire(g))});
        }
    }
    return l;
}

// What is wrong with the texts of a window: a text drawn past its label, a
// label past the window (inside its border), a text on another piece, and
// two pieces on each other (pictures may lie on pictures).
QStringList defauts(QWidget *fenetre, const QList<Piece> &l, const QRect &dedans)
{
    QStringList d;
    for (const Piece &p : l) {
        if (p.genre != Piece::texte)
            continue;
        const QRect etiquette = place_dans(p.w, fenetre);
        if (!etiquette.contains(p.rect))
            d << p.nom + QStringLiteral(" coupé par son étiquette ") + decrire(etiquette);
        if (!dedans.contains(etiquette))
            d << p.nom + QStringLiteral(" : étiquette %1 hors de la fenêtre %2").arg(decrire(etiquette), decrire(dedans));
    }
    for (int i = 0; i < l.size(); ++i)
        for (int j = i + 1; j < l.size(); ++j) {
            const Piece &a = l[i], &b = l[j];
            if ((a.genre == Piece::image && b.genre == Piece::image) || contient(a.w, b.w) || contient(b.w, a.w))
                continue;
            if (a.rect.intersects(b.rect))
                d << a.nom + QStringLiteral(" sur ") + b.nom;
        }
    return d;
}

QString nom_stocke(const QString &nom) { return nom.leftJustified(20, u' ', true); }

} // namespace

class TestTextesEntiers : public QObject
{
    Q_OBJECT
    QTemporaryDir m_programme;
    QTemporaryDir m_donnees;

    void ecrire(const QString &nom, const QByteArray &octets)
    {
        QFile f(m_programme.filePath(nom));
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(octets);
    }

    // A dialog as it opens: shown, its controls under its caption bar.
    static void montrer(QWidget *w)
    {
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        QCoreApplication::processEvents();
    }

    // The quiz maximised over the screen, on a series of five questions,
    // each `question` (its five lines with CR LF), read from the program
    // folder as the pupil chooses it.
    jeux::qcm *ouvrir_quiz(const QString &question, const QSize &ecran)
    {
        ecrire(QStringLiteral("loup.qcm"), plateforme::vers_cp1252(question.repeated(5)));
        core::etat().nom_texte_courant = QStringLiteral("loup.txt");
        auto *w = new jeux::qcm;
        maximiser(w, ecran);
        w->choisir_serie(QStringLiteral("loup.qcm"));
        QCoreApplication::processEvents();
        return w;
    }

    // An exercise window maximised over the screen.
    static void maximiser(QWidget *w, const QSize &taille)
    {
        w->show();
        w->resize(taille);
        QVERIFY(QTest::qWaitForWindowExposed(w));
        QCoreApplication::processEvents();
        QCOMPARE(w->size(), taille);
    }

private slots:
    void initTestCase()
    {
        plateforme::remplacer_dossier_executable(m_programme.path());
        plateforme::remplacer_dossier_donnees(m_donnees.path());
    }

    void init()
    {
        core::reinitialiser_etat();
        core::Etat &e = core::etat();
        core::textes_interface(e);
        e.police_ecran = QStringLiteral("Arial");
        e.dossier_programme = m_programme.path() + QLatin1Char('/');
        e.groupe_courant = QStringLiteral("cm2.qtx");
        core::fenetres() = core::Fenetres();
        for (int n = 1; n <= 16; ++n)
            core::fenetres().exercices[n] = [] {};
    }

    void cleanup()
    {
        core::installer_dialogues(nullptr);
        plateforme::remplacer_taille_ecran_twips(QSize());
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *f = qobject_cast<cadre::FenetreExercice *>(w))
                f->fermer();
        if (Feuille1 *w = Feuille1::instance())
            delete w;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void textes_entiers_data()
    {
        QTest::addColumn<QString>("cas");
        QTest::addColumn<QSize>("ecran");
        QTest::addColumn<QString>("nom");
        QTest::addColumn<QString>("autre");
        QTest::addColumn<QString>("police"); // the interface font, police_ecran
        const QString arial = QStringLiteral("Arial");
        // The windows that show a pupil's name, with every name; those where
        // the name may be anything typed or given, with wide letters too.
        const QList<QPair<const char *, bool>> fenetres_nom{
            {"fin de partie gagnée", true},
            {"conseil", true},
            {"tuteur", true},
            {"reconstitution à deux avant Commencer", true},
            {"reconstitution à deux après une réponse", true},
            {"élèves du groupe", true},
            {"progression", true},
        };
        for (const QSize &s : ecrans())
            for (const auto &[fenetre, larges] : fenetres_nom) {
                QList<Noms> noms = noms_ordinaires;
                if (larges)
                    noms << noms_larges;
                // The chart centres the name as the group file holds it.
                if (qstrcmp(fenetre, "progression") == 0)
                    noms << noms_capitales;
                for (const Noms &n : noms)
                    QTest::addRow("%s, %dx%d, %s", fenetre, s.width(), s.height(), n.genre)
                        << QString::fromUtf8(fenetre) << s << n.nom << n.autre << arial;
            }
        for (const QSize &s : ecrans()) {
            for (const char *cas : {"résultats du groupe", "réponse et touches", "texte de la fenêtre principale",
                                    "question courte", "question de quatre lignes", "question longue",
                                    "réponses longues"})
                QTest::addRow("%s, %dx%d", cas, s.width(), s.height())
                    << QString::fromUtf8(cas) << s << QString() << QString() << arial;
            for (const Noms &n : noms_ordinaires)
                QTest::addRow("message long, %dx%d, %s", s.width(), s.height(), n.genre)
                    << QStringLiteral("message long") << s << n.nom << n.autre << arial;
            // A group named with what a label would take for a tag.
            QTest::addRow("message long, groupe « <b> », %dx%d", s.width(), s.height())
                << QStringLiteral("message long, groupe <b>") << s << noms_ordinaires.last().nom << QString() << arial;
            for (const Noms &n : noms_ordinaires)
                QTest::addRow("enregistrer ses résultats, %dx%d, %s", s.width(), s.height(), n.genre)
                    << QStringLiteral("enregistrer ses résultats") << s << n.nom << n.autre << arial;
            // The chart in the face a Debian desktop gives its windows,
            // which a teacher may take for the program's: taller for its
            // size than Arial.
            QTest::addRow("progression, %dx%d, %s, DejaVu Sans", s.width(), s.height(), noms_ordinaires.last().genre)
                << QStringLiteral("progression") << s << noms_ordinaires.last().nom << QString()
                << QStringLiteral("DejaVu Sans");
        }
    }

    void textes_entiers()
    {
        QFETCH(QString, cas);
        QFETCH(QSize, ecran);
        QFETCH(QString, nom);
        QFETCH(QString, autre);
        QFETCH(QString, police);
        essai::poser_ecran(ecran);
        core::Etat &e = core::etat();
        e.police_ecran = police;
        const double f = e.facteur_echelle;
        QStringList fautes;
        // The end of a run, over a window of the screen's size: the pupil is
        // asked, by name, whether the results are to be saved.
        std::optional<QWidget> fond;
        std::optional<dialogues_prof::DialoguesFenetres> dialogues;
        if (cas == QStringLiteral("enregistrer ses résultats") || cas.startsWith(QStringLiteral("message long"))) {
            e.eleve_courant = nom_stocke(nom);
            e.fiche_eleve.nom = nom_stocke(nom);
            e.resultats_en_attente = 1;
            fond.emplace();
            fond->setGeometry(QRect(QPoint(0, 0), ecran));
            fond->show();
            fond->activateWindow();
            QVERIFY(QTest::qWaitForWindowExposed(&*fond));
            core::installer_dialogues(&dialogues.emplace());
        }

        if (cas == QStringLiteral("fin de partie gagnée")) {
            e.eleve_courant = nom_stocke(nom);
            jeux::fenetre_fin_partie w(jeux::GenreFin::joueur_g);
            montrer(&w);
            QCOMPARE(w.Etiquette1->text(), e.txt_bravo + nom + QStringLiteral(" !") + e.txt_tu_as_gagne);
            fautes << defauts(&w, pieces(&w), w.rect().adjusted(1, 1, -1, -1));
        } else if (cas == QStringLiteral("conseil")) {
            e.fiche_eleve.nom = nom_stocke(nom);
            for (int r = 1; r <= 14; ++r)
                e.fiche_eleve.freq[r] = 3;
            e.fiche_eleve.freq[5] = 1;
            e.fiche_eleve.comprehension = 80;
            e.fiche_eleve.vitesse = 15000;
            conseil w;
            montrer(&w);
            QCOMPARE(w.Etiquette1->text(), e.txt_bonjour + QLatin1Char(' ') + nom + QStringLiteral(" !"));
            QVERIFY(!w.ma_vit->text().isEmpty());
            fautes << defauts(&w, pieces(&w), w.rect().adjusted(1, 1, -1, -1));
        } else if (cas == QStringLiteral("tuteur")) {
            e.eleve_courant = nom_stocke(nom);
            e.vitesse_tuteur = 15000;
            e.comprehension_tuteur = 60;
            tuteur w;
            montrer(&w);
            w.tic(); // one robot on view
            QCOMPARE(w.Etiquette1->text(), nom + QStringLiteral(" !"));
            fautes << defauts(&w, pieces(&w), w.rect().adjusted(1, 1, -1, -1));
        } else if (cas.startsWith(QStringLiteral("reconstitution à deux"))) {
            // The first player is the pupil chosen in the group, the second
            // one types a name.
            e.texte_courant = core::preparer_texte(
                QStringLiteral("Il était une fois une maison dans la forêt. Les enfants jouaient dans le jardin."));
            e.mode_deux_joueurs = 1;
            e.eleve_courant = nom_stocke(nom);
            e.fiche_eleve.nom = nom_stocke(nom);
            DialoguesFactices d;
            d.saisies << autre;
            auto *w = new saisie::Wrecons;
            maximiser(w, ecran);
            QCOMPARE(w->Label4->text(), nom);
            QCOMPARE(w->Label5->text(), autre);
            if (cas.endsWith(QStringLiteral("après une réponse"))) {
                w->cliquer_commencer();
                QCOMPARE(w->quest->text(), autre);
                w->reponse->setText(QStringLiteral("maison"));
                w->soumettre();
                QCoreApplication::processEvents();
                // The second player has a point, the sign of the right
                // answer shows, and it is the first player's turn.
                QCOMPARE(w->Label3->text(), QStringLiteral("1"));
                QVERIFY(w->just->isVisible());
                QCOMPARE(w->quest->text(), nom_stocke(nom));
                QVERIFY(w->quest->isVisible() && w->reponse->isVisible() && w->panneau->isVisible());
            } else {
                QVERIFY(w->commencer->isVisible());
            }
            for (QLabel *l : {w->Label2, w->Label3, w->Label4, w->Label5})
                QVERIFY(l->isVisible());
            fautes << defauts(w, pieces(w), w->rect());
        } else if (cas == QStringLiteral("élèves du groupe")) {
            // The name chosen with a click on its line.
            changer_eleve w;
            core::ListeTextes lignes;
            lignes.ajouter(nom_stocke(nom));
            lignes.ajouter(nom_stocke(autre));
            w.remplir(std::move(lignes));
            montrer(&w);
            const QModelIndex ligne = w.listenoms->model()->index(w.listenoms->rang(nom_stocke(nom)), 0);
            QTest::mouseClick(w.listenoms->viewport(), Qt::LeftButton, {}, w.listenoms->visualRect(ligne).center());
            QCOMPARE(w.Etiquette2->text(), nom_stocke(nom));
            fautes << defauts(&w, pieces(&w), w.rect().adjusted(1, 1, -1, -1));
        } else if (cas == QStringLiteral("progression")) {
            // The chart of a pupil with six saved results.
            e.fiche_eleve.nom = nom_stocke(nom);
            e.fiche_eleve.efficacite = 150;
            QList<core::FicheProgression> fiches;
            for (int v : {100, 110, 120, 130, 140, 150})
                fiches << core::FicheProgression{nom_stocke(nom), v, QStringLiteral("cm2.qtx").leftJustified(12)};
            w_progression w(f);
            w.remplir(eleves_groupes::calculer_courbe(fiches, e.fiche_eleve.nom, 150, e.groupe_courant));
            montrer(&w);
            QCOMPARE(w.Etiquette5->text(), nom_stocke(nom));
            QCOMPARE(w.Etiquette8->text(), QStringLiteral("6"));
            // The name keeps its box, and its design size where it fits;
            // where it does not, it is written just small enough to fit.
            QCOMPARE(w.Etiquette5->geometry(), QRect(core::px(900, f), core::px(3705, f), core::px(1980, f), core::px(300, f)));
            QCOMPARE(w.Etiquette5->font().family(), w.Etiquette6->font().family());
            // What the label draws: the name centred with the blanks that pad
            // it, from where its line starts to where its last blank ends,
            // and every pixel of its letters; all of it inside the box's
            // border.
            QLabel *const etiquette_nom = w.Etiquette5;
            const QRect dedans = etiquette_nom->contentsRect();
            auto dessine_a = [etiquette_nom](double points) { return essai::texte_libelle_a(etiquette_nom, points); };
            const double points = etiquette_nom->font().pointSizeF();
            const QRect nom_dessine = dessine_a(points);
            if (!dedans.contains(nom_dessine))
                fautes << QStringLiteral("nom « %1 » à %2 points en %3 hors de sa boîte %4")
                              .arg(etiquette_nom->text()).arg(points).arg(decrire(nom_dessine), decrire(dedans));
            if (nom == QStringLiteral("Léa Martin"))
                QCOMPARE(points, 9 * f);
            const bool tient = dedans.contains(dessine_a(9 * f));
            if ((tient && points != 9 * f)
                || (!tient && (points >= 9 * f || dedans.contains(dessine_a(points + 0.25)))))
                fautes << QStringLiteral("nom à %1 points, %2 au plus").arg(points).arg(9 * f);
            // The scale's figures have their labels at the window's left
            // edge, under its border: their texts, as every text, stand
            // inside the border.
            const QList<Piece> l = pieces(&w);
            fautes << defauts(&w, l, w.rect());
            // "Efficacité de départ:", "(moyenne val 1 à 5)" under it and
            // "Efficacité actuelle:" under that: their lines, as high as
            // their font's, share no row.
            auto ligne = [&w](QLabel *x) {
                return x->fontMetrics().boundingRect(x->contentsRect(), essai::drapeaux_texte(x), x->text()).translated(x->pos());
            };
            for (auto [haut, bas] : {std::pair{w.Etiquette13, w.Etiquette14}, std::pair{w.Etiquette14, w.Etiquette11}})
                if (ligne(haut).bottom() >= ligne(bas).top())
                    fautes << QStringLiteral("« %1 » %2 sur « %3 » %4")
                                  .arg(haut->text(), decrire(ligne(haut)), bas->text(), decrire(ligne(bas)));
            for (const Piece &p : l)
                if (p.genre == Piece::texte && !w.rect().adjusted(1, 1, -1, -1).contains(p.rect))
                    fautes << p.nom + QStringLiteral(" sur le bord de la fenêtre ") + decrire(w.rect());
        } else if (cas == QStringLiteral("résultats du groupe")) {
            ecrire(e.groupe_courant, QByteArray());
            resultats_groupe w;
            montrer(&w);
            fautes << defauts(&w, pieces(&w), w.rect().adjusted(1, 1, -1, -1));
            // The three headings of the figures read on one line: their
            // lines start on one row (their fonts are one).
            auto haut_ligne = [&w](QLabel *l) {
                return l->fontMetrics().boundingRect(l->contentsRect(), essai::drapeaux_texte(l), l->text()).top()
                       + place_dans(l, &w).top();
            };
            for (QLabel *l : {w.Label3, w.Label4}) {
                QCOMPARE(l->font(), w.Label2->font());
                if (haut_ligne(l) != haut_ligne(w.Label2))
                    fautes << QStringLiteral("« %1 » sur la ligne de la rangée %2, « %3 » de la rangée %4")
                                  .arg(w.Label2->text()).arg(haut_ligne(w.Label2)).arg(l->text()).arg(haut_ligne(l));
            }
        } else if (cas == QStringLiteral("réponse et touches")) {
            // One pupil: after "Commencer" the answer box, with a word typed
            // in it, and the accent keys under it.
            e.texte_courant = core::preparer_texte(QStringLiteral("Il était une fois une maison dans la forêt."));
            DialoguesFactices d;
            auto *w = new saisie::Wrecons;
            maximiser(w, ecran);
            w->cliquer_commencer();
            QTest::keyClicks(w->reponse, QStringLiteral("maison"));
            QCoreApplication::processEvents();
            QVERIFY(w->reponse->isVisible() && w->panneau->isVisible());
            const QRect boite = place_dans(w->reponse, w);
            const QRect panneau = place_dans(w->panneau, w);
            if (boite.intersects(panneau))
                fautes << QStringLiteral("boîte de réponse %1 sous les touches %2").arg(decrire(boite), decrire(panneau));
            // Every key lies within the panel, and the panel within the strip.
            for (QLabel *touche : std::as_const(w->panneau->clavier))
                if (!touche->isHidden() && !w->panneau->rect().contains(touche->geometry()))
                    fautes << QStringLiteral("touche « %1 » %2 hors du panneau").arg(touche->text(), decrire(touche->geometry()));
            if (!place_dans(w->Picture1, w).contains(QRect(0, panneau.top(), 1, panneau.height())))
                fautes << QStringLiteral("panneau %1 hors de la bande").arg(decrire(panneau));
            fautes << defauts(w, pieces(w), w->rect());
        } else if (cas == QStringLiteral("texte de la fenêtre principale")) {
            ecrire(QStringLiteral("intro.txt"), plateforme::vers_cp1252(texte_de_lignes()));
            ecrire(QStringLiteral("inconnue.qtx"), QByteArray());
            inscriptions::fenetre_principale();
            auto *w = new Feuille1(QStringList());
            w->charger();
            w->show();
            QVERIFY(QTest::qWaitForWindowExposed(w));
            // The whole screen, as the window takes it maximised.
            w->setWindowState(Qt::WindowNoState);
            w->setGeometry(QRect(QPoint(0, 0), ecran));
            QCoreApplication::processEvents();
            QCOMPARE(w->size(), ecran);
            QVERIFY(w->Texte1()->isVisible() && w->Image1()->isVisible());
            const QRect barre = place_dans(w->Image1(), w);
            QCOMPARE(barre.bottom(), ecran.height() - 1);
            fautes << essai::cache_sous_la_bande(w->Texte1(), w, barre.top());
            fautes << defauts(w, pieces(w), w->rect());
        } else if (cas == QStringLiteral("réponses longues")) {
            const QString crlf = QStringLiteral("\r\n");
            DialoguesFactices d;
            auto *w = ouvrir_quiz(question_courte + crlf + reponses_longues.join(crlf) + crlf, ecran);
            // Each answer in its box as designed, wrapped, every word of it
            // drawn inside the box's border: at its design size where its
            // lines fit the box's height, else just small enough for them to.
            QStringList montrees;
            cadre::ImageCliquable *bonne = nullptr, *fausse = nullptr;
            for (int i = 0; i < 4; ++i) {
                cadre::ImageCliquable *b = w->Etiquette10[i];
                const QString r = b->text();
                montrees << r;
                QVERIFY(b->isVisible() && b->isEnabled());
                QCOMPARE(b->geometry(), QRect(core::px(2880, f), core::px(2280 + i * 840, f), core::px(6840, f),
                                              core::px(615, f)));
                QCOMPARE(b->lignes().join(QString()).replace(QChar(0x00A0), u' '), r);
                const double design = jeux::Quiz::taille_reponse(r, f);
                QCOMPARE(design, 14 * f);
                const double points = b->font().pointSizeF();
                const QRect dedans = b->contentsRect();
                const QRect lignes = essai::texte_libelle_a(b, points);
                if (!dedans.contains(lignes))
                    fautes << QStringLiteral("réponse de %1 caractères à %2 points en %3 hors de sa boîte %4 (%5 lignes)")
                                  .arg(r.size())
                                  .arg(points)
                                  .arg(decrire(lignes), decrire(dedans))
                                  .arg(b->lignes().size());
                const bool tient = dedans.contains(essai::texte_libelle_a(b, design));
                if ((tient && points != design)
                    || (!tient && (points >= design || dedans.contains(essai::texte_libelle_a(b, points + 0.25)))))
                    fautes << QStringLiteral("réponse de %1 caractères à %2 points, %3 au plus")
                                  .arg(r.size()).arg(points).arg(design);
                (r == reponses_longues.first() ? bonne : fausse) = b;
            }
            montrees.sort();
            QStringList attendues = reponses_longues;
            attendues.sort();
            QCOMPARE(montrees, attendues);
            fautes << defauts(w, pieces(w, {w->bulle}), w->rect());
            // A click on a wrong answer, in the middle of its lines: its box
            // turns light red and the right one's green; both keep their
            // size and their lines.
            QVERIFY(bonne && fausse);
            const double points_bonne = bonne->font().pointSizeF(), points_fausse = fausse->font().pointSizeF();
            QTest::mouseClick(fausse, Qt::LeftButton, {}, essai::texte_libelle_a(fausse, points_fausse).center());
            QCoreApplication::processEvents();
            QVERIFY(w->quiz().reponse_donnee());
            QVERIFY(w->Suivante->isVisible());
            auto encre_de = [](QWidget *b, const QColor &c) {
                const QImage image = b->grab().toImage();
                int n = 0;
                for (int y = 0; y < image.height(); ++y)
                    for (int x = 0; x < image.width(); ++x)
                        n += QColor(image.pixel(x, y)) == c;
                return n;
            };
            QVERIFY(encre_de(fausse, cadre::couleur_palette(12)) > 0);
            QVERIFY(encre_de(bonne, cadre::couleur_palette(2)) > 0);
            QCOMPARE(fausse->font().pointSizeF(), points_fausse);
            QCOMPARE(bonne->font().pointSizeF(), points_bonne);
            for (plateforme::EtiquetteCoupee *b : {static_cast<plateforme::EtiquetteCoupee *>(bonne),
                                                   static_cast<plateforme::EtiquetteCoupee *>(fausse)})
                if (!b->contentsRect().contains(essai::texte_libelle(b)))
                    fautes << QStringLiteral("après le clic, « %1 » en %2 hors de sa boîte %3")
                                  .arg(b->text(), decrire(essai::texte_libelle(b)), decrire(b->contentsRect()));
        } else if (cas.startsWith(QStringLiteral("question"))) {
            const QString texte = cas == QStringLiteral("question courte")       ? question_courte
                                  : cas == QStringLiteral("question longue") ? question_longue
                                                                            : question_quatre_lignes;
            DialoguesFactices d;
            auto *w = ouvrir_quiz(texte + QStringLiteral("\r\nRien\r\nTout\r\nUn peu\r\nBeaucoup\r\n"), ecran);
            plateforme::EtiquetteCoupee *question = w->question;
            QCOMPARE(question->text(), texte);
            // Every word shows, each line within the box, the lines within its height.
            QCOMPARE(question->lignes().join(QString()).replace(QChar(0x00A0), u' '), texte);
            const QRect lignes = question->rectangle_texte().toAlignedRect();
            if (!question->rect().contains(lignes))
                fautes << QStringLiteral("question en %1 hors de sa boîte %2").arg(decrire(lignes), decrire(question->rect()));
            // At its design size where it fits; where it does not, just
            // small enough for it to fit.
            auto hauteur_a = [question](double points) {
                plateforme::EtiquetteCoupee essai;
                QFont police = question->font();
                police.setPointSizeF(points);
                essai.setFont(police);
                essai.setAlignment(question->alignment());
                essai.setText(question->text());
                essai.resize(question->size());
                return std::make_pair(essai.heightForWidth(question->width()), int(essai.lignes().size()));
            };
            const bool tient = hauteur_a(18 * f).first <= question->height();
            if (cas == QStringLiteral("question courte"))
                QVERIFY(tient);
            if (cas == QStringLiteral("question longue"))
                QVERIFY(!tient);
            if (cas == QStringLiteral("question de quatre lignes") && ecran == QSize(1280, 1024)) {
                QCOMPARE(hauteur_a(18 * f).second, 4);
                QVERIFY(!tient);
            }
            const double points = question->font().pointSizeF();
            if (tient) {
                QCOMPARE(points, 18 * f);
            } else {
                QVERIFY2(points < 18 * f, qPrintable(QString::number(points)));
                QVERIFY2(hauteur_a(points + 0.25).first > question->height(),
                         qPrintable(QStringLiteral("%1 points tiendraient aussi").arg(points + 0.25)));
            }
            fautes << defauts(w, pieces(w, {w->bulle}), w->rect());
        } else if (cas == QStringLiteral("enregistrer ses résultats")) {
            bool vu = false;
            quand_ouvert<aff_input>([&](aff_input *q) {
                QCoreApplication::processEvents();
                vu = true;
                const QString attendu = nom + QStringLiteral(":\n") + e.txt_veux_tu_enregistrer_tes_resultats;
                if (q->Label1->text() != attendu)
                    fautes << QStringLiteral("question « %1 »").arg(q->Label1->text());
                // Every line within the question's box, the box within the
                // window's border and above the buttons.
                const QRect lignes = q->Label1->rectangle_texte().toAlignedRect();
                if (!q->Label1->rect().contains(lignes))
                    fautes << QStringLiteral("lignes %1 hors de leur boîte %2 (%3 lignes)")
                                  .arg(decrire(lignes), decrire(q->Label1->rect()))
                                  .arg(q->Label1->lignes().size());
                // Every word of it on its lines.
                if (q->Label1->lignes().join(QString()).replace(QChar(0x00A0), u' ').remove(u'\n') != QString(attendu).remove(u'\n'))
                    fautes << QStringLiteral("lignes %1").arg(q->Label1->lignes().join(u'|'));
                fautes << defauts(q, pieces(q), q->rect().adjusted(1, 1, -1, -1));
                for (QPushButton *b : {q->bouton_oui, q->bouton_non})
                    if (!q->rect().adjusted(1, 1, -1, -1).contains(b->geometry()))
                        fautes << QStringLiteral("bouton %1 hors de la fenêtre %2").arg(decrire(b->geometry()), decrire(q->rect()));
                q->bouton_non->click();
            });
            QVERIFY(!core::enregistrer_resultats());
            QVERIFY(vu);
            QCOMPARE(e.resultats_en_attente, 0);
        } else if (cas.startsWith(QStringLiteral("message long"))) {
            // A save of a pupil who has left the group file meanwhile, in a
            // group of a long name (or of one that holds what a label would
            // take for a tag); the message's box shows over a window of the
            // screen's size.
            e.groupe_courant = cas.endsWith(QStringLiteral("<b>"))
                                   ? QStringLiteral("cm2_<b>madame_lefebvre.qtx")
                                   : QStringLiteral("cm2_classe_de_madame_lefebvre_2025.qtx");
            core::FicheEleve paul;
            paul.nom = nom_stocke(QStringLiteral("Paul"));
            ecrire(e.groupe_courant, core::fiche_vers_octets(paul));
            bool vu = false;
            quand_ouvert<aff_input>([&](aff_input *question) {
                quand_ouvert<aff_msg>([&](aff_msg *m) {
                    QCoreApplication::processEvents();
                    vu = true;
                    QCOMPARE(m->Label1->text(), QStringLiteral("Tes résultats n'ont pas été enregistrés : l'élève ")
                                                   + nom + QStringLiteral(" n'est plus dans le fichier du groupe ")
                                                   + e.groupe_courant + QStringLiteral("."));
                    QVERIFY(m->danger->isVisible());
                    // Its words as they were given, on lines that wrap within
                    // the box.
                    const QStringList lignes = m->Label1->lignes();
                    if (lignes.size() < 2 || lignes.join(QString()).replace(QChar(0x00A0), u' ') != m->Label1->text())
                        fautes << QStringLiteral("message en %1 lignes : %2").arg(lignes.size()).arg(lignes.join(u'|'));
                    const QRect boite = m->geometry();
                    if (!QRect(QPoint(0, 0), ecran).contains(boite))
                        fautes << QStringLiteral("boîte %1 hors de l'écran").arg(decrire(boite));
                    // In the middle of the window under it, where the screen
                    // has room for it there.
                    const QRect sous = m->parentWidget() ? m->parentWidget()->window()->geometry() : QRect();
                    QRect centre(QPoint(0, 0), boite.size());
                    centre.moveCenter(sous.center());
                    if (!sous.isEmpty() && m->screen()->availableGeometry().contains(centre)
                        && (qAbs(boite.x() - centre.x()) > 1 || qAbs(boite.y() - centre.y()) > 1))
                        fautes << QStringLiteral("boîte %1 hors du milieu de %2").arg(decrire(boite), decrire(sous));
                    const QList<Piece> l = pieces(m);
                    fautes << defauts(m, l, m->rect().adjusted(1, 1, -1, -1));
                    const QRect texte = essai::texte_libelle(m->Label1).translated(m->Label1->pos());
                    if (texte.bottom() >= m->Command1->y())
                        fautes << QStringLiteral("message %1 jusque sous le haut du bouton %2")
                                      .arg(decrire(texte), decrire(m->Command1->geometry()));
                    // The picture at half its size at the least.
                    if (m->danger->width() * 2 < core::px(1000, f) || m->danger->height() * 2 < core::px(1000, f))
                        fautes << QStringLiteral("triangle de %1 x %2").arg(m->danger->width()).arg(m->danger->height());
                    m->Command1->click();
                });
                question->bouton_oui->click();
            });
            QVERIFY(!core::enregistrer_resultats());
            QVERIFY(vu);
        } else {
            QFAIL(qPrintable(cas));
        }
        QVERIFY2(fautes.isEmpty(), qPrintable(fautes.join(u'\n')));
    }
};

QTEST_MAIN(TestTextesEntiers)
#include "tst_textes_entiers.moc"
