// The exercise launcher: which window each number opens, the settings it
// makes and its refusals.
#include "core/etat.h"
#include "core/fenetres.h"
#include "core/lancer_exercice.h"
#include "dialogues_factices.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// Replaces every exercise window with a stub that records its number in m_ouverts, and the main
// window's text and redisplay with members of this object, so a launch can be checked without any
// window.
class TestLancerExercice : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dossier;
    QList<int> m_ouverts;
    QString m_texte;
    int m_reaffichages = 0;

    // Writes the external list file into the program folder; a failed QVERIFY here returns only
    // from this helper, the failure still being recorded for the calling test.
    void ecrire_discrim(const QByteArray &contenu)
    {
        QFile f(m_dossier.path() + QStringLiteral("/discrim.lim"));
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(contenu);
    }

private slots:
    void init()
    {
        core::reinitialiser_etat();
        core::textes_interface(core::etat());
        core::Etat &e = core::etat();
        e.dossier_programme = m_dossier.path() + QLatin1Char('/');
        // Three sentences and twenty different words pass every check the later tests make, so
        // only rows that lower them meet a refusal.
        e.nombre_phrases = 3;
        e.mots_differents = 20;
        m_ouverts.clear();
        m_texte = QStringLiteral("Le chat dort. Il fait beau.");
        m_reaffichages = 0;
        core::Fenetres &f = core::fenetres();
        for (int n = 1; n <= 16; ++n)
            f.exercices[n] = [this, n] { m_ouverts << n; };
        f.texte_affiche = [this] { return m_texte; };
        f.reafficher_fenetre_principale = [this] { ++m_reaffichages; };
        // A discrim.lim left by an earlier test would change what exercise 9 does, so it is
        // removed.
        QFile::remove(m_dossier.path() + QStringLiteral("/discrim.lim"));
    }

    void numero_vers_fenetre_data()
    {
        QTest::addColumn<int>("numero");
        QTest::addColumn<int>("ouvert"); // 0: nothing opened
        for (int n = 1; n <= 16; ++n)
            QTest::addRow("%d", n) << n << n;
        // Zero, numbers past 16 and negative numbers open nothing and return false.
        for (int n : {0, 17, 18, 19, -1})
            QTest::addRow("hors table %d", n) << n << 0;
    }
    void numero_vers_fenetre()
    {
        QFETCH(int, numero);
        QFETCH(int, ouvert);
        DialoguesFactices d;
        const bool ok = core::lancer_exercice(static_cast<int16_t>(numero));
        QCOMPARE(ok, ouvert != 0);
        QCOMPARE(m_ouverts, ouvert ? QList<int>{ouvert} : QList<int>{});
        // A launch that opens a window shows no box at all.
        QVERIFY(d.journal.isEmpty());
    }

    void memory_contre_l_ordinateur_confirme_data()
    {
        QTest::addColumn<int>("numero");
        QTest::newRow("mots") << 12;
        QTest::newRow("images") << 13;
    }
    // Starting either memory exercise from mode 1 and level 1 leaves both settings at 2.
    void memory_contre_l_ordinateur_confirme()
    {
        QFETCH(int, numero);
        core::Etat &e = core::etat();
        e.mode_memory = 1;
        e.niveau_memory = 1;
        DialoguesFactices d;
        QVERIFY(core::lancer_exercice(static_cast<int16_t>(numero)));
        QCOMPARE(e.mode_memory, int16_t(2));
        QCOMPARE(e.niveau_memory, int16_t(2));
    }

    void refus_data()
    {
        QTest::addColumn<int>("numero");
        QTest::addColumn<int>("phrases");
        QTest::addColumn<int>("mots_differents");
        QTest::addColumn<QString>("texte");
        QTest::addColumn<QString>("message"); // the plain box shown
        const core::Etat &e = core::etat();
        const QString texte = QStringLiteral("Le chat dort. Il fait beau.");
        // Exercises 1 and 14 both refuse a text with no sentence, with the same box.
        QTest::newRow("sans phrase, closure") << 1 << 0 << 20 << texte << e.txt_ce_texte_ne_comporte_pas;
        QTest::newRow("sans phrase, quiz") << 14 << 0 << 20 << texte << e.txt_ce_texte_ne_comporte_pas;
        QTest::newRow("reconstitution avec _") << 2 << 3 << 20 << QStringLiteral("Le _ chat. Il dort.")
                                               << e.txt_attention_votre_texte_contient;
        // The expected text has two blanks before 9 and is compared exactly, so the number's
        // formatting is part of the check.
        QTest::newRow("memory 9 mots") << 12 << 3 << 9 << texte
                                       << QStringLiteral("Ce texte ne contient que  9 mots différents!");
        QTest::newRow("texte melange une phrase") << 15 << 1 << 20 << texte << e.txt_il_faut_au_moins_deux_phrases;
    }
    void refus()
    {
        QFETCH(int, numero);
        QFETCH(int, phrases);
        QFETCH(int, mots_differents);
        QFETCH(QString, texte);
        QFETCH(QString, message);
        core::Etat &e = core::etat();
        e.nombre_phrases = static_cast<int16_t>(phrases);
        e.mots_differents = static_cast<int16_t>(mots_differents);
        // mode_memory starts at 1 so the last comparison can show that a refusal left it alone.
        e.mode_memory = 1;
        m_texte = texte;
        DialoguesFactices d;
        QVERIFY(!core::lancer_exercice(static_cast<int16_t>(numero)));
        QVERIFY(m_ouverts.isEmpty());
        // Exactly one plain box, and nothing else, is shown for each refusal.
        QCOMPARE(d.journal, QStringList{QStringLiteral("boite:") + message});
        QCOMPARE(e.mode_memory, int16_t(1)); // a refusal changes no setting
    }

    // The reconstruction refusal gives the main window's text and toolbar back.
    void reconstitution_refusee_reaffiche()
    {
        m_texte = QStringLiteral("Un _ mot. Deux.");
        DialoguesFactices d;
        QVERIFY(!core::lancer_exercice(2));
        QCOMPARE(m_reaffichages, 1);
        // The other exercises still start on that text.
        QVERIFY(core::lancer_exercice(1));
        QVERIFY(core::lancer_exercice(3));
    }

    // Each row sits exactly at a limit the refusals cross: ten different words where nine refused
    // the memory, two sentences where one refused exercise 15, and exercise 5 still opening with
    // one sentence and two different words.
    void bornes_des_refus_data()
    {
        QTest::addColumn<int>("numero");
        QTest::addColumn<int>("phrases");
        QTest::addColumn<int>("mots_differents");
        QTest::newRow("memory 10 mots") << 12 << 3 << 10;
        QTest::newRow("texte melange deux phrases") << 15 << 2 << 20;
        QTest::newRow("phrase melangee sans test de phrase") << 5 << 1 << 2;
    }
    void bornes_des_refus()
    {
        QFETCH(int, numero);
        QFETCH(int, phrases);
        QFETCH(int, mots_differents);
        core::etat().nombre_phrases = static_cast<int16_t>(phrases);
        core::etat().mots_differents = static_cast<int16_t>(mots_differents);
        DialoguesFactices d;
        QVERIFY(core::lancer_exercice(static_cast<int16_t>(numero)));
        QCOMPARE(m_ouverts, QList<int>{numero});
    }

    void liste_externe_discrim_data()
    {
        QTest::addColumn<bool>("fichier");
        QTest::addColumn<QByteArray>("contenu");
        QTest::addColumn<bool>("ouvert");
        QTest::addColumn<QString>("message");
        const core::Etat &e = core::etat();
        // The missing file: the exclamation icon and an empty title.
        QTest::newRow("absent") << false << QByteArray() << false
                                << QStringLiteral("alerte:") + e.txt_pas_de_fichier_externe_disponible;
        // An empty file fails silently: no box, nothing opened.
        QTest::newRow("vide") << true << QByteArray() << false << QString();
        // Five lines are too few and six are enough; the last row shows that six comma-separated
        // fields on one line count the same.
        QTest::newRow("5 lignes") << true << QByteArray("un\r\ndeux\r\ntrois\r\nquatre\r\ncinq\r\n") << false
                                  << QStringLiteral("boite:") + e.txt_le_fichier_ne_contient_pas;
        QTest::newRow("6 lignes") << true << QByteArray("un\r\ndeux\r\ntrois\r\nquatre\r\ncinq\r\nsix\r\n") << true
                                  << QString();
        QTest::newRow("6 champs sur une ligne") << true << QByteArray("a,b,c,d,e,f\r\n") << true << QString();
    }
    void liste_externe_discrim()
    {
        QFETCH(bool, fichier);
        QFETCH(QByteArray, contenu);
        QFETCH(bool, ouvert);
        QFETCH(QString, message);
        // Option 1 makes exercise 9 read its list from discrim.lim; option 0 ignores the file, as
        // the next test shows.
        core::etat().option_liste_externe = 1;
        if (fichier)
            ecrire_discrim(contenu);
        DialoguesFactices d;
        QCOMPARE(core::lancer_exercice(9), ouvert);
        QCOMPARE(m_ouverts.isEmpty(), !ouvert);
        QCOMPARE(d.journal, message.isEmpty() ? QStringList() : QStringList{message});
    }

    // With the built-in list, discrim.lim is not even looked at.
    void liste_interne_sans_fichier()
    {
        core::etat().option_liste_externe = 0;
        DialoguesFactices d;
        QVERIFY(core::lancer_exercice(9));
        QVERIFY(d.journal.isEmpty());
    }

    // An exercise whose window is not in the program opens nothing, silently.
    void fenetre_absente()
    {
        core::fenetres().exercices[7] = nullptr;
        DialoguesFactices d;
        // Clearing the slot makes the exercise unavailable, and launching it then returns false
        // with no box.
        QVERIFY(!core::exercice_disponible(7));
        QVERIFY(!core::lancer_exercice(7));
        QVERIFY(m_ouverts.isEmpty());
        QVERIFY(d.journal.isEmpty());
    }
};

// Builds a main with a QCoreApplication; none of these tests needs a window.
QTEST_GUILESS_MAIN(TestLancerExercice)
#include "tst_lancer_exercice.moc"
