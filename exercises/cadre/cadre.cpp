/*
 * Keeps the parts every exercise window shares: running means folded into the pupil record held by
 * core::etat(), the word help, tutor and help windows, and the end-button sequence. Each window is
 * reached through a replaceable std::function, so tests can answer in its place. terminer_exercice
 * runs the steps of a RegleFin in a fixed order once the pupil confirms, then hands the main
 * window back through the entries of core::fenetres(). An exercise window is set up by
 * preparer_fenetre_exercice before montrer_exercice shows it, and montrer_texte_de_boite fills its
 * BoiteTexte with the text from texte_de_boite.
 */
#include "cadre.h"
#include "exercises/cadre/boite_texte.h"
#include "platform/typographie.h"

#include "core/dialogues.h"
#include "core/etat.h"
#include "core/fenetres.h"
#include "platform/arrondi.h"
#include "pupils/tuteur.h"
#include "teacher_dialogs/aide_exo.h"
#include "teacher_dialogs/aides_exercices.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QLabel>
#include <QTextCursor>
#include <QTextDocument>
#include <QWidget>
#include <cmath>

namespace cadre {

namespace {
// An empty function means the real window is shown, so assigning nullptr puts it back.
std::function<QString(const OffreMots &)> g_proposer;
std::function<void()> g_tuteur;
std::function<void(int, QWidget *)> g_aide;
} // namespace

void cumuler_moyenne(int r, int note)
{
    // Slots outside 1..15 record nothing.
    if (r < 1 || r > 15)
        return;
    // Example: a mean of 7 over 3 runs and a new mark 8 give (7 x 3 + 8) / 4 = 29 / 4, stored as 7
    // by integer division.
    core::FicheEleve &f = core::etat().fiche_eleve;
    // Formed in wide integers: the product no longer fits 16 bits once a
    // count grows large; the mean itself always does.
    if (f.freq[r] < 1)
        f.notes[r] = plateforme::borne16(note);
    else
        f.notes[r] = plateforme::borne16((int64_t(f.notes[r]) * f.freq[r] + note) / (int64_t(f.freq[r]) + 1));
    f.freq[r] = plateforme::borne16(int64_t(f.freq[r]) + 1);
}

void cumuler_moyenne_mesuree(int64_t vitesse, int note)
{
    core::Etat &e = core::etat();
    core::FicheEleve &f = e.fiche_eleve;
    // The old mean weighs n runs and the new run weighs one. Example: speed mean 6000 with n = 2
    // and a run of 9000 give (9000 + 12000) / 3 = 7000.
    const double n = e.nombre_mesures;
    if (f.vitesse == 0)
        f.vitesse = plateforme::borne32(vitesse);
    else
        f.vitesse = plateforme::borne32(plateforme::arrondi_entier((double(vitesse) + n * f.vitesse) / (n + 1)));
    // The cap also applies to a first value above 30000.
    if (f.vitesse > 30000)
        f.vitesse = 30000;
    // A mark of 7 is stored as 70.
    const int64_t c = int64_t(note) * 10;
    if (f.comprehension == 0)
        f.comprehension = plateforme::borne32(c);
    else
        f.comprehension = plateforme::borne32(plateforme::arrondi_entier((n * f.comprehension + c) / (n + 1)));
}

void cumuler_moyenne_lisibilite(PremierCas premier_cas)
{
    core::Etat &e = core::etat();
    core::FicheEleve &f = e.fiche_eleve;
    // note_nulle tests the mean and frequence_nulle tests the count. The first case stores the
    // readability as it is.
    const bool premier = premier_cas == PremierCas::note_nulle ? f.notes[15] == 0 : f.freq[15] == 0;
    if (premier) {
        f.notes[15] = e.lisibilite_texte;
    } else {
        // Example: count 1, mean 40 and readability 45 give 42.5, whose integer part 42 is stored.
        const double moyenne = (double(f.freq[15]) * f.notes[15] + e.lisibilite_texte) / (double(f.freq[15]) + 1);
        f.notes[15] = plateforme::borne16(plateforme::partie_entiere(moyenne));
    }
    f.freq[15] = plateforme::borne16(int64_t(f.freq[15]) + 1);
}

int64_t vitesse_run(int nombre_elements, int64_t secondes)
{
    if (secondes < 1)
        secondes = 1;
    // The seconds are raised to 1 so the division never divides by zero. Example: 120 tokens in 60
    // s give 60 / 60 = 1, then 1 x 3600 x 3 = 10800. The integer part is taken before multiplying,
    // so speeds come in steps of 10800.
    return plateforme::partie_entiere((double(nombre_elements) / 2.0) / double(secondes)) * 3600 * 3;
}

void regler_assistance(int rubrique, int seuil)
{
    core::Etat &e = core::etat();
    // With the default threshold 8, a mean of 7 sets the check mark and a mean of 8 clears it.
    // Outside 1..15 the mark is left unchanged.
    if (rubrique >= 1 && rubrique <= 15)
        e.tuteur_coche = e.fiche_eleve.notes[rubrique] < seuil;
}

void remplacer_proposer_mots(std::function<QString(const OffreMots &)> f) { g_proposer = std::move(f); }

QString proposer_mots(const OffreMots &offre, QWidget *parent)
{
    core::Etat &e = core::etat();
    if (g_proposer) {
        // The scripted answer goes into transfert too, as the window's answer does.
        e.transfert = g_proposer(offre);
        return e.transfert;
    }
    aide_exo fenetre(parent);
    if (!offre.titre.isEmpty())
        fenetre.definir_titre(offre.titre);
    if (offre.titre_gauche >= 0 || offre.titre_largeur >= 0 || offre.titre_points > 0)
        fenetre.placer_titre(offre.titre_gauche, offre.titre_largeur, offre.titre_points);
    // Example: first label 7 with four words fills labels 7, 8 and 9; the fourth word is dropped.
    const int premiere = qBound(0, offre.premiere_etiquette, 9);
    for (int i = 0; i < offre.mots.size() && premiere + i < 10; ++i) {
        fenetre.definir_mot(premiere + i, QStringLiteral(" ") + offre.mots[i] + QStringLiteral(" "));
        fenetre.Etiquette2[premiere + i]->show();
    }
    fenetre.Dessin1->setVisible(offre.robot_sourire);
    fenetre.dessin2->setVisible(!offre.robot_sourire);
    fenetre.hand->setVisible(offre.main_bas);
    fenetre.handbis->setVisible(!offre.main_bas);
    if (offre.haut >= 0)
        fenetre.definir_haut(offre.haut);
    if (offre.hauteur >= 0)
        fenetre.definir_hauteur(offre.hauteur);
    // Cleared before exec so that closing with OK, with no word chosen, returns an empty string.
    e.transfert = QString();
    fenetre.exec();
    return e.transfert;
}

void remplacer_tuteur(std::function<void()> f) { g_tuteur = std::move(f); }

void afficher_tuteur(QWidget *parent)
{
    if (g_tuteur) {
        g_tuteur();
        return;
    }
    tuteur fenetre(parent);
    fenetre.exec();
}

RegleFin regle_fin_notee(int rubrique, std::function<bool()> compte, std::function<int()> note, bool lisibilite)
{
    RegleFin r;
    r.compte = compte;
    // compte and note are captured by value, and compte is asked again when the fold runs.
    r.replier = [rubrique, compte, note, lisibilite] {
        if (!compte())
            return;
        const int n = note();
        core::etat().reponses_justes = plateforme::borne16(n);
        cumuler_moyenne(rubrique, n);
        if (lisibilite)
            cumuler_moyenne_lisibilite(PremierCas::note_nulle);
    };
    // The timer comes back on only when the run counted.
    r.minuterie = compte;
    return r;
}

void rendre_fenetre_principale(bool minuterie)
{
    core::Fenetres &f = core::fenetres();
    if (f.reafficher_fenetre_principale)
        f.reafficher_fenetre_principale();
    if (minuterie && f.activer_minuterie1)
        f.activer_minuterie1(true);
}

bool terminer_exercice(const RegleFin &r, QWidget *parent)
{
    Q_UNUSED(parent);
    core::Etat &e = core::etat();
    // Only the answer 1 goes on; any other answer leaves everything unchanged.
    if (core::demander_oui_non(e.txt_veux_tu_vraiment_quitter) != 1)
        return false;
    // This order matters: the count is decided before the fold, the tutor comes after the fold,
    // and minuterie is asked last, so each step sees what the steps before it changed.
    if (r.compte && r.compte())
        e.resultats_en_attente = 1;
    if (r.replier)
        r.replier();
    if (r.tuteur && r.tuteur()) {
        if (r.couvrir)
            r.couvrir();
        afficher_tuteur(parent);
    }
    if (r.messages)
        r.messages();
    rendre_fenetre_principale(r.minuterie && r.minuterie());
    return true;
}

void preparer_fenetre_exercice(QWidget *w)
{
    // Borderless, without control box; it blocks the main window under it
    // while the pupil works, without stopping the caller (shown, not exec'd).
    w->setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    w->setWindowModality(Qt::ApplicationModal);
    // The window deletes itself when closed, so callers must not keep its pointer afterwards.
    w->setAttribute(Qt::WA_DeleteOnClose);
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, Qt::white);
    w->setPalette(pal);
    w->setAutoFillBackground(true);
}

