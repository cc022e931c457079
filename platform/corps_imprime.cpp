#include "corps_imprime.h"
#include "arrondi.h"
#include "imprimante.h"
#include "mise_en_ligne.h"

#include <cmath>
#include <utility>

namespace plateforme {

int cas_jeton(const QString &t)
{
    const QChar og(0x00AB), fg(0x00BB), lf(u'\n'), tiret(u'-');
    int cas = 0;
    if (t.contains(og) || t.contains(fg) || t.contains(tiret))
        cas = 1;
    auto paire = [&t](QChar a, QChar b) {
        for (int i = 0; i + 1 < t.size(); ++i)
            if (t[i] == a && t[i + 1] == b)
                return true;
        return false;
    };
    if (paire(lf, og))
        cas = 2;
    if (paire(og, lf))
        cas = 3;
    if (paire(lf, fg))
        cas = 4;
    if (paire(fg, lf))
        cas = 5;
    if (paire(lf, tiret))
        cas = 6;
    return cas;
}

bool jeton_accroche(const QString &t)
{
    static const QString marques = QStringLiteral("!:;.,?");
    for (QChar c : t)
        if (marques.contains(c))
            return true;
    return t.contains(u'\'') && !(t.size() > 0 && t[0].isLetterOrNumber());
}

void imprimer_trait(Imprimante &imp)
{
    imp.definir_taille(12);
    const int64_t n = arrondi_entier(imp.largeur_imprimable());
    imp.imprimer(QString(int(qMax<int64_t>(0, n)), u'_'), true);
}

namespace {

// Is token p a blank under the rule? k is the number of blanks printed so far.
bool est_blanc(const RegleBlancs &r, const QString &t, int p, int k)
{
    switch (r.genre) {
    case RegleBlancs::aucune:
        return false;
    case RegleBlancs::reconstitution:
        return !t.isEmpty() && r.mots_caches.contains(QStringLiteral(" ") + t + QStringLiteral(" "));
    case RegleBlancs::etiquettes:
        return k < r.capacite && k < r.indices.size() && r.indices[k] == p;
    }
    return false;
}

QString sans_blancs_finaux(QString t)
{
    while (!t.isEmpty() && blanc(t.back()))
        t.chop(1);
    return t;
}

// The pen a body is laid out with: on the printer, or only following where
// it would print, on a page with no bottom, to measure what a body takes.
class Plume
{
public:
    Plume(Imprimante &imp, bool mesure) : m_imp(imp), m_mesure(mesure) {}
    double x() const { return m_x; }
    void position(double colonne, double ligne)
    {
        m_x = colonne;
        if (!m_mesure)
            m_imp.position(colonne, ligne);
    }
    void definir_x(double colonne)
    {
        m_x = colonne;
        if (!m_mesure)
            m_imp.definir_x(colonne);
    }
    void imprimer_suite(const QString &t)
    {
        if (m_mesure) {
            m_x += m_imp.largeur_texte(t);
        } else {
            m_imp.imprimer_suite(t);
            m_x = m_imp.x();
        }
    }
    // A line at row `ligne` would pass the bottom of the page.
    bool sous_le_bas(double ligne) { return !m_mesure && ligne + m_imp.hauteur_ligne() > m_imp.hauteur_imprimable(); }
    void nouvelle_page()
    {
        if (!m_mesure)
            m_imp.nouvelle_page();
    }

private:
    Imprimante &m_imp;
    bool m_mesure;
    double m_x = 0;
};

// The tokens as the body lays them out: a line or a paragraph separator (of
// a text pasted into a field), and a carriage return without its line feed
// (a line end of a text written elsewhere), ends its line as a line feed
// does. The page draws them as nothing, not even a blank: left within a
// line, they would run the words on either side of them together.
QStringList fins_de_ligne(QStringList jetons)
{
    for (qsizetype p = 0; p < jetons.size(); ++p) {
        const QString &t = std::as_const(jetons)[p];
        for (qsizetype i = 0; i < t.size(); ++i) {
            const QChar c = t[i];
            if (c != QChar::LineSeparator && c != QChar::ParagraphSeparator && c != u'\r')
                continue;
            const QChar suivant = i + 1 < t.size() ? t[i + 1]
                                  : p + 1 < jetons.size() && !jetons[p + 1].isEmpty() ? jetons[p + 1].front()
                                                                                      : QChar();
            if (c != u'\r' || suivant != u'\n')
                jetons[p][i] = u'\n';
        }
    }
    return jetons;
}

CorpsImprime disposer_corps(Imprimante &imp, const QStringList &donnes, double colonne,
                            double ligne_depart, const Disposition &d, const RegleBlancs &r,
                            const std::function<void(const QString &)> &blanc_imprime, bool mesure)
{
    const QStringList jetons = fins_de_ligne(donnes);
    Plume plume(imp, mesure);
    const double marge = d.marge;
    const int n = jetons.size();
    // The blanks: the gap labels are consulted in the order the blanks come.
    QVector<bool> en_blanc(n);
    for (int p = 0, k = 0; p < n; ++p) {
        en_blanc[p] = est_blanc(r, jetons[p], p, k);
        k += en_blanc[p];
    }
    auto longueur_blanc = [&r](const QString &t) {
        return r.genre == RegleBlancs::reconstitution ? int(arrondi_entier(t.size() * 1.3))
                                                      : int(t.size());
    };

    // The tokens as the line rule of the exercise texts sees them, in
    // columns. A token is tested against the margin by its length in
    // characters, one column each, a blank by the underscores it is drawn
    // with (longer than its word on the reconstruction); an attached token
    // never moves by its own length, a single blank and a token that holds
    // a line feed are not tested. The pen moves on by what is drawn.
    const double W = imp.largeur_imprimable();
    QVector<JetonLigne> mise(n);
    for (int p = 0; p < n; ++p) {
        const QString &t = jetons[p];
        JetonLigne &j = mise[p];
        j.texte = t;
        j.texte.remove(u'\r');
        const bool accroche = jeton_accroche(t);
        j.largeur = en_blanc[p] ? longueur_blanc(t) : accroche ? 0 : t.size();
        j.avance = imp.largeur_texte(en_blanc[p] ? QString(longueur_blanc(t), u'_') : t);
        j.tester = !accroche && t != QStringLiteral(" ") && !t.contains(u'\n');
        j.boite = en_blanc[p];
    }
    // A token moves when it would reach W - 5 (just short of it is still
    // on the line); marks and blanks may run into the margin, up to the
    // printable width.
    const LignesTexte lignes{marge, std::nextafter(W - 5, -HUGE_VAL), W, false};
    const QFontMetricsF fm = imp.metriques();
    const double pt = imp.unites_colonne();

    double ligne = ligne_depart;
    bool debut = true; // nothing printed yet on the line
    auto nouvelle_ligne = [&](double col) {
        ligne += d.interligne;
        // A page that fills up goes on at the top of the next one: a long
        // dialogue or a poem has more lines than a page holds.
        if (plume.sous_le_bas(ligne)) {
            plume.nouvelle_page();
            ligne = ligne_suite_page;
        }
        plume.position(col, ligne);
        debut = true;
    };
    // The next line, unless the line holds nothing yet: no line is left
    // empty.
    auto ligne_suivante = [&](double col) {
        if (debut)
            plume.definir_x(col);
        else
            nouvelle_ligne(col);
    };
    auto imprimer = [&](const QString &morceau) {
        plume.imprimer_suite(morceau);
        debut = debut && morceau.isEmpty();
    };
    // What opens a line with "«" hangs a column before the margin, its word
    // two columns after it; a margin at the page's left edge (the answers
    // of a printed series) leaves it no room to hang.
    auto ouvrir_ligne = [&](const QString &morceau) {
        const bool guillemet = morceau.startsWith(QChar(0x00AB));
        nouvelle_ligne(guillemet ? qMax(0.0, marge - 1) : marge);
        imprimer(morceau);
        if (guillemet && plume.x() < marge + 2)
            plume.definir_x(marge + 2);
    };
    // A word that no line holds (an answer of letters without a blank, a
    // row of hyphens, which join words) is cut where the line ends, as a
    // row of marks is: its pieces follow one another, each starting a line.
    // A whole token comes with the width it was measured at (`largeur`, below
    // 0 for a piece of one): what it draws is that wide when it ends on no
    // blank, and is not measured again.
    auto poser = [&](const QString &morceau, bool a_la_ligne_suivante, double largeur = -1) {
        const double x = a_la_ligne_suivante ? marge : plume.x();
        const QString dessin = sans_blancs_finaux(morceau);
        auto largeur_dessin = [&] {
            return largeur >= 0 && dessin.size() == morceau.size() ? largeur : imp.largeur_texte(dessin);
        };
        if (dessin.isEmpty() || x + largeur_dessin() <= W) {
            if (a_la_ligne_suivante)
                ouvrir_ligne(morceau);
            else
                imprimer(morceau);
            return;
        }
        const QStringList coupes = couper_course(dessin, fm, (W - x) * pt, (W - marge) * pt);
        if (a_la_ligne_suivante)
            ouvrir_ligne(coupes.first());
        else
            imprimer(coupes.first());
        for (qsizetype i = 1; i < coupes.size(); ++i)
            ouvrir_ligne(coupes[i]);
    };
    plume.position(colonne, ligne);
    int k = 0;
    for (int p = 0; p < n; ++p) {
        const QString &t = jetons[p];
        if (en_blanc[p]) {
            // A blank goes to the next line whole or not at all.
            if (!debut && !t.contains(u'\n') && a_la_ligne(mise, p, plume.x(), lignes, fm, pt) == 0)
                nouvelle_ligne(marge);
            imprimer(QString(longueur_blanc(t), u'_'));
            ++k;
            if (blanc_imprime)
                blanc_imprime(t);
            if (cas_jeton(t) == 0 && t.contains(u'\n'))
                nouvelle_ligne(marge);
            continue;
        }
        if (t.contains(u'\n')) {
            // The end of a paragraph stays on its line. What opens the next
            // one, "«", a dash, also an opening mark left before the line
            // feed, starts the new line at the margin, its word two columns
            // further. A row of marks that no line holds (dots to write a
            // name on, before the line feed or as a paragraph of its own) is
            // cut where the line ends, as on the screen.
            const QStringList pieces = decouper_jeton(mise, p, plume.x(), lignes, fm, pt);
            // Each piece starts a line, and so does each line feed in one;
            // the paragraph ends on the line of the first line feed.
            QStringList rangs;
            qsizetype fin_paragraphe = -1;
            for (const QString &m : pieces) {
                if (fin_paragraphe < 0 && m.contains(u'\n'))
                    fin_paragraphe = rangs.size();
                rangs << m.split(u'\n');
            }
            QString ouverture = rangs.takeLast();
            bool vides = true; // the lines between the line feeds hold nothing
            for (qsizetype r = fin_paragraphe + 1; r < rangs.size(); ++r)
                vides = vides && rangs[r].trimmed().isEmpty();
            const QString fin = sans_blancs_finaux(rangs[fin_paragraphe]);
            // Opening marks that end the paragraph open the next one only
            // when nothing stands between them: a row of « before a
            // paragraph of dots stays where it is, ahead of the dots. Their
            // neighbours in the text: the character before the token, and
            // the line feed that ends the paragraph right after `fin`.
            const qsizetype o = vides ? debut_des_ouvrantes(fin, avant_le_jeton(mise, p), u'\n') : -1;
            if (o >= 0) {
                ouverture.prepend(fin.mid(o));
                rangs[fin_paragraphe] = fin.left(o);
                // The words after them see the marks where they are printed:
                // a run that the new line cannot hold breaks.
                mise[p].texte = u'\n' + ouverture;
            }
            if (pieces.size() == 1 && vides && ouverture.trimmed().isEmpty()) {
                imprimer(t);
                nouvelle_ligne(marge);
                continue;
            }
            for (qsizetype r = 0; r < rangs.size(); ++r) {
                const QString rang = sans_blancs_finaux(rangs[r]);
                if (r > 0) {
                    if (rang.trimmed().isEmpty())
                        continue; // an empty line is no line
                    ligne_suivante(marge);
                }
                imprimer(r > 0 ? rang.trimmed() : rang);
            }
            ligne_suivante(marge);
            if (ouverture.trimmed().isEmpty())
                continue;
            // The marks without the blanks around them; the blank after
            // them still keeps the word off a dash as wide as two columns.
            const QString marques = sans_blancs_finaux(ouverture).trimmed();
            const QStringList morceaux =
                couper_course(marques, fm, (W - plume.x()) * pt, (W - lignes.debut) * pt);
            imprimer(morceaux.first());
            for (qsizetype i = 1; i < morceaux.size(); ++i)
                ouvrir_ligne(morceaux[i]);
            const QString apres = ouverture.mid(sans_blancs_finaux(ouverture).size());
            plume.definir_x(qMax(marge + 2, plume.x() + imp.largeur_texte(apres)));
            continue;
        }
        QStringList pieces = decouper_jeton(mise, p, plume.x(), lignes, fm, pt);
        if (debut && pieces.size() > 1 && pieces.first().isEmpty())
            pieces.removeFirst(); // a line that holds nothing yet keeps what comes
        if (pieces.size() == 1) {
            poser(t, false, mise[p].avance);
            continue;
        }
        // Cut over lines: blanks at the end of a line draw nothing.
        poser(sans_blancs_finaux(pieces.first()), false);
        for (int i = 1; i < pieces.size(); ++i)
            poser(pieces[i], true);
    }
    return {k, ligne};
}

} // namespace

CorpsImprime imprimer_corps(Imprimante &imp, const QStringList &jetons, double colonne, double ligne,
                            const Disposition &d, const RegleBlancs &r,
                            const std::function<void(const QString &)> &blanc_imprime)
{
    return disposer_corps(imp, jetons, colonne, ligne, d, r, blanc_imprime, false);
}

CorpsImprime mesurer_corps(Imprimante &imp, const QStringList &jetons, double colonne, double ligne,
                           const Disposition &d)
{
    return disposer_corps(imp, jetons, colonne, ligne, d, RegleBlancs(), {}, true);
}

} // namespace plateforme
