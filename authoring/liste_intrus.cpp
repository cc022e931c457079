/*
 * Keeps the themes of one list file as strings in m_slots[1..m_nombre], each of the form "  theme
 * word ... word ", with slot 0 unused. The theme being edited lives apart as the word list m_mots.
 * Every move to another theme first checks assez_de_mots, then stores the shown words back with
 * ranger_theme, then loads the target with montrer. The commands also set m_ajouter and
 * m_remplacer, which the window reads to enable its buttons. Files are read field by field through
 * LecteurChamps and written as CR LF lines.
 */
#include "liste_intrus.h"

#include "utilitaire.h"

#include "platform/arrondi.h"
#include "platform/curseur.h"
#include "platform/fichiers_texte.h"
#include "platform/imprimante.h"

#include <QFileInfo>

namespace auteur {

QByteArray octets_intrus(const QStringList &themes) { return plateforme::lignes_crlf(themes); }

void ListeIntrus::charger()
{
    // There are 51 slots, indices 0 to 50, so that slot themes_lus_max is valid. m_nom_fichier is
    // not touched here.
    m_slots = QStringList();
    for (int i = 0; i <= themes_lus_max; ++i)
        m_slots << QString();
    m_courant = 1;
    m_nombre = 1;
    m_mots.clear();
    vider_saisie();
    m_ajouter = m_remplacer = true;
    m_fleches = false;
}

void ListeIntrus::saisir(const QString &texte)
{
    m_saisie = texte;
    // Any typing, or a click in the box, enables Ajouter again.
    m_ajouter = true;
}

void ListeIntrus::vider_saisie()
{
    m_saisie.clear();
    m_index = -1;
}

void ListeIntrus::cliquer_mot(int index)
{
    if (index < 0 || index >= m_mots.size())
        return;
    m_index = index;
    m_saisie = m_mots.at(index);
    m_remplacer = true;
    // Ajouter stays off until the user types, so a clicked word is not added a second time by
    // accident.
    m_ajouter = false;
}

bool ListeIntrus::assez_de_mots()
{
    // The theme word counts: a theme word with 10 words after it makes 11, which is refused.
    if (m_mots.size() >= mots_min)
        return true;
    message(QStringLiteral("Il faut au moins 12 mots par thème!"));
    return false;
}

void ListeIntrus::ranger_theme()
{
    // Two blanks before the theme word, one between entries, one after the
    // last: the main program's reader drops the outer blanks and splits the
    // rest into words.
    QString s = QStringLiteral(" ");
    for (const QString &m : std::as_const(m_mots))
        s += u' ' + m;
    s += u' ';
    // For example, {"fruits", "pomme"} is stored as "  fruits pomme ".
    m_slots[m_courant] = s;
}

void ListeIntrus::montrer(int k)
{
    m_courant = k;
    // An out-of-range k gives an empty string, hence an empty word list.
    m_mots = runs_de_mots(m_slots.value(k));
    m_index = -1;
}

void ListeIntrus::cmd_suivante()
{
    if (!assez_de_mots())
        return;
    ranger_theme();
    // This wraps around: with 3 themes, moving on from theme 3 shows theme 1.
    montrer(m_courant + 1 > m_nombre ? 1 : m_courant + 1);
}

void ListeIntrus::cmd_precedente()
{
    if (!assez_de_mots())
        return;
    ranger_theme();
    // Going back from theme 1 shows the last theme.
    montrer(m_courant - 1 < 1 ? m_nombre : m_courant - 1);
}

void ListeIntrus::cmd_nouveau_theme()
{
    if (!assez_de_mots())
        return;
    ranger_theme();
    // At 43 themes no slot is added, and montrer(m_nombre) shows the last theme again after the
    // message.
    if (m_nombre < themes_max) {
        ++m_nombre;
        m_slots[m_nombre].clear();
    } else {
        message(QStringLiteral("Il faut au plus 43 thèmes par fichier!"));
    }
    montrer(m_nombre);
}

void ListeIntrus::cmd_sup_theme()
{
    // The question comes first, so it is asked even when there is only one theme, which is never
    // deleted.
    if (!question(QStringLiteral("Supprimer?"), Icone::exclamation) || m_nombre == 1)
        return;
    m_slots[m_courant].clear();
    if (m_courant < m_nombre) {
        // For example, deleting theme 2 of 5 moves slots 3 to 5 down into 2 to 4. Slot 5 is then
        // cleared, four themes remain and the former theme 3 is shown. Deleting the last theme
        // shows theme 1 instead.
        for (int i = m_courant; i < m_nombre; ++i)
            m_slots[i] = m_slots.at(i + 1);
    } else {
        m_courant = 1;
    }
    m_slots[m_nombre].clear();
    --m_nombre;
    montrer(m_courant);
}

void ListeIntrus::cmd_ajouter()
{
    // Split as showing the theme again would split it, so that a comma or a
    // quote never reaches the file.
    const QStringList nouveaux = runs_de_mots(m_saisie);
    // An entry may hold several words, and all of them are appended in order.
    if (nouveaux.isEmpty())
        return;
    m_mots += nouveaux;
    vider_saisie();
    m_ajouter = false;
}

void ListeIntrus::cmd_remplacer()
{
    const QStringList nouveaux = runs_de_mots(m_saisie);
    if (nouveaux.isEmpty() || m_index < 0 || m_index >= m_mots.size())
        return;
    m_mots.removeAt(m_index);
    // The selected word is replaced in place by every word of the entry: "a b" typed over index 3
    // puts "a" at 3 and "b" at 4.
    for (int i = 0; i < nouveaux.size(); ++i)
        m_mots.insert(m_index + i, nouveaux.at(i));
    vider_saisie();
    m_remplacer = false;
}

void ListeIntrus::cmd_supprimer()
{
    // After cliquer_mot the entry holds the clicked word, so an empty entry means nothing is
    // selected.
    if (m_saisie.isEmpty() || m_index < 0 || m_index >= m_mots.size())
        return;
    m_mots.removeAt(m_index);
    vider_saisie();
    m_remplacer = false;
}

bool ListeIntrus::proposer_sauvegarde()
{
    // The question is asked only when slot 1 holds something. A first theme that was typed but
    // never stored by ranger_theme does not trigger it.
    return m_slots.value(1).isEmpty()
           || proposer_enregistrement(QStringLiteral("Enregistrer les mots ?"), [this] { return cmd_sauver(); });
}

void ListeIntrus::cmd_creer()
{
    if (!proposer_sauvegarde())
        return;
    // The file name is kept so that the next save dialog starts from it.
    const QString nom = m_nom_fichier;
    charger();
    m_nom_fichier = nom;
    m_fleches = true;
}

void ListeIntrus::cmd_ouvrir()
{
    if (!proposer_sauvegarde())
        return;
    const QString chemin = interactions().ouvrir(QStringLiteral("text files (*.itr)"), m_nom_fichier);
    // An empty path means the dialog was cancelled.
    if (chemin.isEmpty())
        return;
    m_nom_fichier = chemin;
    charger_liste(chemin);
    m_fleches = true;
}

bool ListeIntrus::charger_liste(const QString &chemin)
{
    QByteArray octets;
    QStringList lus;
    // ok turns false for a missing path, a failed read, or a 51st field; each field read is stored
    // with one leading blank added.
    bool ok = QFileInfo(chemin).isFile() && plateforme::lire_fichier(chemin, octets);
    if (ok) {
        plateforme::LecteurChamps lecteur(octets);
        while (ok && !lecteur.fin()) {
            if (lus.size() == themes_lus_max)
                ok = false;
            else
                lus << u' ' + lecteur.champ();
        }
    }
    if (!ok) {
        message(QStringLiteral("Le fichier ") + chemin + QStringLiteral(" n'existe pas!"));
        return false;
    }
    // Slots 1 to 50 are all overwritten, and those past the fields read become empty.
    for (int i = 1; i <= themes_lus_max; ++i)
        m_slots[i] = lus.value(i - 1);
    // An empty file gives one empty theme to fill.
    m_nombre = qMax(1, int(lus.size()));
    vider_saisie();
    montrer(1);
    return true;
}

bool ListeIntrus::cmd_sauver()
{
    // Checked before anything is stored or shown, so 3 themes are refused with the shown theme
    // left as it is.
    if (m_nombre < themes_min) {
        message(QStringLiteral("Il faut au moins 4 thèmes par fichier!"));
        return false;
    }
    if (m_nombre > themes_max) {
        message(QStringLiteral("Il faut au plus 43 thèmes par fichier!"));
        return false;
    }
    if (!assez_de_mots())
        return false;
    ranger_theme();
    // A short theme read from a file and not shown since would make the
    // main program refuse the whole list: it is shown to be completed.
    for (int k = 1; k <= m_nombre; ++k)
        if (runs_de_mots(m_slots.at(k)).size() < mots_min) {
            montrer(k);
            message(QStringLiteral("Il faut au moins 12 mots par thème!"));
            return false;
        }
    const QString chemin = interactions().enregistrer(QStringLiteral("text files (*.itr)"), m_nom_fichier);
    if (chemin.isEmpty())
        return false;
    m_nom_fichier = chemin;
    // mid(1, m_nombre) takes slots 1 to m_nombre and leaves slot 0 out.
    return ecrire_ou_signaler(chemin, octets_intrus(m_slots.mid(1, m_nombre)));
}

bool ListeIntrus::cmd_fin() { return proposer_sauvegarde(); }

void ListeIntrus::cmd_aide()
{
    message(QStringLiteral("Il faut au moins 4 thèmes par fichier! Il faut au moins 12 mots par thème!"));
}

void ListeIntrus::cmd_imprimer()
{
    plateforme::curseur_attente(true);
    plateforme::Imprimante &p = plateforme::imprimante();
    p.definir_police(QStringLiteral("Arial"));
    p.definir_taille(10);
    p.definir_gras(false);
    p.position(1, 1);
    const double largeur = p.largeur_imprimable();
    // w is the width the line-breaking test below compares against.
    const double w = largeur - 25;
    int ligne = 4;
    int coupures = 0;
    double x = 0;
    p.imprimer(QStringLiteral("Mots du fichier Intrus ") + m_nom_fichier);
    p.imprimer(QString(int(plateforme::arrondi_entier(largeur)), u'_'));
    // Once the line count reaches the printable height, printing moves to a new page and the count
    // starts again at 1.
    auto verifier_page = [&] {
        if (ligne >= int(p.hauteur_imprimable())) {
            p.nouvelle_page();
            ligne = 1;
            p.position(5, 1);
        }
    };
    for (int i = 1; i <= m_nombre; ++i) {
        const QString s = m_slots.at(i);
        const int l = s.size();
        p.definir_x(1);
        p.imprimer_suite(QString::number(i) + u' ');
        for (int j = 1; j <= l; ++j) {
            const QChar c = s.at(j - 1);
            const int blanc = s.indexOf(u' ', j); // next blank after j (0-based index = 1-based j)
            const int suivant = blanc < 0 ? 0 : blanc + 1;
            // A blank starts a new line in two cases: no blank follows and the rest of the theme
            // would carry x to w, or the next blank's position minus w for each break already made
            // reaches w. With w = 80 and the next blank at 85, the first test gives 85 ≥ 80, so
            // the line breaks. After that break the same blank gives 85 − 80 = 5.
            if (c == u' '
                && ((suivant == 0 && x + l - j >= w) || (suivant != 0 && suivant - coupures * w >= w))) {
                // A long theme goes on on the next line, indented.
                p.imprimer(QString());
                ++coupures;
                ++ligne;
                verifier_page();
                p.definir_x(5);
                // The blank at a break is not printed.
                continue;
            }
            p.imprimer_suite(QString(c));
            x = p.x();
        }
        p.imprimer(QString());
        ++ligne;
        // Breaks are counted per theme, so the next theme measures from zero again.
        coupures = 0;
        verifier_page();
    }
    const bool ok = p.fin_document();
    // The wait cursor is restored before any error message is shown.
    plateforme::curseur_attente(false);
    if (!ok)
        message(p.message_erreur(), Icone::exclamation);
}

} // namespace auteur
