#include "moyennes.h"
#include "erreurs_fichier.h"
#include "etat.h"
#include "fichier_groupe.h"

#include "platform/arrondi.h"
#include "platform/cp1252.h"
#include "platform/dossiers.h"
#include "platform/enregistrements.h"
#include "platform/fichiers_texte.h"

#include <cstring>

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
    QByteArray octets;
    // A group deleted elsewhere has no pupil left: its means are those of an
    // empty group, after the user was told it is gone.
    const bool lu = lire_octets_groupe_ou_signaler(groupe, octets);
    if (!lu && errno != ENOENT)
        return false;

    // Of each record only the figures are read; an empty record counts
    // nothing (its speed and run counts are 0).
    MoyennesGroupe m;
    int64_t comprehension = 0, vitesse = 0, efficacite = 0, n = 0;
    std::array<int64_t, 16> notes{};
    const qsizetype nombre = octets.size() / TAILLE_FICHE;
    for (qsizetype r = 0; r < nombre; ++r) {
        const int p = int(r * TAILLE_FICHE);
        const int64_t v = qMin<int32_t>(plateforme::lire_i32(octets, p + POS_VITESSE), 30000);
        if (v > 0) {
            comprehension += plateforme::lire_i32(octets, p + POS_COMPREHENSION);
            efficacite += plateforme::lire_i32(octets, p + POS_EFFICACITE);
            vitesse += v;
            ++n;
        }
        for (int k = 1; k <= 14; ++k) {
            notes[k] += qMax<int16_t>(plateforme::lire_i16(octets, p + pos_note(k)), 0);
            if (plateforme::lire_i16(octets, p + pos_freq(k)) != 0)
                ++m.effectifs[k];
        }
    }
    e.nombre_eleves = plateforme::borne16(nombre);
    if (nombre == 0) {
        moyennes_groupe() = m;
        return lu;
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

namespace {

// A number for people (a blank before it when it is 0 or more, else its
// minus sign) and a TAB after it.
void ajouter_nombre(char *&ecrit, int64_t n)
{
    char chiffres[24];
    int k = 0;
    uint64_t v = n < 0 ? 0 - uint64_t(n) : uint64_t(n);
    do {
        chiffres[k++] = char('0' + v % 10);
        v /= 10;
    } while (v);
    *ecrit++ = n < 0 ? '-' : ' ';
    while (k > 0)
        *ecrit++ = chiffres[--k];
    *ecrit++ = '\t';
}

// The line of one record, its 92 bytes at `fiche`: the 20 name bytes as
// stored (the zero bytes of an empty record too, in the same code page),
// then the figures. At most 20 + 31 x 13 + 2 bytes.
constexpr int taille_ligne_max = 20 + 1 + 31 * 13 + 2;

// Writes the line at `ecrit` and moves it past the line.
void ecrire_ligne_export(char *&ecrit, const QByteArray &groupe, int fiche)
{
    std::memcpy(ecrit, groupe.constData() + fiche, LARGEUR_NOM);
    ecrit += LARGEUR_NOM;
    *ecrit++ = '\t';
    ajouter_nombre(ecrit, plateforme::lire_i32(groupe, fiche + POS_VITESSE));
    ajouter_nombre(ecrit, plateforme::lire_i32(groupe, fiche + POS_COMPREHENSION));
    ajouter_nombre(ecrit, plateforme::lire_i32(groupe, fiche + POS_EFFICACITE));
    for (int k = 1; k <= 14; ++k) {
        ajouter_nombre(ecrit, plateforme::lire_i16(groupe, fiche + pos_note(k)));
        ajouter_nombre(ecrit, plateforme::lire_i16(groupe, fiche + pos_freq(k)));
    }
    *ecrit++ = '\r';
    *ecrit++ = '\n';
}

} // namespace

QString chemin_export()
{
    const Etat &e = etat();
    return plateforme::chemin_sans_casse(e.dossier_programme, base_groupe(e.groupe_courant) + QStringLiteral(".xls"));
}

bool exporter_resultats_groupe(const QString &groupe)
{
    Etat &e = etat();
    QByteArray groupe_octets;
    if (!lire_octets_groupe_ou_signaler(groupe, groupe_octets))
        return false;
    // The lines are written straight into the file's bytes, record by
    // record, in room made once for the longest lines.
    const qsizetype nombre = groupe_octets.size() / TAILLE_FICHE;
    const QByteArray entete = entete_export();
    QByteArray octets(entete.size() + nombre * taille_ligne_max, Qt::Uninitialized);
    char *ecrit = octets.data();
    std::memcpy(ecrit, entete.constData(), size_t(entete.size()));
    ecrit += entete.size();
    for (qsizetype r = 0; r < nombre; ++r)
        ecrire_ligne_export(ecrit, groupe_octets, int(r * TAILLE_FICHE));
    octets.truncate(ecrit - octets.constData());
    int erreur = 0;
    if (!plateforme::remplacer_fichier(chemin_export(), octets, &erreur)) {
        signaler_echec_fichier(QStringLiteral("Impossible d'écrire le fichier d'export"),
                               base_groupe(e.groupe_courant) + QStringLiteral(".xls"), erreur);
        return false;
    }
    e.nombre_eleves = plateforme::borne16(nombre);
    return true;
}

} // namespace core
