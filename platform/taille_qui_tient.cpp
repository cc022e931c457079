#include "taille_qui_tient.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QStyle>
#include <cmath>

namespace plateforme {

namespace {
constexpr double PAS = 0.25; // a quarter point
} // namespace

TailleTrouvee plus_grande_taille(double depuis, double plancher, const std::function<bool(double)> &tient)
{
    // Step k is the size `depuis` - k quarter points, `plancher` at the
    // least; the last step is the first that reaches `plancher`. Each size
    // is the one a step-down a quarter point at a time writes (a quarter is
    // exact in binary: so are the sizes).
    const int dernier = depuis > plancher ? int(std::ceil((depuis - plancher) / PAS)) : 0;
    auto taille = [&](int k) { return k == 0 ? depuis : std::max(plancher, depuis - PAS * k); };
    if (tient(depuis))
        return {depuis, true};
    // Step `sans` does not fit; step `avec` fits (dernier + 1: none known).
    int sans = 0, avec = dernier + 1;
    while (avec - sans > 1) {
        const int milieu = sans + (avec - sans) / 2;
        if (tient(taille(milieu)))
            avec = milieu;
        else
            sans = milieu;
    }
    if (avec > dernier)
        return {taille(dernier), false};
    return {taille(avec), true};
}

double plancher_en_quarts(double depuis)
{
    constexpr double PLANCHER = 4;
    return depuis > PLANCHER ? depuis - PAS * std::ceil((depuis - PLANCHER) / PAS) : depuis;
}

void tenir_sur_une_ligne(QLabel *etiquette, double points)
{
    QFont f = etiquette->font();
    const int largeur = etiquette->contentsRect().width() - 2 * etiquette->margin();
    // A label lays its line out with the blanks that end it: centred or
    // ended on the right, the letters stand where the whole line puts them.
    // Started on the left, the blanks come after the letters, where nothing
    // shows.
    QString texte = etiquette->text();
    const Qt::Alignment a = QStyle::visualAlignment(etiquette->layoutDirection(), etiquette->alignment());
    if (!(a & (Qt::AlignHCenter | Qt::AlignRight)))
        while (texte.endsWith(u' '))
            texte.chop(1);
    const TailleTrouvee t = plus_grande_taille(points, 4, [&](double taille) {
        f.setPointSizeF(taille);
        return QFontMetricsF(f, etiquette).horizontalAdvance(texte) <= largeur;
    });
    f.setPointSizeF(t.points);
    etiquette->setFont(f);
}

} // namespace plateforme
