// The three sentence windows driven as a pupil would: words dragged with
// the mouse and placed with a right click, proposals clicked, spaces put
// back with the keys and clicks, the correction, the end; and the roads of
// a text that does not suit.
#include "dialogues_factices.h"
#include "tests/exercises/typing/outils_test.h"

#include "core/demarrage.h"
#include "core/echelle.h"
#include "core/fenetres.h"
#include "core/inscriptions.h"
#include "core/lancer_exercice.h"
#include "core/textes_interface.h"
#include "exercises/cadre/decoupage.h"
#include "exercises/cadre/dessin.h"
#include "exercises/cadre/glisser.h"
#include "exercises/reading/wespaces.h"
#include "exercises/reading/wph_incompl.h"
#include "exercises/reading/wph_melangee.h"
#include "platform/ecran.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <functional>

using namespace lecture;

namespace {
QLabel *etiquette(Wph_melangee &w, const QString &mot)
{
    for (QLabel *l : w.Etiquette1)
        if (!l->isHidden() && l->text() == QStringLiteral(" ") + mot + QStringLiteral(" "))
            return l;
    return nullptr;
}

template <class W>
W *fenetre_ouverte()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *f = qobject_cast<W *>(w); f && f->isVisible())
            return f;
    return nullptr;
}

// A yes/no that lets the window's timer tick while the question is open.
struct DialoguesMinuterie : DialoguesFactices {
    QTimer *minuterie = nullptr;
    int ouverts = 0;
    int plus_ouverts = 0;
    int oui_non(const QString &q, bool c) override
    {
        ++ouverts;
        plus_ouverts = qMax(plus_ouverts, ouverts);
        if (minuterie)
            emit minuterie->timeout({});
        const int r = DialoguesFactices::oui_non(q, c);
        --ouverts;
        return r;
    }
};

// What is wrong with the row of tiles or boxes `controles` (the first `n`)
// of the mixed sentence window `w`, "" when nothing is: each shown one is
// whole (its text on one line, within it), inside the window above its
// bottom strip; in sentence order, each one stands right of the one before
// it on the same row, or starts a lower row at the left margin below all of
// that row. A box `reste(i)` names (a mark that ends its word) stands on the
// row of the box before it when that row has room for it before the right
// margin.
QString constat_rangees(const Wph_melangee &w, const QVector<QLabel *> &controles, int n,
                        const std::function<bool(int)> &reste = {})
{
    const double f = core::etat().facteur_echelle;
    const int gauche0 = core::px(240, f);
    const int ecart = core::px(50, f);
    const int droite = w.largeur_visible() - gauche0;
    const QRect fenetre(0, 0, w.largeur_visible(), w.Picture1->y());
    QStringList fautes;
    const QLabel *avant = nullptr;
    QRect place_avant;
    int bas_rangee = 0;
    for (int i = 0; i < n; ++i) {
        const QLabel *l = controles[i];
        if (!l->isVisible())
            continue;
        const QRect place(l->mapTo(&w, QPoint(0, 0)), l->size());
        const QString quoi = QStringLiteral("« %1 » (%2)").arg(l->text()).arg(i);
        if (!fenetre.contains(place))
            fautes << QStringLiteral("%1 en (%2, %3) %4 x %5, hors de la fenêtre au-dessus de la bande (%6 x %7)")
                          .arg(quoi).arg(place.x()).arg(place.y()).arg(place.width()).arg(place.height())
                          .arg(fenetre.width()).arg(fenetre.height());
        if (auto *e = dynamic_cast<const plateforme::EtiquetteCoupee *>(l)) {
            if (e->lignes().size() != 1 || e->lignes().value(0) != l->text())
                fautes << QStringLiteral("%1 montré « %2 »").arg(quoi, e->lignes().join(u'|'));
            if (!QRectF(l->contentsRect()).adjusted(-0.5, -0.5, 0.5, 0.5).contains(e->rectangle_texte()))
                fautes << QStringLiteral("%1 : son texte dépasse").arg(quoi);
        }
        if (avant) {
            if (place.y() == place_avant.y()) {
                if (place.x() < place_avant.x() + place_avant.width())
                    fautes << QStringLiteral("%1 commence en %2, avant la fin de « %3 » en %4")
                                  .arg(quoi).arg(place.x()).arg(avant->text())
                                  .arg(place_avant.x() + place_avant.width());
            } else if (place.y() < bas_rangee || place.x() != gauche0) {
                fautes << QStringLiteral("%1 en (%2, %3) : ni après « %4 » ni en tête d'une rangée plus bas")
                              .arg(quoi).arg(place.x()).arg(place.y()).arg(avant->text());
            } else if (reste && reste(i) && place_avant.x() + place_avant.width() + ecart + place.width() <= droite) {
                fautes << QStringLiteral("%1 seul en tête d'une rangée, quand il tient après « %2 »")
                              .arg(quoi, avant->text());
            }
            if (place.y() != place_avant.y())
                bas_rangee = 0;
        }
        bas_rangee = qMax(bas_rangee, place.y() + place.height());
        avant = l;
        place_avant = place;
    }
    return fautes.join(u'\n');
}
} // namespace

