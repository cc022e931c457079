// The small dialogs opened by the teacher's and the pupil's commands land in
// the middle of the window whose command opened them and stand over it,
// from the very first opening after the program starts (about box, then the
// main window) and at every opening after it, with and without a window
// manager: the password box of "Gestion des groupes", the refusal of a wrong
// password, the group-name prompt and the deletion question of the group
// window, the save question of a change of group.
#include "core/dialogues.h"
#include "core/etat.h"
#include "core/fenetres.h"
#include "core/inscriptions.h"
#include "ecran_x11.h"
#include "fichiers_essai.h"
#include "main_window/feuille1.h"
#include "main_window/intro.h"
#include "main_window/menus.h"
#include "platform/dossiers.h"
#include "pupils/changer_classe.h"
#include "pupils/creer_groupe.h"
#include "scenario.h"
#include "teacher_dialogs/aff_input.h"
#include "teacher_dialogs/aff_msg.h"
#include "teacher_dialogs/aff_saisie.h"
#include "teacher_dialogs/aproposb.h"
#include "teacher_dialogs/motpasse.h"

#include <QAction>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using principale::Menu;

namespace {

// Where one dialog stood, as the X server has it, against its opener.
struct Ouverture {
    QString quoi;
    QRect place;
    QRect ouvrant;
    unsigned long transitoire = 0;
    unsigned long id_ouvrant = 0;
};

QString texte(const QRect &r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

} // namespace

class X11DialoguesOuvrant : public QObject
{
    Q_OBJECT
    QTemporaryDir m_programme, m_donnees, m_verrou;
    QList<Ouverture> m_ouvertures;
    QPointer<creer_groupe> m_groupe; // the group window, opener of its own dialogs

    void noter(const QString &quoi, QWidget *dialogue, QWidget *ouvrant)
    {
        if (!ouvrant) {
            m_ouvertures.append({quoi + QStringLiteral(" sans ouvrant"), ecran_x11::place(dialogue), QRect()});
            return;
        }
        m_ouvertures.append({quoi, ecran_x11::place(dialogue), ecran_x11::place(ouvrant),
                             ecran_x11::transitoire_pour(dialogue), static_cast<unsigned long>(ouvrant->winId())});
    }

    // A menu entry of the main window, clicked as the user does: its menu's
    // title in the menu bar, then the entry in the open menu.
    void menu(Scenario &s, const QString &quoi, Menu titre, Menu entree, std::function<void()> avant = {})
    {
        s.puis(quoi + QStringLiteral(" : la fenêtre principale"),
               [] { return montree(Feuille1::instance()) && !QApplication::activeModalWidget(); },
               [titre, avant] {
                   if (avant)
                       avant();
                   Feuille1 *f = Feuille1::instance();
                   cliquer_titre_menu(f->menuBar(), f->action(titre));
               });
        s.puis(quoi + QStringLiteral(" : le menu ouvert"),
               [entree] { return menu_ouvert(Feuille1::instance()->action(entree)); },
               [entree] { cliquer_entree_menu(Feuille1::instance()->action(entree)); });
    }

    // "Gestion des groupes" with a password: the password box, then a wrong
    // password's refusal, or the group window.
    void gestion_des_groupes(Scenario &s, const QString &mot_de_passe)
    {
        menu(s, QStringLiteral("Gestion des groupes"), Menu::groupe, Menu::creer_g);
        s.puis(QStringLiteral("motpasse"), [] { return modal_montre<motpasse>(); }, [this, mot_de_passe] {
            motpasse *m = modal_montre<motpasse>();
            if (!m)
                return;
            noter(QStringLiteral("motpasse"), m, Feuille1::instance());
            QTest::keyClicks(m->saisie_mp, mot_de_passe);
            QTest::keyClick(m->saisie_mp, Qt::Key_Return);
        });
    }

