/*
 * Builds and runs the quick pupil picker. construire_choix_rapide lays a list, a cancel button and
 * a hidden label out at design places, scales and paints them, then places the window near the
 * main window's text through place_pres_du_texte. The eleves constructor builds its picker this
 * way, releases the current pupil's flag and connects the list's choice signal to clic_ligne.
 * clic_ligne hands the clicked name to choisir_eleve: on success the window closes; otherwise the
 * selection is cleared once the signal returns, and a name that could not be found is taken out of
 * the list.
 */
#include "eleves.h"

#include "changer_eleve.h"
#include "core/drapeaux.h"
#include "core/etat.h"
#include "liste_triee.h"
#include "platform/bouton_plat.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

namespace eleves_groupes {

QPoint place_pres_du_texte(const QSize &fenetre, double facteur)
{
    QWidget *principale = nullptr;
    // When several top-level widgets are named "Feuille1", the last one listed is used.
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("Feuille1"))
            principale = w;
    if (!principale) {
        // No main window (a test, or a window opened alone): the lower right of the screen.
        const QRect ecran = QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->availableGeometry()
                                                             : QRect(0, 0, 1024, 768);
        // The window's lower right meets the available area's lower right: with the 1024 x 768
        // fallback and a 300 x 200 window, right() is 1023 and bottom() is 767, giving (723, 567).
        return QPoint(ecran.right() - fenetre.width(), ecran.bottom() - fenetre.height());
    }
    QWidget *texte = principale->findChild<QWidget *>(QStringLiteral("Texte1"));
    // Without a "Texte1" child, the main window's own size takes the place of the text's size.
    const QSize t = texte ? texte->size() : principale->size();
    const QPoint coin = principale->frameGeometry().topLeft();
    return QPoint(t.width() - fenetre.width() + coin.x() + core::px(420, facteur),
                  t.height() - fenetre.height() + coin.y() + core::px(250, facteur));
}

ChoixRapide construire_choix_rapide(QWidget *fenetre, QAbstractItemView *liste, const QRectF &place_liste,
                                    const QRectF &annuler, const QRectF &choisi, double largeur)
{
    core::Etat &e = core::etat();
    ChoixRapide c;
    c.annuler = new QPushButton(fenetre);
    c.choisi = new QLabel(fenetre);
    c.choisi->hide();
    liste->setFrameStyle(QFrame::NoFrame);

    // 1. Scaled with the interface font.
    core::MiseEnEchelle m;
    m.ajouter(liste, place_liste.x(), place_liste.y(), place_liste.width(), place_liste.height(), 14.25);
    m.ajouter(c.annuler, annuler.x(), annuler.y(), annuler.width(), annuler.height());
    m.ajouter(c.choisi, choisi.x(), choisi.y(), choisi.width(), choisi.height());
    m.appliquer(fenetre, largeur, 2460, e.facteur_echelle, core::TraitementPolice::police_interface);
    // Fixed after scaling, so the window keeps the scaled layout and cannot be resized.
    fenetre->setFixedSize(fenetre->size());

    // 2. Colours; the list's height again (its font may have changed it).
    peindre_fond(fenetre, jaune_fenetre);
    peindre_fond(liste, jaune_fenetre);
    plateforme::colorer_bouton(c.annuler, QColor(255, 255, 128), plateforme::BordBouton::trait);
    // Set after the colours, because applying the font may have changed the list's height.
    liste->resize(liste->width(), core::px(place_liste.height(), e.facteur_echelle));

    // 3. Placed by the main window's text; 4. caption.
    fenetre->move(place_pres_du_texte(fenetre->size(), e.facteur_echelle));
    c.annuler->setText(e.txt_annuler);
    return c;
}

void afficher_eleves() { afficher_liste_eleves<eleves>(); }

} // namespace eleves_groupes

using namespace eleves_groupes;

eleves::eleves(QWidget *parent) : plateforme::PetitDialogue(plateforme::PetitDialogue::Cadre::sans_bord, parent)
{
    listenoms = new ListeTriee(this);
    const ChoixRapide c = construire_choix_rapide(this, listenoms, {23, 30, 2760, 2040}, {15, 2085, 2775, 300},
                                                  {15, 1200, 705, 165}, 2850);
    Commande2 = c.annuler;
    etiquette2 = c.choisi;

    // The pupil's flag released.
    const core::Etat &e = core::etat();
    core::effacer_drapeau(e.eleve_courant, e.groupe_courant);

    connect(listenoms, &ListeTriee::choix_change, this, &eleves::clic_ligne);
    connect(Commande2, &QPushButton::clicked, this, &eleves::annuler);
}

void eleves::remplir(core::ListeTextes noms)
{
    remplir_liste_eleves(listenoms, std::move(noms));
}

void eleves::clic_ligne()
{
    const QString nom = listenoms->ligne_choisie();
    // A click that leaves no line chosen does nothing.
    if (nom.isEmpty())
        return;
    etiquette2->setText(nom);
    const IssueChoix issue = choisir_eleve(nom, VarianteChoix::choix_rapide);
    if (issue == IssueChoix::choisi) {
        fermer();
        return;
    }
    // Refused: the window stays open; the same name can be clicked again.
    // The list is changed once the selection signal is over.
    QMetaObject::invokeMethod(
        this,
        [this, nom, issue] {
            // Signals are blocked so that clearing the selection does not call clic_ligne again.
            listenoms->blockSignals(true);
            listenoms->clearSelection();
            // Only a name that was not found leaves the list; any other refusal keeps it there.
            if (issue == IssueChoix::introuvable)
                listenoms->retirer(nom);
            listenoms->blockSignals(false);
        },
        Qt::QueuedConnection);
}

void eleves::annuler() { fermer(); }

