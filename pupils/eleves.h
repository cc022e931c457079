#pragma once
// The toolbar's quick pupil picker "eleves": placed at the lower right of the
// main window's text, one click on a name chooses the pupil.
#include "core/echelle.h"
#include "core/liste_textes.h"
#include "platform/petit_dialogue.h"

class ListeTriee;
class QAbstractItemView;
class QLabel;
class QPushButton;

class eleves : public plateforme::PetitDialogue
{
    Q_OBJECT
public:
    // The load: scaled with the interface font, placed by the main window,
    // the pupil's flag released.
    explicit eleves(QWidget *parent = nullptr);

    void remplir(core::ListeTextes noms);

    ListeTriee *listenoms = nullptr;
    QPushButton *Commande2 = nullptr; // Annuler
    QLabel *etiquette2 = nullptr;     // hidden: the clicked name

    void clic_ligne();
    void annuler();

private:
};

namespace eleves_groupes {
// Where the quick pickers stand: at the lower right of the main window's text
// (left = text width - window width + main window left + 420 x factor; top
// likewise with the heights and 250 x factor), in pixels.
QPoint place_pres_du_texte(const QSize &fenetre, double facteur);

// The controls both quick pickers (classes, eleves) are made of besides
// their list.
struct ChoixRapide {
    QPushButton *annuler = nullptr; // Annuler
    QLabel *choisi = nullptr;       // hidden: the clicked line
};

// Builds a quick picker in FENETRE around its LISTE (made borderless, the
// window's colour): the list, the button and the hidden label at their
// design places (twips), the list at 14.25 points, scaled with the interface
// font in a window LARGEUR x 2460 twips, fixed at that size, painted in the
// pickers' colours and placed by the main window's text.
ChoixRapide construire_choix_rapide(QWidget *fenetre, QAbstractItemView *liste, const QRectF &place_liste,
                                    const QRectF &annuler, const QRectF &choisi, double largeur);

// Entry of the table of windows: the quick picker, filled from the current
// group file and shown modally.
void afficher_eleves();
} // namespace eleves_groupes
