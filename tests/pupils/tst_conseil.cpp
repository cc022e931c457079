// The advice between exercises: which slot is proposed, the remarks, the
// speed line, and what each button leaves for the tutor timer.
#include "core/demarrage.h"
#include "core/etat.h"
#include "core/fenetres.h"
#include "core/sortie.h"
#include "core/textes_interface.h"
#include "platform/ecran.h"
#include "ponctuation_lignes.h"
#include "pupils/conseil.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <memory>

using eleves_groupes::Conseil;

namespace {

// "a,b,c" for slots 1.. (missing slots repeat the last count given).
core::FicheEleve fiche(const QString &freqs, int comprehension, int vitesse, int efficacite = 0)
{
    // Builds the record that the advice reads. Each slot 1 to 14 takes the matching entry of the
    // list, and a slot past the end takes the last entry. So "0" gives fourteen zero counts, and
    // "2,0" gives slot 1 a count of 2 and slots 2 to 14 a count of 0.
    core::FicheEleve f;
    // The name is padded with blanks to 20 characters. The expected greetings below show it
    // without that padding.
    f.nom = QStringLiteral("Léa                 ");
    const QStringList parts = freqs.split(QLatin1Char(','));
    for (int r = 1; r <= 14; ++r)
        f.freq[r] = static_cast<int16_t>(parts.value(qMin(r - 1, int(parts.size()) - 1)).toInt());
    f.comprehension = comprehension;
    f.vitesse = vitesse;
    // The stored efficiency. Some remarks read it, while the speed line shows a figure recomputed
    // from comprehension and speed.
    f.efficacite = efficacite;
    return f;
}

// Text that every proposition puts just before the name of the proposed exercise.
const QString suite = QStringLiteral(" Tu pourrais faire l'exercice: ");

} // namespace

class TstConseil : public QObject
{
    Q_OBJECT
private slots:
    // Resets the shared state and reloads the interface texts before each test. The advice strings
    // then match the expected wording, and no record or proposed slot carries over from an earlier
    // test.
    void init()
    {
        core::reinitialiser_etat();
        core::textes_interface(core::etat());
        // The window table is emptied first, so the loop below decides alone which exercises can
        // start.
        core::fenetres() = core::Fenetres();
        // Every exercise window is there unless a test says otherwise.
        for (int n = 1; n <= 16; ++n)
            core::fenetres().exercices[n] = [] {};
    }
    void cleanup() { plateforme::remplacer_taille_ecran_twips(QSize()); }

