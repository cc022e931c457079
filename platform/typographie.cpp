#include "typographie.h"

#include <QStringView>

namespace plateforme {

QString espaces_insecables(const QString &texte)
{
    constexpr QChar blanc(u' ');
    constexpr QChar insecable(0x00A0);
    const QStringView avant_la_marque = u"?!:;\u00BB";
    constexpr QChar guillemet_ouvrant(0x00AB);
    QString t = texte;
    const qsizetype n = t.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = t.at(i);
        if (avant_la_marque.contains(c)) {
            for (qsizetype j = i - 1; j >= 0 && t.at(j) == blanc; --j)
                t[j] = insecable;
        } else if (c == guillemet_ouvrant) {
            for (qsizetype j = i + 1; j < n && t.at(j) == blanc; ++j)
                t[j] = insecable;
        }
    }
    return t;
}

} // namespace plateforme
