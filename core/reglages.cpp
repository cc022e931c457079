#include "reglages.h"
#include "dialogues.h"
#include "etat.h"
#include "fichier_groupe.h"

#include "platform/arrondi.h"
#include "platform/dossiers.h"
#include "platform/enregistrements.h"
#include "platform/fichiers_texte.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cmath>
#include <optional>

namespace core {

namespace {

// A missing settings file is created empty; an existing one is never touched.
void creer_si_absent(const QString &chemin)
{
    if (QFileInfo::exists(chemin))
        return;
    QFile f(chemin);
    f.open(QIODevice::WriteOnly | QIODevice::NewOnly);
}

// The settings files hold a few hundred bytes; anything much larger is not
// one of them and is not read.
constexpr qint64 TAILLE_MAX_REGLAGE = 4096;

// The first field of a one-value file; nothing when the file cannot be read
// or holds no line at all.
std::optional<QString> premier_champ(const QString &chemin)
{
    QByteArray octets;
    if (!plateforme::lire_fichier(chemin, octets, TAILLE_MAX_REGLAGE) || octets.isEmpty())
        return std::nullopt;
    plateforme::LecteurChamps lecteur(octets);
    return lecteur.champ();
}

// A whole number written as text: blanks around, optional sign, digits,
// optional decimals (taken to the nearest, halves to even: "2.5" reads 2,
// "3.5" reads 4). Anything else does not fit.
// The form is checked character by character: read at every start, it needs
// no pattern engine.
bool forme_entiere(const QString &champ)
{
    auto blanc = [](QChar c) { return c == u' ' || (c >= u'\t' && c <= u'\r'); };
    auto chiffre = [](QChar c) { return c >= u'0' && c <= u'9'; };
    const qsizetype n = champ.size();
    qsizetype i = 0;
    while (i < n && blanc(champ[i]))
        ++i;
    if (i < n && (champ[i] == u'-' || champ[i] == u'+'))
        ++i;
    qsizetype avant = 0, apres = 0;
    while (i < n && chiffre(champ[i]))
        ++i, ++avant;
    if (i < n && champ[i] == u'.') {
        ++i;
        while (i < n && chiffre(champ[i]))
            ++i, ++apres;
    }
    if (avant == 0 && apres == 0)
        return false;
    while (i < n && blanc(champ[i]))
        ++i;
    return i == n;
}

std::optional<int64_t> entier_strict(const QString &champ)
{
    if (!forme_entiere(champ))
        return std::nullopt;
    bool ok = false;
    const double v = champ.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(v) || std::fabs(v) > 9.0e15)
        return std::nullopt;
    return plateforme::arrondi_entier(v);
}

// consigne.dat and traduc.dat: one 16-bit integer.
int16_t lire_option(const QString &nom)
{
    const QString chemin = chemin_reglage(nom);
    if (!QFileInfo::exists(chemin)) {
        creer_si_absent(chemin);
        return 0;
    }
    const auto champ = premier_champ(chemin);
    if (!champ)
        return 0;
    const auto v = entier_strict(*champ);
    if (!v || *v < -32768 || *v > 32767)
        return 0;
    return static_cast<int16_t>(*v);
}

// A typed value at the start of a passe.dat record; nothing for an empty
// value. Types other than 16- and 32-bit integers read as a value that
// matches no setting.
int32_t valeur_typee(const QByteArray &enr)
{
    const int16_t type = plateforme::lire_i16(enr, 0);
    switch (type) {
    case 0:
    case 1:
        return 0;
    case 2:
        return plateforme::lire_i16(enr, 2);
    case 3:
        return plateforme::lire_i32(enr, 2);
    default:
        return INT32_MIN;
    }
}

} // namespace

QString chemin_reglage(const QString &nom)
{
    return plateforme::chemin_sans_casse(etat().dossier_programme, nom);
}

void lire_option_consigne() { etat().afficher_consigne = lire_option(QStringLiteral("consigne.dat")); }

void lire_option_liste() { etat().option_liste_externe = lire_option(QStringLiteral("traduc.dat")); }

void lire_mot_de_passe()
{
    Etat &e = etat();
    e.code_professeur = e.code_professeur_defaut;
    const auto champ = premier_champ(chemin_reglage(QStringLiteral("pw.dat")));
    if (!champ)
        return;
    const int64_t v = plateforme::arrondi_entier(plateforme::valeur_numerique(*champ));
    // Only a stored positive code replaces the installation's initial code:
    // a damaged file must not open the teacher's commands to an empty password.
    if (v > 0 && v <= INT32_MAX)
        e.code_professeur = static_cast<int32_t>(v);
}

