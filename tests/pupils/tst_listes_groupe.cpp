// The three lists of a group's pupils (the quick picker, the pupil window,
// the group results) on a long group whose names sort apart only by case,
// accents, ligatures, blanks or a letter far in, with free slots and a name
// twice: the rows are those of a plain reading of every record, in the order
// the French comparison of two lines gives; and every row is as wide as the
// widest, so that a long name can be scrolled to its end. On each screen a
// class of long names with the widest figures shows whole, with no
// horizontal scroll bar.
#include "core/demarrage.h"
#include "core/drapeaux.h"
#include "core/etat.h"
#include "core/fichier_groupe.h"
#include "core/sortie.h"
#include "core/textes_interface.h"
#include "core/texte.h"
#include "core/tri_francais.h"
#include "dialogues_factices.h"
#include "groupes_essai.h"
#include "platform/ecran.h"
#include "platform/taille_qui_tient.h"
#include "pupils/changer_eleve.h"
#include "pupils/eleves.h"
#include "pupils/liste_triee.h"
#include "pupils/resultats_groupe.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QLabel>
#include <QScopeGuard>
#include <QScrollBar>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <random>

using namespace eleves_groupes;

namespace {

enum class Fenetre { eleves, changer_eleve, resultats_groupe };

// Names made of pieces that sort close together; `sans_cle` adds letters
// that only the system collation places (Ð, þ, µ).
QList<core::FicheEleve> groupe(int nombre, bool sans_cle)
{
    const QStringList prenoms = {QStringLiteral("Léa"), QStringLiteral("LEA"), QStringLiteral("lea"),
                                 QStringLiteral("Éloïse"), QStringLiteral("Zoé"), QStringLiteral("zoe"),
                                 QStringLiteral("Œdipe"), QStringLiteral("oedipe"), QStringLiteral("Ægir"),
                                 QStringLiteral(" Anne"), QStringLiteral("Anne-Sophie"), QStringLiteral("Jean'Luc"),
                                 QStringLiteral("Maximilien-Alexandre")};
    const QStringList noms = {QStringLiteral("Martin"), QStringLiteral("MARTIN"), QStringLiteral("Martín"),
                              QStringLiteral("Dupont"), QStringLiteral("Dupond"), QStringLiteral("Groß"),
                              QStringLiteral("Cœur"), QStringLiteral("Coeur"), QStringLiteral("Ça"),
                              QStringLiteral("de la Fontaine"), QStringLiteral("d'Arc"), QString()};
    const QStringList rares = {QStringLiteral("Ðan"), QStringLiteral("þór"), QStringLiteral("µ")};
    std::mt19937 hasard(20261215);
    QList<core::FicheEleve> fiches;
    for (int i = 0; i < nombre; ++i) {
        core::FicheEleve f;
        if (i % 97 == 5) {
            // A free slot: its first byte is 0.
            f.nom = QString(core::LARGEUR_NOM, QChar(0));
        } else {
            QString nom = prenoms.at(int(hasard() % prenoms.size())) + u' ' + noms.at(int(hasard() % noms.size()));
            if (sans_cle && hasard() % 50 == 0)
                nom = rares.at(int(hasard() % rares.size())) + u' ' + nom;
            nom += QString::number(hasard() % 400);
            f.nom = core::nom_stocke(nom);
        }
        f.vitesse = int(hasard() % 70000) - 1000;
        f.comprehension = int(hasard() % 120) - 5;
        f.efficacite = i % 13 == 0 ? -int(hasard() % 100000000) : int(hasard() % 400);
        fiches << f;
    }
    // The same pupil twice, and a name of twenty wide letters.
    fiches << fiches.at(1) << fiches.at(1);
    core::FicheEleve large;
    large.nom = QString(core::LARGEUR_NOM, u'W');
    fiches << large;
    return fiches;
}

// What each list shows, from the records read one by one.
QStringList attendu(const QList<core::FicheEleve> &fiches, Fenetre fenetre)
{
    QStringList lignes;
    for (const core::FicheEleve &f : fiches)
        if (!core::fiche_vide(f))
            lignes << (fenetre == Fenetre::resultats_groupe ? ligne_resultats(f) : f.nom);
    std::stable_sort(lignes.begin(), lignes.end(),
                     [](const QString &a, const QString &b) { return core::comparer_francais(a, b) < 0; });
    return lignes;
}

// The window filled as its command fills it, and its list (none when the
// group could not be read).
std::unique_ptr<QDialog> ouvrir(Fenetre fenetre, ListeTriee *&liste)
{
    liste = nullptr;
    if (fenetre == Fenetre::resultats_groupe) {
        auto *r = new resultats_groupe;
        liste = r->liste_eleves;
        return std::unique_ptr<QDialog>(r);
    }
    core::ListeTextes noms;
    if (!noms_du_groupe(noms))
        return nullptr;
    if (fenetre == Fenetre::eleves) {
        auto *p = new eleves;
        p->remplir(noms);
        liste = p->listenoms;
        return std::unique_ptr<QDialog>(p);
    }
    auto *c = new changer_eleve;
    c->remplir(noms);
    liste = c->listenoms;
    return std::unique_ptr<QDialog>(c);
}

// Thirteen names of the full 20 characters: of the widest letters, or as a
// class has them.
QStringList noms_longs(bool larges)
{
    if (larges) {
        QStringList noms;
        for (int i = 0; i < 13; ++i) {
            QString nom(core::LARGEUR_NOM, u'W');
            if (i > 0)
                nom[i] = u'M';
            noms << nom;
        }
        return noms;
    }
    return {QStringLiteral("Marie-Charlotte Dupo"), QStringLiteral("Jean-Baptiste Moreau"),
            QStringLiteral("Anne-Sophie Lemaître"), QStringLiteral("Pierre-Louis Gauthie"),
            QStringLiteral("Marie-Hélène Roussel"), QStringLiteral("Guillaume Beaumarché"),
            QStringLiteral("Maximilien Desmoulin"), QStringLiteral("Emmanuelle Marchetti"),
            QStringLiteral("Charles-Henri Dumont"), QStringLiteral("Mathilde Wojciechows"),
            QStringLiteral("Léonie Vandermeersch"), QStringLiteral("Timothée Mbappé-Kolo"),
            QStringLiteral("Éloïse Montmorency-L")};
}

// The widest of LIGNES written in POLICE, in pixels, as the list takes it:
// each line as the sum of its characters' advances, the widest of them as
// the font draws it whole when that takes more.
qreal plus_grande_largeur(const QFont &police, const core::ListeTextes &lignes)
{
    const QFontMetricsF mesure(police);
    const QVector<qreal> largeurs = largeurs_des_lignes(mesure, lignes);
    const auto la_plus_large = std::max_element(largeurs.begin(), largeurs.end());
    if (la_plus_large == largeurs.end())
        return 0;
    return qMax(*la_plus_large, mesure.horizontalAdvance(lignes.at(la_plus_large - largeurs.begin())));
}

// Where the fields of a group results line start: the name, the speed, the
// comprehension, the efficiency.
constexpr int DEBUTS_CHAMPS[] = {0, core::LARGEUR_NOM, core::LARGEUR_NOM + 8, core::LARGEUR_NOM + 16};

// Where a label draws its text, in its window.
QRectF texte_etiquette(const QLabel *l)
{
    const qreal largeur = QFontMetricsF(l->font()).horizontalAdvance(l->text());
    qreal gauche = l->contentsRect().left();
    if (l->alignment() & Qt::AlignHCenter)
        gauche += (l->contentsRect().width() - largeur) / 2;
    else if (l->alignment() & Qt::AlignRight)
        gauche = l->contentsRect().right() + 1 - largeur;
    return QRectF(l->mapTo(l->window(), QPointF(gauche, 0)), QSizeF(largeur, l->height()));
}

// The lists whose lines a list writes smaller to fit them.
enum class Lignes {
    // Forty names of twenty narrow capitals, and names of wide ones that
    // blanks pad to twenty: the widest line is not the longest in characters.
    capitales,
    // Sixteen names as wide as one another, the widest at the list's own
    // size, and one a little narrower there that turns out the widest at the
    // size they fit at.
    autre_plus_large,
    // The group results of such a class, each with the widest figures.
    resultats,
};

// A name as the group file holds it: capitals, blanks up to twenty.
QString en_capitales(const QString &nom) { return core::nom_stocke(core::en_majuscules(nom)); }

core::ListeTextes lignes_a_tenir(Lignes quoi)
{
    std::mt19937 hasard(20261216);
    QStringList noms;
    if (quoi == Lignes::autre_plus_large) {
        // Each name the letters of the first, turned round.
        const QString larges = QStringLiteral("FEXCBPAMY");
        for (int k = 0; k < 16; ++k)
            noms << en_capitales(larges.mid(k % larges.size()) + larges.left(k % larges.size()));
        noms << en_capitales(QStringLiteral("CJVKCQURA"));
    } else {
        const QString etroites = QStringLiteral("IJLFTEÏÎ");
        for (int k = 0; k < 40; ++k) {
            QString nom;
            while (nom.size() < core::LARGEUR_NOM)
                nom += nom.size() == 9 ? QChar(u' ') : etroites.at(int(hasard() % etroites.size()));
            noms << nom;
        }
        for (const char16_t *large : {u"Mmmmmmmmmmmm", u"Wawa Œdipe", u"Éloïse Martin", u"Léa"})
            noms.insert(int(hasard() % noms.size()), en_capitales(QString::fromUtf16(large)));
    }
    core::ListeTextes lignes;
    for (const QString &nom : std::as_const(noms)) {
        if (quoi != Lignes::resultats) {
            lignes.ajouter(nom);
            continue;
        }
        core::FicheEleve f;
        f.nom = nom;
        f.vitesse = 30000;
        f.comprehension = 100;
        f.efficacite = 161;
        lignes.ajouter(ligne_resultats(f));
    }
    return lignes;
}

} // namespace

