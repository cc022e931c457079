/*
 * The group instruction window builds its controls on one scale, then sends each user action
 * through executer, which runs a ConsignesGroupe command and calls rafraichir so the controls
 * follow the model. The text box keeps LF line ends while the model keeps CR LF, so vers_modele
 * and vers_widget convert on every edit and every refresh. The model is loaded from
 * dossier_utilitaire() and the group list is filled once, in the constructor. Right presses in the
 * text are refused through the event filter.
 */
#include "consignes.h"

#include "utilitaire.h"

#include <QClipboard>
#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>

namespace auteur {

namespace {
// Each LF becomes CR LF, so "a\nb" becomes "a\r\nb", the form the model and the file use.
QString vers_modele(const QString &widget)
{
    QString t = widget;
    t.replace(u'\n', QLatin1String("\r\n"));
    return t;
}
// The reverse of vers_modele: "a\r\nb" becomes "a\nb"; a lone CR is left as it is.
QString vers_widget(const QString &modele)
{
    QString t = modele;
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    return t;
}
} // namespace

Consignes::Consignes()
{
    setWindowTitle(QStringLiteral("Consigne"));
    fond_jaune();

    // The geometry handed to e takes effect together when e.appliquer is called with the utility's
    // factor, so every control scales alike.
    Echelle e;
    e.etiquette(this, QStringLiteral("liste des groupes"), 210, 105, 1800, 330, Qt::black);
    m_liste = new QListWidget(this);
    e.ajouter(m_liste, 210, 420, 2325, 480);
    e.etiquette(this, QStringLiteral("nom du fichier des consignes:"), 2580, 720, 1905, 435, Qt::black,
                Qt::AlignRight | Qt::AlignVCenter);
    m_nom = e.etiquette(this, QString(), 4590, 840, 2220, 330, Qt::black);
    m_nom->setFrameShape(QFrame::Box);
    m_texte = new QPlainTextEdit(this);
    m_texte->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // No context menu, and the viewport filter below, so a right press in the text can be caught
    // and refused in eventFilter.
    m_texte->setContextMenuPolicy(Qt::NoContextMenu);
    m_texte->viewport()->installEventFilter(this);
    e.ajouter(m_texte, 210, 1260, 6600, 4275);
    m_enregistrer = new QPushButton(QStringLiteral("Enregistrer"), this);
    e.ajouter(m_enregistrer, 7260, 720, 1335, 435);
    m_modifier = new QPushButton(QStringLiteral("Modifier"), this);
    e.ajouter(m_modifier, 7260, 1320, 1350, 435);
    m_supprimer = new QPushButton(QStringLiteral("Supprimer"), this);
    e.ajouter(m_supprimer, 7275, 1920, 1335, 435);
    // Builds a square tool button whose icon is the resource ":/utilitaire/<nom>.png", with a
    // tooltip, on the bottom row at column l.
    auto image = [&](const QString &nom, const QString &bulle, double l) {
        auto *b = new QToolButton(this);
        b->setIcon(QIcon(QStringLiteral(":/utilitaire/%1.png").arg(nom)));
        b->setToolTip(bulle);
        e.ajouter(b, l, 5760, 495, 495, 0);
        return b;
    };
    m_couper = image(QStringLiteral("couper"), QStringLiteral("couper"), 210);
    m_copier = image(QStringLiteral("copier"), QStringLiteral("copier"), 690);
    m_coller = image(QStringLiteral("coller"), QStringLiteral("coller"), 1170);
    m_message = e.etiquette(this, QString(), 1710, 5790, 5130, 435, Qt::red);
    auto *fin = new QPushButton(QStringLiteral("Fin"), this);
    e.ajouter(fin, 7320, 5850, 1365, 435);
    e.appliquer(facteur_utilitaire());
    // The buttons only have their final size after appliquer, so the icon size (three quarters of
    // it) is set afterwards.
    for (QToolButton *b : {m_couper, m_copier, m_coller})
        b->setIconSize(b->size() * 0.75);

    // choisir_groupe can refuse (unsaved text whose save did not complete, or a name that gives no
    // instruction file); m_groupe_montre then keeps the previous group, and rafraichir puts the
    // list's selection back on it.
    connect(m_liste, &QListWidget::itemClicked, this, [this](QListWidgetItem *item) {
        const QString groupe = item->text();
        executer([this, groupe] {
            if (m_modele.choisir_groupe(groupe))
                m_groupe_montre = groupe;
        });
        // Once the message box has closed, what the teacher types goes into
        // the instruction, not into the group list.
        if (m_modele.saisie_permise())
            m_texte->setFocus(Qt::OtherFocusReason);
    });
    // Every edit, including those made by setPlainText, cut and paste, stores the converted widget
    // text in the model; no refresh runs here.
    connect(m_texte, &QPlainTextEdit::textChanged, this,
            [this] { m_modele.saisir(vers_modele(m_texte->toPlainText())); });
    connect(m_enregistrer, &QPushButton::clicked, this, [this] { executer([this] { m_modele.cmd_enregistrer(); }); });
    connect(m_modifier, &QPushButton::clicked, this, [this] { executer([this] { m_modele.cmd_modifier(); }); });
    connect(m_supprimer, &QPushButton::clicked, this, [this] { executer([this] { m_modele.cmd_supprimer(); }); });
    // selectedText marks line breaks with U+2029; they become LF before the text goes to the
    // system clipboard and to the model's own buffer. Removing the selection then fires
    // textChanged, which stores the shortened text.
    connect(m_couper, &QToolButton::clicked, this, [this] {
        const QString s = m_texte->textCursor().selectedText().replace(QChar::ParagraphSeparator, u'\n');
        QGuiApplication::clipboard()->setText(s);
        m_modele.copie(s);
        m_texte->textCursor().removeSelectedText();
    });
    connect(m_copier, &QToolButton::clicked, this, [this] {
        const QString s = m_texte->textCursor().selectedText().replace(QChar::ParagraphSeparator, u'\n');
        QGuiApplication::clipboard()->setText(s);
        m_modele.copie(s);
    });
    // Pastes the model's own buffer (the last cut or copy plus one blank), not the system
    // clipboard.
    connect(m_coller, &QToolButton::clicked, this, [this] { m_texte->insertPlainText(m_modele.presse_papier()); });
    // cmd_fin is true when there is nothing to save, the text is already saved, or the offer to
    // save lets the window go.
    connect(fin, &QPushButton::clicked, this, [this] {
        if (m_modele.cmd_fin())
            emit fermer_demande();
    });

    // The list is filled only here; later refreshes only move its selection.
    m_modele.charger(dossier_utilitaire());
    for (const QString &g : m_modele.groupes())
        m_liste->addItem(g);
    rafraichir();
}

// Closing from the frame asks the same question as the Fin button.
bool Consignes::accepter_fermeture() { return m_modele.cmd_fin(); }

bool Consignes::eventFilter(QObject *o, QEvent *e)
{
    // A right press on the text's viewport shows a message and is eaten, so the box never sees it.
    if (o == m_texte->viewport() && e->type() == QEvent::MouseButtonPress
        && static_cast<QMouseEvent *>(e)->button() == Qt::RightButton) {
        message(QStringLiteral("Bouton droit interdit!"));
        return true;
    }
    return FenetreEnfant::eventFilter(o, e);
}

void Consignes::rafraichir()
{
    // The list shows the group whose instruction is shown.
    for (int i = 0; i < m_liste->count(); ++i)
        if (m_liste->item(i)->text() == m_groupe_montre)
            m_liste->setCurrentRow(i);
    // Only rewritten when the texts differ, since setPlainText resets the caret. It also fires
    // textChanged, whose handler stores the converted widget text; saisir(t) then puts the model's
    // own text back, in case the round trip changed it.
    if (vers_modele(m_texte->toPlainText()) != m_modele.texte()) {
        const QString t = m_modele.texte();
        m_texte->setPlainText(vers_widget(t));
        m_modele.saisir(t);
    }
    // Read-only until a group's instruction is open to typing (empty instruction or Modifier).
    m_texte->setReadOnly(!m_modele.saisie_permise());
    m_nom->setText(m_modele.nom_consigne());
    QPalette p = m_nom->palette();
    // Grey name when the group has no instruction yet, black otherwise.
    p.setColor(QPalette::WindowText, m_modele.consigne_absente() ? QColor(128, 128, 128) : QColor(0, 0, 0));
    m_nom->setPalette(p);
    m_message->setText(m_modele.ligne_message());
    p = m_message->palette();
    p.setColor(QPalette::WindowText, m_modele.couleur_message());
    m_message->setPalette(p);
    // Each button shows or hides by its own model flag; rafraichir is the only place that sets
    // them.
    m_enregistrer->setVisible(m_modele.enregistrer_visible());
    m_modifier->setVisible(m_modele.modifier_visible());
    m_supprimer->setVisible(m_modele.supprimer_visible());
    m_couper->setVisible(m_modele.couper_visible());
    m_copier->setVisible(m_modele.copier_visible());
    m_coller->setVisible(m_modele.coller_visible());
}

} // namespace auteur
