/*
 * Builds and runs the quiz window. The constructor lays out a scaled grid holding the bottom
 * strip, Robby's bubble, the question box, four answer boxes and Robby's drawings. It then loads
 * the series named after the current text, or waits for a click in the series list. lire_serie
 * hands the questions to m_quiz, which holds all quiz state, and afficher_question copies the
 * drawn question and answer order into the boxes. A click on a box is judged by m_quiz.repondre
 * and shown by colours and by Robby; Suivante or ">" asks m_quiz for the next draw. Three timers
 * animate Robby: Minuterie1 while the list waits, Minuterie2 while a question waits for its
 * answer, and Minuterie3 after a wrong answer until the next question.
 */
#include "qcm.h"

#include "core/dialogues.h"
#include "exercises/lists_games/fin_partie.h"
#include "core/echelle.h"
#include "core/etat.h"
#include "platform/curseur.h"
#include "platform/imprimante.h"
#include "teacher_dialogs/robot.h"

#include <QAction>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>

namespace jeux {

namespace {

// Background of the whole window, given to colorer in the constructor.
const QColor fond_quiz(192, 192, 255);
// Fill of Fin, Suivante and the ">" button.
const QColor vert_bouton(217, 239, 34);

// Plain-text label, hidden by default; the load step in the constructor decides which labels show.
QLabel *etiquette(QWidget *parent, Qt::Alignment a = Qt::AlignLeft | Qt::AlignVCenter, bool visible = false)
{
    auto *l = new QLabel(parent);
    l->setAlignment(a);
    l->setTextFormat(Qt::PlainText);
    l->setVisible(visible);
    return l;
}

// A label whose text wraps within it: the shared wrapped label, which keeps
// a question's punctuation with its word (the question stays as the series
// has it).
plateforme::EtiquetteCoupee *etiquette_coupee(QWidget *parent)
{
    auto *l = new plateforme::EtiquetteCoupee(parent);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    l->setTextFormat(Qt::PlainText);
    l->hide();
    return l;
}

// Picture label, hidden until the load or a later step shows it; scaled contents stretch the
// pixmap over the place echelle gives the label.
QLabel *image(QWidget *parent, const QPixmap &pm)
{
    auto *l = new QLabel(parent);
    l->setScaledContents(true);
    l->setPixmap(pm);
    l->hide();
    return l;
}

// Boxed label whose fill and text colours come from cadre::peindre.
void encadre(QLabel *l, const QColor &fond, const QColor &texte)
{
    l->setFrameShape(QFrame::Box);
    cadre::peindre(l, fond, texte);
}

// The text colour of an answer box; its border stays black.
void couleur_texte(QLabel *l, const QColor &c)
{
    // The palette and the style sheet both carry the colour; the style sheet also restores the
    // white fill and black border each time a box is recoloured.
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, c);
    l->setPalette(p);
    l->setStyleSheet(QStringLiteral("QLabel { background: white; border: 1px solid black; color: %1; }").arg(c.name()));
}

} // namespace

