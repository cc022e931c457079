#include "platform/dossiers.h"
#include "platform/enregistrements.h"

#include <QTest>

class TstEnregistrements : public QObject
{
    Q_OBJECT
private slots:
    void lecture_ecriture()
    {
        QTemporaryDir d;
        plateforme::FichierEnregistrements f(d.filePath(QStringLiteral("g.qtx")), 10);
        QVERIFY(f.ouvrir());
        QCOMPARE(f.nombre(), int64_t(0));
        QByteArray r(10, '\0');
        plateforme::ecrire_nom(r, 0, 6, QStringLiteral("Zoé"));
        plateforme::ecrire_i16(r, 6, -2);
        plateforme::ecrire_i16(r, 8, 300);
        QVERIFY(f.ecrire(2, r));
        QCOMPARE(f.nombre(), int64_t(2));
        QCOMPARE(f.lire(1), QByteArray(10, '\0'));
        QCOMPARE(f.lire(2), QByteArray("Zo\xE9   \xFE\xFF\x2C\x01", 10));
        QCOMPARE(f.lire(3), QByteArray(10, '\0')); // past the end reads as zeros
        QCOMPARE(plateforme::lire_i16(f.lire(2), 6), int16_t(-2));
        QCOMPARE(plateforme::lire_nom(f.lire(2), 0, 6), QStringLiteral("Zoé   "));
        QByteArray l(4, '\0');
        plateforme::ecrire_i32(l, 0, -100000);
        QCOMPARE(plateforme::lire_i32(l, 0), int32_t(-100000));
        // The whole file at once: the same records, a torn last one left out.
        QCOMPARE(f.lire_tout(), f.lire(1) + f.lire(2));
        QFile brut(f.chemin());
        QVERIFY(brut.open(QIODevice::Append));
        brut.write("abc");
        brut.close();
        QCOMPARE(f.lire_tout(), f.lire(1) + f.lire(2));
    }

    void verrous_entre_ouvertures()
    {
        // Two opens of one file behave like two machines: a record locked by
        // one cannot be locked by the other, until it is released or closed.
        QTemporaryDir d;
        const QString chemin = d.filePath(QStringLiteral("e.flg"));
        plateforme::FichierEnregistrements a(chemin, 20), b(chemin, 20);
        QVERIFY(a.ouvrir());
        QVERIFY(b.ouvrir());
        QVERIFY(a.verrouiller(2));
        QVERIFY(!b.verrouiller(2));
        QVERIFY(b.verrouiller(1));
        {
            // Closing another descriptor of the same file keeps a's lock.
            plateforme::FichierEnregistrements c(chemin, 20);
            QVERIFY(c.ouvrir());
        }
        QVERIFY(!b.verrouiller(2));
        a.fermer();
        QVERIFY(b.verrouiller(2));
    }

    void nom_sans_casse()
    {
        QTemporaryDir d;
        QFile f(d.filePath(QStringLiteral("PASSE.DAT")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        QCOMPARE(plateforme::chemin_sans_casse(d.path(), QStringLiteral("passe.dat")), f.fileName());
        QCOMPARE(plateforme::chemin_sans_casse(d.path(), QStringLiteral("pw.dat")), d.filePath(QStringLiteral("pw.dat")));
    }
};

QTEST_GUILESS_MAIN(TstEnregistrements)
#include "tst_enregistrements.moc"