    // The columns are the slot counts, comprehension in percent, speed in words per hour, the
    // stored efficiency, the waiting value passed to calculer_conseil, then the expected slot and
    // the three texts.
    void regles_data()
    {
        QTest::addColumn<QString>("freqs");
        QTest::addColumn<int>("comprehension");
        QTest::addColumn<int>("vitesse");
        QTest::addColumn<int>("efficacite");
        QTest::addColumn<int>("attente");
        QTest::addColumn<int>("rubrique");
        QTest::addColumn<QString>("salutation");
        QTest::addColumn<QString>("proposition");
        QTest::addColumn<QString>("ligne_vitesse");

        // With every count at zero, the advice gives the first-training remark and slot 1, with no
        // speed line.
        QTest::newRow("premier entrainement")
            << "0" << 0 << 0 << 0 << 0 << 1 << "Bonjour  Léa !"
            << QString("C'est ton premier entraînement. " + suite + "Closure.") << "";
        // Numbers left in a record with no run at all do not give a speed line.
        QTest::newRow("premier, chiffres restes")
            << "0" << 80 << 15000 << 0 << 0 << 1 << "Bonjour  Léa !"
            << QString("C'est ton premier entraînement. " + suite + "Closure.") << "";
        // A nonzero waiting value drops "Bonjour" from the greeting. Slot 5 is proposed because it
        // is the first slot at the lowest count, 0, ahead of slot 4 at 1.
        QTest::newRow("exemple, resultat en attente")
            << "3,2,4,1,0,0,0,0,0,0,0,0,0,0" << 80 << 15000 << 0 << 1 << 5 << "Léa !"
            << QString("Bravo! Tu réponds bien; Essaie de lire un peu plus vite." + suite + "Phrase mélangée.")
            << "Tu lis à une vitesse de  15000 mots/heure et tes réponses sont justes à  80% . Ton efficacité est de  64.";
        // Every slot has been done at least once, which adds the all-done remark. Slots 2 and 7
        // tie at the lowest count, 3, and the lower slot, 2, is chosen.
        QTest::newRow("egalite: la premiere rubrique")
            << "5,3,5,5,5,5,3,5,5,5,5,5,5,5" << 80 << 15000 << 0 << 0 << 2 << "Bonjour  Léa !"
            << QString("Bien! Tu as fait tous les exercices. Bravo! Tu réponds bien; Essaie de lire un peu plus vite."
                       + suite + "Reconstitution.")
            << "Tu lis à une vitesse de  15000 mots/heure et tes réponses sont justes à  80% . Ton efficacité est de  64.";
        // Comprehension and speed are both zero, so the cannot-compute remark replaces any
        // judgement and there is no speed line. Slot 1 is chosen at count 0.
        QTest::newRow("ni vitesse ni comprehension")
            << "0,0,0,2,0" << 0 << 0 << 0 << 1 << 1 << "Léa !"
            << QString("Je ne peux pas encore calculer ton efficacité! " + suite + "Closure.") << "";
        // Every slot is done, but nothing is measured: the cannot-compute remark also replaces the
        // all-done remark.
        QTest::newRow("tout fait, rien de mesure")
            << "1,1,1,1,1,1,1,1,1,1,1,1,1,2" << 0 << 0 << 0 << 0 << 1 << "Bonjour  Léa !"
            << QString("Je ne peux pas encore calculer ton efficacité! " + suite + "Closure.") << "";
        // This row and the next three bracket two limits. 70% under 20000 praises the answers and
        // asks for speed; 70% at 20000 praises the reading; 69% at 20000 warns of mistakes; 69%
        // under 20000 gives no remark.
        QTest::newRow("70 et 19999")
            << "2,0" << 70 << 19999 << 0 << 0 << 2 << "Bonjour  Léa !"
            << QString("Bravo! Tu réponds bien; Essaie de lire un peu plus vite." + suite + "Reconstitution.")
            << "Tu lis à une vitesse de  19999 mots/heure et tes réponses sont justes à  70% . Ton efficacité est de  75.";
        QTest::newRow("70 et 20000")
            << "2,0" << 70 << 20000 << 0 << 0 << 2 << "Bonjour  Léa !"
            << QString("Bravo! Ta lecture est performante! " + suite + "Reconstitution.")
            << "Tu lis à une vitesse de  20000 mots/heure et tes réponses sont justes à  70% . Ton efficacité est de  75.";
        QTest::newRow("69 et 20000")
            << "2,0" << 69 << 20000 << 0 << 0 << 2 << "Bonjour  Léa !"
            << QString("Quand je regarde tes exercices, je vois que tu te trompes souvent ; Essaie de lire moins vite! "
                       + suite + "Reconstitution.")
            << "Tu lis à une vitesse de  20000 mots/heure et tes réponses sont justes à  69% . Ton efficacité est de  74.";
        QTest::newRow("69 et 19999: aucune remarque")
            << "2,0" << 69 << 19999 << 0 << 0 << 2 << "Bonjour  Léa !" << QString(suite + "Reconstitution.")
            << "Tu lis à une vitesse de  19999 mots/heure et tes réponses sont justes à  69% . Ton efficacité est de  74.";
        // The remark reads the stored efficiency. A stored 100 turns the silent case into praise,
        // while the speed line still shows the 74 computed from 69 and 19999.
        QTest::newRow("69 et 19999, efficacite gardee 100")
            << "2,0" << 69 << 19999 << 100 << 0 << 2 << "Bonjour  Léa !"
            << QString("Bravo! Tu lis vite et bien! " + suite + "Reconstitution.")
            << "Tu lis à une vitesse de  19999 mots/heure et tes réponses sont justes à  69% . Ton efficacité est de  74.";
        // At 49% and 18999 the visual-skill remark appears, and slot 4 ("Mots éclairs") is
        // proposed even though slot 9, at count 1, is the least done.
        QTest::newRow("habilete visuelle")
            << "4,4,4,4,4,4,4,4,1,4,4,4,4,4" << 49 << 18999 << 99 << 0 << 4 << "Bonjour  Léa !"
            << QString("Bien! Tu as fait tous les exercices.  Il faut améliorer ton habileté visuelle, c'est à dire la "
                       "vitesse et la précision." + suite + "Mots éclairs.")
            << "Tu lis à une vitesse de  18999 mots/heure et tes réponses sont justes à  49% . Ton efficacité est de  50.";
        // Raising the speed to 19000 drops the visual-skill remark, and the choice falls back to
        // the least-done slot, 9.
        QTest::newRow("vitesse 19000: la moins faite")
            << "4,4,4,4,4,4,4,4,1,4,4,4,4,4" << 49 << 19000 << 99 << 0 << 9 << "Bonjour  Léa !"
            << QString("Bien! Tu as fait tous les exercices. " + suite + "Mots identiques.")
            << "Tu lis à une vitesse de  19000 mots/heure et tes réponses sont justes à  49% . Ton efficacité est de  50.";
        // "OUI " starts exercise 12, the word memory game: the advice names it.
        QTest::newRow("rubrique 12: le memory des mots")
            << "3,3,3,3,3,3,3,3,3,3,3,1,3,3" << 90 << 25000 << 120 << 0 << 12 << "Bonjour  Léa !"
            << QString("Bien! Tu as fait tous les exercices. Bravo! Ta lecture est performante! " + suite
                       + "Mémory (mots).")
            << "Tu lis à une vitesse de  25000 mots/heure et tes réponses sont justes à  90% . Ton efficacité est de  120.";
        // Slot 3 is the only slot under 100, so it is the one proposed, together with the all-done
        // remark.
        QTest::newRow("cent fois ou plus: jamais proposee")
            << "100,100,99,100,100,100,100,100,100,100,100,100,100,100" << 80 << 15000 << 0 << 0 << 3
            << "Bonjour  Léa !"
            << QString("Bien! Tu as fait tous les exercices. Bravo! Tu réponds bien; Essaie de lire un peu plus vite."
                       + suite + "Mots outils.")
            << "Tu lis à une vitesse de  15000 mots/heure et tes réponses sont justes à  80% . Ton efficacité est de  64.";
    }
    // Each row calls calculer_conseil directly, with no window, and must leave something to
    // advise.
    void regles()
    {
        QFETCH(QString, freqs);
        QFETCH(int, comprehension);
        QFETCH(int, vitesse);
        QFETCH(int, efficacite);
        QFETCH(int, attente);
        QFETCH(int, rubrique);
        const core::FicheEleve f = fiche(freqs, comprehension, vitesse, efficacite);
        const Conseil c = eleves_groupes::calculer_conseil(f, static_cast<int16_t>(attente));
        // Every row of regles_data has at least one slot under 100, so an empty advice here would
        // be a failure.
        QVERIFY(!c.rien_a_conseiller);
        QCOMPARE(int(c.rubrique), rubrique);
        QTEST(c.salutation, "salutation");
        QTEST(c.proposition, "proposition");
        QTEST(c.ligne_vitesse, "ligne_vitesse");
    }

