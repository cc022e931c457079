/*
 * Builds the "Intrus" editor window on a scaled design grid and ties its buttons, entry box and
 * word list to the ListeIntrus model it owns. Most user actions are wrapped in executer, from the
 * FenetreAides base, and call one model command each. rafraichir then copies the model's state
 * back into the widgets: the words, theme, counters, entry text and enabled flags. The model holds
 * the real contents, and the widgets keep only what rafraichir last wrote.
 */
#include "form_intrus.h"

#include "utilitaire.h"

#include "platform/taille_qui_tient.h"

#include <QAction>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>

namespace auteur {

FormIntrus::FormIntrus()
{
    setWindowTitle(QStringLiteral("Intrus"));
    fond_jaune();

    // Echelle gathers every widget with its design rectangle; nothing is placed until e.appliquer
    // runs after the last ajouter call.
    Echelle e;
    auto etiquette = [&](const QString &texte, double l, double t, double w, double h, const QColor &couleur,
                         Qt::Alignment a = Qt::AlignLeft | Qt::AlignTop, double points = 8.25) {
        return e.etiquette(this, texte, l, t, w, h, couleur, a, points);
    };
    auto fleche = [&](Qt::ArrowType sens, double l) {
        auto *b = new QToolButton(this);
        b->setArrowType(sens);
        // Both arrow buttons share the top row: 420 down, 645 wide and 540 high, with only the
        // left edge differing.
        e.ajouter(b, l, 420, 645, 540, 0);
        return b;
    };
    m_precedente = fleche(Qt::LeftArrow, 120);
    m_theme = etiquette(QString(), 840, 420, 2115, 540, Qt::black, Qt::AlignCenter, 9.75);
    // The theme label's design point size, scaled once here, is kept so that rafraichir can hand
    // the same starting size to tenir_sur_une_ligne each time the theme changes.
    m_points_theme = 9.75 * facteur_utilitaire();
    m_theme->setFrameShape(QFrame::Box);
    m_suivante = fleche(Qt::RightArrow, 3045);
    etiquette(QStringLiteral("Thème"), 3675, 840, 750, 255, Qt::black, Qt::AlignRight | Qt::AlignTop);
    m_lig_courante = etiquette(QString(), 4410, 840, 360, 255, Qt::blue, Qt::AlignRight | Qt::AlignTop);
    etiquette(QStringLiteral("/"), 4755, 840, 135, 225, Qt::blue);
    m_nombre_lig = etiquette(QString(), 4875, 840, 495, 255, Qt::blue);
    m_liste = new QListWidget(this);
    e.ajouter(m_liste, 120, 1365, 3570, 3375);
    auto bouton = [&](const QString &texte, double l, double t, double w, double h) {
        auto *b = new QPushButton(texte, this);
        e.ajouter(b, l, t, w, h);
        return b;
    };
    QPushButton *nouveau = bouton(QStringLiteral("Nouveau thème"), 3840, 1320, 1575, 495);
    QPushButton *sup_theme = bouton(QStringLiteral("Supprimer thème"), 3840, 2040, 1575, 495);
    m_nombre_mots = etiquette(QStringLiteral("0"), 3795, 4455, 495, 285, Qt::blue);
    m_saisie = new QLineEdit(this);
    e.ajouter(m_saisie, 120, 5325, 3570, 495);
    m_ajouter = bouton(QStringLiteral("Ajouter"), 120, 5880, 1095, 495);
    m_modifier = bouton(QStringLiteral("Remplacer"), 1440, 5880, 1095, 495);
    m_supprimer = bouton(QStringLiteral("Supprimer"), 2640, 5880, 1095, 495);
    QPushButton *ouvrir = bouton(QStringLiteral("Ouvrir fichier Intrus"), 6480, 240, 2055, 495);
    QPushButton *creer = bouton(QStringLiteral("Créer fichier Intrus"), 6480, 960, 2055, 495);
    QPushButton *sauver = bouton(QStringLiteral("Sauver fichier Intrus"), 6480, 1800, 2055, 495);
    QPushButton *imprimer = bouton(QStringLiteral("Imprimer fichier"), 6480, 2640, 2055, 495);
    QPushButton *fin = bouton(QStringLiteral("Fin"), 6480, 5520, 2055, 495);

    // Help labels (Label8, Label3 to Label7), hidden until the mouse comes.
    QLabel *l8 = etiquette(QStringLiteral("thème de la liste (1er mot de la liste)"), 3765, 45, 1590, 750, Qt::blue);
    QLabel *l3 = etiquette(
        QStringLiteral("Pour remplir la liste, utiliser la zone de saisie. Cliquer un mot pour l'éditer."), 3795,
        2670, 1545, 1680, Qt::blue);
    QLabel *l4 = etiquette(QStringLiteral("Zone d'édition du mot cliqué ou de saisie d'un mot nouveau"), 105, 4815,
                           4740, 435, Qt::blue);
    QLabel *l5 = etiquette(QStringLiteral("ajoute le mot de la zone d'édition à la liste"), 120, 4800, 5295, 390,
                           Qt::blue);
    QLabel *l6 = etiquette(QStringLiteral("Remplace le mot cliqué par le contenu de la zone d'édition"), 90, 4800,
                           5565, 375, Qt::blue);
    QLabel *l7 = etiquette(QStringLiteral("Supprime le mot cliqué."), 75, 4800, 5460, 405, Qt::blue);
    l6->setAutoFillBackground(true); // Label6 is not transparent
    // Each help label is registered with the base window so it can be shown and hidden by the
    // hover rules below.
    for (QLabel *l : {l3, l4, l5, l6, l7, l8})
        ajouter_aide(l);
    // Placement and scaling happen only here, so any widget created after this line would keep its
    // unscaled geometry.
    e.appliquer(facteur_utilitaire());

    // l4 to l7 all sit in the same strip near top 4800, so each rule for those widgets names every
    // other label as the third argument.
    regle_survol(m_ajouter, l5, {l3, l4, l6, l7, l8});
    regle_survol(m_modifier, l6, {l3, l4, l5, l7, l8});
    regle_survol(m_supprimer, l7, {l3, l4, l5, l6, l8});
    regle_survol(m_saisie, l4, {l3, l5, l6, l7, l8});
    regle_survol(m_liste, l3, {});
    regle_survol(m_theme, l8, {});

    // Every button gets the same wrapper, so a model command is always run through executer rather
    // than called directly.
    auto lier = [this](QAbstractButton *b, std::function<void()> f) {
        connect(b, &QAbstractButton::clicked, this, [this, f] { executer(f); });
    };
    lier(m_precedente, [this] { m_modele.cmd_precedente(); });
    lier(m_suivante, [this] { m_modele.cmd_suivante(); });
    lier(nouveau, [this] { m_modele.cmd_nouveau_theme(); });
    lier(sup_theme, [this] { m_modele.cmd_sup_theme(); });
    lier(m_ajouter, [this] { m_modele.cmd_ajouter(); });
    lier(m_modifier, [this] { m_modele.cmd_remplacer(); });
    lier(m_supprimer, [this] { m_modele.cmd_supprimer(); });
    lier(ouvrir, [this] { m_modele.cmd_ouvrir(); });
    lier(creer, [this] { m_modele.cmd_creer(); });
    lier(sauver, [this] { m_modele.cmd_sauver(); });
    lier(imprimer, [this] { m_modele.cmd_imprimer(); });
    // The close request is raised only when cmd_fin agrees, that is after the save question allows
    // leaving.
    lier(fin, [this] {
        if (m_modele.cmd_fin())
            emit fermer_demande();
    });
    // Lets eventFilter see mouse presses in the entry box.
    m_saisie->installEventFilter(this);
    // textEdited fires only on user edits, never on setText, so rafraichir writing the box does
    // not feed back into saisir.
    connect(m_saisie, &QLineEdit::textEdited, this, [this](const QString &t) {
        m_modele.saisir(t);
        m_ajouter->setEnabled(m_modele.ajouter_actif());
    });
    // The Return key does what the "Ajouter" button does.
    connect(m_saisie, &QLineEdit::returnPressed, this, [this] { executer([this] { m_modele.cmd_ajouter(); }); });
    connect(m_liste, &QListWidget::itemClicked, this, [this](QListWidgetItem *item) {
        const int i = m_liste->row(item);
        // The row goes to cliquer_mot, which ignores an index outside the word list.
        executer([this, i] { m_modele.cliquer_mot(i); });
    });
    connect(m_liste, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem *item) {
        const int i = m_liste->row(item);
        executer([this, i] {
            // cliquer_mot loads the word into the entry, which satisfies cmd_supprimer's need for
            // a non-empty entry and a valid index.
            m_modele.cliquer_mot(i);
            m_modele.cmd_supprimer();
        });
    });