class TestFenetresPhrases : public QObject
{
    Q_OBJECT
    QStringList m_trace;
    QString m_texte;

private slots:
    void init()
    {
        core::reinitialiser_etat();
        core::textes_interface(core::etat());
        core::etat().police_ecran = QStringLiteral("Arial");
        core::etat().lisibilite_texte = 50;
        m_trace.clear();
        core::fenetres().reafficher_fenetre_principale = [this] { m_trace << "principale"; };
        core::fenetres().activer_minuterie1 = [this](bool on) { m_trace << (on ? "minuterie" : "arret"); };
        core::fenetres().texte_affiche = [this] { return m_texte; };
        inscriptions::exercices_lecture();
    }
    void cleanup()
    {
        plateforme::remplacer_taille_ecran_twips(QSize());
        core::fenetres().texte_affiche = nullptr;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *f = qobject_cast<cadre::FenetreExercice *>(w))
                f->fermer();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void inscrites()
    {
        for (int n : {5, 6, 7})
            QVERIFY(core::exercice_disponible(n));
    }

    void melangee_glisser_et_clic_droit()
    {
        m_texte = QStringLiteral("Le petit chat dort.");
        poser_texte(m_texte);
        HasardFixe h({0.0});
        DialoguesFactices d;
        auto &w = *new Wph_melangee;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QCOMPARE(w.nranger->text(), QStringLiteral("4"));
        // Labels in alphabetical order, case ignored.
        QStringList vus;
        for (QLabel *l : w.Etiquette1)
            if (!l->isHidden())
                vus << l->text();
        QCOMPARE(vus, (QStringList{" chat ", " dort ", " Le ", " petit "}));
        QCOMPARE(w.triee[4]->text(), QStringLiteral("."));

        // A right click places the expected word.
        QLabel *le = etiquette(w, "Le");
        QTest::mousePress(le, Qt::RightButton, {}, QPoint(2, 2));
        QTest::mouseRelease(le, Qt::RightButton, {}, QPoint(2, 2));
        QCOMPARE(w.triee[0]->text(), QStringLiteral(" Le "));
        QVERIFY(le->isHidden());

        // A real drag with the mouse: press on "dort", release over slot 3.
        QLabel *dort = etiquette(w, "dort");
        QTest::mousePress(dort, Qt::LeftButton, {}, QPoint(3, 3));
        QVERIFY(w.glisser->en_cours());
        QVERIFY(w.faux->isVisible());
        const QPoint sur_3 = dort->mapFromGlobal(w.triee[3]->mapToGlobal(w.triee[3]->rect().center()));
        QTest::mouseMove(dort, sur_3);
        QTest::mouseRelease(dort, Qt::LeftButton, {}, sur_3);
        QVERIFY(!w.glisser->en_cours());
        QCOMPARE(w.triee[3]->text(), QStringLiteral(" dort "));
        QVERIFY(dort->isHidden());
        QVERIFY(w.just->isVisible() && !w.faux->isVisible());

        // A drop outside any slot does nothing.
        QLabel *chat = etiquette(w, "chat");
        w.presser(int(w.Etiquette1.indexOf(chat)), Qt::MiddleButton, chat->mapToGlobal(QPoint(2, 2)));
        w.glisser->deposer(nullptr);
        QCOMPARE(w.score->text(), QStringLiteral("2"));
        // The drop found by position: "chat" on the filled slot 0 costs a
        // try, then on slot 2.
        w.presser(int(w.Etiquette1.indexOf(chat)), Qt::LeftButton, chat->mapToGlobal(QPoint(2, 2)));
        w.glisser->deposer(w.glisser->cible_en(w.triee[0]->mapToGlobal(QPoint(2, 2))));
        QVERIFY(w.faux->isVisible());
        QCOMPARE(w.triee[0]->text(), QStringLiteral(" Le "));
        w.presser(int(w.Etiquette1.indexOf(chat)), Qt::LeftButton, chat->mapToGlobal(QPoint(2, 2)));
        w.glisser->deposer(w.triee[2]);
        QCOMPARE(w.triee[2]->text(), QStringLiteral(" chat "));
        // Out of sequence, a right click drags instead.
        QLabel *petit = etiquette(w, "petit");
        w.presser(int(w.Etiquette1.indexOf(petit)), Qt::RightButton, petit->mapToGlobal(QPoint(2, 2)));
        QVERIFY(w.glisser->en_cours());
        QVERIFY(!w.suivante->isVisible());
        w.glisser->deposer(w.triee[1]);
        QCOMPARE(w.triee[1]->text(), QStringLiteral(" petit "));
        QVERIFY(w.suivante->isVisible());
        QCOMPARE(w.score->text(), QStringLiteral("5"));
        // Slots grow with their words and stay in one row, in order.
        for (int i = 1; i < 5; ++i)
            QVERIFY(w.triee[i]->x() > w.triee[i - 1]->x() + w.triee[i - 1]->width() - 1);

        // 10 - 1 wrong drop = 9.
        QTest::mouseClick(w.Finphmelangee, Qt::LeftButton);
        QCOMPARE(core::etat().fiche_eleve.notes[5], int16_t(9));
        QCOMPARE(core::etat().fiche_eleve.notes[15], int16_t(50));
        QCOMPARE(m_trace, (QStringList{"principale", "minuterie"}));
    }

