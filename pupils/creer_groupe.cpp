#include "creer_groupe.h"
#include "changer_classe.h"
#include "changer_eleve.h"

#include "core/dialogues.h"
#include "core/drapeaux.h"
#include "core/erreurs_fichier.h"
#include "core/fichier_groupe.h"
#include "core/resultats.h"
#include "platform/dossiers.h"
#include "platform/fichiers_texte.h"
#include "platform/noms_fichiers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace eleves_groupes {

namespace {

bool fichier_ordinaire(const QString &chemin)
{
    struct stat st;
    return ::lstat(QFile::encodeName(chemin).constData(), &st) == 0 && S_ISREG(st.st_mode);
}

QStringList entrees_drapeaux(QString &dossier)
{
    dossier = plateforme::chemin_sans_casse(core::etat().dossier_programme, QStringLiteral("flags"));
    return QDir(dossier).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

// Deletes a file that may be missing; false (errno set) when it stays.
bool effacer_si_present(const QString &chemin)
{
    if (::unlink(QFile::encodeName(chemin).constData()) == 0 || errno == ENOENT)
        return true;
    return false;
}

// The group's progression file goes (a missing one is no error); false,
// with errno, when it stays.
bool effacer_progression(const QString &groupe) { return effacer_si_present(core::chemin_progression(groupe)); }

void signaler_progression_restee(const QString &groupe, int erreur)
{
    core::signaler_echec_fichier(QStringLiteral("Impossible de supprimer le fichier de progression du groupe"),
                                 core::base_groupe(groupe) + QStringLiteral(".pro"), erreur);
}

// Breaks a text at blanks into lines no wider than `largeur` pixels.
QString texte_replie(const QString &texte, const QFont &police, int largeur)
{
    const QFontMetrics fm(police);
    QStringList lignes;
    QString ligne;
    for (const QString &mot : texte.split(u' ', Qt::SkipEmptyParts)) {
        const QString essai = ligne.isEmpty() ? mot : ligne + u' ' + mot;
        if (!ligne.isEmpty() && fm.horizontalAdvance(essai) > largeur) {
            lignes << ligne;
            ligne = mot;
        } else {
            ligne = essai;
        }
    }
    lignes << ligne;
    return lignes.join(u'\n');
}

} // namespace

int eleves_au_travail(const QString &groupe)
{
    // First pass: the flags nobody holds go, whatever their group. A flag
    // held by a program at work keeps its lock and stays.
    QString dossier;
    for (const QString &entree : entrees_drapeaux(dossier)) {
        const QString chemin = dossier + u'/' + entree;
        if (entree.endsWith(QStringLiteral(".flg"), Qt::CaseInsensitive) && fichier_ordinaire(chemin))
            core::effacer_drapeau_libre(chemin);
    }
    // Second pass, a new search: the flags of the group that are left.
    const QString fin = (core::base_groupe(groupe) + QStringLiteral(".flg")).toUpper();
    int n = 0;
    for (const QString &entree : entrees_drapeaux(dossier))
        if (entree.toUpper().endsWith(fin) && fichier_ordinaire(dossier + u'/' + entree))
            ++n;
    return n;
}

bool supprimer_groupe(const QString &groupe)
{
    // Both files go while the group file is held: a save of another machine
    // that holds it first writes its record and its progression record, then
    // this deletion takes both away; one that comes after finds the group
    // gone and writes nothing. The progression file goes first: a failure
    // then leaves at worst a group without its history, never a progression
    // file that outlives its group and gives the next group of that name a
    // stranger's history.
    const QString chemin = core::chemin_groupe(groupe);
    core::VerrouGroupe verrou(chemin);
    // A write-protected group file takes no add or save to wait for: it
    // goes without its lock, as the folder allows.
    const bool protege = verrou.erreur() == EACCES || verrou.erreur() == EPERM;
    if (!verrou.tenu() && !verrou.disparu() && !protege) {
        verrou.signaler(groupe);
        return false;
    }
    // No message box while the group is held: other machines would wait.
    if (!effacer_progression(groupe)) {
        const int err = errno;
        verrou.liberer();
        signaler_progression_restee(groupe, err);
        return verrou.disparu();
    }
    if (!verrou.disparu() && !effacer_si_present(chemin)) {
        const int err = errno;
        verrou.liberer();
        core::signaler_echec_fichier(QStringLiteral("Impossible de supprimer le groupe"), groupe, err);
        return false;
    }
    return true;
}

bool copier_noms_groupe(const QString &source, QByteArray &cible)
{
    cible.clear();
    // A source deleted meanwhile by another machine is not made again.
    QList<core::FicheEleve> fiches;
    if (!core::lire_fiches(source, fiches))
        return false;
    // A record of its own: nothing of the current pupil's record is touched.
    for (const core::FicheEleve &f : fiches) {
        if (core::fiche_vide(f))
            continue;
        core::FicheEleve copie;
        copie.nom = f.nom;
        cible += core::fiche_vers_octets(copie);
    }
    return true;
}

QString refus_nom_groupe(const QString &nom)
{
    if (nom.trimmed().isEmpty())
        return QStringLiteral("Un nom de groupe ne peut pas être fait seulement d'espaces.");
    const QString regle = QStringLiteral("Un nom de groupe tient en 8 caractères au plus, sans point (le programme "
                                         "ajoute lui-même « .qtx »), sans caractère de contrôle et sans aucun des "
                                         "caractères \\ / : * ? \" < > |");
    // A name with a full stop would name another kind of file, or a folder
    // above the program's: "..", "../x", "cm1.qtx" become nothing.
    if (nom.contains(u'.'))
        return regle + QStringLiteral(" (ici : « . »).");
    const QString refus = core::refus_nom_fichier(nom);
    if (refus.isEmpty())
        return QString();
    const qsizetype ici = refus.lastIndexOf(QStringLiteral(" (ici : "));
    // A letter the files cannot keep has a message of its own.
    return ici < 0 ? refus : regle + refus.mid(ici);
}

void afficher_creer_groupe() { afficher_fenetre<creer_groupe>(); }

} // namespace eleves_groupes

