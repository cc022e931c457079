// The about box (font choice, screen.dat, scale factor, every text whole and
// clear of the others on the screens of a school) and the farewell window.
#include "dessins_essai.h"
#include "fichiers_essai.h"
#include "teacher_dialogs/aproposb.h"
#include "teacher_dialogs/maj.h"

#include "core/demarrage.h"
#include "core/etat.h"
#include "core/fenetres.h"
#include "core/inscriptions.h"
#include "core/police.h"
#include "core/sortie.h"
#include "core/textes_interface.h"
#include "platform/ecran.h"

#include <QApplication>
#include <algorithm>
#include <QFile>
#include <QFontDatabase>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {
using essai::decrire;
using essai::encre;
using essai::lettres;
using essai::lire;
using essai::texte_libelle;
} // namespace

class TestAproposMaj : public QObject
{
    Q_OBJECT

    QTemporaryDir m_donnees;
    QString m_installee;

    QString screen_dat() const { return m_donnees.path() + QStringLiteral("/ostrade/Pyx32fr/screen.dat"); }

private slots:
    void initTestCase()
    {
        for (const QString &f : QFontDatabase::families())
            if (m_installee.isEmpty() && !f.contains(u',')
                && std::all_of(f.begin(), f.end(), [](QChar c) { return c.unicode() < 128; }))
                m_installee = f;
        QVERIFY(!m_installee.isEmpty());
    }

    void init()
    {
        core::reinitialiser_etat();
        core::Etat &e = core::etat();
        core::textes_interface(e);
        e.dossier_donnees = m_donnees.path() + u'/';
        e.version_programme = core::texte_version(4, 6, 3);
        QFile::remove(screen_dat());
    }

    void cleanup() { plateforme::remplacer_taille_ecran_twips(QSize()); }

    void apropos_data()
    {
        QTest::addColumn<QString>("stockee");  // font in screen.dat before; empty: no file
        QTest::addColumn<QString>("choix");    // "-": button not used, "annule", or the name chosen
        QTest::addColumn<QSize>("ecran_ok");   // screen size when OK is pressed (pixels)
        QTest::addColumn<QString>("attendue"); // font stored after OK; "<installee>" for the stored one
        QTest::newRow("premier démarrage") << "" << "-" << QSize(1280, 1024) << "Arial";
        QTest::newRow("police lue gardée") << "<installee>" << "-" << QSize(1280, 1024) << "<installee>";
        QTest::newRow("choix annulé: Arial") << "<installee>" << "annule" << QSize(1280, 1024) << "Arial";
        QTest::newRow("police choisie") << "" << "<installee>" << QSize(1024, 768) << "<installee>";
        QTest::newRow("nom vide: Arial") << "<installee>" << "" << QSize(1920, 1080) << "Arial";
    }

    // At start-up: the load reads the font and the factor, OK stores the font
    // and takes the factor again from the screen as it is then.
    void apropos()
    {
        QFETCH(QString, stockee);
        QFETCH(QString, choix);
        QFETCH(QSize, ecran_ok);
        QFETCH(QString, attendue);
        stockee.replace(QStringLiteral("<installee>"), m_installee);
        choix.replace(QStringLiteral("<installee>"), m_installee);
        attendue.replace(QStringLiteral("<installee>"), m_installee);
        core::Etat &e = core::etat();
        if (!stockee.isEmpty()) {
            e.police_ecran = stockee;
            core::enregistrer_police();
        }
        e.police_ecran = QStringLiteral("Arial");
        const QSize ecran(1280 * 15, 1024 * 15);
        plateforme::remplacer_taille_ecran_twips(ecran);

        aproposb boite;
        const double f = core::calculer_facteur_echelle(ecran);
        QCOMPARE(e.facteur_echelle, f);
        QCOMPARE(boite.size(), QSize(core::px(5190, f), core::px(4500, f)));
        QCOMPARE(boite.Label3->text(), QStringLiteral("V.4.06.0003"));
        QCOMPARE(boite.Label2->text(), QStringLiteral("Français"));
        QCOMPARE(boite.Command1->text(), QStringLiteral("Police"));
        QCOMPARE(boite.Commande1->text(), QStringLiteral("Ok"));
        QCOMPARE(boite.focusWidget(), boite.Commande1);
        // The box keeps its design fonts whatever the interface font.
        QCOMPARE(boite.Label9->font().family(), QStringLiteral("Arial"));
        QCOMPARE(e.police_ecran, stockee.isEmpty() ? QStringLiteral("Arial") : stockee);

        if (choix != QLatin1String("-")) {
            boite.choisir_police = [choix]() -> std::optional<QString> {
                if (choix == QLatin1String("annule"))
                    return std::nullopt;
                return choix;
            };
            boite.Command1->click();
        }
        plateforme::remplacer_taille_ecran_twips(QSize(ecran_ok.width() * 15, ecran_ok.height() * 15));
        boite.show();
        QTest::keyClick(boite.focusWidget(), Qt::Key_Escape);
        QVERIFY(boite.isVisible());
        QTest::keyClick(boite.focusWidget(), Qt::Key_Return); // Ok holds the focus
        QVERIFY(!boite.isVisible());
        QCOMPARE(lire(screen_dat()), attendue.toLatin1() + "\r\n");
        QCOMPARE(e.police_ecran, attendue);
        QCOMPARE(e.facteur_echelle,
                 core::calculer_facteur_echelle(QSize(ecran_ok.width() * 15, ecran_ok.height() * 15)));
    }