// Every control gets its place in the design grid through echelle.ajouter and is sized only when
// appliquer runs below. The fourth number is the height, as the later setFixedHeight of the list
// reuses its 990. A control added after appliquer would keep no scaled place.
qcm::qcm(QWidget *parent) : cadre::FenetreExercice(14, 1065, parent)
{
    core::Etat &e = core::etat();
    const double f = facteur();
    // The quiz has no help window: its menu is there but does nothing.
    aide->setEnabled(false);
    aide->disconnect();

    zone = new QWidget(this);
    remplir_milieu(zone);
    core::MiseEnEchelle echelle;

    // The bottom strip.
    Commande1 = cadre::bouton_bande(Picture1, e.txt_fin, vert_bouton);
    // The strip holds Fin, Suivante, the right-answer and tries counters, and the printer icon.
    // The icon stays hidden until a series is read and printing is allowed.
    echelle.ajouter(Commande1, 8475, 450, 1100, 432, 9.75);
    Suivante = cadre::bouton_bande(Picture1, e.txt_suivante, vert_bouton);
    echelle.ajouter(Suivante, 6660, 450, 1272, 408, 9.75);
    Etiquette11 = cadre::legende_bande(Picture1, e.txt_reponse_s_exacte_s);
    echelle.ajouter(Etiquette11, 3750, 435, 1875, 285, 8.25);
    score = cadre::compteur_bande(Picture1);
    echelle.ajouter(score, 5700, 405, 600, 255, 9);
    Etiquette3 = cadre::legende_bande(Picture1, e.txt_nombre_d_essais);
    echelle.ajouter(Etiquette3, 3675, 690, 1920, 270, 8.25);
    ncoup = cadre::compteur_bande(Picture1);
    echelle.ajouter(ncoup, 5700, 690, 600, 255, 9);
    imp = new cadre::ImageCliquable(Picture1);
    imp->setScaledContents(true);
    imp->setPixmap(QPixmap(QStringLiteral(":/memory_quiz/imprimante.png")));
    imp->setCursor(Qt::PointingHandCursor);
    imp->hide();
    echelle.ajouter(imp, 3060, 450, 510, 465, 0);

    // The place above it; later controls lie over earlier ones.
    Etiquette7 = etiquette(zone, Qt::AlignRight | Qt::AlignVCenter);
    echelle.ajouter(Etiquette7, 540, 45, 1500, 255, 9);
    Etiquette5 = etiquette(zone, Qt::AlignRight | Qt::AlignVCenter);
    echelle.ajouter(Etiquette5, 2070, 90, 405, 300, 9);
    Etiquette8 = etiquette(zone, Qt::AlignRight | Qt::AlignVCenter);
    echelle.ajouter(Etiquette8, 30, 420, 1995, 420, 8.25);
    Etiquette6 = etiquette(zone, Qt::AlignRight | Qt::AlignVCenter);
    echelle.ajouter(Etiquette6, 2055, 495, 420, 300, 9);
    Etiquette2 = etiquette(zone);
    echelle.ajouter(Etiquette2, 2880, 90, 6840, 1950, 0);
    question = etiquette_coupee(zone);
    echelle.ajouter(question, 3585, 330, 5895, 1560, 18);
    // Four answer boxes stacked 840 units apart, with box 0 at the top. Each click lambda carries
    // its own index, so cliquer_reponse knows which box was hit, and Etiquette10[i] is the box for
    // m_quiz's answer i.
    for (int i = 0; i < 4; ++i) {
        auto *b = new cadre::ImageCliquable(zone);
        b->setAlignment(Qt::AlignCenter);
        b->setTextFormat(Qt::PlainText);
        b->hide();
        connect(b, &cadre::ImageCliquable::clic, this, [this, i] { cliquer_reponse(i); });
        echelle.ajouter(b, 2880, 2280 + i * 840, 6840, 615, 21.75);
        Etiquette10 << b;
    }
    bulle = image(zone, QPixmap(QStringLiteral(":/memory_quiz/bulle.png")));
    echelle.ajouter(bulle, 120, 840, 2595, 1995, 0);
    serie = etiquette_coupee(zone);
    echelle.ajouter(serie, 540, 1230, 1455, 615, 12);
    repondre = etiquette_coupee(zone);
    echelle.ajouter(repondre, 600, 1080, 1485, 1020, 12);
    oui = etiquette(zone, Qt::AlignCenter);
    // oui and non share one place; cliquer_reponse shows only one of them at a time.
    echelle.ajouter(oui, 585, 1260, 1495, 495, 18);
    non = etiquette(zone, Qt::AlignCenter);
    echelle.ajouter(non, 585, 1260, 1495, 495, 18);
    suite = cadre::bouton_bande(zone, QStringLiteral(">"), vert_bouton);
    echelle.ajouter(suite, 2950, 1200, 555, 705, 12);
    // Robby: topmost first Dessin5, Dessin4, Dessin2, Dessin1, Dessin3.
    Dessin3 = image(zone, dessin_robot(true, false, f));
    Dessin1 = image(zone, dessin_robot(false, false, f));
    Dessin2 = image(zone, dessin_robot(true, false, f));
    Dessin4 = image(zone, dessin_robot(true, true, f));
    Dessin5 = image(zone, dessin_robot(false, true, f));
    // All five drawings share one place, so which one is seen depends only on which are visible
    // and on their stacking.
    for (QLabel *d : {Dessin3, Dessin1, Dessin2, Dessin4, Dessin5})
        echelle.ajouter(d, 240, 2880, 1050, 975, 0);
    mainh = image(zone, QPixmap(QStringLiteral(":/memory_quiz/gant.png")));
    mainh->setScaledContents(false);
    mainh->setAlignment(Qt::AlignCenter);
    echelle.ajouter(mainh, 1560, 2880, 840, 975, 0);
    hand = image(zone, QPixmap(QStringLiteral(":/memory_quiz/main_robot1.png")));
    echelle.ajouter(hand, 0, 3840, 750, 1275, 0);
    handbis = image(zone, QPixmap(QStringLiteral(":/memory_quiz/main_robot2.png")));
    echelle.ajouter(handbis, 0, 3840, 555, 1200, 0);
    Fichier1 = new QListWidget(zone);
    echelle.ajouter(Fichier1, 120, 4920, 2610, 990, 9);

    // Every place is scaled here at once; the list height and the glove picture below need the
    // sizes this sets.
    echelle.appliquer(this, 9630, 7590, f, core::TraitementPolice::interface_non_gras);
    // Pins the list to its scaled place height, the same 990 units given to echelle.
    Fichier1->setFixedHeight(core::px(990, f));
    // The glove keeps its drawing's proportions inside its place.
    mainh->setPixmap(mainh->pixmap().scaled(mainh->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));

    // Looks.
    colorer(fond_quiz);
    for (QLabel *l : {Etiquette11, Etiquette3})
        l->setStyleSheet(QStringLiteral("background: transparent;"));
    for (QLabel *l : {score, ncoup})
        encadre(l, QColor(255, 255, 0), QColor(0, 0, 255));
    for (QLabel *l : {Etiquette5, Etiquette6})
        encadre(l, QColor(255, 255, 128), QColor(0, 0, 255));
    for (QLabel *l : {Etiquette7, Etiquette8, serie, repondre, oui, non})
        l->setStyleSheet(QStringLiteral("background: transparent;"));
    Etiquette7->setText(e.txt_question_n);
    Etiquette8->setText(e.txt_cette_serie_en_comporte);
    encadre(Etiquette2, QColor(255, 255, 0), Qt::black);
    cadre::peindre(question, QColor(255, 255, 0), Qt::black);
    // Until a series is chosen the question's box shows its 87 hyphens: wider
    // than the box, they go on to the next line where the box ends, whole
    // like the answers' rows.
    question->setText(QString(87, u'-'));
    // Until a question shows, each box holds hyphens and is disabled, and cliquer_reponse ignores
    // clicks on a disabled box.
    for (QLabel *b : std::as_const(Etiquette10)) {
        couleur_texte(b, Qt::black);
        b->setText(QString(42, u'-'));
        b->setEnabled(false);
    }
    serie->setText(e.txt_choisis_la_serie);
    repondre->setText(e.txt_clique_sur_la_reponse);
    oui->setText(e.txt_oui);
    non->setText(e.txt_non);
    for (QLabel *l : {score, ncoup, Etiquette5, Etiquette6})
        l->setText(QStringLiteral("0"));
    Fichier1->setStyleSheet(QStringLiteral("QListWidget { background: white; color: black; }"));

    // Robby's three animations, with periods of 500, 400 and 300 ms.
    Minuterie1 = minuterie(500, [this] { tic1(); });
    Minuterie2 = minuterie(400, [this] { tic2(); });
    Minuterie3 = minuterie(300, [this] { tic3(); });

    connect(Commande1, &QPushButton::clicked, this, &qcm::terminer_quiz);
    connect(Suivante, &QPushButton::clicked, this, &qcm::cliquer_suivante);
    // ">" and Suivante lead to the same step.
    connect(suite, &QPushButton::clicked, this, &qcm::cliquer_suivante);
    connect(imp, &cadre::ImageCliquable::clic, this, &qcm::imprimer);
    connect(Fichier1, &QListWidget::itemClicked, this,
            [this](QListWidgetItem *item) { choisir_serie(item->text()); });

    // The load.
    Minuterie1->start();
    Suivante->hide();
    suite->setEnabled(false);
    // At load the counters, the bubble with its "choose the series" caption and Robby with both
    // hand frames show. Dessin3, Dessin5, the glove, oui, non and the printer icon stay hidden.
    for (QWidget *w : std::initializer_list<QWidget *>{Etiquette2, Etiquette3, Etiquette5, Etiquette6, Etiquette7,
                                                         Etiquette8, Etiquette11, score, ncoup, serie, Dessin1,
                                                         Dessin2, Dessin4, hand, handbis, question, bulle})
        w->show();
    for (QLabel *b : std::as_const(Etiquette10))
        b->show();
    // The labels of the bubble lie over it, the question over its box.
    for (QWidget *w : {static_cast<QWidget *>(serie), static_cast<QWidget *>(repondre),
                       static_cast<QWidget *>(oui), static_cast<QWidget *>(non)})
        w->raise();
    remplir_liste();
    plateforme::curseur_attente(false);

    // The series named after the current text, taken at once from the
    // group's own folder when it is there.
    QString nom;
    const QString chemin = serie_du_texte(&nom);
    const QString &texte = e.nom_texte_courant;
    // Default series name made from the text's name without its last four characters: "conte.txt"
    // gives "conte.qcm", and a name of four characters or fewer gives an empty one.
    m_nom_serie = texte.size() > 4 ? texte.left(texte.size() - 4) + QStringLiteral(".qcm") : QString();
    // When the group's folder holds the series, the name becomes group\base.qcm as serie_du_texte
    // builds it, and the series loads before ouvrir_qcm shows the window.
    if (!chemin.isEmpty()) {
        m_nom_serie = nom;
        setWindowTitle(QStringLiteral("Quiz:...\\") + nom);
        lire_serie(chemin);
    }
}

