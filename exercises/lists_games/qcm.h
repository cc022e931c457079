#pragma once
// The quiz window qcm: Robby presents a series from a speech bubble; the
// pupil picks a series in the list (or the series named after the text is
// taken at once), answers each question by a click on one of four boxes and
// goes on with "Suivante" or ">"; the series prints as a worksheet.
#include "exercises/cadre/dessin.h"
#include "exercises/cadre/fenetre_exercice.h"
#include "exercises/lists_games/quiz.h"

#include <QLabel>
#include <QVector>

class QListWidget;
class QPushButton;
class QTimer;

namespace jeux {

class qcm : public cadre::FenetreExercice
{
    Q_OBJECT
public:
    explicit qcm(QWidget *parent = nullptr);

    Quiz &quiz() { return m_quiz; }

    QWidget *zone = nullptr; // the place above the bottom strip
    QPushButton *Commande1 = nullptr;
    QPushButton *Suivante = nullptr;
    QLabel *Etiquette11 = nullptr;
    QLabel *score = nullptr;
    QLabel *Etiquette3 = nullptr;
    QLabel *ncoup = nullptr;
    cadre::ImageCliquable *imp = nullptr;
    QLabel *Etiquette7 = nullptr;
    QLabel *Etiquette5 = nullptr;
    QLabel *Etiquette8 = nullptr;
    QLabel *Etiquette6 = nullptr;
    QLabel *Etiquette2 = nullptr;
    plateforme::EtiquetteCoupee *question = nullptr;
    QVector<cadre::ImageCliquable *> Etiquette10;
    QLabel *bulle = nullptr;
    QLabel *serie = nullptr;      // "série"
    QLabel *repondre = nullptr;   // "répondre"
    QLabel *oui = nullptr;
    QLabel *non = nullptr;
    QPushButton *suite = nullptr;
    QLabel *Dessin1 = nullptr, *Dessin2 = nullptr, *Dessin3 = nullptr, *Dessin4 = nullptr, *Dessin5 = nullptr;
    QLabel *mainh = nullptr;
    QLabel *hand = nullptr;
    QLabel *handbis = nullptr;
    QListWidget *Fichier1 = nullptr;
    QTimer *Minuterie1 = nullptr;
    QTimer *Minuterie2 = nullptr;
    QTimer *Minuterie3 = nullptr;

    // The events, callable by tests.
    void choisir_serie(const QString &nom); // Click of Fichier1
    void cliquer_reponse(int boite);        // Click of Etiquette10(i)
    void cliquer_suivante();                // Suivante, and ">" after its own step
    void terminer_quiz();                   // Commande1
    void imprimer();                        // imp
    void tic1();
    void tic2();
    void tic3();

    // Fills the series list from the folder rule.
    void remplir_liste();

private:
    void lire_serie(const QString &chemin);
    void afficher_question();
    void enregistrer_et_fermer();

    Quiz m_quiz;
    QString m_nom_serie;
};

void ouvrir_qcm();

} // namespace jeux
