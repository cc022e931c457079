/*
 * Shows the mixed-up text exercise. The TexteMelange rules in m_regles hold every place's text and
 * the clock, and this window only mirrors them. A press on a place starts a drag once the rules
 * accept that place as a source, and a drop goes through deposer to the rules before the captions
 * are refreshed and restacked. The correction colours the places, and a right series stops the
 * timer and may offer the next series. The once-a-second tick updates the duration and can close
 * the window without a result.
 */
#include "texte_melange.h"

#include "core/dialogues.h"
#include "core/echelle.h"
#include "core/etat.h"
#include "exercises/cadre/decoupage.h"
#include "exercises/cadre/dessin.h"
#include "exercises/cadre/glisser.h"
#include "exercises/reading/controles.h"
#include "platform/curseur.h"
#include "platform/fichiers_texte.h"
#include "platform/imprimante.h"
#include "teacher_dialogs/robot.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>

namespace lecture {

namespace {
// vert_place is the green place's background; vert_juste is the text colour of a right place in a
// wrong series.
const QColor vert_place(125, 202, 26);
const QColor vert_juste(0, 128, 0);
} // namespace

texte_melange::texte_melange(QWidget *parent) : cadre::FenetreExercice(15, 1000, parent)
{
    core::Etat &e = core::etat();
    setObjectName(QStringLiteral("texte_melange"));

    zone = new QWidget(this);
    remplir_milieu(zone);
    // Creates place_verte + 1 labels, with the last painted green. Each gets this window as event
    // filter, so that a press on it can start a drag.
    for (int p = 0; p <= TexteMelange::place_verte; ++p) {
        auto *l = new plateforme::EtiquetteCoupee(zone);
        l->setTextFormat(Qt::PlainText);
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        l->setMargin(2);
        cadre::peindre(l, p == TexteMelange::place_verte ? vert_place : QColor(Qt::white));
        l->setCursor(Qt::OpenHandCursor);
        l->installEventFilter(this);
        l->hide();
        Etiquette1 << l;
    }
    Commande1 = cadre::bouton_bande(Picture1, e.txt_fin, vert_bouton);
    Commande2 = cadre::bouton_bande(Picture1, e.txt_correction, vert_bouton);
    encore = cadre::bouton_bande(Picture1, e.txt_suivantes, vert_bouton);
    duree = cadre::compteur_bande(Picture1);
    Etiquette4 = cadre::legende_bande(Picture1, e.txt_s, Qt::AlignLeft);
    Etiquette3 = cadre::legende_bande(Picture1, e.txt_nombre_d_essais, Qt::AlignRight);
    nessai = cadre::compteur_bande(Picture1);
    dessin1 = new QLabel(Picture1);
    dessin2 = new QLabel(Picture1);
    imp = new cadre::ImageCliquable(Picture1);
    imp->setCursor(Qt::PointingHandCursor);

    // Positions are in design units scaled by facteur(). Both robot pictures share one spot, and
    // corriger shows only one of them at a time.
    core::MiseEnEchelle m;
    for (int p = 0; p <= TexteMelange::place_verte; ++p)
        m.ajouter(Etiquette1[p], 240, 60, 9200, 300, 12);
    m.ajouter(Commande1, 8475, 385, 1100, 384, 9.75);
    m.ajouter(Commande2, 6795, 385, 1215, 372, 9.75);
    m.ajouter(encore, 6870, 385, 1185, 405, 9.75);
    m.ajouter(duree, 180, 420, 600, 300, 9);
    m.ajouter(Etiquette4, 825, 420, 315, 315, 9);
    m.ajouter(Etiquette3, 990, 420, 1890, 255, 8.25);
    m.ajouter(nessai, 2940, 420, 600, 300, 9);
    m.ajouter(dessin1, 4020, 0, 1050, 975, 0);
    m.ajouter(dessin2, 4020, 0, 1050, 975, 0);
    m.ajouter(imp, 5235, 420, 510, 465, 0);
    m.appliquer(this, 9510, 7590, facteur(), core::TraitementPolice::police_interface);
    cadre::mettre_en_gras({duree, nessai});
    dessin1->setPixmap(dessin_robot(false, false, facteur()));
    dessin2->setPixmap(dessin_robot(true, false, facteur()));
    dessin1->hide();
    dessin2->hide();
    // The printer picture is drawn after appliquer, at its scaled size.
    imp->setPixmap(cadre::dessin_imprimante(imp->width(), imp->height()));
    imp->setVisible(e.imp_exo_coche);
    encore->hide();
    duree->setText(QStringLiteral("0"));
    nessai->setText(QStringLiteral("0"));
    colorer(fond_phrases);

    glisser = new cadre::Glisser(zone);
    glisser->deposer_etiquettes(Etiquette1, [this](QLabel *source, QLabel *cible) { deposer(source, cible); });
    connect(Commande1, &QPushButton::clicked, this, &texte_melange::terminer);
    connect(Commande2, &QPushButton::clicked, this, &texte_melange::corriger);
    connect(encore, &QPushButton::clicked, this, &texte_melange::cliquer_encore);
    connect(imp, &cadre::ImageCliquable::clic, this, &texte_melange::imprimer);
    Minuterie1 = minuterie(1000, [this] { tic(); });

    plateforme::curseur_attente(false);
    e.texte_courant = cadre::texte_affiche();
    // The sentences are loaded before montrer_serie reads the rules, and the timer starts last.
    m_regles.charger(cadre::decouper_phrases(e.texte_courant, cadre::VariantePhrases::texte_melange));
    montrer_serie();
    Minuterie1->start();
}

void texte_melange::montrer_serie()
{
    // The colour and the enabled state are reset, since colorer_places and corriger may have
    // changed them during the last series.
    for (int p = 0; p <= TexteMelange::place_verte; ++p) {
        QLabel *l = Etiquette1[p];
        l->setText(m_regles.texte(p));
        cadre::peindre(l, p == TexteMelange::place_verte ? vert_place : QColor(Qt::white));
        l->setEnabled(true);
        l->setVisible(m_regles.place_montree(p));
    }
    Commande2->show();
    encore->hide();
    empiler(0);
}

void texte_melange::resizeEvent(QResizeEvent *e)
{
    FenetreExercice::resizeEvent(e);
    // Place heights depend on the scaled font and width, so every resize restacks them.
    empiler(0);
}

void texte_melange::empiler(int depuis)
{
    // Each place as high as its text within its width; an empty place keeps
    // the height of one line, so that it still takes a drop.
    const int largeur = core::px(9200, facteur());
    const int pas = core::px(108, facteur());
    auto hauteur = [&](QLabel *l) {
        const int h = l->heightForWidth(largeur);
        const int ligne = l->fontMetrics().height() + 2 * l->margin();
        return qMax(h, ligne);
    };
    // When restacking from a later place, it keeps its current top, so the places above it do not
    // move. The green place always comes last, below the series places, with a gap of 108 units
    // between places.
    int haut = depuis == 0 ? core::px(60, facteur()) : Etiquette1[depuis]->y();
    QList<int> ordre;
    for (int p = depuis; p < m_regles.nombre_places(); ++p)
        ordre << p;
    ordre << TexteMelange::place_verte;
    for (int p : ordre) {
        QLabel *l = Etiquette1[p];
        l->setGeometry(core::px(240, facteur()), haut, largeur, hauteur(l));
        haut += l->height() + pas;
    }
}

bool texte_melange::eventFilter(QObject *o, QEvent *e)
{
    if (e->type() == QEvent::MouseButtonPress) {
        auto *l = qobject_cast<QLabel *>(o);
        const int p = int(Etiquette1.indexOf(l));
        // A press on a place is always consumed. The drag starts only when no dialog is open and
        // the rules accept the place.
        if (p >= 0) {
            if (!dialogue_ouvert() && m_regles.commencer(p))
                glisser->commencer(l, static_cast<QMouseEvent *>(e)->globalPosition().toPoint());
            return true;
        }
    }
    return cadre::FenetreExercice::eventFilter(o, e);
}

void texte_melange::deposer(QLabel *source, QLabel *cible)
{
    const int s = int(Etiquette1.indexOf(source));
    const int t = int(Etiquette1.indexOf(cible));
    // The source is checked with the rules again before the drop. If either label is not a place
    // or the rules refuse, nothing changes on screen.
    if (s < 0 || t < 0 || !m_regles.commencer(s) || !m_regles.deposer(t))
        return;
    Etiquette1[t]->setText(m_regles.texte(t));
    Etiquette1[s]->setText(m_regles.texte(s));
    // The text keeps the colour of the place it lands in.
    empiler(t == TexteMelange::place_verte ? m_regles.nombre_places() : t);
    if (t == TexteMelange::place_verte)
        empiler(0);
    // The correction button follows the rules after every accepted drop, so a hidden one can come
    // back.
    Commande2->setVisible(m_regles.correction_visible());
}

void texte_melange::colorer_places()
{
    for (int p = 0; p < TexteMelange::places_serie; ++p) {
        QColor texte = Qt::black;
        // A right series keeps all text black. Otherwise right places turn green and wrong ones
        // palette colour 12.
        if (!m_regles.serie_juste())
            texte = m_regles.juste(p) ? vert_juste : cadre::couleur_palette(12);
        cadre::peindre(Etiquette1[p], Qt::white, texte);
    }
    cadre::peindre(Etiquette1[TexteMelange::place_verte], vert_place);
}

void texte_melange::corriger()
{
    const bool juste = m_regles.corriger();
    colorer_places();
    // On a right series the timer stops and the green place is disabled. On a wrong one the timer
    // keeps running. In both cases the correction button hides until a drop shows it again.
    if (juste) {
        Minuterie1->stop();
        dessin2->show();
        dessin1->hide();
        Etiquette1[TexteMelange::place_verte]->setEnabled(false);
        encore->setVisible(m_regles.encore_visible());
    } else {
        dessin1->show();
        dessin2->hide();
    }
    Commande2->hide();
    nessai->setText(plateforme::nombre_pour_gens(qint64(m_regles.nombre_echecs())));
}

void texte_melange::cliquer_encore()
{
    dessin1->hide();
    dessin2->hide();
    // The rules move to the next series before the places are refreshed, then the clock display
    // resumes.
    m_regles.suivantes();
    montrer_serie();
    Minuterie1->start();
}

void texte_melange::tic()
{
    if (m_regles.tic()) {
        // Ten minutes on one series: closed without a record.
        fermer_sans_resultat();
        return;
    }
    // Otherwise the display shows the elapsed seconds from the rules' clock.
    duree->setText(plateforme::nombre_pour_gens(qint64(m_regles.horloge().secondes())));
}

void texte_melange::terminer()
{
    cadre::RegleFin regle = m_regles.regle_fin();
    // The end steps' cover step repaints this window.
    regle.couvrir = [this] { repaint(); };
    FenetreExercice::terminer(regle);
}

void texte_melange::imprimer()
{
    // The wait cursor stays on only while the sheet is sent.
    plateforme::curseur_attente(true);
    plateforme::Imprimante &i = plateforme::imprimante();
    const bool envoye = m_regles.imprimer_feuille(i);
    plateforme::curseur_attente(false);
    if (!envoye) {
        // Nothing went to paper: the picture stays for another try.
        avec_dialogue([&] { core::afficher_message(i.message_erreur(), core::ImageMessage::danger); });
        return;
    }
    // After a sheet has been sent, the picture is hidden, and nothing in this window shows it
    // again.
    imp->hide();
}

// Each call opens a new window through cadre::montrer_exercice.
void ouvrir_texte_melange() { cadre::montrer_exercice(new texte_melange); }

} // namespace lecture
