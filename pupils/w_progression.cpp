/*
 * Builds and shows the current pupil's progress chart. afficher_w_progression first makes the
 * group's progression file when it is missing, then builds the window. The window's charger reads
 * every record, keeps the pupil's own through calculer_courbe and hands the figures to remplir.
 * remplir copies them into m_courbe and sets m_dessine, which the chart widget Trace reads by
 * reference at each paint, so an update is all it needs. Printing builds a second window at factor
 * 1 from the same figures and prints its image.
 */
#include "w_progression.h"
#include "changer_eleve.h"
#include "impression.h"

#include "core/dialogues.h"
#include "core/fichier_groupe.h"
#include "platform/bouton_plat.h"
#include "platform/curseur.h"
#include "platform/enregistrements.h"
#include "platform/fichiers_texte.h"
#include "platform/taille_qui_tient.h"

#include <QFileInfo>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <cmath>

namespace eleves_groupes {

namespace {

// The window's yellow-green background; the print copy replaces it with white through
// colorer_fond.
const QColor FOND(217, 239, 34);

// Design size of the window, twips; the chart's 600 x 480 units lie over it.
constexpr double LARGEUR = 6585;
// A chart unit is LARGEUR/600 = 10.975 twips across and HAUTEUR/480 = 10.375 twips down; the
// constructor uses these ratios to place the axis labels.
constexpr double HAUTEUR = 4980;

// Chart height of a value, clamped to 0–300 first: 150 gives 170, 0 gives the axis at 320, and 300
// or anything above gives 20. A negative value gives 320.
double hauteur_valeur(qint64 v) { return 320.0 - double(qBound(qint64(0), v, qint64(300))); }

// Drops trailing spaces only, so a group name padded with blanks in a record compares equal to the
// current group name; other trailing white space is kept.
QString sans_blancs_fin(QString s)
{
    while (s.endsWith(u' '))
        s.chop(1);
    return s;
}

// The chart, drawn from the window's figures at every paint, so that it
// stays when the window is covered and uncovered.
class Trace : public QWidget
{
public:
    // Holds references to the window's m_courbe and m_dessine, so remplir only has to change them
    // and call update. Mouse events pass through, since the widget covers the whole window.
    Trace(QWidget *parent, const Courbe &courbe, const bool &dessine, double facteur)
        : QWidget(parent), m_courbe(courbe), m_dessine(dessine), m_facteur(facteur)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    // Nothing is drawn until remplir has set the flag, not even the axes: the unsaved pupil's
    // window shows only its labels.
    void paintEvent(QPaintEvent *) override
    {
        if (!m_dessine)
            return;
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        // Units scale with the widget's size, and the layout gives it the whole window, so the 600
        // x 480 grid follows the scaling factor.
        const double ux = width() / 600.0;
        const double uy = height() / 480.0;
        auto point = [&](double x, double y) { return QPointF(x * ux, y * uy); };
        // Shape1: its left edge stays at its design place, 330 twips.
        const double gauche = 330 * m_facteur / 15.0;
        // The white plot area is 502 units wide and 300 high, from value 300 down to the axis. Its
        // left edge is in pixels (at factor 1, 330 / 15 = 22) while the rest is in units.
        p.fillRect(QRectF(gauche, 20 * uy, 502 * ux, 300 * uy), Qt::white);
        QPen pointille(Qt::black, 1, Qt::DotLine);
        p.setPen(pointille);
        // Dotted guides at y 120 and 220, that is values 200 and 100, level with the 200 and 100
        // labels.
        p.drawLine(point(32, 120), point(532, 120));
        p.drawLine(point(32, 220), point(532, 220));
        p.setPen(QPen(Qt::black, 1));
        p.drawLine(point(30, 20), point(30, 320));
        p.drawLine(point(30, 320), point(532, 320));
        if (m_courbe.ligne_depart) {
            p.setPen(QPen(Qt::red, 1, Qt::DotLine));
            p.drawLine(point(31, m_courbe.y_depart), point(532, m_courbe.y_depart));
        }
        if (!m_courbe.points.isEmpty()) {
            p.setPen(QPen(QColor(0, 0, 255), 1));
            QPolygonF ligne;
            for (const QPointF &q : m_courbe.points)
                ligne << point(q.x(), q.y());
            // Points are joined in file order. The dot marks the oldest value drawn; its radius
            // uses horizontal units on both axes, so it stays round.
            p.drawPolyline(ligne);
            p.setPen(Qt::NoPen);
            p.setBrush(Qt::black);
            const QPointF d = point(m_courbe.points.first().x(), m_courbe.points.first().y());
            p.drawEllipse(d, 2.5 * ux, 2.5 * ux);
        }
    }

private:
    const Courbe &m_courbe;
    const bool &m_dessine;
    double m_facteur;
};

} // namespace

Courbe calculer_courbe(const QList<core::FicheProgression> &fiches, const QString &nom, int32_t efficacite,
                       const QString &groupe)
{
    Courbe c;
    QList<int32_t> valeurs;
    for (const core::FicheProgression &f : fiches)
        if (f.nom == nom && sans_blancs_fin(f.nom_groupe) == groupe)
            valeurs << f.efficacite;
    // Values are collected in file order, so valeurs[0] is the pupil's oldest record and last()
    // the newest.
    c.nombre = int(valeurs.size());

    // A long history shows its last values, one step apart, inside the axis.
    const int premier = qMax(0, c.nombre - VALEURS_AFFICHEES);
    const int affiches = c.nombre - premier;
    // pas changes only when something is drawn; otherwise it keeps its default. With 4 values, pas
    // = 125 and x = 30, 280, 405, 530 (the first point stays at 30). With 500 values or more, pas
    // = 1 and the last point is at 530, inside the axis that ends at 532.
    if (affiches > 0)
        c.pas = qMax(1, 500 / affiches);
    for (int j = 1; j <= affiches; ++j)
        c.points << QPointF(j == 1 ? 30.0 : 30.0 + double(c.pas) * j, hauteur_valeur(valeurs[premier + j - 1]));

    qint64 depart = 0;
    // The start figure uses the first five values of the whole history, even when they are no
    // longer drawn: 100, 120, 90, 110 and 101 sum to 521, and floor(104.2) gives 104.
    if (c.nombre >= 5) {
        qint64 somme = 0;
        for (int j = 0; j < 5; ++j)
            somme += valeurs[j];
        depart = qint64(std::floor(double(somme) / 5.0));
        c.depart = QString::number(depart);
    }
    // The red line appears from 2 values on, but depart stays 0 below 5. With 2 to 4 values, the
    // label keeps "-" while the line lies on the axis at 320.
    if (c.nombre >= 2) {
        c.ligne_depart = true;
        c.y_depart = hauteur_valeur(depart);
    }

    qint64 actuelle = 0;
    // The current figure is the passed efficiency, unless the file's last record, whoever it
    // belongs to, already holds that same value. In that case the pupil's newest value is used;
    // with a match and no values for the pupil, it is 0.
    if (fiches.isEmpty() || fiches.last().efficacite != efficacite)
        actuelle = efficacite;
    else if (c.nombre > 0)
        actuelle = valeurs.last();
    c.actuelle = QString::number(actuelle);
    // Gain never shows negative: a current 130 against a start of 104 gives 26, a current 90 gives
    // 0.
    if (c.nombre >= 5)
        c.gain = QString::number(qMax<qint64>(0, actuelle - depart));
    return c;
}

bool lire_fiches_progression(const QString &chemin, QList<core::FicheProgression> &fiches)
{
    // Cleared first, so on failure the caller gets an empty list.
    fiches.clear();
    QByteArray octets;
    if (!plateforme::lire_fichier(chemin, octets))
        return false;
    // Only whole fixed-size records are read: a file of two and a half records gives two, and the
    // trailing part is ignored.
    for (qsizetype pos = 0; pos + core::TAILLE_PROGRESSION <= octets.size(); pos += core::TAILLE_PROGRESSION)
        fiches << core::progression_depuis_octets(octets.mid(pos, core::TAILLE_PROGRESSION));
    return true;
}

void afficher_w_progression()
{
    const core::Etat &e = core::etat();
    plateforme::curseur_attente(true);
    const QString chemin = core::chemin_progression();
    bool ok = true;
    if (!QFileInfo::exists(chemin)) {
        // Made empty only while the group is there, held, as a save makes
        // it: a group deleted on another machine is left without one.
        core::VerrouGroupe groupe(core::chemin_groupe());
        // The held group and the file object both live to the end of this block, so they are
        // released before the window is shown.
        plateforme::FichierEnregistrements f(chemin, core::TAILLE_PROGRESSION);
        if (groupe.disparu()) {
            // The one thing to say: the group itself is gone, not only its
            // progression file.
            plateforme::curseur_attente(false);
            core::signaler_groupe_disparu();
            return;
        }
        // A missing file counts as a failure when the group could not be held or the file could
        // not be made.
        ok = groupe.tenu() && f.ouvrir(true);
    }
    w_progression fenetre(e.facteur_echelle);
    // The window is built even when ok is false, but charger runs only after a successful
    // creation. The cursor comes back before any message or the modal loop.
    ok = ok && fenetre.charger();
    plateforme::curseur_attente(false);
    if (!ok) {
        core::boite_message(e.txt_il_n_y_a_pas_de_fichier_progression);
        return;
    }
    fenetre.exec();
}

} // namespace eleves_groupes

