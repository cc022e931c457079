// The plain message box of both programs shows its whole caption in its
// caption bar: a caption longer than its text and buttons need widens the
// box, which otherwise keeps the width of its text.
#include "platform/boite_message.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

using plateforme::BoiteMessage;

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
        QTest::newRow("boîte étroite") << "Kestrane" << "mots manquants:  4" << int(BoiteMessage::Boutons::ok)
                                       << false;
        QTest::newRow("titre plus long que le texte")
            << "Enregistrement de la consigne du groupe des grands" << "Supprimer?"
            << int(BoiteMessage::Boutons::oui_non) << true;
        QTest::newRow("titre de fichier long")
            << "histoire_du_petit_chaperon_rouge_racontee_aux_cp.txt" << "Impression du texte ?"
            << int(BoiteMessage::Boutons::ok_annuler) << false;
        QTest::newRow("sans titre") << "" << "Pas de fichier externe disponible!" << int(BoiteMessage::Boutons::ok)
                                    << true;
    }
    void titre_entier()
    {
        QFETCH(QString, titre);
        QFETCH(QString, texte);
        QFETCH(int, boutons);
        QFETCH(bool, exclamation);
        BoiteMessage b(titre, texte, exclamation, static_cast<BoiteMessage::Boutons>(boutons));
        BoiteMessage sans_titre(QString(), texte, exclamation, static_cast<BoiteMessage::Boutons>(boutons));
        b.show();
        QVERIFY(QTest::qWaitForWindowExposed(&b));
        QCOMPARE(b.titre_affiche(), titre);
        // The text whole on its lines, and every button inside the box.
        QCOMPARE(b.texte->text(), texte);
        QVERIFY(b.texte->height() >= b.texte->heightForWidth(b.texte->width()));
        for (QPushButton *p : {b.ok, b.oui, b.non, b.annuler})
            if (p)
                QVERIFY(b.rect().contains(QRect(p->mapTo(&b, QPoint(0, 0)), p->size())));
        // No wider than the wider of its caption and its text.
        QCOMPARE(b.width(), qMax(sans_titre.width(), b.largeur_titre_entier()));
        b.fermer();
    }
};

QTEST_MAIN(TestBoiteMessage)
#include "tst_boite_message.moc"
