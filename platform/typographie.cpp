/*
 * Turns the blanks beside high marks, guillemets and reply dashes into no-break spaces without
 * changing the length (espaces_insecables), then adds word joiners to that text (texte_lie); the
 * last helpers map places back past the joiners and draw them a pixel high.
 */
#include "typographie.h"

namespace plateforme {

bool ouvre_une_replique(QStringView texte, qsizetype k, QChar avant, QChar apres)
{
    if (k < 0 || k >= texte.size() || !tirets.contains(texte[k]))
        return false;
    // At k = 0 the caller's `avant` is used instead, a line feed by default, which isSpace()
    // accepts, so a dash that starts the text can open a reply.
    const QChar precedent = k > 0 ? texte[k - 1] : avant;
    if (!precedent.isSpace() && !marque_ouvrante(precedent))
        return false;
    qsizetype s = k + 1;
    while (s < texte.size() && blanc(texte[s]))
        ++s;
    const QChar suivant = s < texte.size() ? texte[s] : apres;
    return suivant.isLetterOrNumber() || marque_ouvrante(suivant) || suivant == u'_';
}

QString espaces_insecables(const QString &texte)
{
    constexpr QChar blanc(u' ');
    constexpr QChar insecable(0x00A0);
    QString t = texte;
    const qsizetype n = t.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = t.at(i);
        if (ponctuation_haute.contains(c) || c == guillemet_fermant) {
            // Walks left over every plain blank, so in "Oui  ?" both blanks before the mark become
            // no-break spaces.
            for (qsizetype j = i - 1; j >= 0 && t.at(j) == blanc; --j)
                t[j] = insecable;
        } else if (c == guillemet_ouvrant) {
            for (qsizetype j = i + 1; j < n && t.at(j) == blanc; ++j)
                t[j] = insecable;
        } else if (ouvre_une_replique(texte, i)) {
            for (qsizetype j = i + 1; j < n && t.at(j) == blanc; ++j)
                t[j] = insecable;
        }
    }
    return t;
}

QString texte_lie(const QString &texte)
{
    const QString t = espaces_insecables(texte);
    QString lie;
    lie.reserve(t.size() + t.size() / 8);
    for (qsizetype i = 0; i < t.size(); ++i) {
        lie += t[i];
        // An em dash or a non-breaking hyphen before a no-break space holds
        // already.
        const bool tient = i + 1 < t.size() && t[i + 1] == QChar(0x00A0) && !tirets_secables.contains(t[i]);
        // The test reads the original text, whose places match those of t because
        // espaces_insecables keeps the length.
        if (!tient && ouvre_une_replique(texte, i))
            lie += liant;
    }
    return lie;
}

qsizetype place_sans_liants(QStringView montre, qsizetype position)
{
    qsizetype p = position;
    for (qsizetype i = 0; i < position && i < montre.size(); ++i)
        p -= montre[i] == liant;
    return p;
}

QTextCharFormat format_de_liant()
{
    QTextCharFormat f;
    f.setProperty(QTextFormat::FontPixelSize, 1);
    return f;
}

QList<QTextLayout::FormatRange> formats_des_liants(const QString &montre)
{
    QList<QTextLayout::FormatRange> formats;
    for (qsizetype i = 0; i < montre.size(); ++i)
        if (montre[i] == liant)
            formats << QTextLayout::FormatRange{int(i), 1, format_de_liant()};
    return formats;
}

} // namespace plateforme
