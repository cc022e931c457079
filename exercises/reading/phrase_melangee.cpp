#include "phrase_melangee.h"

#include "core/etat.h"
#include "core/hasard.h"
#include "core/segmentation.h"
#include "platform/arrondi.h"
#include "platform/typographie.h"

namespace lecture {

const QString PhraseMelangee::emplacement_vide = QStringLiteral("        ");

namespace {
QString legende(const QString &mot) { return QStringLiteral(" ") + mot + QStringLiteral(" "); }

// The tokens of a sentence, the end marks that follow an end mark
// ("...", "?!", "! »." once the closing mark is dropped) left out: the
// sentence counted as it was when only its first end mark ended it.
int longueur_jugee(const QStringList &jetons)
{
    auto marque_de_fin = [](const QString &j) { return j.size() == 1 && plateforme::marque_de_fin(j.at(0)); };
    int n = 0;
    for (int i = 0; i < jetons.size(); ++i)
        n += i > 0 && marque_de_fin(jetons[i]) && marque_de_fin(jetons[i - 1]) ? 0 : 1;
    return n;
}

int tirage_indice(int n)
{
    return int(plateforme::partie_entiere(double(float(n) * float(core::rnd()))));
}
} // namespace

bool jeton_preplace(const QString &jeton)
{
    static const QString marques = QStringLiteral(",.;!?:\u00A1\u00BF-");
    return jeton.isEmpty() || (jeton.size() == 1 && marques.contains(jeton.at(0)));
}

void PhraseMelangee::charger(const QStringList &phrases)
{
    core::randomize();
    m_phrases = phrases;
    m_note_cumulee = pas_de_note;
    m_indice = tirage_indice(int(phrases.size()));
}

bool PhraseMelangee::preparer_phrase()
{
    m_incompatible = false;
    m_rang_attendu = 0;
    core::randomize();
    const int n = int(m_phrases.size());
    core::ListesPhrase listes;
    int a = 0;
    for (;;) {
        listes = core::segmenter_phrase(m_phrases.value(m_indice));
        ++a;
        if (a > n) {
            m_incompatible = true;
            m_jetons.clear();
            m_etiquettes.clear();
            m_emplacements.clear();
            m_a_ranger = 0;
            return false;
        }
        m_indice = m_indice + 1 >= n ? 0 : m_indice + 1;
        const int t = int(listes.listmot.size());
        int mots = 0;
        for (const QString &j : listes.listmot)
            mots += jeton_preplace(j) ? 0 : 1;
        // A sentence with nothing to place could not be marked: it is
        // passed over like one of the wrong length. Its length counts a run
        // of end marks as the one mark that ended it: "Mayenne...." is as
        // short as "Mayenne."; all its tokens must still have a slot.
        const int longueur = longueur_jugee(listes.listmot);
        if (longueur >= 4 && longueur <= capacite && t <= capacite && mots > 0)
            break;
    }
    m_jetons = listes.listmot;
    m_essais = 0;
    m_ranges = 0;
    m_dernier = -1;
    const int t = int(m_jetons.size());
    m_etiquettes.clear();
    m_cachee.clear();
    for (int i = 0; i < t; ++i) {
        const QString mot = listes.listmottriee.value(i);
        // A lone hyphen is pre-placed like punctuation: no label for it.
        m_etiquettes << (mot.isEmpty() || mot == QStringLiteral("-") ? QString() : legende(mot));
        m_cachee << false;
    }
    m_emplacements.clear();
    m_preplaces.clear();
    int preplaces = 0;
    for (int i = 0; i < t; ++i) {
        const bool p = jeton_preplace(m_jetons[i]);
        m_preplaces << p;
        m_emplacements << (p ? m_jetons[i] : emplacement_vide);
        preplaces += p ? 1 : 0;
    }
    m_a_ranger = t - preplaces;
    return true;
}

void PhraseMelangee::placer(int etiquette, int emplacement)
{
    m_emplacements[emplacement] = m_etiquettes[etiquette];
    m_cachee[etiquette] = true;
    ++m_ranges;
    m_rang_attendu = emplacement + 1;
    m_dernier = emplacement;
}

bool PhraseMelangee::deposer(int etiquette, int emplacement)
{
    if (etiquette < 0 || etiquette >= m_etiquettes.size() || emplacement < 0 || emplacement >= m_jetons.size())
        return false;
    ++m_essais;
    if (emplacement_vide_(emplacement) && legende(m_jetons[emplacement]) == m_etiquettes[etiquette]
        && !m_cachee[etiquette]) {
        placer(etiquette, emplacement);
        return true;
    }
    return false;
}

bool PhraseMelangee::clic_droit(int etiquette)
{
    if (etiquette < 0 || etiquette >= m_etiquettes.size() || m_cachee[etiquette])
        return false;
    static const QString sauter = QStringLiteral(",;.?!:");
    const QString attendu = m_jetons.value(m_rang_attendu);
    if (m_rang_attendu < m_jetons.size()
        && (attendu.isEmpty() || (attendu.size() == 1 && sauter.contains(attendu.at(0)))))
        ++m_rang_attendu;
    const int r = m_rang_attendu;
    // Only an empty slot takes the word: a slot filled by a drop keeps its word.
    if (r < m_jetons.size() && emplacement_vide_(r) && legende(m_jetons[r]) == m_etiquettes[etiquette]) {
        placer(etiquette, r);
        ++m_essais;
        return true;
    }
    return false;
}

int PhraseMelangee::note() const
{
    const double part = m_a_ranger > 0 ? 10.0 * m_ranges / m_a_ranger : 0.0;
    int64_t n = plateforme::arrondi_entier(part - (m_essais - m_ranges));
    if (n < 0)
        n = 0;
    if (m_note_cumulee != pas_de_note)
        n = plateforme::arrondi_entier((double(m_note_cumulee) + double(n)) / 2.0);
    return int(n);
}

bool PhraseMelangee::suivante()
{
    m_note_cumulee = note();
    return preparer_phrase();
}

cadre::RegleFin PhraseMelangee::regle_fin()
{
    return cadre::regle_fin_notee(
        core::R_PHRASE_MELANGEE, [this] { return !(m_essais <= 0 && m_note_cumulee == pas_de_note); }, [this] { return note(); }, true);
}

} // namespace lecture
