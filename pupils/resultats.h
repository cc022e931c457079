#pragma once
// The pupil results window "resultats": for each of the fourteen exercise
// slots a bar of the group's mean mark with the pupil's bar over it and the
// pupil's run count; below them the speeds, comprehensions, efficiencies and
// the mean readability. A row click starts that exercise; "Imprimer" prints
// the window at its design size.
#include "core/echelle.h"
#include "core/etat.h"
#include "core/moyennes.h"
#include "platform/petit_dialogue.h"

#include <QLabel>
#include <QString>
#include <array>
#include <cstdint>

namespace eleves_groupes {

// Twips of bar per mark point, and the chart area's design width (mark 10 is cut to it).
constexpr double TWIPS_PAR_POINT = 181.5;
constexpr double LARGEUR_CADRE = 1812;

// Width in twips of the bar of a mark at a factor, never wider than the chart
// area (1812 x factor); a negative mark gives an empty bar.
double largeur_barre(double note, double facteur);

// The value labels that the pupil choice writes while the window is loaded
// and hidden; "0" each once the window has been closed.
struct EtiquettesEleve {
    QString vitesse = QStringLiteral("0");
    QString comprehension = QStringLiteral("0");
    QString efficacite = QStringLiteral("0");
    QString lisibilite = QStringLiteral("0");
};
EtiquettesEleve &etiquettes_eleve();

// Everything the results command writes into the window.
struct ValeursResultats {
    QString titre;
    std::array<double, 14> notes_groupe{};  // marks of slots 1..14
    std::array<double, 14> notes_eleve{};
    std::array<QString, 14> freq;
    QString vitesse, comprehension, efficacite;
    QString vitesse_gr, compreh_gr, eff_gr;
    QString etiquette23;
    QString lisibilite;
};

// The results command: caps the speed at 30000, sets negative marks to 0 and
// recomputes the efficiency in the record, and gives the window's values.
// The comprehension label keeps `avant` while the speed is 0.
ValeursResultats preparer_resultats(core::FicheEleve &fiche, const core::MoyennesGroupe &groupe,
                                    const QString &eleve_courant, const EtiquettesEleve &avant);

// Exercise number started by row 0..13 (slot row + 1).
int numero_exercice_ligne(int ligne);

// The pre-check of a row: true when the exercise may start; otherwise any
// message was shown in a plain message box.
bool verifier_ligne(int ligne);

// A row click once the window has closed: pre-check, the row's own settings,
// hides the main window's text and toolbar, opens the exercise.
// False when nothing was opened.
bool lancer_ligne(int ligne);

// Entry of the table of windows: fills the window from fiche_eleve and the
// group means, shows it modally, then starts the clicked row, if any.
void afficher_resultats();

} // namespace eleves_groupes

// A row caption of the results window: highlighted under the mouse, clickable.
class EtiquetteLigne : public QLabel
{
    Q_OBJECT
public:
    EtiquetteLigne(int ligne, QWidget *parent);
    int ligne() const { return m_ligne; }
    void activer(bool actif);
    bool actif() const { return m_actif; }

signals:
    void survolee(int ligne);
    void cliquee(int ligne);

protected:
    void mouseMoveEvent(QMouseEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;

private:
    int m_ligne;
    bool m_actif = true;
};

class resultats : public plateforme::PetitDialogue
{
    Q_OBJECT
public:
    // The load: layout at the factor, fixed captions, centred.
    explicit resultats(double facteur, QWidget *parent = nullptr);

    void remplir(const eleves_groupes::ValeursResultats &v);

    // The row the pupil clicked (-1 when closed by "Ok").
    int ligne_choisie() const { return m_ligne_choisie; }
    int ligne_survolee() const { return m_ligne_survolee; }
    // White when highlighted; inactive rows grey.
    QColor couleur_ligne(int i) const;

    // The window's image at design size on white, without its buttons.
    QImage image_impression() const;
    void imprimer();

    std::array<EtiquetteLigne *, 14> Etiquette1{};
    std::array<QWidget *, 14> moy_graph{};
    std::array<QWidget *, 14> Forme1{};
    std::array<QLabel *, 14> FREQ{};
    QWidget *Forme12 = nullptr;
    QWidget *Forme13 = nullptr; // the group's blue legend square
    QWidget *Forme14 = nullptr; // the pupil's green legend square, after the name
    QLabel *VITESSE = nullptr, *COMPREHENSION = nullptr, *EFFICACITE = nullptr;
    QLabel *vitesse_gr = nullptr, *compreh_gr = nullptr, *eff_gr = nullptr;
    QLabel *lisibilite = nullptr, *Etiquette23 = nullptr;
    QPushButton *Commande1 = nullptr; // Ok
    QPushButton *Commande2 = nullptr; // Imprimer

    void survoler(int ligne);
    void cliquer(int ligne);

protected:
    void mouseMoveEvent(QMouseEvent *e) override;

private:
    void placer_barres();
    void placer_nom();
    void colorer_fond(const QColor &c);
    double m_facteur;
    eleves_groupes::ValeursResultats m_valeurs;
    int m_ligne_choisie = -1;
    int m_ligne_survolee = 0;
    core::MiseEnEchelle m_echelle;
    QFont m_police_nom; // the name's font after the scaling pass
};
