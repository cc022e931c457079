/*
 * Builds the word help window and draws its pointing hand; hovering a word label turns it yellow,
 * a click released inside it writes its trimmed text to the program-wide transfert and accepts,
 * and OK writes an empty string and accepts. The constructor scales every control from twips by
 * facteur_echelle and hides all ten word labels, the smiling robot and the downward hand, so
 * whoever opens it fills labels with definir_mot and shows the ones it uses.
 */
#include "aide_exo.h"
#include "dialogues_fenetres.h"

#include "core/echelle.h"
#include "core/etat.h"
#include "platform/bouton_plat.h"
#include "platform/etiquette_coupee.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QRadialGradient>

namespace {

// At least 1 x 1 pixel, so a tiny size or factor still gives a drawable pixmap.
QPixmap toile(double largeur_twips, double hauteur_twips, double f)
{
    QPixmap pm(qMax(1, core::px(largeur_twips, f)), qMax(1, core::px(hauteur_twips, f)));
    pm.fill(Qt::transparent);
    return pm;
}

} // namespace

QPixmap dessin_main(bool vers_le_bas, double f)
{
    // Drawn pointing left on an 80 x 37 grid, turned for the downward hand.
    QPixmap pm = vers_le_bas ? toile(555, 1200, f) : toile(1200, 555, f);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // Here the canvas is 555 wide and 1200 high; after the translate and rotate, local x runs up
    // from the bottom edge and local y runs right, so the 80-unit length is scaled to the height
    // and the 37-unit breadth to the width.
    if (vers_le_bas) {
        // A quarter turn counter-clockwise: the finger that pointed left now
        // points down, the cuff stands at the top.
        p.translate(0, pm.height());
        p.rotate(-90);
        p.scale(pm.height() / 80.0, pm.width() / 37.0);
    } else {
        p.scale(pm.width() / 80.0, pm.height() / 37.0);
    }
    p.setPen(QPen(QColor(120, 70, 30), 1.5));
    p.setBrush(QColor(250, 205, 160));
    p.drawRoundedRect(QRectF(4, 6, 44, 9), 4.5, 4.5);     // index finger
    p.drawRoundedRect(QRectF(36, 5, 30, 28), 9, 9);       // palm and fist
    for (int i = 0; i < 3; ++i)
        p.drawRoundedRect(QRectF(30, 15 + 6 * i, 14, 7), 3.5, 3.5); // folded fingers
    p.setBrush(QColor(40, 90, 200));
    p.drawRect(QRectF(66, 3, 12, 32));                     // cuff
    return pm;
}

aide_exo::aide_exo(QWidget *parent) : plateforme::PetitDialogue(plateforme::PetitDialogue::Cadre::titre, parent)
{
    core::Etat &e = core::etat();
    m_f = e.facteur_echelle;
    setWindowTitle(e.txt_aide);

    core::MiseEnEchelle echelle;
    Etiquette1 = new plateforme::EtiquetteCoupee(this); // wraps with its punctuation kept with its word
    Etiquette1->setObjectName(QStringLiteral("Etiquette1"));
    Etiquette1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    echelle.ajouter(Etiquette1, 2145, 30, 2700, 240, 9.75);

    // Labels 405 twips apart from 45: label 9 spans 3690 to 4020. The event filter and mouse
    // tracking let eventFilter see Enter, moves without a button held, and releases.
    for (int i = 0; i < 10; ++i) {
        auto *l = new QLabel(QStringLiteral("        "), this);
        l->setObjectName(QStringLiteral("Etiquette2_%1").arg(i));
        l->setFrameShape(QFrame::Box);
        l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        l->setAutoFillBackground(true);
        l->setCursor(Qt::PointingHandCursor);
        l->setMouseTracking(true);
        l->installEventFilter(this);
        echelle.ajouter(l, 75, 45 + 405 * i, 540, 330, 12);
        Etiquette2[i] = l;
    }
    Command1 = new QPushButton(QStringLiteral("OK"), this);
    echelle.ajouter(Command1, 3600, 2385, 1080, 675, 8.25);

    Dessin1 = new QLabel(this);
    dessin2 = new QLabel(this);
    handbis = new QLabel(this);
    hand = new QLabel(this);
    echelle.ajouter(Dessin1, 3600, 1320, 1050, 975, 0);
    echelle.ajouter(dessin2, 3600, 1320, 1050, 975, 0);
    echelle.ajouter(handbis, 2160, 2280, 1200, 555, 0);
    echelle.ajouter(hand, 2880, 2400, 555, 1200, 0);

    echelle.appliquer(this, 5010, 4920, m_f, core::TraitementPolice::police_interface);
    setFixedSize(size());

    Dessin1->setPixmap(dessin_robot(true, true, m_f));
    dessin2->setPixmap(dessin_robot(false, true, m_f));
    handbis->setPixmap(dessin_main(false, m_f));
    hand->setPixmap(dessin_main(true, m_f));

    // Colours: the heading dark blue, the words green on white.
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(217, 239, 34));
    setPalette(pal);
    setAutoFillBackground(true);
    Etiquette1->setStyleSheet(QStringLiteral("color: rgb(0,0,128); background: transparent;"));
    for (QLabel *l : Etiquette2) {
        QPalette lp = l->palette();
        lp.setColor(QPalette::Window, Qt::white);
        lp.setColor(QPalette::WindowText, QColor(0, 128, 0));
        l->setPalette(lp);
        l->hide();
    }
    plateforme::colorer_bouton(Command1, QColor(154, 216, 43));

    Dessin1->hide();
    dessin2->show();
    handbis->show();
    hand->hide();
    definir_titre(e.txt_non_ce_n_est_pas);
    move(core::px(1770, m_f), core::px(2310, m_f));

    connect(Command1, &QPushButton::clicked, this, &aide_exo::ok);
}

