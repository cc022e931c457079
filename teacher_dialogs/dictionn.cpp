/*
 * Shows the distinct words of the current text in a modal window and prints or saves them. The
 * constructor lays out and scales the controls, sets the capitals flag in the shared state and
 * fills the list through construire. construire asks core::construire_dictionnaire to rebuild
 * m_listes in the chosen mode, then copies its liste3 rows into the list widget. The order buttons
 * and the capitals box rebuild through construire. Printing and saving read m_listes.liste3() as
 * it stands, so they use the same rows the list shows. The liste_mots functions print and write
 * the file without touching the window.
 */
#include "dictionn.h"
#include "Wanalyse.h"
#include "dialogues_fenetres.h"

#include "core/police.h"
#include "core/dialogues.h"
#include "core/echelle.h"
#include "core/erreurs_fichier.h"
#include "core/etat.h"

#include "platform/arrondi.h"
#include "platform/bouton_plat.h"
#include "platform/curseur.h"
#include "platform/fichiers_texte.h"
#include "platform/imprimante.h"
#include "platform/noms_fichiers.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <cerrno>

namespace liste_mots {

QString imprimer(const QStringList &lignes, const QString &ordre, bool alphabetique)
{
    const core::Etat &e = core::etat();
    plateforme::Imprimante &imp = plateforme::imprimante();
    // The wait cursor set here is cleared after fin_document, before the result is returned,
    // whether printing succeeded or not.
    plateforme::curseur_attente(true);
    imp.definir_taille(12);
    imp.definir_police(core::police_texte());

    // Heading, rule and totals, on the first page only.
    imp.position(5, 1);
    imp.imprimer(e.txt_liste_des_mots + e.nom_texte_courant + u' ' + ordre
                 + (alphabetique ? QStringLiteral(" (+fréquence)") : QString()));
    const double largeur = imp.largeur_imprimable();
    imp.definir_x(0);
    // A row of underscores, one per unit of printable width rounded to an integer; a negative
    // width gives an empty rule rather than a negative count.
    imp.imprimer(QString(static_cast<int>(qMax<int64_t>(0, plateforme::arrondi_entier(largeur))), u'_'));
    imp.definir_x(0);
    imp.imprimer(e.txt_nombre_total_de_mots
                 + plateforme::nombre_pour_gens(qint64(analyse::mots_du_texte(e.nombre_elements)))
                 + e.txt_mots_differents_impression + plateforme::nombre_pour_gens(qint64(lignes.size())));

    // Rows in columns; a full column moves right, a full page goes on the next.
    const double hauteur = imp.hauteur_imprimable();
    // Column spacing comes from the character counts of the first two rows, taken once; with fewer
    // than two rows the missing lengths count as zero.
    const int longueur_premiere = lignes.isEmpty() ? 0 : lignes.at(0).size();
    const int longueur_deuxieme = lignes.size() < 2 ? 0 : lignes.at(1).size();
    double gauche = 5;
    imp.definir_y(5);
    for (const QString &l : lignes) {
        imp.definir_x(gauche);
        imp.imprimer(l);
        // Past the bottom margin, the next column starts at the top, shifted by the second row's
        // length plus 25. With rows of 30 and 28 characters, gauche goes from 5 to 58, and a new
        // page starts only when 58 + 30 exceeds the printable width.
        if (imp.y() > hauteur - 5) {
            gauche += longueur_deuxieme + 25;
            imp.definir_y(5);
            if (gauche + longueur_premiere > largeur) {
                imp.nouvelle_page();
                gauche = 5;
                imp.definir_y(5);
            }
        }
    }
    const bool ok = imp.fin_document();
    plateforme::curseur_attente(false);
    return ok ? QString() : imp.message_erreur();
}

bool enregistrer(const QString &chemin, const QStringList &lignes)
{
    // The rows are joined with CR LF and handed whole to remplacer_fichier; the result is that
    // call's success flag, which Commande3_Click pairs with errno for its message.
    return plateforme::remplacer_fichier(chemin, plateforme::lignes_crlf(lignes));
}

} // namespace liste_mots

