#pragma once
// A list of short texts held in one buffer: the token list of the current
// text and the word lists built from it. An entry is a stretch of the
// buffer; a QString is made only when an entry is asked for as one (a window
// showing it, an exercise reading a word). Filling the list allocates nothing
// per entry, so a text is split at the speed of a scan of its characters.
//
// It reads like a QStringList (size, at, [], value, a range-for over the
// entries as QStrings), converts to one, and compares equal to one with the
// same entries.
#include <QString>
#include <QStringList>
#include <QStringView>

#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

namespace core {

class ListeTextes
{
public:
    ListeTextes() = default;
    ListeTextes(const QStringList &liste);
    ListeTextes(std::initializer_list<QString> liste);
    ListeTextes(const ListeTextes &autre);
    ListeTextes &operator=(const ListeTextes &autre);
    ListeTextes(ListeTextes &&autre) noexcept { echanger(autre); }
    ListeTextes &operator=(ListeTextes &&autre) noexcept
    {
        ListeTextes vide;
        vide.echanger(autre);
        echanger(vide);
        return *this;
    }
    void echanger(ListeTextes &autre) noexcept
    {
        std::swap(m_texte, autre.m_texte);
        std::swap(m_taille, autre.m_taille);
        std::swap(m_capacite, autre.m_capacite);
        std::swap(m_debuts, autre.m_debuts);
    }

    qsizetype size() const { return qsizetype(m_debuts.size()); }
    bool isEmpty() const { return m_debuts.empty(); }

    // Entry i where it lies in the buffer, valid until the list changes.
    QStringView vue(qsizetype i) const
    {
        const qsizetype d = m_debuts[size_t(i)];
        return QStringView(m_texte.get() + d, fin(i) - d);
    }
    qsizetype taille(qsizetype i) const { return fin(i) - m_debuts[size_t(i)]; }
    // Characters of all the entries together.
    qsizetype caracteres() const { return m_taille; }

    // Entry i as a QString of its own (const: entries change only at the end of the list).
    const QString at(qsizetype i) const { return vue(i).toString(); }
    const QString operator[](qsizetype i) const { return at(i); }
    // The empty text past either end.
    QString value(qsizetype i) const { return i >= 0 && i < size() ? at(i) : QString(); }

    QStringList en_liste() const;
    operator QStringList() const { return en_liste(); }

    // ---- filling ----
    void clear();
    // Room for this many entries and characters, so that filling does not grow.
    void reserve(qsizetype entrees, qsizetype caracteres);
    void ajouter(QStringView texte)
    {
        m_debuts.push_back(int32_t(m_taille));
        allonger(texte);
    }
    // Starts an empty entry that the next calls of allonger make longer.
    void commencer() { m_debuts.push_back(int32_t(m_taille)); }
    // Lengthens the last entry.
    void allonger(QChar c)
    {
        if (m_taille == m_capacite)
            agrandir(m_taille + 1);
        m_texte[size_t(m_taille++)] = c.unicode();
    }
    void allonger(QStringView texte)
    {
        if (m_taille + texte.size() > m_capacite)
            agrandir(m_taille + texte.size());
        // Most entries are a word or a blank or two: copied in place, a call
        // of memcpy would cost more than the copy.
        char16_t *vers = m_texte.get() + m_taille;
        const char16_t *de = texte.utf16();
        const qsizetype n = texte.size();
        if (n <= 16) {
            for (qsizetype k = 0; k < n; ++k)
                vers[k] = de[k];
        } else {
            std::memcpy(vers, de, size_t(n) * sizeof(char16_t));
        }
        m_taille += n;
    }
    // Drops the last n entries.
    void retirer_derniers(qsizetype n);

    class const_iterator
    {
    public:
        const_iterator(const ListeTextes *l, qsizetype i) : m_liste(l), m_i(i) {}
        QString operator*() const { return m_liste->at(m_i); }
        const_iterator &operator++()
        {
            ++m_i;
            return *this;
        }
        bool operator==(const const_iterator &o) const { return m_i == o.m_i; }
        bool operator!=(const const_iterator &o) const { return m_i != o.m_i; }

    private:
        const ListeTextes *m_liste;
        qsizetype m_i;
    };
    const_iterator begin() const { return const_iterator(this, 0); }
    const_iterator end() const { return const_iterator(this, size()); }

    friend bool operator==(const ListeTextes &a, const ListeTextes &b);
    friend bool operator==(const ListeTextes &a, const QStringList &b);
    friend bool operator==(const QStringList &a, const ListeTextes &b) { return b == a; }
    friend bool operator!=(const ListeTextes &a, const ListeTextes &b) { return !(a == b); }
    friend bool operator!=(const ListeTextes &a, const QStringList &b) { return !(a == b); }
    friend bool operator!=(const QStringList &a, const ListeTextes &b) { return !(b == a); }

private:
    qsizetype fin(qsizetype i) const
    {
        return size_t(i) + 1 < m_debuts.size() ? m_debuts[size_t(i) + 1] : m_taille;
    }
    void agrandir(qsizetype besoin);

    // Every entry, one after the other: m_taille characters written out of
    // m_capacite (a plain buffer: filling it costs a copy, no more).
    std::unique_ptr<char16_t[]> m_texte;
    qsizetype m_taille = 0;
    qsizetype m_capacite = 0;
    std::vector<int32_t> m_debuts; // where each entry begins in m_texte
};

} // namespace core
