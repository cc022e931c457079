#pragma once
// Robby, the computer player of the memory games: how it chooses the two
// cards of a move from what lies on the table and what it has seen.
#include <QString>
#include <QVector>

namespace jeux {

// One card as Robby knows it: on the table or taken, seen in a failed move
// ("joué") or not, and its face (a word, or a picture slot's number).
struct CarteMemory {
    QString face;
    bool sur_table = true;
    bool joue = false;
    bool face_visible = false; // face up (shown in front of the card)
};

// One draw of the program's generator: floor(Rnd x nombre), 0 to
// nombre - 1 (0 when nombre is not above 0).
int tirer(int nombre);

// No card: the value Robby's second card holds before it is chosen.
constexpr int AUCUNE_CARTE = 22;

// The first card g = 0, 1, ... 19 on the table, not c1, seen and with the
// same face as c1; AUCUNE_CARTE when there is none.
int chercher_partenaire(const QVector<CarteMemory> &cartes, int c1);

// The two cards of Robby's move. premiere and derniere are the first and
// second card of the pupil's last judged move; niveau 1 plays "débutant",
// any other value "confirmé". Seeds the program's generator from the clock
// and draws from it. At least two cards must lie on the table.
struct ChoixRobby {
    int carte1 = AUCUNE_CARTE;
    int carte2 = AUCUNE_CARTE;
};
ChoixRobby choisir_cartes_robby(const QVector<CarteMemory> &cartes, int premiere, int derniere, int niveau);

} // namespace jeux
