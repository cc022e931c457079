/*
 * Keeps the function-word list of one reading text. A text is read and checked for size, a double
 * click's selection is reduced to one word by mot_collecte and inserted in order, and the list is
 * written beside the text as .da1 to .da3. Opening another text or closing first offers to save a
 * non-empty list through cmd_sauver.
 */
#include "mots_outils.h"

#include "utilitaire.h"

#include "platform/cp1252.h"
#include "platform/fichiers_texte.h"

#include <QFileInfo>

#include <algorithm>

namespace auteur {

QByteArray octets_liste_externe(const QStringList &mots)
{
    // The added empty string gives the closing empty line: {"le", "de"} becomes the lines le, de
    // and an empty one.
    return plateforme::lignes_crlf(mots + QStringList{QString()});
}

QString mot_collecte(const QString &selection)
{
    QString w = selection;
    while (!w.isEmpty() && w.back() == u' ')
        w.chop(1);
    // Up to the first sign that is not a word character.
    auto couper = [](const QString &s) {
        int i = 0;
        while (i < s.size() && est_caractere_mot(s.at(i)))
            ++i;
        return s.left(i);
    };
    int debut = 0;
    for (;;) {
        int i = debut;
        while (i < w.size() && w.at(i) != u'\'' && w.at(i) != u'\u2019')
            ++i;
        if (i >= w.size())
            break;
        const QString avant = w.left(i).toLower();
        // The words kept whole are checked for the straight apostrophe only; a typographic one
        // always splits.
        if (w.at(i) == u'\'') {
            // The main program keeps these words whole.
            if (avant == QLatin1String("aujourd") || avant == QLatin1String("quelqu")) {
                debut = i + 1;
                continue;
            }
            if (avant == QLatin1String("d") && couper(w.mid(i + 1)).toLower() == QLatin1String("abord"))
                break;
        }
        // An elided word alone (l', jusqu') is a word of its own for the
        // main program.
        if (i + 1 >= w.size())
            break;
        // Keeps what follows the apostrophe and searches again from its start: "jusqu'à l'école"
        // becomes "à l'école", then "école".
        w = w.mid(i + 1);
        debut = 0;
    }
    int j = 0;
    // Leading non-word signs, such as an opening quote, are skipped before the word is cut.
    while (j < w.size() && !est_caractere_mot(w.at(j)))
        ++j;
    return couper(w.mid(j));
}

QString nom_court(const QString &chemin)
{
    int n = qMin(2, int(chemin.size()));
    // n begins at 2 and grows until the character before the last n is a slash or n reaches 12:
    // "C:/textes/le_petit_chaperon.txt" gives "chaperon.txt".
    while (n < 12 && n < chemin.size() && chemin.at(chemin.size() - n - 1) != u'/')
        ++n;
    return chemin.right(n);
}

void MotsOutils::cmd_ouvrir_texte()
{
    if (!m_mots.isEmpty()
        && !proposer_enregistrement(QStringLiteral("Enregistrer les mots ?"), [this] { return cmd_sauver(); }))
        return;
    const QString chemin = interactions().ouvrir(QStringLiteral("text files (*.txt)"), m_chemin_texte);
    // An empty path means the dialog was cancelled; text and list then stay.
    if (chemin.isEmpty())
        return;
    charger_texte(chemin);
}

bool MotsOutils::charger_texte(const QString &chemin)
{
    // Cleared first, so after any refusal below texte() is empty while the list and the old path
    // stay.
    m_texte.clear();
    QByteArray octets;
    if (!QFileInfo(chemin).isFile() || !plateforme::lire_fichier(chemin, octets)) {
        message(QStringLiteral("Erreur lors d'une tentative d'ouverture de fichier, réessayez."), Icone::exclamation,
                QStringLiteral("Editeur de texte"));
        return false;
    }
    // The limits count bytes of the Windows-1252 file, one per character; 100 and 1700 themselves
    // pass.
    if (octets.size() > 1700) {
        message(QStringLiteral("Ce texte est trop long ! (taille maxi=1700 octets)"));
        return false;
    }
    if (octets.size() < 100) {
        message(QStringLiteral("Ce texte est trop court ! (taille mini=100 octets) "));
        return false;
    }
    m_texte = plateforme::depuis_cp1252(octets);
    m_chemin_texte = chemin;
    m_nom_texte = nom_court(chemin);
    m_sauver_visible = true;
    m_mots.clear();
    return true;
}

bool MotsOutils::deja_liste(const QString &mot) const
{
    // The function-word exercise reads the list in small letters.
    const auto petites = [](const QString &s) {
        QString p = s;
        // Each character is lowered on its own, so "Le" and "le" count as the same word.
        for (QChar &c : p)
            c = c.toLower();
        return p;
    };
    const QString cherche = petites(mot);
    for (const QString &m : m_mots)
        if (petites(m) == cherche)
            return true;
    return false;
}

void MotsOutils::collecter(const QString &selection)
{
    const QString w = mot_collecte(selection);
    // A blank, a mark or an apostrophe alone is no word.
    if (std::none_of(w.cbegin(), w.cend(), [](QChar c) { return c.isLetterOrNumber(); }) || deja_liste(w))
        return;
    // Checked after the duplicate test, so a word already listed is ignored without a message even
    // at 39.
    if (m_mots.size() >= maximum) {
        message(QStringLiteral("39 mots au maximum!"));
        return;
    }
    // The list keeps its words in alphabetical order, as a French reader
    // expects it, whatever their case.
    int i = 0;
    // Inserted after every word that compares lower or equal, so the list stays sorted without a
    // full sort.
    while (i < m_mots.size() && comparer_francais(m_mots.at(i), w) <= 0)
        ++i;
    m_mots.insert(i, w);
    m_actifs = true;
}

void MotsOutils::retirer(int index)
{
    if (index < 0 || index >= m_mots.size())
        return;
    m_mots.removeAt(index);
    // Removing the last word turns off the buttons that need one.
    if (m_mots.isEmpty())
        m_actifs = false;
}

QString MotsOutils::nom_propose() const
{
    if (m_chemin_texte.isEmpty())
        return QString();
    const QFileInfo texte(m_chemin_texte);
    QString base = texte.fileName();
    // Drops the four characters of the .txt extension the open dialog asks for:
    // "/textes/conte.txt" gives "/textes/conte.da1", or .da2 when .da1 exists.
    base.chop(qMin(4, int(base.size())));
    const QString debut = texte.path() + u'/' + base;
    for (int n = 1; n <= 3; ++n) {
        const QString c = debut + QStringLiteral(".da") + QString::number(n);
        if (!QFileInfo::exists(c))
            return c;
    }
    // All three taken: .da1 is proposed again.
    return debut + QStringLiteral(".da1");
}

bool MotsOutils::cmd_sauver()
{
    if (m_mots.isEmpty()) {
        message(QStringLiteral("Il n'y aucun mot dans la liste!"));
        return false;
    }
    // The three lists a text may have, not the settings files (".dat")
    // that share the program folder with them.
    const QString chemin =
        interactions().enregistrer(QStringLiteral("text files (*.da1 *.da2 *.da3)"), nom_propose());
    if (chemin.isEmpty())
        return false;
    // The main program looks for these three names only.
    const QString fin = chemin.right(4).toLower();
    // Compared in lower case, so ".DA2" passes; no extension is added to a name without one.
    if (fin != QLatin1String(".da1") && fin != QLatin1String(".da2") && fin != QLatin1String(".da3")) {
        message(QStringLiteral("Le nom du fichier doit se terminer par .da1, .da2 ou .da3 !"));
        return false;
    }
    return ecrire_ou_signaler(chemin, octets_liste_externe(m_mots));
}

bool MotsOutils::cmd_fin()
{
    // No change flag is kept, so a non-empty list is offered for saving at every close, even just
    // after a save.
    return m_mots.isEmpty()
           || proposer_enregistrement(QStringLiteral("Enregistrer les mots ?"), [this] { return cmd_sauver(); });
}

void MotsOutils::cmd_aide()
{
    message(QStringLiteral("on peut associer 3 fichiers (extension  .da1, da2 et da3) à chaque texte "));
}

} // namespace auteur
