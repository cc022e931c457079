/*
 * Builds the incomplete sentence exercise: a boxed question, eight clickable proposals in two
 * columns of four, and a top band with the tries and sentences counters, the right and wrong
 * pictures and the next and end buttons. The PhraseIncomplete rules object holds the game state.
 * The constructor loads the sentences cut from the text on show and asks the rules for a question.
 * montrer_question copies the rules' question and captions into the widgets, and
 * disposer_propositions lays them out. A click goes through cliquer to the rules, whose verdict
 * picks the colours and pictures, and cliquer_suivante moves on to the next question.
 */
#include "wph_incompl.h"

#include "core/dialogues.h"
#include "core/echelle.h"
#include "core/etat.h"
#include "exercises/cadre/decoupage.h"
#include "exercises/cadre/dessin.h"
#include "exercises/reading/controles.h"
#include "exercises/reading/images_lecture.h"
#include "platform/curseur.h"

#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace lecture {

namespace {
// Tops of the four rows of proposals, twips.
const double hauts_propositions[4] = {3675, 4155, 4635, 5115};

// A column of proposals at `gauche` (pixels) and the rows' tops, each sized
// to its word and never wider than `largeur_max` pixels: one whose word
// wraps is taller, and those below it step down to stay 60 twips under it.
void empiler_colonne(const QList<cadre::ImageCliquable *> &colonne, int gauche, int largeur_max, double f)
{
    // bas holds the bottom of the previous proposal plus the 60-twip gap; starting at 0 lets the
    // first row keep its design top.
    int bas = 0;
    for (int r = 0; r < colonne.size(); ++r) {
        cadre::ImageCliquable *l = colonne[r];
        // The width is fitted before the height is read below, since a wrapped caption makes the
        // label taller.
        l->ajuster(largeur_max);
        // Example in pixels: if row 0 ends at 300 and the gap is 10, bas is 310, so a row 1 whose
        // design top is 290 moves down to 310.
        const int y = qMax(core::px(hauts_propositions[r], f), bas);
        l->move(gauche, y);
        bas = y + l->height() + core::px(60, f);
    }
}
} // namespace

Wph_incompl::Wph_incompl(QWidget *parent) : cadre::FenetreExercice(6, 660, parent)
{
    core::Etat &e = core::etat();
    setObjectName(QStringLiteral("Wph_incompl"));

    auto *zone = new QWidget(this);
    remplir_milieu(zone);
    question = new plateforme::EtiquetteCoupee(zone);
    question->setTextFormat(Qt::PlainText);
    question->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    question->setFrameShape(QFrame::Box);
    question->setMargin(4);
    cadre::peindre(question, Qt::white);
    // Each of the eight proposals captures its index in the click lambda, so cliquer knows which
    // one was hit; all start hidden until montrer_question decides.
    for (int i = 0; i < 8; ++i) {
        auto *r = new cadre::ImageCliquable(zone);
        r->setTextFormat(Qt::PlainText);
        r->setFrameShape(QFrame::Box);
        r->setCursor(Qt::PointingHandCursor);
        cadre::peindre(r, cadre::couleur_palette(15));
        r->hide();
        connect(r, &cadre::ImageCliquable::clic, this, [this, i] { cliquer(i); });
        rep << r;
    }
    Finphincompl = cadre::bouton_bande(Picture1, e.txt_fin, vert_bouton);
    suivante = cadre::bouton_bande(Picture1, e.txt_suivante, vert_bouton);
    Etiquette2 = cadre::legende_bande(Picture1, e.txt_nombre_d_essais);
    score = cadre::compteur_bande(Picture1);
    Etiquette3 = cadre::legende_bande(Picture1, e.txt_nombre_de_phrase_rangees);
    nbrph = cadre::compteur_bande(Picture1);
    just = new QLabel(Picture1);
    faux = new QLabel(Picture1);

    core::MiseEnEchelle m;
    m.ajouter(question, 240, 240, 9015, 3165, 14);
    for (int i = 0; i < 8; ++i)
        m.ajouter(rep[i], i < 4 ? 240 : 2640, hauts_propositions[i % 4], 2300, 420, 12);
    m.ajouter(Etiquette2, 120, 150, 1700, 300, 9);
    m.ajouter(score, 1880, 135, 495, 330, 9);
    m.ajouter(Etiquette3, 2400, 150, 2300, 300, 9);
    m.ajouter(nbrph, 4760, 135, 495, 330, 9);
    m.ajouter(just, 5450, 30, 660, 600, 0);
    m.ajouter(faux, 5450, 30, 660, 600, 0);
    m.ajouter(suivante, 6675, 135, 1164, 372, 9.75);
    m.ajouter(Finphincompl, 8100, 135, 1100, 372, 9.75);
    m.appliquer(this, 9510, 7590, facteur(), core::TraitementPolice::police_interface);
    cadre::mettre_en_gras({score, nbrph});
    // The pictures are drawn after appliquer, so they take the scaled sizes of their labels.
    just->setPixmap(image_juste(just->width(), just->height()));
    faux->setPixmap(image_faux(faux->width(), faux->height()));
    just->hide();
    faux->hide();
    suivante->hide();
    score->setText(QStringLiteral("0"));
    colorer(fond_phrases);

    // Without a suitable sentence, every second asks whether to quit, and
    // asks again only once the previous question was answered NON.
    Minuterie1 = minuterie(1000, [this] { terminer(); });

    connect(Finphincompl, &QPushButton::clicked, this, &Wph_incompl::terminer);
    connect(suivante, &QPushButton::clicked, this, &Wph_incompl::cliquer_suivante);

    // The text on show becomes the current text before it is cut into sentences of the incomplete
    // variant.
    e.texte_courant = cadre::texte_affiche();
    m_regles.charger(cadre::decouper_phrases(e.texte_courant, cadre::VariantePhrases::phrase_incomplete));
    // On failure the constructor returns before any question is shown, so every proposal stays
    // hidden.
    if (!m_regles.preparer_question()) {
        texte_incompatible();
        return;
    }
    montrer_question();
}

