/*
 * Reads back a PDF that a test printed. pages counts the page objects in the raw bytes, so it
 * needs no tool. texte and mots run pdftotext, found on the PATH, and read either its plain-text
 * layout or its -bbox word list. lignes then groups one page's words into lines by their top and
 * sorts them. A missing tool or a failed run gives empty text or no words, not an error.
 */
#include "pdf_lu.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QXmlStreamReader>

#include <algorithm>

namespace pdf_lu {
namespace {

QByteArray lancer(const QStringList &arguments)
{
    QProcess p;
    p.start(QStandardPaths::findExecutable(QStringLiteral("pdftotext")), arguments);
    // If pdftotext is not found, the program name is empty, start fails, and the result is empty.
    if (!p.waitForFinished(30000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return QByteArray();
    return p.readAllStandardOutput();
}

} // namespace

int pages(const QString &chemin)
{
    QFile f(chemin);
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray octets = f.readAll();
    if (!octets.startsWith("%PDF"))
        return 0;
    // Page objects are written in clear even when their contents are packed.
    static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?![a-zA-Z])"));
    int n = 0;
    for (auto it = page.globalMatch(QString::fromLatin1(octets)); it.hasNext(); it.next())
        ++n;
    return n;
}

bool outil_disponible() { return !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty(); }

QString texte(const QString &chemin, int page)
{
    QStringList a{QStringLiteral("-enc"), QStringLiteral("UTF-8"), QStringLiteral("-layout")};
    // Setting both first and last to the same page keeps the text to that one page; 0 or less
    // gives the whole file. "-" sends the text to standard output.
    if (page > 0)
        a << QStringLiteral("-f") << QString::number(page) << QStringLiteral("-l") << QString::number(page);
    a << chemin << QStringLiteral("-");
    return QString::fromUtf8(lancer(a));
}

QList<Mot> mots(const QString &chemin)
{
    QList<Mot> liste;
    QXmlStreamReader xml(lancer({QStringLiteral("-enc"), QStringLiteral("UTF-8"), QStringLiteral("-bbox"),
                                 chemin, QStringLiteral("-")}));
    int page = 0;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("page")) {
            // Pages are counted as their elements open, so words get page numbers starting at 1.
            ++page;
        } else if (xml.name() == QLatin1String("word")) {
            const QXmlStreamAttributes at = xml.attributes();
            Mot m;
            m.page = page;
            m.gauche = at.value(QLatin1String("xMin")).toDouble();
            m.haut = at.value(QLatin1String("yMin")).toDouble();
            m.droite = at.value(QLatin1String("xMax")).toDouble();
            m.bas = at.value(QLatin1String("yMax")).toDouble();
            // Reads the word's text and moves past its end tag.
            m.texte = xml.readElementText();
            liste << m;
        }
    }
    return liste;
}

QString Ligne::texte() const
{
    QStringList t;
    for (const Mot &m : mots)
        t << m.texte;
    return t.join(QLatin1Char(' '));
}

QList<Ligne> lignes(const QList<Mot> &mots, int page, double ecart)
{
    QList<Ligne> liste;
    for (const Mot &m : mots) {
        if (m.page != page)
            continue;
        // A line's top is its first word's top and is never updated. With ecart 1.0 and tops
        // 100.0, 100.8 and 101.5, the second word joins the first word's line and the third starts
        // a new one.
        auto it = std::find_if(liste.begin(), liste.end(),
                               [&](const Ligne &l) { return qAbs(l.haut - m.haut) <= ecart; });
        if (it == liste.end()) {
            Ligne l;
            l.haut = m.haut;
            liste << l;
            it = liste.end() - 1;
        }
        it->mots << m;
    }
    // Sorting happens only after grouping, so the order of words in the file does not matter.
    std::sort(liste.begin(), liste.end(), [](const Ligne &a, const Ligne &b) { return a.haut < b.haut; });
    for (Ligne &l : liste)
        std::sort(l.mots.begin(), l.mots.end(), [](const Mot &a, const Mot &b) { return a.gauche < b.gauche; });
    return liste;
}

} // namespace pdf_lu
