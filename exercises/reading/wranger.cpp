/*
 * Runs the alphabetical order exercise: a column of word boxes in Etiquette1 and a column of rank
 * slots in rang, OrdreAlphabetique::places of each, under a band with the elapsed seconds and the
 * penalties. The OrdreAlphabetique rules object loads the words, judges each drop and keeps the
 * clock. The constructor fills the boxes from the rules; eventFilter starts a drag on a press on a
 * word, and the Glisser hands drops on slots to deposer, which acts on the rules' verdict. A
 * one-second timer drives tic until every slot is filled, and tic closes the window without a
 * result when the rules say so.
 */
#include "wranger.h"

#include "core/echelle.h"
#include "core/etat.h"
#include "exercises/cadre/dessin.h"
#include "exercises/cadre/glisser.h"
#include "exercises/reading/images_lecture.h"
#include "platform/curseur.h"
#include "platform/fichiers_texte.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>

namespace lecture {

namespace {
const QColor fond(254, 210, 50);
const QColor surlignage(217, 239, 34);
// Sixteen spaces give an empty slot its width before the first ajuster.
const QString rang_vide(16, QLatin1Char(' '));

// Every word box and slot starts as a hidden, white, framed Arial label; the constructor decides
// which ones show.
QLabel *boite(QWidget *parent)
{
    auto *l = new QLabel(parent);
    l->setTextFormat(Qt::PlainText);
    l->setFrameShape(QFrame::Box);
    cadre::peindre(l, Qt::white);
    QFont f(QStringLiteral("Arial"));
    l->setFont(f);
    l->hide();
    return l;
}

// This window keeps its design font, Arial.
QLabel *legende(QWidget *parent, const QString &texte, Qt::Alignment a = Qt::AlignRight)
{
    QLabel *l = cadre::legende_bande(parent, texte, a);
    l->setFont(QFont(QStringLiteral("Arial")));
    return l;
}

// Counters in bold Arial, to match this window's design font.
QLabel *compteur(QWidget *parent)
{
    QLabel *l = cadre::compteur_bande(parent);
    QFont f(QStringLiteral("Arial"));
    f.setBold(true);
    l->setFont(f);
    return l;
}
} // namespace

Wranger::Wranger(QWidget *parent) : cadre::FenetreExercice(11, 760, parent)
{
    core::Etat &e = core::etat();
    setObjectName(QStringLiteral("Wranger"));
    const double f = facteur();

    auto *zone = new QWidget(this);
    remplir_milieu(zone);
    for (int k = 0; k < OrdreAlphabetique::places; ++k) {
        QLabel *l = boite(zone);
        l->setCursor(Qt::OpenHandCursor);
        l->installEventFilter(this);
        Etiquette1 << l;
        QLabel *r = boite(zone);
        r->setText(rang_vide);
        rang << r;
    }
    Etiquette3 = legende(Picture1, e.txt_temps);
    duree = compteur(Picture1);
    Etiquette4 = legende(Picture1, e.txt_s, Qt::AlignLeft);
    Etiquette5 = legende(Picture1, e.txt_penalites);
    ptspenalites = compteur(Picture1);
    just = new QLabel(Picture1);
    faux = new QLabel(Picture1);
    Commande1 = cadre::bouton_bande(Picture1, e.txt_fin, QColor(168, 224, 27));
    Commande1->setFont(QFont(QStringLiteral("Arial")));

    core::MiseEnEchelle m;
    // One design top per place; index k must stay below twelve, and the last slot sits at 5610
    // rather than the word's 5625.
    static const double hauts[12] = {330, 810, 1290, 1770, 2250, 2730, 3210, 3690, 4170, 4650, 5130, 5625};
    for (int k = 0; k < OrdreAlphabetique::places; ++k) {
        m.ajouter(Etiquette1[k], 675, hauts[k], 2000, 420, 14.25);
        m.ajouter(rang[k], 3915, k == 11 ? 5610 : hauts[k], 2000, 420, 14.25);
    }
    m.ajouter(Etiquette3, 480, 15, 855, 255, 8.25);
    m.ajouter(duree, 1395, 15, 495, 255, 9);
    m.ajouter(Etiquette4, 1980, 15, 300, 255, 8.25);
    m.ajouter(Etiquette5, 480, 300, 855, 255, 8.25);
    m.ajouter(ptspenalites, 1395, 300, 495, 255, 9);
    m.ajouter(just, 3690, 60, 525, 480, 0);
    m.ajouter(faux, 3690, 60, 525, 480, 0);
    m.ajouter(Commande1, 8475, 145, 1100, 375, 9.75);
    // This window keeps its design fonts.
    m.appliquer(this, 9510, 7590, f, core::TraitementPolice::police_conception);
    // m_police keeps the scaled design font, so ajuster always shrinks from it and never from a
    // size it reduced earlier.
    m_police = Etiquette1[0]->font();
    just->setPixmap(image_juste(just->width(), just->height()));
    faux->setPixmap(image_faux(faux->width(), faux->height()));
    just->hide();
    faux->hide();
    colorer(fond);

    glisser = new cadre::Glisser(zone);
    glisser->deposer_etiquettes(rang, [this](QLabel *source, QLabel *cible) { deposer(source, cible); });
    connect(Commande1, &QPushButton::clicked, this, &Wranger::terminer);
    Minuterie1 = minuterie(1000, [this] { tic(); });

    ptspenalites->setText(QStringLiteral("0"));
    m_regles.charger();
    for (int k = 0; k < OrdreAlphabetique::places; ++k) {
        const QString mot = m_regles.mot(k);
        Etiquette1[k]->setText(mot);
        ajuster(Etiquette1[k]);
        // A place without a word keeps its box hidden.
        Etiquette1[k]->setVisible(!mot.isEmpty());
        ajuster(rang[k]);
        // As many slots as words shown: every one can be filled.
        rang[k]->setVisible(k < m_regles.nombre_montres());
    }
    // The clock starts only once the words and slots are in place.
    Minuterie1->start();
    plateforme::curseur_attente(false);
}

bool Wranger::eventFilter(QObject *o, QEvent *e)
{
    if (e->type() == QEvent::MouseButtonPress) {
        auto *l = qobject_cast<QLabel *>(o);
        // A press on a word is swallowed even while a dialog is open; only then does no drag
        // start.
        if (l && Etiquette1.contains(l)) {
            if (!dialogue_ouvert())
                glisser->commencer(l, static_cast<QMouseEvent *>(e)->globalPosition().toPoint());
            return true;
        }
    }
    return cadre::FenetreExercice::eventFilter(o, e);
}

void Wranger::deposer(QLabel *etiquette, QLabel *emplacement)
{
    const int k = int(Etiquette1.indexOf(etiquette));
    const int i = int(rang.indexOf(emplacement));
    switch (m_regles.deposer(k, i)) {
    case OrdreAlphabetique::Depot::ignore:
        break;
    case OrdreAlphabetique::Depot::juste:
        // A right drop writes the rank's word into the slot and hides the box that was dragged.
        emplacement->setText(m_regles.rang(i));
        ajuster(emplacement);
        etiquette->hide();
        just->show();
        faux->hide();
        break;
    case OrdreAlphabetique::Depot::surligne:
        // Every box is repainted, so only the words the rules currently mark stay highlighted.
        for (int j = 0; j < Etiquette1.size(); ++j)
            cadre::peindre(Etiquette1[j], m_regles.surligne(j) ? surlignage : QColor(Qt::white));
        break;
    case OrdreAlphabetique::Depot::penalite:
        // The penalty count comes from the rules, and the wrong picture replaces the right one.
        ptspenalites->setText(QString::number(m_regles.penalites()));
        just->hide();
        faux->show();
        break;
    }
    // This is checked after every drop, ignored ones included; stopping the timer freezes the
    // displayed time.
    if (m_regles.complet())
        Minuterie1->stop();
}

void Wranger::ajuster(QLabel *l)
{
    // Each word stands whole on its line, in its column: the words before
    // the slots begin, the slots before the screen's edge; a longer word is
    // written smaller.
    const double f = facteur();
    // Word boxes must end 120 twips before the slots' column at 3915; slots end 240 twips short of
    // the visible width.
    const int droite = Etiquette1.contains(l) ? core::px(3915 - 120, f) : largeur_visible() - core::px(240, f);
    // The width given to tenir_dans is measured from the label's own left edge.
    core::tenir_dans(l, m_police, droite - l->x());
}

void Wranger::tic()
{
    if (m_regles.tic()) {
        // Past ten minutes: closed without a record and without a word.
        fermer_sans_resultat();
        return;
    }
    // Only while the rules' clock runs on is the seconds counter updated.
    duree->setText(plateforme::nombre_pour_gens(qint64(m_regles.horloge().secondes())));
}

void Wranger::terminer() { FenetreExercice::terminer(m_regles.regle_fin()); }

void ouvrir_wranger() { cadre::montrer_exercice(new Wranger); }

} // namespace lecture