void Wph_incompl::texte_incompatible()
{
    avec_dialogue([] { core::boite_message(QStringLiteral("Ce texte ne permet pas de faire cet exercice!")); });
    // The timer starts only here, so it runs only when no question could be prepared.
    Minuterie1->start();
}

void Wph_incompl::montrer_question()
{
    question->setText(m_regles.question());
    for (int i = 0; i < rep.size(); ++i) {
        // A proposal shows only when its index is within both the rules' last index and their
        // number of proposals; with four proposals, rep[4] to rep[7] stay hidden.
        const bool montre = i <= m_regles.dernier_indice_proposition() && i < m_regles.nombre_propositions();
        rep[i]->setText(m_regles.legende(i));
        // Every proposal is repainted in its neutral colour, which clears the colours left by the
        // previous question's clicks.
        cadre::peindre(rep[i], cadre::couleur_palette(15));
        rep[i]->setVisible(montre);
    }
    // The layout comes after the captions, because each proposal is sized to its word.
    disposer_propositions();
}

void Wph_incompl::disposer_propositions()
{
    // Each proposal is sized to its word, within its column: the first
    // column ends where the second begins, the second at the screen's edge.
    const double f = facteur();
    // The left column spans 240 to 2540 twips, leaving 100 twips before the right column begins at
    // 2640.
    empiler_colonne(rep.mid(0, 4), core::px(240, f), core::px(2540 - 240, f), f);
    // The right column runs from 2640 twips to 240 twips short of the visible width.
    empiler_colonne(rep.mid(4, 4), core::px(2640, f), largeur_visible() - core::px(240 + 2640, f), f);
}

void Wph_incompl::cliquer(int i)
{
    // Clicks do nothing while a dialog is open or while the end is under way.
    if (dialogue_ouvert() || fin_en_cours())
        return;
    switch (m_regles.cliquer(i)) {
    case PhraseIncomplete::Clic::ignore:
        return;
    case PhraseIncomplete::Clic::faux:
        faux->show();
        faux->raise();
        // A wrong proposal keeps its colour until the next question, and the wrong picture stays
        // shown.
        cadre::peindre(rep[i], cadre::couleur_palette(12));
        break;
    case PhraseIncomplete::Clic::juste:
        // A right answer replaces the question with the whole sentence.
        question->setText(m_regles.phrase_complete());
        // Over the wrong picture of the earlier clicks, which stays shown.
        just->show();
        just->raise();
        cadre::peindre(rep[i], cadre::couleur_palette(10));
        // The sentence count is taken from the rules after they have counted this question.
        nbrph->setText(QString::number(m_regles.nombre_questions()));
        suivante->show();
        break;
    }
    // Both a wrong and a right click update the tries; an ignored click returned before reaching
    // this line.
    score->setText(QString::number(m_regles.nombre_essais()));
}

void Wph_incompl::cliquer_suivante()
{
    for (QLabel *r : rep)
        r->hide();
    // The rules advance first, but the button and pictures are hidden whether or not a next
    // question exists.
    const bool ok = m_regles.suivante();
    suivante->hide();
    just->hide();
    faux->hide();
    if (!ok) {
        texte_incompatible();
        return;
    }
    montrer_question();
}

// The end rule comes from the rules object, so how the exercise ends is decided there.
void Wph_incompl::terminer() { FenetreExercice::terminer(m_regles.regle_fin()); }

void ouvrir_wph_incompl() { cadre::montrer_exercice(new Wph_incompl); }

} // namespace lecture
