/*
 * Checks an exercise's preconditions against the program-wide state, then opens its window through
 * its entry in fenetres().exercices. lancer_exercice first refuses a text without a sentence, then
 * runs the exercise's own check; only exercise 9 reads a file, through verifier_liste_discrim and
 * compter_entrees_fichier, which leaves its count in nombre_entrees_externes.
 */
#include "lancer_exercice.h"

#include "dialogues.h"
#include "etat.h"
#include "fenetres.h"
#include "platform/curseur.h"
#include "platform/dossiers.h"
#include "platform/fichiers_texte.h"

namespace core {

namespace {
// The text view of the main window; the current text when it is not there.
QString texte_vue()
{
    // Without a registered text view, the text held in the state is searched instead.
    return fenetres().texte_affiche ? fenetres().texte_affiche() : etat().texte_courant;
}
} // namespace

bool exercice_disponible(int numero)
{
    return numero >= 1 && numero <= 16 && static_cast<bool>(fenetres().exercices[numero]);
}

QString message_mots_differents(int mots_differents)
{
    const Etat &e = etat();
    return e.txt_ce_texte_ne_contient_que + plateforme::nombre_pour_gens(static_cast<qint64>(mots_differents))
        + e.txt_mots_differents_message;
}

int16_t compter_entrees_fichier(const QString &nom)
{
    Etat &e = etat();
    // Reset before the read, so a failed read leaves 0 rather than the previous file's count.
    e.nombre_entrees_externes = 0;
    QByteArray octets;
    if (!plateforme::lire_fichier(plateforme::chemin_sans_casse(e.dossier_programme, nom), octets)) {
        boite_alerte(e.txt_pas_de_fichier_externe_disponible);
        return 0;
    }
    plateforme::LecteurChamps lecteur(octets);
    int n = 0;
    // Counting stops at 32767 so that the count fits the int16_t result.
    while (!lecteur.fin() && n < 32767) {
        lecteur.champ();
        ++n;
    }
    e.nombre_entrees_externes = static_cast<int16_t>(n);
    return e.nombre_entrees_externes;
}

bool verifier_liste_discrim()
{
    Etat &e = etat();
    if (e.option_liste_externe != 1)
        return true;
    const int16_t n = compter_entrees_fichier(QStringLiteral("discrim.lim"));
    // Refused without a box of its own: an unreadable file has already had one from the count.
    if (n == 0)
        return false;
    if (n < 6) {
        boite_message(e.txt_le_fichier_ne_contient_pas);
        return false;
    }
    return true;
}

bool lancer_exercice(int16_t numero)
{
    Etat &e = etat();
    if (numero < 1 || numero > 16)
        return false;
    // A text without a sentence feeds no exercise (the toolbar can show
    // without a usable text after a command-line start).
    if (e.nombre_phrases <= 0) {
        boite_message(e.txt_ce_texte_ne_comporte_pas);
        return false;
    }
    switch (numero) {
    case EX_RECONSTITUTION:
        // The cursor is set back and the main window redrawn before refusing, since the caller
        // returns at once.
        if (texte_vue().contains(QLatin1Char('_'))) {
            boite_message(e.txt_attention_votre_texte_contient);
            plateforme::curseur_attente(false);
            if (fenetres().reafficher_fenetre_principale)
                fenetres().reafficher_fenetre_principale();
            return false;
        }
        break;
    case EX_MOTS_IDENTIQUES:
        if (!verifier_liste_discrim())
            return false;
        break;
    case EX_MEMORY_MOTS:
        if (e.mots_differents < 10) {
            boite_message(message_mots_differents(e.mots_differents));
            return false;
        }
        // Both memory exercises start in mode 2 at level 2 each time they are opened.
        e.mode_memory = 2;
        e.niveau_memory = 2;
        break;
    case EX_MEMORY_IMAGES:
        e.mode_memory = 2;
        e.niveau_memory = 2;
        break;
    case EX_TEXTE_MELANGE:
        if (e.nombre_phrases <= 1) {
            boite_message(e.txt_il_faut_au_moins_deux_phrases);
            return false;
        }
        break;
    default:
        break;
    }
    // Checked after the pre-checks, so their refusal boxes show even when no window is registered;
    // an unregistered number then returns false without a message.
    if (!exercice_disponible(numero))
        return false;
    fenetres().exercices[numero]();
    return true;
}

} // namespace core
