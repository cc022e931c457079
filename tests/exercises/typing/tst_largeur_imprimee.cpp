// What a class prints stays on the paper: the text print and the three
// worksheets of the typing exercises, on the page and on narrower ones,
// with the texts that try the right margin hardest (rows of dots to fill
// in, a row of quotes, dialogues full of "dit-il", blanks longer than their
// words, a long list of removed words). Read back from the printer's record
// and from the PDF itself.
#include "dialogue_imprime.h"
#include "hasard_fixe.h"
#include "pdf_lu.h"
#include "textes_a_la_ligne.h"

#include "core/etat.h"
#include "core/police.h"
#include "core/segmentation.h"
#include "core/textes_interface.h"
#include "core/tri_francais.h"
#include "exercises/cadre/impression.h"
#include "exercises/lists_games/quiz.h"
#include "exercises/reading/texte_melange_regles.h"
#include "exercises/typing/feuilles.h"
#include "platform/imprimante.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>

using namespace saisie;

namespace {

// What is printed: the main window's text print (its body from row 5), or a
// worksheet.
enum Sorte { texte_seul, reconstitution, closure, outils };

// A dialogue as a class reads it, its joined words where lines end.
QString dialogue_des_traits()
{
    return QStringLiteral(
        "« Sers-toi, sers-toi encore, dit la fée. Aura-t-il à manger ? demanda-t-elle à l’ogre. "
        "Viendra-t-il ? Dort-il ? Mange-t-il ? »\r\n"
        "— Dis-le-moi, dit-il, où est-il ? Venait-il ce matin ? répondit-elle. Est-il là-bas ? "
        "Entends-tu ? Vois-tu ? Écoute-moi, dit-elle.\r\n"
        "— Je ne sais pas, dis-je. Peut-être viendra-t-il demain, dit-elle en riant. Crois-tu ? "
        "Sait-elle ? Chante-t-il ? Danse-t-elle ? Lève-toi, assieds-toi, tais-toi !\r\n"
        "– Regarde-toi, lève-toi ! Va-t-elle enfin parler ? » s’écria l’enfant. Rends-le-moi, "
        "donne-le-lui, prête-la-moi, dit-il.");
}

// Ten words too long to sit on one line together.
const QStringList mots_longs{QStringLiteral("extraordinairement"), QStringLiteral("incompréhensiblement"),
                             QStringLiteral("particulièrement"),   QStringLiteral("majestueusement"),
                             QStringLiteral("chuchotements"),      QStringLiteral("reconnaissance"),
                             QStringLiteral("bibliothécaire"),     QStringLiteral("responsabilités"),
                             QStringLiteral("photographiques"),    QStringLiteral("anticonstitutionnellement")};

QString texte_des_mots_longs()
{
    QString t = QStringLiteral("Le");
    for (const QString &m : mots_longs)
        t += QStringLiteral(" ") + m;
    return t + QStringLiteral(".");
}

// Words with a straight apostrophe, where lines end: none may run past the
// page.
QString texte_des_apostrophes()
{
    return QStringLiteral(
        "Aujourd'hui, quelqu'un chante sur la presqu'île. Aujourd'hui, quelqu'une danse d'abord. "
        "Jusqu'à aujourd'hui, quelqu'un a chanté. Aujourd'hui quelqu'un. Aujourd'hui, quelqu'une "
        "dort. Lorsqu'aujourd'hui quelqu'un arrive, quelqu'une part d'abord. Aujourd'hui et "
        "aujourd'hui, quelqu'un rit. Puisqu'aujourd'hui quelqu'un lit, aujourd'hui quelqu'une écrit. "
        "Aujourd'hui, quelqu'un d'autre, aujourd'hui, quelqu'une encore, aujourd'hui.");
}

QString sans_blancs(QString t)
{
    t.remove(QRegularExpression(QStringLiteral("\\s")));
    return t;
}

// The questions of a series given as its lines, five a question.
QVector<jeux::QuestionQcm> questions_de(const QStringList &lignes)
{
    QVector<jeux::QuestionQcm> questions;
    for (int n = 0; n + 5 <= lignes.size(); n += 5)
        questions.append({lignes[n], lignes[n + 1], lignes[n + 2], lignes[n + 3], lignes[n + 4]});
    return questions;
}

// What a printed piece does wrong against the printable width W: it starts
// left of the page, or what it draws (line ends and the blanks that end it
// draw nothing) ends past W in its own font. Empty when it stands within.
QString hors_de_la_largeur(plateforme::Imprimante &imp, const plateforme::PieceImprimee &p, double W)
{
    QString dessin = p.texte;
    dessin.remove(u'\n');
    dessin.remove(u'\r');
    while (!dessin.isEmpty() && dessin.back().isSpace())
        dessin.chop(1);
    imp.definir_taille(p.taille);
    imp.definir_gras(p.gras);
    const double fin = p.colonne + imp.largeur_texte(dessin);
    if (p.colonne >= 0 && fin <= W + 1e-6)
        return QString();
    return QStringLiteral(" : « %1 » finit en colonne %2 sur %3").arg(dessin).arg(fin).arg(W);
}

} // namespace

class TestLargeurImprimee : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dossier;

    QString pdf() const { return m_dossier.filePath(QStringLiteral("impression.pdf")); }

