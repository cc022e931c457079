/*
 * The function-word window shows a read-only text and a word list. A left double click on the text
 * selects the whole word under the pointer, as plateforme::mot_a_la_position reads it, and hands
 * it to the model; a double click in the list or Effacer mot removes a word. The window is driven
 * by the mouse alone: a filter on it and on each child drops keys and refuses right presses in the
 * text. Hovering the text, list, Effacer or Sauver shows its help label, and each action goes
 * through executer and then rafraichir.
 */
#include "feuille_outils.h"

#include "utilitaire.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>

namespace auteur {

FeuilleOutils::FeuilleOutils()
{
    setWindowTitle(QStringLiteral("Mots outils"));
    fond_jaune();

    Echelle e;
    auto etiquette = [&](const QString &texte, double l, double t, double w, double h, const QColor &couleur,
                         bool gras = true) {
        return e.etiquette(this, texte, l, t, w, h, couleur, Qt::AlignLeft | Qt::AlignTop, 8.25, gras);
    };
    m_liste = new QListWidget(this);
    QPalette pl = m_liste->palette();
    pl.setColor(QPalette::Text, Qt::blue);
    m_liste->setPalette(pl);
    e.ajouter(m_liste, 210, 210, 2640, 4620, 9.75, false);
    m_texte = new QPlainTextEdit(this);
    // Read-only: the text is only there for picking words.
    m_texte->setReadOnly(true);
    m_texte->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_texte->setContextMenuPolicy(Qt::NoContextMenu);
    // The viewport gets the filter so right presses and double clicks in the text reach
    // eventFilter.
    m_texte->viewport()->installEventFilter(this);
    e.ajouter(m_texte, 3135, 195, 5070, 4845, 9.75, false);
    m_nombre = etiquette(QStringLiteral("0"), 240, 4995, 540, 330, Qt::black);
    m_effacer = new QPushButton(QStringLiteral("Effacer mot"), this);
    e.ajouter(m_effacer, 1200, 4920, 1695, 600);
    m_sauver = new QPushButton(QStringLiteral("Sauver fichier"), this);
    e.ajouter(m_sauver, 1200, 5640, 1695, 600);
    m_nom = etiquette(QString(), 3120, 5040, 2415, 375, Qt::red, false);
    auto *ouvrir = new QPushButton(QStringLiteral("Ouvrir texte"), this);
    e.ajouter(ouvrir, 6600, 5160, 1575, 500);
    auto *fin = new QPushButton(QStringLiteral("Fin"), this);
    e.ajouter(fin, 6600, 5760, 1575, 500);
    QLabel *l1 = etiquette(QStringLiteral("double-cliquer sur les mots à lister"), 3120, 5400, 3255, 495, Qt::red);
    QLabel *l2 = etiquette(
        QStringLiteral("supprime le mot sélectionné dans la liste: un double-clic sur un mot l'efface aussi"), 3240,
        5520, 3135, 615, Qt::red);
    QLabel *l3 = etiquette(QStringLiteral("liste des mots à enregistrer"), 3120, 5520, 3255, 495, Qt::red);
    QLabel *l5 = etiquette(
        QStringLiteral("on peut associer 3 fichiers (extension  .da1, da2 et da3) à chaque texte "), 3120, 5880, 3195,
        390, Qt::red);
    // Each help label stays hidden until the mouse comes over its control.
    for (QLabel *l : {l1, l2, l3, l5})
        ajouter_aide(l);
    const double f = facteur_utilitaire();
    e.appliquer(f);
    // The window follows the factor as its controls do, so "Fin" stays inside.
    setFixedSize(px(8385, f), px(6390, f));

    // The text and the list leave l5 as it is; it hides when the pointer crosses the window's free
    // area.
    regle_survol(m_texte, l1, {l2, l3});
    regle_survol(m_liste, l3, {l1, l2});
    regle_survol(m_effacer, l2, {l1, l3, l5});
    regle_survol(m_sauver, l5, {l1, l2, l3});
    // Driven by the mouse alone: every key is dropped.
    installEventFilter(this);
    // Only the children that exist now get the filter.
    for (QWidget *w : findChildren<QWidget *>())
        w->installEventFilter(this);

    connect(ouvrir, &QPushButton::clicked, this, [this] { executer([this] { m_modele.cmd_ouvrir_texte(); }); });
    connect(m_sauver, &QPushButton::clicked, this, [this] { executer([this] { m_modele.cmd_sauver(); }); });
    connect(m_effacer, &QPushButton::clicked, this, [this] {
        // -1 stands for no word picked: the current item must also be selected.
        const int i = m_liste->currentItem() && m_liste->currentItem()->isSelected() ? m_liste->currentRow() : -1;
        executer([this, i] { m_modele.retirer(i); });
    });
    connect(m_liste, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem *item) {
        const int i = m_liste->row(item);
        executer([this, i] { m_modele.retirer(i); });
    });
    connect(fin, &QPushButton::clicked, this, [this] {
        if (m_modele.cmd_fin())
            emit fermer_demande();
    });
    auto *aide = new QAction(QStringLiteral("aide"), this);
    connect(aide, &QAction::triggered, this, [this] { m_modele.cmd_aide(); });
    m_menu << aide;
    rafraichir();
}

