#pragma once
// The text box of an exercise that shows the text to be read
// (montrer_texte_de_boite: the cloze and the function words before their
// start, the reconstruction, the speed reading). It lays the text out with
// word joiners after the dashes that open replies; they belong to the
// screen only. What leaves the box, copied or selected with the mouse (the
// X11 primary selection), or dragged, is the text as it is written.
#include <QPlainTextEdit>

namespace cadre {

class BoiteTexte : public QPlainTextEdit
{
    Q_OBJECT
public:
    explicit BoiteTexte(QWidget *parent = nullptr);

protected:
    // The selection as plain text and HTML, without the word joiners.
    QMimeData *createMimeDataFromSelection() const override;
};

} // namespace cadre
