/*
 * Runs the mixed sentence exercise: the words of a sentence as draggable labels in Etiquette1 and
 * a matching row of slots in triee, with the PhraseMelangee rules object holding the tokens, what
 * each slot shows and the tries. The constructor builds capacite pairs of label and slot, the band
 * controls and a Glisser that reports drops on slots to deposer. montrer_phrase copies the rules'
 * captions into the widgets and lays out both groups with en_rangees. A press on a word, caught by
 * eventFilter, reaches presser, which either places the next expected word on a right click or
 * starts a drag; each placement ends in apres_placement. cliquer_suivante clears every pair and
 * asks the rules for the next sentence.
 */
#include "wph_melangee.h"

#include "core/dialogues.h"
#include "core/echelle.h"
#include "core/etat.h"
#include "exercises/cadre/decoupage.h"
#include "exercises/cadre/dessin.h"
#include "exercises/cadre/glisser.h"
#include "exercises/reading/controles.h"
#include "exercises/reading/images_lecture.h"
#include "platform/curseur.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <functional>

namespace lecture {

namespace {
// Ground of the word labels.
const QColor jaune_clair(255, 255, 128);
const QColor vert(0, 128, 0);
} // namespace

Wph_melangee::Wph_melangee(QWidget *parent) : cadre::FenetreExercice(5, 660, parent)
{
    core::Etat &e = core::etat();
    setObjectName(QStringLiteral("Wph_melangee"));
    plateforme::curseur_attente(false);

    zone = new QWidget(this);
    remplir_milieu(zone);
    QFont police = font();
    // An empty police_ecran keeps the window's own family; the size is 12 points scaled by
    // facteur().
    if (!e.police_ecran.isEmpty())
        police.setFamily(e.police_ecran);
    police.setPointSizeF(12 * facteur());
    // Pairs are built up to capacite whatever the sentence's length; montrer_phrase shows only the
    // first nombre_jetons of them.
    for (int i = 0; i < PhraseMelangee::capacite; ++i) {
        auto *l = new plateforme::EtiquetteCoupee(zone);
        l->setFrameShape(QFrame::Box);
        l->setTextFormat(Qt::PlainText);
        l->setFont(police);
        cadre::peindre(l, jaune_clair);
        l->setCursor(Qt::OpenHandCursor);
        // With this filter, eventFilter turns a press on a word into a call to presser.
        l->installEventFilter(this);
        l->hide();
        Etiquette1 << l;
        auto *t = new plateforme::EtiquetteCoupee(zone);
        t->setTextFormat(Qt::PlainText);
        t->hide();
        triee << t;
    }

    Finphmelangee = cadre::bouton_bande(Picture1, e.txt_fin, vert_bouton);
    suivante = cadre::bouton_bande(Picture1, e.txt_suivante, vert_bouton);
    Etiquette3 = cadre::legende_bande(Picture1, e.txt_nombre_d_essais);
    score = cadre::compteur_bande(Picture1);
    Etiquette4 = cadre::legende_bande(Picture1, e.txt_mots_a_ranger);
    nranger = cadre::compteur_bande(Picture1);
    just = new QLabel(Picture1);
    faux = new QLabel(Picture1);

    core::MiseEnEchelle m;
    m.ajouter(Etiquette3, 240, 150, 1700, 300, 9);
    m.ajouter(score, 2000, 135, 495, 330, 9);
    m.ajouter(Etiquette4, 2600, 150, 1500, 300, 9);
    m.ajouter(nranger, 4160, 135, 495, 330, 9);
    m.ajouter(just, 4900, 30, 660, 600, 0);
    m.ajouter(faux, 4900, 30, 660, 600, 0);
    m.ajouter(suivante, 6675, 135, 1164, 372, 9.75);
    m.ajouter(Finphmelangee, 8100, 135, 1100, 372, 9.75);
    m.appliquer(this, 9510, 7590, facteur(), core::TraitementPolice::police_interface);
    cadre::mettre_en_gras({score, nranger});
    just->setPixmap(image_juste(just->width(), just->height()));
    faux->setPixmap(image_faux(faux->width(), faux->height()));
    colorer(fond_phrases);

    glisser = new cadre::Glisser(zone);
    // Only the slots are drop targets; the callback hands the dragged label and the target slot to
    // deposer.
    glisser->deposer_etiquettes(triee, [this](QLabel *source, QLabel *cible) { deposer(source, cible); });

    connect(Finphmelangee, &QPushButton::clicked, this, &Wph_melangee::terminer);
    connect(suivante, &QPushButton::clicked, this, &Wph_melangee::cliquer_suivante);

    // The sentences of the text on show, then the first sentence.
    e.texte_courant = cadre::texte_affiche();
    m_regles.charger(cadre::decouper_phrases(e.texte_courant, cadre::VariantePhrases::phrase_melangee));
    // The result is kept before the cursor is reset, so the wait cursor is cleared whether or not
    // a sentence was found.
    const bool ok = m_regles.preparer_phrase();
    plateforme::curseur_attente(false);
    if (!ok) {
        avec_dialogue([] { core::boite_message(QStringLiteral("Ce texte n'est pas compatible avec cet exercice!")); });
        // The window is left without a sentence; ouvrir_wph_melangee asks the rules whether the
        // text is incompatible before showing it.
        return;
    }
    montrer_phrase();
}

void Wph_melangee::montrer_phrase()
{
    const int n = m_regles.nombre_jetons();
    // Every pair is refreshed up to capacite, so labels left over from a longer sentence are
    // hidden.
    for (int i = 0; i < PhraseMelangee::capacite; ++i) {
        QLabel *l = Etiquette1[i];
        l->setText(m_regles.etiquette(i));
        l->adjustSize();
        // A word shows only within the sentence and while the rules still call it visible.
        l->setVisible(i < n && m_regles.etiquette_visible(i));
        QLabel *t = triee[i];
        // Slots start from the words' font, so a pre-placed mark differs only by its larger size.
        QFont f = Etiquette1[0]->font();
        if (i < n && m_regles.preplace(i)) {
            // Punctuation stands in its slot, plain and larger.
            f.setPointSizeF(18 * facteur());
            t->setFrameShape(QFrame::NoFrame);
            t->setAutoFillBackground(false);
            QPalette p = t->palette();
            p.setColor(QPalette::WindowText, Qt::black);
            t->setPalette(p);
        } else {
            t->setFrameShape(QFrame::Box);
            // Slots to fill get a box frame and are painted with white and green.
            cadre::peindre(t, Qt::white, vert);
        }
        t->setFont(f);
        t->setText(m_regles.emplacement(i));
        t->adjustSize();
        // Slots beyond the sentence's tokens are hidden.
        t->setVisible(i < n);
    }
    // Both layouts come after adjustSize, since en_rangees flows by each label's current width.
    disposer_etiquettes();
    disposer_emplacements();
    // Both counters come from the rules, and the next button and pictures are hidden until a
    // placement shows them.
    score->setText(QString::number(m_regles.essais()));
    nranger->setText(QString::number(m_regles.a_ranger()));
    suivante->hide();
    just->hide();
    faux->hide();
}

namespace {
// Left to right from (240, top), 50 twips apart; a row ends once the next
// left passes 8000 twips, so a label may reach beyond it, but never past
// `droite` (pixels): a label that would starts the next row, and one wider
// than a whole row takes the row's width, its caption wrapped. A mark that
// `reste_sur_la_rangee` names (punctuation that ends its word) stays after
// its word when it fits before `droite`, though the word took the row past
// 8000 twips: the row ends after it. Rows stand 480 twips apart, or lower
// when a wrapped label is taller.
void en_rangees(const QVector<QLabel *> &controles, int n, double haut, double f, int droite,
                const std::function<bool(int)> &reste_sur_la_rangee = {})
{
    const int gauche0 = core::px(240, f);
    const int ecart = core::px(50, f);
    int gauche = gauche0;
    // y is the current row's top and bas the lowest bottom reached in it, which pushes the next
    // row below a wrapped label.
    int y = core::px(haut, f);
    int bas = y;
    bool rangee_finie = false;
    auto rangee_suivante = [&] {
        gauche = gauche0;
        // Example in pixels: if 480 twips come to 32 and the gap to 3, a row at y 8 whose tallest
        // label ends at 70 sends the next row to max(40, 73) = 73.
        y = qMax(y + core::px(480, f), bas + ecart);
        bas = y;
        rangee_finie = false;
    };
    for (int i = 0; i < n && i < controles.size(); ++i) {
        QLabel *l = controles[i];
        // Only a label both empty and hidden takes no room; a hidden label with text keeps its
        // place in the flow.
        if (l->text().isEmpty() && l->isHidden())
            continue;
        // Only EtiquetteCoupee labels are held to the row's width, wrapping their captions; other
        // labels keep their size.
        if (auto *c = dynamic_cast<plateforme::EtiquetteCoupee *>(l))
            c->ajuster(droite - gauche0);
        const bool tient = gauche + l->width() <= droite;
        // A finished row gives way to a new one unless this label fits and is a mark the predicate
        // keeps on the row.
        if (rangee_finie && !(tient && reste_sur_la_rangee && reste_sur_la_rangee(i)))
            rangee_suivante();
        else if (gauche > gauche0 && !tient)
            rangee_suivante();
        // A label that does not fit still stays at the start of a row, as it cannot start a new
        // row any further left.
        l->move(gauche, y);
        bas = qMax(bas, y + l->height());
        gauche += l->width() + ecart;
        // Passing 8000 twips only marks the row as finished; the label just placed stays where it
        // is.
        if (gauche > core::px(8000, f))
            rangee_finie = true;
    }
}
} // namespace

void Wph_melangee::disposer_etiquettes()
{
    // Words start 120 twips down, and their rows end 240 twips short of the visible width.
    en_rangees(Etiquette1, m_regles.nombre_jetons(), 120, facteur(), largeur_visible() - core::px(240, facteur()));
}

void Wph_melangee::disposer_emplacements()
{
    // The marks that end what stands before them stay with it: , . ; : ! ?
    // and the line break; not the lone hyphen nor ¡ ¿, which open what follows.
    const auto apres_son_mot = [this](int i) {
        static const QString marques = QStringLiteral(",.;:!?");
        // value(i) gives an empty string for an index outside the tokens.
        const QString j = m_regles.jetons().value(i);
        // Only pre-placed tokens count: one that is empty, or one found within marques.
        return m_regles.preplace(i) && (j.isEmpty() || marques.contains(j));
    };
    // The slots start 2880 twips down, under the words.
    en_rangees(triee, m_regles.nombre_jetons(), 2880, facteur(), largeur_visible() - core::px(240, facteur()),
               apres_son_mot);
}

bool Wph_melangee::eventFilter(QObject *o, QEvent *e)
{
    if (e->type() == QEvent::MouseButtonPress) {
        // indexOf gives -1 for an object that is not a word label, and the press then goes on to
        // the base filter.
        const int i = int(Etiquette1.indexOf(static_cast<QLabel *>(o)));
        if (i >= 0) {
            auto *me = static_cast<QMouseEvent *>(e);
            presser(i, me->button(), me->globalPosition().toPoint());
            // Returning true keeps the label from handling the press itself.
            return true;
        }
    }
    return cadre::FenetreExercice::eventFilter(o, e);
}

void Wph_melangee::presser(int i, Qt::MouseButton bouton, const QPoint &global)
{
    // The range check guards direct calls such as tests; a press while a dialog is open does
    // nothing.
    if (i < 0 || i >= Etiquette1.size() || dialogue_ouvert())
        return;
    // The slot that a successful right click filled is read back from dernier_emplacement.
    if (bouton == Qt::RightButton && m_regles.clic_droit(i)) {
        const int s = m_regles.dernier_emplacement();
        triee[s]->setText(m_regles.emplacement(s));
        triee[s]->adjustSize();
        Etiquette1[i]->hide();
        apres_placement(true);
        return;
    }
    // Any other press, or a right click that placed nothing, drags the word.
    faux->show();
    just->hide();
    glisser->commencer(Etiquette1[i], global);
}

void Wph_melangee::deposer(QLabel *etiquette, QLabel *emplacement)
{
    const int i = int(Etiquette1.indexOf(etiquette));
    const int s = int(triee.indexOf(emplacement));
    // A drop from an unknown label, or on a slot past the sentence's tokens, returns before the
    // rules see it.
    if (i < 0 || s < 0 || s >= m_regles.nombre_jetons())
        return;
    const bool juste = m_regles.deposer(i, s);
    // Only a right drop fills the slot and hides the word; a wrong one leaves both as they were.
    if (juste) {
        emplacement->setText(m_regles.emplacement(s));
        emplacement->adjustSize();
        etiquette->hide();
    }
    apres_placement(juste);
}

void Wph_melangee::apres_placement(bool juste)
{
    just->setVisible(juste);
    faux->setVisible(!juste);
    // The next button appears only once the rules call the sentence complete.
    if (m_regles.complete())
        suivante->show();
    score->setText(QString::number(m_regles.essais()));
    // The slots are laid out again, since a filled slot takes its word's width.
    disposer_emplacements();
}

void Wph_melangee::cliquer_suivante()
{
    // Any drag in progress is cancelled before its labels are cleared.
    glisser->annuler();
    for (int i = 0; i < PhraseMelangee::capacite; ++i) {
        Etiquette1[i]->hide();
        Etiquette1[i]->clear();
        triee[i]->hide();
        // Every slot returns to emplacement_vide, whatever the next sentence's length.
        triee[i]->setText(PhraseMelangee::emplacement_vide);
    }
    const bool ok = m_regles.suivante();
    plateforme::curseur_attente(false);
    if (!ok) {
        avec_dialogue([] { core::boite_message(QStringLiteral("Ce texte n'est pas compatible avec cet exercice!")); });
        // Unlike a failure in the constructor, a failure here closes the window at once, without a
        // result.
        fermer_sans_resultat();
        return;
    }
    montrer_phrase();
}

void Wph_melangee::terminer()
{
    // The drag is cancelled first, so no label stays held while the window ends.
    glisser->annuler();
    FenetreExercice::terminer(m_regles.regle_fin());
}

void ouvrir_wph_melangee()
{
    auto *w = new Wph_melangee;
    // The window is built first, since its constructor loads and prepares the rules.
    if (w->regles().incompatible()) {
        // Nothing to do on this text: the main window comes back as it was.
        plateforme::curseur_attente(false);
        w->fermer_sans_resultat();
        return;
    }
    cadre::montrer_exercice(w);
}

} // namespace lecture
