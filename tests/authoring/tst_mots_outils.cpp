// The function-word list editor: the word kept from each double click, the
// text limits, the list file and its name, and what a save that did not
// complete leaves.
#include "authoring/feuille_outils.h"
#include "authoring/mots_outils.h"
#include "authoring/utilitaire.h"
#include "core/segmentation.h"
#include "core/texte.h"
#include "exercises/typing/listes_externes.h"
#include "fichiers_essai.h"
#include "interactions_factices.h"

#include "platform/cp1252.h"

#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

using auteur::MotsOutils;

namespace {
// A reading text of at least 100 bytes holding the collected words.
const QString texte_essai = QStringLiteral(
    "Aujourd'hui, le chat de quelqu'un dort sous l'arbre. D'abord il rêve ; Oh!? puis il saute "
    "jusqu'aujourd'hui dans l’école, près du chêne.\r\n");
} // namespace

class TestMotsOutils : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dossier;
    QString chemin(const QString &nom) const { return m_dossier.filePath(nom); }

    QString texte_ecrit(const QString &nom, int octets = 0)
    {
        QByteArray b = plateforme::vers_cp1252(texte_essai);
        if (octets > 0)
            b = QByteArray(octets, 'a');
        essai::ecrire(chemin(nom), b);
        return chemin(nom);
    }

