// Every exercise that lays out a text, on the screens of a school: 800 x 600,
// 1024 x 768 and 1280 x 1024, each exercise window maximised and borderless
// over the screen. With a French text of long words, runs of short ones and
// a run of letters without blanks, every word drawn or shown lies within the
// text area the pupil sees: within the window's visible part, and within its
// white box or label where it has one. The exercises are played a little as
// a pupil plays them (the start, the answers, the corrections, the next
// sentences), and each state is looked at.
#include "dialogues_factices.h"

#include "core/demarrage.h"
#include "core/etat.h"
#include "core/fenetres.h"
#include "core/hasard.h"
#include "core/horloge.h"
#include "core/segmentation.h"
#include "core/textes_interface.h"
#include "exercises/cadre/cadre.h"
#include "exercises/cadre/decoupage.h"
#include "exercises/cadre/dessin.h"
#include "exercises/reading/glouton.h"
#include "exercises/reading/texte_melange.h"
#include "exercises/reading/wespaces.h"
#include "exercises/reading/wph_incompl.h"
#include "exercises/reading/wph_melangee.h"
#include "exercises/reading/wranger.h"
#include "exercises/reading/wvitesse.h"
#include "exercises/typing/fenetre_trous.h"
#include "exercises/typing/wrecons.h"
#include "platform/ecran.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextLayout>
#include <QTest>
#include <functional>
#include <memory>

namespace {

// Ordinary prose, with runs of short words that reach the ends of lines
// ("jeu de la"), long words, and a run without blanks longer than a line.
const QString texte_essai = QStringLiteral(
    "Il y a eu de la joie et de la vie au bout du pré où on a vu un âne et sa mère, et il y a là un ou "
    "deux ânes. Les écoliers découvrirent une cabane extraordinairement bien cachée au fond du jeu de la "
    "forêt. Ilsrestèrentlàjusquaucoucherdusoleilsansprononcerunseulmotdetoutelasoiréeniduréveilnimême"
    "aprèslegoûterdumatin, dit la grand-mère en riant. Si tu y vas, il y a de la place et de la soupe pour "
    "toi et moi. Les enfants écoutaient attentivement les histoires incompréhensibles du vieux conteur.");
const QString debut_course = QStringLiteral("Ilsrestèrent");

// Draws a given first value, then a long reproducible sequence.
struct HasardPuisSuite {
    double premier;
    bool donne = false;
    uint32_t graine = 11;
    explicit HasardPuisSuite(double p) : premier(p)
    {
        core::remplacer_hasard([this] {
            if (!donne) {
                donne = true;
                return premier;
            }
            graine = graine * 1664525u + 1013904223u;
            return double(graine >> 8) / double(1u << 24);
        });
    }
    ~HasardPuisSuite() { core::remplacer_hasard(nullptr); }
};

// What one look at a window found.
struct Constat {
    QStringList fautes;
    int mots = 0;         // words looked at
    int plus_longue = 0;  // characters of the longest run without blanks looked at
};

void verifier(Constat &c, const QRectF &mot, const QRectF &zone, const QString &quoi)
{
    // Half a pixel for the rounding of places to whole pixels.
    if (!zone.adjusted(-0.5, -0.5, 0.5, 0.5).contains(mot))
        c.fautes << QStringLiteral("%1 : (%2, %3) %4 x %5 hors de (%6, %7) %8 x %9")
                        .arg(quoi)
                        .arg(mot.x()).arg(mot.y()).arg(mot.width()).arg(mot.height())
                        .arg(zone.x()).arg(zone.y()).arg(zone.width()).arg(zone.height());
}

// The words of a text looked at.
void noter_courses(Constat &c, const QString &texte)
{
    for (const QString &course : texte.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts)) {
        ++c.mots;
        c.plus_longue = qMax(c.plus_longue, int(course.size()));
    }
}

// The runs without blanks of a text: (start, length).
QList<QPair<int, int>> courses(const QString &t)
{
    QList<QPair<int, int>> m;
    int i = 0;
    while (i < t.size()) {
        while (i < t.size() && t[i].isSpace())
            ++i;
        const int d = i;
        while (i < t.size() && !t[i].isSpace())
            ++i;
        if (i > d)
            m << qMakePair(d, i - d);
    }
    return m;
}

