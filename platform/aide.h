#pragma once
// Help viewer: help files are HTML pages shown in help windows of our own,
// which can all be closed at once when the program ends.
#include <QList>
#include <QString>

class QWidget;

namespace plateforme {

// Opens the help file chemin in a help window, at the anchor sujet when one
// is given ("#" optional; a page of the same folder may be named too, as in
// "page.html#ancre"). A file already shown in an open help window is shown
// again in that window, brought to the front. The file name is found
// whatever its case; a ".chm" name that does not exist is also looked for
// with ".html" and ".htm". proprietaire: the window the help belongs to
// (it stays above it and goes with it), or none.
// False when the file is missing or unreadable: the window then says so in
// French. False too without a running application.
bool ouvrir_aide(const QString &chemin, const QString &sujet = QString(),
                 QWidget *proprietaire = nullptr);

// Closes every help window opened by ouvrir_aide.
void fermer_aides();

// The help windows still open, oldest first.
QList<QWidget *> fenetres_aide();

} // namespace plateforme
