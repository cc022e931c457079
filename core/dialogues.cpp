/*
 * Keeps one installed, not owned, Dialogues object that the free functions forward to. A positive
 * points value picks the sized variant. Each asking function first clears its field in the
 * program-wide state, then writes the answer there and returns it, so with nothing installed the
 * cleared value comes back. verifier_professeur chains them: ask the password, code it, compare
 * code_saisi with code_professeur.
 */
#include "dialogues.h"
#include "etat.h"

#include "platform/cp1252.h"

namespace core {

namespace {
Dialogues *g_dialogues = nullptr;
}

void installer_dialogues(Dialogues *d) { g_dialogues = d; }
Dialogues *dialogues() { return g_dialogues; }

void afficher_message(const QString &texte, ImageMessage image, bool aligne_gauche, double points)
{
    if (!g_dialogues)
        return;
    if (points > 0)
        g_dialogues->message_taille(texte, image, aligne_gauche, points);
    else
        g_dialogues->message(texte, image, aligne_gauche);
}

int16_t demander_oui_non(const QString &question, bool couleurs_sauvegarde, double points)
{
    Etat &e = etat();
    // Stays 0 when no dialogs are installed.
    e.reponse_oui_non = 0; // the window's load
    if (g_dialogues) {
        const int r = points > 0 ? g_dialogues->oui_non_taille(question, couleurs_sauvegarde, points)
                                 : g_dialogues->oui_non(question, couleurs_sauvegarde);
        // Any answer other than 1 or SANS_REPONSE is taken as 0.
        e.reponse_oui_non = r == 1 ? 1 : r == SANS_REPONSE ? int16_t(SANS_REPONSE) : 0;
    }
    return e.reponse_oui_non;
}

QString saisir_texte(const QString &invite, double points)
{
    Etat &e = etat();
    e.saisie.clear();
    if (g_dialogues)
        e.saisie = points > 0 ? g_dialogues->saisie_taille(invite, points) : g_dialogues->saisie(invite);
    return e.saisie;
}

QString demander_mot_de_passe(const QString &titre)
{
    Etat &e = etat();
    // Never let a password typed earlier pass a later check.
    e.mot_de_passe_saisi.clear();
    if (g_dialogues)
        e.mot_de_passe_saisi = g_dialogues->mot_de_passe(titre);
    return e.mot_de_passe_saisi;
}

void boite_message(const QString &texte)
{
    if (g_dialogues)
        g_dialogues->boite_message(texte);
}

void boite_alerte(const QString &texte)
{
    if (g_dialogues)
        g_dialogues->boite_alerte(texte);
}

void boite_liste(const QString &texte, const QStringList &lignes, const QString &apres)
{
    if (g_dialogues)
        g_dialogues->boite_liste(texte, lignes, apres);
}

bool boite_question(const QString &texte)
{
    // Without dialogs this counts as Yes.
    return g_dialogues ? g_dialogues->boite_question(texte) == 1 : true;
}

int32_t coder_mot_de_passe(const QString &texte)
{
    int64_t somme = 0;
    for (int i = 0; i < texte.size(); ++i) {
        // Each product is a 16-bit value; beyond that (very long passwords)
        // it wraps as such a value would, keeping codes stable.
        const int produit = plateforme::code_cp1252(texte[i]) * (i + 1);
        // "ab" gives 97×1 + 98×2 = 293, so the code is 2051. A product of 40000 adds −25536.
        somme += static_cast<int16_t>(produit);
    }
    // Seven times the sum keeps only its low 32 bits, read as signed.
    const int32_t code = static_cast<int32_t>(static_cast<uint32_t>(7 * somme));
    etat().code_saisi = code;
    return code;
}

bool verifier_professeur()
{
    Etat &e = etat();
    // Order matters: the password lands in mot_de_passe_saisi, and coding it sets code_saisi,
    // which is compared next.
    demander_mot_de_passe();
    coder_mot_de_passe(e.mot_de_passe_saisi);
    if (e.code_saisi != e.code_professeur) {
        afficher_message(e.txt_mot_de_passe_incorrect, ImageMessage::danger);
        return false;
    }
    return true;
}

} // namespace core
