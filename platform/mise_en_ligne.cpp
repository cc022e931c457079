#include "mise_en_ligne.h"
#include "caracteres_mot.h"

#include <cmath>

namespace plateforme {

bool trait_d_union(const QVector<JetonLigne> &jetons, int i)
{
    // Token i is a hyphen alone (of a typed or a pasted text), and it stands
    // between a letter and a letter, no blank on either side: "dis-je",
    // "aura-t-il". A hyphen with a blank beside it ("Nom : - - -", " - Oui")
    // is a dash.
    if (i <= 0 || i + 1 >= jetons.size())
        return false;
    const QString &t = jetons[i].texte;
    const QString &avant = jetons[i - 1].texte;
    const QString &apres = jetons[i + 1].texte;
    return t.size() == 1 && traits_d_union.contains(t[0]) && !avant.isEmpty() && avant.back().isLetter()
        && !apres.isEmpty() && apres.front().isLetter();
}

QStringList couper_course(const QString &texte, const QFontMetricsF &fm, double reste, double ligne)
{
    QStringList pieces;
    QString piece;
    double place = reste;
    for (int i = 0; i < texte.size();) {
        // A letter written as a surrogate pair stays whole.
        const int n = texte[i].isHighSurrogate() && i + 1 < texte.size() ? 2 : 1;
        const QString c = texte.mid(i, n);
        if (!piece.isEmpty() && fm.horizontalAdvance(piece + c) > place) {
            pieces << piece;
            piece.clear();
            place = ligne;
        }
        piece += c;
        i += n;
    }
    if (!piece.isEmpty())
        pieces << piece;
    return pieces;
}

QChar avant_le_jeton(const QVector<JetonLigne> &jetons, int i)
{
    for (int k = i - 1; k >= 0; --k)
        if (!jetons[k].texte.isEmpty())
            return jetons[k].texte.back();
    return u'\n';
}

namespace {

bool fermant(QChar c) { return marque_fermante(c) || ponctuation.contains(c); }

// Character k of `t` opens what follows it; `avant` is the character before
// `t` in the text, `apres` the first one after it that is not a blank (a
// line feed at the text's start and end). A straight quote is either mark:
// it opens where it stands after a blank, a line start or another opening
// mark, right before the word of the next token; elsewhere it closes. A
// dash opens a reply by the rule the text boxes and the labels keep too.
bool ouvre(const QString &t, qsizetype k, QChar avant, QChar apres)
{
    if (marque_ouvrante(t[k]))
        return true;
    if (t[k] == u'"')
        return k + 1 == t.size() && k > 0 && (t[k - 1].isSpace() || marque_ouvrante(t[k - 1]));
    return ouvre_une_replique(t, k, avant, apres);
}

// What stands after token i in the text: the first character that is not
// a blank; a line feed at the text's end, empty tokens passed over.
QChar apres_le_jeton(const QVector<JetonLigne> &jetons, int i)
{
    for (int k = i + 1; k < jetons.size(); ++k)
        for (QChar c : jetons[k].texte)
            if (!blanc(c))
                return c;
    return u'\n';
}

// What a piece of a token ends with on its line: up to its first line feed,
// without its trailing blanks.
QString fin_de_ligne(const QString &t)
{
    qsizetype n = t.indexOf(u'\n');
    if (n < 0)
        n = t.size();
    while (n > 0 && blanc(t[n - 1]))
        --n;
    return t.left(n);
}

// Its first character that is not a blank, before any line feed, closes:
// the token stays with the one before it. A straight quote right after the
// word before it closes.
bool commence_par_une_fermante(const QString &t)
{
    for (qsizetype k = 0; k < t.size(); ++k) {
        const QChar c = t[k];
        if (c == u'\n')
            return false;
        if (!blanc(c))
            return fermant(c) || (c == u'"' && k == 0);
    }
    return false;
}

// Token i stays with the one before it: it begins with a closing mark, or
// it is the hyphen of a joined word, so that no line starts with "-je".
bool reste_avec_le_precedent(const QVector<JetonLigne> &jetons, int i)
{
    return trait_d_union(jetons, i) || commence_par_une_fermante(jetons[i].texte);
}

// Token i ends with an apostrophe (l' l’), or with an opening mark and
// blanks, or it is the blank after such a token: it goes with the token
// after it. An apostrophe with a blank after it closes a quotation.
bool va_avec_le_suivant(const QVector<JetonLigne> &jetons, int i)
{
    for (; i >= 0; --i) {
        const QString &t = jetons[i].texte;
        if (!t.isEmpty() && (t.back() == u'\'' || t.back() == u'\u2019'))
            return true;
        qsizetype n = t.size();
        while (n > 0 && blanc(t[n - 1]))
            --n;
        if (n > 0)
            return ouvre(t, n - 1, avant_le_jeton(jetons, i), apres_le_jeton(jetons, i));
    }
    return false;
}

// Tokens i and i + 1 go together.
bool ensemble(const QVector<JetonLigne> &jetons, int i)
{
    return reste_avec_le_precedent(jetons, i + 1) || va_avec_le_suivant(jetons, i);
}

// A token drawn on the text that ends with opening marks after a blank,
// with or without blanks between them, what comes before that blank being
// blanks only or beginning with a closing mark (" « ", " [", " « (",
// " ! » « ", ' : "'): where its opening part begins, the place it may break
// at; -1 for any other.
qsizetype coupure_interieure(const QVector<JetonLigne> &jetons, int i)
{
    const JetonLigne &j = jetons[i];
    const QString &t = j.texte;
    if (j.boite || t.contains(u'\n'))
        return -1;
    const qsizetype d = debut_des_ouvrantes(t, avant_le_jeton(jetons, i), apres_le_jeton(jetons, i));
    if (d <= 0)
        return -1;
    const QString avant = t.left(d);
    return avant.trimmed().isEmpty() || commence_par_une_fermante(avant) ? d : -1;
}

bool est_mot(const JetonLigne &j) { return !j.texte.isEmpty() && est_caractere_mot(j.texte[0]); }

bool passe_la_limite(double fin, const LignesTexte &l)
{
    return l.simple_precision ? float(fin) > float(l.limite) : fin > l.limite;
}

// One token alone: a word, or a token the exercise tests, against the line
// limit; a blank or a mark against what the pupil sees.
bool passe_seul(const JetonLigne &j, double x, const LignesTexte &l, const QFontMetricsF &fm, double pt)
{
    if (est_mot(j) || j.tester)
        return passe_la_limite(x + j.largeur, l);
    // What of it stands on this line: up to its first line feed.
    return x + fm.horizontalAdvance(fin_de_ligne(j.texte)) / pt > l.bord;
}

// The run of tokens that go together from character `debut` of token i,
// drawn from x: whether one of them would pass, at the place it would be
// drawn.
bool passe_ensemble(const QVector<JetonLigne> &jetons, int i, qsizetype debut, double x, const LignesTexte &l,
                    const QFontMetricsF &fm, double pt)
{
    const int n = int(jetons.size());
    for (int k = i;; ++k) {
        const JetonLigne &j = jetons[k];
        // What of the token is in the run: a token that may break before its
        // opening marks brings what comes before them only.
        QString morceau = j.texte.mid(k == i ? debut : 0);
        bool dernier = k + 1 >= n || morceau.contains(u'\n');
        if (const qsizetype c = coupure_interieure(jetons, k); k > i && c >= 0) {
            morceau.truncate(c);
            dernier = true;
        }
        dernier = dernier || !ensemble(jetons, k);
        const bool entier = morceau.size() == j.texte.size();
        const bool limite = est_mot(j) || j.tester;
        // A word and a box take what the exercise says, a tested token
        // within the run too; the rest ends where its last character that
        // is not a blank does.
        double large;
        if (est_mot(j) || j.boite || (limite && !dernier && entier))
            large = j.largeur;
        else
            large = fm.horizontalAdvance(limite && !dernier ? morceau : fin_de_ligne(morceau)) / pt;
        if (limite ? passe_la_limite(x + large, l) : x + large > l.bord)
            return true;
        if (dernier)
            return false;
        x += entier ? j.avance : fm.horizontalAdvance(morceau) / pt;
    }
}

// The run of tokens that go together and holds token i, which goes with the
// one before it, is too long for a whole line: from where the run begins,
// at the start of a line, one of its tokens would pass.
bool course_trop_longue(const QVector<JetonLigne> &jetons, int i, const LignesTexte &l, const QFontMetricsF &fm,
                        double pt)
{
    int s = i - 1;
    qsizetype debut = 0;
    for (;; --s) {
        const QString &t = jetons[s].texte;
        // A run begins after a line feed, or with the opening part of a
        // token that may break before it.
        if (const qsizetype c = coupure_interieure(jetons, s); c >= 0) {
            debut = c;
            break;
        }
        if (t.contains(u'\n')) {
            debut = t.lastIndexOf(u'\n') + 1;
            break;
        }
        if (s == 0 || !ensemble(jetons, s - 1))
            break;
    }
    return passe_ensemble(jetons, s, debut, l.debut, l, fm, pt);
}

// What of a piece of a token stands on a line (up to its first line feed)
// passes the line limit even from the start of a line.
bool trop_long_pour_une_ligne(const QString &t, const LignesTexte &l, const QFontMetricsF &fm, double pt)
{
    return passe_la_limite(l.debut + fm.horizontalAdvance(fin_de_ligne(t)) / pt, l);
}

// A token that is no word and that no line can hold (a long row of marks,
// also one that ends a paragraph, before its line feed): how much of it
// stays on the line from x; 0 when nothing of it fits after what the line
// already holds. A row of marks that no line holds by itself (dots to write
// a name on after "Nom : ") fills the line and goes on on the next one,
// never leaving fewer than three of its marks on a line ("." or ".." alone
// would read as a full stop); a row that a line holds whole, or one that
// opens the word after it (« « « Viens), goes to the next line after its
// blank. A line holds at least one character. The cut comes before the
// token's line feed.
qsizetype coupure_dans_le_jeton(const JetonLigne &j, double x, const LignesTexte &l, const QFontMetricsF &fm,
                                double pt)
{
    constexpr qsizetype marques_au_moins = 3;
    const QString &t = j.texte;
    auto tient = [&](qsizetype k) { return !passe_la_limite(x + fm.horizontalAdvance(fin_de_ligne(t.left(k))) / pt, l); };
    auto entier = [&](qsizetype k) { return k < t.size() && t[k].isLowSurrogate(); };
    const qsizetype saut = t.contains(u'\n') ? t.indexOf(u'\n') : t.size();
    qsizetype apres_blanc = 0, dernier = 0;
    for (qsizetype k = 1; k < saut; ++k) {
        if (entier(k))
            continue;
        if (!tient(k))
            break;
        dernier = k;
        if (blanc(t[k - 1]) && !blanc(t[k]))
            apres_blanc = k;
    }
    if (dernier > apres_blanc) {
        // The line ends within a row of marks: from after the blank before
        // it to the blank or the line feed after it.
        qsizetype debut = dernier, fin = dernier;
        while (debut > 0 && !blanc(t[debut - 1]))
            --debut;
        while (fin < saut && !blanc(t[fin]))
            ++fin;
        // Opening marks that open the word after them keep their last ones
        // for it: the row goes to the next line after its blank.
        const bool ouvre_la_suite = fin == t.size() && marque_ouvrante(t[fin - 1]);
        if (!ouvre_la_suite && trop_long_pour_une_ligne(t.mid(debut, fin - debut), l, fm, pt)) {
            // On a line narrower than three marks the cut would come before
            // the row, even before the token: no cut there.
            qsizetype c = qMin(dernier, fin - marques_au_moins);
            if (c > 0 && entier(c))
                --c;
            if (c - debut >= marques_au_moins)
                return c;
        }
    }
    if (apres_blanc > 0)
        return apres_blanc;
    if (x > l.debut)
        return 0;
    if (dernier > 0)
        return dernier;
    return entier(1) ? 2 : 1;
}

// The lines after the line feeds of a piece start at the margin: a row of
// marks on one of them that no line holds is cut where the line limit
// comes, as a row is within a paragraph. Each cut starts a new piece.
QStringList couper_apres_les_sauts(const QString &piece, const LignesTexte &l, const QFontMetricsF &fm, double pt)
{
    const QStringList lignes = piece.split(u'\n');
    QStringList pieces{lignes.first()};
    for (int s = 1; s < lignes.size(); ++s) {
        QString reste = lignes[s];
        pieces.last() += u'\n';
        while (reste.size() > 1 && trop_long_pour_une_ligne(reste, l, fm, pt)) {
            JetonLigne j;
            j.texte = reste;
            const qsizetype d = coupure_dans_le_jeton(j, l.debut, l, fm, pt);
            if (d <= 0 || d >= reste.size())
                break;
            pieces.last() += reste.left(d);
            pieces << QString();
            reste = reste.mid(d);
        }
        pieces.last() += reste;
    }
    return pieces;
}

qsizetype regle_de_ligne(const QVector<JetonLigne> &jetons, int i, double x, const LignesTexte &lignes,
                         const QFontMetricsF &fm, double pt);

} // namespace

qsizetype debut_des_ouvrantes(const QString &t, QChar avant, QChar apres)
{
    qsizetype n = t.size();
    while (n > 0 && blanc(t[n - 1]))
        --n;
    qsizetype d = -1;
    for (qsizetype k = n; k > 0; --k) {
        if (ouvre(t, k - 1, avant, apres))
            d = k - 1;
        else if (!blanc(t[k - 1]))
            break;
    }
    return d > 0 && !blanc(t[d - 1]) ? -1 : d;
}

qsizetype a_la_ligne(const QVector<JetonLigne> &jetons, int i, double x, const LignesTexte &lignes,
                     const QFontMetricsF &fm, double pt)
{
    const qsizetype c = regle_de_ligne(jetons, i, x, lignes, fm, pt);
    if (c != 0)
        return c;
    // A token drawn on the text that goes to the next line leaves its
    // leading blanks at the end of this one: no line starts with a blank.
    const JetonLigne &j = jetons[i];
    if (j.boite || est_mot(j) || j.texte.contains(u'\n'))
        return 0;
    qsizetype b = 0;
    while (b < j.texte.size() && blanc(j.texte[b]))
        ++b;
    return b < j.texte.size() ? b : 0;
}

namespace {

qsizetype regle_de_ligne(const QVector<JetonLigne> &jetons, int i, double x, const LignesTexte &lignes,
                         const QFontMetricsF &fm, double pt)
{
    const int n = int(jetons.size());
    if (i < 0 || i >= n)
        return -1;
    const JetonLigne &j = jetons[i];
    if (!est_mot(j) && !j.boite && j.texte.size() > 1 && trop_long_pour_une_ligne(j.texte, lignes, fm, pt))
        return coupure_dans_le_jeton(j, x, lignes, fm, pt);
    // A run of tokens that go together and that no line can hold breaks
    // between its tokens, each tested as it would be alone.
    const bool lie = i > 0 && ensemble(jetons, i - 1) && !course_trop_longue(jetons, i, lignes, fm, pt);
    const qsizetype c = coupure_interieure(jetons, i);
    if (c >= 0) {
        // What comes before its opening part stays on the line: blanks,
        // which take no room at its end, or closing marks that stay with
        // what precedes them. Its opening part goes with what follows it.
        const double xc = x + fm.horizontalAdvance(j.texte.left(c)) / pt;
        if (!passe_ensemble(jetons, i, c, xc, lignes, fm, pt))
            return -1;
        if (!passe_ensemble(jetons, i, c, lignes.debut, lignes, fm, pt))
            return c;
        return passe_seul(j, x, lignes, fm, pt) ? c : -1;
    }
    // It stays with what precedes it. Blanks take no room at the end of a
    // line, and no line starts with them.
    if (lie || (fin_de_ligne(j.texte).isEmpty() && !j.texte.contains(u'\n')))
        return -1;
    if (i + 1 >= n || j.texte.contains(u'\n') || !ensemble(jetons, i))
        return passe_seul(j, x, lignes, fm, pt) ? 0 : -1;
    if (!passe_ensemble(jetons, i, 0, x, lignes, fm, pt))
        return -1;
    if (passe_ensemble(jetons, i, 0, lignes.debut, lignes, fm, pt))
        return passe_seul(j, x, lignes, fm, pt) ? 0 : -1;
    return 0;
}

} // namespace

QStringList decouper_jeton(const QVector<JetonLigne> &jetons, int i, double x, const LignesTexte &lignes,
                           const QFontMetricsF &fm, double pt)
{
    const qsizetype c = a_la_ligne(jetons, i, x, lignes, fm, pt);
    QString t = jetons.value(i).texte;
    QStringList pieces;
    if (c < 0) {
        pieces << t;
    } else {
        pieces << t.left(c);
        t = t.mid(c);
        // What goes on starts the next line, where the rule looks at it
        // again: a piece that no line holds breaks once more.
        QVector<JetonLigne> suite = jetons;
        for (;;) {
            JetonLigne &j = suite[i];
            if (j.texte.size() != t.size()) {
                j.texte = t;
                j.largeur = j.avance = fm.horizontalAdvance(t) / pt;
            }
            const qsizetype d = a_la_ligne(suite, i, lignes.debut, lignes, fm, pt);
            if (d <= 0 || d >= t.size())
                break;
            pieces << t.left(d);
            t = t.mid(d);
        }
        pieces << t;
    }
    // A token that holds a line feed goes on at the margin of the lines
    // after it.
    const JetonLigne &j = jetons.value(i);
    if (!j.boite && !est_mot(j) && pieces.last().contains(u'\n'))
        pieces << couper_apres_les_sauts(pieces.takeLast(), lignes, fm, pt);
    return pieces;
}

} // namespace plateforme
