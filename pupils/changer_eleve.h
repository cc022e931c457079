#pragma once
// Choosing the current pupil of the current group: the pupil window of the
// menu, "changer_eleve" (after the teacher password), and the operation
// choisir_eleve that it shares with the toolbar's quick picker "eleves".
#include "core/echelle.h"
#include "core/etat.h"
#include "core/liste_textes.h"
#include "platform/etiquette_coupee.h"
#include "platform/petit_dialogue.h"

#include <QColor>
#include <QStringList>
#include <initializer_list>

class ListeTriee;
class QAbstractItemView;
class QLabel;
class QListWidget;
class QPushButton;

namespace eleves_groupes {

// Which gesture chose the name (they differ in what follows a refusal).
enum class VarianteChoix { ok, double_clic, choix_rapide };

enum class IssueChoix {
    choisi,      // the pupil is current, the flag held
    occupe,      // working on another machine (the busy message was shown)
    introuvable, // no longer in the group file (message shown, flag released)
    echec        // the group file could not be read (message shown, flag released)
};

// Claims the pupil's flag, loads the record, makes the pupil current and
// fills the results labels; the current text's readability is folded into
// the record's mean. Nothing changes but the message unless it succeeds.
IssueChoix choisir_eleve(const QString &nom, VarianteChoix variante);

// The readability fold of slot 15: the text's readability becomes the mean
// when the mean is 0, else Int((mean x count + readability) / (count + 1));
// the count grows by 1. Both stay within 16 bits.
void cumuler_lisibilite(core::FicheEleve &fiche, int16_t lisibilite);

// The 20-character names of the used records of the current group file, in
// file order. False (list empty, the failure shown) when the file cannot be
// read.
bool noms_du_groupe(core::ListeTextes &noms);
// Shows a pupil list window (changer_eleve, eleves) modally, filled with
// the names of the group file.
template <class Fenetre>
void afficher_liste_eleves()
{
    Fenetre fenetre;
    core::ListeTextes noms;
    noms_du_groupe(noms);
    fenetre.remplir(std::move(noms));
    fenetre.exec();
}

// Fills a list of pupils with NOMS, sorted (the list's signals held back
// meanwhile); nombre_eleves = their count.
void remplir_liste_eleves(ListeTriee *liste, core::ListeTextes noms);

// Message when the chosen pupil has left the group file meanwhile.
QString message_eleve_introuvable(const QString &nom);

// Entry of the table of windows: the pupil window, loaded for each use,
// filled from the current group file and shown modally.
void afficher_changer_eleve();

// Colours shared by the pupil and group windows.
inline const QColor jaune_fenetre(217, 239, 34);
inline const QColor vert_bouton(154, 216, 43);
void peindre_fond(QWidget *w, const QColor &c);

// Shows a window of this folder modally, loaded for this showing.
template <class Fenetre>
void afficher_fenetre()
{
    Fenetre fenetre;
    fenetre.exec();
}

// What the pupil and group windows with a caption share.
// Their scaling pass (design font, bold cleared) for a window LARGEUR x
// HAUTEUR twips, then the window fixed at that size and centred; LISTE, when
// given, is set to its design height once more after its font changed.
void mettre_a_l_echelle(QWidget *fenetre, core::MiseEnEchelle &m, double largeur, double hauteur,
                        QWidget *liste = nullptr);
// Their colours: green buttons on a yellow window; DEFAUT is the button
// that Enter presses.
void peindre_fenetre(QWidget *fenetre, std::initializer_list<QPushButton *> boutons, QPushButton *defaut);
// The boxed white label that shows the line chosen in the list.
void encadrer_choix(QLabel *choix);
// A list in black on white.
void liste_sur_blanc(QAbstractItemView *liste);
// The text of the line selected in a list; empty when none is.
QString ligne_choisie(const QListWidget *liste);

} // namespace eleves_groupes

class changer_eleve : public plateforme::PetitDialogue
{
    Q_OBJECT
public:
    // The load: scaled (design font, bold cleared), captions, the pupil's
    // flag released, centred.
    explicit changer_eleve(QWidget *parent = nullptr);

    // Fills the list (sorted) and the count; nombre_eleves = the count.
    void remplir(core::ListeTextes noms);

    QLabel *Etiquette1 = nullptr;
    plateforme::EtiquetteCoupee *Etiquette2 = nullptr; // the name chosen so far
    QLabel *Etiquette3 = nullptr;
    QLabel *nenr = nullptr;
    ListeTriee *listenoms = nullptr;
    QPushButton *Commande4 = nullptr;   // Supprimer
    QPushButton *Commande3 = nullptr;   // Ajouter
    QPushButton *Command1 = nullptr;    // Importer
    QPushButton *Commande2 = nullptr;   // Annuler
    QPushButton *Commande1 = nullptr;   // Ok
    QPushButton *imprimliste = nullptr; // Imprimer liste

    void clic_ligne();
    void double_clic_ligne(const QString &texte);
    void ok();
    void annuler();
    // The roster commands (gestion_eleves.cpp).
    void ajouter();
    void importer();
    void supprimer();
    void imprimer_liste();
    // Refills the list and the count from the group file.
    void relire_liste();

private:
    void retirer(const QString &nom);
    // Etiquette2 shows the name, as high as its lines take.
    void montrer_choix(const QString &nom);
};
