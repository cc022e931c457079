#pragma once
// What the frame needs of each of its child windows: the menu it puts in
// the frame's menu bar while active, and the question it asks before it may
// close (its own "Fin" offer to save).
#include <QList>
#include <QMap>
#include <QWidget>

#include <functional>

class QAction;
class QLabel;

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
    // Runs a command of the window's model and shows its outcome.
    void executer(const std::function<void()> &commande);

signals:
    // The window asks the frame to close it (its end button).
    void fermer_demande();

protected:
    // The editors' light yellow background.
    void fond_jaune();
    // Shows the model's state in the controls.
    virtual void rafraichir() {}

    QList<QAction *> m_menu;
};

// An editor whose help labels follow the mouse while the start form's help
// switch is ticked: over a control its label shows and some others hide;
// over the window's free area they all hide.
class FenetreAides : public FenetreEnfant
{
    Q_OBJECT
public:
    explicit FenetreAides(QWidget *parent = nullptr);
    void survoler(QWidget *controle);
    QList<QLabel *> aides_visibles() const;

protected:
    // A help label, hidden until the mouse comes over its control.
    void ajouter_aide(QLabel *aide);
    void regle_survol(QWidget *controle, QLabel *montre, const QList<QLabel *> &caches);
    bool eventFilter(QObject *o, QEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;

private:
    struct Survol {
        QLabel *montre;
        QList<QLabel *> caches;
    };
    QList<QLabel *> m_aides;
    QMap<QWidget *, Survol> m_survols;
};

} // namespace auteur