using namespace eleves_groupes;

// Trace is created first, so every later label and button lies above it.
w_progression::w_progression(double facteur, QWidget *parent) : plateforme::PetitDialogue(plateforme::PetitDialogue::Cadre::titre, parent), m_facteur(facteur)
{
    const core::Etat &e = core::etat();

    trace = new Trace(this, m_courbe, m_dessine, facteur);
    auto etiquette = [this](const QString &texte) {
        QLabel *l = new QLabel(texte, this);
        // Plain text, so a pupil or group name is shown as typed and never read as rich text.
        l->setTextFormat(Qt::PlainText);
        return l;
    };
    Label2 = etiquette(QStringLiteral("300"));
    Label3 = etiquette(QStringLiteral("200"));
    Label4 = etiquette(QStringLiteral("100"));
    Etiquette1 = etiquette(QStringLiteral("Elève:"));
    Etiquette5 = etiquette(QStringLiteral("x"));
    Etiquette9 = etiquette(QStringLiteral("du groupe:"));
    Etiquette6 = etiquette(QStringLiteral("x"));
    Etiquette7 = etiquette(QStringLiteral("Nombre de valeurs:"));
    Etiquette8 = etiquette(QStringLiteral("0"));
    Etiquette13 = etiquette(QStringLiteral("Efficacité de départ:"));
    Etiquette12 = etiquette(QStringLiteral("-"));
    Etiquette14 = etiquette(QStringLiteral("(moyenne val 1 à 5)"));
    Etiquette11 = etiquette(QStringLiteral("Efficacité actuelle:"));
    Etiquette10 = etiquette(QStringLiteral("0"));
    Etiquette15 = etiquette(QStringLiteral("Gain:"));
    Etiquette16 = etiquette(QStringLiteral("-"));
    Commande2 = new QPushButton(e.txt_imprimer, this);
    Commande1 = new QPushButton(QStringLiteral("Ok"), this);

    // Chart units to twips.
    const double ux = LARGEUR / 600.0;
    const double uy = HAUTEUR / 480.0;
    core::MiseEnEchelle m;
    m.ajouter(trace, 0, 0, LARGEUR, HAUTEUR, 0);
    // Axis labels are boxes 20 units high at y 10, 110 and 210, centred on the heights of values
    // 300, 200 and 100. At 29 units wide, they end before the axis at x 30.
    m.ajouter(Label2, 0, 10 * uy, 29 * ux, 20 * uy, 7);
    m.ajouter(Label3, 0, 110 * uy, 29 * ux, 20 * uy, 7);
    m.ajouter(Label4, 0, 210 * uy, 29 * ux, 20 * uy, 7);
    m.ajouter(Etiquette1, 0, 3750, 870, 300);
    m.ajouter(Etiquette5, 900, 3705, 1980, 300, 9);
    m.ajouter(Etiquette9, 45, 4095, 1095, 300);
    m.ajouter(Etiquette6, 1170, 4095, 1710, 300, 9);
    m.ajouter(Etiquette7, 45, 4530, 2265, 300);
    m.ajouter(Etiquette8, 2340, 4500, 540, 300, 9);
    m.ajouter(Etiquette13, 2940, 3690, 1830, 300);
    m.ajouter(Etiquette12, 4800, 3690, 540, 300, 9);
    // Under "Efficacité de départ:", its line at the bottom of a box a
    // little higher than designed: the two lines, each as high as its
    // font, then share no row, and the one under them keeps clear too.
    m.ajouter(Etiquette14, 2955, 3885, 1815, 270);
    m.ajouter(Etiquette11, 2940, 4140, 1830, 300);
    m.ajouter(Etiquette10, 4800, 4095, 540, 300, 9);
    m.ajouter(Etiquette15, 3360, 4545, 1410, 300);
    m.ajouter(Etiquette16, 4800, 4500, 540, 300, 9);
    m.ajouter(Commande2, 5505, 3810, 924, 444);
    m.ajouter(Commande1, 5505, 4350, 924, 444);
    m.appliquer(this, LARGEUR, HAUTEUR, facteur, core::TraitementPolice::police_interface);
    setFixedSize(size());
    core::centrer_fenetre(this);

    for (QLabel *l : {Label2, Label3, Label4, Etiquette1, Etiquette9, Etiquette7, Etiquette13, Etiquette11, Etiquette15})
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Etiquette14->setAlignment(Qt::AlignRight | Qt::AlignBottom);
    // The six value boxes: centred, framed and white.
    for (QLabel *l : {Etiquette5, Etiquette6, Etiquette8, Etiquette12, Etiquette10, Etiquette16}) {
        l->setAlignment(Qt::AlignCenter);
        l->setFrameStyle(QFrame::Box | QFrame::Plain);
        peindre_fond(l, Qt::white);
    }
    QPalette rouge = Etiquette13->palette();
    rouge.setColor(QPalette::WindowText, Qt::red);
    Etiquette13->setPalette(rouge);
    for (QPushButton *b : {Commande1, Commande2})
        plateforme::colorer_bouton(b, QColor(154, 216, 43), plateforme::BordBouton::trait);
    colorer_fond(FOND);
    setWindowTitle(e.txt_progression_du_taux_d_efficacite);
    // Ok is the default button, so Enter closes the window.
    Commande1->setDefault(true);

    connect(Commande1, &QPushButton::clicked, this, &w_progression::fermer);
    connect(Commande2, &QPushButton::clicked, this, &w_progression::imprimer);
}

