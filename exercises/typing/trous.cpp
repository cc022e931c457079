/*
 * Runs the gap exercises shared by the cloze and the function words: a derived demarrer picks
 * token indices of listemot as boxes, debut_run opens one empty answer per box, touche and
 * touche_accent edit the current answer, and juger checks it, stores its grade and moves to the
 * next box. After the last box juger folds the run's mark and speed into the means. offre_aide
 * draws the word choices shown when the tutor catches a wrong answer, and regle_fin gives the
 * frame its saving, tutor and timer steps. charger resets all of it and blocks keys until a run
 * starts.
 */
#include "trous.h"

#include "core/etat.h"
#include "core/hasard.h"
#include "core/reponse.h"
#include "core/texte.h"
#include "platform/arrondi.h"

#include <cmath>

namespace saisie {

namespace {

// Int(1 + r x length): a 1-based position in a string of that length.
int tirer_position(int longueur)
{
    // qBound keeps the position within 1..longueur whatever the draw.
    int p = int(plateforme::partie_entiere(1 + core::rnd() * longueur));
    return qBound(1, p, longueur);
}

// A random order of n items, drawn without replacement from the digit string.
QVector<int> ordre_au_hasard(int n)
{
    QVector<int> reste;
    for (int i = 0; i < n; ++i)
        reste << i;
    QVector<int> ordre;
    while (!reste.isEmpty()) {
        // Each pick removes one remaining index, so every index 0..n-1 appears exactly once.
        const int p = tirer_position(reste.size());
        ordre << reste.takeAt(p - 1);
    }
    return ordre;
}

int elements_surs()
{
    const core::Etat &e = core::etat();
    // Never above the token list's size, so indices below this bound stay inside listemot.
    return qMax(0, qMin<int>(e.nombre_elements, e.listemot.size()));
}

} // namespace

void ExerciceTrous::charger()
{
    core::Etat &e = core::etat();
    e.reponses_justes = 0;
    m_trous.clear();
    m_textes.clear();
    m_resultats.clear();
    m_courant = 0;
    m_aides = 0;
    // Keys stay blocked until debut_run opens a run.
    m_bloquee = true;
    m_dialogue = false;
    m_horloge.remettre();
}

int ExerciceTrous::longueur_trou(int k) const
{
    const core::Etat &e = core::etat();
    const int i = m_trous.value(k, -1);
    // An index outside listemot, or k past the boxes, gives length 0, which refuses every typed
    // letter.
    return i >= 0 && i < e.listemot.size() ? e.listemot[i].size() : 0;
}

void ExerciceTrous::debut_run()
{
    m_textes = QStringList();
    for (int k = 0; k < m_trous.size(); ++k)
        m_textes << QString();
    m_resultats = QVector<int>(m_trous.size(), 0);
    m_courant = 0;
    m_aides = 0;
    m_bloquee = false;
    m_horloge.demarrer();
}

ExerciceTrous::Touche ExerciceTrous::touche(QChar c)
{
    if (m_bloquee || !trou_actif())
        return Touche::ignoree;
    QString &texte = m_textes[m_courant];
    const core::Etat &e = core::etat();
    // With etoile_et_tab, '*' replaces the answer with the expected word's first letter and Tab
    // asks for the box to be judged.
    if (etoile_et_tab()) {
        if (c == u'*') {
            const QString attendu = e.listemot.value(m_trous[m_courant]);
            texte = attendu.left(1);
            return Touche::modifiee;
        }
        if (c == u'\t')
            return Touche::juger;
    }
    // Backspace removes the last character; on an empty answer it does nothing.
    if (c == QChar(8)) {
        if (texte.isEmpty())
            return Touche::ignoree;
        texte.chop(1);
        return Touche::modifiee;
    }
    if (!caractere_admis(c))
        return Touche::ignoree;
    // An answer never grows past the hidden word's length; e.g. a four-letter word refuses a fifth
    // letter.
    if (texte.size() >= longueur_trou(m_courant))
        return Touche::ignoree;
    texte += c;
    return Touche::modifiee;
}

bool ExerciceTrous::touche_accent(const QString &caractere)
{
    if (m_bloquee || !trou_actif())
        return false;
    // An accent is appended without the admitted-character and length checks of touche.
    m_textes[m_courant] += caractere;
    return true;
}

ExerciceTrous::Jugement ExerciceTrous::juger()
{
    core::Etat &e = core::etat();
    m_horloge.au_moins_une_seconde();
    if (!trou_actif())
        return Jugement::rien;
    e.mot_courant = m_trous[m_courant];
    QString reponse = m_textes[m_courant];
    // mot_courant names the box checked by verifier_reponse, which leaves its grade in
    // resultat_reponse.
    core::verifier_reponse(reponse);
    // A wrong answer with word help and the tutor on goes back for help at most twice; the box
    // stays current and m_aides counts the help shown.
    if (e.resultat_reponse == core::reponse_fausse && aide_mots() && e.tuteur_coche && m_aides < 2)
        return Jugement::aide;
    m_aides = 0;
    // Once judged, the box shows the expected word whatever was typed.
    m_textes[m_courant] = e.listemot.value(m_trous[m_courant]);
    m_resultats[m_courant] = e.resultat_reponse;
    ++m_courant;
    if (m_courant < m_trous.size())
        return Jugement::juge;
    // End of the run: the mark, the speed and the comprehension are folded.
    const int note = note_du_run(e.reponses_justes);
    e.reponses_justes = int16_t(note);
    cadre::cumuler_moyenne_mesuree(cadre::vitesse_run(elements_surs(), m_horloge.secondes()), note);
    cadre::cumuler_moyenne(rubrique(), note);
    return Jugement::fin_du_run;
}

cadre::OffreMots ExerciceTrous::offre_aide()
{
    const core::Etat &e = core::etat();
    cadre::OffreMots offre;
    const int n = m_trous.size();
    auto mot = [&e](int indice) { return e.listemot.value(indice); };
    if (m_aides == 0) {
        // First help: every word of the run, in a random order.
        for (int d : ordre_au_hasard(n))
            offre.mots << mot(m_trous[d]);
    } else {
        core::randomize();
        offre.titre = e.txt_non_tu_t_es_encore_trompe;
        offre.hauteur = 3600;
        // Later help: three choices, the current word and two others of the run, shuffled.
        const int c = m_trous.value(m_courant);
        // The other two candidates are boxes of the run other than the
        // current one; the draw is bounded, and a run with a single box
        // offers the answer alone.
        auto autre = [&](int depart) {
            int a = depart;
            // Up to 200 random draws look for a box index other than the current one; failing
            // that, the first different box is taken.
            for (int essai = 0; a == c && essai < 200; ++essai)
                a = m_trous[qBound(0, int(plateforme::partie_entiere(core::rnd() * n)), n - 1)];
            if (a == c)
                for (int t : m_trous)
                    if (t != c) {
                        a = t;
                        break;
                    }
            return a;
        };
        const int a = autre(m_trous.value(0));
        const int b = autre(m_trous.value(qMin(1, n - 1)));
        // a still equal to c means every box of the run holds the same index.
        if (a == c) {
            offre.mots << mot(c);
        } else {
            // b may equal a, so the same word can be offered twice.
            const int candidats[3] = {a, b, c};
            for (int d : ordre_au_hasard(3))
                offre.mots << mot(candidats[d]);
        }
    }
    ++m_aides;
    return offre;
}

void ExerciceTrous::reponse_aide(const QString &mot)
{
    if (trou_actif())
        m_textes[m_courant] = mot;
}

bool ExerciceTrous::tic()
{
    // The clock ticks only during a started run with boxes left and no dialog open.
    if (!demarre() || tous_juges() || m_dialogue)
        return false;
    return m_horloge.tic(1900);
}

cadre::RegleFin ExerciceTrous::regle_fin()
{
    cadre::RegleFin r;
    auto tuteur_montre = std::make_shared<bool>(false);
    // The run waits for saving when a right answer was given, and whenever
    // the last box was judged: its mark has then been folded into the means,
    // even a mark of 0 (no right answer, or few enough to round down to 0),
    // and a fold that is never saved would be lost with the next pupil.
    r.compte = [this] { return core::etat().reponses_justes > 0 || tous_juges(); };
    r.replier = [this] {
        core::Etat &e = core::etat();
        // The two cases differ only in order: frequence_nulle counts the measure before folding
        // the readability, the others after.
        if (premier_cas() == cadre::PremierCas::frequence_nulle) {
            e.nombre_mesures = plateforme::borne16(int64_t(e.nombre_mesures) + 1);
            cadre::cumuler_moyenne_lisibilite(premier_cas());
        } else {
            cadre::cumuler_moyenne_lisibilite(premier_cas());
            e.nombre_mesures = plateforme::borne16(int64_t(e.nombre_mesures) + 1);
        }
    };
    r.tuteur = [this, tuteur_montre] {
        core::Etat &e = core::etat();
        if (!tuteur_apres())
            return false;
        // The speed is computed over at least one second.
        e.vitesse_tuteur = plateforme::borne32(cadre::vitesse_run(elements_surs(), qMax<int64_t>(1, m_horloge.secondes())));
        // E.g. a mark of 7 gives a comprehension of 70.
        e.comprehension_tuteur = plateforme::borne16(int64_t(e.reponses_justes) * 10);
        *tuteur_montre = true;
        return true;
    };
    // The timer step holds once the tutor has been shown; the flag is shared between the two
    // lambdas.
    r.minuterie = [tuteur_montre] { return *tuteur_montre; };
    return r;
}

// ---- Cloze ----

void Closure::charger()
{
    ExerciceTrous::charger();
    // Up to five boxes until demarrer sees the text's length.
    m_dernier = 4;
    cadre::regler_assistance(1, 8);
}

bool Closure::demarrer()
{
    core::Etat &e = core::etat();
    const int n = elements_surs();
    // Texts of 300 characters or more get up to ten boxes, shorter ones up to five, as the loop
    // stops after m_dernier + 1 boxes.
    m_dernier = cadre::texte_affiche().size() >= 300 ? 9 : 4;
    core::randomize();
    const double r = core::rnd();
    // The first box's token index is even, moved to odd when the list starts with a separator so
    // that it lands on a word; e.g. r = 0.5 gives (int(1.5) + 1) * 2 = 4.
    int indice = int((plateforme::partie_entiere(r * 5 - 1) + 1) * 2);
    if (e.premier_element != QLatin1String("mot"))
        indice += 1;
    // The step is even so that boxes stay on words; e.g. 85 tokens give 2 * int(84 / 20) = 8.
    // Below 21 tokens the step is 0 and only one box is placed.
    const int pas = n >= 1 ? 2 * int(plateforme::partie_entiere((n - 1) / 20.0)) : 0;
    e.indice_depart = int16_t(indice);
    e.pas_selection = int16_t(pas);
    m_trous.clear();
    // A word token left empty by the split is never a gap (anything would be
    // accepted there): the gap moves to the next word token.
    int mot = indice;
    for (int i = 0; i < n && m_trous.size() <= m_dernier; ++i) {
        if (i != mot)
            continue;
        if (e.listemot[i].isEmpty()) {
            mot += 2;
            continue;
        }
        m_trous << i;
        mot += pas;
    }
    if (m_trous.isEmpty()) {
        // A text shorter than the first gap: its first word takes the gap.
        for (int i = e.premier_element == QLatin1String("mot") ? 0 : 1; i < n; i += 2)
            if (!e.listemot[i].isEmpty()) {
                m_trous << i;
                break;
            }
    }
    e.nombre_mots = int16_t(m_trous.size());
    // With no box, mot_courant still gets the start index.
    e.mot_courant = int16_t(m_trous.value(0, indice));
    if (m_trous.isEmpty())
        return false;
    debut_run();
    return true;
}

bool Closure::caractere_admis(QChar c) const { return core::est_caractere_mot(c); }

int Closure::note_du_run(int justes) const
{
    if (m_trous.isEmpty())
        return 0;
    // The cloze rounds: 7 right of 9 gives 7.78, a mark of 8.
    return int(plateforme::arrondi_entier(double(justes) / m_trous.size() * 10));
}

bool Closure::tuteur_apres() const { return tous_juges() && core::etat().tuteur_coche; }

// ---- Function words ----

bool dans_liste_mots_outils(const QString &liste, const QString &t)
{
    // The token, lower-cased and framed by blanks, must appear in the list, so only whole words
    // match; an empty token never does.
    return !t.isEmpty() && liste.contains(QStringLiteral(" ") + core::en_minuscules(t) + QStringLiteral(" "));
}

bool MotsOutils::demarrer()
{
    core::Etat &e = core::etat();
    const int n = elements_surs();
    core::randomize();
    m_trous.clear();
    // Every token is tested, separators included, in text order, up to capacite boxes.
    for (int i = 0; i < n && m_trous.size() < capacite; ++i)
        if (dans_liste_mots_outils(e.liste_mots_outils, e.listemot[i]))
            m_trous << i;
    e.nombre_mots = int16_t(m_trous.size());
    // Keys are unblocked even when no box is found.
    m_bloquee = false;
    if (m_trous.isEmpty())
        return false;
    debut_run();
    return true;
}

bool MotsOutils::caractere_admis(QChar c) const
{
    // Punctuation is admitted too, along with word characters.
    return QStringLiteral(",;:!?.").contains(c) || core::est_caractere_mot(c);
}

int MotsOutils::note_du_run(int justes) const
{
    if (m_trous.isEmpty())
        return 0;
    // The function words truncate: 7 right of 9 gives 7.
    return int(plateforme::partie_entiere(double(justes) / m_trous.size() * 10));
}

bool MotsOutils::tuteur_apres() const
{
    // The tutor also needs some measured time.
    return tous_juges() && m_horloge.secondes() > 0 && core::etat().tuteur_coche;
}

} // namespace saisie
