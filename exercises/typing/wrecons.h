#pragma once
// The text reconstruction window: the text for reading with its countdown,
// then the text with its longer words hidden, typed back in any order,
// alone or by two pupils in turn.
#include "exercises/typing/clavier_accents.h"
#include "exercises/typing/reconstitution.h"

#include "core/echelle.h"
#include "exercises/cadre/boite_texte.h"
#include "exercises/cadre/dessin.h"
#include "exercises/cadre/fenetre_exercice.h"

#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;

namespace saisie {

class Wrecons : public cadre::FenetreExercice
{
    Q_OBJECT
public:
    explicit Wrecons(QWidget *parent = nullptr);

    Reconstitution &regles() { return m_regles; }

    // barre, aide and Picture1 are the base's.
    cadre::BoiteTexte *Texte = nullptr;
    QPushButton *fin = nullptr;
    QPushButton *commencer = nullptr;
    QLineEdit *reponse = nullptr;
    plateforme::EtiquetteCoupee *quest = nullptr;
    QPushButton *joker = nullptr;
    SSPanel1 *panneau = nullptr; // SSPanel1
    QLabel *tessais = nullptr, *nessais = nullptr, *Etiq_score = nullptr, *score = nullptr;
    QLabel *Label4 = nullptr, *Label2 = nullptr, *Label5 = nullptr, *Label3 = nullptr;
    QLabel *just = nullptr, *faux = nullptr;
    QLabel *chrono = nullptr;
    cadre::ImageCliquable *imp = nullptr;
    QTimer *Minuterie1 = nullptr;

    // The events, callable by tests.
    void tic();
    void cliquer_commencer();
    void soumettre(); // Enter in the answer box
    void cliquer_joker();
    void terminer();
    void imprimer();

protected:
    bool touche(QObject *o, QKeyEvent *e) override;
    void dialogue_change(bool ouvert) override { m_regles.dialogue(ouvert); }

private:
    // The accent panel under the answer box, as wide as its keys.
    void placer_panneau();
    // Two players: their names and points in the strip, each name whole.
    void placer_joueurs();
    // Two players: quest shows the player whose turn it is.
    void montrer_joueur(const QString &nom);
    void afficher_texte(const QString &texte);
    void afficher_compteurs();

    Reconstitution m_regles;
};

void ouvrir_wrecons();

} // namespace saisie