    // From the about menu: no font button, the program's factor kept, the
    // font still written back.
    void apropos_menu()
    {
        core::Etat &e = core::etat();
        plateforme::remplacer_taille_ecran_twips(QSize(1920 * 15, 1080 * 15));
        e.facteur_echelle = 1.0;
        e.police_ecran = m_installee;
        core::enregistrer_police();
        bool bouton_police = true;
        double facteur_pendant = 0;
        auto *t = new QTimer(this);
        connect(t, &QTimer::timeout, this, [&, t] {
            if (auto *b = qobject_cast<aproposb *>(QApplication::activeModalWidget())) {
                t->stop();
                bouton_police = !b->Command1->isHidden();
                facteur_pendant = e.facteur_echelle;
                b->Commande1->click();
            }
        });
        t->start(10);
        aproposb::montrer_depuis_menu();
        QVERIFY(!bouton_police);
        QCOMPARE(facteur_pendant, core::calculer_facteur_echelle(QSize(1920 * 15, 1080 * 15)));
        QCOMPARE(e.facteur_echelle, 1.0);
        QCOMPARE(lire(screen_dat()), m_installee.toLatin1() + "\r\n");
    }

    void textes_degages_data()
    {
        QTest::addColumn<QSize>("ecran");
        for (const QSize ecran : {QSize(800, 600), QSize(1024, 768), QSize(1280, 1024)})
            QTest::addRow("%dx%d", ecran.width(), ecran.height()) << ecran;
    }

