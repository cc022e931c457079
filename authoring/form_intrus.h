#pragma once
// The odd-word-out list editor's window (Form_intrus, caption "Intrus"): a
// thin view over ListeIntrus, with help labels that follow the mouse.
#include "fenetre_editeur.h"
#include "liste_intrus.h"


class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QToolButton;

namespace auteur {

class FormIntrus : public FenetreAides
{
    Q_OBJECT
public:
    FormIntrus();
    ListeIntrus &modele() { return m_modele; }
    bool accepter_fermeture() override { return m_modele.cmd_fin(); }
    QLineEdit *saisie() const { return m_saisie; }
    QListWidget *liste() const { return m_liste; }
    QLabel *theme() const { return m_theme; }

protected:
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    void rafraichir() override;

    ListeIntrus m_modele;
    QToolButton *m_precedente = nullptr, *m_suivante = nullptr;
    double m_points_theme = 0; // the theme's design size at the factor
    QLabel *m_theme = nullptr, *m_lig_courante = nullptr, *m_nombre_lig = nullptr, *m_nombre_mots = nullptr;
    QListWidget *m_liste = nullptr;
    QLineEdit *m_saisie = nullptr;
    QPushButton *m_ajouter = nullptr, *m_modifier = nullptr, *m_supprimer = nullptr;
};

} // namespace auteur
