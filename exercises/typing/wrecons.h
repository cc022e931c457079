#pragma once
// The text reconstruction window: the text for reading with its countdown,
// then the text with its longer words hidden, typed back in any order,
// alone or by two pupils in turn.
#include "exercises/typing/clavier_accents.h"
#include "exercises/typing/reconstitution.h"

#include "core/echelle.h"

#include <QWidget>

class QAction;
class QLabel;
class QLineEdit;
class QMenuBar;
class QPlainTextEdit;
class QPushButton;
class QTimer;

namespace saisie {

class ImageCliquable;

class Wrecons : public QWidget
{
    Q_OBJECT
public:
    explicit Wrecons(QWidget *parent = nullptr);

    Reconstitution &regles() { return m_regles; }

    QMenuBar *barre = nullptr;
    QAction *aide = nullptr;
    QPlainTextEdit *Texte = nullptr;
    QWidget *Picture1 = nullptr;
    QPushButton *fin = nullptr;
    QPushButton *commencer = nullptr;
    QLineEdit *reponse = nullptr;
    QLabel *quest = nullptr;
    QPushButton *joker = nullptr;
    SSPanel1 *panneau = nullptr; // SSPanel1
    QLabel *tessais = nullptr, *nessais = nullptr, *Etiq_score = nullptr, *score = nullptr;
    QLabel *Label4 = nullptr, *Label2 = nullptr, *Label5 = nullptr, *Label3 = nullptr;
    QLabel *just = nullptr, *faux = nullptr;
    QLabel *chrono = nullptr;
    ImageCliquable *imp = nullptr;
    QTimer *Minuterie1 = nullptr;

    // The events, callable by tests.
    void tic();
    void cliquer_commencer();
    void soumettre(); // Enter in the answer box
    void cliquer_joker();
    void terminer();
    void imprimer();

protected:
    bool eventFilter(QObject *o, QEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;
    void closeEvent(QCloseEvent *e) override;

private:
    void afficher_texte(const QString &texte);
    void afficher_compteurs();

    Reconstitution m_regles;
    double m_f = 1.0;
    bool m_fin_en_cours = false;
    bool m_ferme = false;
    core::SansFermeture *m_sans_fermeture = nullptr;
};

void ouvrir_wrecons();

} // namespace saisie
