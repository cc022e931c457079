#pragma once
// The base of every exercise window: maximised and borderless over the main
// window (preparer_fenetre_exercice, montrer_exercice), a menu bar with the
// one entry "Aide" that shows the exercise's help window, a strip docked to
// the bottom (Picture1) that holds the buttons and counters, a closing guard
// (Escape and the window manager's close do nothing; only fermer() closes),
// every key seen by the window first (key preview), the protected-text
// message, and a count of the window's open dialogs during which its timers
// do nothing.
//
// A window derives from it, passes its exercise number and the strip's
// height in twips, builds its controls (those of the strip in Picture1),
// lays them out with core::MiseEnEchelle, makes its timers with minuterie()
// and shows its dialogs inside avec_dialogue(). Its end button calls
// terminer() with the exercise's RegleFin.
#include "exercises/cadre/cadre.h"

#include <QList>
#include <QSize>
#include <QWidget>
#include <functional>
#include <utility>

class QAction;
class QKeyEvent;
class QMenuBar;
class QPlainTextEdit;
class QTimer;

namespace plateforme {
class SansFermeture;
}

namespace cadre {

class ZoneTexte;

class FenetreExercice : public QWidget
{
    Q_OBJECT
public:
    ~FenetreExercice() override;

    QMenuBar *barre = nullptr;   // the menu bar
    QAction *aide = nullptr;     // its entry "Aide": the exercise's help window
    QWidget *Picture1 = nullptr; // the strip docked to the bottom, full width

    int numero() const { return m_numero; }
    // facteur_echelle at the window's load.
    double facteur() const { return m_f; }
    // How wide, in pixels, the pupil sees the window: it stands maximised
    // over the screen; once shown, the narrower of it and the screen.
    int largeur_visible() const;
    // How high, in pixels, the pupil sees the place between the menu bar and
    // the strip: once shown, that of the window within the screen; before,
    // that of the screen.
    int hauteur_visible() const;

    // ---- the window's dialogs ----
    // True while one of the window's dialogs (help, word help, message, end
    // question, tutor) is open.
    bool dialogue_ouvert() const { return m_dialogues > 0; }
    // Runs f (which shows a dialog modally) with the dialog count raised;
    // returns what f returns.
    template <class F>
    auto avec_dialogue(F &&f) -> decltype(f())
    {
        const Ouvert garde(this);
        return std::forward<F>(f)();
    }
    // A timer of the window (not started) whose ticks do nothing while a
    // dialog of the window is open or its end is running. Stopped when the
    // window closes.
    QTimer *minuterie(int intervalle_ms, std::function<void()> tic);

    // ---- the end ----
    // The end button: terminer_exercice with the rule, as one dialog of the
    // window; the window closes when the pupil confirmed. A second press
    // while the question is open does nothing. True when the window closes.
    bool terminer(const RegleFin &regle);
    bool fin_en_cours() const { return m_fin_en_cours; }
    // Closes the window (deleted afterwards); the closing guard lets only
    // this through.
    void fermer();
    // Closes without recording: the main window's text and toolbar are
    // shown again, its timer left as it is.
    void fermer_sans_resultat();

protected:
    // numero: the exercise (1..16) whose help window "Aide" shows;
    // hauteur_bande: the height of Picture1 in twips (0: no strip).
    FenetreExercice(int numero, double hauteur_bande, QWidget *parent = nullptr);

    // Back colour of the window and of its strip.
    void colorer(const QColor &fond);
    // The control that fills the place between the menu bar and the strip.
    void remplir_milieu(QWidget *w) { m_milieu = w; }
    // A text the pupil only reads: a press with another button than the
    // left one shows "Texte protégé!" and takes nothing.
    void proteger_texte(QPlainTextEdit *texte);
    // Keys typed in the control go to touche() before the control sees them.
    void apercevoir_touches(QObject *controle);
    // Lays the window's text out in `zone` for what the pupil sees of the
    // window, at the largest of tailles_texte_exercice at which it fits, else
    // scrolling (ZoneTexte::disposer with `mettre_en_lignes`), then runs
    // `ensuite`. Laid out for the screen before the window shows, the text is
    // laid out again, in the same way, whenever the window comes to show
    // otherwise: a desktop that shows it smaller than the screen (a task bar,
    // a window manager that keeps it within its work area).
    void disposer_texte(ZoneTexte *zone, std::function<int(double taille, int largeur)> mettre_en_lignes,
                        std::function<void()> ensuite = nullptr);

    // A key typed in the window, or in a control given to apercevoir_touches.
    // True: the key is swallowed. The base swallows every key.
    virtual bool touche(QObject *o, QKeyEvent *e);
    // The first dialog of the window opened (true) or the last closed
    // (false): windows whose model keeps its own flag pass it on.
    virtual void dialogue_change(bool ouvert) { Q_UNUSED(ouvert); }

    bool eventFilter(QObject *o, QEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;
    void closeEvent(QCloseEvent *e) override;

private:
    struct Ouvert {
        explicit Ouvert(FenetreExercice *f) : fenetre(f) { fenetre->ouvrir_dialogue(); }
        ~Ouvert() { fenetre->fermer_dialogue(); }
        Ouvert(const Ouvert &) = delete;
        Ouvert &operator=(const Ouvert &) = delete;
        FenetreExercice *fenetre;
    };
    void ouvrir_dialogue();
    void fermer_dialogue();

    int m_numero;
    double m_f = 1.0;
    double m_bande = 0;
    int m_dialogues = 0;
    bool m_fin_en_cours = false;
    bool m_ferme = false;
    QWidget *m_milieu = nullptr;
    std::function<void()> m_disposer_texte; // the text's layout, run again on a resize
    QSize m_vue_disposee;                   // what the pupil saw when the text was laid out
    QList<QPlainTextEdit *> m_proteges;
    QList<QTimer *> m_minuteries;
    plateforme::SansFermeture *m_sans_fermeture = nullptr;
};

// Keeps a window's timer in step with its exercise's clock: started when the
// clock runs (left running when it already was), stopped when it does not.
void suivre_horloge(QTimer *minuterie, bool horloge_active);

} // namespace cadre
