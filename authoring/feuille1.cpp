/*
 * The quiz series window lays text fields and buttons on one scale, forwards each field edit and
 * button click to its SerieQcm model, and redraws from the model in rafraichir. Each button's
 * visibility and enablement come from the model, so pairs placed on the same spot (Nouvelle and
 * Enregistrer, Effacer and Supprimer) take turns. Typing in a field while Fin is active, or
 * pressing in an enabled field, puts the model into editing. The series name last used outlives
 * the window in a function-static string.
 */
#include "feuille1.h"

#include "utilitaire.h"

#include <QAction>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace auteur {

namespace {
// The series file last named stays proposed from one opening of the window
// to the next.
QString &nom_serie_memorise()
{
    // Empty at the first opening; kept for the life of the process.
    static QString n;
    return n;
}
} // namespace

Feuille1::Feuille1()
{
    fond_jaune();

    Echelle e;
    // Labels default to 8.25 points and bold, top-left aligned.
    auto etiquette = [&](const QString &texte, double l, double t, double w, double h, double points = 8.25,
                         bool gras = true) {
        return e.etiquette(this, texte, l, t, w, h, Qt::black, Qt::AlignLeft | Qt::AlignTop, points, gras);
    };
    etiquette(QStringLiteral("question n°"), 240, 120, 972, 372, 9, false);
    m_etiq_q = etiquette(QString(), 1320, 120, 492, 372);
    etiquette(QStringLiteral("la série en compte:"), 3120, 120, 2535, 375);
    m_etiq_nq = etiquette(QString(), 5760, 120, 492, 372);
    etiquette(QStringLiteral("réponse exacte"), 240, 1680, 1932, 252);
    etiquette(QStringLiteral("réponses fausses"), 240, 2520, 2412, 252);

    // Row tops and text colours of the question (black), the correct answer (green) and the three
    // wrong answers (red).
    const double hauts[5] = {720, 2040, 2880, 3360, 3840};
    const QColor couleurs[5] = {Qt::black, QColor(0, 128, 0), Qt::red, Qt::red, Qt::red};
    for (int i = 0; i < 5; ++i) {
        auto *t = new QLineEdit(this);
        t->setObjectName(QStringLiteral("Texte%1").arg(i + 1));
        QPalette p = t->palette();
        p.setColor(QPalette::Text, couleurs[i]);
        t->setPalette(p);
        e.ajouter(t, 240, hauts[i], i == 0 ? 6012 : 6024, i == 0 ? 396 : 372, 9, i == 0);
        // The filter catches mouse presses in the field for eventFilter.
        t->installEventFilter(this);
        // textEdited, unlike textChanged, does not fire for setText, so rafraichir's updates do
        // not feed back into the model; i ties the field to the model's field.
        connect(t, &QLineEdit::textEdited, this, [this, i](const QString &texte) {
            m_modele.saisir(i, texte);
            // Typing in a field is editing, as a click in it is.
            if (m_modele.bouton(SerieQcm::fin).actif) {
                m_modele.entrer_saisie();
                rafraichir();
            }
        });
        m_textes[i] = t;
    }

    struct Def {
        SerieQcm::Bouton b;
        const char16_t *texte;
        double l, t, w, h;
    };
    // Nouvelle and Effacer first, so that validate and cancel lie over them.
    const Def defs[] = {
        {SerieQcm::premier, u"I<", 240, 4440, 495, 495},
        {SerieQcm::precedent, u"<", 960, 4440, 495, 495},
        {SerieQcm::suivant, u">", 1680, 4440, 495, 495},
        {SerieQcm::dernier, u">I", 2400, 4440, 495, 495},
        {SerieQcm::nouvelle, u"Nouvelle", 3240, 4440, 1455, 495},
        {SerieQcm::valider, u"Enregistrer", 3240, 4440, 1455, 495},
        {SerieQcm::effacer, u"Effacer", 4800, 4440, 1455, 495},
        {SerieQcm::annuler, u"Supprimer", 4800, 4440, 1455, 495},
        {SerieQcm::ouvrir, u"Ouvrir une série", 6690, 210, 1815, 495},
        {SerieQcm::creer, u"Créer une série", 6690, 930, 1815, 495},
        {SerieQcm::sauver, u"Sauver la série", 6690, 1650, 1815, 495},
        {SerieQcm::imprimer, u"Imprimer la série", 6690, 2490, 1815, 495},
        {SerieQcm::fin, u"Fin", 6810, 5490, 1695, 495},
    };
    // A button made later lies over an earlier one on the same spot; the model's visibility flags
    // decide which is seen.
    for (const Def &d : defs) {
        auto *b = new QPushButton(QString::fromUtf16(d.texte), this);
        e.ajouter(b, d.l, d.t, d.w, d.h);
        m_boutons[d.b] = b;
    }
    e.appliquer(facteur_utilitaire());

    // Each click goes through executer, so the controls are refreshed after the command.
    auto lier = [this](SerieQcm::Bouton b, std::function<void()> f) {
        connect(m_boutons[b], &QPushButton::clicked, this, [this, f] { executer(f); });
    };
    using M = SerieQcm::Mouvement;
    lier(SerieQcm::premier, [this] { m_modele.naviguer(M::premier); });
    lier(SerieQcm::precedent, [this] { m_modele.naviguer(M::precedent); });
    lier(SerieQcm::suivant, [this] { m_modele.naviguer(M::suivant); });
    lier(SerieQcm::dernier, [this] { m_modele.naviguer(M::dernier); });
    lier(SerieQcm::valider, [this] { m_modele.cmd_valider(); });
    lier(SerieQcm::annuler, [this] { m_modele.cmd_annuler(); });
    lier(SerieQcm::nouvelle, [this] { m_modele.cmd_nouvelle(); });
    lier(SerieQcm::effacer, [this] { m_modele.cmd_effacer(); });
    lier(SerieQcm::ouvrir, [this] { m_modele.cmd_ouvrir(); });
    // The focus moves to the question field after the command and before the refresh that executer
    // runs.
    lier(SerieQcm::creer, [this] {
        m_modele.cmd_creer();
        m_textes[0]->setFocus();
    });
    lier(SerieQcm::sauver, [this] { m_modele.cmd_sauver(); });
    lier(SerieQcm::imprimer, [this] { m_modele.cmd_imprimer(); });
    lier(SerieQcm::fin, [this] {
        if (m_modele.cmd_fin())
            emit fermer_demande();
    });

    auto *aide = new QAction(QStringLiteral("aide"), this);
    connect(aide, &QAction::triggered, this, [this] { m_modele.cmd_aide(); });
    m_menu << aide;

    // The remembered name is given to the model before it loads.
    m_modele.definir_nom_serie(nom_serie_memorise());
    m_modele.charger();
    rafraichir();
}

