// The text a wrapped label shows: the blanks that keep French punctuation
// with its word become no-break spaces, one for one, and nothing else moves.
#include "platform/etiquette_coupee.h"
#include "platform/mise_en_ligne.h"
#include "platform/typographie.h"

#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QTest>
#include <QTextLayout>
#include <cmath>

#include "textes_a_la_ligne.h"

namespace {

// `t` on a line of its own, as a wrapped label lays a line out: its tabs
// gone on to their stops, without the blanks and the line end after it.
struct LignePosee {
    double large = 0, haut = 0;
};
LignePosee poser(QString t, const QFont &f, QPaintDevice *appareil)
{
    while (!t.isEmpty() && t.back().isSpace())
        t.chop(1);
    QTextLayout mise(t, f, appareil);
    QTextOption o;
    o.setWrapMode(QTextOption::NoWrap);
    mise.setTextOption(o);
    mise.beginLayout();
    QTextLine ligne = mise.createLine();
    ligne.setLineWidth(1e7);
    mise.endLayout();
    return {ligne.naturalTextWidth(), ligne.height()};
}

// The blanks that open the paragraph starting at `p` of `texte` may take a
// line of their own in a label `large` pixels wide only where its first
// word, which a line holds by itself, does not fit after them, or where not
// even its first letter does (half a pixel either way).
bool blancs_seuls_permis(const QString &texte, qsizetype p, int large, const QFont &f, QPaintDevice *appareil)
{
    if (p > 0 && texte[p - 1] != u'\n')
        return false;
    qsizetype premier = p;
    while (premier < texte.size() && texte[premier] != u'\n' && texte[premier].isSpace())
        ++premier;
    if (premier == p || premier >= texte.size() || texte[premier] == u'\n')
        return false;
    qsizetype fin = premier;
    while (fin < texte.size() && !texte[fin].isSpace())
        ++fin;
    const QString blancs = texte.mid(p, premier - p), mot = texte.mid(premier, fin - premier);
    return (poser(mot, f, appareil).large <= large + 0.5 && poser(blancs + mot, f, appareil).large > large - 0.5)
           || poser(blancs + texte[premier], f, appareil).large > large - 0.5;
}

} // namespace

class TstTypographie : public QObject
{
    Q_OBJECT
private slots:
    void espaces_insecables_data()
    {
        QTest::addColumn<QString>("texte");
        QTest::addColumn<QString>("montre"); // '_' stands for the no-break space
        QTest::newRow("question") << "Quel animal donne du lait à la ferme ?"
                                  << "Quel animal donne du lait à la ferme_?";
        QTest::newRow("guillemets") << "« Bonjour »" << "«_Bonjour_»";
        QTest::newRow("deux-points, blanc après") << "Attention : " << "Attention_: ";
        QTest::newRow("point-virgule") << "souvent ; Essaie" << "souvent_; Essaie";
        QTest::newRow("exclamation") << "Tu as gagné !" << "Tu as gagné_!";
        QTest::newRow("collé") << "déjà!" << "déjà!";
        QTest::newRow("blanc après la marque") << "a ? b" << "a_? b";
        QTest::newRow("plusieurs blancs") << "Quoi   ?" << "Quoi___?";
        QTest::newRow("blancs entre les mots") << "Bonjour  Léa !" << "Bonjour  Léa_!";
        QTest::newRow("citation exclamée") << "« Oh ! » dit-il" << "«_Oh_!_» dit-il";
        QTest::newRow("guillemets l'un après l'autre") << "dit » « bon" << "dit_» «_bon";
        QTest::newRow("blanc avant le guillemet ouvrant") << "il dit « oui »" << "il dit «_oui_»";
        QTest::newRow("guillemet ouvrant à la fin") << "il dit «" << "il dit «";
        QTest::newRow("blanc au début") << " ?" << "_?";
        QTest::newRow("point et virgule") << "a . b , c" << "a . b , c";
        QTest::newRow("deux-points sans blanc avant") << "Quiz:  animaux.qcm" << "Quiz:  animaux.qcm";
        QTest::newRow("tabulation") << "a\t?" << "a\t?";
        QTest::newRow("fin de ligne") << "ferme\r\n? oui" << "ferme\r\n? oui";
        QTest::newRow("déjà insécable") << QStringLiteral("ferme\u00A0?") << "ferme_?";
        QTest::newRow("vide") << "" << "";
        // A dash that opens a reply keeps its words; a row of dashes to
        // write on, and a hyphen that joins two words, do not.
        QTest::newRow("réplique au tiret") << "te dis-je. - Oui, dit-il." << "te dis-je. -_Oui, dit-il.";
        QTest::newRow("réplique au cadratin") << "contente ? » — Te voilà" << "contente_?_» —_Te voilà";
        QTest::newRow("réplique au demi-cadratin") << "Oui. – Non" << "Oui. –_Non";
        QTest::newRow("tiret en tête de ligne") << "— Viens\r\n— Non" << "—_Viens\r\n—_Non";
        QTest::newRow("tirets à remplir") << "Nom : - - - - fin" << "Nom_: - - - -_fin";
        QTest::newRow("tiret collé à son mot") << "Il dit -Bonjour" << "Il dit -Bonjour";
        QTest::newRow("tiret en fin de texte") << "Oui -" << "Oui -";
        // A reply that opens with a quotation or after a bracket.
        QTest::newRow("réplique avant un guillemet") << "Il dit - « Oui »" << "Il dit -_«_Oui_»";
        QTest::newRow("réplique après une parenthèse") << "(– Oui)" << "(–_Oui)";
    }
    void espaces_insecables()
    {
        QFETCH(QString, texte);
        QFETCH(QString, montre);
        const QString vu = plateforme::espaces_insecables(texte);
        QCOMPARE(vu, QString(montre).replace(u'_', QChar(0x00A0)));
        // One for one: a place in what is shown is a place in the text.
        QCOMPARE(vu.size(), texte.size());
        for (qsizetype i = 0; i < texte.size(); ++i)
            if (vu[i] != texte[i])
                QVERIFY(texte[i] == u' ' && vu[i] == QChar(0x00A0));
    }

