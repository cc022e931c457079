#pragma once
// The quiz series editor's window (Feuille1 of the utility, caption "Quizz"):
// a thin view over SerieQcm.
#include "fenetre_editeur.h"
#include "serie_qcm.h"

#include <array>

class QLabel;
class QLineEdit;
class QPushButton;

namespace auteur {

class Feuille1 : public FenetreEnfant
{
    Q_OBJECT
public:
    Feuille1();
    SerieQcm &modele() { return m_modele; }
    bool accepter_fermeture() override;
    QLineEdit *texte(int i) const { return m_textes[i]; }
    QPushButton *bouton(SerieQcm::Bouton b) const { return m_boutons[b]; }

protected:
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    void rafraichir() override;

    SerieQcm m_modele;
    std::array<QLineEdit *, 5> m_textes{};
    std::array<QPushButton *, SerieQcm::nombre_boutons> m_boutons{};
    QLabel *m_etiq_q = nullptr;
    QLabel *m_etiq_nq = nullptr;
};

} // namespace auteur