using namespace eleves_groupes;

creer_groupe::creer_groupe(QWidget *parent) : plateforme::PetitDialogue(plateforme::PetitDialogue::Cadre::titre, parent)
{
    core::Etat &e = core::etat();
    setFont(QFont(QStringLiteral("Arial")));

    Label1 = new QLabel(this);
    Etiquette1 = new QLabel(this);
    Label2 = new QLabel(this);
    Fichier1 = new QListWidget(this);
    Frame1 = new QGroupBox(this);
    Command1 = new QPushButton(Frame1);
    Picture1 = new QWidget(Frame1);
    Option1 = new QRadioButton(Picture1);
    Option2 = new QRadioButton(Picture1);
    Frame2 = new QGroupBox(this);
    Command2 = new QPushButton(Frame2);
    Command3 = new QPushButton(Frame2);
    Commande2 = new QPushButton(this);
    Commande1 = new QPushButton(QStringLiteral("Ok"), this);

    // 1. Scaled, centred; every control keeps its design font, not bold.
    core::MiseEnEchelle m;
    m.ajouter(Label1, 105, 120, 1845, 300);
    m.ajouter(Etiquette1, 240, 435, 1575, 495);
    m.ajouter(Label2, 75, 945, 1845, 300);
    m.ajouter(Fichier1, 240, 1260, 1575, 2610);
    m.ajouter(Frame1, 2040, 90, 3015, 2025);
    m.ajouter(Command1, 135, 180, 2655, 510);
    m.ajouter(Picture1, 120, 840, 2775, 1095);
    m.ajouter(Option1, 0, 0, 2415, 375);
    m.ajouter(Option2, 0, 420, 2385, 615);
    m.ajouter(Frame2, 2055, 2265, 2295, 1620);
    m.ajouter(Command2, 165, 330, 1590, 525);
    m.ajouter(Command3, 165, 915, 1590, 555);
    m.ajouter(Commande2, 2040, 4140, 1740, 570);
    m.ajouter(Commande1, 3915, 4140, 1095, 570);
    mettre_a_l_echelle(this, m, 5265, 5445);

    // 2. The group at load; 3. the group files of the program folder.
    m_groupe_initial = e.groupe_courant;
    relire_liste();

    // 4. Captions and colours.
    setWindowTitle(e.txt_groupe);
    Label1->setText(e.txt_groupe_selectionne);
    Label2->setText(e.txt_groupes_existants);
    Command1->setText(e.txt_creer_un_groupe);
    Option1->setText(e.txt_sans_transfert);
    Frame2->setTitle(e.txt_groupe_selectionne);
    Command2->setText(e.txt_supprimer);
    Command3->setText(e.txt_initialiser_resultats);
    Commande2->setText(e.txt_annuler);
    for (QLabel *l : {Label1, Label2})
        l->setAlignment(Qt::AlignCenter);
    Etiquette1->setTextFormat(Qt::PlainText);
    encadrer_choix(Etiquette1);
    // The long option text goes on two lines, within its button's width.
    Option2->setText(texte_replie(e.txt_avec_transfert_des_noms, Option2->font(),
                                  Option2->width() - Option2->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth) - 8));
    peindre_fenetre(this, {Command1, Command2, Command3, Commande2, Commande1}, Commande1);
    liste_sur_blanc(Fichier1);
    // The option buttons stay transparent over their frame's colour.
    for (QWidget *w : {static_cast<QWidget *>(Frame1), static_cast<QWidget *>(Frame2)})
        peindre_fond(w, jaune_fenetre);
    Option1->setChecked(true);
    Option2->setEnabled(false);
    Frame2->hide();
    Command2->hide();

    connect(Fichier1, &QListWidget::itemClicked, this, [this](QListWidgetItem *i) { selectionner(i->text()); });
    connect(Command1, &QPushButton::clicked, this, &creer_groupe::creer);
    connect(Command2, &QPushButton::clicked, this, &creer_groupe::supprimer);
    connect(Command3, &QPushButton::clicked, this, &creer_groupe::initialiser);
    connect(Commande1, &QPushButton::clicked, this, &creer_groupe::fermer);
    connect(Commande2, &QPushButton::clicked, this, &creer_groupe::fermer);
}

