// The system's boxes and the file chooser, met as the teacher meets them in
// the pupil list (adding a name twice, then importing a list) and when
// printing the text. The plain message boxes (the duplicate name, the import
// notice, the import report, the question before printing) stand over the
// window whose command opens them, in its middle, with their caption and no
// frame of the window manager's, so no button to minimise or maximise them;
// the file chooser speaks French.
#include "core/etat.h"
#include "core/inscriptions.h"
#include "ecran_x11.h"
#include "fichiers_essai.h"
#include "main_window/feuille1.h"
#include "main_window/intro.h"
#include "main_window/menus.h"
#include "platform/boite_message.h"
#include "platform/dossiers.h"
#include "platform/traductions.h"
#include "platform/typographie.h"
#include "pupils/changer_eleve.h"
#include "scenario.h"
#include "teacher_dialogs/aff_saisie.h"
#include "teacher_dialogs/aproposb.h"
#include "teacher_dialogs/motpasse.h"

#include <QAbstractItemView>
#include <QAction>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QTreeView>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using plateforme::BoiteMessage;
using principale::Menu;

namespace {

// One plain box as the user saw it.
struct Boite {
    QString titre;
    QString texte;
    QRect place;
    QRect ouvrant;
    unsigned long transitoire = 0;
    unsigned long id_ouvrant = 0;
    QString bords; // _NET_FRAME_EXTENTS, under a window manager
    bool legende = false; // its own caption bar shows
};

QString texte(const QRect &r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

} // namespace

class X11DialoguesSysteme : public QObject
{
    Q_OBJECT
    QTemporaryDir m_programme, m_donnees, m_verrou, m_listes;
    QPointer<changer_eleve> m_eleves;
    QList<Boite> m_boites;
    QStringList m_choix_fichier; // what the file chooser showed

    void noter(BoiteMessage *b, QWidget *ouvrant)
    {
        Boite n;
        n.titre = b->windowTitle();
        n.texte = b->texte->text();
        // The import report's names stand in its list, under its text.
        if (b->liste)
            for (int i = 0; i < b->liste->model()->rowCount(); ++i)
                n.texte += u'\n' + b->liste->model()->index(i, 0).data().toString();
        n.place = ecran_x11::place(b);
        if (ouvrant) {
            n.ouvrant = ecran_x11::place(ouvrant);
            n.id_ouvrant = static_cast<unsigned long>(ouvrant->winId());
        }
        n.transitoire = ecran_x11::transitoire_pour(b);
        n.bords = ecran_x11::propriete(b, QStringLiteral("_NET_FRAME_EXTENTS"));
        n.legende = b->barre_titre() && b->barre_titre()->isVisible();
        m_boites << n;
    }

    void noter_choix(QFileDialog *d)
    {
        for (QLabel *l : d->findChildren<QLabel *>())
            if (l->isVisible() && !l->text().isEmpty())
                m_choix_fichier << QStringLiteral("libellé:") + l->text();
        for (QPushButton *b : d->findChildren<QPushButton *>())
            if (b->isVisible() && !b->text().isEmpty())
                m_choix_fichier << QStringLiteral("bouton:") + b->text();
        // The kind of each entry, as its Type column says it.
        for (QAbstractItemView *v : d->findChildren<QAbstractItemView *>()) {
            if (!v->isVisible() || !v->model() || v->model()->columnCount(v->rootIndex()) < 3)
                continue;
            const QAbstractItemModel *m = v->model();
            for (int r = 0; r < m->rowCount(v->rootIndex()); ++r)
                m_choix_fichier << m->index(r, 0, v->rootIndex()).data().toString() + QStringLiteral(": ")
                                       + m->index(r, 2, v->rootIndex()).data().toString();
        }
    }

    // A box over the pupil window, answered OK.
    void boite(Scenario &s, const QString &quoi)
    {
        s.puis(quoi, [] { return modal_montre<BoiteMessage>(); }, [this] {
            if (BoiteMessage *b = modal_montre<BoiteMessage>()) {
                noter(b, m_eleves);
                cliquer(b->ok);
            }
        });
    }

