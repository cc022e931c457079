// The exercises that show the reading text in a text box before their start
// (cloze, function words, reconstruction, speed reading), on the screens of
// a school: 800 x 600, 1024 x 768 and 1280 x 1024, each window maximised
// over its screen. The box lies within the window and ends at or above the
// bottom strip of buttons and counters, its border and scroll bar with it;
// with a text longer than the box, the last line the box shows is drawn
// above the strip, not under it.
#include "dialogues_factices.h"

#include "core/demarrage.h"
#include "core/etat.h"
#include "core/fenetres.h"
#include "core/horloge.h"
#include "core/segmentation.h"
#include "core/textes_interface.h"
#include "exercises/cadre/cadre.h"
#include "exercises/reading/wvitesse.h"
#include "exercises/typing/fenetre_trous.h"
#include "exercises/typing/wrecons.h"
#include "platform/ecran.h"

#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTest>
#include <memory>

namespace {

// Sixty short paragraphs: longer than the box on every screen.
QString texte_long()
{
    QStringList paragraphes;
    for (int k = 1; k <= 60; ++k)
        paragraphes << QStringLiteral("Le petit chat gris dort sur le grand lit de la chambre bleue.");
    return paragraphes.join(QStringLiteral("\r\n"));
}

QRect place_dans(const QWidget *x, const QWidget *fenetre)
{
    return QRect(x->mapTo(fenetre, QPoint(0, 0)), x->size());
}

QString decrire(const QRect &r)
{
    return QStringLiteral("(%1, %2) %3 x %4, bas %5").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height())
        .arg(r.y() + r.height());
}

} // namespace

class TestTexteAvantDepart : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        core::reinitialiser_etat();
        core::textes_interface(core::etat());
        core::etat().police_ecran = QStringLiteral("Arial");
        core::horloge_manuelle(true);
        core::fenetres().reafficher_fenetre_principale = [] {};
        core::fenetres().activer_minuterie1 = [](bool) {};
        core::fenetres().texte_affiche = nullptr;
        cadre::remplacer_tuteur([] {});
        cadre::remplacer_aide_exercice([](int, QWidget *) {});
    }
    void cleanup()
    {
        plateforme::remplacer_taille_ecran_twips(QSize());
        core::horloge_manuelle(false);
        cadre::remplacer_tuteur(nullptr);
        cadre::remplacer_aide_exercice(nullptr);
        core::fenetres().reafficher_fenetre_principale = nullptr;
        core::fenetres().activer_minuterie1 = nullptr;
    }

    void zone_au_dessus_de_la_bande_data()
    {
        QTest::addColumn<QString>("exercice");
        QTest::addColumn<QSize>("ecran");
        for (const char *ex : {"closure", "mots outils", "reconstitution", "lecture rapide"})
            for (QSize s : {QSize(800, 600), QSize(1024, 768), QSize(1280, 1024)})
                QTest::addRow("%s, %d x %d", ex, s.width(), s.height()) << QString::fromUtf8(ex) << s;
    }
    void zone_au_dessus_de_la_bande()
    {
        QFETCH(QString, exercice);
        QFETCH(QSize, ecran);
        plateforme::remplacer_taille_ecran_twips(ecran * 15);
        core::Etat &e = core::etat();
        e.facteur_echelle = core::calculer_facteur_echelle(ecran * 15);
        e.texte_courant = core::preparer_texte(texte_long());
        e.tuteur_coche = false;
        DialoguesFactices d;

        std::unique_ptr<cadre::FenetreExercice> w;
        QPlainTextEdit *texte = nullptr;
        if (exercice == QStringLiteral("closure")) {
            auto *f = new saisie::newclosure;
            w.reset(f);
            texte = f->Texte1;
        } else if (exercice == QStringLiteral("mots outils")) {
            auto *f = new saisie::newoutils;
            w.reset(f);
            texte = f->Texte1;
        } else if (exercice == QStringLiteral("reconstitution")) {
            auto *f = new saisie::Wrecons;
            w.reset(f);
            texte = f->Texte;
        } else {
            auto *f = new lecture::Wvitesse;
            w.reset(f);
            texte = f->Texte1;
        }
        w->show();
        w->resize(ecran); // maximised over the screen
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        QCOMPARE(w->size(), ecran);
        QCoreApplication::processEvents();
        QVERIFY(texte->isVisible());

        const int bande = place_dans(w->Picture1, w.get()).top();
        QVERIFY(w->Picture1->isVisible());
        QCOMPARE(place_dans(w->Picture1, w.get()).bottom(), ecran.height() - 1);

        // The box, border included, within the window and above the strip.
        const QRect zone = place_dans(texte, w.get());
        QVERIFY2(QRect(QPoint(0, 0), ecran).contains(zone), qPrintable(decrire(zone)));
        QVERIFY2(zone.y() + zone.height() <= bande,
                 qPrintable(decrire(zone) + QStringLiteral(", la bande commence à %1").arg(bande)));

        // The text is longer than the box: its scroll bar shows, whole above the strip.
        QScrollBar *barre = texte->verticalScrollBar();
        QVERIFY(barre->maximum() > 0);
        QVERIFY(barre->isVisible());
        const QRect pied = place_dans(barre, w.get());
        QVERIFY2(pied.y() + pied.height() <= bande,
                 qPrintable(QStringLiteral("barre de défilement ") + decrire(pied)
                            + QStringLiteral(", la bande commence à %1").arg(bande)));

        // The last line the box shows, at the bottom of its viewport: what of
        // it the viewport shows stands above the strip, and it starts inside
        // the viewport.
        const QRect vue = place_dans(texte->viewport(), w.get());
        const QTextCursor bas = texte->cursorForPosition(QPoint(1, texte->viewport()->height() - 1));
        const QRect curseur = texte->cursorRect(bas);
        const QRect ligne(vue.left(), vue.top() + curseur.top(), vue.width(), curseur.height());
        QVERIFY(ligne.height() > 0);
        QVERIFY2(vue.contains(QPoint(vue.left(), ligne.top())),
                 qPrintable(QStringLiteral("ligne ") + decrire(ligne) + QStringLiteral(", vue ") + decrire(vue)));
        const QRect montree = ligne & vue;
        QVERIFY2(montree.y() + montree.height() <= bande,
                 qPrintable(QStringLiteral("dernière ligne montrée ") + decrire(montree)
                            + QStringLiteral(", la bande commence à %1").arg(bande)));
        // Some of the text stays below: the line shown last is not the text's last.
        QVERIFY(bas.block().next().isValid());
    }
};

QTEST_MAIN(TestTexteAvantDepart)
#include "tst_texte_avant_depart.moc"
