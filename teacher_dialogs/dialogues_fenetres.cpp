#include "dialogues_fenetres.h"
#include "aff_input.h"
#include "aff_msg.h"
#include "aff_saisie.h"
#include "motpasse.h"
#include "core/etat.h"
#include "platform/boite_message.h"


#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

namespace dialogues_prof {

QColor rgb(int r, int g, int b) { return QColor(r, g, b); }

QLabel *image(QWidget *parent, const QString &nom)
{
    auto *l = new QLabel(parent);
    l->setPixmap(QPixmap(QStringLiteral(":/dialogues/") + nom));
    l->setScaledContents(true);
    return l;
}

void colorer_fond(QWidget *w, const QColor &fond)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Window, fond);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

CadreDialogue::CadreDialogue(const QColor &fond, QWidget *parent)
    : plateforme::PetitDialogue(plateforme::PetitDialogue::Cadre::sans_bord, parent),
      m_facteur(core::etat().facteur_echelle)
{
    // The program's font and palette whatever window opens it: nothing of the
    // opener's font or colours passes to the window.
    setFont(QApplication::font());
    setPalette(QApplication::palette());
    setModal(true);
    colorer_fond(this, fond);
}

void CadreDialogue::definir_titre(const QString &titre)
{
    if (titre.isEmpty())
        return;
    m_titre = true;
    montrer_titre();
    setWindowTitle(titre);
}

void CadreDialogue::setVisible(bool visible)
{
    if (visible)
        disposer();
    plateforme::PetitDialogue::setVisible(visible);
}

void CadreDialogue::allonger_message(plateforme::EtiquetteCoupee *message, int bas)
{
    const QRectF c = m_echelle.conception(message);
    message->setGeometry(core::px(c.left(), m_facteur), core::px(c.top(), m_facteur), core::px(c.width(), m_facteur),
                         core::px(c.height(), m_facteur));
    message->ajuster_hauteur(message->height(), bas - message->y());
}

void CadreDialogue::keyPressEvent(QKeyEvent *e)
{
    // Enter presses the button that holds the focus, as the space bar does;
    // there is no default button, and Escape closes nothing.
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        if (auto *b = qobject_cast<QPushButton *>(focusWidget()))
            b->click();
        e->accept();
        return;
    }
    if (e->key() == Qt::Key_Escape) {
        e->accept();
        return;
    }
    QWidget::keyPressEvent(e);
}

void CadreDialogue::paintEvent(QPaintEvent *e)
{
    QDialog::paintEvent(e);
    if (m_titre)
        return;
    // The fixed single border of a window without title bar.
    QPainter p(this);
    p.setPen(QColor(64, 64, 64));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

namespace {
// The text as the windows show it: the callers break their lines with a
// line feed and a carriage return ("\n\r": the group and pupil questions),
// with CR LF (text from a file) or with a line feed alone; each of these is
// one line break, so that nothing of a break shows on the next line.
QString lignes(QString texte)
{
    texte.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    texte.replace(QStringLiteral("\n\r"), QStringLiteral("\n"));
    texte.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return texte;
}

// A question whose window went with its opener gets no answer at all
// (core::SANS_REPONSE) rather than NON, which would do what the user never
// chose; nothing typed passes from a window that went.
using plateforme::executer;

// The caller's font size for a window's label; 0 keeps the design size.
void taille_libelle(QLabel *l, double points)
{
    if (points <= 0)
        return;
    QFont f = l->font();
    f.setPointSizeF(points);
    l->setFont(f);
}
} // namespace

void DialoguesFenetres::message(const QString &texte, core::ImageMessage image, bool aligne_gauche)
{
    message_taille(texte, image, aligne_gauche, 0);
}

int DialoguesFenetres::oui_non(const QString &question, bool couleurs_sauvegarde)
{
    return oui_non_taille(question, couleurs_sauvegarde, 0);
}

QString DialoguesFenetres::saisie(const QString &invite) { return saisie_taille(invite, 0); }

void DialoguesFenetres::message_taille(const QString &texte, core::ImageMessage image, bool aligne_gauche,
                                       double points)
{
    auto *f = new aff_msg(plateforme::fenetre_ouvrante());
    f->Label1->setText(lignes(texte));
    taille_libelle(f->Label1, points);
    if (image == core::ImageMessage::danger)
        f->danger->show();
    else if (image == core::ImageMessage::robot_smile)
        f->robot_smile->show();
    if (aligne_gauche)
        f->Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    executer(f, [](aff_msg &) { return 0; });
}

int DialoguesFenetres::oui_non_taille(const QString &question, bool couleurs_sauvegarde, double points)
{
    auto *f = new aff_input(plateforme::fenetre_ouvrante());
    f->Label1->setText(lignes(question));
    taille_libelle(f->Label1, points);
    if (couleurs_sauvegarde)
        f->couleurs_sauvegarde();
    return executer(f, [](aff_input &w) { return w.reponse(); }, core::SANS_REPONSE);
}

QString DialoguesFenetres::saisie_taille(const QString &invite, double points)
{
    auto *f = new aff_saisie(plateforme::fenetre_ouvrante());
    f->Label1->setText(lignes(invite));
    taille_libelle(f->Label1, points);
    return executer(f, [](aff_saisie &w) { return w.texte_saisi(); });
}

QString DialoguesFenetres::mot_de_passe(const QString &titre)
{
    auto *f = new motpasse(plateforme::fenetre_ouvrante());
    f->definir_titre(titre);
    return executer(f, [](motpasse &w) { return w.texte_saisi(); });
}

using plateforme::BoiteMessage;

namespace {
int boite(const QString &titre, const QString &texte, bool exclamation, BoiteMessage::Boutons boutons)
{
    return plateforme::executer_boite(
        new BoiteMessage(titre, lignes(texte), exclamation, boutons, plateforme::fenetre_ouvrante()));
}
} // namespace

void DialoguesFenetres::boite_message(const QString &texte)
{
    boite(QStringLiteral("Morvane"), texte, false, BoiteMessage::Boutons::ok);
}

void DialoguesFenetres::boite_alerte(const QString &texte)
{
    boite(QString(), texte, true, BoiteMessage::Boutons::ok);
}

int DialoguesFenetres::boite_question(const QString &texte)
{
    return boite(QStringLiteral("Morvane"), texte, false, BoiteMessage::Boutons::oui_non);
}

void DialoguesFenetres::boite_liste(const QString &texte, const QStringList &liste, const QString &apres)
{
    plateforme::executer_boite(
        new BoiteMessage(QStringLiteral("Morvane"), lignes(texte), liste, lignes(apres), plateforme::fenetre_ouvrante()));
}

} // namespace dialogues_prof
