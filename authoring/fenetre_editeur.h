#pragma once
// What the frame needs of each of its child windows: the menu it puts in
// the frame's menu bar while active, and the question it asks before it may
// close (its own "Fin" offer to save).
#include <QList>
#include <QWidget>

class QAction;

namespace auteur {

class FenetreEnfant : public QWidget
{
    Q_OBJECT
public:
    using QWidget::QWidget;
    // The menu bar entries of this window.
    virtual QList<QAction *> menu() const { return m_menu; }
    // Runs the window's offer to save; false when the window must stay.
    virtual bool accepter_fermeture() { return true; }
    // Maximised inside the frame, or at its own size.
    virtual bool maximisee() const { return true; }

signals:
    // The window asks the frame to close it (its end button).
    void fermer_demande();

protected:
    QList<QAction *> m_menu;
};

} // namespace auteur
