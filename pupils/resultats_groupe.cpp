#include "resultats_groupe.h"
#include "changer_eleve.h"
#include "impression.h"

#include "core/fichier_groupe.h"
#include "liste_triee.h"
#include "platform/enregistrements.h"
#include "platform/fichiers_texte.h"
#include "platform/imprimante.h"

#include <QLabel>
#include <QPushButton>

namespace eleves_groupes {

namespace {

// One line of the list, written in place: the lines of a long group are
// made without a string each.
class Ligne
{
public:
    // NOM: the 20-character name.
    Ligne(QStringView nom, qint64 vitesse, qint64 comprehension, qint64 efficacite)
    {
        for (QChar c : nom.left(core::LARGEUR_NOM))
            m_texte[m_taille++] = c.unicode();
        ajouter_nombre(vitesse, 8);
        ajouter_nombre(comprehension, 8);
        ajouter_nombre(efficacite);
    }
    QStringView vue() const { return QStringView(m_texte, m_taille); }

private:
    // A number as people read it (a blank before it when it is 0 or more,
    // else its minus sign), then blanks up to `largeur` characters.
    void ajouter_nombre(qint64 n, int largeur = 0)
    {
        char16_t chiffres[24];
        int k = 0;
        quint64 v = n < 0 ? 0 - quint64(n) : quint64(n);
        do {
            chiffres[k++] = char16_t(u'0' + v % 10);
            v /= 10;
        } while (v);
        chiffres[k++] = n < 0 ? u'-' : u' ';
        const int debut = m_taille;
        for (int i = k - 1; i >= 0; --i)
            m_texte[m_taille++] = chiffres[i];
        while (m_taille - debut < largeur)
            m_texte[m_taille++] = u' ';
    }

    // The name and three numbers of 21 characters at most (a sign and 20 digits).
    char16_t m_texte[core::LARGEUR_NOM + 3 * 21];
    int m_taille = 0;
};

} // namespace

QString ligne_resultats(const core::FicheEleve &f)
{
    return Ligne(core::nom_stocke(f.nom), f.vitesse, f.comprehension, f.efficacite).vue().toString();
}

bool lignes_resultats_groupe(const QString &groupe, core::ListeTextes &lignes)
{
    lignes.clear();
    QByteArray octets;
    if (!core::lire_octets_groupe_ou_signaler(groupe, octets))
        return false;
    // Free slots hold no pupil, as in every other list of pupils. Of each
    // record only the name and the three figures shown are read.
    const qsizetype fiches = octets.size() / core::TAILLE_FICHE;
    lignes.reserve(fiches, fiches * (core::LARGEUR_NOM + 8 + 8 + 4));
    char16_t nom[core::LARGEUR_NOM];
    for (int p = 0; p + core::TAILLE_FICHE <= octets.size(); p += core::TAILLE_FICHE)
        if (octets.at(p) != 0) {
            core::nom_fiche(octets.constData() + p, nom);
            const Ligne ligne(QStringView(nom, core::LARGEUR_NOM), plateforme::lire_i32(octets, p + core::POS_VITESSE),
                              plateforme::lire_i32(octets, p + core::POS_COMPREHENSION),
                              plateforme::lire_i32(octets, p + core::POS_EFFICACITE));
            lignes.ajouter(ligne.vue());
        }
    return true;
}

bool imprimer_resultats_groupe(const QStringList &lignes, const QString &groupe)
{
    const core::Etat &e = core::etat();
    plateforme::Imprimante *imprimante = commencer_impression(12);
    if (!imprimante)
        return false;
    plateforme::Imprimante &imp = *imprimante;
    double x = 5;
    const double y = 5;
    const QString regle = regle_page(imp);

    // Title and heading, on the first page only, each on a row of its own:
    // run on by line ends, 12-point lines are taller than a row and the last
    // rule would cross the first pupil at row 5.
    imp.position(5, 1);
    imp.imprimer(e.txt_liste_des_resultats_des_eleves + groupe);
    imp.position(0, 2);
    imp.imprimer(regle);
    imp.position(5, 3);
    imp.imprimer(e.txt_nom + QString(11, u' ') + e.txt_mots_heure + u'_' + e.txt_comprehension + u'_'
                 + e.txt_efficacite);
    imp.position(0, 4);
    imp.imprimer(regle);

    const qsizetype premiere = lignes.isEmpty() ? 0 : lignes.first().size();
    const qsizetype deuxieme = lignes.size() > 1 ? lignes.at(1).size() : 0;
    imp.position(x, y);
    for (const QString &ligne : lignes) {
        imp.definir_x(x);
        imp.imprimer(ligne);
        if (imp.y() > imp.hauteur_imprimable() - 5) {
            x = x + deuxieme + 25;
            if (premiere + x > imp.largeur_imprimable()) {
                imp.nouvelle_page();
                x = 5;
            }
            imp.position(x, y);
        }
    }
    return finir_impression();
}

void afficher_resultats_groupe() { afficher_fenetre<resultats_groupe>(); }

} // namespace eleves_groupes