    // The sentence of a dialogue on every screen, at the start and once
    // every word is placed: each tile and box whole, inside the window above
    // its bottom strip, in sentence order on its rows, none over the one on
    // its left; the "!" after the last word stays on that word's row, which
    // has room for it.
    void melangee_rangees_data()
    {
        QTest::addColumn<QSize>("ecran");
        QTest::addColumn<QString>("texte");
        QTest::addColumn<QStringList>("jetons");
        const QString sacs = QStringLiteral(
            "« Papa ne veut pas partir. Mais qu’il le veuille ou non, je reprendrai nos sacs ! »");
        const QStringList jetons_sacs{"Mais", "qu", "il", "le", "veuille", "ou", "non", ",", "je",
                                      "reprendrai", "nos", "sacs", "!"};
        // Two rows of boxes, with a "?" after the last word.
        const QString dents = QStringLiteral(
            "« Bonjour. Pourquoi as-tu de si grandes oreilles, de si grands yeux, de si grandes dents et "
            "une si grosse voix, grand-mère ? » demande le Petit Chaperon rouge.");
        const QStringList jetons_dents{"Pourquoi", "as-tu", "de", "si", "grandes", "oreilles", ",", "de", "si",
                                       "grands", "yeux", ",", "de", "si", "grandes", "dents", "et", "une", "si",
                                       "grosse", "voix", ",", "grand-mère", "?"};
        for (QSize ecran : {QSize(800, 600), QSize(1024, 768), QSize(1280, 1024)}) {
            QTest::addRow("« sacs ! », %d x %d", ecran.width(), ecran.height()) << ecran << sacs << jetons_sacs;
            QTest::addRow("« grand-mère ? », %d x %d", ecran.width(), ecran.height())
                << ecran << dents << jetons_dents;
        }
    }
    void melangee_rangees()
    {
        QFETCH(QSize, ecran);
        QFETCH(QString, texte);
        QFETCH(QStringList, jetons);
        plateforme::remplacer_taille_ecran_twips(ecran * 15);
        core::etat().facteur_echelle = core::calculer_facteur_echelle(ecran * 15);
        m_texte = texte;
        poser_texte(m_texte);
        HasardFixe h({0.5}); // the second sentence of the text
        DialoguesFactices d;
        auto &w = *new Wph_melangee;
        w.show();
        w.resize(ecran); // maximised over the screen
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        PhraseMelangee &r = w.regles();
        QCOMPARE(r.jetons(), jetons);
        const int n = r.nombre_jetons();
        // The marks that end their word: they never start a row that
        // their word's row has room for.
        const auto ponctuation = [&r](int i) {
            return r.preplace(i) && QStringLiteral(",.;:!?").contains(r.jetons().value(i));
        };
        QString constat = constat_rangees(w, w.Etiquette1, n);
        QVERIFY2(constat.isEmpty(), qPrintable(constat));
        constat = constat_rangees(w, w.triee, n, ponctuation);
        QVERIFY2(constat.isEmpty(), qPrintable(constat));
        // Every word dropped on its slot: the boxes grow with their words.
        for (int s = 0; s < n; ++s)
            for (int i = 0; i < n && r.emplacement_vide_(s) && !r.preplace(s); ++i)
                if (w.Etiquette1[i]->isVisible() && r.etiquette(i).trimmed() == r.jetons().value(s))
                    w.deposer(w.Etiquette1[i], w.triee[s]);
        QVERIFY(w.suivante->isVisible());
        for (int s = 0; s < n; ++s)
            QCOMPARE(w.triee[s]->text().trimmed(), jetons[s]);
        constat = constat_rangees(w, w.triee, n, ponctuation);
        QVERIFY2(constat.isEmpty(), qPrintable(constat));
    }