// Where a label draws its text: a label that wraps and breaks runs says
// where; a plain one draws each line whole, within its margins, a framed one
// half an "x" further in on its aligned side.
QRectF rectangle_texte(const QLabel *l)
{
    if (auto *e = dynamic_cast<const cadre::EtiquetteCoupee *>(l))
        return e->rectangle_texte();
    QRect zone = l->contentsRect().adjusted(l->margin(), l->margin(), -l->margin(), -l->margin());
    if (l->frameWidth() > 0 && l->indent() < 0) {
        const int retrait = l->fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2 - l->margin();
        if (l->alignment() & Qt::AlignLeft)
            zone.setLeft(zone.left() + retrait);
        if (l->alignment() & Qt::AlignRight)
            zone.setRight(zone.right() - retrait);
    }
    if (l->wordWrap())
        return l->fontMetrics().boundingRect(zone, int(l->alignment()) | Qt::TextWordWrap, l->text());
    const QFontMetricsF fm(l->font(), l);
    double large = 0;
    for (const QString &ligne : l->text().split(u'\n'))
        large = qMax(large, fm.horizontalAdvance(ligne));
    QRectF r = l->fontMetrics().boundingRect(zone, int(l->alignment()), l->text());
    double gauche = zone.left();
    if (l->alignment() & Qt::AlignRight)
        gauche = zone.left() + zone.width() - large;
    else if (l->alignment() & Qt::AlignHCenter)
        gauche = zone.left() + (zone.width() - large) / 2;
    r.setLeft(gauche);
    r.setWidth(large);
    return r;
}

// A wrapped label breaks a word only when the word is longer than a line.
void verifier_coupures(Constat &c, const cadre::EtiquetteCoupee *e, const QString &quoi)
{
    const QStringList lignes = e->lignes();
    const QFontMetricsF fm(e->font(), e);
    const double ligne = e->contentsRect().width() - 2 * e->margin() - fm.horizontalAdvance(QLatin1Char('x'));
    for (int i = 1; i < lignes.size(); ++i) {
        const QString avant = lignes[i - 1], apres = lignes[i];
        if (avant.isEmpty() || apres.isEmpty() || avant.back().isSpace() || apres.front().isSpace())
            continue;
        const QString mot = avant.section(QLatin1Char(' '), -1) + apres.section(QLatin1Char(' '), 0, 0);
        if (fm.horizontalAdvance(mot) <= ligne)
            c.fautes << QStringLiteral("%1 : « %2 » coupé sans être plus long qu'une ligne").arg(quoi, mot);
    }
}

