#pragma once
// The fourteen exercise help windows (pattern fenetre_aide): a coloured box
// without a title bar, one text (two for the reconstruction and the flashed
// words) and an OK button. The quiz (14) has none; the two memory games (12,
// 13) share mem_aide.
#include "core/echelle.h"
#include "platform/etiquette_coupee.h"
#include "platform/petit_dialogue.h"

#include <QColor>
#include <QString>

class QLabel;
class QPushButton;

class fenetre_aide : public plateforme::PetitDialogue
{
    Q_OBJECT
public:
    // The load of the help window of exercise `numero` (1..16 but 14):
    // size, scaling, centring, texts, colours.
    explicit fenetre_aide(int numero, QWidget *parent = nullptr);

    // closure_aide, recons_aide, ... mem_aide, texte_mel_aide, erreur_aide.
    QString nom() const { return objectName(); }
    QColor fond() const;
    QColor fond_bouton() const;
    // The main window's exercise menu paints nine of them RGB(217, 239, 34).
    void definir_fond(const QColor &c);

    plateforme::EtiquetteCoupee *Etiquette1 = nullptr;
    plateforme::EtiquetteCoupee *Etiquette2 = nullptr; // only recons_aide and flash_aide
    QPushButton *Commande1 = nullptr;

private:
    core::MiseEnEchelle m_echelle;
};

namespace aides {

// The name of the help window of an exercise, empty when it has none.
QString nom_aide(int numero);

// The background that the main window's exercise menu gives the help window.
QColor couleur_menu();

// Shows the help window of exercise `numero` modally (nothing for 14 or an
// unknown number). couleur_menu: paints the window RGB(217, 239, 34) after
// its load, as the main window's exercise menu does for nine of them.
void afficher_aide_exercice(int numero, bool couleur_menu = false, QWidget *parent = nullptr);

} // namespace aides
