// The reconstruction: which words are hidden, how typed words reveal them,
// the mark, the word help and the joker, two pupils, the reading time and
// the end roads; then one run through the window with the keyboard.
#include "dialogues_factices.h"
#include "ecrans_essai.h"
#include "outils_test.h"

#include "core/fenetres.h"
#include "core/horloge.h"
#include "core/segmentation.h"
#include "core/textes_interface.h"
#include "exercises/typing/reconstitution.h"
#include "exercises/typing/wrecons.h"
#include "platform/typographie.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>

#include <memory>

using saisie::Reconstitution;

namespace {

// The wolf and the lamb told as a class writes it down, thirty paragraphs
// with replies opened by " - ": longer than the text box on every screen.
QString dialogue_du_loup()
{
    return QStringLiteral(
        "Un agneau se désaltérait dans le courant d’une onde pure.\r\n"
        "Un loup survient à jeun, qui cherchait aventure.\r\n"
        "- Qui te rend si hardi de troubler mon breuvage ? dit cet animal plein de rage.\r\n"
        "- Sire, répond l’agneau, que Votre Majesté ne se mette pas en colère.\r\n"
        "- Mais plutôt qu’elle considère que je me vais désaltérant dans le courant.\r\n"
        "- Plus de vingt pas au-dessous d’elle, et que par conséquent je ne puis troubler sa boisson.\r\n"
        "- Tu la troubles, reprit cette bête cruelle.\r\n"
        "- Et je sais que de moi tu médis l’an passé.\r\n"
        "- Comment l’aurais-je fait si je n’étais pas né ? reprit l’agneau.\r\n"
        "- Je tette encore ma mère.\r\n"
        "- Si ce n’est toi, c’est donc ton frère.\r\n"
        "- Je n’en ai point.\r\n"
        "- C’est donc quelqu’un des tiens, car vous ne m’épargnez guère.\r\n"
        "- Vous, vos bergers et vos chiens.\r\n"
        "- On me l’a dit : il faut que je me venge.\r\n"
        "Là-dessus, au fond des forêts, le loup l’emporte.\r\n"
        "« Aura-t-il seulement pitié ? » se demande la chèvre.\r\n"
        "- Le berger arrive-t-il bientôt ? demande le merle.\r\n"
        "- Il dort encore sous le grand chêne, répond la pie.\r\n"
        "- Alors courons le réveiller !\r\n"
        "- Trop tard, dit la chouette, la nuit tombe déjà.\r\n"
        "Le troupeau rentre seul à la bergerie.\r\n"
        "- Où est le petit agneau ? demande la brebis.\r\n"
        "- Personne ne l’a vu, dit le chien.\r\n"
        "- Cherchons-le près de la rivière.\r\n"
        "Ils marchent longtemps au bord de l’eau claire.\r\n"
        "- Regardez ! crie le merle. Des traces dans la boue.\r\n"
        "- Elles montent vers la forêt, dit le chien.\r\n"
        "Le berger prend son bâton et sa lanterne.\r\n"
        "- Nous le retrouverons demain matin, promet-il.");
}

} // namespace

class TestReconstitution : public QObject
{
    Q_OBJECT
    QStringList m_trace;

private slots:
    void init()
    {
        core::reinitialiser_etat();
        core::textes_interface(core::etat());
        // Sets a fixed screen font, so the widget runs below lay out their text with the same font
        // on every machine.
        core::etat().police_ecran = QStringLiteral("Arial");
        core::etat().eleve_courant = core::etat().txt_nouveau;
        core::etat().fiche_eleve.notes[2] = 9; // tutor off
        // With the manual clock, time moves only through core::avancer_horloge, which lecture and
        // fenetre call to end the reading countdown.
        core::horloge_manuelle(true);
        m_trace.clear();
        // Both window hooks append to m_trace, so a test can check which of them the end of an
        // exercise called and in what order: "principale" for the main window shown again,
        // "minuterie" or "arret" for the timer switched on or off.
        core::fenetres().reafficher_fenetre_principale = [this] { m_trace << "principale"; };
        core::fenetres().activer_minuterie1 = [this](bool on) { m_trace << (on ? "minuterie" : "arret"); };
    }
    // Undoes what single tests override: the screen size set by vue_gardee, the manual clock, the
    // word-proposal hook replaced in joker_au_clavier and the displayed-text hook set in
    // texte_de_la_fenetre_principale.
    void cleanup()
    {
        plateforme::remplacer_taille_ecran_twips(QSize());
        core::horloge_manuelle(false);
        cadre::remplacer_proposer_mots(nullptr);
        core::fenetres().texte_affiche = nullptr;
    }

