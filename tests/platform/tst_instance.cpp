// One copy per user: the lock keeps a second copy out, but never a copy
// whose lock folder cannot be written, nor one that follows a crashed copy.
#include "platform/instance.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class TstInstance : public QObject
{
    Q_OBJECT
private slots:
    void prendre_data()
    {
        QTest::addColumn<QString>("cas");
        QTest::addColumn<bool>("demarre");
        QTest::newRow("dossier libre") << "libre" << true;
        QTest::newRow("une copie tourne") << "tenu" << false;
        QTest::newRow("verrou laissé par une copie arrêtée net") << "perime" << true;
        QTest::newRow("dossier impossible à créer") << "impossible" << true;
        QTest::newRow("dossier absent, créé") << "absent" << true;
    }

    void prendre()
    {
        QFETCH(QString, cas);
        QFETCH(bool, demarre);
        QTemporaryDir tmp;
        QVERIFY(tmp.isValid());
        QString dossier = tmp.path();
        std::unique_ptr<plateforme::InstanceUnique> autre;
        if (cas == QLatin1String("tenu")) {
            autre = std::make_unique<plateforme::InstanceUnique>(QStringLiteral("Pyx32fr"), dossier);
            QVERIFY(autre->prendre());
        } else if (cas == QLatin1String("perime")) {
            // The lock file of a process that no longer runs (pid 2^22+1 is
            // above the kernel's highest pid).
            QFile f(tmp.filePath(QStringLiteral("Pyx32fr.lock")));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("4194305\nPyx32fr\n" + QSysInfo::machineHostName().toUtf8() + "\n");
        } else if (cas == QLatin1String("impossible")) {
            // A plain file stands where the folder should be.
            QFile f(tmp.filePath(QStringLiteral("fichier")));
            QVERIFY(f.open(QIODevice::WriteOnly));
            dossier = tmp.filePath(QStringLiteral("fichier/verrous"));
        } else if (cas == QLatin1String("absent")) {
            dossier = tmp.filePath(QStringLiteral("a/b"));
        }
        plateforme::InstanceUnique instance(QStringLiteral("Pyx32fr"), dossier);
        QCOMPARE(instance.prendre(), demarre);
        if (cas == QLatin1String("absent") || cas == QLatin1String("perime")) {
            // This copy now holds the lock: the next one stays out.
            plateforme::InstanceUnique suivante(QStringLiteral("Pyx32fr"), dossier);
            QVERIFY(!suivante.prendre());
        }
    }
};

QTEST_GUILESS_MAIN(TstInstance)
#include "tst_instance.moc"
