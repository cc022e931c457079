#include "petit_dialogue.h"

#include "sans_fermeture.h"
#include "sans_reduction.h"

#include <QApplication>
#include <QCursor>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QWindow>
#include <QScreen>

#include <cmath>

namespace plateforme {

namespace {
// Every frame is drawn by the window itself (see Bordure and BarreTitre): a
// window manager draws no border without a title bar, would add buttons of
// its own to a title bar it drew, and a session without one draws nothing.
constexpr Qt::WindowFlags DRAPEAUX = Qt::Dialog | Qt::FramelessWindowHint;

// The fixed single border of a window without title bar: a line round the
// window, drawn over its controls by a child that lets the mouse through,
// whatever the window paints itself.
class Bordure : public QWidget
{
public:
    explicit Bordure(QWidget *fenetre) : QWidget(fenetre)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        setFocusPolicy(Qt::NoFocus);
        fenetre->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (o == parent() && (e->type() == QEvent::Resize || e->type() == QEvent::Show
                              || e->type() == QEvent::ChildAdded)) {
            setGeometry(parentWidget()->rect());
            raise();
        }
        return false;
    }
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setPen(QColor(64, 64, 64));
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
};

} // namespace

// The caption bar of a window with a caption: a dark to light blue band
// with the window's title in white bold letters, and no button. Dragging it
// moves the window.
class BarreTitre : public QWidget
{
public:
    explicit BarreTitre(QWidget *fenetre) : QWidget(fenetre)
    {
        setFocusPolicy(Qt::NoFocus);
        QFont f = QApplication::font();
        f.setBold(true);
        setFont(f);
        setFixedHeight(qMax(18, QFontMetrics(f).height() + 4));
        connect(fenetre, &QWidget::windowTitleChanged, this, [this] { update(); });
    }

    // The title as drawn, in the bar's width.
    QString texte() const
    {
        return fontMetrics().elidedText(window()->windowTitle(), Qt::ElideRight, zone_texte().width());
    }
    // The bar's width that holds the whole title.
    int largeur_entiere() const
    {
        // The title's exact advance, rounded up: its advance rounded to the
        // nearest pixel may fall short of it by a fraction, which the eliding
        // counts as too narrow.
        const qreal titre = QFontMetricsF(font()).horizontalAdvance(window()->windowTitle());
        return static_cast<int>(std::ceil(titre)) + 2 * marge;
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        QLinearGradient degrade(0, 0, width(), 0);
        degrade.setColorAt(0, QColor(0, 0, 128));
        degrade.setColorAt(1, QColor(16, 132, 208));
        p.fillRect(rect(), degrade);
        p.setPen(Qt::white);
        p.drawText(zone_texte(), Qt::AlignLeft | Qt::AlignVCenter, texte());
    }
    void mousePressEvent(QMouseEvent *e) override
    {
        if (e->button() != Qt::LeftButton)
            return QWidget::mousePressEvent(e);
        m_prise = e->globalPosition().toPoint() - window()->pos();
        m_glisse = true;
    }
    void mouseMoveEvent(QMouseEvent *e) override
    {
        if (!m_glisse || !(e->buttons() & Qt::LeftButton))
            return QWidget::mouseMoveEvent(e);
        // Moved by the user as by a window manager's bar: the window's own
        // placement (the one that keeps it from being centred) is unchanged.
        QWidget *f = window();
        const bool place = f->testAttribute(Qt::WA_Moved);
        f->move(e->globalPosition().toPoint() - m_prise);
        f->setAttribute(Qt::WA_Moved, place);
    }
    void mouseReleaseEvent(QMouseEvent *e) override
    {
        if (e->button() == Qt::LeftButton)
            m_glisse = false;
        QWidget::mouseReleaseEvent(e);
    }

private:
    static constexpr int marge = 4; // between the bar's ends and the title
    QRect zone_texte() const { return rect().adjusted(marge, 0, -marge, 0); }

    QPoint m_prise;
    bool m_glisse = false;
};

