/*
 * Builds, copies, grows, trims and compares a ListeTextes. Entry i spans m_debuts[i] up to the
 * next start, or up to m_taille for the last entry, so clearing or dropping entries only lowers
 * m_taille and shortens m_debuts, leaving the buffer and its capacity in place.
 */
#include "liste_textes.h"

#include <algorithm>

namespace core {

ListeTextes::ListeTextes(const QStringList &liste)
{
    qsizetype caracteres = 0;
    for (const QString &s : liste)
        caracteres += s.size();
    // One sum of lengths sizes the buffer once, so the appends below never reallocate.
    reserve(liste.size(), caracteres);
    for (const QString &s : liste)
        ajouter(s);
}

ListeTextes::ListeTextes(std::initializer_list<QString> liste)
{
    for (const QString &s : liste)
        ajouter(s);
}

ListeTextes::ListeTextes(const ListeTextes &autre) : m_debuts(autre.m_debuts)
{
    reserve(0, autre.m_taille);
    allonger(QStringView(autre.m_texte.get(), autre.m_taille));
}

ListeTextes &ListeTextes::operator=(const ListeTextes &autre)
{
    // The buffers already here are reused: the token list is given a new
    // text many times over.
    if (this != &autre) {
        m_debuts = autre.m_debuts;
        // Only the length is reset: allonger reuses the present buffer when it is large enough.
        m_taille = 0;
        allonger(QStringView(autre.m_texte.get(), autre.m_taille));
    }
    return *this;
}

QStringList ListeTextes::en_liste() const
{
    QStringList l;
    l.reserve(size());
    for (qsizetype i = 0; i < size(); ++i)
        l << at(i);
    return l;
}

void ListeTextes::clear()
{
    m_taille = 0;
    m_debuts.clear();
}

void ListeTextes::reserve(qsizetype entrees, qsizetype caracteres)
{
    m_debuts.reserve(size_t(entrees));
    if (caracteres > m_capacite)
        agrandir(caracteres);
}

void ListeTextes::agrandir(qsizetype besoin)
{
    // Growth at least doubles, with 16 as the least: a capacity of 16 needing 17 becomes 32,
    // keeping appends of one character cheap.
    const qsizetype capacite = std::max<qsizetype>(besoin, std::max<qsizetype>(16, 2 * m_capacite));
    std::unique_ptr<char16_t[]> nouveau(new char16_t[size_t(capacite)]);
    if (m_taille > 0)
        std::memcpy(nouveau.get(), m_texte.get(), size_t(m_taille) * sizeof(char16_t));
    m_texte = std::move(nouveau);
    m_capacite = capacite;
}

void ListeTextes::retirer_derniers(qsizetype n)
{
    if (n <= 0)
        return;
    if (n >= size()) {
        clear();
        return;
    }
    // The first dropped entry's start becomes the new end: with starts 0, 3, 5 and n = 2, m_taille
    // becomes 3.
    m_taille = m_debuts[size_t(size() - n)];
    m_debuts.resize(size_t(size() - n));
}

bool operator==(const ListeTextes &a, const ListeTextes &b)
{
    return a.m_debuts == b.m_debuts
           && QStringView(a.m_texte.get(), a.m_taille) == QStringView(b.m_texte.get(), b.m_taille);
}

bool operator==(const ListeTextes &a, const QStringList &b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i)
        if (a.vue(i) != b.at(i))
            return false;
    return true;
}

} // namespace core
