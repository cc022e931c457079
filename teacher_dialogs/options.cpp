/*
 * Shows and saves the teacher's preferences. The preferences namespace converts between the shared
 * state and a Choix, writes the settings files and builds their messages. The options window fills
 * its controls from choix_depuis_etat and treats any click as a change by revealing the password
 * box. On OK it checks the password before writing choix() through preferences::enregistrer. A
 * window closed with no click writes and applies nothing, and the state takes a file's values only
 * when that file was written.
 */
#include "options.h"
#include "dialogues_fenetres.h"
#include "liens_principale.h"

#include "core/dialogues.h"
#include "core/etat.h"
#include "core/fichier_groupe.h"
#include "core/reglages.h"
#include "core/tri_francais.h"

#include "platform/bouton_plat.h"
#include "platform/dossiers.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <qdrawutil.h>

namespace preferences {

// Competition counts as on when either the two-player mode or the competition option is 1; every
// other flag is on only when it is exactly 1.
Choix choix_depuis_etat()
{
    const core::Etat &e = core::etat();
    Choix c;
    c.competition = e.mode_deux_joueurs == 1 || e.option_competition == 1;
    c.liste_intrus = e.choix_liste_intrus;
    c.anagrammes = e.erreurs_anagrammes == 1;
    c.consignes = e.afficher_consigne == 1;
    c.liste_externe = e.option_liste_externe == 1;
    c.code_eleve = e.code_eleve_requis == 1;
    c.modification_protegee = e.modification_protegee == 1;
    c.corrections = e.correction_erreurs == 1;
    c.groupe = e.groupe_defaut;
    return c;
}

// Entries 0 and 6 stay zero. Entry 4 is inverted, with 0 meaning anagram errors, so anagrammes
// true gives v[4] = 0. Entry 7 carries the list number.
std::array<int16_t, 8> valeurs_enregistrements(const Choix &c)
{
    std::array<int16_t, 8> v{};
    v[1] = c.code_eleve ? 1 : 0;
    v[2] = c.modification_protegee ? 1 : 0;
    v[3] = c.corrections ? 1 : 0;
    v[4] = c.anagrammes ? 0 : 1;
    v[5] = c.competition ? 1 : 0;
    v[6] = 0;
    v[7] = static_cast<int16_t>(c.liste_intrus);
    return v;
}

QStringList enregistrer(const Choix &c)
{
    core::Etat &e = core::etat();
    QStringList echecs;
    const std::array<int16_t, 8> v = valeurs_enregistrements(c);

    // The passe.dat settings are applied together only after the file is written; on failure every
    // one of them keeps its old value.
    if (core::ecrire_preferences(v)) {
        e.mode_deux_joueurs = c.competition ? 1 : 0;
        e.code_eleve_requis = v[1];
        e.modification_protegee = v[2];
        e.correction_erreurs = v[3];
        e.option_competition = v[5];
        e.erreurs_anagrammes = v[4] == 0 ? 1 : 0;
        e.option_anagramme = e.erreurs_anagrammes;
        // Free modification is the inverse of protection: v[2] = 1 gives modification_libre = 0.
        e.modification_libre = v[2] == 1 ? 0 : 1;
        e.choix_liste_intrus = v[7];
        // The main window's modify menu is enabled only when modification is not protected.
        dialogues_prof::activer_modifier(!c.modification_protegee);
    } else {
        echecs << QStringLiteral("passe.dat");
    }

    // afficher_consigne keeps its value: the stored one counts from the next
    // start. The instruction entry of the main window, which the start sets
    // from it, follows it at once.
    if (core::ecrire_valeur_nombre(QStringLiteral("consigne.dat"), c.consignes ? 1 : 0))
        dialogues_prof::activer_consignes(c.consignes);
    else
        echecs << QStringLiteral("consigne.dat");

    if (core::ecrire_valeur_nombre(QStringLiteral("traduc.dat"), c.liste_externe ? 1 : 0))
        e.option_liste_externe = c.liste_externe ? 1 : 0;
    else
        echecs << QStringLiteral("traduc.dat");

    // An empty group keeps the current default, so defaut.dat is rewritten with it and the default
    // cannot be cleared from here.
    const QString groupe = c.groupe.isEmpty() ? e.groupe_defaut : c.groupe;
    if (core::ecrire_valeur_texte(QStringLiteral("defaut.dat"), groupe))
        e.groupe_defaut = groupe;
    else
        echecs << QStringLiteral("defaut.dat");
    // Returns the names of the files not written, in write order; the list is empty when all four
    // writes succeeded.
    return echecs;
}

// Example: ["traduc.dat"] takes the singular ending. Two or more files are joined with ", " and
// take the plural ending, and an empty list gives an empty string.
QString message_echec(const QStringList &fichiers)
{
    if (fichiers.isEmpty())
        return QString();
    return QStringLiteral("Les préférences n'ont pas pu être enregistrées dans ") + fichiers.join(QStringLiteral(", "))
           + QStringLiteral(" (dossier du programme protégé en écriture ou plein ?). Les réglages de ")
           + (fichiers.size() > 1 ? QStringLiteral("ces fichiers restent ceux d'avant.")
                                  : QStringLiteral("ce fichier restent ceux d'avant."));
}

QStringList groupes_proposes()
{
    QDir dossier(core::etat().dossier_programme);
    QStringList noms;
    // Hidden and system files are listed too, so only the .qtx pattern filters the names here.
    const QStringList tous =
        dossier.entryList({QStringLiteral("*.qtx")}, QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &n : tous) {
        // defaut.dat is read back as one field: a comma would end it, a
        // quote or blanks at the ends would be lost.
        if (n.size() <= 4 || n.contains(u',') || n.contains(u'"') || n.trimmed() != n
            || !core::refus_nom_fichier(n).isEmpty())
            continue;
        noms << n;
    }
    // Names are offered in French sort order.
    core::trier_francais(noms);
    return noms;
}

QString fichier_liste_intrus(int n)
{
    // Lists 2 to 4 are files in the program folder; list 1 and any other number have no file,
    // which gives an empty name.
    switch (n) {
    case 2: return QStringLiteral("listea.itr");
    case 3: return QStringLiteral("listeb.itr");
    case 4: return QStringLiteral("listec.itr");
    default: return QString();
    }
}

bool liste_intrus_lisible(int n)
{
    const QString nom = fichier_liste_intrus(n);
    if (nom.isEmpty())
        return false;
    // A list counts as readable when its file opens for reading at the path chemin_sans_casse
    // builds; the file closes when f goes out of scope.
    QFile f(plateforme::chemin_sans_casse(core::etat().dossier_programme, nom));
    return f.open(QIODevice::ReadOnly);
}

QString message_liste_absente(int n)
{
    // List 2 uses the translated caption, while 3 and any other number use fixed French text.
    switch (n) {
    case 2: return core::etat().txt_il_faudra_saisir_ce_fichier;
    case 3: return QStringLiteral("Il faudra saisir ce fichier, car il n'est pas dans le répertoire de PYX32!");
    default: return QStringLiteral("Il faudra saisir ce fichier, car il n'est pas dans le répertoire du logiciel!");
    }
}

} // namespace preferences