namespace {

// The program's windows that were active, the latest last.
QList<QPointer<QWidget>> &fenetres_actives()
{
    static QList<QPointer<QWidget>> fenetres;
    return fenetres;
}

void suivre_fenetres_actives()
{
    static bool suivi = false;
    if (suivi || !qApp)
        return;
    suivi = true;
    QObject::connect(qApp, &QGuiApplication::focusWindowChanged, qApp, [](QWindow *active) {
        if (!active)
            return;
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (w->windowHandle() != active || w->windowType() == Qt::Popup || w->windowType() == Qt::ToolTip)
                continue;
            QList<QPointer<QWidget>> &l = fenetres_actives();
            l.removeAll(QPointer<QWidget>(w));
            l.removeAll(QPointer<QWidget>());
            l.append(w);
            if (l.size() > 16)
                l.removeFirst();
        }
    });
}

} // namespace

QWidget *fenetre_ouvrante()
{
    suivre_fenetres_actives();
    // A modal window takes every command while it is open.
    if (QWidget *m = QApplication::activeModalWidget())
        return m;
    if (QWidget *a = QApplication::activeWindow())
        return a;
    // Between the closing of one window and the opening of the next, the
    // window manager may not have made the window under them active again.
    const QList<QPointer<QWidget>> &l = fenetres_actives();
    for (auto i = l.crbegin(); i != l.crend(); ++i)
        if (*i && (*i)->isVisible())
            return *i;
    // Without a window manager no window is active until the server has
    // given one the keyboard, which it does after the click that ran the
    // command; clicks and keys go to the window under the mouse.
    if (QWidget *w = QApplication::topLevelAt(QCursor::pos());
        w && w->windowType() != Qt::Popup && w->windowType() != Qt::ToolTip)
        return w;
    return nullptr;
}

PetitDialogue::PetitDialogue(Cadre cadre, QWidget *parent)
    : QDialog(parent, DRAPEAUX), m_sans_fermeture(new SansFermeture(this))
{
    installEventFilter(m_sans_fermeture);
    if (cadre == Cadre::bord_sans_titre)
        m_bordure = new Bordure(this);
    else if (cadre == Cadre::titre)
        ajouter_barre();
    interdire_reduction(this);
    suivre_fenetres_actives();
}

PetitDialogue::~PetitDialogue() = default;

void PetitDialogue::fermer(int code)
{
    m_sans_fermeture->autoriser();
    done(code);
}

void PetitDialogue::autoriser_fermeture() { m_sans_fermeture->autoriser(); }

void PetitDialogue::montrer_titre()
{
    if (m_barre)
        return;
    const bool visible = isVisible();
    if (windowFlags() != DRAPEAUX)
        setWindowFlags(DRAPEAUX);
    ajouter_barre();
    if (visible)
        show();
}

void PetitDialogue::ajouter_barre()
{
    m_barre = new BarreTitre(this);
    m_barre->setGeometry(0, 0, width(), m_barre->height());
    if (!m_bordure)
        m_bordure = new Bordure(this);
}

int PetitDialogue::haut_client() const { return m_client ? m_client->y() : 0; }

QWidget *PetitDialogue::barre_titre() const { return m_barre; }

QString PetitDialogue::titre_affiche() const { return m_barre ? m_barre->texte() : QString(); }

int PetitDialogue::largeur_titre_entier() const { return m_barre ? m_barre->largeur_entiere() : 0; }

QImage PetitDialogue::image_client()
{
    QList<QWidget *> caches;
    if (m_barre)
        for (QWidget *w : {static_cast<QWidget *>(m_barre), m_bordure})
            if (!w->isHidden()) {
                w->hide();
                caches.append(w);
            }
    const int haut = haut_client();
    const QImage image = grab(QRect(0, haut, width(), height() - haut)).toImage();
    for (QWidget *w : caches)
        w->show();
    return image;
}

