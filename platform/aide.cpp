/*
 * Opens help files in top-level text-browser windows, one window for each resolved file, and
 * reuses that window when the same file is asked for again. The requested name is matched whatever
 * its case, and a ".chm" name may stand for an HTML page. The topic becomes a page and an anchor,
 * and a missing or unreadable file shows a French message in the window instead. The open windows
 * live in one static list of guarded pointers that fermer_aides empties.
 */
#include "aide.h"

#include "dossiers.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>
#include <QWidget>

namespace plateforme {
namespace {

// A window deletes itself when closed, and its QPointer in ouertes then turns null. Its key is the
// file it stands for.
class FenetreAide : public QWidget
{
public:
    FenetreAide(const QString &cle, QWidget *proprietaire)
        : QWidget(proprietaire, Qt::Window), m_cle(cle), m_vue(new QTextBrowser(this))
    {
        setAttribute(Qt::WA_DeleteOnClose);
        setWindowTitle(QStringLiteral("Aide"));
        m_vue->setOpenExternalLinks(true);
        auto *l = new QVBoxLayout(this);
        l->setContentsMargins(0, 0, 0, 0);
        l->addWidget(m_vue);
        QSize taille(800, 600);
        if (const QScreen *ecran = QGuiApplication::primaryScreen())
            taille = taille.boundedTo(ecran->availableSize() * 0.9);
        resize(taille);
        // The title follows each new page's document title and falls back to "Aide".
        QObject::connect(m_vue, &QTextBrowser::sourceChanged, this, [this] {
            const QString titre = m_vue->documentTitle().trimmed();
            setWindowTitle(titre.isEmpty() ? QStringLiteral("Aide") : titre);
        });
    }

    const QString &cle() const { return m_cle; }

    void montrer(const QUrl &adresse)
    {
        // Asking again for the page already shown reloads it from disk instead of keeping it as it
        // was.
        if (m_vue->source() == adresse)
            m_vue->reload();
        else
            m_vue->setSource(adresse);
        montrer_devant();
    }

    void montrer_message(const QString &message)
    {
        m_vue->setPlainText(message);
        setWindowTitle(QStringLiteral("Aide"));
        montrer_devant();
    }

private:
    void montrer_devant()
    {
        show();
        raise();
        activateWindow();
    }

    QString m_cle;
    QTextBrowser *m_vue;
};

QList<QPointer<FenetreAide>> &ouvertes()
{
    static QList<QPointer<FenetreAide>> liste;
    // Each access drops the windows closed since, so every pointer the callers loop over is live.
    liste.removeAll(QPointer<FenetreAide>());
    return liste;
}

// The help file as it is on disk, whatever the case of its name; a ".chm"
// name also stands for the HTML page of the same name.
QString trouver_fichier(const QString &chemin)
{
    const QFileInfo demande(chemin);
    QStringList noms{demande.fileName()};
    // "Guide.CHM" is tried as "Guide.CHM", then "Guide.html" and "Guide.htm". completeBaseName
    // drops only the last suffix, so "a.b.chm" gives "a.b.html".
    if (demande.suffix().compare(QLatin1String("chm"), Qt::CaseInsensitive) == 0)
        noms << demande.completeBaseName() + QStringLiteral(".html")
             << demande.completeBaseName() + QStringLiteral(".htm");
    for (const QString &nom : noms) {
        const QString trouve = chemin_sans_casse(demande.path(), nom);
        if (QFileInfo(trouve).isFile())
            return trouve;
    }
    return QString();
}

QUrl adresse_du_sujet(const QString &fichier, const QString &sujet)
{
    QString s = sujet.trimmed();
    if (s.startsWith(QLatin1Char('#')))
        s.remove(0, 1);
    QUrl url = QUrl::fromLocalFile(fichier);
    if (s.isEmpty())
        return url;
    QString page = s;
    QString ancre;
    const int diese = s.indexOf(QLatin1Char('#'));
    if (diese >= 0) {
        page = s.left(diese);
        ancre = s.mid(diese + 1);
    }
    // "page.html#ancre" names a page beside the help file and keeps "ancre" as the fragment.
    // "intro" has no dot, so it becomes the help file's own fragment "#intro". A page that is not
    // found leaves the help file as the address, still with its anchor.
    const bool est_une_page = page.contains(QLatin1Char('.')) && !page.contains(QLatin1Char('/'))
                              && !page.contains(QLatin1Char('\\'));
    if (est_une_page) {
        const QString autre = chemin_sans_casse(QFileInfo(fichier).path(), page);
        if (QFileInfo(autre).isFile())
            url = QUrl::fromLocalFile(autre);
        if (!ancre.isEmpty())
            url.setFragment(ancre);
    } else {
        url.setFragment(s);
    }
    return url;
}

} // namespace

bool ouvrir_aide(const QString &chemin, const QString &sujet, QWidget *proprietaire)
{
    // Without a QApplication no widget can be made, so nothing is shown.
    if (!qobject_cast<QApplication *>(QCoreApplication::instance()))
        return false;
    // Paths written the Windows way still name the same file here.
    QString demande = chemin;
    demande.replace(QLatin1Char('\\'), QLatin1Char('/'));

    const QString fichier = demande.isEmpty() ? QString() : trouver_fichier(demande);
    QString message;
    if (fichier.isEmpty()) {
        message = QStringLiteral("Le fichier d'aide « %1 » est introuvable.").arg(chemin);
    } else {
        QFile f(fichier);
        if (!f.open(QIODevice::ReadOnly))
            message = QStringLiteral("Le fichier d'aide « %1 » ne peut pas être lu.").arg(chemin);
    }
    // The absolute path makes any spelling of one file share a window. A missing file is keyed by
    // the requested path, so asking for it again reuses its message window.
    const QString cle = fichier.isEmpty() ? demande : QFileInfo(fichier).absoluteFilePath();

    FenetreAide *fenetre = nullptr;
    for (const QPointer<FenetreAide> &f : ouvertes())
        if (f->cle() == cle)
            fenetre = f;
    if (!fenetre) {
        fenetre = new FenetreAide(cle, proprietaire);
        ouvertes().append(fenetre);
    }
    if (!message.isEmpty()) {
        fenetre->montrer_message(message);
        return false;
    }
    fenetre->montrer(adresse_du_sujet(fichier, sujet));
    return true;
}

void fermer_aides()
{
    // The list is emptied before the deletions, so it never points at a window being deleted.
    const QList<QPointer<FenetreAide>> liste = ouvertes();
    ouvertes().clear();
    for (const QPointer<FenetreAide> &f : liste)
        delete f.data(); // at once: the program may end right after
}

QList<QWidget *> fenetres_aide()
{
    QList<QWidget *> l;
    for (const QPointer<FenetreAide> &f : ouvertes())
        l << f.data();
    return l;
}

} // namespace plateforme
