#include "boite_texte.h"

#include "platform/typographie.h"

#include <QMimeData>

#include <memory>

namespace cadre {

BoiteTexte::BoiteTexte(QWidget *parent) : QPlainTextEdit(parent) {}

QMimeData *BoiteTexte::createMimeDataFromSelection() const
{
    // A joiner pasted elsewhere (by a middle click into the main window's
    // text) stayed there unseen until the text was saved in a code page
    // that has none. Only the forms whose text can be cleaned go out: the
    // others Qt offers (Markdown, OpenDocument) would carry the joiners.
    const std::unique_ptr<QMimeData> montre(QPlainTextEdit::createMimeDataFromSelection());
    auto *copie = new QMimeData;
    copie->setText(montre->text().remove(plateforme::liant));
    if (montre->hasHtml())
        copie->setHtml(montre->html().remove(plateforme::liant));
    return copie;
}

} // namespace cadre
