#pragma once
// The identical-word series editor's model: the series of discrim.lim, one
// a line, "/w1/w2/w3/w4/w5/w6/", at most 400, held in memory from the load
// of the window; the six word boxes of the series shown; the commands.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <array>

namespace auteur {

// The bytes of discrim.lim: each series on a line of its own, CR LF.
QByteArray octets_discrim(const QStringList &series);

// True when the main program reads the typed word as one word: made of its
// word characters only (no blank, comma, quote or other sign).
bool mot_discrim_acceptable(const QString &mot);
// Why a typed word is refused, naming the first character at fault ("la
// lettre « ø »", "le blanc", "la virgule"...).
QString refus_mot_discrim(const QString &mot);

class SeriesDiscrim
{
public:
    static constexpr int maximum = 400;
    static constexpr int minimum_sauve = 6;

    // Reads dossier + "discrim.lim" (the window's load).
    void charger(const QString &dossier);

    QString boite(int i) const { return m_boites[i]; }
    // A word typed into a box (a change of the list).
    void saisir(int i, const QString &texte);
    int total_series() const { return m_total; }
    int serie_courante() const { return m_courante; }
    bool modifiee() const { return m_modifiee; }
    QString serie(int n) const { return m_table.value(n); }

    enum class Mouvement { premier, precedent, suivant, dernier };
    void naviguer(Mouvement m);
    void cmd_ajouter();
    void cmd_supprimer();
    // True when the file was written.
    bool cmd_enregistrer();
    // True when the window may close.
    bool cmd_fin();
    void cmd_aide();

private:
    int compter_mots_manquants() const;
    // Refuses empty boxes and words the main program would split; true when
    // the boxes may be stored.
    bool boites_correctes();
    void ranger_serie(int n);
    void decouper_serie(const QString &texte);
    void afficher_serie();
    void montrer(int n);

    QString m_dossier;
    QStringList m_table; // entries 0 to 400; 1 to total hold series
    int m_total = 1;
    int m_courante = 1;
    bool m_modifiee = false;
    std::array<QString, 6> m_boites;
    QStringList m_listmot;
};

} // namespace auteur
