/*
 * Runs the identical-words window over a MotsIdentiques rule object. It has six rows, each a model
 * label, six clickable words and a filler, plus the level radio buttons, the counters and the Fin
 * and Suivant buttons in the bottom strip. Every handler asks the rules first and then redraws
 * from them: montrer_ecran for a new screen, synchroniser for the Suivant button, the checked
 * level and the one-second timer. Clicks, Suivant and level changes do nothing while the end of
 * the run is in progress.
 */
#include "wdiscriminer.h"

#include "core/echelle.h"
#include "core/etat.h"
#include "core/lancer_exercice.h"
#include "exercises/lists_games/controles.h"
#include "platform/curseur.h"
#include "platform/fichiers_texte.h"

#include <QFrame>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

namespace listes {

namespace {

// The top of each of the six rows in design units, 1050 apart; core::px scales them by the window
// factor.
constexpr double TOPS[6] = {330, 1380, 2430, 3480, 4530, 5580};

// A caption with its carriage returns as the label shows them: lines.
QString affichage(const QString &legende)
{
    QString t = legende;
    // CR becomes LF so that QLabel breaks the caption into lines where the rules put carriage
    // returns.
    t.replace(QChar(13), QChar(10));
    return t;
}

// A closed row keeps its colours, its text greyed.
void griser(QWidget *w)
{
    QPalette p = w->palette();
    // Disabled text takes palette colour 8, so a row disabled after its click still shows its
    // words over whatever fill cadre::peindre gave them.
    p.setColor(QPalette::Disabled, QPalette::WindowText, cadre::couleur_palette(8));
    w->setPalette(p);
}

} // namespace

Wdiscriminer::Wdiscriminer(QWidget *parent) : cadre::FenetreExercice(9, 840, parent)
{
    setObjectName(QStringLiteral("Wdiscriminer"));
    const core::Etat &e = core::etat();
    colorer(jaune_fenetre);

    zone = new QWidget(this);
    remplir_milieu(zone);
    for (int i = 0; i < 6; ++i) {
        ql[i] = new QLabel(zone);
        ql[i]->setAlignment(Qt::AlignCenter);
        ql[i]->setTextFormat(Qt::PlainText);
        cadre::peindre(ql[i], Qt::white);
        for (int j = 0; j < 6; ++j) {
            auto *l = new cadre::ImageCliquable(zone);
            l->setTextFormat(Qt::PlainText);
            l->setCursor(Qt::PointingHandCursor);
            cadre::peindre(l, Qt::white);
            griser(l);
            // i and j are captured by value, so each word reports its own row and column.
            connect(l, &cadre::ImageCliquable::clic, this, [this, i, j] { cliquer(i, j); });
            ligne[i][j] = l;
        }
        supl[i] = new QLabel(QStringLiteral(" "), zone);
        cadre::peindre(supl[i], Qt::white);
    }

    Cadre1 = new QFrame(Picture1);
    Cadre1->setFrameShape(QFrame::NoFrame);
    cadre::peindre(Cadre1, jaune_fenetre);
    Picture2 = new QWidget(Cadre1);
    cadre::peindre(Picture2, jaune_fenetre);
    const QString noms[3] = {e.txt_facile, e.txt_moyen, e.txt_difficile};
    for (int n = 0; n < 3; ++n) {
        Option[n] = new QRadioButton(noms[n], Picture2);
        cadre::peindre(Option[n], jaune_fenetre);
        // Radio button n chooses level n + 1, in the order facile, moyen, difficile of the
        // captions.
        connect(Option[n], &QRadioButton::clicked, this, [this, n] { choisir_niveau(n + 1); });
    }
    auto *titre_cadre = new QLabel(e.txt_niveaux, Cadre1);
    Commande1 = bouton(Picture1, e.txt_fin);
    suivant = bouton(Picture1, e.txt_suivant);
    // The button stays hidden until the rules report it visible; synchroniser shows it.
    suivant->hide();
    connect(Commande1, &QPushButton::clicked, this, &Wdiscriminer::terminer_run);
    connect(suivant, &QPushButton::clicked, this, &Wdiscriminer::cliquer_suivant);
    Discrimscore = compteur(Picture1);
    Etiquette2 = cadre::legende_bande(Picture1, e.txt_reponses_justes);
    duree = compteur(Picture1);
    duree->setText(QStringLiteral("0"));
    Etiquette4 = cadre::legende_bande(Picture1, e.txt_temps);
    Etiquette3 = cadre::legende_bande(Picture1, e.txt_s, Qt::AlignLeft);

    core::MiseEnEchelle m;
    for (int i = 0; i < 6; ++i) {
        m.ajouter(ql[i], 300, TOPS[i], 1360, 270, 12);
        // Every word of a row starts at the row's left edge here; afficher_lignes later moves each
        // one after its neighbour once its text is known.
        for (int j = 0; j < 6; ++j)
            m.ajouter(ligne[i][j], 1680, TOPS[i], 1000, 270, 12);
        m.ajouter(supl[i], 1680, TOPS[i], 555, 330, 12);
    }
    m.ajouter(Cadre1, 3000, 120, 3735, 520, 8.25);
    m.ajouter(titre_cadre, 0, 0, 900, 520, 8.25);
    m.ajouter(Picture2, 900, 0, 2835, 520, 8.25);
    m.ajouter(Option[0], 60, 120, 900, 300, 8.25);
    m.ajouter(Option[1], 960, 120, 900, 300, 8.25);
    m.ajouter(Option[2], 1860, 120, 960, 300, 8.25);
    m.ajouter(Commande1, 8475, 225, 1100, 372, 9.75);
    m.ajouter(suivant, 6840, 225, 1455, 375, 9.75);
    m.ajouter(Discrimscore, 1725, 205, 495, 255, 8.25);
    m.ajouter(Etiquette2, 165, 210, 1545, 255, 8.25);
    m.ajouter(duree, 1725, 450, 495, 255, 8.25);
    m.ajouter(Etiquette4, 975, 450, 720, 255, 8.25);
    m.ajouter(Etiquette3, 2370, 450, 420, 270, 8.25);
    m.appliquer(this, 9630, 7695, facteur(), core::TraitementPolice::interface_non_gras);

    Minuterie1 = minuterie(1000, [this] { tic(); });

    // When charger fails, no rows are laid out and ouvrir_wdiscriminer deletes the window without
    // showing it.
    m_pret = m_regles.charger();
    // Facile is checked by default; synchroniser then sets the check from the rules' level.
    Option[0]->setChecked(true);
    if (m_pret) {
        afficher_lignes();
        synchroniser();
    }
    plateforme::curseur_attente(false);
}

Wdiscriminer::~Wdiscriminer() = default;

void Wdiscriminer::afficher_lignes()
{
    const double f = facteur();
    const double taille = m_regles.taille_mots() * f;
    // The right edge the fillers stretch to, design x 9475, converted to pixels.
    const int bord_droit = core::px(8475 + 1000, f);
    for (int i = 0; i < 6; ++i) {
        const LigneDiscrim &l = m_regles.ligne(i);
        const int haut = core::px(TOPS[i], f);
        QFont police = ligne[i][0]->font();
        police.setPointSizeF(taille);
        ql[i]->setFont(police);
        ligne[i][0]->setFont(police);
        ql[i]->setText(affichage(l.legende_modele()));
        ligne[i][0]->setText(affichage(l.legende(0)));
        // adjustSize makes each word as wide as its text, so the row reads as one line: word j
        // starts exactly where word j - 1 ends.
        ligne[i][0]->adjustSize();
        ligne[i][0]->move(core::px(1680, f), haut);
        // The model label takes the height of the first word so that both share the row's
        // baseline.
        ql[i]->setGeometry(core::px(300, f), haut, core::px(1360, f), ligne[i][0]->height());
        for (int j = 1; j < 6; ++j) {
            QLabel *mot = ligne[i][j];
            mot->hide();
            mot->setFont(police);
            mot->setText(affichage(l.legende(j)));
            mot->adjustSize();
            mot->move(ligne[i][j - 1]->x() + ligne[i][j - 1]->width(), haut);
            mot->show();
        }
        QLabel *s = supl[i];
        const int gauche = ligne[i][5]->x() + ligne[i][5]->width();
        int largeur = s->width();
        // The filler covers the gap from the sixth word to the right edge. For example, words
        // ending at 600 px with the edge at 700 px give a 100 px filler; words already past the
        // edge leave the filler's width unchanged.
        if (bord_droit > gauche)
            largeur = bord_droit - gauche;
        s->setGeometry(gauche, haut, largeur, ligne[i][5]->height());
    }
}

void Wdiscriminer::synchroniser()
{
    suivant->setVisible(m_regles.suivant_visible());
    for (int n = 0; n < 3; ++n)
        Option[n]->setChecked(m_regles.niveau() == n + 1);
    cadre::suivre_horloge(Minuterie1, m_regles.horloge_active());
}

// A new screen: the words enabled and white again, then laid out.
void Wdiscriminer::montrer_ecran()
{
    // Every word is re-enabled and repainted with palette colour 15, undoing the fill and disabled
    // state that the clicks of the last screen left.
    for (auto &rangee : ligne)
        for (QLabel *l : rangee) {
            l->setEnabled(true);
            cadre::peindre(l, cadre::couleur_palette(15));
            griser(l);
        }
    afficher_lignes();
}

void Wdiscriminer::cliquer_suivant()
{
    if (fin_en_cours())
        return;
    m_regles.suivant();
    montrer_ecran();
    synchroniser();
}

void Wdiscriminer::choisir_niveau(int niveau)
{
    if (fin_en_cours())
        return;
    m_regles.choisir_niveau(niveau);
    montrer_ecran();
    synchroniser();
}

void Wdiscriminer::cliquer(int i, int j)
{
    // Nothing is drawn unless the rules accept the click.
    if (fin_en_cours() || !m_regles.cliquer(i, j))
        return;
    const LigneDiscrim &l = m_regles.ligne(i);
    // Palette colour 10 marks a right word and 12 a wrong one; the score label is rewritten only
    // after a right click, from reponses_justes in the shared state.
    cadre::peindre(ligne[i][j], cadre::couleur_palette(l.juste ? 10 : 12));
    griser(ligne[i][j]);
    if (l.juste)
        Discrimscore->setText(plateforme::nombre_pour_gens(qint64(core::etat().reponses_justes)));
    // The whole row is disabled, so each row takes one click per screen until montrer_ecran
    // re-enables it.
    for (QLabel *mot : ligne[i])
        mot->setEnabled(false);
}

void Wdiscriminer::tic()
{
    const MotsIdentiques::Tic t = m_regles.tic();
    // When time runs out, the window closes without a result before any counter is updated.
    if (t == MotsIdentiques::Tic::temps_depasse) {
        fermer_sans_resultat();
        return;
    }
    duree->setText(QString::number(m_regles.temps_total()));
    // The rules can move to a new screen on a tick, which is laid out like one reached through
    // Suivant.
    if (t == MotsIdentiques::Tic::nouvel_ecran)
        montrer_ecran();
    synchroniser();
}

void Wdiscriminer::terminer_run()
{
    cadre::RegleFin regle = m_regles.regle_fin();
    // couvrir repaints the window while the end of the run is handled.
    regle.couvrir = [this] { repaint(); };
    terminer(regle);
}

void ouvrir_wdiscriminer()
{
    auto *w = new Wdiscriminer;
    if (!w->pret()) {
        // Too few series: the message has been shown; nothing opens.
        delete w;
        plateforme::curseur_attente(false);
        cadre::rendre_fenetre_principale(false);
        return;
    }
    cadre::montrer_exercice(w);
}

} // namespace listes