using namespace eleves_groupes;

resultats_groupe::resultats_groupe(QWidget *parent) : plateforme::PetitDialogue(plateforme::PetitDialogue::Cadre::titre, parent)
{
    core::Etat &e = core::etat();

    liste_eleves = new ListeTriee(this);
    Label1 = new QLabel(this);
    Label2 = new QLabel(this);
    Label3 = new QLabel(this);
    Label4 = new QLabel(this);
    Command2 = new QPushButton(this);
    Command1 = new QPushButton(QStringLiteral("Ok"), this);
    const QFont arial(QStringLiteral("Arial"));
    for (QWidget *w : std::initializer_list<QWidget *>{Label1, Label2, Label3, Label4, Command2, Command1})
        w->setFont(arial);
    liste_eleves->setFont(QFont(QStringLiteral("Courier New")));

    // 1. Scaled, design fonts, bold cleared, centred; 2. the list at 11 points.
    core::MiseEnEchelle m;
    m.ajouter(liste_eleves, 100, 375, 5430, 2985, 11);
    m.ajouter(Label1, 120, 75, 1000, 255);
    m.ajouter(Label2, 2310, 45, 975, 255);
    m.ajouter(Label3, 3375, 45, 1200, 255);
    m.ajouter(Label4, 4665, 45, 1000, 255);
    m.ajouter(Command2, 100, 3510, 1125, 435, 9.75);
    m.ajouter(Command1, 4650, 3525, 890, 435, 9.75);
    mettre_a_l_echelle(this, m, 5700, 4170, liste_eleves);

    // 3. Captions.
    Label1->setText(e.txt_nom);
    Label2->setText(e.txt_mots_heure);
    // Centred across its column, on the line of the two headings beside it,
    // which stand in the middle of their labels' height.
    Label2->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    Label3->setText(e.txt_comprehension);
    Label4->setText(e.txt_efficacite);
    Command2->setText(e.txt_imprimer);
    for (QLabel *l : {Label1, Label2, Label3, Label4}) {
        QPalette p = l->palette();
        p.setColor(QPalette::WindowText, Qt::blue);
        l->setPalette(p);
    }
    // 4.-6. The group file, read afresh.
    core::ListeTextes lignes;
    lignes_resultats_groupe(e.groupe_courant, lignes);
    e.nombre_eleves = static_cast<int16_t>(qMin<qsizetype>(lignes.size(), 32767));
    liste_eleves->remplir(std::move(lignes));

    // 7. Colours and caption.
    peindre_fenetre(this, {Command1, Command2}, Command1);
    liste_sur_blanc(liste_eleves);
    setWindowTitle(e.txt_resultats_du_groupe);

    connect(Command1, &QPushButton::clicked, this, &resultats_groupe::fermer);
    connect(Command2, &QPushButton::clicked, this, &resultats_groupe::imprimer);
}

void resultats_groupe::imprimer()
{
    imprimer_resultats_groupe(liste_eleves->lignes(), core::etat().groupe_courant);
}

void resultats_groupe::fermer()
{
    autoriser_fermeture();
    accept();
}
