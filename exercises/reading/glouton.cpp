#include "glouton.h"

#include "core/police.h"
#include "core/dialogues.h"
#include "core/echelle.h"
#include "core/etat.h"
#include "exercises/cadre/decoupage.h"
#include "exercises/reading/controles.h"
#include "platform/bouton_plat.h"
#include "platform/curseur.h"
#include "teacher_dialogs/robot.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <cmath>

namespace lecture {

namespace {

const QColor bleu(0, 0, 255);

// A word label: its click is the label's own and does not reach the drawn
// text under it, where it would count a second try. Its word is drawn as
// the text around it is drawn, in the same face and on the same baseline,
// so that only reading tells it apart.
class EtiquetteMot : public cadre::ImageCliquable
{
public:
    using cadre::ImageCliquable::ImageCliquable;
    // Where the line of the text around it starts, down from its top, in
    // pixels.
    double haut_ligne = 0;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setFont(font());
        p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, foregroundRole()));
        p.drawText(QPointF(0, haut_ligne + QFontMetricsF(font(), this).ascent()), text());
    }
    void mousePressEvent(QMouseEvent *e) override { e->accept(); }
    void mouseReleaseEvent(QMouseEvent *e) override
    {
        cadre::ImageCliquable::mouseReleaseEvent(e);
        e->accept();
    }
};

} // namespace