    // In each row, caches lists every hidden occurrence between spaces, while nombre counts
    // distinct hidden words.
    void masquage_data()
    {
        QTest::addColumn<QString>("texte");
        QTest::addColumn<QString>("masque");
        QTest::addColumn<QString>("caches");
        QTest::addColumn<int>("nombre");
        // The first word stays visible wherever it recurs: the second "Pierre" is not blanked
        // either. The apostrophe belongs to the word, so "jusqu'au" gets eight blanks.
        QTest::newRow("premier mot jamais cache")
            << "Pierre mange. Pierre dort dans jusqu'au soir."
            << "Pierre _____. Pierre ____ ____ ________ ____." << " mange dort dans jusqu'au soir " << 5;
        // With a leading blank, "Pierre" is hidden and the blank is kept in front of the masked
        // text.
        QTest::newRow("texte commencant par un blanc") << " Pierre mange." << " ______ _____." << " Pierre mange " << 2;
        // Words of three letters or fewer stay, and so does "jusqu'", whose apostrophe makes the
        // six characters.
        QTest::newRow("trois lettres et apostrophe visibles") << "Le roi jusqu' aime bien." << "Le roi jusqu' ____ ____."
                                                              << " aime bien " << 2;
        QTest::newRow("mot cache deux fois compte une fois") << "Un loup, un loup!" << "Un ____, un ____!"
                                                             << " loup loup " << 1;
        // Each of the two words gets blanks of its own length, five for "elles" and four for
        // "elle", so the shorter one does not eat into the longer.
        QTest::newRow("elles et elle") << "Oh elles et elle." << "Oh _____ et ____." << " elles elle " << 2;
        // Blanking works on substrings: "sonnette" blanks the tail of the first word
        // "Maisonnette", which is not itself hidden, and the result is "Mai" followed by eight
        // blanks.
        QTest::newRow("dans un mot plus long") << "Maisonnette et sonnette." << "Mai________ et sonnette."
                                               << " sonnette " << 1;
        // Each œ or Œ counts as one character: "œuf" has three and stays, "sœur" gets four blanks
        // and "ŒUVRE" five.
        QTest::newRow("ligatures dans les mots")
            << "Ma sœur a un œuf, ŒUVRE de cœur." << "Ma ____ a un œuf, _____ de ____." << " sœur ŒUVRE cœur " << 3;
    }
    // charger reads the text set by poser_texte, and masquer must run after it before the masked
    // text is asked for.
    void masquage()
    {
        QFETCH(QString, texte);
        QFETCH(QString, masque);
        QFETCH(QString, caches);
        QFETCH(int, nombre);
        poser_texte(texte);
        Reconstitution r;
        r.charger();
        r.masquer();
        QCOMPARE(r.texte_masque(), masque);
        QCOMPARE(r.mots_caches(), caches);
        QCOMPARE(r.nombre_caches(), nombre);
    }

    // Each row makes one try after masking and compares the masked text that results.
    void revelation_data()
    {
        QTest::addColumn<QString>("texte");
        QTest::addColumn<QString>("mot");
        QTest::addColumn<QString>("masque");
        // Both occurrences of "chat" come back, but "chateau" keeps its seven blanks, since it is
        // hidden as a word of its own and not as "chat" plus more letters.
        QTest::newRow("chat sans chateau") << "Le chat voit le chateau du chat." << "chat"
                                           << "Le chat ____ le _______ du chat.";
        // The blanks that "sonnette" put inside "Maisonnette" come back with it, so the whole text
        // is readable again.
        QTest::newRow("sonnette rend Maisonnette") << "Maisonnette et sonnette." << "sonnette"
                                                   << "Maisonnette et sonnette.";
        // A word ending the text, with no punctuation after it, is still revealed.
        QTest::newRow("fin du texte") << "Un gros chat" << "chat" << "Un ____ chat";
        // The comparison respects case: "Chat" reveals nothing and "chat" keeps its blanks.
        QTest::newRow("majuscule differente: faux") << "Un gros chat." << "Chat" << "Un ____ ____.";
        // Only the whole word is revealed: "sœurs" keeps its five blanks.
        QTest::newRow("ligature: le mot entier") << "Une sœur et des sœurs, sœur!" << "sœur"
                                                 << "Une sœur et des _____, sœur!";
    }
    void revelation()
    {
        QFETCH(QString, texte);
        QFETCH(QString, mot);
        QFETCH(QString, masque);
        poser_texte(texte);
        Reconstitution r;
        r.charger();
        r.masquer();
        r.verifier_mot(mot);
        QCOMPARE(r.texte_masque(), masque);
    }

