/*
 * Shows a pupil's results: preparer_resultats turns the pupil record and the group averages into
 * display strings and bar lengths, and the resultats dialog lays out a scaled chart of fourteen
 * exercise rows. The chart has group and pupil bars, a count per row, and the speed, comprehension
 * and efficiency figures below. afficher_resultats runs the dialog modally; a click on an active
 * row label closes it, and the row's exercise is then checked by verifier_ligne and started by
 * lancer_ligne. etiquettes_eleve holds label values shared between openings and is reset at each
 * close. Printing renders a white copy without buttons at design size.
 */
#include "core/lancer_exercice.h"
#include "core/sortie.h"
#include "resultats.h"
#include "impression.h"

#include "conseil.h"
#include "core/dialogues.h"
#include "core/fenetres.h"
#include "platform/bouton_plat.h"
#include "platform/curseur.h"
#include "platform/dossiers.h"
#include "platform/fichiers_texte.h"
#include "platform/imprimante.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>

namespace eleves_groupes {

// A note of zero or less gives zero, which placer_barres then hides. Otherwise the note times
// TWIPS_PAR_POINT and the factor, never wider than the chart frame at that same factor.
double largeur_barre(double note, double facteur)
{
    if (note <= 0)
        return 0;
    return qMin(note * TWIPS_PAR_POINT * facteur, LARGEUR_CADRE * facteur);
}

// One set of label values for the whole program, made on first use; preparer_resultats reads it as
// `avant`, and afficher_resultats resets it after each close.
EtiquettesEleve &etiquettes_eleve()
{
    static EtiquettesEleve e;
    return e;
}

namespace {

QString nombre(qint64 n) { return QString::number(n); }

// Stored names are padded with blanks; the title and the name label use only the letters, e.g.
// "Léa" followed by 17 blanks gives "Léa", so placer_nom measures the real width.
QString sans_blancs_finals(QString s)
{
    while (!s.isEmpty() && s.back() == QLatin1Char(' '))
        s.chop(1);
    return s;
}

} // namespace

ValeursResultats preparer_resultats(core::FicheEleve &f, const core::MoyennesGroupe &m, const QString &eleve_courant,
                                    const EtiquettesEleve &avant)
{
    ValeursResultats v;
    // The record itself is changed, not only what is shown: its speed is capped, negative notes
    // become zero and f.efficacite is recomputed from them.
    if (f.vitesse > 30000)
        f.vitesse = 30000;
    v.titre = core::etat().txt_resultats_de + eleve_courant;
    // Slot 0 of the record's and averages' arrays is not shown: chart row i reads slot i + 1, so
    // row 0 shows slot 1 and row 13 shows slot 14.
    for (int i = 0; i < 14; ++i) {
        v.notes_groupe[i] = m.notes[i + 1];
        if (f.notes[i + 1] < 0)
            f.notes[i + 1] = 0;
        v.notes_eleve[i] = f.notes[i + 1];
        v.freq[i] = nombre(f.freq[i + 1]);
    }
    v.vitesse = f.vitesse > 30000 ? QStringLiteral(">30000") : nombre(f.vitesse);
    // With no speed recorded, the comprehension label takes the value held in `avant` instead of
    // the record's figure.
    v.comprehension = f.vitesse > 0 ? nombre(f.comprehension) : avant.comprehension;
    f.efficacite = core::efficacite(f.comprehension, f.vitesse);
    v.efficacite = f.efficacite > 300 ? QStringLiteral(">300") : nombre(f.efficacite);
    v.eff_gr = nombre(core::efficacite(m.comprehension, m.vitesse));
    v.vitesse_gr = m.vitesse > 30000 ? QStringLiteral(">30000") : nombre(m.vitesse);
    v.compreh_gr = nombre(m.comprehension);
    v.etiquette23 = sans_blancs_finals(eleve_courant);
    v.lisibilite = nombre(f.notes[core::R_LISIBILITE]);
    return v;
}

// Maps a chart row to an index of fenetres().exercices: rows 0 to 10 give 1 to 11, and rows 11, 12
// and 13 give 14, 15 and 16, e.g. row 12 gives 15. Any other row gives 0, which lancer_ligne
// refuses.
int numero_exercice_ligne(int ligne)
{
    if (ligne >= 0 && ligne <= 10)
        return ligne + 1;
    switch (ligne) {
    case 11: return 14; // the quiz, never a memory game
    case 12: return 15;
    case 13: return 16;
    default: return 0;
    }
}

// Checks that the current text or settings allow a row's exercise before it starts. Rows without a
// check of their own pass when they are one of the 14 chart rows.
bool verifier_ligne(int ligne)
{
    core::Etat &e = core::etat();
    switch (ligne) {
    case 1: {
        // As from the menu and the toolbar: the reconstruction cannot be
        // finished on a text that already holds its gap mark.
        const core::Fenetres &f = core::fenetres();
        const QString texte = f.texte_affiche ? f.texte_affiche() : e.texte_courant;
        if (texte.contains(QLatin1Char('_'))) {
            core::boite_message(e.txt_attention_votre_texte_contient);
            return false;
        }
        return true;
    }
    // The sentence exercises need at least one of . ? ! or ; somewhere in the current text.
    case 4:
    case 5: {
        const QString &t = e.texte_courant;
        if (!t.contains(QLatin1Char('.')) && !t.contains(QLatin1Char('?')) && !t.contains(QLatin1Char('!'))
            && !t.contains(QLatin1Char(';'))) {
            core::boite_message(QStringLiteral("Ce texte ne comporte pas de phrase!"));
            return false;
        }
        return true;
    }
    case 8:
        // Only with the external word list: a count of zero refuses without a message here, and
        // fewer than six words refuses with one.
        if (e.option_liste_externe == 1) {
            const int n = core::compter_entrees_fichier(QStringLiteral("discrim.lim"));
            if (n == 0)
                return false;
            if (n < 6) {
                core::boite_message(QStringLiteral("Le fichier ne contient pas assez de mots!"));
                return false;
            }
        }
        return true;
    // At least two sentences are needed, taken from the counted sentence total.
    case 12:
        if (e.nombre_phrases < 2) {
            core::boite_message(QStringLiteral("Il faut au moins 2 phrases!"));
            return false;
        }
        return true;
    default:
        return ligne >= 0 && ligne <= 13;
    }
}

// Nothing changes until the row maps to a registered window and passes its check. Only then is
// two-player mode cleared for row 1 and the main window hidden. For rows 4 and 8 to 11 the wait
// cursor is also turned on before the exercise runs.
bool lancer_ligne(int ligne)
{
    const int numero = numero_exercice_ligne(ligne);
    core::Fenetres &f = core::fenetres();
    if (numero == 0 || !f.exercices[numero])
        return false;
    if (!verifier_ligne(ligne))
        return false;
    if (ligne == 1)
        core::etat().mode_deux_joueurs = 0;
    if (f.cacher_fenetre_principale)
        f.cacher_fenetre_principale();
    if (ligne == 4 || ligne == 8 || ligne == 9 || ligne == 10 || ligne == 11)
        plateforme::curseur_attente(true);
    f.exercices[numero]();
    return true;
}

void afficher_resultats()
{
    core::Etat &e = core::etat();
    // The wait cursor covers building and laying out the window, and goes off just before it runs
    // modally.
    plateforme::curseur_attente(true);
    const ValeursResultats v = preparer_resultats(e.fiche_eleve, core::moyennes_groupe(), e.eleve_courant,
                                                  etiquettes_eleve());
    // The dialog lives in its own block, so it is destroyed before the exercise starts. The chosen
    // row is read while it still exists; a negative row starts nothing.
    int ligne = -1;
    {
        resultats fenetre(e.facteur_echelle);
        fenetre.remplir(v);
        plateforme::curseur_attente(false);
        fenetre.exec();
        ligne = fenetre.ligne_choisie();
    }
    // Closing unloads the window: its value labels start again from "0".
    etiquettes_eleve() = EtiquettesEleve();
    if (ligne >= 0)
        lancer_ligne(ligne);
}

} // namespace eleves_groupes

