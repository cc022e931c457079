#include "fichiers_texte.h"
#include "cp1252.h"

#include <QFile>
#include <QSaveFile>
#include <cmath>

namespace plateforme {

LecteurChamps::LecteurChamps(const QByteArray &octets) : m_texte(depuis_cp1252(octets)) {}

bool LecteurChamps::fin() const { return m_pos >= m_texte.size(); }

namespace {
bool blanc(QChar c) { return c == u' ' || c == u'\t'; }
bool fin_ligne(QChar c) { return c == u'\r' || c == u'\n'; }
} // namespace

QString LecteurChamps::champ()
{
    const int n = m_texte.size();
    while (m_pos < n && blanc(m_texte[m_pos]))
        ++m_pos;
    QString valeur;
    if (m_pos < n && m_texte[m_pos] == u'"') {
        ++m_pos;
        const int debut = m_pos;
        while (m_pos < n && m_texte[m_pos] != u'"' && !fin_ligne(m_texte[m_pos]))
            ++m_pos;
        valeur = m_texte.mid(debut, m_pos - debut);
        if (m_pos < n && m_texte[m_pos] == u'"')
            ++m_pos;
        // Whatever follows the closing quote up to the separator is dropped.
        while (m_pos < n && m_texte[m_pos] != u',' && !fin_ligne(m_texte[m_pos]))
            ++m_pos;
    } else {
        const int debut = m_pos;
        while (m_pos < n && m_texte[m_pos] != u',' && !fin_ligne(m_texte[m_pos]))
            ++m_pos;
        valeur = m_texte.mid(debut, m_pos - debut);
        while (!valeur.isEmpty() && blanc(valeur.back()))
            valeur.chop(1);
    }
    if (m_pos < n) {
        if (m_texte[m_pos] == u',') {
            ++m_pos;
        } else if (m_texte[m_pos] == u'\r') {
            ++m_pos;
            if (m_pos < n && m_texte[m_pos] == u'\n')
                ++m_pos;
        } else {
            ++m_pos;
        }
    }
    return valeur;
}

double LecteurChamps::nombre() { return valeur_numerique(champ()); }

double valeur_numerique(const QString &texte)
{
    int i = 0;
    const int n = texte.size();
    while (i < n && (texte[i] == u' ' || texte[i] == u'\t'))
        ++i;
    QString chiffres;
    if (i < n && (texte[i] == u'-' || texte[i] == u'+'))
        chiffres += texte[i++];
    bool point = false;
    bool un_chiffre = false;
    while (i < n) {
        const QChar c = texte[i];
        if (c.isDigit() && c.unicode() < 128) {
            chiffres += c;
            un_chiffre = true;
        } else if (c == u'.' && !point) {
            chiffres += c;
            point = true;
        } else if (c != u' ') {
            break;
        }
        ++i;
    }
    if (!un_chiffre)
        return 0.0;
    bool ok = false;
    const double v = chiffres.toDouble(&ok);
    return ok ? v : 0.0;
}

QString nombre_pour_gens(qint64 n)
{
    return n >= 0 ? QStringLiteral(" ") + QString::number(n) : QString::number(n);
}

QString nombre_pour_gens(double x)
{
    QString s = QString::number(x, 'g', 15);
    if (s.startsWith(QStringLiteral("0.")))
        s.remove(0, 1);
    else if (s.startsWith(QStringLiteral("-0.")))
        s.remove(1, 1);
    return x >= 0 ? QStringLiteral(" ") + s : s;
}

bool lire_fichier(const QString &chemin, QByteArray &octets)
{
    QFile f(chemin);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    octets = f.readAll();
    return f.error() == QFile::NoError;
}

bool remplacer_fichier(const QString &chemin, const QByteArray &octets)
{
    QSaveFile f(chemin);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    if (f.write(octets) != octets.size()) {
        f.cancelWriting();
        return false;
    }
    return f.commit();
}

QByteArray lignes_crlf(const QStringList &lignes)
{
    QByteArray b;
    for (const QString &l : lignes) {
        b += vers_cp1252(l);
        b += "\r\n";
    }
    return b;
}

} // namespace plateforme