glouton::glouton(QWidget *parent) : cadre::FenetreExercice(16, 700, parent)
{
    core::Etat &e = core::etat();
    setObjectName(QStringLiteral("glouton"));
    m_pt = logicalDpiY() / 72.0;

    surface = new cadre::SurfaceTexte(this);
    cadre::peindre(surface, Qt::white);
    surface->installEventFilter(this);
    zone = new cadre::ZoneTexte(this, surface);
    remplir_milieu(zone);
    for (int k = 0; k < 10; ++k) {
        auto *l = new EtiquetteMot(surface);
        l->setTextFormat(Qt::PlainText);
        l->setMargin(0);
        l->setIndent(0);
        l->hide();
        connect(l, &cadre::ImageCliquable::clic, this, [this, k] { cliquer_mot(k); });
        Etiquette1 << l;
    }

    Commande1 = new QPushButton(e.txt_fin, Picture1);
    plateforme::colorer_bouton(Commande1, QColor(217, 239, 34));
    apercevoir_touches(Commande1);
    connect(Commande1, &QPushButton::clicked, this, &glouton::terminer_run);
    duree = compteur(Picture1, cadre::couleur_palette(14), bleu, true);
    Etiquette4 = cadre::legende_bande(Picture1, e.txt_s, Qt::AlignLeft);
    Etiquette5 = cadre::legende_bande(Picture1, e.txt_nombre_d_essais);
    aff_nessais = compteur(Picture1, cadre::couleur_palette(14), bleu, true);
    Etiquette3 = cadre::legende_bande(Picture1, e.txt_erreurs_trouvees);
    Label2 = new QLabel(Picture1);
    Label2->setFrameShape(QFrame::Box);
    cadre::peindre(Label2, cadre::couleur_palette(14));
    // Transparent over the yellow box Label2.
    err_trouvee = new QLabel(QStringLiteral("0"), Picture1);
    err_trouvee->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Etiquette8 = new QLabel(QStringLiteral("/10"), Picture1);
    for (QLabel *l : {err_trouvee, Etiquette8}) {
        QPalette p = l->palette();
        p.setColor(QPalette::WindowText, bleu);
        l->setPalette(p);
    }
    Label1 = new QLabel(Picture1);
    Dessin1 = new QLabel(Picture1);
    Dessin1->hide();
    Minuterie2 = minuterie(500, [this] { tic(); });

    core::MiseEnEchelle m;
    m.ajouter(Commande1, 8475, 85, 1100, 375, 9.75);
    m.ajouter(duree, 435, 180, 495, 300, 9);
    m.ajouter(Etiquette4, 1005, 180, 300, 300, 9);
    m.ajouter(Etiquette5, 2010, 180, 1905, 300, 9);
    m.ajouter(aff_nessais, 3975, 180, 495, 300, 9);
    m.ajouter(Etiquette3, 4500, 180, 1680, 375, 9);
    m.ajouter(Label2, 6210, 180, 1185, 300, 0);
    m.ajouter(err_trouvee, 6240, 180, 405, 255, 9);
    m.ajouter(Etiquette8, 6705, 180, 495, 255, 9);
    m.ajouter(Label1, 405, 450, 2760, 255, 8.25);
    m.ajouter(Dessin1, 7785, 30, 525, 480, 0);
    m.appliquer(this, 9990, 7590, facteur(), core::TraitementPolice::police_interface);
    cadre::mettre_en_gras({duree, aff_nessais, err_trouvee, Etiquette8});
    // Before the text so that the box stays behind its two numbers.
    Label2->lower();
    Dessin1->setPixmap(dessin_robot(true, false, facteur())
                           .scaled(Dessin1->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    Label1->setText(e.erreurs_anagrammes == 1 ? e.txt_anagrammes : e.txt_lettres_erronees);

    m_police = QFont(core::police_texte());

    plateforme::curseur_attente(true);
    m_regles.charger();
    if (m_regles.derniere_etiquette() == 4)
        Etiquette8->setText(QStringLiteral("/5"));
    placer_mots();
    plateforme::curseur_attente(false);
    Minuterie2->start();
    duree->setText(QStringLiteral("0"));
    for (int k = 0; k <= m_regles.derniere_etiquette(); ++k) {
        cadre::peindre(Etiquette1[k], cadre::couleur_palette(15), palette().color(QPalette::WindowText));
        // A label that received no word (a text too short for its step) has
        // nothing to show, and nowhere on the text to stand.
        Etiquette1[k]->setVisible(!m_regles.etiquette(k).isEmpty());
    }
    e.mot_courant = e.indice_depart;
}

void glouton::placer_mots()
{
    // The text at its size if it fits above the strip, else a little smaller
    // each time; at the smallest size a text still too long scrolls, so that
    // every wrong word can be reached.
    disposer_texte(zone, [this](double taille, int largeur) { return mettre_en_lignes(taille, largeur / m_pt); });
}

int glouton::mettre_en_lignes(double taille, double bord)
{
    m_police.setPointSizeF(taille);
    surface->police = m_police;
    const QFontMetricsF fm(m_police, surface);
    const double hauteur = fm.height() / m_pt; // points
    auto largeur = [&](const QString &t) { return fm.horizontalAdvance(t) / m_pt; };
    const double limite = 480 * facteur();
    // What the pupil sees ends at the screen's edge (`bord`): a mark or a
    // blank may stand past the line limit, never past that edge.
    const QVector<int> &choisis = m_regles.choisis();
    // The tokens as they are placed. Every word keeps within the line limit,
    // however short (a word of the token list has at most 25 letters: it
    // always fits a line). A wrong word stands on its label, as wide as what
    // it shows: the wrong form, then the word of the text once found. The
    // pen moves on past the wider of the two, so that the label covers
    // nothing after it whichever it shows.
    const int n = cadre::nombre_jetons();
    QVector<cadre::JetonLigne> jetons(n);
    // The label of each chosen token (never an empty word: the choice
    // passes them over).
    QVector<int> etiquette(n, -1);
    for (int i = 0, k = 0; i < n; ++i) {
        const QString t = cadre::jeton(i);
        cadre::JetonLigne &j = jetons[i];
        j.texte = t;
        j.texte.remove(u'\r');
        const double w = largeur(j.texte);
        if (k < choisis.size() && i == choisis[k])
            etiquette[i] = k++;
        j.boite = etiquette[i] >= 0;
        const double large = j.boite ? qMax(w, largeur(m_regles.legende(etiquette[i]))) : w;
        j.avance = j.boite ? 1 + large : w;
        // A label stands a point after the pen, its left edge on the pixel
        // nearest to that, half a pixel further at the most: it is tested
        // against the line limit where it ends, so that it ends within it.
        j.largeur = j.boite ? j.avance + 0.5 / m_pt : w;
        j.tester = t.size() > 2;
    }
    const cadre::LignesTexte lignes{6, limite, bord, false};
    double x = 6, y = 0;
    double bas = 0; // below the lowest label placed
    surface->effacer();
    places_points = QVector<QPointF>(choisis.size());
    for (int i = 0; i < n; ++i) {
        const QStringList pieces = cadre::decouper_jeton(jetons, i, x, lignes, fm, m_pt);
        for (int p = 0; p < pieces.size(); ++p) {
            if (p > 0) {
                x = 6;
                y += hauteur;
            }
            if (pieces[p].isEmpty())
                continue;
            if (!jetons[i].boite) {
                // After a line feed the pen goes on from what the token drew
                // on its new line, which starts at the margin as every line.
                x = surface->ecrire(pieces[p], x, y, 6, hauteur, m_pt);
                continue;
            }
            const int k = etiquette[i];
            cadre::ImageCliquable *l = Etiquette1[k];
            QFont f = m_police;
            f.setBold(false);
            l->setFont(f);
            l->move(int(std::lround((x + 1) * m_pt)), int(std::lround((y - 0.3) * m_pt)));
            static_cast<EtiquetteMot *>(l)->haut_ligne = y * m_pt - l->y();
            montrer_legende(k);
            places_points[k] = QPointF(x + 1, y - 0.3);
            bas = qMax(bas, double(l->geometry().bottom() + 1));
            // Past the label's last pixel as placed, whichever of its two
            // texts it shows.
            const QString mot = cadre::jeton(i);
            const int large = int(std::ceil(qMax(fm.horizontalAdvance(m_regles.legende(k)),
                                                 fm.horizontalAdvance(QString(mot).remove(u'\r')))));
            x = qMax(x + jetons[i].avance, (l->x() + large) / m_pt);
        }
    }
    return int(std::ceil(qMax(bas, surface->bas_du_texte())));
}

void glouton::montrer_legende(int k)
{
    // As wide as its text, to the pixel: a wider label would hide the mark
    // after its word.
    // As high as the line it stands on, from where it is placed.
    auto *l = static_cast<EtiquetteMot *>(Etiquette1[k]);
    l->setText(m_regles.legende(k));
    const QFontMetricsF fm(l->font(), l);
    l->resize(int(std::ceil(fm.horizontalAdvance(l->text()))), int(std::ceil(l->haut_ligne + fm.height())));
}

void glouton::montrer_mot(int k, int couleur)
{
    cadre::ImageCliquable *l = Etiquette1[k];
    QFont f = l->font();
    f.setBold(false);
    l->setFont(f);
    montrer_legende(k);
    cadre::peindre(l, cadre::couleur_palette(15), cadre::couleur_palette(couleur));
    l->repaint();
}

void glouton::cliquer_mot(int k)
{
    const TexteErreurs::Clic c = m_regles.cliquer_mot(k);
    if (c == TexteErreurs::Clic::ignore)
        return;
    aff_nessais->setText(QString::number(m_regles.nombre_essais()));
    if (c == TexteErreurs::Clic::compte)
        return;
    if (c == TexteErreurs::Clic::corriger) {
        const QString saisie = avec_dialogue([this] {
            return core::saisir_texte(core::etat().txt_quelle_correction_proposes_tu, 10 * facteur());
        });
        activateWindow();
        const bool juste = m_regles.corriger(k, saisie);
        montrer_mot(k, juste ? 2 : 12);
    } else {
        montrer_mot(k, 2);
    }
    err_trouvee->setText(QString::number(m_regles.trouvees()));
    if (m_regles.fini()) {
        Minuterie2->stop();
        Dessin1->show();
    }
}

void glouton::cliquer_texte()
{
    m_regles.cliquer_texte();
    aff_nessais->setText(QString::number(m_regles.nombre_essais()));
}

void glouton::tic()
{
    if (m_regles.tic()) {
        terminer_run();
        return;
    }
    duree->setText(QString::number(m_regles.secondes_ecoulees()));
}

void glouton::terminer_run()
{
    cadre::RegleFin regle = m_regles.regle_fin();
    regle.couvrir = [this] { repaint(); };
    terminer(regle);
}

bool glouton::eventFilter(QObject *o, QEvent *e)
{
    if (o == surface && e->type() == QEvent::MouseButtonRelease
        && surface->rect().contains(static_cast<QMouseEvent *>(e)->position().toPoint())) {
        cliquer_texte();
        return true;
    }
    return cadre::FenetreExercice::eventFilter(o, e);
}

void ouvrir_glouton() { cadre::montrer_exercice(new glouton); }

} // namespace lecture