namespace {

const QColor FOND(217, 239, 34);
const QColor BOUTON(154, 216, 43);
const QColor BLEU(0, 0, 255);
const QColor BRIQUE(192, 64, 0);

QFont police(const QString &nom, double points, bool gras)
{
    QFont f(nom);
    f.setPointSizeF(points);
    f.setBold(gras);
    return f;
}

// A frame as the window's design has it: an etched line round the box, its
// top line through the middle of the title, which breaks it. The style's
// own group box stands its title above the box and draws the top line under
// the title, never less than 17 pixels down whatever the font (a radio
// button's height and a margin), whereas the design puts the first button
// of a frame about a title's height down: 15 pixels at 800 x 600, where
// this window's factor (four fifths of the program's) is below 1, and the
// style's line ran through that button.
class CadreDessine : public QGroupBox
{
public:
    using QGroupBox::QGroupBox;

protected:
    // Example: with a font 14 pixels high, the etched rectangle starts at y = 7. The title is then
    // drawn over a band filled with the window colour, starting one average character in and 4
    // pixels wider than the text, which breaks the line behind it.
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        const QFontMetrics fm(font());
        const int milieu = fm.height() / 2;
        qDrawShadeRect(&p, QRect(0, milieu, width(), height() - milieu), palette(), true);
        if (title().isEmpty())
            return;
        const QRect zone(fm.averageCharWidth(), 0, fm.horizontalAdvance(title()) + 4, fm.height());
        p.fillRect(zone, palette().window());
        p.setPen(palette().color(QPalette::WindowText));
        p.drawText(zone, Qt::AlignCenter | Qt::TextSingleLine, title());
    }
};