    // The expected marks fit ten times found over hidden, keeping the whole part, less the whole
    // quarters of the missed tries, with 0 as the floor. For example, 10 × 8 / 10 = 8 less (12 −
    // 8) / 4 = 1 gives 7; 1 less (9 − 1) / 4 = 2 would be −1 and gives 0; 10 × 2 / 3 = 6.67 less 0
    // gives 6.
    void notes_data()
    {
        QTest::addColumn<int>("caches");
        QTest::addColumn<int>("trouves");
        QTest::addColumn<int>("essais");
        QTest::addColumn<int>("note");
        QTest::newRow("8 sur 10 en 12 essais") << 10 << 8 << 12 << 7;
        QTest::newRow("1 sur 10 en 9 essais") << 10 << 1 << 9 << 0;
        QTest::newRow("2 sur 3 en 5 essais") << 3 << 2 << 5 << 6;
    }
    void notes()
    {
        QFETCH(int, caches);
        QFETCH(int, trouves);
        QFETCH(int, essais);
        QFETCH(int, note);
        // Every word has four letters or more and none repeats, so after the visible first word
        // "Voici" each one is hidden once and nombre_caches equals caches.
        static const QStringList mots{"maison", "jardin", "arbre", "fleur", "soleil",
                                      "nuage", "rivière", "pont", "route", "ville"};
        QString texte = QStringLiteral("Voici");
        for (int i = 0; i < caches; ++i)
            texte += " " + mots[i];
        poser_texte(texte + ".");
        auto &e = core::etat();
        // This readability value is expected back in notes[15] once the exercise has ended.
        e.lisibilite_texte = 50;
        Reconstitution r;
        r.charger();
        r.masquer();
        QCOMPARE(r.nombre_caches(), caches);
        // The first trouves tries give the hidden words in order and are credited. The rest use
        // "zzz", which matches nothing and counts only as a try.
        for (int i = 0; i < essais; ++i)
            QCOMPARE(r.verifier_mot(i < trouves ? mots[i] : QStringLiteral("zzz")),
                     i < trouves ? Reconstitution::Verdict::juste : Reconstitution::Verdict::faux);
        QCOMPARE(r.note(), note);
        DialoguesFactices d;
        // Ending a one-pupil run records the mark in notes[2], counts one run in freq[2] and
        // leaves one result pending. It shows the main window again before the timer is switched
        // back on.
        QVERIFY(cadre::terminer_exercice(r.regle_fin()));
        QCOMPARE(int(e.fiche_eleve.notes[2]), note);
        QCOMPARE(int(e.fiche_eleve.freq[2]), 1);
        QCOMPARE(int(e.fiche_eleve.notes[15]), 50);
        QCOMPARE(int(e.resultats_en_attente), 1);
        QCOMPARE(int(e.nombre_mesures), 0);
        QCOMPARE(m_trace, QStringList({"principale", "minuterie"}));
    }

