/*
 * Holds the rules of the odd-word-out exercise behind the Intrus class: theme files are checked
 * and copied into the shared theme table, each round draws four themes from the level's pool and
 * fills three columns of ten cells, and clicks and clock ticks update counters that the end rule
 * turns into a mark and a speed. charger must run before any other call, since it fills the table
 * and draws the first grid. The end-rule lambdas capture this, so the Intrus must outlive the
 * RegleFin it returns.
 */
#include "intrus.h"

#include "core/police.h"
#include "core/dialogues.h"
#include "core/etat.h"
#include "core/hasard.h"
#include "core/listes_integrees.h"
#include "exercises/cadre/impression.h"
#include "exercises/cadre/mots.h"
#include "exercises/cadre/decoupage.h"
#include "platform/arrondi.h"
#include "platform/curseur.h"
#include "platform/dossiers.h"
#include "platform/fichiers_texte.h"
#include "platform/imprimante.h"

namespace listes {

namespace {

// Passed to the clock at each tick; once the clock reports it reached, tic stops the run with
// temps_depasse.
constexpr int64_t LIMITE_SECONDES = 600;
// Only word numbers 1 to 40 of a theme can be drawn.
constexpr int MOTS_TIRABLES_MAX = 41;

// Inclusive run of integers, e.g. suite(1, 3) gives 1, 2, 3; empty when premier is above dernier.
QList<int> suite(int premier, int dernier)
{
    QList<int> l;
    for (int k = premier; k <= dernier; ++k)
        l << k;
    return l;
}

} // namespace

QStringList mots_theme(const QString &entree) { return cadre::lister_mots(entree, cadre::VarianteMots::intrus); }

std::array<int, 10> tirer_mots_theme(int nombre_mots_theme)
{
    // A theme of 5 items gives the pool 1..5: five draws, then the pool is empty and the last five
    // numbers are 0.
    const int m = qMin(nombre_mots_theme, MOTS_TIRABLES_MAX);
    QList<int> pioche = suite(1, m);
    std::array<int, 10> numeros{};
    for (int &n : numeros)
        n = pioche.isEmpty() ? 0 : cadre::tirage_avec_retrait(pioche);
    return numeros;
}

QStringList themes_depuis_octets(const QByteArray &octets)
{
    plateforme::LecteurChamps lecteur(octets);
    QStringList themes;
    while (!lecteur.fin()) {
        // Checked before appending, so a file of exactly 43 lines passes and a 44th line rejects
        // the whole file.
        if (themes.size() >= THEMES_MAX_FICHIER)
            return QStringList();
        themes << QStringLiteral(" ") + lecteur.champ();
    }
    if (themes.size() < THEMES_MIN_FICHIER)
        return QStringList();
    // Every column shows ten words of its theme: the name and ten words.
    for (const QString &t : themes)
        if (mots_theme(t).size() < 11)
            return QStringList();
    return themes;
}

QString message_liste_indisponible(const QString &nom)
{
    const core::Etat &e = core::etat();
    return e.txt_fichier_externe + QStringLiteral(" <") + nom + QStringLiteral("> ") + e.txt_pas_disponible
        + e.txt_activation_de_la_liste_interne;
}

void Intrus::remise_a_zero()
{
    // m_manches starts at 1, so the speed formulas never multiply by zero rounds.
    m_bonnes = 0;
    m_essais = 0;
    m_manches = 1;
    m_colonnes_faites = 0;
    m_enregistre = false;
    m_chrono.demarrer();
}

void Intrus::charger()
{
    core::Etat &e = core::etat();
    cadre::regler_assistance(core::R_INTRUS);
    // The built-in themes are loaded first, so the table is filled even when no file is chosen or
    // the file fails.
    core::listes_themes_intrus();
    m_suivant_visible = e.imp_exo_coche;
    m_niveau = Niveau::facile;
    m_horloge = true;
    remise_a_zero();
    // choix_liste_intrus 2, 3 and 4 pick these files in order; any other value keeps the built-in
    // themes.
    static const char *const noms[] = {"listea.itr", "listeb.itr", "listec.itr"};
    if (e.choix_liste_intrus >= 2 && e.choix_liste_intrus <= 4)
        lire_liste_intrus(QString::fromLatin1(noms[e.choix_liste_intrus - 2]));
    // Run again after the read, which restarts the clock and changes counters, so the first grid
    // starts from zero.
    remise_a_zero();
    preparer_manche();
}

bool Intrus::lire_liste_intrus(const QString &nom)
{
    core::Etat &e = core::etat();
    QByteArray octets;
    QStringList themes;
    if (plateforme::lire_fichier(plateforme::chemin_sans_casse(e.dossier_programme, nom), octets))
        themes = themes_depuis_octets(octets);
    if (themes.isEmpty()) {
        core::boite_message(message_liste_indisponible(nom));
        core::listes_themes_intrus();
        e.choix_liste_intrus = 1;
        m_niveau = Niveau::facile;
        return false;
    }
    // Grows the table to at least 44 entries (indices 0 to 43), so writing up to entry 43 stays in
    // range; entry 0 is never written.
    while (e.themes_intrus.size() <= THEMES_MAX_FICHIER)
        e.themes_intrus.append(QString());
    for (int k = 0; k < themes.size(); ++k)
        e.themes_intrus[k + 1] = themes[k];
    // Entries past this count may still hold built-in themes, but the liste pool only draws
    // 1..m_taille_liste.
    m_taille_liste = int(themes.size());
    m_niveau = Niveau::liste;
    m_colonnes_faites = 0;
    m_horloge = true;
    m_chrono.relancer();
    return true;
}

QList<int> Intrus::pioche() const
{
    switch (m_niveau) {
    case Niveau::difficile:
        // Difficile draws among themes 22 to 41, facile (the default) among 1 to 21, a list among
        // all its themes.
        return suite(22, 41);
    case Niveau::liste:
        return suite(1, m_taille_liste);
    default:
        return suite(1, 21);
    }
}

QString Intrus::mot_intrus(int k) const { return m_listintrus.value(m_rangs_intrus[k]); }

void Intrus::preparer_manche()
{
    const core::Etat &e = core::etat();
    core::randomize();
    QList<int> themes = pioche();
    // Four distinct themes: the first three head the columns, the fourth supplies the odd words.
    for (int &t : m_themes_manche)
        t = cadre::tirage_avec_retrait(themes);
    // The odd-word list is items 0 to 9 of the fourth theme; the odd word of column k sits in row
    // m_rangs_intrus[k] and is the list word of that same index, which is how mot_intrus finds it
    // again.
    m_listintrus = mots_theme(e.themes_intrus.value(m_themes_manche[3])).mid(0, 10);
    QList<int> lignes = suite(1, 10);
    for (int &r : m_rangs_intrus)
        r = cadre::tirage_avec_retrait(lignes);
    for (int k = 0; k < colonnes; ++k) {
        const QStringList mots = mots_theme(e.themes_intrus.value(m_themes_manche[k]));
        const std::array<int, 10> numeros = tirer_mots_theme(int(mots.size()));
        m_theme_colonne[k] = mots.value(0);
        for (int i = 0; i < rangs; ++i) {
            const QString mot = i == m_rangs_intrus[k] ? m_listintrus.value(i) : mots.value(numeros[i]);
            // Cells are padded with a blank on each side, so cliquer tests with contains rather
            // than equality.
            m_cellules[k][i] = QStringLiteral(" ") + mot + QStringLiteral(" ");
            m_couleurs[k][i] = 15;
        }
        m_fermees[k] = false;
    }
}

Intrus::Clic Intrus::cliquer(int k, int i)
{
    // Out-of-range cells and closed columns change nothing, so a column is judged at most once.
    if (k < 0 || k >= colonnes || i < 0 || i >= rangs || m_fermees[k])
        return Clic::ignore;
    const core::Etat &e = core::etat();
    const QString intrus = mot_intrus(k);
    const bool juste = !intrus.isEmpty() && m_cellules[k][i].contains(intrus, Qt::CaseSensitive);
    // The try is counted before the tutor check, so a click that only calls up the hint still
    // lowers the mark.
    ++m_essais;
    if (!juste && e.tuteur_coche)
        return Clic::aide;
    ++m_colonnes_faites;
    if (juste) {
        m_couleurs[k][i] = 10;
        ++m_bonnes;
    } else {
        // A wrong click shows red on the clicked cell and green on the true odd word.
        m_couleurs[k][i] = 12;
        m_couleurs[k][m_rangs_intrus[k]] = 10;
    }
    m_fermees[k] = true;
    return juste ? Clic::juste : Clic::faux;
}

Intrus::Tic Intrus::tic()
{
    if (!m_horloge || m_dialogue)
        return Tic::rien;
    // A time-out puts the clock back and stops it, so later ticks return rien until a new round
    // restarts it.
    if (m_chrono.tic(LIMITE_SECONDES)) {
        m_chrono.remettre();
        m_horloge = false;
        return Tic::temps_depasse;
    }
    if (m_colonnes_faites == colonnes) {
        m_horloge = false;
        m_suivant_visible = true;
        // The round's seconds are banked before the pause on Suivante, so the speed counts the
        // time of every round.
        m_chrono.reporter();
        return Tic::manche_finie;
    }
    return Tic::rien;
}

void Intrus::manche_suivante()
{
    ++m_manches;
    m_suivant_visible = core::etat().imp_exo_coche;
    m_colonnes_faites = 0;
    m_horloge = true;
    preparer_manche();
    m_chrono.relancer();
}

void Intrus::choisir_niveau(Niveau n)
{
    // With a list in force the level cannot change, and no button can switch to the list level.
    if (m_niveau == Niveau::liste || n == Niveau::liste)
        return;
    m_niveau = n;
    manche_suivante();
}

int Intrus::note() const
{
    if (m_essais < 1)
        return 0;
    // Mark out of ten: 7 right answers in 9 tries give 7.78, which rounds to 8.
    return int(plateforme::arrondi_entier(double(m_bonnes) / double(m_essais) * 10.0));
}

// A run judged before the first tick has counted no second: one second
// stands for it, so that the speeds stay defined.
int64_t Intrus::vitesse_premiere() const
{
    const int64_t s = qMax<int64_t>(1, m_chrono.secondes());
    // Integer division comes first: 2 rounds in 100 s give 60 / 100 = 0, hence a speed of 0,
    // whereas vitesse_suivante gives 2 x 30 x 7200 / 100 = 4320.
    return (m_manches * 30 / s) * 7200;
}

int64_t Intrus::vitesse_suivante() const
{
    const int64_t s = qMax<int64_t>(1, m_chrono.secondes());
    return m_manches * 30 * 7200 / s;
}

cadre::RegleFin Intrus::regle_fin()
{
    cadre::RegleFin r;
    r.compte = [this] {
        // A run of fewer than three tries is not recorded, and the later steps then do nothing.
        m_enregistre = m_essais >= 3;
        return m_enregistre;
    };
    r.replier = [this] {
        if (!m_enregistre)
            return;
        core::Etat &e = core::etat();
        const int n = note();
        e.reponses_justes = int16_t(n);
        cadre::cumuler_moyenne(core::R_INTRUS, n);
        // The formula depends on whether the pupil's record has a speed of 0.
        cadre::cumuler_moyenne_mesuree(e.fiche_eleve.vitesse == 0 ? vitesse_premiere() : vitesse_suivante(), n);
        e.nombre_mesures = plateforme::borne16(int64_t(e.nombre_mesures) + 1);
    };
    r.tuteur = [this] {
        core::Etat &e = core::etat();
        if (!m_enregistre || !e.tuteur_coche)
            return false;
        e.vitesse_tuteur = plateforme::borne32(vitesse_premiere());
        // The mark out of ten becomes a comprehension out of a hundred for the tutor.
        e.comprehension_tuteur = int16_t(note() * 10);
        return true;
    };
    r.minuterie = [this] { return m_enregistre; };
    return r;
}

bool Intrus::imprimer(plateforme::Imprimante &imp) const
{
    const core::Etat &e = core::etat();
    plateforme::curseur_attente(true);
    imp.definir_police(core::police_texte());
    cadre::imprimer_entete(imp, e.txt_dans_chaque_colonne_entoure);
    // Each column is a quarter of the printable width wide, placed at x = 1, w and 2w.
    const int w = int(plateforme::partie_entiere(imp.largeur_imprimable() / 4));
    imp.position(1, 5);
    for (int i = 0; i < rangs; ++i) {
        imp.definir_x(1);
        imp.imprimer_suite(m_cellules[0][i]);
        imp.definir_x(w);
        imp.imprimer_suite(m_cellules[1][i]);
        imp.definir_x(2 * w);
        imp.imprimer(m_cellules[2][i]);
    }
    // The wait cursor is turned off before returning, whether or not the printer accepted the
    // document.
    const bool envoye = imp.fin_document();
    plateforme::curseur_attente(false);
    return envoye;
}

} // namespace listes