// Repaints the window, then the six boxes. The constructor's yellow-green and the print copy's
// white therefore both leave the boxes white.
void w_progression::colorer_fond(const QColor &c)
{
    peindre_fond(this, c);
    for (QLabel *l : {Etiquette5, Etiquette6, Etiquette8, Etiquette12, Etiquette10, Etiquette16})
        peindre_fond(l, Qt::white);
}

bool w_progression::charger()
{
    const core::Etat &e = core::etat();
    // The unsaved pupil has no history: the labels keep their first texts.
    if (e.fiche_eleve.nom.trimmed() == e.txt_nouveau)
        return true;
    QList<core::FicheProgression> fiches;
    // A file that cannot be read makes afficher_w_progression show its no-file message instead of
    // the window.
    if (!lire_fiches_progression(core::chemin_progression(), fiches))
        return false;
    // The pupil's record supplies the name (exact match, blanks included) and the efficiency used
    // for the current figure.
    remplir(calculer_courbe(fiches, e.fiche_eleve.nom, e.fiche_eleve.efficacite, e.groupe_courant));
    return true;
}

void w_progression::remplir(const Courbe &c)
{
    const core::Etat &e = core::etat();
    m_courbe = c;
    // Setting the flag here lets Trace start drawing at the update below.
    m_dessine = true;
    Etiquette5->setText(e.fiche_eleve.nom);
    // The name as the group file holds it, padded with blanks to 20
    // characters: the label centres the whole of it, blanks included. A name
    // of capitals is wider than its box with them: it is written smaller,
    // whole on its line.
    plateforme::tenir_sur_une_ligne(Etiquette5, 9 * m_facteur);
    Etiquette6->setText(e.groupe_courant);
    // The constructor's literal captions are replaced by the program's own texts only once figures
    // are shown.
    Etiquette1->setText(e.txt_eleve_prefixe);
    Etiquette9->setText(e.txt_groupe_prefixe);
    Etiquette7->setText(e.txt_nombre_de_valeurs);
    Etiquette13->setText(e.txt_efficacite_de_depart);
    Etiquette14->setText(e.txt_moyenne_val_1_a_5);
    Etiquette11->setText(e.txt_efficacite_actuelle);
    Etiquette15->setText(e.txt_gain);
    Etiquette8->setText(QString::number(c.nombre));
    Etiquette12->setText(c.depart);
    Etiquette10->setText(c.actuelle);
    Etiquette16->setText(c.gain);
    trace->update();
}

QImage w_progression::image_impression() const
{
    // A fresh window at factor 1.0, never shown, so the print has the same size whatever the
    // screen factor. An undrawn chart stays undrawn and keeps the first label texts.
    w_progression copie(1.0);
    if (m_dessine)
        copie.remplir(m_courbe);
    copie.colorer_fond(Qt::white);
    copie.Commande1->hide();
    copie.Commande2->hide();
    return copie.image_client();
}

void w_progression::imprimer() { imprimer_image_fenetre(image_impression()); }

// Ok's handler: it allows the close, then ends the modal exec that afficher_w_progression runs.
void w_progression::fermer()
{
    autoriser_fermeture();
    accept();
}