void qcm::remplir_liste()
{
    // Cleared first, so a refill after a rejected series lists each file only once.
    Fichier1->clear();
    Fichier1->addItems(series_du_dossier(dossier_series_qcm()));
}

void qcm::choisir_serie(const QString &nom)
{
    // Once a series is loaded, further clicks in the list do nothing.
    if (m_quiz.serie_chargee() || nom.isEmpty())
        return;
    m_nom_serie = nom;
    lire_serie(dossier_series_qcm() + nom);
}

void qcm::lire_serie(const QString &chemin)
{
    // Robby stops pointing at the list and starts presenting.
    Minuterie1->stop();
    Dessin4->show();
    Minuterie2->start();
    const QVector<QuestionQcm> questions = lire_serie_qcm(chemin);
    // On a rejected series the message names it and the list is refilled so another can be picked;
    // the window stays open.
    if (!m_quiz.charger(questions, m_nom_serie)) {
        avec_dialogue([&] { core::boite_message(message_serie_non_conforme(m_nom_serie)); });
        remplir_liste();
        return;
    }
    // The printer icon shows only when etat's imp_exo_coche is set.
    if (core::etat().imp_exo_coche)
        imp->show();
    serie->hide();
    repondre->show();
    mainh->show();
    hand->hide();
    handbis->hide();
    ncoup->setText(QString::number(m_quiz.essais()));
    Fichier1->hide();
    afficher_question();
}

