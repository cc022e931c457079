// The preferences window: the four settings files written by OK byte for
// byte, only after the right password and only after a change; what the
// clicks do at once; a file that cannot be written; its frames, drawn clear
// of the buttons they hold, on the screens of a school.
#include "core/demarrage.h"
#include "core/dialogues.h"
#include "core/etat.h"
#include "core/reglages.h"
#include "dialogues_factices.h"
#include "fichiers_essai.h"
#include "teacher_dialogs/liens_principale.h"
#include "teacher_dialogs/options.h"
#include "platform/ecran.h"

#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

QByteArray enregistrement(int16_t v)
{
    QByteArray b(100, '\0');
    b[0] = 2;
    b[2] = static_cast<char>(v & 0xFF);
    b[3] = static_cast<char>((v >> 8) & 0xFF);
    return b;
}

QByteArray passe(std::initializer_list<int16_t> valeurs)
{
    QByteArray b;
    for (int16_t v : valeurs)
        b += enregistrement(v);
    return b;
}

// What a frame paints itself (its lines and its title, not the controls it
// holds), and where its four lines run: the first and last rows, and
// columns, that hold a painted run a third of the frame long. Letters of a
// title never make such runs.
struct DessinCadre {
    QImage image;
    int haut = -1, bas = -1, gauche = -1, droite = -1;

    explicit DessinCadre(QWidget *cadre) : image(cadre->size(), QImage::Format_ARGB32_Premultiplied)
    {
        image.fill(Qt::transparent);
        cadre->render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
        const int l = image.width(), h = image.height();
        for (int y = 0; y < h; ++y)
            if (plus_longue_suite(QPoint(0, y), QPoint(1, 0), l) >= l / 3) {
                if (haut < 0)
                    haut = y;
                bas = y;
            }
        for (int x = 0; x < l; ++x)
            if (plus_longue_suite(QPoint(x, 0), QPoint(0, 1), h) >= h / 3) {
                if (gauche < 0)
                    gauche = x;
                droite = x;
            }
    }
    // Painted: neither left bare nor of the frame's inside (what its middle
    // shows, far from lines and title; a style may tint it).
    bool peint(int x, int y) const
    {
        const QRgb p = image.pixel(x, y);
        return qAlpha(p) > 0 && p != image.pixel(image.width() / 2, image.height() / 2);
    }
    int plus_longue_suite(QPoint p, QPoint pas, int n) const
    {
        int meilleure = 0, suite = 0;
        for (int i = 0; i < n; ++i, p += pas) {
            suite = peint(p.x(), p.y()) ? suite + 1 : 0;
            meilleure = qMax(meilleure, suite);
        }
        return meilleure;
    }
    // Pixels painted within r, in frame coordinates.
    int peints_dans(const QRect &r) const
    {
        int n = 0;
        const QRect z = r & image.rect();
        for (int y = z.top(); y <= z.bottom(); ++y)
            for (int x = z.left(); x <= z.right(); ++x)
                n += peint(x, y) ? 1 : 0;
        return n;
    }
};

// The part of a control that shows, in the coordinates of `cadre`: its
// rectangle cut by each of its containers up to the frame.
QRect partie_visible(QWidget *controle, QWidget *cadre)
{
    QRect r(controle->mapTo(cadre, QPoint(0, 0)), controle->size());
    for (QWidget *p = controle->parentWidget(); p && p != cadre; p = p->parentWidget())
        r &= QRect(p->mapTo(cadre, QPoint(0, 0)), p->size());
    return r & cadre->rect();
}

} // namespace

class TestOptions : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dossier;
    DialoguesFactices *m_dialogues = nullptr;
    int m_timer1_arrete = 0;
    QList<bool> m_modifier;

    QString chemin(const QString &nom) const { return m_dossier.path() + QLatin1Char('/') + nom; }
    QByteArray lire(const QString &nom) const { return essai::lire(chemin(nom)); }

