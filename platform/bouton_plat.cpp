/*
 * Builds one style sheet from the back colour and the border kind and sets it on the button,
 * replacing any sheet the button already had.
 */
#include "bouton_plat.h"

#include <QPushButton>

namespace plateforme {

void colorer_bouton(QPushButton *bouton, const QColor &fond, BordBouton bord, const QColor &trait)
{
    static const QString gris_desactive = QColor(128, 128, 128).name();
    // The border text closes the first rule's brace. The relief kind also adds the pressed and
    // focus rules, and its shade is darker(160): a grey of 200 gives 200/1.6 = 125.
    const QString bordure =
        bord == BordBouton::relief
            ? QStringLiteral("border: 2px outset %1; }"
                             "QPushButton:pressed { border-style: inset; }"
                             "QPushButton:focus { border-color: black; }")
                  .arg(fond.darker(160).name())
            : QStringLiteral("border: 1px solid %1; }").arg(trait.name());
    // The pieces must be joined in this order, because the opening rule stays unclosed until the
    // border text closes it.
    bouton->setStyleSheet(QStringLiteral("QPushButton { background-color: %1; color: black; ").arg(fond.name())
                          + bordure + QStringLiteral("QPushButton:disabled { color: %1; }").arg(gris_desactive));
}

} // namespace plateforme
