#pragma once
// The advice window "conseil": between exercises it greets the pupil,
// proposes the exercise slot practised least, comments the pupil's speed and
// comprehension, and recomputes the efficiency of the record.
#include <functional>
#include "core/echelle.h"
#include "core/etat.h"
#include "platform/etiquette_coupee.h"
#include "platform/petit_dialogue.h"

#include <QString>
#include <cstdint>

class QLabel;
class QPushButton;

namespace eleves_groupes {

// Name of the exercise that the advice proposes for slot r (1..14): the one
// that "OUI " starts.
QString nom_rubrique(int r);


// What one showing of the advice window says and proposes.
struct Conseil {
    int16_t rubrique = 1;         // proposed slot 1..14 (what "OUI " starts)
    int jamais_faits = 0;         // slots 1..14 never run
    bool rien_a_conseiller = false; // every slot run 100 times or more
    QString salutation;           // Etiquette1
    QString proposition;          // Etiquette2: remarks and proposal
    QString ligne_vitesse;        // ma_vit
    int32_t efficacite = 0;       // the recomputed efficiency
};

// Exercise number that "OUI " starts for a slot: 13 and 14 start 15 and 16.
int exercice_de_rubrique(int rubrique);

// The advice for a record; resultats_en_attente chooses the greeting.
// `disponible` tells which slots' exercises the program can start: only those
// are proposed, so that "OUI " never answers with nothing (empty: all slots).
Conseil calculer_conseil(const core::FicheEleve &fiche, int16_t resultats_en_attente,
                         const std::function<bool(int rubrique)> &disponible = {});

} // namespace eleves_groupes

class conseil : public plateforme::PetitDialogue
{
    Q_OBJECT
public:
    // The load: computes the advice from fiche_eleve, stores the efficiency
    // and exercice_conseille.
    explicit conseil(QWidget *parent = nullptr);

    const eleves_groupes::Conseil &avis() const { return m_avis; }
    plateforme::EtiquetteCoupee *Etiquette1 = nullptr;
    plateforme::EtiquetteCoupee *ma_vit = nullptr;
    plateforme::EtiquetteCoupee *Etiquette2 = nullptr;
    QPushButton *Commande1 = nullptr; // OUI
    QPushButton *Command1 = nullptr;  // NON
    QPushButton *Command2 = nullptr;  // Annuler

    void oui();
    void non();
    void annuler();

private:
    void fermer();
    eleves_groupes::Conseil m_avis;
};

namespace eleves_groupes {
// Entry of the table of windows: shows the advice modally. When there is
// nothing to advise, shows nothing, stops the tutor timer and leaves
// exercice_conseille at 0.
void afficher_conseil();
} // namespace eleves_groupes
