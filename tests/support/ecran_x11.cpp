/*
 * Asks the X server about a test's windows by running the X command-line tools (xwininfo, xprop,
 * xdotool) and parsing their text, and reads the screen's pixels back through Qt. place and
 * propriete both go through lancer, which yields empty output on any failure, so each parser turns
 * that into its own "none": an empty rectangle, an empty string, 0 or an empty list. The tools
 * name the window by the native id of the widget's top-level window, in hex. cas and sous_openbox
 * only read an environment variable.
 */
#include "ecran_x11.h"

#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QWidget>

namespace ecran_x11 {

namespace {

// The output of one of the X utilities, empty when it fails.
QString lancer(const QString &programme, const QStringList &arguments)
{
    QProcess p;
    p.start(programme, arguments);
    // A failure to start, a run past 30 seconds, a crash and a non-zero exit all give the same
    // empty text.
    if (!p.waitForFinished(30000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return QString();
    return QString::fromLocal8Bit(p.readAllStandardOutput());
}

QString identifiant(const QWidget *fenetre)
{
    // window() makes a child widget stand for its top-level window; an id of 4194317 gives
    // "0x40000d".
    return QStringLiteral("0x") + QString::number(quint64(fenetre->window()->winId()), 16);
}

int champ(const QString &texte, const QString &nom)
{
    // Matches the name, a colon, optional blanks and a signed integer, so "  Width: 640" gives
    // 640; escape keeps any sign in the name literal.
    const QRegularExpression re(QRegularExpression::escape(nom) + QStringLiteral(":\\s*(-?\\d+)"));
    const QRegularExpressionMatch m = re.match(texte);
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

} // namespace

QString cas() { return qEnvironmentVariable("PYX_X11_CAS"); }

bool sous_openbox() { return cas() == QLatin1String("openbox"); }

QRect place(const QWidget *fenetre)
{
    const QString infos = lancer(QStringLiteral("xwininfo"), {QStringLiteral("-id"), identifiant(fenetre)});
    const int x = champ(infos, QStringLiteral("Absolute upper-left X"));
    const int y = champ(infos, QStringLiteral("Absolute upper-left Y"));
    const int l = champ(infos, QStringLiteral("Width"));
    const int h = champ(infos, QStringLiteral("Height"));
    // An unknown window leaves Width and Height unmatched at -1, which gives the empty rectangle.
    if (l <= 0 || h <= 0)
        return QRect();
    return QRect(x, y, l, h);
}

QString propriete(const QWidget *fenetre, const QString &nom)
{
    const QString sortie =
        lancer(QStringLiteral("xprop"), {QStringLiteral("-id"), identifiant(fenetre), QStringLiteral("-notype"), nom});
    // With -notype, xprop writes "NAME = value", so the value is everything after the first "=".
    const int egal = sortie.indexOf(QLatin1Char('='));
    if (egal < 0) {
        // "WM_TRANSIENT_FOR: window id # 0x..." has no "=".
        const int deux_points = sortie.indexOf(QStringLiteral(": "));
        // xprop's text for a missing property contains "not found", and that counts as no value.
        if (deux_points < 0 || sortie.contains(QStringLiteral("not found")))
            return QString();
        return sortie.mid(deux_points + 2).trimmed();
    }
    return sortie.mid(egal + 1).trimmed();
}

unsigned long transitoire_pour(const QWidget *fenetre)
{
    const QString v = propriete(fenetre, QStringLiteral("WM_TRANSIENT_FOR"));
    const int diese = v.indexOf(QStringLiteral("# "));
    if (diese < 0)
        return 0;
    bool ok = false;
    // Base 0 reads the "0x" prefix as hex; text that does not parse gives 0, the same as no
    // property.
    const unsigned long id = v.mid(diese + 2).trimmed().toULong(&ok, 0);
    return ok ? id : 0;
}

QStringList actions_permises(const QWidget *fenetre)
{
    QStringList actions;
    // Blank pieces are dropped, so a missing property gives an empty list rather than one empty
    // entry.
    for (const QString &a : propriete(fenetre, QStringLiteral("_NET_WM_ALLOWED_ACTIONS")).split(QLatin1Char(',')))
        if (!a.trimmed().isEmpty())
            actions << a.trimmed();
    return actions;
}

// A move that waits for the pointer to get there waits for good when the
// pointer stands there already (the same place clicked just before): it
// goes a pixel aside first.
bool cliquer(const QPoint &ecran)
{
    QProcess p;
    // One xdotool run chains the move aside, the synced move back to the point, and a click of
    // button 1.
    p.start(QStringLiteral("xdotool"), {QStringLiteral("mousemove"), QString::number(ecran.x() + 1),
                                        QString::number(ecran.y()), QStringLiteral("mousemove"),
                                        QStringLiteral("--sync"), QString::number(ecran.x()),
                                        QString::number(ecran.y()), QStringLiteral("click"), QStringLiteral("1")});
    return p.waitForFinished(30000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

int encre(const QRect &ecran)
{
    // A 100 x 40 box gives a 96 x 36 area starting two pixels right of and below its corner.
    const QRect dedans = ecran.adjusted(2, 2, -2, -2);
    // Window id 0 grabs from the whole screen, so the rectangle is in screen coordinates.
    const QImage image =
        QGuiApplication::primaryScreen()->grabWindow(0, dedans.x(), dedans.y(), dedans.width(), dedans.height()).toImage();
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += qGray(image.pixel(x, y)) < 128 ? 1 : 0;
    return n;
}

} // namespace ecran_x11
