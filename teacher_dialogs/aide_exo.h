#pragma once
// The word help window "aide_exo": a heading, up to ten word labels and OK.
// The exercise that opens it fills the labels, shows it modally and reads the
// chosen word from the program-wide "transfert" (the main window's hidden
// label): the clicked word without its blanks, or "" after OK.
#include "teacher_dialogs/robot.h"

#include "platform/etiquette_coupee.h"
#include "platform/petit_dialogue.h"
#include <QPixmap>
#include <array>

class QLabel;
class QPushButton;

// A hand pointing left (1200 x 555 twips) or down (555 x 1200 twips).
QPixmap dessin_main(bool vers_le_bas, double facteur = 1.0);

class aide_exo : public plateforme::PetitDialogue
{
    Q_OBJECT
public:
    explicit aide_exo(QWidget *parent = nullptr);

    plateforme::EtiquetteCoupee *Etiquette1 = nullptr; // heading
    std::array<QLabel *, 10> Etiquette2{};      // word labels
    QPushButton *Command1 = nullptr;            // OK
    QLabel *Dessin1 = nullptr;                  // smiling robot
    QLabel *dessin2 = nullptr;                  // displeased robot
    QLabel *handbis = nullptr;                  // hand pointing left
    QLabel *hand = nullptr;                     // hand pointing down

    // A word label's caption; the label's width follows it.
    void definir_mot(int i, const QString &legende);
    // Heading place, width (twips) and font size (points), at factor 1.
    void placer_titre(double gauche, double largeur, double points);
    void definir_titre(const QString &texte);
    // Window top and height in twips at factor 1.
    void definir_haut(double twips);
    void definir_hauteur(double twips);

    int survole() const { return m_survole; }
    // What a click on word label i and OK do (the mouse handlers call these).
    void choisir(int i);
    void ok();
    void survoler(int i);

protected:
    bool eventFilter(QObject *o, QEvent *e) override;
    void paintEvent(QPaintEvent *e) override;

private:
    void ajuster_titre();
    double m_f = 1.0;
    int m_survole = 0;
    double m_titre_gauche = 2145, m_titre_largeur = 2700;
};
