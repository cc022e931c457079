#include "typographie.h"

namespace plateforme {

QString espaces_insecables(const QString &texte)
{
    constexpr QChar blanc(u' ');
    constexpr QChar insecable(0x00A0);
    QString t = texte;
    const qsizetype n = t.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = t.at(i);
        if (ponctuation_haute.contains(c) || c == guillemet_fermant) {
            for (qsizetype j = i - 1; j >= 0 && t.at(j) == blanc; --j)
                t[j] = insecable;
        } else if (c == guillemet_ouvrant) {
            for (qsizetype j = i + 1; j < n && t.at(j) == blanc; ++j)
                t[j] = insecable;
        } else if (tirets.contains(c) && (i == 0 || t.at(i - 1).isSpace())) {
            qsizetype j = i + 1;
            while (j < n && t.at(j) == blanc)
                ++j;
            if (j > i + 1 && j < n && (t.at(j).isLetterOrNumber() || t.at(j) == u'_'))
                for (qsizetype k = i + 1; k < j; ++k)
                    t[k] = insecable;
        }
    }
    return t;
}

} // namespace plateforme
