/*
 * Checks that core::textes_interface fills a TextesInterface with the French interface texts,
 * character for character. The first test starts from a default-built object, calls the filler
 * once and compares chosen fields, including how multi-line texts are split into lines. The second
 * is data-driven: each row names a field and gives its text, and a table of pointers to members
 * lets one body read whichever field the row names. That way blanks at either end or doubled
 * inside are checked exactly.
 */
#include "core/textes_interface.h"

#include <QTest>

class TstTextesInterface : public QObject
{
    Q_OBJECT
private slots:
    void textes_delicats()
    {
        core::TextesInterface t;
        QVERIFY(t.txt_oui.isEmpty()); // nothing before textes_interface
        core::textes_interface(t);
        QCOMPARE(t.langue, QStringLiteral("Français"));
        QCOMPARE(t.txt_oui, QStringLiteral("OUI "));
        QCOMPARE(t.txt_non, QStringLiteral("NON "));
        QCOMPARE(t.txt_eleve_prefixe, QStringLiteral("Elève:"));
        QCOMPARE(t.txt_veux_tu_vraiment_quitter, QStringLiteral("Veux-tu vraiment quitter l'exercice?"));
        QCOMPARE(t.txt_activation_de_la_liste_interne, QStringLiteral(" Activation de la liste interne!"));
        QCOMPARE(t.txt_a_bientot, QStringLiteral("A bientôt!"));
        // The import warning is one text of several lines: split on LF it must give exactly 8
        // lines, and the first and last are checked here.
        const QStringList import = t.txt_attention_vous_pouvez_importer.split(u'\n');
        QCOMPARE(import.size(), 8);
        QCOMPARE(import.first(), QStringLiteral("ATTENTION!"));
        QCOMPARE(import.last(), QStringLiteral("etc..."));
        QVERIFY(t.txt_exporte_les_resultats.endsWith(QStringLiteral("\nle fichier porte le nom: ")));
        // Its lines are separated by LF alone, so a CR anywhere in it fails.
        QVERIFY(!t.txt_exporte_les_resultats.contains(u'\r'));
    }

    void blancs_gardes_data()
    {
        QTest::addColumn<QString>("nom");
        QTest::addColumn<QString>("attendu");
        QTest::newRow("blanc final, collé au nom du groupe") << "txt_groupe_prefixe" << "Groupe: ";
        QTest::newRow("blanc initial, collé après un nom") << "txt_pas_disponible" << " pas disponible!";
        QTest::newRow("blancs devant et derrière") << "txt_impression_du_texte" << "    Impression du texte  ";
        QTest::newRow("deux blancs au milieu")
            << "txt_non_ce_n_est_pas"
            << "Non!  Ce n'est pas la bonne réponse. La réponse est dans cette liste: tu peux la cliquer ou la "
               "mémoriser!";
        QTest::newRow("deux blancs, aide de l'exercice")
            << "txt_un_mot_est_affiche"
            << "Un mot est affiché sous le texte: relisez rapidement le texte pour le retrouver et  cliquez sur le "
               "groupe de mots contenant le mot recherché. Dix mots sont proposés successivement.";
    }

    // Blanks at either end and doubled inside belong to the texts.
    void blancs_gardes()
    {
        QFETCH(QString, nom);
        QFETCH(QString, attendu);
        core::TextesInterface t;
        core::textes_interface(t);
        // Maps each row's field name to its member. A name missing here fails the contains check
        // below instead of reading through the null member pointer that value() would return.
        const QHash<QString, QString core::TextesInterface::*> textes{
            {QStringLiteral("txt_groupe_prefixe"), &core::TextesInterface::txt_groupe_prefixe},
            {QStringLiteral("txt_pas_disponible"), &core::TextesInterface::txt_pas_disponible},
            {QStringLiteral("txt_impression_du_texte"), &core::TextesInterface::txt_impression_du_texte},
            {QStringLiteral("txt_non_ce_n_est_pas"), &core::TextesInterface::txt_non_ce_n_est_pas},
            {QStringLiteral("txt_un_mot_est_affiche"), &core::TextesInterface::txt_un_mot_est_affiche}};
        QVERIFY(textes.contains(nom));
        // t.*pointer reads that member of this object, and QCOMPARE is exact, so a trimmed or
        // collapsed blank fails.
        QCOMPARE(t.*textes.value(nom), attendu);
    }
};

QTEST_GUILESS_MAIN(TstTextesInterface)
#include "tst_textes_interface.moc"
