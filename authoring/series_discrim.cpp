/*
 * Edits the series of discrim.lim: m_table holds rows 1 to m_total, each stored as
 * "/w1/w2/w3/w4/w5/w6/", and m_boites the six words on show. Each move, addition or save first
 * checks the boxes with boites_correctes and writes them into the current row with ranger_serie;
 * montrer splits a row into m_listmot and copies its first six words into the boxes. m_modifiee,
 * set by typing, additions and deletions, decides whether closing offers to save.
 */
#include "series_discrim.h"

#include "utilitaire.h"

#include "platform/dossiers.h"
#include "platform/fichiers_texte.h"

#include <QFileInfo>

namespace auteur {

namespace {
const QString nom_fichier = QStringLiteral("discrim.lim");

// A blank counts as part of a word when a stored series is split, so only other signs separate its
// words.
bool lettre_serie(QChar c) { return c == u' ' || est_caractere_mot(c); }
} // namespace

QByteArray octets_discrim(const QStringList &series) { return plateforme::lignes_crlf(series); }

bool mot_discrim_acceptable(const QString &mot)
{
    if (mot.isEmpty())
        return false;
    for (QChar c : mot)
        if (!est_caractere_mot(c))
            return false;
    return true;
}

QString refus_mot_discrim(const QString &mot)
{
    QString en_cause;
    // Stops at the first character that is no word character; only that one is named.
    for (int i = 0; i < mot.size() && en_cause.isEmpty(); ++i) {
        const QChar c = mot.at(i);
        if (est_caractere_mot(c))
            continue;
        // A letter outside the first plane is two units long.
        const QString signe = c.isHighSurrogate() && i + 1 < mot.size() ? mot.mid(i, 2) : QString(c);
        if (c == u' ')
            en_cause = QStringLiteral("le blanc");
        else if (c.unicode() < 32 || c.unicode() == 127)
            en_cause = QStringLiteral("un caractère de contrôle");
        else if (c == u',')
            en_cause = QStringLiteral("la virgule");
        else if (c == u'"')
            en_cause = QStringLiteral("le guillemet « \" »");
        else if (QChar::isLetter(char32_t(signe.toUcs4().value(0))))
            en_cause = QStringLiteral("la lettre « %1 »").arg(signe);
        else
            en_cause = QStringLiteral("le signe « %1 »").arg(signe);
    }
    // Reached for an empty word, the only refused word without such a character.
    if (en_cause.isEmpty())
        return QStringLiteral("Il manque un mot.");
    return QStringLiteral("Le mot « %1 » ne peut pas être utilisé : %2 le couperait en deux dans l'exercice "
                          "Mots identiques (un mot ne contient que des lettres, des chiffres, l'apostrophe et le "
                          "trait d'union).")
        .arg(mot, en_cause);
}

void SeriesDiscrim::charger(const QString &dossier)
{
    m_dossier = dossier;
    m_courante = 1;
    m_modifiee = false;
    m_boites.fill(QString());
    m_table = QStringList();
    // maximum + 1 rows, so a series number is its own index and row 0 stays empty.
    for (int i = 0; i <= maximum; ++i)
        m_table << QString();
    QByteArray octets;
    const QString chemin = plateforme::chemin_sans_casse(dossier, nom_fichier);
    if (!QFileInfo(chemin).isFile() || !plateforme::lire_fichier(chemin, octets)) {
        message(QStringLiteral("Le fichier <discrim.lim> n'existe pas!"));
        m_total = 1;
    } else {
        plateforme::LecteurChamps lecteur(octets);
        int n = 0;
        while (!lecteur.fin() && n < maximum)
            m_table[++n] = lecteur.champ();
        // An empty file gives one empty series to start from.
        m_total = qMax(1, n);
    }
    decouper_serie(m_table.at(1));
    afficher_serie();
}

void SeriesDiscrim::saisir(int i, const QString &texte)
{
    m_boites[i] = texte;
    m_modifiee = true;
}

void SeriesDiscrim::decouper_serie(const QString &texte)
{
    // An empty row leaves m_listmot with the words split before.
    if (texte.isEmpty())
        return;
    m_listmot.clear();
    QString run;
    for (QChar c : texte) {
        if (lettre_serie(c))
            run += c;
        else if (!run.isEmpty()) {
            // A run is kept only when a separator follows it, which is why ranger_serie ends a
            // series with a slash.
            m_listmot << run;
            run.clear();
        }
    }
}

void SeriesDiscrim::afficher_serie()
{
    // While row 1 is empty, as after a missing file, the boxes keep what they hold.
    if (m_table.at(1).isEmpty())
        return;
    // value() gives an empty string past the last word, so a row of fewer than six words leaves
    // the later boxes empty.
    for (int i = 0; i < 6; ++i)
        m_boites[i] = m_listmot.value(i);
}

void SeriesDiscrim::montrer(int n)
{
    m_courante = n;
    decouper_serie(m_table.at(n));
    afficher_serie();
}

void SeriesDiscrim::ranger_serie(int n)
{
    QString s = QStringLiteral("/");
    for (const QString &b : m_boites)
        s += b + u'/';
    // Example: le, la, un, une, des, du give "/le/la/un/une/des/du/".
    m_table[n] = s;
}

int SeriesDiscrim::compter_mots_manquants() const
{
    int n = 0;
    for (const QString &b : m_boites)
        if (b.isEmpty())
            ++n;
    return n;
}

bool SeriesDiscrim::boites_correctes()
{
    const int manquants = compter_mots_manquants();
    if (manquants > 0) {
        message(QStringLiteral("mots manquants: ") + plateforme::nombre_pour_gens(qint64(manquants)));
        return false;
    }
    // The main program splits each series into words of its own word
    // characters: a blank, a comma, a quote or any other sign would give it
    // another series than the one typed.
    for (const QString &b : m_boites)
        if (!mot_discrim_acceptable(b)) {
            message(refus_mot_discrim(b));
            return false;
        }
    return true;
}

void SeriesDiscrim::naviguer(Mouvement m)
{
    if (!boites_correctes())
        return;
    // Stored before moving, so what was typed is kept in the row being left.
    ranger_serie(m_courante);
    int n = m_courante;
    switch (m) {
    case Mouvement::premier:
        n = 1;
        break;
    case Mouvement::precedent:
        // Moves stop at the first and last series instead of wrapping: with m_total 3, suivant on
        // series 3 stays on 3.
        n = qMax(1, m_courante - 1);
        break;
    case Mouvement::suivant:
        n = qMin(m_total, m_courante + 1);
        break;
    case Mouvement::dernier:
        n = m_total;
        break;
    }
    montrer(n);
}

void SeriesDiscrim::cmd_ajouter()
{
    if (!boites_correctes())
        return;
    if (m_total >= maximum) {
        // A 401st series would take the place of the 400th.
        message(QStringLiteral("Vous pouvez saisir 400 séries de 6 mots maximum."));
        return;
    }
    // The boxes go into the row being left, then are emptied for the new last row, which
    // boites_correctes keeps from any move until all six are filled.
    ++m_total;
    ranger_serie(m_courante);
    m_courante = m_total;
    m_boites.fill(QString());
    m_modifiee = true;
}

void SeriesDiscrim::cmd_supprimer()
{
    // Deletion needs no valid boxes, since the row shown goes away.
    if (!question(QStringLiteral("Supprimer?"), Icone::exclamation))
        return;
    m_table[m_courante].clear();
    // Later rows shift down one: with m_total 3 and series 2 deleted, row 2 takes row 3, row 3 is
    // cleared, m_total becomes 2 and series 1 is shown.
    for (int i = m_courante; i < m_total; ++i)
        m_table[i] = m_table.at(i + 1);
    if (m_total > 1)
        m_table[m_total].clear();
    m_total = qMax(1, m_total - 1);
    m_courante = qMax(1, m_courante - 1);
    m_modifiee = true;
    montrer(m_courante);
}

bool SeriesDiscrim::cmd_enregistrer()
{
    if (!boites_correctes())
        return false;
    // Stored before the minimum test, so a refused save still keeps the current boxes in the
    // table.
    ranger_serie(m_courante);
    if (m_total < minimum_sauve) {
        message(QStringLiteral("Vous devez saisir 6 séries (6x6 mots) minimum"));
        return false;
    }
    // Only rows 1 to m_total are written, one line each; m_modifiee stays set when the write
    // fails.
    if (!ecrire_ou_signaler(plateforme::chemin_sans_casse(m_dossier, nom_fichier),
                            octets_discrim(m_table.mid(1, m_total))))
        return false;
    m_modifiee = false;
    return true;
}

bool SeriesDiscrim::cmd_fin()
{
    // An unmodified table closes without a question.
    return !m_modifiee
           || proposer_enregistrement(QStringLiteral("Enregistrer les mots ?"), [this] { return cmd_enregistrer(); });
}

void SeriesDiscrim::cmd_aide()
{
    QString t = QStringLiteral("Le fichier <discrim.lim>");
    if (m_total == 1)
        t += QStringLiteral("Vous devez saisir 6 séries (6x6 mots) minimum");
    else
        t += QStringLiteral(" contient ") + plateforme::nombre_pour_gens(qint64(m_total)) + QStringLiteral(" séries !");
    t += QStringLiteral("Vous pouvez saisir 400 séries de 6 mots maximum.");
    message(t);
}

} // namespace auteur
