/*
 * Runs the same-word exercise: each screen shows six rows, each from a different series of the
 * table, where the pupil must click the word that matches the row's model. charger loads the
 * built-in series, optionally replaced by discrim.lim, sets the level's bounds and draws the first
 * screen. Clicks record one answer a row; a tick after the sixth row banks the screen's seconds
 * and applies the tutor's level rules in order. The end rule records the run only when the last
 * screen left was complete, then replier turns answers and seconds into a mark and a speed.
 */
#include "mots_identiques.h"

#include "core/dialogues.h"
#include "core/etat.h"
#include "core/hasard.h"
#include "core/listes_integrees.h"
#include "exercises/cadre/mots.h"
#include "exercises/cadre/decoupage.h"
#include "platform/arrondi.h"
#include "platform/dossiers.h"
#include "platform/fichiers_texte.h"

namespace listes {

namespace {
constexpr int SERIES_MAX_FICHIER = 400;
constexpr int64_t LIMITE_SECONDES = 600;
// Character 13, the carriage return that frames each caption.
const QChar CR(13);
} // namespace

int lire_liste_discrim()
{
    core::Etat &e = core::etat();
    QByteArray octets;
    const QString chemin = plateforme::chemin_sans_casse(e.dossier_programme, QStringLiteral("discrim.lim"));
    if (!plateforme::lire_fichier(chemin, octets)) {
        core::boite_message(e.txt_fichier_externe + e.txt_pas_disponible);
        // -1 tells charger the file could not be read; the built-in series stay.
        return -1;
    }
    plateforme::LecteurChamps lecteur(octets);
    QStringList series;
    while (!lecteur.fin()) {
        const QString champ = lecteur.champ();
        if (series.size() < SERIES_MAX_FICHIER)
            series << champ;
    }
    while (e.series_identiques.size() <= core::NOMBRE_SERIES_INTEGREES + 2)
        e.series_identiques.append(QString());
    // The file's series go to entries 1 onward of the table.
    for (int k = 0; k < series.size(); ++k)
        e.series_identiques[k + 1] = series[k];
    return int(series.size());
}

QString legende_modele(const QString &mot) { return CR + QStringLiteral("  ") + mot + QStringLiteral(" ") + CR; }

QString legende_mot(int j, const QString &mot)
{
    // Word 0 gets four leading blanks against the model's two, so its caption never equals the
    // model's.
    return CR + (j == 0 ? QStringLiteral("    ") : QStringLiteral("  ")) + mot + QStringLiteral(" ") + CR;
}

QString LigneDiscrim::legende_modele() const { return listes::legende_modele(mots.value(modele)); }
QString LigneDiscrim::legende(int j) const { return legende_mot(j, mots.value(j)); }

bool MotsIdentiques::charger()
{
    core::Etat &e = core::etat();
    core::randomize();
    core::series_mots_identiques();
    m_derniere_serie = 0;
    if (e.option_liste_externe == 1) {
        const int n = lire_liste_discrim();
        // With an external list the series bounds become 1..m_derniere_serie, whatever the level.
        if (n >= 0)
            m_derniere_serie = n - 1;
    }
    m_chrono.demarrer();
    m_erreurs = 0;
    m_lignes_faites = 0;
    m_lignes_ecran_quitte = 0;
    m_ecrans_faits = 0;
    e.reponses_justes = 0;
    m_niveau = 1;
    m_suivant_visible = false;
    m_enregistre = false;
    // A screen needs six different series: with fewer the draw could never
    // end, so the run stops before its first screen.
    etape_bornes();
    if (series_tirables() < lignes) {
        core::boite_message(e.txt_le_fichier_ne_contient_pas);
        return false;
    }
    afficher_lignes();
    return true;
}

void MotsIdentiques::etape_bornes()
{
    const core::Etat &e = core::etat();
    const int n = e.nombre_series;
    switch (m_niveau) {
    case 2:
        // With 30 series: level 1 draws among 1..10, level 2 among 10..20, level 3 among 20..29.
        m_borne_basse = n / 3;
        m_borne_haute = 2 * (n / 3);
        break;
    case 3:
        m_borne_basse = 2 * (n / 3);
        m_borne_haute = n - 1;
        break;
    default:
        m_borne_basse = 1;
        m_borne_haute = n / 3;
        break;
    }
    if (e.option_liste_externe == 1) {
        m_borne_basse = 1;
        m_borne_haute = m_derniere_serie;
    }
}

int MotsIdentiques::tirer_serie()
{
    for (;;) {
        const float r = static_cast<float>(core::rnd());
        const double x = double(m_borne_haute - m_borne_basse + 1) * double(r) + m_borne_basse;
        const int n = int(plateforme::arrondi_entier(x));
        // Repeats are drawn again, so the loop only ends while the bounds still hold an unused
        // number; charger's check before the first screen keeps to that.
        if (!m_utilisees.contains(n)) {
            m_utilisees.insert(n);
            return n;
        }
    }
}

void MotsIdentiques::afficher_lignes()
{
    const core::Etat &e = core::etat();
    // The used set is cleared each screen: series differ within a screen, not across screens.
    m_utilisees.clear();
    etape_bornes();
    for (LigneDiscrim &l : m_lignes) {
        l.serie = tirer_serie();
        // The series splitter lists six words of a well-formed series; a
        // short one leaves empty words in the row.
        l.mots = cadre::lister_mots(e.series_identiques.value(l.serie), cadre::VarianteMots::mots_identiques);
        while (l.mots.size() < lignes)
            l.mots << QString();
        // Model index 1 to 5; the clamp catches rnd() x 5 reaching 5.
        l.modele = int(plateforme::partie_entiere(core::rnd() * 5)) + 1;
        if (l.modele > 5)
            l.modele = 5;
        l.reponse = -1;
        l.juste = false;
    }
    m_horloge = true;
    m_chrono.relancer();
}

bool MotsIdentiques::cliquer(int i, int j)
{
    if (i < 0 || i >= lignes || j < 0 || j >= lignes)
        return false;
    LigneDiscrim &l = m_lignes[i];
    // A row takes one answer only; a second click on it changes nothing.
    if (l.reponse >= 0)
        return false;
    core::Etat &e = core::etat();
    l.reponse = j;
    // Judged by caption, so any word of the row with the model's text counts as right.
    l.juste = l.legende(j) == l.legende_modele();
    if (l.juste)
        e.reponses_justes = plateforme::borne16(int64_t(e.reponses_justes) + 1);
    else
        ++m_erreurs;
    ++m_lignes_faites;
    return true;
}

MotsIdentiques::Tic MotsIdentiques::tic()
{
    if (!m_horloge || m_dialogue)
        return Tic::rien;
    const core::Etat &e = core::etat();
    if (m_chrono.tic(LIMITE_SECONDES)) {
        m_chrono.remettre();
        m_horloge = false;
        return Tic::temps_depasse;
    }
    if (m_lignes_faites != lignes)
        return Tic::rien;
    // End of screen: its seconds are banked, then the rules in their order.
    const int64_t d = m_chrono.secondes() - m_chrono.reportees();
    m_horloge = false;
    m_suivant_visible = true;
    m_chrono.reporter();
    ++m_ecrans_faits;
    if (m_erreurs >= 3 && e.tuteur_coche && (m_niveau == 2 || m_niveau == 3)) {
        choisir_niveau(m_niveau - 1);
        m_erreurs = 0;
        return Tic::nouvel_ecran;
    }
    // Errors are not reset here, so they carry into the next screen and can reach the three that
    // drop a level.
    if (m_erreurs == 1 || m_erreurs == 2) {
        suivant();
        return Tic::nouvel_ecran;
    }
    // A flawless screen in under 15 s with the tutor on raises the level, up to 3.
    if (d < 15 && m_erreurs == 0 && e.tuteur_coche && m_niveau < 3) {
        choisir_niveau(m_niveau + 1);
        return Tic::nouvel_ecran;
    }
    m_erreurs = 0;
    return Tic::ecran_fini;
}

void MotsIdentiques::suivant()
{
    m_chrono.relancer();
    m_suivant_visible = false;
    // Keeps the rows answered on the screen being left; compte records the run only when that
    // screen was complete.
    m_lignes_ecran_quitte = m_lignes_faites;
    m_lignes_faites = 0;
    afficher_lignes();
}

void MotsIdentiques::choisir_niveau(int niveau)
{
    if (niveau < 1 || niveau > 3)
        return;
    m_niveau = niveau;
    suivant();
}

cadre::RegleFin MotsIdentiques::regle_fin()
{
    cadre::RegleFin r;
    r.compte = [this] {
        // A result is left pending even by a run too short to be recorded.
        core::etat().resultats_en_attente = 1;
        // Not recorded when no second was counted or when the last screen left was not complete.
        m_enregistre = !(m_chrono.secondes() == 0 || m_lignes_ecran_quitte < lignes);
        return m_enregistre;
    };
    r.replier = [this] {
        if (m_enregistre)
            replier();
    };
    r.tuteur = [this] {
        core::Etat &e = core::etat();
        if (!m_enregistre || !e.tuteur_coche)
            return false;
        e.vitesse_tuteur = plateforme::borne32(m_vitesse);
        e.comprehension_tuteur = plateforme::borne16(int64_t(m_note) * 10);
        return true;
    };
    // Unlike compte, this also needs the tutor on.
    r.minuterie = [this] { return m_enregistre && core::etat().tuteur_coche; };
    return r;
}

void MotsIdentiques::replier()
{
    core::Etat &e = core::etat();
    const int justes = e.reponses_justes;
    int64_t s = m_ecrans_faits < 1 ? 1 : m_ecrans_faits;
    // Answers of unfinished screens count as further screens.
    while (double(justes) / (6.0 * double(s)) * 10.0 > 10.0)
        ++s;
    m_note = int(plateforme::arrondi_entier(double(justes) / (6.0 * double(s)) * 10.0));
    e.reponses_justes = int16_t(m_note);
    // A screen shows 42 words: six rows of six words and their models.
    m_vitesse = plateforme::partie_entiere(double(42 * s) / double(m_chrono.secondes())) * 7200;
    cadre::cumuler_moyenne(core::R_MOTS_IDENTIQUES, m_note);
    cadre::cumuler_moyenne_mesuree(m_vitesse, m_note);
    e.nombre_mesures = plateforme::borne16(int64_t(e.nombre_mesures) + 1);
}

} // namespace listes
