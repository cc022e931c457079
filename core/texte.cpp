#include "texte.h"

#include "dialogues.h"
#include "etat.h"

#include "platform/caracteres_mot.h"
#include "platform/cp1252.h"
#include "platform/curseur.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace core {

namespace {

bool est_ponctuation_suivie_de_blanc(QChar c)
{
    switch (c.unicode()) {
    case u',': case u';': case u'.': case u'!': case u':': case u'?':
        return true;
    default:
        return false;
    }
}

bool est_fin_de_phrase(QChar c)
{
    switch (c.unicode()) {
    case u'.': case u'?': case u'!': case u';':
        return true;
    default:
        return false;
    }
}

// Characters from p on, up to fin at most, before the first that ends a
// sentence or a line. Most of a sentence is read here eight characters at a
// time where the processor allows it.
qsizetype longueur_sans_fin(const QChar *p, const QChar *fin)
{
    const QChar *const debut = p;
#if defined(__SSE2__)
    const __m128i point = _mm_set1_epi16(short(u'.'));
    const __m128i interrogation = _mm_set1_epi16(short(u'?'));
    const __m128i exclamation = _mm_set1_epi16(short(u'!'));
    const __m128i point_virgule = _mm_set1_epi16(short(u';'));
    const __m128i saut = _mm_set1_epi16(short(u'\n'));
    const __m128i retour = _mm_set1_epi16(short(u'\r'));
    while (fin - p >= 8) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p));
        const __m128i m = _mm_or_si128(
            _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi16(v, point), _mm_cmpeq_epi16(v, interrogation)),
                         _mm_or_si128(_mm_cmpeq_epi16(v, exclamation), _mm_cmpeq_epi16(v, point_virgule))),
            _mm_or_si128(_mm_cmpeq_epi16(v, saut), _mm_cmpeq_epi16(v, retour)));
        if (const int masque = _mm_movemask_epi8(m))
            return (p - debut) + (__builtin_ctz(unsigned(masque)) >> 1);
        p += 8;
    }
#endif
    while (p < fin && !est_fin_de_phrase(*p) && *p != u'\n' && *p != u'\r')
        ++p;
    return p - debut;
}

// A case change that would leave the code page keeps the character as it is:
// the text must still be written back to a Windows-1252 file unchanged.
QChar garder_si_hors_page(QChar origine, QChar change)
{
    if (change == origine || change.unicode() < 0x80)
        return change;
    return plateforme::code_cp1252(change) == u'?' ? origine : change;
}

} // namespace

bool est_caractere_mot(QChar c) { return plateforme::est_caractere_mot(c); }

const std::array<bool, 256> &mots_latin1()
{
    static const std::array<bool, 256> t = [] {
        std::array<bool, 256> r{};
        for (char16_t u = 0; u < 256; ++u)
            r[u] = plateforme::est_caractere_mot(QChar(u));
        return r;
    }();
    return t;
}

namespace {

QChar minuscule_calculee(QChar c)
{
    if (c.unicode() < 0x80)
        return (c >= u'A' && c <= u'Z') ? QChar(c.unicode() + 32) : c;
    return garder_si_hors_page(c, c.toLower());
}

QChar majuscule_calculee(QChar c)
{
    if (c.unicode() < 0x80)
        return (c >= u'a' && c <= u'z') ? QChar(c.unicode() - 32) : c;
    return garder_si_hors_page(c, c.toUpper());
}

template <QChar (*changer)(QChar)>
std::array<char16_t, 256> table_latin1()
{
    std::array<char16_t, 256> t{};
    for (char16_t u = 0; u < 256; ++u)
        t[u] = changer(QChar(u)).unicode();
    return t;
}

} // namespace

const std::array<char16_t, 256> &minuscules_latin1()
{
    static const std::array<char16_t, 256> t = table_latin1<minuscule_calculee>();
    return t;
}

const std::array<char16_t, 256> &majuscules_latin1()
{
    static const std::array<char16_t, 256> t = table_latin1<majuscule_calculee>();
    return t;
}

QChar minuscule(QChar c)
{
    return c.unicode() < 256 ? QChar(minuscules_latin1()[c.unicode()]) : minuscule_calculee(c);
}