void creer_groupe::relire_liste()
{
    Fichier1->clear();
    Fichier1->addItems(fichiers_groupes());
}

void creer_groupe::vider_selection()
{
    Etiquette1->clear();
    Frame2->hide();
}

void creer_groupe::selectionner(const QString &groupe)
{
    if (groupe.isEmpty())
        return;
    Etiquette1->setText(groupe);
    Option2->setEnabled(true);
    Command2->show();
    Frame2->show();
}

void creer_groupe::creer()
{
    core::Etat &e = core::etat();
    const QString saisie = core::saisir_texte(e.txt_nom_du_groupe + QStringLiteral("\n\r") + e.txt_8_caracteres_maximum,
                                              8 * e.facteur_echelle);
    if (saisie.isEmpty())
        return;
    const QString nom = saisie.left(8);
    const QString refus = refus_nom_groupe(nom);
    if (!refus.isEmpty()) {
        core::afficher_message(refus, core::ImageMessage::danger);
        return;
    }
    const QString fichier = nom + QStringLiteral(".qtx");
    const QString chemin = plateforme::chemin_sans_casse(e.dossier_programme, fichier);
    if (QFileInfo::exists(chemin) || QFileInfo(chemin).isSymLink()) {
        core::afficher_message(e.txt_ce_nom_est_deja_enregistre);
        return;
    }

    // The names to transfer are read first: the new group appears whole,
    // with its pupils, or not at all.
    QByteArray octets;
    if (Option2->isChecked()) {
        // After a deletion or a reset no group is selected: nothing to copy.
        if (Etiquette1->text().isEmpty()) {
            core::afficher_message(QStringLiteral("Choisissez d'abord dans la liste le groupe dont les noms "
                                                  "seront copiés."),
                                   core::ImageMessage::danger);
            return;
        }
        if (!copier_noms_groupe(Etiquette1->text(), octets)) {
            core::signaler_echec_fichier(QStringLiteral("Impossible de lire le fichier du groupe"),
                                         Etiquette1->text(), errno);
            return;
        }
    }
    // Never over a file made meanwhile by another machine.
    int err = 0;
    if (!plateforme::creer_fichier_entier(chemin, octets, &err)) {
        if (err == EEXIST)
            core::afficher_message(e.txt_ce_nom_est_deja_enregistre);
        else
            core::signaler_echec_fichier(QStringLiteral("Impossible de créer le groupe"), fichier, err);
        return;
    }
    relire_liste();

    // The group's own folder for its texts; one left from a deleted group serves again.
    const QString dossier = plateforme::chemin_sans_casse(e.dossier_programme, nom);
    if (!QFileInfo(dossier).isDir() && ::mkdir(QFile::encodeName(dossier).constData(), 0777) != 0)
        core::afficher_message(QStringLiteral("Le groupe ") + fichier
                                   + QStringLiteral(" est créé, mais son dossier de textes n'a pas pu être créé : ")
                                   + dossier + QStringLiteral(" (") + plateforme::cause_erreur_fichier(errno)
                                   + QStringLiteral(")."),
                               core::ImageMessage::danger);
}

