// The group instruction editor on a real X display, with and without a
// window manager, driven through the X server as the teacher drives it: a
// click on a group that has no instruction brings "Il n'y a pas de consignes
// pour ce groupe!"; once the box is closed (Enter, the space bar or its OK
// button), the sentence the teacher types goes into the instruction box.
#include "authoring/consignes.h"
#include "authoring/consignes_groupe.h"
#include "authoring/mdiform1.h"
#include "authoring/utilitaire.h"
#include "ecran_x11.h"
#include "fichiers_essai.h"

#include "platform/boite_message.h"
#include "platform/dossiers.h"

#include <QApplication>
#include <QEventLoop>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QWindow>

namespace {

// The X server's own input, as a mouse and a keyboard give it.
bool xdotool(const QStringList &arguments)
{
    QProcess p;
    p.start(QStringLiteral("xdotool"), arguments);
    return p.waitForFinished(30000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

bool cliquer(const QWidget *w, const QPoint &point)
{
    const QPoint ecran = w->mapToGlobal(point);
    return xdotool({QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(ecran.x()),
                    QString::number(ecran.y()), QStringLiteral("click"), QStringLiteral("1")});
}

bool au_clavier(const QWidget *w)
{
    return w && w->isVisible() && w->windowHandle() && w->windowHandle()->isExposed()
           && QGuiApplication::focusWindow() == w->windowHandle();
}

} // namespace

class X11Consignes : public QObject
{
    Q_OBJECT
    QTemporaryDir m_programme;

private slots:
    void initTestCase()
    {
        QVERIFY2(!ecran_x11::cas().isEmpty(), "à lancer par sous_x11.sh");
        plateforme::remplacer_dossier_executable(m_programme.path());
        auteur::remplacer_facteur_utilitaire(1.0);
    }

    void frappe_apres_la_boite_data()
    {
        QTest::addColumn<QString>("fermeture"); // a key, or "OK" for a click on the button
        QTest::newRow("Entrée") << "Return";
        QTest::newRow("barre d'espace") << "space";
        QTest::newRow("bouton OK") << "OK";
    }
    void frappe_apres_la_boite()
    {
        QFETCH(QString, fermeture);
        for (const QString &f : QDir(m_programme.path()).entryList(QDir::Files))
            QFile::remove(m_programme.filePath(f));
        essai::ecrire(m_programme.filePath(QStringLiteral("ce1.qtx")), "");
        essai::ecrire(m_programme.filePath(QStringLiteral("cm2.qtx")), "");

        auteur::MDIForm1 cadre;
        cadre.show();
        QVERIFY(QTest::qWaitForWindowExposed(&cadre, ecran_x11::attente_ms));
        QToolButton *bouton = cadre.intro()->findChild<QToolButton *>(QStringLiteral("VisualButtonEx5"));
        QVERIFY(bouton);

        const QString phrase = QStringLiteral("Bonjour les enfants.");
        enum Etape { ouvrir, editeur, boite, retour, frappe, fini } etape = ouvrir;
        QString echec, message;
        auteur::Consignes *consignes = nullptr;
        QEventLoop boucle;
        QTimer pas;
        pas.setInterval(20);
        // Each step waits for what the teacher would see before acting.
        connect(&pas, &QTimer::timeout, &boucle, [&] {

            switch (etape) {
            case ouvrir:
                if (!cadre.windowHandle()->isExposed())
                    return;
                if (!cliquer(bouton, bouton->rect().center()))
                    echec = QStringLiteral("xdotool n'a pas cliqué");
                etape = editeur;
                break;
            case editeur: {
                consignes = qobject_cast<auteur::Consignes *>(cadre.editeur_ouvert(auteur::MDIForm1::consigne));
                if (!consignes || !consignes->isVisible() || consignes->liste()->count() != 2)
                    return;
                QListWidgetItem *groupe = consignes->liste()->item(1);
                if (groupe->text() != QStringLiteral("cm2.qtx"))
                    echec = QStringLiteral("liste : ") + groupe->text();
                else if (!cliquer(consignes->liste()->viewport(),
                                  consignes->liste()->visualItemRect(groupe).center()))
                    echec = QStringLiteral("xdotool n'a pas cliqué");
                etape = boite;
                break;
            }
            case boite: {
                auto *b = qobject_cast<plateforme::BoiteMessage *>(QApplication::activeModalWidget());
                if (!au_clavier(b))
                    return;
                message = b->texte->text();
                const bool fait = fermeture == QStringLiteral("OK") ? cliquer(b->ok, b->ok->rect().center())
                                                                    : xdotool({QStringLiteral("key"), fermeture});
                if (!fait)
                    echec = QStringLiteral("xdotool n'a pas fermé la boîte");
                etape = retour;
                break;
            }
            case retour:
                // The box is gone. A window manager gives the keyboard back to
                // the editor's frame; without one, the keys go to the window
                // under the mouse, the frame here.
                if (QApplication::activeModalWidget()
                    || (ecran_x11::sous_openbox() ? !au_clavier(&cadre) : QGuiApplication::focusWindow() != nullptr))
                    return;
                if (!xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("40"), phrase}))
                    echec = QStringLiteral("xdotool n'a pas tapé");
                etape = frappe;
                break;
            case frappe:
                if (consignes->texte()->toPlainText() != phrase)
                    return;
                etape = fini;
                break;
            case fini:
                break;
            }
            if (!echec.isEmpty() || etape == fini)
                boucle.quit();
        });
        // A step that never comes leaves the loop with the step reached.
        QTimer garde;
        garde.setSingleShot(true);
        connect(&garde, &QTimer::timeout, &boucle, [&] {
            // The box has no close box: closed as its own button does.
            if (auto *m = qobject_cast<QDialog *>(QApplication::activeModalWidget()))
                m->done(QDialog::Rejected);
            boucle.quit();
        });
        garde.start(30000);
        pas.start();
        boucle.exec();
        pas.stop();

        QVERIFY2(echec.isEmpty(), qPrintable(echec));
        QCOMPARE(message, QStringLiteral("Il n'y a pas de consignes pour ce groupe!"));
        QVERIFY2(etape == fini, qPrintable(QStringLiteral("étape %1, boîte : « %2 », focus : %3")
                                               .arg(int(etape))
                                               .arg(consignes ? consignes->texte()->toPlainText() : QString())
                                               .arg(QApplication::focusWidget()
                                                        ? QApplication::focusWidget()->metaObject()->className()
                                                        : "aucun")));
        QCOMPARE(consignes->modele().texte(), phrase);
        QCOMPARE(consignes->modele().nom_consigne(), QStringLiteral("cm2.cns"));
        QCOMPARE(consignes->liste()->currentItem()->text(), QStringLiteral("cm2.qtx"));
    }
};

QTEST_MAIN(X11Consignes)
#include "x11_consignes.moc"
