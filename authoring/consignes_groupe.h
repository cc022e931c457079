#pragma once
// The group instruction editor's model: the group files of the folder, the
// instruction file of the group picked ("<group>.cns"), the text shown, and
// the state of the buttons. The file is the text with CR LF line ends,
// followed by one CR LF, Windows-1252.
#include <QByteArray>
#include <QColor>
#include <QString>
#include <QStringList>

namespace auteur {

// The bytes of an instruction file for a text (CR LF line ends).
QByteArray octets_consigne(const QString &texte);
// Why a group file name gives no instruction file in the folder (it is no
// "<base>.qtx", or its base holds a folder part or a character a file name
// may not hold); empty when it does.
QString refus_nom_groupe(const QString &fichier_groupe);
// The text of an instruction file: the final CR LF that the editor writes
// after the text is not part of it.
QString consigne_depuis_octets(const QByteArray &octets);

class ConsignesGroupe
{
public:
    // The window's load: the group files ("*.qtx") of the folder.
    void charger(const QString &dossier);
    const QStringList &groupes() const { return m_groupes; }

    // A group file picked in the list; false when the offer to save the
    // instruction shown was answered Yes and the save did not complete
    // (the instruction stays shown), or when the name cannot give an
    // instruction file of the folder (message shown, nothing read).
    bool choisir_groupe(const QString &fichier_groupe);

    // The box's text, CR LF line ends.
    const QString &texte() const { return m_texte; }
    void saisir(const QString &texte) { m_texte = texte; }
    bool saisie_permise() const { return m_saisie_permise; }

    bool cmd_enregistrer();
    void cmd_modifier();
    void cmd_supprimer();
    bool cmd_fin();

    // The editor's own paste buffer: what was cut or copied, and one blank.
    void copie(const QString &selection) { m_presse_papier = selection + u' '; }
    const QString &presse_papier() const { return m_presse_papier; }

    const QString &nom_consigne() const { return m_nom_consigne; }
    bool consigne_absente() const { return m_absente; } // the name label in grey
    const QString &ligne_message() const { return m_message; }
    QColor couleur_message() const { return m_couleur_message; }

    bool modifier_visible() const { return m_modifier; }
    bool enregistrer_visible() const { return m_enregistrer; }
    bool supprimer_visible() const { return m_supprimer; }
    bool couper_visible() const { return m_couper; }
    bool copier_visible() const { return m_copier; }
    bool coller_visible() const { return m_coller; }

private:
    bool proposer_sauvegarde();
    // The box holds the text just saved: nothing to offer to save.
    bool deja_enregistre() const;
    QString chemin() const;

    QString m_dossier;
    QStringList m_groupes;
    QString m_nom_consigne;
    QString m_texte;
    QString m_presse_papier;
    QString m_texte_enregistre;
    bool m_enregistre = false;
    bool m_saisie_permise = false;
    bool m_absente = false;
    QString m_message;
    QColor m_couleur_message = Qt::red;
    bool m_modifier = false, m_enregistrer = false, m_supprimer = false;
    bool m_couper = false, m_copier = false, m_coller = false;
};

} // namespace auteur