void qcm::afficher_question()
{
    const double f = facteur();
    for (int i = 0; i < 4; ++i) {
        // Box i shows the answer m_quiz drew for place i. With factor 1, "Paris" is written at 22
        // points and a 30-character answer at 14.
        cadre::ImageCliquable *b = Etiquette10[i];
        b->setEnabled(true);
        const QString r = m_quiz.reponse(i);
        b->setText(r);
        couleur_texte(b, cadre::couleur_palette(0));
        // A long answer wraps in its box, which keeps its place and size:
        // where its lines do not fit the box's height at the answer's size,
        // it is written smaller, just enough for all of them to show.
        b->tenir_en_hauteur(Quiz::taille_reponse(r, f));
    }
    question->setText(m_quiz.texte_question());
    // A long question is written smaller, just enough for all its lines to
    // show in its box, as a long answer is.
    question->tenir_en_hauteur(18 * f);
    // The drawn question's number in the series, not a count of questions asked so far.
    Etiquette5->setText(QString::number(m_quiz.question_courante()));
    Etiquette6->setText(QString::number(m_quiz.nombre_questions()));
}

void qcm::cliquer_reponse(int boite)
{
    // Ignored for an index outside 0..3, a disabled box (no question yet), an end under way or an
    // open dialog.
    if (boite < 0 || boite > 3 || !Etiquette10[boite]->isEnabled() || fin_en_cours() || dialogue_ouvert())
        return;
    // One answer per question until Suivante.
    if (!m_quiz.serie_chargee() || m_quiz.reponse_donnee())
        return;
    mainh->hide();
    Minuterie2->stop();
    Dessin2->hide();
    Dessin4->hide();
    repondre->hide();
    const Quiz::Resultat r = m_quiz.repondre(boite);
    // A wrong box turns colour 12, "non" shows and Minuterie3 starts Robby's alternating between
    // Dessin1 and Dessin5.
    if (r == Quiz::Resultat::faux) {
        couleur_texte(Etiquette10[boite], cadre::couleur_palette(12));
        oui->hide();
        non->show();
        Dessin1->show();
        Minuterie3->start();
        // Each box whose text equals the right answer turns colour 2, so the pupil sees the
        // correct one.
        for (int i = 0; i < 4; ++i)
            if (m_quiz.montre_bonne_reponse(i))
                couleur_texte(Etiquette10[i], cadre::couleur_palette(2));
    } else {
        oui->show();
        non->hide();
        Dessin3->show();
        Dessin1->hide();
        couleur_texte(Etiquette10[boite], cadre::couleur_palette(2));
    }
    // In both cases the pupil goes on with Suivante or ">". A wrongly answered question stays in
    // m_quiz's reserve and can come again.
    Suivante->show();
    suite->setEnabled(true);
    score->setText(QString::number(m_quiz.bonnes_reponses()));
    // When m_quiz reports the end, all three timers stop before the run is recorded and the window
    // closes.
    if (m_quiz.termine()) {
        core::Etat &e = core::etat();
        avec_dialogue([&] { core::afficher_message(e.txt_fin + QStringLiteral(": ") + e.txt_quiz); });
        plateforme::curseur_attente(false);
        Minuterie1->stop();
        Minuterie2->stop();
        Minuterie3->stop();
        enregistrer_et_fermer();
    }
}

