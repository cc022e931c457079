#include "segmentation.h"

#include "etat.h"
#include "texte.h"
#include "tri_francais.h"

#include "platform/arrondi.h"
#include "platform/curseur.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <vector>

namespace core {

namespace {

// Steps applied to a finished word before it is added to the list. The word
// is a stretch of the text; `tiret` is where its first hyphen stands (-1
// without one). The list only ever grows at its end.
void ajouter_mot(ListeTextes &liste, QStringView mot, qsizetype tiret)
{
    if (mot.size() > longueur_mot_max) {
        mot.truncate(longueur_mot_max);
        if (tiret >= longueur_mot_max)
            tiret = -1;
    }

    // "D'" + blank + "abord" becomes the single word "D'abord": the blank
    // goes and "abord" lengthens the apostrophe word (which has no hyphen).
    if (mot.size() == 5 && mot[0] == u'a' && mot == u"abord" && liste.size() >= 2) {
        const QStringView d = liste.vue(liste.size() - 2);
        if (d.size() == 2 && (d[0] == u'D' || d[0] == u'd') && d[1] == u'\'') {
            liste.retirer_derniers(1);
            liste.allonger(mot);
            return;
        }
    }

    if (tiret < 0) {
        liste.ajouter(mot);
        return;
    }
    if (plateforme::pronoms_apres_tiret.contains(mot.mid(tiret))) {
        liste.ajouter(mot.left(tiret));
        liste.ajouter(u"-");
        mot = mot.mid(tiret + 1);
    }

    const qsizetype t_euphonique = mot.indexOf(u"-t-");
    if (t_euphonique >= 0) {
        liste.ajouter(mot.left(t_euphonique));
        liste.ajouter(u"-");
        liste.ajouter(u"t");
        liste.ajouter(u"-");
        mot = mot.mid(t_euphonique + 3);
    }

    // A hyphen opening a word belongs to the separator before it.
    if (mot.size() > 2 && mot[0] == u'-' && !liste.isEmpty()) {
        liste.allonger(u'-');
        mot = mot.mid(1);
    }

    liste.ajouter(mot);
}

int compter_mots_differents(const ListeTextes &elements, bool commence_par_mot)
{
    // A word is new when its small-letter form has not been seen yet. The
    // count is a look-up of "/word/" in the text of the words seen, each
    // written "/word/": no word holds "/", so a set answers the same, but for
    // the empty word (a lone hyphen split off) whose "//" stands in that text
    // as soon as two words were seen.
    // The small-letter forms are written one after the other in one buffer;
    // an open-addressing table holds where each distinct form lies.
    const auto &petites = minuscules_latin1();
    const qsizetype premier = commence_par_mot ? 0 : 1;
    const size_t nombre = size_t(elements.size() + 1) / 2;
    size_t capacite = 16;
    while (capacite < 2 * nombre)
        capacite <<= 1;
    std::vector<int32_t> table(capacite, -1);
    struct Forme {
        int32_t debut, taille;
    };
    std::vector<Forme> formes;
    formes.reserve(nombre);
    const std::unique_ptr<char16_t[]> tampon(new char16_t[size_t(elements.caracteres()) + 1]);
    size_t ecrit = 0;
    for (qsizetype i = premier; i < elements.size(); i += 2) {
        const QStringView mot = elements.vue(i);
        if (mot.isEmpty() && formes.size() >= 2)
            continue;
        char16_t *forme = tampon.get() + ecrit;
        uint32_t h = 2166136261u;
        for (qsizetype k = 0; k < mot.size(); ++k) {
            const char16_t u = mot[k].unicode();
            const char16_t m = u < 256 ? petites[u] : minuscule(QChar(u)).unicode();
            forme[k] = m;
            h = (h ^ m) * 16777619u;
        }
        const auto taille = int32_t(mot.size());
        for (size_t p = h & (capacite - 1);; p = (p + 1) & (capacite - 1)) {
            const int32_t f = table[p];
            if (f < 0) {
                table[p] = int32_t(formes.size());
                formes.push_back({int32_t(ecrit), taille});
                ecrit += size_t(taille);
                break;
            }
            const Forme &vue = formes[size_t(f)];
            if (vue.taille == taille) {
                const char16_t *autre = tampon.get() + vue.debut;
                int32_t k = 0;
                while (k < taille && forme[k] == autre[k])
                    ++k;
                if (k == taille)
                    break;
            }
        }
    }
    return int(formes.size());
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

namespace {

// What the splitter sees in a character of the first 256 (above them, Œ and
// œ are letters and every other character separates words).
enum Classe : uint8_t { separateur, lettre, tiret, apostrophe, separateur_change };

const std::array<uint8_t, 256> &classes()
{
    static const std::array<uint8_t, 256> t = [] {
        std::array<uint8_t, 256> r{};
        const auto &mots = mots_latin1();
        for (char16_t u = 0; u < 256; ++u)
            r[u] = u == u'-' ? tiret : u == u'\'' ? apostrophe : mots[u] ? lettre : separateur;
        // A tab widens to four blanks, a carriage return drops out.
        r[u'\t'] = r[u'\r'] = separateur_change;
        return r;
    }();
    return t;
}

inline uint8_t classe(const std::array<uint8_t, 256> &c, const QChar *x)
{
    const char16_t u = x->unicode();
    return u < 256 ? c[u] : uint8_t(plateforme::est_ligature_oe(u) ? lettre : separateur);
}

} // namespace

DecoupageTexte decouper_texte(const QString &texte, int nombre_phrases)
{
    DecoupageTexte d;
    ListeTextes &liste = d.elements;
    const auto &c = classes();
    const qsizetype n = texte.size();
    const QChar *const t = texte.constData();
    const QChar *const fin = t + n;
    auto est_mot = [&c](const QChar *x) {
        const uint8_t k = classe(c, x);
        return k != separateur && k != separateur_change;
    };
    d.commence_par_mot = n == 0 || est_mot(t);

    // About one token for three characters; the tokens hold the text's
    // characters, a few more for widened tabs and elisions.
    liste.reserve(n / 2 + 4, n + n / 8 + 16);
    const QChar *p = t;
    while (p < fin) {
        // Word run; an apostrophe ends it at once (l'arbre) but for
        // quelqu'un and aujourd'hui, which stay whole.
        const QChar *const debut_mot = p;
        bool fin_sur_apostrophe = false;
        qsizetype premier_tiret = -1;
        for (;;) {
            while (p < fin && classe(c, p) == lettre)
                ++p;
            if (p == fin)
                break;
            const uint8_t k = classe(c, p);
            if (k == tiret) {
                if (premier_tiret < 0)
                    premier_tiret = p - debut_mot;
                ++p;
            } else if (k == apostrophe) {
                ++p;
                if (!plateforme::apostrophe_interieure(QStringView(debut_mot, p - debut_mot))) {
                    fin_sur_apostrophe = true;
                    break;
                }
            } else {
                break;
            }
        }
        // Every word character of the text lies in a word run.
        d.lettres += int(p - debut_mot);
        if (p > debut_mot)
            ajouter_mot(liste, QStringView(debut_mot, p - debut_mot), premier_tiret);

        // Separator run. The apostrophe that ended a word counts as a blank.
        // Tabs widen to four blanks and carriage returns drop out; the rest
        // is taken from the text in stretches.
        const QChar *const debut_sep = p;
        liste.commencer();
        if (fin_sur_apostrophe)
            liste.allonger(u' ');
        const QChar *morceau = p;
        for (;;) {
            while (p < fin && classe(c, p) == separateur)
                ++p;
            if (p == fin || classe(c, p) != separateur_change)
                break;
            liste.allonger(QStringView(morceau, p - morceau));
            if (*p == u'\t')
                for (int k = 0; k < 4; ++k)
                    liste.allonger(u' ');
            morceau = ++p;
        }
        liste.allonger(QStringView(morceau, p - morceau));
        // Carriage returns alone leave an empty separator: it is kept when a
        // word follows, so words and separators still alternate.
        const bool lu = fin_sur_apostrophe || p > debut_sep;
        if (liste.taille(liste.size() - 1) == 0 && !(lu && p < fin))
            liste.retirer_derniers(1);
    }

    d.nombre_mots = int(plateforme::partie_entiere((double(liste.size()) - 1.0) / 2.0));
    d.mots_differents = compter_mots_differents(liste, d.commence_par_mot);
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
