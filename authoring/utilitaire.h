#pragma once
// What every window of the authoring utility shares: its folder, its own
// scale factor, its texts, its message boxes and file dialogs (one seam that
// tests replace), the scaling step, and the word characters of the main
// program, which decide how the lists written here are read there.
#include "platform/caracteres_mot.h"

#include <QFont>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class QWidget;
class QComboBox;
class QLabel;
class QColor;

namespace auteur {

// ---- Utility-wide state -------------------------------------------------

// The folder of the utility's program file, ending with "/": the editors of
// group instructions and identical words read and write there, and it is the
// main program's folder too.
QString dossier_utilitaire();

// Screen height in twips / 7320, times 0.917 on screens narrower than 4:3,
// times 0.7 when then above 1.
double facteur_pour_ecran(double largeur_twips, double hauteur_twips);
double facteur_utilitaire();
void remplacer_facteur_utilitaire(double f); // 0: from the screen again

// The frame's size in twips at a factor: 8985 x 7320 times the factor.
constexpr double largeur_cadre = 8985;
constexpr double hauteur_cadre = 7320;

// ---- Word characters ------------------------------------------------------

// The main program splits its lists and texts into runs of these characters.
using plateforme::est_caractere_mot;
// The runs of word characters of a text, in order.
QStringList runs_de_mots(const QString &texte);

// French alphabetical order, whatever the case: negative when a comes first.
int comparer_francais(const QString &a, const QString &b);

// ---- Messages and file dialogs -------------------------------------------

enum class Icone { aucune, exclamation };

class Interactions
{
public:
    virtual ~Interactions() = default;
    // A message box with an OK button; an empty title gives "Kestrane".
    virtual void message(const QString &texte, Icone icone = Icone::aucune, const QString &titre = QString()) = 0;
    // A Yes/No question: 1 for Yes, 0 for No, plateforme::SANS_REPONSE when
    // the box went without an answer (with the window that opened it).
    virtual int question(const QString &texte, Icone icone, const QString &titre = QString(),
                         bool non_par_defaut = false) = 0;
    // The open and save dialogs: the chosen path, empty when cancelled.
    // filtre is the Qt form "text files (*.qcm)"; propose the path proposed.
    // The save dialog asks before replacing an existing file.
    virtual QString ouvrir(const QString &filtre, const QString &propose) = 0;
    virtual QString enregistrer(const QString &filtre, const QString &propose) = 0;
};

// The installed seam (not owned); nothing installed: the programs' own
// message box (plateforme::BoiteMessage) and Qt's file dialogs.
void installer_interactions(Interactions *i);
Interactions &interactions();

void message(const QString &texte, Icone icone = Icone::aucune, const QString &titre = QString());
// True for Yes only: No and a box that went without an answer both leave
// things as they are.
bool question(const QString &texte, Icone icone = Icone::exclamation, const QString &titre = QString(),
              bool non_par_defaut = false);
// The offer to save before unsaved work is left ("Enregistrer les mots ?",
// with the exclamation icon): true when the command may go on, after No or
// after Yes once `enregistrer` wrote the work. A box that went without an
// answer is neither Yes nor No: the work stays and the command stops, as
// after a save that did not write.
bool proposer_enregistrement(const QString &texte, const std::function<bool()> &enregistrer,
                             const QString &titre = QString(), bool non_par_defaut = false);

// Writes a whole file in one step (a temporary file renamed over the old
// one), so that a failed write leaves the old file whole; on failure shows
// "erreur à l'enregistrement" with the file and the cause the system gave,
// and gives false.
bool ecrire_ou_signaler(const QString &chemin, const QByteArray &octets);
QString message_erreur_enregistrement(const QString &chemin, int erreur_systeme);

// ---- Scaling step ---------------------------------------------------------

// Every window of the utility registers its designed controls (twips, font
// size in points) and runs the step at load: place and size times the
// factor, font size times the factor, font name Arial.
class Echelle
{
public:
    void ajouter(QWidget *controle, double left, double top, double width, double height,
                 double points = 8.25, bool gras = true);
    // A combo box: its height is left to the control.
    void ajouter_combo(QComboBox *combo, double left, double top, double width, double points = 8.25);
    // A label of the window: plain text, wrapped at its width.
    QLabel *etiquette(QWidget *fenetre, const QString &texte, double left, double top, double width, double height,
                      const QColor &couleur, Qt::Alignment alignement = Qt::AlignLeft | Qt::AlignVCenter,
                      double points = 8.25, bool gras = true);
    void appliquer(double facteur) const;

private:
    struct Controle {
        QWidget *w;
        double l, t, wd, h, points;
        bool gras, combo;
    };
    QList<Controle> m_controles;
};

// Twips at a factor to whole pixels.
int px(double twips, double facteur);

} // namespace auteur

namespace auteur {
// A name completed after the save dialog (an extension added) may be another
// file than the one the dialog asked about: asks before replacing it. True
// when the file may be written.
bool accepter_remplacement(const QString &chemin_dialogue, const QString &chemin_final);
} // namespace auteur
