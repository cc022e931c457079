#include "moyennes.h"
#include "erreurs_fichier.h"
#include "etat.h"
#include "fichier_groupe.h"

#include "platform/arrondi.h"
#include "platform/cp1252.h"
#include "platform/dossiers.h"
#include "platform/fichiers_texte.h"

#include <cerrno>

namespace core {

MoyennesGroupe &moyennes_groupe()
{
    static MoyennesGroupe m;
    return m;
}

EtiquettesGroupe &etiquettes_groupe()
{
    static EtiquettesGroupe l;
    return l;
}

namespace {
int32_t moyenne(int64_t somme, int64_t n)
{
    return plateforme::borne32(plateforme::arrondi_entier(double(somme) / double(n)));
}
} // namespace

bool calculer_moyennes_groupe(const QString &groupe)
{
    Etat &e = etat();
    QList<FicheEleve> fiches;
    if (!lire_fiches_ou_signaler(groupe, fiches))
        return false;

    MoyennesGroupe m;
    int64_t comprehension = 0, vitesse = 0, efficacite = 0, n = 0;
    std::array<int64_t, 16> notes{};
    for (const FicheEleve &f : fiches) {
        const int64_t v = qMin<int32_t>(f.vitesse, 30000);
        if (v > 0) {
            comprehension += f.comprehension;
            efficacite += f.efficacite;
            vitesse += v;
            ++n;
        }
        for (int k = 1; k <= 14; ++k) {
            notes[k] += qMax<int16_t>(f.notes[k], 0);
            if (f.freq[k] != 0)
                ++m.effectifs[k];
        }
    }
    e.nombre_eleves = plateforme::borne16(fiches.size());
    if (fiches.isEmpty()) {
        moyennes_groupe() = m;
        return true;
    }
    if (n == 0)
        n = 1;
    m.comprehension = moyenne(comprehension, n);
    m.vitesse = moyenne(vitesse, n);
    m.efficacite = moyenne(efficacite, n);
    for (int k = 1; k <= 14; ++k) {
        if (m.effectifs[k] == 0)
            m.effectifs[k] = 1;
        m.notes[k] = moyenne(notes[k], m.effectifs[k]);
    }
    moyennes_groupe() = m;
    EtiquettesGroupe &l = etiquettes_groupe();
    l.eff_gr = QString::number(m.efficacite);
    l.vitesse_gr = QString::number(m.vitesse);
    l.compreh_gr = QString::number(m.comprehension);
    return true;
}

QByteArray entete_export()
{
    const Etat &e = etat();
    const QStringList rubriques = {e.txt_closure, e.txt_reconstitution, e.txt_mots_outils, e.txt_mots_eclairs,
                                   e.txt_phrase_melangee, e.txt_phrase_incomplete, e.txt_phrase_sans_espaces,
                                   e.txt_lecture_rapide, e.txt_mots_identiques, e.txt_l_intrus,
                                   e.txt_ordre_alphabetique, e.txt_memory, e.txt_texte_melange,
                                   e.txt_texte_a_corriger};
    QString ligne = e.txt_nom + u'\t' + e.txt_vitesse + u'\t' + e.txt_comprehension + u'\t' + e.txt_efficacite + u'\t';
    for (const QString &r : rubriques)
        ligne += r + QStringLiteral("\tfr\t");
    return plateforme::vers_cp1252(ligne) + "\r\n";
}

QByteArray ligne_export(const FicheEleve &f)
{
    auto nombre = [](qint64 v) { return plateforme::nombre_pour_gens(v) + u'\t'; };
    QString ligne = f.nom.left(LARGEUR_NOM).leftJustified(LARGEUR_NOM, u' ') + u'\t';
    ligne += nombre(f.vitesse) + nombre(f.comprehension) + nombre(f.efficacite);
    for (int k = 1; k <= 14; ++k)
        ligne += nombre(f.notes[k]) + nombre(f.freq[k]);
    return plateforme::vers_cp1252(ligne) + "\r\n";
}

QString chemin_export()
{
    const Etat &e = etat();
    return plateforme::chemin_sans_casse(e.dossier_programme, base_groupe(e.groupe_courant) + QStringLiteral(".xls"));
}

bool exporter_resultats_groupe(const QString &groupe)
{
    Etat &e = etat();
    QList<FicheEleve> fiches;
    if (!lire_fiches_ou_signaler(groupe, fiches))
        return false;
    QByteArray octets = entete_export();
    for (const FicheEleve &f : fiches)
        octets += ligne_export(f);
    if (!plateforme::remplacer_fichier(chemin_export(), octets)) {
        signaler_erreur_fichier(QStringLiteral("Impossible d'écrire le fichier d'export"),
                                base_groupe(e.groupe_courant) + QStringLiteral(".xls"), numero_erreur_fichier(errno));
        return false;
    }
    e.nombre_eleves = plateforme::borne16(fiches.size());
    return true;
}

} // namespace core
