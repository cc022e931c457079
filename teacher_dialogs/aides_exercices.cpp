/*
 * Builds each exercise's help window from a table of models, one per help number, holding the
 * window size, label and button boxes in twips, member pointers to the interface texts and a
 * colour scheme. fenetre_aide looks its model up, lays out one or two wrapped labels and a bold
 * default button, scales and centres the window, fills the texts from the program-wide state and
 * paints the scheme's colours. afficher_aide_exercice checks the number first, can swap in the
 * menu background, and runs the window modally until its button closes it.
 */
#include "aides_exercices.h"

#include "core/etat.h"
#include "platform/bouton_plat.h"
#include "platform/etiquette_coupee.h"

#include <QLabel>
#include <QPushButton>

namespace {

struct Rect {
    double x, y, w, h;
};

// texte1 and texte2 point at members of TextesInterface read from the program-wide state;
// etiquette2 is used only when texte2 is set, and any schema other than 'A' or 'B' gives the third
// scheme.
struct Modele {
    int numero;
    const char *nom;
    double largeur, hauteur;
    QString core::TextesInterface::*texte1;
    QString core::TextesInterface::*texte2; // nullptr: one text
    Rect etiquette1, etiquette2, bouton;
    const char *legende_bouton;
    char schema; // 'A', 'B' or 'C'
};

using T = core::TextesInterface;

// Numbers 13 and 14 have no row: modele maps 13 to row 12 and gives nullptr for 14, as for any
// unlisted number.
const Modele modeles[] = {
    {1, "closure_aide", 5625, 2320, &T::txt_dans_cet_exercice_mots_manquants, nullptr, {180, 120, 5055, 1935}, {},
     {4965, 1680, 495, 375}, "OK", 'A'},
    {2, "recons_aide", 5730, 2055, &T::txt_vous_devez_reconstituer_le_texte, &T::txt_les_mots_acceptes_sont_affiches,
     {228, 60, 5220, 960}, {210, 1080, 5310, 810}, {5025, 1590, 540, 315}, "OK", 'A'},
    {3, "outils_aide", 5295, 1770, &T::txt_dans_cet_exercice_mots_outils, nullptr, {195, 120, 4830, 1005}, {},
     {4485, 1110, 510, 375}, "OK", 'A'},
    {4, "flash_aide", 5730, 2520, &T::txt_vous_allez_travailler_la_lecture, &T::txt_en_cas_d_echec,
     {90, 90, 5430, 1305}, {90, 1440, 5445, 720}, {4935, 1920, 555, 360}, "OK", 'B'},
    {5, "phrmel_aide", 5445, 1680, &T::txt_les_mots_d_une_phrase, nullptr, {105, 90, 5010, 1365}, {},
     {4605, 990, 570, 405}, "OK", 'B'},
    {6, "phrinc_aide", 5625, 1575, &T::txt_une_phrase_incomplete_est_affichee, nullptr, {120, 135, 5235, 900}, {},
     {4650, 960, 645, 360}, "OK", 'B'},
    {7, "phresp_aide", 5385, 2100, &T::txt_une_phrase_est_affichee, nullptr, {180, 105, 4935, 1665}, {},
     {4440, 1440, 675, 375}, "OK", 'B'},
    {8, "vit_aide", 5730, 1620, &T::txt_un_mot_est_affiche, nullptr, {180, 120, 5235, 1245}, {},
     {4665, 960, 660, 405}, "OK", 'A'},
    {9, "motid_aide", 5460, 1515, &T::txt_dans_cet_exercice_un_mot, nullptr, {180, 135, 4965, 765}, {},
     {4425, 795, 735, 390}, "OK", 'A'},
    {10, "intr_aide", 6105, 1755, &T::txt_trois_listes_de_mots, nullptr, {135, 105, 5775, 1185}, {},
     {5160, 1080, 675, 360}, "OK", 'A'},
    {11, "ordalph_aide", 5700, 1410, &T::txt_une_serie_de_mots, nullptr, {135, 120, 5295, 1185}, {},
     {4800, 960, 630, 330}, "OK", 'A'},
    {12, "mem_aide", 5250, 1830, &T::txt_des_cartes_retournees, nullptr, {165, 120, 4845, 1455}, {},
     {4464, 1200, 600, 360}, "OK", 'C'},
    {15, "texte_mel_aide", 5475, 1605, &T::txt_des_phrases_du_texte, nullptr, {105, 90, 4905, 1245}, {},
     {4680, 1080, 480, 312}, "ok", 'C'},
    {16, "erreur_aide", 5430, 1785, &T::txt_un_texte_est_affiche, nullptr, {120, 150, 4935, 1230}, {},
     {4620, 1080, 600, 420}, "Ok", 'A'},
};

const Modele *modele(int numero)
{
    // So 13 opens a window named mem_aide with the word memory's text.
    if (numero == 13)
        numero = 12; // the picture memory shares the word memory's help
    for (const Modele &m : modeles)
        if (m.numero == numero)
            return &m;
    return nullptr;
}

// Sets both the Window and Button roles with auto-fill, so one call colours a dialog's background
// or a button's face.
void peindre(QWidget *w, const QColor &c)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Window, c);
    p.setColor(QPalette::Button, c);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