private slots:
    void init()
    {
        core::reinitialiser_etat();
        core::textes_interface(core::etat());
        core::etat().police_ecran = QStringLiteral("Arial");
        plateforme::remplacer_cible_impression(pdf());
    }
    void cleanup()
    {
        plateforme::imprimante().fin_document();
        plateforme::remplacer_cible_impression(QString());
        plateforme::remplacer_largeur_imprimable(0);
    }

    // Each text is printed as it is, then `variantes` - 1 times more, each
    // time on a page of another width or with `avant` once more before it.
    // On every
    // page: every piece ends within the printable width, on the record and
    // in the PDF; no line starts with the hyphen of a joined word; the first
    // line is the body's first row and the lines follow double-spaced, none
    // empty; every character prints once and in order, a blank as its
    // underscores. The cloze's rule is as wide as the page, its list of
    // removed words under it on the same page, within the width, broken
    // between its words.
    void dans_la_page_data()
    {
        QTest::addColumn<int>("sorte");
        QTest::addColumn<double>("largeur"); // printable width in columns, 0 for the page's own
        QTest::addColumn<QString>("texte");
        QTest::addColumn<QStringList>("caches"); // the words printed as blanks
        QTest::addColumn<QString>("avant");  // written once more before the text at each next print
        QTest::addColumn<double>("pas");     // columns taken off the width at each next print
        QTest::addColumn<int>("variantes");
        const QString points =
            QStringLiteral("Nom : ") + QString(200, u'.') + QStringLiteral("\r\nClasse : CE1.");
        const QString paragraphe_de_points =
            QStringLiteral("Écris ton nom sur la ligne.\r\n") + QString(150, u'.') + QStringLiteral("\r\nMerci.");
        const QString guillemets = QString(120, QChar(0x00AB)) + QStringLiteral("\r\nViens ici, dit-il.");
        const QString guillemets_300 = QString(300, QChar(0x00AB)) + QStringLiteral("\r\n« Viens. »");
        const QString guillemets_courts = QString(3, QChar(0x00AB)) + QStringLiteral("\r\nViens ici, dit-il.");
        const QString guillemets_paragraphe = QStringLiteral("Il dit : ") + QString(50, QChar(0x00AB))
                                              + QStringLiteral("\r\n") + QString(50, QChar(0x00AB))
                                              + QStringLiteral(" Viens ici, dit-il.");
        // A row of « that ends a paragraph, then a paragraph of dots, then
        // a sentence: each in its place.
        const QString guillemets_fermants = QStringLiteral("Classe : ") + QString(120, QChar(0x00AB))
                                            + QStringLiteral("\r\n") + QString(150, u'.')
                                            + QStringLiteral("\r\nViens ici, dit-il.");
        const QStringList traits_caches{QStringLiteral("toi"), QStringLiteral("il"), QStringLiteral("elle"),
                                        QStringLiteral("Venait"), QStringLiteral("le"), QStringLiteral("moi")};
        QString pied_de_page;
        for (int k = 0; k < 20; ++k)
            pied_de_page += QStringLiteral("Le chat gris dort sur le lit.\r\n");
        pied_de_page += texte_des_mots_longs();
        for (double largeur : {0.0, 60.0, 40.0}) {
            const QString l = largeur > 0 ? QString::number(largeur) : QStringLiteral("page");
            // A text's lines end in more places on a narrow page.
            const int balayage = largeur > 0 ? 12 : 32;
            auto ligne = [&](const char *nom, Sorte s) -> QTestData & {
                return QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(QString::fromUtf8(nom), l)))
                        << int(s) << largeur;
            };
            ligne("texte, points apres Nom", texte_seul) << points << QStringList() << QString() << 0.0 << 1;
            ligne("texte, paragraphe de points", texte_seul)
                << paragraphe_de_points << QStringList() << QString() << 0.0 << 1;
            ligne("texte, 120 guillemets en tete", texte_seul) << guillemets << QStringList() << QString() << 0.0 << 1;
            ligne("texte, 300 guillemets en tete", texte_seul)
                << guillemets_300 << QStringList() << QString() << 0.0 << 1;
            // A short row of « before the first line feed starts the first
            // line, not one line down; the « that open a paragraph, those
            // before its line feed with those after it, are cut where the
            // line ends when no line holds them.
            ligne("texte, guillemets courts en tete", texte_seul)
                << guillemets_courts << QStringList() << QString() << 0.0 << 1;
            ligne("outils, guillemets courts en tete", outils)
                << guillemets_courts << QStringList{QStringLiteral("il")} << QString() << 0.0 << 1;
            ligne("texte, guillemets en tete de paragraphe", texte_seul)
                << guillemets_paragraphe << QStringList() << QString() << 0.0 << 1;
            ligne("texte, guillemets fermant un paragraphe", texte_seul)
                << guillemets_fermants << QStringList() << QString() << 0.0 << 1;
            ligne("reconstitution, guillemets fermant un paragraphe", reconstitution)
                << guillemets_fermants << QStringList{QStringLiteral("Classe")} << QString() << 0.0 << 1;
            ligne("closure, guillemets fermant un paragraphe", closure)
                << guillemets_fermants << QStringList{QStringLiteral("Viens")} << QString() << 0.0 << 1;
            ligne("outils, guillemets fermant un paragraphe", outils)
                << guillemets_fermants << QStringList{QStringLiteral("il")} << QString() << 0.0 << 1;
            ligne("texte, dialogue", texte_seul)
                << dialogue_des_traits() << QStringList() << QString() << 0.25 << balayage;
            ligne("reconstitution, points", reconstitution)
                << points << QStringList{QStringLiteral("Nom")} << QString() << 0.0 << 1;
            ligne("reconstitution, dialogue", reconstitution)
                << dialogue_des_traits() << traits_caches << QString() << 0.25 << balayage;
            ligne("reconstitution, mots longs", reconstitution)
                << texte_des_mots_longs() << mots_longs << QString() << 0.25 << balayage;
            ligne("closure, paragraphe de points", closure)
                << paragraphe_de_points << QStringList{QStringLiteral("nom")} << QString() << 0.0 << 1;
            ligne("closure, dialogue", closure)
                << dialogue_des_traits() << traits_caches << QString() << 0.25 << balayage;
            ligne("closure, mots longs", closure) << texte_des_mots_longs() << mots_longs << QString() << 0.25 << 8;
            ligne("closure, mots longs au pied de la page", closure)
                << pied_de_page << mots_longs << QStringLiteral("Il pleut.\r\n") << 0.0
                << (largeur > 0 ? 40 : 24);
            ligne("outils, guillemets en tete", outils)
                << guillemets << QStringList{QStringLiteral("il")} << QString() << 0.0 << 1;
            ligne("outils, dialogue", outils)
                << dialogue_des_traits() << traits_caches << QString() << 0.25 << balayage;
            // Words with a straight apostrophe at every line's end.
            ligne("texte, apostrophes droites", texte_seul)
                << texte_des_apostrophes() << QStringList() << QString() << 0.25 << balayage;
            ligne("closure, apostrophes droites", closure)
                << texte_des_apostrophes() << QStringList{QStringLiteral("chante"), QStringLiteral("dort")}
                << QString() << 0.25 << balayage;
            ligne("outils, apostrophes droites", outils)
                << texte_des_apostrophes() << QStringList{QStringLiteral("la"), QStringLiteral("on")} << QString()
                << 0.25 << balayage;
        }
        // A removed word longer than the line: cut at the width in the list.
        QTest::newRow("closure, mot ôté plus long que la ligne 30")
            << int(closure) << 30.0
            << QStringLiteral("LA CONSTITUTION\r\nLe mot ANTICONSTITUTIONNELLEMENT est très long.")
            << QStringList{QStringLiteral("ANTICONSTITUTIONNELLEMENT"), QStringLiteral("mot")} << QString() << 0.0 << 1;
        // The texts that try the line rule hardest, with one word more
        // before them at each next print: every dash and hyphen comes to a
        // line's end.
        for (const a_la_ligne::TexteEssai &t : a_la_ligne::textes())
            for (double largeur : {0.0, 40.0})
                for (const auto &[nom, sorte] : {std::pair{"texte", texte_seul}, std::pair{"reconstitution", reconstitution},
                                                 std::pair{"closure", closure}, std::pair{"outils", outils}})
                    QTest::newRow(qPrintable(QStringLiteral("%1, %2 %3")
                                                 .arg(QString::fromUtf8(nom), QString::fromUtf8(t.nom),
                                                      largeur > 0 ? QString::number(largeur) : QStringLiteral("page"))))
                        << int(sorte) << largeur << t.texte << t.caches << QStringLiteral("Oui. ") << 0.0 << 6;
    }
    void dans_la_page()
    {
        QFETCH(int, sorte);
        QFETCH(double, largeur);
        QFETCH(QString, texte);
        QFETCH(QStringList, caches);
        QFETCH(QString, avant);
        QFETCH(double, pas);
        QFETCH(int, variantes);
        core::Etat &e = core::etat();
        plateforme::Imprimante &imp = plateforme::imprimante();
        plateforme::remplacer_largeur_imprimable(largeur);
        const double page = imp.largeur_imprimable();
        imp.fin_document(); // the next document measures its page again
        bool liste_sur_la_page_suivante = false;
        for (int v = 0; v < variantes; ++v) {
            const QString ici = QStringLiteral("variante %1").arg(v);
            // Every line of the text ends a little further on (the page's
            // own width a little further back) each time, so that each of
            // its joined words and blanks comes to a line's end once.
            const double colonnes = v == 0 || pas <= 0 ? largeur : largeur > 0 ? largeur + v * pas : page - v * pas;
            plateforme::remplacer_largeur_imprimable(colonnes);
            e.texte_courant = core::normaliser_espaces(avant.repeated(v) + texte);
            e.nombre_phrases = 1;
            core::segmenter_texte(e.texte_courant);
            const QStringList jetons = e.listemot;
            // The blanks, as the exercises give them.
            FeuilleExercice f;
            f.genre = sorte == reconstitution ? Feuille::reconstitution
                      : sorte == outils       ? Feuille::outils
                                              : Feuille::closure;
            if (sorte == reconstitution) {
                f.blancs.genre = cadre::RegleBlancs::reconstitution;
                f.blancs.mots_caches = u' ' + caches.join(u' ') + u' ';
            } else if (sorte != texte_seul) {
                f.blancs.genre = cadre::RegleBlancs::etiquettes;
                f.blancs.capacite = sorte == closure ? 10 : 40;
                for (int p = 0; p < jetons.size() && f.blancs.indices.size() < f.blancs.capacite; ++p)
                    if (caches.contains(jetons[p]))
                        f.blancs.indices << p;
            }
            // The body as it must print, the blanks as their underscores.
            QStringList imprimes, otes;
            for (const QString &t : jetons) {
                const bool cache = sorte == reconstitution ? caches.contains(t)
                                                           : sorte != texte_seul && caches.contains(t)
                                                                 && otes.size() < f.blancs.capacite;
                const int longueur = sorte == reconstitution ? int(std::nearbyint(t.size() * 1.3)) : int(t.size());
                imprimes << (cache ? QString(longueur, u'_') : t);
                if (cache)
                    otes << t + QStringLiteral(", ");
            }
            QVERIFY2(sorte == texte_seul || !otes.isEmpty(), qPrintable(ici));
            int depart;
            if (sorte == texte_seul) {
                // The main window's text print, under its heading.
                imp.definir_police(core::police_texte());
                imp.definir_taille(12);
                imp.definir_gras(false);
                imp.position(5, 1);
                imp.imprimer(QStringLiteral("texte.txt"));
                cadre::imprimer_trait(imp);
                depart = 5;
                cadre::imprimer_corps_texte(imp, jetons, depart);
            } else {
                depart = 6;
                QVERIFY(imprimer_feuille(imp, f));
            }
            const auto j = imp.journal();
            const double W = imp.largeur_imprimable();
            if (colonnes > 0)
                QVERIFY(std::abs(W - colonnes) < 0.13); // the page is measured to 1/100 inch
            const double bas = imp.hauteur_imprimable();
            const double hauteur = imp.hauteur_ligne();
            const int debut = sorte == texte_seul ? 2 : 3;
            // The cloze ends with its rule and its list.
            int regle = int(j.size());
            if (f.genre == Feuille::closure && sorte != texte_seul) {
                regle = int(j.size()) - 1;
                while (regle > debut && !j[regle].texte.startsWith(QStringLiteral("____")))
                    --regle;
                QCOMPARE(j[regle].texte, QString(int(std::nearbyint(W)), u'_'));
            }
            QStringList fautes;
            // Every piece within the page, none on an empty line of its own.
            const auto lignes = essai::lignes_du_corps(j, debut);
            for (const auto &l : lignes) {
                if (regle < j.size() && l.page == j[regle].page && l.ligne == j[regle].ligne)
                    continue; // the rule, as many underscores as the page has columns
                const QString t = l.texte().trimmed();
                const QString ligne =
                    QStringLiteral("%1, page %2 rang %3 « %4 »").arg(ici).arg(l.page).arg(l.ligne).arg(t);
                if (t.isEmpty())
                    fautes << ligne + QStringLiteral(" : vide");
                if (t == QStringLiteral(".") || t == QStringLiteral(".."))
                    fautes << ligne + QStringLiteral(" : rien que des points");
                if (t.size() > 1 && QStringView(u"-\u2010\u2011").contains(t[0]) && (t[1].isLetter() || t[1] == u'_'))
                    fautes << ligne + QStringLiteral(" : commence par un trait d'union");
                if (l.ligne + hauteur > bas)
                    fautes << ligne + QStringLiteral(" : sous le bas de la page");
                for (const auto &p : l.pieces)
                    if (const QString f = hors_de_la_largeur(imp, p, W); !f.isEmpty())
                        fautes << ligne + f;
            }
            // The body: its first line on its first row, the next ones
            // double-spaced, every character once and in order.
            const auto corps = essai::lignes_du_corps(j, debut, regle);
            QVERIFY2(!corps.isEmpty(), qPrintable(ici));
            double rang = depart;
            int page = 1;
            QString vu;
            for (int n = 0; n < corps.size(); ++n) {
                if (n > 0) {
                    rang += 2;
                    if (rang + hauteur > bas) {
                        ++page;
                        rang = cadre::ligne_suite_page;
                    }
                }
                if (corps[n].page != page || corps[n].ligne != rang)
                    fautes << QStringLiteral("%1, ligne %2 « %3 » : page %4 rang %5, attendu page %6 rang %7")
                                  .arg(ici).arg(n + 1).arg(corps[n].texte()).arg(corps[n].page).arg(corps[n].ligne)
                                  .arg(page).arg(rang);
                vu += sans_blancs(corps[n].texte());
            }
            // No line starts with the hyphen of a joined word; a dash that
            // opens a reply starts its line with its words.
            QStringList textes_corps;
            for (const auto &l : corps)
                textes_corps << l.texte();
            for (const QString &f : a_la_ligne::fautes_de_tirets(textes_corps, e.texte_courant))
                fautes << ici + QStringLiteral(", ") + f;
            if (vu != sans_blancs(imprimes.join(QString())))
                fautes << QStringLiteral("%1, imprimé :\n%2\nattendu :\n%3")
                              .arg(ici, vu, sans_blancs(imprimes.join(QString())));
            // The cloze's list: under the rule, on its page, broken between
            // its words after their ", "; a word longer than the line is cut
            // where the line ends.
            if (regle < j.size()) {
                std::sort(otes.begin(), otes.end(),
                          [](const QString &a, const QString &b) { return core::comparer_francais(a, b) < 0; });
                QCOMPARE(f.mots_otes, otes);
                const auto liste = essai::lignes_du_corps(j, regle + 1);
                QString lu;
                double rang_liste = j[regle].ligne;
                for (const auto &l : liste) {
                    rang_liste += hauteur;
                    if (l.page != j[regle].page || std::abs(l.ligne - rang_liste) > 1e-6)
                        fautes << QStringLiteral("%1, liste « %2 » : page %3 rang %4 sous la règle page %5 rang %6")
                                      .arg(ici).arg(l.texte()).arg(l.page).arg(l.ligne).arg(j[regle].page)
                                      .arg(j[regle].ligne);
                    // Only a word longer than the line is cut, where the line ends.
                    bool trop_long = false;
                    for (const QString &o : std::as_const(otes))
                        trop_long = trop_long || (o.contains(l.texte()) && imp.largeur_texte(o.trimmed()) > W);
                    if (!l.texte().endsWith(QStringLiteral(", ")) && !(trop_long && !l.texte().contains(u',')))
                        fautes << QStringLiteral("%1, liste « %2 » : coupée dans un mot").arg(ici, l.texte());
                    lu += l.texte();
                }
                if (lu != otes.join(QString()))
                    fautes << QStringLiteral("%1, liste « %2 »").arg(ici, lu);
                liste_sur_la_page_suivante = liste_sur_la_page_suivante || j[regle].page > j[regle - 1].page;
            }
            QVERIFY(imp.fin_document());
            // On paper: every word ends within the printable area (the left
            // margin is a quarter of an inch, a column 6 points). The record
            // is what the page is drawn from: the first and last widths of a
            // sweep are read back from the paper, which is slow to read.
            if ((v == 0 || v + 1 == variantes) && pdf_lu::outil_disponible()) {
                const double droite = 18 + 6 * W;
                // The rules across the page aside: as many underscores as
                // the page has columns, wider than a column each.
                QList<QPair<int, double>> regles;
                for (const auto &p : j)
                    if (p.texte == QString(int(std::nearbyint(W)), u'_'))
                        regles << qMakePair(p.page, 18 + 12 * p.ligne);
                auto sur_une_regle = [&](const pdf_lu::Mot &m) {
                    for (const auto &r : regles)
                        if (m.page == r.first && m.haut < r.second + 12 * hauteur && m.bas > r.second)
                            return true;
                    return false;
                };
                for (const pdf_lu::Mot &m : pdf_lu::mots(pdf()))
                    if (m.droite > droite + 0.5 && !sur_une_regle(m))
                        fautes << QStringLiteral("%1, PDF page %2 : « %3 » finit à %4 points sur %5")
                                      .arg(ici).arg(m.page).arg(m.texte.left(40)).arg(m.droite).arg(droite);
            }
            QVERIFY2(essai::sans_fautes(fautes), qPrintable(ici));
        }
        // The text that fills its page brings the list to the next page once.
        if (QByteArray(QTest::currentDataTag()).contains("pied"))
            QVERIFY(liste_sur_la_page_suivante);
    }

    // The worksheets of the mixed-up text and of the quiz, on the page and on
    // a narrow one, each line end moved a quarter column at a time: every
    // piece within the printable width, on the record and in the PDF; every
    // character once and in order; no line ends with an elided word parted
    // from its word, none holds only "." or "..", none starts with the
    // hyphen of a joined word or ends with a dash whose words start the next
    // line. A question of the quiz and its four answers stand on one page.
    void feuilles_phrases_et_quiz_data()
    {
        QTest::addColumn<bool>("quiz");
        QTest::addColumn<double>("largeur"); // printable width in columns, 0 for the page's own
        QTest::addColumn<QStringList>("lignes"); // the sentences, or the series' lines (5 a question)
        QTest::addColumn<int>("variantes");
        const QStringList points{QStringLiteral("Nom : ") + QString(200, u'.'),
                                 QStringLiteral("Écris ta classe : ") + QString(60, u'.'),
                                 QStringLiteral("Puis lis le texte.")};
        const QStringList elisions{
            QStringLiteral("Ce matin, Lucie s'habille, s'arrête, s'assoit et s'en va jusqu'à l'école d'Anne."),
            QStringLiteral("Lorsqu'il pleut, qu'il vente ou qu'il neige, l'enfant s'amuse d'abord dans l'herbe."),
            QStringLiteral("Puis l\u2019ogre s\u2019endort et l\u2019enfant s\u2019échappe jusqu\u2019à l\u2019orée d\u2019un bois."),
            QStringLiteral("Aujourd'hui, quelqu'un s'étonne qu'on n'entende qu'à peine l'horloge d'en face.")};
        QStringList dialogue;
        for (const a_la_ligne::TexteEssai &t : a_la_ligne::textes().mid(1, 3))
            dialogue << t.texte;
        // Ten questions of a series too long for one page, each longer than
        // a line, their answers of 60 to 130 characters.
        QStringList serie;
        const QString question = QStringLiteral(
            "Que fait l'ours brun pendant l'hiver, quand la neige couvre la forêt, que les rivières gèlent et que "
            "la nourriture manque dans la montagne ? (%1)");
        for (int n = 1; n <= 10; ++n)
            serie << question.arg(n)
                  << QStringLiteral("Il dort tout l'hiver au fond d'une grotte, sans manger ni boire.")
                  << QStringLiteral("Il part vers le sud avec les oiseaux migrateurs, au-dessus de la mer, pour retrouver "
                                    "le soleil et la chaleur.")
                  << QStringLiteral("Il pêche des saumons dans la rivière gelée en cassant la glace avec ses pattes, "
                                    "puis il les mange aussitôt - dit-on.")
                  << QStringLiteral("Il construit une cabane de branches.");
        for (double largeur : {0.0, 40.0}) {
            const QString l = largeur > 0 ? QString::number(largeur) : QStringLiteral("page");
            const int balayage = largeur > 0 ? 12 : 32;
            QTest::newRow(qPrintable(QStringLiteral("texte mélangé, points après Nom ") + l))
                << false << largeur << points << balayage;
            QTest::newRow(qPrintable(QStringLiteral("texte mélangé, élisions ") + l))
                << false << largeur << elisions << balayage;
            QTest::newRow(qPrintable(QStringLiteral("texte mélangé, répliques ") + l))
                << false << largeur << dialogue << balayage;
            QTest::newRow(qPrintable(QStringLiteral("quiz, questions longues ") + l)) << true << largeur << serie << 8;
        }
    }
    void feuilles_phrases_et_quiz()
    {
        QFETCH(bool, quiz);
        QFETCH(double, largeur);
        QFETCH(QStringList, lignes);
        QFETCH(int, variantes);
        plateforme::Imprimante &imp = plateforme::imprimante();
        plateforme::remplacer_largeur_imprimable(largeur);
        const double page = imp.largeur_imprimable();
        imp.fin_document();
        bool sur_deux_pages = false;
        for (int v = 0; v < variantes; ++v) {
            const QString ici = QStringLiteral("variante %1").arg(v);
            plateforme::remplacer_largeur_imprimable(v == 0 ? largeur : largeur > 0 ? largeur + v * 0.25 : page - v * 0.25);
            // What must print, blanks aside: the heading's instruction, then
            // the sentences in their places; or each question, then its
            // answers in the order drawn.
            QString attendu;
            QList<QStringList> blocs; // the quiz: each question and its answers
            if (quiz) {
                const QVector<jeux::QuestionQcm> questions = questions_de(lignes);
                jeux::Quiz q;
                QVERIFY(q.charger(questions, QStringLiteral("ours.qcm")));
                HasardGraine h(7 + v);
                QVERIFY(q.imprimer(imp));
                for (const jeux::QuestionQcm &x : std::as_const(questions))
                    blocs << QStringList{x[0], x[1], x[2], x[3], x[4]};
            } else {
                lecture::TexteMelange x;
                HasardFixe h({0.0});
                x.charger(lignes);
                QVERIFY(x.imprimer_feuille(imp));
                attendu = core::etat().txt_range_les_morceaux;
                for (int p = 0; p < x.nombre_places(); ++p)
                    attendu += x.texte(p);
            }
            QVERIFY(imp.pages() >= 1);
            const double W = imp.largeur_imprimable();
            QVector<plateforme::PieceImprimee> textes;
            for (const auto &p : imp.journal())
                if (p.genre == plateforme::PieceImprimee::Texte)
                    textes << p;
            const auto imprimees = essai::lignes_du_corps(textes, 0);
            QStringList fautes, vues;
            QString vu;
            for (const auto &l : imprimees) {
                const QString t = l.texte().trimmed();
                const QString ligne = QStringLiteral("%1, page %2 rang %3 « %4 »").arg(ici).arg(l.page).arg(l.ligne).arg(t);
                if (t.startsWith(QStringLiteral("____")))
                    continue; // the rules across the page
                vues << t;
                vu += sans_blancs(t);
                if (!t.isEmpty() && (t.back() == u'\'' || t.back() == QChar(0x2019)))
                    fautes << ligne + QStringLiteral(" : finit par un mot élidé");
                if (t == QStringLiteral(".") || t == QStringLiteral(".."))
                    fautes << ligne + QStringLiteral(" : rien que des points");
                for (const auto &p : l.pieces)
                    if (const QString f = hors_de_la_largeur(imp, p, W); !f.isEmpty())
                        fautes << ligne + f;
            }
            for (const QString &f : a_la_ligne::fautes_de_tirets(vues, lignes.join(u'\n')))
                fautes << ici + QStringLiteral(", ") + f;
            if (quiz) {
                // Each question and its answers: on one page, whole, in order.
                int n = 0;
                for (int k = 0; k < imprimees.size(); ++k) {
                    const auto &l = imprimees[k];
                    if (!l.pieces.first().gras || l.texte().trimmed().isEmpty()
                        || (k > 0 && imprimees[k - 1].pieces.first().gras))
                        continue;
                    // The question's lines, then its answers' up to the next question.
                    QString lu;
                    int fin = k;
                    while (fin < imprimees.size() && (fin == k || !imprimees[fin].pieces.first().gras || imprimees[fin - 1].pieces.first().gras)) {
                        if (imprimees[fin].page != l.page)
                            fautes << QStringLiteral("%1, question %2 : « %3 » page %4, la question page %5")
                                          .arg(ici).arg(n + 1).arg(imprimees[fin].texte()).arg(imprimees[fin].page).arg(l.page);
                        lu += imprimees[fin].texte() + u' ';
                        ++fin;
                    }
                    // Each question and answer as the file has it, a line
                    // end standing for a blank.
                    lu = lu.simplified();
                    if (n < blocs.size()) {
                        const QString q = QStringLiteral("%1 %2").arg(n + 1).arg(blocs[n][0]).simplified();
                        if (!lu.startsWith(q))
                            fautes << QStringLiteral("%1, question %2 imprimée « %3 »").arg(ici).arg(n + 1).arg(lu.left(q.size()));
                        for (int r = 1; r < 5; ++r)
                            if (!lu.contains(QStringLiteral("O ") + blocs[n][r].simplified()))
                                fautes << QStringLiteral("%1, question %2 : la réponse « %3 » manque").arg(ici).arg(n + 1).arg(blocs[n][r]);
                    }
                    ++n;
                }
                if (n != blocs.size())
                    fautes << QStringLiteral("%1 : %2 questions imprimées sur %3").arg(ici).arg(n).arg(blocs.size());
                sur_deux_pages = sur_deux_pages || imp.pages() > 1;
            } else if (vu != sans_blancs(attendu)) {
                fautes << QStringLiteral("%1, imprimé :\n%2\nattendu :\n%3").arg(ici, vu, sans_blancs(attendu));
            }
            QVERIFY(imp.fin_document());
            if ((v == 0 || v + 1 == variantes) && pdf_lu::outil_disponible()) {
                const double droite = 18 + 6 * W;
                for (const pdf_lu::Mot &m : pdf_lu::mots(pdf()))
                    if (m.droite > droite + 0.5 && !m.texte.startsWith(QStringLiteral("____")))
                        fautes << QStringLiteral("%1, PDF page %2 : « %3 » finit à %4 points sur %5")
                                      .arg(ici).arg(m.page).arg(m.texte.left(40)).arg(m.droite).arg(droite);
            }
            QVERIFY2(essai::sans_fautes(fautes), qPrintable(ici));
        }
        if (quiz)
            QVERIFY(sur_deux_pages);
    }

    // The paragraphs of the worksheets, read back from the record: a
    // sentence of the mixed-up text from after its circle, a question of
    // the quiz after its number, an answer after its box "  O  ". Each is
    // printed whole, in order, every piece within the printable width; its
    // next lines start where its text starts, at the column of its first
    // word. A word that no line holds (an answer of 300 letters, a row of
    // hyphens) is cut where the line ends, its pieces one after the other.
    void paragraphes_des_feuilles_data()
    {
        QTest::addColumn<bool>("quiz");
        QTest::addColumn<double>("largeur"); // printable width in columns, 0 for the page's own
        QTest::addColumn<QStringList>("lignes"); // the sentences, or the series' lines (5 a question)
        const QStringList phrases{
            QStringLiteral("Ce matin, Lucie s'habille, s'arrête devant la fenêtre, regarde tomber la neige sur les toits "
                           "du village et s'en va jusqu'à l'école d'Anne en chantant."),
            QStringLiteral("Le renard attend au pied de l'arbre que le corbeau ouvre son bec pour chanter, puis il "
                           "ramasse le fromage et s'enfuit dans la forêt sans se retourner."),
            QStringLiteral("Puis tout le monde rentre à la maison.")};
        auto serie = [](const QString &question, const QString &reponse) {
            QStringList s;
            for (int n = 1; n <= 5; ++n)
                s << question.arg(n) << reponse << QStringLiteral("Il dort tout l'hiver au fond d'une grotte.")
                  << QStringLiteral("Non.") << QStringLiteral("Il part vers le sud avec les oiseaux migrateurs.");
            return s;
        };
        const QString question = QStringLiteral(
            "Que fait l'ours brun pendant l'hiver, quand la neige couvre la forêt et que la nourriture manque (%1) ?");
        const QString reponse = QStringLiteral(
            "Il pêche des saumons dans la rivière gelée en cassant la glace avec ses pattes, puis il les mange "
            "aussitôt, dit-on.");
        for (double largeur : {0.0, 40.0}) {
            const QString l = largeur > 0 ? QString::number(largeur) : QStringLiteral("page");
            QTest::newRow(qPrintable(QStringLiteral("texte mélangé, phrases longues ") + l)) << false << largeur << phrases;
            QTest::newRow(qPrintable(QStringLiteral("quiz, questions et réponses longues ") + l))
                << true << largeur << serie(question, reponse);
            QTest::newRow(qPrintable(QStringLiteral("quiz, réponse de 300 lettres ") + l))
                << true << largeur << serie(QStringLiteral("Quel mot (%1) ?"), QString(300, u'a'));
            QTest::newRow(qPrintable(QStringLiteral("quiz, trace de 160 traits d'union ") + l))
                << true << largeur << serie(QStringLiteral("Trace (%1) ?"), QStringLiteral("Trace : ") + QString(160, u'-'));
        }
    }
    void paragraphes_des_feuilles()
    {
        QFETCH(bool, quiz);
        QFETCH(double, largeur);
        QFETCH(QStringList, lignes);
        plateforme::Imprimante &imp = plateforme::imprimante();
        plateforme::remplacer_largeur_imprimable(largeur);
        imp.fin_document(); // the next document measures its page again
        // What each paragraph must print, its beginning and its text without
        // blanks: the sentences in their places; each question after its
        // number, then its answers in the order drawn.
        QStringList attendus;
        QVector<double> cercles; // the rows of the mixed-up text's circles
        if (quiz) {
            const QVector<jeux::QuestionQcm> questions = questions_de(lignes);
            jeux::Quiz q;
            QVERIFY(q.charger(questions, QStringLiteral("ours.qcm")));
            HasardGraine h(7);
            QVERIFY(q.imprimer(imp));
            for (int n = 0; n < questions.size(); ++n) {
                attendus << sans_blancs(QString::number(n + 1) + questions[n][0]);
                for (int r = 1; r < 5; ++r)
                    attendus << sans_blancs(QStringLiteral("O") + questions[n][r]);
            }
        } else {
            lecture::TexteMelange x;
            HasardFixe h({0.0});
            x.charger(lignes);
            QVERIFY(x.imprimer_feuille(imp));
            for (int p = 0; p < x.nombre_places(); ++p)
                attendus << sans_blancs(x.texte(p));
            for (const auto &p : imp.journal())
                if (p.genre == plateforme::PieceImprimee::Cercle)
                    cercles << p.ligne;
        }
        const double W = imp.largeur_imprimable();
        if (largeur > 0)
            QVERIFY(std::abs(W - largeur) < 0.13);
        QVector<plateforme::PieceImprimee> textes;
        for (const auto &p : imp.journal())
            if (p.genre == plateforme::PieceImprimee::Texte)
                textes << p;
        const auto imprimees = essai::lignes_du_corps(textes, 0);
        QStringList fautes, lus;
        double colonne_texte = 0;
        bool coupee = false; // some paragraph took more than one line
        for (const auto &l : imprimees) {
            const QString t = l.texte();
            const QString ici = QStringLiteral("page %1 rang %2 « %3 »").arg(l.page).arg(l.ligne).arg(t.trimmed());
            // The rule under the heading aside.
            for (const auto &p : l.pieces) {
                const QString f = hors_de_la_largeur(imp, p, W);
                if (!f.isEmpty() && !p.texte.startsWith(QStringLiteral("____")))
                    fautes << ici + f;
            }
            // The heading, its rules and its instruction stand above the
            // first paragraph.
            if (quiz ? l.ligne < 3 && l.page == 1 : l.ligne < 6 && l.page == 1)
                continue;
            // Where a paragraph begins: the line of a circle; the line of a
            // number or a box, at the left edge.
            bool debut;
            if (quiz) {
                debut = l.pieces.first().colonne == 0;
                if (debut && l.pieces.size() < 2) {
                    fautes << ici + QStringLiteral(" : rien après « %1 »").arg(t);
                    continue;
                }
            } else {
                debut = false;
                for (double c : std::as_const(cercles))
                    debut = debut || std::abs(c - 1 - l.ligne) < 1e-6;
            }
            const auto &premiere = l.pieces[debut && quiz ? 1 : 0];
            if (debut) {
                colonne_texte = premiere.colonne;
                lus << QString();
            } else if (lus.isEmpty()) {
                fautes << ici + QStringLiteral(" : avant le premier paragraphe");
                continue;
            } else {
                coupee = true;
                if (std::abs(premiere.colonne - colonne_texte) > 1e-6)
                    fautes << ici + QStringLiteral(" : reprend en colonne %1, son texte en colonne %2")
                                        .arg(premiere.colonne).arg(colonne_texte);
            }
            lus.last() += sans_blancs(t);
        }
        if (!coupee)
            fautes << QStringLiteral("aucun paragraphe sur plus d'une ligne");
        if (quiz) {
            // The answers in the order drawn: compared as sets, each
            // question first.
            for (int n = 0; n + 5 <= attendus.size() && n + 5 <= lus.size(); n += 5) {
                QStringList a = attendus.mid(n + 1, 4), b = lus.mid(n + 1, 4);
                a.sort();
                b.sort();
                attendus.replace(n + 1, a.join(u'|'));
                lus.replace(n + 1, b.join(u'|'));
            }
            for (int n = int(attendus.size()) - 1; n >= 0; --n)
                if (n % 5 > 1) {
                    attendus.removeAt(n);
                    if (n < lus.size())
                        lus.removeAt(n);
                }
        }
        if (lus != attendus)
            fautes << QStringLiteral("imprimé :\n%1\nattendu :\n%2").arg(lus.join(u'\n'), attendus.join(u'\n'));
        QVERIFY(imp.fin_document());
        if (pdf_lu::outil_disponible()) {
            const double droite = 18 + 6 * W;
            for (const pdf_lu::Mot &m : pdf_lu::mots(pdf()))
                if (m.droite > droite + 0.5 && !m.texte.startsWith(QStringLiteral("____")))
                    fautes << QStringLiteral("PDF page %1 : « %2 » finit à %3 points sur %4")
                                  .arg(m.page).arg(m.texte.left(40)).arg(m.droite).arg(droite);
        }
        QVERIFY(essai::sans_fautes(fautes));
    }
};

QTEST_MAIN(TestLargeurImprimee)
#include "tst_largeur_imprimee.moc"
