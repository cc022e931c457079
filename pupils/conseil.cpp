/*
 * Builds and shows the advice given between exercises. calculer_conseil chooses the
 * least-practised slot whose exercise can be started, then writes the greeting, the remarks and
 * the speed line and recomputes the efficiency. The window's constructor runs it on fiche_eleve
 * and stores the slot in exercice_conseille; the efficiency goes into the record only when there
 * is advice to show. The three buttons change exercice_conseille and the tutor state before
 * closing, and each close stops the tutor timer. afficher_conseil skips the window when nothing is
 * left to advise.
 */
#include "conseil.h"
#include "sequences.h"

#include "core/fenetres.h"
#include "core/lancer_exercice.h"
#include "core/sortie.h"
#include "platform/bouton_plat.h"
#include "platform/etiquette_coupee.h"
#include "teacher_dialogs/robot.h"
#include "platform/fichiers_texte.h"

#include <QLabel>
#include <QPushButton>

namespace eleves_groupes {

QString nom_rubrique(int r)
{
    const core::Etat &e = core::etat();
    switch (r) {
    case 1: return e.txt_closure;
    case 2: return e.txt_reconstitution;
    case 3: return e.txt_mots_outils;
    case 4: return e.txt_mots_eclairs;
    case 5: return e.txt_phrase_melangee;
    case 6: return e.txt_phrase_incomplete;
    case 7: return e.txt_phrase_sans_espaces;
    case 8: return e.txt_lecture_rapide;
    case 9: return e.txt_mots_identiques;
    case 10: return e.txt_l_intrus;
    case 11: return e.txt_ordre_alphabetique;
    // The slot is shared by both memory games and the quiz; "OUI " starts
    // exercise 12, the word memory game, so the advice names that game.
    case 12: return e.txt_memory_mots;
    case 13: return e.txt_texte_melange;
    case 14: return e.txt_texte_a_corriger;
    // Slots outside 1..14 have no name.
    default: return QString();
    }
}


// Slots 13 and 14 start exercises 15 and 16; slots below 13 are unchanged.
int exercice_de_rubrique(int rubrique) { return rubrique >= 13 ? rubrique + 2 : rubrique; }

Conseil calculer_conseil(const core::FicheEleve &f, int16_t resultats_en_attente,
                         const std::function<bool(int rubrique)> &disponible)
{
    const core::Etat &e = core::etat();
    // An empty function makes every slot proposable.
    const auto proposable = [&](int r) { return !disponible || disponible(r); };
    Conseil c;
    int moins = 100;
    for (int r = 1; r <= 14; ++r) {
        // A strict comparison, so ties keep the lowest slot, and only counts below 100 qualify;
        // example: counts 3, 0, 0, ... choose slot 2.
        if (proposable(r) && f.freq[r] < moins) {
            moins = f.freq[r];
            c.rubrique = static_cast<int16_t>(r);
        }
        // Counted over all 14 slots, including those that cannot be proposed.
        if (f.freq[r] == 0)
            ++c.jamais_faits;
    }
    // No proposable slot is below 100: the stored efficiency is returned unchanged and rubrique
    // keeps its default.
    if (moins == 100) {
        c.rien_a_conseiller = true;
        c.efficacite = f.efficacite;
        return c;
    }

    const QString nom = f.nom.trimmed();
    // With results still waiting, the greeting is just the name; otherwise "Bonjour" comes first.
    if (resultats_en_attente != 0)
        c.salutation = nom + QStringLiteral(" !");
    else
        c.salutation = e.txt_bonjour + QLatin1Char(' ') + nom + QStringLiteral(" !");

    QString ouverture, performance, visuel;
    if (c.jamais_faits == 0)
        ouverture = e.txt_bien_tu_as_fait_tous;
    if (c.jamais_faits == 14) {
        ouverture = e.txt_c_est_ton_premier_entrainement;
        if (proposable(1))
            c.rubrique = 1;
    } else if (f.comprehension == 0 && f.vitesse == 0) {
        // This replaces the "all done" opening when speed and comprehension are both still 0.
        ouverture = e.txt_je_ne_peux_pas_encore;
    } else {
        // The stored efficiency, before it is recomputed below.
        if (f.efficacite >= 100)
            performance = e.txt_bravo_tu_lis_vite;
        // Later tests override earlier ones: comprehension 80 and speed 25000 end on the
        // "performante" remark, whatever the efficiency is.
        if (f.comprehension >= 70 && f.vitesse < 20000)
            performance = e.txt_bravo_tu_reponds_bien;
        if (f.comprehension < 70 && f.vitesse >= 20000)
            performance = e.txt_quand_je_regarde_tes_exercices;
        if (f.comprehension >= 70 && f.vitesse >= 20000)
            performance = e.txt_bravo_ta_lecture_est_performante;
        // Only when every slot has been run at least once; it overrides the least-practised
        // choice.
        if (c.jamais_faits == 0 && f.comprehension < 50 && f.vitesse < 19000
            && proposable(core::R_MOTS_ECLAIRS)) {
            visuel = e.txt_il_faut_ameliorer_ton_habilete;
            c.rubrique = core::R_MOTS_ECLAIRS;
        }
    }
    // Parts that were never set are empty and add nothing.
    c.proposition = ouverture + performance + visuel + QLatin1Char(' ') + e.txt_tu_pourrais_faire_l_exercice
                    + QStringLiteral(": ") + nom_rubrique(c.rubrique) + QLatin1Char('.');

    // Recomputed after the remarks, which used the stored value.
    c.efficacite = core::efficacite(f.comprehension, f.vitesse);
    // Omitted on a first training or while speed or comprehension is 0; the label then stays
    // empty.
    if (f.vitesse != 0 && f.comprehension != 0 && c.jamais_faits != 14)
        c.ligne_vitesse = e.txt_tu_lis_a_une_vitesse + plateforme::nombre_pour_gens(qint64(f.vitesse))
                          + e.txt_mots_heure_et_tes_reponses + plateforme::nombre_pour_gens(qint64(f.comprehension))
                          + e.txt_ton_efficacite_est + plateforme::nombre_pour_gens(qint64(c.efficacite))
                          + QLatin1Char('.');
    return c;
}

namespace {

void arreter_minuterie()
{
    // The timer hook may be unset, so it is checked before the call.
    if (core::fenetres().activer_minuterie1)
        core::fenetres().activer_minuterie1(false);
}

} // namespace

} // namespace eleves_groupes

