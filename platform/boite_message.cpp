#include "boite_message.h"
#include "typographie.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>
#include <QStyledItemDelegate>
#include <QTextBoundaryFinder>
#include <QTreeView>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace plateforme {

namespace {

// The lines of a box's list, one a row. A line with a tab stands in two
// columns, what comes before its last tab and what comes after (what is
// said of the first part, which may hold a tab of its own), so that the
// second parts line up whatever the font. A line is split only when its row
// shows.
class ModeleLignes : public QAbstractTableModel
{
public:
    ModeleLignes(const QStringList &lignes, QObject *parent) : QAbstractTableModel(parent), m_lignes(lignes)
    {
        m_colonnes = std::any_of(m_lignes.cbegin(), m_lignes.cend(),
                                 [](const QString &l) { return l.contains(u'\t'); })
                         ? 2
                         : 1;
    }
    int rowCount(const QModelIndex &parent = QModelIndex()) const override
    {
        return parent.isValid() ? 0 : int(m_lignes.size());
    }
    int columnCount(const QModelIndex &parent = QModelIndex()) const override
    {
        return parent.isValid() ? 0 : m_colonnes;
    }
    QVariant data(const QModelIndex &index, int role) const override
    {
        if (!index.isValid() || role != Qt::DisplayRole)
            return QVariant();
        return partie(index.row(), index.column());
    }
    // The part of a line shown in a column.
    QString partie(int rang, int colonne) const
    {
        const QString &l = m_lignes.at(rang);
        if (m_colonnes == 1)
            return l;
        const qsizetype tab = l.lastIndexOf(u'\t');
        if (tab < 0)
            return colonne == 0 ? l : QString();
        return colonne == 0 ? l.left(tab) : l.mid(tab + 1);
    }

private:
    QStringList m_lignes;
    int m_colonnes = 1;
};

// The list of a box: one line a row, a long line wrapped within its row (or
// its column). The lines stay in one string list and a row is measured only
// when it shows, so that a long list opens at once: an import of 47 000
// refused names shows its report 0.2 s after the file is chosen.
class ListeLignes : public QTreeView
{
public:
    explicit ListeLignes(QWidget *parent) : QTreeView(parent)
    {
        setItemDelegate(new Repli(this));
        // Scrolled by rows whatever the style: scrolled by pixels, the view
        // would measure every row to size its scroll bar.
        setVerticalScrollMode(ScrollPerItem);
    }
    // The height of a row at the columns' widths, before the list shows.
    int hauteur_rang(int rang) const { return indexRowSizeHint(model()->index(rang, 0)); }
    // The widths of the columns, the last one taking the room that is left.
    void regler_colonnes(int largeur, int premiere)
    {
        m_premiere = model()->columnCount() > 1 ? premiere : 0;
        if (m_premiere > 0)
            header()->resizeSection(0, m_premiere);
        header()->resizeSection(model()->columnCount() - 1, largeur - m_premiere);
    }

protected:
    // Page Down and Page Up move by a page of whole rows: to the last of the
    // rows after the current one that fill the list's height (going up, the
    // first of those before it), so that the rows passed over all show whole
    // and no name goes by unseen. The view's own move goes the list's height
    // down from the current row's top, onto the row that lies there: the row
    // cut at the foot of the list; brought into view whole, a row taller than
    // the current one would push off the top rows never shown whole.
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override
    {
        const QModelIndex courant = currentIndex();
        if ((action != MovePageDown && action != MovePageUp) || !courant.isValid())
            return QTreeView::moveCursor(action, modifiers);
        const int sens = action == MovePageDown ? 1 : -1;
        const int rangs = model()->rowCount();
        const int page = viewport()->height();
        int rang = courant.row();
        int pris = 0;
        for (int r = rang + sens; r >= 0 && r < rangs; r += sens) {
            pris += rowHeight(model()->index(r, 0));
            if (pris > page)
                break;
            rang = r;
        }
        // A next row taller than the list: it all the same, from its top.
        if (rang == courant.row())
            rang = qBound(0, rang + sens, rangs - 1);
        return model()->index(rang, courant.column());
    }
    // A row is in view only when the whole of it is (a row taller than the
    // list, when its top is). Scrolling by rows, the view's own test counts a
    // row as shown when it lies within so many rows of the top as fill the
    // list at the list's end: rows of one line there may be three times as
    // many as the rows at the top that wrap onto three lines, and a row cut
    // at the foot of the list, or below it, is left where it is.
    // Only the rows from the top to the row are measured, as far as the
    // list's height, so that End in a long list measures no more than the
    // rows it shows.
    void scrollTo(const QModelIndex &index, ScrollHint hint = EnsureVisible) override
    {
        if (hint != EnsureVisible || !index.isValid())
            return QTreeView::scrollTo(index, hint);
        executeDelayedItemsLayout();
        const int haut = verticalScrollBar()->value(); // the top row
        if (index.row() < haut)
            return QTreeView::scrollTo(index, PositionAtTop);
        const int page = viewport()->height();
        int bas = 0;
        for (int r = haut; r <= index.row() && bas <= page; ++r)
            bas += rowHeight(model()->index(r, 0));
        if (bas > page && index.row() > haut)
            QTreeView::scrollTo(index, rowHeight(index) >= page ? PositionAtTop : PositionAtBottom);
    }
    // The last column as wide as the room left by the first one and the
    // scroll bar, the rows measured again at that width: the hidden header
    // would keep its first width, and the view the heights it measured at it.
    void updateGeometries() override
    {
        QTreeView::updateGeometries();
        const int derniere = model() ? model()->columnCount() - 1 : 0;
        if (derniere >= 0 && header()->sectionSize(derniere) != viewport()->width() - m_premiere) {
            header()->resizeSection(derniere, viewport()->width() - m_premiere);
            scheduleDelayedItemsLayout();
        }
    }
    // Copy gives every selected row, in the list's order, one a line: of a
    // row in two columns its first part (a name as the teacher typed it,
    // without what is said of it), so that the lines can be pasted back into
    // the file they came from.
    void keyPressEvent(QKeyEvent *e) override
    {
        if (!e->matches(QKeySequence::Copy))
            return QTreeView::keyPressEvent(e);
        QModelIndexList rangs = selectionModel()->selectedRows(0);
        std::sort(rangs.begin(), rangs.end(),
                  [](const QModelIndex &a, const QModelIndex &b) { return a.row() < b.row(); });
        QString copie;
        for (const QModelIndex &i : rangs)
            copie += i.data().toString() + u'\n';
        if (!copie.isEmpty())
            QGuiApplication::clipboard()->setText(copie);
        e->accept();
    }

private:
    // A row as tall as its line wrapped at the column's width (the view
    // itself measures a row on one line, however long).
    class Repli : public QStyledItemDelegate
    {
    public:
        explicit Repli(ListeLignes *vue) : QStyledItemDelegate(vue), m_vue(vue) {}
        QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
        {
            QStyleOptionViewItem o = option;
            // Any height: the style wraps only in a valid rectangle.
            o.rect = QRect(0, 0, m_vue->header()->sectionSize(index.column()), 1);
            o.features |= QStyleOptionViewItem::WrapText;
            return QStyledItemDelegate::sizeHint(o, index);
        }