void creer_groupe::supprimer()
{
    core::Etat &e = core::etat();
    const QString groupe = Etiquette1->text();
    if (groupe.isEmpty())
        return;
    if (groupe.toUpper() == m_groupe_initial.toUpper()) {
        core::afficher_message(e.txt_vous_ne_pouvez_pas_supprimer);
        return;
    }
    const int n = eleves_au_travail(groupe);
    if (n >= 1) {
        core::boite_message(QStringLiteral("Il y a") + plateforme::nombre_pour_gens(qint64(n)) + QStringLiteral(" ")
                            + QStringLiteral("élève(s) entrain de travailler! ") + QStringLiteral("\r")
                            + QStringLiteral("Suppression impossible!"));
        return;
    }
    if (core::demander_oui_non(e.txt_supprimer + QStringLiteral("\n\r") + groupe + QStringLiteral("?")) != 1)
        return;
    if (supprimer_groupe(groupe))
        vider_selection();
    relire_liste();
}

void creer_groupe::initialiser()
{
    core::Etat &e = core::etat();
    const QString groupe = Etiquette1->text();
    if (groupe.isEmpty())
        return;
    if (groupe == m_groupe_initial) {
        core::afficher_message(e.txt_vous_ne_pouvez_pas_initialiser);
        return;
    }
    if (eleves_au_travail(groupe) >= 1) {
        core::boite_message(QStringLiteral("Elève(s) entrain de travailler! "));
        return;
    }
    if (core::demander_oui_non(e.txt_initialiser_resultats + QStringLiteral("\n\r") + groupe + QStringLiteral("?")) != 1)
        return;

    // Held while the names are read and the new file takes the old one's
    // place: a pupil's save on another machine waits, then writes the new file.
    core::VerrouGroupe verrou(core::chemin_groupe(groupe));
    if (!verrou.tenu()) {
        verrou.signaler(groupe);
        return;
    }
    // A failure lets the group file go before its message waits for the teacher.
    const auto echec = [&](const QString &quoi) {
        const int err = errno;
        verrou.liberer();
        core::signaler_echec_fichier(quoi, groupe, err);
    };
    QByteArray octets;
    if (!copier_noms_groupe(groupe, octets)) {
        echec(QStringLiteral("Impossible de lire le fichier du groupe"));
        return;
    }
    // The history goes while the old file is still held, before the new one
    // takes its place: a save that opens the new file may write into it at
    // once, and its progression record must stay. A history that cannot be
    // deleted is said, and the results are reset all the same.
    const bool progression_effacee = effacer_progression(groupe);
    const int erreur_progression = errno;
    if (!plateforme::remplacer_fichier(core::chemin_groupe(groupe), octets)) {
        echec(QStringLiteral("Impossible de réécrire le fichier du groupe"));
        return;
    }
    verrou.liberer();
    if (!progression_effacee)
        signaler_progression_restee(groupe, erreur_progression);
    vider_selection();
}

void creer_groupe::fermer()
{
    // Ok and Annuler alike: the current group is the one of the load.
    core::etat().groupe_courant = m_groupe_initial;
    autoriser_fermeture();
    accept();
}
