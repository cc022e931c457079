/*
 * Builds the modal text picker: a yellow list of the readable "*.txt" files of the folder given by
 * dossier_bibliotheque, sorted by name ignoring case, above an "Annuler" button, placed beside the
 * main window. A click on an entry, or a selection moved with the keys, goes through choisir,
 * which stores a non-empty name in core::etat().texte_choisi and closes with Accepted; the button
 * closes with Rejected. The event filter keeps m_clavier, which tells a key-driven row change from
 * one that follows a mouse press or a change of focus.
 */
#include "bibliotheque.h"

#include "core/etat.h"
#include "core/fichier_groupe.h"

#include <QDir>
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>

QString dossier_bibliotheque()
{
    const core::Etat &e = core::etat();
    // Only the value 1 selects the group folder: the base name of groupe_courant and a '/' are
    // appended to the program folder. Any other value lists the program folder itself.
    if (e.bibliotheque_groupe == 1)
        return e.dossier_programme + core::base_groupe(e.groupe_courant) + QLatin1Char('/');
    return e.dossier_programme;
}

bibliotheque::bibliotheque(QWidget *principale) : plateforme::PetitDialogue(Cadre::bord_sans_titre, principale)
{
    const core::Etat &e = core::etat();
    const double s = e.facteur_echelle;
    setObjectName(QStringLiteral("bibliotheque"));
    setModal(true);

    File1 = new QListWidget(this);
    File1->setObjectName(QStringLiteral("File1"));
    QPalette p = File1->palette();
    p.setColor(QPalette::Base, QColor(255, 255, 0));
    File1->setPalette(p);
    m_echelle.ajouter(File1, 15, 15, 4230, 2730, 12);
    Command1 = new QPushButton(this);
    Command1->setObjectName(QStringLiteral("Command1"));
    m_echelle.ajouter(Command1, 30, 2820, 4125, 285, 8.25);

    // 1. Scaling, then the list's height once more.
    m_echelle.appliquer(this, 4290, 3165, s, core::TraitementPolice::police_interface);
    // The list is set back to its design height of 2730 twips at factor s, whatever height
    // appliquer left it at.
    File1->resize(File1->width(), core::px(2730, s));
    setFixedSize(size());
    // 2. Beside the main window's top-left corner, not centred.
    if (principale)
        move(principale->x() + core::px(700, s), principale->y() + core::px(700, s));
    // 3. The folder's texts; a folder that is gone gives an empty list.
    m_dossier = dossier_bibliotheque();
    QDir d(m_dossier);
    const QStringList noms =
        d.entryList({QStringLiteral("*.txt")}, QDir::Files | QDir::Readable, QDir::Name | QDir::IgnoreCase);
    File1->addItems(noms);
    // Nothing is current at first, so no entry counts as picked until the user clicks an entry or
    // moves the selection with the keys.
    File1->setCurrentRow(-1);
    // 4.
    Command1->setText(e.txt_annuler);

    connect(File1, &QListWidget::itemClicked, this, [this](QListWidgetItem *it) { choisir(File1->row(it)); });
    // A click also changes the current row, but its mouse press has already cleared m_clavier, so
    // only itemClicked picks the entry and choisir is not run twice.
    connect(File1, &QListWidget::currentRowChanged, this, [this](int ligne) {
        // Moving the selection with the keys picks at once, as a click does.
        if (m_clavier && ligne >= 0)
            choisir(ligne);
    });
    // Both the list and its viewport are watched, because key presses reach the list while mouse
    // presses reach the viewport.
    File1->installEventFilter(this);
    File1->viewport()->installEventFilter(this);
    connect(Command1, &QPushButton::clicked, this, &bibliotheque::annuler);
}

QStringList bibliotheque::fichiers() const
{
    QStringList l;
    for (int i = 0; i < File1->count(); ++i)
        l << File1->item(i)->text();
    return l;
}

bool bibliotheque::eventFilter(QObject *o, QEvent *e)
{
    // Only a key pressed on the list sets the flag; any mouse press or focus change seen by the
    // filter clears it again.
    if (e->type() == QEvent::KeyPress && o == File1)
        m_clavier = true;
    else if (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::FocusIn)
        m_clavier = false;
    return plateforme::PetitDialogue::eventFilter(o, e);
}

void bibliotheque::choisir(int ligne)
{
    // Rejects -1 (no current row), rows past the end and empty names, so texte_choisi keeps the
    // caller's value and the window stays open.
    if (ligne < 0 || ligne >= File1->count() || File1->item(ligne)->text().isEmpty())
        return;
    core::etat().texte_choisi = File1->item(ligne)->text();
    fermer(QDialog::Accepted);
}

void bibliotheque::annuler() { fermer(QDialog::Rejected); }
