#pragma once
// The four small modal dialogs and the plain message box, reached through one
// seam: the program installs its windows, tests install scripted answers.
#include "platform/sans_reponse.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <cstdint>

namespace core {

enum class ImageMessage { aucune, danger, robot_smile };

// The answer of a question whose window went without one: neither OUI nor
// NON (the save question's NON throws the run away; no answer keeps it).
using plateforme::SANS_REPONSE;

class Dialogues
{
public:
    virtual ~Dialogues() = default;
    // aff_msg: message, at most one picture, label centred unless aligne_gauche.
    virtual void message(const QString &texte, ImageMessage image, bool aligne_gauche) = 0;
    // aff_input: 1 for OUI, 0 for NON, SANS_REPONSE when the window went
    // without an answer. couleurs_sauvegarde paints OUI green and NON red.
    virtual int oui_non(const QString &question, bool couleurs_sauvegarde) = 0;
    // aff_saisie: the typed text, empty when nothing was typed.
    virtual QString saisie(const QString &invite) = 0;
    // motpasse: the typed password; empty when the window was closed any other way.
    virtual QString mot_de_passe(const QString &titre) = 0;
    // Plain system message box with an OK button, titled "Morvane".
    virtual void boite_message(const QString &texte) = 0;
    // Plain message box with the exclamation icon, an empty title and an OK
    // button.
    virtual void boite_alerte(const QString &texte) { boite_message(texte); }
    // Plain Yes/No message box, No the default button: 1 for Yes, 0 for No,
    // SANS_REPONSE when the box went without an answer.
    virtual int boite_question(const QString &texte) { return oui_non(texte, false); }
    // Plain message box titled "Morvane" with a list under its text, one line
    // a row, every line there to scroll to, then a text after the list (none
    // when empty). Without an override: the plain box with every line.
    virtual void boite_liste(const QString &texte, const QStringList &lignes, const QString &apres)
    {
        QStringList tout{texte};
        tout << lignes;
        if (!apres.isEmpty())
            tout << apres;
        boite_message(tout.join(u'\n'));
    }

    // The same windows with their label at a font size the caller gives
    // (points, the scale factor already applied; long prompts and questions
    // are shown smaller). Without an override the design size stands.
    virtual void message_taille(const QString &texte, ImageMessage image, bool aligne_gauche, double points)
    {
        Q_UNUSED(points);
        message(texte, image, aligne_gauche);
    }
    virtual int oui_non_taille(const QString &question, bool couleurs_sauvegarde, double points)
    {
        Q_UNUSED(points);
        return oui_non(question, couleurs_sauvegarde);
    }
    virtual QString saisie_taille(const QString &invite, double points)
    {
        Q_UNUSED(points);
        return saisie(invite);
    }
};

// The seam: the installed dialogs (not owned). Nothing installed: every call
// answers as if the user had pressed the first button (used only by tests).
void installer_dialogues(Dialogues *d);
Dialogues *dialogues();

// The calling idioms; each writes its answer into the program-wide state too.
// points: the label's font size (already times facteur_echelle); 0 keeps the
// window's design size. demander_oui_non gives 1, 0 or SANS_REPONSE.
void afficher_message(const QString &texte, ImageMessage image = ImageMessage::aucune,
                      bool aligne_gauche = false, double points = 0);
int16_t demander_oui_non(const QString &question, bool couleurs_sauvegarde = false, double points = 0);
QString saisir_texte(const QString &invite, double points = 0);
QString demander_mot_de_passe(const QString &titre = QString());
void boite_message(const QString &texte);
void boite_alerte(const QString &texte);
void boite_liste(const QString &texte, const QStringList &lignes, const QString &apres = QString());
// Plain Yes/No box (No by default); true for Yes.
bool boite_question(const QString &texte);

// code_saisi = 7 x sum of (Windows-1252 code x position); also returned.
int32_t coder_mot_de_passe(const QString &texte);
// Asks the teacher password once; false (after the message) when it is wrong.
bool verifier_professeur();

} // namespace core
