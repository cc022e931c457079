#include "serie_qcm.h"

#include "utilitaire.h"

#include "platform/aide.h"
#include "platform/cp1252.h"
#include "platform/curseur.h"
#include "platform/dossiers.h"
#include "platform/feuille_questions.h"
#include "platform/fichiers_texte.h"
#include "platform/imprimante.h"
#include "platform/arrondi.h"

#include <QFileInfo>

namespace auteur {

QByteArray octets_serie_qcm(const QVector<Question> &questions)
{
    QStringList lignes;
    for (const Question &q : questions)
        for (QString champ : q) {
            // A field is one line of the file: whatever ends a line in it,
            // a line or paragraph separator pasted from another program
            // included (which the file's code page cannot write), is a blank.
            for (QChar &c : champ)
                if (c == u'\r' || c == u'\n' || c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
                    c = u' ';
            lignes << champ;
        }
    return plateforme::lignes_crlf(lignes);
}

QVector<Question> serie_depuis_octets(const QByteArray &octets)
{
    const QString texte = plateforme::depuis_cp1252(octets);
    int pos = 0;
    // One whole line, up to CR, CR LF or LF; false at the end of the file.
    auto lire_ligne = [&](QString &ligne) {
        if (pos >= texte.size())
            return false;
        int i = pos;
        while (i < texte.size() && texte.at(i) != u'\r' && texte.at(i) != u'\n')
            ++i;
        ligne = texte.mid(pos, i - pos);
        if (i < texte.size() && texte.at(i) == u'\r')
            ++i;
        if (i < texte.size() && texte.at(i) == u'\n')
            ++i;
        pos = i;
        return true;
    };
    QVector<Question> questions;
    while (questions.size() < SerieQcm::maximum && pos < texte.size()) {
        Question q;
        bool complete = true;
        for (QString &champ : q)
            if (!lire_ligne(champ)) {
                complete = false;
                break;
            }
        questions << q;
        if (!complete) {
            if (questions.size() > 2)
                questions.removeLast();
            break;
        }
    }
    return questions;
}

bool lire_serie_qcm(const QString &chemin, QVector<Question> &questions)
{
    QByteArray octets;
    if (!QFileInfo(chemin).isFile() || !plateforme::lire_fichier(chemin, octets))
        return false;
    questions = serie_depuis_octets(octets);
    return true;
}

SerieQcm::SerieQcm() : m_table(52) {}

void SerieQcm::regler(std::initializer_list<Bouton> bs, bool visible, bool actif)
{
    for (Bouton b : bs)
        m_boutons[b] = {visible, actif};
}

void SerieQcm::charger()
{
    vider_table();
    m_nombre = 0;
    m_nouvelle = false;
    m_champs_actifs = false;
    for (EtatBouton &b : m_boutons)
        b = {true, true};
}

void SerieQcm::saisir(int i, const QString &texte) { m_champs[i] = texte; }

void SerieQcm::entrer_saisie() { mode_saisie(); }

bool SerieQcm::verifier_fiche()
{
    for (const QString &c : m_champs)
        if (c.isEmpty()) {
            message(QStringLiteral("cette fiche n'est pas correcte!"));
            return false;
        }
    return true;
}

void SerieQcm::ranger()
{
    if (m_courante < 1 || m_courante > maximum)
        return;
    for (int c = 0; c < 5; ++c)
        m_table[m_courante][c] = m_champs[c];
}

void SerieQcm::montrer_fiche()
{
    const int r = (m_courante >= 0 && m_courante < m_table.size()) ? m_courante : 0;
    for (int c = 0; c < 5; ++c)
        m_champs[c] = r > 0 ? m_table[r][c] : QString();
}

void SerieQcm::vider_champs()
{
    for (QString &c : m_champs)
        c.clear();
}

void SerieQcm::vider_table()
{
    for (int r = 1; r <= maximum; ++r)
        m_table[r] = Question();
}

void SerieQcm::activer_edition()
{
    m_champs_actifs = true;
    for (Bouton b : {suivant, precedent, nouvelle, sauver, effacer, premier, dernier, imprimer})
        m_boutons[b].actif = true;
    m_boutons[effacer].visible = true;
}

void SerieQcm::mode_saisie()
{
    regler({valider, annuler}, true, true);
    for (Bouton b : {premier, precedent, suivant, dernier, creer, ouvrir, sauver, imprimer, fin})
        m_boutons[b].actif = false;
    m_boutons[nouvelle].visible = false;
    m_boutons[effacer].visible = false;
}

void SerieQcm::mode_consultation()
{
    regler({premier, precedent, suivant, dernier, nouvelle, effacer, ouvrir, creer, sauver, imprimer, fin}, true,
           true);
    regler({valider, annuler}, false, false);
    m_boutons[valider].actif = true;
}

void SerieQcm::naviguer(Mouvement m)
{
    if (!verifier_fiche())
        return;
    ranger();
    switch (m) {
    case Mouvement::suivant:
        if (++m_courante > m_nombre)
            m_courante = 1;
        break;
    case Mouvement::precedent:
        if (--m_courante <= 0)
            m_courante = m_nombre;
        break;
    case Mouvement::premier:
        m_courante = 1;
        break;
    case Mouvement::dernier:
        m_courante = m_nombre;
        break;
    }
    montrer_fiche();
}

void SerieQcm::cmd_valider()
{
    if (!verifier_fiche())
        return;
    ranger();
    // A validated question is part of the series: a later cancel must not
    // take it away again.
    m_nouvelle = false;
    mode_consultation();
}

void SerieQcm::cmd_annuler()
{
    mode_consultation();
    if (m_nouvelle) {
        m_nouvelle = false;
        if (m_nombre > 0)
            --m_nombre;
        m_courante = m_nombre;
        montrer_fiche();
    }
}

void SerieQcm::cmd_nouvelle()
{
    m_nouvelle = true;
    if (++m_nombre > maximum) {
        message(QStringLiteral("Maxi 50 questions!"));
        m_nombre = maximum;
        m_nouvelle = false;
        return;
    }
    for (Bouton b : {suivant, precedent, nouvelle, effacer, premier, dernier, imprimer, fin, creer, ouvrir, sauver})
        m_boutons[b].actif = false;
    regler({valider, annuler}, true, true);
    m_boutons[nouvelle].visible = false;
    m_courante = m_nombre;
    vider_champs();
    montrer_fiche();
    mode_saisie();
}

void SerieQcm::cmd_effacer()
{
    if (m_nombre <= 0)
        return;
    if (!question(QStringLiteral("voulez-vous vraiment effacer cette question?"), Icone::exclamation))
        return;
    if (m_courante == m_nombre) {
        m_table[m_courante] = Question();
        m_courante = qMax(1, m_courante - 1);
    } else {
        for (int i = qMax(1, m_courante); i <= m_nombre; ++i)
            m_table[i] = m_table[i + 1];
    }
    m_nombre = qMax(1, m_nombre - 1);
    montrer_fiche();
}

bool SerieQcm::proposer_sauvegarde()
{
    return proposer_enregistrement(QStringLiteral("voulez-vous enregistrer la série actuelle?"),
                                   [this] { return cmd_sauver(); });
}

void SerieQcm::cmd_creer()
{
    if (m_nombre >= minimum_sauve && !proposer_sauvegarde())
        return;
    vider_table();
    m_nombre = 1;
    m_courante = 1;
    m_nouvelle = false;
    activer_edition();
    mode_saisie();
    m_boutons[nouvelle].actif = false;
    regler({valider, annuler}, true, true);
    vider_champs();
}

void SerieQcm::cmd_ouvrir()
{
    if (m_nombre >= minimum_sauve && !proposer_sauvegarde())
        return;
    const QString chemin = interactions().ouvrir(QStringLiteral("text files (*.qcm)"), m_nom_serie);
    if (chemin.isEmpty())
        return;
    QVector<Question> lues;
    // The series in memory stays until a file was read whole.
    if (!lire_serie_qcm(chemin, lues)) {
        message(QStringLiteral("Le fichier ") + chemin + QStringLiteral(" n'existe pas!"));
        return;
    }
    vider_table();
    for (int i = 0; i < lues.size(); ++i)
        m_table[i + 1] = lues.at(i);
    m_nom_serie = chemin;
    m_nombre = lues.size();
    m_courante = 1;
    m_nouvelle = false;
    m_titre = chemin;
    montrer_fiche();
    activer_edition();
}

bool SerieQcm::ecrire_serie()
{
    QVector<Question> questions;
    for (int i = 1; i <= m_nombre; ++i)
        questions << m_table.at(i);
    return ecrire_ou_signaler(m_nom_serie, octets_serie_qcm(questions));
}

bool SerieQcm::cmd_sauver()
{
    if (m_nombre < minimum_sauve) {
        message(QStringLiteral("il faut au moins 5 questions!"));
        return false;
    }
    const QString choisi = interactions().enregistrer(QStringLiteral("text files (*.qcm)"), m_nom_serie);
    if (choisi.isEmpty())
        return false;
    QString nom = choisi;
    if (nom.right(4).toUpper() != QLatin1String(".QCM"))
        nom += QStringLiteral(".qcm");
    if (!accepter_remplacement(choisi, nom))
        return false;
    m_nom_serie = nom;
    return ecrire_serie();
}

void SerieQcm::cmd_imprimer()
{
    plateforme::curseur_attente(true);
    plateforme::Imprimante &p = plateforme::imprimante();
    p.definir_police(QStringLiteral("Arial"));
    p.definir_taille(12);
    p.definir_gras(false);
    p.position(1, 1);
    // The series' file is its whole path, which a teacher's folders make
    // longer than a line: it goes on under where it starts.
    plateforme::Paragraphe{QStringLiteral("Questions de la série "), m_nom_serie, 1}.imprimer(p);
    p.imprimer(QString(int(plateforme::arrondi_entier(p.largeur_imprimable())), u'_'));
    // A series of up to 50 questions runs over pages, and a question or an
    // answer may be longer than a line: laid out as the quiz worksheet of
    // the main program lays out the same series. An answer has no box
    // before it: its next lines stand further in than it starts, so that
    // the next answer is seen to start where it does.
    for (int i = 1; i <= m_nombre; ++i) {
        QList<plateforme::Paragraphe> reponses;
        for (int c = 1; c < 5; ++c)
            reponses.append({QString(), m_table[i][c], 0, retrait_suite_reponse});
        plateforme::imprimer_question(p, {QString::number(i) + u' ', m_table[i][0]}, reponses);
    }
    const bool ok = p.fin_document();
    plateforme::curseur_attente(false);
    if (!ok)
        message(p.message_erreur(), Icone::exclamation);
}

bool SerieQcm::cmd_fin()
{
    plateforme::fermer_aides();
    if (m_nombre >= minimum_sauve && !proposer_sauvegarde())
        return false;
    return true;
}

void SerieQcm::cmd_aide()
{
    // The quiz help page of the main program's edition (or of its speaking
    // edition's), in the help viewer; it says so itself when missing.
    QString chemin = plateforme::chercher_fichier_installe(QStringLiteral("ostrade/Pyx32fr/aide_quiz.html"));
    if (!QFileInfo::exists(chemin)) {
        const QString autre =
            plateforme::chercher_fichier_installe(QStringLiteral("ostrade/Pyx32TTSfr/aide_quiz.html"));
        if (QFileInfo::exists(autre))
            chemin = autre;
    }
    plateforme::ouvrir_aide(chemin);
}

} // namespace auteur
