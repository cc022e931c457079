/*
 * Shows counts and a readability score for the current text in a modal window. The analyse
 * functions work on the text's element list, where words and separators alternate: words sit at
 * even indices when premier_element is "mot", and at odd ones otherwise. The constructor lays out
 * five caption and value pairs, computes the figures once through analyse::calculer and fills the
 * boxes. Nothing is recomputed afterwards.
 */
#include "Wanalyse.h"
#include "dialogues_fenetres.h"

#include "core/echelle.h"
#include "core/etat.h"
#include "core/fenetres.h"
#include "core/texte.h"

#include "platform/arrondi.h"
#include "platform/bouton_plat.h"
#include "platform/curseur.h"

#include <QLabel>
#include <QPushButton>
#include <QSet>
#include <cmath>

namespace analyse {

// Words from the element count, with words and separators alternating: 7 elements give floor(3) +
// 1 = 4, 8 give floor(3.5) + 1 = 4, and 1 gives 1.
int64_t mots_du_texte(int64_t nombre_elements)
{
    return plateforme::partie_entiere((static_cast<double>(nombre_elements) - 1) / 2) + 1;
}

// Rounds n/d to tenths, halves away from zero, in integers: (20·|n| + |d|) / (2·|d|) equals
// round(10·|n|/|d|). So 7/2 gives 35, "3,5". A result that rounds to zero drops the sign: -1/30
// gives "0,0". The separator is a comma.
QString une_decimale(int64_t n, int64_t d)
{
    // Exact on the fraction itself: 0.25 gives 0,3, whatever its binary form.
    const bool negatif = (n < 0) != (d < 0);
    const int64_t an = n < 0 ? -n : n, ad = d < 0 ? -d : d;
    const int64_t dixiemes = (20 * an + ad) / (2 * ad);
    QString s = QString::number(dixiemes / 10) + u',' + QString::number(dixiemes % 10);
    if (negatif && dixiemes != 0)
        s.prepend(u'-');
    return s;
}

Figures calculer(const QStringList &listemot, int nombre_elements, const QString &premier_element,
                 int nombre_phrases, const QString &texte)
{
    Figures f;
    f.phrases = nombre_phrases;
    f.mots = mots_du_texte(nombre_elements);

    QSet<QString> vus;
    // The bound keeps the scan inside both the declared count and the list. Comparison is on
    // lower-cased words, so "Le" and "le" count once.
    const int fin = qMin<int>(nombre_elements, listemot.size());
    for (int i = premier_element == QLatin1String("mot") ? 0 : 1; i < fin; i += 2) {
        const QString m = core::en_minuscules(listemot.at(i));
        if (!vus.contains(m)) {
            vus.insert(m);
            ++f.mots_differents;
        }
    }

    // Letters come from the text as passed, not from the word list.
    for (const QChar c : texte)
        if (core::est_caractere_mot(c))
            ++f.lettres;

    // Without a sentence or a word the two ratios mean nothing: left empty.
    if (f.mots <= 0 || nombre_phrases <= 0)
        return f;
    // Letters divided by 2.8 estimate syllables, taken per 100 words. For 90 letters, 20 words and
    // 2 sentences: 90 / 2.8 / 20 · 100 = 160.7, giving 160; r = 206.84 − 136 − 10.2 = 60.64,
    // giving 60.
    f.syllabes = plateforme::partie_entiere(((f.lettres / 2.8) / static_cast<double>(f.mots)) * 100);
    int64_t r = plateforme::partie_entiere((206.84 - f.syllabes * 0.85)
                                           - (static_cast<double>(f.mots) / nombre_phrases) * 1.02);
    // Clamped so the score never shows below 0.
    if (r < 0)
        r = 0;
    f.lisibilite = QString::number(r);
    // ((nombre_elements - 1) / 2) / nombre_phrases, as a fraction.
    f.mots_par_phrase = une_decimale(static_cast<int64_t>(nombre_elements) - 1, 2 * static_cast<int64_t>(nombre_phrases));
    return f;
}

} // namespace analyse

namespace {

// Blue, right-aligned caption, ending against its value box.
QLabel *legende(QWidget *parent, const char *nom)
{
    auto *l = new QLabel(parent);
    l->setObjectName(QLatin1String(nom));
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, QColor(0, 0, 255));
    l->setPalette(p);
    return l;
}

