#pragma once
// French typography on the screen: a blank before ? ! : ; » or after «
// keeps the mark with its word when a label wraps its text.
#include <QString>

namespace plateforme {

// The text as a wrapped label shows it: each ordinary blank (one or more)
// directly before ? ! : ; » and directly after « becomes a no-break space
// (U+00A0), as wide as the blank, so that no line starts with such a mark
// and none ends with «. Every other character stays as it is, at its place:
// the text keeps its length, and a place in it is a place in the text it was
// made from. Only what is shown changes; the text itself (a file's line, an
// answer to check) is kept as it was.
QString espaces_insecables(const QString &texte);

} // namespace plateforme
