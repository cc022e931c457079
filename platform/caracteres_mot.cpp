#include "caracteres_mot.h"

#include <array>

namespace plateforme {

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

} // namespace

bool est_caractere_mot(QChar c) { return c.unicode() < 256 && table_mots()[c.unicode()]; }

QString caracteres_mot() { return QString::fromUtf16(lettres_mot); }

} // namespace plateforme
