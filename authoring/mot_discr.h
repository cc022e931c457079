/*
 * Owns its SeriesDiscrim and exposes it, its six boxes and its buttons, so the model's state
 * decides what the window shows.
 */
#pragma once
// The identical-word series editor's window (mot_discr, caption "Mots
// identiques"): a thin view over SeriesDiscrim.
#include "fenetre_editeur.h"
#include "series_discrim.h"

#include <array>

class QLabel;
class QLineEdit;
class QPushButton;

namespace auteur {

class MotDiscr : public FenetreEnfant
{
    Q_OBJECT
public:
    enum Bouton { premier, precedent, suivant, dernier, ajouter, supprimer, enregistrer, fin, nombre_boutons };

    MotDiscr();
    SeriesDiscrim &modele() { return m_modele; }
    // Closing through the frame asks the same save question as the Fin button.
    bool accepter_fermeture() override { return m_modele.cmd_fin(); }
    // i runs from 0 to 5.
    QLineEdit *boite(int i) const { return m_boites[i]; }
    QPushButton *bouton(Bouton b) const { return m_boutons[b]; }

private:
    void rafraichir() override;

    SeriesDiscrim m_modele;
    std::array<QLineEdit *, 6> m_boites{};
    std::array<QPushButton *, nombre_boutons> m_boutons{};
    QLabel *m_compteur = nullptr;
};

} // namespace auteur