    // Only slots whose exercise the program can start are proposed, so that
    // "OUI " always starts what the window names.
    void seulement_les_exercices_disponibles_data()
    {
        QTest::addColumn<QString>("freqs");
        QTest::addColumn<int>("comprehension");
        QTest::addColumn<int>("vitesse");
        QTest::addColumn<QList<int>>("exercices");
        QTest::addColumn<int>("rubrique");
        QTest::addColumn<bool>("rien");
        // Each row lists the exercise windows that exist; only the slots those windows start may
        // be proposed.
        const QList<int> trois{1, 2, 3};
        QTest::newRow("le moins fait parmi les trois") << "3,1,2,0,0,0,0,0,0,0,0,0,0,0" << 80 << 15000 << trois << 2
                                                       << false;
        // All counts are zero but window 1 is absent, so slot 2, the next slot at count 0, is
        // proposed.
        QTest::newRow("premier entrainement sans closure") << "0" << 0 << 0 << QList<int>{2, 3} << 2 << false;
        // The visual-skill advice names "Mots éclairs" only when it can start.
        QTest::newRow("habilete visuelle absente")
            << "4,4,1,4,4,4,4,4,4,4,4,4,4,4" << 49 << 18999 << trois << 3 << false;
        // With window 4 present, the visual-skill case proposes slot 4. In the row above, without
        // it, the least-done slot among 1 to 3, slot 3 at count 1, is proposed instead.
        QTest::newRow("habilete visuelle presente")
            << "4,4,1,4,4,4,4,4,4,4,4,4,4,4" << 49 << 18999 << QList<int>{1, 2, 3, 4} << 4 << false;
        // Slot 14 is the least done and is still proposed while only windows 1 and 16 exist, so
        // window 16 is the one that makes slot 14 startable.
        QTest::newRow("texte a corriger devient 16") << "5,5,5,5,5,5,5,5,5,5,5,5,5,1" << 80 << 15000
                                                      << QList<int>{1, 16} << 14 << false;
        // With no window at all there is nothing to advise, and the expected slot is not checked.
        QTest::newRow("aucun exercice") << "0" << 0 << 0 << QList<int>{} << 1 << true;
    }
    void seulement_les_exercices_disponibles()
    {
        QFETCH(QString, freqs);
        QFETCH(int, comprehension);
        QFETCH(int, vitesse);
        QFETCH(QList<int>, exercices);
        // Replaces the sixteen windows that init registered with the row's own list.
        core::fenetres() = core::Fenetres();
        for (int n : exercices)
            core::fenetres().exercices[n] = [] {};
        core::Etat &e = core::etat();
        e.fiche_eleve = fiche(freqs, comprehension, vitesse, 0);
        QList<bool> minuterie;
        core::fenetres().activer_minuterie1 = [&](bool on) { minuterie << on; };
        // Building the dialog computes the advice from the stored record: avis() returns it, and
        // exercice_conseille holds the chosen slot.
        conseil fenetre;
        QTEST(fenetre.avis().rien_a_conseiller, "rien");
        if (!fenetre.avis().rien_a_conseiller) {
            QTEST(int(e.exercice_conseille), "rubrique");
            // The label must end with the name of the stored slot, which ties what the window says
            // to what OUI starts.
            QVERIFY(fenetre.Etiquette2->text().endsWith(eleves_groupes::nom_rubrique(e.exercice_conseille) + u'.'));
        }
    }