bool Feuille1::accepter_fermeture() { return m_modele.cmd_fin(); }

bool Feuille1::eventFilter(QObject *o, QEvent *e)
{
    // Only enabled fields enter editing; the event is not eaten, so the field still takes the
    // press.
    if (e->type() == QEvent::MouseButtonPress) {
        for (QLineEdit *t : m_textes)
            if (o == t && t->isEnabled()) {
                m_modele.entrer_saisie();
                rafraichir();
            }
    }
    return FenetreEnfant::eventFilter(o, e);
}

void Feuille1::rafraichir()
{
    // Each refresh stores the current name, so the next opening of the window proposes it.
    nom_serie_memorise() = m_modele.nom_serie();
    setWindowTitle(m_modele.titre());
    for (int i = 0; i < 5; ++i) {
        // Set only when different, so the caret of the field being typed in does not move.
        if (m_textes[i]->text() != m_modele.champ(i))
            m_textes[i]->setText(m_modele.champ(i));
        m_textes[i]->setEnabled(m_modele.champs_actifs());
    }
    m_etiq_q->setText(QString::number(m_modele.question_courante()));
    m_etiq_nq->setText(QString::number(m_modele.nombre_questions()));
    for (int b = 0; b < SerieQcm::nombre_boutons; ++b) {
        const SerieQcm::EtatBouton etat = m_modele.bouton(SerieQcm::Bouton(b));
        m_boutons[b]->setVisible(etat.visible);
        m_boutons[b]->setEnabled(etat.actif);
    }
}

} // namespace auteur