    // Tutor on: the ten-word list, then the joker hint; a credited word
    // brings the list back; the joker reveals without credit.
    void aide_et_joker()
    {
        poser_texte(QStringLiteral("Voici une maison avec un jardin."));
        auto &e = core::etat();
        // A mark of 5 turns the tutor on, as the next check shows; init's 9 leaves it off.
        e.fiche_eleve.notes[2] = 5;
        HasardFixe h({0.0});
        Reconstitution r;
        r.charger();
        QVERIFY(e.tuteur_coche);
        // With the tutor on, charger fills the word list with nombre_mots_liste words.
        QCOMPARE(r.listemot.size(), int(e.nombre_mots_liste));
        r.masquer();
        // A first miss gives the aide verdict. The offer then holds ten words with a smiling
        // robot.
        QCOMPARE(r.verifier_mot(QStringLiteral("zzz")), Reconstitution::Verdict::aide);
        auto offre = r.offre_aide();
        QCOMPARE(offre.mots.size(), 10);
        QVERIFY(offre.robot_sourire);
        // with a source stuck at 0 the order is the digit order: proposals 8 and 9 last
        QCOMPARE(offre.mots.mid(8), QStringList({"maison", "avec"}));
        // A second miss in a row moves the help to its next stage: no word list, but a title, a
        // height and a pointing hand, which lead to the joker.
        QCOMPARE(r.verifier_mot(QStringLiteral("zzz")), Reconstitution::Verdict::aide);
        offre = r.offre_aide();
        QVERIFY(offre.mots.isEmpty());
        QCOMPARE(offre.titre, e.txt_non_ce_mot_n_est_pas);
        QCOMPARE(offre.hauteur, 4100.0);
        QVERIFY(offre.main_bas);
        // A credited word puts the help stage back to 0, so the next miss shows the list again.
        QCOMPARE(r.verifier_mot(QStringLiteral("maison")), Reconstitution::Verdict::juste);
        QCOMPARE(r.etape_aide(), 0);
        // The joker gives the first hidden word not yet found, in text order. With "maison" found,
        // that is "avec"; "une" and "un" are never hidden.
        QCOMPARE(r.joker(), QStringLiteral("avec"));
        // Typing the joker's word reveals it with the joker verdict and no credit: found stays 1,
        // while all four tries count, the joker's included.
        QCOMPARE(r.verifier_mot(QStringLiteral("avec")), Reconstitution::Verdict::joker);
        QCOMPARE(r.nombre_trouves(), 1);
        QCOMPARE(r.nombre_essais(), 4);
        QCOMPARE(r.verifier_mot(QStringLiteral("jardin")), Reconstitution::Verdict::juste);
        QVERIFY(r.tout_trouve());
        // Once every hidden word is found the joker has nothing to give and returns an empty
        // string.
        QCOMPARE(r.joker(), QString());
    }

    void deux_joueurs_data()
    {
        QTest::addColumn<QStringList>("mots");
        QTest::addColumn<QString>("message");
        // Turns pass after each try and Zoé plays first. Here Zoé finds "maison" and pupil 1 finds
        // "jardin", one each.
        QTest::newRow("match nul") << QStringList{"maison", "jardin"} << "message:Match nul!";
        // Zoé finds "maison", pupil 1 misses with "zzz", then Zoé finds "jardin" and wins two to
        // nothing.
        QTest::newRow("le second gagne") << QStringList{"maison", "zzz", "jardin"}
                                         << "message:Bravo  Zoé!Tu as gagné !";
    }
    void deux_joueurs()
    {
        QFETCH(QStringList, mots);
        QFETCH(QString, message);
        poser_texte(QStringLiteral("Voici une maison avec un jardin."));
        auto &e = core::etat();
        e.mode_deux_joueurs = 1;
        e.fiche_eleve.notes[2] = 2;
        DialoguesFactices d;
        // The first name prompt gets an empty answer, so player 1 keeps the default name, the
        // pupil prefix followed by " 1". The second prompt gets Zoé.
        d.saisies << QString() << QStringLiteral("Zoé");
        Reconstitution r;
        r.charger();
        QVERIFY(!e.tuteur_coche);
        QCOMPARE(r.joueur1, e.txt_eleve_prefixe + " 1");
        QCOMPARE(r.joueur_courant(), QStringLiteral("Zoé"));
        QCOMPARE(d.journal.value(1), QStringLiteral("saisie:nom de l'élève: N°1 ?"));
        r.masquer();
        for (const QString &m : mots)
            r.verifier_mot(m);
        QVERIFY(cadre::terminer_exercice(r.regle_fin()));
        // The rows are written without the space in front of "Tu as", and the comparison puts it
        // back before matching the last message logged.
        QCOMPARE(d.journal.last(), QString(message).replace("Tu as", " Tu as"));
        // A two-player run records nothing: no pending result, no run counted and the timer left
        // off, so only the main window comes back.
        QCOMPARE(int(e.resultats_en_attente), 0);
        QCOMPARE(int(e.fiche_eleve.freq[2]), 0);
        QCOMPARE(m_trace, QStringList({"principale"}));
    }

