#include "eleves.h"

#include "changer_eleve.h"
#include "core/drapeaux.h"
#include "core/etat.h"
#include "core/tri_francais.h"

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>

namespace eleves_groupes {

QPoint place_pres_du_texte(const QSize &fenetre, double facteur)
{
    QWidget *principale = nullptr;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("Feuille1"))
            principale = w;
    if (!principale) {
        // No main window (a test, or a window opened alone): the lower right of the screen.
        const QRect ecran = QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->availableGeometry()
                                                             : QRect(0, 0, 1024, 768);
        return QPoint(ecran.right() - fenetre.width(), ecran.bottom() - fenetre.height());
    }
    QWidget *texte = principale->findChild<QWidget *>(QStringLiteral("Texte1"));
    const QSize t = texte ? texte->size() : principale->size();
    const QPoint coin = principale->frameGeometry().topLeft();
    return QPoint(t.width() - fenetre.width() + coin.x() + core::px(420, facteur),
                  t.height() - fenetre.height() + coin.y() + core::px(250, facteur));
}

void afficher_eleves() { afficher_liste_eleves<eleves>(); }

} // namespace eleves_groupes

using namespace eleves_groupes;

eleves::eleves(QWidget *parent) : core::PetitDialogue(core::PetitDialogue::Cadre::sans_bord, parent)
{
    core::Etat &e = core::etat();

    listenoms = new QListWidget(this);
    Commande2 = new QPushButton(this);
    etiquette2 = new QLabel(this);
    etiquette2->hide();
    listenoms->setFrameStyle(QFrame::NoFrame);

    // 1. Scaled with the interface font.
    core::MiseEnEchelle m;
    m.ajouter(listenoms, 23, 30, 2760, 2040, 14.25);
    m.ajouter(Commande2, 15, 2085, 2775, 300);
    m.ajouter(etiquette2, 15, 1200, 705, 165);
    m.appliquer(this, 2850, 2460, e.facteur_echelle, core::TraitementPolice::police_interface);
    setFixedSize(size());

    // 2. Colours; list height again.
    peindre_fond(this, QColor(217, 239, 34));
    peindre_fond(listenoms, QColor(217, 239, 34));
    peindre_bouton(Commande2, QColor(255, 255, 128));
    listenoms->resize(listenoms->width(), core::px(2040, e.facteur_echelle));

    // 3. Placed by the main window's text.
    move(place_pres_du_texte(size(), e.facteur_echelle));

    // 4. Caption; 5. the pupil's flag released.
    Commande2->setText(e.txt_annuler);
    core::effacer_drapeau(e.eleve_courant, e.groupe_courant);

    connect(listenoms, &QListWidget::itemSelectionChanged, this, &eleves::clic_ligne);
    connect(Commande2, &QPushButton::clicked, this, &eleves::annuler);
}

void eleves::remplir(const QStringList &noms)
{
    QStringList tries = noms;
    core::trier_francais(tries);
    listenoms->blockSignals(true);
    listenoms->clear();
    listenoms->addItems(tries);
    listenoms->blockSignals(false);
    core::etat().nombre_eleves = static_cast<int16_t>(qMin<qsizetype>(tries.size(), 32767));
}

void eleves::clic_ligne()
{
    const QList<QListWidgetItem *> choix = listenoms->selectedItems();
    if (choix.isEmpty())
        return;
    const QString nom = choix.first()->text();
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
            listenoms->blockSignals(true);
            listenoms->clearSelection();
            if (issue == IssueChoix::introuvable)
                for (QListWidgetItem *i : listenoms->findItems(nom, Qt::MatchExactly))
                    delete listenoms->takeItem(listenoms->row(i));
            listenoms->blockSignals(false);
        },
        Qt::QueuedConnection);
}

void eleves::annuler() { fermer(); }