// ---------------------------------------------------------------------------

EtiquetteLigne::EtiquetteLigne(int ligne, QWidget *parent) : QLabel(parent), m_ligne(ligne)
{
    // Mouse tracking lets moves without a button pressed reach the label, so hovering alone
    // highlights the row.
    setMouseTracking(true);
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

void EtiquetteLigne::activer(bool actif)
{
    // Only an active label reacts to hover and clicks; the pointing hand marks the rows that start
    // an exercise.
    m_actif = actif;
    setCursor(actif ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void EtiquetteLigne::mouseMoveEvent(QMouseEvent *e)
{
    // Kept here: the window's own move handler means "outside the rows".
    if (m_actif) {
        emit survolee(m_ligne);
        e->accept();
    } else {
        // An ignored move passes on to the window, whose handler puts the highlighted row back to
        // black.
        e->ignore();
    }
}

void EtiquetteLigne::mousePressEvent(QMouseEvent *e)
{
    // Only a left click on an active row chooses it; anything else gets the normal label handling.
    if (m_actif && e->button() == Qt::LeftButton)
        emit cliquee(m_ligne);
    else
        QLabel::mousePressEvent(e);
}

namespace {

// A filled rectangle of the chart.
QWidget *rectangle(QWidget *parent, const QColor &couleur)
{
    auto *w = new QWidget(parent);
    // Chart shapes let the mouse through, so moves over a bar reach the window beneath instead of
    // stopping at the shape.
    w->setAttribute(Qt::WA_TransparentForMouseEvents);
    w->setAutoFillBackground(true);
    QPalette p = w->palette();
    p.setColor(QPalette::Window, couleur);
    w->setPalette(p);
    return w;
}

class Cercle : public QWidget
{
public:
    Cercle(QWidget *parent, const QColor &c) : QWidget(parent), m_couleur(c)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(m_couleur);
        // Shrunk by one pixel on the right and bottom, so the antialiased edge stays inside the
        // widget.
        p.drawEllipse(rect().adjusted(0, 0, -1, -1));
    }

private:
    QColor m_couleur;
};

// A dotted vertical grid line of the chart.
class Pointilles : public QWidget
{
public:
    Pointilles(QWidget *parent, const QColor &c) : QWidget(parent), m_couleur(c)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setPen(QPen(m_couleur, 1, Qt::DotLine));
        // A single dotted line along the widget's left edge, the full height of the widget.
        p.drawLine(0, 0, 0, height());
    }

private:
    QColor m_couleur;
};

void couleur_texte(QLabel *l, const QColor &c)
{
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, c);
    l->setPalette(p);
}

QLabel *etiquette_valeur(QWidget *parent, const QColor &texte, Qt::Alignment alignement, bool gras)
{
    // Value boxes read "0" until remplir sets them, on white with a plain frame.
    auto *l = new QLabel(QStringLiteral("0"), parent);
    l->setAutoFillBackground(true);
    QPalette p = l->palette();
    p.setColor(QPalette::Window, Qt::white);
    p.setColor(QPalette::WindowText, texte);
    l->setPalette(p);
    l->setFrameStyle(QFrame::Box | QFrame::Plain);
    l->setAlignment(alignement | Qt::AlignVCenter);
    if (gras) {
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
    }
    return l;
}

// Design-unit tops of the fourteen row labels and of the fourteen group bars, indexed by chart
// row.
const std::array<int, 14> hauts_lignes{570, 810, 1050, 1290, 1530, 1770, 2010, 2250, 2490, 2750, 2985, 3210, 3470, 3710};
const std::array<int, 14> hauts_moyennes{588, 816, 1068, 1308, 1548, 1800, 2028, 2268, 2508, 2748, 2988, 3228, 3468, 3720};

} // namespace

