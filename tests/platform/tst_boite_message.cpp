// The plain message box of both programs shows its whole caption in its
// caption bar: a caption longer than its text and buttons need widens the
// box, which otherwise keeps the width of its text; but never past the
// screen's width, where the caption is cut short and the text wraps. The
// boxes open over a window on one of two screens side by side, 800 and 1024
// pixels wide.
#include "platform/boite_message.h"
#include "platform/typographie.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

using plateforme::BoiteMessage;

namespace {

QString texte_rect(const QRect &r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// The screen of that width.
QScreen *ecran_de(int largeur)
{
    for (QScreen *e : QGuiApplication::screens())
        if (e->availableGeometry().width() == largeur)
            return e;
    return nullptr;
}

} // namespace

class TestBoiteMessage : public QObject
{
    Q_OBJECT
private slots:
    void titre_entier_data()
    {
        QTest::addColumn<QString>("titre");
        QTest::addColumn<QString>("texte");
        QTest::addColumn<int>("boutons");
        QTest::addColumn<bool>("exclamation");
        QTest::addColumn<int>("ecran");      // the width of the screen it opens on
        QTest::addColumn<bool>("titre_coupe"); // the caption cut short with "…"
        QTest::newRow("boîte étroite") << "Kestrane" << "mots manquants:  4" << int(BoiteMessage::Boutons::ok)
                                       << false << 800 << false;
        QTest::newRow("titre plus long que le texte")
            << "Enregistrement de la consigne du groupe des grands" << "Supprimer?"
            << int(BoiteMessage::Boutons::oui_non) << true << 800 << false;
        QTest::newRow("titre de fichier long")
            << "histoire_du_petit_chaperon_rouge_racontee_aux_cp.txt" << "Impression du texte ?"
            << int(BoiteMessage::Boutons::ok_annuler) << false << 800 << false;
        QTest::newRow("sans titre") << "" << "Pas de fichier externe disponible!" << int(BoiteMessage::Boutons::ok)
                                    << true << 800 << false;
        // The print question of a text whose file name has 200 characters.
        const QString nom_long = QStringLiteral("lecture_du_soir_") + QString(180, u'a') + QStringLiteral(".txt");
        QTest::newRow("titre plus long que l'écran de 800")
            << nom_long << "    Impression du texte  " << int(BoiteMessage::Boutons::ok_annuler) << false << 800
            << true;
        QTest::newRow("titre plus long que l'écran de 1024")
            << nom_long << "    Impression du texte  " << int(BoiteMessage::Boutons::ok_annuler) << false << 1024
            << true;
        // A text of many words and a path longer than the screen: it wraps,
        // the path too.
        const QString texte_long = QStringLiteral("Le fichier /home/ecole/Documents/") + nom_long
                                   + QStringLiteral(" n'existe pas! ")
                                   + QStringLiteral("Choisissez un autre fichier dans la liste des textes de la "
                                                    "classe, puis recommencez. ").repeated(4);
        QTest::newRow("texte plus long que l'écran de 800")
            << nom_long << texte_long << int(BoiteMessage::Boutons::oui_non) << true << 800 << true;
        QTest::newRow("texte plus long que l'écran de 1024")
            << "Kestrane" << texte_long << int(BoiteMessage::Boutons::ok) << true << 1024 << false;
    }
    void titre_entier()
    {
        QFETCH(QString, titre);
        QFETCH(QString, texte);
        QFETCH(int, boutons);
        QFETCH(bool, exclamation);
        QFETCH(int, ecran);
        QFETCH(bool, titre_coupe);
        QScreen *sur = ecran_de(ecran);
        QVERIFY(sur);
        const QRect dispo = sur->availableGeometry();
        // The window whose command opens the box, on that screen.
        QWidget ouvrant;
        ouvrant.setWindowFlags(Qt::FramelessWindowHint);
        ouvrant.setGeometry(QRect(dispo.topLeft() + QPoint(40, 40), QSize(dispo.width() - 80, dispo.height() - 80)));
        ouvrant.show();
        QVERIFY(QTest::qWaitForWindowExposed(&ouvrant));
        QCOMPARE(ouvrant.screen(), sur);
        BoiteMessage b(titre, texte, exclamation, static_cast<BoiteMessage::Boutons>(boutons), &ouvrant);
        BoiteMessage sans_titre(QString(), texte, exclamation, static_cast<BoiteMessage::Boutons>(boutons), &ouvrant);
        b.show();
        QVERIFY(QTest::qWaitForWindowExposed(&b));

        // The box on the screen, as wide as the wider of its caption and its
        // text, up to the screen's width.
        QVERIFY2(dispo.contains(b.frameGeometry()),
                 qPrintable(texte_rect(b.frameGeometry()) + QStringLiteral(" / ") + texte_rect(dispo)));
        QCOMPARE(b.width(), qMin(qMax(sans_titre.width(), b.largeur_titre_entier()), dispo.width()));
        // The caption whole, or its start followed by "…".
        if (titre_coupe) {
            QVERIFY(b.largeur_titre_entier() > dispo.width());
            QVERIFY2(b.titre_affiche().endsWith(u'…'), qPrintable(b.titre_affiche()));
            QVERIFY(b.titre_affiche().size() > 20);
            QVERIFY(titre.startsWith(b.titre_affiche().chopped(1)));
        } else {
            QCOMPARE(b.titre_affiche(), titre);
        }
        // The text whole on its lines within the box (what wraps only gains
        // break opportunities that show nothing, and its punctuation keeps
        // to its word), and every button inside the box, on the screen.
        QCOMPARE(b.texte->text().remove(QChar(0x200B)), plateforme::espaces_insecables(texte));
        QVERIFY(b.texte->height() >= b.texte->heightForWidth(b.texte->width()));
        const QRect zone_texte(b.texte->mapTo(&b, QPoint(0, 0)), b.texte->size());
        QVERIFY2(b.rect().contains(zone_texte), qPrintable(texte_rect(zone_texte)));
        const QFontMetrics m = b.texte->fontMetrics();
        QVERIFY(m.boundingRect(QRect(0, 0, b.texte->width(), 100000), Qt::TextWordWrap, b.texte->text()).width()
                <= b.texte->width());
        for (QPushButton *p : {b.ok, b.oui, b.non, b.annuler})
            if (p) {
                const QRect r(p->mapTo(&b, QPoint(0, 0)), p->size());
                QVERIFY(b.rect().contains(r));
                QVERIFY(dispo.contains(QRect(p->mapToGlobal(QPoint(0, 0)), p->size())));
            }
        b.fermer();
    }
};

int main(int argc, char **argv)
{
    // The virtual platform with two screens side by side, 800 x 600 and
    // 1024 x 768: a box opens on the screen of the window that opens it.
    QTemporaryDir dossier;
    const QString config = dossier.filePath(QStringLiteral("ecrans.json"));
    QFile f(config);
    if (!f.open(QIODevice::WriteOnly))
        return 1;
    f.write(R"({"screens": [
        {"name": "800", "x": 0, "y": 0, "width": 800, "height": 600, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1},
        {"name": "1024", "x": 800, "y": 0, "width": 1024, "height": 768, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}
    ]})");
    f.close();
    qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=") + QFile::encodeName(config));
    QApplication app(argc, argv);
    TestBoiteMessage t;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&t, argc, argv);
}

#include "tst_boite_message.moc"
