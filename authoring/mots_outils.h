#pragma once
// The function-word list editor's model: a reading text, the words picked in
// it (at most 39, in alphabetical order), and the list file of that text
// (".da1" to ".da3": one word a line, then an empty line, CR LF,
// Windows-1252).
#include <QByteArray>
#include <QString>
#include <QStringList>

namespace auteur {

// The bytes of a list file: each word on its line, then one empty line.
QByteArray octets_liste_externe(const QStringList &mots);

// The word kept from a selection of the text, so that it matches a word of
// the text as the main program splits it: blanks at its end dropped, the
// part after an elision taken (aujourd'hui, quelqu'un and d'abord stay
// whole; an elided word alone, such as l', stays as it is), cut at its
// first sign that is no word character.
QString mot_collecte(const QString &selection);

// The last part of a path shown under the text: the file name when it has
// at most 12 characters, else the path's last 12 characters.
QString nom_court(const QString &chemin);

class MotsOutils
{
public:
    static constexpr int maximum = 39;

    const QString &texte() const { return m_texte; } // as read, CR LF lines
    const QString &nom_texte() const { return m_nom_texte; }
    const QStringList &mots() const { return m_mots; }
    bool sauver_visible() const { return m_sauver_visible; }
    bool boutons_actifs() const { return m_actifs; } // "Effacer mot" and "Sauver fichier"

    void cmd_ouvrir_texte();
    // Reads a text of 100 to 1700 bytes; false (after the message) otherwise.
    bool charger_texte(const QString &chemin);
    // A double click in the text: the word it selected. Nothing is added
    // for a selection without a letter or a digit, nor for a word already
    // listed, whatever its case.
    void collecter(const QString &selection);
    // "Effacer mot" or a double click on a word of the list.
    void retirer(int index);
    // The save steps: true when the file was written.
    bool cmd_sauver();
    // True when the window may close.
    bool cmd_fin();
    void cmd_aide();

    // The path proposed by the save dialog: the text's name with the first
    // of .da1, .da2, .da3 not yet there, in the text's folder.
    QString nom_propose() const;

private:
    bool deja_liste(const QString &mot) const;

    QString m_texte;
    QString m_chemin_texte;
    QString m_nom_texte;
    QStringList m_mots;
    bool m_sauver_visible = false;
    bool m_actifs = true;
};

} // namespace auteur