void PetitDialogue::setVisible(bool visible)
{
    if (visible && !isVisible()) {
        if (m_barre && !m_client)
            placer_sous_barre();
        // Placed before the window is mapped, so that the window manager
        // maps it where it belongs (a window placed once mapped may first
        // be put elsewhere by a window manager's own placement).
        if (!testAttribute(Qt::WA_Moved) || m_place_automatique)
            centrer_sur_ouvrant();
    }
    QDialog::setVisible(visible);
}

void PetitDialogue::centrer_sur_ouvrant()
{
    // Qt's own placement allows for a title bar and a border that it guesses
    // from other windows, which leaves a window without them off centre: the
    // window is centred here on the one that opens it (the parent, else the
    // window whose command opens it), or on the screen when there is none.
    QWidget *ouvrant = parentWidget() ? parentWidget()->window() : fenetre_ouvrante();
    if (ouvrant == this || (ouvrant && !ouvrant->isVisible()))
        ouvrant = nullptr;
    QScreen *ecran = ouvrant ? ouvrant->screen() : screen();
    QRect zone = ecran ? ecran->availableGeometry() : QRect();
    if (ouvrant) {
        // The program's windows have no frame of the window manager's; the
        // frame Qt reckons for them can be a stale guess while the window
        // manager is still framing a window it has just mapped.
        zone = ouvrant->windowFlags().testFlag(Qt::FramelessWindowHint) ? ouvrant->geometry()
                                                                         : ouvrant->frameGeometry();
    }
    if (zone.isEmpty())
        return;
    // This window has no frame either (see DRAPEAUX).
    QRect cadre(QPoint(0, 0), size());
    cadre.moveCenter(zone.center());
    if (ecran) {
        // Kept whole on the screen: centred on an opener near its edge, the
        // window would stand partly off the screen, its buttons out of reach.
        const QRect dispo = ecran->availableGeometry();
        cadre.moveLeft(qMax(dispo.left(), qMin(cadre.left(), dispo.right() + 1 - cadre.width())));
        cadre.moveTop(qMax(dispo.top(), qMin(cadre.top(), dispo.bottom() + 1 - cadre.height())));
    }
    move(cadre.topLeft());
    // A place of the program's own choosing: given again at the next showing.
    m_place_automatique = true;
}

void PetitDialogue::placer_sous_barre()
{
    // The controls are laid out from the top of the window (none of these
    // windows has a layout): at the first showing they move, as they are,
    // into an area under the bar, where later moves in design coordinates
    // still land; the window grows by the bar's height.
    const int haut = m_barre->height();
    QWidget *focus = focusWidget();
    const QObjectList enfants = children();
    m_client = new QWidget(this);
    m_client->setObjectName(QStringLiteral("zone_client"));
    // Moves over the area reach the window, as they did before.
    m_client->setMouseTracking(true);
    m_client->setGeometry(0, haut, width(), height());
    for (QObject *o : enfants) {
        auto *w = qobject_cast<QWidget *>(o);
        if (!w || w == m_barre || w == m_bordure || w->isWindow())
            continue;
        const bool cache = w->isHidden() && w->testAttribute(Qt::WA_WState_ExplicitShowHide);
        const QRect g = w->geometry();
        w->setParent(m_client);
        w->setGeometry(g);
        w->setVisible(!cache);
    }
    if (minimumSize() == maximumSize()) {
        setFixedSize(width(), height() + haut);
    } else {
        if (minimumHeight() > 0)
            setMinimumHeight(minimumHeight() + haut);
        if (maximumHeight() < QWIDGETSIZE_MAX)
            setMaximumHeight(maximumHeight() + haut);
        resize(width(), height() + haut);
    }
    if (focus)
        focus->setFocus();
}

bool PetitDialogue::event(QEvent *e)
{
    if (e->type() == QEvent::Resize && m_barre) {
        m_barre->setGeometry(0, 0, width(), m_barre->height());
        if (m_client)
            m_client->setGeometry(0, m_client->y(), width(), height() - m_client->y());
    }
    return QDialog::event(e);
}

} // namespace plateforme
