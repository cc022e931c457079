/*
 * Splits text into words, and draws entries from a pool, removing each one drawn; lists and
 * strings share one position rule.
 */
#include "mots.h"

#include "core/hasard.h"
#include "core/texte.h"

#include <cmath>

namespace cadre {

QStringList lister_mots(const QString &texte)
{
    QStringList liste;
    QString courant;
    // Any character that is not part of a word closes the current word. Separators in a row add
    // nothing, since an empty word is never added.
    for (QChar c : texte) {
        if (core::est_caractere_mot(c)) {
            courant += c;
        } else if (!courant.isEmpty()) {
            liste << courant;
            courant.clear();
        }
    }
    if (!courant.isEmpty())
        liste << courant;
    return liste;
}

int position_tirage_avec_retrait(int m, double r)
{
    if (m <= 1)
        return 0;
    // Example: m = 5, r = 0.6 gives 0.6 x 4 = 2.4, so position 2.
    const float produit = static_cast<float>(r) * static_cast<float>(m - 1);
    int p = static_cast<int>(std::floor(produit));
    // A draw just below 1 rounded up in single precision must still stay
    // before the last entry.
    if (p > m - 2)
        p = m - 2;
    // A negative draw would give a negative position, so it is brought up to 0.
    if (p < 0)
        p = 0;
    return p;
}

template <class T>
T tirage_avec_retrait(QList<T> &pioche)
{
    const int p = position_tirage_avec_retrait(int(pioche.size()), core::rnd());
    return pioche.takeAt(p);
}

// Explicit instantiations: other files can link only the int and QString pools.
template int tirage_avec_retrait<int>(QList<int> &);
template QString tirage_avec_retrait<QString>(QList<QString> &);

QChar tirage_avec_retrait(QString &pioche)
{
    const int p = position_tirage_avec_retrait(int(pioche.size()), core::rnd());
    const QChar c = pioche.at(p);
    pioche.remove(p, 1);
    return c;
}

} // namespace cadre