    private:
        ListeLignes *m_vue;
    };

    int m_premiere = 0; // the first column's width when there are two
};

// The text with a break opportunity between the letters of each word wider
// than the line (a file's long path), so that such a word wraps too rather
// than running out of the box; the zero-width spaces show nothing.
QString coupable(const QString &texte, const QFontMetrics &mesure, int largeur)
{
    QString resultat;
    qsizetype debut = 0;
    for (qsizetype i = 0; i <= texte.size(); ++i) {
        if (i < texte.size() && !texte.at(i).isSpace())
            continue;
        const QString mot = texte.mid(debut, i - debut);
        if (mesure.horizontalAdvance(mot) > largeur) {
            QTextBoundaryFinder lettres(QTextBoundaryFinder::Grapheme, mot);
            qsizetype avant = 0;
            for (qsizetype b = lettres.toNextBoundary(); b > 0; b = lettres.toNextBoundary()) {
                if (avant > 0)
                    resultat += QChar(0x200B);
                resultat += mot.mid(avant, b - avant);
                avant = b;
            }
        } else {
            resultat += mot;
        }
        if (i < texte.size())
            resultat += texte.at(i);
        debut = i + 1;
    }
    return resultat;
}

} // namespace

BoiteMessage::BoiteMessage(const QString &titre, const QString &message, bool exclamation, Boutons boutons,
                           QWidget *parent)
    : BoiteMessage(titre, message, exclamation, boutons, QStringList(), QString(), parent)
{
}

