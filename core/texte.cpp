#include "texte.h"

#include "dialogues.h"
#include "etat.h"

#include "platform/cp1252.h"
#include "platform/curseur.h"

#include <array>

namespace core {

namespace {

// Kept as a plain literal so that the table below never depends on the order
// in which global objects are built.
constexpr char16_t lettres_mot[] =
    u"0123456789AZERTYUIOPMLKJHGFDSQWXCVBNazertyuiopmlkjhgfdsqwxcvbn"
    u"ÀÁÂÃÄÅÆÇÈÉÊËÌÍÎÏÐÑÒÓÔÕÖÙÚÛÜÝßàáâãäæçèéêëìíîïðñòóôõöùúûüýþÿ'-";

// Every word character lies below U+0100: one table answers at once.
const std::array<bool, 256> &table_mots()
{
    static const std::array<bool, 256> table = [] {
        std::array<bool, 256> t{};
        for (const char16_t *p = lettres_mot; *p; ++p)
            t[*p] = true;
        return t;
    }();
    return table;
}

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

// Leading blanks only (code 32), as the sentence rule wants.
QString sans_blancs_en_tete(const QString &s)
{
    int i = 0;
    while (i < s.size() && s.at(i) == u' ')
        ++i;
    return s.mid(i);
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

const QString caracteres_mot = QString::fromUtf16(lettres_mot);

bool est_caractere_mot(QChar c)
{
    return c.unicode() < 256 && table_mots()[c.unicode()];
}

QChar minuscule(QChar c)
{
    if (c.unicode() < 0x80)
        return (c >= u'A' && c <= u'Z') ? QChar(c.unicode() + 32) : c;
    return garder_si_hors_page(c, c.toLower());
}

QChar majuscule(QChar c)
{
    if (c.unicode() < 0x80)
        return (c >= u'a' && c <= u'z') ? QChar(c.unicode() - 32) : c;
    return garder_si_hors_page(c, c.toUpper());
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
    const int n = texte.size();
    QString sortie;
    sortie.reserve(n + n / 8);
    for (int i = 0; i < n; ++i) {
        const QChar c = texte.at(i);
        if (!(c == u' ' && i > 0 && texte.at(i - 1) == u' '))
            sortie += c;
        if (est_ponctuation_suivie_de_blanc(c) && i + 1 < n) {
            const QChar suivant = texte.at(i + 1);
            if (!est_ponctuation_suivie_de_blanc(suivant) && suivant != u' ')
                sortie += u' ';
        }
    }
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

    int nombre = 0;
    QString morceau;
    QString precedente;
    const int n = texte.size();
    for (int i = 0; i < n; ++i) {
        const QChar c = texte.at(i);
        if (est_fin_de_phrase(c) || i == n - 1) {
            if (morceau.size() > 1) {
                QString phrase = sans_blancs_en_tete(morceau + c);
                const bool apres_fin = precedente.isEmpty() || precedente.endsWith(u'!')
                                       || precedente.endsWith(u'?') || precedente.endsWith(u'.');
                // A lower-case start after a full stop goes on the sentence
                // before it; at the very start of the text it is not counted.
                if (apres_fin && !phrase.isEmpty() && est_initiale_minuscule(phrase.at(0))) {
                    phrase = precedente + u' ' + phrase;
                    --nombre;
                }
                precedente = phrase;
                ++nombre;
            }
            morceau.clear();
        } else if (c == u'\n') {
            continue;
        } else if (c != u'\r') {
            morceau += c;
        }
    }
    e.nombre_phrases = nombre > 32767 ? int16_t(32767) : int16_t(nombre);

    if (e.nombre_phrases == 0)
        afficher_message(e.txt_ce_texte_n_est_pas_correct, ImageMessage::danger);
    return e.nombre_phrases;
}

} // namespace core
