// The buttons of the exercise windows and of the windows they open, as the
// pupil sees them once shown: flat in their own colour, from top to bottom
// and from side to side, not under the style's light gradient.
#include "dialogues_factices.h"
#include "../reading/outils_lecture.h"

#include "exercises/cadre/dessin.h"
#include "exercises/lists_games/fin_partie.h"
#include "exercises/lists_games/wintrus.h"
#include "exercises/lists_games/wmemory.h"
#include "exercises/reading/glouton.h"
#include "exercises/reading/wflash.h"
#include "exercises/reading/wph_incompl.h"
#include "exercises/reading/wvitesse.h"
#include "exercises/typing/fenetre_trous.h"
#include "platform/bouton_plat.h"
#include "pupils/tuteur.h"
#include "teacher_dialogs/aide_exo.h"

#include <QPushButton>
#include <QTest>
#include <functional>
#include <memory>

namespace {

// One text serves every window: init sets it as the current text and hands it to poser_texte
// before each test.
const QString texte = QStringLiteral(
    "Le petit chat gris dort sur le lit de la chambre. La pluie tombe sur le toit de la maison et les "
    "enfants jouent dehors avec leur chien. Plus tard, ils rentrent pour goûter avec leur grand-mère.");

// Holds how to open one window and how to find in it the button whose colour is checked.
struct Cas {
    std::function<QWidget *()> ouvrir;
    std::function<QPushButton *(QWidget *)> bouton;
};

// Turns a pointer to a QPushButton member of F into a lookup on the opened window. The static_cast
// relies on ouvrir of the same Cas building an object of that class.
template <class F>
std::function<QPushButton *(QWidget *)> bouton_de(QPushButton *F::*membre)
{
    return [membre](QWidget *w) { return static_cast<F *>(w)->*membre; };
}

// Built once, on the first call. Its keys must match the first column of bouton_plat_data.
const QMap<QString, Cas> &cas()
{
    static const QMap<QString, Cas> c = {
        {"phrase incomplete, Fin", {[] { return new lecture::Wph_incompl; }, bouton_de(&lecture::Wph_incompl::Finphincompl)}},
        {"mots eclairs, Fin", {[] { return new lecture::Wflash; }, bouton_de(&lecture::Wflash::Finflash)}},
        {"texte a corriger, Fin", {[] { return new lecture::glouton; }, bouton_de(&lecture::glouton::Commande1)}},
        {"lecture rapide, Commencer", {[] { return new lecture::Wvitesse; }, bouton_de(&lecture::Wvitesse::Command1)}},
        {"closure, Fin", {[] { return new saisie::newclosure; }, bouton_de(&saisie::fenetre_trous::Commande1)}},
        {"intrus, Fin", {[] { return new listes::Wintrus; }, bouton_de(&listes::Wintrus::Commande1)}},
        {"memory, Fin", {[] { return new jeux::Wmemory; }, bouton_de(&jeux::fenetre_memory::Fin)}},
        {"fin de partie, Ok",
         {[] { return new jeux::fenetre_fin_partie(jeux::GenreFin::match_nul); },
          bouton_de(&jeux::fenetre_fin_partie::Commande1)}},
        {"tuteur, Ok", {[] { return new tuteur; }, bouton_de(&tuteur::Commande1)}},
        {"aide aux mots, OK", {[] { return new aide_exo; }, bouton_de(&aide_exo::Command1)}},
    };
    return c;
}

// Formats a colour as (r,g,b) for the failure message.
QString rgb(const QColor &c) { return QStringLiteral("(%1,%2,%3)").arg(c.red()).arg(c.green()).arg(c.blue()); }

} // namespace

class TstCouleursBoutons : public QObject
{
    Q_OBJECT
    TemoinsExercice m_temoins;

private slots:
    // Before each test the witnesses are installed, and the shared state gets the text and fixed
    // values before any window opens.
    void init()
    {
        m_temoins.installer();
        core::etat().texte_courant = texte;
        core::etat().mots_differents = 30;
        core::etat().mode_memory = 1;
        core::etat().fiche_eleve.notes[10] = 9;
        poser_texte(texte);
    }
    // The random source goes back to its default and the witnesses are removed, so the next test
    // starts afresh.
    void cleanup()
    {
        core::remplacer_hasard(nullptr);
        m_temoins.retirer();
    }