void montrer_exercice(QWidget *w)
{
    // The whole screen even where no window manager honours "maximised".
    if (QScreen *ecran = QGuiApplication::primaryScreen())
        w->setGeometry(ecran->availableGeometry());
    w->showMaximized();
    // The window takes the keyboard at once, also where no window manager
    // activates a newly shown window.
    w->activateWindow();
}

void signaler_texte_protege()
{
    core::afficher_message(core::etat().txt_texte_protege, core::ImageMessage::danger);
}

QString texte_affiche()
{
    const core::Fenetres &f = core::fenetres();
    // The current text is used when the table has no texte_affiche entry.
    return f.texte_affiche ? f.texte_affiche() : core::etat().texte_courant;
}

QString texte_de_boite(const QString &texte)
{
    QString t = plateforme::texte_lie(texte);
    // Each CR LF left by texte_lie becomes a single line feed, giving one line break per line in
    // the box.
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return t;
}

void montrer_texte_de_boite(BoiteTexte *boite, const QString &texte)
{
    // Each word joiner written a pixel high as it goes in, in one edit: the
    // box lays its text out once, its lines as high as they stay, so that it
    // shows its scroll bar only where the text needs one.
    const QString montre = texte_de_boite(texte);
    boite->clear();
    QTextDocument *document = boite->document();
    // Filling the box leaves no undo step; the previous setting is restored afterwards.
    const bool annuler = document->isUndoRedoEnabled();
    document->setUndoRedoEnabled(false);
    QTextCursor c(document);
    c.beginEditBlock();
    qsizetype debut = 0;
    // Each piece before a joiner is inserted in the plain format, and the joiner in its own
    // format. Example: "a", joiner, "b" inserts "a", then the joiner, then "b" after the loop.
    for (qsizetype i = montre.indexOf(plateforme::liant); i >= 0; i = montre.indexOf(plateforme::liant, debut)) {
        c.insertText(montre.mid(debut, i - debut), QTextCharFormat());
        c.insertText(QString(plateforme::liant), plateforme::format_de_liant());
        debut = i + 1;
    }
    c.insertText(montre.mid(debut), QTextCharFormat());
    c.endEditBlock();
    document->setUndoRedoEnabled(annuler);
    // The box does not count as edited after being filled.
    document->setModified(false);
    boite->moveCursor(QTextCursor::Start);
}

double taille_texte_exercice(const QString &texte, double facteur)
{
    // Example: 599 characters at factor 1.5 give 21 points; 600 characters give 18.
    return (texte.size() < 600 ? 14.0 : 12.0) * facteur;
}

QList<double> tailles_texte_exercice(const QString &texte, double facteur)
{
    QList<double> tailles;
    // Example: a long text at factor 2 gives 24, 22, 20, 18. A short text gives six sizes, 14 down
    // to 9 times the factor.
    for (int points = int(taille_texte_exercice(texte, 1.0)); points >= taille_texte_minimale; --points)
        tailles << points * facteur;
    return tailles;
}

void remplacer_aide_exercice(std::function<void(int, QWidget *)> f) { g_aide = std::move(f); }

void afficher_aide_exercice(int numero, QWidget *parent)
{
    if (g_aide)
        g_aide(numero, parent);
    else
        aides::afficher_aide_exercice(numero, false, parent);
}

} // namespace cadre