    void melangee_texte_incompatible()
    {
        m_texte = QStringLiteral("Il dort. Oui!");
        poser_texte(m_texte);
        DialoguesFactices d;
        QVERIFY(core::lancer_exercice(5));
        QCOMPARE(d.journal, QStringList{"boite:Ce texte n'est pas compatible avec cet exercice!"});
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!fenetre_ouverte<Wph_melangee>());
        QCOMPARE(m_trace, QStringList{"principale"});
    }

    void incomplete_clics_et_fin()
    {
        m_texte = QStringLiteral("Le petit chat gris dort sur le lit de la chambre bleue.");
        poser_texte(m_texte);
        int tirage = 0;
        core::remplacer_hasard([&tirage] { return (tirage++ % 9) / 9.0; });
        DialoguesFactices d;
        auto &w = *new Wph_incompl;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QVERIFY(w.regles().question().contains(QStringLiteral("___")));
        QCOMPARE(w.question->text(), w.regles().question());
        int montrees = 0;
        for (QLabel *r : w.rep)
            montrees += r->isVisible() ? 1 : 0;
        QCOMPARE(montrees, 8);
        const int juste = int(w.regles().propositions().indexOf(w.regles().mot_juste()));
        const int faux = juste == 0 ? 1 : 0;
        QTest::mouseClick(w.rep[faux], Qt::LeftButton);
        QVERIFY(w.faux->isVisible());
        QCOMPARE(w.rep[faux]->palette().color(QPalette::Window), cadre::couleur_palette(12));
        QTest::mouseClick(w.rep[juste], Qt::LeftButton);
        QCOMPARE(w.question->text(), w.regles().phrase_complete());
        QCOMPARE(w.rep[juste]->palette().color(QPalette::Window), cadre::couleur_palette(10));
        QVERIFY(w.suivante->isVisible());
        QCOMPARE(w.score->text(), QStringLiteral("2"));
        QCOMPARE(w.nbrph->text(), QStringLiteral("1"));
        QTest::mouseClick(w.rep[faux], Qt::LeftButton); // answered: ignored
        QCOMPARE(w.score->text(), QStringLiteral("2"));
        QTest::mouseClick(w.suivante, Qt::LeftButton);
        QVERIFY(!w.suivante->isVisible());
        // Two questions, one answered, two clicks: floor(5) - 0 = 5.
        d.reponses_oui_non.enqueue(0);
        QTest::mouseClick(w.Finphincompl, Qt::LeftButton);
        QVERIFY(w.isVisible());
        QTest::mouseClick(w.Finphincompl, Qt::LeftButton);
        QCOMPARE(core::etat().fiche_eleve.notes[6], int16_t(5));
        QCOMPARE(core::etat().resultats_en_attente, int16_t(1));
        QCOMPARE(m_trace, (QStringList{"principale", "minuterie"}));
        core::remplacer_hasard(nullptr);
    }

    // A text whose first lines have no end mark: a title, a header of rows
    // of "…" to write on, a line ending on such a row, its lines ended by
    // CR LF, LF alone or CR alone. The question shows the lines apart, one
    // blank for each line break, with the hole on the word that ends a line
    // (glued to the next line, it would be the odd one among the
    // proposals); every proposal is a word of the text; the right one
    // clicked shows the sentence whole.
    void incomplete_lignes_sans_marque_data()
    {
        QTest::addColumn<QString>("texte");
        QTest::addColumn<QString>("phrase"); // the first sentence as shown
        QTest::addColumn<QString>("mot");    // the word hidden, its first one in the sentence
        const QString points(12, QChar(0x2026));
        const QString nom = QStringLiteral("Nom : ") + points + QStringLiteral(" Prénom : ") + points;
        const QString classe = QStringLiteral("Écris ta classe : ") + QString(15, QChar(0x2026));
        const struct {
            const char *nom;
            QStringList lignes;
            QString phrase;
            QString mot;
        } textes[] = {
            {"titre", {"Les vacances", "Pendant les vacances, Léa est partie à la mer. Elle a nagé."},
             QStringLiteral("Les vacances Pendant les vacances, Léa est partie à la mer."), "vacances"},
            {"nom et prénom sur des points",
             {nom, "Le renard et la cigogne", "Un matin, le renard invite la cigogne à dîner."},
             nom + QStringLiteral(" Le renard et la cigogne Un matin, le renard invite la cigogne à dîner."), "cigogne"},
            {"ligne finie par des points", {classe, "Nous avons mangé une pomme."},
             classe + QStringLiteral(" Nous avons mangé une pomme."), "classe"},
            // A title centred with tabs, wider than the sentence's label:
            // they take a line of their own, the title's first letter in
            // sight on the next.
            {"titre centré en tabulations",
             {QString(12, u'\t') + QStringLiteral("Le lièvre et la tortue"),
              "Rien ne sert de courir, il faut partir à point."},
             QString(12, u'\t') + QStringLiteral("Le lièvre et la tortue Rien ne sert de courir, il faut partir à point."),
             "tortue"},
        };
        for (const auto &t : textes)
            for (auto [fin, nom_fin] : {std::pair{"\r\n", "CR LF"}, {"\n", "LF"}, {"\r", "CR"}})
                QTest::addRow("%s, %s", t.nom, nom_fin)
                    << t.lignes.join(QString::fromLatin1(fin)) << t.phrase << t.mot;
    }
    void incomplete_lignes_sans_marque()
    {
        QFETCH(QString, texte);
        QFETCH(QString, phrase);
        QFETCH(QString, mot);
        m_texte = texte;
        poser_texte(m_texte);
        // The first sentence, its word `mot`, then distractors drawn all
        // over the text.
        const QStringList mots_phrase = cadre::lister_mots(phrase, cadre::VarianteMots::phrase_incomplete);
        const int rang = int(mots_phrase.indexOf(mot));
        QVERIFY(rang > 0);
        HasardFixe garde; // puts the generator back at the end
        int tirage = 0;
        const double premiers[] = {0.0, (rang + 0.5) / (mots_phrase.size() - 1)};
        core::remplacer_hasard([&] {
            const int t = tirage++;
            return t < 2 ? premiers[t] : ((t * 37) % 101) / 101.0;
        });
        DialoguesFactices d;
        auto &w = *new Wph_incompl;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QCOMPARE(w.question->text(), lecture::phrase_trouee(phrase, rang));
        const QStringList mots_du_texte = cadre::lister_mots(texte, cadre::VarianteMots::phrase_incomplete);
        int juste = -1;
        for (int i = 0; i < w.rep.size(); ++i) {
            if (!w.rep[i]->isVisible())
                continue;
            const QString propose = w.rep[i]->text().trimmed();
            QVERIFY2(mots_du_texte.contains(propose), qPrintable(propose));
            if (propose == mot)
                juste = i;
        }
        QVERIFY(juste >= 0);
        // The sentence whole within its label, its first letter in sight.
        auto dans_son_cadre = [&w] {
            return QRectF(w.question->contentsRect()).adjusted(-0.5, -0.5, 0.5, 0.5).contains(w.question->rectangle_texte());
        };
        QVERIFY2(dans_son_cadre(), qPrintable(w.question->lignes().join(u'|')));
        QTest::mouseClick(w.rep[juste], Qt::LeftButton);
        QVERIFY(w.just->isVisible());
        QCOMPARE(w.question->text(), phrase);
        QVERIFY2(dans_son_cadre(), qPrintable(w.question->lignes().join(u'|')));
    }

    void incomplete_texte_incompatible()
    {
        m_texte = QStringLiteral("Il dort. Le chat mange.");
        poser_texte(m_texte);
        HasardFixe h({0.0});
        DialoguesMinuterie d;
        QPointer<Wph_incompl> w = new Wph_incompl;
        QCOMPARE(d.journal, QStringList{"boite:Ce texte ne permet pas de faire cet exercice!"});
        QVERIFY(w->Minuterie1->isActive());
        d.minuterie = w->Minuterie1;
        // Each tick asks to quit; a tick during the question asks nothing more.
        for (int r : {0, 0, 1})
            d.reponses_oui_non.enqueue(r);
        emit w->Minuterie1->timeout({});
        emit w->Minuterie1->timeout({});
        QVERIFY(!w.isNull() && w->isVisible() == false);
        QCOMPARE(d.plus_ouverts, 1);
        emit w->Minuterie1->timeout({});
        QCOMPARE(d.journal.count(QStringLiteral("oui_non:Veux-tu vraiment quitter l'exercice?")), 3);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(w.isNull());
        // No click: nothing recorded, the tutor timer left alone.
        QCOMPARE(core::etat().fiche_eleve.freq[6], int16_t(0));
        QCOMPARE(m_trace, QStringList{"principale"});
    }

    void espaces_touches_data()
    {
        QTest::addColumn<QString>("touches"); // a letter, or <space> <bs> <del> <paste> <left> <right>
        QTest::addColumn<QString>("texte");
        QTest::newRow("lettres sans effet") << "x y 1 ." << "Lepetitchatdort.";
        QTest::newRow("suppr et coller sans effet") << "<right> <right> <del> <paste>" << "Lepetitchatdort.";
        QTest::newRow("espace apres deux fleches") << "<right> <right> <space>" << "Le petitchatdort.";
        QTest::newRow("retour efface l'espace") << "<right> <right> <space> <bs>" << "Lepetitchatdort.";
        QTest::newRow("retour apres une lettre") << "<right> <right> <bs>" << "Lepetitchatdort.";
        QTest::newRow("deux espaces") << "<right> <right> <space> <space>" << "Le  petitchatdort.";
        QTest::newRow("fleche gauche") << "<right> <right> <right> <left> <space>" << "Le petitchatdort.";
    }
    void espaces_touches()
    {
        QFETCH(QString, touches);
        QFETCH(QString, texte);
        m_texte = QStringLiteral("Le petit chat dort.");
        HasardFixe h({0.0});
        DialoguesFactices d;
        auto &w = *new Wespaces;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QCOMPARE(w.Texte1->toPlainText(), QStringLiteral("Lepetitchatdort."));
        QApplication::clipboard()->setText(QStringLiteral("collé "));
        w.Texte1->setFocus();
        for (const QString &t : touches.split(' ')) {
            if (t == "<space>")
                QTest::keyClick(w.Texte1, Qt::Key_Space);
            else if (t == "<bs>")
                QTest::keyClick(w.Texte1, Qt::Key_Backspace);
            else if (t == "<del>")
                QTest::keyClick(w.Texte1, Qt::Key_Delete);
            else if (t == "<paste>")
                QTest::keyClick(w.Texte1, Qt::Key_V, Qt::ControlModifier);
            else if (t == "<left>")
                QTest::keyClick(w.Texte1, Qt::Key_Left);
            else if (t == "<right>")
                QTest::keyClick(w.Texte1, Qt::Key_Right);
            else
                QTest::keyClicks(w.Texte1, t);
        }
        QCOMPARE(w.Texte1->toPlainText(), texte);
        QCOMPARE(w.regles().texte(), texte);
    }

    void espaces_clics_et_correction()
    {
        m_texte = QStringLiteral("Le petit chat dort.");
        HasardFixe h({0.0});
        DialoguesFactices d;
        auto &w = *new Wespaces;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QWidget *vue = w.Texte1->viewport();
        auto point = [&](int position) {
            QTextCursor c = w.Texte1->textCursor();
            c.setPosition(position);
            return w.Texte1->cursorRect(c).center();
        };
        // A click between two letters separates them; a click just left of
        // the space takes it back; a click elsewhere separates again.
        QTest::mouseClick(vue, Qt::LeftButton, {}, point(2));
        QCOMPARE(w.Texte1->toPlainText(), QStringLiteral("Le petitchatdort."));
        QTest::mouseClick(vue, Qt::LeftButton, {}, point(2));
        QCOMPARE(w.Texte1->toPlainText(), QStringLiteral("Lepetitchatdort."));
        QTest::mouseClick(vue, Qt::LeftButton, {}, point(2));
        QTest::mouseClick(vue, Qt::LeftButton, {}, point(8));
        QCOMPARE(w.Texte1->toPlainText(), QStringLiteral("Le petit chatdort."));
        // Any other button: the message, nothing changed.
        QTest::mouseClick(vue, Qt::MiddleButton, {}, point(13));
        QTest::mouseClick(vue, Qt::RightButton, {}, point(13));
        QCOMPARE(d.journal.count(QStringLiteral("boite:Utilisez le bouton de gauche svp!")), 2);
        QCOMPARE(w.Texte1->toPlainText(), QStringLiteral("Le petit chatdort."));

        // Enter corrects: 3 of 4 ("chatdort" red), mark nearest(7.5) = 8.
        QTest::keyClick(w.Texte1, Qt::Key_Return);
        QVERIFY(w.Image1->isVisible());
        QVERIFY(w.Suivante->isVisible() && !w.correction->isVisible());
        QCOMPARE(w.affscore->text(), QStringLiteral(" 2"));
        QCOMPARE(w.totscore->text(), QStringLiteral(" 4"));
        QStringList dessin;
        for (const auto &m : w.Image1->morceaux)
            dessin << m.texte + "/" + QString::number(m.couleur == cadre::couleur_palette(2) ? 2
                                                     : m.couleur == cadre::couleur_palette(12) ? 12 : 0);
        QCOMPARE(dessin, (QStringList{" Le/0", " petit/0", " chatdort/12", "./12", " Le/2", " petit/2",
                                      " chat/2", " dort/2", "./2"}));
        QCOMPARE(core::etat().fiche_eleve.notes[7], int16_t(5));
        // Corrected: Enter and the keys change nothing until Suivante.
        QTest::keyClick(w.Texte1, Qt::Key_Return);
        QTest::keyClick(w.Texte1, Qt::Key_Space);
        QCOMPARE(core::etat().fiche_eleve.freq[7], int16_t(1));
        QCOMPARE(w.Texte1->toPlainText(), QStringLiteral("Le petit chatdort."));
        QTest::mouseClick(w.Suivante, Qt::LeftButton);
        QVERIFY(!w.Image1->isVisible());
        QCOMPARE(w.Texte1->toPlainText(), QStringLiteral("Lepetitchatdort."));
        QTest::mouseClick(w.Commande1, Qt::LeftButton);
        QCOMPARE(core::etat().resultats_en_attente, int16_t(1));
        QCOMPARE(m_trace, (QStringList{"principale", "minuterie"}));
    }

    // The correction of a dialogue's sentence draws its end marks together,
    // right after the last word, on every screen, without the closing mark
    // (its opening mark is not shown either), also where the closing mark
    // stands between two end marks ("! »."); also where the pupil's run of
    // letters, too long for a line, breaks at the box's edge between the
    // two marks: "?!" is never cut, and takes the last letter of the run
    // along to the next line.
    void espaces_marque_fermante_data()
    {
        QTest::addColumn<QSize>("ecran");
        QTest::addColumn<QString>("queue"); // what follows the sentence's last word
        QTest::addColumn<QString>("fin");   // the marks drawn after it
        for (QSize ecran : {QSize(800, 600), QSize(1024, 768), QSize(1280, 1024)}) {
            QTest::addRow("« ?! », %d x %d", ecran.width(), ecran.height())
                << ecran << QStringLiteral(" ?! »") << QStringLiteral("?!");
            QTest::addRow("« ! ». , %d x %d", ecran.width(), ecran.height())
                << ecran << QStringLiteral(" ! ».") << QStringLiteral("!.");
        }
    }
    void espaces_marque_fermante()
    {
        QFETCH(QSize, ecran);
        QFETCH(QString, queue);
        QFETCH(QString, fin);
        plateforme::remplacer_taille_ecran_twips(ecran * 15);
        core::etat().facteur_echelle = core::calculer_facteur_echelle(ecran * 15);
        HasardFixe h({0.0});
        DialoguesFactices d;
        const QString debut = QStringLiteral(
            "Les hippopotames extraordinaires barbotaient tranquillement dans d'interminables marécages "
            "particulièrement boueux");
        // The last word made longer a letter at a time, until the run, drawn
        // at the box's width, would break between the two marks.
        QString phrase;
        {
            m_texte = QStringLiteral("Le petit chat dort.");
            Wespaces modele;
            const QFontMetricsF fm(modele.Image1->police, modele.Image1);
            const double droite = modele.Image1->width();
            for (int k = 1; k < 80 && phrase.isEmpty(); ++k) {
                const QString mots = debut + QStringLiteral(" b") + QStringLiteral("il").repeated(k).left(k);
                const QString course = QString(mots).remove(u' ');
                const QStringList pieces = cadre::couper_course(QStringLiteral(" ") + course + fin, fm, droite, droite);
                if (pieces.size() > 1 && pieces.last() == fin.right(1))
                    phrase = QStringLiteral("« ") + mots + queue;
            }
        }
        QVERIFY(!phrase.isEmpty());
        m_texte = phrase + QStringLiteral(" Il rit.");
        auto &w = *new Wespaces;
        w.show();
        w.resize(ecran);
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QCOMPARE(w.regles().phrase_courante(), phrase);
        w.corriger();
        // The pupil's run in red, then the sentence's words in green: each
        // line ends with the two marks, drawn whole after a letter on its row.
        const auto &m = w.Image1->morceaux;
        const QFontMetricsF fm(w.Image1->police, w.Image1);
        int marques = 0;
        for (int i = 0; i < m.size(); ++i) {
            QVERIFY2(m[i].texte != fin.right(1), qPrintable(QStringLiteral("« %1 » seul").arg(fin.right(1))));
            QVERIFY2(!m[i].texte.contains(QChar(0x00BB)), qPrintable(m[i].texte));
            QVERIFY2(m[i].position.x() + fm.horizontalAdvance(m[i].texte) <= w.Image1->width() + 0.5,
                     qPrintable(m[i].texte));
            if (m[i].texte != fin)
                continue;
            ++marques;
            QVERIFY(i > 0);
            QCOMPARE(m[i].position.y(), m[i - 1].position.y());
            QVERIFY(m[i - 1].texte.back().isLetter());
            QCOMPARE(m[i].position.x(), m[i - 1].position.x() + fm.horizontalAdvance(m[i - 1].texte));
            QCOMPARE(m[i].couleur, m[i - 1].couleur);
        }
        QCOMPARE(marques, 2);
    }

    // The correction of a sentence is written at 14 points (times the
    // factor); a sentence too long for its box at that size, a quarter point
    // smaller at a time, as much as it needs to fit the box whole, without
    // scrolling. A sentence as long as a text may be (300 words) does not fit
    // even at 9 points, the smallest size of the exercise texts: written at
    // that size, no smaller, it goes on below the box, and the box scrolls
    // down to its last line. Nothing is drawn past the picture's edges.
    void espaces_correction_a_sa_taille_data()
    {
        QTest::addColumn<QSize>("ecran");
        QTest::addColumn<int>("fois"); // how many times the sentence's middle comes
        QTest::addColumn<int>("genre"); // 0: at 14 points; 1: smaller, whole in the box; 2: at 9 points, scrolling
        for (QSize ecran : {QSize(800, 600), QSize(1024, 768), QSize(1280, 1024)})
            for (auto [fois, genre] : {std::pair{4, 0}, {10, 1}, {14, 1}, {20, 1}, {30, 2}})
                QTest::addRow("%d fois, %d x %d", fois, ecran.width(), ecran.height()) << ecran << fois << genre;
    }
    void espaces_correction_a_sa_taille()
    {
        QFETCH(QSize, ecran);
        QFETCH(int, fois);
        QFETCH(int, genre);
        plateforme::remplacer_taille_ecran_twips(ecran * 15);
        const double f = core::calculer_facteur_echelle(ecran * 15);
        core::etat().facteur_echelle = f;
        m_texte = QStringLiteral("Le ")
                  + QStringLiteral("petit chat de la voisine court dans le jardin puis ").repeated(fois)
                  + QStringLiteral("dort.");
        QVERIFY(m_texte.size() <= 1700);
        HasardFixe h({0.0});
        DialoguesFactices d;
        auto &w = *new Wespaces;
        w.show();
        w.resize(ecran);
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QTest::keyClick(w.Texte1, Qt::Key_Return);
        QVERIFY(w.Image1->isVisible());
        // The box is where it was designed.
        auto *vue = qobject_cast<QScrollArea *>(w.Image1->parentWidget()->parentWidget());
        QVERIFY(vue);
        QCOMPARE(vue->geometry(), QRect(core::px(480, f), core::px(456, f), core::px(9075, f), core::px(3975, f)));
        const double taille = w.Image1->police.pointSizeF();
        // A quarter point at a time down from 14 points, or the smallest size.
        const double pas = (14 * f - taille) / 0.25;
        QVERIFY2(genre == 2 || qAbs(pas - std::round(pas)) < 1e-6, qPrintable(QString::number(taille)));
        switch (genre) {
        case 0:
            QCOMPARE(taille, 14 * f);
            break;
        case 1:
            QVERIFY2(taille < 14 * f && taille > 9 * f, qPrintable(QString::number(taille)));
            break;
        default:
            QCOMPARE(taille, 9 * f);
        }
        const bool defile = w.Image1->height() > vue->viewport()->height();
        QCOMPARE(defile, genre == 2);
        const QFontMetricsF fm(w.Image1->police, w.Image1);
        const auto &m = w.Image1->morceaux;
        QVERIFY(m.size() > 10 * fois); // the sentence's own words, at least
        QCOMPARE(m.last().texte, QStringLiteral("."));
        for (const auto &x : m) {
            const QRectF r(x.position, QSizeF(fm.horizontalAdvance(x.texte), fm.height()));
            QVERIFY2(QRectF(w.Image1->rect()).adjusted(-0.5, -0.5, 0.5, 0.5).contains(r),
                     qPrintable(QStringLiteral("« %1 » en (%2, %3), hors de %4 x %5")
                                    .arg(x.texte).arg(r.x()).arg(r.y()).arg(w.Image1->width()).arg(w.Image1->height())));
        }
        // What the box shows: every word and the dot; scrolled to its end,
        // the box that scrolls shows the last line, the sentence's last word
        // and its dot.
        if (defile) {
            vue->verticalScrollBar()->setValue(vue->verticalScrollBar()->maximum());
            QCoreApplication::processEvents();
        }
        for (qsizetype i = defile ? m.size() - 1 : 0; i < m.size(); ++i) {
            const QRect r(w.Image1->mapTo(vue->viewport(), m[i].position.toPoint()),
                          QSize(int(fm.horizontalAdvance(m[i].texte)), int(fm.height())));
            QVERIFY2(vue->viewport()->rect().contains(r),
                     qPrintable(QStringLiteral("« %1 » en %2, sur %3").arg(m[i].texte).arg(r.y()).arg(vue->viewport()->height())));
        }
    }

    void espaces_texte_incompatible()
    {
        m_texte = QStringLiteral("Il dort. Oui.");
        HasardFixe h({0.0});
        DialoguesFactices d;
        auto &w = *new Wespaces;
        QCOMPARE(d.journal, QStringList{"boite:Ce texte ne permet pas de faire cet execice!"});
        w.show();
        QTest::keyClick(w.Texte1, Qt::Key_Return);
        QVERIFY(!w.Image1->isVisible());
        QCOMPARE(core::etat().fiche_eleve.freq[7], int16_t(0));
        QTest::mouseClick(w.Commande1, Qt::LeftButton);
        QCOMPARE(core::etat().resultats_en_attente, int16_t(1));
        QCOMPARE(m_trace, (QStringList{"principale", "minuterie"}));
    }
};

QTEST_MAIN(TestFenetresPhrases)
#include "tst_fenetres_phrases.moc"
