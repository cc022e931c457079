#pragma once
// The windows of the two memory games: Wmemory (words of the text or of its
// personal list) and mem_ico (pictures, built in or from the folder
// ico_memo). Both are thin views over JeuMemory: twenty cards in five
// columns of four, the bottom bar with the turn markers, the scores, the
// move count and the end button.
#include "exercises/cadre/fenetre_exercice.h"
#include "exercises/lists_games/memory.h"

#include <QLabel>
#include <QPixmap>
#include <QVector>

class QPushButton;
class QTimer;

namespace jeux {

// One card: its back (the bordered label Etiquette1(i)) and its face (the
// word label Etiquette2(i) or the picture Dessin4(i)), drawn from the game.
class VueCarte : public QWidget
{
    Q_OBJECT
public:
    VueCarte(int indice, QWidget *parent) : QWidget(parent), m_indice(indice) {}
    bool face_visible = false;
    bool blanche = false;          // the word game paints a turned card white
    QString mot;                   // Wmemory: the word label's caption
    QPixmap image;                 // mem_ico: the card's picture
    QRectF cadre_face;             // place of the face inside the card, pixels
    QFont police;
signals:
    void appui(int indice);
    void relache(int indice);

protected:
    void paintEvent(QPaintEvent *) override;
    void mousePressEvent(QMouseEvent *) override;
    void mouseReleaseEvent(QMouseEvent *) override;

private:
    int m_indice;
};

class fenetre_memory : public cadre::FenetreExercice
{
    Q_OBJECT
public:
    JeuMemory &jeu() { return *m_jeu; }

    QWidget *table = nullptr;        // the place of the cards
    QVector<VueCarte *> Etiquette1;  // the twenty cards
    QLabel *Etiquette3 = nullptr;    // Robby's turn marker
    QLabel *Dessin1 = nullptr;       // Robby's head
    QLabel *scordi = nullptr;
    QLabel *niveau_jeu = nullptr;
    QLabel *Etiquette5 = nullptr;    // the pupil's turn marker
    QLabel *Dessin2 = nullptr;       // a child
    QLabel *scorjoueur = nullptr;
    QLabel *lbl_ncoup = nullptr;
    QLabel *affncoup = nullptr;
    QPushButton *Fin = nullptr;
    QTimer *Minuterie1 = nullptr;
    QTimer *Minuterie2 = nullptr;

    // The events, callable by tests.
    void appuyer(int i);
    void relacher(int i);
    void tic_minuterie1();
    void tic_minuterie2();
    void terminer_partie();

    // Repaints every control from the game.
    void synchroniser();

protected:
    fenetre_memory(JeuMemory::Genre genre, int numero, double bande, QWidget *parent);
    void charger(double x0, double y0);
    virtual void distribuer() = 0;
    virtual void dessiner_face(VueCarte *carte, const CarteMemory &c) = 0;
    void dialogue_change(bool ouvert) override;

    std::unique_ptr<JeuMemory> m_jeu;

private:
    int m_demarrages1 = 0;
    int m_demarrages2 = 0;
};

class Wmemory : public fenetre_memory
{
    Q_OBJECT
public:
    explicit Wmemory(QWidget *parent = nullptr);
    bool liste_perso_chargee() const { return m_liste_perso; }

protected:
    void distribuer() override;
    void dessiner_face(VueCarte *carte, const CarteMemory &c) override;

private:
    // The text's personal list (the flashed-words list ".fsh"): its first ten
    // entries as candidates, or none when it holds fewer than ten.
    QStringList memo_perso();
    bool m_liste_perso = false;
};

class mem_ico : public fenetre_memory
{
    Q_OBJECT
public:
    explicit mem_ico(QWidget *parent = nullptr);
    // The fifty picture slots Dessin3(0..49).
    QVector<QPixmap> Dessin3;

protected:
    void distribuer() override;
    void dessiner_face(VueCarte *carte, const CarteMemory &c) override;
};

// The built-in picture of slot s (0..49).
QPixmap image_integree(int slot);
// The slots after the folder ico_memo: its ".jpg" files in name order take
// slots 0, 1, ...; a slot without a readable file keeps its built-in picture.
QVector<QPixmap> charger_images_memory(const QString &dossier_programme);

void ouvrir_wmemory();
void ouvrir_mem_ico();

} // namespace jeux