    void efficacite_data()
    {
        QTest::addColumn<int>("comprehension");
        QTest::addColumn<int>("vitesse");
        QTest::addColumn<int>("efficacite");
        // Results of core::efficacite: 80 and 15000 give 64, 80 and 12000 give 51, 50 and 30000
        // give 80, and 100 and 30000 give 161.
        QTest::newRow("exemple") << 80 << 15000 << 64;
        QTest::newRow("50 et 30000") << 50 << 30000 << 80;
        QTest::newRow("100 et 30000") << 100 << 30000 << 161;
        QTest::newRow("80 et 12000") << 80 << 12000 << 51;
        // A comprehension of zero gives 0 at any speed.
        QTest::newRow("zero") << 0 << 25000 << 0;
        // -1 at 1000 gives -1, not 0, so the result is rounded down rather than toward zero.
        QTest::newRow("negative, vers le bas") << -1 << 1000 << -1;
    }
    void efficacite()
    {
        QFETCH(int, comprehension);
        QFETCH(int, vitesse);
        QTEST(int(core::efficacite(comprehension, vitesse)), "efficacite");
    }

    void tout_fait_cent_fois()
    {
        // The list "100,150,100" puts every slot at 100 or more, so nothing is left to advise.
        const Conseil c = eleves_groupes::calculer_conseil(fiche("100,150,100", 80, 15000, 7), 0);
        QVERIFY(c.rien_a_conseiller);

        // The window then shows nothing, stops the timer and starts nothing.
        core::etat().fiche_eleve = fiche("100,150,100", 80, 15000, 7);
        // Setting a slot first shows that afficher_conseil clears it to 0 when there is no advice.
        core::etat().exercice_conseille = 5;
        int arrets = 0;
        core::fenetres().activer_minuterie1 = [&](bool on) {
            if (!on)
                ++arrets;
        };
        // Runs the display path with the same record, reading the record from the shared state.
        eleves_groupes::afficher_conseil();
        QCOMPARE(int(core::etat().exercice_conseille), 0);
        // Only "at least once" is required; the number of stop calls is left open.
        QVERIFY(arrets >= 1);
    }