plateforme::EtiquetteCoupee *etiquette(QWidget *parent, const char *nom)
{
    // Its text wraps with its punctuation kept with its word.
    auto *l = new plateforme::EtiquetteCoupee(parent);
    l->setObjectName(QLatin1String(nom));
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    l->setAttribute(Qt::WA_TranslucentBackground);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, p.color(QPalette::WindowText)); // system window-text colour
    l->setPalette(p);
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(9);
    l->setFont(f);
    return l;
}

} // namespace

fenetre_aide::fenetre_aide(int numero, QWidget *parent) : plateforme::PetitDialogue(plateforme::PetitDialogue::Cadre::bord_sans_titre, parent)
{
    const Modele *m = modele(numero);
    // The number must have a model; afficher_aide_exercice checks this before building.
    Q_ASSERT(m);
    const core::Etat &e = core::etat();
    setObjectName(QLatin1String(m->nom));
    setWindowTitle(QString());
    // No caption, no control box: a fixed border without a title bar.
    setModal(true);

    Etiquette1 = etiquette(this, "Etiquette1");
    m_echelle.ajouter(Etiquette1, m->etiquette1.x, m->etiquette1.y, m->etiquette1.w, m->etiquette1.h, 9);
    // Only models 2 and 4 have a second text; for the others Etiquette2 is not created here.
    if (m->texte2) {
        Etiquette2 = etiquette(this, "Etiquette2");
        m_echelle.ajouter(Etiquette2, m->etiquette2.x, m->etiquette2.y, m->etiquette2.w, m->etiquette2.h, 9);
    }
    Commande1 = new QPushButton(QLatin1String(m->legende_bouton), this);
    Commande1->setObjectName(QStringLiteral("Commande1"));
    QFont fb(QStringLiteral("MS Sans Serif"));
    fb.setPointSizeF(8.25);
    fb.setBold(true);
    Commande1->setFont(fb);
    Commande1->setDefault(true);
    Commande1->setFocus();
    m_echelle.ajouter(Commande1, m->bouton.x, m->bouton.y, m->bouton.w, m->bouton.h, 8.25);
    connect(Commande1, &QPushButton::clicked, this, [this] { fermer(); });
    if (Etiquette1)
        Etiquette1->setFocusPolicy(Qt::NoFocus);

    // 1-3. Size, scaling (the button stays bold), centring.
    m_echelle.appliquer(this, m->largeur, m->hauteur, e.facteur_echelle, core::TraitementPolice::police_interface);
    setFixedSize(size());
    core::centrer_fenetre(this);
    // 4. Texts.
    Etiquette1->setText(e.*(m->texte1));
    if (Etiquette2)
        Etiquette2->setText(e.*(m->texte2));
    // 5. Colours of the scheme.
    QColor fond, bouton;
    switch (m->schema) {
    case 'A':
        fond = QColor(217, 239, 34);
        bouton = QColor(154, 216, 43);
        break;
    case 'B':
        fond = QColor(255, 255, 255);
        bouton = QColor(217, 239, 34);
        break;
    default:
        fond = QColor(255, 233, 10);
        bouton = QColor(217, 239, 34);
        break;
    }
    // A: yellow-green background, green button; B: white background, yellow-green button;
    // otherwise yellow background, yellow-green button.
    definir_fond(fond);
    peindre(Commande1, bouton);
    plateforme::colorer_bouton(Commande1, bouton, plateforme::BordBouton::trait, QColor(64, 64, 64));
}

// Read back from the palettes peindre set, so they report the scheme's colours or the background
// definir_fond set last.
QColor fenetre_aide::fond() const { return palette().color(QPalette::Window); }
QColor fenetre_aide::fond_bouton() const { return Commande1->palette().color(QPalette::Button); }

void fenetre_aide::definir_fond(const QColor &c) { peindre(this, c); }

namespace aides {

QString nom_aide(int numero)
{
    const Modele *m = modele(numero);
    return m ? QLatin1String(m->nom) : QString();
}

QColor couleur_menu() { return QColor(217, 239, 34); }

void afficher_aide_exercice(int numero, bool couleur, QWidget *parent)
{
    if (!modele(numero))
        return;
    fenetre_aide f(numero, parent);
    // Only the background changes; the button keeps its scheme colour, so scheme B becomes
    // yellow-green on yellow-green.
    if (couleur)
        f.definir_fond(couleur_menu());
    // Modal; returns once the button's fermer closes the window, which is destroyed on return.
    f.exec();
}

} // namespace aides