// Builds a bold Arial label in the given colour; every section title uses it.
QLabel *titre(QWidget *parent, const QColor &couleur, double points)
{
    auto *l = new QLabel(parent);
    l->setFont(police(QStringLiteral("Arial"), points, true));
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, couleur);
    l->setPalette(p);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return l;
}

} // namespace

options::options(QWidget *parent) : plateforme::PetitDialogue(plateforme::PetitDialogue::Cadre::titre, parent)
{
    core::Etat &e = core::etat();
    setObjectName(QStringLiteral("options"));
    // Fixed single border, a caption, no control box: OK is the only way out.
    setModal(true);

    const QString arial = QStringLiteral("Arial");
    auto case_a_cocher = [&](QWidget *parent_case) {
        auto *c = new QCheckBox(parent_case);
        c->setFont(police(arial, 8.25, false));
        return c;
    };
    auto bouton_option = [&](QWidget *parent_option) {
        auto *o = new QRadioButton(parent_option);
        o->setFont(police(arial, 8.25, false));
        return o;
    };

    Etiquette1 = titre(this, BLEU, 9);
    Coche2 = case_a_cocher(this);
    Check1 = case_a_cocher(this);
    Label4 = titre(this, BLEU, 9.75);
    Label9 = titre(this, BRIQUE, 9.75);
    Frame2 = new CadreDessine(this);
    // Picture1 and Picture2 sit inside the frames and hold the radio buttons, so each frame's
    // buttons exclude only one another.
    Picture1 = new QWidget(Frame2);
    Option3 = bouton_option(Picture1);
    Option4 = bouton_option(Picture1);
    Option5 = bouton_option(Picture1);
    Option6 = bouton_option(Picture1);
    Label7 = titre(this, BRIQUE, 9.75);
    Check3 = case_a_cocher(this);
    Frame1 = new CadreDessine(this);
    Frame1->setFont(police(QStringLiteral("MS Sans Serif"), 8.25, true));
    Picture2 = new QWidget(Frame1);
    Option1 = bouton_option(Picture2);
    Option2 = bouton_option(Picture2);
    Etiquette2 = new QLabel(this);
    Etiquette2->setFont(police(arial, 9, false));
    Etiquette2->setAlignment(Qt::AlignRight | Qt::AlignTop);
    Texte1 = new QLineEdit(this);
    Texte1->setFont(police(arial, 9, false));
    Texte1->setEchoMode(QLineEdit::Password);
    // Every code stays within the arithmetic of the password code.
    Texte1->setMaxLength(128);
    Texte1->setStyleSheet(QStringLiteral("QLineEdit { background-color: rgb(255, 255, 128);"
                                         " lineedit-password-character: 42; }"));
    Commande1 = new QPushButton(QStringLiteral("OK"), this);
    Commande1->setFont(police(arial, 9, false));
    Commande1->setAutoDefault(false);
    Label6 = titre(this, BRIQUE, 9.75);
    Check2 = case_a_cocher(this);
    Label11 = titre(this, BRIQUE, 9.75);
    Check5 = case_a_cocher(this);
    Label2 = titre(this, BLEU, 9.75);
    gr_def = new QLabel(this);
    gr_def->setFont(police(arial, 8.25, false));
    gr_def->setFrameStyle(QFrame::Box | QFrame::Plain);
    dialogues_prof::colorer_fond(gr_def, Qt::white);
    gr_def->setTextFormat(Qt::PlainText);
    File1 = new QListWidget(this);
    File1->setFont(police(arial, 8.25, false));
    Label10 = titre(this, BLEU, 9.75);
    Check4 = case_a_cocher(this);

    // Controls and names are paired by index, so both lists must keep the same order and length.
    const QList<QWidget *> nommes = {Etiquette1, Coche2, Check1, Label4, Label9, Frame2, Picture1, Option3,
                                     Option4, Option5, Option6, Label7, Check3, Frame1, Picture2, Option1,
                                     Option2, Etiquette2, Texte1, Commande1, Label6, Check2, Label11, Check5,
                                     Label2, gr_def, File1, Label10, Check4};
    const QStringList noms = {"Etiquette1", "Coche2", "Check1", "Label4", "Label9", "Frame2", "Picture1",
                              "Option3", "Option4", "Option5", "Option6", "Label7", "Check3", "Frame1",
                              "Picture2", "Option1", "Option2", "Etiquette2", "Texte1", "Commande1", "Label6",
                              "Check2", "Label11", "Check5", "Label2", "gr_def", "File1", "Label10", "Check4"};
    for (int i = 0; i < nommes.size(); ++i)
        nommes[i]->setObjectName(noms[i]);

    // Etiquette1's scale size is its current point size, the 9 that titre gave it.
    auto taille = [](QWidget *w) { return w->font().pointSizeF(); };
    m_echelle.ajouter(Etiquette1, 135, 165, 3435, 420, taille(Etiquette1));
    m_echelle.ajouter(Coche2, 225, 420, 3585, 330, 8.25);
    m_echelle.ajouter(Check1, 225, 705, 3135, 375, 8.25);
    m_echelle.ajouter(Label4, 135, 1095, 3255, 375, 9.75);
    m_echelle.ajouter(Label9, 135, 1440, 3285, 375, 9.75);
    m_echelle.ajouter(Frame2, 135, 1755, 3105, 1635, 8.25);
    // Picture and option positions are relative to their parent frame or picture, not to the
    // window.
    m_echelle.ajouter(Picture1, 120, 230, 2800, 1230, 0);
    m_echelle.ajouter(Option3, 0, 0, 2430, 360, 8.25);
    m_echelle.ajouter(Option4, 0, 345, 2235, 300, 8.25);
    m_echelle.ajouter(Option5, 0, 675, 2235, 300, 8.25);
    m_echelle.ajouter(Option6, 0, 990, 2235, 300, 8.25);
    m_echelle.ajouter(Label7, 90, 3465, 3330, 375, 9.75);
    m_echelle.ajouter(Check3, 225, 3735, 2475, 420, 8.25);
    m_echelle.ajouter(Frame1, 135, 4170, 3105, 945, 8.25);
    m_echelle.ajouter(Picture2, 120, 240, 2775, 615, 0);
    m_echelle.ajouter(Option1, 0, 0, 2055, 255, 8.25);
    m_echelle.ajouter(Option2, 0, 360, 3090, 255, 8.25);
    m_echelle.ajouter(Etiquette2, 135, 5835, 2655, 255, 9);
    m_echelle.ajouter(Texte1, 2985, 5790, 2160, 480, 9);
    m_echelle.ajouter(Commande1, 5505, 5790, 1020, 495, 9);
    m_echelle.ajouter(Label6, 4035, 90, 3285, 375, 9.75);
    m_echelle.ajouter(Check2, 4140, 420, 2760, 285, 8.25);
    m_echelle.ajouter(Label11, 4035, 735, 3525, 285, 9.75);
    m_echelle.ajouter(Check5, 4140, 1050, 2115, 330, 8.25);
    m_echelle.ajouter(Label2, 4005, 1440, 3525, 270, 9.75);
    m_echelle.ajouter(gr_def, 4005, 1755, 2160, 330, 8.25);
    m_echelle.ajouter(File1, 4005, 2205, 2160, 1065, 8.25);
    m_echelle.ajouter(Label10, 3990, 3600, 2910, 270, 9.75);
    m_echelle.ajouter(Check4, 4140, 3870, 3225, 375, 8.25);

    // 1. The window's own factor, design fonts kept; centred.
    m_echelle.appliquer(this, 6885, 6930, core::facteur_options(e.facteur_echelle),
                        core::TraitementPolice::police_conception);
    setFixedSize(size());
    core::centrer_fenetre(this);

    // 2. Instructions due from the main window's timer are not shown.
    dialogues_prof::arreter_timer1();

    // 3. What the settings files hold.
    core::lire_preferences();
    core::lire_option_consigne();
    core::lire_option_liste();

    // 4. Captions.
    setWindowTitle(e.txt_preferences);
    Etiquette1->setText(e.txt_protection_par_mot_de_passe);
    Coche2->setText(e.txt_des_resultats_de_l_eleve);
    Check1->setText(e.txt_de_la_modification_des_textes);
    Label4->setText(e.txt_options_des_exercices);
    Label9->setText(e.txt_l_intrus);
    Option3->setText(e.txt_liste_interne_disponible);
    Option4->setText(e.txt_liste_externe_a);
    Option5->setText(e.txt_liste_externe_b);
    Option6->setText(e.txt_liste_externe_c);
    Label7->setText(e.txt_texte_a_corriger);
    Check3->setText(e.txt_corrections_des_erreurs);
    Frame1->setTitle(e.txt_type_d_erreurs);
    Option1->setText(e.txt_anagrammes);
    Option2->setText(e.txt_lettres_erronees);
    Etiquette2->setText(e.txt_mot_de_passe);
    Label6->setText(e.txt_reconstitution);
    Check2->setText(e.txt_deux_eleves_en_competition);
    Label11->setText(e.txt_mots_identiques);
    Check5->setText(e.txt_liste_externe);
    Label2->setText(e.txt_groupe_par_defaut);
    Label10->setText(e.txt_consignes);
    Check4->setText(e.txt_affichage_des_consignes);

    // 5. The controls from the program state (no click).
    const preferences::Choix c = preferences::choix_depuis_etat();
    Check2->setChecked(c.competition);
    const std::array<QRadioButton *, 4> listes = {Option3, Option4, Option5, Option6};
    // A list number outside 1 to 4 leaves no list button checked; choix() then reports 1.
    if (c.liste_intrus >= 1 && c.liste_intrus <= 4)
        listes[c.liste_intrus - 1]->setChecked(true);
    (c.anagrammes ? Option1 : Option2)->setChecked(true);
    Check4->setChecked(c.consignes);
    Check5->setChecked(c.liste_externe);
    Coche2->setChecked(c.code_eleve);
    Check1->setChecked(c.modification_protegee);
    Check3->setChecked(c.corrections);
    // gr_def shows the current default even when it is not among the proposed files.
    gr_def->setText(c.groupe);
    File1->addItems(preferences::groupes_proposes());

    // 6. No password asked yet.
    Etiquette2->hide();
    Texte1->hide();

    // 7. Colours.
    dialogues_prof::colorer_fond(this, FOND);
    plateforme::colorer_bouton(Commande1, BOUTON);

    for (QCheckBox *k : {Coche2, Check1, Check2, Check3, Check4, Check5})
        connect(k, &QCheckBox::clicked, this, [this, k] { clic_case(k); });
    for (QRadioButton *o : {Option1, Option2, Option3, Option4, Option5, Option6})
        connect(o, &QRadioButton::clicked, this, [this, o] { clic_option(o); });
    // A clicked item passes its row, and clic_fichier checks that the row is in range.
    connect(File1, &QListWidget::itemClicked, this, [this](QListWidgetItem *i) { clic_fichier(File1->row(i)); });
    connect(Commande1, &QPushButton::clicked, this, &options::Commande1_Click);
}

