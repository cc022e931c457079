/*
 * Runs the speed reading exercise: the text on show in a protected box, with a question label in
 * the top band; the pupil clicks in the text on the word asked for. The constructor shows the text
 * disabled and asks the LectureRapide rules to load, which sets m_utilisable. Command1 calls
 * commencer, which starts the rules, the one-second timer and the first question. eventFilter
 * catches left presses on the box's viewport and passes the displayed character position to
 * appuyer, which maps it back to the text, has the rules judge it and shows the next question
 * until the rules report completion. Commande1 ends the run through terminer_run, which adds a
 * covering step to the rules' end rule.
 */
#include "wvitesse.h"
#include "platform/typographie.h"

#include "core/dialogues.h"
#include "core/echelle.h"
#include "core/etat.h"
#include "exercises/cadre/dessin.h"
#include "exercises/reading/controles.h"
#include "platform/bouton_plat.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

namespace lecture {

namespace {

// The text holds no word of three letters or more: nothing can be asked.
void signaler_aucun_mot()
{
    // The message carries the danger picture.
    core::afficher_message(QStringLiteral("Ce texte ne contient aucun mot d'au moins trois lettres!"),
                           core::ImageMessage::danger);
}

} // namespace


Wvitesse::Wvitesse(QWidget *parent) : cadre::FenetreExercice(8, 660, parent)
{
    core::Etat &e = core::etat();
    setObjectName(QStringLiteral("Wvitesse"));
    // Mouse tracking here and on the viewport brings moves to eventFilter, which swallows them.
    setMouseTracking(true);

    Texte1 = new cadre::BoiteTexte(this);
    Texte1->setFrameShape(QFrame::NoFrame);
    // White also while disabled, before the start.
    QPalette pt = Texte1->palette();
    // Base is the ground of the text area.
    pt.setColor(QPalette::Base, Qt::white);
    Texte1->setPalette(pt);
    proteger_texte(Texte1);
    // Installed after the protection: this window's filter sees a press first.
    Texte1->viewport()->installEventFilter(this);
    Texte1->viewport()->setMouseTracking(true);
    Texte1->viewport()->setCursor(Qt::ArrowCursor);
    apercevoir_touches(Texte1);
    remplir_milieu(Texte1);

    Command1 = new QPushButton(e.txt_commencer, Picture1);
    Commande1 = new QPushButton(e.txt_fin, Picture1);
    // Both buttons get the same colour, and apercevoir_touches is applied to them as to the text
    // box.
    for (QPushButton *b : {Command1, Commande1}) {
        plateforme::colorer_bouton(b, QColor(217, 239, 34));
        apercevoir_touches(b);
    }
    quest = new QLabel(Picture1);
    quest->setFrameShape(QFrame::Box);
    quest->setTextFormat(Qt::PlainText);
    cadre::peindre(quest, QColor(255, 255, 128));
    score = compteur(Picture1, cadre::couleur_palette(14), QColor(0, 0, 255), false);
    duree = compteur(Picture1, cadre::couleur_palette(14), QColor(0, 0, 255), false);
    Etiquette1 = cadre::legende_bande(Picture1, e.txt_reponses_justes);
    Etiquette3 = cadre::legende_bande(Picture1, e.txt_temps);
    Etiquette2 = new QLabel(e.txt_s, Picture1);
    selection = new QLabel(this);
    selection->setTextFormat(Qt::PlainText);
    selection->hide();
    Minuterie1 = minuterie(1000, [this] { tic(); });

    core::MiseEnEchelle m;
    m.ajouter(Command1, 5550, 45, 1455, 375, 9.75);
    m.ajouter(Commande1, 8475, 45, 1100, 375, 9.75);
    m.ajouter(quest, 4710, 45, 1200, 375, 12);
    m.ajouter(score, 1380, 0, 600, 285, 9);
    m.ajouter(Etiquette1, 0, 60, 1350, 225, 8.25);
    m.ajouter(duree, 1380, 285, 600, 285, 9);
    m.ajouter(Etiquette3, 690, 315, 660, 225, 8.25);
    m.ajouter(Etiquette2, 2040, 315, 300, 225, 8.25);
    m.appliquer(this, 9630, 7590, facteur(), core::TraitementPolice::police_interface);
    cadre::mettre_en_gras({quest, score, duree});

    m_texte = cadre::texte_affiche();
    QFont ft = Texte1->font();
    // The text's size is worked out from e.texte_courant and scaled by facteur().
    ft.setPointSizeF(cadre::taille_texte_exercice(e.texte_courant, facteur()));
    if (!e.police_ecran.isEmpty())
        ft.setFamily(e.police_ecran);
    Texte1->setFont(ft);
    cadre::montrer_texte_de_boite(Texte1, m_texte);
    // The box stays disabled until commencer, so it takes no click before the start.
    Texte1->setEnabled(false);

    // m_utilisable keeps the loading result for ouvrir_wvitesse.
    m_utilisable = m_regles.charger();
    score->setText(QStringLiteral("0"));
    duree->setText(QStringLiteral("0"));
    quest->hide();
    Command1->show();
    connect(Command1, &QPushButton::clicked, this, &Wvitesse::commencer);
    connect(Commande1, &QPushButton::clicked, this, &Wvitesse::terminer_run);
    Command1->setFocus();
}

void Wvitesse::montrer_question(const QString &texte)
{
    quest->setText(texte);
    quest->adjustSize();
}

void Wvitesse::commencer()
{
    // Once the rules have started, another click on the start button does nothing.
    if (m_regles.demarre())
        return;
    // If the rules cannot start, a message is shown and the window stays in its waiting state.
    if (!m_regles.commencer()) {
        avec_dialogue([] { signaler_aucun_mot(); });
        return;
    }
    Minuterie1->start();
    quest->show();
    Texte1->setEnabled(true);
    Command1->hide();
    montrer_question(m_regles.question());
    Texte1->setFocus();
}

void Wvitesse::appuyer(int position_affichee)
{
    // The word joiners the box shows after some dashes are no characters
    // of the text.
    const int p = LectureRapide::position_modele(
        m_texte, int(plateforme::place_sans_liants(Texte1->toPlainText(), position_affichee)));
    // The selection label receives the text's window around the press, although it stays hidden.
    selection->setText(LectureRapide::fenetre_appui(m_texte, p));
    const LectureRapide::Appui a = m_regles.appuyer(m_texte, p);
    QTextCursor c = Texte1->textCursor();
    c.setPosition(0);
    // The caret returns to 0 after every press, so nothing stays marked where the pupil clicked.
    Texte1->setTextCursor(c);
    // An ignored press changes neither the score nor the question.
    if (a == LectureRapide::Appui::ignore)
        return;
    // The score is read from the shared state, which the rules update on a right answer.
    score->setText(QString::number(core::etat().reponses_justes));
    // Once complete, the timer and the question stop, and only the end button remains.
    if (m_regles.complet()) {
        Minuterie1->stop();
        quest->hide();
        return;
    }
    montrer_question(QStringLiteral("    "));
    montrer_question(m_regles.question());
}

void Wvitesse::tic()
{
    if (m_regles.tic()) {
        // Too long: the run is dropped without a word.
        fermer_sans_resultat();
        return;
    }
    // The seconds shown come from the rules' own count.
    duree->setText(QString::number(m_regles.secondes_ecoulees()));
}

void Wvitesse::terminer_run()
{
    // The rules' end rule is copied, and a cover step is added to it before ending.
    cadre::RegleFin regle = m_regles.regle_fin();
    regle.couvrir = [this] {
        // The text vanishes on its white ground while the tutor speaks.
        QPalette p = Texte1->palette();
        p.setColor(QPalette::Text, Qt::white);
        Texte1->setPalette(p);
        // repaint paints at once instead of waiting for the event loop, so the text is hidden
        // before terminer goes on.
        repaint();
    };
    terminer(regle);
}

bool Wvitesse::eventFilter(QObject *o, QEvent *e)
{
    if (Texte1 && o == Texte1->viewport()) {
        switch (e->type()) {
        case QEvent::MouseButtonPress: {
            auto *me = static_cast<QMouseEvent *>(e);
            if (me->button() != Qt::LeftButton)
                break; // the protection answers "Texte protégé!"
            // The press position is turned into a character position of the displayed text through
            // the box's cursor.
            appuyer(Texte1->cursorForPosition(me->position().toPoint()).position());
            // Returning true keeps the box from moving its caret or starting a selection.
            return true;
        }
        case QEvent::MouseButtonRelease:
        case QEvent::MouseMove:
            // No selection ever stays visible.
            return true;
        case QEvent::MouseButtonDblClick:
            // A double click shows the reminder only while fewer than 10 answers are right, but it
            // is always swallowed.
            if (core::etat().reponses_justes < 10)
                avec_dialogue([this] {
                    core::afficher_message(core::etat().txt_il_faut_faire_un_clic, core::ImageMessage::aucune,
                                           true);
                });
            return true;
        default:
            break;
        }
    }
    return cadre::FenetreExercice::eventFilter(o, e);
}

void ouvrir_wvitesse()
{
    auto *w = new Wvitesse;
    // An unusable window is deleted before it is shown, the message is given, and the main window
    // is given back.
    if (!w->utilisable()) {
        delete w;
        signaler_aucun_mot();
        cadre::rendre_fenetre_principale(false);
        return;
    }
    cadre::montrer_exercice(w);
}

} // namespace lecture
