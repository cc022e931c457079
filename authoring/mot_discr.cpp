/*
 * Builds the identical-word window over its SeriesDiscrim: six boxes, a series counter and eight
 * buttons placed through an Echelle, then reads discrim.lim from the utility folder. Typing
 * reaches the model box by box, each button runs its model command through executer, and
 * rafraichir copies the model's six words and series number back.
 */
#include "mot_discr.h"

#include "utilitaire.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace auteur {

MotDiscr::MotDiscr()
{
    setWindowTitle(QStringLiteral("Mots identiques"));
    fond_jaune();

    Echelle e;
    e.etiquette(this, QStringLiteral("Série:"), 105, 105, 645, 330, Qt::black);
    m_compteur = e.etiquette(this, QStringLiteral("1"), 840, 105, 540, 330, Qt::black);
    e.etiquette(this, QStringLiteral("fichier externe:"), 2205, 105, 1380, 330, Qt::black,
                Qt::AlignRight | Qt::AlignVCenter);
    e.etiquette(this, QStringLiteral("discrim.lim"), 3780, 105, 2640, 330, Qt::black);
    for (int i = 0; i < 6; ++i) {
        auto *b = new QLineEdit(this);
        b->setObjectName(QStringLiteral("Text1_%1").arg(i));
        e.ajouter(b, 315, 525 + 525 * i, 2220, 435);
        // textEdited fires for the user's typing only, not for setText, so rafraichir filling the
        // boxes never reaches saisir and never marks the series as modified.
        connect(b, &QLineEdit::textEdited, this, [this, i](const QString &t) { m_modele.saisir(i, t); });
        m_boites[i] = b;
    }
    struct Def {
        Bouton b;
        const char16_t *texte;
        double l, t, w, h;
    };
    const Def defs[] = {
        {premier, u"I<", 315, 3780, 330, 435},         {precedent, u"<", 735, 3780, 435, 435},
        {suivant, u">", 1575, 3780, 435, 435},         {dernier, u">I", 2100, 3780, 330, 435},
        {ajouter, u"Ajouter", 315, 4515, 2115, 435},   {supprimer, u"Supprimer", 315, 5145, 2115, 435},
        {enregistrer, u"Enregistrer", 2835, 5145, 2325, 435}, {fin, u"Fin", 6360, 5145, 1950, 435},
    };
    for (const Def &d : defs) {
        auto *b = new QPushButton(QString::fromUtf16(d.texte), this);
        e.ajouter(b, d.l, d.t, d.w, d.h);
        m_boutons[d.b] = b;
    }
    // "Fin" in the system's window colour.
    m_boutons[fin]->setAutoFillBackground(true);
    // Comes after the last e.ajouter, so every control built above is included when e applies
    // facteur_utilitaire().
    e.appliquer(facteur_utilitaire());

    using M = SeriesDiscrim::Mouvement;
    const std::pair<Bouton, std::function<void()>> actions[] = {
        {premier, [this] { m_modele.naviguer(M::premier); }},
        {precedent, [this] { m_modele.naviguer(M::precedent); }},
        {suivant, [this] { m_modele.naviguer(M::suivant); }},
        {dernier, [this] { m_modele.naviguer(M::dernier); }},
        {ajouter, [this] { m_modele.cmd_ajouter(); }},
        {supprimer, [this] { m_modele.cmd_supprimer(); }},
        {enregistrer, [this] { m_modele.cmd_enregistrer(); }},
        {fin, [this] {
             // cmd_fin is true for an unmodified series, a declined save offer or a completed
             // save; otherwise the window stays open.
             if (m_modele.cmd_fin())
                 emit fermer_demande();
         }},
    };
    for (const auto &[b, f] : actions) {
        // The pair lives in a local array that is gone once the constructor returns, so the
        // command is copied into the slot's lambda rather than referenced.
        const std::function<void()> commande = f;
        connect(m_boutons[b], &QPushButton::clicked, this, [this, commande] { executer(commande); });
    }
    auto *aide = new QAction(QStringLiteral("aide"), this);
    connect(aide, &QAction::triggered, this, [this] { m_modele.cmd_aide(); });
    m_menu << aide;

    m_modele.charger(dossier_utilitaire());
    rafraichir();
}

void MotDiscr::rafraichir()
{
    // Only boxes that differ are set, since setText moves the cursor to the end and would disturb
    // a box being typed in.
    for (int i = 0; i < 6; ++i)
        if (m_boites[i]->text() != m_modele.boite(i))
            m_boites[i]->setText(m_modele.boite(i));
    m_compteur->setText(QString::number(m_modele.serie_courante()));
}

} // namespace auteur
