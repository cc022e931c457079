#include "segmentation.h"

#include "etat.h"
#include "texte.h"
#include "tri_francais.h"

#include "platform/arrondi.h"
#include "platform/curseur.h"

#include <QSet>

#include <algorithm>

#include <cmath>

namespace core {

namespace {

// A hyphenated tail found in here is a pronoun: "dit-il" splits, "grand-mère"
// does not. The test is a plain substring test, so a lone "-" matches too.
const QString pronoms_apres_tiret =
    QStringLiteral("-je-tu-toi-moi-elle-il-nous-vous-ils-elles-la-là-le-les-en-ce");

// Steps applied to a finished word before it is added to the list.
void ajouter_mot(QStringList &liste, QString mot)
{
    if (mot.size() > longueur_mot_max)
        mot.truncate(longueur_mot_max);

    // "D'" + blank + "abord" becomes the single word "D'abord".
    if (mot == QLatin1String("abord") && liste.size() >= 2
        && en_majuscules(liste.at(liste.size() - 2)) == QLatin1String("D'")) {
        mot = liste.at(liste.size() - 2) + mot;
        liste.removeLast();
        liste.removeLast();
    }

    const int tiret = int(mot.indexOf(u'-'));
    if (tiret < 0) {
        liste << mot;
        return;
    }
    if (pronoms_apres_tiret.contains(QStringView(mot).mid(tiret))) {
        liste << mot.left(tiret) << QStringLiteral("-");
        mot = mot.mid(tiret + 1);
    }

    const int t_euphonique = int(mot.indexOf(QLatin1String("-t-")));
    if (t_euphonique >= 0) {
        liste << mot.left(t_euphonique) << QStringLiteral("-") << QStringLiteral("t")
              << QStringLiteral("-");
        mot = mot.mid(t_euphonique + 3);
    }

    // A hyphen opening a word belongs to the separator before it.
    if (mot.size() > 2 && mot.startsWith(u'-') && !liste.isEmpty()) {
        liste.last() += u'-';
        mot.remove(0, 1);
    }

    liste << mot;
}

int compter_mots_differents(const QStringList &elements, bool commence_par_mot)
{
    // A word is new when its small-letter form has not been seen yet. The
    // count has always looked "/word/" up in the text of the words seen, each
    // written "/word/": no word holds "/", so a set answers the same, but for
    // the empty word (a lone hyphen split off) whose "//" stands in that text
    // as soon as two words were seen.
    QSet<QString> vus;
    vus.reserve(elements.size() / 2 + 1);
    for (int i = commence_par_mot ? 0 : 1; i < elements.size(); i += 2) {
        const QString &mot = elements.at(i);
        if (mot.isEmpty() && vus.size() >= 2)
            continue;
        // Most words are in small letters already: they go in as they are,
        // without a copy.
        bool petites = true;
        for (QChar c : mot)
            if (minuscule(c) != c) {
                petites = false;
                break;
            }
        vus.insert(petites ? mot : en_minuscules(mot));
    }
    return int(vus.size());
}

// True when the word run from `debut` up to and including the apostrophe at
// `apostrophe` is "quelqu'" or "aujourd'", whatever its case: these words
// stay whole.
bool apostrophe_interieure(const QString &texte, int debut, int apostrophe)
{
    const QStringView mot = QStringView(texte).mid(debut, apostrophe - debut + 1);
    if (mot.size() != 7 && mot.size() != 8)
        return false;
    const QString m = en_minuscules(mot.toString());
    return m == QLatin1String("quelqu'") || m == QLatin1String("aujourd'");
}

} // namespace

std::optional<int16_t> calculer_lisibilite(int lettres, int nombre_mots, int nombre_phrases)
{
    if (nombre_mots < 1 || nombre_phrases < 1)
        return std::nullopt;
    // The order of the operations is part of the score: each step rounds.
    const double longueur = std::floor(double(lettres) / 2.8 / double(nombre_mots) * 100.0);
    const double phrases = double(nombre_mots) / double(nombre_phrases) * 1.02;
    const double score = 206.84 - 0.85 * longueur - phrases;
    return plateforme::borne16(plateforme::partie_entiere(score));
}

DecoupageTexte decouper_texte(const QString &texte, int nombre_phrases)
{
    DecoupageTexte d;
    QStringList &liste = d.elements;
    const int n = texte.size();
    d.commence_par_mot = n == 0 || est_caractere_mot(texte.at(0));

    QStringList courts;
    liste.reserve(n / 3 + 2);
    int pos = 0;
    while (pos < n) {
        // Word run; an apostrophe ends it at once (l'arbre) but for
        // quelqu'un and aujourd'hui, which stay whole. The word is taken from
        // the text in one piece once its end is known.
        const int debut_mot = pos;
        bool fin_sur_apostrophe = false;
        while (pos < n && est_caractere_mot(texte.at(pos))) {
            if (texte.at(pos) == u'\'' && !apostrophe_interieure(texte, debut_mot, pos)) {
                fin_sur_apostrophe = true;
                ++pos;
                break;
            }
            ++pos;
        }
        if (pos > debut_mot)
            ajouter_mot(liste, texte.mid(debut_mot, pos - debut_mot));

        // Separator run. The apostrophe that ended a word counts as a blank.
        // Tabs widen to four blanks and carriage returns drop out; a run
        // without either is taken from the text as it stands.
        const int debut_sep = pos;
        bool a_changer = false;
        while (pos < n && !est_caractere_mot(texte.at(pos))) {
            const QChar c = texte.at(pos);
            a_changer = a_changer || c == u'\t' || c == u'\r';
            ++pos;
        }
        const bool lu = fin_sur_apostrophe || pos > debut_sep;
        QString separateur;
        if (fin_sur_apostrophe)
            separateur += u' ';
        if (!a_changer) {
            const QStringView vue = QStringView(texte).mid(debut_sep, pos - debut_sep);
            // A text repeats a few short separators (" ", ", ", ". "): each
            // is made once and shared by every token that holds it.
            if (separateur.isEmpty() && vue.size() <= 3) {
                const auto connu = std::find_if(courts.cbegin(), courts.cend(),
                                                [&](const QString &x) { return x == vue; });
                if (connu != courts.cend()) {
                    separateur = *connu;
                } else {
                    separateur = vue.toString();
                    if (courts.size() < 24)
                        courts << separateur;
                }
            } else {
                separateur += vue;
            }
        } else {
            separateur.reserve(separateur.size() + 4 * (pos - debut_sep));
            for (int i = debut_sep; i < pos; ++i) {
                const QChar c = texte.at(i);
                if (c == u'\t')
                    separateur += QLatin1String("    ");
                else if (c != u'\r')
                    separateur += c;
            }
        }
        // Carriage returns alone leave an empty separator: it is kept when a
        // word follows, so words and separators still alternate.
        if (!separateur.isEmpty() || (lu && pos < n))
            liste << separateur;
    }

    d.nombre_mots = int(plateforme::partie_entiere((double(liste.size()) - 1.0) / 2.0));
    d.mots_differents = compter_mots_differents(liste, d.commence_par_mot);
    for (QChar c : texte)
        if (est_caractere_mot(c))
            ++d.lettres;
    d.lisibilite = calculer_lisibilite(d.lettres, d.nombre_mots, nombre_phrases);
    return d;
}

DecoupageTexte segmenter_texte(const QString &texte)
{
    plateforme::curseur_attente(true);
    Etat &e = etat();
    DecoupageTexte d = decouper_texte(texte, e.nombre_phrases);
    e.listemot = d.elements;
    e.nombre_elements = plateforme::borne16(d.elements.size());
    e.premier_element = d.commence_par_mot ? QStringLiteral("mot") : QStringLiteral("sep");
    e.nombre_mots = plateforme::borne16(d.nombre_mots);
    e.mots_differents = plateforme::borne16(d.mots_differents);
    if (d.lisibilite)
        e.lisibilite_texte = *d.lisibilite;
    plateforme::curseur_attente(false);
    return d;
}

QString preparer_texte(const QString &texte)
{
    const QString normalise = normaliser_espaces(texte);
    compter_phrases(normalise);
    segmenter_texte(normalise);
    return normalise;
}

ListesPhrase segmenter_phrase(const QString &phrase)
{
    plateforme::curseur_attente(true);
    ListesPhrase r;
    QString mot;
    for (QChar c : phrase) {
        if (est_caractere_mot(c)) {
            mot += c;
            continue;
        }
        if (!mot.isEmpty()) {
            r.listmot << mot;
            inserer_trie(r.listmottriee, mot);
            mot.clear();
        }
        if (c == u'\r')
            r.listmot << QString();
        else if (QStringView(u",;.!?:\u00A1\u00BF").contains(c))
            r.listmot << QString(c);
    }
    // A last word with nothing after it is left out: the exercise hands over
    // sentences that end with a mark or a line break.
    etat().nombre_mots_liste = plateforme::borne16(r.listmot.size());
    return r;
}

} // namespace core
