// The cloze and function-words windows driven as a pupil would: start,
// type, ask for help, finish, and find the result pending; the list
// choice with its files; the protected text; the worksheet.
#include "dialogues_factices.h"
#include "fichiers_essai.h"
#include "outils_test.h"

#include "core/demarrage.h"
#include "core/fenetres.h"
#include "core/horloge.h"
#include "core/inscriptions.h"
#include "core/listes_integrees.h"
#include "core/segmentation.h"
#include "core/textes_interface.h"
#include "exercises/typing/fenetre_trous.h"
#include "platform/imprimante.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <memory>

using namespace saisie;

namespace {
const QString phrase = QStringLiteral("Le petit chat gris dort sur le grand lit de la chambre bleue.");
} // namespace

class TestFenetresTrous : public QObject
{
    Q_OBJECT
    QStringList m_trace;
    QTemporaryDir m_dossier;

private slots:
    void init()
    {
        core::reinitialiser_etat();
        core::textes_interface(core::etat());
        core::etat().police_ecran = QStringLiteral("Arial");
        core::etat().dossier_programme = m_dossier.path() + "/";
        core::horloge_manuelle(true);
        m_trace.clear();
        core::fenetres().reafficher_fenetre_principale = [this] { m_trace << "principale"; };
        core::fenetres().activer_minuterie1 = [this](bool on) { m_trace << (on ? "minuterie" : "arret"); };
        cadre::remplacer_tuteur([this] { m_trace << "tuteur"; });
    }
    void cleanup()
    {
        core::horloge_manuelle(false);
        cadre::remplacer_tuteur(nullptr);
        cadre::remplacer_proposer_mots(nullptr);
    }

    // A whole cloze run from the table of windows, with the keyboard.
    void closure_au_clavier()
    {
        poser_texte(phrase);
        auto &e = core::etat();
        e.lisibilite_texte = 30;
        e.fiche_eleve.notes[1] = 5; // below 8: the tutor is on
        inscriptions::exercices_saisie();
        DialoguesFactices d;
        d.reponses_oui_non << 0 << 1;
        HasardFixe h({0.5});
        QVERIFY(core::fenetres().exercices[1]);
        core::fenetres().exercices[1]();
        auto *w = qobject_cast<newclosure *>(QApplication::topLevelWidgets().isEmpty() ? nullptr : [] {
            for (QWidget *t : QApplication::topLevelWidgets())
                if (t->objectName() == QLatin1String("newclosure"))
                    return t;
            return static_cast<QWidget *>(nullptr);
        }());
        QVERIFY(w);
        QPointer<newclosure> garde(w);
        QVERIFY(w->windowState() & Qt::WindowMaximized);
        QVERIFY(w->windowFlags() & Qt::FramelessWindowHint);
        QCOMPARE(w->windowModality(), Qt::ApplicationModal);
        QVERIFY(e.tuteur_coche);
        QVERIFY(QTest::qWaitForWindowExposed(w));
        QVERIFY(w->Texte1->isVisible());
        QVERIFY(w->aide->isEnabled());
        // keys are swallowed before the start
        QTest::keyClicks(w->Commande1, QStringLiteral("abc"));
        QTest::mouseClick(w->commencer, Qt::LeftButton);
        QVERIFY(!w->Texte1->isVisible());
        QVERIFY(!w->aide->isEnabled());
        QVERIFY(w->panneau->isVisible());
        QVERIFY(w->Commande2->hasFocus());
        QCOMPARE(w->closure().trous(), QVector<int>({4, 6, 8, 10, 12}));
        for (int k = 0; k < 5; ++k)
            QVERIFY(w->Etiquette1[k]->isVisible());
        QVERIFY(!w->Etiquette1[5]->isVisible());
        QCOMPARE(w->Etiquette1[0]->palette().color(QPalette::Window), QColor(255, 255, 0));

        // Gap 1: typed right, Enter on "Mot suivant".
        QTest::keyClicks(w->Commande2, QStringLiteral("chat"));
        QCOMPARE(w->Etiquette1[0]->text(), QStringLiteral("chat"));
        QTest::keyClick(w->Commande2, Qt::Key_Return);
        QCOMPARE(w->Etiquette1[0]->palette().color(QPalette::WindowText), QColor(0, 128, 0));
        QVERIFY(w->Etiquette1[0]->font().underline());
        QCOMPARE(w->score->text(), QStringLiteral("1"));
        // Gap 2: wrong twice, the word help answers; a key on the accent panel.
        QStringList offres;
        cadre::remplacer_proposer_mots([&](const cadre::OffreMots &o) {
            offres << o.mots.join('|');
            return offres.size() == 1 ? QString() : QStringLiteral("gris");
        });
        QTest::keyClicks(w->Commande2, QStringLiteral("zz"));
        QTest::keyClick(w->Commande2, Qt::Key_Tab);
        QCOMPARE(w->Etiquette1[1]->text(), QString());
        QTest::keyClick(w->Commande2, Qt::Key_Return);
        QCOMPARE(w->Etiquette1[1]->text(), QStringLiteral("gris"));
        QCOMPARE(offres.size(), 2);
        QCOMPARE(offres[0].split('|').size(), 5);
        QVERIFY(offres[1].split('|').contains("gris"));
        QTest::keyClick(w->Commande2, Qt::Key_Return);
        QCOMPARE(w->Etiquette1[1]->palette().color(QPalette::WindowText), QColor(0, 128, 0));
        // Gaps 3 to 5
        core::avancer_horloge(10);
        w->tic();
        QCOMPARE(w->duree->text(), QStringLiteral("10"));
        for (const QString &m : {QStringLiteral("dort"), QStringLiteral("sur"), QStringLiteral("le")}) {
            QTest::keyClicks(w->Commande2, m);
            QTest::keyClick(w->Commande2, Qt::Key_Return);
        }
        QVERIFY(!w->Commande2->isVisible());
        QVERIFY(!w->Minuterie1->isActive());
        QCOMPARE(int(e.fiche_eleve.notes[1]), 10);
        QCOMPARE(int(e.fiche_eleve.vitesse), 10800); // Int(13 words / 10 s) x 10800
        // End: NON stays, OUI closes with the tutor and the timer.
        QTest::keyClick(w->Commande1, Qt::Key_Return);
        QVERIFY(garde);
        QVERIFY(w->isVisible());
        QCOMPARE(d.journal.last(), QStringLiteral("oui_non:Veux-tu vraiment quitter l'exercice?"));
        QTest::mouseClick(w->Commande1, Qt::LeftButton);
        QTRY_VERIFY(!garde);
        QCOMPARE(m_trace, QStringList({"tuteur", "principale", "minuterie"}));
        QCOMPARE(int(e.resultats_en_attente), 1);
        QCOMPARE(int(e.comprehension_tuteur), 100);
        QCOMPARE(int(e.nombre_mesures), 1);
        QCOMPARE(int(e.fiche_eleve.notes[15]), 30);
    }

