#include "liste_triee.h"

#include "core/cle_tri.h"
#include "core/tri_francais.h"

#include <QAbstractListModel>
#include <QApplication>
#include <QFontMetricsF>
#include <QSignalBlocker>
#include <QStyledItemDelegate>
#include <QtMath>

#include <array>

namespace {

// The first letters of a line, at most `combien` (all with -1), as a typed
// search compares them: the French order's reading of them, case and
// accents aside (œ as "oe"), and the blanks before a name aside.
QString lettres_de_tete(QStringView ligne, qsizetype combien)
{
    qsizetype i = 0;
    while (i < ligne.size() && ligne.at(i).isSpace())
        ++i;
    QString lettres, accents;
    for (; i < ligne.size() && (combien < 0 || lettres.size() < combien); ++i)
        core::decomposer(ligne.at(i), lettres, accents);
    return lettres;
}

} // namespace

// The lines as given, and the order in which the rows show them.
class ModeleLignes : public QAbstractListModel
{
public:
    using QAbstractListModel::QAbstractListModel;

    core::ListeTextes textes;
    std::vector<qsizetype> ordre; // row -> line of textes

    int rowCount(const QModelIndex &parent = QModelIndex()) const override
    {
        return parent.isValid() ? 0 : int(ordre.size());
    }
    QVariant data(const QModelIndex &index, int role) const override
    {
        if ((role != Qt::DisplayRole && role != Qt::EditRole) || !index.isValid() || index.row() >= rowCount())
            return QVariant();
        return textes.at(ordre[size_t(index.row())]);
    }
    QStringView vue(int rang) const { return textes.vue(ordre[size_t(rang)]); }

    // The first row from `debut` on, the list wrapping round, whose line
    // begins with `cherche` (lettres_de_tete); -1 when none does.
    int premier_rang(int debut, const QString &cherche) const
    {
        const int lignes = rowCount();
        for (int r = 0; r < lignes; ++r) {
            const int rang = (debut + r) % lignes;
            if (lettres_de_tete(vue(rang), cherche.size()).startsWith(cherche))
                return rang;
        }
        return -1;
    }

    void remplacer(core::ListeTextes &&lignes, std::vector<qsizetype> &&nouvel_ordre)
    {
        beginResetModel();
        textes = std::move(lignes);
        ordre = std::move(nouvel_ordre);
        endResetModel();
    }
    void retirer(int rang)
    {
        beginRemoveRows(QModelIndex(), rang, rang);
        ordre.erase(ordre.begin() + rang);
        endRemoveRows();
    }
};

namespace {

// Every row of a list one height and one width, the widest line's: the view
// then places thirty thousand rows without measuring each one, and a line
// wider than the list can still be scrolled to.
class LignesUniformes : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    qreal largeur_texte = 0; // the widest line's text

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        const QSize naturelle = QStyledItemDelegate::sizeHint(option, index);
        const qreal texte = QFontMetricsF(option.font).horizontalAdvance(index.data().toString());
        return QSize(qCeil(naturelle.width() - texte + largeur_texte), naturelle.height());
    }
};

// The widest of the lines in a font, as the sum of their characters'
// advances, each measured once.
qreal largeur_la_plus_grande(const QFont &police, const core::ListeTextes &lignes)
{
    const QFontMetricsF mesure(police);
    std::array<qreal, 256> avances;
    avances.fill(-1);
    qreal plus_grande = 0;
    for (qsizetype i = 0; i < lignes.size(); ++i) {
        qreal largeur = 0;
        for (QChar c : lignes.vue(i)) {
            const char16_t u = c.unicode();
            if (u >= 256) {
                largeur += mesure.horizontalAdvance(c);
                continue;
            }
            if (avances[u] < 0)
                avances[u] = mesure.horizontalAdvance(c);
            largeur += avances[u];
        }
        plus_grande = qMax(plus_grande, largeur);
    }
    return plus_grande;
}

} // namespace

ListeTriee::ListeTriee(QWidget *parent) : QListView(parent), m_modele(new ModeleLignes(this))
{
    setModel(m_modele);
    setItemDelegate(new LignesUniformes(this));
    // Rows as wide as the widest line: nothing is cut short with "...".
    setTextElideMode(Qt::ElideNone);
    setUniformItemSizes(true);
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, &ListeTriee::choix_change);
    connect(this, &QAbstractItemView::doubleClicked, this,
            [this](const QModelIndex &index) { emit double_clic(index.data().toString()); });
}

void ListeTriee::remplir(core::ListeTextes lignes)
{
    static_cast<LignesUniformes *>(itemDelegate())->largeur_texte = largeur_la_plus_grande(font(), lignes);
    std::vector<qsizetype> ordre = core::ordre_francais(lignes);
    const QSignalBlocker bloque(this);
    m_modele->remplacer(std::move(lignes), std::move(ordre));
}

void ListeTriee::keyboardSearch(const QString &frappe)
{
    if (count() == 0)
        return;
    const bool suite = m_frappe_depuis.isValid() && !frappe.isEmpty()
                       && m_frappe_depuis.elapsed() <= QApplication::keyboardInputInterval();
    m_frappe_depuis.start();
    m_frappe = suite ? m_frappe + frappe : frappe;
    const QString cherche = lettres_de_tete(m_frappe, -1);
    if (cherche.isEmpty())
        return;
    // A letter typed again and again goes from one row that begins with it
    // to the next; a new search starts below the chosen row, or at the top
    // when none is chosen; a longer word goes on from the row it is at.
    const bool meme_lettre = cherche.count(cherche.front()) == cherche.size() && cherche.size() > 1;
    const QModelIndexList choix = selectionModel()->selectedIndexes();
    const int courant = choix.isEmpty() ? -1 : currentIndex().row();
    int debut = 0;
    if (courant >= 0)
        debut = (meme_lettre || !suite) ? courant + 1 : courant;
    const int rang = m_modele->premier_rang(debut % count(), meme_lettre ? cherche.left(1) : cherche);
    if (rang < 0 || rang == courant)
        return;
    const QModelIndex index = m_modele->index(rang);
    selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
    scrollTo(index);
}

int ListeTriee::count() const { return m_modele->rowCount(); }

QString ListeTriee::ligne(int rang) const
{
    return rang >= 0 && rang < count() ? m_modele->vue(rang).toString() : QString();
}

QStringList ListeTriee::lignes() const
{
    QStringList l;
    l.reserve(count());
    for (int r = 0; r < count(); ++r)
        l << m_modele->vue(r).toString();
    return l;
}

int ListeTriee::rang(const QString &texte) const
{
    for (int r = 0; r < count(); ++r)
        if (m_modele->vue(r) == texte)
            return r;
    return -1;
}

QString ListeTriee::ligne_choisie() const
{
    const QModelIndexList choix = selectionModel()->selectedIndexes();
    return choix.isEmpty() ? QString() : ligne(choix.first().row());
}

void ListeTriee::retirer(const QString &texte)
{
    for (int r = count() - 1; r >= 0; --r)
        if (m_modele->vue(r) == texte)
            m_modele->retirer(r);
}