    auto *aide = new QAction(QStringLiteral("aide"), this);
    connect(aide, &QAction::triggered, this, [this] { m_modele.cmd_aide(); });
    m_menu << aide;

    // The model starts as a single empty theme before the first redraw.
    m_modele.charger();
    rafraichir();
}

void FormIntrus::rafraichir()
{
    const QStringList &mots = m_modele.mots();
    QStringList montres;
    // The list is rebuilt only when its texts differ from the model's, so an unchanged list is not
    // cleared and keeps its scroll position.
    for (int i = 0; i < m_liste->count(); ++i)
        montres << m_liste->item(i)->text();
    if (montres != mots) {
        m_liste->clear();
        m_liste->addItems(mots);
    }
    // An index of -1 from the model means no word is selected.
    if (m_modele.index_mot() >= 0)
        m_liste->setCurrentRow(m_modele.index_mot());
    else
        m_liste->clearSelection();
    m_theme->setText(m_modele.theme());
    // A theme is one word, of 25 letters at the most: a long one is written
    // smaller, on its one line, rather than cut at both ends.
    plateforme::tenir_sur_une_ligne(m_theme, m_points_theme);
    m_lig_courante->setText(QString::number(m_modele.theme_courant()));
    m_nombre_lig->setText(QString::number(m_modele.nombre_themes()));
    m_nombre_mots->setText(QString::number(mots.size()));
    // Writing the same text again would move the cursor to the end while the user types.
    if (m_saisie->text() != m_modele.saisie())
        m_saisie->setText(m_modele.saisie());
    // The two arrows share one flag, and so do Remplacer and Supprimer.
    m_precedente->setEnabled(m_modele.fleches_actives());
    m_suivante->setEnabled(m_modele.fleches_actives());
    m_ajouter->setEnabled(m_modele.ajouter_actif());
    m_modifier->setEnabled(m_modele.remplacer_actif());
    m_supprimer->setEnabled(m_modele.remplacer_actif());
}

bool FormIntrus::eventFilter(QObject *o, QEvent *e)
{
    // A click in the entry box enables "Ajouter" again, as a key does.
    if (o == m_saisie && e->type() == QEvent::MouseButtonPress) {
        m_modele.saisir(m_saisie->text());
        m_ajouter->setEnabled(m_modele.ajouter_actif());
    }
    // The event is always handed on to the base filter and its answer returned, so the click still
    // reaches the box.
    return FenetreAides::eventFilter(o, e);
}

} // namespace auteur