    void boutons_data()
    {
        QTest::addColumn<QString>("bouton");
        QTest::addColumn<int>("exercice");
        QTest::addColumn<bool>("tuteur");
        QTest::addColumn<int>("annule");
        // OUI keeps the proposed slot, 4, and leaves the tutor on.
        QTest::newRow("OUI") << "oui" << 4 << true << 0;
        // NON clears the slot and also leaves the tutor on.
        QTest::newRow("NON") << "non" << 0 << true << 0;
        // Annuler clears the slot, unticks the tutor, sets conseil_annule to 1 and refreshes the
        // pupil menus once.
        QTest::newRow("Annuler") << "annuler" << 0 << false << 1;
    }
    void boutons()
    {
        QFETCH(QString, bouton);
        core::Etat &e = core::etat();
        // The stored efficiency of 99 is there to be replaced on load by the 50 computed from 49
        // and 18999.
        e.fiche_eleve = fiche("4,4,4,4,4,4,4,4,1,4,4,4,4,4", 49, 18999, 99);
        e.tuteur_coche = true;
        e.conseil_annule = 0;
        QList<bool> minuterie;
        int menus = 0;
        core::fenetres().activer_minuterie1 = [&](bool on) { minuterie << on; };
        core::fenetres().actualiser_menus_eleve = [&] { ++menus; };

        conseil fenetre;
        // The load recomputes the efficiency and proposes what it shows.
        QCOMPARE(e.fiche_eleve.efficacite, 50);
        QCOMPARE(int(e.exercice_conseille), 4);
        QVERIFY(fenetre.Etiquette2->text().endsWith(QStringLiteral("Mots éclairs.")));
        QCOMPARE(fenetre.Commande1->text(), QStringLiteral("OUI "));
        QCOMPARE(fenetre.Command1->text(), QStringLiteral("NON "));
        QCOMPARE(fenetre.Command2->text(), QStringLiteral("Annuler"));

        // Maps the row's word to one of the three buttons.
        QPushButton *b = bouton == "oui" ? fenetre.Commande1 : bouton == "non" ? fenetre.Command1 : fenetre.Command2;
        b->click();
        // Every button closes the dialog as accepted.
        QCOMPARE(fenetre.result(), int(QDialog::Accepted));
        QTEST(int(e.exercice_conseille), "exercice");
        QTEST(e.tuteur_coche, "tuteur");
        QTEST(int(e.conseil_annule), "annule");
        // The timer gets exactly one call, a stop, and is never restarted.
        QCOMPARE(minuterie, QList<bool>{false});
        // Only Annuler refreshes the menus.
        QCOMPARE(menus, bouton == "annuler" ? 1 : 0);
    }