resultats::resultats(double facteur, QWidget *parent) : plateforme::PetitDialogue(plateforme::PetitDialogue::Cadre::titre, parent), m_facteur(facteur)
{
    const core::Etat &e = core::etat();
    setMouseTracking(true);
    core::MiseEnEchelle &m = m_echelle;

    // Back to front: the chart area, the grid lines, the group bars, the pupil bars.
    Forme12 = rectangle(this, Qt::white);
    // Positions are in design units, left, top, width and height, with a point size; m.appliquer
    // scales them all at the end.
    m.ajouter(Forme12, 2244, 588, 1812, 3360, 0);
    for (int k = 1; k <= 9; ++k) {
        auto *l = new Pointilles(this, k == 5 ? QColor(128, 128, 0) : QColor(Qt::black));
        m.ajouter(l, 2244 + 180 * k, 588, 15, 3936 - 588, 0);
    }
    for (int i = 0; i < 14; ++i) {
        moy_graph[i] = rectangle(this, QColor(0, 0, 255));
        // Group bars start with zero width, and placer_barres gives them their length. Row 5's bar
        // is 180 high instead of 192.
        m.ajouter(moy_graph[i], 2244, hauts_moyennes[i], 0, i == 5 ? 180 : 192, 0);
    }
    for (int i = 0; i < 14; ++i) {
        Forme1[i] = rectangle(this, QColor(0, 255, 0));
        // Pupil bars sit 240 apart from 648, so row 2 is at 1128; the last row is set apart at
        // 3792.
        m.ajouter(Forme1[i], 2244, i == 13 ? 3792 : 648 + 240 * i, 0, 132, 0);
    }

    const std::array<QString, 14> noms{e.txt_closure, e.txt_reconstitution, e.txt_mots_outils, e.txt_mots_eclairs,
                                       e.txt_phrase_melangee, e.txt_phrase_incomplete, e.txt_phrase_sans_espaces,
                                       e.txt_lecture_rapide, e.txt_mots_identiques, e.txt_l_intrus,
                                       e.txt_ordre_alphabetique,
                                       e.txt_memory_images + QStringLiteral(", ") + e.txt_quiz + QStringLiteral("..."),
                                       e.txt_texte_melange, e.txt_texte_a_corriger};
    for (int i = 0; i < 14; ++i) {
        auto *l = new EtiquetteLigne(i, this);
        Etiquette1[i] = l;
        l->setText(noms[i]);
        // Rows 10 and 11 have longer names, so their labels start at 30 instead of 270 and run
        // 2145 wide. Row 11 is written smaller.
        const bool large = i == 10 || i == 11;
        m.ajouter(l, large ? 30 : 270, hauts_lignes[i], large ? 2145 : 1900, 255, i == 11 ? 8.25 : 9);
        // An exercise whose window is not in this program cannot be started from here.
        l->activer(static_cast<bool>(core::fenetres().exercices[eleves_groupes::numero_exercice_ligne(i)]));
        connect(l, &EtiquetteLigne::survolee, this, &resultats::survoler);
        connect(l, &EtiquetteLigne::cliquee, this, &resultats::cliquer);

        FREQ[i] = etiquette_valeur(this, Qt::black, Qt::AlignRight, true);
        // Count boxes step 240 down from 570, one beside each row.
        m.ajouter(FREQ[i], 4815, 570 + 240 * i, 465, 255, 9);
    }
    // Yellow and magenta dots before the slots that also measure speed and comprehension.
    for (int i : {0, 2, 7, 8, 9, 12, 13, -1}) {
        // The -1 entry adds one more pair of dots at 4395, beside the bottom block instead of
        // beside a row.
        const int haut = i < 0 ? 4395 : hauts_lignes[i] + 50;
        auto *jaune = new Cercle(this, QColor(255, 255, 0));
        auto *magenta = new Cercle(this, QColor(255, 0, 255));
        m.ajouter(jaune, 45, haut, 150, 150, 0);
        m.ajouter(magenta, 90, haut, 150, 150, 0);
    }

    auto texte = [&](const QString &t, double l, double h, double w, double ht, double pts,
                     Qt::Alignment a = Qt::AlignLeft) {
        auto *q = new QLabel(t, this);
        q->setAlignment(a | Qt::AlignVCenter);
        m.ajouter(q, l, h, w, ht, pts);
        return q;
    };
    // Legend line.
    texte(e.txt_moyenne_des_resultats, 120, 120, 2200, 255, 8.25);
    texte(e.txt_groupe, 2400, 120, 700, 255, 8.25);
    Forme13 = rectangle(this, QColor(0, 0, 255));
    m.ajouter(Forme13, 3120, 120, 228, 180, 0);
    Etiquette23 = texte(QStringLiteral("Elève"), 4635, 120, 480, 255, 9);
    couleur_texte(Etiquette23, Qt::black);
    Forme14 = rectangle(this, QColor(0, 255, 0));
    m.ajouter(Forme14, 5124, 120, 228, 180, 0);
    texte(e.txt_fait, 4065, 570, 700, 255, 8.25);
    texte(QStringLiteral("X"), 5325, 570, 250, 255, 8.25);

    // Bottom block.
    for (double x : {1305.0, 2940.0})
        m.ajouter(rectangle(this, Qt::black), x, 4380, 15, 5520 - 4380, 0);
    const QColor rouge_sombre(192, 0, 0);
    couleur_texte(texte(e.txt_vitesse, 315, 4335, 990, 255, 8.25, Qt::AlignHCenter), rouge_sombre);
    couleur_texte(texte(e.txt_comprehension, 1335, 4335, 1600, 255, 8.25, Qt::AlignHCenter), rouge_sombre);
    couleur_texte(texte(e.txt_efficacite, 2970, 4335, 1000, 255, 8.25, Qt::AlignHCenter), rouge_sombre);
    texte(e.txt_mots_heure, 375, 4635, 900, 255, 7.5);
    texte(QStringLiteral("%"), 2016, 4608, 300, 255, 8.25);
    m.ajouter(rectangle(this, QColor(0, 0, 255)), 150, 4980, 228, 180, 0);
    m.ajouter(rectangle(this, QColor(0, 255, 0)), 150, 5265, 228, 180, 0);
    texte(e.txt_lisibilite_moyenne_des_textes, 1590, 4110, 2900, 270, 8.25, Qt::AlignRight);
    // This heading is built but hidden.
    texte(e.txt_valeurs_moyennes, 120, 4110, 1400, 255, 8.25)->hide();

    const QColor vert_sombre(0, 128, 0), bleu(0, 0, 255);
    VITESSE = etiquette_valeur(this, vert_sombre, Qt::AlignHCenter, false);
    COMPREHENSION = etiquette_valeur(this, vert_sombre, Qt::AlignHCenter, false);
    EFFICACITE = etiquette_valeur(this, vert_sombre, Qt::AlignHCenter, false);
    vitesse_gr = etiquette_valeur(this, bleu, Qt::AlignHCenter, false);
    compreh_gr = etiquette_valeur(this, bleu, Qt::AlignHCenter, false);
    eff_gr = etiquette_valeur(this, bleu, Qt::AlignHCenter, false);
    lisibilite = etiquette_valeur(this, Qt::black, Qt::AlignRight, true);
    m.ajouter(VITESSE, 432, 5232, 750, 250, 8.25);
    m.ajouter(COMPREHENSION, 1832, 5232, 650, 250, 8.25);
    m.ajouter(EFFICACITE, 3272, 5232, 650, 250, 8.25);
    m.ajouter(vitesse_gr, 432, 4944, 750, 250, 8.25);
    m.ajouter(compreh_gr, 1832, 4944, 650, 250, 8.25);
    m.ajouter(eff_gr, 3272, 4944, 650, 250, 8.25);
    m.ajouter(lisibilite, 4575, 4125, 705, 270, 9);

    Commande2 = new QPushButton(e.txt_imprimer, this);
    Commande1 = new QPushButton(QStringLiteral("Ok"), this);
    m.ajouter(Commande2, 4320, 4530, 972, 444, 8.25);
    m.ajouter(Commande1, 4320, 5040, 984, 444, 8.25);
    for (QPushButton *b : {Commande1, Commande2})
        plateforme::colorer_bouton(b, QColor(154, 216, 43), plateforme::BordBouton::trait);
    // Ok closes through fermer without choosing a row, unlike a click on a row label.
    connect(Commande1, &QPushButton::clicked, this, [this] { fermer(); });
    connect(Commande2, &QPushButton::clicked, this, &resultats::imprimer);

    // Load: scaled with the interface font, lines too, then centred.
    m.appliquer(this, 5655, 6150, m_facteur, core::TraitementPolice::police_interface, true);
    // The size reached after scaling is fixed, so the design layout is never stretched.
    setFixedSize(size());
    // The name's font is taken after scaling. placer_nom starts again from it at each fill, so a
    // smaller font chosen for a long name does not carry over.
    m_police_nom = Etiquette23->font();
    colorer_fond(QColor(217, 239, 34));
    core::centrer_fenetre(this);
    // Colours are set once every label's active state is known: couleur_ligne greys the inactive
    // rows and keeps the others' current colour.
    for (int i = 0; i < 14; ++i)
        couleur_texte(Etiquette1[i], couleur_ligne(i));
    // Row 0 counts as hovered at first, so the first survoler call has a valid row to restore.
    m_ligne_survolee = 0;
}

