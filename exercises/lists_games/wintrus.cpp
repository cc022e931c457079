/*
 * Runs the odd-word-out window over an Intrus rule object. The window holds three columns of ten
 * clickable word boxes, two visible level buttons, the score, tries and time counters, the print
 * picture and the Fin and Suivante buttons. Each handler asks the rules first and redraws from
 * them. montrer_grille redraws texts and colours, peindre_colonne redraws one column, and
 * synchroniser redraws the buttons, the level frame and the one-second timer. A click the rules
 * answer with aide opens a word dialog instead of recolouring the column.
 */
#include "wintrus.h"

#include "core/dialogues.h"
#include "core/echelle.h"
#include "core/etat.h"
#include "exercises/lists_games/controles.h"
#include "platform/curseur.h"
#include "platform/fichiers_texte.h"
#include "platform/imprimante.h"

#include <QFrame>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

namespace listes {

namespace {
// The left edges of the three columns in design units.
constexpr double GAUCHES[3] = {510, 3810, 7100};
} // namespace

Wintrus::Wintrus(QWidget *parent) : cadre::FenetreExercice(10, 1000, parent)
{
    setObjectName(QStringLiteral("Wintrus"));
    const core::Etat &e = core::etat();
    colorer(jaune_fenetre);

    zone = new QWidget(this);
    remplir_milieu(zone);
    for (int k = 0; k < 3; ++k)
        for (int i = 0; i < 10; ++i) {
            auto *l = new cadre::ImageCliquable(zone);
            l->setFrameShape(QFrame::Box);
            l->setTextFormat(Qt::PlainText);
            l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
            l->setCursor(Qt::PointingHandCursor);
            cadre::peindre(l, Qt::white);
            // k and i are captured by value, so each box reports its own column and row.
            connect(l, &cadre::ImageCliquable::clic, this, [this, k, i] { cliquer(k, i); });
            liste[k][i] = l;
        }

    niveau = new QFrame(Picture1);
    niveau->setFrameShape(QFrame::NoFrame);
    cadre::peindre(niveau, jaune_fenetre);
    Option1 = new QRadioButton(e.txt_moyen, niveau);
    Option2 = new QRadioButton(e.txt_difficile, niveau);
    Option3 = new QRadioButton(e.txt_facile, niveau);
    for (QRadioButton *o : {Option1, Option2, Option3})
        cadre::peindre(o, jaune_fenetre);
    // Only Option3 (facile) and Option2 (difficile) are connected to a level; Option1 shares
    // Option2's place but stays hidden.
    Option1->hide();
    connect(Option3, &QRadioButton::clicked, this, [this] { choisir_niveau(Intrus::Niveau::facile); });
    connect(Option2, &QRadioButton::clicked, this, [this] { choisir_niveau(Intrus::Niveau::difficile); });
    Commande1 = bouton(Picture1, e.txt_fin);
    suivant = bouton(Picture1, e.txt_suivante);
    suivant->hide();
    connect(Commande1, &QPushButton::clicked, this, &Wintrus::terminer_run);
    connect(suivant, &QPushButton::clicked, this, &Wintrus::cliquer_suivant);
    Affscore = compteur(Picture1);
    nessais = compteur(Picture1);
    duree = compteur(Picture1);
    duree->setText(QStringLiteral("0"));
    Etiquette2 = cadre::legende_bande(Picture1, e.txt_reponse_s_exacte_s);
    Etiquette3 = cadre::legende_bande(Picture1, e.txt_nombre_d_essais);
    Etiquette4 = cadre::legende_bande(Picture1, e.txt_temps);
    imp = new cadre::ImageCliquable(Picture1);
    imp->setCursor(Qt::PointingHandCursor);
    imp->hide();
    // A click on the printer picture prints the worksheet; the picture is shown only when
    // imp_exo_coche is set in the shared state.
    connect(imp, &cadre::ImageCliquable::clic, this, &Wintrus::imprimer);

    core::MiseEnEchelle m;
    for (int k = 0; k < 3; ++k)
        for (int i = 0; i < 10; ++i)
            m.ajouter(liste[k][i], GAUCHES[k], 225 + 480 * i, 2500, 500, 12);
    m.ajouter(Etiquette2, 60, 120, 1800, 285, 8.25);
    m.ajouter(Affscore, 1920, 120, 495, 285, 8.25);
    m.ajouter(Etiquette3, 60, 480, 1800, 285, 8.25);
    m.ajouter(nessais, 1920, 480, 495, 285, 8.25);
    m.ajouter(Etiquette4, 2520, 480, 600, 285, 8.25);
    m.ajouter(duree, 3180, 480, 495, 285, 8.25);
    m.ajouter(niveau, 3900, 160, 2300, 600, 8.25);
    m.ajouter(Option3, 120, 150, 1000, 300, 8.25);
    m.ajouter(Option2, 1200, 150, 1000, 300, 8.25);
    m.ajouter(Option1, 1200, 150, 1000, 300, 8.25);
    m.ajouter(imp, 6330, 240, 510, 465, 0);
    m.ajouter(suivant, 6960, 300, 1300, 375, 9.75);
    m.ajouter(Commande1, 8400, 300, 1000, 375, 9.75);
    m.appliquer(this, 9510, 7590, facteur(), core::TraitementPolice::interface_non_gras);
    // The printer drawing is made after appliquer, so it matches the box's scaled size.
    imp->setPixmap(cadre::dessin_imprimante(imp->width(), imp->height()));

    Minuterie1 = minuterie(1000, [this] { tic(); });

    m_regles.charger();
    imp->setVisible(e.imp_exo_coche);
    // The score and tries counters start blank and are first written by a click the rules count.
    Affscore->setText(QString());
    nessais->setText(QString());
    montrer_grille();
    synchroniser();
    plateforme::curseur_attente(false);
}

Wintrus::~Wintrus() = default;

void Wintrus::peindre_colonne(int k)
{
    const bool fermee = m_regles.colonne_fermee(k);
    for (int i = 0; i < 10; ++i) {
        cadre::peindre(liste[k][i], cadre::couleur_palette(m_regles.couleur(k, i)));
        // Each cell gets the palette colour the rules give it; a closed column has all ten boxes
        // disabled.
        liste[k][i]->setEnabled(!fermee);
    }
}

void Wintrus::montrer_grille()
{
    for (int k = 0; k < 3; ++k) {
        for (int i = 0; i < 10; ++i)
            liste[k][i]->setText(m_regles.cellule(k, i));
        peindre_colonne(k);
    }
}

void Wintrus::synchroniser()
{
    suivant->setVisible(m_regles.suivant_visible());
    niveau->setVisible(m_regles.niveaux_visibles());
    Option3->setChecked(m_regles.niveau() == Intrus::Niveau::facile);
    Option2->setChecked(m_regles.niveau() == Intrus::Niveau::difficile);
    cadre::suivre_horloge(Minuterie1, m_regles.horloge_active());
}

void Wintrus::cliquer(int k, int i)
{
    if (fin_en_cours())
        return;
    const Intrus::Clic c = m_regles.cliquer(k, i);
    if (c == Intrus::Clic::ignore)
        return;
    // For aide, the dialog offers theme_colonne(k) as its only word, with the robot smiling, and
    // avec_dialogue runs it.
    if (c == Intrus::Clic::aide) {
        const core::Etat &e = core::etat();
        cadre::OffreMots offre;
        offre.mots = QStringList{m_regles.theme_colonne(k)};
        offre.premiere_etiquette = 7;
        offre.titre = e.txt_non_l_intrus_est_un_mot;
        offre.titre_gauche = 100;
        offre.titre_largeur = 4000;
        offre.titre_points = 16;
        offre.robot_sourire = true;
        offre.hauteur = 3800;
        avec_dialogue([&] { return cadre::proposer_mots(offre, this); });
    } else {
        // Any other accepted click recolours only the clicked column and rewrites the score.
        peindre_colonne(k);
        Affscore->setText(plateforme::nombre_pour_gens(qint64(m_regles.bonnes_reponses())));
    }
    // The tries counter is rewritten after every accepted click, aide included.
    nessais->setText(plateforme::nombre_pour_gens(qint64(m_regles.essais())));
}

void Wintrus::tic()
{
    const Intrus::Tic t = m_regles.tic();
    // When time runs out, the window closes without a result before the clock label changes.
    if (t == Intrus::Tic::temps_depasse) {
        fermer_sans_resultat();
        return;
    }
    duree->setText(QString::number(m_regles.secondes_ecoulees()));
    synchroniser();
}

void Wintrus::cliquer_suivant()
{
    if (fin_en_cours())
        return;
    m_regles.manche_suivante();
    montrer_grille();
    synchroniser();
}

void Wintrus::choisir_niveau(Intrus::Niveau n)
{
    if (fin_en_cours())
        return;
    m_regles.choisir_niveau(n);
    montrer_grille();
    synchroniser();
}

void Wintrus::terminer_run()
{
    cadre::RegleFin regle = m_regles.regle_fin();
    regle.couvrir = [this] { repaint(); };
    terminer(regle);
}

void Wintrus::imprimer()
{
    plateforme::Imprimante &imprimante = plateforme::imprimante();
    // When printing fails, the printer's own error message is shown with the danger picture.
    if (!m_regles.imprimer(imprimante))
        avec_dialogue([&] { core::afficher_message(imprimante.message_erreur(), core::ImageMessage::danger); });
}

void ouvrir_wintrus() { cadre::montrer_exercice(new Wintrus); }

} // namespace listes
