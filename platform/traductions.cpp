#include "traductions.h"

#include <QCoreApplication>
#include <QHash>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace plateforme {

namespace {

// The words of Qt 6 that its French catalogue does not hold yet (its file
// choosers name a folder "Folder" in their Type column). Looked up after
// nothing else: the catalogue answers first for every word it has.
class MotsManquants : public QTranslator
{
public:
    using QTranslator::QTranslator;

    bool isEmpty() const override { return false; }

    QString translate(const char *contexte, const char *source, const char *, int) const override
    {
        static const QHash<QByteArray, QString> mots{
            {"QAbstractFileIconProvider\x1f" "Folder", QStringLiteral("Dossier")},
            {"QAbstractFileIconProvider\x1f" "File", QStringLiteral("Fichier")},
            {"QAbstractFileIconProvider\x1f" "%1 File", QStringLiteral("Fichier %1")},
            {"QAbstractFileIconProvider\x1f" "Drive", QStringLiteral("Lecteur")},
            {"QAbstractFileIconProvider\x1f" "Unknown", QStringLiteral("Inconnu")},
        };
        if (!contexte || !source)
            return QString();
        return mots.value(QByteArray(contexte) + '\x1f' + source);
    }
};

} // namespace

void traduire_qt(QCoreApplication &application)
{
    // Translators are asked from the last installed to the first.
    application.installTranslator(new MotsManquants(&application));
    auto *qt = new QTranslator(&application);
    if (qt->load(QStringLiteral("qtbase_fr"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        application.installTranslator(qt);
    // The kinds of files (a plain text document, ...) a file chooser names.
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
}

} // namespace plateforme