    // A gap on a word with the ligature: the box stands for the whole word,
    // the œ key drawn on the panel types it, and the word is judged right.
    void closure_touche_oe()
    {
        poser_texte(QStringLiteral("Ma petite sœur dort sur le grand lit de la chambre bleue."));
        DialoguesFactices d;
        HasardFixe h({0.5});
        newclosure w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QTest::mouseClick(w.commencer, Qt::LeftButton);
        QCOMPARE(w.closure().trous().value(0), 4);
        QCOMPARE(core::etat().listemot.value(4), QStringLiteral("sœur"));
        QCOMPARE(w.closure().longueur_trou(0), 4);
        QTest::keyClicks(w.Commande2, QStringLiteral("s"));
        QLabel *oe = w.panneau->clavier.value(8);
        QVERIFY(oe && oe->isVisible());
        QTest::mouseClick(oe, Qt::LeftButton, {}, oe->rect().center());
        QTest::keyClicks(w.Commande2, QStringLiteral("urs"));
        QCOMPARE(w.Etiquette1[0]->text(), QStringLiteral("sœur"));
        QTest::keyClick(w.Commande2, Qt::Key_Return);
        QCOMPARE(w.Etiquette1[0]->text(), QStringLiteral("sœur"));
        QCOMPARE(w.Etiquette1[0]->palette().color(QPalette::WindowText), QColor(0, 128, 0));
        QCOMPARE(w.score->text(), QStringLiteral("1"));
        QCOMPARE(w.closure().trou_courant(), 1);
    }