    void lecture()
    {
        poser_texte(QStringLiteral("Le chat dort. Il rêve."));
        auto &e = core::etat();
        e.nombre_phrases = 2;
        Reconstitution r;
        r.charger();
        const double n = e.nombre_elements;
        // With two sentences the reading time is n/2 + n/4; for n = 6 elements that gives 3 + 1.5
        // = 4.5.
        QCOMPARE(r.temps_lecture(), n / 2 + n / 4);
        int64_t reste = 0;
        // At the start of the reading, tic_lecture says time remains and sets reste to the whole
        // part of the full reading time.
        QVERIFY(r.tic_lecture(reste));
        QCOMPARE(reste, qint64(std::floor(r.temps_lecture())));
        core::avancer_horloge(int64_t(r.temps_lecture()) + 1);
        // Once the clock has passed the reading time, tic_lecture returns false.
        QVERIFY(!r.tic_lecture(reste));
        e.nombre_phrases = 0; // no sentence: read as one
        QCOMPARE(r.temps_lecture(), n);
    }

    // Ended while reading: nothing recorded, the tutor timer untouched.
    void fin_pendant_la_lecture()
    {
        poser_texte(QStringLiteral("Voici une maison."));
        DialoguesFactices d;
        Reconstitution r;
        // Only charger runs: masquer is never called, so the exercise ends while the pupil is
        // still reading.
        r.charger();
        QVERIFY(cadre::terminer_exercice(r.regle_fin()));
        QCOMPARE(int(core::etat().resultats_en_attente), 0);
        QCOMPARE(m_trace, QStringList({"principale"}));
    }

    // Tutor on, with the keyboard only: Enter starts the run, two wrong
    // words bring the joker hint, and Enter on the joker, which then has
    // the focus, puts the first hidden word in the answer box.
    void joker_au_clavier()
    {
        poser_texte(QStringLiteral("Voici une maison avec un jardin."));
        auto &e = core::etat();
        e.fiche_eleve.notes[2] = 5;
        DialoguesFactices d;
        // Answering each word-list offer with an empty string lets the two misses go through
        // without a dialog waiting for a choice.
        cadre::remplacer_proposer_mots([](const cadre::OffreMots &) { return QString(); });
        auto *w = new saisie::Wrecons;
        // The QPointer turns null if the window is deleted while the test runs, which fenetre
        // waits for after the end button.
        QPointer<saisie::Wrecons> garde(w);
        cadre::montrer_exercice(w);
        QVERIFY(QTest::qWaitForWindowExposed(w));
        // When the window opens, the start button holds the focus, so Enter alone starts the run.
        QVERIFY(w->commencer->hasFocus());
        QTest::keyClick(w->commencer, Qt::Key_Return);
        QVERIFY(w->reponse->isVisible());
        QVERIFY(!w->joker->isVisible());
        for (int i = 0; i < 2; ++i) {
            QTest::keyClicks(w->reponse, QStringLiteral("zzz"));
            QTest::keyClick(w->reponse, Qt::Key_Return);
        }
        QVERIFY(w->joker->isVisible());
        QVERIFY(w->joker->hasFocus());
        QTest::keyClick(w->joker, Qt::Key_Return);
        QCOMPARE(w->reponse->text(), QStringLiteral("maison"));
        QVERIFY(!w->joker->isVisible());
        // The stub is taken back before the window is deleted; cleanup would also do this if a
        // check failed first.
        cadre::remplacer_proposer_mots(nullptr);
        delete w;
    }