private slots:
    void collecte_data()
    {
        QTest::addColumn<QString>("selection");
        QTest::addColumn<QString>("mot");
        QTest::newRow("virgule") << "chat," << "chat";
        QTest::newRow("élision") << "l'arbre" << "arbre";
        QTest::newRow("élision et point") << "l'arbre." << "arbre";
        QTest::newRow("deux signes") << "Oh!?" << "Oh";
        QTest::newRow("aujourd'hui") << "Aujourd'hui," << "Aujourd'hui";
        QTest::newRow("quelqu'un") << "quelqu'un" << "quelqu'un";
        QTest::newRow("d'abord") << "D'abord" << "D'abord";
        QTest::newRow("apostrophe typographique") << "l’école," << "école";
        QTest::newRow("jusqu'aujourd'hui") << "jusqu'aujourd'hui" << "aujourd'hui";
        QTest::newRow("blancs au bout") << "chêne   " << "chêne";
        QTest::newRow("vide") << "  " << "";
    }
    void collecte()
    {
        QFETCH(QString, selection);
        const QString mot = auteur::mot_collecte(selection);
        QTEST(mot, "mot");
        if (mot.isEmpty())
            return;
        // The word is a word of the text as the main program splits it.
        const core::DecoupageTexte d = core::decouper_texte(texte_essai, 1);
        QStringList mots;
        for (const QString &t : d.elements)
            mots << core::en_minuscules(t);
        QVERIFY2(mots.contains(core::en_minuscules(mot)), qPrintable(mots.join(u'|')));
    }

    void tailles_de_texte_data()
    {
        QTest::addColumn<int>("octets");
        QTest::addColumn<QString>("message");
        QTest::newRow("100") << 100 << "";
        QTest::newRow("1700") << 1700 << "";
        QTest::newRow("99") << 99 << "message:Ce texte est trop court ! (taille mini=100 octets) ";
        QTest::newRow("1701") << 1701 << "message:Ce texte est trop long ! (taille maxi=1700 octets)";
    }
    void tailles_de_texte()
    {
        QFETCH(int, octets);
        QFETCH(QString, message);
        InteractionsFactices f;
        MotsOutils m;
        QVERIFY(m.charger_texte(texte_ecrit(QStringLiteral("premier.txt"))));
        m.collecter(QStringLiteral("chat"));
        const bool lu = m.charger_texte(texte_ecrit(QStringLiteral("t.txt"), octets));
        QCOMPARE(lu, message.isEmpty());
        QCOMPARE(f.messages().value(0), message);
        // A refused text leaves the words of the previous one.
        QCOMPARE(m.mots().size(), lu ? 0 : 1);
        QCOMPARE(m.nom_texte(), lu ? QStringLiteral("t.txt") : QStringLiteral("premier.txt"));
    }

    void liste_triee_et_limite()
    {
        InteractionsFactices f;
        MotsOutils m;
        for (const char *w : {"Zèbre", "arbre", "Été", "été", "bal"})
            m.collecter(QString::fromUtf8(w));
        QCOMPARE(m.mots(), (QStringList{"arbre", "bal", "Été", "été", "Zèbre"}));
        while (m.mots().size() < MotsOutils::maximum)
            m.collecter(QStringLiteral("mot"));
        QVERIFY(f.messages().isEmpty());
        m.collecter(QStringLiteral("encore"));
        QCOMPARE(f.messages(), QStringList{"message:39 mots au maximum!"});
        QCOMPARE(m.mots().size(), 39);
        m.retirer(-1);
        QCOMPARE(m.mots().size(), 39);
    }

    void enregistrer_et_relire()
    {
        InteractionsFactices f;
        MotsOutils m;
        QVERIFY(!m.cmd_sauver());
        QCOMPARE(f.messages().last(), QStringLiteral("message:Il n'y aucun mot dans la liste!"));
        const QString texte = texte_ecrit(QStringLiteral("le_chene.txt"));
        QVERIFY(m.charger_texte(texte));
        QVERIFY(m.sauver_visible());
        for (const char *w : {"l'arbre.", "Aujourd'hui,", "chêne"})
            m.collecter(QString::fromUtf8(w));
        QCOMPARE(m.nom_propose(), chemin(QStringLiteral("le_chene.da1")));
        f.chemins << m.nom_propose();
        QVERIFY(m.cmd_sauver());
        const QByteArray octets = essai::lire(chemin(QStringLiteral("le_chene.da1")));
        QCOMPARE(octets, QByteArray("arbre\r\nAujourd'hui\r\nch\xeane\r\n\r\n"));
        // As the function-words exercise reads it.
        QCOMPARE(saisie::liste_depuis_octets(octets), QStringLiteral(" arbre aujourd'hui chêne "));
        // The next list of the same text is proposed as .da2.
        QCOMPARE(m.nom_propose(), chemin(QStringLiteral("le_chene.da2")));
        // Another extension is refused: nothing is written.
        f.chemins << chemin(QStringLiteral("le_chene.txt"));
        QVERIFY(!m.cmd_sauver());
        QCOMPARE(f.messages().last(),
                 QStringLiteral("message:Le nom du fichier doit se terminer par .da1, .da2 ou .da3 !"));
        QCOMPARE(essai::lire(texte), plateforme::vers_cp1252(texte_essai));
    }

    void dialogue_d_enregistrement_data()
    {
        QTest::addColumn<QString>("fichier");
        QTest::addColumn<bool>("montre");
        QTest::newRow(".da1") << "la_pluie.da1" << true;
        QTest::newRow(".da2") << "la_pluie.da2" << true;
        QTest::newRow(".da3") << "la_pluie.da3" << true;
        QTest::newRow("préférences") << "passe.dat" << false;
        QTest::newRow("groupe par défaut") << "defaut.dat" << false;
        QTest::newRow(".da4") << "la_pluie.da4" << false;
        QTest::newRow(".da") << "la_pluie.da" << false;
        QTest::newRow("texte") << "la_pluie.txt" << false;
        QTest::newRow("copie") << "la_pluie.da1.bak" << false;
    }
    void dialogue_d_enregistrement()
    {
        // The files the save dialog lists, by the patterns between the
        // parentheses of its filter, as the dialog reads them.
        QFETCH(QString, fichier);
        InteractionsFactices f;
        MotsOutils m;
        QVERIFY(m.charger_texte(texte_ecrit(QStringLiteral("la_pluie.txt"))));
        m.collecter(QStringLiteral("chat"));
        QVERIFY(!m.cmd_sauver());
        const QString filtre = f.journal.filter(QStringLiteral("enregistrer:")).value(0);
        const int debut = filtre.indexOf(u'('), fin = filtre.lastIndexOf(u')');
        QVERIFY2(debut > 0 && fin > debut, qPrintable(filtre));
        const QStringList motifs = filtre.mid(debut + 1, fin - debut - 1).split(u' ', Qt::SkipEmptyParts);
        QTEST(QDir::match(motifs, fichier), "montre");
    }

    void fin_et_ouverture_attendent_la_sauvegarde()
    {
        InteractionsFactices f;
        MotsOutils m;
        QVERIFY(m.cmd_fin()); // no words: no question
        QVERIFY(m.charger_texte(texte_ecrit(QStringLiteral("a.txt"))));
        m.collecter(QStringLiteral("chat"));
        f.reponses << true; // Yes, then the save dialog cancelled
        QVERIFY(!m.cmd_fin());
        f.reponses << true;
        f.chemins << QStringLiteral("ignoré");
        m.cmd_ouvrir_texte(); // the save dialog takes the path, then refuses it
        QCOMPARE(m.mots(), QStringList{"chat"});
        QCOMPARE(m.nom_texte(), QStringLiteral("a.txt"));
        f.reponses << false;
        QVERIFY(m.cmd_fin());
    }

    void nom_court()
    {
        QCOMPARE(auteur::nom_court(QStringLiteral("/ecole/textes/la_pluie.txt")), QStringLiteral("la_pluie.txt"));
        QCOMPARE(auteur::nom_court(QStringLiteral("/ecole/textes/une_longue_histoire.txt")),
                 QStringLiteral("histoire.txt"));
    }

    void fenetre_a_l_echelle()
    {
        InteractionsFactices f;
        auteur::remplacer_facteur_utilitaire(1.5);
        auteur::FeuilleOutils fenetre;
        QCOMPARE(fenetre.size(), QSize(auteur::px(8385, 1.5), auteur::px(6390, 1.5)));
        for (QPushButton *b : fenetre.findChildren<QPushButton *>())
            QVERIFY(fenetre.rect().contains(b->geometry()));
        QVERIFY(!fenetre.sauver()->isVisibleTo(&fenetre));
        // The help labels follow the mouse.
        fenetre.survoler(fenetre.texte());
        QCOMPARE(fenetre.aides_visibles().size(), 1);
        QCOMPARE(fenetre.aides_visibles().first()->text(), QStringLiteral("double-cliquer sur les mots à lister"));
        fenetre.survoler(fenetre.liste());
        QCOMPARE(fenetre.aides_visibles().first()->text(), QStringLiteral("liste des mots à enregistrer"));
        fenetre.survoler(nullptr);
        QVERIFY(fenetre.aides_visibles().isEmpty());
        fenetre.modele().cmd_aide();
        QCOMPARE(f.messages().last(),
                 QStringLiteral("message:on peut associer 3 fichiers (extension  .da1, da2 et da3) à chaque texte "));
        auteur::remplacer_facteur_utilitaire(0);
    }
};

QTEST_MAIN(TestMotsOutils)
#include "tst_mots_outils.moc"
