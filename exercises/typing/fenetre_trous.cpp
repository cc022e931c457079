#include "fenetre_trous.h"

#include "core/police.h"
#include "core/dialogues.h"
#include "core/etat.h"
#include "core/listes_integrees.h"
#include "exercises/typing/listes_externes.h"
#include "platform/arrondi.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <cmath>

namespace saisie {

using cadre::couleur_palette;
using cadre::ImageCliquable;
using cadre::peindre;
using cadre::SurfaceTexte;

namespace {

const QColor gris_boite(224, 224, 224);

// The strip's buttons in the exercise's green, its counters in yellow.
const QColor vert_bouton(217, 239, 34);

QPushButton *bouton(QWidget *parent, const QString &texte) { return cadre::bouton_bande(parent, texte, vert_bouton); }

QLabel *compteur(QWidget *parent, const QColor &texte)
{
    QLabel *l = cadre::compteur_bande(parent, texte);
    peindre(l, couleur_palette(14), texte);
    return l;
}

} // namespace

// ---- the common window ----

fenetre_trous::fenetre_trous(int numero, std::unique_ptr<ExerciceTrous> regles, int nombre_etiquettes,
                             FenetreClavier clavier, QWidget *parent)
    : cadre::FenetreExercice(numero, 660, parent), m_regles(std::move(regles))
{
    core::Etat &e = core::etat();
    m_pt = logicalDpiX() / 72.0;

    surface = new SurfaceTexte(this);
    zone = new cadre::ZoneTexte(this, surface);
    remplir_milieu(zone);
    Texte1 = new cadre::BoiteTexte(surface);
    Texte1->setFrameShape(QFrame::NoFrame);
    proteger_texte(Texte1);
    // The reading text takes no keys: Tab passes it by.
    Texte1->setFocusPolicy(Qt::ClickFocus);
    apercevoir_touches(Texte1);
    for (int k = 0; k < nombre_etiquettes; ++k) {
        auto *l = new QLabel(surface);
        peindre(l, gris_boite);
        l->hide();
        Etiquette1 << l;
    }
    cache = new QLabel(surface);
    peindre(cache, Qt::white);
    cache->hide();

    peindre(Picture1, Qt::white);
    panneau = new SSPanel1(clavier, Picture1);
    panneau->hide();
    connect(panneau, &SSPanel1::touche, this, [this](int, const QString &c) {
        if (m_regles->touche_accent(c))
            Etiquette1[m_regles->trou_courant()]->setText(m_regles->texte_trou(m_regles->trou_courant()));
    });
    duree = compteur(Picture1, QColor(0, 0, 192));
    Etiquette3 = cadre::legende_bande(Picture1, e.txt_s, Qt::AlignLeft);
    score = compteur(Picture1, QColor(0, 0, 192));
    legende_score = cadre::legende_bande(Picture1, e.txt_reponse_s_exacte_s, Qt::AlignLeft);
    imp = new ImageCliquable(Picture1);
    imp->setCursor(Qt::PointingHandCursor);
    imp->hide();
    connect(imp, &ImageCliquable::clic, this, &fenetre_trous::imprimer);
    Commande2 = bouton(Picture1, e.txt_mot_suivant);
    commencer = bouton(Picture1, e.txt_commencer);
    Commande1 = bouton(Picture1, e.txt_fin);
    connect(Commande2, &QPushButton::clicked, this, &fenetre_trous::juger);
    connect(commencer, &QPushButton::clicked, this, &fenetre_trous::cliquer_commencer);
    connect(Commande1, &QPushButton::clicked, this, &fenetre_trous::terminer);
    for (QWidget *w : {static_cast<QWidget *>(Commande1), static_cast<QWidget *>(Commande2),
                       static_cast<QWidget *>(commencer)})
        apercevoir_touches(w);

    Minuterie1 = minuterie(1000, [this] { tic(); });
}

fenetre_trous::~fenetre_trous() = default;

void fenetre_trous::charger()
{
    core::Etat &e = core::etat();
    core::MiseEnEchelle echelle;
    disposer(echelle);
    echelle.appliquer(this, 9630, 7590, facteur(), core::TraitementPolice::police_interface);
    m_place_texte = Texte1->geometry();
    cadre::mettre_en_gras({duree, score});
    imp->setPixmap(cadre::dessin_imprimante(imp->width(), imp->height()));
    panneau->disposer(e.langue);

    m_regles->charger();
    const double taille = cadre::taille_texte_exercice(e.texte_courant, facteur());
    QFont ft = Texte1->font();
    ft.setPointSizeF(taille);
    Texte1->setFont(ft);
    m_taille_texte = double(plateforme::arrondi_entier(taille));
    cadre::montrer_texte_de_boite(Texte1, cadre::texte_affiche());
    commencer->show();
    Commande1->show();
    Commande2->hide();
    duree->show();
    score->show();
    score->setText(QString());
    aide->setEnabled(true);
    resizeEvent(nullptr);
    // Enter starts the run from the keyboard.
    commencer->setFocus();
}

void fenetre_trous::resizeEvent(QResizeEvent *e)
{
    FenetreExercice::resizeEvent(e);
    // The reading text keeps its designed place but ends where the text area
    // ends, at the strip: on the smaller screens its designed height runs
    // past the area, and its last line, its border and the foot of its
    // scroll bar would lie under the strip. Before the start the surface is
    // as large as the area.
    if (!m_place_texte.isNull())
        Texte1->setGeometry(m_place_texte & QRect(QPoint(0, 0), zone->size()));
}

double fenetre_trous::haut_trou_points(int k) const
{
    // Where the pupil sees it: a text that scrolls is shown from further down.
    return m_haut_trous.value(k) - zone->verticalScrollBar()->value() / m_pt;
}

void fenetre_trous::dessiner(double x0, double interligne, bool outils)
{
    // A new run: the boxes are empty and unmarked.
    for (QLabel *l : std::as_const(Etiquette1)) {
        l->clear();
        QFont f = l->font();
        f.setUnderline(false);
        f.setBold(false);
        l->setFont(f);
    }
    // The text at its size if it fits above the strip, else a little smaller
    // each time; at the smallest size a text still too long scrolls. Laid out
    // again when the window shows otherwise, the box the pupil types into
    // stays in view.
    disposer_texte(
        zone,
        [this, x0, interligne, outils](double taille, int largeur) {
            return mettre_en_lignes(taille, x0, interligne, outils, largeur / m_pt);
        },
        [this] {
            if (m_regles->trou_actif())
                zone->montrer(Etiquette1[m_regles->trou_courant()], Etiquette1[m_regles->trou_courant()]->height());
        });
}

int fenetre_trous::mettre_en_lignes(double taille, double x0, double interligne, bool outils, double bord)
{
    const core::Etat &e = core::etat();
    QFont police = surface->font();
    police.setFamily(core::police_texte());
    police.setPointSizeF(taille);
    surface->police = police;
    // The boxes show their words in the font of the drawn text, so that a
    // word fits the box made for it.
    m_taille_texte = police.pointSizeF();
    surface->effacer();
    const QFontMetricsF fm(police, surface);
    const double hauteur = fm.height() / m_pt; // points
    auto largeur = [&](const QString &t) { return fm.horizontalAdvance(t) / m_pt; };
    const double limite = 480 * facteur();
    // What the pupil sees ends at the screen's edge (`bord`): a mark or a
    // blank may stand past the line limit, never past that edge.
    double x = x0, y = 0;
    m_haut_trous.clear();
    const QVector<int> &trous = m_regles->trous();
    const double marge = outils ? facteur() : 1; // a box stands this far from what precedes it
    // The tokens as they are placed. Every word keeps within the line limit,
    // however short (a word of the token list has at most 25 letters: it
    // always fits a line); the other tokens are tested by the exercise's own
    // rule.
    const int n = qMin<int>(e.nombre_elements, e.listemot.size());
    QVector<cadre::JetonLigne> jetons(n);
    for (int i = 0, k = 0; i < n; ++i) {
        cadre::JetonLigne &j = jetons[i];
        j.texte = e.listemot[i];
        j.texte.remove(u'\r');
        j.largeur = largeur(j.texte);
        j.boite = k < trous.size() && trous[k] == i;
        // The pen moves on past the box, which covers nothing after it.
        j.avance = j.boite ? 2 * marge + j.largeur : j.largeur;
        j.tester = outils ? (j.boite || j.largeur > 10) : j.texte.size() > 2;
        k += j.boite;
    }
    const cadre::LignesTexte lignes{x0, limite, bord, true};
    int k = 0;
    double bas = 0; // below the lowest box placed
    for (int i = 0; i < n; ++i) {
        const double w = jetons[i].largeur;
        const QStringList pieces = cadre::decouper_jeton(jetons, i, x, lignes, fm, m_pt);
        for (int p = 0; p < pieces.size(); ++p) {
            if (p > 0) {
                x = x0;
                y += hauteur + interligne;
            }
            if (pieces[p].isEmpty())
                continue;
            if (!jetons[i].boite) {
                // After a line feed the pen goes on from what the token drew
                // on its new line.
                x = surface->ecrire(pieces[p], x, y, x0, hauteur, m_pt);
                continue;
            }
            // A box keeps what it shows, the letters typed or the word
            // judged with its mark, when the text is laid out again.
            QLabel *l = Etiquette1[k];
            QFont fl = police;
            fl.setPointSizeF(m_taille_texte);
            fl.setUnderline(l->font().underline());
            fl.setBold(l->font().bold());
            l->setFont(fl);
            const int gauche = int(std::lround((x + marge) * m_pt));
            l->setGeometry(gauche, int(std::lround(y * m_pt)), int(std::lround((x + 2 * marge + w) * m_pt)) - gauche,
                           int(std::lround(hauteur * m_pt)));
            bas = qMax(bas, double(l->geometry().bottom() + 1));
            m_haut_trous << y;
            x += jetons[i].avance;
            ++k;
        }
    }
    return int(std::ceil(qMax(bas, surface->bas_du_texte())));
}

void fenetre_trous::montrer_trous()
{
    for (int k = 0; k < Etiquette1.size(); ++k) {
        Etiquette1[k]->setVisible(k < m_regles->nombre_trous());
        if (k < m_regles->nombre_trous())
            peindre(Etiquette1[k], gris_boite);
    }
    peindre_boite(0);
}

void fenetre_trous::peindre_boite(int k)
{
    if (k >= 0 && k < m_regles->nombre_trous()) {
        peindre(Etiquette1[k], couleur_palette(14));
        // The box the pupil types into is in view, with a line around it.
        zone->montrer(Etiquette1[k], Etiquette1[k]->height());
    }
}

void fenetre_trous::cliquer_commencer()
{
    core::Etat &e = core::etat();
    aide->setEnabled(false);
    Texte1->hide();
    panneau->show();
    if (e.langue == QStringLiteral("English")) {
        if (panneau->clavier.contains(0))
            panneau->clavier[0]->hide();
        if (panneau->clavier.contains(1))
            panneau->clavier[1]->hide();
    }
    if (!demarrer())
        return;
    montrer_trous();
    commencer->hide();
    Commande2->show();
    Commande2->setFocus();
    duree->setText(QStringLiteral("0"));
    Minuterie1->start();
    imp->setVisible(e.imp_exo_coche);
}

void fenetre_trous::taper(QChar c)
{
    const int k = m_regles->trou_courant();
    switch (m_regles->touche(c)) {
    case ExerciceTrous::Touche::ignoree:
        break;
    case ExerciceTrous::Touche::modifiee:
        Etiquette1[k]->setText(m_regles->texte_trou(k));
        break;
    case ExerciceTrous::Touche::juger:
        juger();
        break;
    }
}

void fenetre_trous::juger()
{
    ExerciceTrous &r = *m_regles;
    const int k = r.trou_courant();
    switch (r.juger()) {
    case ExerciceTrous::Jugement::rien:
        return;
    case ExerciceTrous::Jugement::aide: {
        cadre::OffreMots offre = r.offre_aide();
        offre.haut = 120 * facteur() >= haut_trou_points(k) ? 3000 : 100;
        const QString mot = avec_dialogue([&] { return cadre::proposer_mots(offre, this); });
        r.reponse_aide(mot);
        Etiquette1[k]->setText(r.texte_trou(k));
        return;
    }
    case ExerciceTrous::Jugement::juge:
    case ExerciceTrous::Jugement::fin_du_run:
        break;
    }
    reveler(Etiquette1[k], r.resultat_trou(k));
    int justes = 0;
    for (int j = 0; j <= k; ++j)
        justes += r.resultat_trou(j) == 2 || r.resultat_trou(j) == 6;
    score->setText(QString::number(justes));
    if (r.trou_actif()) {
        peindre_boite(r.trou_courant());
        return;
    }
    Minuterie1->stop();
    Commande2->hide();
    Commande1->setFocus();
}

void fenetre_trous::tic()
{
    if (fin_en_cours())
        return;
    if (m_regles->tic()) {
        terminer();
        return;
    }
    if (m_regles->demarre() && !m_regles->dialogue_ouvert() && m_regles->secondes_ecoulees() <= 1900)
        duree->setText(QString::number(m_regles->secondes_ecoulees()));
}

void fenetre_trous::terminer()
{
    cadre::RegleFin regle = m_regles->regle_fin();
    regle.couvrir = [this] {
        // The whole text area, not a fixed part of it: every word keeps
        // within the line limit, but a mark or a blank after it may stand
        // past that limit, up to the screen's edge, and a long text may run
        // down to the area's bottom.
        cache->setGeometry(surface->rect());
        cache->show();
        cache->raise();
        repaint();
    };
    FenetreExercice::terminer(regle);
}

void fenetre_trous::reveler(QLabel *boite, int resultat)
{
    QFont f = boite->font();
    f.setPointSizeF(m_taille_texte);
    marquer_reponse(f);
    boite->setFont(f);
    boite->setText(m_regles->texte_trou(m_regles->trou_courant() - 1));
    peindre(boite, Qt::white, couleur_palette(resultat));
}

FeuilleExercice fenetre_trous::feuille_trous(Feuille genre, int capacite) const
{
    FeuilleExercice f;
    f.genre = genre;
    f.blancs.genre = cadre::RegleBlancs::etiquettes;
    f.blancs.capacite = capacite;
    for (int k = 0; k < capacite; ++k)
        f.blancs.indices << m_regles->trous().value(k, -1);
    return f;
}

void fenetre_trous::imprimer()
{
    FeuilleExercice f = feuille();
    imp->hide();
    // A worksheet that could not be printed can be asked for again.
    if (!imprimer_feuille(f))
        imp->show();
    if (auto *c = qobject_cast<newclosure *>(this))
        c->Liste_mots_otes = f.mots_otes;
}

bool fenetre_trous::touche(QObject *o, QKeyEvent *ke)
{
    // Enter presses the button that has the focus, else the default button.
    // The window's own focus child counts: once a modal dialog of the
    // exercise has closed, the window may not be the active one again, and
    // the application then reports no focus widget at all.
    if (ke->key() == Qt::Key_Return || ke->key() == Qt::Key_Enter) {
        if (auto *b = qobject_cast<QPushButton *>(focusWidget()); b && b->isVisible())
            b->click();
        else if (qobject_cast<newclosure *>(this))
            Commande1->click();
        return true;
    }
    // Tab moves between the controls, so that the list and the buttons can
    // all be reached from the keyboard; only during a cloze run does it
    // belong to the exercise, which judges the gap with it.
    const bool tab_juge = m_regles->demarre() && qobject_cast<newclosure *>(this);
    if ((ke->key() == Qt::Key_Tab || ke->key() == Qt::Key_Backtab) && !tab_juge) {
        focusNextPrevChild(ke->key() == Qt::Key_Tab && !(ke->modifiers() & Qt::ShiftModifier));
        return true;
    }
    // The word list takes its own keys (arrows, letters, opening it) for as
    // long as it is shown, also after a start that found nothing to blank.
    if (qobject_cast<QComboBox *>(o) && !m_regles->demarre())
        return false;
    if (m_regles->saisie_bloquee())
        return true;
    QChar c;
    if (ke->key() == Qt::Key_Tab)
        c = QChar(9);
    else if (ke->key() == Qt::Key_Backspace)
        c = QChar(8);
    else if (!ke->text().isEmpty())
        c = ke->text().at(0);
    if (!c.isNull())
        taper(c);
    return true;
}

// ---- the cloze ----

newclosure::newclosure(QWidget *parent)
    : fenetre_trous(1, std::make_unique<Closure>(), 10, FenetreClavier::closure, parent)
{
    setObjectName(QStringLiteral("newclosure"));
    charger();
}

void newclosure::disposer(core::MiseEnEchelle &m)
{
    m.ajouter(Texte1, 80, 5, 9635, 7215, 14);
    m.ajouter(panneau, 50, 0, 3330, 615, 0);
    m.ajouter(duree, 3480, 0, 480, 300, 9);
    m.ajouter(Etiquette3, 3960, 0, 345, 255, 9);
    m.ajouter(score, 4215, 0, 480, 300, 9);
    m.ajouter(legende_score, 4730, 0, 1730, 255, 9);
    m.ajouter(imp, 6015, 210, 510, 465, 0);
    m.ajouter(Commande2, 6555, 45, 1700, 375, 9.75);
    m.ajouter(commencer, 6870, 45, 1260, 375, 9.75);
    m.ajouter(Commande1, 8475, 45, 1100, 375, 9.75);
    Commande1->setDefault(true);
}

bool newclosure::demarrer()
{
    const bool court = cadre::texte_affiche().size() < 600;
    const bool place = m_regles->demarrer();
    dessiner(6, court ? 2 : 0, false);
    return place;
}


FeuilleExercice newclosure::feuille() { return feuille_trous(Feuille::closure, 10); }

// ---- the function words ----

newoutils::newoutils(QWidget *parent)
    : fenetre_trous(3, std::make_unique<MotsOutils>(), MotsOutils::capacite, FenetreClavier::outils, parent)
{
    setObjectName(QStringLiteral("newoutils"));
    const core::Etat &e = core::etat();
    ListeModif1 = new QComboBox(Picture1);
    ListeModif1->setEditable(false);
    apercevoir_touches(ListeModif1);
    ListeModif1->addItem(e.txt_articles_pronoms);
    ListeModif1->addItem(e.txt_prepositions_adverbes_conjonctions);
    const QString base = base_nom_texte(e.nom_texte_courant);
    for (int n = 1; n <= 3; ++n)
        ListeModif1->addItem(base + QStringLiteral(".da%1 (").arg(n) + e.txt_fichier_externe + QStringLiteral(")"));
    ListeModif1->addItem(e.txt_ponctuation);
    connect(ListeModif1, &QComboBox::activated, this, &newoutils::choisir_liste);
    // From the list, Tab goes on to the start button.
    setTabOrder(ListeModif1, commencer);
    setTabOrder(commencer, Commande1);
    charger(); // leaves the tutor check mark as it is
    ListeModif1->setCurrentIndex(0);
    choisir_liste(0);
    for (QLabel *l : Etiquette1)
        l->hide();
    commencer->show();
}

void newoutils::disposer(core::MiseEnEchelle &m)
{
    m.ajouter(Texte1, 80, 5, 9635, 7215, 14);
    m.ajouter_combo(ListeModif1, 2715, 30, 3615, 9);
    m.ajouter(panneau, 75, 60, 3300, 615, 0);
    m.ajouter(score, 3405, 45, 345, 255, 9);
    m.ajouter(legende_score, 3810, 75, 1700, 255, 8.25);
    m.ajouter(duree, 5550, 45, 420, 255, 9);
    m.ajouter(Etiquette3, 6030, 75, 300, 255, 9);
    m.ajouter(imp, 6345, 15, 510, 465, 0);
    m.ajouter(Commande2, 6855, 45, 1575, 375, 9.75);
    m.ajouter(commencer, 7005, 45, 1425, 375, 9.75);
    m.ajouter(Commande1, 8475, 45, 1100, 375, 9.75);
    // This window's counters write in a lighter blue than the cloze's.
    for (QLabel *l : {score, duree}) {
        QPalette p = l->palette();
        p.setColor(QPalette::WindowText, QColor(0, 0, 255));
        l->setPalette(p);
    }
}

void newoutils::choisir_liste(int item)
{
    core::Etat &e = core::etat();
    e.liste_mots_outils.clear();
    if (item == 5) {
        e.liste_mots_outils = QStringLiteral("  ;  .  ,  ?  !  :  ");
        return;
    }
    if (item == 1) {
        core::ajouter_mots_invariables();
        return;
    }
    if (item < 2 || item > 4) {
        core::mots_outils_articles();
        return;
    }
    const int n = item - 1;
    QString liste;
    if (lire_liste_externe(chemin_liste_externe(n), liste)) {
        e.liste_mots_outils = liste;
        return;
    }
    const QString nom = nom_liste_externe(n).isEmpty() ? QStringLiteral(".da%1").arg(n) : nom_liste_externe(n);
    core::afficher_message(e.txt_fichier + QStringLiteral(" <") + nom + QStringLiteral("> ") + e.txt_pas_disponible,
                           core::ImageMessage::danger);
    ListeModif1->setCurrentIndex(0);
    choisir_liste(0);
}

bool newoutils::demarrer()
{
    const core::Etat &e = core::etat();
    const bool court = cadre::texte_affiche().size() < 600;
    const bool place = m_regles->demarrer();
    dessiner(4 * facteur(), court ? double(plateforme::arrondi_entier(2 * facteur())) : 0, true);
    if (!place) {
        core::boite_message(e.txt_ce_texte_ne_contient_pas + ListeModif1->currentText());
        return false;
    }
    ListeModif1->hide();
    return true;
}


void newoutils::marquer_reponse(QFont &police) const
{
    // Punctuation marks are small: bold makes them seen.
    police.setBold(ListeModif1->currentText() == QStringLiteral("ponctuation"));
}

FeuilleExercice newoutils::feuille()
{
    FeuilleExercice f = feuille_trous(Feuille::outils, MotsOutils::capacite);
    f.nom_liste = ListeModif1->currentText();
    return f;
}

void ouvrir_newclosure() { cadre::montrer_exercice(new newclosure); }
void ouvrir_newoutils() { cadre::montrer_exercice(new newoutils); }

} // namespace saisie
