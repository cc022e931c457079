// The pupil results window: values and bars from a small record, the rows'
// pre-checks and launch, the highlight, and the print.
#include "core/demarrage.h"
#include "core/lancer_exercice.h"
#include "core/etat.h"
#include "core/fenetres.h"
#include "core/moyennes.h"
#include "core/textes_interface.h"
#include "dialogues_factices.h"
#include "platform/imprimante.h"
#include "pupils/resultats.h"

#include <QFile>
#include <QFontMetricsF>
#include <QLabel>
#include <QtMath>
#include <QMouseEvent>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace eleves_groupes;

class TstResultats : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dossier;
    // Records, in call order, each exercise number opened and "cacher" each time the main window
    // is hidden, so a test can compare the whole sequence as one joined string.
    QStringList m_ouverts;

    // Writes the given bytes into a file in the temporary folder, truncating any earlier file of
    // that name; the folder is the program folder that init sets, so the code under test finds the
    // file there.
    void ecrire(const QString &nom, const QByteArray &contenu)
    {
        QFile f(m_dossier.path() + QLatin1Char('/') + nom);
        // QVERIFY returns from this helper on failure, so the test is marked failed but the caller
        // goes on.
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(contenu);
    }

    // Every exercise registered: each records its number when opened.
    void inscrire_exercices()
    {
        // Slots 1 to 16 are filled, so any row of the results window that reaches an exercise
        // leaves its number in m_ouverts instead of opening a real window.
        for (int n = 1; n <= 16; ++n)
            core::fenetres().exercices[n] = [this, n] { m_ouverts << QString::number(n); };
        core::fenetres().cacher_fenetre_principale = [this] { m_ouverts << QStringLiteral("cacher"); };
    }

