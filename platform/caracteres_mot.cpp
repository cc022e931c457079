#include "caracteres_mot.h"

#include <array>

namespace plateforme {

namespace {

// Kept as a plain literal so that the table below never depends on the order
// in which global objects are built.
constexpr char16_t lettres_mot[] =
    u"0123456789AZERTYUIOPMLKJHGFDSQWXCVBNazertyuiopmlkjhgfdsqwxcvbn"
    u"ÀÁÂÃÄÅÆÇÈÉÊËÌÍÎÏÐÑÒÓÔÕÖÙÚÛÜÝßàáâãäæçèéêëìíîïðñòóôõöùúûüýþÿŒœ'-";

// One table answers for the first 256 characters; above them only the
// ligatures are word characters.
const std::array<bool, 256> &table_mots()
{
    static const std::array<bool, 256> table = [] {
        std::array<bool, 256> t{};
        for (const char16_t *p = lettres_mot; *p; ++p)
            if (*p < 256)
                t[*p] = true;
        return t;
    }();
    return table;
}

} // namespace

bool est_caractere_mot(QChar c)
{
    return c.unicode() < 256 ? table_mots()[c.unicode()] : est_ligature_oe(c.unicode());
}

bool apostrophe_interieure(QStringView mot)
{
    if (mot.size() != 7 && mot.size() != 8)
        return false;
    const char16_t *modele = mot.size() == 7 ? u"quelqu'" : u"aujourd'";
    for (qsizetype k = 0; k < mot.size(); ++k) {
        char16_t u = mot[k].unicode();
        // Only the capitals A-Z have a small letter among those of the words.
        if (u >= u'A' && u <= u'Z')
            u = char16_t(u + (u'a' - u'A'));
        if (u != modele[k])
            return false;
    }
    return true;
}

namespace {

bool est_d_apostrophe(const QString &mot)
{
    return mot.size() == 2 && (mot.at(0) == u'd' || mot.at(0) == u'D') && mot.at(1) == u'\'';
}

// One run of word characters ended by a separator or an apostrophe, from
// `debut` to `fin` in the text, turned into the words the program keeps.
void ajouter_mot(QList<MotLu> &mots, const QString &texte, int debut, int fin)
{
    QString mot = texte.mid(debut, qMin(fin - debut, longueur_mot_max));
    int place = debut;
    const int avant = int(mots.size());
    // Something stands before this word in the list (a separator at least).
    const bool liste_occupee = debut > 0 || !mots.isEmpty();

    if (mot == QLatin1String("abord") && !mots.isEmpty() && est_d_apostrophe(mots.last().mot)) {
        const MotLu d = mots.takeLast();
        mots << MotLu{d.mot + mot, d.debut, fin};
        return;
    }

    const int tiret = int(mot.indexOf(u'-'));
    if (tiret >= 0) {
        if (pronoms_apres_tiret.contains(QStringView(mot).mid(tiret))) {
            mots << MotLu{mot.left(tiret), place, place + tiret};
            mot = mot.mid(tiret + 1);
            place += tiret + 1;
        }
        const int t = int(mot.indexOf(QLatin1String("-t-")));
        if (t >= 0) {
            mots << MotLu{mot.left(t), place, place + t} << MotLu{QStringLiteral("t"), place + t + 1, place + t + 2};
            mot = mot.mid(t + 3);
            place += t + 3;
        }
        if (mot.size() > 2 && mot.startsWith(u'-') && (liste_occupee || mots.size() > avant)) {
            mot.remove(0, 1);
            place += 1;
        }
    }
    // The characters a cut dropped still belong to the word on the screen.
    mots << MotLu{mot, place, fin - debut > longueur_mot_max ? fin : place + int(mot.size())};
}

} // namespace

QList<MotLu> mots_du_texte(const QString &texte)
{
    QList<MotLu> mots;
    const int n = int(texte.size());
    int pos = 0;
    while (pos < n) {
        if (!est_caractere_mot(texte.at(pos))) {
            ++pos;
            continue;
        }
        const int debut = pos;
        while (pos < n && est_caractere_mot(texte.at(pos))) {
            if (texte.at(pos) == u'\'' && !apostrophe_interieure(QStringView(texte).mid(debut, pos - debut + 1))) {
                ++pos;
                break;
            }
            ++pos;
        }
        ajouter_mot(mots, texte, debut, pos);
    }
    return mots;
}

MotLu mot_a_la_position(const QString &texte, int position)
{
    for (const MotLu &m : mots_du_texte(texte)) {
        if (position < m.debut || position >= m.fin)
            continue;
        for (QChar c : m.mot)
            if (c.isLetterOrNumber())
                return m;
        break;
    }
    return MotLu{};
}

} // namespace plateforme
