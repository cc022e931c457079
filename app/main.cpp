// Pyx32fr: the reading-practice program.
#include "core/demarrage.h"
#include "core/etat.h"
#include "core/textes_interface.h"
#include "platform/dossiers.h"
#include "platform/ecran.h"
#include "platform/instance.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    core::Etat &e = core::etat();
    e.dossier_donnees = plateforme::dossier_donnees_commun();
    e.facteur_echelle = core::calculer_facteur_echelle(plateforme::taille_ecran_twips());
    e.police_ecran = QStringLiteral("Arial");
    e.version_programme = core::texte_version(4, 6, 3);
    plateforme::InstanceUnique instance(QStringLiteral("Pyx32fr"));
    if (!instance.prendre())
        return 0; // another copy runs for this user: end silently
    core::textes_interface(e);
    e.dossier_programme = core::dossier_programme_depuis(plateforme::dossier_executable());
    QMainWindow fenetre;
    fenetre.setWindowTitle(QStringLiteral("Pyx32fr"));
    fenetre.show();
    return app.exec();
}
