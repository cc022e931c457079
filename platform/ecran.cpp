/*
 * Gives the primary screen's size in twips, or a size a test set in a function-local static, and
 * converts between twips and pixels at 15 twips a pixel.
 */
#include "ecran.h"
#include "arrondi.h"

#include <QGuiApplication>
#include <QScreen>

namespace plateforme {
namespace {
QSize &taille_remplacee()
{
    static QSize t;
    return t;
}
} // namespace

QSize taille_ecran_twips()
{
    if (taille_remplacee().isValid())
        return taille_remplacee();
    // Without a GUI application or a screen, 1024 x 768 pixels is taken, which is 15360 x 11520
    // twips.
    QSize px(1024, 768);
    if (auto *app = qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        if (QScreen *s = app->primaryScreen())
            px = s->size();
    return QSize(px.width() * TWIPS_PAR_PIXEL, px.height() * TWIPS_PAR_PIXEL);
}

void remplacer_taille_ecran_twips(const QSize &taille) { taille_remplacee() = taille; }

int twips_en_pixels(double twips, double facteur)
{
    return static_cast<int>(arrondi_entier(twips * facteur / TWIPS_PAR_PIXEL));
}

double pixels_en_twips(int pixels) { return static_cast<double>(pixels) * TWIPS_PAR_PIXEL; }

} // namespace plateforme
