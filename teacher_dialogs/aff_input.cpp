#include "aff_input.h"

#include "core/etat.h"
#include "platform/bouton_plat.h"
#include "platform/etiquette_coupee.h"

#include <QLabel>
#include <QPushButton>

using dialogues_prof::rgb;

aff_input::aff_input(QWidget *parent) : CadreDialogue(rgb(255, 233, 10), parent)
{
    core::Etat &e = core::etat();
    // Its message wraps with its punctuation kept with its word.
    Label1 = new plateforme::EtiquetteCoupee(this);
    Label1->setFont(QFont(QStringLiteral("Comic Sans MS")));
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Image1 = dialogues_prof::image(this, QStringLiteral("question_bulle.png"));
    bouton_oui = new QPushButton(this);
    bouton_non = new QPushButton(this);
    for (QPushButton *b : {bouton_oui, bouton_non}) {
        b->setAutoDefault(false);
        b->setFont(QFont(QStringLiteral("Arial")));
    }
    plateforme::colorer_bouton(bouton_oui, rgb(255, 0, 0));
    plateforme::colorer_bouton(bouton_non, rgb(0, 255, 0));

    const double f = m_facteur;
    m_echelle.ajouter(Label1, 120, 120, 3345, 1425, 15.75);
    m_echelle.ajouter(bouton_oui, 105, 1770, 1635, 570, 9.75);
    m_echelle.ajouter(bouton_non, 2980, 1770, 1635, 570, 9.75);
    m_echelle.appliquer(this, 4800, 2520, f, core::TraitementPolice::police_conception);
    setFixedSize(size());
    // The picture keeps 1200 x 1200 twips at any factor, 100 twips from the right edge.
    const int cote = core::px(1200);
    Image1->setGeometry(width() - core::px(1200 + 100), core::px(90, f), cote, cote);

    m_reponse = 0;
    e.reponse_oui_non = 0;
    bouton_oui->setText(e.txt_oui);
    bouton_non->setText(e.txt_non);

    bouton_oui->setFocus();
    connect(bouton_oui, &QPushButton::clicked, this, [this] { repondre(1); });
    connect(bouton_non, &QPushButton::clicked, this, [this] { repondre(0); });
}

void aff_input::disposer()
{
    // The window keeps its design size. Its question's box holds three
    // lines as designed; a pupil's name of 20 capitals before the save
    // question makes four: the box grows downwards as far as its lines go,
    // into the room left above the buttons.
    allonger_message(Label1, qMin(bouton_oui->y(), bouton_non->y()) - core::px(45, m_facteur));
}

void aff_input::couleurs_sauvegarde()
{
    plateforme::colorer_bouton(bouton_oui, rgb(0, 255, 0));
    plateforme::colorer_bouton(bouton_non, rgb(255, 0, 0));
}

void aff_input::repondre(int16_t r)
{
    m_reponse = r;
    core::etat().reponse_oui_non = r;
    hide();
    fermer(r ? QDialog::Accepted : QDialog::Rejected);
}
