#pragma once
// Windows-1252, the code page of every text, list and record file the programs
// share with Windows machines. Qt 6 carries no such codec without ICU.
#include <QByteArray>
#include <QString>

namespace plateforme {

QString depuis_cp1252(const QByteArray &octets);
// Characters outside the code page become '?', as Windows does.
QByteArray vers_cp1252(const QString &texte);
// Code of one character in the code page (63 for '?' when it has none).
int code_cp1252(QChar c);
QChar caractere_cp1252(int code);

} // namespace plateforme