// Framed, right-aligned value box on pale yellow, empty until the constructor fills it.
QLabel *valeur(QWidget *parent, const char *nom)
{
    auto *l = new QLabel(parent);
    l->setObjectName(QLatin1String(nom));
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    l->setFrameStyle(QFrame::Box | QFrame::Plain);
    dialogues_prof::colorer_fond(l, QColor(255, 255, 128));
    return l;
}

} // namespace

Wanalyse::Wanalyse(QWidget *parent) : plateforme::PetitDialogue(plateforme::PetitDialogue::Cadre::titre, parent)
{
    const core::Etat &e = core::etat();
    setObjectName(QStringLiteral("Wanalyse"));
    // Fixed single border, no control box: "Ok" closes it.
    setModal(true);

    Etiquette5 = legende(this, "Etiquette5");
    Etiquette11 = legende(this, "Etiquette11");
    Etiquette8 = legende(this, "Etiquette8");
    Etiquette9 = legende(this, "Etiquette9");
    Etiquette1 = legende(this, "Etiquette1");
    nmots = valeur(this, "nmots");
    ttr_l = valeur(this, "ttr_l");
    nph = valeur(this, "nph");
    mp = valeur(this, "mp");
    fl = valeur(this, "fl");
    Commande1 = new QPushButton(QStringLiteral("Ok"), this);
    Commande1->setObjectName(QStringLiteral("Commande1"));
    // Not auto-default, so Enter does not press Ok on its own.
    Commande1->setAutoDefault(false);

    // The captions end where their value boxes begin.
    core::MiseEnEchelle m;
    const struct {
        QLabel *legende;
        int gauche, haut;
        QLabel *valeur;
        int haut_valeur;
    } lignes[] = {{Etiquette5, 1365, 180, nmots, 150},
                  {Etiquette11, 1095, 525, ttr_l, 495},
                  {Etiquette8, 1320, 870, nph, 855},
                  {Etiquette9, 1065, 1215, mp, 1215},
                  {Etiquette1, 2475, 1560, fl, 1575}};
    for (const auto &l : lignes) {
        // Each caption ends 75 twips before its box at 3570: Etiquette5 starts at 1365 and is 2130
        // wide.
        m.ajouter(l.legende, l.gauche, l.haut, 3570 - 75 - l.gauche, 285, 8.25);
        m.ajouter(l.valeur, 3570, l.haut_valeur, 600, 285, 8.25);
    }
    m.ajouter(Commande1, 3300, 2115, 885, 345, 8.25);
    // 1.
    m.appliquer(this, 4590, 3120, e.facteur_echelle, core::TraitementPolice::police_interface);
    setFixedSize(size());
    core::centrer_fenetre(this);

    // 2.
    setWindowTitle(e.txt_informations_sur_le_texte + e.nom_texte_courant);
    dialogues_prof::colorer_fond(this, QColor(217, 239, 34));
    plateforme::colorer_bouton(Commande1, QColor(154, 216, 43));
    Etiquette5->setText(e.txt_nombre_de_mots);
    Etiquette11->setText(e.txt_nombre_de_mots_differents);
    Etiquette8->setText(e.txt_nombre_de_phrase_s);
    Etiquette9->setText(e.txt_nombre_de_mots_par_phrase);
    Etiquette1->setText(e.txt_lisibilite);
    // The wait cursor covers the computation and is restored once the five boxes are filled.
    plateforme::curseur_attente(true);

    // 3-10. The figures, from the model and the text as shown.
    const core::Fenetres &fen = core::fenetres();
    // When the main window gives no function for the shown text, the stored current text is
    // counted instead.
    const QString texte = fen.texte_affiche ? fen.texte_affiche() : e.texte_courant;
    const analyse::Figures f = analyse::calculer(e.listemot, e.nombre_elements, e.premier_element,
                                                 e.nombre_phrases, texte);
    nph->setText(QString::number(f.phrases));
    ttr_l->setText(QString::number(f.mots_differents));
    fl->setText(f.lisibilite);
    mp->setText(f.mots_par_phrase);
    nmots->setText(QString::number(f.mots));
    plateforme::curseur_attente(false);

    connect(Commande1, &QPushButton::clicked, this, &Wanalyse::Commande1_Click);
}

// Ok's handler: it only calls the dialog's fermer.
void Wanalyse::Commande1_Click()
{
    fermer();
}