void resultats::colorer_fond(const QColor &c)
{
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, c);
    setPalette(p);
}

void resultats::remplir(const eleves_groupes::ValeursResultats &v)
{
    // The values are kept for image_impression, which fills a copy of the window from them.
    m_valeurs = v;
    setWindowTitle(v.titre);
    for (int i = 0; i < 14; ++i)
        FREQ[i]->setText(v.freq[i]);
    VITESSE->setText(v.vitesse);
    COMPREHENSION->setText(v.comprehension);
    EFFICACITE->setText(v.efficacite);
    eff_gr->setText(v.eff_gr);
    vitesse_gr->setText(v.vitesse_gr);
    compreh_gr->setText(v.compreh_gr);
    Etiquette23->setText(v.etiquette23);
    // The name is placed once its text is set, since its width decides where it and the green
    // square go.
    placer_nom();
    lisibilite->setText(v.lisibilite);
    placer_barres();
}

void resultats::placer_nom()
{
    // The pupil's name stands whole before its green square, both within the
    // window. A name longer than its design place moves left, no further than
    // just after the group's blue square, and the green square follows it; a
    // name longer still is written smaller.
    const int ecart = core::px(60, m_facteur);
    // `debut` is just right of the blue square plus the gap. `fin` leaves room for the green
    // square, the gap and a 120-unit margin before the window's right edge.
    const int debut = Forme13->geometry().right() + 1 + ecart;
    const int fin = width() - core::px(120, m_facteur) - Forme14->width() - ecart;
    Etiquette23->setFont(m_police_nom);
    Etiquette23->adjustSize();
    QPoint nom(core::px(4635, m_facteur), Etiquette23->y());
    QPoint carre(core::px(5124, m_facteur), Forme14->y());
    // Things move only when the name at its design place would reach the green square. tenir_dans
    // then sizes the font for the span from debut to fin, and x is pulled left but never before
    // debut.
    if (nom.x() + Etiquette23->width() + ecart > carre.x()) {
        core::tenir_dans(Etiquette23, m_police_nom, fin - debut);
        nom.setX(qMax(debut, qMin(nom.x(), fin - Etiquette23->width())));
        carre.setX(nom.x() + Etiquette23->width() + ecart);
    }
    Etiquette23->move(nom);
    Forme14->move(carre);
}