    // The advice and the speed line keep their French punctuation with its
    // word on every screen: where the blank before ? ! : ; » or after «
    // comes to the end of a line, the mark shows with its word.
    void ponctuation_data()
    {
        QTest::addColumn<QString>("ligne"); // "conseil" or "vitesse"
        // ponctuation::colonnes sets up the columns, and ajouter_lignes adds one labelled set of
        // rows for the advice line and one for the speed line. ponctuation::ligne then hands each
        // row its screen, its line end and its mark.
        ponctuation::colonnes();
        ponctuation::ajouter_lignes(
            {ponctuation::libelle(QStringLiteral("conseil")), ponctuation::libelle(QStringLiteral("vitesse"))});
    }
    void ponctuation()
    {
        QFETCH(QString, ligne);
        const auto [ecran, fin, marque] = ponctuation::ligne();
        core::Etat &e = core::etat();
        // Every exercise done, a slow reader who understands: an opening
        // remark, then the proposal; and the speed line.
        const core::FicheEleve f = fiche("4,4,4,4,4,4,4,4,1,4,4,4,4,4", 80, 9000, 60);
        // Chooses which label, interface string and output line this row works on.
        const bool conseil_ = ligne == QLatin1String("conseil");
        // The part of the text the row writes: the opening remark, or the
        // start of the speed line.
        QString &part = conseil_ ? e.txt_bien_tu_as_fait_tous : e.txt_tu_lis_a_une_vitesse;
        // montre writes a trial text into the chosen interface string and recomputes the advice,
        // with a third argument that answers true for every slot. It returns the line that string
        // feeds.
        const auto montre = [&](const QString &essai) {
            part = essai;
            // Slot 4 is absent from this record's counts list only by value, so the advice keeps
            // its all-done opening remark whatever windows exist.
            const Conseil c = eleves_groupes::calculer_conseil(f, 0, [](int) { return true; });
            return conseil_ ? c.proposition : c.ligne_vitesse;
        };
        // The record is set again before each window, because loading the dialog writes a
        // recomputed efficiency into it.
        e.fiche_eleve = f;
        // This first window only lends its label's font and width to the text builder.
        auto modele = std::make_unique<conseil>();
        QLabel *l = conseil_ ? modele->Etiquette2 : modele->ma_vit;
        // texte_a_la_limite builds trial texts from "Bien" and the listed words, trying each
        // through montre. It returns one that brings the blank before the mark to the end of a
        // line in that label.
        const QString essai = ponctuation::texte_a_la_limite(
            QStringLiteral("Bien"),
            QStringLiteral("tu as fait tous les exercices de la liste et tu peux maintenant choisir celui que tu "
                           "préfères pour continuer à lire").split(u' '),
            fin, marque, l->font(), ponctuation::largeur_texte(l), l, montre);
        QVERIFY(!essai.isEmpty());
        // The chosen text is written once more, so that the window built below shows exactly it.
        const QString texte = montre(essai);
        e.fiche_eleve = f;
        // A second, fresh window lays out the real label text at the current screen.
        conseil fenetre;
        l = conseil_ ? fenetre.Etiquette2 : fenetre.ma_vit;
        // constat describes any line where the mark stands apart from its word; an empty result
        // means it stayed with it.
        const QString constat = ponctuation::constat(l, texte, marque);
        QVERIFY2(constat.isEmpty(), qPrintable(constat));
    }

    void fenetre_sans_fermeture()
    {
        // A first-training record, so the window has no speed figures to show.
        core::etat().fiche_eleve = fiche("0", 0, 0);
        conseil fenetre;
        fenetre.show();
        // Escape must not close the dialog.
        QTest::keyClick(&fenetre, Qt::Key_Escape);
        QVERIFY(fenetre.isVisible());
        // close() is refused as well, so only the buttons can end the dialog.
        QVERIFY(!fenetre.close());
        // A first training gives no speed line.
        QVERIFY(fenetre.ma_vit->text().isEmpty());
        QCOMPARE(fenetre.Etiquette1->text(), QStringLiteral("Bonjour  Léa !"));
    }
};

QTEST_MAIN(TstConseil)
#include "tst_conseil.moc"
