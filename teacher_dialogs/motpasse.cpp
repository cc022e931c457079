/*
 * Builds the masked entry box. It records what was typed only when Ok or Enter calls valider, so
 * any other way of closing leaves m_valide false.
 */
#include "motpasse.h"

#include "core/etat.h"
#include "platform/bouton_plat.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using dialogues_prof::rgb;

motpasse::motpasse(QWidget *parent) : CadreDialogue(rgb(192, 192, 0), parent)
{
    core::Etat &e = core::etat();
    Label1 = new QLabel(this);
    QFont titre(QStringLiteral("Comic Sans MS"));
    titre.setBold(true);
    Label1->setFont(titre);
    Label1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    saisie_mp = new QLineEdit(this);
    QFont boite(QStringLiteral("MS Sans Serif"));
    boite.setBold(true);
    saisie_mp->setFont(boite);
    saisie_mp->setEchoMode(QLineEdit::Password);
    // The box accepts up to 32767 characters.
    saisie_mp->setMaxLength(32767);
    // Every typed character shows as "*".
    saisie_mp->setStyleSheet(QStringLiteral("QLineEdit { background-color: rgb(255, 255, 192);"
                                            " lineedit-password-character: 42; }"));
    Commande1 = new QPushButton(QStringLiteral("Ok"), this);
    Commande1->setAutoDefault(false);
    Commande1->setFont(QFont(QStringLiteral("Comic Sans MS")));
    plateforme::colorer_bouton(Commande1, rgb(255, 128, 0));

    m_echelle.ajouter(Label1, 120, 75, 4170, 360, 12);
    m_echelle.ajouter(saisie_mp, 285, 450, 3135, 450, 12);
    m_echelle.ajouter(Commande1, 3555, 450, 732, 450, 9.75);
    m_echelle.appliquer(this, 4590, 1365, e.facteur_echelle, core::TraitementPolice::police_conception);
    setFixedSize(size());

    Label1->setText(e.txt_mot_de_passe + QStringLiteral(" ?"));
    saisie_mp->setFocus();
    connect(Commande1, &QPushButton::clicked, this, &motpasse::valider);
    connect(saisie_mp, &QLineEdit::returnPressed, this, &motpasse::valider);
}

void motpasse::valider()
{
    // The text goes both to the member and to the shared state. m_valide is set before closing so
    // that texte_saisi returns the text.
    m_saisie = saisie_mp->text();
    m_valide = true;
    core::etat().mot_de_passe_saisi = m_saisie;
    fermer();
}
