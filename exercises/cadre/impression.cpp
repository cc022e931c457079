#include "impression.h"

#include "core/etat.h"
#include "core/tri_francais.h"
#include "platform/arrondi.h"
#include "platform/imprimante.h"

namespace cadre {

int cas_jeton(const QString &t)
{
    const QChar og(0x00AB), fg(0x00BB), lf(u'\n'), tiret(u'-');
    int cas = 0;
    if (t.contains(og) || t.contains(fg) || t.contains(tiret))
        cas = 1;
    auto paire = [&t](QChar a, QChar b) {
        for (int i = 0; i + 1 < t.size(); ++i)
            if (t[i] == a && t[i + 1] == b)
                return true;
        return false;
    };
    if (paire(lf, og))
        cas = 2;
    if (paire(og, lf))
        cas = 3;
    if (paire(lf, fg))
        cas = 4;
    if (paire(fg, lf))
        cas = 5;
    if (paire(lf, tiret))
        cas = 6;
    return cas;
}

bool jeton_accroche(const QString &t)
{
    static const QString marques = QStringLiteral("!:;.,?'");
    for (QChar c : t)
        if (marques.contains(c))
            return true;
    return false;
}

void imprimer_trait(plateforme::Imprimante &imp)
{
    imp.definir_taille(12);
    const int64_t n = plateforme::arrondi_entier(imp.largeur_imprimable());
    imp.imprimer(QString(int(qMax<int64_t>(0, n)), u'_'), true);
}

void imprimer_entete(plateforme::Imprimante &imp, const QString &consigne)
{
    imp.definir_taille(12);
    imp.position(1, 1);
    imprimer_trait(imp);
    imp.imprimer(QString());
    imp.definir_x(1);
    imp.definir_taille(8);
    imp.imprimer(consigne);
    imp.definir_taille(12);
    imp.definir_x(1);
    imprimer_trait(imp);
}

namespace {

// Is token p a blank under the rule? k is the number of blanks printed so far.
bool est_blanc(const RegleBlancs &r, const QString &t, int p, int k)
{
    switch (r.genre) {
    case RegleBlancs::aucune:
        return false;
    case RegleBlancs::reconstitution:
        return !t.isEmpty() && r.mots_caches.contains(QStringLiteral(" ") + t + QStringLiteral(" "));
    case RegleBlancs::etiquettes:
        return k < r.capacite && k < r.indices.size() && r.indices[k] == p;
    }
    return false;
}

} // namespace

int imprimer_corps_texte(plateforme::Imprimante &imp, const QStringList &jetons, int ligne_depart,
                         const RegleBlancs &r, QStringList *mots_otes)
{
    int ligne = ligne_depart;
    auto a_la_ligne = [&](double colonne) {
        ligne += 2;
        imp.position(colonne, ligne);
    };
    // A token cut over two lines: its head, then its tail on the next line,
    // the text going on from column 3.
    auto couper = [&](const QString &tete, double colonne, const QString &queue) {
        imp.imprimer_suite(tete);
        a_la_ligne(colonne);
        imp.imprimer_suite(queue);
        imp.definir_x(3);
    };
    imp.position(1, ligne);
    double X = 1;
    int k = 0;
    const double W = imp.largeur_imprimable();
    const int n = jetons.size();
    for (int p = 0; p < n; ++p) {
        const QString &t = jetons[p];
        const int cas = cas_jeton(t);
        if (est_blanc(r, t, p, k)) {
            const int longueur = r.genre == RegleBlancs::reconstitution
                                     ? int(plateforme::arrondi_entier(t.size() * 1.3))
                                     : t.size();
            imp.imprimer_suite(QString(longueur, u'_'));
            ++k;
            if (mots_otes)
                // The pupil looks the words up as in a dictionary: accented
                // words stand with their letter, not after "z".
                core::inserer_trie(*mots_otes, t + QStringLiteral(", "));
        } else {
            switch (cas) {
            case 0:
                imp.imprimer_suite(t);
                break;
            case 1:
                if (jeton_accroche(t) && X + t.size() >= W - 5) {
                    couper(t.left(1), 0, t.right(2));
                } else {
                    imp.imprimer_suite(t);
                    // A quote or dash piece that holds a line break ends the
                    // line as a plain separator does.
                    if (t.contains(u'\n'))
                        a_la_ligne(1);
                }
                break;
            case 2:
            case 4:
                couper(t.left(1), 1, QStringLiteral("\""));
                break;
            case 3:
                couper(t.left(2), 1, t.right(2));
                break;
            case 5:
                imp.imprimer_suite(t);
                a_la_ligne(1);
                break;
            case 6:
                couper(t.left(1), 1, QStringLiteral("-"));
                break;
            }
        }
        if (cas == 0 && t.contains(u'\n'))
            a_la_ligne(1);
        X = imp.x();
        const QString u = p + 1 < n ? jetons[p + 1] : QString();
        if (!jeton_accroche(u) && u != QStringLiteral(" ") && !u.contains(u'\n') && X + u.size() >= W - 5) {
            a_la_ligne(1);
            X = 1;
        }
    }
    return k;
}

int imprimer_corps_texte(int ligne_depart, const RegleBlancs &regle, QStringList *mots_otes)
{
    return imprimer_corps_texte(plateforme::imprimante(), core::etat().listemot, ligne_depart, regle, mots_otes);
}

} // namespace cadre
