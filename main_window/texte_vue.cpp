/*
 * Keeps a read-only plain-text view whose text the model holds with CR LF line ends, while the
 * widget holds LF. texte and definir convert between the two. taille_pour and vider_pour_saisie
 * pick the font, both scaled by core::etat().facteur_echelle. couper, copier and coller move the
 * selection through the system clipboard by way of the view's own cursor.
 */
#include "texte_vue.h"

#include "core/police.h"
#include "core/etat.h"

#include <QApplication>
#include <QClipboard>

namespace {
// The selection as the clipboard takes it: line ends, not paragraph marks.
QString texte_selection(const QTextCursor &c)
{
    return c.selectedText().replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
}
} // namespace

TexteVue::TexteVue(QWidget *parent) : QPlainTextEdit(parent)
{
    setObjectName(QStringLiteral("Texte1"));
    setFrameStyle(QFrame::NoFrame);
    setReadOnly(true);
    setContextMenuPolicy(Qt::NoContextMenu);
    viewport()->setCursor(Qt::ArrowCursor);
    viewport()->setMouseTracking(true);
    QPalette pt = palette();
    pt.setColor(QPalette::Base, Qt::white);
    pt.setColor(QPalette::Text, Qt::black);
    // The selection stays visible when the focus leaves.
    pt.setColor(QPalette::Inactive, QPalette::Highlight, pt.color(QPalette::Active, QPalette::Highlight));
    pt.setColor(QPalette::Inactive, QPalette::HighlightedText, pt.color(QPalette::Active, QPalette::HighlightedText));
    setPalette(pt);
    // The view starts hidden, and nothing in this class shows it.
    hide();
}

QString TexteVue::texte() const
{
    QString t = toPlainText();
    // Each LF becomes CR LF, so "a\nb" gives "a\r\nb".
    t.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return t;
}

void TexteVue::definir(const QString &texte)
{
    QString t = texte;
    // CR LF must be replaced before a lone CR: done the other way, "a\r\nb" would become "a\n\nb",
    // an extra empty line.
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    setPlainText(t);
}

void TexteVue::taille_pour(int longueur)
{
    QFont f = font();
    // Under 600 characters at factor 1.5 this gives 21 points; at 600 or more it gives 18. The
    // family stays the view's current one.
    f.setPointSizeF((longueur < 600 ? 14 : 12) * core::etat().facteur_echelle);
    setFont(f);
}

void TexteVue::vider_pour_saisie()
{
    const core::Etat &e = core::etat();
    QPalette pt = palette();
    pt.setColor(QPalette::Text, Qt::black);
    setPalette(pt);
    // Unlike taille_pour, this also replaces the font family with the interface font.
    QFont f(core::police_texte());
    f.setPointSizeF(12 * e.facteur_echelle);
    setFont(f);
    clear();
    setEnabled(true);
}

void TexteVue::couper()
{
    QTextCursor c = textCursor();
    QApplication::clipboard()->clear();
    QApplication::clipboard()->setText(texte_selection(c));
    // Editing through the cursor changes the document even though the view is read-only;
    // setTextCursor then puts the view's cursor where the cut left it.
    c.removeSelectedText();
    setTextCursor(c);
}

void TexteVue::copier()
{
    QApplication::clipboard()->clear();
    QApplication::clipboard()->setText(texte_selection(textCursor()));
}

void TexteVue::coller()
{
    QTextCursor c = textCursor();
    // Replaces the current selection, if any, with the clipboard's text at the cursor.
    c.insertText(QApplication::clipboard()->text());
    setTextCursor(c);
}
