/*
 * Builds a prompt with a wrapped message, a question picture, a one-line box and OK; OK copies the
 * typed text into the window and the program-wide saisie, then closes.
 */
#include "aff_saisie.h"

#include "core/etat.h"
#include "platform/bouton_plat.h"
#include "platform/etiquette_coupee.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using dialogues_prof::rgb;

aff_saisie::aff_saisie(QWidget *parent) : CadreDialogue(rgb(255, 233, 10), parent)
{
    core::Etat &e = core::etat();
    // Its message wraps with its punctuation kept with its word.
    Label1 = new plateforme::EtiquetteCoupee(this);
    Label1->setFont(QFont(QStringLiteral("Comic Sans MS")));
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Image1 = dialogues_prof::image(this, QStringLiteral("question_bulle.png"));
    Text1 = new QLineEdit(this);
    Text1->setFont(QFont(QStringLiteral("Comic Sans MS")));
    Text1->setMaxLength(32767);
    Command1 = new QPushButton(QStringLiteral("OK"), this);
    Command1->setAutoDefault(false);
    QFont gras(QStringLiteral("Comic Sans MS"));
    gras.setBold(true);
    Command1->setFont(gras);
    plateforme::colorer_bouton(Command1, rgb(217, 239, 34));

    const double f = e.facteur_echelle;
    m_echelle.ajouter(Label1, 105, 120, 3660, 465, 12);
    m_echelle.ajouter(Text1, 135, 930, 3315, 555, 12);
    m_echelle.ajouter(Command1, 3600, 1680, 825, 510, 8.25);
    m_echelle.appliquer(this, 4750, 2430, f, core::TraitementPolice::police_conception);
    setFixedSize(size());
    const int cote = core::px(1200);
    // The picture's side and its gap from the right edge go through core::px without the factor,
    // so its size stays fixed while the other controls scale; only its top follows f.
    Image1->setGeometry(width() - core::px(1200 + 100), core::px(75, f), cote, cote);
    // Lowered beneath its siblings, so the message and box stay on top where they overlap it.
    Image1->lower();

    // Cleared first, so the shared saisie holds nothing from an earlier prompt until OK copies the
    // new text.
    e.saisie.clear();
    Text1->setFocus();
    connect(Command1, &QPushButton::clicked, this, [this] {
        m_saisie = Text1->text();
        core::etat().saisie = m_saisie;
        fermer();
    });
}