conseil::conseil(QWidget *parent) : plateforme::PetitDialogue(plateforme::PetitDialogue::Cadre::bord_sans_titre, parent)
{
    core::Etat &e = core::etat();
    setWindowFlags(windowFlags() | Qt::Tool);

    auto *dessin = new QLabel(this);
    dessin->setObjectName(QStringLiteral("Dessin1"));
    // The greeting goes on to the next line, at a blank, where the pupil's
    // name makes it longer than its label; the three wrap with their
    // punctuation kept with its word.
    Etiquette1 = new plateforme::EtiquetteCoupee(this);
    ma_vit = new plateforme::EtiquetteCoupee(this);
    Etiquette2 = new plateforme::EtiquetteCoupee(this);
    Commande1 = new QPushButton(this);
    Command1 = new QPushButton(this);
    Command2 = new QPushButton(this);
    for (plateforme::EtiquetteCoupee *l : {ma_vit, Etiquette2})
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Etiquette1->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    QFont gras = font();
    gras.setBold(true);
    for (QPushButton *b : {Commande1, Command1, Command2})
        b->setFont(gras);

    // 1. Scaling, interface font, centred.
    core::MiseEnEchelle echelle;
    echelle.ajouter(dessin, 200, 50, 1050, 975, 0);
    echelle.ajouter(Etiquette1, 1320, 50, 3960, 420, 14.25);
    echelle.ajouter(ma_vit, 120, 1080, 5040, 1125, 12);
    echelle.ajouter(Etiquette2, 120, 2280, 5130, 1215, 12);
    echelle.ajouter(Commande1, 120, 3600, 1155, 540, 9);
    echelle.ajouter(Command1, 1800, 3600, 1095, 540, 8.25);
    echelle.ajouter(Command2, 3840, 3600, 1455, 540, 9);
    // Scales with the interface font, which differs from the pupil windows' design font.
    echelle.appliquer(this, 5475, 4350, e.facteur_echelle, core::TraitementPolice::police_interface);
    setFixedSize(size());
    core::centrer_fenetre(this);
    // The same robot as the tutor window's: smiling, yellow lamp.
    dessin->setPixmap(dessin_robot(true, true, e.facteur_echelle));
    dessin->setScaledContents(true);

    // 2. Captions and colours.
    Command1->setText(e.txt_non);
    Commande1->setText(e.txt_oui);
    Command2->setText(e.txt_annuler);
    setAutoFillBackground(true);
    QPalette fond = palette();
    fond.setColor(QPalette::Window, QColor(217, 239, 34));
    setPalette(fond);
    for (QPushButton *b : {Commande1, Command1, Command2})
        plateforme::colorer_bouton(b, QColor(154, 216, 43), plateforme::BordBouton::trait);

    // 3.-10. The advice.
    m_avis = eleves_groupes::calculer_conseil(e.fiche_eleve, e.resultats_en_attente, [](int r) {
        // A slot is mapped to its exercise number before availability is checked.
        return core::exercice_disponible(eleves_groupes::exercice_de_rubrique(r));
    });
    // Set even when there is nothing to advise; afficher_conseil then sets it back to 0.
    e.exercice_conseille = m_avis.rubrique;
    if (m_avis.rien_a_conseiller) {
        // With nothing to advise, the labels stay empty and the buttons stay unconnected: the
        // window is never shown.
        eleves_groupes::arreter_minuterie();
        return;
    }
    Etiquette1->setText(m_avis.salutation);
    // Its lines beyond the first take the room under it, beside the robot,
    // down to the speed line.
    Etiquette1->ajuster_hauteur(Etiquette1->height(),
                                ma_vit->y() - core::px(30, e.facteur_echelle) - Etiquette1->y());
    Etiquette2->setText(m_avis.proposition);
    // The recomputed efficiency reaches the record only when advice is shown.
    e.fiche_eleve.efficacite = m_avis.efficacite;
    ma_vit->setText(m_avis.ligne_vitesse);

    connect(Commande1, &QPushButton::clicked, this, &conseil::oui);
    connect(Command1, &QPushButton::clicked, this, &conseil::non);
    connect(Command2, &QPushButton::clicked, this, &conseil::annuler);
}