    void bouton_plat_data()
    {
        QTest::addColumn<QString>("cas");
        QTest::addColumn<QColor>("couleur");
        QTest::newRow("phrase incomplète") << "phrase incomplete, Fin" << QColor(154, 216, 43);
        QTest::newRow("mots éclairs") << "mots eclairs, Fin" << QColor(154, 216, 43);
        QTest::newRow("texte à corriger") << "texte a corriger, Fin" << QColor(217, 239, 34);
        QTest::newRow("lecture rapide") << "lecture rapide, Commencer" << QColor(217, 239, 34);
        QTest::newRow("closure") << "closure, Fin" << QColor(217, 239, 34);
        QTest::newRow("l'intrus") << "intrus, Fin" << QColor(168, 224, 27);
        QTest::newRow("memory") << "memory, Fin" << QColor(125, 202, 26);
        QTest::newRow("fin de partie") << "fin de partie, Ok" << QColor(217, 239, 34);
        QTest::newRow("tuteur") << "tuteur, Ok" << QColor(154, 216, 43);
        QTest::newRow("aide aux mots") << "aide aux mots, OK" << QColor(154, 216, 43);
    }
    void bouton_plat()
    {
        QFETCH(QString, cas);
        QFETCH(QColor, couleur);
        DialoguesFactices d;
        // Draws spread over [0, 1), as the windows' own draws need.
        int n = 0;
        // The step of 37 is coprime with 100, so the first 100 draws hit each of 0.00, 0.01 … 0.99
        // once: 0, 0.37, 0.74, 0.11, 0.48 and so on.
        core::remplacer_hasard([&n] { return double((n++ * 37) % 100) / 100; });
        const Cas &c = ::cas()[cas];
        std::unique_ptr<QWidget> w(c.ouvrir());
        w->show();
        // The grab is taken only once the window is exposed, so it shows the button as displayed.
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        QPushButton *b = c.bouton(w.get());
        QVERIFY(b->isVisible());
        const QImage image = b->grab().toImage();
        // The button must be large enough that the points 4 pixels in from each edge stay inside
        // it and apart.
        QVERIFY(image.width() > 16 && image.height() > 12);
        // Inside the border, at both sides, near the top, in the middle and
        // near the bottom: away from the caption, which stands in the middle.
        const int bas = image.height() - 5, droite = image.width() - 5;
        // Checks five points: top, middle and bottom on the left, and top and bottom on the right.
        // Each must equal the fill colour exactly, so any gradient or shading at a corner fails.
        for (const QPoint &p : {QPoint(4, 4), QPoint(4, image.height() / 2), QPoint(4, bas), QPoint(droite, 4),
                                QPoint(droite, bas)})
            QVERIFY2(image.pixelColor(p) == couleur,
                     qPrintable(QStringLiteral("%1 en (%2, %3) au lieu de %4")
                                    .arg(rgb(image.pixelColor(p))).arg(p.x()).arg(p.y()).arg(rgb(couleur))));
    }

    // A button that cannot be pressed (the quiz's ">" before an answer, in
    // an exercise's strip) shows its caption in grey, still on its colour;
    // the same grey with either edge.
    void bouton_desactive_en_gris_data()
    {
        // false keeps the strip's own raised edge; true recolours the button with a one-line edge.
        QTest::addColumn<bool>("trait");
        QTest::newRow("bande d'exercice, bord en relief") << false;
        QTest::newRow("bord d'un trait") << true;
    }
    void bouton_desactive_en_gris()
    {
        QFETCH(bool, trait);
        QWidget bande;
        bande.resize(200, 60);
        QPushButton *b = cadre::bouton_bande(&bande, QStringLiteral("Suivante"), QColor(154, 216, 43));
        if (trait)
            plateforme::colorer_bouton(b, QColor(154, 216, 43), plateforme::BordBouton::trait);
        b->setGeometry(10, 10, 120, 30);
        bande.show();
        QVERIFY(QTest::qWaitForWindowExposed(&bande));
        // Finds the darkest pixel inside a 4-pixel margin, measuring each pixel by its brightest
        // channel. A black caption gives near 0 and a mid grey near 128, while the green fill
        // reads 216.
        auto plus_sombre = [b] {
            const QImage image = b->grab().toImage();
            int sombre = 255;
            for (int y = 4; y < image.height() - 4; ++y)
                for (int x = 4; x < image.width() - 4; ++x) {
                    const QColor c = image.pixelColor(x, y);
                    sombre = qMin(sombre, qMax(c.red(), qMax(c.green(), c.blue())));
                }
            return sombre;
        };
        // Enabled, the caption is near black.
        QVERIFY(plus_sombre() < 40);
        b->setEnabled(false);
        // Disabled, the darkest caption pixel must be within 20 of 128.
        QVERIFY2(qAbs(plus_sombre() - 128) < 20, qPrintable(QString::number(plus_sombre())));
        // The fill keeps its colour when disabled; only the caption turns grey.
        QCOMPARE(b->grab().toImage().pixelColor(4, 4), QColor(154, 216, 43));
    }
};

QTEST_MAIN(TstCouleursBoutons)
#include "tst_couleurs_boutons.moc"
