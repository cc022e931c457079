/*
 * Runs the window where the pupil puts the spaces back into a sentence written without them. The
 * constructor lays out the text box, the correction view over it and the strip's buttons and
 * scores, then loads the text's sentences into the PhraseSansEspaces rules. Keys and left clicks
 * in the box become calls to the rules, and after each change the box is rewritten from the rules'
 * text and caret. corriger draws the pupil's words in their colours, then the right sentence, on
 * Image1 in front of the box, at the largest size that fits. cliquer_suivante hides that picture
 * and loads the next sentence.
 */
#include "wespaces.h"

#include "core/dialogues.h"
#include "core/echelle.h"
#include "core/etat.h"
#include "exercises/cadre/decoupage.h"
#include "exercises/cadre/dessin.h"
#include "exercises/reading/controles.h"
#include "platform/curseur.h"
#include "platform/fichiers_texte.h"
#include "platform/taille_qui_tient.h"

#include <QFontMetricsF>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <cmath>

namespace lecture {

namespace {
QPushButton *bouton(QWidget *parent, const QString &texte)
{
    auto *b = cadre::bouton_bande(parent, texte, vert_bouton);
    // Enter belongs to the text box (the correction), never to a button.
    b->setAutoDefault(false);
    // With no focus, a click on a button leaves the caret and the focus in the text box.
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

QStringList phrases_du_texte()
{
    core::Etat &e = core::etat();
    // The shown text is kept in the shared state before it is cut into sentences, so both always
    // refer to the same text.
    e.texte_courant = cadre::texte_affiche();
    return cadre::decouper_phrases(e.texte_courant, cadre::VariantePhrases::phrase_sans_espaces);
}
} // namespace

Wespaces::Wespaces(QWidget *parent) : cadre::FenetreExercice(7, 660, parent)
{
    core::Etat &e = core::etat();
    setObjectName(QStringLiteral("Wespaces"));

    auto *zone = new QWidget(this);
    remplir_milieu(zone);
    Texte1 = new QPlainTextEdit(zone);
    // Undo, the context menu, drops and input methods are turned off, so the text changes only
    // through the rules.
    Texte1->setUndoRedoEnabled(false);
    Texte1->setContextMenuPolicy(Qt::NoContextMenu);
    Texte1->setAcceptDrops(false);
    Texte1->setAttribute(Qt::WA_InputMethodEnabled, false);
    Texte1->setFrameShape(QFrame::Box);
    cadre::peindre(Texte1, Qt::white);
    apercevoir_touches(Texte1);
    // Mouse events on the box's viewport go through eventFilter below.
    Texte1->viewport()->installEventFilter(this);
    // Image1 has no parent of its own; vue_correction receives it as the content it shows.
    Image1 = new cadre::SurfaceTexte(nullptr);
    cadre::peindre(Image1, Qt::white);
    vue_correction = new cadre::ZoneTexte(zone, Image1);

    Commande1 = bouton(Picture1, e.txt_fin);
    correction = bouton(Picture1, e.txt_correction);
    Suivante = bouton(Picture1, e.txt_suivante);
    Etiquette2 = cadre::legende_bande(Picture1, e.txt_tu_as_trouve, Qt::AlignRight);
    affscore = cadre::compteur_bande(Picture1, QColor(0, 0, 255), Qt::AlignRight);
    Etiquette3 = cadre::legende_bande(Picture1, e.txt_mot_s_sur, Qt::AlignLeft);
    totscore = cadre::compteur_bande(Picture1, QColor(0, 0, 255), Qt::AlignRight);

    core::MiseEnEchelle m;
    m.ajouter(Texte1, 480, 456, 9075, 3975, 18);
    // Same rectangle as Texte1, so the correction covers the text exactly.
    m.ajouter(vue_correction, 480, 456, 9075, 3975, 0);
    m.ajouter(Commande1, 8475, 45, 1100, 372, 9.75);
    m.ajouter(correction, 6510, 45, 1275, 375, 9.75);
    // Suivante sits almost where correction does; only one of the two is shown at a time.
    m.ajouter(Suivante, 6675, 45, 1164, 372, 9.75);
    m.ajouter(Etiquette2, 795, 150, 2130, 375, 9);
    m.ajouter(affscore, 3030, 150, 495, 375, 9);
    m.ajouter(Etiquette3, 3600, 150, 1365, 375, 8.25);
    m.ajouter(totscore, 4995, 150, 495, 375, 9);
    m.appliquer(this, 9630, 7590, facteur(), core::TraitementPolice::police_interface);
    cadre::mettre_en_gras({affscore, totscore});
    QFont fi = Texte1->font();
    // The correction's starting size, 14 points times the factor, is the same size
    // dessiner_correction tries first.
    fi.setPointSizeF(14 * facteur());
    fi.setBold(false);
    Image1->police = fi;
    // The picture takes its box's size at once: what is drawn on it is
    // measured against its width before the window first shows.
    Image1->resize(vue_correction->size());
    colorer(fond_phrases);
    // The scores, Suivante and the correction stay hidden until the first correction.
    for (QWidget *w : {static_cast<QWidget *>(Suivante), static_cast<QWidget *>(Etiquette2),
                       static_cast<QWidget *>(affscore), static_cast<QWidget *>(Etiquette3),
                       static_cast<QWidget *>(totscore), static_cast<QWidget *>(vue_correction)})
        w->hide();

    connect(Commande1, &QPushButton::clicked, this, &Wespaces::terminer);
    connect(correction, &QPushButton::clicked, this, &Wespaces::corriger);
    connect(Suivante, &QPushButton::clicked, this, &Wespaces::cliquer_suivante);

    // The text box takes the focus once, half a second after the opening.
    Minuterie1 = minuterie(500, [this] {
        Texte1->setFocus();
        // Stopping itself on its first tick makes the timer fire once.
        Minuterie1->stop();
    });

    m_regles.charger(phrases_du_texte());
    // Without a usable sentence the window shows the message and neither fills the box nor starts
    // the timer.
    if (!m_regles.chercher_phrase()) {
        avec_dialogue([] { core::boite_message(QStringLiteral("Ce texte ne permet pas de faire cet execice!")); });
        return;
    }
    montrer_texte();
    Minuterie1->start();
}

void Wespaces::montrer_texte()
{
    // The whole text is replaced, then the caret is put back at the position the rules hold.
    Texte1->setPlainText(m_regles.texte());
    QTextCursor c = Texte1->textCursor();
    c.setPosition(m_regles.curseur());
    Texte1->setTextCursor(c);
}

bool Wespaces::touche(QObject *, QKeyEvent *ke)
{
    switch (ke->key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Home:
    case Qt::Key_End:
        // The caret moves as usual, without selecting.
        if (ke->modifiers() & Qt::ShiftModifier)
            return true;
        return false;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter is consumed even when editing is no longer possible.
        if (m_regles.edition_possible())
            corriger();
        return true;
    case Qt::Key_Space:
        // The rules act at the caret position and report whether the text changed; the box is
        // redrawn only if it did.
        if (m_regles.espace(Texte1->textCursor().position()))
            montrer_texte();
        return true;
    case Qt::Key_Backspace:
        if (m_regles.retour_arriere(Texte1->textCursor().position()))
            montrer_texte();
        return true;
    default:
        // Letters, Delete, pasting and every other key change nothing.
        return true;
    }
}

bool Wespaces::eventFilter(QObject *o, QEvent *e)
{
    if (Texte1 && o == Texte1->viewport()) {
        switch (e->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick: {
            auto *me = static_cast<QMouseEvent *>(e);
            // Any button other than the left one gets the message and goes no further.
            if (me->button() != Qt::LeftButton) {
                avec_dialogue([] { core::boite_message(QStringLiteral("Utilisez le bouton de gauche svp!")); });
                return true;
            }
            // The caret goes where the pupil clicked; no selection is made.
            Texte1->setTextCursor(Texte1->cursorForPosition(me->position().toPoint()));
            Texte1->setFocus();
            return true;
        }
        case QEvent::MouseMove:
            // Consuming moves prevents selection by dragging.
            return true;
        case QEvent::MouseButtonRelease: {
            auto *me = static_cast<QMouseEvent *>(e);
            // The click rule runs on release, at the caret set by the press.
            if (me->button() == Qt::LeftButton && m_regles.clic(Texte1->textCursor().position()))
                montrer_texte();
            return true;
        }
        case QEvent::Drop:
        case QEvent::DragEnter:
        case QEvent::DragMove:
            // Drags and drops are consumed, so no text can be dropped in.
            return true;
        default:
            break;
        }
    }
    // Every other object and event goes to the base window.
    return cadre::FenetreExercice::eventFilter(o, e);
}

void Wespaces::corriger()
{
    // Once editing is over, a second correction does nothing.
    if (!m_regles.edition_possible())
        return;
    for (QWidget *w : {Etiquette2, affscore, Etiquette3, totscore})
        w->show();
    // The wait cursor covers both the correction and the size search, which can draw the picture
    // several times.
    plateforme::curseur_attente(true);
    m_regles.corriger();
    dessiner_correction();
    plateforme::curseur_attente(false);
    // Total: the words of the right sentence; found: the count the rules report.
    totscore->setText(plateforme::nombre_pour_gens(qint64(m_regles.mots_phrase().size())));
    affscore->setText(plateforme::nombre_pour_gens(qint64(m_regles.trouves())));
    Suivante->show();
    // Suivante takes the place of the correction button.
    correction->hide();
}

void Wespaces::dessiner_correction()
{
    // Written at 14 points times the factor, or, for a sentence too long for
    // its box, as much smaller as it needs, down to the smallest size of the
    // exercise texts; longer still, the box scrolls down to its end.
    const double f = facteur();
    const int largeur = vue_correction->width();
    const int hauteur = vue_correction->height();
    const auto en_lignes = [this](double taille, int l) { return mettre_correction_en_lignes(taille, l); };
    // Searches from 14 points times the factor down to the smallest size for the largest size
    // whose drawn height fits the box; each trial redraws Image1.
    const plateforme::TailleTrouvee t = plateforme::plus_grande_taille(
        14 * f, cadre::taille_texte_minimale * f, [&](double taille) { return en_lignes(taille, largeur) <= hauteur; });
    vue_correction->disposer({t.points}, largeur, hauteur, en_lignes);
    // The view always opens at the top of the correction.
    vue_correction->verticalScrollBar()->setValue(0);
    vue_correction->show();
    // Raised so the picture covers Texte1.
    vue_correction->raise();
}

int Wespaces::mettre_correction_en_lignes(double taille, int largeur)
{
    // Each trial size starts from an empty picture, so pieces from an earlier trial never remain.
    Image1->effacer();
    Image1->police.setPointSizeF(taille);
    const QFontMetricsF fm(Image1->police, Image1);
    const double limite = core::px(8000, facteur());
    const double droite = largeur;
    double x = 0, y = 0;
    // One line of words, ending once past 8000 twips, the final mark right
    // after the last word in its colour. Nothing goes past the box's right
    // edge: a word that would is carried to the next line, and a run longer
    // than the box's width breaks at the edge.
    auto ligne = [&](const QList<PhraseSansEspaces::MotCorrige> &mots) {
        const QString fin = m_regles.dernier_caractere();
        QColor couleur = Qt::black;
        for (int k = 0; k < mots.size(); ++k) {
            const bool dernier = k + 1 == mots.size();
            // The mark goes with the last word, never alone on a line.
            const QString t = QStringLiteral(" ") + mots[k].mot + (dernier ? fin : QString());
            couleur = cadre::couleur_palette(mots[k].couleur);
            // A word that does not fit goes to the next line, unless it is already at the start of
            // a line.
            if (x > 0 && x + fm.horizontalAdvance(t) > droite) {
                x = 0;
                y += fm.height();
            }
            // The run is split into pieces: the first fits the space left on the line, and each
            // later piece fits the full width.
            QStringList pieces = cadre::couper_course(t, fm, droite - x, droite);
            if (dernier && pieces.size() > 1 && pieces.last().size() <= fin.size()) {
                // The mark is never cut (".»" stays whole) and takes the
                // last letter of the run along.
                QString &avant = pieces[pieces.size() - 2];
                // With the mark ".»" and pieces " chat." and "»", two characters move: the pieces
                // become " cha" and "t.»". With " chat" and ".»", one moves: " cha" and "t.»".
                const qsizetype pris = qMin(avant.size(), fin.size() - pieces.last().size() + 1);
                pieces.last().prepend(avant.right(pris));
                avant.chop(pris);
            }
            for (int j = 0; j < pieces.size(); ++j) {
                if (j > 0) {
                    x = 0;
                    y += fm.height();
                }
                // The mark is drawn on its own, right after its word.
                const bool marque = dernier && j + 1 == pieces.size() && !fin.isEmpty();
                // The mark is cut off the last piece and drawn as a piece of its own, in the same
                // colour.
                const QString mot = marque ? pieces[j].chopped(qMin(fin.size(), pieces[j].size())) : pieces[j];
                if (!mot.isEmpty())
                    Image1->morceaux.append({mot, QPointF(x, y), couleur});
                x += fm.horizontalAdvance(mot);
                if (marque) {
                    Image1->morceaux.append({fin, QPointF(x, y), couleur});
                    x += fm.horizontalAdvance(fin);
                }
            }
            // After any word but the last, the line breaks once x is past the limit.
            if (!dernier && x > limite) {
                x = 0;
                y += fm.height();
            }
        }
        // With no words, only the mark is drawn, at the start of the line.
        if (mots.isEmpty())
            Image1->morceaux.append({fin, QPointF(x, y), couleur});
        // Each list ends its line, so the pupil's words and the right sentence never share a line.
        x = 0;
        y += fm.height();
    };
    ligne(m_regles.mots_eleve());
    QList<PhraseSansEspaces::MotCorrige> justes;
    for (const QString &m : m_regles.mots_phrase())
        justes.append({m, 2});
    ligne(justes);
    Image1->update();
    // y now lies below both lists; rounding up gives the whole height in pixels.
    return int(std::ceil(y));
}

void Wespaces::cliquer_suivante()
{
    vue_correction->hide();
    for (QWidget *w : {Etiquette2, affscore, Etiquette3, totscore})
        w->hide();
    correction->show();
    Suivante->hide();
    // The widgets are already back in their editing state when the message shows.
    if (!m_regles.suivante(phrases_du_texte())) {
        avec_dialogue([] { core::boite_message(QStringLiteral("Ce texte ne permet pas de faire cet exercice!")); });
        return;
    }
    montrer_texte();
    Texte1->setFocus();
}

void Wespaces::terminer()
{
    // If the base end step returns false, the window stays open and the text box gets the focus
    // back.
    if (FenetreExercice::terminer(m_regles.regle_fin()))
        return;
    Texte1->setFocus();
}

void ouvrir_wespaces() { cadre::montrer_exercice(new Wespaces); }

} // namespace lecture