    // Once a dialog of the exercise has closed the window may not be the
    // active one again: Enter still presses the button that had the focus
    // (the gap is judged) rather than the end button.
    void entree_sans_fenetre_active()
    {
        poser_texte(phrase);
        DialoguesFactices d;
        HasardFixe h({0.5});
        newclosure w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.cliquer_commencer();
        QVERIFY(w.Commande2->hasFocus());
        QWidget autre;
        autre.show();
        QVERIFY(QTest::qWaitForWindowExposed(&autre));
        autre.activateWindow();
        QTRY_VERIFY(autre.isActiveWindow());
        QVERIFY(!w.isActiveWindow());
        QTest::keyClicks(w.Commande2, QStringLiteral("chat"));
        QTest::keyClick(w.Commande2, Qt::Key_Return);
        QCOMPARE(w.closure().trou_courant(), 1);
        QVERIFY(d.journal.isEmpty());
    }

    // Right click on the reading text: the message, no selection.
    void texte_protege()
    {
        poser_texte(phrase);
        DialoguesFactices d;
        newclosure w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.Texte1->selectAll();
        QTest::mouseClick(w.Texte1->viewport(), Qt::RightButton);
        QCOMPARE(d.journal, QStringList({"message:Texte protégé!"}));
        QCOMPARE(d.images.value(0), core::ImageMessage::danger);
        QVERIFY(!w.Texte1->textCursor().hasSelection());
    }

    // The clock past 1900 s asks the end question; NON keeps the window.
    void limite_de_temps()
    {
        poser_texte(phrase);
        DialoguesFactices d;
        d.reponses_oui_non << 0;
        HasardFixe h({0.5});
        newclosure w;
        w.cliquer_commencer();
        core::avancer_horloge(1901);
        w.tic();
        QCOMPARE(d.journal.size(), 1);
        QVERIFY(m_trace.isEmpty());
        w.tic();
        QCOMPARE(d.journal.size(), 2); // asked again, and this time OUI (default)
        QCOMPARE(m_trace, QStringList({"principale"}));
    }

    // List choice: a file of the program folder or of the group's folder,
    // a missing file, and a list the text does not hold.
    void choix_des_listes_data()
    {
        QTest::addColumn<int>("item");
        QTest::addColumn<bool>("groupe");
        QTest::addColumn<QString>("liste");
        QTest::addColumn<QStringList>("messages");
        QTest::newRow("articles") << 0 << false << QString() << QStringList();
        QTest::newRow("da1 du dossier du programme") << 2 << false << " le la les un des enfants " << QStringList();
        QTest::newRow("da1 du dossier du groupe") << 2 << true << " chat " << QStringList();
        QTest::newRow("da2 manquant") << 3 << false << QString()
                                      << QStringList{"message:Fichier  <conte.da2>  pas disponible!"};
        QTest::newRow("ponctuation") << 5 << false << "  ;  .  ,  ?  !  :  " << QStringList();
    }
    void choix_des_listes()
    {
        QFETCH(int, item);
        QFETCH(bool, groupe);
        QFETCH(QString, liste);
        QFETCH(QStringList, messages);
        auto &e = core::etat();
        poser_texte(QStringLiteral("Le chat et la souris."));
        e.nom_texte_courant = QStringLiteral("conte.txt");
        e.groupe_courant = QStringLiteral("CM1.qtx");
        e.bibliotheque_groupe = groupe ? 1 : 0;
        QDir(m_dossier.path()).mkpath(QStringLiteral("CM1"));
        QFile::remove(m_dossier.filePath(QStringLiteral("conte.da1")));
        QVERIFY(QFile::copy(QStringLiteral(PYX_TEST_DATA "/conte.da1"), m_dossier.filePath(QStringLiteral("conte.da1"))));
        essai::ecrire(m_dossier.filePath(QStringLiteral("CM1/conte.da1")), "chat\r\n\r\n");
        DialoguesFactices d;
        newoutils w;
        core::mots_outils_articles();
        const QString articles = e.liste_mots_outils;
        QCOMPARE(w.ListeModif1->count(), 6);
        QCOMPARE(w.ListeModif1->itemText(2), QStringLiteral("conte.da1 (fichier externe)"));
        w.choisir_liste(item);
        QCOMPARE(e.liste_mots_outils, liste.isEmpty() ? articles : liste);
        QCOMPARE(d.journal, messages);
        if (!messages.isEmpty())
            QCOMPARE(w.ListeModif1->currentIndex(), 0);
    }