    void ajouter(Scenario &s, const QString &nom)
    {
        s.puis(QStringLiteral("la liste des élèves, Ajouter"), [] { return modal_montre<changer_eleve>(); },
               [] { cliquer(modal_montre<changer_eleve>()->Commande3); });
        s.puis(QStringLiteral("le nom de l'élève"), [] { return modal_montre<aff_saisie>(); }, [nom] {
            aff_saisie *a = modal_montre<aff_saisie>();
            QTest::keyClicks(a->Text1, nom);
            cliquer(a->Command1);
        });
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(!ecran_x11::cas().isEmpty(), "à lancer par sous_x11.sh");
        // What the programs do at start.
        plateforme::traduire_qt(*qApp);
        plateforme::remplacer_dossier_executable(m_programme.path());
        plateforme::remplacer_dossier_donnees(m_donnees.path());
        const QString p = m_programme.path() + QLatin1Char('/');
        essai::ecrire_installation(p);
        essai::ecrire(p + QStringLiteral("intro.txt"), "Le chat dort au soleil sur le mur du jardin. Il fait beau. "
                                                       "Les enfants jouent dans la cour de la grande \xe9" "cole.\r\n");
        // The folder the file chooser opens on: a list and a folder.
        essai::ecrire(m_listes.filePath(QStringLiteral("classe.txt")), "Lea\r\nTom\r\n");
        QVERIFY(QDir(m_listes.path()).mkdir(QStringLiteral("anciennes")));
        QVERIFY(QDir::setCurrent(m_listes.path()));
        inscriptions::toutes();
    }