void qcm::cliquer_suivante()
{
    // Only after an answer has been given, and not once the quiz has ended.
    if (!m_quiz.serie_chargee() || !m_quiz.reponse_donnee() || m_quiz.termine() || fin_en_cours())
        return;
    oui->hide();
    non->hide();
    repondre->show();
    mainh->show();
    Minuterie2->start();
    Minuterie3->stop();
    Dessin2->show();
    Dessin4->show();
    Dessin1->hide();
    Dessin3->hide();
    Dessin5->hide();
    // suivante draws the next question and counts one more try before the boxes are refilled, so
    // ncoup shows the new count.
    m_quiz.suivante();
    afficher_question();
    Suivante->hide();
    suite->setEnabled(false);
    ncoup->setText(QString::number(m_quiz.essais()));
}

void qcm::enregistrer_et_fermer()
{
    // At least five questions were presented: the run always counts.
    core::etat().resultats_en_attente = 1;
    // The rule's replier runs directly here, not through terminer's steps.
    regle_fin_quiz(m_quiz).replier();
    cadre::rendre_fenetre_principale(true);
    fermer();
}

void qcm::terminer_quiz()
{
    cadre::RegleFin regle = regle_fin_quiz(m_quiz);
    // The rule's own replier is kept and called last, after the cursor is restored and all three
    // timers stop.
    const auto replier = regle.replier;
    regle.replier = [this, replier] {
        plateforme::curseur_attente(false);
        Minuterie1->stop();
        Minuterie2->stop();
        Minuterie3->stop();
        replier();
    };
    terminer(regle);
}

void qcm::imprimer()
{
    // Nothing to print before a series name is set.
    if (m_quiz.nom_serie().isEmpty())
        return;
    imp->hide();
    // A worksheet that could not be printed can be asked for again.
    if (!avec_dialogue([this] { return m_quiz.imprimer(plateforme::imprimante()); }))
        imp->show();
}

void qcm::tic1()
{
    // Robby's hand points at the list in two frames, in step with the lamp.
    const int sens = alterner(Dessin4, Dessin2);
    // When alterner returns 0, both hand frames stay as they are; 1 shows hand and 2 shows
    // handbis.
    if (sens != 0) {
        hand->setVisible(sens == 1);
        handbis->setVisible(sens == 2);
    }
}

// While a question waits, the same two drawings alternate without the hands.
void qcm::tic2() { alterner(Dessin4, Dessin2); }

// After a wrong answer Dessin1 and Dessin5 alternate until Suivante stops Minuterie3.
void qcm::tic3() { alterner(Dessin1, Dessin5); }

void ouvrir_qcm()
{
    // The window is built without a parent and handed to montrer_exercice.
    auto *w = new qcm();
    cadre::montrer_exercice(w);
}

} // namespace jeux
