#pragma once
// Reading and writing whole files in tests (fixtures, files the code wrote).
#include "platform/cp1252.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QTest>

#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>

namespace essai {

// The file's bytes; empty when it cannot be read.
inline QByteArray lire(const QString &chemin)
{
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Writes the file whole, making its folder when missing.
inline void ecrire(const QString &chemin, const QByteArray &octets)
{
    QDir().mkpath(QFileInfo(chemin).path());
    QFile f(chemin);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(octets), qint64(octets.size()));
}

// Sets the file's time of last write that many seconds back (negative: on
// ahead), as for a file left there by an earlier run.
inline void dater(const QString &chemin, qint64 secondes)
{
    struct timespec temps[2] = {};
    temps[0].tv_nsec = UTIME_OMIT;
    temps[1].tv_sec = ::time(nullptr) - time_t(secondes);
    QCOMPARE(::utimensat(AT_FDCWD, QFile::encodeName(chemin).constData(), temps, AT_SYMLINK_NOFOLLOW), 0);
}

// What the setup writes once into a new program folder: the installation
// settings, with the teacher code "ecole", and the empty default group.
inline void ecrire_installation(const QString &dossier_programme)
{
    ecrire(QDir(dossier_programme).filePath(QStringLiteral("installation.dat")),
           "code_professeur_initial=10983\r\nvaleur_installation=4242\r\n");
    ecrire(QDir(dossier_programme).filePath(QStringLiteral("inconnue.qtx")), QByteArray());
}

// One of the reading texts the program ships, as the program reads it.
inline QString texte_fourni(const QString &fichier)
{
    return plateforme::depuis_cp1252(lire(QStringLiteral(PYX_SOURCE_DIR "/resources/programme/") + fichier));
}

} // namespace essai