// Every word of the window's text area where the window shows it, against
// its area: the words drawn on a surface within the surface, the words of a
// text box within its viewport (across: the box scrolls down), each label
// within its container and its text within the label.
void regarder(Constat &c, QWidget *w, const QSize &ecran, const QString &etape,
              const QList<QWidget *> &hors_zone)
{
    const QRectF visible = QRectF(QRect(QPoint(0, 0), ecran)) & QRectF(w->rect());
    auto place = [w](const QWidget *x) { return QRectF(QPointF(x->mapTo(w, QPoint(0, 0))), QSizeF(x->size())); };
    for (QWidget *x : w->findChildren<QWidget *>()) {
        if (!x->isVisibleTo(w) || qobject_cast<QMenuBar *>(x))
            continue;
        bool dehors = false;
        for (const QWidget *h : hors_zone)
            dehors = dehors || h == x || h->isAncestorOf(x);
        if (dehors)
            continue;
        if (auto *s = dynamic_cast<cadre::SurfaceTexte *>(x)) {
            const QFontMetricsF fm(s->police, s);
            const QRectF zone = visible & place(s);
            for (const auto &m : s->morceaux)
                for (auto [d, n] : courses(m.texte)) {
                    const QString mot = m.texte.mid(d, n);
                    const QRectF r(place(s).topLeft() + m.position
                                       + QPointF(fm.horizontalAdvance(m.texte.left(d)), 0),
                                   QSizeF(fm.horizontalAdvance(mot), fm.height()));
                    verifier(c, r, zone, etape + QStringLiteral(", dessiné « ") + mot + QStringLiteral(" »"));
                    noter_courses(c, mot);
                }
        } else if (auto *t = qobject_cast<QPlainTextEdit *>(x)) {
            const QRectF vue = visible & place(t->viewport());
            const QRectF zone(vue.left(), -1e6, vue.width(), 2e6);
            for (QTextBlock b = t->document()->begin(); b.isValid(); b = b.next()) {
                const QTextLayout *lay = b.layout();
                if (!lay || lay->lineCount() == 0)
                    continue;
                // Where the block stands in the viewport: the place of its
                // first character.
                QTextCursor debut(t->document());
                debut.setPosition(b.position());
                const QPointF origine = place(t->viewport()).topLeft() + QPointF(t->cursorRect(debut).topLeft())
                                        - QPointF(lay->lineAt(0).cursorToX(0), lay->lineAt(0).y());
                const QString texte = b.text();
                for (auto [d, n] : courses(texte)) {
                    // Each piece of the word on its own line.
                    for (int li = 0; li < lay->lineCount(); ++li) {
                        const QTextLine ligne = lay->lineAt(li);
                        const int a = qMax(d, ligne.textStart());
                        const int z = qMin(d + n, ligne.textStart() + ligne.textLength());
                        if (a >= z)
                            continue;
                        const double xa = ligne.cursorToX(a), xz = ligne.cursorToX(z);
                        const QRectF r(origine + QPointF(xa, ligne.y()), QSizeF(xz - xa, ligne.height()));
                        verifier(c, r, zone,
                                 etape + QStringLiteral(", zone de texte « ") + texte.mid(a, z - a)
                                     + QStringLiteral(" »"));
                    }
                    noter_courses(c, texte.mid(d, n));
                }
            }
        } else if (auto *l = qobject_cast<QLabel *>(x)) {
            if (l->text().isEmpty())
                continue;
            const QString quoi = etape + QStringLiteral(", étiquette « ") + l->text() + QStringLiteral(" »");
            verifier(c, place(l), visible & place(l->parentWidget()), quoi);
            // Across, to the pixel; down, within the line's leading.
            verifier(c, rectangle_texte(l), QRectF(l->contentsRect()).adjusted(0, -2, 0, 2),
                     quoi + QStringLiteral(" (son texte)"));
            if (auto *e = dynamic_cast<const cadre::EtiquetteCoupee *>(l))
                verifier_coupures(c, e, quoi);
            noter_courses(c, l->text());
        }
    }
}

} // namespace