void aide_exo::definir_mot(int i, const QString &legende)
{
    if (i < 0 || i >= 10)
        return;
    QLabel *l = Etiquette2[i];
    l->setText(legende);
    // Never narrower than the 540-twip design width, wider for a longer caption; height and
    // position are kept.
    const int largeur = qMax(core::px(540, m_f), l->sizeHint().width());
    l->resize(largeur, l->height());
}

void aide_exo::definir_titre(const QString &texte)
{
    Etiquette1->setText(texte);
    ajuster_titre();
}

void aide_exo::placer_titre(double gauche, double largeur, double points)
{
    // A negative left or width, or points at or below zero, keeps that setting, so one can change
    // alone; points are multiplied by m_f.
    if (gauche >= 0)
        m_titre_gauche = gauche;
    if (largeur >= 0)
        m_titre_largeur = largeur;
    if (points > 0) {
        QFont f = Etiquette1->font();
        f.setPointSizeF(points * m_f);
        Etiquette1->setFont(f);
    }
    ajuster_titre();
}

void aide_exo::ajuster_titre()
{
    // The heading keeps its width and grows downwards to fit its text.
    const int largeur = core::px(m_titre_largeur, m_f);
    // Top stays at 30 twips; the height is the text's height for this width, never under 240
    // twips.
    Etiquette1->setGeometry(core::px(m_titre_gauche, m_f), core::px(30, m_f), largeur,
                            qMax(core::px(240, m_f), Etiquette1->heightForWidth(largeur)));
}

void aide_exo::definir_haut(double twips) { move(x(), core::px(twips, m_f)); }

void aide_exo::definir_hauteur(double twips)
{
    setFixedHeight(core::px(twips, m_f));
}

void aide_exo::survoler(int i)
{
    if (i < 0 || i >= 10)
        return;
    auto peindre = [](QLabel *l, const QColor &c) {
        QPalette lp = l->palette();
        lp.setColor(QPalette::Window, c);
        l->setPalette(lp);
    };
    // m_survole starts at 0, so the first hover whitens label 0 before painting the new one
    // yellow.
    peindre(Etiquette2[m_survole], Qt::white);
    peindre(Etiquette2[i], QColor(255, 255, 0));
    m_survole = i;
}

void aide_exo::choisir(int i)
{
    if (i < 0 || i >= 10)
        return;
    // Blanks are trimmed, so an unfilled label's eight-space placeholder gives an empty word.
    core::etat().transfert = Etiquette2[i]->text().trimmed();
    accept();
}

void aide_exo::ok()
{
    core::etat().transfert = QString();
    accept();
}

bool aide_exo::eventFilter(QObject *o, QEvent *e)
{
    for (int i = 0; i < 10; ++i) {
        if (o != Etiquette2[i])
            continue;
        if (e->type() == QEvent::Enter || e->type() == QEvent::MouseMove) {
            // Enter always repaints; a move repaints only when the hovered index changes.
            if (m_survole != i || e->type() == QEvent::Enter)
                survoler(i);
        } else if (e->type() == QEvent::MouseButtonRelease) {
            auto *me = static_cast<QMouseEvent *>(e);
            // Only a release inside the label chooses, so pressing a word and sliding off cancels;
            // the event is consumed only then.
            if (Etiquette2[i]->rect().contains(me->position().toPoint())) {
                choisir(i);
                return true;
            }
        }
        break;
    }
    return QDialog::eventFilter(o, e);
}

void aide_exo::paintEvent(QPaintEvent *e)
{
    QDialog::paintEvent(e);
    // A yellow speckled glow from the top-left corner of the controls' area.
    QPainter p(this);
    // The glow's origin is moved down by haut_client().
    p.translate(0, haut_client());
    // Radius 246 x 15 = 3690 twips; the fill is 201 x 15 = 3015 twips wide and r high, nearly
    // opaque pale yellow at the corner fading to transparent at r.
    const double r = core::px(246 * 15, m_f);
    QRadialGradient g(QPointF(0, 0), r);
    g.setColorAt(0, QColor(255, 250, 120, 230));
    g.setColorAt(1, QColor(217, 239, 34, 0));
    p.fillRect(QRectF(0, 0, core::px(201 * 15, m_f), r), g);
    p.setPen(QColor(255, 255, 200));
    // Sixty fixed specks, identical on every paint: i = 2 gives (74, 106) when both are under
    // their moduli; only specks with x + y < r are drawn.
    for (int i = 0; i < 60; ++i) {
        const int x = (i * 37) % core::px(201 * 15, m_f);
        const int y = (i * 53) % int(r);
        if (x + y < r)
            p.drawPoint(x, y);
    }
}