// Builds every control and gives each an object name for lookup. It turns off autoDefault on the
// buttons so that none becomes the default button when it takes focus.
dictionn::dictionn(QWidget *parent) : plateforme::PetitDialogue(plateforme::PetitDialogue::Cadre::titre, parent)
{
    core::Etat &e = core::etat();
    setObjectName(QStringLiteral("dictionn"));
    // Fixed dialog border, no control box: "Ok" closes it.
    setModal(true);

    Option1 = new QRadioButton(this);
    Option2 = new QRadioButton(this);
    Option3 = new QRadioButton(this);
    liste3 = new QListWidget(this);
    Check1 = new QCheckBox(this);
    md = new QLabel(this);
    Etiquette1 = new QLabel(this);
    Commande2 = new QPushButton(this);
    Commande3 = new QPushButton(this);
    Commande1 = new QPushButton(QStringLiteral("Ok"), this);
    // The controls and their names are paired by index, so both lists must keep the same order and
    // length.
    const QList<QWidget *> controles = {Option1, Option2, Option3, liste3, Check1, md,
                                        Etiquette1, Commande2, Commande3, Commande1};
    const QStringList noms = {"Option1", "Option2", "Option3", "liste3", "Check1", "md",
                              "Etiquette1", "Commande2", "Commande3", "Commande1"};
    for (int i = 0; i < controles.size(); ++i)
        controles[i]->setObjectName(noms[i]);
    for (QPushButton *b : {Commande1, Commande2, Commande3})
        b->setAutoDefault(false);

    // Each entry gives a control's left, top, width and height in design units; appliquer scales
    // them all against the dialog's design size of 4125 by 5430.
    core::MiseEnEchelle m;
    m.ajouter(Option1, 120, 120, 2532, 276);
    m.ajouter(Option2, 120, 480, 2772, 360);
    m.ajouter(Option3, 120, 912, 3252, 372);
    m.ajouter(liste3, 120, 1320, 3690, 1740);
    m.ajouter(Check1, 120, 3240, 1410, 240);
    m.ajouter(md, 120, 3540, 660, 345);
    m.ajouter(Etiquette1, 915, 3585, 2775, 300);
    m.ajouter(Commande2, 120, 3960, 1212, 372);
    m.ajouter(Commande3, 120, 4440, 1212, 372);
    m.ajouter(Commande1, 3165, 4380, 672, 456);

    // 1. Scaled in the interface font; the list keeps its height and a
    // fixed-pitch font so that its columns line up.
    m.appliquer(this, 4125, 5430, e.facteur_echelle, core::TraitementPolice::police_interface);
    // The window size is frozen after scaling and before the list's height is reset, so the window
    // does not follow that change.
    setFixedSize(size());
    liste3->resize(liste3->width(), core::px(1740, e.facteur_echelle));
    QFont fixe = liste3->font();
    fixe.setFamily(QStringLiteral("Courier New"));
    fixe.setStyleHint(QFont::TypeWriter);
    fixe.setBold(true);
    fixe.setItalic(false);
    liste3->setFont(fixe);
    core::centrer_fenetre(this);

    // 2.
    setWindowTitle(e.txt_liste_des_mots + e.nom_texte_courant);
    // 3.
    dialogues_prof::colorer_fond(this, QColor(217, 239, 34));
    QPalette blanc = liste3->palette();
    blanc.setColor(QPalette::Base, Qt::white);
    liste3->setPalette(blanc);
    md->setFrameStyle(QFrame::Box | QFrame::Plain);
    dialogues_prof::colorer_fond(md, QColor(255, 255, 128));
    for (QPushButton *b : {Commande1, Commande2, Commande3})
        plateforme::colorer_bouton(b, QColor(154, 216, 43));
    plateforme::curseur_attente(true);

    // 4.
    Option1->setChecked(true);
    Option1->setText(e.txt_par_ordre_alphabetique);
    Option2->setText(e.txt_par_frequence_croissante);
    Option3->setText(e.txt_par_longueur_de_mot_croissante);
    Commande2->setText(e.txt_imprimer);
    Commande3->setText(e.txt_enregistrer);
    Check1->setText(e.txt_majuscules);
    Check1->setChecked(true);
    Etiquette1->setText(e.txt_mots_differents);
    // 5.
    md->setText(QString::number(e.mots_differents));
    // 6.
    e.dictionnaire_majuscules = 1;
    // "ini" is the mode used while Option1 is checked, both here and after a change of capitals.
    construire(QStringLiteral("ini"));

    // The chooser is a replaceable function, so a path can be supplied without a file dialog.
    // DontConfirmOverwrite leaves the overwrite question to Commande3_Click.
    choisir_fichier = [this] {
        return QFileDialog::getSaveFileName(this, QString(), QString(), QStringLiteral("text files (*.txt)"),
                                            nullptr, QFileDialog::DontConfirmOverwrite);
    };

    // Each order button passes itself, so one handler maps it to a build mode.
    for (QRadioButton *o : {Option1, Option2, Option3})
        connect(o, &QRadioButton::clicked, this, [this, o] { clic_ordre(o); });
    connect(Check1, &QCheckBox::clicked, this, &dictionn::Check1_Click);
    connect(Commande2, &QPushButton::clicked, this, &dictionn::Commande2_Click);
    connect(Commande3, &QPushButton::clicked, this, &dictionn::Commande3_Click);
    connect(Commande1, &QPushButton::clicked, this, &dictionn::Commande1_Click);
}

