/*
 * Builds a modal box with a title, an optional warning icon, a plain-text message that wraps, and
 * a centred row of OK, OK/Annuler or Oui/Non buttons. Every button and the Escape shortcut go
 * through repondre, which stores 1 or 0 in m_reponse and closes the box. All controls sit in one
 * child widget, and the size of that widget fixes the size of the window.
 */
#include "boite_message.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QStyle>
#include <QVBoxLayout>

namespace dialogues_prof {

BoiteMessage::BoiteMessage(const QString &titre, const QString &message, bool exclamation, Boutons boutons,
                           QWidget *parent)
    : core::PetitDialogue(core::PetitDialogue::Cadre::titre, parent)
{
    // The program's font and palette whatever window opens it.
    setFont(QApplication::font());
    setPalette(QApplication::palette());
    setAutoFillBackground(true);
    setModal(true);
    setWindowTitle(titre);

    // The controls in one area: the caption bar goes above it when shown.
    auto *contenu = new QWidget(this);
    auto *colonne = new QVBoxLayout(contenu);
    colonne->setContentsMargins(14, 14, 14, 12);
    colonne->setSpacing(14);
    auto *ligne = new QHBoxLayout;
    ligne->setSpacing(14);
    if (exclamation) {
        icone = new QLabel(contenu);
        const int cote = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
        icone->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning, nullptr, this).pixmap(cote, cote));
        icone->setAlignment(Qt::AlignTop);
        ligne->addWidget(icone, 0, Qt::AlignTop);
    }
    texte = new QLabel(contenu);
    texte->setTextFormat(Qt::PlainText);
    texte->setText(message);
    texte->setWordWrap(true);
    texte->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // A long text wraps at about a third of the screen, as the system's
    // boxes do; a short one keeps its own width.
    const QScreen *ecran = parent ? parent->screen() : QGuiApplication::primaryScreen();
    // The wrap limit is a third of the screen's available width, but never below 300 px; with no
    // screen it is 420. For example, a screen 1920 px wide gives 640.
    const int largeur_max = qMax(300, ecran ? ecran->availableGeometry().width() / 3 : 420);
    // Measures the message wrapped inside that limit. The label takes the measured width plus 2,
    // but at least 160, so a one-word text still gets 160 px and a long text stops near the limit.
    const int largeur = texte->fontMetrics()
                            .boundingRect(QRect(0, 0, largeur_max, 100000), Qt::TextWordWrap, message)
                            .width();
    texte->setFixedWidth(qMax(largeur + 2, 160));
    ligne->addWidget(texte, 1);
    colonne->addLayout(ligne);

    auto *rangee = new QHBoxLayout;
    rangee->addStretch();
    auto bouton = [&](const QString &legende) {
        auto *b = new QPushButton(legende, contenu);
        b->setMinimumWidth(88);
        rangee->addWidget(b);
        return b;
    };
    QPushButton *defaut = nullptr;
    // ok and ok_annuler make OK the default button. Any other value gives Oui/Non, with Non as the
    // default.
    if (boutons == Boutons::ok || boutons == Boutons::ok_annuler) {
        ok = bouton(QStringLiteral("OK"));
        defaut = ok;
        connect(ok, &QPushButton::clicked, this, [this] { repondre(1); });
        if (boutons == Boutons::ok_annuler) {
            annuler = bouton(QStringLiteral("Annuler"));
            connect(annuler, &QPushButton::clicked, this, [this] { repondre(0); });
        }
    } else {
        oui = bouton(QStringLiteral("Oui"));
        non = bouton(QStringLiteral("Non"));
        defaut = non;
        connect(oui, &QPushButton::clicked, this, [this] { repondre(1); });
        connect(non, &QPushButton::clicked, this, [this] { repondre(0); });
    }
    rangee->addStretch();
    colonne->addLayout(rangee);
    // Each branch above sets defaut, so it is never null here.
    defaut->setDefault(true);
    defaut->setFocus();
    // Escape answers as the box's safe button: OK alone, Non or Annuler.
    auto *echap = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    // Escape answers 1 only when OK is the lone button. With two buttons it answers 0, the same as
    // Annuler or Non.
    connect(echap, &QShortcut::activated, this, [this, boutons] { repondre(boutons == Boutons::ok ? 1 : 0); });

    contenu->adjustSize();
    // The content is placed at the window's origin at its preferred size, and the window is then
    // fixed to exactly that size.
    contenu->setGeometry(QRect(QPoint(0, 0), contenu->sizeHint()));
    setFixedSize(contenu->size());
}

void BoiteMessage::repondre(int reponse)
{
    m_reponse = reponse;
    // An answer of 1 closes the box as Accepted; any other answer closes it as Rejected.
    fermer(reponse == 1 ? QDialog::Accepted : QDialog::Rejected);
}

} // namespace dialogues_prof
