#pragma once
// Dragging a control inside an exercise window: a floating picture follows
// the mouse from the press to the release, and the drop is the registered
// target under the release point. No drag-and-drop loop of the system is
// involved, so a test drops by calling deposer() directly.
#include <QList>
#include <QObject>
#include <QPixmap>
#include <QPoint>
#include <QPointer>
#include <functional>

class QLabel;
class QWidget;

namespace cadre {

class Glisser : public QObject
{
public:
    // The drag happens inside this window; the picture floats above its
    // controls.
    explicit Glisser(QWidget *fenetre);

    // The drag picture (the window's "main").
    void definir_icone(const QPixmap &icone);

    // Controls that react to a drop, in the order they are tried.
    void definir_cibles(const QList<QWidget *> &cibles);

    // What a drop does: the dragged control and the control it fell on.
    std::function<void(QWidget *source, QWidget *cible)> sur_depot;

    // The usual case: labels dragged onto labels. The targets, and what a
    // drop of one label on another does.
    void deposer_etiquettes(const QList<QLabel *> &cibles,
                            std::function<void(QLabel *source, QLabel *cible)> depot);

    // Starts dragging a control after a press on it (global position of the
    // mouse). The release of any button ends the drag.
    void commencer(QWidget *source, const QPoint &global);
    bool en_cours() const { return !m_source.isNull(); }
    QWidget *source() const { return m_source; }

    // The visible target under a global position, nullptr for none.
    QWidget *cible_en(const QPoint &global) const;

    // Ends the drag on a target (nullptr: dropped elsewhere, nothing happens).
    void deposer(QWidget *cible);
    // Ends the drag without a drop.
    void annuler();

protected:
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    void placer_icone(const QPoint &global);

    QWidget *m_fenetre;
    QLabel *m_icone;
    QList<QPointer<QWidget>> m_cibles;
    QPointer<QWidget> m_source;
};

// The drag picture: a hand holding a sheet, size x size pixels.
QPixmap dessin_main(int taille);

} // namespace cadre
