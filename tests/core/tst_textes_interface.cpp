#include "core/textes_interface.h"

#include <QtTest>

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
        const QStringList import = t.txt_attention_vous_pouvez_importer.split(u'\n');
        QCOMPARE(import.size(), 8);
        QCOMPARE(import.first(), QStringLiteral("ATTENTION!"));
        QCOMPARE(import.last(), QStringLiteral("etc..."));
        QVERIFY(t.txt_exporte_les_resultats.endsWith(QStringLiteral("\nle fichier porte le nom: ")));
        QVERIFY(!t.txt_exporte_les_resultats.contains(u'\r'));
    }
};

QTEST_GUILESS_MAIN(TstTextesInterface)
#include "tst_textes_interface.moc"
