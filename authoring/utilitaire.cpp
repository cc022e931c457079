/*
 * Implements the utility-wide helpers: the folder, the scale factor, French ordering, word runs,
 * the message and file-dialog seam, whole-file writes with an error box, and the twips scaling
 * step. A factor set through remplacer_facteur_utilitaire wins over the one taken from the screen,
 * and an installed Interactions wins over the windowed default. message, question,
 * proposer_enregistrement, ecrire_ou_signaler and accepter_remplacement all go through
 * interactions(), so a test that installs its own seam receives every box. Echelle only records
 * controls and their designed twips; nothing moves until appliquer runs with a factor.
 */
#include "utilitaire.h"

#include "platform/boite_message.h"
#include "platform/dossiers.h"
#include "platform/ecran.h"
#include "platform/fichiers_texte.h"
#include "platform/noms_fichiers.h"

#include <QApplication>
#include <QCollator>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QFileDialog>
#include <QWidget>
#include <cmath>

namespace auteur {

QString dossier_utilitaire()
{
    QString d = plateforme::dossier_executable();
    if (!d.endsWith(u'/'))
        d += u'/';
    return d;
}

// Example: 10980 twips high and 13176 wide gives 1.5. The ratio is 1.2, below 1.33, so the factor
// becomes 1.3755, and being above 1 it becomes 0.96285. At 7320 by 9760 the ratio is about 1.333,
// so the factor stays 1, and 1 is not above 1.
double facteur_pour_ecran(double largeur_twips, double hauteur_twips)
{
    // A zero or negative height would divide by zero or give a negative factor, so the factor
    // falls back to 1.
    if (hauteur_twips <= 0)
        return 1.0;
    double f = hauteur_twips / hauteur_cadre;
    // The ratio is taken in single precision, as the comparison is.
    const float rapport = static_cast<float>(largeur_twips) / static_cast<float>(hauteur_twips);
    if (rapport < 1.33f)
        f *= 0.917;
    if (f > 1)
        f *= 0.7;
    return f;
}

namespace {
// Function-local statics, made on first use. A value of 0 means no override.
double &facteur_remplace()
{
    static double f = 0;
    return f;
}
// The installed seam. It is not owned, so the caller must keep it alive until it uninstalls it
// with nullptr.
Interactions *&installees()
{
    static Interactions *i = nullptr;
    return i;
}

QString titre_ou_programme(const QString &titre)
{
    return titre.isEmpty() ? QStringLiteral("Kestrane") : titre;
}

// The programs' own message box and Qt's file dialogs, for the running
// program.
class InteractionsFenetres : public Interactions
{
public:
    void message(const QString &texte, Icone icone, const QString &titre) override
    {
        plateforme::executer_boite(new plateforme::BoiteMessage(titre_ou_programme(titre), texte,
                                                                icone == Icone::exclamation,
                                                                plateforme::BoiteMessage::Boutons::ok,
                                                                plateforme::fenetre_ouvrante()));
    }
    int question(const QString &texte, Icone icone, const QString &titre, bool non_par_defaut) override
    {
        auto *b = new plateforme::BoiteMessage(titre_ou_programme(titre), texte, icone == Icone::exclamation,
                                               plateforme::BoiteMessage::Boutons::oui_non,
                                               plateforme::fenetre_ouvrante());
        // Yes becomes the default button only when No is not wanted as the default.
        if (!non_par_defaut)
            b->oui_par_defaut();
        return plateforme::executer_boite(b);
    }
    QString ouvrir(const QString &filtre, const QString &propose) override
    {
        return QFileDialog::getOpenFileName(QApplication_actif(), QString(), propose, filtre);
    }
    QString enregistrer(const QString &filtre, const QString &propose) override
    {
        return QFileDialog::getSaveFileName(QApplication_actif(), QString(), propose, filtre);
    }

private:
    static QWidget *QApplication_actif() { return QApplication::activeWindow(); }
};
} // namespace

double facteur_utilitaire()
{
    // Any value above 0 overrides the screen, and 0 or below goes back to measuring the screen on
    // each call.
    if (facteur_remplace() > 0)
        return facteur_remplace();
    const QSize e = plateforme::taille_ecran_twips();
    return facteur_pour_ecran(e.width(), e.height());
}

void remplacer_facteur_utilitaire(double f) { facteur_remplace() = f; }

// The loop runs one step past the end, where `dans` is false, so a run reaching the end of the
// text is still closed. Example: if the blank and the comma are not word characters, "le chat,
// dort" gives "le", "chat", "dort". An empty text gives an empty list.
QStringList runs_de_mots(const QString &texte)
{
    QStringList runs;
    int debut = -1;
    for (int i = 0; i <= texte.size(); ++i) {
        const bool dans = i < texte.size() && est_caractere_mot(texte.at(i));
        if (dans && debut < 0)
            debut = i;
        else if (!dans && debut >= 0) {
            runs << texte.mid(debut, i - debut);
            debut = -1;
        }
    }
    return runs;
}

int comparer_francais(const QString &a, const QString &b)
{
    // The collator is built once, on the first call, with the French locale and case ignored.
    static const QCollator tri = [] {
        QCollator c(QLocale(QLocale::French, QLocale::France));
        c.setCaseSensitivity(Qt::CaseInsensitive);
        return c;
    }();
    return tri.compare(a, b);
}

void installer_interactions(Interactions *i) { installees() = i; }

Interactions &interactions()
{
    static InteractionsFenetres fenetres;
    // The cast gives both branches of the conditional the same type, Interactions&.
    return installees() ? *installees() : static_cast<Interactions &>(fenetres);
}

void message(const QString &texte, Icone icone, const QString &titre)
{
    interactions().message(texte, icone, titre);
}

bool question(const QString &texte, Icone icone, const QString &titre, bool non_par_defaut)
{
    return interactions().question(texte, icone, titre, non_par_defaut) == 1;
}

bool proposer_enregistrement(const QString &texte, const std::function<bool()> &enregistrer, const QString &titre,
                             bool non_par_defaut)
{
    // 1 (Yes) goes on only if the save wrote, 0 (No) goes on without saving, and any other value
    // (no answer) stops the command.
    switch (interactions().question(texte, Icone::exclamation, titre, non_par_defaut)) {
    case 1:
        return enregistrer();
    case 0:
        return true;
    default:
        return false;
    }
}

bool ecrire_ou_signaler(const QString &chemin, const QByteArray &octets)
{
    int erreur = 0;
    if (plateforme::remplacer_fichier(chemin, octets, &erreur))
        return true;
    // The system error code filled in by remplacer_fichier becomes the cause named in the message.
    message(message_erreur_enregistrement(chemin, erreur));
    return false;
}

QString message_erreur_enregistrement(const QString &chemin, int erreur_systeme)
{
    return QStringLiteral("erreur à l'enregistrement de « %1 » : %2.")
        .arg(QDir::toNativeSeparators(chemin), plateforme::cause_erreur_fichier(erreur_systeme));
}

int px(double twips, double facteur) { return plateforme::twips_en_pixels(twips, facteur); }

void Echelle::ajouter(QWidget *controle, double left, double top, double width, double height, double points,
                      bool gras)
{
    m_controles.append({controle, left, top, width, height, points, gras, false});
}

void Echelle::ajouter_combo(QComboBox *combo, double left, double top, double width, double points)
{
    // A combo's height is stored as 0, and appliquer never reads it because it only moves the
    // combo and fixes its width.
    m_controles.append({combo, left, top, width, 0, points, true, true});
}

QLabel *Echelle::etiquette(QWidget *fenetre, const QString &texte, double left, double top, double width,
                           double height, const QColor &couleur, Qt::Alignment alignement, double points, bool gras)
{
    auto *l = new QLabel(texte, fenetre);
    l->setTextFormat(Qt::PlainText);
    l->setWordWrap(true);
    l->setAlignment(alignement);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, couleur);
    l->setPalette(p);
    ajouter(l, left, top, width, height, points, gras);
    return l;
}

