// The text with errors on a real X display, with and without a window
// manager, opened as the program opens it (maximised over the screen) and
// clicked through the X server as the pupil clicks: at the middle of each
// wrong word where the layout drew it. Each click finds its word, once.
#include "dialogues_factices.h"
#include "fichiers_essai.h"
#include "hasard_fixe.h"
#include "ecran_x11.h"
#include "textes_a_la_ligne.h"

#include "core/demarrage.h"
#include "core/etat.h"
#include "core/fenetres.h"
#include "core/hasard.h"
#include "core/segmentation.h"
#include "core/textes_interface.h"
#include "exercises/cadre/cadre.h"
#include "exercises/reading/glouton.h"

#include <QFile>
#include <QFontMetricsF>
#include <QLabel>
#include <QPointer>
#include <QProcess>
#include <QScreen>
#include <QTest>
#include <QWindow>

namespace {

// The X server's own mouse.
bool cliquer_ecran(const QPoint &ecran)
{
    QProcess p;
    p.start(QStringLiteral("xdotool"), {QStringLiteral("mousemove"), QStringLiteral("--sync"),
                                        QString::number(ecran.x()), QString::number(ecran.y()),
                                        QStringLiteral("click"), QStringLiteral("1")});
    return p.waitForFinished(30000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

// Waiting for the server's events to come back is no measure of time: the
// limit only keeps a lost event from hanging the run.
constexpr int attente_ms = 60000;

// A dialogue as a class types it, its replies opened by " - ".
const QString repliques_au_tiret = QStringLiteral(
    "Le renard lève la tête. - Que fais-tu là-haut ? - Je mange mon fromage. - Il a l'air bon, dis-moi. "
    "- Il est très bon, dit-il. - Aura-t-il encore du goût demain ? - Oui, sûrement. - Montre-le-moi, "
    "veux-tu ? - Non, je le garde pour moi, répond le corbeau. - Tant pis, dit le renard. - Chante-t-il "
    "bien, ton cousin ? - Très bien ! - Et toi ? - Un peu. - Alors chante ! - D'accord. - Le fromage "
    "tombe. - Ah ! - Trop tard, il est à moi. - Rends-le-moi ! - Non.");

} // namespace

class X11Glouton : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY2(!ecran_x11::cas().isEmpty(), "à lancer par sous_x11.sh"); }

    void clics_aux_places_dessinees_data()
    {
        QTest::addColumn<QString>("texte");
        QTest::addColumn<int>("anagrammes");
        QTest::addColumn<uint>("graine");
        const QString pluie = essai::texte_fourni(QStringLiteral("la_pluie.txt"));
        QTest::newRow("la pluie, anagrammes") << pluie << 1 << 3u;
        QTest::newRow("la pluie, lettres erronées") << pluie << 0 << 41u;
        QTest::newRow("le marché, anagrammes") << essai::texte_fourni(QStringLiteral("le_marche.txt")) << 1 << 17u;
        // Replies that open with a lone hyphen leave empty words in the
        // split: none is drawn, so every label the pupil sees has its word.
        for (uint graine : {5u, 8u, 13u})
            QTest::addRow("répliques au tiret, tirage %u", graine) << repliques_au_tiret << 1 << graine;
        // A short dialogue and a fable under a name's row of spaced hyphens:
        // ten words to find, played to the end.
        QTest::newRow("dialogue court, tirage 1000") << a_la_ligne::dialogue_court() << 0 << 1000u;
        QTest::newRow("fable sous 10 tirets, tirage 99991") << a_la_ligne::fable_a_remplir(10) << 1 << 99991u;
    }
    void clics_aux_places_dessinees()
    {
        QFETCH(QString, texte);
        QFETCH(int, anagrammes);
        QFETCH(uint, graine);
        core::reinitialiser_etat();
        core::textes_interface(core::etat());
        core::Etat &e = core::etat();
        e.texte_courant = core::preparer_texte(texte);
        const QSize ecran = QGuiApplication::primaryScreen()->size();
        e.facteur_echelle = core::calculer_facteur_echelle(ecran * 15);
        e.erreurs_anagrammes = int16_t(anagrammes);
        e.correction_erreurs = 0;
        HasardGraine hasard(graine);
        DialoguesFactices d;
        auto *w = new lecture::glouton;
        QPointer<lecture::glouton> garde(w);
        cadre::montrer_exercice(w);
        QVERIFY(QTest::qWaitForWindowExposed(w));
        QTRY_VERIFY_WITH_TIMEOUT(w->windowHandle()->isExposed() && w->width() == ecran.width(), attente_ms);
        lecture::TexteErreurs &r = w->regles();
        const int n = r.nombre_etiquettes();
        QCOMPARE(n, 10);
        QCOMPARE(w->places_points.size(), n);

        // Where the layout drew each wrong word: its place in points, its
        // caption in the text's font, on the screen.
        const double pt = w->logicalDpiY() / 72.0;
        const QFontMetricsF fm(w->surface->police, w->surface);
        for (int k = 0; k < n; ++k) {
            const QPointF milieu = w->places_points[k] * pt
                                   + QPointF(fm.horizontalAdvance(r.legende(k)) / 2, fm.height() / 2);
            const QPoint ecran_k = w->surface->mapToGlobal(milieu.toPoint());
            const QString mot = r.etiquette(k);
            QVERIFY(cliquer_ecran(ecran_k));
            // Every click counts a try: once it is counted, the click is in.
            QTRY_VERIFY_WITH_TIMEOUT(r.nombre_essais() == k + 1, attente_ms);
            QVERIFY2(r.etat(k) == lecture::TexteErreurs::Etat::trouve,
                     qPrintable(QStringLiteral("« %1 » (%2) en (%3, %4) n'est pas trouvé")
                                    .arg(r.legende(k), mot).arg(ecran_k.x()).arg(ecran_k.y())));
            QCOMPARE(w->err_trouvee->text(), QString::number(k + 1));
            QCOMPARE(w->Etiquette1[k]->text(), mot);
        }
        QVERIFY(r.fini());
        // Every word found with one click each: the whole mark.
        QCOMPARE(r.trouvees(), n);
        QCOMPARE(r.note(), 10);
        w->fermer();
        QTRY_VERIFY_WITH_TIMEOUT(garde.isNull(), attente_ms);
        core::remplacer_hasard(nullptr);
    }
};

QTEST_MAIN(X11Glouton)
#include "x11_glouton.moc"
