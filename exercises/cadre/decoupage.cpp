#include "decoupage.h"

#include "core/etat.h"
#include "core/hasard.h"
#include "core/texte.h"
#include "dessin.h"
#include "mots.h"

#include <algorithm>
#include <cmath>

namespace cadre {

namespace {

struct ReglagesPhrases {
    QString fins;       // characters that end a piece
    bool garder_cr;     // a CR ends a piece (else the line break is dropped, one blank kept in its place)
    bool cr_en_espace;  // a CR ending a sentence is stored as a blank
    QString jonctions;  // last characters of a sentence after which a lower-case piece joins it
};

ReglagesPhrases reglages(VariantePhrases v)
{
    const QString fins_et_cr = plateforme::marques_de_fin.toString() + u'\r';
    switch (v) {
    case VariantePhrases::phrase_incomplete:
        return {plateforme::marques_de_fin.toString(), false, false, QStringLiteral("!?.")};
    case VariantePhrases::texte_melange:
        return {fins_et_cr, true, true, fins_et_cr};
    case VariantePhrases::phrase_melangee:
    case VariantePhrases::phrase_sans_espaces:
        break;
    }
    return {fins_et_cr, true, false, fins_et_cr};
}

// A sentence keeps the marks that close it. After the end mark of a
// sentence (. ? ! ;), the closing marks that follow it belong to that
// sentence, together with the blanks before each of them: "Viens ! »",
// "Il dort.)", "Oui. » )". Closing marks are those of the line rule
// (» ” ’ › ) ]) and the straight quote;
// blanks are the space and the no-break spaces. Blanks after the last
// closing mark stay with the next sentence (which drops them, as it drops
// every leading space), and a line break stops the search: a mark at the
// start of the next line is not taken back. A straight quote closes only
// when it ends a quotation: the text before it holds an odd number of
// straight quotes and no word character follows it directly, so that
// '. "Bonjour' keeps its quote with the sentence it opens. The marks after
// a run of end marks ("Oui... »", "Quoi ?! »") go to the sentence the run
// ended.
bool est_blanc(QChar c) { return c == u' ' || c == QChar(0x00A0) || c == QChar(0x202F); }

// A line break inside a sentence of the incomplete sentence stands for a
// blank: the title line or the header line without an end mark is read as
// words apart from the line after it. None is added beside a blank (or a
// tab) that the line already ends or starts with.
bool blanc_de_ligne(QChar c) { return est_blanc(c) || c == u'\t'; }

// The lines of a text read from a file written elsewhere may end with a line
// feed alone or a carriage return alone: each such line end is read as the
// CR LF of the model text, so that the text splits as it does with CR LF. A
// CR LF stays as it is.
QString fins_de_ligne_crlf(const QString &texte)
{
    const int n = int(texte.size());
    QString t;
    t.reserve(n);
    for (int i = 0; i < n; ++i) {
        const QChar c = texte.at(i);
        if (c == u'\r' || c == u'\n') {
            t += QStringLiteral("\r\n");
            if (c == u'\r' && i + 1 < n && texte.at(i + 1) == u'\n')
                ++i;
        } else {
            t += c;
        }
    }
    return t;
}

// Position of the last character that the sentence ended at `i` takes
// after its end mark (`i` itself when it takes none). `guillemets` counts
// the straight quotes up to `i` and is brought up to the position returned.
int fin_des_fermantes(const QString &texte, int i, int &guillemets)
{
    const int n = int(texte.size());
    int fin = i;
    for (;;) {
        int k = fin + 1;
        while (k < n && est_blanc(texte.at(k)))
            ++k;
        if (k >= n)
            break;
        const QChar c = texte.at(k);
        if (c == u'"') {
            const bool suivi_d_un_mot = k + 1 < n && core::est_caractere_mot(texte.at(k + 1));
            if (guillemets % 2 == 0 || suivi_d_un_mot)
                break;
            ++guillemets;
        } else if (!marque_fermante(c)) {
            break;
        }
        fin = k;
    }
    return fin;
}

QString sans_espaces_devant(const QString &s)
{
    int i = 0;
    while (i < s.size() && s.at(i) == u' ')
        ++i;
    return s.mid(i);
}

// A leading "-" goes, then the word is put in upper case one character at a
// time (é becomes É, ß stays ß).
QString sans_tiret_majuscules(const QString &mot)
{
    return core::en_majuscules(mot.startsWith(u'-') ? mot.mid(1) : mot);
}

} // namespace

int nombre_jetons()
{
    const core::Etat &e = core::etat();
    return qMax(0, qMin<int>(e.nombre_elements, int(e.listemot.size())));
}

QString jeton(int i)
{
    if (i < 0 || i >= nombre_jetons())
        return QString();
    return core::etat().listemot.at(i);
}

QStringList decouper_phrases(const QString &texte_lu, VariantePhrases variante)
{
    const ReglagesPhrases r = reglages(variante);
    const QString texte = fins_de_ligne_crlf(texte_lu);
    QStringList phrases;
    QString morceau;
    // The last stored sentence ends at the end mark just read (or at the
    // first of a run of end marks).
    bool vient_de_finir = false;
    // A line break was dropped since the piece's last character.
    bool saut_lu = false;
    // One blank between the piece and the character `c` after it, where a
    // dropped line break stood between them and neither is a blank. Never
    // at the start of a piece, nor before a line end.
    auto blanc_du_saut = [&](QChar c) {
        return saut_lu && !morceau.isEmpty() && !blanc_de_ligne(morceau.back()) && !blanc_de_ligne(c)
            && c != u'\r' && c != u'\n';
    };
    int guillemets = 0; // straight quotes read so far
    const int longueur = int(texte.size());
    for (int i = 0; i < longueur; ++i) {
        const QChar lu = texte.at(i);
        QChar c = lu;
        if (lu == u'"')
            ++guillemets;
        const bool fin = r.fins.contains(c) || i == longueur - 1;
        if (fin) {
            // The end marks right after the one that ended a sentence are
            // that sentence's ("Quoi ?!", "Oui...", "Quoi ? !"), not a piece
            // too short to keep: no character of the sentence is lost.
            const bool suite_de_fin = vient_de_finir && morceau.size() <= 1 && morceau.trimmed().isEmpty()
                && plateforme::marque_de_fin(lu) && !phrases.isEmpty();
            if (suite_de_fin)
                phrases.last() += morceau + lu;
            bool stockee = false;
            // The length is the piece's own: a blank kept for a line break
            // makes no piece long enough to keep.
            if (morceau.size() > 1 && !suite_de_fin) {
                if (r.cr_en_espace && c == u'\r')
                    c = u' ';
                // The last character of the text that is neither an end mark
                // nor a line end is a character of the sentence like any
                // other: the line break before it leaves its blank.
                if (!r.garder_cr && !plateforme::marque_de_fin(c) && blanc_du_saut(c))
                    morceau += u' ';
                QString s = sans_espaces_devant(morceau + c);
                const bool minuscule = !s.isEmpty() && core::est_initiale_minuscule(s.at(0));
                // The join looks at what the last sentence ends with, its
                // closing marks too: a piece after "« Viens ! »" is joined no
                // more than when it began with the "»", so that the text
                // keeps its count of sentences.
                const bool apres_jonction = phrases.isEmpty()
                    || (!phrases.last().isEmpty() && r.jonctions.contains(phrases.last().back()));
                if (minuscule && apres_jonction) {
                    if (phrases.isEmpty())
                        phrases << QStringLiteral(" ") + s;
                    else
                        phrases.last() = phrases.last() + u' ' + s;
                } else {
                    phrases << s;
                }
                stockee = true;
            }
            vient_de_finir = (stockee || suite_de_fin) && plateforme::marque_de_fin(lu);
            morceau.clear();
            saut_lu = false;
            if (vient_de_finir) {
                const int k = fin_des_fermantes(texte, i, guillemets);
                phrases.last() += texte.mid(i + 1, k - i);
                i = k;
            }
        } else if (c == u'\n') {
            vient_de_finir = false;
            saut_lu = true;
        } else if (c == u'\r' && !r.garder_cr) {
            vient_de_finir = false;
            saut_lu = true;
        } else {
            if (!r.garder_cr && blanc_du_saut(c))
                morceau += u' ';
            saut_lu = false;
            morceau += c;
        }
    }
    return phrases;
}

QString fin_de_phrase(const QString &phrase)
{
    // The closing marks are not shown without the marks that opened them,
    // which the correction leaves out with the commas; wherever they stand
    // in the run of end marks ("! ».", "? ) !"), the run is read through
    // them, and through its blanks, to its first end mark.
    auto passee = [](QChar c) { return est_blanc(c) || marque_fermante(c) || c == u'"'; };
    int k = int(phrase.size()) - 1;
    while (k >= 0 && passee(phrase.at(k)))
        --k;
    if (k == phrase.size() - 1 && (k < 0 || !plateforme::marque_de_fin(phrase.at(k))))
        return phrase.right(1);
    QString fin;
    for (; k >= 0 && (plateforme::marque_de_fin(phrase.at(k)) || passee(phrase.at(k))); --k)
        if (plateforme::marque_de_fin(phrase.at(k)))
            fin.prepend(phrase.at(k));
    return fin;
}

QStringList lister_mots(const QString &texte, VarianteMots variante)
{
    QStringList mots = lister_mots(texte);
    switch (variante) {
    case VarianteMots::phrase_incomplete:
    case VarianteMots::phrase_sans_espaces:
        break;
    case VarianteMots::mots_identiques:
    case VarianteMots::intrus:
        // The scan stops as it passes the last character: a word still open
        // there is never listed (a series or theme line ends with a separator).
        if (!mots.isEmpty() && !texte.isEmpty() && core::est_caractere_mot(texte.back()))
            mots.removeLast();
        break;
    case VarianteMots::ordre_alphabetique:
        for (QString &m : mots)
            m = sans_tiret_majuscules(m);
        break;
    case VarianteMots::memory:
        for (QString &m : mots)
            m = u' ' + sans_tiret_majuscules(m) + u' ';
        break;
    }
    return mots;
}

QString chaine_mots_phrase(const QStringList &mots)
{
    QString chaine;
    for (const QString &m : mots)
        chaine += u'/' + m + u'/';
    return chaine;
}

QStringList decouper_mots(const QString &phrase)
{
    static const QString aujourd = QStringLiteral("AUJOURD'");
    constexpr int longueur_max = 25;
    QStringList jetons;
    const int n = int(phrase.size());
    int i = 0;
    while (i < n) {
        QString mot;
        bool apostrophe_finale = false;
        while (i < n && core::est_caractere_mot(phrase.at(i))) {
            const QChar c = phrase.at(i);
            mot += c;
            if (c == u'\'' && core::en_majuscules(mot) != aujourd) {
                // The word ends on its apostrophe; the blank that takes the
                // apostrophe's place starts the separator.
                apostrophe_finale = true;
                ++i;
                break;
            }
            ++i;
        }
        if (!mot.isEmpty()) {
            mot = mot.left(longueur_max);
            // A hyphen opening a word goes to the end of the separator before
            // it. At the very start of the sentence no token is there to take
            // it, and the word keeps it.
            if (mot.size() > 2 && mot.startsWith(u'-') && !jetons.isEmpty()) {
                jetons.last() += u'-';
                mot.remove(0, 1);
            }
            jetons << mot;
        }
        QString separateur;
        if (apostrophe_finale)
            separateur = QStringLiteral(" ");
        while (i < n && !core::est_caractere_mot(phrase.at(i))) {
            const QChar c = phrase.at(i);
            if (c == u'\t')
                separateur += QStringLiteral("    ");
            else if (c != u'\r')
                separateur += c;
            ++i;
        }
        if (!separateur.isEmpty())
            jetons << separateur;
    }
    return jetons;
}

namespace {

// A word that the rule gives back as it is would be a wrong word that looks
// right: the pupil would look for it in vain. Its form is then the nearest
// one that differs, found without a draw, so that every other word is
// altered exactly as before: its first letter swapped with the first
// different one after it, among `avant` first letters (a palindrome such as
// "non" gives "onn", which a draw could have given); without two different
// letters there, its first letter changed to `lettre`, or to `sinon` where
// it is that letter already.
QString autre_forme(const QString &mot, qsizetype avant, QChar lettre, QChar sinon)
{
    QString forme = mot;
    for (qsizetype j = 1; j < avant; ++j)
        if (forme.at(j) != forme.at(0)) {
            std::swap(forme[0], forme[j]);
            return forme;
        }
    if (!forme.isEmpty())
        forme[0] = forme.at(0) == lettre ? sinon : lettre;
    return forme;
}

} // namespace

QString faire_anagramme(const QString &mot)
{
    QString reste = mot;
    QString resultat;
    while (!reste.isEmpty())
        resultat += tirage_avec_retrait(reste);
    if (resultat == mot)
        std::reverse(resultat.begin(), resultat.end());
    if (mot.size() == 1)
        resultat = QStringLiteral("u");
    if (resultat == QLatin1String("lIs"))
        resultat = QStringLiteral("slI");
    // A palindrome ("ses", "elle", "été") reversed, or the word "u": its
    // last letter stays last, as in every anagram.
    if (resultat == mot)
        resultat = autre_forme(mot, mot.size() - 1, u'u', u'n');
    return resultat;
}

QString alterer_lettres(const QString &mot)
{
    static const QString voyelles = QStringLiteral("aeoiu\u00e9\u00e0AEIOU");
    static const QString remplacantes = QStringLiteral("aeiou");
    static const QString bouche_trou = QStringLiteral("lislnldldl");
    QString resultat;
    if (mot == QLatin1String("Le") || mot == QLatin1String("le")) {
        resultat = QStringLiteral("la");
    } else if (mot == QLatin1String("La") || mot == QLatin1String("la")) {
        resultat = QStringLiteral("le");
    } else {
        resultat = mot;
        for (int j = 0; j < mot.size(); ++j) {
            if (voyelles.contains(mot.at(j))) {
                // floor(r x 5) in single precision; a draw just below 1 that
                // rounds up still takes the fifth vowel.
                int k = int(std::floor(float(core::rnd()) * 5.0f));
                k = qBound(0, k, 4);
                resultat[j] = remplacantes.at(k);
                break;
            }
        }
    }
    if (resultat == mot)
        resultat = bouche_trou.left(int(mot.size()));
    // The filler's start may be the word itself ("l" of "l’", "lis"): its
    // last letter becomes the filler's next one, which always differs.
    if (resultat == mot && !mot.isEmpty()) {
        if (mot.size() < bouche_trou.size())
            resultat[mot.size() - 1] = bouche_trou.at(mot.size());
        else
            resultat = autre_forme(mot, mot.size(), u'i', u'l');
    }
    return resultat;
}

} // namespace cadre
