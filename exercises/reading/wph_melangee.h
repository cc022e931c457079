#pragma once
// The mixed sentence window: the words of a sentence as yellow labels in
// alphabetical order, a row of slots below them with the punctuation in
// place; the pupil drags each word onto its slot, or places the next
// expected word with a right click.
#include "exercises/cadre/fenetre_exercice.h"
#include "exercises/reading/phrase_melangee.h"

#include <QVector>

class QLabel;
class QPushButton;

namespace cadre {
class Glisser;
}

namespace lecture {

class Wph_melangee : public cadre::FenetreExercice
{
    Q_OBJECT
public:
    explicit Wph_melangee(QWidget *parent = nullptr);
    PhraseMelangee &regles() { return m_regles; }

    // Controls under their design names.
    QWidget *zone = nullptr; // the place of the labels and slots
    QVector<QLabel *> Etiquette1;
    QVector<QLabel *> triee;
    QPushButton *Finphmelangee = nullptr;
    QPushButton *suivante = nullptr;
    QLabel *score = nullptr;
    QLabel *Etiquette3 = nullptr;
    QLabel *nranger = nullptr;
    QLabel *Etiquette4 = nullptr;
    QLabel *just = nullptr;
    QLabel *faux = nullptr;
    cadre::Glisser *glisser = nullptr;

    // The events, callable by tests.
    void presser(int etiquette, Qt::MouseButton bouton, const QPoint &global);
    void deposer(QLabel *etiquette, QLabel *emplacement);
    void cliquer_suivante();
    void terminer();

protected:
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    void montrer_phrase();
    void disposer_etiquettes();
    void disposer_emplacements();
    void apres_placement(bool juste);

    PhraseMelangee m_regles;
};

// Opens the window modeless over the main window; a text without a
// suitable sentence shows its message and gives the main window back.
void ouvrir_wph_melangee();

} // namespace lecture