QChar majuscule(QChar c)
{
    return c.unicode() < 256 ? QChar(majuscules_latin1()[c.unicode()]) : majuscule_calculee(c);
}

QString en_minuscules(const QString &texte)
{
    QString r = texte;
    for (QChar &c : r)
        c = minuscule(c);
    return r;
}

QString en_majuscules(const QString &texte)
{
    QString r = texte;
    for (QChar &c : r)
        c = majuscule(c);
    return r;
}

bool est_initiale_minuscule(QChar c)
{
    const int code = plateforme::code_cp1252(c);
    if (code == u'?' && c != u'?')
        return false;
    return (code >= 97 && code <= 122) || (code >= 224 && code <= 254);
}

QString normaliser_espaces(const QString &texte)
{
    plateforme::curseur_attente(true);
    const qsizetype n = texte.size();
    // At most one blank is added after each character: the text is written
    // straight into a buffer of that size, then cut to what was written.
    QString sortie(2 * n, Qt::Uninitialized);
    QChar *ecrit = sortie.data();
    const QChar *lu = texte.constData();
    qsizetype k = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = lu[i];
        // Letters, the most of a text, are copied without a second look.
        if (c.unicode() > u'?') {
            ecrit[k++] = c;
            continue;
        }
        if (!(c == u' ' && i > 0 && lu[i - 1] == u' '))
            ecrit[k++] = c;
        if (est_ponctuation_suivie_de_blanc(c) && i + 1 < n) {
            const QChar suivant = lu[i + 1];
            if (!est_ponctuation_suivie_de_blanc(suivant) && suivant != u' ')
                ecrit[k++] = u' ';
        }
    }
    sortie.truncate(k);
    sortie.squeeze();
    return sortie;
}

int16_t compter_phrases(const QString &texte)
{
    Etat &e = etat();
    e.nombre_phrases = 0;

    bool ponctuee = false;
    for (QChar c : texte)
        if (est_fin_de_phrase(c)) {
            ponctuee = true;
            break;
        }
    if (!ponctuee) {
        afficher_message(e.txt_la_ponctuation_de_ce_texte, ImageMessage::danger);
        return 0;
    }

    // Each piece between two sentence ends is looked at through its length
    // (line breaks left out), its first character after the leading blanks
    // and the end mark that closes it; the previous sentence through its
    // last character.
    int nombre = 0;
    qsizetype taille = 0;
    QChar initiale;
    bool initiale_vue = false;
    bool precedente = false;
    QChar fin_precedente;
    const qsizetype n = texte.size();
    const QChar *lu = texte.constData();
    for (qsizetype i = 0; i < n; ++i) {
        // Once a piece has its first character, the characters up to the
        // next sentence end or line break only lengthen it (the last
        // character of the text closes the piece, so it is looked at below).
        if (initiale_vue) {
            const qsizetype suite = longueur_sans_fin(lu + i, lu + n - 1);
            taille += suite;
            i += suite;
        }
        const QChar c = lu[i];
        if (est_fin_de_phrase(c) || i == n - 1) {
            if (taille > 1) {
                if (!initiale_vue && c != u' ') {
                    initiale = c;
                    initiale_vue = true;
                }
                const bool apres_fin = !precedente || fin_precedente == u'!' || fin_precedente == u'?'
                                       || fin_precedente == u'.';
                // A lower-case start after a full stop goes on the sentence
                // before it; at the very start of the text it is not counted.
                const bool rattachee = apres_fin && initiale_vue && est_initiale_minuscule(initiale);
                if (rattachee)
                    --nombre;
                // A piece of blanks only leaves no sentence before the next one.
                precedente = rattachee || initiale_vue;
                fin_precedente = c;
                ++nombre;
            }
            taille = 0;
            initiale_vue = false;
        } else if (c == u'\n') {
            continue;
        } else if (c != u'\r') {
            ++taille;
            if (!initiale_vue && c != u' ') {
                initiale = c;
                initiale_vue = true;
            }
        }
    }
    e.nombre_phrases = nombre > 32767 ? int16_t(32767) : int16_t(nombre);

    if (e.nombre_phrases == 0)
        afficher_message(e.txt_ce_texte_n_est_pas_correct, ImageMessage::danger);
    return e.nombre_phrases;
}

} // namespace core
