#pragma once
// Helpers of the reading-exercise tests: a text taken as the program takes
// it, and a random source that plays a fixed sequence.
#include "core/etat.h"
#include "core/fenetres.h"
#include "core/horloge.h"
#include "core/textes_interface.h"
#include "exercises/cadre/cadre.h"
#include "hasard_fixe.h"
#include "core/hasard.h"
#include "core/segmentation.h"
#include "core/texte.h"
#include "exercises/reading/wflash.h"

#include <QHash>
#include <QImage>
#include <QLabel>
#include <QQueue>
#include <QString>

inline void poser_texte(const QString &texte)
{
    core::Etat &e = core::etat();
    e.texte_courant = texte;
    e.nombre_phrases = 1;
    core::segmenter_texte(texte);
}

// A text of n tokens (n odd), starting with a word: "chat0 chat1 ...".
inline QString texte_de_jetons(int n, const QString &mot = QStringLiteral("chat"))
{
    QString t;
    for (int i = 0; 2 * i + 1 <= n; ++i)
        t += (i ? QStringLiteral(" ") : QString()) + mot + QString::number(i);
    return t;
}

// What every exercise test starts from: a fresh state with the interface
// texts, the manual clock, the main window's timer watched, the tutor window
// counted and the help windows silent.
struct TemoinsExercice {
    bool minuterie = false;
    int tuteurs = 0;

    void installer()
    {
        core::reinitialiser_etat();
        core::textes_interface(core::etat());
        core::horloge_manuelle(true);
        minuterie = false;
        tuteurs = 0;
        core::fenetres().reafficher_fenetre_principale = [] {};
        core::fenetres().activer_minuterie1 = [this](bool on) { minuterie = on; };
        core::fenetres().texte_affiche = nullptr;
        cadre::remplacer_tuteur([this] { ++tuteurs; });
        cadre::remplacer_aide_exercice([](int, QWidget *) {});
    }
    void retirer()
    {
        core::horloge_manuelle(false);
        cadre::remplacer_tuteur(nullptr);
        cadre::remplacer_aide_exercice(nullptr);
        core::fenetres().reafficher_fenetre_principale = nullptr;
        core::fenetres().activer_minuterie1 = nullptr;
    }
};

// Where a picture label draws its picture, in the coordinates of `fenetre`:
// the box round the pixels its painting does not leave bare.
inline QRect image_dessinee(QLabel *l, QWidget *fenetre)
{
    QImage i(l->size(), QImage::Format_ARGB32_Premultiplied);
    i.fill(Qt::transparent);
    l->render(&i, QPoint(), QRegion(), QWidget::RenderFlags());
    QRect r;
    for (int y = 0; y < i.height(); ++y)
        for (int x = 0; x < i.width(); ++x)
            if (qAlpha(i.pixel(x, y)) > 0)
                r |= QRect(x, y, 1, 1);
    return r.translated(l->mapTo(fenetre, QPoint(0, 0)));
}

// The pictures that `fenetre` shows (labels with a picture), each of which
// must be drawn whole where the pupil sees it: within each container that
// holds it, within the window, and within the screen area `ecran`, the
// window's top left corner standing at `coin` on the screen. Gives a line
// for each picture cut, named from `noms`; `vues` counts the pictures.
inline QStringList images_coupees(QWidget *fenetre, QPoint coin, const QRect &ecran,
                                  const QHash<QLabel *, QString> &noms, int *vues)
{
    QStringList fautes;
    *vues = 0;
    for (QLabel *l : fenetre->findChildren<QLabel *>()) {
        if (l->pixmap().isNull() || !l->isVisibleTo(fenetre))
            continue;
        ++*vues;
        QRect zone = ecran.translated(-coin) & fenetre->rect();
        for (QWidget *p = l->parentWidget(); p && p != fenetre; p = p->parentWidget())
            zone &= QRect(p->mapTo(fenetre, QPoint(0, 0)), p->size());
        const QRect dessin = image_dessinee(l, fenetre);
        if (dessin.isEmpty() || !zone.contains(dessin))
            fautes << QStringLiteral("%1 dessinée en (%2, %3) %4 x %5, visible en (%6, %7) %8 x %9 de la fenêtre")
                          .arg(noms.value(l, QStringLiteral("une image")))
                          .arg(dessin.x()).arg(dessin.y()).arg(dessin.width()).arg(dessin.height())
                          .arg(zone.x()).arg(zone.y()).arg(zone.width()).arg(zone.height());
    }
    return fautes;
}

// The flashed words window looked at for pictures cut, its window's top
// left corner at `coin` on the screen area `ecran`: a line in `fautes` for
// each picture cut, or when fewer than the three pictures every state
// shows are there.
inline void regarder_images_flash(QStringList &fautes, const QString &etape, lecture::Wflash *w, QPoint coin,
                                  const QRect &ecran)
{
    const QHash<QLabel *, QString> noms{{w->Image1, "Image1"}, {w->Image2, "Image2"}, {w->Image3, "Image3"},
                                        {w->Image4, "Image4"}, {w->Image5, "Image5"}, {w->Image6, "Image6"}};
    int vues = 0;
    for (const QString &f : images_coupees(w, coin, ecran, noms, &vues))
        fautes << etape + QStringLiteral(" : ") + f;
    if (vues < 3)
        fautes << etape + QStringLiteral(" : %1 images seulement").arg(vues);
}
