#include "aproposb.h"
#include "dialogues_fenetres.h"

#include "core/demarrage.h"
#include "core/etat.h"
#include "core/police.h"
#include "platform/bouton_plat.h"
#include "platform/curseur.h"
#include "platform/ecran.h"

#include <QFontDialog>
#include <QLabel>
#include <QPushButton>

using dialogues_prof::rgb;

namespace {
QLabel *etiquette(QWidget *parent, const QString &texte, bool gras,
                  const QColor &couleur = QColor())
{
    auto *l = new QLabel(texte, parent);
    QFont f(QStringLiteral("Arial"));
    f.setBold(gras);
    l->setFont(f);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    if (couleur.isValid()) {
        QPalette p = l->palette();
        p.setColor(QPalette::WindowText, couleur);
        l->setPalette(p);
    }
    return l;
}
} // namespace

aproposb::aproposb(QWidget *parent)
    : CadreDialogue(rgb(128, 128, 255), parent)
{

    core::Etat &e = core::etat();
    // 1. The scale factor by the start-up rule, from the current screen.
    e.facteur_echelle = core::calculer_facteur_echelle(plateforme::taille_ecran_twips());

    const QColor clair = rgb(192, 192, 255);
    // The product texts: this program's own neutral wording.
    Label7 = etiquette(this, QStringLiteral("Pyx32 lecture"), false);
    Etiquette2 = etiquette(this, QStringLiteral("Logiciel libre pour l'école"), true, Qt::black);
    Etiquette2->setAlignment(Qt::AlignRight | Qt::AlignTop);
    Label9 = etiquette(this, QStringLiteral("EXERCICES DE LECTURE EN CLASSE"), true);
    Label10 = etiquette(this, QStringLiteral("pyx32"), true, clair);
    Label2 = etiquette(this, QString(), true, clair);
    Label3 = etiquette(this, QString(), true, Qt::black);
    Label5 = etiquette(this, QStringLiteral("e-mail:"), false);
    Label1 = etiquette(this, QStringLiteral("aucune adresse de contact"), false, rgb(0, 0, 255));
    Label6 = etiquette(this, QStringLiteral("internet:"), false);
    Label4 = etiquette(this, QStringLiteral("aucun site : logiciel libre"), false, rgb(0, 0, 255));

    Commande1 = new QPushButton(QStringLiteral("Ok"), this);
    Command1 = new QPushButton(this);
    QFont normale(QStringLiteral("Arial")), grasse(QStringLiteral("Arial"));
    grasse.setBold(true);
    Command1->setFont(normale);
    Commande1->setFont(grasse);
    for (QPushButton *b : {Commande1, Command1}) {
        b->setAutoDefault(false);
        plateforme::colorer_bouton(b, clair);
    }
    setTabOrder(Commande1, Command1);

    // 2.-3. Size and controls by the factor; the box keeps its design fonts.
    m_echelle.ajouter(Label7, 120, 75, 1455, 255, 11.25);
    m_echelle.ajouter(Etiquette2, 3375, 120, 1575, 165, 6.75);
    m_echelle.ajouter(Label9, 480, 480, 4935, 255, 9.75);
    m_echelle.ajouter(Label10, 480, 700, 615, 255, 11.25);
    m_echelle.ajouter(Label2, 1080, 700, 1245, 255, 11.25);
    m_echelle.ajouter(Label3, 480, 960, 1665, 255, 9.75);
    m_echelle.ajouter(Command1, 2985, 3700, 1095, 495, 8.25);
    m_echelle.ajouter(Commande1, 4170, 3700, 810, 495, 8.25);
    m_echelle.ajouter(Label5, 180, 3840, 600, 225, 8.25);
    m_echelle.ajouter(Label1, 930, 3825, 2085, 240, 8.25);
    m_echelle.ajouter(Label6, 75, 4050, 660, 225, 8.25);
    m_echelle.ajouter(Label4, 930, 4050, 2460, 240, 8.25);
    m_echelle.appliquer(this, 5190, 4500, e.facteur_echelle, core::TraitementPolice::police_conception);
    setFixedSize(size());
    // Sized to its text, its right edge kept.
    const int droite = Etiquette2->geometry().right();
    Etiquette2->adjustSize();
    Etiquette2->move(droite - Etiquette2->width() + 1, Etiquette2->y());

    // 4.-6.
    Label3->setText(QStringLiteral("V.") + e.version_programme);
    Label2->setText(e.langue);
    Command1->setText(e.txt_police);
    // The bold short name is wider than its design box ("pyx32" takes some
    // 640 twips of the 615 at every factor) and the language's box starts
    // inside that box: a label grows to the right to hold its whole line,
    // and the language starts one blank after the name, so the two read as
    // two words, neither cut nor run into the other.
    for (QLabel *l : {Label7, Label9, Label10, Label2, Label3, Label5, Label1, Label6, Label4})
        if (l->sizeHint().width() > l->width())
            l->resize(l->sizeHint().width(), l->height());
    const int apres_nom =
        Label10->x() + Label10->contentsRect().left()
        + Label10->fontMetrics().horizontalAdvance(Label10->text() + QLatin1Char(' '));
    if (Label2->x() < apres_nom)
        Label2->move(apres_nom, Label2->y());
    // 7.-8.
    plateforme::curseur_attente(false);
    core::centrer_fenetre(this);
    // 9.
    core::lire_police();

    Commande1->setFocus();
    choisir_police = [this]() -> std::optional<QString> {
        bool ok = false;
        const QFont f = QFontDialog::getFont(&ok, this);
        if (!ok)
            return std::nullopt;
        return f.family();
    };
    connect(Command1, &QPushButton::clicked, this, &aproposb::Command1_Click);
    connect(Commande1, &QPushButton::clicked, this, &aproposb::Commande1_Click);
}

void aproposb::Command1_Click()
{
    // Only the face name counts; a cancel or an empty name gives "Arial".
    const std::optional<QString> nom = choisir_police ? choisir_police() : std::nullopt;
    core::etat().police_ecran = (nom && !nom->isEmpty()) ? *nom : QStringLiteral("Arial");
}

void aproposb::Commande1_Click()
{
    core::Etat &e = core::etat();
    if (!Command1->isHidden())
        e.facteur_echelle = core::calculer_facteur_echelle(plateforme::taille_ecran_twips());
    core::enregistrer_police();
    fermer();
}

void aproposb::montrer_depuis_menu(QWidget *parent)
{
    core::Etat &e = core::etat();
    const double garde = e.facteur_echelle;
    aproposb boite(parent);
    boite.Command1->hide();
    boite.exec();
    e.facteur_echelle = garde;
}