private slots:
    // Runs before each test function: every global (state, interface texts, exercise registry,
    // group averages, pupil labels) is rebuilt, so one row's registrations or edits cannot leak
    // into the next.
    void init()
    {
        core::reinitialiser_etat();
        core::textes_interface(core::etat());
        core::fenetres() = core::Fenetres();
        core::moyennes_groupe() = core::MoyennesGroupe();
        etiquettes_eleve() = EtiquettesEleve();
        // The trailing slash matters because other code joins file names straight onto this
        // folder.
        core::etat().dossier_programme = m_dossier.path() + QLatin1Char('/');
        m_ouverts.clear();
    }

    // The expected widths follow 181.5 per mark times the factor, capped at 1812 times the factor:
    // 9 gives 1633.5, 10 would give 1815 and is cut to 1812, 5 at 1.2 gives 907.5 × 1.2 = 1089,
    // and a negative mark gives no width.
    void barres_data()
    {
        QTest::addColumn<double>("note");
        QTest::addColumn<double>("facteur");
        QTest::addColumn<double>("largeur");
        QTest::newRow("10 coupe au cadre") << 10.0 << 1.0 << 1812.0;
        QTest::newRow("9") << 9.0 << 1.0 << 1633.5;
        QTest::newRow("0") << 0.0 << 1.0 << 0.0;
        QTest::newRow("negative: vide") << -3.0 << 1.0 << 0.0;
        QTest::newRow("5 au facteur 1.2") << 5.0 << 1.2 << 1089.0;
        QTest::newRow("10 au facteur 1.2") << 10.0 << 1.2 << 1812.0 * 1.2;
    }
    void barres()
    {
        QFETCH(double, note);
        QFETCH(double, facteur);
        QFETCH(double, largeur);
        // An exact comparison, so the width must come out as these exact doubles, not rounded
        // pixels.
        QCOMPARE(largeur_barre(note, facteur), largeur);
    }

    void valeurs_data()
    {
        QTest::addColumn<int>("vitesse");
        QTest::addColumn<int>("comprehension");
        QTest::addColumn<int>("vitesse_gr");
        QTest::addColumn<int>("compreh_gr");
        QTest::addColumn<QString>("avant");
        QTest::addColumn<QString>("t_vitesse");
        QTest::addColumn<QString>("t_comprehension");
        QTest::addColumn<QString>("t_efficacite");
        QTest::addColumn<QString>("t_vitesse_gr");
        QTest::addColumn<QString>("t_eff_gr");
        QTest::addColumn<int>("vitesse_gardee");
        QTest::addColumn<int>("efficacite_gardee");

        // Efficiency matches speed × comprehension / 18600, truncated: 15000 × 80 / 18600 = 64.5,
        // shown as 64; for the group 12000 × 50 / 18600 = 32.2, shown as 32.
        QTest::newRow("simple") << 15000 << 80 << 12000 << 50 << "0" << "15000" << "80" << "64" << "12000" << "32"
                                << 15000 << 64;
        // Speed above 30000 is capped before efficiency is worked out: 30000 × 100 / 18600 =
        // 161.3, giving 161 for both pupil and group.
        QTest::newRow("vitesse plafonnee") << 45000 << 100 << 30000 << 100 << "0" << "30000" << "100" << "161"
                                           << "30000" << "161" << 30000 << 161;
        // With zero speed the comprehension text is not taken from the record (40) but stays what
        // the label already showed ("77").
        QTest::newRow("vitesse nulle: comprehension gardee")
            << 0 << 40 << 0 << 0 << "77" << "0" << "77" << "0" << "0" << "0" << 0 << 0;
        // Efficiency over 300 is shown as ">300" yet the record keeps 322 (30000 × 200 / 18600); a
        // group speed over 30000 shows ">30000" but is not capped for the group efficiency: 45000
        // × 200 / 18600 gives 483.
        QTest::newRow("efficacite au-dela de 300")
            << 30000 << 200 << 45000 << 200 << "0" << "30000" << "200" << ">300" << ">30000" << "483" << 30000 << 322;
        // The boundary: 27900 × 200 / 18600 is exactly 300, which is still printed as a number.
        QTest::newRow("300 juste") << 27900 << 200 << 0 << 0 << "0" << "27900" << "200" << "300" << "0" << "0"
                                   << 27900 << 300;
    }
    void valeurs()
    {
        QFETCH(int, vitesse);
        QFETCH(int, comprehension);
        QFETCH(int, vitesse_gr);
        QFETCH(int, compreh_gr);
        QFETCH(QString, avant);
        core::FicheEleve f;
        // The name is padded to 20 characters, as stored names are; the title keeps the padding
        // while etiquette23 is trimmed.
        f.nom = QStringLiteral("Paul                ");
        f.vitesse = vitesse;
        f.comprehension = comprehension;
        f.notes[1] = 10;
        // A negative mark is checked to read as 0 in the bar values and to be written back as 0 in
        // the record.
        f.notes[2] = -4;
        f.notes[3] = 7;
        f.freq[1] = 3;
        f.freq[3] = 12;
        // Mark slot 15 is not a bar; it feeds the lisibilite text.
        f.notes[15] = 42;
        core::MoyennesGroupe m;
        m.vitesse = vitesse_gr;
        m.comprehension = compreh_gr;
        m.notes[1] = 6;
        m.notes[14] = 9;
        EtiquettesEleve e;
        e.comprehension = avant;

        // preparer_resultats takes the record by reference and alters it (capped speed, zeroed
        // mark, efficiency), which the last three checks rely on.
        const ValeursResultats v = preparer_resultats(f, m, f.nom, e);
        QCOMPARE(v.titre, QStringLiteral("Résultats de: Paul                "));
        QCOMPARE(v.etiquette23, QStringLiteral("Paul"));
        QTEST(v.vitesse, "t_vitesse");
        QTEST(v.comprehension, "t_comprehension");
        QTEST(v.efficacite, "t_efficacite");
        QTEST(v.vitesse_gr, "t_vitesse_gr");
        QTEST(v.eff_gr, "t_eff_gr");
        QCOMPARE(v.compreh_gr, QString::number(compreh_gr));
        QCOMPARE(v.lisibilite, QStringLiteral("42"));
        // The record's freq slots 1 to 3 map to freq[0] to freq[2], and the unset slot 2 reads
        // "0".
        QCOMPARE(v.freq[0], QStringLiteral("3"));
        QCOMPARE(v.freq[1], QStringLiteral("0"));
        QCOMPARE(v.freq[2], QStringLiteral("12"));
        // Bar arrays are zero-based: notes_eleve[0] comes from notes[1], and notes_groupe[13] from
        // the group's notes[14].
        QCOMPARE(v.notes_eleve[0], 10.0);
        QCOMPARE(v.notes_eleve[1], 0.0);
        QCOMPARE(v.notes_groupe[0], 6.0);
        QCOMPARE(v.notes_groupe[13], 9.0);
        // The record keeps the capped speed, the mark set to 0 and the efficiency.
        QTEST(int(f.vitesse), "vitesse_gardee");
        QTEST(int(f.efficacite), "efficacite_gardee");
        QCOMPARE(int(f.notes[2]), 0);
    }

    // Each pass builds a fresh window at factor 1 and at 1.5, so every pixel check goes through
    // core::px with that factor.
    void fenetre_barres_et_etiquettes()
    {
        inscrire_exercices();
        core::FicheEleve f;
        f.nom = QStringLiteral("Zoé                 ");
        f.notes[1] = 10;
        f.notes[2] = 9;
        f.notes[5] = 5;
        f.vitesse = 12000;
        f.comprehension = 80;
        core::MoyennesGroupe m;
        m.notes[1] = 4;
        m.notes[14] = 10;
        const ValeursResultats v = preparer_resultats(f, m, f.nom, EtiquettesEleve());
        for (double facteur : {1.0, 1.5}) {
            resultats w(facteur);
            w.remplir(v);
            // The frame Forme12 gives the full-bar width: a mark of 10 fills it exactly.
            const int cadre = w.Forme12->width();
            QCOMPARE(cadre, core::px(1812, facteur));
            QCOMPARE(w.Forme1[0]->width(), cadre);
            // Mark 9 gives 1633.5 design units and mark 5 (row index 4) gives 907.5, both scaled
            // before being turned into pixels.
            QCOMPARE(w.Forme1[1]->width(), core::px(1633.5, facteur));
            QCOMPARE(w.Forme1[4]->width(), core::px(907.5, facteur));
            // Row index 2 has a mark of 0, so its bar is hidden rather than drawn zero wide; the
            // same holds for the group's row index 1.
            QVERIFY(!w.Forme1[2]->isVisibleTo(&w));
            // A group mark of 4 gives 726 = 4 × 181.5.
            QCOMPARE(w.moy_graph[0]->width(), core::px(726, facteur));
            QCOMPARE(w.moy_graph[13]->width(), cadre);
            QVERIFY(!w.moy_graph[1]->isVisibleTo(&w));
            // The pupil's bar stands over the lower part of the group's bar.
            QVERIFY(w.Forme1[0]->y() > w.moy_graph[0]->y());
            QVERIFY(w.Forme1[0]->geometry().bottom() <= w.moy_graph[0]->geometry().bottom());
            QCOMPARE(w.size(), QSize(core::px(5655, facteur), core::px(6150, facteur)));
            QCOMPARE(w.windowTitle(), QStringLiteral("Résultats de: Zoé                 "));
            // 12000 × 80 / 18600 = 51.6, truncated to 51.
            QCOMPARE(w.EFFICACITE->text(), QStringLiteral("51"));
            QCOMPARE(w.Etiquette23->text(), QStringLiteral("Zoé"));
            QCOMPARE(w.Etiquette1[11]->text(), QStringLiteral("Mémory (images), Quiz..."));
        }
    }

    // A pupil's name, however long and accented, and every heading of the
    // window drawn whole at the factors of three screens: each text fits its
    // label, measured with the label's own font; the name stands in the
    // window after the group's blue square and before its own green square,
    // which stays in the window too. A short name keeps the design places.
    void nom_et_titres_entiers_data()
    {
        QTest::addColumn<QString>("nom");
        QTest::addColumn<QSize>("ecran");
        // Names range from accented to 20 wide letters to a short one, each tried at three screen
        // sizes, so every label and the name's place are checked at each resulting factor.
        for (const char *nom : {"Émile Bernard", "Marie-Amélie Lefèvre", "WWWWWWWWWWWWWWWWWWWW", "Zoé"})
            for (const QSize s : {QSize(800, 600), QSize(1024, 768), QSize(1280, 1024)})
                QTest::addRow("%s, %d x %d", nom, s.width(), s.height()) << QString::fromUtf8(nom) << s;
    }
    void nom_et_titres_entiers()
    {
        QFETCH(QString, nom);
        QFETCH(QSize, ecran);
        // The screen size in pixels is multiplied by 15 before being passed to
        // calculer_facteur_echelle.
        const double facteur = core::calculer_facteur_echelle(ecran * 15);
        core::FicheEleve f;
        f.nom = nom.leftJustified(20);
        const ValeursResultats v = preparer_resultats(f, core::MoyennesGroupe(), f.nom, EtiquettesEleve());
        resultats w(facteur);
        w.remplir(v);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QCOMPARE(w.Etiquette23->text(), nom);
        int etiquettes = 0;
        for (QLabel *l : w.findChildren<QLabel *>()) {
            // Hidden and empty labels are skipped because they draw nothing that could be cut off.
            if (!l->isVisibleTo(&w) || l->text().isEmpty())
                continue;
            ++etiquettes;
            // Where a plain label draws its text: within its margins, and a
            // framed one half an "x" further in on its aligned side.
            const QFontMetricsF fm(l->font(), l);
            // Starts from the contents rectangle less both margins, the room QLabel leaves for
            // text before any indent.
            int place = l->contentsRect().width() - 2 * l->margin();
            if (l->frameWidth() > 0 && l->indent() < 0 && (l->alignment() & (Qt::AlignLeft | Qt::AlignRight)))
                place -= QFontMetrics(l->font()).horizontalAdvance(QLatin1Char('x')) / 2 - l->margin();
            // Measured with QFontMetricsF so a fractional overflow is not lost by integer
            // rounding; the message prints the text, its width and the room.
            QVERIFY2(fm.horizontalAdvance(l->text()) <= place,
                     qPrintable(QStringLiteral("« %1 » : %2 > %3").arg(l->text()).arg(fm.horizontalAdvance(l->text())).arg(place)));
            // Each shown label must also lie wholly inside the window, not only fit its own box.
            QVERIFY2(w.rect().contains(l->geometry()), qPrintable(l->text()));
        }
        // Guards against the loop passing because too few labels were shown.
        QVERIFY(etiquettes > 30);
        // The name between the two squares, the green one in the window.
        const QRect texte(w.Etiquette23->pos(),
                          QSize(qCeil(QFontMetricsF(w.Etiquette23->font()).horizontalAdvance(nom)), w.Etiquette23->height()));
        QVERIFY(texte.left() > w.Forme13->geometry().right());
        QVERIFY(texte.right() < w.Forme14->geometry().left());
        QVERIFY(w.rect().contains(w.Forme14->geometry()));
        // Only the short name must keep the design positions; longer names may move the name and
        // the green square.
        if (nom == QStringLiteral("Zoé")) {
            QCOMPARE(w.Etiquette23->x(), core::px(4635, facteur));
            QCOMPARE(w.Forme14->x(), core::px(5124, facteur));
        }
    }

    void survol_des_lignes()
    {
        inscrire_exercices();
        resultats w(1.0);
        w.show();
        // The position is in the label's own coordinates, so the event lands inside row 3's label.
        QMouseEvent sur3(QEvent::MouseMove, QPointF(5, 5), QPointF(5, 5), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(w.Etiquette1[3], &sur3);
        // The hovered row turns white; moving to another row must return the previous one to
        // black, so at most one row is highlighted.
        QCOMPARE(w.couleur_ligne(3), QColor(Qt::white));
        QMouseEvent sur7(QEvent::MouseMove, QPointF(5, 5), QPointF(5, 5), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(w.Etiquette1[7], &sur7);
        QCOMPARE(w.couleur_ligne(3), QColor(Qt::black));
        QCOMPARE(w.couleur_ligne(7), QColor(Qt::white));
        QCOMPARE(w.ligne_survolee(), 7);
        QMouseEvent dehors(QEvent::MouseMove, QPointF(3, 3), QPointF(3, 3), Qt::NoButton, Qt::NoButton,
                           Qt::NoModifier);
        // A move over the window itself, outside every row label, clears the highlight.
        QCoreApplication::sendEvent(&w, &dehors);
        QCOMPARE(w.couleur_ligne(7), QColor(Qt::black));
    }

    // Only exercise 1 is registered, so row index 2 has no exercise to open.
    void ligne_sans_exercice_inactive()
    {
        core::fenetres().exercices[1] = [] {};
        resultats w(1.0);
        w.show();
        QTest::mouseClick(w.Etiquette1[2], Qt::LeftButton);
        // A click on a row without an exercise leaves no choice (-1) and keeps the window open,
        // and the row is drawn in grey 112, 112, 112.
        QCOMPARE(w.ligne_choisie(), -1);
        QVERIFY(w.isVisible());
        QCOMPARE(w.couleur_ligne(2), QColor(112, 112, 112));
        // Row index 0 opens exercise 1, so the click records the choice and hides the window.
        QTest::mouseClick(w.Etiquette1[0], Qt::LeftButton);
        QCOMPARE(w.ligne_choisie(), 0);
        QVERIFY(!w.isVisible());
    }

    void lancement_data()
    {
        QTest::addColumn<int>("ligne");
        QTest::addColumn<QString>("texte");
        QTest::addColumn<int>("phrases");
        QTest::addColumn<int>("liste_externe");
        // The file contents for discrim.lim; "-" removes the file, and an empty array writes an
        // empty file.
        QTest::addColumn<QByteArray>("discrim");   // "-" : no file
        QTest::addColumn<QString>("ouverts");
        QTest::addColumn<QString>("messages");

        // Six slash-separated series of CRLF lines; five series are made by dropping the last
        // line, which is 15 bytes.
        const QByteArray six = "/a/a/a/a/a/a/\r\n/b/b/b/b/b/b/\r\n/c/c/c/c/c/c/\r\n/d/d/d/d/d/d/\r\n/e/e/e/e/e/e/\r\n"
                               "/f/f/f/f/f/f/\r\n";
        const QByteArray cinq = six.left(six.size() - 15);
        // Rows map to exercise numbers as shown by "cacher N": rows 0, 1, 3, 5 and 8 open 1, 2, 4,
        // 6 and 9, while 11, 12 and 13 open 14, 15 and 16.
        QTest::newRow("closure") << 0 << "Le chat dort." << 1 << 0 << QByteArray("-") << "cacher 1" << "";
        QTest::newRow("reconstitution") << 1 << "Le chat dort." << 1 << 0 << QByteArray("-") << "cacher 2" << "";
        // An underscore in the text refuses reconstitution with the warning text and opens
        // nothing.
        QTest::newRow("reconstitution, texte avec _")
            << 1 << "Le ch_at dort." << 1 << 0 << QByteArray("-") << ""
            << QStringLiteral("boite:") + core::etat().txt_attention_votre_texte_contient;
        QTest::newRow("phrase melangee sans phrase")
            << 4 << "le chat dort" << 0 << 0 << QByteArray("-") << "" << "boite:Ce texte ne comporte pas de phrase!";
        QTest::newRow("phrase incomplete sans phrase")
            << 5 << "le chat dort" << 0 << 0 << QByteArray("-") << "" << "boite:Ce texte ne comporte pas de phrase!";
        // With no sentence counted, a semicolon is enough for the incomplete sentence exercise,
        // whereas the shuffled sentence row (4) refuses the same text without one.
        QTest::newRow("phrase incomplete, point-virgule")
            << 5 << "le chat dort; il rêve" << 0 << 0 << QByteArray("-") << "cacher 6" << "";
        QTest::newRow("mots eclairs sans phrase") << 3 << "le chat dort" << 0 << 0 << QByteArray("-") << "cacher 4"
                                                  << "";
        QTest::newRow("mots identiques, liste integree, pas de fichier")
            << 8 << "x." << 1 << 0 << QByteArray("-") << "cacher 9" << "";
        // Once the external list option is on, the file decides: missing gives an alert, an empty
        // file opens nothing and says nothing, five series are too few, and six open exercise 9.
        QTest::newRow("mots identiques, pas de fichier")
            << 8 << "x." << 1 << 1 << QByteArray("-") << "" << "alerte:Pas de fichier externe disponible!";
        QTest::newRow("mots identiques, fichier vide") << 8 << "x." << 1 << 1 << QByteArray("") << "" << "";
        QTest::newRow("mots identiques, 5 series")
            << 8 << "x." << 1 << 1 << cinq << "" << "boite:Le fichier ne contient pas assez de mots!";
        QTest::newRow("mots identiques, 6 series") << 8 << "x." << 1 << 1 << six << "cacher 9" << "";
        QTest::newRow("quiz, jamais un memory") << 11 << "x" << 0 << 0 << QByteArray("-") << "cacher 14" << "";
        QTest::newRow("texte melange, une phrase")
            << 12 << "Une phrase." << 1 << 0 << QByteArray("-") << "" << "boite:Il faut au moins 2 phrases!";
        QTest::newRow("texte melange, deux phrases")
            << 12 << "Une. Deux." << 2 << 0 << QByteArray("-") << "cacher 15" << "";
        QTest::newRow("texte a corriger") << 13 << "x" << 0 << 0 << QByteArray("-") << "cacher 16" << "";
    }
    void lancement()
    {
        QFETCH(int, ligne);
        QFETCH(QString, texte);
        QFETCH(int, phrases);
        QFETCH(int, liste_externe);
        QFETCH(QByteArray, discrim);
        DialoguesFactices dialogues;
        inscrire_exercices();
        // The file is removed first so a file written by an earlier row cannot change this row's
        // outcome.
        QFile::remove(m_dossier.path() + QStringLiteral("/discrim.lim"));
        if (discrim != "-")
            ecrire(QStringLiteral("discrim.lim"), discrim);
        core::Etat &e = core::etat();
        e.texte_courant = texte;
        e.nombre_phrases = static_cast<int16_t>(phrases);
        e.option_liste_externe = static_cast<int16_t>(liste_externe);
        // Set to 1 before each launch so the check below shows whether the launch cleared it.
        e.mode_deux_joueurs = 1;

        // The return value must agree with whether an exercise was opened at all.
        const bool ouvert = lancer_ligne(ligne);
        QTEST(m_ouverts.join(QLatin1Char(' ')), "ouverts");
        QTEST(dialogues.journal.join(QLatin1Char('|')), "messages");
        QCOMPARE(ouvert, !m_ouverts.isEmpty());
        // Only a successful launch of row 1 (exercise 2) switches two-player mode off; every
        // refusal and every other row leaves it at 1.
        if (ligne == 1 && ouvert)
            QCOMPARE(int(e.mode_deux_joueurs), 0);
        else
            QCOMPARE(int(e.mode_deux_joueurs), 1);
    }

    void compte_des_entrees()
    {
        DialoguesFactices dialogues;
        // The file is written in upper case but counted under its lower-case name; four entries
        // are expected and no dialog may appear.
        ecrire(QStringLiteral("DISCRIM.LIM"), "/a/b/\r\n\"x\",y\r\n/z/\r\n");
        QCOMPARE(int(core::compter_entrees_fichier(QStringLiteral("discrim.lim"))), 4);
        QCOMPARE(int(core::etat().nombre_entrees_externes), 4);
        QVERIFY(dialogues.journal.isEmpty());
        // Removed so the upper-case file does not stay in the shared temporary folder for later
        // tests.
        QFile::remove(m_dossier.path() + QStringLiteral("/DISCRIM.LIM"));
    }

    void clic_puis_exercice_apres_fermeture()
    {
        // The row's exercise opens after the window has gone, and the labels
        // written by the pupil choice are forgotten with it.
        inscrire_exercices();
        core::Etat &e = core::etat();
        e.eleve_courant = QStringLiteral("Paul                ");
        e.fiche_eleve.nom = e.eleve_courant;
        etiquettes_eleve().comprehension = QStringLiteral("55");
        bool fenetre_fermee_avant = false;
        // Replaces the generic slot 3 to note whether any modal window is still up when the
        // exercise starts.
        core::fenetres().exercices[3] = [&] {
            fenetre_fermee_avant = QApplication::activeModalWidget() == nullptr;
            m_ouverts << QStringLiteral("3");
        };
        // A zero timer fires only once afficher_resultats has entered its modal loop, so the
        // callback finds the window as the active modal widget and clicks row index 2 from inside
        // it.
        QTimer::singleShot(0, [] {
            auto *w = qobject_cast<resultats *>(QApplication::activeModalWidget());
            QVERIFY(w);
            // The comprehension label shows the "55" set in etiquettes_eleve, confirming the
            // window reads those shared labels.
            QCOMPARE(w->COMPREHENSION->text(), QStringLiteral("55"));
            QTest::mouseClick(w->Etiquette1[2], Qt::LeftButton);
        });
        // Returns only after the window closes; the main window is hidden and exercise 3 then runs
        // with no modal window left.
        afficher_resultats();
        QCOMPARE(m_ouverts, QStringList({QStringLiteral("cacher"), QStringLiteral("3")}));
        QVERIFY(fenetre_fermee_avant);
        // The shared labels are reset to "0" once the window has gone.
        QCOMPARE(etiquettes_eleve().comprehension, QStringLiteral("0"));
    }

    void impression()
    {
        const QString pdf = m_dossier.path() + QStringLiteral("/resultats.pdf");
        // Printing is sent to a PDF file in the temporary folder instead of a printer.
        plateforme::remplacer_cible_impression(pdf);
        // The window is built at 1.3, yet the image is expected at the unscaled design size
        // px(5655) by px(6150).
        core::etat().facteur_echelle = 1.3;
        resultats w(1.3);
        core::FicheEleve f;
        f.nom = QStringLiteral("Paul                ");
        f.notes[1] = 5;
        w.remplir(preparer_resultats(f, core::MoyennesGroupe(), f.nom, EtiquettesEleve()));
        const QImage image = w.image_impression();
        // Design size, white background, no buttons.
        QCOMPARE(image.size(), QSize(core::px(5655), core::px(6150)));
        QCOMPARE(image.pixelColor(5, 5), QColor(Qt::white));
        // A point inside a button's area in design units must be white, so buttons are not drawn
        // into the print image.
        const QPoint bouton = QPoint(core::px(4320 + 400), core::px(5040 + 200));
        QCOMPARE(image.pixelColor(bouton), QColor(Qt::white));
        w.imprimer();
        QVERIFY(QFile::exists(pdf));
        const auto &journal = plateforme::imprimante().journal();
        // One print leaves exactly one image piece in the printer's log.
        QCOMPARE(journal.size(), 1);
        QCOMPARE(journal.first().genre, plateforme::PieceImprimee::Image);
        // The button hidden for the image must be shown again after printing.
        QVERIFY(w.Commande1->isVisibleTo(&w));
        // Clears the print target set at the start of this test.
        plateforme::remplacer_cible_impression(QString());
    }
};

QTEST_MAIN(TstResultats)
#include "tst_resultats.moc"
