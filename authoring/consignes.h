/*
 * Declares the group instruction window: it owns its ConsignesGroupe model by value together with
 * the widgets that show it, and exposes the model, the group list and the text box. Refreshing is
 * private and reached through FenetreEnfant::executer after each command.
 */
#pragma once
// The group instruction editor's window (consignes of the utility, caption
// "Consigne"): a thin view over ConsignesGroupe.
#include "consignes_groupe.h"
#include "fenetre_editeur.h"


class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QToolButton;

namespace auteur {

class Consignes : public FenetreEnfant
{
    Q_OBJECT
public:
    Consignes();
    ConsignesGroupe &modele() { return m_modele; }
    bool accepter_fermeture() override;
    QListWidget *liste() const { return m_liste; }
    QPlainTextEdit *texte() const { return m_texte; }

protected:
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    void rafraichir() override;

    ConsignesGroupe m_modele;
    QListWidget *m_liste = nullptr;
    QLabel *m_nom = nullptr;
    QLabel *m_message = nullptr;
    QPlainTextEdit *m_texte = nullptr;
    QPushButton *m_enregistrer = nullptr, *m_modifier = nullptr, *m_supprimer = nullptr;
    QToolButton *m_couper = nullptr, *m_copier = nullptr, *m_coller = nullptr;
    // The group whose instruction is shown; it changes only when choisir_groupe accepts a group.
    QString m_groupe_montre;
};

} // namespace auteur
