#pragma once
// Helpers of the typing-exercise tests: a token list set straight into the
// state, and a random source that plays a fixed sequence.
#include "core/etat.h"
#include "hasard_fixe.h"
#include "core/hasard.h"
#include "core/texte.h"

#include <QQueue>
#include <QString>
#include <QStringList>

// Words are runs of word characters; everything else separates them.
inline void poser_texte(const QString &texte)
{
    auto &e = core::etat();
    QStringList jetons;
    QString courant;
    bool mot = true;
    bool premier = true;
    for (QChar c : texte) {
        const bool m = core::est_caractere_mot(c);
        if (premier) {
            mot = m;
            premier = false;
            e.premier_element = m ? QStringLiteral("mot") : QStringLiteral("sep");
        }
        if (m != mot) {
            jetons << courant;
            courant.clear();
            mot = m;
        }
        courant += c;
    }
    if (!courant.isEmpty())
        jetons << courant;
    e.listemot = jetons;
    e.nombre_elements = int16_t(jetons.size());
    e.texte_courant = texte;
    e.nombre_phrases = 1;
}
