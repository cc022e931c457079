#pragma once
// The function-word list editor's window (feuille_outils, caption "Mots
// outils"): a thin view over MotsOutils, driven by the mouse alone.
#include "fenetre_editeur.h"
#include "mots_outils.h"


class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

namespace auteur {

class FeuilleOutils : public FenetreAides
{
    Q_OBJECT
public:
    FeuilleOutils();
    MotsOutils &modele() { return m_modele; }
    bool accepter_fermeture() override { return m_modele.cmd_fin(); }
    bool maximisee() const override { return false; }
    QPlainTextEdit *texte() const { return m_texte; }
    QListWidget *liste() const { return m_liste; }
    QPushButton *sauver() const { return m_sauver; }

protected:
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    void rafraichir() override;
    // The character of the text drawn at a point of the text box; -1 when
    // the point is on no character (past the end of a line, below the text).
    int caractere_au_point(const QPoint &point) const;
    // A double click: the word there, as the main program splits the text,
    // is selected and collected.
    void collecter_au_point(const QPoint &point);

    MotsOutils m_modele;
    QListWidget *m_liste = nullptr;
    QPlainTextEdit *m_texte = nullptr;
    QLabel *m_nombre = nullptr, *m_nom = nullptr;
    QPushButton *m_effacer = nullptr, *m_sauver = nullptr;
};

} // namespace auteur