// Rebuilds m_listes in the given mode, then replaces every row of the list widget with liste3; an
// empty liste3 leaves the list empty.
void dictionn::construire(const QString &mode)
{
    core::construire_dictionnaire(mode, m_listes);
    liste3->clear();
    for (const QString &l : m_listes.liste3()) {
        auto *item = new QListWidgetItem(l);
        liste3->addItem(item);
    }
}

void dictionn::clic_ordre(QRadioButton *o)
{
    o->setChecked(true);
    construire(o == Option2 ? QStringLiteral("frequence") : o == Option3 ? QStringLiteral("long")
                                                                         : QStringLiteral("alpha"));
}

void dictionn::Check1_Click()
{
    // The flag is stored as 1 or 0 before the rebuild reads it. The list then returns to the
    // initial mode, so the alphabetical button is checked again and the count label shows the new
    // number of rows.
    core::etat().dictionnaire_majuscules = Check1->isChecked() ? 1 : 0;
    construire(QStringLiteral("ini"));
    Option1->setChecked(true);
    md->setText(plateforme::nombre_pour_gens(qint64(liste3->count())));
}

void dictionn::Commande2_Click()
{
    // The checked order is read back from the buttons, with Option1 when neither of the others is
    // checked. Its caption becomes the print heading, and only Option1 adds the frequency note.
    QRadioButton *ordre = Option2->isChecked() ? Option2 : Option3->isChecked() ? Option3 : Option1;
    const QString erreur = liste_mots::imprimer(m_listes.liste3(), ordre->text(), ordre == Option1);
    if (!erreur.isEmpty())
        core::boite_message(erreur);
}

void dictionn::Commande3_Click()
{
    // Without a chooser the path is empty and nothing is saved.
    const QString chemin = choisir_fichier ? choisir_fichier() : QString();
    if (chemin.isEmpty())
        return;
    // An existing file is replaced only after the teacher answers yes.
    if (QFileInfo::exists(chemin) && !core::boite_question(core::etat().txt_ecraser_le_fichier_existant))
        return;
    if (!liste_mots::enregistrer(chemin, m_listes.liste3())) {
        // The file is new or replaced through a new one: a name not found is its folder.
        const int erreur = errno == ENOENT ? ENOTDIR : errno;
        // The message names the path and the cause built from that errno value; the list stays
        // unsaved and the window stays open.
        core::boite_alerte(QStringLiteral("Erreur lors d'une tentative de fermeture de fichier, réessayez.\n")
                           + QStringLiteral("La liste n'a pas été enregistrée dans ") + chemin + QStringLiteral(" (")
                           + plateforme::cause_erreur_fichier(erreur) + QStringLiteral(")."));
    }
}

void dictionn::Commande1_Click()
{
    // Ok only closes the window; nothing is printed or saved.
    fermer();
}
