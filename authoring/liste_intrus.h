#pragma once
// The odd-word-out list editor's model: the themes of a ".itr" file, one a
// line ("  theme word word ... word "), the word list of the theme shown,
// the entry box, and the commands of the window.
#include <QByteArray>
#include <QString>
#include <QStringList>

namespace auteur {

// The bytes of a list file: each stored theme on its own line, CR LF.
QByteArray octets_intrus(const QStringList &themes);

class ListeIntrus
{
public:
    static constexpr int themes_lus_max = 50;  // the editor reads up to 50
    static constexpr int themes_max = 43;      // the main program reads up to 43
    static constexpr int themes_min = 4;
    static constexpr int mots_min = 12;        // theme word included

    void charger();

    // The theme shown.
    const QStringList &mots() const { return m_mots; }
    QString theme() const { return m_mots.value(0); }
    int theme_courant() const { return m_courant; }
    int nombre_themes() const { return m_nombre; }
    QString slot(int i) const { return m_slots.value(i); }
    const QString &nom_fichier() const { return m_nom_fichier; }
    bool fleches_actives() const { return m_fleches; }

    // The entry box and the word list's selection.
    const QString &saisie() const { return m_saisie; }
    void saisir(const QString &texte);
    int index_mot() const { return m_index; }
    bool ajouter_actif() const { return m_ajouter; }
    bool remplacer_actif() const { return m_remplacer; }
    void cliquer_mot(int index);

    void cmd_suivante();
    void cmd_precedente();
    void cmd_nouveau_theme();
    void cmd_sup_theme();
    void cmd_ajouter();
    void cmd_remplacer();
    void cmd_supprimer();
    void cmd_creer();
    void cmd_ouvrir();
    // The save steps: true when the file was written.
    bool cmd_sauver();
    void cmd_imprimer();
    // True when the window may close.
    bool cmd_fin();
    void cmd_aide();

    // Reads a list file; false (after the message) when it cannot be read
    // whole, the themes in memory then staying as they were.
    bool charger_liste(const QString &chemin);

private:
    bool assez_de_mots();
    void ranger_theme();
    void montrer(int k);
    void vider_saisie();
    // The question before leaving the file: true when the command goes on.
    bool proposer_sauvegarde();

    QStringList m_slots; // 0 to 50; 1 to nombre hold themes
    int m_courant = 1;
    int m_nombre = 1;
    QString m_nom_fichier;
    QStringList m_mots;
    QString m_saisie;
    int m_index = -1;
    bool m_fleches = false;
    bool m_ajouter = true;
    bool m_remplacer = true;
};

} // namespace auteur
