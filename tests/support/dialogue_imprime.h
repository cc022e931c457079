#pragma once
// A dialogue as a class reads it, and what its printed body must show: every
// character of the text once and in order, each paragraph starting a line
// with its own opening mark, no mark parted from its word at a line's end or
// start, double spacing, every piece within the page and every word within
// the right margin.
#include "core/texte.h"
#include "exercises/cadre/impression.h"
#include "platform/imprimante.h"

#include <QDebug>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QVector>
#include <functional>

namespace essai {

// 1 645 bytes in Windows-1252 with CR LF lines: short paragraphs opened by
// «, — and –, the elided words l’, l' and d’Anne, questions in quotes, words
// before commas, an ellipsis.
inline QString dialogue_pluie()
{
    static const char *const paragraphes[] = {
        "Ce matin, Anne et son petit frère Paul partent à l’école. Le ciel est gris et le vent souffle fort.",
        "« Tu as pris ton parapluie ? demande Anne.",
        "— Non, je l’ai laissé sur la table de la cuisine.",
        "— Alors nous serons trempés avant d’arriver !",
        "– Ce n’est pas grave, répond Paul. J’aime bien la pluie.",
        "« Moi, je ne l’aime pas du tout, dit Anne. Elle mouille mes chaussures, mes cahiers et même le "
        "cartable d’Anne, c’est-à-dire le mien ! »",
        "Au coin de la rue, ils rencontrent le vieux boulanger. Il sort de sa boutique avec un grand sac de papier.",
        "« Bonjour, les enfants ! Où courez-vous si vite ?",
        "— À l’école, monsieur. Nous sommes en retard.",
        "– Prenez donc ces croissants, dit-il en souriant. Ils sont encore chauds.",
        "— Merci beaucoup ! s’écrie Paul. Vous êtes très gentil. »",
        "Les enfants repartent en courant sous l’averse. Devant la grille, la maîtresse les attend sous l'auvent.",
        "« Vous voilà enfin ! Que s’est-il passé ?",
        "— Nous avons parlé avec le boulanger, explique Anne. Il nous a donné des croissants.",
        "— Et nous en avons gardé un pour vous, ajoute Paul.",
        "– Pour moi ? » La maîtresse rit. « C’est très gentil, mais mangez-le à la récréation… »",
        "Tout le monde entre dans la classe. Anne pose son cartable près du radiateur pour le sécher.",
        "« Qui veut lire le texte du jour ? » demande la maîtresse.",
        "— Moi ! crient Paul et Anne ensemble.",
        "Ils lisent chacun une phrase, puis l’autre. Dehors, la pluie tombe toujours, mais plus personne n’y pense.",
        "À midi, le soleil revient enfin.",
        "« Regarde, Paul, un arc-en-ciel ! Tu le vois ?",
        "— Oui, au-dessus de l’arbre ! Il a sept couleurs.",
        "– Six ou sept, je ne sais plus… » répond Anne en riant.",
    };
    QStringList l;
    for (const char *p : paragraphes)
        l << QString::fromUtf8(p);
    return l.join(QStringLiteral("\r\n"));
}

// One printed line of a body: its pieces, left to right.
struct LigneImprimee {
    int page = 1;
    double ligne = 0;
    QVector<plateforme::PieceImprimee> pieces;
    // What it shows: line feeds draw nothing.
    QString texte() const
    {
        QString s;
        for (const auto &p : pieces)
            s += p.texte;
        s.remove(u'\r');
        s.remove(u'\n');
        return s;
    }
};

// The pieces of the record from `depuis` to before `jusqua` (-1: the end)
// gathered into lines by page and row, in the order they were printed.
inline QList<LigneImprimee> lignes_du_corps(const QVector<plateforme::PieceImprimee> &journal, int depuis,
                                            int jusqua = -1)
{
    QList<LigneImprimee> lignes;
    const int fin = jusqua < 0 ? int(journal.size()) : jusqua;
    for (int i = depuis; i < fin; ++i) {
        const auto &p = journal[i];
        if (lignes.isEmpty() || lignes.last().page != p.page || lignes.last().ligne != p.ligne)
            lignes.append(LigneImprimee{p.page, p.ligne, {}});
        lignes.last().pieces << p;
    }
    return lignes;
}

// What is wrong with a printed body, one entry a fault, none when all is
// right: `imprimes` are the tokens as they must print (a blank as its
// underscores), `ligne_depart` the row of the first line, `imp` the printer
// that printed it, still on the body's font (its printable width and height,
// its line height, its measure of a text).
inline QStringList fautes_du_corps(const QStringList &imprimes, const QList<LigneImprimee> &lignes,
                                   int ligne_depart, plateforme::Imprimante &imp)
{
    const double W = imp.largeur_imprimable();
    const double bas = imp.hauteur_imprimable();
    const double hauteur = imp.hauteur_ligne();
    auto mesure = [&imp](const QString &t) { return imp.largeur_texte(t); };
    QStringList fautes;
    // The characters that must show, in order, and where paragraphs begin.
    QString attendu;
    QVector<bool> debut_paragraphe;
    bool nouveau = true;
    for (QChar c : imprimes.join(QString())) {
        if (c == u'\n')
            nouveau = true;
        if (c.isSpace())
            continue;
        attendu += c;
        debut_paragraphe << nouveau;
        nouveau = false;
    }
    const QString fermantes = QStringLiteral("\u00BB.,;:!?\u2026\u2019");
    const QString ouvrantes = QStringLiteral("\u00AB\u2014\u2013\u2019'");
    QString vu;
    // Double-spaced; a line that would pass the bottom of the page starts
    // the next one, at its top.
    int page = 1;
    double rang = ligne_depart;
    for (int n = 0; n < lignes.size(); ++n) {
        const LigneImprimee &l = lignes[n];
        const QString t = l.texte().trimmed();
        const QString ici = QStringLiteral("ligne %1 « %2 »").arg(n + 1).arg(t);
        if (n > 0) {
            rang += 2;
            if (rang + hauteur > bas) {
                ++page;
                rang = cadre::ligne_suite_page;
            }
        }
        if (l.page != page || l.ligne != rang)
            fautes << QStringLiteral("%1 : page %2 rang %3, attendu page %4 rang %5")
                          .arg(ici).arg(l.page).arg(l.ligne).arg(page).arg(rang);
        if (l.ligne + hauteur > bas)
            fautes << QStringLiteral("%1 : sous le bas de la page (rang %2 de %3)").arg(ici).arg(l.ligne).arg(bas);
        if (t.isEmpty()) {
            fautes << ici + QStringLiteral(" : vide");
            continue;
        }
        if (fermantes.contains(t.front()))
            fautes << ici + QStringLiteral(" : commence par « %1 »").arg(t.front());
        if (ouvrantes.contains(t.back()))
            fautes << ici + QStringLiteral(" : finit par « %1 »").arg(t.back());
        // A paragraph starts a line: its first character is one line's first.
        qsizetype premier = vu.size();
        QString sans_blancs = t;
        sans_blancs.remove(QRegularExpression(QStringLiteral("\\s")));
        vu += sans_blancs;
        for (qsizetype i = premier + 1; i < vu.size() && i < debut_paragraphe.size(); ++i)
            if (debut_paragraphe[i])
                fautes << ici + QStringLiteral(" : un paragraphe commence au milieu, à « %1 »").arg(attendu.mid(i, 12));
        // Pieces in order, each within the page; a word within the margin
        // unless it opens its line.
        double fin = 0;
        for (int k = 0; k < l.pieces.size(); ++k) {
            const auto &p = l.pieces[k];
            QString dessin = p.texte;
            dessin.remove(u'\n');
            while (!dessin.isEmpty() && dessin.back().isSpace())
                dessin.chop(1);
            if (p.colonne < fin - 1e-6)
                fautes << ici + QStringLiteral(" : « %1 » commence avant la fin de ce qui le précède").arg(p.texte);
            fin = p.colonne + p.largeur;
            if (p.colonne < 0 || p.colonne + mesure(dessin) > W + 1e-6)
                fautes << ici + QStringLiteral(" : « %1 » hors de la page").arg(p.texte);
            const bool mot = !dessin.isEmpty() && dessin[0].isLetterOrNumber();
            if (mot && k > 0 && p.colonne > 3 && p.colonne + dessin.size() >= W - 5)
                fautes << ici + QStringLiteral(" : « %1 » atteint la marge").arg(p.texte);
        }
        // A paragraph opened by a mark: the mark at column 1, its word at
        // column 3 at least, after the mark.
        if (premier < debut_paragraphe.size() && debut_paragraphe[premier]) {
            const auto &p = l.pieces.first();
            if (p.colonne != 1)
                fautes << ici + QStringLiteral(" : commence en colonne %1").arg(p.colonne);
            if (!core::est_caractere_mot(t.front()) && l.pieces.size() > 1
                && l.pieces[1].colonne < qMax(3.0, p.colonne + p.largeur))
                fautes << ici + QStringLiteral(" : le mot après « %1 » en colonne %2").arg(p.texte).arg(l.pieces[1].colonne);
        }
    }
    if (vu != attendu)
        fautes << QStringLiteral("imprimé :\n%1\nattendu :\n%2").arg(vu, attendu);
    return fautes;
}

// True when there is no fault; else each fault is told, one a line.
inline bool sans_fautes(const QStringList &fautes)
{
    for (const QString &f : fautes)
        qWarning().noquote() << f;
    return fautes.isEmpty();
}

} // namespace essai
