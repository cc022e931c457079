/*
 * Chooses the current pupil of the current group, and runs the pupil window that lists the names
 * held in the group file. noms_du_groupe reads that file and decodes only the names of used
 * records. remplir_liste_eleves passes them to the sorted list and stores their count in
 * nombre_eleves. choisir_eleve claims the pupil's flag and loads the record; only when the stored
 * name matches does it make the pupil current, fill the results labels and fold in the text's
 * readability, and on any refusal it releases the flag again. The window releases the current
 * pupil's flag when it loads and calls choisir_eleve on a double click or on Ok.
 */
#include "changer_eleve.h"

#include "core/dialogues.h"
#include "core/drapeaux.h"
#include "core/fichier_groupe.h"
#include "liste_triee.h"
#include "platform/bouton_plat.h"
#include "platform/etiquette_coupee.h"
#include "resultats.h"
#include "sequences.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QtMath>
#include <cmath>

namespace eleves_groupes {

void peindre_fond(QWidget *w, const QColor &c)
{
    // Without auto-fill the Window colour is never painted; Base is set too, so item views and
    // edit fields get the same colour.
    w->setAutoFillBackground(true);
    QPalette p = w->palette();
    p.setColor(QPalette::Window, c);
    p.setColor(QPalette::Base, c);
    w->setPalette(p);
}

void mettre_a_l_echelle(QWidget *fenetre, core::MiseEnEchelle &m, double largeur, double hauteur,
                        QWidget *liste)
{
    const double facteur = core::etat().facteur_echelle;
    m.appliquer(fenetre, largeur, hauteur, facteur, core::TraitementPolice::conception_non_gras);
    if (liste)
        liste->resize(liste->width(), core::px(m.conception(liste).height(), facteur));
    // Fixed at the scaled size so the user cannot resize it; centring comes after, so it uses the
    // final size.
    fenetre->setFixedSize(fenetre->size());
    core::centrer_fenetre(fenetre);
}

void peindre_fenetre(QWidget *fenetre, std::initializer_list<QPushButton *> boutons, QPushButton *defaut)
{
    for (QPushButton *b : boutons)
        plateforme::colorer_bouton(b, vert_bouton, plateforme::BordBouton::trait);
    peindre_fond(fenetre, jaune_fenetre);
    // The default button is the one that Enter presses.
    defaut->setDefault(true);
}

void encadrer_choix(QLabel *choix)
{
    peindre_fond(choix, Qt::white);
    choix->setFrameStyle(QFrame::Box | QFrame::Plain);
    choix->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

void liste_sur_blanc(QAbstractItemView *liste)
{
    QPalette p = liste->palette();
    p.setColor(QPalette::Base, Qt::white);
    p.setColor(QPalette::Text, Qt::black);
    liste->setPalette(p);
}

QString ligne_choisie(const QListWidget *liste)
{
    const QList<QListWidgetItem *> choix = liste->selectedItems();
    // Only the first selected item counts; with no selection the result is an empty string.
    return choix.isEmpty() ? QString() : choix.first()->text();
}

void cumuler_lisibilite(core::FicheEleve &f, int16_t lisibilite)
{
    int16_t &moyenne = f.notes[core::R_LISIBILITE];
    int16_t &nombre = f.freq[core::R_LISIBILITE];
    // A mean of 0 counts as "no mean yet", whatever the count, so even a true mean of 0 is
    // replaced by the new value.
    if (moyenne == 0) {
        moyenne = lisibilite;
    } else {
        // In floating point: the 16-bit product overflows after a few hundred texts.
        const double m = std::floor((double(moyenne) * double(nombre) + double(lisibilite)) / (double(nombre) + 1.0));
        // Clamped so the value fits back into the 16-bit slot.
        moyenne = static_cast<int16_t>(qBound(-32768.0, m, 32767.0));
    }
    // The count saturates at 32767 rather than wrapping negative.
    if (nombre < 32767)
        ++nombre;
}

bool noms_du_groupe(core::ListeTextes &noms)
{
    noms.clear();
    QByteArray octets;
    // On a read failure the list stays empty.
    if (!core::lire_octets_groupe_ou_signaler(core::etat().groupe_courant, octets))
        return false;
    // Only the names are decoded, into one buffer; a record whose first byte
    // is 0 is a free slot.
    const qsizetype fiches = octets.size() / core::TAILLE_FICHE;
    noms.reserve(fiches, fiches * core::LARGEUR_NOM);
    char16_t nom[core::LARGEUR_NOM];
    for (qsizetype p = 0; p + core::TAILLE_FICHE <= octets.size(); p += core::TAILLE_FICHE)
        if (octets.at(p) != 0) {
            core::nom_fiche(octets.constData() + p, nom);
            // The full fixed-width buffer is added, padding included, so names keep the width they
            // have in the file.
            noms.ajouter(QStringView(nom, core::LARGEUR_NOM));
        }
    return true;
}

void remplir_liste_eleves(ListeTriee *liste, core::ListeTextes noms)
{
    // Taken before the move, since the moved-from list can no longer be counted.
    const qsizetype nombre = noms.size();
    liste->remplir(std::move(noms));
    // Capped at 32767 so a very large roster fits the 16-bit count.
    core::etat().nombre_eleves = static_cast<int16_t>(qMin<qsizetype>(nombre, 32767));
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
    // All gestures run the same steps here; any difference lies in what the caller does with the
    // result.
    Q_UNUSED(variante);
    core::Etat &e = core::etat();
    // 1. Claim: the same pupil cannot work on two machines.
    if (core::poser_drapeau(nom, e.groupe_courant) == -1)
        return IssueChoix::occupe;

    // 2. Load. The record is read before the pupil is made current, so that a
    // failed or empty read leaves the pupil "nouveau" with no flag held.
    const bool lu = core::chercher_eleve(nom);
    // The read must succeed, the record must be used, and its stored name must equal this name in
    // stored form; otherwise the pupil counts as gone.
    const bool trouve = lu && !core::fiche_vide(e.fiche_eleve) && e.fiche_eleve.nom == core::nom_stocke(nom);
    if (!trouve) {
        core::effacer_drapeau(nom, e.groupe_courant);
        core::vider_fiche_eleve();
        // The message is shown only when the file was read but the pupil was missing; a failed
        // read returns echec without it.
        if (lu)
            core::afficher_message(message_eleve_introuvable(nom), core::ImageMessage::danger);
        return lu ? IssueChoix::introuvable : IssueChoix::echec;
    }
    // Reset for the new pupil; conseil's Annuler sets it to 1.
    e.conseil_annule = 0;
    // The stored form of the name becomes current, not the text passed in.
    e.eleve_courant = e.fiche_eleve.nom;

    // 3. The results labels of the (hidden) results window.
    EtiquettesEleve &r = etiquettes_eleve();
    r.vitesse = nombre(e.fiche_eleve.vitesse);
    r.comprehension = nombre(e.fiche_eleve.comprehension);
    r.efficacite = nombre(e.fiche_eleve.efficacite);

    // 4. Readability fold, in memory only until the next saved result.
    cumuler_lisibilite(e.fiche_eleve, e.lisibilite_texte);
    // Shows the mean after the fold, which is the one the record now holds.
    r.lisibilite = nombre(e.fiche_eleve.notes[core::R_LISIBILITE]);

    // 5. The progress chart now has a pupil.
    e.progression_active = true;
    actualiser_menus();
    return IssueChoix::choisi;
}

// The window is built, filled from the group file and run modally on each call.
void afficher_changer_eleve() { afficher_liste_eleves<changer_eleve>(); }

} // namespace eleves_groupes

using namespace eleves_groupes;

namespace {

// The chosen name's box is designed one line high, in twips; a name that
// goes on to a second line makes it grow from there.
constexpr double HAUTEUR_CHOIX = 372;

} // namespace

changer_eleve::changer_eleve(QWidget *parent) : plateforme::PetitDialogue(plateforme::PetitDialogue::Cadre::titre, parent)
{
    core::Etat &e = core::etat();
    QFont arial(QStringLiteral("Arial"));
    setFont(arial);

    Etiquette1 = new QLabel(this);
    // The chosen name goes on to a second line where it is wider than its
    // box (a name of wide letters).
    Etiquette2 = new plateforme::EtiquetteCoupee(this);
    Etiquette3 = new QLabel(this);
    nenr = new QLabel(this);
    listenoms = new ListeTriee(this);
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
    // One line high, in design units; montrer_choix lets it grow.
    m.ajouter(Etiquette2, 240, 360, 2292, HAUTEUR_CHOIX);
    m.ajouter(Etiquette3, 240, 840, 1695, 255);
    m.ajouter(nenr, 2040, 840, 492, 372);
    m.ajouter(listenoms, 240, 1080, 2295, 1950);
    m.ajouter(Commande4, 2730, 375, 1212, 492);
    m.ajouter(Commande3, 2730, 915, 1212, 492);
    m.ajouter(Command1, 2730, 1605, 1215, 525);
    m.ajouter(Commande2, 2730, 2565, 1212, 492);
    m.ajouter(Commande1, 2730, 3210, 1212, 492);
    m.ajouter(imprimliste, 240, 3210, 1470, 510);
    // The list is passed so its height is restored after the scaling pass changed its font.
    mettre_a_l_echelle(this, m, 4290, 4515, listenoms);

    // 2. Texts.
    montrer_choix(QString());
    Etiquette1->setText(e.txt_eleve_prefixe);
    Etiquette3->setText(e.txt_eleves_existants);
    Commande4->setText(e.txt_supprimer);
    Commande3->setText(e.txt_ajouter);
    Command1->setText(e.txt_importer);
    Commande2->setText(e.txt_annuler);
    imprimliste->setText(e.txt_imprimer_liste);
    setWindowTitle(e.txt_eleves_du_groupe + e.groupe_courant);
    // This shows the count from before the fill; remplir writes it again once the names arrive.
    nenr->setText(QString::number(e.nombre_eleves));

    // 3. The pupil's flag released.
    core::effacer_drapeau(e.eleve_courant, e.groupe_courant);

    // 4. Colours.
    peindre_fenetre(this, {Commande4, Commande3, Command1, Commande2, Commande1, imprimliste}, Commande1);
    liste_sur_blanc(listenoms);

    connect(listenoms, &ListeTriee::choix_change, this, &changer_eleve::clic_ligne);
    connect(listenoms, &ListeTriee::double_clic, this, &changer_eleve::double_clic_ligne);
    connect(Commande1, &QPushButton::clicked, this, &changer_eleve::ok);
    connect(Commande2, &QPushButton::clicked, this, &changer_eleve::annuler);
    connect(Commande3, &QPushButton::clicked, this, &changer_eleve::ajouter);
    connect(Command1, &QPushButton::clicked, this, &changer_eleve::importer);
    connect(Commande4, &QPushButton::clicked, this, &changer_eleve::supprimer);
    connect(imprimliste, &QPushButton::clicked, this, &changer_eleve::imprimer_liste);
}

void changer_eleve::remplir(core::ListeTextes noms)
{
    remplir_liste_eleves(listenoms, std::move(noms));
    // nombre_eleves is capped at 32767, so the label can show less than the real number of names.
    nenr->setText(QString::number(core::etat().nombre_eleves));
}

void changer_eleve::clic_ligne()
{
    const QString nom = listenoms->ligne_choisie();
    // A cleared selection leaves the last shown name in place.
    if (!nom.isEmpty())
        montrer_choix(nom);
}

void changer_eleve::montrer_choix(const QString &nom)
{
    Etiquette2->setText(nom);
    // Its second line takes the room under it, down to the heading of the list.
    const double f = core::etat().facteur_echelle;
    // The box is at least its one-line design height in pixels and at most the room down to 45
    // design units above Etiquette3's top.
    Etiquette2->ajuster_hauteur(core::px(HAUTEUR_CHOIX, f), Etiquette3->y() - core::px(45, f) - Etiquette2->y());
}

void changer_eleve::retirer(const QString &nom)
{
    listenoms->retirer(nom);
    // The count is read back from the list after the removal, so it matches what is shown.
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
    montrer_choix(QString());
    if (issue == IssueChoix::introuvable)
        QMetaObject::invokeMethod(this, [this, texte] { retirer(texte); }, Qt::QueuedConnection);
}

void changer_eleve::ok()
{
    // The outcome is ignored: the window closes whether the choice succeeded or was refused.
    if (!Etiquette2->text().isEmpty())
        choisir_eleve(Etiquette2->text(), VarianteChoix::ok);
    montrer_choix(QString());
    fermer();
}

// Closes without a choice, so the flag released at load stays released.
void changer_eleve::annuler() { fermer(); }

