/*
 * Runs the flashed-words window on the MotsEclairs rules: ten proposals in two columns, a row of
 * stars where the word flashes, hand and robot pictures, and a choice between two speeds in the
 * bottom strip. The space key or a click on the stars calls flasher_mot, which draws a word from
 * the rules, shows it for the rules' duration during a blocking wait, then hides it behind stars.
 * A click on a proposal asks the rules for a verdict, colours that proposal, updates both counts,
 * and disables every proposal once all the words are found. g_attente lets tests replace the
 * blocking wait.
 */
#include "wflash.h"

#include "core/echelle.h"
#include "core/etat.h"
#include "exercises/cadre/pause.h"
#include "exercises/reading/controles.h"
#include "platform/bouton_plat.h"
#include "teacher_dialogs/robot.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>

namespace lecture {

namespace {

// Empty unless remplacer_attente_flash sets it; while it is empty, the real blocking pause runs.
std::function<void(double)> g_attente;

// Height of the bottom strip (Picture1), in twips.
constexpr double hauteur_bande = 660;

// The word, painted first, stays on the screen for its whole time: no event
// of any window is handled meanwhile.
void attendre(QWidget *mot, double secondes)
{
    if (g_attente)
        g_attente(secondes);
    else
        cadre::pause_bloquante(mot, secondes);
}

QPixmap image(const QString &chemin, QWidget *boite)
{
    // The picture is scaled to its box, keeping its proportions.
    return QPixmap(chemin).scaled(boite->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

// A proposal: white, framed in black whatever the colour of its text.
class Proposition : public cadre::ImageCliquable
{
public:
    using cadre::ImageCliquable::ImageCliquable;

protected:
    void paintEvent(QPaintEvent *e) override
    {
        cadre::ImageCliquable::paintEvent(e);
        QPainter p(this);
        p.setPen(Qt::black);
        // The frame is drawn over the base painting; the -1 keeps the right and bottom edges
        // inside the widget.
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
};

} // namespace

void remplacer_attente_flash(std::function<void(double)> attente) { g_attente = std::move(attente); }

Wflash::Wflash(QWidget *parent) : cadre::FenetreExercice(4, hauteur_bande, parent)
{
    core::Etat &e = core::etat();
    setObjectName(QStringLiteral("Wflash"));
    colorer(fond_phrases);
    zone = new QWidget(this);
    remplir_milieu(zone);

    for (int i = 0; i < MotsEclairs::nombre_propositions; ++i) {
        auto *l = new Proposition(zone);
        l->setAlignment(Qt::AlignCenter);
        l->setTextFormat(Qt::PlainText);
        cadre::peindre(l, Qt::white);
        // Each proposal passes its own index to cliquer_proposition.
        connect(l, &cadre::ImageCliquable::clic, this, [this, i] { cliquer_proposition(i); });
        Etiquette1 << l;
    }
    Label1 = new QLabel(zone);
    Label1->setFrameShape(QFrame::Box);
    cadre::peindre(Label1, Qt::white);
    flash = new cadre::ImageCliquable(QStringLiteral("********"), zone);
    flash->setAlignment(Qt::AlignCenter);
    flash->setTextFormat(Qt::PlainText);
    connect(flash, &cadre::ImageCliquable::clic, this, [this] { flasher_mot(false); });
    Image1 = new QLabel(zone);
    Image2 = new QLabel(zone);
    Image3 = new QLabel(zone);
    Image4 = new QLabel(zone);

    Option1 = new QRadioButton(Picture1);
    Image5 = new cadre::ImageCliquable(Picture1);
    Option2 = new QRadioButton(Picture1);
    Image6 = new cadre::ImageCliquable(Picture1);
    for (QRadioButton *o : {Option1, Option2})
        cadre::peindre(o, fond_phrases);
    texte1 = cadre::legende_bande(Picture1, e.txt_reponse_s_exacte_s);
    flashscore = compteur(Picture1, Qt::white, Qt::black, true);
    etiquette3 = cadre::legende_bande(Picture1, e.txt_nombre_d_essais);
    nessais = compteur(Picture1, Qt::white, Qt::black, true);
    Finflash = new QPushButton(e.txt_fin, Picture1);
    plateforme::colorer_bouton(Finflash, QColor(154, 216, 43));
    apercevoir_touches(Finflash);
    apercevoir_touches(Option1);
    apercevoir_touches(Option2);

    core::MiseEnEchelle m;
    const int hauts[5] = {600, 1440, 2280, 3120, 3960};
    // The first five go in the left column and the rest in the right, reusing the rows: proposal 7
    // goes at x 5400, y 2280.
    for (int i = 0; i < 10; ++i)
        m.ajouter(Etiquette1[i], i < 5 ? 960 : 5400, hauts[i % 5], 2775, 495, 12);
    m.ajouter(Label1, 3000, 5280, 3135, 615, 0);
    m.ajouter(flash, 3120, 5400, 2895, 420, 12.75);
    m.ajouter(Image1, 6480, 5400, 1200, 555, 0);
    m.ajouter(Image2, 6960, 4920, 795, 1170, 0);
    m.ajouter(Image3, 8160, 4800, 1050, 975, 0);
    // Image3 and Image4 share one box; cliquer_proposition shows one or the other.
    m.ajouter(Image4, 8160, 4800, 1050, 975, 0);
    m.ajouter(Option1, 450, 120, 255, 255, 8.25);
    m.ajouter(Image5, 810, -15, 750, 795, 0);
    m.ajouter(Option2, 1530, 105, 255, 255, 8.25);
    m.ajouter(Image6, 1920, 15, 750, 495, 0);
    m.ajouter(texte1, 3000, 0, 2355, 255, 8.25);
    m.ajouter(flashscore, 5415, 15, 330, 255, 9);
    m.ajouter(etiquette3, 3000, 270, 2355, 255, 8.25);
    m.ajouter(nessais, 5415, 270, 330, 270, 9);
    m.ajouter(Finflash, 8475, 45, 1100, 375, 9.75);
    m.appliquer(this, 9630, 7590, facteur(), core::TraitementPolice::police_interface);
    cadre::mettre_en_gras({flashscore, nessais});
    // The strip shows only what lies within it: the runner's box reaches
    // from just above its top to well below its bottom, which is the bottom
    // of the screen, and the picture drawn to the whole box lost its feet.
    // The strip's pictures keep to the part of their box that shows, and
    // are drawn whole within it.
    const int bande = core::px(hauteur_bande, facteur());
    for (QLabel *l : {static_cast<QLabel *>(Image5), static_cast<QLabel *>(Image6)}) {
        QRect g = l->geometry();
        g.setTop(qMax(g.top(), 0));
        // For example, Image5 placed at y -15 twips gets its top moved to 0 and its bottom to the
        // strip's last pixel row.
        g.setBottom(qMin(g.bottom(), bande - 1));
        l->setGeometry(g);
    }
    Image1->setPixmap(image(QStringLiteral(":/lecture/main_gauche.png"), Image1));
    Image2->setPixmap(image(QStringLiteral(":/lecture/main_haut.png"), Image2));
    Image3->setPixmap(dessin_robot(false, false, facteur()));
    Image4->setPixmap(dessin_robot(true, false, facteur()));
    Image5->setPixmap(image(QStringLiteral(":/lecture/enfant_court.png"), Image5));
    Image6->setPixmap(image(QStringLiteral(":/lecture/tortue.png"), Image6));
    for (QWidget *w : {static_cast<QWidget *>(Image5), static_cast<QWidget *>(Image6),
                       static_cast<QWidget *>(flash)})
        w->setCursor(Qt::PointingHandCursor);

    Option1->setChecked(true);
    m_regles.charger();
    for (int i = 0; i < Etiquette1.size(); ++i)
        Etiquette1[i]->setText(m_regles.propositions().value(i));
    // The raised-hand picture, Image2, replaces Image1 while a word is being flashed.
    Image1->show();
    Image2->hide();
    Image3->hide();
    Image4->hide();

    connect(Option1, &QRadioButton::clicked, this, [this] { choisir_option(true); });
    connect(Option2, &QRadioButton::clicked, this, [this] { choisir_option(false); });
    connect(Image5, &cadre::ImageCliquable::clic, this, [this] { choisir_option(true); });
    connect(Image6, &cadre::ImageCliquable::clic, this, [this] { choisir_option(false); });
    connect(Finflash, &QPushButton::clicked, this, &Wflash::terminer_run);
}

void Wflash::flasher_mot(bool barre_espace)
{
    // Once every word is found the hands stay out of play.
    if (barre_espace && !m_regles.tout_trouve()) {
        Image2->show();
        Image1->hide();
    }
    const int i = m_regles.tirer_mot();
    // When the rules draw no word, nothing flashes, although the hands may already have switched.
    if (i < 0)
        return;
    QPalette p = flash->palette();
    // The word is always written in palette colour 0.
    p.setColor(QPalette::WindowText, cadre::couleur_palette(0));
    flash->setPalette(p);
    flash->setText(m_regles.propositions().value(i));
    attendre(flash, m_regles.duree_flash());
    flash->setText(QStringLiteral("*****************"));
    // repaint paints at once: the stars must be on screen right after the blocking wait, not on a
    // later pass of the event loop.
    flash->repaint();
    Image2->show();
    Image1->hide();
}

void Wflash::cliquer_proposition(int i)
{
    const MotsEclairs::Reponse r = m_regles.cliquer(i);
    // An ignored click changes neither the counts nor the pictures.
    if (r == MotsEclairs::Reponse::ignoree)
        return;
    nessais->setText(QString::number(m_regles.nombre_essais()));
    const bool juste = r == MotsEclairs::Reponse::juste;
    // The proposal's text takes palette colour 2 for a right answer and 4 for a wrong one.
    cadre::peindre(Etiquette1[i], Qt::white, cadre::couleur_palette(juste ? 2 : 4));
    Image4->setVisible(juste);
    Image3->setVisible(!juste);
    Image1->show();
    Image2->hide();
    flashscore->setText(QString::number(m_regles.nombre_justes()));
    // When every word is found, the flash row and the hands disappear and the proposals stop
    // taking clicks.
    if (m_regles.tout_trouve()) {
        flash->hide();
        Image1->hide();
        Image2->hide();
        for (QLabel *l : std::as_const(Etiquette1))
            l->setEnabled(false);
    }
}

void Wflash::choisir_option(bool rapide)
{
    (rapide ? Option1 : Option2)->setChecked(true);
    if (rapide)
        m_regles.option_rapide();
    else
        m_regles.option_lente();
}

void Wflash::terminer_run() { terminer(m_regles.regle_fin()); }

bool Wflash::touche(QObject *, QKeyEvent *e)
{
    // Auto-repeat is ignored, so holding the space key flashes only once; every key is consumed.
    if (e->key() == Qt::Key_Space && !e->isAutoRepeat())
        flasher_mot(true);
    return true;
}

void ouvrir_wflash() { cadre::montrer_exercice(new Wflash); }

} // namespace lecture
