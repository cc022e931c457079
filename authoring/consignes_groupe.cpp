/*
 * Keeps the state behind the instruction editor: the sorted group files of a folder, the
 * instruction of the picked group read from or written to "<group>.cns" in Windows-1252 with one
 * trailing CR LF, and the flags that say which buttons show. choisir_groupe resets those flags and
 * reads the file; an empty or missing instruction opens the text to typing. Unsaved text may be
 * offered for saving before another group is picked or the editor ends.
 */
#include "consignes_groupe.h"

#include "utilitaire.h"

#include "platform/cp1252.h"
#include "platform/dossiers.h"
#include "platform/fichiers_texte.h"
#include "platform/noms_fichiers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>

namespace auteur {

// For example "ab\r\ncd" gives six Windows-1252 bytes followed by CR LF, eight bytes in all.
QByteArray octets_consigne(const QString &texte)
{
    return plateforme::vers_cp1252(texte) + QByteArray("\r\n");
}

// Only one final CR LF is removed: "ab\r\n\r\n" is read as "ab\r\n".
QString consigne_depuis_octets(const QByteArray &octets)
{
    QString t = plateforme::depuis_cp1252(octets);
    // Without this, every save of a text read back would add one more line
    // end at its end.
    if (t.endsWith(QLatin1String("\r\n")))
        t.chop(2);
    return t;
}

// Keeps the names ending in ".qtx" in any case, in French order; typing stays off until a group is
// picked.
void ConsignesGroupe::charger(const QString &dossier)
{
    m_dossier = dossier;
    m_saisie_permise = false;
    QDir d(dossier);
    m_groupes.clear();
    for (const QString &f : d.entryList(QDir::Files))
        if (f.endsWith(QLatin1String(".qtx"), Qt::CaseInsensitive))
            m_groupes << f;
    std::sort(m_groupes.begin(), m_groupes.end(),
              [](const QString &a, const QString &b) { return comparer_francais(a, b) < 0; });
}

// True only after a save in this group and while the text has not changed since.
bool ConsignesGroupe::deja_enregistre() const { return m_enregistre && m_texte == m_texte_enregistre; }

QString ConsignesGroupe::chemin() const { return plateforme::chemin_sans_casse(m_dossier, m_nom_consigne); }

bool ConsignesGroupe::proposer_sauvegarde()
{
    // The save offered is cmd_enregistrer itself, so a Yes goes through the same five-character
    // check and write.
    return proposer_enregistrement(QStringLiteral("Enregistrer la consigne?"), [this] { return cmd_enregistrer(); },
                                   QStringLiteral("Consigne"), true);
}

QString refus_nom_groupe(const QString &fichier_groupe)
{
    // As the main program finds the file of its group: the group's base with
    // ".cns", in the program folder and nowhere else.
    const QString base = fichier_groupe.left(qMax(0, fichier_groupe.size() - 4));
    if (base.isEmpty() || !fichier_groupe.endsWith(QLatin1String(".qtx"), Qt::CaseInsensitive))
        return QStringLiteral("« ") + fichier_groupe
               + QStringLiteral(" » n'est pas un fichier de groupe : son nom doit être le nom du groupe suivi de "
                                "« .qtx ».");
    return plateforme::refus_nom_fichier(base);
}

bool ConsignesGroupe::choisir_groupe(const QString &fichier_groupe)
{
    // The save is offered only while the save button shows, the text is not empty and not already
    // saved; a failed offer keeps the current group.
    if (m_enregistrer && !m_texte.isEmpty() && !deja_enregistre() && !proposer_sauvegarde())
        return false;
    if (const QString refus = refus_nom_groupe(fichier_groupe); !refus.isEmpty()) {
        message(refus);
        return false;
    }
    // A freshly picked group starts view-only: only Modifier and the copy button show.
    m_enregistre = false;
    m_saisie_permise = false;
    m_modifier = true;
    m_enregistrer = m_supprimer = m_couper = m_coller = false;
    m_copier = true;
    // "Lecture.QTX" gives "Lecture.cns".
    m_nom_consigne = fichier_groupe.left(qMax(0, fichier_groupe.size() - 4)) + QStringLiteral(".cns");
    m_absente = false;

    QString texte;
    QByteArray octets;
    const QString c = chemin();
    if (QFileInfo(c).isFile() && plateforme::lire_fichier(c, octets))
        texte = consigne_depuis_octets(octets);
    else
        message(QStringLiteral("Il n'y a pas de consignes pour ce groupe!"));
    // No file, an unreadable one, or an empty one: the instruction counts as absent and opens to
    // typing with all editing buttons.
    if (texte.isEmpty()) {
        m_absente = true;
        m_enregistrer = m_couper = m_copier = m_coller = true;
        m_saisie_permise = true;
    }
    m_texte = texte;
    // The group file "inconnue.qtx" gets the red line; any other group the green one.
    if (m_nom_consigne == QLatin1String("inconnue.cns")) {
        m_message = QStringLiteral("Consigne proposée au lancement de Morvane");
        m_couleur_message = QColor(255, 0, 0);
    } else {
        m_message = QStringLiteral("Consigne proposée aux membres du groupe: ");
        m_couleur_message = QColor(0, 128, 0);
    }
    return true;
}

bool ConsignesGroupe::cmd_enregistrer()
{
    // The length is counted in CR LF form: "ab\r\nc" has five characters and is accepted.
    if (m_texte.size() < 5) {
        message(QStringLiteral("Consigne absente ou incorrecte!"));
        return false;
    }
    if (!ecrire_ou_signaler(chemin(), octets_consigne(m_texte)))
        return false;
    // Recorded as saved only after the write succeeds.
    m_texte_enregistre = m_texte;
    m_enregistre = true;
    return true;
}

// Opens the shown instruction to typing and shows every editing button.
void ConsignesGroupe::cmd_modifier()
{
    m_saisie_permise = true;
    m_enregistrer = m_supprimer = m_couper = m_copier = m_coller = true;
}

void ConsignesGroupe::cmd_supprimer()
{
    if (!question(QStringLiteral("Supprimer?:\n") + m_nom_consigne + QStringLiteral("?"), Icone::aucune))
        return;
    // The text is cleared only when the file was removed; the button flags stay as they were.
    if (QFile::remove(chemin())) {
        m_texte.clear();
        m_enregistre = false;
    }
}

bool ConsignesGroupe::cmd_fin()
{
    // With the save button hidden there is nothing to offer, and the window may close.
    return !m_enregistrer || deja_enregistre() || proposer_sauvegarde();
}

} // namespace auteur