    // The protected text refuses keys but not Tab: during the reading a pupil
    // who reached it with the keyboard goes on to the start button.
    void tab_quitte_le_texte()
    {
        poser_texte(QStringLiteral("Voici une maison avec un jardin."));
        DialoguesFactices d;
        auto *w = new saisie::Wrecons;
        QPointer<saisie::Wrecons> garde(w);
        cadre::montrer_exercice(w);
        QVERIFY(QTest::qWaitForWindowExposed(w));
        w->Texte->setFocus();
        QVERIFY(w->Texte->hasFocus());
        // The typed letters are refused, and the text stays as it was.
        QTest::keyClicks(w->Texte, QStringLiteral("ab"));
        QCOMPARE(w->Texte->toPlainText(), QStringLiteral("Voici une maison avec un jardin."));
        // Tab is pressed from whichever widget has the focus, at most six times, so the test
        // cannot loop forever if the tab order never reaches the start button.
        for (int i = 0; i < 6 && !w->commencer->hasFocus(); ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QVERIFY(w->commencer->hasFocus());
        QTest::keyClick(w->commencer, Qt::Key_Return);
        QVERIFY(w->reponse->isVisible());
        delete w;
    }

    // The text worked on is the main window's text as shown, its spacing
    // normalised, not the file's text as loaded.
    void texte_de_la_fenetre_principale()
    {
        const QString affiche = QStringLiteral("Voici une maison, avec un jardin.");
        poser_texte(affiche);
        // The loaded text differs from the one shown only in its spacing, so the masked text shows
        // which of the two was used.
        core::etat().texte_courant = QStringLiteral("Voici  une maison,avec un jardin.");
        // Wrecons takes its text from this hook, which returns the text as the main window shows
        // it.
        core::fenetres().texte_affiche = [affiche] { return affiche; };
        DialoguesFactices d;
        saisie::Wrecons w;
        QCOMPARE(w.Texte->toPlainText(), affiche);
        w.cliquer_commencer();
        // The comma and single spaces come from the text shown. "une" and "un" stay visible,
        // having three letters or fewer.
        QCOMPARE(w.Texte->toPlainText(), QStringLiteral("Voici une ______, ____ un ______."));
        w.reponse->setText(QStringLiteral("maison"));
        w.soumettre();
        QCOMPARE(w.Texte->toPlainText(), QStringLiteral("Voici une maison, ____ un ______."));
    }

    // A text longer than the box: a pupil who has scrolled to its end and
    // types a word found keeps the lines in front of them, the word shown.
    void vue_gardee_data()
    {
        QTest::addColumn<QSize>("ecran");
        // Two screen sizes, so the text overflows the box at both a small and a large size.
        for (const QSize s : {QSize(800, 600), QSize(1280, 1024)})
            QTest::addRow("%d x %d", s.width(), s.height()) << s;
    }
    void vue_gardee()
    {
        QFETCH(QSize, ecran);
        essai::poser_ecran(ecran);
        core::Etat &e = core::etat();
        e.texte_courant = core::preparer_texte(dialogue_du_loup());
        DialoguesFactices d;
        auto f = std::make_unique<saisie::Wrecons>();
        saisie::Wrecons *w = f.get();
        w->show();
        w->resize(ecran);
        QVERIFY(QTest::qWaitForWindowExposed(w));
        w->cliquer_commencer();
        QCoreApplication::processEvents();
        QScrollBar *barre = w->Texte->verticalScrollBar();
        // A maximum above 0 proves that the text really is longer than the box.
        QVERIFY(barre->maximum() > 0);
        barre->setValue(barre->maximum());
        QCoreApplication::processEvents();
        const int valeur = barre->value();
        // The word shown takes the place of its blanks, letter for letter:
        // the same character stands at the top of the box.
        const int haut = w->Texte->cursorForPosition(QPoint(0, 0)).position();
        // A position above 0 at the top-left corner shows that the box really has scrolled past
        // the start of the text.
        QVERIFY(haut > 0);

        // The first word hidden in the last paragraph, in front of the pupil.
        const QStringList masque = w->regles().texte_masque().split(QStringLiteral("\r\n"));
        const QStringList texte = w->regles().texte().split(QStringLiteral("\r\n"));
        const qsizetype debut = masque.last().indexOf(u'_');
        QVERIFY(debut >= 0);
        qsizetype fin = debut;
        while (fin < masque.last().size() && masque.last()[fin] == u'_')
            ++fin;
        const QString mot = texte.last().mid(debut, fin - debut);
        QTest::keyClicks(w->reponse, mot);
        QTest::keyClick(w->reponse, Qt::Key_Return);
        QVERIFY(w->just->isVisible());
        QCoreApplication::processEvents();

        const QTextBlock dernier = w->Texte->document()->lastBlock();
        // The block shown can contain plateforme::liant characters, which the offsets taken from
        // the masked text do not count, so they are removed before comparing.
        const QString montre = QString(dernier.text()).remove(plateforme::liant);
        QVERIFY2(montre.mid(debut, fin - debut) == mot, qPrintable(montre));
        // Revealing the word leaves the scroll bar and the character at the top of the box where
        // they were.
        QCOMPARE(barre->value(), valeur);
        QCOMPARE(w->Texte->cursorForPosition(QPoint(0, 0)).position(), haut);
    }

    // One pupil, with the keyboard and an accent key, through the window.
    void fenetre()
    {
        poser_texte(QStringLiteral("Voici une fête et un gâteau."));
        auto &e = core::etat();
        e.nombre_phrases = 1;
        DialoguesFactices d;
        auto *w = new saisie::Wrecons;
        QPointer<saisie::Wrecons> garde(w);
        cadre::montrer_exercice(w);
        QVERIFY(QTest::qWaitForWindowExposed(w));
        QVERIFY(w->commencer->isVisible());
        QVERIFY(!w->reponse->isVisible());
        // The countdown reaches its end and starts the reconstruction.
        core::avancer_horloge(100);
        w->tic();
        QVERIFY(!w->commencer->isVisible());
        QVERIFY(w->reponse->hasFocus());
        QVERIFY(w->panneau->isVisible());
        // "une", "et" and "un" stay visible as words of three letters or fewer; only "fête" and
        // "gâteau" are blanked.
        QCOMPARE(w->Texte->toPlainText(), QStringLiteral("Voici une ____ et un ______."));
        QTest::keyClicks(w->reponse, QStringLiteral("f"));
        // The accent key inserts its letter at the cursor of the answer box, after the "f" already
        // typed.
        QTest::mouseClick(w->panneau->clavier[1], Qt::LeftButton); // ê
        // The trailing space does not end up in the box, as the next check shows.
        QTest::keyClicks(w->reponse, QStringLiteral("te "));
        QCOMPARE(w->reponse->text(), QStringLiteral("fête"));
        QTest::keyClick(w->reponse, Qt::Key_Return);
        QVERIFY(w->just->isVisible());
        QCOMPARE(w->score->text(), QStringLiteral("1"));
        // Accents count: "gateau" without its circumflex is a miss, and the try counter moves to
        // 2.
        QTest::keyClicks(w->reponse, QStringLiteral("gateau"));
        QTest::keyClick(w->reponse, Qt::Key_Return);
        QVERIFY(w->faux->isVisible());
        QCOMPARE(w->nessais->text(), QStringLiteral("2"));
        QTest::mouseClick(w->joker, Qt::LeftButton);
        QCOMPARE(w->reponse->text(), QStringLiteral("gâteau"));
        // Submitting the joker's word reveals the last hidden word, which ends the run and hides
        // the answer box.
        QTest::keyClick(w->reponse, Qt::Key_Return);
        QVERIFY(!w->reponse->isVisible());
        QCOMPARE(w->Texte->toPlainText(), QStringLiteral("Voici une fête et un gâteau."));
        // keys in the text are refused
        QTest::keyClicks(w->Texte, QStringLiteral("x"));
        QCOMPARE(w->Texte->toPlainText(), QStringLiteral("Voici une fête et un gâteau."));
        // The end button closes the window and deletes it, which the QPointer shows by turning
        // null.
        QTest::mouseClick(w->fin, Qt::LeftButton);
        QTRY_VERIFY(!garde);
        QCOMPARE(int(e.fiche_eleve.notes[2]), 5 - 0); // 10 x 1 / 2 - Int(2 / 4)
        // There are three tries here, the joker's included, and one found. A one-pupil run leaves
        // one result pending, and the timer comes back on after the main window is shown.
        QCOMPARE(int(e.resultats_en_attente), 1);
        QCOMPARE(m_trace, QStringList({"principale", "minuterie"}));
    }
};

// QTEST_MAIN creates the application object that the widget tests need, then runs every private
// slot above as a test.
QTEST_MAIN(TestReconstitution)
#include "tst_reconstitution.moc"
