/*
 * Runs the three-stage password change. ChangementMotDePasse holds the stage and decides each OK,
 * while mp builds the boxes and shows the next stage's label, box and button only when an OK
 * returns etape_suivante. The current password is checked by comparing its code with
 * code_professeur. The new one must reach LONGUEUR_MIN, match its second entry and be written to
 * pw.dat before code_professeur takes it. Each refusal leaves the stage where it was.
 */
#include "mp.h"
#include "dialogues_fenetres.h"

#include "core/dialogues.h"
#include "core/echelle.h"
#include "core/etat.h"
#include "core/reglages.h"
#include "platform/bouton_plat.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

// Length is counted in QString units: "abcd" passes with 4, while "abc" shows the message and
// fails.
bool ChangementMotDePasse::assez_long(const QString &texte) const
{
    if (texte.size() >= LONGUEUR_MIN)
        return true;
    core::boite_message(QStringLiteral("mot trop court!"));
    return false;
}

ChangementMotDePasse::Issue ChangementMotDePasse::ok_actuel(const QString &texte1)
{
    core::Etat &e = core::etat();
    if (core::coder_mot_de_passe(texte1) != e.code_professeur) {
        core::afficher_message(e.txt_mot_de_passe_incorrect, core::ImageMessage::danger);
        return Issue::refuse_actuel;
    }
    // Only the first stage moves on; a later OK of the current password while in nouveau or
    // confirmation keeps the stage already reached.
    if (m_etape == Etape::actuel)
        m_etape = Etape::nouveau;
    return Issue::etape_suivante;
}

ChangementMotDePasse::Issue ChangementMotDePasse::ok_nouveau(const QString &texte2)
{
    // Ignored before the current password is accepted. From confirmation, a new OK on this stage
    // is checked again and leaves the stage at confirmation.
    if (m_etape == Etape::actuel)
        return Issue::ignore;
    if (!assez_long(texte2))
        return Issue::trop_court;
    m_etape = Etape::confirmation;
    return Issue::etape_suivante;
}

ChangementMotDePasse::Issue ChangementMotDePasse::ok_confirmation(const QString &texte2, const QString &texte3)
{
    core::Etat &e = core::etat();
    if (m_etape != Etape::confirmation)
        return Issue::ignore;
    // The comparison is exact, so case and blanks count.
    if (texte2 != texte3) {
        core::afficher_message(e.txt_erreur_de_saisie);
        return Issue::erreur_saisie;
    }
    // The first entry may have been shortened since its OK: the rule holds here too.
    if (!assez_long(texte3))
        return Issue::trop_court;
    const int32_t code = core::coder_mot_de_passe(texte3);
    // pw.dat is written before the state, so on failure code_professeur keeps the old code that
    // the file also still holds.
    if (!core::ecrire_valeur_nombre(QStringLiteral("pw.dat"), code)) {
        core::boite_message(QStringLiteral("Le nouveau mot de passe n'a pas pu être enregistré dans pw.dat "
                                           "(dossier du programme protégé en écriture ou plein ?) : "
                                           "l'ancien mot de passe reste valable."));
        return Issue::echec_ecriture;
    }
    e.code_professeur = code;
    return Issue::enregistre;
}

namespace {
// The background and button colours of this window.
const QColor FOND(217, 239, 34);
const QColor BOUTON(154, 216, 43);
} // namespace

