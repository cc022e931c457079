#pragma once
// The windows of the cloze (newclosure) and the function words (newoutils):
// the text for reading, then the text drawn in points with grey boxes over
// the tokens to find, typed back one box after the other.
#include "exercises/typing/clavier_accents.h"
#include "exercises/typing/feuilles.h"
#include "exercises/typing/trous.h"

#include "core/echelle.h"
#include "exercises/cadre/boite_texte.h"
#include "exercises/cadre/dessin.h"
#include "exercises/cadre/fenetre_exercice.h"

#include <QLabel>
#include <QList>
#include <QPointF>
#include <QVector>
#include <QWidget>
#include <memory>

class QComboBox;
class QMenuBar;
class QMenu;
class QPushButton;
class QTimer;

namespace saisie {

class fenetre_trous : public cadre::FenetreExercice
{
    Q_OBJECT
public:
    ~fenetre_trous() override;

    ExerciceTrous &regles() { return *m_regles; }

    // Controls under their design names (barre, aide and Picture1 are the
    // base's).
    cadre::SurfaceTexte *surface = nullptr;
    cadre::ZoneTexte *zone = nullptr; // the surface, scrolled when the text is too long
    cadre::BoiteTexte *Texte1 = nullptr;
    QVector<QLabel *> Etiquette1;
    QLabel *cache = nullptr;
    SSPanel1 *panneau = nullptr;  // SSPanel1
    QLabel *duree = nullptr;
    QLabel *Etiquette3 = nullptr;
    QLabel *score = nullptr;       // newclosure_sc / newoutils_sc
    QLabel *legende_score = nullptr;
    cadre::ImageCliquable *imp = nullptr;
    QPushButton *Commande2 = nullptr;
    QPushButton *commencer = nullptr;
    QPushButton *Commande1 = nullptr;
    QTimer *Minuterie1 = nullptr;

    // The events, callable by tests.
    void cliquer_commencer();
    void juger();
    void tic();
    void terminer();
    void taper(QChar c);
    void imprimer();

    // Top of box k in points (for the word help's place).
    double haut_trou_points(int k) const;

protected:
    fenetre_trous(int numero, std::unique_ptr<ExerciceTrous> regles, int nombre_etiquettes, FenetreClavier clavier,
                  QWidget *parent);
    // The window's own look: positions of the controls, its start.
    virtual void disposer(core::MiseEnEchelle &echelle) = 0;
    virtual bool demarrer() = 0;
    // The judged box shows its token on white in the grade's colour, its
    // font marked as the exercise marks it.
    void reveler(QLabel *boite, int resultat);
    virtual void marquer_reponse(QFont &police) const = 0;
    virtual FeuilleExercice feuille() = 0;
    // The worksheet of the boxes (capacite labels).
    FeuilleExercice feuille_trous(Feuille genre, int capacite) const;
    void charger(); // the load, run by the derived constructor
    void dessiner(double x0, double interligne, bool outils);
    // The text laid out at `taille` points, what the pupil sees ending at
    // `bord` points; the height it takes, in pixels.
    int mettre_en_lignes(double taille, double x0, double interligne, bool outils, double bord);
    void montrer_trous();
    void peindre_boite(int k);

    bool touche(QObject *o, QKeyEvent *e) override;
    void dialogue_change(bool ouvert) override { m_regles->dialogue(ouvert); }
    void resizeEvent(QResizeEvent *e) override;

    std::unique_ptr<ExerciceTrous> m_regles;
    double m_taille_texte = 14;
    double m_pt = 4.0 / 3.0; // pixels a point
    QVector<double> m_haut_trous; // points
    QRect m_place_texte; // Texte1's scaled design place, in the text area
};

class newclosure : public fenetre_trous
{
    Q_OBJECT
public:
    explicit newclosure(QWidget *parent = nullptr);
    Closure &closure() { return static_cast<Closure &>(*m_regles); }
    QStringList Liste_mots_otes; // the removed words of the last worksheet

protected:
    void disposer(core::MiseEnEchelle &echelle) override;
    bool demarrer() override;
    void marquer_reponse(QFont &police) const override { police.setUnderline(true); }
    FeuilleExercice feuille() override;
};

class newoutils : public fenetre_trous
{
    Q_OBJECT
public:
    explicit newoutils(QWidget *parent = nullptr);
    QComboBox *ListeModif1 = nullptr;
    // The list choice (item 0..5), as a click on the list does.
    void choisir_liste(int item);

protected:
    void disposer(core::MiseEnEchelle &echelle) override;
    bool demarrer() override;
    void marquer_reponse(QFont &police) const override;
    FeuilleExercice feuille() override;
};

// Opens the exercise windows modeless over the main window.
void ouvrir_newclosure();
void ouvrir_newoutils();

} // namespace saisie
