// The authoring utility carries its own pictures and no others: built with
// the utility's resources alone, every picture its start form and editors
// show loads, and none of the main program's picture sets is in it.
#include "authoring/mdiform1.h"
#include "authoring/utilitaire.h"
#include "interactions_factices.h"

#include <QDirIterator>
#include <QTest>
#include <QToolButton>

class TstImagesUtilitaire : public QObject
{
    Q_OBJECT
private slots:
    void images_montrees()
    {
        InteractionsFactices f;
        auteur::remplacer_facteur_utilitaire(1.0);
        auteur::MDIForm1 cadre;
        for (auto e : {auteur::MDIForm1::quiz, auteur::MDIForm1::intrus, auteur::MDIForm1::outils,
                       auteur::MDIForm1::mots_identiques, auteur::MDIForm1::consigne})
            QVERIFY(cadre.ouvrir_editeur(e));
        QVERIFY(!cadre.windowIcon().pixmap(32).isNull());
        const QList<QToolButton *> boutons = cadre.findChildren<QToolButton *>();
        int images = 0;
        for (QToolButton *b : boutons) {
            if (b->icon().isNull())
                continue;
            ++images;
            QVERIFY2(!b->icon().pixmap(32).isNull(), qPrintable(b->objectName() + b->toolTip()));
        }
        // The five pictures of the start form and the three editing buttons.
        QVERIFY(images >= 8);
    }

    void rien_d_autre()
    {
        QStringList embarquees;
        for (const QString &dossier : {":/icones_barre", ":/utilitaire", ":/robot", ":/lecture", ":/memory_quiz",
                                       ":/dialogues"}) {
            QDirIterator i(dossier, QDirIterator::Subdirectories);
            while (i.hasNext())
                embarquees << i.next();
        }
        embarquees.sort();
        QCOMPARE(embarquees, (QStringList{":/icones_barre/intrus.png", ":/icones_barre/liste_groupes.png",
                                          ":/icones_barre/mots_identiques.png", ":/icones_barre/mots_outils.png",
                                          ":/icones_barre/pyx32fr.png", ":/icones_barre/quiz.png",
                                          ":/utilitaire/coller.png", ":/utilitaire/copier.png",
                                          ":/utilitaire/couper.png"}));
    }
};

QTEST_MAIN(TstImagesUtilitaire)
#include "tst_images_utilitaire.moc"