mp::mp(QWidget *parent) : plateforme::PetitDialogue(plateforme::PetitDialogue::Cadre::titre, parent)
{
    const core::Etat &e = core::etat();
    setObjectName(QStringLiteral("mp"));
    // A caption, no control box.
    setModal(true);
    QFont f(QStringLiteral("MS Sans Serif"));
    f.setPointSizeF(8.25);
    f.setBold(true);
    setFont(f);

    // Each helper builds one control with its object name and its design geometry converted by
    // core::px; every box is masked and limited to LONGUEUR_MAX characters.
    auto libelle = [this](const char *nom, const QString &texte, int l, int t, int w, int h) {
        auto *lab = new QLabel(texte, this);
        lab->setObjectName(QLatin1String(nom));
        lab->setGeometry(core::px(l), core::px(t), core::px(w), core::px(h));
        return lab;
    };
    auto boite = [this](const char *nom, int l, int t, int w, int h) {
        auto *b = new QLineEdit(this);
        b->setObjectName(QLatin1String(nom));
        b->setEchoMode(QLineEdit::Password);
        b->setMaxLength(ChangementMotDePasse::LONGUEUR_MAX);
        b->setStyleSheet(QStringLiteral("QLineEdit { background-color: rgb(255, 255, 128);"
                                        " lineedit-password-character: 42; }"));
        b->setGeometry(core::px(l), core::px(t), core::px(w), core::px(h));
        return b;
    };
    auto bouton = [this](const char *nom, const QString &texte, int l, int t, int w, int h) {
        auto *b = new QPushButton(texte, this);
        b->setObjectName(QLatin1String(nom));
        b->setAutoDefault(false);
        plateforme::colorer_bouton(b, BOUTON);
        b->setGeometry(core::px(l), core::px(t), core::px(w), core::px(h));
        return b;
    };

    // Design size and font: this window is not scaled.
    Label1 = libelle("Label1", e.txt_mot_de_passe_actuel, 105, 90, 2625, 420);
    Text1 = boite("Text1", 315, 495, 2340, 435);
    Command2 = bouton("Command2", QStringLiteral("OK"), 2835, 480, 885, 450);
    Command4 = bouton("Command4", e.txt_annuler, 2835, 1065, 885, 450);
    Label2 = libelle("Label2", e.txt_nouveau_mot_de_passe, 105, 1725, 2655, 360);
    Text2 = boite("Text2", 315, 2235, 2325, 450);
    Command3 = bouton("Command3", QStringLiteral("OK"), 2835, 2220, 885, 465);
    Label3 = libelle("Label3", e.txt_2_eme_saisie, 105, 2925, 2700, 345);
    Text3 = boite("Text3", 300, 3375, 2340, 435);
    Command1 = bouton("Command1", QStringLiteral("OK"), 2835, 3345, 885, 480);
    setFixedSize(core::px(3915), core::px(4275));
    core::centrer_fenetre(this);

    setWindowTitle(e.txt_saisie_d_un_nouveau_mot_de_passe);
    dialogues_prof::colorer_fond(this, FOND);

    // Stages two and three start hidden, and each accepted OK reveals the next one.
    for (QWidget *w : {static_cast<QWidget *>(Label2), static_cast<QWidget *>(Text2),
                       static_cast<QWidget *>(Command3), static_cast<QWidget *>(Label3),
                       static_cast<QWidget *>(Text3), static_cast<QWidget *>(Command1)})
        w->hide();
    Text1->setFocus();

    connect(Command2, &QPushButton::clicked, this, &mp::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &mp::Command3_Click);
    connect(Command1, &QPushButton::clicked, this, &mp::Command1_Click);
    connect(Command4, &QPushButton::clicked, this, &mp::Command4_Click);
}

void mp::Command2_Click()
{
    if (m_etapes.ok_actuel(Text1->text()) != ChangementMotDePasse::Issue::etape_suivante)
        return;
    Label2->show();
    Text2->show();
    Command3->show();
    Text2->setFocus();
}

void mp::Command3_Click()
{
    if (m_etapes.ok_nouveau(Text2->text()) != ChangementMotDePasse::Issue::etape_suivante)
        return;
    Label3->show();
    Text3->show();
    Command1->show();
    Text3->setFocus();
}

void mp::Command1_Click()
{
    // The window closes with Accepted only when the new code is stored; any other issue keeps it
    // open for another try.
    if (m_etapes.ok_confirmation(Text2->text(), Text3->text()) == ChangementMotDePasse::Issue::enregistre)
        fermer(QDialog::Accepted);
}

// Annuler closes with Rejected at any stage, writing nothing.
void mp::Command4_Click() { fermer(QDialog::Rejected); }