    void une_ronde(Scenario &s)
    {
        // A wrong password: the refusal over the main window.
        gestion_des_groupes(s, QStringLiteral("faux"));
        s.puis(QStringLiteral("aff_msg du refus"), [] { return modal_montre<aff_msg>(); }, [this] {
            aff_msg *m = modal_montre<aff_msg>();
            if (!m)
                return;
            noter(QStringLiteral("aff_msg (mot de passe incorrect)"), m, Feuille1::instance());
            cliquer(m->Command1);
        });

        // The right one: the group window, its name prompt and its question.
        gestion_des_groupes(s, QStringLiteral("ecole"));
        s.puis(QStringLiteral("creer_groupe"), [] { return modal_montre<creer_groupe>(); },
               [this] {
                   m_groupe = modal_montre<creer_groupe>();
                   if (m_groupe)
                       cliquer(m_groupe->Command1);
               });
        s.puis(QStringLiteral("aff_saisie du nom du groupe"), [] { return modal_montre<aff_saisie>(); }, [this] {
            aff_saisie *m = modal_montre<aff_saisie>();
            if (!m)
                return;
            noter(QStringLiteral("aff_saisie (nom du groupe)"), m, m_groupe);
            cliquer(m->Command1); // nothing typed: nothing is created
        });
        s.puis(QStringLiteral("creer_groupe, le groupe essai"), [] { return modal_montre<creer_groupe>(); }, [] {
            creer_groupe *g = modal_montre<creer_groupe>();
            if (!g)
                return;
            const QList<QListWidgetItem *> essai = g->Fichier1->findItems(QStringLiteral("essai.qtx"), Qt::MatchExactly);
            if (!essai.isEmpty())
                cliquer(g->Fichier1->viewport(), g->Fichier1->visualItemRect(essai.first()).center());
            cliquer(g->Command2); // Supprimer
        });
        s.puis(QStringLiteral("aff_input de la suppression"), [] { return modal_montre<aff_input>(); }, [this] {
            aff_input *m = modal_montre<aff_input>();
            if (!m)
                return;
            noter(QStringLiteral("aff_input (supprimer)"), m, m_groupe);
            cliquer(m->bouton_non);
        });
        s.puis(QStringLiteral("creer_groupe, Annuler"), [] { return modal_montre<creer_groupe>(); },
               [] {
                   if (creer_groupe *g = modal_montre<creer_groupe>())
                       cliquer(g->Commande2);
               });

        // A result waits: the change of group asks whether to save it.
        menu(s, QStringLiteral("Liste des groupes"), Menu::groupe, Menu::changer_c,
             [] { core::etat().resultats_en_attente = 1; });
        s.puis(QStringLiteral("aff_input de l'enregistrement"), [] { return modal_montre<aff_input>(); }, [this] {
            aff_input *m = modal_montre<aff_input>();
            if (!m)
                return;
            noter(QStringLiteral("aff_input (enregistrer)"), m, Feuille1::instance());
            cliquer(m->bouton_non);
        });
        s.puis(QStringLiteral("changer_classe, Annuler"), [] { return modal_montre<changer_classe>(); },
               [] {
                   if (changer_classe *c = modal_montre<changer_classe>())
                       cliquer(c->Commande2);
               });
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(!ecran_x11::cas().isEmpty(), "à lancer par sous_x11.sh");
        plateforme::remplacer_dossier_executable(m_programme.path());
        plateforme::remplacer_dossier_donnees(m_donnees.path());
        const QString p = m_programme.path() + QLatin1Char('/');
        essai::ecrire_installation(p);
        essai::ecrire(p + QStringLiteral("intro.txt"), "Le chat dort au soleil sur le mur du jardin. Il fait beau et chaud. "
                                                         "Les enfants jouent dans la cour de l'\xe9" "cole.\r\n");
        essai::ecrire(p + QStringLiteral("essai.qtx"), QByteArray());
        inscriptions::toutes();
    }

    // The program as it starts: the about box first (its Ok clicked), then
    // the main window, then the commands, the first one at once.
    void au_milieu_de_l_ouvrant()
    {
        Scenario s;
        s.puis(QStringLiteral("la boîte « à propos »"), [] { return modal_montre<aproposb>(); },
               [] {
                   if (aproposb *a = modal_montre<aproposb>())
                       cliquer(a->Commande1);
               });
        for (int i = 0; i < 5; ++i)
            une_ronde(s);
        s.lancer();

        INTRO intro({});
        intro.dossier_verrou = m_verrou.path();
        QCOMPARE(intro.charger(), INTRO::Issue::demarre);
        QTRY_VERIFY2_WITH_TIMEOUT(s.fini(), qPrintable(s.en_attente()), 120000);

        QCOMPARE(m_ouvertures.size(), 5 * 6);
        for (int i = 0; i < m_ouvertures.size(); ++i) {
            const Ouverture &o = m_ouvertures[i];
            const QString detail = QStringLiteral("%1 (ouverture %2) : %3 sur %4")
                                       .arg(o.quoi)
                                       .arg(i + 1)
                                       .arg(texte(o.place), texte(o.ouvrant));
            QVERIFY2(!o.place.isEmpty() && !o.ouvrant.isEmpty(), qPrintable(detail));
            QVERIFY2(qAbs(o.place.center().x() - o.ouvrant.center().x()) <= 1, qPrintable(detail));
            QVERIFY2(qAbs(o.place.center().y() - o.ouvrant.center().y()) <= 1, qPrintable(detail));
            QVERIFY2(o.transitoire == o.id_ouvrant, qPrintable(detail + QStringLiteral(" : pas transitoire")));
        }
    }
};

QTEST_MAIN(X11DialoguesOuvrant)
#include "x11_dialogues_ouvrant.moc"