// Reads the controls back into a Choix. Anagrams is Option1, the list is 2 to 4 for Option4 to
// Option6 and 1 otherwise, and the group is gr_def's text.
preferences::Choix options::choix() const
{
    preferences::Choix c;
    c.code_eleve = Coche2->isChecked();
    c.modification_protegee = Check1->isChecked();
    c.competition = Check2->isChecked();
    c.corrections = Check3->isChecked();
    c.anagrammes = Option1->isChecked();
    c.liste_intrus = Option4->isChecked() ? 2 : Option5->isChecked() ? 3 : Option6->isChecked() ? 4 : 1;
    c.consignes = Check4->isChecked();
    c.liste_externe = Check5->isChecked();
    c.groupe = gr_def->text();
    return c;
}

// True once any click has shown the password box.
bool options::mot_de_passe_demande() const { return !Texte1->isHidden(); }

// The label is optional: Check5 shows only the box.
void options::montrer_mot_de_passe(bool avec_libelle)
{
    if (avec_libelle)
        Etiquette2->show();
    Texte1->show();
}

void options::clic_case(QCheckBox *c)
{
    if (c == Check5) {
        // Its setting waits for the password like every other one.
        montrer_mot_de_passe(false);
        return;
    }
    montrer_mot_de_passe();
    // Unchecking the instructions box sets tuteur_coche and refreshes the main menus at once. This
    // happens before any password check, so it holds even if OK later refuses the password.
    if (c == Check4 && !Check4->isChecked()) {
        core::etat().tuteur_coche = true;
        dialogues_prof::actualiser_menus();
    }
}