class TestTextesDansLEcran : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        core::reinitialiser_etat();
        core::textes_interface(core::etat());
        core::etat().police_ecran = QStringLiteral("Arial");
        core::horloge_manuelle(true);
        core::fenetres().reafficher_fenetre_principale = [] {};
        core::fenetres().activer_minuterie1 = [](bool) {};
        core::fenetres().texte_affiche = nullptr;
        cadre::remplacer_tuteur([] {});
        cadre::remplacer_aide_exercice([](int, QWidget *) {});
    }
    void cleanup()
    {
        plateforme::remplacer_taille_ecran_twips(QSize());
        core::horloge_manuelle(false);
        cadre::remplacer_tuteur(nullptr);
        cadre::remplacer_aide_exercice(nullptr);
        core::fenetres().reafficher_fenetre_principale = nullptr;
        core::fenetres().activer_minuterie1 = nullptr;
    }

    void mots_dans_la_zone_data()
    {
        QTest::addColumn<QString>("exercice");
        QTest::addColumn<int>("course_choisie"); // -1: no say; 0 / 1: the run is not / is in a box or label
        QTest::addColumn<QSize>("ecran");
        const QList<QPair<const char *, int>> exercices = {
            {"closure", 0}, {"closure", 1}, {"mots outils", -1}, {"reconstitution", -1},
            {"lecture rapide", -1}, {"texte à corriger", 0}, {"texte à corriger", 1},
            {"phrase sans espaces", -1}, {"phrase mélangée", -1}, {"phrase incomplète", -1},
            {"texte mélangé", -1}, {"ordre alphabétique", 1}};
        for (const auto &[ex, course] : exercices)
            for (QSize s : {QSize(800, 600), QSize(1024, 768), QSize(1280, 1024)})
                QTest::addRow("%s%s, %d x %d", ex,
                              course < 0 ? "" : course ? ", la course dans une étiquette" : ", la course dans le texte",
                              s.width(), s.height())
                    << QString::fromUtf8(ex) << course << s;
    }
    void mots_dans_la_zone()
    {
        QFETCH(QString, exercice);
        QFETCH(int, course_choisie);
        QFETCH(QSize, ecran);
        plateforme::remplacer_taille_ecran_twips(ecran * 15);
        core::Etat &e = core::etat();
        e.facteur_echelle = core::calculer_facteur_echelle(ecran * 15);
        e.texte_courant = core::preparer_texte(texte_essai);
        e.tuteur_coche = false;
        DialoguesFactices d;
        cadre::remplacer_proposer_mots([](const cadre::OffreMots &) { return QString(); });

        // Where the cloze and the text with errors put their boxes: the first
        // of the first five words (0, 2, 4, 6, 8 for a draw of 0, 0.2 ...
        // 0.8), then every few tokens. The draw that puts the run in a box,
        // or keeps it out of them, as the row asks.
        int course = -1;
        for (int i = 0; i < e.listemot.size(); ++i)
            if (e.listemot[i].startsWith(debut_course))
                course = i;
        QVERIFY(course > 0);
        const int pas = 2 * ((e.nombre_elements - 1) / 20);
        double tirage = 0.5;
        if (exercice == QStringLiteral("ordre alphabétique")) {
            // The first of the words to sort is drawn among the words of the
            // text but the first: the draw that picks the run.
            const QStringList mots = cadre::lister_mots(e.texte_courant, cadre::VarianteMots::ordre_alphabetique);
            int rang = -1;
            for (int k = 0; k < mots.size(); ++k)
                if (mots[k].startsWith(debut_course.toUpper()))
                    rang = k;
            QVERIFY(rang > 0);
            tirage = (rang - 1 + 0.5) / (mots.size() - 1);
        } else if (course_choisie >= 0) {
            tirage = -1;
            for (int k = 0; k < 5 && tirage < 0; ++k)
                if (((course - 2 * k) % pas == 0 && (course - 2 * k) / pas <= 9) == bool(course_choisie))
                    tirage = 0.2 * k + 0.01;
            QVERIFY(tirage >= 0);
        }
        HasardPuisSuite hasard(tirage);

        cadre::FenetreExercice *w = nullptr;
        // The exercise's window, built as its load builds it.
        auto ouvrir = [&w](auto *f) {
            w = f;
            return f;
        };
        std::function<void(int)> jouer;
        int etapes = 0;
        std::function<bool()> course_en_boite;
        if (exercice == QStringLiteral("closure") || exercice == QStringLiteral("mots outils")) {
            saisie::fenetre_trous *f = nullptr;
            if (exercice == QStringLiteral("closure"))
                f = ouvrir(new saisie::newclosure);
            else
                f = ouvrir(new saisie::newoutils);
            etapes = 2;
            jouer = [f](int etape) {
                if (etape == 0)
                    f->cliquer_commencer();
                else // every box answered wrong: each shows its word
                    for (int i = 0; i < 60 && f->Commande2->isVisible(); ++i)
                        f->juger();
            };
            course_en_boite = [f, course] { return f->regles().trous().contains(course); };
        } else if (exercice == QStringLiteral("reconstitution")) {
            auto *f = ouvrir(new saisie::Wrecons);
            etapes = 1;
            jouer = [f](int) { f->cliquer_commencer(); };
        } else if (exercice == QStringLiteral("lecture rapide")) {
            auto *f = ouvrir(new lecture::Wvitesse);
            etapes = 1;
            jouer = [f](int) { f->commencer(); };
        } else if (exercice == QStringLiteral("texte à corriger")) {
            auto *f = ouvrir(new lecture::glouton);
            etapes = 1;
            jouer = [f](int) { // every wrong word found: each shows the word of the text
                for (int k = 0; k < f->Etiquette1.size(); ++k)
                    f->cliquer_mot(k);
            };
            course_en_boite = [f, course] { return f->regles().choisis().contains(course); };
        } else if (exercice == QStringLiteral("phrase sans espaces")) {
            auto *f = ouvrir(new lecture::Wespaces);
            etapes = 12;
            // The correction of the sentence left run together, then the next one.
            jouer = [f](int etape) { etape % 2 == 0 ? f->corriger() : f->cliquer_suivante(); };
        } else if (exercice == QStringLiteral("phrase mélangée")) {
            auto *f = ouvrir(new lecture::Wph_melangee);
            etapes = 12;
            // Every word dropped into its slot, then the next sentence.
            jouer = [f](int etape) {
                if (etape % 2 == 1) {
                    f->cliquer_suivante();
                    return;
                }
                lecture::PhraseMelangee &r = f->regles();
                for (int s = 0; s < r.nombre_jetons(); ++s)
                    for (int i = 0; i < r.nombre_jetons() && r.emplacement_vide_(s) && !r.preplace(s); ++i)
                        if (!f->Etiquette1[i]->isHidden() && r.etiquette(i).trimmed() == r.jetons().value(s))
                            f->deposer(f->Etiquette1[i], f->triee[s]);
            };
        } else if (exercice == QStringLiteral("phrase incomplète")) {
            auto *f = ouvrir(new lecture::Wph_incompl);
            etapes = 12;
            // The right word clicked, then the next question.
            jouer = [f](int etape) {
                if (etape % 2 == 1) {
                    f->cliquer_suivante();
                    return;
                }
                const lecture::PhraseIncomplete &r = f->regles();
                for (int i = 0; i < r.nombre_propositions(); ++i)
                    if (r.legende(i).trimmed() == r.mot_juste()) {
                        f->cliquer(i);
                        break;
                    }
            };
        } else if (exercice == QStringLiteral("ordre alphabétique")) {
            auto *f = ouvrir(new lecture::Wranger);
            etapes = 1;
            // Every word dropped on its slot, in order.
            jouer = [f](int) {
                lecture::OrdreAlphabetique &r = f->regles();
                for (int i = 0; i < r.nombre_montres(); ++i)
                    for (int k = 0; k < lecture::OrdreAlphabetique::places; ++k)
                        if (!r.place(k) && r.mot(k) == r.attendus().value(i)) {
                            f->deposer(f->Etiquette1[k], f->rang[i]);
                            break;
                        }
            };
            course_en_boite = [f] {
                for (int k = 0; k < lecture::OrdreAlphabetique::places; ++k)
                    if (f->regles().mot(k).startsWith(debut_course.toUpper()))
                        return true;
                return false;
            };
        } else if (exercice == QStringLiteral("texte mélangé")) {
            auto *f = ouvrir(new lecture::texte_melange);
            etapes = 1;
            // The first sentence dragged into the green place.
            jouer = [f](int) { f->deposer(f->Etiquette1[0], f->Etiquette1[lecture::TexteMelange::place_verte]); };
        }
        QVERIFY(w);
        std::unique_ptr<QWidget> garde(w);
        const QList<QWidget *> hors_zone{w->Picture1}; // the strip of buttons and counters
        w->show();
        w->resize(ecran); // maximised over the screen
        QVERIFY(QTest::qWaitForWindowExposed(w));
        QCOMPARE(w->size(), ecran);

        Constat c;
        regarder(c, w, ecran, QStringLiteral("à l'ouverture"), hors_zone);
        for (int etape = 0; etape < etapes; ++etape) {
            jouer(etape);
            QCoreApplication::processEvents();
            regarder(c, w, ecran, QStringLiteral("étape %1").arg(etape + 1), hors_zone);
            if (etape == 0 && course_choisie >= 0)
                QCOMPARE(course_en_boite(), bool(course_choisie));
        }
        // The run was on the screen, whole or in pieces of a line each.
        QVERIFY2(c.plus_longue >= 20, qPrintable(QString::number(c.plus_longue)));
        QVERIFY(c.mots > 20);
        if (!c.fautes.isEmpty())
            QFAIL(qPrintable(c.fautes.mid(0, 10).join(u'\n')
                             + QStringLiteral("\n(%1 mots hors de leur zone)").arg(c.fautes.size())));
    }
};

QTEST_MAIN(TestTextesDansLEcran)
#include "tst_textes_dans_l_ecran.moc"