    void boites_et_choix_de_fichier()
    {
        Scenario s;
        s.puis(QStringLiteral("la boîte « à propos »"), [] { return modal_montre<aproposb>(); },
               [] { cliquer(modal_montre<aproposb>()->Commande1); });
        s.puis(QStringLiteral("la fenêtre principale"),
               [] { return montree(Feuille1::instance()) && !QApplication::activeModalWidget(); }, [] {
                   Feuille1 *f = Feuille1::instance();
                   cliquer_titre_menu(f->menuBar(), f->action(Menu::eleve));
               });
        s.puis(QStringLiteral("le menu des élèves"), [] { return menu_ouvert(Feuille1::instance()->action(Menu::changer)); },
               [] { cliquer_entree_menu(Feuille1::instance()->action(Menu::changer)); });
        s.puis(QStringLiteral("le mot de passe"), [] { return modal_montre<motpasse>(); }, [] {
            motpasse *m = modal_montre<motpasse>();
            QTest::keyClicks(m->saisie_mp, QStringLiteral("ecole"));
            QTest::keyClick(m->saisie_mp, Qt::Key_Return);
        });
        s.puis(QStringLiteral("la liste des élèves"), [] { return modal_montre<changer_eleve>(); },
               [this] { m_eleves = modal_montre<changer_eleve>(); });
        ajouter(s, QStringLiteral("Lea"));
        ajouter(s, QStringLiteral("Lea"));
        boite(s, QStringLiteral("le nom déjà enregistré"));
        s.puis(QStringLiteral("la liste des élèves, Importer"), [] { return modal_montre<changer_eleve>(); },
               [] { cliquer(modal_montre<changer_eleve>()->Command1); });
        boite(s, QStringLiteral("l'avis avant l'import"));
        s.puis(QStringLiteral("le choix du fichier"), [] { return modal_montre<QFileDialog>(); }, [this] {
            QFileDialog *d = modal_montre<QFileDialog>();
            noter_choix(d);
            auto *nom = d->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
            QTest::keyClicks(nom, QStringLiteral("classe.txt"));
            QTest::keyClick(nom, Qt::Key_Return);
        });
        boite(s, QStringLiteral("le bilan de l'import"));
        s.puis(QStringLiteral("la liste des élèves, Annuler"), [] { return modal_montre<changer_eleve>(); },
               [] { cliquer(modal_montre<changer_eleve>()->Commande2); });
        // Printing the text asks first; Annuler prints nothing.
        s.puis(QStringLiteral("la fenêtre principale"),
               [] { return montree(Feuille1::instance()) && !QApplication::activeModalWidget(); }, [] {
                   Feuille1 *f = Feuille1::instance();
                   cliquer_titre_menu(f->menuBar(), f->action(Menu::file));
               });
        s.puis(QStringLiteral("le menu du texte"), [] { return menu_ouvert(Feuille1::instance()->action(Menu::imprimer)); },
               [] { cliquer_entree_menu(Feuille1::instance()->action(Menu::imprimer)); });
        s.puis(QStringLiteral("la question avant d'imprimer"), [] { return modal_montre<BoiteMessage>(); }, [this] {
            if (BoiteMessage *b = modal_montre<BoiteMessage>()) {
                noter(b, Feuille1::instance());
                cliquer(b->annuler);
            }
        });
        s.lancer();

        INTRO intro({});
        intro.dossier_verrou = m_verrou.path();
        QCOMPARE(intro.charger(), INTRO::Issue::demarre);
        QTRY_VERIFY2_WITH_TIMEOUT(s.fini(), qPrintable(s.en_attente()), 120000);

        const core::Etat &e = core::etat();
        QCOMPARE(m_boites.size(), 4);
        // The messages as the boxes show them, punctuation kept with its word.
        QCOMPARE(m_boites[0].texte, plateforme::espaces_insecables(e.txt_ce_nom_est_deja_enregistre));
        QCOMPARE(m_boites[1].texte, plateforme::espaces_insecables(e.txt_attention_vous_pouvez_importer));
        QVERIFY2(m_boites[2].texte.contains(QStringLiteral("Lea")), qPrintable(m_boites[2].texte));
        QCOMPARE(m_boites[3].texte, plateforme::espaces_insecables(e.txt_impression_du_texte));
        const QStringList titres{"Morvane", "Morvane", "Morvane", "intro.txt"};
        for (int i = 0; i < m_boites.size(); ++i) {
            const Boite &b = m_boites[i];
            const QString detail = b.texte.left(40) + QStringLiteral(" : ") + texte(b.place) + QStringLiteral(" sur ")
                                   + texte(b.ouvrant) + QStringLiteral(", bords ") + b.bords;
            QCOMPARE(b.titre, titres[i]);
            QVERIFY2(b.legende, qPrintable(detail));
            QVERIFY2(b.transitoire == b.id_ouvrant && b.id_ouvrant != 0, qPrintable(detail));
            QVERIFY2(qAbs(b.place.center().x() - b.ouvrant.center().x()) <= 1, qPrintable(detail));
            QVERIFY2(qAbs(b.place.center().y() - b.ouvrant.center().y()) <= 1, qPrintable(detail));
            // Openbox frames no part of it: no title bar of its own, so no
            // button to minimise or maximise.
            if (ecran_x11::sous_openbox())
                QVERIFY2(b.bords == QStringLiteral("0, 0, 0, 0"), qPrintable(detail));
        }

        // The file chooser in French, down to the kind of a folder.
        const QString vu = m_choix_fichier.join(QStringLiteral(" | "));
        QVERIFY2(m_choix_fichier.contains(QStringLiteral("anciennes: Dossier")), qPrintable(vu));
        QVERIFY2(m_choix_fichier.contains(QStringLiteral("libellé:Voir dans :")), qPrintable(vu));
        QVERIFY2(m_choix_fichier.contains(QStringLiteral("libellé:Fichiers de type :")), qPrintable(vu));
        QVERIFY2(m_choix_fichier.contains(QStringLiteral("bouton:&Ouvrir")), qPrintable(vu));
        for (const char *anglais : {"Folder", "Look in", "Files of type", "Cancel", "&Open", "File name"})
            QVERIFY2(!vu.contains(QLatin1String(anglais)), qPrintable(vu));
    }
};

QTEST_MAIN(X11DialoguesSysteme)
#include "x11_dialogues_systeme.moc"
