#include "changer_eleve.h"

#include "core/dialogues.h"
#include "core/drapeaux.h"
#include "core/fichier_groupe.h"
#include "core/tri_francais.h"
#include "platform/bouton_plat.h"
#include "resultats.h"
#include "sequences.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QtMath>
#include <array>
#include <cmath>

namespace eleves_groupes {

void peindre_fond(QWidget *w, const QColor &c)
{
    w->setAutoFillBackground(true);
    QPalette p = w->palette();
    p.setColor(QPalette::Window, c);
    p.setColor(QPalette::Base, c);
    w->setPalette(p);
}

void mettre_a_l_echelle(QWidget *fenetre, core::MiseEnEchelle &m, double largeur, double hauteur,
                        QListWidget *liste)
{
    const double facteur = core::etat().facteur_echelle;
    m.appliquer(fenetre, largeur, hauteur, facteur, core::TraitementPolice::conception_non_gras);
    if (liste)
        liste->resize(liste->width(), core::px(m.conception(liste).height(), facteur));
    fenetre->setFixedSize(fenetre->size());
    core::centrer_fenetre(fenetre);
}

void peindre_fenetre(QWidget *fenetre, std::initializer_list<QPushButton *> boutons, QPushButton *defaut)
{
    for (QPushButton *b : boutons)
        plateforme::colorer_bouton(b, vert_bouton, plateforme::BordBouton::trait);
    peindre_fond(fenetre, jaune_fenetre);
    defaut->setDefault(true);
}

void encadrer_choix(QLabel *choix)
{
    peindre_fond(choix, Qt::white);
    choix->setFrameStyle(QFrame::Box | QFrame::Plain);
    choix->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

void liste_sur_blanc(QListWidget *liste)
{
    QPalette p = liste->palette();
    p.setColor(QPalette::Base, Qt::white);
    p.setColor(QPalette::Text, Qt::black);
    liste->setPalette(p);
}

QString ligne_choisie(const QListWidget *liste)
{
    const QList<QListWidgetItem *> choix = liste->selectedItems();
    return choix.isEmpty() ? QString() : choix.first()->text();
}

void retirer_ligne(QListWidget *liste, const QString &texte)
{
    for (QListWidgetItem *i : liste->findItems(texte, Qt::MatchExactly))
        delete liste->takeItem(liste->row(i));
}

void cumuler_lisibilite(core::FicheEleve &f, int16_t lisibilite)
{
    int16_t &moyenne = f.notes[core::R_LISIBILITE];
    int16_t &nombre = f.freq[core::R_LISIBILITE];
    if (moyenne == 0) {
        moyenne = lisibilite;
    } else {
        // In floating point: the 16-bit product overflows after a few hundred texts.
        const double m = std::floor((double(moyenne) * double(nombre) + double(lisibilite)) / (double(nombre) + 1.0));
        moyenne = static_cast<int16_t>(qBound(-32768.0, m, 32767.0));
    }
    if (nombre < 32767)
        ++nombre;
}

bool noms_du_groupe(QStringList &noms)
{
    noms.clear();
    QByteArray octets;
    if (!core::lire_octets_groupe_ou_signaler(core::etat().groupe_courant, octets))
        return false;
    // Only the names are decoded; a record whose first byte is 0 is a free slot.
    noms.reserve(octets.size() / core::TAILLE_FICHE);
    for (qsizetype p = 0; p + core::TAILLE_FICHE <= octets.size(); p += core::TAILLE_FICHE)
        if (octets.at(p) != 0)
            noms << core::nom_fiche(octets.constData() + p);
    return true;
}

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
qreal largeur_la_plus_grande(const QFont &police, const QStringList &lignes)
{
    const QFontMetricsF mesure(police);
    std::array<qreal, 256> avances;
    avances.fill(-1);
    qreal plus_grande = 0;
    for (const QString &ligne : lignes) {
        qreal largeur = 0;
        for (QChar c : ligne) {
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

void remplir_liste_uniforme(QListWidget *liste, const QStringList &lignes)
{
    auto *delegue = dynamic_cast<LignesUniformes *>(liste->itemDelegate());
    if (!delegue) {
        delegue = new LignesUniformes(liste);
        liste->setItemDelegate(delegue);
    }
    delegue->largeur_texte = largeur_la_plus_grande(liste->font(), lignes);
    // Rows as wide as the widest line: nothing is cut short with "...".
    liste->setTextElideMode(Qt::ElideNone);
    liste->setUniformItemSizes(true);
    const bool bloque = liste->blockSignals(true);
    liste->clear();
    liste->addItems(lignes);
    liste->blockSignals(bloque);
}

void remplir_liste_eleves(QListWidget *liste, const QStringList &noms)
{
    // The one sort of the names: the list shows them in French order.
    QStringList tries = noms;
    core::trier_francais(tries);
    remplir_liste_uniforme(liste, tries);
    core::etat().nombre_eleves = static_cast<int16_t>(qMin<qsizetype>(tries.size(), 32767));
}

QString message_eleve_introuvable(const QString &nom)
{
    return QStringLiteral("L'élève ") + nom.trimmed()
           + QStringLiteral(" n'est plus dans ce groupe : il a été supprimé depuis un autre poste.");
}

namespace {

QString nombre(qint64 n) { return QString::number(n); }

} // namespace

IssueChoix choisir_eleve(const QString &nom, VarianteChoix variante)
{
    Q_UNUSED(variante);
    core::Etat &e = core::etat();
    // 1. Claim: the same pupil cannot work on two machines.
    if (core::poser_drapeau(nom, e.groupe_courant) == -1)
        return IssueChoix::occupe;

    // 2. Load. The record is read before the pupil is made current, so that a
    // failed or empty read leaves the pupil "nouveau" with no flag held.
    const bool lu = core::chercher_eleve(nom);
    const bool trouve = lu && !core::fiche_vide(e.fiche_eleve) && e.fiche_eleve.nom == core::nom_stocke(nom);
    if (!trouve) {
        core::effacer_drapeau(nom, e.groupe_courant);
        core::vider_fiche_eleve();
        if (lu)
            core::afficher_message(message_eleve_introuvable(nom), core::ImageMessage::danger);
        return lu ? IssueChoix::introuvable : IssueChoix::echec;
    }
    e.conseil_annule = 0;
    e.eleve_courant = e.fiche_eleve.nom;

    // 3. The results labels of the (hidden) results window.
    EtiquettesEleve &r = etiquettes_eleve();
    r.vitesse = nombre(e.fiche_eleve.vitesse);
    r.comprehension = nombre(e.fiche_eleve.comprehension);
    r.efficacite = nombre(e.fiche_eleve.efficacite);

    // 4. Readability fold, in memory only until the next saved result.
    cumuler_lisibilite(e.fiche_eleve, e.lisibilite_texte);
    r.lisibilite = nombre(e.fiche_eleve.notes[core::R_LISIBILITE]);

    // 5. The progress chart now has a pupil.
    e.progression_active = true;
    actualiser_menus();
    return IssueChoix::choisi;
}

void afficher_changer_eleve() { afficher_liste_eleves<changer_eleve>(); }

} // namespace eleves_groupes

using namespace eleves_groupes;

changer_eleve::changer_eleve(QWidget *parent) : plateforme::PetitDialogue(plateforme::PetitDialogue::Cadre::titre, parent)
{
    core::Etat &e = core::etat();
    QFont arial(QStringLiteral("Arial"));
    setFont(arial);

    Etiquette1 = new QLabel(this);
    Etiquette2 = new QLabel(this);
    Etiquette3 = new QLabel(this);
    nenr = new QLabel(this);
    listenoms = new QListWidget(this);
    Commande4 = new QPushButton(this);
    Commande3 = new QPushButton(this);
    Command1 = new QPushButton(this);
    Commande2 = new QPushButton(this);
    Commande1 = new QPushButton(QStringLiteral("Ok"), this);
    imprimliste = new QPushButton(this);

    encadrer_choix(Etiquette2);
    nenr->setAlignment(Qt::AlignRight | Qt::AlignTop);

    // 1. Scaling (design font, bold cleared), list height again, centred.
    core::MiseEnEchelle m;
    m.ajouter(Etiquette1, 240, 120, 1515, 255);
    m.ajouter(Etiquette2, 240, 360, 2292, 372);
    m.ajouter(Etiquette3, 240, 840, 1695, 255);
    m.ajouter(nenr, 2040, 840, 492, 372);
    m.ajouter(listenoms, 240, 1080, 2295, 1950);
    m.ajouter(Commande4, 2730, 375, 1212, 492);
    m.ajouter(Commande3, 2730, 915, 1212, 492);
    m.ajouter(Command1, 2730, 1605, 1215, 525);
    m.ajouter(Commande2, 2730, 2565, 1212, 492);
    m.ajouter(Commande1, 2730, 3210, 1212, 492);
    m.ajouter(imprimliste, 240, 3210, 1470, 510);
    mettre_a_l_echelle(this, m, 4290, 4515, listenoms);

    // 2. Texts.
    Etiquette2->clear();
    Etiquette1->setText(e.txt_eleve_prefixe);
    Etiquette3->setText(e.txt_eleves_existants);
    Commande4->setText(e.txt_supprimer);
    Commande3->setText(e.txt_ajouter);
    Command1->setText(e.txt_importer);
    Commande2->setText(e.txt_annuler);
    imprimliste->setText(e.txt_imprimer_liste);
    setWindowTitle(e.txt_eleves_du_groupe + e.groupe_courant);
    nenr->setText(QString::number(e.nombre_eleves));

    // 3. The pupil's flag released.
    core::effacer_drapeau(e.eleve_courant, e.groupe_courant);

    // 4. Colours.
    peindre_fenetre(this, {Commande4, Commande3, Command1, Commande2, Commande1, imprimliste}, Commande1);
    liste_sur_blanc(listenoms);

    connect(listenoms, &QListWidget::itemSelectionChanged, this, &changer_eleve::clic_ligne);
    connect(listenoms, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem *i) { double_clic_ligne(i->text()); });
    connect(Commande1, &QPushButton::clicked, this, &changer_eleve::ok);
    connect(Commande2, &QPushButton::clicked, this, &changer_eleve::annuler);
    connect(Commande3, &QPushButton::clicked, this, &changer_eleve::ajouter);
    connect(Command1, &QPushButton::clicked, this, &changer_eleve::importer);
    connect(Commande4, &QPushButton::clicked, this, &changer_eleve::supprimer);
    connect(imprimliste, &QPushButton::clicked, this, &changer_eleve::imprimer_liste);
}

void changer_eleve::remplir(const QStringList &noms)
{
    remplir_liste_eleves(listenoms, noms);
    nenr->setText(QString::number(core::etat().nombre_eleves));
}

void changer_eleve::clic_ligne()
{
    const QString nom = ligne_choisie(listenoms);
    if (!nom.isEmpty())
        Etiquette2->setText(nom);
}

void changer_eleve::retirer(const QString &nom)
{
    retirer_ligne(listenoms, nom);
    core::etat().nombre_eleves = static_cast<int16_t>(listenoms->count());
    nenr->setText(QString::number(listenoms->count()));
}

void changer_eleve::double_clic_ligne(const QString &texte)
{
    const IssueChoix issue = choisir_eleve(texte, VarianteChoix::double_clic);
    if (issue == IssueChoix::choisi) {
        fermer();
        return;
    }
    // Refused: the window stays open for another choice.
    Etiquette2->clear();
    if (issue == IssueChoix::introuvable)
        QMetaObject::invokeMethod(this, [this, texte] { retirer(texte); }, Qt::QueuedConnection);
}

void changer_eleve::ok()
{
    if (!Etiquette2->text().isEmpty())
        choisir_eleve(Etiquette2->text(), VarianteChoix::ok);
    Etiquette2->clear();
    fermer();
}

void changer_eleve::annuler() { fermer(); }

