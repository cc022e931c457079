#pragma once
// The current text of the main window and its commands, without a widget:
// take a text (normalised, counted, refused without a sentence), the start
// text, open, library, new, modify and save with its checks, and the text as
// the file holds it. The window gives what these commands touch of it through
// VueTexte.
#include "main_window/menus.h"

#include <QString>
#include <QStringList>
#include <functional>

namespace principale {

// What the text commands read and change of the main window.
class VueTexte
{
public:
    virtual ~VueTexte() = default;
    // The text view's content with CR LF line ends, and back.
    virtual QString texte_vue() const = 0;
    virtual void definir_texte_vue(const QString &texte) = 0;
    virtual bool lecture_seule() const = 0;
    virtual void definir_lecture_seule(bool oui) = 0;
    // The text's font size for a text of that length.
    virtual void fixer_taille_police(int longueur) = 0;
    // An empty view for typing: black, the interface font at 12 points.
    virtual void vider_pour_saisie() = 0;
    virtual void montrer_texte() = 0;
    virtual void montrer_barre(bool oui) = 0;
    // Key preview: on, no key reaches the text view.
    virtual void apercu_touches(bool oui) = 0;
    // The arrow pointer over the window (false: the pointer of each control).
    virtual void pointeur_fleche(bool oui) = 0;
    virtual void focus_texte() = 0;
    virtual void activer(Menu m, bool oui) = 0;
    virtual void synchroniser() = 0;
};

class TexteCourant
{
public:
    explicit TexteCourant(VueTexte &vue) : m_vue(vue) {}

    // Takes texte_courant as the new text; false when it has no sentence
    // (the previous text then stays). barre_si_refus: the toolbar shows even
    // when the text is refused.
    bool prendre_texte(bool barre_si_refus);
    // The start text: the command line joined by blanks (the path, used as
    // it is), else "intro.txt". True when the text came from the command line.
    bool charger_depart(const QStringList &arguments);

    // The commands; chemin / choisi: the user's answer, "" when cancelled.
    void ouvrir(const QString &chemin);
    void bibliotheque(const QString &choisi);
    void nouveau();
    void modifier();
    // choisir_chemin: the save dialog, asked once the checks passed.
    void enregistrer(const std::function<QString()> &choisir_chemin);
    // The text printed on the character-cell printer after the question
    // (confirmer: text and title of the question; false: Cancel).
    void imprimer(const std::function<bool(const QString &, const QString &)> &confirmer);

    // The text as the file will hold it: characters the file's code page
    // lacks get their nearest equivalent, or "?".
    static QString texte_pour_fichier(const QString &texte);

private:
    void passer_en_saisie();
    // The entries of a text on display (exercises, pupils, groups...).
    void activer_texte_affiche();

    VueTexte &m_vue;
};

} // namespace principale