void lire_groupe_defaut()
{
    Etat &e = etat();
    const QString chemin = chemin_reglage(QStringLiteral("defaut.dat"));
    e.groupe_defaut = GROUPE_INCONNU;
    if (!QFileInfo::exists(chemin)) {
        creer_si_absent(chemin);
        return;
    }
    const auto champ = premier_champ(chemin);
    if (!champ || champ->isEmpty())
        return;
    const QString nom = *champ;
    const bool forme = nom.size() > 4 && nom.endsWith(QStringLiteral(".qtx"), Qt::CaseInsensitive);
    if (!forme || !refus_nom_fichier(nom).isEmpty()) {
        boite_message(QStringLiteral("Le groupe par défaut « ") + nom
                      + QStringLiteral(" » n'est pas un nom de fichier de groupe valable (nom.qtx, sans « .. » "
                                       "ni aucun des caractères \\ / : * ? \" < > |) : le groupe ")
                      + GROUPE_INCONNU + QStringLiteral(" est utilisé."));
        return;
    }
    e.groupe_defaut = nom;
}

void lire_preferences()
{
    Etat &e = etat();
    const QString chemin = chemin_reglage(QStringLiteral("passe.dat"));
    if (!QFileInfo::exists(chemin))
        creer_si_absent(chemin);
    // Read only: a settings file the program may not write is still read.
    QByteArray octets;
    if (QFileInfo(chemin).isDir() || !plateforme::lire_fichier(chemin, octets, TAILLE_MAX_REGLAGE))
        return;
    // Only whole records count; a torn last record reads as empty.
    const int64_t n = octets.size() / TAILLE_PREFERENCE;
    std::array<int32_t, 8> r{};
    for (int k = 1; k <= 7; ++k)
        r[k] = k <= n ? valeur_typee(octets.mid((k - 1) * TAILLE_PREFERENCE, TAILLE_PREFERENCE)) : 0;

    e.option_anagramme = 0;
    if (r[1] == 1)
        e.code_eleve_requis = 1;
    else if (r[1] == 0)
        e.code_eleve_requis = 0;
    if (r[2] == 1)
        e.modification_protegee = 1;
    else if (r[2] == 0)
        e.modification_protegee = 0;
    if (r[5] == 1)
        e.option_competition = 1;
    else if (r[5] == 0)
        e.option_competition = 0;
    if (r[3] == 1)
        e.correction_erreurs = 1;
    else if (r[3] == 0)
        e.correction_erreurs = 0;
    if (r[4] == 0) {
        e.erreurs_anagrammes = 1;
        e.option_anagramme = 1;
    } else if (r[4] == 1) {
        e.erreurs_anagrammes = 0;
    }
    e.modification_libre = r[2] == 1 ? 0 : 1;
    e.choix_liste_intrus = (r[7] >= 2 && r[7] <= 4) ? static_cast<int16_t>(r[7]) : 1;
    if (e.option_competition == 1)
        e.mode_deux_joueurs = 1;
}

QByteArray enregistrement_preference(int16_t valeur)
{
    QByteArray b(TAILLE_PREFERENCE, '\0');
    plateforme::ecrire_i16(b, 0, 2);
    plateforme::ecrire_i16(b, 2, valeur);
    return b;
}

bool ecrire_preferences(const std::array<int16_t, 8> &valeurs)
{
    QByteArray b;
    for (int k = 1; k <= 7; ++k)
        b += enregistrement_preference(valeurs[k]);
    return plateforme::remplacer_fichier(chemin_reglage(QStringLiteral("passe.dat")), b);
}

bool ecrire_valeur_nombre(const QString &nom_fichier, int64_t valeur)
{
    return plateforme::remplacer_fichier(
        chemin_reglage(nom_fichier),
        plateforme::lignes_crlf({plateforme::nombre_pour_gens(static_cast<qint64>(valeur)) + u' '}));
}

bool ecrire_valeur_texte(const QString &nom_fichier, const QString &texte)
{
    return plateforme::remplacer_fichier(chemin_reglage(nom_fichier), plateforme::lignes_crlf({texte}));
}

QString &legende_bib()
{
    static QString l;
    return l;
}

bool bibliotheque_non_vide()
{
    const Etat &e = etat();
    const QString base = base_groupe(e.groupe_courant);
    if (base.isEmpty())
        return false;
    const QDir d(plateforme::chemin_sans_casse(e.dossier_programme, base));
    // Hidden files (names starting with a dot here) and folders do not count.
    return d.exists() && !d.entryList(QDir::Files | QDir::NoDotAndDotDot).isEmpty();
}

void verifier_bibliotheque()
{
    Etat &e = etat();
    e.bibliotheque_groupe = 0;
    legende_bib() = e.txt_bibliotheque;
    if (bibliotheque_non_vide()) {
        legende_bib() = e.txt_bibliotheque + QStringLiteral(": ") + base_groupe(e.groupe_courant);
        e.bibliotheque_groupe = 1;
    }
}

} // namespace core