void FeuilleOutils::rafraichir()
{
    // Compared in LF form and rewritten only when different, since setPlainText would drop the
    // word selection just made by collecter_au_point.
    QString montre = m_texte->toPlainText();
    QString texte = m_modele.texte();
    texte.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    if (montre != texte)
        m_texte->setPlainText(texte);
    QStringList liste;
    for (int i = 0; i < m_liste->count(); ++i)
        liste << m_liste->item(i)->text();
    // Rebuilt only when different, since clear() also loses the list's selection.
    if (liste != m_modele.mots()) {
        m_liste->clear();
        m_liste->addItems(m_modele.mots());
    }
    m_nombre->setText(QString::number(m_modele.mots().size()));
    m_nom->setText(m_modele.nom_texte());
    m_sauver->setVisible(m_modele.sauver_visible());
    m_sauver->setEnabled(m_modele.boutons_actifs());
    m_effacer->setEnabled(m_modele.boutons_actifs());
}

// Returns the index of the character whose drawn box holds the point, or -1 when the point lies
// past the end of a line, between lines, or over nothing.
int FeuilleOutils::caractere_au_point(const QPoint &point) const
{
    // The caret nearest to the point stands before or after the character
    // drawn there: the one whose box holds the point.
    const int caret = m_texte->cursorForPosition(point).position();
    const QString texte = m_texte->toPlainText();
    QTextCursor c(m_texte->document());
    // The caret may stand on either side of the character under the point, so both neighbours are
    // tried; a line break has no box and is skipped.
    for (const int i : {caret - 1, caret}) {
        if (i < 0 || i >= texte.size() || texte.at(i) == u'\n')
            continue;
        c.setPosition(i);
        const QRect avant = m_texte->cursorRect(c);
        c.setPosition(i + 1);
        const QRect apres = m_texte->cursorRect(c);
        // The last character of a line: the next caret starts the next line.
        const int droite = apres.top() == avant.top()
                               ? apres.left()
                               : avant.left() + m_texte->fontMetrics().horizontalAdvance(texte.at(i));
        if (point.x() >= avant.left() && point.x() < droite && point.y() >= avant.top()
            && point.y() <= avant.bottom())
            return i;
    }
    return -1;
}

void FeuilleOutils::collecter_au_point(const QPoint &point)
{
    const int position = caractere_au_point(point);
    // With no character under the point a default MotLu is used, and its word still goes to the
    // model.
    const plateforme::MotLu mot =
        position < 0 ? plateforme::MotLu{} : plateforme::mot_a_la_position(m_texte->toPlainText(), position);
    // The teacher sees the word as the main program reads it, whole.
    QTextCursor selection = m_texte->textCursor();
    // The selection is cleared first, so nothing stays selected when no word was found.
    selection.clearSelection();
    if (mot.debut >= 0) {
        selection.setPosition(mot.debut);
        selection.setPosition(mot.fin, QTextCursor::KeepAnchor);
    }
    m_texte->setTextCursor(selection);
    // The word is captured by value before the command runs.
    executer([this, w = mot.mot] { m_modele.collecter(w); });
}

bool FeuilleOutils::eventFilter(QObject *o, QEvent *e)
{
    switch (e->type()) {
    // Key presses, releases and shortcut overrides are all eaten, so neither typing nor shortcuts
    // act.
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
        return true;
    case QEvent::MouseButtonPress:
        if (o == m_texte->viewport() && static_cast<QMouseEvent *>(e)->button() == Qt::RightButton) {
            message(QStringLiteral("Bouton droit interdit!"));
            return true;
        }
        break;
    // The left double click is handled here and eaten, so the box's own word selection never runs.
    case QEvent::MouseButtonDblClick:
        if (o == m_texte->viewport() && static_cast<QMouseEvent *>(e)->button() == Qt::LeftButton) {
            collecter_au_point(static_cast<QMouseEvent *>(e)->position().toPoint());
            // The box's own word selection stops at an apostrophe.
            return true;
        }
        break;
    default:
        break;
    }
    // Everything else goes on to FenetreAides, which drives the hover help.
    return FenetreAides::eventFilter(o, e);
}

} // namespace auteur