    // A dash that opens a reply ('^' under it) is one and the same for the
    // line rule of the texts laid out word by word (screen and paper), for
    // the wrapped labels (the blank after it made a no-break space) and for
    // the text boxes and the labels' lines (a word joiner after it where Qt
    // would break after it).
    void tiret_qui_ouvre_data()
    {
        QTest::addColumn<QString>("texte");
        QTest::addColumn<QString>("ouvre");
        QTest::newRow("tiret avant un guillemet") << "Il dit - « Oui »" << "       ^        ";
        QTest::newRow("demi-cadratin avant un guillemet") << "Il dit – « Oui »" << "       ^        ";
        QTest::newRow("cadratin avant un guillemet") << "Il dit — « Oui »" << "       ^        ";
        QTest::newRow("tiret dans le paragraphe") << "Oui. - Non. – Si. — Bon." << "     ^      ^     ^     ";
        QTest::newRow("tirets collés à leur mot") << "Il dit -Non —Si ‐Bon" << "       ^    ^   ^   ";
        QTest::newRow("tirets en tête de ligne") << "- Oui\r\n– Non\r\n— Si" << "^      ^      ^   ";
        QTest::newRow("après une parenthèse, un crochet") << "(- Oui) [– Non]" << " ^       ^     ";
        QTest::newRow("après un guillemet") << "« - Oui »" << "  ^      ";
        QTest::newRow("mot caché") << "Il dit - ____" << "       ^     ";
        QTest::newRow("chiffre") << "Compte : - 3, 4" << "         ^     ";
        QTest::newRow("mots joints") << "dis-je, aura-t-il, dis‐je, dis‑je" << "                                 ";
        QTest::newRow("tirets à remplir") << "Nom : - - - -" << "             ";
        QTest::newRow("tiret en fin de paragraphe") << "Il dit -\r\nOui" << "             ";
        QTest::newRow("tiret collé au mot d'avant") << "Oui- non" << "        ";
        QTest::newRow("tiret avant une marque fermante") << "Il dit - ) oui" << "              ";
    }
    void tiret_qui_ouvre()
    {
        QFETCH(QString, texte);
        QFETCH(QString, ouvre);
        QCOMPARE(ouvre.size(), texte.size());
        const QString insecable = plateforme::espaces_insecables(texte);
        const QString lie = plateforme::texte_lie(texte);
        QCOMPARE(QString(lie).remove(plateforme::liant), insecable);
        for (qsizetype k = 0; k < texte.size(); ++k) {
            const bool attendu = ouvre[k] == u'^';
            const QByteArray ou = QByteArray::number(k) + " : " + texte.left(k + 1).toUtf8();
            QVERIFY2(!attendu || plateforme::tirets.contains(texte[k]), ou.constData());
            QVERIFY2(plateforme::ouvre_une_replique(texte, k) == attendu, ou.constData());
            // The line rule: the dash and the blanks after it, as the end of
            // a token, begin what goes with the next one.
            // A token holds no line feed: the line's own text, from its start.
            if (!plateforme::tirets.contains(texte[k]))
                continue;
            qsizetype j = k + 1;
            while (j < texte.size() && texte[j] == u' ')
                ++j;
            const qsizetype ligne = texte.lastIndexOf(u'\n', k) + 1;
            const qsizetype d = plateforme::debut_des_ouvrantes(texte.mid(ligne, j - ligne), u'\n',
                                                                j < texte.size() ? texte[j] : u'\n');
            QVERIFY2((d >= 0 && d <= k - ligne) == attendu, ou.constData());
            // The labels: the blank after it no place to break.
            if (k + 1 < texte.size() && texte[k + 1] == u' ')
                QVERIFY2((insecable[k + 1] == QChar(0x00A0)) == attendu, ou.constData());
        }
        // Each word joiner right after a dash that opens a reply, one after
        // each such dash that Qt would break after.
        int liants = 0;
        for (qsizetype i = 0, k = 0; i < lie.size(); ++i) {
            if (lie[i] == plateforme::liant) {
                ++liants;
                QVERIFY(k > 0 && ouvre[k - 1] == u'^');
                continue;
            }
            if (ouvre[k] == u'^') {
                const bool tient = k + 1 < texte.size() && insecable[k + 1] == QChar(0x00A0)
                                   && !plateforme::tirets_secables.contains(texte[k]);
                QVERIFY2(tient || (i + 1 < lie.size() && lie[i + 1] == plateforme::liant),
                         qPrintable(texte.left(k + 1)));
            }
            ++k;
        }
        QVERIFY(liants <= int(ouvre.count(u'^')));
    }