    // The box as it opens at start-up on each screen: every text is written
    // whole, within its own label and within the box's border, and no text
    // runs into another one or under a button ("pyx32" and "Français" read
    // as two words). A button covers its whole face; its caption lies on it.
    void textes_degages()
    {
        QFETCH(QSize, ecran);
        plateforme::remplacer_taille_ecran_twips(ecran * 15);
        aproposb boite;
        boite.show();
        QVERIFY(QTest::qWaitForWindowExposed(&boite));
        const QRect dedans = boite.rect().adjusted(1, 1, -1, -1); // within the border

        struct Piece {
            QString nom;
            QRect rect;
        };
        QList<Piece> pieces;
        QStringList defauts;
        const QList<QLabel *> libelles = boite.findChildren<QLabel *>();
        QCOMPARE(libelles.size(), 10);
        for (QLabel *l : libelles) {
            if (!l->isVisible() || l->text().isEmpty())
                continue;
            const QRect texte = texte_libelle(l).translated(l->pos());
            const QString nom = QStringLiteral("\"%1\" %2").arg(l->text(), decrire(texte));
            if (!l->geometry().contains(texte))
                defauts << nom + QStringLiteral(" coupé par son étiquette ") + decrire(l->geometry());
            if (!dedans.contains(texte))
                defauts << nom + QStringLiteral(" hors de la boîte");
            // What shows of the label is its whole text, every letter.
            const QRect peint = encre(l);
            if (peint.isEmpty() || peint != lettres(l))
                defauts << nom + QStringLiteral(" : lettres peintes en ") + decrire(peint.translated(l->pos()))
                               + QStringLiteral(" sur ") + decrire(lettres(l).translated(l->pos()));
            pieces.append({nom, texte});
        }
        const QList<QPushButton *> boutons = boite.findChildren<QPushButton *>();
        QCOMPARE(boutons.size(), 2);
        for (QPushButton *b : boutons) {
            QVERIFY(b->isVisible());
            QStyleOptionButton option;
            option.initFrom(b);
            const QRect contenu = b->style()->subElementRect(QStyle::SE_PushButtonContents, &option, b);
            const QRect legende = b->fontMetrics()
                                      .boundingRect(contenu, Qt::AlignCenter | Qt::TextShowMnemonic, b->text())
                                      .translated(b->pos());
            const QString nom = QStringLiteral("bouton \"%1\" %2").arg(b->text(), decrire(b->geometry()));
            if (!b->geometry().contains(legende))
                defauts << nom + QStringLiteral(" : légende en ") + decrire(legende);
            if (!dedans.contains(b->geometry()))
                defauts << nom + QStringLiteral(" hors de la boîte");
            pieces.append({nom, b->geometry()});
        }
        QCOMPARE(pieces.size(), 12);
        for (int i = 0; i < pieces.size(); ++i)
            for (int j = i + 1; j < pieces.size(); ++j)
                if (pieces[i].rect.intersects(pieces[j].rect))
                    defauts << pieces[i].nom + QStringLiteral(" touche ") + pieces[j].nom;
        QVERIFY2(defauts.isEmpty(), qPrintable(defauts.join(QStringLiteral("\n"))));
    }

    void au_revoir()
    {
        core::Etat &e = core::etat();
        e.facteur_echelle = 1.5;
        e.police_ecran = m_installee;
        int fins = 0;
        core::remplacer_fin_programme([&] { ++fins; });

        maj fenetre;
        QCOMPARE(fenetre.Etiquette1->text(), QStringLiteral("A bientôt!"));
        QCOMPARE(fenetre.size(), QSize(core::px(3420, 1.5), core::px(1665, 1.5)));
        // Every control takes the interface font, the button too.
        QCOMPARE(fenetre.Etiquette1->font().family(), m_installee);
        QCOMPARE(fenetre.VisualButtonEx1->font().family(), m_installee);
        QCOMPARE(fenetre.VisualButtonEx1->font().pointSizeF(), 9.75 * 1.5);
        QVERIFY(!fenetre.Dessin1->pixmap().isNull());
        fenetre.show();
        // Nothing but its button closes it.
        QTest::keyClick(fenetre.focusWidget(), Qt::Key_Escape);
        QVERIFY(!fenetre.close());
        QVERIFY(fenetre.isVisible());
        QCOMPARE(fins, 0);
        QTest::keyClick(fenetre.focusWidget(), Qt::Key_Return);
        QCOMPARE(fins, 1);
        core::remplacer_fin_programme({});
    }

    // The table of windows: the flash leaves the window loaded and hidden;
    // the exit shows it modally and its button ends the program.
    void inscription()
    {
        inscriptions::dialogues_professeur();
        const core::Fenetres &f = core::fenetres();
        QVERIFY(f.afficher_maj && f.eclair_maj);
        f.eclair_maj();
        maj *m = maj::instance();
        QVERIFY(!m->isVisible());
        QCOMPARE(maj::instance(), m);

        int fins = 0;
        core::remplacer_fin_programme([&] { ++fins; });
        core::reinitialiser_sortie();
        QTimer::singleShot(50, m->VisualButtonEx1, &QPushButton::click);
        core::quitter_programme();
        QCOMPARE(fins, 2); // the button, then the end of the exit road itself
        core::remplacer_fin_programme({});
        core::installer_dialogues(nullptr);
    }
};

QTEST_MAIN(TestAproposMaj)
#include "tst_apropos_maj.moc"