void options::clic_option(QRadioButton *o)
{
    montrer_mot_de_passe();
    // The clicked button is checked explicitly before its list file is tested.
    o->setChecked(true);
    const int n = o == Option4 ? 2 : o == Option5 ? 3 : o == Option6 ? 4 : 0;
    // Only lists 2 to 4 are tested for a file. A missing file only shows a warning, and the choice
    // stays selected.
    if (n != 0 && !preferences::liste_intrus_lisible(n))
        core::boite_message(preferences::message_liste_absente(n));
}

void options::clic_fichier(int ligne)
{
    montrer_mot_de_passe();
    // The range check covers a row of -1 or a row past the end, which leave the group unchanged.
    if (ligne >= 0 && ligne < File1->count())
        gr_def->setText(File1->item(ligne)->text());
}

void options::Commande1_Click()
{
    core::Etat &e = core::etat();
    // 1. Nothing clicked: nothing written, nothing applied.
    if (Texte1->isHidden()) {
        fermer();
        return;
    }
    // 2-3. The teacher password.
    if (core::coder_mot_de_passe(Texte1->text()) != e.code_professeur) {
        // A wrong password shows the message and closes the window without writing, so the clicked
        // changes are lost.
        core::afficher_message(e.txt_mot_de_passe_incorrect, core::ImageMessage::danger);
        fermer();
        return;
    }
    // 4-9. Written, and applied as far as written.
    const QStringList echecs = preferences::enregistrer(choix());
    // All failed files are named in one message, and whatever was written stays applied.
    if (!echecs.isEmpty())
        core::boite_message(preferences::message_echec(echecs));
    // 10.
    fermer();
}
