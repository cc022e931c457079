#include "wrecons.h"

#include "core/etat.h"
#include "exercises/typing/feuilles.h"
#include "platform/curseur.h"
#include "platform/taille_qui_tient.h"

#include <QAction>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>

namespace saisie {

namespace {

QPixmap signe(bool juste, int cote)
{
    QPixmap pm(qMax(1, cote), qMax(1, cote));
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(cote / 20.0, cote / 20.0);
    if (juste) {
        p.setPen(QPen(QColor(0, 160, 0), 3.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPolyline(QPolygonF({QPointF(3, 11), QPointF(8, 16), QPointF(17, 4)}));
    } else {
        p.setPen(QPen(QColor(220, 0, 0), 3.5, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(4, 4), QPointF(16, 16));
        p.drawLine(QPointF(16, 4), QPointF(4, 16));
    }
    return pm;
}

QLabel *etiquette(QWidget *parent, const QString &texte = QString())
{
    return new QLabel(texte, parent);
}

} // namespace

Wrecons::Wrecons(QWidget *parent) : cadre::FenetreExercice(2, 840, parent)
{
    core::Etat &e = core::etat();
    setObjectName(QStringLiteral("Wrecons"));
    Texte = new cadre::BoiteTexte(this);
    Texte->setFrameShape(QFrame::NoFrame);
    proteger_texte(Texte);
    apercevoir_touches(Texte);
    remplir_milieu(Texte);

    fin = cadre::bouton_bande(Picture1, e.txt_fin, QColor(217, 239, 34));
    commencer = cadre::bouton_bande(Picture1, e.txt_commencer, QColor(217, 239, 34));
    joker = new QPushButton(e.txt_joker, Picture1);
    // Enter presses the button that has the focus (the start, the joker
    // after the word help's hint, the end).
    for (QPushButton *b : {fin, commencer, joker})
        b->setAutoDefault(true);
    reponse = new QLineEdit(Picture1);
    reponse->setStyleSheet(QStringLiteral("color: rgb(0,0,128);"));
    apercevoir_touches(reponse);
    // A player's name goes on to a second line, at a blank, where it is
    // longer than the room left of the answer box.
    quest = new plateforme::EtiquetteCoupee(e.txt_propose_un_mot, Picture1);
    quest->setStyleSheet(QStringLiteral("color: rgb(0,0,255);"));
    panneau = new SSPanel1(FenetreClavier::recons, Picture1);
    tessais = etiquette(Picture1, e.txt_nombre_d_essais);
    nessais = etiquette(Picture1);
    Etiq_score = etiquette(Picture1, e.txt_reponses_justes);
    score = etiquette(Picture1);
    Label4 = etiquette(Picture1);
    Label2 = etiquette(Picture1, QStringLiteral("0"));
    Label5 = etiquette(Picture1);
    Label3 = etiquette(Picture1, QStringLiteral("0"));
    just = etiquette(Picture1);
    faux = etiquette(Picture1);
    chrono = etiquette(Picture1);
    chrono->setAlignment(Qt::AlignCenter);
    imp = new cadre::ImageCliquable(Picture1);
    imp->setCursor(Qt::PointingHandCursor);
    Minuterie1 = minuterie(1000, [this] { tic(); });

    // Design places in twips. The countdown stands inside the bottom panel,
    // where the pupil can see it.
    core::MiseEnEchelle m;
    m.ajouter(fin, 8475, 225, 1100, 375, 9.75);
    m.ajouter(commencer, 6980, 225, 1260, 375, 9.75);
    m.ajouter(reponse, 1530, 60, 2220, 372, 12);
    m.ajouter(quest, 120, 60, 1400, 330, 9.75);
    m.ajouter(joker, 3780, 60, 900, 372, 9.75);
    m.ajouter(panneau, -30, 390, 5655, 390, 0);
    m.ajouter(tessais, 5355, 120, 1750, 255, 9);
    m.ajouter(nessais, 7155, 120, 400, 255, 9);
    m.ajouter(Etiq_score, 5355, 390, 1750, 255, 9);
    m.ajouter(score, 7155, 390, 400, 255, 9);
    m.ajouter(Label4, 5370, 120, 1550, 255, 9);
    m.ajouter(Label2, 6945, 120, 500, 255, 9);
    m.ajouter(Label5, 5010, 390, 1900, 255, 9);
    m.ajouter(Label3, 6945, 390, 500, 255, 9);
    m.ajouter(just, 7485, 285, 420, 420, 0);
    m.ajouter(faux, 7485, 285, 420, 420, 0);
    m.ajouter(chrono, 270, 0, 690, 345, 12);
    m.ajouter(imp, 7920, 240, 510, 465, 0);
    m.appliquer(this, 9630, 7590, facteur(), core::TraitementPolice::police_interface);
    just->setPixmap(signe(true, just->width()));
    faux->setPixmap(signe(false, faux->width()));
    imp->setPixmap(cadre::dessin_imprimante(imp->width(), imp->height()));
    just->hide();
    faux->hide();
    imp->hide();
    panneau->hide();

    QFont ft = Texte->font();
    ft.setPointSizeF(cadre::taille_texte_exercice(cadre::texte_affiche(), facteur()));
    if (!e.police_ecran.isEmpty())
        ft.setFamily(e.police_ecran);
    Texte->setFont(ft);
    panneau->disposer(e.langue);
    placer_panneau();

    m_regles.charger();
    if (m_regles.deux_joueurs()) {
        montrer_joueur(m_regles.joueur2);
        Label5->setText(m_regles.joueur2);
        Label4->setText(m_regles.joueur1.trimmed());
        placer_joueurs();
        for (QWidget *w : {Etiq_score, score, nessais, tessais})
            w->hide();
    } else {
        for (QWidget *w : {Label2, Label3, Label4, Label5})
            w->hide();
    }
    connect(commencer, &QPushButton::clicked, this, &Wrecons::cliquer_commencer);
    connect(joker, &QPushButton::clicked, this, &Wrecons::cliquer_joker);
    connect(fin, &QPushButton::clicked, this, &Wrecons::terminer);
    connect(imp, &cadre::ImageCliquable::clic, this, &Wrecons::imprimer);
    connect(panneau, &SSPanel1::touche, this, [this](int, const QString &c) {
        reponse->setText(reponse->text() + c);
        reponse->setFocus();
        reponse->setCursorPosition(reponse->text().size());
    });
    afficher_texte(m_regles.texte());
    commencer->show();
    reponse->hide();
    quest->hide();
    joker->hide();
    commencer->setFocus();
    Minuterie1->start();
    tic();
}

void Wrecons::placer_panneau()
{
    // As wide as its keys, with the margin it leaves on their left on their
    // right too: its designed width holds the longest row of keys, and the
    // rest of it would lie under the counters on its right. It stands under
    // the answer box, whose designed height runs into its designed place.
    int droite = 0;
    for (QLabel *touche : std::as_const(panneau->clavier))
        droite = qMax(droite, touche->geometry().right() + 1);
    const int marge = panneau->clavier.value(0) ? panneau->clavier.value(0)->x() : 0;
    const int bande = core::px(840, facteur());
    const int haut = qMin(qMax(panneau->y(), reponse->y() + reponse->height()), bande - panneau->height());
    panneau->setGeometry(panneau->x(), haut, qMin(panneau->width(), droite + marge), panneau->height());
}

void Wrecons::montrer_joueur(const QString &nom)
{
    // The player whose turn it is, in the room left of the answer box from
    // the strip's top down to the accent panel; a name that its lines do not
    // hold there is written smaller until they do.
    quest->setText(nom);
    quest->setGeometry(quest->x(), 0, quest->width(), panneau->y());
    quest->tenir_en_hauteur(9.75 * facteur());
}

void Wrecons::placer_joueurs()
{
    // Each player's points, right-aligned in a column that ends before
    // "Commencer"; each name ends before its points, right-aligned, and has
    // the room on its left up to the answer box and the accent panel. A name
    // too long for that room is written smaller until it fits.
    const double f = facteur();
    const int marge = core::px(60, f);
    const int fin_points = commencer->x() - marge;
    for (QLabel *points : {Label2, Label3}) {
        points->move(fin_points - points->width(), points->y());
        points->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    const int debut_noms = qMax(reponse->x() + reponse->width(), panneau->x() + panneau->width()) + marge;
    const int fin_noms = Label2->x() - marge;
    for (QLabel *nom : {Label4, Label5}) {
        nom->setGeometry(debut_noms, nom->y(), fin_noms - debut_noms, nom->height());
        nom->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        plateforme::tenir_sur_une_ligne(nom, 9 * f);
    }
}

void Wrecons::afficher_texte(const QString &texte)
{
    // A mark keeps to its word, hidden or not: no line starts with the "?"
    // of "_____ ?", and a dash that opens a reply starts its line with its
    // words.
    cadre::montrer_texte_de_boite(Texte, texte);
}

void Wrecons::afficher_compteurs()
{
    nessais->setText(QString::number(m_regles.nombre_essais()));
    score->setText(QString::number(m_regles.nombre_trouves()));
    Label2->setText(QString::number(m_regles.points_joueur1));
    Label3->setText(QString::number(m_regles.points_joueur2));
    just->setVisible(m_regles.just);
    faux->setVisible(m_regles.faux);
    if (m_regles.deux_joueurs())
        montrer_joueur(m_regles.joueur_courant());
}

void Wrecons::tic()
{
    if (fin_en_cours() || m_regles.demarre())
        return;
    int64_t restant = 0;
    if (m_regles.tic_lecture(restant)) {
        if (!m_regles.dialogue_ouvert())
            chrono->setText(restant >= 0 ? QStringLiteral(" ") + QString::number(restant) : QString::number(restant));
        return;
    }
    cliquer_commencer();
}

void Wrecons::cliquer_commencer()
{
    if (m_regles.demarre())
        return;
    core::Etat &e = core::etat();
    Minuterie1->stop();
    chrono->hide();
    plateforme::curseur_attente(true);
    m_regles.masquer();
    afficher_compteurs();
    if (e.langue != QStringLiteral("English"))
        panneau->show();
    afficher_texte(m_regles.texte_masque());
    plateforme::curseur_attente(false);
    commencer->hide();
    for (QWidget *w : {static_cast<QWidget *>(reponse), static_cast<QWidget *>(quest),
                       static_cast<QWidget *>(tessais), static_cast<QWidget *>(nessais),
                       static_cast<QWidget *>(Etiq_score), static_cast<QWidget *>(score)})
        w->show();
    reponse->setFocus();
    joker->setVisible(!e.tuteur_coche);
    if (m_regles.deux_joueurs()) {
        e.tuteur_coche = false;
        for (QWidget *w : {static_cast<QWidget *>(joker), static_cast<QWidget *>(Etiq_score),
                           static_cast<QWidget *>(score), static_cast<QWidget *>(nessais),
                           static_cast<QWidget *>(tessais)})
            w->hide();
        for (QWidget *w : {Label2, Label3, Label5, Label4})
            w->show();
    }
    imp->setVisible(e.imp_exo_coche);
}

void Wrecons::soumettre()
{
    const QString mot = reponse->text();
    if (mot.isEmpty() || !m_regles.demarre())
        return;
    reponse->clear();
    const auto verdict = m_regles.verifier_mot(mot);
    if (verdict == Reconstitution::Verdict::aide) {
        const bool indice = m_regles.etape_aide() != 0;
        cadre::OffreMots offre = m_regles.offre_aide();
        afficher_compteurs();
        const QString choisi = avec_dialogue([&] { return cadre::proposer_mots(offre, this); });
        if (indice) {
            joker->show();
            joker->setFocus();
        }
        reponse->setText(choisi);
        if (!indice)
            reponse->setFocus();
        return;
    }
    if (verdict == Reconstitution::Verdict::juste || verdict == Reconstitution::Verdict::joker) {
        // The text comes back with the word revealed where the pupil had
        // scrolled it: shown anew from its start, a long text went back to
        // its top after every word found.
        const int vue = Texte->verticalScrollBar()->value();
        afficher_texte(m_regles.texte_masque());
        Texte->verticalScrollBar()->setValue(vue);
    }
    afficher_compteurs();
    if (m_regles.tout_trouve()) {
        reponse->hide();
        quest->hide();
        joker->hide();
        fin->setFocus();
    }
}

void Wrecons::cliquer_joker()
{
    const QString mot = m_regles.joker();
    if (mot.isEmpty())
        return;
    reponse->setText(mot);
    afficher_compteurs();
    reponse->setFocus();
    if (core::etat().tuteur_coche)
        joker->hide();
}

void Wrecons::terminer() { FenetreExercice::terminer(m_regles.regle_fin()); }

void Wrecons::imprimer()
{
    FeuilleExercice f;
    f.genre = Feuille::reconstitution;
    f.blancs.genre = cadre::RegleBlancs::reconstitution;
    f.blancs.mots_caches = m_regles.mots_caches();
    imp->hide();
    // A worksheet that could not be printed can be asked for again.
    if (!imprimer_feuille(f))
        imp->show();
}

bool Wrecons::touche(QObject *o, QKeyEvent *ke)
{
    const bool entree = ke->key() == Qt::Key_Return || ke->key() == Qt::Key_Enter;
    if (o == reponse) {
        if (entree) {
            soumettre();
            return true;
        }
        return ke->key() == Qt::Key_Space;
    }
    if (o == Texte) {
        // Tab still leaves the text for the next control, so that a pupil who
        // reached the text with the keyboard is not held there while no
        // answer box is shown (reading, or every word found).
        if (ke->key() == Qt::Key_Tab || ke->key() == Qt::Key_Backtab) {
            focusNextPrevChild(ke->key() == Qt::Key_Tab && !(ke->modifiers() & Qt::ShiftModifier));
            return true;
        }
        // The text refuses keys: the caret goes back to its start and the
        // answer box takes the focus.
        QTextCursor c = Texte->textCursor();
        c.movePosition(QTextCursor::Start);
        Texte->setTextCursor(c);
        if (reponse->isVisible())
            reponse->setFocus();
        return true;
    }
    return o == this;
}

void ouvrir_wrecons() { cadre::montrer_exercice(new Wrecons); }

} // namespace saisie
