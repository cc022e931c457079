/*
 * Shows the end-of-game dialog of a word game. The outcome chooses the heading, a list of eleven
 * phrases of which one is drawn, the layout, and which two robot pictures alternate. The
 * constructor places every control through MiseEnEchelle, fixes the size and centres the window,
 * then fills the texts. It then starts a half-second timer whose ticks swap the pictures, and Ok
 * stops the timer and closes. montrer_fin_partie runs the dialog modally.
 */
#include "fin_partie.h"

#include "core/echelle.h"
#include "core/etat.h"
#include "core/hasard.h"
#include "exercises/cadre/dessin.h"
#include "platform/arrondi.h"
#include "platform/bouton_plat.h"
#include "teacher_dialogs/robot.h"

#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace jeux {

// Each outcome gives eleven phrases, matching the indexes 0 to 10 that tirer_phrase returns.
QStringList phrases_fin_partie(GenreFin genre)
{
    const core::Etat &e = core::etat();
    switch (genre) {
    case GenreFin::joueur_g:
        return {e.txt_c_est_normal_tu_as,        e.txt_tu_es_en_super_forme,      e.txt_je_deteste_ce_jeu,
                e.txt_avant_de_me_defier_closure, e.txt_une_revision_de_mes_circuits, e.txt_tu_n_aurais_pas_triche,
                e.txt_tu_sais_qu_il_est_interdit, e.txt_tu_t_entraines_souvent,    e.txt_rien_ne_saurait_remplacer,
                e.txt_mais_tu_rejoueras_quand_meme, e.txt_tu_as_le_droit};
    case GenreFin::ordi_gagne:
        return {e.txt_c_est_normal_j_ai,           e.txt_tu_n_etais_pas_en_forme, e.txt_j_adore_ce_jeu,
                e.txt_avant_de_me_defier_solitaire, e.txt_ma_modestie_m_empeche,   e.txt_je_suis_un_adversaire_redoutable,
                e.txt_le_poisson_c_est_bon,        e.txt_si_tu_veux_me_battre,    e.txt_au_niveau_debutant,
                e.txt_et_je_n_ai_pas_triche,       e.txt_muscle_ta_memoire};
    case GenreFin::match_nul:
        return {e.txt_j_ai_la_memoire_qui_faiblit, e.txt_encore_un_effort,   e.txt_la_prochaine_fois,
                e.txt_la_malchance_me_poursuit,    e.txt_c_est_pour_menager, e.txt_on_fait_un_tirage,
                e.txt_quand_est_ce_que_tu,         e.txt_tu_as_peur,         e.txt_je_me_suis_retenu,
                e.txt_les_bons_comptes,            e.txt_c_est_un_resultat};
    }
    return {};
}

int tirer_phrase()
{
    // With the whole part taken, a draw of 0.55 gives 7.05, then 7, then index 6. The clamp keeps
    // any result between 0 and 10.
    const int k = int(plateforme::partie_entiere(core::rnd() * 11 + 1)) - 1;
    return k < 0 ? 0 : (k > 10 ? 10 : k);
}

QString titre_fin_partie(GenreFin genre)
{
    const core::Etat &e = core::etat();
    switch (genre) {
    case GenreFin::joueur_g:
        // Only the winner's heading names the pupil, trimmed; the other headings are fixed texts.
        return e.txt_bravo + e.eleve_courant.trimmed() + QStringLiteral(" !") + e.txt_tu_as_gagne;
    case GenreFin::ordi_gagne:
        return e.txt_j_ai_gagne;
    case GenreFin::match_nul:
        return e.txt_match_nul;
    }
    return QString();
}

namespace {

// Layout units given to MiseEnEchelle: the window's size, the pictures' corner, and x, y, width
// and height of the heading, the phrase and the button.
struct Disposition {
    double largeur, hauteur;
    double image_x, image_y;
    double titre[4];
    double phrase[4];
    double bouton[4];
};

Disposition disposition(GenreFin g)
{
    switch (g) {
    case GenreFin::joueur_g:
        return {4335, 1875, 90, 105, {1230, 90, 2985, 435}, {1230, 675, 2175, 975}, {3555, 1215, 564, 396}};
    case GenreFin::ordi_gagne:
        return {4455, 1725, 150, 180, {1305, 120, 2985, 285}, {1305, 495, 3030, 570}, {3780, 1140, 564, 396}};
    case GenreFin::match_nul:
        break;
    }
    return {4455, 1830, 120, 120, {1320, 90, 2220, 255}, {1335, 465, 2175, 930}, {3600, 1200, 684, 396}};
}

} // namespace