void resultats::placer_barres()
{
    for (int i = 0; i < 14; ++i) {
        QRect g = moy_graph[i]->geometry();
        // core::px turns the design width into pixels; a bar of zero width is hidden rather than
        // shown empty.
        g.setWidth(core::px(eleves_groupes::largeur_barre(m_valeurs.notes_groupe[i], m_facteur)));
        moy_graph[i]->setGeometry(g);
        moy_graph[i]->setVisible(g.width() > 0);
        QRect p = Forme1[i]->geometry();
        p.setWidth(core::px(eleves_groupes::largeur_barre(m_valeurs.notes_eleve[i], m_facteur)));
        Forme1[i]->setGeometry(p);
        Forme1[i]->setVisible(p.width() > 0);
    }
}

QColor resultats::couleur_ligne(int i) const
{
    // Inactive rows are always grey; the rest keep whatever text colour their palette holds.
    if (!Etiquette1[i]->actif())
        return QColor(112, 112, 112);
    return Etiquette1[i]->palette().color(QPalette::WindowText);
}

void resultats::survoler(int ligne)
{
    // The row hovered before goes back to black, or grey when inactive, before the new one turns
    // white, so at most one row is white.
    couleur_texte(Etiquette1[m_ligne_survolee], Etiquette1[m_ligne_survolee]->actif() ? QColor(Qt::black)
                                                                                        : QColor(112, 112, 112));
    couleur_texte(Etiquette1[ligne], Qt::white);
    m_ligne_survolee = ligne;
}

void resultats::mouseMoveEvent(QMouseEvent *e)
{
    // A move that reaches the window is outside every active row, so the hovered row loses its
    // white; m_ligne_survolee is kept for the next survoler.
    if (Etiquette1[m_ligne_survolee]->actif())
        couleur_texte(Etiquette1[m_ligne_survolee], Qt::black);
    QDialog::mouseMoveEvent(e);
}

void resultats::cliquer(int ligne)
{
    // The exercise opens once this window has gone (afficher_resultats).
    m_ligne_choisie = ligne;
    fermer();
}

QImage resultats::image_impression() const
{
    // The window at its design size, on white, without its two buttons.
    resultats copie(1.0);
    copie.remplir(m_valeurs);
    copie.colorer_fond(Qt::white);
    copie.Commande1->hide();
    copie.Commande2->hide();
    // Inactive rows, grey on screen, print in black too.
    for (int i = 0; i < 14; ++i)
        couleur_texte(copie.Etiquette1[i], Qt::black);
    return copie.image_client();
}

void resultats::imprimer()
{
    // The printer check, the page and any error message all come from imprimer_image_fenetre; its
    // result is not used here.
    eleves_groupes::imprimer_image_fenetre(image_impression());
}
