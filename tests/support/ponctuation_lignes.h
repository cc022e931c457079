#pragma once
// The lines a wrapped label shows its text on, and what French punctuation
// asks of them: no line starts with ? ! : ; » and none ends with «, the
// blank that stands between such a mark and its word being no place to
// break.
#include "core/demarrage.h"
#include "core/etat.h"
#include "ecrans_essai.h"
#include "platform/etiquette_coupee.h"
#include "platform/ecran.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QSize>
#include <QStringList>
#include <QStyle>
#include <QTest>
#include <QTextLayout>
#include <functional>

namespace ponctuation {

// The lines of `texte` laid out at `largeur` pixels in `police`, as a
// wrapped label lays out its text: a line feed ends a line, a line breaks at
// a blank, and a run too long for a line breaks where the line ends.
inline QStringList lignes_a_la_largeur(const QString &texte, const QFont &police, double largeur,
                                       QPaintDevice *appareil = nullptr)
{
    QStringList lignes;
    for (const QString &paragraphe : texte.split(u'\n')) {
        QTextLayout mise(paragraphe, police, appareil);
        QTextOption o;
        o.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        mise.setTextOption(o);
        mise.beginLayout();
        for (QTextLine ligne = mise.createLine(); ligne.isValid(); ligne = mise.createLine())
            ligne.setLineWidth(largeur);
        mise.endLayout();
        for (int i = 0; i < mise.lineCount(); ++i)
            lignes << paragraphe.mid(mise.lineAt(i).textStart(), mise.lineAt(i).textLength());
    }
    return lignes;
}

// The width a label wraps its text at: its contents less its margins, and,
// framed with no indent of its own, half an "x" less on its aligned side.
inline int largeur_texte(const QLabel *l)
{
    QRect zone = l->contentsRect().adjusted(l->margin(), l->margin(), -l->margin(), -l->margin());
    const Qt::Alignment a = QStyle::visualAlignment(l->layoutDirection(), l->alignment());
    int retrait = l->indent();
    if (retrait < 0 && l->frameWidth() > 0)
        retrait = l->fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2 - l->margin();
    if (retrait > 0) {
        if (a & Qt::AlignLeft)
            zone.setLeft(zone.left() + retrait);
        if (a & Qt::AlignRight)
            zone.setRight(zone.right() - retrait);
    }
    return zone.width();
}

// The lines a label draws its text on: the shared wrapped label says which;
// a plain label that wraps lays out the text it holds at its width.
inline QStringList lignes_montrees(const QLabel *l)
{
    if (auto *e = dynamic_cast<const plateforme::EtiquetteCoupee *>(l))
        return e->lignes();
    if (!l->wordWrap())
        return l->text().split(u'\n');
    return lignes_a_la_largeur(l->text(), l->font(), largeur_texte(l), const_cast<QLabel *>(l));
}

// The lines that part a mark from its word: one that starts with ? ! : ; »
// or one that ends with «, blanks aside.
inline QStringList fautes(const QStringList &lignes)
{
    const QString fermantes = QStringLiteral("?!:;\u00BB");
    QStringList f;
    for (const QString &l : lignes) {
        const QString t = l.trimmed(); // the no-break space is a blank too
        if (t.isEmpty())
            continue;
        if (fermantes.contains(t.front()))
            f << QStringLiteral("la ligne « %1 » commence par « %2 »").arg(l, t.front());
        if (t.back() == QChar(0x00AB))
            f << QStringLiteral("la ligne « %1 » finit par « %2 »").arg(l, t.back());
    }
    return f;
}

// The lines part `marque` from its word: one starts with it (a closing
// mark) or ends with it («).
inline bool separe(const QStringList &lignes, QChar marque)
{
    for (const QString &l : lignes) {
        const QString t = l.trimmed();
        if (!t.isEmpty() && (marque == QChar(0x00AB) ? t.back() == marque : t.front() == marque))
            return true;
    }
    return false;
}

// Words of `mots` put before `fin` one by one, and one of a few words of
// different lengths just before `fin`, until the lines that `lignes_de`
// lays a text out on, with its ordinary blanks, part `marque` (in `fin`)
// from its word, as a line breaks at the blank next to it; "" when none
// does. For a label that writes a long text smaller, `lignes_de` lays the
// text out at the size the label takes for it.
inline QString texte_a_la_limite(const QString &debut, const QStringList &mots, const QString &fin, QChar marque,
                                 const std::function<QStringList(const QString &)> &lignes_de)
{
    const QStringList avant_la_fin{QString(),           QStringLiteral(" ici"),     QStringLiteral(" bien"),
                                   QStringLiteral(" donc"), QStringLiteral(" alors"), QStringLiteral(" encore"),
                                   QStringLiteral(" toujours"), QStringLiteral(" vraiment"),
                                   QStringLiteral(" aujourd'hui")};
    QString texte = debut;
    for (int k = 0; k <= mots.size(); ++k) {
        for (const QString &mot : avant_la_fin) {
            const QString essai = texte + mot + fin;
            if (separe(lignes_de(essai), marque))
                return essai;
        }
        if (k < mots.size())
            texte += u' ' + mots[k];
    }
    return QString();
}

// The same, the text laid out at `largeur` in `police`. The text shown is
// what `montre` makes of the text found, when it is given (the text found
// may be one part of a longer text).
inline QString texte_a_la_limite(const QString &debut, const QStringList &mots, const QString &fin, QChar marque,
                                 const QFont &police, double largeur, QPaintDevice *appareil = nullptr,
                                 const std::function<QString(const QString &)> &montre = {})
{
    return texte_a_la_limite(debut, mots, fin, marque, [&](const QString &essai) {
        return lignes_a_la_largeur(montre ? montre(essai) : essai, police, largeur, appareil);
    });
}

// What is wrong with the lines a label shows `texte` on, "" when nothing
// is: laid out at the label's width with its ordinary blanks, `texte` must
// part `marque` from its word (else the case would prove nothing); the label
// shows it on more than one line, whole, each line within the label's
// width, and no line of it parts a mark from its word.
inline QString constat(const QLabel *l, const QString &texte, QChar marque)
{
    auto *appareil = const_cast<QLabel *>(l);
    if (!separe(lignes_a_la_largeur(texte, l->font(), largeur_texte(l), appareil), marque))
        return QStringLiteral("« %1 » ne sépare pas « %2 » de son mot à %3 pixels")
            .arg(texte, marque)
            .arg(largeur_texte(l));
    const QStringList lignes = lignes_montrees(l);
    if (lignes.size() < 2)
        return QStringLiteral("« %1 » sur une ligne").arg(lignes.join(u'|'));
    QString joint = lignes.join(QString());
    joint.remove(u'\n').replace(QChar(0x00A0), u' ');
    if (joint != QString(texte).remove(u'\n'))
        return QStringLiteral("« %1 » montré « %2 »").arg(texte, lignes.join(u'|'));
    const QFontMetricsF fm(l->font(), appareil);
    for (QString ligne : lignes) {
        while (!ligne.isEmpty() && ligne.back().isSpace()) // blanks at a line's end take no room
            ligne.chop(1);
        if (fm.horizontalAdvance(ligne) > largeur_texte(l) + 0.5)
            return QStringLiteral("la ligne « %1 » dépasse les %2 pixels de l'étiquette").arg(ligne).arg(largeur_texte(l));
    }
    return fautes(lignes).join(u'\n');
}

// The ends of a text, each with the mark the blank in it goes with, for the
// tables of the tests: "?", "!", ":", ";", "»" and "«".
struct Fin {
    const char *fin;
    const char *marque;
};
inline QList<Fin> fins()
{
    return {{" ?", "?"}, {" !", "!"}, {" : la suite", ":"}, {" ; la suite", ";"},
            {" « la suite »", "»"}, {" « la suite »", "«"}};
}

using essai::ecrans;

// The columns every table of these checks ends with: "ecran" (QSize),
// "fin" and "marque" (QString). A test adds its own columns first.
inline void colonnes()
{
    QTest::addColumn<QSize>("ecran");
    QTest::addColumn<QString>("fin");
    QTest::addColumn<QString>("marque");
}

// One text of a window that a table looks at: its name in the rows' names
// ("" for the window's only text) and what it writes in the test's own
// columns.
struct Libelle {
    QString nom;
    std::function<void(QTestData &)> valeurs = {};
};
// A text whose name is what it writes in the test's one own column.
inline Libelle libelle(const QString &nom)
{
    return {nom, [nom](QTestData &d) { d << nom; }};
}

// A row for each text, each screen and each end: "nom, « ? », 800 x 600"
// ("« ? », 800 x 600" for a text without name; a screen that is not valid
// leaves the screen as it is and gives no size in the name).
inline void ajouter_lignes(const QList<Libelle> &libelles = {Libelle{}}, const QList<QSize> &tailles = ecrans())
{
    for (const Libelle &l : libelles)
        for (QSize ecran : tailles)
            for (const Fin &f : fins()) {
                QString nom = QStringLiteral("« %1 »").arg(QString::fromUtf8(f.marque));
                if (!l.nom.isEmpty())
                    nom = l.nom + QStringLiteral(", ") + nom;
                if (ecran.isValid())
                    nom += QStringLiteral(", %1 x %2").arg(ecran.width()).arg(ecran.height());
                QTestData &d = QTest::newRow(nom.toUtf8().constData());
                if (l.valeurs)
                    l.valeurs(d);
                d << ecran << QString::fromUtf8(f.fin) << QString::fromUtf8(f.marque);
            }
}

// The row being run: its screen, the end of its text and the mark the blank
// in that end goes with.
struct Ligne {
    QSize ecran;
    QString fin;
    QChar marque;
};
// Reads the row being run, and lays the program out for its screen, when it
// has one, as the program does for the screen it starts on.
inline Ligne ligne()
{
    QFETCH(QSize, ecran);
    QFETCH(QString, fin);
    QFETCH(QString, marque);
    if (ecran.isValid())
        essai::poser_ecran(ecran);
    return {ecran, fin, marque.isEmpty() ? QChar() : marque.at(0)};
}

} // namespace ponctuation
