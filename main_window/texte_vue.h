#pragma once
// The main window's text view Texte1: white, the selection kept visible
// when the focus leaves, no context menu; its text with CR LF line ends as
// the model holds it, the font of a text on display or being typed, and the
// cut, copy and paste of the edit menu.
#include <QPlainTextEdit>

class TexteVue : public QPlainTextEdit
{
public:
    explicit TexteVue(QWidget *parent);

    // The content with CR LF line ends, and back (CR LF or a lone CR gives one line end).
    QString texte() const;
    void definir(const QString &texte);
    // The font of a text on display: 14 points x factor under 600 characters, else 12.
    void taille_pour(int longueur);
    // Empty, black, the interface font at 12 points x factor, for typing.
    void vider_pour_saisie();

    bool selection() const { return textCursor().hasSelection(); }
    void couper();
    void copier();
    void coller();
};
