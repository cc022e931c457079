/*
 * Builds a panel of clickable accent keys whose captions and places depend on the edition language
 * and the exercise window. Each key is a label kept in clavier by index. Its design place, in
 * twips, is stored in m_places and turned into pixels with the scale factor read at construction.
 * The constructor makes keys 0 and 1; a layout method then recaptions them and adds the rest
 * through creer. A left-button release on a key emits touche with its index and caption.
 */
#include "clavier_accents.h"

#include "core/echelle.h"
#include "core/etat.h"
#include "platform/arrondi.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>

namespace saisie {

SSPanel1::SSPanel1(FenetreClavier fenetre, QWidget *parent) : QFrame(parent), m_fenetre(fenetre)
{
    // The factor is read only here, so every later placing uses the scale in force when the panel
    // was built.
    m_f = core::etat().facteur_echelle;
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Raised);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    double g0 = 0, g1 = 300, haut = 15;
    switch (fenetre) {
    case FenetreClavier::recons:
        g0 = 130, g1 = 430, haut = 15;
        break;
    case FenetreClavier::closure:
        g0 = 0, g1 = 300, haut = 15;
        break;
    case FenetreClavier::outils:
        g0 = 0, g1 = 300, haut = 0, m_hauteur = 330;
        break;
    }
    // Keys 0 and 1 exist from the start, captioned "a" and "b" until the
    // keyboard's letters are given.
    creer(0, g0, haut, QStringLiteral("a"));
    creer(1, g1, haut, QStringLiteral("b"));
}

QLabel *SSPanel1::creer(int i, double gauche, double haut, const QString &caractere)
{
    // An index already in use keeps its label and only changes caption and place, so a layout can
    // recaption keys 0 and 1 without making duplicates.
    QLabel *l = clavier.value(i);
    if (!l) {
        l = new QLabel(this);
        l->setAlignment(Qt::AlignCenter);
        l->setFrameShape(QFrame::Box);
        l->setAutoFillBackground(true);
        QPalette pal = l->palette();
        pal.setColor(QPalette::Window, QColor(255, 255, 192));
        l->setPalette(pal);
        QFont f = l->font();
        f.setPointSizeF(9.75 * m_f);
        if (!core::etat().police_ecran.isEmpty())
            f.setFamily(core::etat().police_ecran);
        l->setFont(f);
        l->setCursor(Qt::PointingHandCursor);
        l->installEventFilter(this);
        clavier.insert(i, l);
        // Keys created later start hidden; keys 0 and 1 are shown.
        l->setVisible(i < 2);
    }
    l->setText(caractere);
    m_places.insert(i, QPointF(gauche, haut));
    placer(i);
    return l;
}

void SSPanel1::placer(int i)
{
    const QPointF p = m_places.value(i);
    // Both place and size are scaled by m_f through core::px; every key is m_largeur by m_hauteur
    // twips, 300 by 330 in the tools window.
    clavier[i]->setGeometry(core::px(p.x(), m_f), core::px(p.y(), m_f), core::px(m_largeur, m_f),
                            core::px(m_hauteur, m_f));
}

double SSPanel1::gauche_conception(int i) const { return m_places.contains(i) ? m_places[i].x() : -1; }
double SSPanel1::haut_conception(int i) const { return m_places.contains(i) ? m_places[i].y() : -1; }

void SSPanel1::clavier_fr()
{
    // œ closes the row: sœur, cœur and œuf are words of every class text,
    // and few keyboards have the ligature.
    static const QString lettres = QStringLiteral("âêëîïôöûœ");
    const double base = m_fenetre == FenetreClavier::recons ? 130 : 0;
    // The row follows key 0's height, so the new keys line up with the first two.
    const double haut = m_places.value(0).y();
    for (int i = 0; i < lettres.size(); ++i) {
        // Nine keys, 300 twips apart: in the recons window key 8 (œ) sits at 130 + 8 × 300 = 2530.
        creer(i, base + 300 * i, haut, lettres.mid(i, 1))->show();
    }
}

void SSPanel1::table(const QString &caracteres, double depart, bool retour)
{
    const double haut0 = m_places.value(0).y();
    creer(0, m_places.value(0).x(), haut0, caracteres.mid(0, 1));
    creer(1, m_places.value(1).x(), haut0, caracteres.mid(1, 1));
    double gauche = depart;
    // Key k shows character k-1, so the third character goes to key 3 and index 2 stays unused;
    // each key sits 300 twips right of the previous one, starting at depart.
    for (int k = 3; k <= caracteres.size(); ++k) {
        double haut = haut0;
        if (retour) {
            // Rows of 15 and 315 twips (times the factor, rounded): the
            // positions are kept at factor 1 here and scaled on placing.
            haut = k <= 10 ? 15 : 315;
            // With wrapping, keys 3 to 10 fill the first row and key 11 starts a second row at the
            // left edge: for the 18 Spanish letters from 600, key 10 lands at 2700, key 11 at (0,
            // 315) and key 18 at 2100.
            if (k == 11)
                gauche = 0;
        }
        creer(k, gauche, haut, caracteres.mid(k - 1, 1))->show();
        gauche += 300;
    }
}

void SSPanel1::clavier_ger() { table(QStringLiteral("ßäëüöæÄËÖÜ"), 730, false); }

void SSPanel1::clavier_es()
{
    // Only the recons window keeps a single row.
    const bool retour = m_fenetre != FenetreClavier::recons;
    table(QStringLiteral("áéíóúñáéíóúñÁÉÍÓÚÑ"), retour ? 600 : 730, retour);
}

void SSPanel1::clavier_it()
{
    // The function-words window wraps like the cloze window, so that no key
    // falls outside its panel.
    const bool retour = m_fenetre != FenetreClavier::recons;
    table(QStringLiteral("àèéìòóùÀÈÉÌÒÓÙ"), retour ? 600 : 730, retour);
}

void SSPanel1::clavier_oc() { table(QStringLiteral("àáéèíóòú"), 730, false); }

void SSPanel1::disposer(const QString &langue)
{
    // Any other language, English included, leaves keys 0 and 1 captioned a and b.
    if (langue == QStringLiteral("Français"))
        clavier_fr();
    else if (langue == QStringLiteral("Deutsch"))
        clavier_ger();
    else if (langue == QStringLiteral("Española"))
        clavier_es();
    else if (langue == QStringLiteral("Italiano"))
        clavier_it();
    else if (langue == QStringLiteral("Occitan"))
        clavier_oc();
}

bool SSPanel1::eventFilter(QObject *o, QEvent *e)
{
    if (e->type() == QEvent::MouseButtonRelease) {
        auto *me = static_cast<QMouseEvent *>(e);
        for (auto it = clavier.cbegin(); it != clavier.cend(); ++it) {
            if (it.value() == o && me->button() == Qt::LeftButton
                && it.value()->rect().contains(me->position().toPoint())) {
                emit touche(it.key(), it.value()->text());
                return true;
            }
        }
    }
    return QFrame::eventFilter(o, e);
}

} // namespace saisie
