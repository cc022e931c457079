#pragma once
// Helpers of the reading-exercise tests: a text taken as the program takes
// it, and a random source that plays a fixed sequence.
#include "core/etat.h"
#include "core/hasard.h"
#include "core/segmentation.h"
#include "core/texte.h"

#include <QQueue>
#include <QString>

inline void poser_texte(const QString &texte)
{
    core::Etat &e = core::etat();
    e.texte_courant = texte;
    e.nombre_phrases = 1;
    core::segmenter_texte(texte);
}

// A text of n tokens (n odd), starting with a word: "chat0 chat1 ...".
inline QString texte_de_jetons(int n, const QString &mot = QStringLiteral("chat"))
{
    QString t;
    for (int i = 0; 2 * i + 1 <= n; ++i)
        t += (i ? QStringLiteral(" ") : QString()) + mot + QString::number(i);
    return t;
}

// Draws from the list in turn, then the last value for ever.
struct HasardFixe {
    QQueue<double> valeurs;
    double dernier = 0;
    explicit HasardFixe(QList<double> v = {})
    {
        for (double x : v)
            valeurs.enqueue(x);
        core::remplacer_hasard([this] {
            if (!valeurs.isEmpty())
                dernier = valeurs.dequeue();
            return dernier;
        });
    }
    ~HasardFixe() { core::remplacer_hasard(nullptr); }
};