fenetre_fin_partie::fenetre_fin_partie(GenreFin genre, QWidget *parent)
    : plateforme::PetitDialogue(plateforme::PetitDialogue::Cadre::bord_sans_titre, parent), m_genre(genre)
{
    const core::Etat &e = core::etat();
    const double f = e.facteur_echelle;
    // No caption and no control box, hence no title bar; a fixed single
    // border. Only "Ok" closes it.

    const Disposition d = disposition(genre);
    core::MiseEnEchelle echelle;
    // Both pictures at one place, the first-named over the second.
    auto *dessous = new QLabel(this);
    auto *dessus = new QLabel(this);
    dessous->setScaledContents(true);
    dessus->setScaledContents(true);
    // Both labels share one 1050 by 975 rectangle. Created second, dessus lies above dessous, so
    // it is the one seen until the first tick.
    echelle.ajouter(dessous, d.image_x, d.image_y, 1050, 975, 0);
    echelle.ajouter(dessus, d.image_x, d.image_y, 1050, 975, 0);
    // joueur_g and match_nul show Robby put out; ordi_gagne Robby smiling.
    const bool sourire = genre == GenreFin::ordi_gagne;
    switch (genre) {
    case GenreFin::joueur_g: // Dessin9 (white lamp) over Dessin10 (yellow)
        dessus->setPixmap(dessin_robot(sourire, false, f));
        dessous->setPixmap(dessin_robot(sourire, true, f));
        // image_a is hidden on the first tick; here that is the top picture, so the picture
        // underneath shows at the first tick.
        image_a = dessus;
        image_b = dessous;
        break;
    case GenreFin::ordi_gagne: // Dessin6 (yellow) over Dessin5 (white)
        dessus->setPixmap(dessin_robot(sourire, true, f));
        dessous->setPixmap(dessin_robot(sourire, false, f));
        // Here image_a is the picture underneath, so the first tick changes nothing on screen and
        // the swap is seen from the second tick on.
        image_a = dessous;
        image_b = dessus;
        break;
    case GenreFin::match_nul: // Dessin7 (white) over Dessin8 (yellow)
        dessus->setPixmap(dessin_robot(sourire, false, f));
        dessous->setPixmap(dessin_robot(sourire, true, f));
        image_a = dessous;
        image_b = dessus;
        break;
    }

    // The heading goes on to a second line, at a blank, where the pupil's
    // name makes it longer than its label: the label has room for two.
    Etiquette1 = new plateforme::EtiquetteCoupee(this);
    echelle.ajouter(Etiquette1, d.titre[0], d.titre[1], d.titre[2], d.titre[3], 8.25);
    // The phrases wrap in the shared wrapped label, which keeps their
    // punctuation with its word.
    Etiquette2 = new plateforme::EtiquetteCoupee(this);
    Etiquette2->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    echelle.ajouter(Etiquette2, d.phrase[0], d.phrase[1], d.phrase[2], d.phrase[3], 8.25);
    if (genre == GenreFin::ordi_gagne) {
        Etiquette3 = new plateforme::EtiquetteCoupee(this);
        Etiquette3->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        echelle.ajouter(Etiquette3, 1305, 1110, 2430, 570, 8.25);
    }
    Commande1 = new QPushButton(QStringLiteral("Ok"), this);
    echelle.ajouter(Commande1, d.bouton[0], d.bouton[1], d.bouton[2], d.bouton[3], 8.25);
    echelle.appliquer(this, d.largeur, d.hauteur, f, core::TraitementPolice::police_interface);
    // The size reached after scaling is fixed, so the dialog cannot be resized.
    setFixedSize(size());
    core::centrer_fenetre(this);
    // Etiquette3 exists only for ordi_gagne, hence the null check. Plain text keeps a pupil's name
    // or a phrase from being read as markup.
    for (plateforme::EtiquetteCoupee *l : {Etiquette1, Etiquette2, Etiquette3})
        if (l) {
            l->setTextFormat(Qt::PlainText);
            l->setStyleSheet(QStringLiteral("background: transparent;"));
        }

    core::randomize();
    const QStringList phrases = phrases_fin_partie(genre);
    Minuterie1 = new QTimer(this);
    Minuterie1->setInterval(500);
    // value() gives an empty string for an index outside the list.
    Etiquette2->setText(phrases.value(tirer_phrase()));
    Etiquette1->setText(titre_fin_partie(genre));
    // A name of wide letters that fills two lines on its own takes a third
    // one, in the room left above the phrase.
    Etiquette1->ajuster_hauteur(Etiquette1->height(), Etiquette2->y() - core::px(15, f) - Etiquette1->y());
    if (Etiquette3)
        Etiquette3->setText(e.txt_tu_feras_mieux);

    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(255, 233, 10));
    setPalette(pal);
    setAutoFillBackground(true);
    plateforme::colorer_bouton(Commande1, QColor(217, 239, 34));

    connect(Minuterie1, &QTimer::timeout, this, &fenetre_fin_partie::tic);
    connect(Commande1, &QPushButton::clicked, this, [this] {
        Minuterie1->stop();
        // The timer is stopped before closing, so no tick swaps the pictures afterwards.
        fermer();
    });
    Minuterie1->start();
}

// Returns the swap made: 1 when a was showing, 2 when only b was, 0 when both are hidden and
// nothing changes. When both show, as before the first tick, a is the one hidden.
int alterner(QWidget *a, QWidget *b)
{
    if (!a->isHidden()) {
        a->hide();
        b->show();
        return 1;
    }
    if (!b->isHidden()) {
        b->hide();
        a->show();
        return 2;
    }
    return 0;
}

void fenetre_fin_partie::tic() { alterner(image_a, image_b); }

void montrer_fin_partie(GenreFin genre, QWidget *parent)
{
    // The dialog lives on the stack during exec and is destroyed when the call returns.
    fenetre_fin_partie fenetre(genre, parent);
    fenetre.exec();
}

} // namespace jeux