    // The word list is reached with Tab and chosen with the arrows, before
    // the start and again after a start that found nothing to blank.
    void choix_au_clavier()
    {
        auto &e = core::etat();
        poser_texte(QStringLiteral("Le chat dort dans la maison."));
        DialoguesFactices d;
        newoutils w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.activateWindow();
        QTRY_VERIFY(w.commencer->hasFocus());
        auto tab_jusqu_a_la_liste = [&] {
            for (int i = 0; i < 8 && !w.ListeModif1->hasFocus(); ++i)
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            return w.ListeModif1->hasFocus();
        };
        e.liste_mots_outils.clear();
        core::ajouter_mots_invariables();
        const QString invariables = e.liste_mots_outils;
        w.choisir_liste(0);
        QVERIFY(tab_jusqu_a_la_liste());
        QTest::keyClick(w.ListeModif1, Qt::Key_Down);
        QCOMPARE(w.ListeModif1->currentIndex(), 1);
        QCOMPARE(e.liste_mots_outils, invariables);
        // A start that finds no blank leaves the list usable from the keyboard.
        e.liste_mots_outils = QStringLiteral(" nulle ");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab); // off the list
        for (int i = 0; i < 8 && !w.commencer->hasFocus(); ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QVERIFY(w.commencer->hasFocus());
        QTest::keyClick(w.commencer, Qt::Key_Return);
        QCOMPARE(d.journal.size(), 1);
        QVERIFY(w.ListeModif1->isVisible());
        QVERIFY(!w.regles().demarre());
        QVERIFY(tab_jusqu_a_la_liste());
        QTest::keyClick(w.ListeModif1, Qt::Key_Up);
        QCOMPARE(w.ListeModif1->currentIndex(), 0);
        QVERIFY(e.liste_mots_outils.contains(QStringLiteral(" la ")));
        // From the list one Tab reaches the start button.
        QTest::keyClick(w.ListeModif1, Qt::Key_Tab);
        QVERIFY(w.commencer->hasFocus());
        QTest::keyClick(w.commencer, Qt::Key_Return);
        QVERIFY(w.regles().demarre());
        QCOMPARE(w.regles().nombre_trous(), 2); // Le, la
        // During the run Tab judges nothing here: it goes to the end button,
        // while the letters typed still go into the current box.
        QVERIFY(w.Commande2->hasFocus());
        QTest::keyClick(w.Commande2, Qt::Key_Tab);
        QVERIFY(w.Commande1->hasFocus());
        QCOMPARE(w.regles().trou_courant(), 0);
        QTest::keyClicks(w.Commande1, QStringLiteral("Le"));
        QCOMPARE(w.Etiquette1[0]->text(), QStringLiteral("Le"));
        d.reponses_oui_non << 0;
        QTest::keyClick(w.Commande1, Qt::Key_Return);
        QCOMPARE(d.journal.last(), QStringLiteral("oui_non:Veux-tu vraiment quitter l'exercice?"));
        QVERIFY(w.isVisible());
    }

    void nom_de_texte_trop_court()
    {
        auto &e = core::etat();
        poser_texte(QStringLiteral("Le chat."));
        e.nom_texte_courant = QStringLiteral("a.t");
        DialoguesFactices d;
        newoutils w;
        QCOMPARE(w.ListeModif1->itemText(3), QStringLiteral(".da2 (fichier externe)"));
        w.choisir_liste(3);
        QCOMPARE(d.journal, QStringList({"message:Fichier  <.da2>  pas disponible!"}));
    }