    // The no-break space takes the room of the blank it replaces, in the
    // faces the windows show their texts in.
    void meme_largeur_data()
    {
        QTest::addColumn<QString>("police");
        for (const char *p : {"Arial", "Comic Sans MS", "MS Sans Serif", "Times New Roman"})
            QTest::newRow(p) << QString::fromLatin1(p);
    }
    void meme_largeur()
    {
        QFETCH(QString, police);
        QFont f(police);
        f.setPointSizeF(18);
        const QFontMetricsF fm(f);
        const QString texte = QStringLiteral("« Quel animal donne du lait à la ferme ? » : la vache !");
        QCOMPARE(fm.horizontalAdvance(plateforme::espaces_insecables(texte)), fm.horizontalAdvance(texte));
    }

    // A wrapped label that holds a row of marks wider than its line (dots
    // or "…" to write on, " !" and " ?" shouted, "_" to fill in, a row of «)
    // before and after words, at every width from 100 pixels and in two
    // sizes, in Arial unless the row names another face (a word glued to what stands before its «, from the width of
    // that much and the «): the
    // row fills its line and goes on on the next, cut between
    // its marks, at least three of them on each side of a cut within a row;
    // a word is cut in two only when no line holds it, and then the cut
    // leaves no « at a line's end and starts no line with the hyphen of a
    // joined word; no line starts with a blank, nor is one of blanks alone;
    // every line is within the label, as high as a line of the face; the
    // lines give the text back. A run of numbers is cut at its blanks: no
    // number is cut in two unless no line holds it.
    void etiquette_rangees_de_marques_data()
    {
        QTest::addColumn<QString>("texte");
        QTest::addColumn<double>("points");
        QTest::addColumn<QString>("etroit"); // the narrowest line tried holds that much, else 100 pixels
        QTest::addColumn<QString>("police"); // Arial when empty
        const QChar points(u'.'), suspension(0x2026), guillemet(0x00AB);
        const struct {
            const char *nom;
            QString texte;
        } textes[] = {
            {"points à compléter", QStringLiteral("Complète : Le chat ") + QString(50, points) + QStringLiteral(" la souris.")},
            {"nom sur 150 points", QStringLiteral("Nom : ") + QString(150, points)},
            {"nom et prénom en …", QStringLiteral("Nom : ") + QString(40, suspension) + QStringLiteral(" Prénom : ")
                                       + QString(40, suspension)},
            {"! espacés", QStringLiteral("Au secours") + QStringLiteral(" !").repeated(40) + QStringLiteral(" …")},
            {"? espacés", QStringLiteral("Qui est là") + QStringLiteral(" ?").repeated(30) + QStringLiteral(" Personne.")},
            {"_ à remplir", QStringLiteral("Le loup ") + QString(60, u'_') + QStringLiteral(" dans le bois, dit-il.")},
            {"rangée de «", QStringLiteral("Il crie ") + QString(60, guillemet) + QStringLiteral(" Viens vite !")},
            {"réplique et points", QStringLiteral("— Complète, dit-elle : ") + QString(70, points)
                                       + QStringLiteral(" aura-t-il faim ?")},
            {"points collés au mot", QStringLiteral("Le chat") + QString(60, points) + QStringLiteral("la souris.")},
            {"mot entre guillemets collés", QStringLiteral("Il dit «Anticonstitutionnellement» à l’ogre.")},
            {"mot long joint", QStringLiteral("Anticonstitutionnellement-tu, dit-il.")},
            {"réplique collée à son mot long", QStringLiteral("Il dit — « Anticonstitutionnellement ! » et part.")},
            {"trou collé à un mot long", QStringLiteral("Le ") + QString(27, u'_')
                                              + QStringLiteral("rdusoleilsansprononcerunseulmotdetoutelasoirée, dit-il.")},
            {"! collé à un mot long", QStringLiteral("Il dit : « Anticonstitutionnellement!» et rit.")},
            {"! espacés entre guillemets", QStringLiteral("« Au secours") + QStringLiteral(" !").repeated(30)
                                               + QStringLiteral(" » crie-t-il.")},
        };
        for (const auto &t : textes)
            for (double points : {12.0, 20.0})
                QTest::addRow("%s, %g points", t.nom, points) << t.texte << points << QString() << QString();
        // Runs of numbers, which Qt keeps in one piece as long as their
        // blanks stand between numbers or the marks written with them: they
        // wrap at those blanks, as words do. And texts that open with blanks
        // before a word wider than the line (the words of a mixed sentence
        // are shown with a blank before them): the blanks stay with the
        // word, on no line of their own.
        auto suite = [](const QString &avant, int de, int a) {
            QString t = avant;
            for (int k = de; k <= a; ++k)
                t += u' ' + QString::number(k);
            return t;
        };
        const struct {
            const char *nom;
            QString texte;
        } nombres[] = {
            {"nombres à ranger", QStringLiteral("Range ces nombres du plus petit au plus grand : 112 45 7 89 3 560 21 8 "
                                                "77 64 90 15 33 48 2 71 1000 250 36 14")},
            {"dates de 1 à 31", suite(QStringLiteral("Quelle date suit ?"), 1, 31)},
            {"compter jusqu'à 40", suite(QStringLiteral("Compte :"), 1, 40)},
            {"nombres et virgules", QStringLiteral("Additionne 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15 et 16.")},
            {"10 000 moutons", QStringLiteral("Le berger garde 10 000 moutons, 25 000 chèvres et il voit "
                                              "1 000 000 000 000 d'étoiles.")},
            {"téléphones", QStringLiteral("Appelle le 06 12 34 56 78 ou le 01 23 45 67 89 puis le 09 87 65 43 21 : "
                                          "qui répond ?")},
            {"un blanc avant un mot long", QStringLiteral(" Anticonstitutionnellement")},
            {"trois blancs avant un mot long", QStringLiteral("   Anticonstitutionnellement, dit-il.")},
            {"un blanc avant un nombre long", QStringLiteral(" 123456789012345678901234567890")},
            // A tab goes on to the next stop of its line.
            {"tabulations", QStringLiteral("Nom :\tPierre\tPrénom :\tPaul\tclasse :\tCM1\tâge :\t10 ans\tÉcole :\t"
                                           "Jules Ferry")},
            // A number after an opening bracket and blanks stays with it, as
            // a word does; after a straight quote and blanks, a line may end
            // before it, as before a word.
            {"nombres entre parenthèses et guillemets droits",
             QStringLiteral("Écris en lettres ( 12 345 ) puis ( 678 ) et \" 678 \" puis \" 9 012 \" et ( 3 ) , "
                            "( 45 678 ) enfin \" 12 \" et \" 3 456 \".")},
            // Letters of faces that Arial lacks, drawn from another face,
            // whose lines are higher.
            {"lettres d'autres écritures",
             QStringLiteral("En géorgien « ანბანი » veut dire alphabet, en arménien « Այբուբեն » aussi ; ანბანი et "
                            "Այբուբեն reviennent : ანბანი, Այբուբեն, ანბანი, Այբուբեն, ანბანი.")},
        };
        for (const auto &t : nombres)
            for (double points : {12.0, 20.0})
                QTest::addRow("%s, %g points", t.nom, points) << t.texte << points << QString() << QString();
        // A word that no line holds, glued to what stands before its « by an
        // apostrophe, on lines so narrow that « and its blank are all that
        // hold after that: the line ends before the «, not after it nor after
        // its blank.
        for (double points : {12.0, 20.0}) {
            QTest::addRow("guillemet après l’apostrophe, %g points", points)
                << QStringLiteral("Le pays d’« Anticonstitutionnellement » est loin.") << points
                << QStringLiteral("d’« ") << QString();
            QTest::addRow("guillemet collé au mot d'avant, %g points", points)
                << QStringLiteral("Il dit«Anticonstitutionnellement» à l’ogre.") << points << QStringLiteral("dit«") << QString();
            QTest::addRow("guillemet et blanc collés au mot d'avant, %g points", points)
                << QStringLiteral("Il dit« Anticonstitutionnellement » à l’ogre.") << points << QStringLiteral("dit« ") << QString();
        }
        // Lines narrower than a letter: each holds one, and none starts with
        // the blank after it.
        QTest::addRow("lettres plus larges que la ligne") << QStringLiteral("W W W") << 12.0 << QStringLiteral("i")
                                                          << QString();
        // A face that draws "ff", "fl" and "ffl" as one sign: a word cut
        // within one is as wide as its letters drawn apart.
        for (double points : {12.0, 20.0})
            QTest::addRow("ligatures, %g points", points)
                << QStringLiteral("Le vent soufflera-t-il ? Ils s'essoufflaient, officiellement affligés, sur "
                                  "les flots ; l'effleurement des gaufres souffletées.")
                << points << QStringLiteral("s'essou") << QStringLiteral("MS Sans Serif");
    }
    void etiquette_rangees_de_marques()
    {
        QFETCH(QString, texte);
        QFETCH(double, points);
        QFETCH(QString, etroit);
        QFETCH(QString, police);
        plateforme::EtiquetteCoupee l(texte);
        QFont f(police.isEmpty() ? QStringLiteral("Arial") : police);
        f.setPointSizeF(points);
        l.setFont(f);
        const QFontMetricsF fm(f, &l);
        const int depuis = etroit.isEmpty() ? 100 : int(std::ceil(fm.horizontalAdvance(etroit)));
        const double haut_de_ligne = poser(QStringLiteral("Oui"), f, &l).haut;
        auto marque = [](QChar c) { return !c.isSpace() && !c.isLetterOrNumber(); };
        // The text as shown: a blank that keeps a mark or a reply's dash
        // with its word is a no-break space there.
        const QString montre = plateforme::espaces_insecables(texte);
        auto ordinaire = [&](qsizetype k) { return montre[k] == u' ' || montre[k] == u'\n'; };
        auto rangee = [&](qsizetype k) { // character k is one of two like marks or more in a row
            return marque(montre[k])
                   && ((k > 0 && montre[k - 1] == montre[k]) || (k + 1 < montre.size() && montre[k + 1] == montre[k]));
        };
        // What a cut before p parts that no line may part unless no line
        // holds it: the word, with the marks, dashes and no-break spaces that
        // stay with it, up to the blanks and the rows of marks around it.
        auto mot_coupe = [&](qsizetype p) {
            qsizetype g = p, d = p;
            while (g > 0 && !ordinaire(g - 1) && !rangee(g - 1))
                --g;
            while (d < montre.size() && !ordinaire(d) && !rangee(d))
                ++d;
            return montre.mid(g, d - g);
        };
        QStringList fautes;
        for (int large = depuis; large <= 900; large += large < 100 ? 1 : 7) {
            l.resize(large, l.heightForWidth(large));
            const QStringList lignes = l.lignes();
            const QString a = QStringLiteral("%1 pixels : ").arg(large);
            if (lignes.join(QString()) != texte)
                fautes << a + QStringLiteral("les lignes ne font pas le texte : ") + lignes.join(u'|');
            qsizetype p = 0;
            bool lettre_trop_large = false;
            for (int i = 0; i < lignes.size(); ++i) {
                const QString ligne = lignes[i];
                const QString t = ligne.trimmed();
                if (t.isEmpty() && !blancs_seuls_permis(texte, p, large, f, &l))
                    fautes << a + QStringLiteral("la ligne %1 n'est que de blancs : « %2 »").arg(i + 1).arg(ligne);
                QString dessinee = ligne;
                while (!dessinee.isEmpty() && dessinee.back().isSpace())
                    dessinee.chop(1);
                // Only a line of one letter wider than the label passes it.
                if (fm.horizontalAdvance(dessinee) > large && dessinee.size() == 1)
                    lettre_trop_large = true;
                else if (fm.horizontalAdvance(dessinee) > large + 0.5)
                    fautes << a + QStringLiteral("la ligne « %1 » passe le bord").arg(ligne);
                // A row of marks goes on from line to line; no other line
                // starts with a closing mark or ends with «.
                const QString avant = i > 0 ? lignes[i - 1].trimmed() : QString();
                const QString apres = i + 1 < lignes.size() ? lignes[i + 1].trimmed() : QString();
                if (!t.isEmpty() && QStringView(u"?!:;\u00BB").contains(t.front()) && !avant.endsWith(t.front()))
                    fautes << a + QStringLiteral("la ligne « %1 » commence par « %2 »").arg(ligne, t.front());
                if (!t.isEmpty() && t.back() == QChar(0x00AB) && !apres.startsWith(t.back()))
                    fautes << a + QStringLiteral("la ligne « %1 » finit par « »").arg(ligne);
                // Nor with a bracket that opens what comes after it.
                if (!t.isEmpty() && t.back() == u'(')
                    fautes << a + QStringLiteral("la ligne « %1 » finit par « ( »").arg(ligne);
                if (i > 0) {
                    if (ligne.isEmpty() || (ligne.front().isSpace() && texte[p - 1] != u'\n'))
                        fautes << a + QStringLiteral("la ligne « %1 » commence par un blanc").arg(ligne);
                    // A line may end after a blank, or after the hyphen of
                    // a joined word ("dit-" and "il").
                    if (!texte[p - 1].isSpace() && !texte[p].isSpace()
                        && !(plateforme::traits_d_union.contains(texte[p - 1]) && texte[p].isLetter())) {
                        const bool fin_de_rangee = texte[p].isLetterOrNumber() && p > 1 && marque(texte[p - 1])
                                                   && texte[p - 2] == texte[p - 1];
                        if ((marque(texte[p]) && texte[p - 1] == texte[p]) || fin_de_rangee) {
                            // Cut within a row, or at its end before the word
                            // glued after it: three of its marks at least on
                            // each side, where a line holds twelve.
                            qsizetype g = 0, d = 0;
                            while (g < p && marque(texte[p - 1 - g]))
                                ++g;
                            while (!fin_de_rangee && p + d < texte.size() && marque(texte[p + d]))
                                ++d;
                            if ((g < 3 || (d < 3 && !fin_de_rangee))
                                && fm.horizontalAdvance(QString(12, texte[p - 1])) <= large)
                                fautes << a + QStringLiteral("rangée coupée en %1 | %2").arg(texte.mid(p - g, g), texte.mid(p, d));
                        } else if (fm.horizontalAdvance(mot_coupe(p)) <= large) {
                            fautes << a + QStringLiteral("« %1 » coupé sans être plus long qu'une ligne")
                                              .arg(mot_coupe(p).replace(QChar(0x00A0), u' '));
                        }
                    }
                }
                p += ligne.size();
            }
            for (const QString &faute : a_la_ligne::fautes_de_tirets(lignes, texte))
                fautes << a + faute;
            // No line ends with a dash that opens a reply, whatever starts
            // the next one (« Oui »).
            qsizetype fin = 0;
            for (int i = 0; i + 1 < lignes.size(); ++i) {
                fin += lignes[i].size();
                qsizetype q = fin - 1;
                while (q > 0 && texte[q].isSpace())
                    --q;
                if (plateforme::ouvre_une_replique(texte, q))
                    fautes << a + QStringLiteral("la ligne « %1 » finit par le tiret d'une réplique").arg(lignes[i]);
            }
            // A row of like marks that no line holds fills the line of the
            // words before it: the word glued to the row starts a line only
            // when the line before could not hold it and three marks.
            static const QRegularExpression six_marques(QStringLiteral("([^\\w\\s])\\1{5}"),
                                                        QRegularExpression::UseUnicodePropertiesOption);
            const QRegularExpressionMatch m = six_marques.match(texte);
            const qsizetype d = m.hasMatch() ? m.capturedStart() : -1;
            qsizetype e = d;
            while (e >= 0 && e < texte.size() && texte[e] == texte[d])
                ++e;
            if (d > 0 && fm.horizontalAdvance(texte.mid(d, e - d)) > large) {
                qsizetype debut = 0;
                QString precedente;
                for (const QString &ligne : lignes) {
                    if (d < debut + ligne.size()) {
                        const QString colle = texte.mid(debut, d - debut);
                        if (debut > 0 && texte[debut - 1] != u'\n' && !colle.trimmed().contains(u' ')
                            && fm.horizontalAdvance(precedente.trimmed() + u' ' + texte.mid(debut, d + 3 - debut)) <= large)
                            fautes << a + QStringLiteral("« %1 » aurait tenu après « %2 »").arg(ligne, precedente);
                        break;
                    }
                    debut += ligne.size();
                    precedente = ligne;
                }
            }
            const QRectF r = l.rectangle_texte();
            if (!lettre_trop_large && !QRectF(l.contentsRect()).adjusted(-0.5, -0.5, 0.5, 0.5).contains(r))
                fautes << a + QStringLiteral("le texte sort de l'étiquette");
            // Each line as high as it is laid out alone: that of the face,
            // or more where a letter the face lacks is drawn from another.
            double haut = 0;
            for (const QString &ligne : lignes)
                haut += ligne.trimmed().isEmpty() ? haut_de_ligne : poser(ligne, f, &l).haut;
            if (qAbs(r.height() - haut) >= 1)
                fautes << a + QStringLiteral("%1 lignes hautes de %2 pixels, non %3").arg(lignes.size()).arg(r.height()).arg(haut);
        }
        QVERIFY2(fautes.isEmpty(),
                 qPrintable(fautes.mid(0, 10).join(u'\n') + QStringLiteral("\n(%1 fautes)").arg(fautes.size())));
    }