Q_DECLARE_METATYPE(Fenetre)
Q_DECLARE_METATYPE(Lignes)

class TstListesGroupe : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dossier;

private slots:
    void init()
    {
        core::reinitialiser_etat();
        core::textes_interface(core::etat());
        core::Etat &e = core::etat();
        e.dossier_programme = m_dossier.path() + QLatin1Char('/');
        e.groupe_courant = QStringLiteral("cm1.qtx");
        e.eleve_courant = e.txt_nouveau;
        e.facteur_echelle = 1.5;
    }

    void cleanup() { plateforme::remplacer_taille_ecran_twips(QSize()); }

    // A class of pupils whose names take the full 20 characters, each with
    // the widest figures a record can hold (speed capped at 30000,
    // comprehension 100 %, efficiency 100 / 100 x 30000 / 186 = 161), in each
    // list as it is opened, on each screen: no horizontal scroll bar, every
    // line whole, each of its fields ending before the next one starts and
    // the last one before the vertical scroll bar, or where that bar comes
    // once the list grows; each heading of the results whole, clear of the
    // next one.
    void lignes_entieres_data()
    {
        QTest::addColumn<Fenetre>("fenetre");
        QTest::addColumn<QSize>("ecran");
        QTest::addColumn<bool>("larges");
        QTest::addColumn<int>("nombre");
        const struct {
            Fenetre fenetre;
            const char *nom;
        } fenetres[] = {{Fenetre::resultats_groupe, "resultats_groupe"},
                        {Fenetre::changer_eleve, "changer_eleve"},
                        {Fenetre::eleves, "eleves"}};
        for (const auto &f : fenetres)
            for (const QSize ecran : {QSize(800, 600), QSize(1024, 768), QSize(1280, 1024)}) {
                QTest::addRow("%s, %dx%d, 13 W", f.nom, ecran.width(), ecran.height())
                    << f.fenetre << ecran << true << 13;
                QTest::addRow("%s, %dx%d, 13 noms courants", f.nom, ecran.width(), ecran.height())
                    << f.fenetre << ecran << false << 13;
                // Too few for the vertical scroll bar: its place is kept all the same.
                QTest::addRow("%s, %dx%d, 3 W", f.nom, ecran.width(), ecran.height())
                    << f.fenetre << ecran << true << 3;
            }
    }
    void lignes_entieres()
    {
        QFETCH(Fenetre, fenetre);
        QFETCH(QSize, ecran);
        QFETCH(bool, larges);
        QFETCH(int, nombre);
        DialoguesFactices dialogues;
        core::Etat &e = core::etat();
        plateforme::remplacer_taille_ecran_twips(ecran * 15);
        e.facteur_echelle = core::calculer_facteur_echelle(ecran * 15);
        e.police_ecran = QStringLiteral("Arial");
        QList<core::FicheEleve> fiches;
        for (const QString &nom : noms_longs(larges).mid(0, nombre)) {
            QCOMPARE(nom.size(), core::LARGEUR_NOM);
            core::FicheEleve f;
            f.nom = nom;
            f.vitesse = 30000;
            f.comprehension = 100;
            f.efficacite = core::efficacite(100, 30000);
            fiches << f;
        }
        QCOMPARE(fiches.first().efficacite, 161);
        essai::ecrire_groupe(m_dossier.path() + QStringLiteral("/cm1.qtx"), fiches);

        ListeTriee *liste = nullptr;
        const std::unique_ptr<QDialog> w = ouvrir(fenetre, liste);
        QVERIFY(liste);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        QCOMPARE(liste->count(), nombre);
        QVERIFY(dialogues.journal.isEmpty());

        QVERIFY2(!liste->horizontalScrollBar()->isVisible(),
                 qPrintable(QStringLiteral("barre horizontale : %1 pixels de trop")
                                .arg(liste->horizontalScrollBar()->maximum())));
        // The right edge the text must keep clear of: the vertical bar, or
        // the place it takes when it shows.
        const QScrollBar *barre = liste->verticalScrollBar();
        const int bord = liste->viewport()->width() - (barre->isVisible() ? 0 : barre->sizeHint().width());
        // A row's text starts and ends that far inside its row.
        const int marge = liste->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, liste) + 1;
        const QFontMetricsF mesure(liste->font());
        for (int r = 0; r < liste->count(); ++r) {
            const QModelIndex index = liste->model()->index(r, 0);
            const QString texte = index.data().toString();
            const QRect rang = liste->visualRect(index);
            const qreal gauche = rang.left() + marge;
            const qreal droite = gauche + mesure.horizontalAdvance(texte);
            const QString ou = QStringLiteral("« %1 » de %2 à %3, rang de %4 à %5, bord %6, police %7 points")
                                   .arg(texte).arg(gauche).arg(droite).arg(rang.left()).arg(rang.right() + 1)
                                   .arg(bord).arg(liste->font().pointSizeF());
            QVERIFY2(rang.left() >= 0, qPrintable(ou));
            QVERIFY2(droite <= rang.right() + 1 - marge, qPrintable(ou));
            QVERIFY2(droite <= bord - marge, qPrintable(ou));
            if (fenetre != Fenetre::resultats_groupe)
                continue;
            // Each field's text ends before the next field starts.
            QCOMPARE(texte.size(), DEBUTS_CHAMPS[3] + 4);
            for (int c = 0; c < 4; ++c) {
                const int debut = DEBUTS_CHAMPS[c];
                const int fin = c < 3 ? DEBUTS_CHAMPS[c + 1] : int(texte.size());
                const QString champ = texte.mid(debut, fin - debut);
                int plein = int(champ.size());
                while (plein > 0 && champ.at(plein - 1).isSpace())
                    --plein;
                const qreal fin_texte = gauche + mesure.horizontalAdvance(texte.left(debut + plein));
                const qreal debut_suivant = c < 3 ? gauche + mesure.horizontalAdvance(texte.left(fin)) : bord - marge;
                QVERIFY2(fin_texte <= debut_suivant, qPrintable(QStringLiteral("%1 : champ %2 fini à %3, le suivant à %4")
                                                                     .arg(ou).arg(c).arg(fin_texte).arg(debut_suivant)));
            }
        }
        if (fenetre != Fenetre::resultats_groupe)
            return;
        // The headings: each whole in its label and clear of the next one,
        // the last one inside the window.
        auto *r = static_cast<resultats_groupe *>(w.get());
        const QList<QLabel *> titres = {r->Label1, r->Label2, r->Label3, r->Label4};
        for (int i = 0; i < titres.size(); ++i) {
            const QRectF texte = texte_etiquette(titres[i]);
            const QRect etiquette(titres[i]->mapTo(r, QPoint(0, 0)), titres[i]->size());
            const qreal limite = i + 1 < titres.size() ? titres[i + 1]->mapTo(r, QPoint(0, 0)).x() : r->width();
            const QString ou = QStringLiteral("« %1 » de %2 à %3, étiquette de %4 à %5, limite %6")
                                   .arg(titres[i]->text()).arg(texte.left()).arg(texte.right())
                                   .arg(etiquette.left()).arg(etiquette.right() + 1).arg(limite);
            QVERIFY2(texte.left() >= etiquette.left() && texte.right() <= etiquette.right() + 1, qPrintable(ou));
            QVERIFY2(texte.right() <= limite, qPrintable(ou));
        }
    }

    // The roster refilled once the pupil of long wide letters has left: the
    // names show again in the list's own size, not in the smaller one that
    // pupil needed; and a long name added again takes it back down.
    void police_apres_remplissage()
    {
        core::etat().facteur_echelle = core::calculer_facteur_echelle(QSize(1024, 768) * 15);
        changer_eleve c;
        const QFont voulue = c.listenoms->font();
        auto noms = [](const QStringList &liste) {
            core::ListeTextes t;
            for (const QString &n : liste)
                t.ajouter(core::nom_stocke(n));
            return t;
        };
        c.remplir(noms({QStringLiteral("Léa"), QString(core::LARGEUR_NOM, u'W')}));
        QVERIFY(c.listenoms->font().pointSizeF() < voulue.pointSizeF());
        c.remplir(noms({QStringLiteral("Léa")}));
        QCOMPARE(c.listenoms->font(), voulue);
        c.remplir(noms({QStringLiteral("Léa"), QString(core::LARGEUR_NOM, u'W')}));
        QVERIFY(c.listenoms->font().pointSizeF() < voulue.pointSizeF());
    }

    // Lines too wide for their list are written at the size that a search
    // measuring every line at each size it tries finds: the largest quarter
    // point, from the list's own size taken down in proportion, at which
    // the widest line fits; the list's own font when none does. A long list
    // is measured whole once on the way (after its measure at its own
    // size), however many sizes the search tries; twice when the line
    // widest at the size found was not among the widest at the list's own
    // size.
    void taille_des_lignes_data()
    {
        QTest::addColumn<QString>("famille");
        QTest::addColumn<qreal>("points");
        QTest::addColumn<Lignes>("quoi");
        QTest::addColumn<int>("place"); // in pixels; -1: the lines' own width
        // The size found is under the one in proportion to the place: the
        // search went down from there.
        QTest::addColumn<bool>("sous_la_proportion");
        QTest::addColumn<int>("mesures"); // of every line, under the list's size
        const QString arial = QStringLiteral("Arial"), courier = QStringLiteral("Courier New");
        // Among them the sizes of the quick picker (21.375), the pupil
        // window (12.375) and the group results (16.5) at the scale 1.5.
        QTest::newRow("capitales, 21,375 points, 195 pixels") << arial << 21.375 << Lignes::capitales << 195 << true << 1;
        QTest::newRow("capitales, 21,375 points, 108 pixels") << arial << 21.375 << Lignes::capitales << 108 << true << 1;
        QTest::newRow("capitales, 12,375 points, 97 pixels") << arial << 12.375 << Lignes::capitales << 97 << true << 1;
        QTest::newRow("capitales, 12,375 points, 84 pixels") << arial << 12.375 << Lignes::capitales << 84 << true << 1;
        QTest::newRow("capitales, 16,5 points, 265 pixels") << arial << 16.5 << Lignes::capitales << 265 << true << 1;
        QTest::newRow("capitales, 12,375 points, 200 pixels") << arial << 12.375 << Lignes::capitales << 200 << false << 1;
        QTest::newRow("capitales, à leur taille") << arial << 12.375 << Lignes::capitales << -1 << false << 0;
        QTest::newRow("capitales, sous 4 points") << arial << 21.375 << Lignes::capitales << 40 << false << 0;
        QTest::newRow("une autre la plus large, 12,375 points") << arial << 12.375 << Lignes::autre_plus_large << 92 << true << 2;
        QTest::newRow("une autre la plus large, 20,25 points") << arial << 20.25 << Lignes::autre_plus_large << 92 << true << 2;
        QTest::newRow("résultats, 16,5 points, 520 pixels") << courier << 16.5 << Lignes::resultats << 520 << true << 1;
        QTest::newRow("résultats, 20,25 points, 310 pixels") << courier << 20.25 << Lignes::resultats << 310 << true << 1;
    }
    void taille_des_lignes()
    {
        QFETCH(QString, famille);
        QFETCH(qreal, points);
        QFETCH(Lignes, quoi);
        QFETCH(int, place);
        QFETCH(bool, sous_la_proportion);
        QFETCH(int, mesures);
        const core::ListeTextes lignes = lignes_a_tenir(quoi);
        QVERIFY(lignes.size() > 16);
        for (const QString &l : lignes)
            QCOMPARE(l.size(), quoi == Lignes::resultats ? DEBUTS_CHAMPS[3] + 4 : core::LARGEUR_NOM);
        QFont voulue(famille);
        voulue.setPointSizeF(points);
        auto largeur_a = [&](qreal taille) {
            QFont f = voulue;
            f.setPointSizeF(taille);
            return plus_grande_largeur(f, lignes);
        };
        const qreal propre = plus_grande_largeur(voulue, lignes);
        if (place < 0)
            place = qCeil(propre);
        if (quoi == Lignes::capitales) {
            // The widest line is one that blanks pad.
            qsizetype la_plus_large = 0;
            for (qsizetype i = 1; i < lignes.size(); ++i)
                if (plus_grande_largeur(voulue, {lignes.at(i)}) > plus_grande_largeur(voulue, {lignes.at(la_plus_large)}))
                    la_plus_large = i;
            QVERIFY(lignes.at(la_plus_large).endsWith(u' '));
        }

        // The search measuring every line at each size it tries.
        qreal attendue = points, largeur = propre;
        const qreal depuis = std::floor(points * place / propre * 4) / 4;
        if (propre > place && depuis >= 4) {
            const plateforme::TailleTrouvee t =
                plateforme::plus_grande_taille(depuis, 4, [&](double essai) { return largeur_a(essai) <= place; });
            if (t.tient) {
                attendue = t.points;
                largeur = largeur_a(t.points);
            }
        }
        QCOMPARE(attendue < depuis, sous_la_proportion);
        QCOMPARE(attendue < points, mesures > 0);

        // How many times every line is measured at a size under the list's.
        int toute_la_liste = 0;
        const PoliceDesLignes trouvee = police_pour_les_lignes(
            voulue, lignes, place, [&](const QFontMetricsF &m, const core::ListeTextes &l) {
                // The first measure of them all is in the list's own size.
                toute_la_liste += &l == &lignes;
                return largeurs_des_lignes(m, l);
            });
        QCOMPARE(trouvee.police.pointSizeF(), attendue);
        QCOMPARE(trouvee.police.family(), voulue.family());
        QCOMPARE(trouvee.largeur, largeur);
        QCOMPARE(toute_la_liste - 1, mesures);
    }

    void lignes_data()
    {
        QTest::addColumn<Fenetre>("fenetre");
        QTest::addColumn<bool>("sans_cle");
        QTest::newRow("eleves") << Fenetre::eleves << false;
        QTest::newRow("eleves, lettres sans clé") << Fenetre::eleves << true;
        QTest::newRow("changer_eleve") << Fenetre::changer_eleve << false;
        QTest::newRow("changer_eleve, lettres sans clé") << Fenetre::changer_eleve << true;
        QTest::newRow("resultats_groupe") << Fenetre::resultats_groupe << false;
        QTest::newRow("resultats_groupe, lettres sans clé") << Fenetre::resultats_groupe << true;
    }
    void lignes()
    {
        QFETCH(Fenetre, fenetre);
        QFETCH(bool, sans_cle);
        DialoguesFactices dialogues;
        const QList<core::FicheEleve> fiches = groupe(3000, sans_cle);
        essai::ecrire_groupe(m_dossier.path() + QStringLiteral("/cm1.qtx"), fiches);

        ListeTriee *liste = nullptr;
        const std::unique_ptr<QDialog> w = ouvrir(fenetre, liste);
        QVERIFY(liste);
        QVERIFY(dialogues.journal.isEmpty());
        const QStringList voulu = attendu(fiches, fenetre);
        // What the view shows of each row.
        QStringList vu;
        for (int i = 0; i < liste->model()->rowCount(); ++i)
            vu << liste->model()->index(i, 0).data().toString();
        QCOMPARE(vu, voulu);
        QCOMPARE(int(core::etat().nombre_eleves), int(voulu.size()));

        // The widest line can be scrolled to its end.
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        const QFontMetricsF mesure(liste->font());
        qreal plus_large = 0;
        for (const QString &l : voulu)
            plus_large = qMax(plus_large, mesure.horizontalAdvance(l));
        const int visible = liste->horizontalScrollBar()->maximum() + liste->viewport()->width();
        QVERIFY2(visible >= plus_large - 2,
                 qPrintable(QStringLiteral("%1 pixels visibles pour %2").arg(visible).arg(plus_large)));
    }

    // A letter typed in a list goes to the first row, in the list's own
    // order, whose name begins with it, case, accents and the blanks before
    // the name aside; typed again, to the next one.
    void lettre_tapee_data()
    {
        QTest::addColumn<Fenetre>("fenetre");
        QTest::addColumn<QString>("frappe");
        QTest::addColumn<QString>("nom"); // the row then current; empty: none
        const struct {
            const char *frappe;
            const char16_t *nom;
        } cas[] = {
            {"e", u"Élodie"},      // shown above "Eric"
            {"E", u"Élodie"},
            {"ee", u"émile"},      // the next one that begins with "e"
            {"eee", u"Eric"},
            {"ev", u"Ève"},
            {"z", u" Zoé"},        // the blank before the name shown first
            {"zo", u" Zoé"},
            {"za", u"zacharie"},
            {"oe", u"Œdipe"},      // the ligature read as its two letters
            {"ol", u"Olivier"},
            {"x", u""},
        };
        const struct {
            Fenetre fenetre;
            const char *nom;
        } fenetres[] = {{Fenetre::eleves, "eleves"},
                        {Fenetre::changer_eleve, "changer_eleve"},
                        {Fenetre::resultats_groupe, "resultats_groupe"}};
        for (const auto &f : fenetres)
            for (const auto &c : cas)
                // In the quick picker a row reached is a pupil chosen: its
                // first letter ends the search.
                if (f.fenetre != Fenetre::eleves || std::strlen(c.frappe) == 1)
                    QTest::addRow("%s, « %s »", f.nom, c.frappe)
                    << f.fenetre << QString::fromUtf8(c.frappe) << QString::fromUtf16(c.nom);
    }
    void lettre_tapee()
    {
        QFETCH(Fenetre, fenetre);
        QFETCH(QString, frappe);
        QFETCH(QString, nom);
        DialoguesFactices dialogues;
        QList<core::FicheEleve> fiches;
        for (const char16_t *n : {u"zacharie", u"Eric", u"Œdipe", u" Zoé", u"Aline", u"Ève", u"émile", u"Olivier",
                                  u"Élodie", u"Ibrahim"}) {
            core::FicheEleve f;
            f.nom = core::nom_stocke(QString::fromUtf16(n));
            fiches << f;
        }
        essai::ecrire_groupe(m_dossier.path() + QStringLiteral("/cm1.qtx"), fiches);
        QVERIFY(core::creer_dossier_drapeaux());
        const auto liberer = qScopeGuard([] { core::liberer_drapeau_tenu(); });
        ListeTriee *liste = nullptr;
        const std::unique_ptr<QDialog> w = ouvrir(fenetre, liste);
        QVERIFY(liste);
        // The letters of one search, however slowly the machine runs.
        const int intervalle = QApplication::keyboardInputInterval();
        QApplication::setKeyboardInputInterval(24 * 3600 * 1000);
        const auto remettre = qScopeGuard([intervalle] { QApplication::setKeyboardInputInterval(intervalle); });
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        liste->setFocus();
        QTest::keyClicks(liste, frappe);
        const QString voulu = nom.isEmpty() ? QString() : core::nom_stocke(nom);
        if (fenetre == Fenetre::eleves)
            QCOMPARE(core::etat().eleve_courant, nom.isEmpty() ? core::etat().txt_nouveau : voulu);
        else
            QCOMPARE(liste->ligne_choisie().left(core::LARGEUR_NOM), voulu);
        QVERIFY2(dialogues.journal.isEmpty(), qPrintable(dialogues.journal.join(u'|')));
    }
};

QTEST_MAIN(TstListesGroupe)
#include "tst_listes_groupe.moc"
