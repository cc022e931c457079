#include "reponse.h"

#include "etat.h"
#include "texte.h"

#include "platform/arrondi.h"

namespace core {

namespace {

// Blanks (code 32) around a word, and only those, do not count.
QStringView sans_blancs(const QString &s)
{
    int debut = 0;
    int fin = s.size();
    while (debut < fin && s.at(debut) == u' ')
        ++debut;
    while (fin > debut && s.at(fin - 1) == u' ')
        --fin;
    return QStringView(s).mid(debut, fin - debut);
}

void compter_juste(Etat &e) { e.reponses_justes = plateforme::borne16(e.reponses_justes + 1); }

} // namespace

int16_t verifier_reponse(QString &reponse)
{
    Etat &e = etat();
    // A gap outside the token list has no word to find: the answer is wrong
    // rather than read past the list.
    const bool dans_liste = e.mot_courant >= 0 && e.mot_courant < e.listemot.size();
    const QString attendu = dans_liste ? e.listemot.at(e.mot_courant) : QString();

    if (!dans_liste) {
        reponse = en_minuscules(reponse);
        e.resultat_reponse = reponse_fausse;
    } else if (sans_blancs(attendu) == sans_blancs(reponse)) {
        e.resultat_reponse = reponse_exacte;
        compter_juste(e);
    } else {
        reponse = en_minuscules(reponse);
        int trouves = 0;
        for (QChar c : attendu)
            if (reponse.contains(minuscule(c)))
                ++trouves;
        if (trouves * 3 >= 2 * int(attendu.size())) {
            e.resultat_reponse = reponse_proche;
            compter_juste(e);
        } else {
            e.resultat_reponse = reponse_fausse;
        }
    }
    ne_rien_faire();
    return e.resultat_reponse;
}

} // namespace core
