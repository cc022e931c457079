#include "liste_triee.h"

#include "core/cle_tri.h"
#include "core/tri_francais.h"
#include "platform/taille_qui_tient.h"

#include <QAbstractListModel>
#include <QApplication>
#include <QFontMetricsF>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyledItemDelegate>
#include <QStyle>
#include <QtMath>

#include <algorithm>
#include <array>
#include <numeric>
#include <cmath>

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

// The widest of the lines in a font; that line as the font draws it whole
// may take a fraction more than the sum of its characters.
qreal largeur_la_plus_grande(const QFontMetricsF &mesure, const core::ListeTextes &lignes,
                             const QVector<qreal> &largeurs)
{
    qreal plus_grande = 0;
    qsizetype la_plus_large = -1;
    for (qsizetype i = 0; i < largeurs.size(); ++i)
        if (largeurs[i] > plus_grande) {
            plus_grande = largeurs[i];
            la_plus_large = i;
        }
    if (la_plus_large >= 0)
        plus_grande = qMax(plus_grande, mesure.horizontalAdvance(lignes.at(la_plus_large)));
    return plus_grande;
}

// The smallest size a list's font is taken down to so that its lines show
// whole; a line wider than that at this size keeps the list's own font and
// is scrolled to.
constexpr qreal TAILLE_MINIMALE = 4;

} // namespace

QVector<qreal> largeurs_des_lignes(const QFontMetricsF &mesure, const core::ListeTextes &lignes)
{
    std::array<qreal, 256> avances;
    avances.fill(-1);
    QVector<qreal> largeurs(lignes.size());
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
        largeurs[i] = largeur;
    }
    return largeurs;
}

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

int ListeTriee::largeur_pour_le_texte() const
{
    // The place the rows have once the vertical scroll bar shows, whether it
    // shows yet or not: a list that grows by a pupil, or a long group, does
    // not then hide the end of its lines under the bar.
    int barre = verticalScrollBar()->sizeHint().width();
    if (style()->styleHint(QStyle::SH_ScrollView_FrameOnlyAroundContents, nullptr, this))
        barre += style()->pixelMetric(QStyle::PM_ScrollView_ScrollBarSpacing, nullptr, this);
    // A row's text keeps this margin on each side (the style's item drawing).
    const int marge = style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1;
    return maximumViewportSize().width() - barre - 2 * marge;
}

PoliceDesLignes police_pour_les_lignes(const QFont &voulue, const core::ListeTextes &lignes, int place,
                                       const MesureDesLignes &mesurer)
{
    PoliceDesLignes trouvee{voulue};
    const QFontMetricsF mesure(voulue);
    const QVector<qreal> largeurs = mesurer(mesure, lignes);
    const qreal plus_large = largeur_la_plus_grande(mesure, lignes, largeurs);
    trouvee.largeur = plus_large;
    const qreal taille = voulue.pointSizeF();
    if (plus_large <= place || plus_large <= 0 || taille <= 0)
        return trouvee;
    // Smaller in proportion, then the largest quarter point under that at
    // which the widest line fits: hinting does not shrink a face quite in
    // proportion.
    const qreal depuis = std::floor(taille * place / plus_large * 4) / 4;
    if (depuis < TAILLE_MINIMALE)
        return trouvee;
    // The search tries each size on the lines that were the widest in the
    // list's own size, and only the size it finds by them is checked on
    // every line: a long list is measured whole once, not at each of the
    // sizes the search tries. It finds what measuring every line at each
    // size would: where one of those lines is too wide, so is the list;
    // and once every line fits the size found, every line fits the smaller
    // sizes the search went through too (a size under one that fits fits,
    // as the search has it). Should a line outside them be too wide at the
    // size found, it joins them and the search runs again, that size now
    // known too wide.
    constexpr qsizetype proches_max = 16;
    std::vector<qsizetype> ordre(size_t(largeurs.size()));
    std::iota(ordre.begin(), ordre.end(), qsizetype(0));
    const auto milieu = ordre.begin() + std::min<qsizetype>(proches_max, qsizetype(ordre.size()));
    std::partial_sort(ordre.begin(), milieu, ordre.end(),
                      [&largeurs](qsizetype a, qsizetype b) { return largeurs[a] > largeurs[b]; });
    core::ListeTextes proches;
    for (auto i = ordre.begin(); i != milieu; ++i)
        proches.ajouter(lignes.vue(*i));
    std::vector<qreal> trop_larges; // sizes at which every line was measured, too wide
    QFont police = voulue;
    for (;;) {
        const plateforme::TailleTrouvee t =
            plateforme::plus_grande_taille(depuis, TAILLE_MINIMALE, [&](double essai) {
                if (std::find(trop_larges.begin(), trop_larges.end(), essai) != trop_larges.end())
                    return false;
                police.setPointSizeF(essai);
                // Summed as the whole list is: a line wider here is wider there.
                const QVector<qreal> sommes = mesurer(QFontMetricsF(police), proches);
                return *std::max_element(sommes.begin(), sommes.end()) <= place;
            });
        if (!t.tient)
            return trouvee;
        police.setPointSizeF(t.points);
        const QFontMetricsF m(police);
        const QVector<qreal> toutes = mesurer(m, lignes);
        const qreal l = largeur_la_plus_grande(m, lignes, toutes);
        if (l <= place) {
            trouvee.police = police;
            trouvee.largeur = l;
            return trouvee;
        }
        trop_larges.push_back(t.points);
        proches.ajouter(lignes.vue(std::max_element(toutes.begin(), toutes.end()) - toutes.begin()));
    }
}

void ListeTriee::remplir(core::ListeTextes lignes)
{
    // The font the window gave the list is the one to fit from, not the
    // smaller one an earlier filling chose.
    if (!m_police_choisie || font() != *m_police_choisie)
        m_police_voulue = font();
    // A pixel spare: the row's width is rounded up from its text's.
    const PoliceDesLignes trouvee = police_pour_les_lignes(m_police_voulue, lignes, largeur_pour_le_texte() - 1);
    setFont(trouvee.police);
    m_police_choisie = font();
    static_cast<LignesUniformes *>(itemDelegate())->largeur_texte = trouvee.largeur;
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