private slots:
    void init()
    {
        QDir d(m_dossier.path());
        for (const QString &n : d.entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot)) {
            QFileInfo(chemin(n)).isDir() ? QDir(chemin(n)).removeRecursively() : QFile::remove(chemin(n));
        }
        core::reinitialiser_etat();
        core::Etat &e = core::etat();
        core::textes_interface(e);
        e.dossier_programme = m_dossier.path() + QLatin1Char('/');
        e.facteur_echelle = 1;
        e.code_professeur = core::coder_mot_de_passe(QStringLiteral("ecole"));
        e.groupe_defaut = QStringLiteral("inconnue.qtx"); // read by the main window's load
        m_dialogues = new DialoguesFactices;
        m_timer1_arrete = 0;
        m_modifier.clear();
        dialogues_prof::liens_principale().arreter_timer1 = [this] { ++m_timer1_arrete; };
        dialogues_prof::liens_principale().activer_modifier = [this](bool b) { m_modifier << b; };
        essai::ecrire(chemin(QStringLiteral("passe.dat")), passe({1, 0, 1, 1, 0, 0, 3}));
        essai::ecrire(chemin(QStringLiteral("consigne.dat")), " 1 \r\n");
        essai::ecrire(chemin(QStringLiteral("traduc.dat")), " 0 \r\n");
        essai::ecrire(chemin(QStringLiteral("defaut.dat")), "inconnue.qtx\r\n");
        for (const char *g : {"cm1.qtx", "ce2.qtx", "a,b.qtx", "inconnue.qtx"})
            essai::ecrire(chemin(QLatin1String(g)), QByteArray());
    }
    void cleanup()
    {
        delete m_dialogues;
        m_dialogues = nullptr;
        dialogues_prof::liens_principale() = {};
        plateforme::remplacer_taille_ecran_twips(QSize());
    }

    // On each screen, each frame's lines and title stay clear of every
    // button it holds, and each button shows whole within the frame's lines,
    // under its title.
    void cadres_degages_data()
    {
        QTest::addColumn<QSize>("ecran");
        QTest::addColumn<QString>("cadre");
        for (const QSize ecran : {QSize(800, 600), QSize(1024, 768), QSize(1280, 1024)})
            for (const char *cadre : {"Frame1", "Frame2"})
                QTest::addRow("%dx%d, %s", ecran.width(), ecran.height(), cadre) << ecran << QString::fromLatin1(cadre);
    }
    void cadres_degages()
    {
        QFETCH(QSize, ecran);
        QFETCH(QString, cadre);
        plateforme::remplacer_taille_ecran_twips(ecran * 15);
        core::etat().facteur_echelle = core::calculer_facteur_echelle(ecran * 15);
        options o;
        o.show();
        QVERIFY(QTest::qWaitForWindowExposed(&o));
        auto *g = o.findChild<QGroupBox *>(cadre);
        QVERIFY(g);
        const DessinCadre d(g);
        QVERIFY2(d.haut >= 0 && d.bas > d.haut && d.gauche >= 0 && d.droite > d.gauche, "lignes du cadre introuvables");
        const QRect dedans(QPoint(d.gauche + 1, d.haut + 1), QPoint(d.droite - 1, d.bas - 1));
        // The title is drawn, off the lines.
        if (!g->title().isEmpty())
            QVERIFY(d.peints_dans(QRect(0, 0, g->width(), d.haut)) + d.peints_dans(dedans) > 0);
        const QList<QAbstractButton *> boutons = g->findChildren<QAbstractButton *>();
        QVERIFY(!boutons.isEmpty());
        for (QAbstractButton *b : boutons) {
            const QRect r = partie_visible(b, g);
            const QString ou = QStringLiteral("%1 (%2, %3) %4 x %5 ; lignes du cadre : haut %6, bas %7, gauche %8, droite %9")
                                   .arg(b->objectName()).arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height())
                                   .arg(d.haut).arg(d.bas).arg(d.gauche).arg(d.droite);
            QVERIFY2(!r.isEmpty(), qPrintable(ou));
            QVERIFY2(d.peints_dans(r) == 0, qPrintable(QStringLiteral("le cadre passe sur ") + ou));
            QVERIFY2(dedans.contains(r), qPrintable(QStringLiteral("hors du cadre : ") + ou));
        }
    }

    // The load shows what the files hold, stops the instruction timer and
    // asks no password.
    void chargement()
    {
        core::etat().mode_deux_joueurs = 1; // "Reconstitution" set to two pupils from its menu
        options o;
        QCOMPARE(m_timer1_arrete, 1);
        QVERIFY(o.Coche2->isChecked());
        QVERIFY(!o.Check1->isChecked());
        QVERIFY(o.Check3->isChecked());
        QVERIFY(o.Option2->isChecked());
        QVERIFY(o.Check2->isChecked());
        QVERIFY(o.Option5->isChecked());
        QVERIFY(o.Check4->isChecked());
        QVERIFY(!o.Check5->isChecked());
        QCOMPARE(o.gr_def->text(), QStringLiteral("inconnue.qtx"));
        QVERIFY(o.Texte1->isHidden());
        QVERIFY(o.Etiquette2->isHidden());
        QCOMPARE(o.windowTitle(), QStringLiteral("Préférences"));
        QCOMPARE(o.Check5->text(), QStringLiteral(" liste externe"));
        // A comma would cut the name when defaut.dat is read back.
        QCOMPARE(preferences::groupes_proposes(),
                 (QStringList{"ce2.qtx", "cm1.qtx", "inconnue.qtx"}));
        QCOMPARE(o.File1->count(), 3);
    }

    void fichier_court_ou_valeur_hors_liste_data()
    {
        QTest::addColumn<QByteArray>("contenu");
        QTest::newRow("vide") << QByteArray();
        QTest::newRow("trois enregistrements") << passe({0, 0, 0});
        QTest::newRow("liste 0") << passe({0, 0, 0, 0, 0, 0, 0});
        QTest::newRow("liste 5") << passe({0, 0, 0, 0, 0, 0, 5});
    }
    void fichier_court_ou_valeur_hors_liste()
    {
        QFETCH(QByteArray, contenu);
        essai::ecrire(chemin(QStringLiteral("passe.dat")), contenu);
        options o;
        QVERIFY(!o.Coche2->isChecked());
        QVERIFY(!o.Check1->isChecked());
        QVERIFY(!o.Check3->isChecked());
        QVERIFY(!o.Check2->isChecked());
        QVERIFY(o.Option1->isChecked());
        QVERIFY(o.Option3->isChecked());
    }

    // OK without a click: nothing written (bytes as they were), nothing applied.
    void ok_sans_changement()
    {
        const QByteArray avant = lire(QStringLiteral("passe.dat"));
        options o;
        o.Texte1->setText(QStringLiteral("ecole"));
        o.Commande1_Click();
        QCOMPARE(o.result(), int(QDialog::Accepted));
        QCOMPARE(lire(QStringLiteral("passe.dat")), avant);
        QCOMPARE(lire(QStringLiteral("consigne.dat")), QByteArray(" 1 \r\n"));
        QCOMPARE(lire(QStringLiteral("defaut.dat")), QByteArray("inconnue.qtx\r\n"));
        QVERIFY(m_modifier.isEmpty());
        QVERIFY(m_dialogues->journal.isEmpty());
    }

    // Clicking a box twice and giving the password rewrites the four files
    // with the values they held.
    void double_clic_reecrit()
    {
        options o;
        o.Check3->click();
        o.Check3->click();
        QVERIFY(o.mot_de_passe_demande());
        QVERIFY(o.Etiquette2->isVisibleTo(&o));
        o.Texte1->setText(QStringLiteral("ecole"));
        o.Commande1_Click();
        QCOMPARE(lire(QStringLiteral("passe.dat")), passe({1, 0, 1, 1, 0, 0, 3}));
        QCOMPARE(lire(QStringLiteral("consigne.dat")), QByteArray(" 1 \r\n"));
        QCOMPARE(lire(QStringLiteral("traduc.dat")), QByteArray(" 0 \r\n"));
        QCOMPARE(lire(QStringLiteral("defaut.dat")), QByteArray("inconnue.qtx\r\n"));
        QVERIFY(m_dialogues->journal.isEmpty());
    }

    // Every control to its other state: the bytes of the four files, the
    // settings applied and the text-modification entry.
    void tout_change()
    {
        options o;
        o.Coche2->click();        // 1 -> 0
        o.Check1->click();        // 0 -> 1
        o.Check3->click();        // 1 -> 0
        o.Option1->click();       // record 4: 0
        o.Check2->click();        // 0 -> 1
        essai::ecrire(chemin(QStringLiteral("listec.itr")), "x\r\n");
        o.Option6->click();       // record 7: 4
        o.Check4->click();        // 1 -> 0
        o.Check5->click();        // 0 -> 1
        o.clic_fichier(1);        // cm1.qtx
        QCOMPARE(o.gr_def->text(), QStringLiteral("cm1.qtx"));
        // Check5 waits for the password.
        QCOMPARE(core::etat().option_liste_externe, int16_t(0));
        o.Texte1->setText(QStringLiteral("ecole"));
        o.Commande1_Click();

        const QByteArray p = lire(QStringLiteral("passe.dat"));
        QCOMPARE(p.size(), 700);
        QCOMPARE(p, passe({0, 1, 0, 0, 1, 0, 4}));
        QCOMPARE(lire(QStringLiteral("consigne.dat")), QByteArray(" 0 \r\n"));
        QCOMPARE(lire(QStringLiteral("traduc.dat")), QByteArray(" 1 \r\n"));
        QCOMPARE(lire(QStringLiteral("defaut.dat")), QByteArray("cm1.qtx\r\n"));

        const core::Etat &e = core::etat();
        QCOMPARE(e.code_eleve_requis, int16_t(0));
        QCOMPARE(e.modification_protegee, int16_t(1));
        QCOMPARE(e.modification_libre, int16_t(0));
        QCOMPARE(e.correction_erreurs, int16_t(0));
        QCOMPARE(e.erreurs_anagrammes, int16_t(1));
        QCOMPARE(e.option_competition, int16_t(1));
        QCOMPARE(e.mode_deux_joueurs, int16_t(1));
        QCOMPARE(e.choix_liste_intrus, int16_t(4));
        QCOMPARE(e.option_liste_externe, int16_t(1));
        QCOMPARE(e.groupe_defaut, QStringLiteral("cm1.qtx"));
        // Shown at the next start only.
        QCOMPARE(e.afficher_consigne, int16_t(1));
        QCOMPARE(m_modifier, QList<bool>{false});
        QVERIFY(m_dialogues->journal.isEmpty());
    }

    // A wrong or empty password: message, nothing written, nothing applied
    // but the tutor check mark of an unticked Check4.
    void mauvais_mot_de_passe_data()
    {
        QTest::addColumn<QString>("mot");
        QTest::newRow("autre casse") << QStringLiteral("Ecole");
        QTest::newRow("vide") << QString();
    }
    void mauvais_mot_de_passe()
    {
        QFETCH(QString, mot);
        const QByteArray avant = lire(QStringLiteral("passe.dat"));
        options o;
        o.Check5->click();
        QVERIFY(o.Texte1->isVisibleTo(&o));
        QVERIFY(!o.Etiquette2->isVisibleTo(&o)); // Check5 shows the box alone
        QVERIFY(!core::etat().tuteur_coche);
        o.Check4->click();
        QVERIFY(core::etat().tuteur_coche);
        o.Check1->click();
        o.Texte1->setText(mot);
        o.Commande1_Click();
        QCOMPARE(m_dialogues->journal, QStringList{QStringLiteral("message:Mot de passe incorrect!")});
        QCOMPARE(m_dialogues->images.first(), core::ImageMessage::danger);
        QCOMPARE(o.result(), int(QDialog::Accepted));
        QCOMPARE(lire(QStringLiteral("passe.dat")), avant);
        QCOMPARE(lire(QStringLiteral("traduc.dat")), QByteArray(" 0 \r\n"));
        QCOMPARE(lire(QStringLiteral("consigne.dat")), QByteArray(" 1 \r\n"));
        QCOMPARE(core::etat().option_liste_externe, int16_t(0));
        QCOMPARE(core::etat().modification_protegee, int16_t(0));
        QVERIFY(m_modifier.isEmpty());
    }

    // The odd-word-out lists: a missing file is told, the option stays chosen.
    void liste_intrus_absente_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("message");
        QTest::newRow("A") << 2 << QStringLiteral("Il faudra saisir ce fichier, car il n'est pas dans le répertoire de Tavilo!");
        QTest::newRow("B") << 3 << QStringLiteral("Il faudra saisir ce fichier, car il n'est pas dans le répertoire de PYX32!");
        QTest::newRow("C") << 4 << QStringLiteral("Il faudra saisir ce fichier, car il n'est pas dans le répertoire du logiciel!");
    }
    void liste_intrus_absente()
    {
        QFETCH(int, n);
        QFETCH(QString, message);
        options o;
        QRadioButton *b = n == 2 ? o.Option4 : n == 3 ? o.Option5 : o.Option6;
        b->click();
        QVERIFY(b->isChecked());
        QCOMPARE(m_dialogues->journal, QStringList{QStringLiteral("boite:") + message});
        QCOMPARE(o.choix().liste_intrus, n);
        m_dialogues->journal.clear();
        // Found whatever its case, it is simply chosen.
        essai::ecrire(chemin(preferences::fichier_liste_intrus(n).toUpper()), "x\r\n");
        o.Option3->click();
        b->click();
        QVERIFY(m_dialogues->journal.isEmpty());
    }

    // A file that cannot be written: the teacher is told, that file keeps
    // its old bytes and its settings stay in memory; the others are written.
    void ecriture_impossible()
    {
        QVERIFY(QFile::remove(chemin(QStringLiteral("passe.dat"))));
        QVERIFY(QDir(m_dossier.path()).mkdir(QStringLiteral("passe.dat")));
        core::Etat &e = core::etat();
        e.code_eleve_requis = 1;
        options o;
        o.Coche2->click();
        o.Check5->click();
        o.Texte1->setText(QStringLiteral("ecole"));
        o.Commande1_Click();
        QCOMPARE(m_dialogues->journal.size(), 1);
        QVERIFY(m_dialogues->journal.first().startsWith(QStringLiteral("boite:")));
        QVERIFY(m_dialogues->journal.first().contains(QStringLiteral("passe.dat")));
        QVERIFY(!m_dialogues->journal.first().contains(QStringLiteral("traduc.dat")));
        QCOMPARE(e.code_eleve_requis, int16_t(1));
        QVERIFY(m_modifier.isEmpty());
        QCOMPARE(lire(QStringLiteral("traduc.dat")), QByteArray(" 1 \r\n"));
        QCOMPARE(e.option_liste_externe, int16_t(1));
        // No temporary file left behind.
        QCOMPARE(QDir(m_dossier.path()).entryList({QStringLiteral("passe.dat*")},
                                                  QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{QStringLiteral("passe.dat")});
    }
};

QTEST_MAIN(TestOptions)
#include "tst_options.moc"
