#include "intro.h"
#include "feuille1.h"

#include "core/demarrage.h"
#include "core/dialogues.h"
#include "core/etat.h"
#include "core/installation.h"
#include "core/reglages.h"
#include "core/textes_interface.h"
#include "platform/curseur.h"
#include "platform/dossiers.h"
#include "platform/ecran.h"
#include "platform/instance.h"
#include "teacher_dialogs/aproposb.h"

#include <QAction>
#include <QTimer>

INTRO::INTRO(const QStringList &arguments) : m_arguments(arguments)
{
    montrer_apropos = [] {
        aproposb boite;
        boite.exec();
    };
}

INTRO::~INTRO()
{
    delete m_feuille;
}

INTRO::Issue INTRO::charger()
{
    core::Etat &e = core::etat();

    // 1.-4. Data folder, scale factor, interface font, version text.
    e.dossier_donnees = plateforme::dossier_donnees_commun();
    e.facteur_echelle = core::calculer_facteur_echelle(plateforme::taille_ecran_twips());
    e.police_ecran = QStringLiteral("Arial");
    e.version_programme = core::texte_version(4, 6, 3);

    // 5. One copy per user: another one running ends this one, silently.
    m_instance = std::make_unique<plateforme::InstanceUnique>(QStringLiteral("Pyx32fr"), dossier_verrou);
    if (!m_instance->prendre()) {
        m_instance.reset();
        return Issue::copie_deja_lancee;
    }

    // 6.-7.
    core::textes_interface(e);
    e.conseil_annule = 0;

    // 8.-10. No drives here; the program folder always ends with "/".
    e.lecteur_programme.clear();
    e.dossier_programme = core::dossier_programme_depuis(plateforme::dossier_executable());

    // 11.
    e.afficher_consigne = 0;
    e.consigne_affichee = 0;

    // The installation settings come before anything that falls back on them
    // (the teacher password's initial code).
    QString message;
    if (!core::lire_installation(&message)) {
        // A long text with a path: the plain box, which grows with it.
        core::boite_message(message);
        return Issue::installation_absente;
    }

    // Saves that a power cut or a stopped program interrupted left their
    // temporary files; the files they were replacing are whole.
    core::supprimer_sauvegardes_interrompues();

    // 12.-13.
    core::lire_mot_de_passe();
    if (montrer_apropos)
        montrer_apropos();

    // 14.-16.
    core::lire_preferences();
    core::lire_option_consigne();
    plateforme::curseur_attente(true);

    // 17. The main window, its load run to its end.
    m_feuille = new Feuille1(m_arguments);
    m_feuille->show();
    m_feuille->charger();

    // 18.-19. They come after the load, so they win over what it left.
    if (e.modification_libre == 0)
        m_feuille->modifier()->setEnabled(false);
    if (e.afficher_consigne == 1) {
        m_feuille->Timer1()->start();
        m_feuille->file()->setEnabled(false);
    } else {
        m_feuille->Timer1()->stop();
        m_feuille->menu_consigne()->setEnabled(false);
    }

    // 20.
    plateforme::curseur_attente(false);
    return Issue::demarre;
}
