// The utility's message boxes on a real X display, with and without a window
// manager, opened by the teacher's own commands: the narrow "mots manquants"
// box of the identical-word editor, its questions before a series is removed
// and before it closes unsaved (Oui by default), and in the instruction
// editor the question before an unsaved instruction is left (caption
// "Consigne", Non by default). Each is the programs' own box: its own caption
// bar with the whole caption, no frame of the window manager's, so no button
// to minimise or maximise it, in the middle of the frame that opens it; Enter
// gives its default answer and a click its button's, which the command then
// follows.
#include "authoring/consignes.h"
#include "authoring/mdiform1.h"
#include "authoring/mot_discr.h"
#include "authoring/series_discrim.h"
#include "authoring/utilitaire.h"
#include "ecran_x11.h"
#include "fichiers_essai.h"
#include "scenario.h"

#include "platform/boite_message.h"
#include "platform/dossiers.h"
#include "platform/typographie.h"

#include <QCursor>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QWindow>

using plateforme::BoiteMessage;

namespace {

// The X server's own input, as a mouse and a keyboard give it.
bool xdotool(const QStringList &arguments)
{
    QProcess p;
    p.start(QStringLiteral("xdotool"), arguments);
    return p.waitForFinished(30000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

bool cliquer_x(const QWidget *w, QPoint point)
{
    const QPoint ecran = w->mapToGlobal(point);
    // A move to where the mouse already is waits for a motion that never
    // comes (xdotool --sync).
    if (QCursor::pos() == ecran)
        return xdotool({QStringLiteral("click"), QStringLiteral("1")});
    return xdotool({QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(ecran.x()),
                    QString::number(ecran.y()), QStringLiteral("click"), QStringLiteral("1")});
}

bool cliquer_x(const QWidget *w) { return cliquer_x(w, w->rect().center()); }

bool cliquer_ligne(QListWidget *liste, int ligne)
{
    return cliquer_x(liste->viewport(), liste->visualItemRect(liste->item(ligne)).center());
}

// The modal box, on the screen and given the keyboard.
BoiteMessage *boite_au_clavier()
{
    BoiteMessage *b = modal_montre<BoiteMessage>();
    return b && QGuiApplication::focusWindow() == b->windowHandle() ? b : nullptr;
}

// The numbers of an X property ("0x2, 0x0, 0x0, 0x0, 0x0" or "1, 1, 20, 4").
QList<long> nombres(const QString &valeur)
{
    QList<long> l;
    for (const QString &n : valeur.split(QLatin1Char(','), Qt::SkipEmptyParts))
        l << n.trimmed().toLong(nullptr, 0);
    return l;
}

// The whole window on the screen: its inner area and the frame the window
// manager put round it.
QRect fenetre_entiere(const QWidget *w)
{
    const QRect r = ecran_x11::place(w);
    const QList<long> bords = nombres(ecran_x11::propriete(w, QStringLiteral("_NET_FRAME_EXTENTS")));
    if (bords.size() != 4)
        return r;
    return r.adjusted(-int(bords[0]), -int(bords[2]), int(bords[1]), int(bords[3]));
}

QString texte(const QRect &r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// One box as the teacher saw it.
struct Boite {
    QString titre, titre_affiche, texte;
    QStringList boutons; // their captions, the default one (which has the focus) starred
    bool icone = false;
    bool legende = false;
    QRect place, ouvrant;
    unsigned long transitoire = 0, id_ouvrant = 0;
    QString bords, motif;
    QStringList actions;
};

} // namespace

class X11BoitesMessage : public QObject
{
    Q_OBJECT
    QTemporaryDir m_programme;
    QList<Boite> m_boites;

    static QByteArray series_enregistrees()
    {
        return auteur::octets_discrim({QStringLiteral("/chat/chas/chat/chas/chat/chas/"),
                                       QStringLiteral("/rat/ras/rat/ras/rat/ras/")});
    }

    void noter(BoiteMessage *b, QWidget *ouvrant)
    {
        Boite n;
        n.titre = b->windowTitle();
        n.titre_affiche = b->titre_affiche();
        n.texte = b->texte->text();
        for (QPushButton *p : {b->ok, b->oui, b->non, b->annuler})
            if (p && p->isVisible())
                n.boutons << p->text() + (p->isDefault() && p == b->focusWidget() ? QStringLiteral("*") : QString());
        n.icone = b->icone && !b->icone->pixmap().isNull();
        n.legende = b->barre_titre() && b->barre_titre()->isVisible();
        n.place = ecran_x11::place(b);
        n.ouvrant = fenetre_entiere(ouvrant);
        n.transitoire = ecran_x11::transitoire_pour(b);
        n.id_ouvrant = static_cast<unsigned long>(ouvrant->winId());
        n.bords = ecran_x11::propriete(b, QStringLiteral("_NET_FRAME_EXTENTS"));
        n.motif = ecran_x11::propriete(b, QStringLiteral("_MOTIF_WM_HINTS"));
        n.actions = ecran_x11::actions_permises(b);
        m_boites << n;
    }

    // A box over the frame, answered with a click on OK.
    void boite_ok(Scenario &s, auteur::MDIForm1 *cadre, const QString &quoi)
    {
        s.puis(quoi, [] { return modal_montre<BoiteMessage>() != nullptr; }, [this, cadre] {
            BoiteMessage *b = modal_montre<BoiteMessage>();
            noter(b, cadre);
            QVERIFY(b->ok);
            QVERIFY(cliquer_x(b->ok));
        });
    }
    // A question over the frame, answered with Enter.
    void question_entree(Scenario &s, auteur::MDIForm1 *cadre, const QString &quoi)
    {
        s.puis(quoi, [] { return boite_au_clavier() != nullptr; }, [this, cadre] {
            noter(boite_au_clavier(), cadre);
            QVERIFY(xdotool({QStringLiteral("key"), QStringLiteral("Return")}));
        });
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(!ecran_x11::cas().isEmpty(), "à lancer par sous_x11.sh");
        plateforme::remplacer_dossier_executable(m_programme.path());
        auteur::remplacer_facteur_utilitaire(1.0);
        essai::ecrire(m_programme.filePath(QStringLiteral("ce1.qtx")), "");
        essai::ecrire(m_programme.filePath(QStringLiteral("cm2.qtx")), "");
        essai::ecrire(m_programme.filePath(QStringLiteral("discrim.lim")), series_enregistrees());
    }

    void boites_du_professeur()
    {
        auteur::MDIForm1 cadre;
        QStringList series; // the series' words once each question is answered
        auto bouton_accueil = [&cadre](int n) {
            return cadre.intro()->findChild<QToolButton *>(QStringLiteral("VisualButtonEx%1").arg(n));
        };
        auto mots_identiques = [&cadre] {
            return qobject_cast<auteur::MotDiscr *>(cadre.editeur_ouvert(auteur::MDIForm1::mots_identiques));
        };
        auto consignes = [&cadre] {
            return qobject_cast<auteur::Consignes *>(cadre.editeur_ouvert(auteur::MDIForm1::consigne));
        };
        auto libre = [](QWidget *w) { return w && montree(w) && !QApplication::activeModalWidget(); };

        Scenario s;
        s.puis(QStringLiteral("le cadre"), [&] { return libre(&cadre); },
               [&] { QVERIFY(cliquer_x(bouton_accueil(4))); });
        s.puis(QStringLiteral("l'éditeur des mots identiques"), [&] { return libre(mots_identiques()); },
               [&] { QVERIFY(cliquer_x(mots_identiques()->bouton(auteur::MotDiscr::ajouter))); });
        s.puis(QStringLiteral("une série ajoutée"), [&] {
            return libre(mots_identiques()) && mots_identiques()->modele().serie_courante() == 3;
        }, [&] {
            auteur::MotDiscr *m = mots_identiques();
            QTest::keyClicks(m->boite(0), QStringLiteral("chat"));
            QTest::keyClicks(m->boite(1), QStringLiteral("chas"));
            QVERIFY(cliquer_x(m->bouton(auteur::MotDiscr::ajouter)));
        });
        // Openbox offers to minimise any dialog (a key, its window menu) even
        // without a button for it: the box comes straight back, so that the
        // utility never waits for an answer nobody can see to give.
        bool vue_reduite = false;
        QObject espion; // holds the watch on the box's state
        s.puis(QStringLiteral("mots manquants"), [] { return modal_montre<BoiteMessage>() != nullptr; }, [&] {
            BoiteMessage *b = modal_montre<BoiteMessage>();
            noter(b, &cadre);
            if (!ecran_x11::sous_openbox())
                return;
            connect(b->windowHandle(), &QWindow::windowStateChanged, &espion, [&](Qt::WindowState etat) {
                if (etat == Qt::WindowMinimized)
                    vue_reduite = true;
            });
            QVERIFY(xdotool({QStringLiteral("windowminimize"), QString::number(b->winId())}));
        });
        s.puis(QStringLiteral("la boîte revenue"), [&] {
            BoiteMessage *b = modal_montre<BoiteMessage>();
            return b && (vue_reduite || !ecran_x11::sous_openbox()) && !b->isMinimized();
        }, [] { QVERIFY(cliquer_x(modal_montre<BoiteMessage>()->ok)); });
        s.puis(QStringLiteral("la série gardée"), [&] { return libre(mots_identiques()); }, [&] {
            auteur::MotDiscr *m = mots_identiques();
            series << m->boite(0)->text() + u'/' + m->boite(1)->text();
            QVERIFY(cliquer_x(m->bouton(auteur::MotDiscr::supprimer)));
        });
        question_entree(s, &cadre, QStringLiteral("Supprimer?"));
        s.puis(QStringLiteral("la série effacée"), [&] { return libre(mots_identiques()); }, [&] {
            auteur::MotDiscr *m = mots_identiques();
            series << m->boite(0)->text() + u'/' + m->boite(1)->text();
            QVERIFY(cliquer_x(m->bouton(auteur::MotDiscr::fin)));
        });
        s.puis(QStringLiteral("Enregistrer les mots ?"), [] { return modal_montre<BoiteMessage>() != nullptr; },
               [this, &cadre] {
                   BoiteMessage *b = modal_montre<BoiteMessage>();
                   noter(b, &cadre);
                   QVERIFY(b->non);
                   QVERIFY(cliquer_x(b->non));
               });
        s.puis(QStringLiteral("l'accueil"), [&] { return !mots_identiques() && libre(&cadre); },
               [&] { QVERIFY(cliquer_x(bouton_accueil(5))); });
        s.puis(QStringLiteral("l'éditeur des consignes"), [&] { return libre(consignes()); },
               [&] { QVERIFY(cliquer_ligne(consignes()->liste(), 1)); });
        boite_ok(s, &cadre, QStringLiteral("pas de consigne pour cm2"));
        s.puis(QStringLiteral("la consigne tapée"), [&] { return libre(consignes()); }, [&] {
            QTest::keyClicks(consignes()->texte(), QStringLiteral("Bonjour les enfants."));
            QVERIFY(cliquer_ligne(consignes()->liste(), 0));
        });
        question_entree(s, &cadre, QStringLiteral("Enregistrer la consigne?"));
        boite_ok(s, &cadre, QStringLiteral("pas de consigne pour ce1"));
        s.puis(QStringLiteral("ce1 montré"), [&] { return libre(consignes()); }, [] {});

        // A box that never closes would hold the run inside it: closed as its
        // own button does, the run stops at the step reached.
        QTimer garde;
        garde.setSingleShot(true);
        connect(&garde, &QTimer::timeout, [] {
            if (auto *d = qobject_cast<QDialog *>(QApplication::activeModalWidget()))
                d->done(QDialog::Rejected);
        });
        garde.start(100000);
        s.lancer();
        cadre.show();
        QTRY_VERIFY2_WITH_TIMEOUT(s.fini(), qPrintable(s.en_attente()), 110000);

        struct Attendu {
            const char *titre, *texte;
            QStringList boutons;
            bool icone;
        };
        const Attendu attendus[] = {
            {"Kestrane", "mots manquants:  4", {"OK*"}, false},
            {"Kestrane", "Supprimer?", {"Oui*", "Non"}, true},
            {"Kestrane", "Enregistrer les mots ?", {"Oui*", "Non"}, true},
            {"Kestrane", "Il n'y a pas de consignes pour ce groupe!", {"OK*"}, false},
            {"Consigne", "Enregistrer la consigne?", {"Oui", "Non*"}, true},
            {"Kestrane", "Il n'y a pas de consignes pour ce groupe!", {"OK*"}, false},
        };
        QCOMPARE(m_boites.size(), int(std::size(attendus)));
        for (int i = 0; i < m_boites.size(); ++i) {
            const Boite &b = m_boites[i];
            const Attendu &a = attendus[i];
            const QString detail = b.texte + QStringLiteral(" : ") + texte(b.place) + QStringLiteral(" sur ")
                                   + texte(b.ouvrant) + QStringLiteral(", bords ") + b.bords
                                   + QStringLiteral(", actions ") + b.actions.join(u' ');
            // Its punctuation kept with its word.
            QCOMPARE(b.texte, plateforme::espaces_insecables(QString::fromUtf8(a.texte)));
            QCOMPARE(b.titre, QString::fromUtf8(a.titre));
            QCOMPARE(b.boutons, a.boutons);
            QCOMPARE(b.icone, a.icone);
            // Its own caption bar, with the whole caption in it.
            QVERIFY2(b.legende, qPrintable(detail));
            QCOMPARE(b.titre_affiche, b.titre);
            // Over the frame, in its middle.
            QVERIFY2(b.transitoire == b.id_ouvrant && b.id_ouvrant != 0, qPrintable(detail));
            QVERIFY2(qAbs(b.place.center().x() - b.ouvrant.center().x()) <= 1, qPrintable(detail));
            QVERIFY2(qAbs(b.place.center().y() - b.ouvrant.center().y()) <= 1, qPrintable(detail));
            // No window manager's decoration asked for: none of its buttons.
            const QList<long> motif = nombres(b.motif);
            QVERIFY2(motif.size() >= 3 && (motif[0] & 2) && motif[2] == 0, qPrintable(b.motif));
            if (ecran_x11::sous_openbox()) {
                // Openbox frames no part of it (no title bar of its own, so no
                // button), and offers no maximising.
                QVERIFY2(b.bords == QStringLiteral("0, 0, 0, 0"), qPrintable(detail));
                QVERIFY2(b.actions.contains(QStringLiteral("_NET_WM_ACTION_MOVE")), qPrintable(detail));
                for (const char *action : {"_NET_WM_ACTION_MAXIMIZE_HORZ", "_NET_WM_ACTION_MAXIMIZE_VERT"})
                    QVERIFY2(!b.actions.contains(QLatin1String(action)), qPrintable(detail));
            }
        }
        // Enter gave Oui to "Supprimer?": the new series went, the one
        // before it shows. A click on Non left the words unsaved, and Enter
        // gave Non to the instruction's question: nothing was written.
        QCOMPARE(series, (QStringList{"chat/chas", "rat/ras"}));
        QFile lim(m_programme.filePath(QStringLiteral("discrim.lim")));
        QVERIFY(lim.open(QIODevice::ReadOnly));
        QCOMPARE(lim.readAll(), series_enregistrees());
        QVERIFY(!QFile::exists(m_programme.filePath(QStringLiteral("cm2.cns"))));
        QCOMPARE(consignes()->liste()->currentItem()->text(), QStringLiteral("ce1.qtx"));
    }
};

QTEST_MAIN(X11BoitesMessage)
#include "x11_boites_message.moc"
