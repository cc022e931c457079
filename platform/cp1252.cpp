/*
 * Converts between Windows-1252 bytes and Qt characters, one character for one byte. Codes
 * 0x80–0x9F go through a 32-entry table, and every other code keeps its own value as Unicode. The
 * reverse direction searches that table.
 */
#include "cp1252.h"

namespace plateforme {
namespace {
// 0x80..0x9F; 0 marks the five codes Windows leaves undefined (kept as C1 controls).
const char16_t haut[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
} // namespace

QChar caractere_cp1252(int code)
{
    // Only the low byte counts, so -1 and 0x1FF both read as 0xFF.
    code &= 0xFF;
    if (code >= 0x80 && code < 0xA0)
        return QChar(haut[code - 0x80]);
    return QChar(code);
}

int code_cp1252(QChar c)
{
    const char16_t u = c.unicode();
    // ASCII and 0xA0–0xFF have the same values in both sets.
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF))
        return u;
    // A linear search of the 32 table entries; a character found nowhere becomes '?'.
    for (int i = 0; i < 32; ++i)
        if (haut[i] == u)
            return 0x80 + i;
    return '?';
}

QString depuis_cp1252(const QByteArray &octets)
{
    QString s;
    s.resize(octets.size());
    // The unsigned cast turns bytes above 0x7F into 128–255 rather than negative codes.
    for (int i = 0; i < octets.size(); ++i)
        s[i] = caractere_cp1252(static_cast<unsigned char>(octets[i]));
    return s;
}

QByteArray vers_cp1252(const QString &texte)
{
    QByteArray b;
    b.resize(texte.size());
    // Each character gives exactly one byte, so a surrogate pair becomes two '?'.
    for (int i = 0; i < texte.size(); ++i)
        b[i] = static_cast<char>(code_cp1252(texte[i]));
    return b;
}

} // namespace plateforme