BoiteMessage::BoiteMessage(const QString &titre, const QString &message, const QStringList &lignes,
                           const QString &apres, QWidget *parent)
    : BoiteMessage(titre, message, false, Boutons::ok, lignes, apres, parent)
{
}

BoiteMessage::BoiteMessage(const QString &titre, const QString &message, bool exclamation, Boutons boutons,
                           const QStringList &lignes, const QString &apres, QWidget *parent)
    : PetitDialogue(PetitDialogue::Cadre::titre, parent)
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
    constexpr int marge = 14;
    colonne->setContentsMargins(marge, marge, marge, 12);
    colonne->setSpacing(marge);
    auto *ligne = new QHBoxLayout;
    ligne->setSpacing(marge);
    // The box never grows wider than the screen it opens on, whatever its
    // caption or its text: past that its caption is cut short and its text
    // wraps, so that the box and its buttons stay on the screen.
    const QScreen *ecran = parent ? parent->screen() : QGuiApplication::primaryScreen();
    const QRect place = ecran ? ecran->availableGeometry() : QRect(0, 0, 1280, 1024);
    int plafond_texte = place.width() - 2 * marge;
    if (exclamation) {
        icone = new QLabel(contenu);
        const int cote = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
        icone->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning, nullptr, this).pixmap(cote, cote));
        icone->setAlignment(Qt::AlignTop);
        ligne->addWidget(icone, 0, Qt::AlignTop);
        plafond_texte -= cote + marge;
    }
    texte = new QLabel(contenu);
    texte->setTextFormat(Qt::PlainText);
    texte->setWordWrap(true);
    texte->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // A long text wraps at about a third of the screen, as the system's
    // boxes do; a short one keeps its own width. Wherever it wraps, its
    // punctuation stays with its word.
    const QString montre = espaces_insecables(message);
    const QFontMetrics mesure_texte = texte->fontMetrics();
    const int largeur_max = qMin(qMax(300, place.width() / 3), plafond_texte);
    int largeur = mesure_texte.boundingRect(QRect(0, 0, largeur_max, 100000), Qt::TextWordWrap, montre).width();
    if (largeur + 2 > plafond_texte) {
        texte->setText(coupable(montre, mesure_texte, largeur_max));
        largeur = largeur_max;
    } else {
        texte->setText(montre);
    }
    texte->setFixedWidth(qBound(qMin(160, plafond_texte), largeur + 2, plafond_texte));
    ligne->addWidget(texte, 1);
    colonne->addLayout(ligne);
    if (!lignes.isEmpty()) {
        auto *vue = new ListeLignes(contenu);
        liste = vue;
        auto *modele = new ModeleLignes(lignes, vue);
        vue->setModel(modele);
        vue->setHeaderHidden(true);
        vue->setRootIsDecorated(false);
        vue->setIndentation(0);
        vue->setWordWrap(true);
        vue->setTextElideMode(Qt::ElideNone);
        vue->setAlternatingRowColors(true);
        vue->setEditTriggers(QAbstractItemView::NoEditTriggers);
        vue->setSelectionMode(QAbstractItemView::ExtendedSelection);
        vue->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // As wide as the longest line, up to half the screen: a longer line
        // goes on in its own row, under its start. The first lines are enough
        // to choose the width (a long list holds lines alike), so that a list
        // of many thousand lines is not measured whole.
        // Each part's exact advance, rounded up: rounded to the nearest pixel
        // it may fall short by a fraction, and the part would wrap.
        const QFontMetricsF mesure(vue->font());
        const int colonnes = modele->columnCount();
        int plus_longues[2] = {0, 0};
        for (int i = 0; i < qMin<int>(int(lignes.size()), 1000); ++i)
            for (int c = 0; c < colonnes; ++c)
                plus_longues[c] = qMax(plus_longues[c],
                                       int(std::ceil(mesure.horizontalAdvance(modele->partie(i, c)))));
        const int cadre = 2 * vue->frameWidth();
        const int marges = 2 * (vue->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, vue) + 1);
        const int barre = vue->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, vue);
        const int largeur_liste =
            qBound(texte->width(), plus_longues[0] + plus_longues[1] + colonnes * marges + cadre + barre,
                   qMax(texte->width(), place.width() / 2));
        vue->setFixedWidth(largeur_liste);
        // The text above the list starts where the list starts.
        texte->setFixedWidth(largeur_liste);
        // Two columns: the first as wide as its longest part, up to half the
        // list; a longer part wraps in its column.
        vue->regler_colonnes(largeur_liste - cadre, qMin(plus_longues[0] + marges, (largeur_liste - cadre) / 2));
        // As tall as its rows, up to half the screen, so that the box stays
        // on the screen; past that the scroll bar reaches the other rows.
        // Only the rows that show are measured.
        const int plafond = place.height() / 2;
        int hauteur = 0;
        for (qsizetype i = 0; i < lignes.size() && hauteur <= plafond; ++i)
            hauteur += vue->hauteur_rang(int(i));
        vue->setFixedHeight(qMin(hauteur, plafond) + cadre);
        colonne->addWidget(vue);
        if (!apres.isEmpty()) {
            suite = new QLabel(contenu);
            suite->setTextFormat(Qt::PlainText);
            suite->setText(espaces_insecables(apres));
            suite->setWordWrap(true);
            suite->setTextInteractionFlags(Qt::TextSelectableByMouse);
            suite->setFixedWidth(largeur_liste);
            colonne->addWidget(suite);
        }
    }

    auto *rangee = new QHBoxLayout;
    rangee->addStretch();
    auto bouton = [&](const QString &legende) {
        auto *b = new QPushButton(legende, contenu);
        b->setMinimumWidth(88);
        rangee->addWidget(b);
        return b;
    };
    QPushButton *defaut = nullptr;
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
    defaut->setDefault(true);
    defaut->setFocus();
    if (liste) {
        // The keys that move through a list (arrows, Page Down, End) move
        // through it from the moment the box opens, from its first row;
        // Enter still answers the default button and Escape closes.
        liste->setFocus();
        liste->selectionModel()->setCurrentIndex(liste->model()->index(0, 0), QItemSelectionModel::NoUpdate);
    }
    // Escape answers as the box's safe button: OK alone, Non or Annuler.
    auto *echap = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(echap, &QShortcut::activated, this, [this, boutons] { repondre(boutons == Boutons::ok ? 1 : 0); });

    // As wide as the whole caption at least (a short text in a narrow box
    // would leave the caption cut short), up to the screen's width.
    contenu->adjustSize();
    QSize taille = contenu->sizeHint();
    taille.setWidth(qMin(qMax(taille.width(), largeur_titre_entier()), place.width()));
    contenu->setGeometry(QRect(QPoint(0, 0), taille));
    setFixedSize(taille);
}

void BoiteMessage::oui_par_defaut()
{
    if (!oui)
        return;
    non->setDefault(false);
    oui->setDefault(true);
    oui->setFocus();
}

void BoiteMessage::repondre(int reponse)
{
    m_reponse = reponse;
    fermer(reponse == 1 ? QDialog::Accepted : QDialog::Rejected);
}

int executer_boite(BoiteMessage *boite)
{
    return executer(boite, [](BoiteMessage &b) { return b.reponse(); }, SANS_REPONSE);
}

} // namespace plateforme