    // Function words: a start without any listed token stays for another
    // choice; then a whole run with the tutor and the worksheet.
    // A run played to its end with the tutor on, on a shipped text whose
    // short words stand past the line limit: while the tutor speaks, the
    // whole text area is white, no letter of the text left anywhere.
    void texte_couvert_sous_le_tuteur_data()
    {
        QTest::addColumn<bool>("closure");
        QTest::newRow("closure") << true;
        QTest::newRow("mots outils") << false;
    }
    void texte_couvert_sous_le_tuteur()
    {
        QFETCH(bool, closure);
        auto &e = core::etat();
        e.texte_courant = core::preparer_texte(essai::texte_fourni(QStringLiteral("la_pluie.txt")));
        e.fiche_eleve.notes[1] = 5; // below 8: the cloze puts the tutor on
        e.tuteur_coche = true;
        // The factor of a 1280 x 1024 screen, the window maximised on it.
        e.facteur_echelle = core::calculer_facteur_echelle(QSize(1280, 1024) * 15);
        DialoguesFactices d;
        d.reponses_oui_non << 1;
        HasardFixe h({0.5});
        cadre::remplacer_proposer_mots([](const cadre::OffreMots &) { return QString(); });
        std::unique_ptr<fenetre_trous> w;
        if (closure)
            w.reset(new newclosure);
        else
            w.reset(new newoutils);
        QPointer<fenetre_trous> garde(w.get());
        w->show();
        w->resize(1280, 1024);
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        QTest::mouseClick(w->commencer, Qt::LeftButton);
        QVERIFY(w->Commande2->isVisible());
        core::avancer_horloge(30);
        w->tic();
        // Every gap left empty: Enter on "Mot suivant" until none is left
        // (three times a gap when the tutor's word help comes first).
        for (int i = 0; i < 200 && w->Commande2->isVisible(); ++i)
            QTest::keyClick(w->Commande2, Qt::Key_Return);
        QVERIFY(!w->Commande2->isVisible());

        QImage vue;
        cadre::remplacer_tuteur([&] { vue = w->surface->grab().toImage(); });
        QTest::mouseClick(w->Commande1, Qt::LeftButton);
        QVERIFY(!vue.isNull());
        QCOMPARE(vue.size(), w->surface->size());
        for (int y = 0; y < vue.height(); ++y)
            for (int x = 0; x < vue.width(); ++x)
                if (vue.pixelColor(x, y) != QColor(Qt::white))
                    QFAIL(qPrintable(QStringLiteral("(%1, %2) n'est pas blanc sur %3 x %4")
                                         .arg(x).arg(y).arg(vue.width()).arg(vue.height())));
        QTRY_VERIFY(!garde);
        w.release();
    }

    void mots_outils_run()
    {
        auto &e = core::etat();
        poser_texte(QStringLiteral("Oui, le chat et la souris."));
        e.tuteur_coche = true;
        e.imp_exo_coche = true;
        DialoguesFactices d;
        d.reponses_oui_non << 1;
        newoutils w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QVERIFY(e.tuteur_coche); // untouched at load
        w.ListeModif1->setCurrentIndex(1);
        w.choisir_liste(1);
        e.liste_mots_outils = QStringLiteral(" nulle ");
        w.cliquer_commencer();
        QCOMPARE(d.journal.value(0), QStringLiteral("boite:Ce texte ne contient pas les mots du type: ")
                                         + e.txt_prepositions_adverbes_conjonctions);
        QVERIFY(w.commencer->isVisible());
        QVERIFY(w.ListeModif1->isVisible());
        w.ListeModif1->setCurrentIndex(5);
        w.choisir_liste(5);
        w.cliquer_commencer();
        QVERIFY(!w.ListeModif1->isVisible());
        QCOMPARE(w.regles().nombre_trous(), 2); // ", " and "."
        QVERIFY(w.imp->isVisible());
        // A worksheet that cannot be printed leaves the print picture there to try again.
        QTemporaryDir pdf;
        plateforme::remplacer_cible_impression(pdf.filePath(QStringLiteral("absent/f.pdf")));
        const int messages = d.journal.size();
        w.imprimer();
        QVERIFY(w.imp->isVisible());
        QVERIFY(d.journal.size() > messages);
        // Worksheet to a PDF file
        plateforme::remplacer_cible_impression(pdf.filePath(QStringLiteral("f.pdf")));
        w.imprimer();
        plateforme::remplacer_cible_impression(QString());
        QVERIFY(!w.imp->isVisible());
        QVERIFY(QFile::exists(pdf.filePath(QStringLiteral("f.pdf"))));
        QStringList textes;
        for (const auto &p : plateforme::imprimante().journal())
            textes << p.texte;
        QVERIFY(textes.contains(QStringLiteral("Trouve les ponctuation qui manquent dans le texte.")));
        QVERIFY(textes.contains(QStringLiteral("__")));
        QCOMPARE(int(e.nombre_mots), 2);
        // Typing: punctuation accepted
        core::avancer_horloge(2);
        w.tic();
        QTest::keyClicks(w.Commande2, QStringLiteral(","));
        QTest::mouseClick(w.Commande2, Qt::LeftButton);
        QVERIFY(w.Etiquette1[0]->font().bold());
        QTest::keyClicks(w.Commande2, QStringLiteral("!"));
        QTest::mouseClick(w.Commande2, Qt::LeftButton);
        QCOMPARE(int(e.fiche_eleve.notes[3]), 5);
        QTest::mouseClick(w.Commande1, Qt::LeftButton);
        QCOMPARE(m_trace, QStringList({"tuteur", "principale", "minuterie"}));
        QCOMPARE(int(e.resultats_en_attente), 1);
    }
};

QTEST_MAIN(TestFenetresTrous)
#include "tst_fenetres_trous.moc"