    // Texts whose paragraphs open with tabs (a title centred or indented
    // with them, as a sentence of the incomplete sentence shows it) or with
    // many blanks, in a label of every width from 60 pixels, in two sizes:
    // the lines give the text back; none, laid out alone with its tabs,
    // passes the label but a line of one letter; the first word of each
    // paragraph is whole wherever a line holds it; and the opening blanks
    // take a line of their own only where that word does not fit after
    // them, or not even its first letter.
    void etiquette_blancs_en_tete_data()
    {
        QTest::addColumn<QString>("texte");
        QTest::addColumn<double>("points");
        const struct {
            const char *nom;
            QString texte;
        } textes[] = {
            {"6 tabulations", QString(6, u'\t') + QStringLiteral("Le petit chat gris dort sur le tapis du salon.")},
            {"12 tabulations", QString(12, u'\t') + QStringLiteral("Le chien aboie.")},
            {"25 blancs", QString(25, u' ') + QStringLiteral("Le chien aboie.")},
            {"40 blancs", QString(40, u' ') + QStringLiteral("Le petit chat gris dort.")},
            {"second paragraphe en tabulations",
             QStringLiteral("Le chien et le chat\n") + QString(6, u'\t') + QStringLiteral("Mercredi, le chien aboie fort dans la cour.")},
            {"mot long après des blancs", QString(25, u' ') + QStringLiteral("Anticonstitutionnellement, dit-il.")},
            {"mot long après des tabulations", QString(3, u'\t') + QStringLiteral("Anticonstitutionnellement, dit-il.")},
        };
        for (const auto &t : textes)
            for (double points : {12.0, 20.0})
                QTest::addRow("%s, %g points", t.nom, points) << t.texte << points;
    }
    void etiquette_blancs_en_tete()
    {
        QFETCH(QString, texte);
        QFETCH(double, points);
        plateforme::EtiquetteCoupee l(texte);
        QFont f(QStringLiteral("Arial"));
        f.setPointSizeF(points);
        l.setFont(f);
        const double haut_de_ligne = poser(QStringLiteral("Oui"), f, &l).haut;
        double large_max = 0;
        for (const QString &paragraphe : texte.split(u'\n'))
            large_max = qMax(large_max, poser(paragraphe, f, &l).large);
        // Where each paragraph starts, and its first word.
        QList<std::pair<qsizetype, qsizetype>> premiers_mots;
        for (qsizetype a = 0; a < texte.size();) {
            qsizetype d = a;
            while (d < texte.size() && texte[d].isSpace() && texte[d] != u'\n')
                ++d;
            qsizetype e = d;
            while (e < texte.size() && !texte[e].isSpace())
                ++e;
            premiers_mots << std::pair{d, e};
            const qsizetype n = texte.indexOf(u'\n', a);
            a = n < 0 ? texte.size() : n + 1;
        }
        QStringList fautes;
        for (int large = 60; large <= int(large_max) + 20; ++large) {
            l.resize(large, l.heightForWidth(large));
            // Unwrapped, a label gives its lines without their line feeds.
            QStringList lignes = l.lignes();
            if (lignes.join(QString()) != texte && lignes.join(u'\n') == texte)
                for (int i = 0; i + 1 < lignes.size(); ++i)
                    lignes[i] += u'\n';
            const QString a = QStringLiteral("%1 pixels : ").arg(large);
            if (lignes.join(QString()) != texte)
                fautes << a + QStringLiteral("les lignes ne font pas le texte : ") + lignes.join(u'|');
            QList<qsizetype> coupes;
            qsizetype p = 0;
            for (const QString &ligne : lignes) {
                const QString t = ligne.trimmed();
                if (poser(ligne, f, &l).large > large + 0.5 && t.size() > 1)
                    fautes << a + QStringLiteral("la ligne « %1 » passe le bord").arg(ligne);
                if (t.isEmpty() && !blancs_seuls_permis(texte, p, large, f, &l))
                    fautes << a + QStringLiteral("la ligne « %1 » n'est que de blancs").arg(ligne);
                p += ligne.size();
                coupes << p;
            }
            for (const auto &[d, e] : premiers_mots) {
                const QString mot = texte.mid(d, e - d);
                if (poser(mot, f, &l).large > large - 0.5)
                    continue;
                for (qsizetype c : coupes)
                    if (c > d && c < e)
                        fautes << a + QStringLiteral("« %1 » coupé : ").arg(mot) + lignes.join(u'|');
            }
            // Tall enough for its lines, a line of blanks alone included.
            if (l.heightForWidth(large) < lignes.size() * haut_de_ligne - 1)
                fautes << a + QStringLiteral("%1 lignes hautes de %2 pixels").arg(lignes.size()).arg(l.heightForWidth(large));
        }
        QVERIFY2(fautes.isEmpty(),
                 qPrintable(fautes.mid(0, 10).join(u'\n') + QStringLiteral("\n(%1 fautes)").arg(fautes.size())));
    }
};

QTEST_MAIN(TstTypographie)
#include "tst_typographie.moc"