void Echelle::appliquer(double facteur) const
{
    for (const Controle &c : m_controles) {
        if (c.combo) {
            c.w->move(px(c.l, facteur), px(c.t, facteur));
            c.w->setFixedWidth(px(c.wd, facteur));
        } else {
            c.w->setGeometry(px(c.l, facteur), px(c.t, facteur), px(c.wd, facteur), px(c.h, facteur));
        }
        // A control registered with 0 points keeps its font. Otherwise its size is scaled, for
        // example 8.25 points at factor 1.5 gives 12.375.
        if (c.points > 0) {
            QFont f(QStringLiteral("Arial"));
            f.setPointSizeF(c.points * facteur);
            f.setBold(c.gras);
            c.w->setFont(f);
        }
    }
}

} // namespace auteur

#include <QFileInfo>

namespace auteur {
bool accepter_remplacement(const QString &chemin_dialogue, const QString &chemin_final)
{
    // No question is asked when the dialog already asked about this very path, or when nothing
    // exists to replace. Otherwise No is the default button, and only Yes allows the write.
    if (chemin_final == chemin_dialogue || !QFileInfo::exists(chemin_final))
        return true;
    return question(QStringLiteral("Le fichier ") + chemin_final
                        + QStringLiteral(" existe déjà. Voulez-vous le remplacer?"),
                    Icone::exclamation, QString(), true);
}
} // namespace auteur