void conseil::fermer()
{
    eleves_groupes::arreter_minuterie();
    // Each button closes through here, so the tutor timer stops on every answer.
    PetitDialogue::fermer();
}

// exercice_conseille keeps the slot set at load, so that exercise is the one proposed.
void conseil::oui() { fermer(); }

void conseil::non()
{
    // 0 means no exercise is proposed.
    core::etat().exercice_conseille = 0;
    fermer();
}

void conseil::annuler()
{
    core::Etat &e = core::etat();
    // Cancelling also unticks the tutor; conseil_annule stays 1 until choisir_eleve resets it for
    // the next pupil.
    e.tuteur_coche = false;
    e.conseil_annule = 1;
    e.exercice_conseille = 0;
    eleves_groupes::actualiser_menus();
    fermer();
}

namespace eleves_groupes {

void afficher_conseil()
{
    conseil fenetre(nullptr);
    // The constructor has already computed the advice and stopped the timer, so only
    // exercice_conseille is left to clear.
    if (fenetre.avis().rien_a_conseiller) {
        // Every slot run 100 times or more: nothing to propose, and the
        // timer was stopped so the pupil is not asked again.
        core::etat().exercice_conseille = 0;
        return;
    }
    fenetre.exec();
}

} // namespace eleves_groupes
