#pragma once
// Wanalyse: the text information window. Five figures of the current text,
// computed at each load from the token list and the text as shown; it
// changes nothing outside itself.
#include "platform/petit_dialogue.h"

#include <QString>
#include <QStringList>
#include <cstdint>

class QLabel;
class QPushButton;

namespace analyse {

// The window's own count of words: Int((nombre_elements - 1) / 2) + 1.
int64_t mots_du_texte(int64_t nombre_elements);

struct Figures {
    int64_t mots = 0;             // nmots
    int64_t mots_differents = 0;  // ttr_l
    int64_t phrases = 0;          // nph
    QString mots_par_phrase;      // mp, "0,0"; empty without sentence or word
    QString lisibilite;           // fl; empty without sentence or word
    int64_t lettres = 0;          // L
    int64_t syllabes = 0;         // S (0 when there is no word)
};

// listemot with nombre_elements tokens, words first when premier_element is
// "mot"; texte: the text as shown (its word characters are the letters).
Figures calculer(const QStringList &listemot, int nombre_elements, const QString &premier_element,
                 int nombre_phrases, const QString &texte);

// n / d with one decimal, halves away from zero, French decimal comma
// (d > 0).
QString une_decimale(int64_t n, int64_t d);

} // namespace analyse

class Wanalyse : public plateforme::PetitDialogue
{
    Q_OBJECT
public:
    explicit Wanalyse(QWidget *parent = nullptr);

    QLabel *Etiquette5, *Etiquette11, *Etiquette8, *Etiquette9, *Etiquette1;
    QLabel *nmots, *ttr_l, *nph, *mp, *fl;
    QPushButton *Commande1;

    void Commande1_Click();
};
